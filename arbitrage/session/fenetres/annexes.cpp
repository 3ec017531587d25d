/*
 * Builds the secondary windows around the referee's main window, from the chronometer and the game
 * overview to the word searches, the splash and the wait box. Those that follow the game hold a
 * VueArbitre and reach the session, the board's frame, the commands and the other windows through
 * it. The definitions window is shared: the overview, the extensions and both search windows take
 * its lookup object through DefinitionsPretes before each lookup. Widgets hold Unicode while words
 * go to the game model in Windows-1252, so texts are converted wherever the two meet.
 */
#include "arbitrage/session/fenetres/annexes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QBackingStore>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstring>
#include <filesystem>

#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/session/fenetres/listes.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/saisie_mot.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"
#include "plateforme/processus.h"
#include "arbitrage/modele/annonce.h"
#include "arbitrage/modele/benjamins.h"
#include "arbitrage/modele/niveau_jeune.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "outils/fenetres/ligne_definition.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "plateforme/qt/apparence.h"
#include "plateforme/qt/ecran_demarrage.h"
#include "plateforme/qt/image_gardee.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

namespace {
constexpr const char* kBleuCiel = "#A6CAF0";
// How long after a click on the chronometer its activation by the window manager may come.
constexpr int kAttenteActivation = 1000;

QPushButton* Bouton(QWidget* parent, const char* nom, const char* texte) {
    auto* b = new QPushButton(QString::fromUtf8(texte), parent);
    b->setObjectName(nom);
    b->setCursor(Qt::PointingHandCursor);
    // Buttons inside a QDialog are auto-default unless told otherwise, and Enter in a field or a
    // list would then press one of them. A dialog that wants Enter to work calls setDefault
    // itself.
    b->setAutoDefault(false);
    return b;
}
QLabel* Label(QWidget* parent, const char* nom, const char* texte) {
    auto* l = new QLabel(QString::fromUtf8(texte), parent);
    l->setObjectName(nom);
    return l;
}
// Tiles spelling a word, for the pictures of the splash and the about box.
void DessineTuilesMot(QPainter& p, const char* mot, qreal x, qreal y, qreal cote, qreal pas, int police) {
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = plateforme::qt::PoliceSuite("Arial");
    f.setBold(true);
    f.setPixelSize(police);
    for (int i = 0; mot[i] != 0; ++i) {
        const QRectF r(x + i * pas, y, cote, cote);
        p.setBrush(QColor(0xF3, 0xDB, 0xA8));
        // The same pen draws the outline and then the letter, which is why its colour is set twice
        // for each tile.
        p.setPen(QColor(0x8A, 0x62, 0x2A));
        p.drawRoundedRect(r, cote / 9, cote / 9);
        p.setFont(f);
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(r, Qt::AlignCenter, QString(QChar(mot[i])));
    }
}
QListWidget* Liste(QWidget* parent, const char* nom) {
    auto* l = new QListWidget(parent);
    l->setObjectName(nom);
    return l;
}
}  // namespace

// The sound is played by its bare name, so a leading "son/" is cut: "son/x.wav" becomes "x.wav",
// and a name without the prefix passes unchanged. With attend true the call waits for the end of
// the sound. The silent option is not consulted here, so it has to be handled by whoever asks for
// the sound.
void SonsModele::Joue(const char* fichier, bool attend) {
    std::string nom = fichier;
    if (nom.rfind("son/", 0) == 0) nom = nom.substr(4);
    plateforme::qt::Sons().Joue(nom, false, attend ? plateforme::qt::AttenteSon::JusquALaFin : plateforme::qt::AttenteSon::Non);
}

// --- TKrono

TKrono::TKrono(VueArbitre& arbitre) : QWidget(&arbitre.Fenetre(), Qt::Tool), arbitre_(arbitre) {
    setObjectName("Krono");
    // A tool window of the main window stays above it; not above every window: the dialogs
    // opened after it (the games list, the registrations) come above it, whole.
    setToolTip("Marche/Arrêt par F11");
    setMinimumSize(186, 100);
    // Shown beside the sheet, it leaves the keys to the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    textKrono = Label(this, "TextKrono", "0:00");
    textKrono->setAlignment(Qt::AlignCenter);
    QFont f = plateforme::qt::PoliceSuite("Arial");
    f.setBold(true);
    f.setPixelSize(32);
    textKrono->setFont(f);
    l->addWidget(textKrono);
    auto* b = new QHBoxLayout;
    bMarche = Bouton(this, "BMarche", "Marche");
    bPause = Bouton(this, "BPause", "Pause");
    bFerme = Bouton(this, "BFerme", "Ferme");
    for (QPushButton* x : {bMarche, bPause, bFerme}) b->addWidget(x);
    l->addLayout(b);
    connect(bMarche, &QPushButton::clicked, this, [this] { BMarcheClick(); });
    connect(bPause, &QPushButton::clicked, this, [this] { BPauseClick(); });
    connect(bFerme, &QPushButton::clicked, this, [this] { BFermeClick(); });
    minuterie_.setObjectName("TChrono");
    minuterie_.setInterval(1000);
    // Each timeout counts as one second. The timer knows nothing of the chronometer's state, so
    // every method that starts, pauses or stops the chronometer has to start or stop the timer as
    // well.
    connect(&minuterie_, &QTimer::timeout, this, [this] { TChronoTimer(); });
    // The pop-up menu of the window.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* mParam = new QAction("Ouvrir la page de paramétrage", this);
    mActive = new QAction("Sonneries actives", this);
    mSilence = new QAction("Sonneries coupées", this);
    mRebours = new QAction("Temps écoulé", this);
    mIncrement = new QAction("Temps passé", this);
    // The four actions are not in an exclusive group. Clicking one flips its own mark, and
    // ChoixMenu then has AfficheChrono set all four again from the settings, so choosing an item
    // already marked does not leave it unmarked.
    for (QAction* a : {mActive, mSilence, mRebours, mIncrement}) a->setCheckable(true);
    addActions({mParam, mActive, mSilence, mRebours, mIncrement});
    connect(mParam, &QAction::triggered, this, [this] { arbitre_.Chrono().ChronoItemClick(); });
    connect(mActive, &QAction::triggered, this, [this] { chrono.reglages.muette1 = chrono.reglages.muette2 = false; ChoixMenu(); });
    connect(mSilence, &QAction::triggered, this, [this] { chrono.reglages.muette1 = chrono.reglages.muette2 = true; ChoixMenu(); });
    connect(mRebours, &QAction::triggered, this, [this] { chrono.reglages.rebours = true; ChoixMenu(); });
    connect(mIncrement, &QAction::triggered, this, [this] { chrono.reglages.rebours = false; ChoixMenu(); });
    chrono.reglages = ReglagesChrono::De(arbitre.Session().params);
    setWindowTitle(QString::fromStdString(TitreChrono(chrono.reglages)));
    resize(220, 120);
    AfficheChrono();
}

// Redraws all that depends on the count or the settings: text, colours, menu marks and caption,
// and then has the annexes refresh their mirror of the chronometer. It changes nothing in chrono,
// so callers alter the state first and call this afterwards.
void TKrono::AfficheChrono() {
    textKrono->setText(QString::fromStdString(chrono.Texte()));
    QPalette p = palette();
    QString texte;
    switch (chrono.Couleur()) {
        case CouleurChrono::Repos: p.setColor(QPalette::Window, plateforme::qt::CouleurBGR(0xF0CAA6)); texte = "blue"; break;
        case CouleurChrono::Marche: p.setColor(QPalette::Window, QColor(0, 255, 0)); texte = "navy"; break;
        case CouleurChrono::Alerte: p.setColor(QPalette::Window, QColor(255, 0, 0)); texte = "yellow"; break;
    }
    setPalette(p);
    textKrono->setStyleSheet("color: " + texte + ";");
    // The menu deals with both bells at once. When only one of them is muted, which the settings
    // dialog allows, the mark stays on the active item.
    const bool muettes = chrono.reglages.muette1 && chrono.reglages.muette2;
    mSilence->setChecked(muettes);
    mActive->setChecked(!muettes);
    mRebours->setChecked(chrono.reglages.rebours);
    mIncrement->setChecked(!chrono.reglages.rebours);
    const QString titre = QString::fromStdString(TitreChrono(chrono.reglages));
    setWindowTitle(titre);
    // Wide enough for its whole caption beside the title bar's buttons.
    setMinimumWidth(std::max(186, plateforme::qt::LargeurPourTitre(this)));
    arbitre_.Annexes().MiroirChrono();
}

// Runs after a menu handler has changed chrono.reglages. The display follows at once, then the
// settings go into the session's parameters and those are written; without the last step the
// choice would last only as long as the session.
void TKrono::ChoixMenu() {
    AfficheChrono();
    SessionArbitrage& s = arbitre_.Session();
    chrono.reglages.Ecrit(s.params);
    s.EcritParametres();
}

void TKrono::Place(const QRect& cadre) { plateforme::qt::MetAuCadre(this, cadre); }

void TKrono::Place(const QPoint& p) { move(p); }

// Start and stop both return the count to zero, so the timer and the caption are set from the
// state Bascule leaves behind. The timer begins a new interval on each start, which makes the
// first second a whole one.
void TKrono::BasculeChrono() {
    chrono.Bascule();
    if (chrono.EnMarche()) minuterie_.start();
    else minuterie_.stop();
    bMarche->setText(chrono.EnMarche() ? "Arrêt" : "Marche");
    AfficheChrono();
    plateforme::qt::Sons().Joue(plateforme::qt::kSonTick, arbitre_.Session().Silencieux());
}

// Tic has already moved the chronometer on, and this only carries out the effects it returned.
// When both bells are set to 3:00, tick 180 raises both flags and both sounds are asked for.
void TKrono::TChronoTimer() {
    const EffetsTic e = chrono.Tic();
    if (e.affiche) AfficheChrono();
    // The bells ring whatever the silent option; the second one never holds the window.
    if (e.sonnerie1) plateforme::qt::Sons().Joue(plateforme::qt::kSonSonnerie1);
    // Here the chronometer has already stopped itself and cleared its count inside Tic. The timer
    // and the button are brought into line by hand, because going through BasculeChrono would
    // toggle it again and set it running.
    if (e.sonnerie2) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonSonnerie2);
        minuterie_.stop();
        bMarche->setText("Marche");
        AfficheChrono();
        plateforme::qt::Sons().Joue(plateforme::qt::kSonTick, arbitre_.Session().Silencieux());
    }
}

void TKrono::BMarcheClick() {
    BasculeChrono();
    RendLeFocus();
}

void TKrono::BPauseClick() {
    // A pause before the first second is refused; the keys go back all the same.
    if (chrono.Pause()) {
        // Resuming gives the timer a whole new interval, so the part of a second that had run
        // before the pause is not counted.
        if (chrono.EnMarche()) minuterie_.start();
        else minuterie_.stop();
        bPause->setText(chrono.EnMarche() ? "Pause" : "Reprise");
    }
    RendLeFocus();
}

// Gives the keyboard back to the main window after a click on this one. The click may be handled
// before the window manager activates this window, and that activation would take the keys again;
// in that case the request is noted in rendreClavier_ and event() carries it out. Nothing is done
// while the main window is not shown.
void TKrono::RendLeFocus() {
    if (!arbitre_.Fenetre().isVisible()) return;
    if (isActiveWindow()) {
        RendLeClavier();
        return;
    }
    // Not active yet: its activation by the click comes next.
    rendreClavier_ = true;
    // The request lapses after a second. Left standing, it would throw the user out the next time
    // the window is activated on purpose, for instance from its title bar.
    QTimer::singleShot(kAttenteActivation, this, [this] { rendreClavier_ = false; });
}

// The request is cleared before the main window is activated, so one click gives the keys back
// once. DonneClavier then chooses where they go inside that window.
void TKrono::RendLeClavier() {
    rendreClavier_ = false;
    arbitre_.Fenetre().activateWindow();
    arbitre_.DonneClavier();
}

// The base class handles the activation first. The return of the keys is queued rather than
// called, so that it runs once this activation has been fully processed instead of in the middle
// of it.
bool TKrono::event(QEvent* e) {
    const bool fait = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && rendreClavier_)
        QMetaObject::invokeMethod(this, [this] { RendLeClavier(); }, Qt::QueuedConnection);
    return fait;
}

// Bascule is a toggle, hence the test: on a chronometer already stopped it would set it running.
// The timer needs no such test, since stopping an idle one does nothing.
void TKrono::Arrete() {
    minuterie_.stop();
    if (chrono.EnMarche()) chrono.Bascule();
    bMarche->setText("Marche");
    AfficheChrono();
}

// The window is hidden and not destroyed, so it can be shown again with the same settings. The
// close button of the title bar takes the same path through closeEvent.
void TKrono::BFermeClick() {
    chrono.reglages.visible = false;
    Arrete();
    hide();
}

void TKrono::closeEvent(QCloseEvent* e) {
    BFermeClick();
    e->accept();
}

// Edits the caller's settings through a reference, so the ReglagesChrono must outlive the dialog.
// The two mute flags are written as soon as a box is ticked, while the times, the direction and
// the visibility are written by Ferme. The close button ends the dialog with accept() and does not
// call Ferme itself.
TParChrono::TParChrono(QWidget* parent, ReglagesChrono& r) : QDialog(parent), reglages_(r) {
    setObjectName("ParChrono");
    setWindowTitle("Configuration du chronomètre");
    auto* l = new QVBoxLayout(this);
    checkChrVisible = new QCheckBox("Chronomètre visible (et actif)", this);
    checkChrVisible->setObjectName("CheckChrVisible");
    checkChrVisible->setChecked(r.visible);
    l->addWidget(checkChrVisible);
    // Builds the row of one bell and stores its widgets in the members passed by reference. 150
    // seconds fill the two boxes with 2 and 30. The minutes stop at 9, so the longest time that
    // can be set is 9:59, and a larger stored value is held to the range by the spin box.
    auto ligne = [&](int n, QSpinBox*& min, QSpinBox*& sec, QCheckBox*& actif, QPushButton*& silence, int secondes,
                     bool muette) {
        auto* g = new QGroupBox(QString("Sonnerie %1").arg(n), this);
        auto* h = new QHBoxLayout(g);
        min = new QSpinBox(g);
        min->setObjectName(QString("BoxMin%1").arg(n));
        min->setRange(0, 9);
        min->setValue(secondes / 60);
        sec = new QSpinBox(g);
        sec->setObjectName(QString("BoxSec%1").arg(n));
        sec->setRange(0, 59);
        sec->setSingleStep(5);
        sec->setValue(secondes % 60);
        // With the inner line edits read-only nothing can be typed: the values move by the arrows
        // or the wheel, the seconds by steps of 5.
        for (QSpinBox* s : {min, sec})
            if (auto* e = s->findChild<QLineEdit*>()) e->setReadOnly(true);
        actif = new QCheckBox("Active", g);
        actif->setObjectName(QString("CheckBox%1").arg(n));
        actif->setChecked(!muette);
        silence = Bouton(g, n == 1 ? "SB1" : "SB2", "Silence");
        silence->setEnabled(!muette);
        h->addWidget(min);
        h->addWidget(new QLabel("min", g));
        h->addWidget(sec);
        h->addWidget(new QLabel("s", g));
        h->addWidget(actif);
        h->addWidget(silence);
        l->addWidget(g);
        QCheckBox* a = actif;
        QPushButton* s = silence;
        // The Silence button does not touch the flag: it unticks the check box, whose toggled
        // signal writes the flag and greys the button. Both ways of muting a bell thus go through
        // this one handler.
        connect(a, &QCheckBox::toggled, this, [this, n, s](bool on) {
            (n == 1 ? reglages_.muette1 : reglages_.muette2) = !on;
            s->setEnabled(on);
        });
        connect(s, &QPushButton::clicked, this, [a] { a->setChecked(false); });
    };
    ligne(1, boxMin1, boxSec1, checkBox1, sb1, r.sonnerie1, r.muette1);
    ligne(2, boxMin2, boxSec2, checkBox2, sb2, r.sonnerie2, r.muette2);
    rbRebours = new QRadioButton("Temps restant ", this);
    rbRebours->setObjectName("RBRebours");
    rbPasse = new QRadioButton("Temps écoulé", this);
    rbPasse->setObjectName("RBPasse");
    (r.rebours ? rbRebours : rbPasse)->setChecked(true);
    l->addWidget(rbRebours);
    l->addWidget(rbPasse);
    boutonFerme = Bouton(this, "BoutonFerme", "&Fermeture");
    l->addWidget(boutonFerme);
    connect(boutonFerme, &QPushButton::clicked, this, [this] { accept(); });
    setFixedSize(sizeHint());
}

// Reads every widget back into the caller's settings. FixeSonneries puts the times in order, so
// 3:00 entered first and 2:30 second are stored as 150 and 180. It has to run while the dialog
// still exists, since the values are taken from its boxes.
void TParChrono::Ferme() {
    FixeSonneries(reglages_, boxMin1->value(), boxSec1->value(), boxMin2->value(), boxSec2->value());
    reglages_.muette1 = !checkBox1->isChecked();
    reglages_.muette2 = !checkBox2->isChecked();
    reglages_.rebours = rbRebours->isChecked();
    reglages_.visible = checkChrVisible->isChecked();
}

// --- TParty

TParty::TParty(VueArbitre& arbitre) : QDialog(&arbitre.Fenetre()), arbitre_(arbitre) {
    setObjectName("Party");
    setWindowTitle("Aperçu de la partie");
    auto* l = new QVBoxLayout(this);
    auto* fr = new QWidget(this);
    fr->setObjectName("FrPartie");
    auto* lf = new QVBoxLayout(fr);
    titrePartie = Label(fr, "TitrePartie", "Titre de la partie");
    titrePartie->setStyleSheet("font: bold 13px Arial;");
    listPartie = Liste(fr, "ListPartie");
    listPartie->setStyleSheet("QListWidget { background: #FFFFE1; font: 12px 'Courier New'; }");
    listPartie->setCursor(Qt::PointingHandCursor);
    // One left offset shared by the line painter and the legend. The headings stand over their
    // columns only as long as both get the same value.
    constexpr int kGaucheLignes = 5;
    listPartie->setItemDelegate(new DelegueCaracteres(listPartie, kGaucheLignes));
    // The legend's words stand over the lines' columns, character for character.
    legendePartie = new LegendeListe(fr, listPartie, kGaucheLignes);
    legendePartie->setObjectName("LegendePartie");
    legendePartie->setText("Cp  Tirage             Mot                                Place Pts");
    legendePartie->setMinimumHeight(QFontMetrics(listPartie->font()).height() + 4);
    lf->addWidget(titrePartie);
    lf->addWidget(legendePartie);
    lf->addWidget(listPartie, 1);
    auto* b = new QHBoxLayout;
    bImprimer = Bouton(fr, "BImprimer", "&Imprimer");
    bImprimer->setToolTip("Imprime la partie");
    bEnregistrer = Bouton(fr, "BEnregistrer", "&Sauver");
    bEnregistrer->setToolTip("Enregistre la partie en fichier texte");
    bFermer = Bouton(fr, "BFermer", "&Fermer");
    bFermer->setToolTip("Ferme la fenêtre actuelle");
    for (QPushButton* x : {bImprimer, bEnregistrer, bFermer}) b->addWidget(x);
    lf->addLayout(b);
    l->addWidget(fr);
    connect(bFermer, &QPushButton::clicked, this, [this] { reject(); });
    connect(bImprimer, &QPushButton::clicked, this, [this] { arbitre_.Commandes().imprimePartie(); });
    connect(bEnregistrer, &QPushButton::clicked, this, [this] { arbitre_.Commandes().enregistreTexte(); });
    connect(listPartie, &QListWidget::currentRowChanged, this, [this] { ListPartieClick(); });
    // Two filters are needed for one list: key presses arrive at the list widget and mouse events
    // at its viewport. eventFilter tells them apart by the object it is given.
    listPartie->viewport()->installEventFilter(this);
    listPartie->installEventFilter(this);
    setMinimumSize(362, 450);
    resize(362, 450);
}

// Fills the overview afresh and runs it modally, so what follows exec() happens when it closes.
// With no move played yet it returns without showing anything.
void TParty::OuvrePartie() {
    SessionArbitrage& s = arbitre_.Session();
    const int m = s.partie->coupCourant;
    if (m <= 0) return;
    const ResumePartie r = s.ResumeDeLaPartie();
    titrePartie->setText(QString::fromStdString(r.titre));
    listPartie->clear();
    const bool rouge = s.params.Octet(parametres::champ::kQuadrimosEnRouge) != 0;
    static_cast<LegendeListe*>(legendePartie)->FixeMots(LegendePartie(s.partie->regles.tailleTirage));
    for (size_t i = 0; i < r.lignes.size(); ++i) {
        auto* it = new QListWidgetItem(QString::fromStdString(r.lignes[i]), listPartie);
        // The summary is not assumed to have one line per move. Lines from kNbCoups on take no
        // bonus, and the test stops the read before the end of the move array.
        const bool bonus = i < size_t(kNbCoups) && s.partie->coups[i].solution.bonus != 0;
        FixeAspect(it, AspectLignePartie(plateforme::qt::VersCp1252(it->text()), s.partie->regles.tailleTirage, bonus, rouge));
    }
    // 18 pixels for each move and 135 for the rest, with a floor of 400: 20 moves give 495, while
    // 10 would give 315 and get 400.
    resize(width(), std::max(400, m * 18 + 135));
    s.MontreCoup(m);
    arbitre_.Klignote().start();
    // Selecting the row fires ListPartieClick, which frames that move on the board. The board
    // therefore has to show the game, and the blink timer to run, before this line.
    if (listPartie->count() > 0) listPartie->setCurrentRow(0);
    listPartie->setFocus();
    exec();
    // Definitions opened over this window have it as their parent. FermeDef hides them and hands
    // them back to the main window.
    arbitre_.Annexes().Def()->FermeDef();
    // The displayed move again; the keys' rule follows the window's close.
    s.Signale(kChangeCoup);
}

bool TParty::eventFilter(QObject* o, QEvent* e) {
    // ListPartieKeyPress: "I" prints, "S" saves, "F" closes, as the three buttons.
    if (o == listPartie && e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text().toUpper();
        QPushButton* b = t == "I" ? bImprimer : t == "S" ? bEnregistrer : t == "F" ? bFermer : nullptr;
        if (b != nullptr) {
            // The key is consumed, since the list would otherwise use the letter for its own
            // search by first letters.
            b->click();
            return true;
        }
    }
    if (o == listPartie->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) {
            // Any button but the left asks for definitions. Below the last line indexAt finds
            // nothing, and count() is passed as a row past the list.
            const QModelIndex i = listPartie->indexAt(m->position().toPoint());
            DefinitionsDuCoup(i.isValid() ? i.row() : listPartie->count());
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Looks up the words of one move. The former definitions are cleared first and Remplit runs in
// both cases, so a row past the played moves empties the panel without opening the window. Remplit
// comes after the lookup because it only copies the result into the list widget.
void TParty::DefinitionsDuCoup(int ligne) {
    SessionArbitrage& s = arbitre_.Session();
    DefinitionsArbitrage& d = arbitre_.Annexes().Def()->DefinitionsPretes();
    d.EffaceDefinitions();
    if (ligne < s.partie->coupCourant) {
        d.AfficheDefinitions(d.NumeroMotCoup(*s.partie, listPartie->count(), ligne), false, false);
        arbitre_.Annexes().Def()->OuvreDef();
    }
    arbitre_.Annexes().Def()->Remplit();
}

// Frames the selected move on the board. The range test also covers the -1 that comes when the
// list is cleared, and any summary line past the moves played.
void TParty::ListPartieClick() {
    SessionArbitrage& s = arbitre_.Session();
    const int i = listPartie->currentRow();
    if (i < 0 || i >= s.partie->coupCourant) return;
    // Started only when idle, because start() on a running timer begins its interval again and
    // moving quickly through the list would hold up the blinking.
    if (!arbitre_.Klignote().isActive()) arbitre_.Klignote().start();
    arbitre_.Affichage().Encadre(s.partie->coups[i].solution, int(OrigineCadre::Partie), true);
}

// --- TReliqA

TReliqA::TReliqA(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("ReliqA");
    // The whole window is disabled, as it only displays a text and has no use for clicks or keys.
    setEnabled(false);
    // Shown under the pointer as it passes over the move choice: it never takes the keys from
    // the window the referee works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    auto* l = new QVBoxLayout(this);
    auto* fr = new QWidget(this);
    fr->setObjectName("FrReliquat");
    auto* lf = new QVBoxLayout(fr);
    textReliq = Label(fr, "TextReliq", "");
    // Its look comes when the window is first shown (TFrChoix).
    plateforme::qt::FeuilleDifferee(textReliq,
                                    "color: navy; font: bold 13px Arial; background: #FFFFC0; padding: 4px;");
    lf->addWidget(textReliq);
    l->addWidget(fr);
    resize(133, 47);
    // Parked out of sight until it is placed: 133 pixels wide at x = -135, it ends 2 pixels to the
    // left of 0.
    move(-135, 0);
}

// --- TProl

TProl::TProl(VueArbitre& arbitre) : QDialog(&arbitre.Fenetre()), arbitre_(arbitre) {
    setObjectName("Prol");
    setWindowTitle("Prol");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* fr = new QWidget(this);
    fr->setObjectName("FrBenjamin");
    auto* lf = new QVBoxLayout(fr);
    auto* pan = new QWidget(fr);
    pan->setObjectName("Pan");
    pan->setToolTip("Clic gauche pour sélectionner, puis clic droit pour la définition.");
    pan->setAutoFillBackground(true);
    QPalette pal = pan->palette();
    pal.setColor(QPalette::Window, plateforme::qt::CouleurBGR(0xAA9AF5));
    pan->setPalette(pal);
    auto* lp = new QVBoxLayout(pan);
    titre = Label(pan, "TitreBenjamin", "");
    titre->setStyleSheet("font: bold 16px Arial;");
    titre->setWordWrap(true);
    compte = Label(pan, "AvertiBenjamin", "");
    listBenjaminTop = Liste(pan, "ListBenjaminTop");
    listBenjaminTop->setStyleSheet("QListWidget { background: #FFFFE1; color: navy; font: 13px 'Courier New'; }");
    listBenjaminTop->setCursor(Qt::PointingHandCursor);
    listBenjaminTop->viewport()->installEventFilter(this);
    bFermer = Bouton(pan, "BBenjaminFerme", "&Fermer");
    bFermer->setToolTip("Ferme la fenêtre actuelle");
    bAutre = Bouton(pan, "BAutre", "&Autres Benjamins ou Prolongements");
    bAutre->setToolTip("Ouvre la fenêtre générale de recherche des benjamins et prolongements ( F3 )");
    lp->addWidget(titre);
    lp->addWidget(compte);
    lp->addWidget(listBenjaminTop, 1);
    lp->addWidget(bAutre);
    lp->addWidget(bFermer);
    lf->addWidget(pan);
    l->addWidget(fr);
    connect(bFermer, &QPushButton::clicked, this, [this] { reject(); });
    connect(bAutre, &QPushButton::clicked, this, [this] { arbitre_.Commandes().benjamins(); });
    connect(listBenjaminTop, &QListWidget::currentRowChanged, this, [this] { EncadreProlongement(); });
    setMinimumSize(362, 450);
    resize(362, 450);
}

bool TProl::eventFilter(QObject* o, QEvent* e) {
    if (o == listBenjaminTop->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) {
            // Any button but the left asks for the definitions of the word under the pointer. A
            // click outside the rows is passed on as -1.
            const QModelIndex i = listBenjaminTop->indexAt(m->position().toPoint());
            DefinitionsDeLaLigne(i.isValid() ? i.row() : -1);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Clears the former definitions first, so that a row outside the list leaves an empty panel and
// does not open the window. For a real row the lookup is made and Remplit then puts its result in
// the widget.
void TProl::DefinitionsDeLaLigne(int ligne) {
    DefinitionsArbitrage& d = arbitre_.Annexes().Def()->DefinitionsPretes();
    d.EffaceDefinitions();
    if (ligne < 0 || ligne >= listBenjaminTop->count()) {
        arbitre_.Annexes().Def()->Remplit();
        return;
    }
    // NumeroMotBenjamin takes the whole list along with the row, in Windows-1252, so every line is
    // read back from the widget and converted.
    std::vector<std::string> items;
    for (int i = 0; i < listBenjaminTop->count(); ++i) items.push_back(plateforme::qt::VersCp1252(listBenjaminTop->item(i)->text()));
    arbitre_.Annexes().Def()->OuvreDef();
    d.AfficheDefinitions(d.NumeroMotBenjamin(items, ligne), false, false);
    arbitre_.Annexes().Def()->Remplit();
}

// Shows a prepared list modally and returns when it is closed. The lines are plain text: to frame
// one on the board, EncadreProlongement searches for it in resultats, which therefore has to hold
// the results these lines were made from.
void TProl::Montre(const ListeJouables& j) {
    setWindowTitle(QString::fromStdString(j.legende));
    titre->setText(QString::fromStdString(j.titre));
    compte->setText(QString::fromStdString(j.compte));
    listBenjaminTop->clear();
    for (const std::string& x : j.lignes) listBenjaminTop->addItem(QString::fromStdString(x));
    exec();
    // Definitions opened over the extensions close with them.
    if (arbitre_.Annexes().Def()->parentWidget() == this) arbitre_.Annexes().Def()->FermeDef();
    arbitre_.Klignote().start();
}

// Frames the selected extension on the board. The row number is not used as an index: the text of
// the line is looked up in resultats, so the two need not be in the same order. Returns false when
// no line is selected, as after a clear, or when no entry matches the text.
bool TProl::EncadreProlongement() {
    QListWidgetItem* it = listBenjaminTop->currentItem();
    if (it == nullptr) return false;
    const int i = EntreeDuProlongement(resultats, plateforme::qt::VersCp1252(it->text()));
    if (i < 0) return false;
    const ResultatProlongement& r = resultats.resultats[size_t(i)];
    // Encadre takes a Solution, so one is made with just the direction, the square and the word.
    // The copy is bounded on both sides: strnlen keeps the read inside r.mot and one byte of s.mot
    // is left for the end of the string.
    Solution s;
    s.direction = r.direction;
    s.ligne = r.ligne;
    s.colonne = r.colonne;
    // A word on the board has at most 15 letters.
    std::memcpy(s.mot, r.mot, std::min(strnlen(r.mot, sizeof r.mot), sizeof s.mot - 1));
    if (!arbitre_.Klignote().isActive()) arbitre_.Klignote().start();
    return arbitre_.Affichage().Encadre(s, int(OrigineCadre::Prolongement), true);
}

// --- TDef

TDef::TDef(VueArbitre& arbitre) : QDialog(&arbitre.Fenetre()), arbitre_(arbitre) {
    setObjectName("Def");
    setWindowTitle("Kalimbor 7 - Consultation de la liste officielle des mots du Quadrimo");
    definitions_ = std::make_unique<DefinitionsArbitrage>(
        definitions::SourceDefinitions::DuDossierInstall(arbitre.Session().Dossier()));
    // Only the sounds are provided here. The null argument is the place where TSept passes the
    // referee's dialogue service.
    definitions_->ChoisitServices(nullptr, &sons_);
    auto* l = new QVBoxLayout(this);
    auto* fr = new QWidget(this);
    fr->setObjectName("FrDef");
    auto* lf = new QVBoxLayout(fr);
    auto* haut = new QHBoxLayout;
    auto* pd = new QWidget(fr);
    pd->setObjectName("PanneauDico");
    auto* lpd = new QHBoxLayout(pd);
    lpd->setContentsMargins(0, 0, 0, 0);
    lpd->addWidget(new QLabel("Saisissez votre mot", pd));
    boxSaisie = new QComboBox(pd);
    boxSaisie->setObjectName("BoxSaisie");
    boxSaisie->setEditable(true);
    boxSaisie->setToolTip("Saisie sans accent");
    boxSaisie->setMinimumWidth(130);
    lpd->addWidget(boxSaisie);
    bValideDico = Bouton(pd, "BValideDico", "Valide");
    lpd->addWidget(bValideDico);
    haut->addWidget(pd);
    haut->addStretch(1);
    lf->addLayout(haut);
    // The definitions and, on their right, the buttons one under the other: the window stays
    // within 800 pixels whatever the verb buttons say.
    auto* bas = new QHBoxLayout;
    boiteDef = Liste(fr, "BoiteDef");
    boiteDef->setItemDelegate(new ::fenetres::DelegueDefinitions(25, boiteDef));
    boiteDef->setStyleSheet("QListWidget { background: #FFFFE1; }");
    bas->addWidget(boiteDef, 1);
    auto* boutons = new QVBoxLayout;
    boutons->setSpacing(2);
    bApprofondir = Bouton(fr, "BApprofondir", "Approfondir");
    bConjugue = Bouton(fr, "BConjugue", "Conjuguer le verbe");
    bConjugue2 = Bouton(fr, "BConjugue2", "Conjuguer le verbe");
    bFermeDef = Bouton(fr, "BFermeDef", "Fermer");
    for (QPushButton* b : {bApprofondir, bConjugue, bConjugue2, bFermeDef}) boutons->addWidget(b);
    boutons->addStretch(1);
    // Both stay grey until a line is selected: the handler of the list's current row then sets
    // their state and their captions from that line.
    bConjugue->setEnabled(false);
    bConjugue2->setEnabled(false);
    bas->addLayout(boutons);
    lf->addLayout(bas, 1);
    l->addWidget(fr);
    for (QBoxLayout* x : {static_cast<QBoxLayout*>(l), static_cast<QBoxLayout*>(lf)}) x->setContentsMargins(4, 4, 4, 4);
    connect(bValideDico, &QPushButton::clicked, this, [this] { BValideDicoClick(); });
    connect(bApprofondir, &QPushButton::clicked, this, [this] { BApprofondirClick(); });
    connect(bFermeDef, &QPushButton::clicked, this, [this] {
        definitions_->OublieMotSaisi();
        FermeDef();
    });
    // Typing, completion and the button's state; Escape forgets the typed word and closes.
    new BoiteMot(boxSaisie, bValideDico, arbitre, {[this] { BValideDicoClick(); }, [this] {
                     definitions_->OublieMotSaisi();
                     FermeDef();
                 }});
    // BoutonConjugaison describes the selected line, so Selectionne has to come first. The first
    // caption is optional and is left as it was when absent; an empty second caption brings back
    // the standard words. Remplit comes through here too when it restores the selection.
    connect(boiteDef, &QListWidget::currentRowChanged, this, [this](int i) {
        definitions_->Selectionne(i);
        const consultation::BoutonsConjugaison b = definitions_->BoutonConjugaison();
        if (b.legende1) bConjugue->setText(QString::fromStdString(*b.legende1));
        bConjugue->setEnabled(b.actif1);
        bConjugue2->setText(QString::fromStdString(b.legende2.empty() ? std::string("Conjuguer le verbe") : b.legende2));
        bConjugue2->setEnabled(b.actif2);
        // Kept in members because the conjugation buttons are clicked later, when b no longer
        // exists. Their handlers read whatever the last selected line left here.
        verbe_ = b.verbe;
        tableau1_ = b.tableau1;
        tableau2_ = b.tableau2;
    });
    connect(bConjugue, &QPushButton::clicked, this, [this] { Conjugue(verbe_.c_str(), tableau1_); });
    connect(bConjugue2, &QPushButton::clicked, this, [this] { Conjugue2(verbe_.c_str(), tableau2_); });
    connect(boxSaisie, &QComboBox::activated, this, [this] { BValideDicoClick(); });
    setMaximumWidth(kLargeurMaxDef);
    resize(kLargeurMaxDef, 210);
}

// Points the lookup object at the session's present word graph, index, list type and silent option
// before handing it out, since any of these may have changed since the last use. Other windows
// should call this again for each lookup and not keep the reference. It does not open the window.
DefinitionsArbitrage& TDef::DefinitionsPretes() {
    SessionArbitrage& s = arbitre_.Session();
    definitions_->ChoisitListe(s.dico.Graphe(), s.dico.NbNoeuds(), &s.dico.Index(), s.partie->typeListe);
    definitions_->ChoisitSilence(s.Silencieux());
    return *definitions_;
}

// Opens the window without filling it: callers run Remplit for the lines. A list type above 1
// opens nothing. A window already visible over the right parent stays where it is, and one that
// has to change parent is hidden by the change and then opened again in full.
void TDef::OuvreDef() {
    SessionArbitrage& s = arbitre_.Session();
    if (s.partie->typeListe > 1) return;
    definitions_->ChoisitListe(s.dico.Graphe(), s.dico.NbNoeuds(), &s.dico.Index(), s.partie->typeListe);
    definitions_->ChoisitSilence(s.Silencieux());
    // Opened from a window that holds the input (the move choice, the overview, the extensions),
    // the definitions belong to that window while they are open: they stand above it and take
    // the keys, where a window of the main window would stay under it, blocked.
    QWidget* hote = QApplication::activeModalWidget();
    // The main window is used when no dialog is open, and also when the active modal window is
    // this one, since a widget cannot be its own parent.
    if (hote == nullptr || hote == this) hote = &arbitre_.Fenetre();
    if (parentWidget() != hote) setParent(hote, windowFlags());  // hides the window
    if (isVisible()) return;
    boxSaisie->clearEditText();
    // At the foot of the main window, its left edge on the main window's. Not shown yet, it has
    // the main window's title bar and frame.
    const QRect principale = plateforme::qt::CadreDe(&arbitre_.Fenetre());
    const int cadre = isVisible() ? frameGeometry().height() : height() + arbitre_.Fenetre().frameGeometry().height() - arbitre_.Fenetre().height();
    // Lines up the bottoms of the two windows, frames included: a main window at top 100 with a
    // framed height of 700, and definitions 240 high with their frame, give 100 + 700 - 240 = 560.
    const int haut = principale.top() + arbitre_.Fenetre().frameGeometry().height() - cadre;
    plateforme::qt::MetAuCadre(this, QRect(principale.left(), haut, 0, 0));
    // The side windows make room for the definitions below them (a shown one ends above them,
    // title bar and frame counted); one that cannot be that short goes up, its buttons in sight.
    const int ecranHaut = arbitre_.Fenetre().screen() != nullptr ? arbitre_.Fenetre().screen()->availableGeometry().top() : 0;
    for (QWidget* w : arbitre_.Annexes().FenetresLaterales()) {
        if (w == nullptr) continue;
        // resize() sets the height without the title bar and frame, while move() and
        // frameGeometry() include them; bord is the difference and converts one into the other
        // below.
        const int bord = w->frameGeometry().height() - w->height();
        // An 8-pixel gap is kept between the two: a main window 700 high over definitions of 210
        // leaves 482. The minimum height set by the window itself wins over this result.
        int h = arbitre_.Fenetre().height() - height() - 8;
        if (w->isVisible()) h = std::min(h, haut - 8 - w->frameGeometry().top() - bord);
        w->resize(w->width(), std::max(w->minimumHeight(), h));
        plateforme::qt::NoteTailleCachee(w);  // a hidden one opens at that height
        if (w->isVisible() && w->frameGeometry().top() + bord + w->height() > haut - 8)
            w->move(w->x(), std::max(ecranHaut, haut - 8 - bord - w->height()));
    }
    show();
    raise();
    activateWindow();
    boxSaisie->setFocus();
    // Once the window manager has mapped it: above the window it is opened from, with the keys
    // (a request made before the mapping may be dropped).
    QTimer::singleShot(kDelaiActivation, this, [this] {
        // The window may have been closed during the delay, and the focus must not then be pulled
        // away from where the user is working.
        if (!isVisible()) return;
        raise();
        activateWindow();
        boxSaisie->setFocus();
    });
}

// Hides the window without destroying it, and hideEvent gives the side windows their height back.
// The return to the main window matters: left as the child of a dialog, it would be destroyed
// along with that dialog. Passing windowFlags() keeps it a window of its own, where setParent
// alone would embed it in its parent.
void TDef::FermeDef() {
    if (isVisible()) hide();
    // Back to the main window once the window it was opened over is gone.
    if (parentWidget() != &arbitre_.Fenetre()) setParent(&arbitre_.Fenetre(), windowFlags());
}

// Rebuilds the list from the lines held by definitions_. Each item shows a readable text and keeps
// the original bytes under kRoleLigne. The selection is restored last, once the rows exist, and
// setting it updates the conjugation buttons through the list's handler.
void TDef::Remplit() {
    boiteDef->clear();
    for (const LignePanneau& x : definitions_->Lignes()) {
        auto* it = new QListWidgetItem(::fenetres::TexteLigneDefinition(x.texte), boiteDef);
        it->setData(::fenetres::kRoleLigne, QByteArray::fromStdString(x.texte));
    }
    if (definitions_->Selection() >= 0) boiteDef->setCurrentRow(definitions_->Selection());
}

// Takes the word as typed, in upper case and Windows-1252. The word list is set again first,
// because the window can stay open while the session moves on. When ValideMotSaisi returns false
// the window closes and the text stays in the box; otherwise the lines are shown and the box is
// emptied for the next word.
void TDef::BValideDicoClick() {
    SessionArbitrage& s = arbitre_.Session();
    definitions_->ChoisitListe(s.dico.Graphe(), s.dico.NbNoeuds(), &s.dico.Index(), s.partie->typeListe);
    const std::string mot = plateforme::qt::VersCp1252(boxSaisie->currentText().toUpper());
    boxSaisie->hidePopup();
    if (!definitions_->ValideMotSaisi(mot)) {
        FermeDef();
        return;
    }
    Remplit();
    boxSaisie->clearEditText();
}

// The widget's current row is passed on before DefinitionsVoisines, so that the lookup object and
// the screen agree on the line to start from. The row is -1 when nothing is selected.
void TDef::BApprofondirClick() {
    definitions_->Selectionne(boiteDef->currentRow());
    definitions_->DefinitionsVoisines();
    Remplit();
}

// Undoes the shortening of the side windows made in OuvreDef. Done here rather than in FermeDef,
// it runs whichever way the window is hidden, the title bar's close button and a change of parent
// included.
void TDef::hideEvent(QHideEvent* e) {
    // The side windows take the main window's height again.
    // (A hidden one, closed before the definitions, opens at that height next time.)
    for (QWidget* w : arbitre_.Annexes().FenetresLaterales())
        if (w != nullptr) {
            w->resize(w->width(), std::max(w->minimumHeight(), arbitre_.Fenetre().height()));
            plateforme::qt::NoteTailleCachee(w);
        }
    QDialog::hideEvent(e);
}

// --- THelp and TVAPropos

THelp::THelp(QWidget* parent, const std::string& page) : QDialog(parent) {
    setObjectName("Help");
    setWindowTitle("Aide en ligne");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    browser = new QTextBrowser(this);
    browser->setObjectName("Browser");
    l->addWidget(browser, 1);
    auto* p1 = new QWidget(this);
    p1->setObjectName("Panel1");
    p1->setFixedHeight(51);
    p1->setStyleSheet(QString("background: %1;").arg(kBleuCiel));
    auto* h = new QHBoxLayout(p1);
    h->addStretch(1);
    auto* f = Bouton(p1, "SBFerme", "&Fermer l'aide");
    h->addWidget(f);
    l->addWidget(p1);
    connect(f, &QPushButton::clicked, this, [this] { accept(); });
    const QString chemin = QString::fromStdString(page);
    // The file is looked for before anything is loaded: a browser pointed at a missing page would
    // stay blank, whereas the text below says which path was tried and gives the main keys.
    if (QFile::exists(chemin)) {
        browser->setSource(QUrl::fromLocalFile(chemin));
    } else {
        // The path goes through toHtmlEscaped, since it is placed inside markup and may hold
        // characters such as & or <.
        browser->setHtml(
            "<h2>Zozodurad</h2><p>La page d'aide <i>" + chemin.toHtmlEscaped() +
            "</i> n'est pas installée : les pages d'aide de la suite sont installées avec ses données, dans le "
            "dossier Aide/Html du dossier d'installation.</p><p><b>F4</b> : tirage des lettres &nbsp; <b>F5</b> : choix du mot &nbsp; "
            "<b>F6</b> : reliquat &nbsp; <b>F11</b> : chronomètre &nbsp; <b>Ctrl+Q</b> : quitter.</p>");
    }
    resize(792, 566);
}

// The box is complete once constructed and needs no call but a show or exec. The version may
// arrive as UTF-8 or as Windows-1252, and a validity test chooses the decoding.
TVAPropos::TVAPropos(QWidget* parent, const std::string& version, const std::string& adresseSite) : QDialog(parent) {
    setObjectName("VAPropos");
    setWindowTitle("A Propos de Kalimbor");
    setStyleSheet(QString("QDialog { background: %1; }").arg(kBleuCiel));
    auto* l = new QVBoxLayout(this);
    auto* logo = Label(this, "Logo", "");
    QPixmap px(507, 227);
    {
        px.fill(QColor(0x1E, 0x3C, 0x78));
        // This painter is scoped to the block so that painting has ended when the pixmap is given
        // to the label.
        QPainter p(&px);
        // Eight tiles at steps of 58 from x = 24: the last one starts at 24 + 7 * 58 = 430 and
        // ends at 482, within the picture's 507 pixels. A longer word would need smaller tiles.
        DessineTuilesMot(p, "KALIMBOR", 24, 70, 52, 58, 34);
        QFont f = plateforme::qt::PoliceSuite("Arial");
        f.setPixelSize(22);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 150, 507, 40), Qt::AlignCenter, "Zozodurad - l'arbitrage du Quadrimo duplicate");
    }
    logo->setPixmap(px);
    logo->setAlignment(Qt::AlignCenter);
    l->addWidget(logo);
    auto* trait = new QFrame(this);
    trait->setObjectName("Trait");
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Raised);
    l->addWidget(trait);
    auto* h = new QHBoxLayout;
    h->addWidget(Label(this, "Label13", "Mise à jour et informations :"));
    QFont police = plateforme::qt::PoliceSuite("Arial");
    police.setPixelSize(15);
    police.setBold(true);
    police.setUnderline(true);
    lienVrel = new plateforme::qt::LienWeb(QString::fromStdString(adresseSite), this);
    lienVrel->setObjectName("LienVrel");
    lienVrel->setFont(police);
    // Taken after setFont, since the size hint depends on the bold font; measured earlier it could
    // be too narrow for the address.
    lienVrel->setMinimumWidth(lienVrel->sizeHint().width());
    h->addWidget(lienVrel);
    h->addStretch(1);
    l->addLayout(h);
    labVersion = Label(this, "LabVersion", "");
    // The version text is Windows-1252 when it is the error text of an unreadable version ("n°").
    const QString texteVersion = plateforme::EstUtf8Valide(version) ? QString::fromStdString(version)
                                                                     : plateforme::qt::DepuisCp1252(version);
    labVersion->setText(QString::fromUtf8("Version n° ") + texteVersion);
    labVersion->setStyleSheet("color: blue; font: italic 21px Arial;");
    l->addWidget(labVersion);
    auto* b = Bouton(this, "BitBtn1", "&Fermer");
    l->addWidget(b, 0, Qt::AlignRight);
    connect(b, &QPushButton::clicked, this, [this] { reject(); });
    setStatusTip("Informations sur Kalimbor");
}

// --- TSplash

namespace {

// The splash's picture: tiles, name and caption over a gradient.
QPixmap DessineSplash() {
    QPixmap px(390, 387);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 387);
    g.setColorAt(0, QColor(0x2A, 0x55, 0x9A));
    g.setColorAt(1, QColor(0x10, 0x24, 0x48));
    p.fillRect(px.rect(), g);
    // Four tiles of 64 at steps of 72 from x = 55 end at 55 + 3 * 72 + 64 = 335. That leaves 55 on
    // the right of the 390 pixels, so the word is centred.
    DessineTuilesMot(p, "ZOZO", 55, 110, 64, 72, 40);
    QFont f = plateforme::qt::PoliceSuite("Arial");
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 200, 390, 40), Qt::AlignCenter, "Zozodurad");
    f.setPixelSize(14);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 240, 390, 30), Qt::AlignCenter, "Kalimbor 7 - arbitrage du Quadrimo duplicate");
    return px;
}

// The caption of the splash. A caption whose strip was kept at an earlier start shows the kept
// strip (its text then needs no font engine); another one is written as a label does.
class LegendeSplash : public QLabel {
public:
    using QLabel::QLabel;
    QPixmap gardee;  // the strip of the present text, when kept

protected:
    void paintEvent(QPaintEvent* e) override {
        if (gardee.isNull()) return QLabel::paintEvent(e);
        // The strip was kept with the piece of picture that lies behind the text, so it fills the
        // label by itself and no text is drawn over it.
        QPainter(this).drawPixmap(0, 0, gardee);
    }
};

// Drawn at the first start of the session, kept, then read at the next starts: its texts would
// each load a font engine of their own before the main window's.
QPixmap ImageSplash(const std::string& empreinte) {
    const std::string chemin = plateforme::qt::CheminImageGardee(kImageSplash);
    // An empty path means there is nowhere to keep the picture: it is then drawn at each start and
    // not saved.
    if (!chemin.empty()) {
        QImage gardee = plateforme::qt::LitImageGardee(chemin, empreinte);
        // The size test turns away both a failed read, as a null image measures 0 by 0, and a
        // picture of other dimensions. In either case the picture is drawn again and kept under
        // the same path.
        if (gardee.size() == QSize(390, 387)) return QPixmap::fromImage(std::move(gardee));
    }
    QPixmap px = DessineSplash();
    if (!chemin.empty()) plateforme::qt::GardeImage(chemin, empreinte, px.toImage());
    return px;
}

}  // namespace

// Gives each caption a file of its own: the splash's image name, a dash and the first 16
// hexadecimal digits of a BLAKE2b-256 hash of the text. Hashing keeps accents, spaces and slashes
// out of the name, and the same caption finds its file again at the next start.
std::string CheminLegendeSplash(const QString& texte) {
    const QByteArray h = QCryptographicHash::hash(texte.toUtf8(), QCryptographicHash::Blake2b_256).toHex().left(16);
    return plateforme::qt::CheminImageGardee(std::string(kImageSplash) + "-" + h.toStdString());
}

// The fingerprint of the text rendering is taken in the initialiser list because the picture made
// below already needs it. Ecrit uses the same one for its strips, both to read and to keep them.
TSplash::TSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      empreinte_(plateforme::qt::EmpreinteRenduTexte()) {
    setObjectName("Splash");
    setFixedSize(390, 387);
    auto* image = new QLabel(this);
    image->setGeometry(0, 0, 390, 387);
    image->setPixmap(ImageSplash(empreinte_));
    labSplash = new LegendeSplash(this);
    labSplash->setObjectName("LabSplash");
    // The strip starts at y = 359 and is 24 high, so it ends 4 pixels above the bottom. Ecrit
    // compares kept strips with this size, so changing it makes the old ones unusable and they are
    // made again.
    labSplash->setGeometry(0, 387 - 28, 390, 24);
    labSplash->setAlignment(Qt::AlignCenter);
    plateforme::qt::Apparence legende = plateforme::qt::Police("Arial", 13, true);
    legende.texte = Qt::white;
    plateforme::qt::Applique(labSplash, legende);
    // rect().center() is in the window's own coordinates, so the difference is the top left corner
    // that centres the splash. Without a screen the window is left where it is.
    if (QScreen* e = screen()) move(e->geometry().center() - rect().center());
}

// Works in three steps: look for a kept strip of this caption, show the caption with or without
// it, then make and keep the strip if there was none. The label's text is set in every case, so it
// stays right even when a strip is what gets painted.
void TSplash::Ecrit(const QString& texte) {
    auto* legende = static_cast<LegendeSplash*>(labSplash);
    // A strip is kept at the screen's own scale only (a scaled one would blur the text).
    const std::string chemin = devicePixelRatioF() == 1.0 ? CheminLegendeSplash(texte) : std::string();
    const QImage gardee = plateforme::qt::LitImageGardee(chemin, empreinte_);
    // A strip whose size differs from the label's is dropped. The null pixmap left in its place
    // makes paintEvent write the text with the font, and also clears the strip of the previous
    // caption.
    legende->gardee = gardee.size() == legende->size() ? QPixmap::fromImage(gardee) : QPixmap();
    labSplash->setText(texte);
    // Only the caption's strip is painted again and handed to the display.
    if (plateforme::qt::EcranDemarrageExpose(this)) plateforme::qt::RepeintEcranDemarrage(labSplash);
    // Nothing more to do when the strip came from disk, or when there is no path to keep one
    // under, as on a scaled screen.
    if (!legende->gardee.isNull() || chemin.empty()) return;
    // Not kept yet: the strip as the screen shows it (the picture under the text), in the
    // screen's own picture format, is kept for the next starts.
    QImage::Format format = QImage::Format_RGB32;
    // The device type is checked before the cast, because a backing store may paint on something
    // other than a QImage. The 32-bit RGB format then stands.
    if (QBackingStore* b = backingStore(); b != nullptr && b->paintDevice() != nullptr &&
                                          b->paintDevice()->devType() == QInternal::Image)
        format = static_cast<const QImage*>(b->paintDevice())->format();
    QImage bande(labSplash->size(), format);
    // The source region is the caption's rectangle in the window, and it lands at the origin of
    // the strip. Rendering goes through paintEvent, where gardee is null at this point, so the
    // text is really drawn and not copied from an older strip.
    render(&bande, QPoint(), QRegion(labSplash->geometry()));
    plateforme::qt::GardeImage(chemin, empreinte_, bande);
}

// --- TAttente

TAttente::TAttente(QWidget* parent) : QWidget(parent) {
    setObjectName("BoxAttente");
    setAutoFillBackground(true);
    // Its look comes when it is first shown (Montre).
    plateforme::qt::FeuilleDifferee(this, "QWidget#BoxAttente { background: #FFFFE1; border: 2px solid navy; }");
    auto* l = new QVBoxLayout(this);
    lignes = Label(this, "LignesAttente", "Patientez...");
    lignes->setAlignment(Qt::AlignCenter);
    plateforme::qt::FeuilleDifferee(lignes, "font: bold 13px Arial; color: navy;");
    jauge = new QProgressBar(this);
    jauge->setObjectName("Jauge");
    l->addWidget(lignes);
    l->addWidget(jauge);
    // An explicit hide keeps the box out of sight when its parent is shown; a child that had never
    // been hidden would appear with it.
    hide();
}

// Joins the lines with line breaks, so "a" and "b" make two lines with no break before the first,
// then leaves the display to the other form. An empty list gives an empty text.
void TAttente::Montre(const std::vector<std::string>& l, int maximum) {
    QString t;
    for (const std::string& x : l) t += (t.isEmpty() ? "" : "\n") + QString::fromStdString(x);
    lignes->setText(t);
    Montre(maximum);
}

void TAttente::Montre(int maximum) {
    plateforme::qt::PoseFeuillesDifferees(this);
    // A range of 0 to 0 turns a QProgressBar into a busy indicator with no position, so the
    // maximum is never below 1.
    jauge->setRange(0, std::max(1, maximum));
    jauge->setValue(0);
    adjustSize();
    raise();
    show();
    // Painted at once and not through update(), so the box appears even if the caller goes on
    // working without returning to the event loop. Position repaints the gauge for the same
    // reason.
    repaint();
}

void TAttente::Position(int valeur) {
    jauge->setValue(valeur);
    jauge->repaint();
}

void TAttente::Cache() { hide(); }

// --- TSept

TSept::TSept(VueArbitre& arbitre)
    : QDialog(&arbitre.Fenetre()), arbitre_(arbitre), recherche_(arbitre.Session().dico.Graphe(), arbitre.Session().partie->typeListe) {
    setObjectName("Sept");
    setWindowTitle("Recherche directe sur un tirage");
    setStyleSheet(QString("QDialog { background: %1; }").arg(kBleuCiel));
    auto* l = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    h->addWidget(Label(this, "Label2", "Choisissez un tirage connu ou saisissez-en un :"));
    septEdit = new QComboBox(this);
    septEdit->setObjectName("SeptEdit");
    septEdit->setEditable(true);
    septEdit->setMaxVisibleItems(36);
    h->addWidget(septEdit);
    labelTirage = Label(this, "LabelTirage", "Tirage : ");
    labelTirage->setStyleSheet("font: bold 16px Arial;");
    h->addWidget(labelTirage);
    bEnreg = Bouton(this, "BEnreg", "&Enregistre");
    bFerme = Bouton(this, "BFerme", "&Ferme");
    h->addWidget(bEnreg);
    h->addWidget(bFerme);
    l->addLayout(h);
    l->addWidget(Label(this, "Label3", "( La touche «Entrée» valide les 3 fenêtres )"));
    auto* p1 = new QWidget(this);
    p1->setObjectName("Panel1");
    auto* g = new QGridLayout(p1);
    // Fills one column of the grid, with the button above the label above the list, and stores the
    // three widgets in the members passed by reference. They have to exist before the delegates
    // and connections below use them.
    auto colonne = [&](int c, QPushButton*& b, const char* nomB, const char* texte, QLabel*& lab, const char* nomL,
                       QListWidget*& liste, const char* nomListe, const char* fond) {
        b = Bouton(p1, nomB, texte);
        lab = Label(p1, nomL, "");
        liste = Liste(p1, nomListe);
        liste->setStyleSheet(QString("QListWidget { background: %1; color: navy; font: bold 18px 'Courier New'; }").arg(fond));
        g->addWidget(b, 0, c);
        g->addWidget(lab, 1, c);
        g->addWidget(liste, 2, c);
    };
    colonne(0, bSec, "BSec", "Le tirage sec", labelSec, "LabelSec", listSec, "ListSec", "#B0FFFF");
    colonne(1, bPlus1, "BPlus1", "Le tirage sur un appui", labelPlus1, "LabelPlus1", listPlus1, "ListPlus1", "#D0FFFF");
    colonne(2, bPlus2, "BPlus2", "En double appui", labelPlus2, "LabelPlus2", listPlus2, "ListPlus2", "#E8FFFF");
    // The numbers 0, 1 and 2 follow the columns: the draw alone, the draw on one supporting
    // letter, and on two.
    listSec->setItemDelegate(new DelegueTirageDirect(listSec, 0));
    listPlus1->setItemDelegate(new DelegueTirageDirect(listPlus1, 1));
    listPlus2->setItemDelegate(new DelegueTirageDirect(listPlus2, 2));
    l->addWidget(p1, 1);
    panelCourt = new QWidget(this);
    panelCourt->setObjectName("PanelCourt");
    auto* lc = new QHBoxLayout(panelCourt);
    lc->addWidget(Label(panelCourt, "LabelPlus", "Mot le plus court :"));
    listPlus = Liste(panelCourt, "ListPlus");
    lc->addWidget(listPlus);
    panelCourt->hide();
    l->addWidget(panelCourt);
    panelRien = new QWidget(this);
    panelRien->setObjectName("PanelRien");
    auto* lr = new QHBoxLayout(panelRien);
    staticText1 = Label(panelRien, "StaticText1", "");
    staticText1->setStyleSheet("font: bold 21px Arial;");
    lr->addWidget(staticText1);
    panelRien->hide();
    l->addWidget(panelRien);
    listDef = Liste(this, "ListDef");
    listDef->setFixedHeight(30);
    listDef->setItemDelegate(new ::fenetres::DelegueDefinitions(25, listDef));
    l->addWidget(listDef);
    connect(bFerme, &QPushButton::clicked, this, [this] { reject(); });
    // The three column buttons do the same thing: Cherche always searches all the lists together.
    for (QPushButton* b : {bSec, bPlus1, bPlus2}) connect(b, &QPushButton::clicked, this, [this] { Cherche(); });
    connect(septEdit->lineEdit(), &QLineEdit::returnPressed, this, [this] { Cherche(); });
    connect(septEdit, &QComboBox::activated, this, [this] { Cherche(); });
    // The signal also comes with an empty text when a list is cleared, and DefinitionDe then just
    // empties the definition line.
    for (QListWidget* x : {listSec, listPlus1, listPlus2, listPlus})
        connect(x, &QListWidget::currentTextChanged, this, [this](const QString& t) { DefinitionDe(t); });
    connect(bEnreg, &QPushButton::clicked, this, [this] {
        const QString nom = QFileDialog::getSaveFileName(
            this, "Sauvegarde en fichier texte",
            QString::fromStdString(arbitre_.Session().Dossier() + "/Fichiers TXT/" + recherche_.NomPropose()),
            "Fichier texte (*.txt)");
        if (!nom.isEmpty()) EnregistreSous(nom.toStdString());
    });
    recherche_.ChoisitServices(&arbitre.Dialogue(), &sons_, arbitre.Session().Silencieux());
    // Completion is turned off because an editable combo box would otherwise finish the typed
    // letters from an earlier draw, and the text put to ToucheSaisie would no longer be what was
    // typed.
    septEdit->setCompleter(nullptr);
    septEdit->lineEdit()->setMaxLength(kMaxTirageDirect);
    // The combo box holds the focus and hands the keys straight to its line edit: the filter
    // sits on the combo box.
    septEdit->installEventFilter(this);
    const TiragesProposes t = TiragesDeLaPartie(*arbitre.Session().partie);
    for (const std::string& x : t.tirages) septEdit->addItem(plateforme::qt::DepuisCp1252(x));
    if (t.selection >= 0) septEdit->setCurrentIndex(t.selection);
    labelTirage->setText(QString::fromStdString(LabelTirage(t.selection)));
    // textEdited is not sent when a choice in the list sets the text, so picking a known draw
    // keeps its own label and is not marked as another draw.
    connect(septEdit->lineEdit(), &QLineEdit::textEdited, this,
            [this] { labelTirage->setText(QString::fromUtf8(kLabelAutreTirage)); });
    connect(septEdit, &QComboBox::activated, this,
            [this](int i) { labelTirage->setText(QString::fromStdString(LabelTirage(i))); });
    resize(792, 566);
    // The draw shown is searched at once.
    Cherche();
    septEdit->setFocus();
}

// Filters what is typed in the draw box. Each key is turned into one upper-case Windows-1252
// character and put to recherche_ with the present text, and the answer decides whether it goes
// in. Returning true swallows the key, while false lets the combo box handle it as usual.
bool TSept::eventFilter(QObject* o, QEvent* e) {
    if (o != septEdit || e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    char c = 0;
    // Backspace and both Enter keys are given as control characters, so that ToucheSaisie gets a
    // single kind of argument. Printable keys held with Control are left out, which keeps
    // shortcuts such as copy and paste working.
    if (k->key() == Qt::Key_Backspace) c = '\b';
    else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) c = '\r';
    else if (k->text().size() == 1 && k->text()[0].isPrint() && !(k->modifiers() & Qt::ControlModifier))
        c = plateforme::qt::VersCp1252(k->text().toUpper()).c_str()[0];
    else return false;  // arrows, Delete, shortcuts: as usual
    const std::string texte = plateforme::qt::VersCp1252(septEdit->currentText().toUpper());
    switch (recherche_.ToucheSaisie(c, texte)) {
    case ToucheTirage::Refusee:
    case ToucheTirage::TropDeJokers: return true;
    // The results are shown straight from recherche_, without a second search through Cherche.
    case ToucheTirage::Entree:
        septEdit->hidePopup();
        Affiche();
        return true;
    case ToucheTirage::Acceptee: break;
    }
    // An accepted Backspace is left to the line edit, which does the deletion. An accepted letter
    // is inserted here in upper case and the key is then swallowed, or the box would add it a
    // second time as typed.
    if (c == '\b') return false;
    // Typed in upper case.
    septEdit->lineEdit()->insert(QString(QChar(c)));
    labelTirage->setText(QString::fromUtf8(kLabelAutreTirage));
    return true;
}

// Searches the draw now in the box. The results stay in recherche_, which Affiche reads and which
// is also what gets saved, so the draw must be set before the search and the search made before
// the display.
void TSept::Cherche() {
    recherche_.ChoisitTirage(plateforme::qt::VersCp1252(septEdit->currentText().toUpper()));
    recherche_.ChercheTout();
    Affiche();
}

// Copies the last results into the widgets without searching. The shortest-words panel and the
// nothing-found panel are shown or hidden each time, so neither is left over from an earlier draw.
void TSept::Affiche() {
    const ListesDirectes& r = recherche_.Listes();
    auto remplit = [](QListWidget* l, const std::vector<std::string>& x) {
        l->clear();
        for (const std::string& s : x) l->addItem(plateforme::qt::DepuisCp1252(s));
    };
    remplit(listSec, r.sec);
    remplit(listPlus1, r.plusUn);
    remplit(listPlus2, r.plusDeux);
    remplit(listPlus, r.plusCourts);
    labelSec->setText(QString::fromStdString(r.labelSec));
    labelPlus1->setText(QString::fromStdString(r.labelPlusUn));
    labelPlus2->setText(QString::fromStdString(r.labelPlusDeux));
    panelCourt->setVisible(r.panneauCourt);
    panelRien->setVisible(r.panneauRien);
    staticText1->setText(QString::fromStdString(r.texteRien));
}

// Shows at most one definition line for the selected word. The line is cleared first, so a word
// with no definition leaves it empty.
void TSept::DefinitionDe(const QString& ligne) {
    listDef->clear();
    if (ligne.isEmpty()) return;
    // Borrows the lookup object of the definitions window, brought up to date for the session,
    // without opening that window.
    const std::string d = RechercheDirecte::PremiereDefinition(arbitre_.Annexes().Def()->DefinitionsPretes(), plateforme::qt::VersCp1252(ligne));
    if (d.empty()) return;
    auto* it = new QListWidgetItem(::fenetres::TexteLigneDefinition(d), listDef);
    it->setData(::fenetres::kRoleLigne, QByteArray::fromStdString(d));
}

// Returns false after telling the user that the file could not be written. The write error is read
// right after the failure, before another write could replace it.
bool TSept::EnregistreSous(const std::string& chemin) {
    if (recherche_.Enregistre(chemin)) return true;
    plateforme::qt::SignaleEchecEcriture(this, chemin, plateforme::DerniereErreurEcriture());
    return false;
}

// --- TParJeune

TParJeune::TParJeune(QWidget* parent, Partie& partie) : QDialog(parent), partie_(partie) {
    setObjectName("ParJeune");
    setWindowTitle("Paramétrage du niveau de vocabulaire");
    auto* l = new QVBoxLayout(this);
    auto* cat = new QGroupBox("Catégorie", this);
    auto* lc = new QHBoxLayout(cat);
    categorie1 = new QRadioButton("de 8 à 11 ans", cat);
    categorie1->setObjectName("RBCategorie1");
    categorie2 = new QRadioButton("de 12 à 17 ans", cat);
    categorie2->setObjectName("RBCategorie2");
    lc->addWidget(categorie1);
    lc->addWidget(categorie2);
    l->addWidget(cat);
    auto* formes = new QGroupBox("Formes acceptées", this);
    auto* lf = new QVBoxLayout(formes);
    auto coche = [&](QCheckBox*& c, const char* nom, const char* texte) {
        c = new QCheckBox(QString::fromUtf8(texte), formes);
        c->setObjectName(nom);
        lf->addWidget(c);
    };
    coche(passeSimple1, "CheckPasseSimple1", "Passé simple 1e groupe");
    coche(passeSimple23, "CheckPasseSimple23", "Passé simple 2e et 3e groupe");
    coche(subjonctif, "CheckSubjonctif", "Subjonctif présent/imparfait");
    coche(conditionnel, "CheckConditionnel", "Conditionnel présent");
    l->addWidget(formes);
    auto* deux = new QGroupBox("Mots de 2 lettres", this);
    auto* ld = new QVBoxLayout(deux);
    tous = new QRadioButton("Tous les mots de 2 lettres", deux);
    tous->setObjectName("RBTousDeuxLettres");
    seulement = new QRadioButton("Seulement ceux de la catégorie", deux);
    seulement->setObjectName("RBSeulement");
    ld->addWidget(tous);
    ld->addWidget(seulement);
    l->addWidget(deux);
    l->addWidget(new QLabel("Les coups supérieurs au niveau demandé seront <encadrés>", this));
    auto* b = new QHBoxLayout;
    bValide = Bouton(this, "BValide", "Valide");
    bAbandon = Bouton(this, "BAbandon", "Abandon");
    b->addWidget(bValide);
    b->addWidget(bAbandon);
    l->addLayout(b);
    const ChoixNiveauJeune c = OuvreChoixNiveau(partie);
    passeSimple1->setChecked(c.passeSimple1);
    passeSimple23->setChecked(c.passeSimple23);
    subjonctif->setChecked(c.subjonctif);
    conditionnel->setChecked(c.conditionnel);
    (c.categorie == 2 ? categorie2 : categorie1)->setChecked(true);
    (c.tousDeuxLettres ? tous : seulement)->setChecked(true);
    auto categorie = [this](int n) {
        ChoixNiveauJeune x;
        x.passeSimple1 = passeSimple1->isChecked();
        x.passeSimple23 = passeSimple23->isChecked();
        x.subjonctif = subjonctif->isChecked();
        x.conditionnel = conditionnel->isChecked();
        x.tousDeuxLettres = tous->isChecked();
        ChoisitCategorie(x, n);
        passeSimple1->setChecked(x.passeSimple1);
        passeSimple23->setChecked(x.passeSimple23);
        conditionnel->setChecked(x.conditionnel);
        (x.tousDeuxLettres ? tous : seulement)->setChecked(true);
    };
    // Connected to clicked, which comes from the user and not from setChecked. Ticking the stored
    // category when the dialog opens therefore does not replace the stored choices with the
    // presets of that category.
    connect(categorie1, &QRadioButton::clicked, this, [categorie] { categorie(1); });
    connect(categorie2, &QRadioButton::clicked, this, [categorie] { categorie(2); });
    connect(bValide, &QPushButton::clicked, this, [this] { Valide(); });
    // The result 2 differs from accept() (1) and from reject() (0), so the caller can tell the
    // Abandon button from a dialog closed by Escape.
    connect(bAbandon, &QPushButton::clicked, this, [this] { done(2); });
}

// Rebuilds the whole choice from the widgets and writes it to the game before accept(), so the
// game is up to date when exec() returns. The category is 2 when the second button is checked and
// 1 otherwise.
void TParJeune::Valide() {
    ChoixNiveauJeune c;
    c.passeSimple1 = passeSimple1->isChecked();
    c.passeSimple23 = passeSimple23->isChecked();
    c.subjonctif = subjonctif->isChecked();
    c.conditionnel = conditionnel->isChecked();
    c.categorie = categorie2->isChecked() ? 2 : 1;
    c.tousDeuxLettres = tous->isChecked();
    ValideChoixNiveau(c, partie_);
    accept();
}

// --- TBenj

TBenj::TBenj(VueArbitre& arbitre) : QDialog(&arbitre.Fenetre()), arbitre_(arbitre) {
    setObjectName("Benj");
    setWindowTitle("Benjamins / Prolongements");
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label(this, "Label2", "Choisissez un des mots de la grille ou saisissez-en un :"));
    auto* h = new QHBoxLayout;
    h->addWidget(Label(this, "Label3", "Mot cherché :"));
    editMot = new QComboBox(this);
    editMot->setObjectName("EditMot");
    editMot->setEditable(true);
    h->addWidget(editMot, 1);
    h->addWidget(Label(this, "Label1", "Longueur maximum des benjamins :"));
    editLongB = new QLineEdit(this);
    editLongB->setObjectName("EditLongB");
    editLongB->setMaxLength(1);
    editLongB->setFixedWidth(24);
    editLongB->setToolTip("Maximum 9 lettres");
    // A stored 0 becomes 1 and a value that is too large becomes kLongueurBenjaminsMax. The field
    // takes a single character, so that maximum has to stay a one-digit number.
    editLongB->setText(QString::number(std::clamp<int>(
        arbitre.Session().params.Octet(parametres::champ::kLongueurMaxBenjamins), 1, kLongueurBenjaminsMax)));
    h->addWidget(editLongB);
    l->addLayout(h);
    auto* b = new QHBoxLayout;
    bChercheB = Bouton(this, "BChercheB", "&Benjamins");
    bChercheP = Bouton(this, "BChercheP", "&Prolongements");
    bFermer = Bouton(this, "BFermer", "&Fermer");
    for (QPushButton* x : {bChercheB, bChercheP, bFermer}) b->addWidget(x);
    l->addLayout(b);
    titre = Label(this, "Titre", "");
    listBenj = Liste(this, "ListBenj");
    listBenj->setStyleSheet("QListWidget { font: 13px 'Courier New'; }");
    listDef = Liste(this, "ListDef");
    listDef->setFixedHeight(30);
    // The title, the list and the definition line start hidden, and the window opens at a height
    // of 206 with just the inputs. The first search shows them and takes the window to 560.
    for (QWidget* w : {static_cast<QWidget*>(titre), static_cast<QWidget*>(listBenj), static_cast<QWidget*>(listDef)}) {
        l->addWidget(w);
        w->hide();
    }
    listDef->setItemDelegate(new ::fenetres::DelegueDefinitions(25, listDef));
    connect(listBenj, &QListWidget::currentRowChanged, this, [this] { ListBenjClick(); });
    connect(bChercheB, &QPushButton::clicked, this, [this] { BChercheBClick(); });
    connect(bChercheP, &QPushButton::clicked, this, [this] { BChercheBPClick(); });
    connect(bFermer, &QPushButton::clicked, this, [this] { reject(); });
    SessionArbitrage& s = arbitre.Session();
    for (const std::string& m : s.MotsDuPlateau())
        editMot->addItem(plateforme::qt::DepuisCp1252(m));
    // Adding the first item to an empty combo box makes it current, so the text is cleared to let
    // the user start from an empty field.
    editMot->setCurrentText("");
    resize(469, 206);
}

void TBenj::BChercheBClick() { Cherche(true); }
void TBenj::BChercheBPClick() { Cherche(false); }

// Both buttons end up here, and the flag chooses the search and its title. A word that
// RechercheBenjaminsPossible turns down leaves the window as it was. The length applies to either
// search, with kLongueurBenjaminsDefaut given as the fallback for the field, and the titles carry
// the number of lines found.
void TBenj::Cherche(bool benjamins) {
    const std::string mot = plateforme::qt::VersCp1252(editMot->currentText().toUpper());
    if (!RechercheBenjaminsPossible(mot)) return;
    const int n = LongueurSaisie(plateforme::qt::VersCp1252(editLongB->text()), kLongueurBenjaminsDefaut);
    const uint8_t* graphe = arbitre_.Session().dico.Graphe();
    const auto lignes = benjamins ? ListeBenjamins(graphe, mot, n) : ListeProlongements(graphe, mot, n);
    titre->setText(QString::fromStdString(benjamins ? TitreBenjamins(mot, n, int32_t(lignes.size()))
                                                    : TitreProlongements(mot, int32_t(lignes.size()))));
    listBenj->clear();
    for (const std::string& x : lignes) listBenj->addItem(plateforme::qt::DepuisCp1252(x));
    for (QWidget* w : {static_cast<QWidget*>(titre), static_cast<QWidget*>(listBenj), static_cast<QWidget*>(listDef)}) w->show();
    resize(width(), 560);
}

// Also runs when a new search clears the list. There is then no current item, and the definition
// line is simply emptied.
void TBenj::ListBenjClick() {
    listDef->clear();
    QListWidgetItem* it = listBenj->currentItem();
    if (it == nullptr) return;
    SessionArbitrage& s = arbitre_.Session();
    const std::string d =
        DefinitionBenjamin(arbitre_.Annexes().Def()->DefinitionsPretes(), s.partie->typeListe, plateforme::qt::VersCp1252(it->text()));
    if (d.empty()) return;
    auto* x = new QListWidgetItem(::fenetres::TexteLigneDefinition(d), listDef);
    x->setData(::fenetres::kRoleLigne, QByteArray::fromStdString(d));
}

// --- TAideTableau

TAideTableau::TAideTableau(QWidget* parent, const char* tirage, int lettresATirer, int secondes) : QDialog(parent) {
    setObjectName("AideTableau");
    setWindowTitle("Aide pour le juge arbitre");
    setStyleSheet(QString("QDialog { background: %1; }").arg(kBleuCiel));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label(this, "LabTitre", "Exemple d'annonce standard :"));
    l->addWidget(Label(this, "LabPourLeTirage", "pour le tirage :"));
    textTirage = Label(this, "TextTirage", "");
    // The length is bounded by kTailleTirage because a full draw may have no zero at its end; a
    // shorter one stops at its first zero.
    textTirage->setText(plateforme::qt::DepuisCp1252(std::string(tirage, strnlen(tirage, kTailleTirage))));
    textTirage->setStyleSheet("color: navy; font: bold 32pt Arial;");
    l->addWidget(textTirage);
    auto* pan = new QWidget(this);
    pan->setObjectName("PanBlaBla");
    auto* lp = new QVBoxLayout(pan);
    lp->addWidget(Label(pan, "LabVousJouez", "Vous jouez avec :"));
    const auto annonce = LignesAnnonce(tirage, lettresATirer);
    // Every label is created, and those past the end of the announcement are hidden. No entry of
    // lignes is left unset, and the layout closes up over the hidden ones.
    for (int i = 0; i < kMaxLignesAnnonce; ++i) {
        lignes[i] = Label(pan, "", "");
        lignes[i]->setObjectName(QString("L%1").arg(i + 1));
        if (i < int(annonce.size())) lignes[i]->setText(QString::fromStdString(annonce[size_t(i)]));
        else lignes[i]->hide();
        lp->addWidget(lignes[i]);
    }
    labChrono = Label(pan, "LabChrono", "");
    labChrono->setText(QString::fromStdString(TexteTempsAnnonce(secondes)));
    lp->addWidget(labChrono);
    l->addWidget(pan);
    auto* h = new QHBoxLayout;
    h->addWidget(Label(this, "Label1", "Puis cliquez sur le bouton -->"));
    bChrono = Bouton(this, "BChrono", "Démarrage du Chrono");
    // Enter presses this button: Bouton switches off the automatic default, so the default has to
    // be given by hand.
    bChrono->setDefault(true);
    h->addWidget(bChrono);
    l->addLayout(h);
    // accept() only closes the dialog with a positive result. The caller reads it and starts the
    // chronometer, which this window does not know.
    connect(bChrono, &QPushButton::clicked, this, [this] { accept(); });
}

}  // namespace zozodurad::fenetres
