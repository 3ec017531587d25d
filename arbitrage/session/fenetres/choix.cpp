/*
 * Lets the referee pick the word of a move from the session's solutions, see it framed on the
 * board and play it. The frame widget does the work, and the dialog around it handles opening,
 * placing and closing. A row number of the list is the key handed back to the session for the
 * solution, its evaluation and the play itself, so the rows must keep the session's order. Opening
 * shows the move first, fills the list, then blocks until the word is played or the window closed.
 * A word search can replace the list's content in the meantime.
 */
#include "arbitrage/session/fenetres/choix.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/prolongements.h"
#include "arbitrage/session/fenetres/reliquat.h"
#include "arbitrage/session/aspect.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/session/fenetres/listes.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/saisie_mot.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "arbitrage/modele/listes_sortie.h"
#include "outils/fenetres/ligne_definition.h"
#include "plateforme/qt/apparence.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

TFrChoix::TFrChoix(QWidget* parent, VueArbitre& arbitre) : QWidget(parent), arbitre_(arbitre) {
    setObjectName("FrChoix");
    auto* l = new QVBoxLayout(this);
    auto* pan = new QWidget(this);
    pan->setObjectName("Pan");
    pan->setToolTip("Clic gauche pour sélectionner, puis clic droit pour la définition.");
    auto* lp = new QVBoxLayout(pan);
    lp->setContentsMargins(0, 0, 0, 0);
    titreTop = new QLabel(pan);
    titreTop->setObjectName("TitreTop");
    titreTop->setStyleSheet("font: bold 13px Arial;");
    lp->addWidget(titreTop);
    listTop = new QListWidget(pan);
    listTop->setObjectName("ListTop");
    listTop->setToolTip("Clic gauche pour sélectionner. Clic droit pour la définition.");
    listTop->setStyleSheet(StyleListeCaracteres(kPixelsListeChoix));
    // Two filters are needed: keys arrive at the list itself, mouse events at its viewport.
    listTop->installEventFilter(this);
    listTop->viewport()->installEventFilter(this);
    // Without tracking, mouse moves would come only with a button held, and hovering a line would
    // do nothing.
    listTop->setMouseTracking(true);
    listTop->setItemDelegate(new DelegueCaracteres(listTop));
    lp->addWidget(listTop, 1);
    textFini = new QLabel("Solution FINISSANT la partie", pan);
    textFini->setObjectName("TextFini");
    textFini->setStyleSheet("color: red; background: yellow; font: bold 13px Arial;");
    textFini->hide();
    lp->addWidget(textFini);
    panneauPro = new QWidget(pan);
    panneauPro->setObjectName("PanneauPro");
    auto* lpro = new QGridLayout(panneauPro);
    lpro->setContentsMargins(0, 0, 0, 0);
    listPro = new QListWidget(panneauPro);
    listPro->setObjectName("ListPro");
    listPro->setFixedHeight(22);
    listPro->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listPro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listPro->setItemDelegate(new ::fenetres::DelegueDefinitions(20, listPro));
    lpro->addWidget(listPro, 0, 0, 1, 5);
    // Indexes 0 to 4 are the B lists on grid row 1, 5 to 9 the T lists on row 2. For example i = 7
    // gives ListProT3, at row 1 + 7 / 5 = 2 and column 7 % 5 = 2. SurvolLigne fills them by the
    // same index.
    for (int i = 0; i < 10; ++i) {
        auto* x = new QListWidget(panneauPro);
        x->setObjectName(QString(i < 5 ? "ListProB%1" : "ListProT%1").arg(i % 5 + 1));
        x->setStyleSheet("QListWidget { background: #FFFFE1; color: navy; font: 12px 'Courier New'; }");
        x->setFixedHeight(72);
        listesPro[i] = x;
        lpro->addWidget(x, 1 + i / 5, i % 5);
    }
    panneauPro->hide();
    lp->addWidget(panneauPro);
    phonetic = new QLabel("Phonétique !", pan);
    phonetic->setObjectName("Phonetic");
    phonetic->setStyleSheet("color: #A00000; font: bold 12px Arial;");
    phonetic->hide();
    lp->addWidget(phonetic);
    // A window of its own, so it can stand outside the dialog, yet still a child of this widget
    // and destroyed with it.
    phone = new QWidget(this, Qt::Tool | Qt::FramelessWindowHint);
    phone->setObjectName("Phone");
    // Shown on hover: it leaves the keys where they are.
    phone->setAttribute(Qt::WA_ShowWithoutActivating);
    // The attribute above covers only the moment of showing; this flag also keeps a click on the
    // window from taking the focus.
    phone->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    phone->setStyleSheet("QWidget#Phone { background: #FFFFE1; border: 1px solid navy; }");
    auto* lph = new QVBoxLayout(phone);
    auto* titrePhone = new QLabel(phone);
    titrePhone->setObjectName("TitrePhone");
    titrePhone->setStyleSheet("font: bold 12px Arial; color: navy;");
    lph->addWidget(titrePhone);
    // Each label takes its key as object name, and AfficheRappelPhonetique finds the lines to show
    // by these names. A key renamed here alone would make its line vanish from the reminder.
    for (const char* nom : {"Titre1", "papa", "ete", "bec", "feu", "peur", "le", "ici", "ebahi", "abbaye", "donner",
                            "chateau", "cumul", "outil", "Titre2", "pendant", "vin", "onde", "brun", "Info1", "vanne",
                            "mine", "bonne", "brune", "Titre3", "moi", "rayer", "Titre4", "Info2", "Info3", "gare",
                            "guidon", "jogging", "gnome", "Info4", "girafe", "Info5", "pignon"}) {
        auto* x = new QLabel(QString::fromUtf8(LegendePhonetique(nom)).replace('\t', "    "), phone);
        x->setObjectName(nom);
        if (QString(nom).startsWith("Titre")) x->setStyleSheet("font-weight: bold;");
        lph->addWidget(x);
    }
    phone->hide();
    panneauDico = new QWidget(pan);
    panneauDico->setObjectName("PanneauDico");
    // The title over the box and its button: the window is too narrow for the three in a row.
    auto* ldv = new QVBoxLayout(panneauDico);
    ldv->setContentsMargins(0, 4, 0, 0);
    auto* titreChercheMot = new QLabel("Saisissez le mot recherché :", panneauDico);
    titreChercheMot->setObjectName("TitreChercheMot");
    ldv->addWidget(titreChercheMot);
    auto* ld = new QHBoxLayout;
    ldv->addLayout(ld);
    boxSaisie = new QComboBox(panneauDico);
    boxSaisie->setObjectName("BoxSaisie");
    boxSaisie->setEditable(true);
    boxSaisie->setToolTip("Saisie sans accent");
    ld->addWidget(boxSaisie, 1);
    bValideDico = new QPushButton("&Valide", panneauDico);
    bValideDico->setObjectName("BValideDico");
    ld->addWidget(bValideDico);
    panneauDico->hide();
    lp->addWidget(panneauDico);
    l->addWidget(pan, 1);
    auto* g = new QGridLayout;
    auto bouton = [&](QPushButton*& b, const char* nom, const char* texte, int r, int c) {
        b = new QPushButton(QString::fromUtf8(texte), this);
        b->setObjectName(nom);
        b->setCursor(Qt::PointingHandCursor);
        // Buttons in a dialog are auto-default, so Enter could press one of them; switched off,
        // Enter on the list is left to eventFilter.
        b->setAutoDefault(false);
        g->addWidget(b, r, c);
    };
    bouton(bBenjamin, "BBenjamin", "&Benjamins", 0, 0);
    bouton(bReliquat, "BReliquat", "&Reliquat", 0, 1);
    bouton(bProlonge, "BProlonge", "&Prolonge", 0, 2);
    bouton(bExiste, "BExiste", "&Existence", 1, 0);
    bouton(bFerme, "BFerme", "&Fermer", 1, 1);
    bouton(bJoue, "BJoue", "&Jouer", 1, 2);
    l->addLayout(g);
    // Both signals are needed: a click on the row already current changes no row but must frame
    // the word again, while the arrow keys and setCurrentRow give no click.
    connect(listTop, &QListWidget::itemClicked, this, [this] { ListTopClick(); });
    connect(listTop, &QListWidget::currentRowChanged, this, [this] { ListTopClick(); });
    connect(listTop, &QListWidget::itemDoubleClicked, this, [this] { ListTopDblClick(); });
    connect(bJoue, &QPushButton::clicked, this, [this] { ListTopDblClick(); });
    connect(bFerme, &QPushButton::clicked, this, [this] {
        // The call is virtual, so in the choice dialog it passes through TChoix::reject, which
        // deals with an open word panel before closing anything.
        if (auto* d = qobject_cast<QDialog*>(window())) d->reject();
    });
    connect(bBenjamin, &QPushButton::clicked, this, [this] { BBenjaminClick(); });
    connect(bProlonge, &QPushButton::clicked, this, [this] { BProlongeClick(); });
    connect(bReliquat, &QPushButton::clicked, this, [this] { BReliquatClick(); });
    connect(bExiste, &QPushButton::clicked, this, [this] { BExisteClick(); });
    connect(bValideDico, &QPushButton::clicked, this, [this] { BValideDicoClick(); });
    // Typing and completion in the word panel; Escape drops the word filter and closes the
    // definitions.
    boiteMot_ = new BoiteMot(boxSaisie, bValideDico, arbitre, {[this] { BValideDicoClick(); }, [this] {
                                 arbitre_.Session().OublieFiltreMot();
                                 arbitre_.Annexes().Def()->FermeDef();
                             }});
}

// Copies the session's list as it stands, so the move must be shown and its list ready beforehand.
// Row i of the widget is line i of that list, and SolutionDeLigne(i) is relied on to name the same
// line.
void TFrChoix::Remplit() {
    const ListeChoix& c = arbitre_.Session().Choix();
    titreTop->setText(QString::fromStdString(c.titre));
    listTop->clear();
    for (const std::string& l : c.lignes) listTop->addItem(QString::fromStdString(l));
    // The lines of the top score in red, the jokers underlined.
    const auto& s = arbitre_.Session();
    // The score of the move's first solution serves as the top score, here as in ListTopClick and
    // SurvolLigne.
    const int top = s.SolutionsDuCoup(s.PartieEnCours().coupCourant)[0].score;
    for (int i = 0; i < listTop->count(); ++i) {
        const std::string ligne = i < int(c.lignes.size()) ? plateforme::qt::VersCp1252(listTop->item(i)->text()) : "";
        FixeAspect(listTop->item(i), AspectLigneChoix(ligne, s.SolutionDeLigne(i), s.PartieJoker(), top));
    }
    // Hidden before the row is selected: the selection runs ListTopClick, which may show this
    // label again for the first line. The other way round, its message would be lost.
    textFini->hide();
    if (listTop->count() > 0) listTop->setCurrentRow(0);
}

// Gathers what the session knows of the current row, lets SelectionneSolution decide, then applies
// the answer: the end-of-game text, the state of the remainder button and the frame on the board.
void TFrChoix::ListTopClick() {
    SessionArbitrage& s = arbitre_.Session();
    const int ligne = listTop->currentRow();
    const Solution* sol = s.SolutionDeLigne(ligne);
    // With no solution behind the row, for instance when the list is being emptied, the label, the
    // button and the board stay as they were.
    if (sol == nullptr) return;
    EntreeSelection e;
    e.indexListe = ligne;
    e.indexEvaluation = s.IndexSolutionDeLigne(ligne);
    e.coupJoue = s.PartieEnCours().coups[s.PartieEnCours().coupCourant].joue != 0;
    e.solution = sol;
    e.scoreTop = s.SolutionsDuCoup(s.PartieEnCours().coupCourant)[0].score;
    e.topsClasses = true;
    const EvaluationTop* ev = s.EvaluationDeLigne(ligne);
    // The end evaluation counts only when the session signals the top and the row has an
    // evaluation; otherwise 0 is passed.
    e.finEvaluation = s.TopSignale() && ev != nullptr ? ev->valeur : 0;
    const Selection sel = SelectionneSolution(e);
    textFini->setVisible(sel.texteFin != nullptr);
    if (sel.texteFin != nullptr) textFini->setText(QString::fromUtf8(sel.texteFin));
    bReliquat->setEnabled(sel.reliquat);
    if (sel.encadre) {
        arbitre_.Klignote().start();
        arbitre_.Affichage().Encadre(*sol, sel.couleur, true);
    }
}

// The double click, the play button, Enter and the J key all end here, so the checks on a choice
// are made in one place. VerifieChoix decides between doing nothing, refusing with a message,
// asking first and playing at once.
void TFrChoix::ListTopDblClick() {
    SessionArbitrage& s = arbitre_.Session();
    const int ligne = listTop->currentRow();
    std::string texte;
    switch (s.VerifieChoix(ligne, texte)) {
        case VerdictChoix::Rien: return;
        case VerdictChoix::Refuser:
            plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, s.Silencieux());
            plateforme::qt::BoiteMessage(this, QString::fromStdString(texte), QString(),
                                         plateforme::qt::IconeMessage::Avertissement);
            return;
        case VerdictChoix::Confirmer:
            // Cancel is the default button, and any answer but OK leaves the move unplayed with
            // the window still open.
            if (plateforme::qt::BoiteMessage(this, QString::fromStdString(texte), "ATTENTION",
                                             plateforme::qt::IconeMessage::Avertissement,
                                             QMessageBox::Ok | QMessageBox::Cancel,
                                             QMessageBox::Cancel) != QMessageBox::Ok)
                return;
            break;
        case VerdictChoix::Jouer: break;
    }
    if (s.JoueLigne(ligne)) {
        // Set before the dialog closes: from here on eventFilter ignores mouse moves, so a late
        // one can't bring the hover panels back. If JoueLigne fails, the flag stays false and the
        // window open.
        joue = true;
        if (auto* d = qobject_cast<QDialog*>(window())) d->accept();
    }
}

void TFrChoix::BBenjaminClick() {
    SessionArbitrage& s = arbitre_.Session();
    const Solution* sol = s.SolutionDeLigne(listTop->currentRow());
    if (sol == nullptr || arbitre_.Annexes().Prol() == nullptr) return;
    // Undoes what ListTopClick started, the blinking first and then the frame, before the results
    // are shown.
    arbitre_.Klignote().stop();
    arbitre_.Plateau()->EffaceCadre();
    // The session is handed the results held by the Prol window, and what it returns goes to
    // Montre; hence the check that this window exists.
    arbitre_.Annexes().Prol()->Montre(s.Benjamins(*sol, arbitre_.Annexes().Prol()->resultats));
}

// Follows the same path as BBenjaminClick, including the end of the blinking and of the frame,
// with the session's extensions instead.
void TFrChoix::BProlongeClick() {
    SessionArbitrage& s = arbitre_.Session();
    const Solution* sol = s.SolutionDeLigne(listTop->currentRow());
    if (sol == nullptr || arbitre_.Annexes().Prol() == nullptr) return;
    arbitre_.Klignote().stop();
    arbitre_.Plateau()->EffaceCadre();
    arbitre_.Annexes().Prol()->Montre(
        s.Prolongements(*sol, arbitre_.Annexes().Prol()->resultats));
}

void TFrChoix::BReliquatClick() {
    SessionArbitrage& s = arbitre_.Session();
    const Solution* sol = s.SolutionDeLigne(listTop->currentRow());
    if (sol == nullptr) return;
    char t[96];
    // The word may fill its array without a closing zero, so its length is bounded by
    // kTailleMotSolution.
    const std::string mot(sol->mot, strnlen(sol->mot, kTailleMotSolution));
    // A horizontal word is written letter first, any other number first. With ligne 7 and colonne
    // 3 the place reads "H 4" across and " 4H" down, the number being padded to two characters.
    if (sol->direction == kHorizontal)
        std::snprintf(t, sizeof t, " %s en %c%2d pour %d points", mot.c_str(), 'A' + sol->ligne, sol->colonne + 1, sol->score);
    else
        std::snprintf(t, sizeof t, " %s en %2d%c pour %d points", mot.c_str(), sol->colonne + 1, 'A' + sol->ligne, sol->score);
    TFrSac* f = arbitre_.Annexes().Sac()->Frame();
    f->Vue().textTopReliquat->setText(plateforme::qt::DepuisCp1252(t));
    f->Vue().panReliquat->setText(
        plateforme::qt::DepuisCp1252(ReliquatCoup(s.PartieEnCours(), s.MoteurDuJeu().grille, *sol)));
    // The three remainder widgets belong to the bag's window and are shown just around the call
    // below; they are hidden again as soon as it returns, so that the window has its usual look
    // elsewhere.
    for (QWidget* w : {static_cast<QWidget*>(f->Vue().titreReliquat), static_cast<QWidget*>(f->Vue().textTopReliquat),
                       static_cast<QWidget*>(f->Vue().panReliquat)})
        w->show();
    arbitre_.Coups().ReliquatF61Click();
    for (QWidget* w : {static_cast<QWidget*>(f->Vue().titreReliquat), static_cast<QWidget*>(f->Vue().textTopReliquat),
                       static_cast<QWidget*>(f->Vue().panReliquat)})
        w->hide();
    // The remainder closed, the keys go back to the solution list (not to the button clicked).
    listTop->setFocus();
}

// The word panel takes the place of the hover panels. While it is visible SurvolLigne keeps them
// closed, and both Enter on the list and TChoix::reject act on the word box.
void TFrChoix::BExisteClick() {
    phone->hide();
    panneauPro->hide();
    phonetic->hide();
    panneauDico->show();
    boiteMot_->EtatBouton();
    boxSaisie->setFocus();
}

// Serves two purposes: with a word in the box, the list shows that word's possibilities; with an
// empty box, the panel closes and the list returns to the move's own choices.
void TFrChoix::BValideDicoClick() {
    SessionArbitrage& s = arbitre_.Session();
    boxSaisie->hidePopup();
    const std::string mot = plateforme::qt::VersCp1252(boxSaisie->currentText().toUpper());
    if (mot.empty()) {
        // The word panel closes and the move's own list comes back, on the board before the move.
        panneauDico->hide();
        // The steps go in order: the word filter is dropped, the current move shown again, its
        // list prepared, and only then copied by Remplit.
        s.OublieFiltreMot();
        s.MontreCoup(s.PartieEnCours().coupCourant);
        s.PrepareChoix();
        Remplit();
        listTop->setFocus();
        return;
    }
    OptionsChoix o;
    o.silencieux = s.Silencieux();
    const ListeChoix l = s.PossibilitesDuMot(mot, o);
    titreTop->setText(QString::fromStdString(l.titre));
    listTop->clear();
    for (const std::string& x : l.lignes) listTop->addItem(QString::fromStdString(x));
    // The word's placements as the move's: those of the first one's score in red, the jokers
    // underlined. The lines follow the second list, its empty slots left out.
    if (!l.motInconnu) {
        const ListeSolutions& annexe = s.MoteurDuJeu().listeAnnexe;
        const int n = std::min<int>(s.MoteurDuJeu().nbListeAnnexe, kNbSolutionsCoup);
        // Here i runs over the slots and k over the rows. An empty slot normally has no row,
        // except the one at kLigneSouligneeChoix, which still takes one. With slots 0 and 1 full
        // and slot 2 empty, slot 3 goes to row 2, or to row 3 if slot 2 is that special one.
        // Advancing k otherwise would put the colours on the wrong lines.
        for (int i = 0, k = 0; i < n && k < listTop->count(); ++i) {
            if (annexe[size_t(i)].mot[0] == 0) {
                if (i == kLigneSouligneeChoix) ++k;
                continue;
            }
            QListWidgetItem* item = listTop->item(k++);
            FixeAspect(item, AspectLigneChoix(plateforme::qt::VersCp1252(item->text()), &annexe[size_t(i)],
                                              s.PartieJoker(), annexe[0].score));
        }
    }
    // An unknown word and a known word without any line sound the same alert; the title set above
    // comes from the search in both cases.
    if (l.motInconnu || l.lignes.empty()) plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, s.Silencieux());
    // The box is ready for the next word (Enter on it empty closes the panel).
    boxSaisie->clearEditText();
}

// Shows the extensions, definition and remainder of the line under the mouse; eventFilter passes
// -1 when there is none. This is kept for lines reaching the top score, with an evaluation, a
// typeListe below 2, the setting on and the word panel closed. In every other case the panels
// close and the remembered row is forgotten.
void TFrChoix::SurvolLigne(int ligne) {
    SessionArbitrage& s = arbitre_.Session();
    const Solution* sol = s.SolutionDeLigne(ligne);
    const EvaluationTop* ev = s.EvaluationDeLigne(ligne);
    const int top = s.SolutionsDuCoup(s.PartieEnCours().coupCourant)[0].score;
    if (sol == nullptr || ev == nullptr || sol->score < top || s.PartieEnCours().typeListe >= 2 ||
        s.Parametres().Octet(parametres::champ::kSurvolTop) == 0 || panneauDico->isVisible()) {
        FermeReliquat();
        ligneProlongements = -1;
        return;
    }
    // The mouse sends many moves within one row, so the lists and definitions are rebuilt only
    // when the row changes.
    if (ligne != ligneProlongements) {
        const auto listes = ListesProlongementsTop(*ev);
        for (int i = 0; i < 10; ++i) {
            listesPro[i]->clear();
            for (const std::string& x : listes[size_t(i)]) listesPro[i]->addItem(plateforme::qt::DepuisCp1252(x));
        }
        listPro->clear();
        // The top's definitions, and the phonetic reminder when they carry a transcription.
        const std::string mot = s.GraphieAccentuee(std::string(sol->mot, strnlen(sol->mot, kTailleMotSolution)));
        DefinitionsArbitrage& d = arbitre_.Annexes().Def()->DefinitionsPretes();
        std::vector<std::string> lignes;
        // The last of the words formed is the one whose definition is looked up, so the list must
        // not be empty.
        const std::string propre = MotsFormesParSolution(s.MoteurDuJeu().grille, *sol).back();
        if (d.DefinitionsChoix(d.NumeroMot(propre.c_str(), false, true, true), lignes) && !lignes.empty())
        {
            auto* it = new QListWidgetItem(::fenetres::TexteLigneDefinition(lignes.front()), listPro);
            it->setData(::fenetres::kRoleLigne, QByteArray::fromStdString(lignes.front()));
        }
        else
            listPro->addItem(plateforme::qt::DepuisCp1252(mot));
        // Item 0 exists in both cases, as a definition line or as the bare accented word, so its
        // text can be read directly.
        AfficheRappelPhonetique(PhonetiqueDeLigne(listPro->item(0)->text().toStdString()));
        ligneProlongements = ligne;
    }
    panneauPro->show();
    // The remainder window beside the line, on the right of the window (or on its left when
    // the right would leave the screen).
    const std::string reste(ev->reliquat, strnlen(ev->reliquat, sizeof ev->reliquat));
    TReliqA* r = arbitre_.Annexes().ReliqA();
    plateforme::qt::PoseFeuillesDifferees(r);
    r->textReliq->setText(plateforme::qt::DepuisCp1252(reste));
    // With no letters left there is no window to place, but the extensions panel shown above
    // stays.
    if (reste.empty()) {
        r->hide();
        return;
    }
    QWidget* hote = window();
    const QRect ligneEcran(listTop->viewport()->mapToGlobal(listTop->visualItemRect(listTop->item(ligne)).topLeft()),
                           listTop->visualItemRect(listTop->item(ligne)).size());
    int x = hote->frameGeometry().right() + 1;
    const QRect ecran = hote->screen() != nullptr ? hote->screen()->availableGeometry() : QRect();
    // With a frame from 900 to 1261 and a remainder window 200 wide, x is 1262; on a screen ending
    // at 1279 that overflows, so x becomes 900 - 200 = 700.
    if (ecran.isValid() && x + r->width() > ecran.right()) x = hote->frameGeometry().left() - r->width();
    r->move(x, ligneEcran.top());
    r->show();
    r->raise();
}

// Collects the definitions of all the words the solution forms, crosswords included, and not just
// the main one. The store is emptied once before the loop, since each pass adds to it, and the
// window is filled at the end.
void TFrChoix::DefinitionsDeLigne(int ligne) {
    SessionArbitrage& s = arbitre_.Session();
    const Solution* sol = s.SolutionDeLigne(ligne);
    if (sol == nullptr || s.PartieEnCours().typeListe >= 2) return;
    TDef* def = arbitre_.Annexes().Def();
    DefinitionsArbitrage& d = def->DefinitionsPretes();
    d.EffaceDefinitions();
    for (const std::string& mot : MotsFormesParSolution(s.MoteurDuJeu().grille, *sol))
        d.AfficheDefinitions(d.NumeroMot(mot.c_str(), false, true, true), false, false);
    def->OuvreDef();
    def->Remplit();
}

void TFrChoix::AfficheRappelPhonetique(const std::string& t) {
    phonetic->setVisible(!t.empty());
    if (t.empty()) {
        phone->hide();
        return;
    }
    // The labels are reused from one reminder to the next, so they are all hidden first, the title
    // excepted, and then the lines needed for this transcription are shown. A name without a label
    // is skipped.
    for (QLabel* x : phone->findChildren<QLabel*>())
        if (x->objectName() != "TitrePhone") x->hide();
    for (const std::string& nom : LignesRappelPhonetique(t))
        if (auto* x = phone->findChild<QLabel*>(QString::fromStdString(nom))) x->show();
    phone->findChild<QLabel*>("TitrePhone")->setText("Rappel de la phonétique pour " + QString::fromStdString(t));
    // The size must be settled before the move, which uses the width to set the window against the
    // left edge: a frame at 500 and a width of 300 give x = 200.
    phone->adjustSize();
    phone->move(window()->frameGeometry().left() - phone->width(), window()->frameGeometry().top());
    phone->show();
}

// Hides the hover panels but leaves ligneProlongements alone, so callers set it to -1 themselves.
// Otherwise the next hover over the same row would skip the rebuild, and the phonetic reminder
// would not return.
void TFrChoix::FermeReliquat() {
    phone->hide();
    phonetic->hide();
    panneauPro->hide();
    arbitre_.Annexes().ReliqA()->hide();
}

// Returning true keeps the event from the list, false lets the list handle it too. Mouse moves are
// therefore passed on, while a right-button release and the keys treated here stop at this point.
bool TFrChoix::eventFilter(QObject* o, QEvent* e) {
    if (o == listTop->viewport() && e->type() == QEvent::MouseMove) {
        const QModelIndex i = listTop->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (!joue) SurvolLigne(i.isValid() ? i.row() : -1);
        return false;
    }
    if (o == listTop->viewport() && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        const QModelIndex i = listTop->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (i.isValid()) DefinitionsDeLigne(i.row());
        return true;
    }
    if (o == listTop && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter on the list means the word search while the word panel is open, and playing
            // the current line otherwise.
            if (panneauDico->isVisible()) BValideDicoClick();
            else ListTopDblClick();
            return true;
        }
        // Plain letters act as shortcuts in either case, since the text is raised to capitals.
        // Other keys go on to the list, so the arrows still move the selection.
        const QString t = k->text().toUpper();
        if (t == "B") BBenjaminClick();
        else if (t == "E") BExisteClick();
        else if (t == "F") bFerme->click();
        else if (t == "J") ListTopDblClick();
        else if (t == "P") BProlongeClick();
        else if (t == "R") BReliquatClick();
        else return false;
        return true;
    }
    return QWidget::eventFilter(o, e);
}

namespace {
// Every resize of the move choice caps its width there.
constexpr int kLargeurChoix = 362;
}  // namespace

TChoix::TChoix(VueArbitre& arbitre) : QDialog(&arbitre.Fenetre()), arbitre_(arbitre) {
    setObjectName("Choix");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    frame_ = new TFrChoix(this, arbitre);
    l->addWidget(frame_);
    setMinimumSize(kLargeurChoix, 450);
    // The minimum and maximum widths are equal, so the referee can change the height alone.
    setMaximumWidth(kLargeurChoix);
    resize(kLargeurChoix, 520);
    // Each opening at the frame the referee left it at (its width capped, at least 450 high), or
    // over the main window's solution list; where it is left goes to the settings.
    plateforme::qt::GardeCadre(
        this,
        [this] {
            const RectangleSauve& r = arbitre_.Session().CadreGarde(SessionArbitrage::Cadre::Choix);
            const QRect liste = arbitre_.ListeSolutionsEcran();
            // Without a screen to ask, a size of 1280 by 1024 is assumed, so a place can still be
            // worked out.
            const QRect ecran = arbitre_.Fenetre().screen() != nullptr ? arbitre_.Fenetre().screen()->geometry() : QRect(0, 0, 1280, 1024);
            const Rectangle place = PlaceFenetreDetachee({r.gauche, r.haut, r.largeur, r.hauteur},
                                                         QGuiApplication::screens().size() <= 1, ecran.width(),
                                                         {liste.left(), liste.top()}, kLargeurChoix, arbitre_.Fenetre().height());
            // The limits are applied after the place is computed: 500 by 400 comes out as 362 by
            // 450.
            return QRect(place.x, place.y, std::min(place.largeur, kLargeurChoix), std::max(place.hauteur, 450));
        },
        [this](const QRect& g) {
            // Here the height is given before the width, the reverse of the rectangle handed to
            // PlaceFenetreDetachee above; swapping them would mix up the two sizes at the next
            // opening.
            arbitre_.Session().GardeCadre(SessionArbitrage::Cadre::Choix, {g.left(), g.top(), g.height(), g.width()});
        });
}

// Escape, the close button and the window's own close all arrive here. With the word panel open
// they act as its validation: a word in the box is searched, an empty box closes the panel, and
// the dialog stays open either way.
void TChoix::reject() {
    if (frame_->panneauDico->isVisible()) {
        frame_->BValideDicoClick();
        return;
    }
    QDialog::reject();
}

// Runs one choice for move n, counted from 0, so the title shows n + 1. The move is shown first
// because the title, the buttons and the list are all read from the session afterwards.
void TChoix::OuvreChoix(int n) {
    SessionArbitrage& s = arbitre_.Session();
    s.MontreCoup(n);
    // The same frame serves each opening, so the flag of an earlier play must be cleared, or
    // hovering would stay dead. After the dialog ends, it tells whether a word was played.
    frame_->joue = false;
    setWindowTitle((s.MoteurDuJeu().topDesTopsAffiche ? QString("TOP des TOPS pour le coup n° ")
                                                : QString("Choix du mot pour le coup n° ")) +
                   QString::number(n + 1));
    frame_->panneauDico->hide();
    // A move already played, or the display of the top of tops, can be looked at but not acted on:
    // five buttons disappear and only the closing one remains.
    const bool jouable = !s.MoteurDuJeu().topDesTopsAffiche && !s.PartieEnCours().coups[n].joue;
    for (QPushButton* b : {frame_->bJoue, frame_->bBenjamin, frame_->bProlonge, frame_->bReliquat, frame_->bExiste})
        b->setVisible(jouable);
    frame_->Remplit();
    exec();
    // exec returns here whether a word was played or the window dismissed, so the definitions and
    // hover windows are closed in both cases.
    arbitre_.Annexes().Def()->FermeDef();
    frame_->FermeReliquat();
    // Row numbers start again with the next list; a remembered row would pass for the new row of
    // the same number and leave the old move's extensions in place.
    frame_->ligneProlongements = -1;
}

}  // namespace zozodurad::fenetres
