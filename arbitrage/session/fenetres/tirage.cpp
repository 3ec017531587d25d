/*
 * Runs the letter draw of a move and the entry-free view of the remaining bag in one modal dialog.
 * A key, tile click or button asks the session to move a letter; the session answers through
 * LettrePrise or LettreRendue, which repaint the bag, edit the entry line and adjust tapees_. Bulk
 * operations mute that line editing with autoEnCours_ and rebuild the line from the rack
 * afterwards. AfficheSac must prepare the active view and reset the counters before the dialog
 * runs; valide and annule then carry the outcome back to TSac, which abandons a draw when neither
 * is set.
 */
#include "arbitrage/session/fenetres/tirage.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "arbitrage/session/fenetres/images_tuiles.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/session/fenetres/arbitre_tableau.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

namespace {
constexpr int kPasJeton = 34;
constexpr int kJetonsParLigne = 11;
const char* const kIndiceSaisie =
    "Saisissez ICI les lettres tirées.|Zone de saisie du tirage. (la touche - rejette tout le tirage, <- rejette la "
    "dernière lettre)";

QString Indice(const char* texte) {
    // The short hint is the part before '|'.
    const QString t = QString::fromUtf8(texte);
    return t.section('|', 0, 0);
}

// Sends every key of the entry line to the frame, which decides what the line holds.
class FiltreSaisie : public QObject {
public:
    // Parented to the frame, so it dies with the frame it points to.
    explicit FiltreSaisie(TFrSac* frame) : QObject(frame), frame_(frame) {}
    bool eventFilter(QObject*, QEvent* e) override {
        // A key press stops here even when the frame ignores it: the line edit cannot change its
        // own text from it, and the dialog does not see Enter or Escape. Other events pass
        // through.
        if (e->type() == QEvent::KeyPress) {
            frame_->TouchesSaisie(static_cast<QKeyEvent*>(e));
            return true;
        }
        return false;
    }

private:
    TFrSac* frame_;
};
}  // namespace

JetonSac::JetonSac(QWidget* parent, int position) : QAbstractButton(parent), position_(position) {
    setObjectName(QString("Let%1").arg(position + 1));
    setFixedSize(29, 29);
    setCursor(Qt::PointingHandCursor);
    // A tile takes no focus, so the entry line keeps receiving the keys after a click on the bag.
    setFocusPolicy(Qt::NoFocus);
}

// A zero lettre is an empty place. prisCeTirage keeps a tile that has left the bag clickable, so
// that it can be given back; tiles gone before this draw are disabled. The image is kept by
// pointer, not copied, and must outlive the next repaint.
void JetonSac::Montre(char lettre, bool dansSac, bool prisCeTirage, const QPixmap* image) {
    lettre_ = lettre;
    pris_ = !dansSac;
    image_ = image;
    setEnabled(dansSac || prisCeTirage);
    const QString nom = lettre == '?' ? QStringLiteral("Joker") : QString(QChar(lettre));
    setToolTip(dansSac ? QString("Prend un %1 ").arg(nom) : QString("Rejette le %1 tiré ").arg(nom));
    update();
}

void JetonSac::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (lettre_ == 0) return;
    if (!pris_ && image_ != nullptr) {
        p.drawPixmap(0, 0, *image_);
        return;
    }
    // A tile out of the bag: its place greyed, the letter written small; framed when taken by
    // the draw under way.
    p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(0xB8, 0xB0, 0xA0));
    p.setPen(QColor(0x60, 0x58, 0x50));
    p.drawText(rect(), Qt::AlignCenter, QString(QChar(lettre_)));
    // Montre leaves an absent tile enabled only when this draw may have taken it, so the enabled
    // state doubles as the mark for the blue frame.
    if (isEnabled()) {
        p.setPen(QPen(QColor(0x10, 0x30, 0xC0), 2));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

TFrSac::TFrSac(QWidget* parent, VueArbitre& arbitre)
    : QWidget(parent), arbitre_(arbitre), session_(arbitre.Session()) {
    setObjectName("FrSac");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    tuiles_.panneau = new QWidget(this);
    tuiles_.panneau->setObjectName("PanST");
    compteurs_.panneau = new QWidget(this);
    compteurs_.panneau->setObjectName("PanNS");
    l->addWidget(tuiles_.panneau);
    l->addWidget(compteurs_.panneau);
    ConstruitVue(tuiles_, "", true);
    ConstruitVue(compteurs_, "2", false);
    // Registered last, because the notifications write into the tiles, counters and entry lines
    // that ConstruitVue creates.
    session_.ObserveSac(this);
}

// Builds either view from the same code. The letter grid is the one part that differs: the tile
// view fills jetons_, the count view fills images_, x_ and nombres_. The suffix keeps the object
// names of the two views distinct.
void TFrSac::ConstruitVue(VueSac& v, const QString& s, bool tuiles) {
    auto* l = new QVBoxLayout(v.panneau);
    v.panNumTir = new QLabel("Tirage du coup N° 33", v.panneau);
    v.panNumTir->setObjectName("PanNumTir" + s);
    v.panNumTir->setAlignment(Qt::AlignCenter);
    v.panNumTir->setStyleSheet("font: bold 14px Arial; color: navy; background: #FFFFE0; border: 1px solid #A0A0A0;");
    l->addWidget(v.panNumTir);
    v.titreReliquat = new QLabel("Reliquat et contenu du sac pour le coup :", v.panneau);
    v.titreReliquat->setObjectName("TitreReliquat" + s);
    v.textTopReliquat = new QLabel("Top reliquat", v.panneau);
    v.textTopReliquat->setObjectName("TextTopReliquat" + s);
    v.panReliquat = new QLabel(v.panneau);
    v.panReliquat->setObjectName("PanReliquat" + s);
    v.titreReliquat->setStyleSheet("font: bold 13px Arial;");
    v.textTopReliquat->setStyleSheet("font: bold 13px Arial; color: navy;");
    v.panReliquat->setStyleSheet("font: bold 18px 'Courier New'; color: #A00000;");
    for (QLabel* x : {v.titreReliquat, v.textTopReliquat, v.panReliquat}) {
        l->addWidget(x);
        x->hide();
    }
    auto* fond = new QWidget(v.panneau);
    fond->setObjectName(tuiles ? "ImageFond" : "ImageFond2");
    fond->setAutoFillBackground(true);
    QPalette pal = fond->palette();
    pal.setColor(QPalette::Window, tuiles ? QColor(0x3C, 0x6E, 0x47) : QColor(0x4A, 0x5E, 0x7A));
    fond->setPalette(pal);
    fond->setToolTip("Cliquez sur les lettres ou les boutons");
    auto* g = new QGridLayout(fond);
    g->setSpacing(5);
    g->setContentsMargins(10, 10, 10, 10);
    if (tuiles) {
        for (int j = 0; j < kJetonsMaxSac; ++j) {
            auto* b = new JetonSac(fond, j);
            jetons_[size_t(j)] = b;
            // Position j fixes the cell: tile 25 goes to row 2, column 3, with eleven tiles to a
            // row.
            g->addWidget(b, j / kJetonsParLigne, j % kJetonsParLigne);
            connect(b, &QAbstractButton::clicked, this, [this, j] { CliqueLettreSac(j, true); });
        }
    } else {
        // Index 0 is the slot named "_", so the letters start at 1 with 'A'.
        for (int e = 0; e < kNbLettres; ++e) {
            const QString n = e == 0 ? QStringLiteral("_") : QString(QChar('A' + e - 1));
            images_[size_t(e)] = new QLabel(fond);
            images_[size_t(e)]->setObjectName("Let" + n);
            x_[size_t(e)] = new QLabel("x", fond);
            x_[size_t(e)]->setObjectName("LabelX" + n);
            nombres_[size_t(e)] = new QLabel(fond);
            nombres_[size_t(e)]->setObjectName("TextNb" + n);
            for (QLabel* q : {x_[size_t(e)], nombres_[size_t(e)]}) q->setStyleSheet("color: white; font: bold 13px Arial;");
            // Seven letters to a row, three grid columns to a letter: index 9 gives row 1 and
            // columns 6, 7 and 8 for picture, "x" and number.
            const int r = e / 7, c = (e % 7) * 3;
            g->addWidget(images_[size_t(e)], r, c);
            g->addWidget(x_[size_t(e)], r, c + 1);
            g->addWidget(nombres_[size_t(e)], r, c + 2);
        }
    }
    l->addWidget(fond);
    if (!tuiles) fond->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    v.label1 = new QLabel(v.panneau);
    v.label1->setObjectName(tuiles ? "Label1" : "Label1_2");
    v.label2 = new QLabel(v.panneau);
    v.label2->setObjectName(tuiles ? "Label2" : "Label2_2");
    for (QLabel* x : {v.label1, v.label2, v.panNumTir, v.titreReliquat, v.textTopReliquat, v.panReliquat})
        x->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (QLabel* x : {v.label1, v.label2}) {
        x->setAlignment(Qt::AlignCenter);
        x->setStyleSheet("font: bold 13px Arial; color: #202060;");
        l->addWidget(x);
    }
    v.saisie = new QLineEdit(v.panneau);
    v.saisie->setObjectName("SaisieTirage" + s);
    v.saisie->setToolTip(Indice(kIndiceSaisie));
    v.saisie->setStyleSheet("font: bold 20px 'Courier New'; letter-spacing: 3px;");
    v.saisie->installEventFilter(new FiltreSaisie(this));
    l->addWidget(v.saisie);
    auto* boutons = new QGridLayout;
    auto bouton = [&](QPushButton*& b, const char* nom, const char* texte, const char* indice, int r, int c) {
        b = new QPushButton(QString::fromUtf8(texte), v.panneau);
        b->setObjectName(QString(nom) + s);
        if (indice != nullptr) b->setToolTip(QString::fromUtf8(indice));
        b->setCursor(Qt::PointingHandCursor);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // click one of them instead of following the rule in TouchesSaisie.
        b->setAutoDefault(false);
        boutons->addWidget(b, r, c);
    };
    bouton(v.rejetTire, "BRejetTire", "Rejet des lettres tirées", "Rejet des lettres tirées sur ce coup.", 0, 0);
    bouton(v.rejetComplet, "BRejetComplet", "Rejet complet", "Rejet de TOUT le chevalet.", 0, 1);
    bouton(v.tirAuto, "BTirAuto", "Tirage automatique", "Tirage aléatoire et automatique des lettres.", 0, 2);
    bouton(v.valide, "BValideTire", "Validation", "Quitte en validant le tirage saisi.", 1, 0);
    bouton(v.abandon, "BAbandonTire", "Abandon", "Quitte sans valider.", 1, 1);
    bouton(v.fermeReliquat, "BFermeReliquat", "&Fermer", nullptr, 1, 2);
    l->addLayout(boutons);
    l->addStretch(1);
    connect(v.rejetTire, &QPushButton::clicked, this, [this] { BRejetTireClick(); });
    connect(v.rejetComplet, &QPushButton::clicked, this, [this] { BRejetCompletClick(); });
    connect(v.tirAuto, &QPushButton::clicked, this, [this] { BTirAutoClick(); });
    connect(v.valide, &QPushButton::clicked, this, [this] { BValideTireClick(); });
    connect(v.abandon, &QPushButton::clicked, this, [this] { BAbandonTireClick(); });
    connect(v.fermeReliquat, &QPushButton::clicked, this, [this] {
        if (auto* d = qobject_cast<QDialog*>(window())) d->reject();
    });
}

// Read afresh at each call, so Vue() can give a different view from one call to the next;
// AfficheSac is what shows the matching panel and fills it.
bool TFrSac::VueTuiles() const { return session_.PartieEnCours().modesParametres[2] != 0; }

// Number of letters this draw has to supply. Kept letters count as already there until the whole
// rack is rejected: with 7 to draw and 3 kept, 4 remain to be entered, or 7 after a complete
// rejection.
int TFrSac::LettresAEntrer() const {
    const int n = session_.SacDuJeu().LettresATirer();
    return rejetComplet_ ? n : n - session_.SacDuJeu().chevalet.nbGardees;
}

// Picks the view itself because Vue() is not const. The text goes to the session in the one-byte
// code page, where a letter is one char.
std::string TFrSac::Saisie() const {
    return plateforme::qt::VersCp1252(VueTuiles() ? tuiles_.saisie->text() : compteurs_.saisie->text());
}

void TFrSac::Sonne(const char* son) { plateforme::qt::Sons().Joue(son, session_.Silencieux()); }

// Lays out the tiles letter by letter in index order, each letter taking nombre consecutive places
// with those still in the bag first. With nombre 3 and dansSac 2, the first two places show tiles
// and the third is greyed. LettrePrise, LettreRendue and CliqueLettreSac rely on this layout.
// dansSacAOuverture_ must be filled beforehand.
void TFrSac::MajTuiles() {
    const Partie& p = session_.PartieEnCours();
    int j = 0;
    for (int e = 0; e < kNbLettres; ++e)
        for (int t = 0; t < p.lettres[e].nombre && j < kJetonsMaxSac; ++t, ++j) {
            const bool dansSac = t < p.lettres[e].dansSac;
            // A tile taken during this draw stays enabled so that a click gives it back.
            jetons_[size_t(j)]->Montre(LettreDIndex(e), dansSac, dansSacAOuverture_[size_t(j)],
                                       &arbitre_.Images().tirage[size_t(e)]);
        }
    for (; j < kJetonsMaxSac; ++j) {
        jetons_[size_t(j)]->Montre(0, false, false, nullptr);
        jetons_[size_t(j)]->setEnabled(false);
    }
}

void TFrSac::AfficheCompteurs() {
    const Partie& p = session_.PartieEnCours();
    for (int e = 0; e < kNbLettres; ++e) {
        const int c = p.lettres[e].dansSac;
        images_[size_t(e)]->setPixmap(arbitre_.Images().tirage[size_t(e)]);
        for (QLabel* q : {images_[size_t(e)], x_[size_t(e)], nombres_[size_t(e)]}) q->setVisible(c > 0);
        nombres_[size_t(e)]->setText(QString::number(c));
    }
}

// Prepares the window for a draw, or for consultation when reliquat is true. On false the entry
// line and counters have not been prepared, and the callers do not open the window.
bool TFrSac::AfficheSac(bool reliquat) {
    const Partie& p = session_.PartieEnCours();
    const bool tuiles = VueTuiles();
    tuiles_.panneau->setVisible(tuiles);
    compteurs_.panneau->setVisible(!tuiles);
    VueSac& v = Vue();
    for (QWidget* w : {static_cast<QWidget*>(v.rejetTire), static_cast<QWidget*>(v.rejetComplet),
                       static_cast<QWidget*>(v.valide), static_cast<QWidget*>(v.abandon),
                       static_cast<QWidget*>(v.saisie), static_cast<QWidget*>(v.panNumTir)})
        w->setVisible(!reliquat);
    const EtatTirageAuto tirAuto = TirageAutomatique(
        p.regles.type, session_.Fichiers().identifiantPartie, session_.Parametres().Octet(parametres::champ::kTirageAutomatique) != 0,
        session_.ReglagesDuProgramme().tirageAutoSimultane, arbitre_.HoteDuTableau().Affiche(), reliquat);
    v.tirAuto->setVisible(tirAuto.visible);
    v.tirAuto->setEnabled(tirAuto.actif);
    v.fermeReliquat->setVisible(reliquat);
    // Every tile of the game, in layout order: is it in the bag?
    int dansSac = 0, j = 0, somme = 0;
    for (int e = 0; e < kNbLettres; ++e) {
        somme += p.lettres[e].dansSac;
        for (int t = 0; t < p.lettres[e].nombre && j < kJetonsMaxSac; ++t, ++j) {
            // Snapshot of the bag at opening: MajTuiles uses it to tell the tiles that this draw
            // can take, and so give back, from those already out.
            dansSacAOuverture_[size_t(j)] = t < p.lettres[e].dansSac;
            if (dansSacAOuverture_[size_t(j)]) ++dansSac;
        }
    }
    for (; j < kJetonsMaxSac; ++j) dansSacAOuverture_[size_t(j)] = false;
    // The tile view counts the places it can really show, the count view adds the raw figures. A
    // letter with nombre 2 but dansSac 3 adds 2 to the first and 3 to the second, so the tile view
    // also catches a letter in excess or a layout longer than kJetonsMaxSac.
    const int compte = tuiles ? dansSac : somme;
    if (compte != session_.SacDuJeu().Compteurs().lettres) {
        plateforme::qt::BoiteMessage(
            this,
            tuiles ? QString::fromUtf8("Anomalie détectée dans le reliquat des lettres\n    peut-être due à un changement "
                                       "de style...\n\r\n\r      Veuillez démarrer une nouvelle partie\n\r                  "
                                       "       ( Ctrl + D )\n\r")
                   : QString::fromUtf8("Anomalie détectée dans le reliquat des lettres\n           ou PREMIÈRE "
                                       "UTILISATION\n\r\n\r      Veuillez démarrez une nouvelle partie\n\r              "
                                       "           ( Ctrl + D )\n\r"),
            QString(), plateforme::qt::IconeMessage::Avertissement);
        return false;
    }
    if (tuiles) MajTuiles();
    else AfficheCompteurs();
    // Reset before the automatic joker below: its notification raises tapees_, and CliqueLettreSac
    // compares tapees_ with LettresAEntrer, which depends on rejetComplet_.
    tapees_ = 0;
    jokerAjoute_ = false;
    rejetComplet_ = p.coups[p.coupCourant].rejete != 0;
    if (!reliquat) {
        const SaisieInitiale s = SaisieAOuverture(p, session_.SacDuJeu().chevalet);
        // The limit comes before the text, since QLineEdit cuts a new text to the limit in force,
        // here that of the previous draw. The floor of 1 avoids a line that can hold nothing.
        v.saisie->setMaxLength(std::max(1, s.longueurMax));
        v.saisie->setText(plateforme::qt::DepuisCp1252(s.texte));
        // A joker game takes its joker at once while the bag holds one.
        bool joker = false;
        for (int i = 0; i < kTailleTirage; ++i) joker = joker || session_.SacDuJeu().chevalet.lettres[i] == '?';
        if (p.regles.partieJoker && !joker && p.lettres[kIndexJoker].dansSac > 0) {
            if (tuiles) CliqueLettreSac(session_.SacDuJeu().PremierJetonLettre(kIndexJoker), false);
            else session_.PrendLettreTirage('?');
            // Remembered so that Enter can tell this joker from the letters the arbiter entered.
            jokerAjoute_ = true;
        }
        v.saisie->setFocus();
        v.saisie->end(false);
    }
    AfficheResteSac();
    return true;
}

void TFrSac::AfficheResteSac() {
    const ResteSac r = TexteResteSac(ContenuDuSac(session_.PartieEnCours(), session_.SacDuJeu().Compteurs()));
    VueSac& v = Vue();
    v.label1->setText(QString::fromStdString(r.ligne1));
    v.label2->setText(QString::fromStdString(r.ligne2));
}

// Toggles a letter between bag and rack; clique only decides whether the taking sound is played.
// An absent tile is given back, a present one is taken if the rack has room. Nothing is drawn
// here: the session's notification does it, on the place the layout dictates. With three tiles of
// a letter in the bag, clicking the first greys the third.
void TFrSac::CliqueLettreSac(int position, bool clique) {
    if (position < 0 || position >= kJetonsMaxSac) return;
    const char lettre = session_.SacDuJeu().LettreDuSac(position);
    if (lettre == 0) return;
    JetonSac* j = jetons_[size_t(position)];
    // The count view has no tile to ask, so a letter counts as taken once none of it is left in
    // the bag.
    const bool pris = VueTuiles() ? j->Pris() : session_.PartieEnCours().lettres[IndexLettre(lettre)].dansSac == 0;
    if (!pris && tapees_ >= LettresAEntrer()) {
        Sonne(plateforme::qt::kSonAttention2);
        return;
    }
    if (clique) Sonne(plateforme::qt::kSonPrendUneLettre);
    if (pris) session_.RendLettreTirage(lettre);
    else session_.PrendLettreTirage(lettre);
}

// Runs after the bag count has gone down, so first place + dansSac is the tile that has just left:
// with first place 12 and 2 left in the bag, place 14 is greyed.
void TFrSac::LettrePrise(int index, bool silencieux) {
    const Partie& p = session_.PartieEnCours();
    if (VueTuiles()) {
        const int pos = session_.SacDuJeu().PremierJetonLettre(index) + p.lettres[index].dansSac;
        if (pos >= 0 && pos < kJetonsMaxSac)
            jetons_[size_t(pos)]->Montre(LettreDIndex(index), false, true, &arbitre_.Images().tirage[size_t(index)]);
    } else {
        AfficheCompteurs();
    }
    // During a bulk operation only the picture of the bag follows; the entry line and tapees_ are
    // set again by RebatitSaisie at the end.
    if (silencieux || autoEnCours_) return;
    QLineEdit* s = Vue().saisie;
    s->setText(s->text() + QChar(LettreDIndex(index)));
    s->end(false);
    ++tapees_;
    AfficheResteSac();
    ApresSaisie();
    // The count view tells at once that the rack is full.
    if (!VueTuiles() && tapees_ >= LettresAEntrer()) Sonne(plateforme::qt::kSonAttention2);
}

// The reverse of LettrePrise. The bag count has already gone up, hence the - 1: with first place
// 12 and 3 in the bag again, place 14 gets its tile back.
void TFrSac::LettreRendue(int index, bool silencieux) {
    const Partie& p = session_.PartieEnCours();
    if (VueTuiles()) {
        const int pos = session_.SacDuJeu().PremierJetonLettre(index) + p.lettres[index].dansSac - 1;
        if (pos >= 0 && pos < kJetonsMaxSac)
            jetons_[size_t(pos)]->Montre(LettreDIndex(index), true, true, &arbitre_.Images().tirage[size_t(index)]);
    } else {
        AfficheCompteurs();
    }
    if (silencieux || autoEnCours_) return;
    if (tapees_ > 0) --tapees_;
    QLineEdit* s = Vue().saisie;
    QString t = s->text();
    // Backspace must remove the last character. Searching for the letter would take its first
    // occurrence: "TAT" would become "AT" instead of "TA".
    if (retourArriere_) {
        t.chop(1);
    } else {
        const int plus = t.indexOf('+');
        // The search skips the kept letters, which cannot be given back singly. For "AE+AT" and a
        // returned A it starts at 3 and leaves "AE+T". Without a '+', it starts after a leading
        // '-', or else after nbGardees characters.
        const int debut = plus >= 0 ? plus + 1 : (t.startsWith('-') ? 1 : session_.SacDuJeu().chevalet.nbGardees);
        const int i = t.indexOf(QChar(LettreDIndex(index)), debut);
        if (i >= 0) t.remove(i, 1);
    }
    s->setText(t);
    s->end(false);
    AfficheResteSac();
    ApresSaisie();
}

void TFrSac::ApresSaisie() {
    arbitre_.Reglette()->AfficheTirageSaisi(Saisie(), session_.SacDuJeu().chevalet.nbGardees, rejetComplet_);
}

// Rewrites the entry line and tapees_ from the rack after an operation whose notifications were
// muted. The rack ABCDE with 2 kept gives "AB+CDE" and 3 letters entered; after a complete
// rejection it gives "-ABCDE" and 5. With nothing kept the rack stands alone.
void TFrSac::RebatitSaisie() {
    const Chevalet& ch = session_.SacDuJeu().chevalet;
    // strnlen because a full rack may fill the array without a closing zero.
    const std::string rack(ch.lettres, strnlen(ch.lettres, kTailleTirage));
    std::string t;
    if (rejetComplet_) t = "-" + rack;
    else if (ch.nbGardees > 0) t = rack.substr(0, ch.nbGardees) + "+" + rack.substr(std::min<size_t>(ch.nbGardees, rack.size()));
    else t = rack;
    tapees_ = int(rack.size()) - (rejetComplet_ ? 0 : ch.nbGardees);
    QLineEdit* s = Vue().saisie;
    s->setText(plateforme::qt::DepuisCp1252(t));
    s->end(false);
    AfficheResteSac();
    ApresSaisie();
}

// Takes the joker again after a rejection in a joker game. It looks for it in the entry line, and
// the joker it takes is appended there, so RebatitSaisie must have run first and autoEnCours_ must
// be off.
void TFrSac::JokerDuSac() {
    const Partie& p = session_.PartieEnCours();
    bool joker = false;
    for (char c : Saisie()) joker = joker || c == '?';
    if (p.regles.partieJoker && !joker && p.lettres[kIndexJoker].dansSac > 0) {
        if (VueTuiles()) CliqueLettreSac(session_.SacDuJeu().PremierJetonLettre(kIndexJoker), false);
        else session_.PrendLettreTirage('?');
    }
}

// Gives back the letters drawn after the kept ones. autoEnCours_ covers just the session call:
// without it each returned letter would edit the line while the rejection is under way.
void TFrSac::BRejetTireClick() {
    autoEnCours_ = true;
    session_.RejetteTirageDepuis(Saisie(), session_.SacDuJeu().chevalet.nbGardees);
    autoEnCours_ = false;
    RebatitSaisie();
    JokerDuSac();
    // The keys are handled through the entry line, so the focus goes back there from the clicked
    // button.
    Vue().saisie->setFocus();
}

void TFrSac::BRejetCompletClick() {
    autoEnCours_ = true;
    session_.RejetteTirageComplet(Saisie());
    autoEnCours_ = false;
    // Set before RebatitSaisie, which then writes the leading '-' and counts the whole rack as
    // entered by this draw.
    rejetComplet_ = true;
    // Widened before the line is rebuilt, or the text could be cut: 7 letters and the '-' need 8
    // characters, and the limit becomes 9.
    Vue().saisie->setMaxLength(session_.SacDuJeu().LettresATirer() + 2);
    RebatitSaisie();
    JokerDuSac();
    Vue().saisie->setFocus();
}

// Puts back what this draw had entered, down to the kept letters or to nothing after a complete
// rejection, then lets the session draw. At the end of the game a message is shown and the line is
// rebuilt all the same.
void TFrSac::BTirAutoClick() {
    autoEnCours_ = true;
    session_.RejetteTirageDepuis(Saisie(), rejetComplet_ ? 0 : session_.SacDuJeu().chevalet.nbGardees);
    const ResultatTirage r = session_.TirageAuto();
    // The automatic draw may itself have marked the move as rejected; this must be known before
    // the line is rebuilt, as the '-' depends on it.
    rejetComplet_ = rejetComplet_ || session_.PartieEnCours().coups[session_.PartieEnCours().coupCourant].rejete != 0;
    autoEnCours_ = false;
    if (r == ResultatTirage::FinPartie)
        plateforme::qt::BoiteMessage(this, QString::fromUtf8("La partie est TERMINÉE !"), QString(),
                                     plateforme::qt::IconeMessage::Information);
    RebatitSaisie();
}

// Closes the window only when the session keeps the draw; with another result it stays open for
// correction. valide is set before accept() because OuvreTirage returns it once exec() ends.
void TFrSac::BValideTireClick() {
    const ResultatVerification r = session_.VerifieTirage(Saisie(), arbitre_.Dialogue());
    session_.MontreCoup(session_.PartieEnCours().coupCourant);
    if (r == ResultatVerification::Garde) {
        valide = true;
        if (auto* d = qobject_cast<QDialog*>(window())) d->accept();
    }
}

void TFrSac::BAbandonTireClick() {
    session_.AbandonneTirage();
    // Set before reject(), which leads to TSac::reject: without it the draw would be abandoned a
    // second time there.
    annule = true;
    session_.MontreCoup(session_.PartieEnCours().coupCourant);
    if (auto* d = qobject_cast<QDialog*>(window())) d->reject();
}

// Decides what a key does, without writing letters into the line itself: a letter goes to the
// session and comes back through LettrePrise. The caret is kept at the end, because Backspace
// works on the last character.
void TFrSac::TouchesSaisie(QKeyEvent* e) {
    const Partie& p = session_.PartieEnCours();
    const int k = e->key();
    if (k == Qt::Key_Left || k == Qt::Key_Up || k == Qt::Key_PageUp || k == Qt::Key_Home) return;
    if (k == Qt::Key_Delete || k == Qt::Key_Right || k == Qt::Key_End || k == Qt::Key_Down || k == Qt::Key_PageDown) {
        Vue().saisie->end(false);
        return;
    }
    if (k == Qt::Key_Backspace) {
        const QString t = Vue().saisie->text();
        // tapees_ protects the kept letters: on "AB+" nothing has been entered, so Backspace
        // warns. The character test likewise stops at the '+' and '-' signs.
        if (tapees_ > 0 && !t.isEmpty() && (t.back().isLetter() || t.back() == '?')) {
            const char c = char(t.back().toLatin1());
            retourArriere_ = true;
            const int index = IndexLettre(c);
            if (VueTuiles()) {
                // First place + dansSac is the first absent tile of the letter, which
                // CliqueLettreSac therefore gives back. The count view calls the session directly,
                // since there CliqueLettreSac would take another one while some are left in the
                // bag.
                const int pos = session_.SacDuJeu().PremierJetonLettre(index) + p.lettres[index].dansSac;
                CliqueLettreSac(pos, false);
            } else {
                session_.RendLettreTirage(c);
            }
            retourArriere_ = false;
        } else {
            Sonne(plateforme::qt::kSonAttention1);
        }
        return;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // The joker taken at opening does not count as an entry: with that joker alone in the
        // line, Enter starts the automatic draw, if its button is usable, instead of validating a
        // single letter.
        const int propres = tapees_ - (jokerAjoute_ ? 1 : 0);
        if (propres > 0) BValideTireClick();
        else if (Vue().tirAuto->isVisible() && Vue().tirAuto->isEnabled()) BTirAutoClick();
        return;
    }
    if (k == Qt::Key_Escape) {
        BAbandonTireClick();
        return;
    }
    const QString texte = e->text().toUpper();
    if (texte.size() != 1) return;
    char c = char(texte[0].toLatin1());
    // On a French keyboard 6 and 8 share their keys with '-' and '_', as the comma below does with
    // '?', so these commands work with or without Shift.
    if (c == '-' || c == '_' || c == '6' || c == '8') {
        BRejetCompletClick();
        return;
    }
    if (c == ',') c = '?';
    if (c == '?') {
        const std::string s = Saisie();
        // In a joker game a second joker is refused while the bag holds more letters than the draw
        // still needs. With 4 to enter and 5 in the bag it is refused; with 4 in the bag it
        // passes, since the draw needs them all.
        if (p.regles.partieJoker && s.find('?') != std::string::npos && p.lettres[kIndexJoker].dansSac > 0 &&
            session_.SacDuJeu().Compteurs().lettres > LettresAEntrer() - tapees_) {
            plateforme::qt::BoiteMessage(this, "Il y a déjà un joker dans le tirage", "ATTENTION",
                                         plateforme::qt::IconeMessage::Avertissement);
            return;
        }
    } else if (c < 'A' || c > 'Z') {
        Sonne(plateforme::qt::kSonAttention1);
        return;
    }
    const int index = IndexLettre(c);
    // Also protects the call at the end: with none left in the bag, the letter's first tile is an
    // absent one and CliqueLettreSac would give a letter back instead of taking one.
    if (p.lettres[index].dansSac == 0) {
        Sonne(plateforme::qt::kSonLettreEpuisee);
        return;
    }
    // Tested here too because the count view calls PrendLettreTirage directly, without the room
    // check of CliqueLettreSac.
    if (tapees_ >= LettresAEntrer()) {
        Sonne(plateforme::qt::kSonAttention2);
        return;
    }
    if (VueTuiles()) CliqueLettreSac(session_.SacDuJeu().PremierJetonLettre(index), false);
    else session_.PrendLettreTirage(c);
}

TSac::TSac(VueArbitre& arbitre) : QDialog(&arbitre.Fenetre()), arbitre_(arbitre) {
    setObjectName("Sac");
    setWindowTitle("Tirage des lettres");
    auto* l = new QVBoxLayout(this);
    l->setSizeConstraint(QLayout::SetFixedSize);  // a fixed form, the size of the view shown
    frame_ = new TFrSac(this, arbitre);
    l->addWidget(frame_);
}

// Runs one draw, modally. Both outcome flags are cleared first, as the frame serves again from one
// move to the next. False also means that AfficheSac found a wrong count and the window did not
// open.
bool TSac::OuvreTirage() {
    const int n = arbitre_.Session().PartieEnCours().coupCourant + 1;
    frame_->valide = frame_->annule = false;
    if (!frame_->AfficheSac(false)) return false;
    const QString numero = QString::asprintf("Tirage du coup N°%3d", n);
    frame_->Vue().panNumTir->setText(numero);
    setWindowTitle(QString::asprintf("Tirage des lettres du coup N°%3d", n));
    adjustSize();
    // Raised just for the time of exec(), so that reject() abandons a draw but leaves the session
    // alone when the remainder view closes.
    tirageOuvert_ = true;
    exec();
    tirageOuvert_ = false;
    return frame_->valide;
}

void TSac::OuvreReliquat() {
    if (!frame_->AfficheSac(true)) return;
    setWindowTitle("Consultation du reliquat des lettres");
    adjustSize();
    exec();
}

void TSac::closeEvent(QCloseEvent* e) {
    // Closed by its system box: the draw is neither checked nor kept.
    frame_->valide = false;
    QDialog::closeEvent(e);
}

void TSac::reject() {
    // The system box and Escape are "Abandon": the letters typed go back into the bag.
    if (tirageOuvert_ && !frame_->valide && !frame_->annule) {
        frame_->annule = true;
        arbitre_.Session().AbandonneTirage();
        arbitre_.Session().MontreCoup(arbitre_.Session().PartieEnCours().coupCourant);
    }
    QDialog::reject();
}

}  // namespace zozodurad::fenetres
