/*
 * Drives the player windows of the tournament program through real Qt widgets, from naming the
 * arbiter to registration, import, club codes and the players file, and checks the data they leave
 * behind. A test builds a Monde: a program folder with its files, a game, settings and the context
 * that ties them together, next to recorders for sounds and message boxes. Widgets are found by
 * object name, typed into or clicked, then compared with the game, the settings and the text of
 * the added-players file. For a modal window the steps are handed over as a lambda before the call
 * that opens it, because that call blocks until the window closes. Answers to message boxes are
 * likewise queued before the action that asks the question.
 */
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <memory>

#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "arbitrage/joueurs/fenetres/commandes.h"
#include "arbitrage/joueurs/fenetres/code_club.h"
#include "arbitrage/joueurs/fenetres/import_noms.h"
#include "arbitrage/joueurs/fenetres/liste_joueurs.h"
#include "arbitrage/joueurs/fenetres/nouveau_joueur.h"
#include "arbitrage/joueurs/fenetres/utilisateur_inconnu.h"
#include "arbitrage/joueurs/fenetres/inscriptions_interclubs.h"
#include "arbitrage/joueurs/fenetres/inscriptions_tables.h"
#include "outils/parametres.h"
#include "tests/arbitrage/joueurs/aides_joueurs.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/textes_coupes.h"

using namespace zozodurad;
using namespace zozodurad::fenetres;

namespace {

// Renders the widget to a PNG named after nom in the captures folder. Calling it again with the
// same name replaces the earlier picture, so a window captured in two states needs two names, as
// TSaisiT and TSaisiT_liste have.
void Capture(QWidget* w, const char* nom) {
    // mkpath also succeeds when the folder already exists, so a capture depends on no earlier one
    // having created it.
    QDir().mkpath(KB_CAPTURES);
    w->grab().save(QString(KB_CAPTURES) + "/" + nom + ".png");
}

// A grid position without an item reads as an empty string, so a missing row shows up as a failed
// comparison and not as a null dereference. Row 0 holds the headings; players start at row 1.
QString Cellule(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

// The state a test starts from. Members are built in declaration order and ctx refers to fichiers,
// partie, parametres and cleArbitre, so it has to stay below them. What a window writes through
// ctx is then read back directly from these members.
struct Monde {
    essais_joueurs::DossierProgramme dossier;
    FichiersJoueurs fichiers{dossier.Chemin()};
    // ctx is built from *partie, so the pointer must keep the same object for the whole test; a
    // reset would leave the context on a destroyed game.
    std::unique_ptr<Partie> partie = std::make_unique<Partie>();
    parametres::ParametresPartie parametres;
    // 0 stands for an arbiter who is not identified. Once he is, this holds his licence number,
    // such as 1000006.
    int32_t cleArbitre = 0;
    ContexteJoueurs ctx{fichiers, *partie, parametres, cleArbitre, "FR", ""};
    essais_qt::SonsEnregistres sons;
    essais_qt::MessagesEnregistres messages;

    explicit Monde(TypePartie type = TypePartie::Homologue, bool paires = false) {
        // Qt allows no widget before its application object exists, so this comes ahead of any
        // window a test creates.
        essais_qt::Application();
        dossier.Federal(essais_joueurs::FichierEssai());
        dossier.Ajoutes("");
        // Both files must be on disk before the load. A test that rewrites one of them afterwards
        // has to load again to see the change.
        EXPECT_TRUE(fichiers.ChargeFichierJoueurs().ok);
        partie->regles.type = type;
        partie->regles.partiePaires = paires ? 1 : 0;
        // -1 marks a seat nobody holds. The new game would otherwise contain zeros, which are not
        // that mark.
        std::fill(std::begin(partie->clesJoueur1), std::end(partie->clesJoueur1), -1);
        std::fill(std::begin(partie->clesJoueur2), std::end(partie->clesJoueur2), -1);
        FixePremiereTable(*partie, 1);
        parametres.FixeNomArbitre("????");
        CopieChamp(partie->nomArbitre, "????");
    }
};

// Sends the text key by key, so the field's own handling runs on every character: capitals, the
// dropped leading space and the prefix search. The keys add to what the field already holds, so a
// test clears it first when old text could remain.
void Tape(QWidget* w, const QString& texte) { QTest::keyClicks(w, texte); }

}  // namespace

// Follows one identification from an empty name to a chosen player. The prefix "dur" lists DURAND
// Zoé and DURIEUX Marc with the first one current; Down moves to the second, and Enter takes the
// current row, not the typed text. The name then reaches both the settings and the game.
TEST(FenetresJoueurs, IdentificationDeLArbitre) {
    Monde m;
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([&] {
        // ASSERT leaves the lambda only, not the test. The checks that follow the blocking call
        // still run when the window was not the expected one.
        ASSERT_NE(essais_qt::FenetreMontree<TPrem>(), nullptr);
        auto* editN = essais_qt::FenetreMontree<TPrem>()->findChild<QLineEdit*>("EditN");
        auto* grille = essais_qt::FenetreMontree<TPrem>()->findChild<QTableWidget*>("GrilleJoueur");
        auto* valide = essais_qt::FenetreMontree<TPrem>()->findChild<QPushButton*>("BValide");
        // The button is off while the name is empty, but Enter in the editor is handled
        // separately, which is why the empty name is tried through the key.
        EXPECT_FALSE(valide->isEnabled());
        EXPECT_EQ(Cellule(grille, 0, 0), "Nom et prénom");
        // Every heading of the list whole at the window's size ("Série" was cut to "Sé…").
        EXPECT_EQ(essais_qt::TextesCoupes(essais_qt::FenetreMontree<TPrem>()), QStringList());
        // Closing with an empty name: the warning sound, the window stays.
        QTest::keyClick(editN, Qt::Key_Return);
        EXPECT_EQ(m.sons.joues.size(), 1u);
        EXPECT_TRUE(essais_qt::FenetreMontree<TPrem>()->isVisible());
        Tape(editN, "dur");
        EXPECT_TRUE(valide->isEnabled());
        EXPECT_EQ(Cellule(grille, 1, 0), QString::fromUtf8("DURAND Zoé"));
        EXPECT_EQ(Cellule(grille, 2, 0), "DURIEUX Marc");
        EXPECT_EQ(grille->currentRow(), 1);
        QTest::keyClick(editN, Qt::Key_Down);
        EXPECT_EQ(grille->currentRow(), 2);
        Capture(essais_qt::FenetreMontree<TPrem>(), "TPrem");
        QTest::keyClick(editN, Qt::Key_Return);
    });
    TPrem::IdentifieUtilisateur(nullptr, m.ctx);
    // The choice is stored in several places that have to agree: the name in the settings and in
    // the game, the key in the context, and the club A01 with its committee A in the settings.
    EXPECT_EQ(m.parametres.NomArbitre(), "DURIEUX Marc");
    EXPECT_STREQ(m.partie->nomArbitre, "DURIEUX Marc");
    EXPECT_EQ(m.cleArbitre, 1000006);
    EXPECT_EQ(m.parametres.CodeClubAffiche(), "A01");
    EXPECT_EQ(m.parametres.CodeFederation(), "A");
    // Identified: the window does not open again.
    TPrem::IdentifieUtilisateur(nullptr, m.ctx);
}

// A name absent from the players file leads to a question. No returns to the name, Yes opens the
// window that adds the player. The same Enter is pressed twice, and only the queued answer makes
// the difference.
TEST(FenetresJoueurs, ArbitreAjouteAuFichier) {
    Monde m;
    essais_qt::GardeModale garde;
    // Answers are used in order, the first Enter getting No and the second Yes.
    m.messages.reponses = {QMessageBox::No, QMessageBox::Yes};
    essais_qt::PendantModal([&] {
        auto* editN = essais_qt::FenetreMontree<TPrem>()->findChild<QLineEdit*>("EditN");
        Tape(editN, "zzinconnu Jo");
        QTest::keyClick(editN, Qt::Key_Return);   // No: stays
        EXPECT_TRUE(essais_qt::FenetreMontree<TPrem>()->isVisible());
        // The inner steps are registered from inside the outer ones, just before the Enter that
        // opens the second modal window. That key press does not return until TNewJou is closed.
        essais_qt::PendantModal([&] {
            ASSERT_NE(essais_qt::FenetreMontree<TNewJou>(), nullptr);
            // The added file is empty, so the new player gets the first number of the added range,
            // 9000001, and series 7.
            EXPECT_EQ(essais_qt::FenetreMontree<TNewJou>()->findChild<QLabel*>("TextLicence")->text(), "9000001");
            EXPECT_EQ(essais_qt::FenetreMontree<TNewJou>()->findChild<QLabel*>("TextSerie")->text(), "7");
            Capture(essais_qt::FenetreMontree<TNewJou>(), "TNewJou");
            essais_qt::FenetreMontree<TNewJou>()->BValideClick();
        });
        QTest::keyClick(editN, Qt::Key_Return);   // Yes: the add window
    });
    TPrem::IdentifieUtilisateur(nullptr, m.ctx);
    // The name is stored with capitals up to its first space, so "zzinconnu Jo" becomes "ZZINCONNU
    // Jo". The club is "-", and the settings take that same "-" as the arbiter's club.
    EXPECT_EQ(m.dossier.LitAjoutes(), "ZZINCONNU Jo;;9000001;;7;-;;-\r\n");
    EXPECT_EQ(m.cleArbitre, 9000001);
    EXPECT_EQ(m.parametres.CodeClubAffiche(), "-");
    EXPECT_EQ(m.parametres.ClubEgalFederation(), 1);
    const auto textes = m.messages.Textes();
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes.back(), "Les joueurs ajoutés seront intégrés \n\rà la fermeture de cette fenêtre !");
    // The files were reloaded when the window closed.
    EXPECT_EQ(m.fichiers.NbAjoutes(), 1);
}

// One window serves three lists, and Prepare chooses between them: the official file, the added
// players and the club. It is called again on the same object to change list, which resets the
// title, the rows and the delete button.
TEST(FenetresJoueurs, ListeDesJoueurs) {
    Monde m;
    m.dossier.Ajoutes("MARTIN ALICE;;9000001;;7;-;;-\r\nMAUVE Lia;;9000002;;7;-;;-\r\n");
    // Monde loaded an empty added file, so the two lines just written are unknown until this
    // second load.
    ASSERT_TRUE(m.fichiers.ChargeFichierJoueurs().ok);
    TListeClub liste(nullptr, m.ctx);
    auto* grille = liste.findChild<QTableWidget*>("GrilleJoueur");
    liste.Prepare(TListeClub::Fichier);
    EXPECT_EQ(liste.windowTitle(), QString::fromUtf8("Liste complète des 18 joueurs du fichier officiel"));
    EXPECT_EQ(grille->rowCount(), 21);
    // isHidden tells whether the button itself was hidden. isVisible would be false for any child
    // here, since the window has not been shown yet.
    EXPECT_TRUE(liste.findChild<QPushButton*>("BSupprime")->isHidden());
    liste.Prepare(TListeClub::Ajoutes);
    liste.show();
    Tape(liste.findChild<QLineEdit*>("Edit"), "ma");
    // Two names start with MA, MARTIN and MAUVE, and the heading row makes three.
    EXPECT_EQ(grille->rowCount(), 3);
    EXPECT_EQ(liste.findChild<QLineEdit*>("Edit")->text(), "MA");
    EXPECT_EQ(liste.windowTitle(), QString::fromUtf8("Liste partielle des 2 joueurs ajoutés commençant par « MA »"));
    grille->setCurrentCell(2, 0);
    Capture(&liste, "TListeClub");
    // Deletes the current row, row 2, which is MAUVE Lia. The file on disk, the loaded count and
    // the grid all have to follow, leaving MARTIN ALICE and two rows with the heading.
    liste.BSupprimeClick();
    EXPECT_EQ(m.dossier.LitAjoutes(), "MARTIN ALICE;;9000001;;7;-;;-\r\n");
    EXPECT_EQ(m.fichiers.NbAjoutes(), 1);
    EXPECT_EQ(grille->rowCount(), 2);
    // The club list of a federation without club codes.
    parametres::ParametresPartie& p = m.parametres;
    // These are the values the club window records for a country such as Senegal: the same code
    // for club and federation, with the flag that says they are equal. The title then speaks of
    // the federation instead of a club.
    p.FixeCodeClubAffiche("SN");
    p.FixeCodeClubCompte("SN");
    p.FixeCodeFederation("SN");
    p.FixeClubEgalFederation(1);
    p.FixeNbJoueursClub(1);
    liste.Prepare(TListeClub::Club);
    EXPECT_EQ(liste.windowTitle(), QString::fromUtf8("Liste des 1 joueurs de la fédération : SN"));
}

// Walks through the individual form in the order a user would: arbiter, first players, a refused
// duplicate, a table with a fixed label, the list of registrations and closing. Later steps build
// on the seats filled by earlier ones, so the order cannot be changed freely.
TEST(FenetresJoueurs, InscriptionIndividuelle) {
    Monde m;
    CopieChamp(m.partie->nomArbitre, "ARBITRE Max");
    m.parametres.FixeNomArbitre("ARBITRE Max");
    // A known arbiter takes three values, the name in the game, the name in the settings and his
    // key. With all of them set, the form opens on row 1.
    m.cleArbitre = 1000009;
    TSaisiT f(nullptr, m.ctx);
    f.Prepare();
    f.show();
    auto* editN = f.findChild<QLineEdit*>("EditN");
    auto* grille = f.findChild<QTableWidget*>("GrilleJoueur");
    EXPECT_EQ(f.windowTitle(), "Saisie des inscriptions à une partie individuelle (Tournoi) - 0 table");
    // The arbiter is known: the entry starts on row 1, the next free table, and nothing waits for
    // OK. A click on the arbiter's name puts the entry there, and the form says that OK comes
    // before the players' names; OK goes back to row 1.
    auto* ok = f.findChild<QPushButton*>("BtOk");
    auto* attente = f.findChild<QLabel*>("LabelValidation");
    auto* nom1 = f.findChild<QLabel*>("TNom1");
    // The form has a single editor that moves from row to row. It is on a row when its top is one
    // pixel above that row's name label; the label is first mapped to the form, as its own
    // coordinates are relative to its parent.
    auto surLigne1 = [&] { return editN->isVisible() && editN->geometry().top() == nom1->mapTo(&f, QPoint(0, 0)).y() - 1; };
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(attente->isVisible());
    EXPECT_TRUE(surLigne1());
    f.TArbitreClick();
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(attente->isVisible());
    EXPECT_EQ(editN->text(), "ARBITRE Max");
    f.BtOkClick();
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(attente->isVisible());
    EXPECT_TRUE(surLigne1());
    // A leading space is dropped, letters are capitals until the first space.
    Tape(editN, " dupont l");
    EXPECT_EQ(editN->text(), "DUPONT l");
    EXPECT_EQ(Cellule(grille, 1, 0), "DUPONT Luc");
    // Enter takes the selected match. The space in "DUPONT l" rules out DUPONTEL Marie, leaving
    // DUPONT Luc.
    QTest::keyClick(editN, Qt::Key_Return);
    // Rows count from 1 on screen and from 0 in the game, so row 1 is clesJoueur1[0].
    EXPECT_EQ(m.partie->clesJoueur1[0], 1000001);
    EXPECT_EQ(f.findChild<QLabel*>("TNom1")->text(), "DUPONT Luc");
    EXPECT_EQ(f.findChild<QLabel*>("TNum1")->text(), "1");
    EXPECT_TRUE(f.findChild<QPushButton*>("BLibere1")->isEnabled());
    // The same player again is refused.
    Tape(editN, "dupont");
    QTest::keyClick(editN, Qt::Key_Return);
    EXPECT_EQ(m.messages.Textes().back(), "Joueur déjà inscrit ou arbitre !");
    // Typing adds to the text in the field, so a refused name has to be removed before the next
    // one is entered.
    editN->clear();
    Tape(editN, "musset");
    QTest::keyClick(editN, Qt::Key_Return);
    EXPECT_EQ(m.partie->clesJoueur1[1], 1000007);
    // A fixed label on row 3.
    m.messages.reponses = {QMessageBox::Yes};
    f.RBClick(3, true);
    auto* editT = f.findChild<QLineEdit*>("EditT");
    EXPECT_TRUE(editT->isVisible());
    Tape(editT, "a1");
    QTest::keyClick(editT, Qt::Key_Return);
    // The fixed label takes row 3 out of the ordinary numbering. Rows 1 and 2 keep their numbers,
    // row 3 becomes A1, and row 4 moves down to number 3 so that the sequence has no gap.
    EXPECT_EQ(f.findChild<QLabel*>("TNum3")->text(), "A1");
    EXPECT_EQ(f.findChild<QLabel*>("TNum4")->text(), "3");
    // The entry has to be put back on row 3 before the name is typed, so that KLEIN Ida gets table
    // A1.
    f.TNomClick(3);
    Tape(editN, "klein");
    QTest::keyClick(editN, Qt::Key_Return);
    Capture(&f, "TSaisiT");
    f.BListeClick();
    auto* liste = f.findChild<QListWidget*>("ListInscription");
    ASSERT_EQ(liste->count(), 3);
    // Labels are right-aligned on four characters, "   1" and "  A1", so the names line up.
    EXPECT_EQ(liste->item(0)->text(), "   1 : DUPONT Luc");
    EXPECT_EQ(liste->item(2)->text(), "  A1 : KLEIN Ida");
    Capture(&f, "TSaisiT_liste");
    EXPECT_FALSE(f.FormCloseQuery());   // only the list closes
    EXPECT_TRUE(f.FormCloseQuery());
    // The counts are read after the close query that returned true. Three rows are filled, the
    // fixed table among them, so both tables and players come to 3.
    EXPECT_EQ(m.partie->nbTables, 3);
    EXPECT_EQ(m.partie->nbInscrits, 3);
    EXPECT_EQ(Champ(m.partie->tables[2].libelleTable), "A1");
    EXPECT_EQ(m.partie->tables[2].tableFixe, 1);
}

// The registration of a series' later game opens under the warning "Vous arbitrez un TRAP déjà
// commencé": its "Oui !" stays whole over the name editor, whether the editor opens on the row of
// the next table (the arbiter known) or on the arbiter's name; "Oui !" clicked gives the editor
// the keys.
TEST(FenetresJoueurs, AvertissementDuTrapCommenceAuDessusDeLEntree) {
    for (const bool arbitreConnu : {true, false}) {
        SCOPED_TRACE(arbitreConnu ? "arbitre connu" : "arbitre à saisir");
        Monde m(TypePartie::Trap);
        // Game 2 of a series of 2 is a later game, the condition for the warning panel to appear
        // when the form opens.
        m.partie->regles.numeroPartieSerie = 2;
        m.partie->regles.nbPartiesSerie = 2;
        if (arbitreConnu) {
            CopieChamp(m.partie->nomArbitre, "ARBITRE Max");
            m.parametres.FixeNomArbitre("ARBITRE Max");
            m.cleArbitre = 1000009;
        }
        TSaisiT f(nullptr, m.ctx);
        f.Prepare();
        f.show();
        // Lets the pending show and layout events run, so that the positions compared below are
        // the final ones.
        QCoreApplication::processEvents();
        auto* panneau = f.findChild<QFrame*>("PanTRAP");
        auto* oui = panneau->findChild<QPushButton*>("BOk");
        auto* editN = f.findChild<QLineEdit*>("EditN");
        ASSERT_TRUE(panneau->isVisible());
        ASSERT_EQ(oui->text(), "Oui !");
        ASSERT_TRUE(editN->isVisible()) << "the editor opens with the form";
        // Every point of the button is the button's (its left half among them).
        for (const QPoint p : {oui->rect().center(), QPoint(3, oui->height() / 2), QPoint(oui->width() / 4, oui->height() / 2),
                               QPoint(oui->width() - 4, oui->height() / 2)})
            EXPECT_EQ(f.childAt(oui->mapTo(&f, p)), oui) << p.x() << "," << p.y();
        // QTest delivers the click straight to the button even when another widget lies over it.
        // The overlap is therefore tested by childAt above, while this click only tests what the
        // button does.
        QTest::mouseClick(oui, Qt::LeftButton, {}, QPoint(oui->width() / 4, oui->height() / 2));
        EXPECT_FALSE(panneau->isVisible());
        EXPECT_TRUE(editN->isEnabled());
        f.reject();
    }
}

// Past "Oui !" of a series already started, a name is entered as in any game: a prefix and
// Enter take the player found, the row shows the name, the entry goes on to the next row, and
// nothing waits for OK (the arbiter known or not).
TEST(FenetresJoueurs, ApresOuiDuTrapCommenceUnNomSeSaisitCommeAilleurs) {
    for (const bool arbitreConnu : {true, false}) {
        SCOPED_TRACE(arbitreConnu ? "arbitre connu" : "arbitre à saisir");
        Monde m(TypePartie::Trap);
        m.partie->regles.numeroPartieSerie = 2;
        m.partie->regles.nbPartiesSerie = 2;
        // The game names its arbiter in both rounds; only the settings and the key differ. That is
        // why the round with an unknown arbiter can confirm him with Enter alone, without typing a
        // name.
        CopieChamp(m.partie->nomArbitre, "ARBITRE Max");
        if (arbitreConnu) {
            m.parametres.FixeNomArbitre("ARBITRE Max");
            m.cleArbitre = 1000009;
        }
        TSaisiT f(nullptr, m.ctx);
        f.Prepare();
        f.show();
        QCoreApplication::processEvents();
        auto* oui = f.findChild<QFrame*>("PanTRAP")->findChild<QPushButton*>("BOk");
        auto* editN = f.findChild<QLineEdit*>("EditN");
        auto* attente = f.findChild<QLabel*>("LabelValidation");
        auto* nom1 = f.findChild<QLabel*>("TNom1");
        auto* nom2 = f.findChild<QLabel*>("TNom2");
        // Same one-pixel rule as in the individual test, taking the label as a parameter so the
        // move from row 1 to row 2 can be checked.
        auto surLigne = [&](QLabel* nom) {
            return editN->isVisible() && editN->geometry().top() == nom->mapTo(&f, QPoint(0, 0)).y() - 1;
        };
        QTest::mouseClick(oui, Qt::LeftButton);
        if (!arbitreConnu) {
            // The arbiter's name first, validated by Enter.
            ASSERT_EQ(QApplication::focusWidget(), editN);
            QTest::keyClick(editN, Qt::Key_Return);
        }
        EXPECT_TRUE(surLigne(nom1));
        EXPECT_FALSE(attente->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), editN);
        // Four letters are enough to tell DURAND from DURIEUX, so the match is unique and Enter
        // gives key 1000005.
        Tape(editN, "dura");
        QTest::keyClick(editN, Qt::Key_Return);
        EXPECT_EQ(m.partie->clesJoueur1[0], 1000005);
        EXPECT_EQ(nom1->text(), QString::fromUtf8("DURAND Zoé"));
        EXPECT_TRUE(surLigne(nom2));
        EXPECT_EQ(editN->text(), "");
        EXPECT_FALSE(attente->isVisible());
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Saisie des inscriptions à une partie individuelle (TRAP) - 1 table"));
        f.reject();
    }
}

// In a pairs game the entry goes to the first player, then to the partner at the same table, then
// to the next table. The two keys land at the same index of clesJoueur1 and clesJoueur2, and two
// players make one table.
TEST(FenetresJoueurs, InscriptionEnPaires) {
    Monde m(TypePartie::Homologue, true);
    CopieChamp(m.partie->nomArbitre, "ARBITRE Max");
    m.cleArbitre = 1000009;
    TSaisiP f(nullptr, m.ctx);
    f.Prepare();
    f.show();
    f.BtOkClick();
    auto* editN = f.findChild<QLineEdit*>("EditN");
    Tape(editN, "dupont");
    QTest::keyClick(editN, Qt::Key_Return);
    Tape(editN, "musset");
    QTest::keyClick(editN, Qt::Key_Return);
    EXPECT_EQ(m.partie->clesJoueur1[0], 1000001);
    EXPECT_EQ(m.partie->clesJoueur2[0], 1000007);
    EXPECT_EQ(f.findChild<QLabel*>("TNomP1")->text(), "MUSSET Anne");
    EXPECT_EQ(f.findChild<QLabel*>("TSerie1")->text(), "5B");
    // The partner of table 1 is refused as first player of table 2.
    Tape(editN, "musset");
    QTest::keyClick(editN, Qt::Key_Return);
    EXPECT_EQ(m.messages.Textes().back(), "Joueur déjà inscrit");
    EXPECT_EQ(f.windowTitle(), "Saisie des inscriptions à une partie en paires (Tournoi) - 1 table");
    Capture(&f, "TSaisiP");
    // The refused name on table 2 does not prevent closing, and that table is not counted.
    EXPECT_TRUE(f.FormCloseQuery());
    EXPECT_EQ(m.partie->nbTables, 1);
}

// The form opens in stages: the first table number, then the clubs and team names, then the
// players. The test checks that a stage stays disabled until the one before it is complete.
TEST(FenetresJoueurs, InscriptionInterclubs) {
    Monde m(TypePartie::Interclubs);
    CopieChamp(m.partie->nomArbitre, "ARBITRE Max");
    m.partie->tailleEquipe = 5;
    TSaisiI f(nullptr, m.ctx);
    f.Prepare();
    f.show();
    // Two teams of 5 give 10 lines, so label 10 is shown and label 11 is not.
    EXPECT_EQ(m.partie->nbTables, 10);
    EXPECT_TRUE(f.findChild<QLabel*>("TextNum10")->isVisible());
    EXPECT_FALSE(f.findChild<QLabel*>("TextNum11")->isVisible());
    auto* edit1 = f.findChild<QLineEdit*>("Edit1");
    edit1->clear();
    Tape(edit1, "9999");
    f.BtOkClick();
    EXPECT_EQ(PremiereTable(*m.partie), 9800);
    EXPECT_EQ(f.findChild<QLabel*>("TextNum1")->text(), "9800");
    EXPECT_TRUE(f.findChild<QGroupBox*>("GroupCoordonnee")->isEnabled());
    Tape(f.findChild<QLineEdit*>("EditClub1"), "a0");
    Tape(f.findChild<QLineEdit*>("EditClub2"), "b0");
    Tape(f.findChild<QLineEdit*>("EditNom1"), "Les As");
    // Both club codes and the first team name are in, yet the players stay locked until the second
    // team has a name as well.
    EXPECT_FALSE(f.findChild<QGroupBox*>("GroupJoueurs")->isEnabled());
    Tape(f.findChild<QLineEdit*>("EditNom2"), "Les Rois");
    EXPECT_TRUE(f.findChild<QGroupBox*>("GroupJoueurs")->isEnabled());
    EXPECT_STREQ(m.partie->codeClub1, "A0");
    f.OuvreLigne(1);
    auto* editN = f.findChild<QLineEdit*>("EditN");
    Tape(editN, "dupont");
    auto* grille = f.findChild<QTableWidget*>("GrilleJoueur");
    EXPECT_EQ(Cellule(grille, 1, 0), "DUPONT Luc");
    EXPECT_EQ(Cellule(grille, 2, 0), "DUPONTEL Marie");
    QTest::keyClick(editN, Qt::Key_Return);
    EXPECT_EQ(m.partie->clesJoueur1[0], 1000001);
    // The line also records the player's team, 1 or 2, and Controle1 shows the same number.
    EXPECT_EQ(m.partie->equipeLignes[0], 1);
    EXPECT_EQ(f.findChild<QLabel*>("Controle1")->text(), "1");
    f.Session().FixeN(8);
    f.AfficheLignes();
    EXPECT_FALSE(f.findChild<QLabel*>("Label9")->isVisible());
    // One name out of 8 lines is incomplete, so OK reports it and leaves the form open.
    f.BOkClick();
    EXPECT_EQ(m.messages.Textes().back(), "Saisie des noms incomplète !");
    EXPECT_TRUE(f.isVisible());
    Capture(&f, "TSaisiI");
    f.BAbandonClick();
    // Giving up keeps what was entered but counts again: the 10 tables set when the form opened
    // drop to the single one that has a player.
    EXPECT_EQ(m.partie->nbTables, 1);
    EXPECT_EQ(m.partie->nbInscrits, 1);
}

TEST(FenetresJoueurs, ImportationDesNoms) {
    Monde m(TypePartie::Simultane);
    // The context keeps only the address of this string, so it must outlive the imports that write
    // to it.
    std::string cheminImport = "-";
    m.ctx.cheminImport = &cheminImport;
    const auto fichier = m.dossier / "tables.txt";
    // Tables 1, 2 and 5 leave 3 and 4 empty, the two holes reported by the window. A1 is a fixed
    // table and takes no part in the numbering, so the last number is 5.
    essais_joueurs::EcritBrut(fichier, "1,DUPONT Luc\r\n2,MUSSET Anne\r\n5,INCONNU Max\r\nA1,KLEIN Ida\r\n");
    // A malformed file is refused before the window opens.
    essais_joueurs::EcritBrut(m.dossier / "mauvais.txt", "12,\r\n");
    // No steps are registered for a modal window here, because the refusal has to come before one
    // opens. The line "12," has a table number but no name.
    EXPECT_FALSE(TImp::ImportItemClick(nullptr, m.ctx, QString::fromStdString((m.dossier / "mauvais.txt").string())));
    EXPECT_EQ(m.messages.demandes.back().titre, "ERREUR !");
    // So is a file far larger than memory (sparse) chosen by mistake, without being read.
    const auto enorme = m.dossier / "enorme.txt";
    essais_joueurs::EcritBrut(enorme, "1,DUPONT Luc\r\n");
    // Extends the file to 2 TiB without writing data. The constant must be 64 bits wide, as
    // shifting a 32-bit 1 by 41 places is undefined.
    std::filesystem::resize_file(enorme, uint64_t{1} << 41);
    // Kept to show that the refused file leaves the registrations as they were.
    const int inscrits = m.partie->nbInscrits;
    EXPECT_FALSE(TImp::ImportItemClick(nullptr, m.ctx, QString::fromStdString(enorme.string())));
    EXPECT_EQ(m.messages.demandes.back().titre, "ERREUR !");
    EXPECT_EQ(m.messages.Textes().back(),
              "Le fichier « " + QString::fromStdString(enorme.string()) + " » est trop grand : ce n'est pas un fichier d'importation.");
    EXPECT_EQ(m.partie->nbInscrits, inscrits);
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([&] {
        ASSERT_NE(essais_qt::FenetreMontree<TImp>(), nullptr);
        EXPECT_EQ(essais_qt::FenetreMontree<TImp>()->findChild<QLabel*>("TextPrem")->text(), "1");
        EXPECT_EQ(essais_qt::FenetreMontree<TImp>()->findChild<QLabel*>("TextDer")->text(), "5");
        EXPECT_EQ(essais_qt::FenetreMontree<TImp>()->findChild<QLabel*>("LabelTrouLu")->text(), "Il y a 2 trous dans la numérotation");
        Tape(essais_qt::FenetreMontree<TImp>()->findChild<QLineEdit*>("EditPrem"), "1");
        Tape(essais_qt::FenetreMontree<TImp>()->findChild<QLineEdit*>("EditDer"), "5");
        EXPECT_EQ(essais_qt::FenetreMontree<TImp>()->findChild<QLabel*>("LabelTrou")->text(), "Il y a 2 trous parmi vos tables");
        // The range 1 to 5 contains three names. KLEIN Ida at A1 lies outside it and is not
        // imported.
        EXPECT_EQ(essais_qt::FenetreMontree<TImp>()->findChild<QLabel*>("TextNbJ")->text(), "3");
        Tape(essais_qt::FenetreMontree<TImp>()->findChild<QLineEdit*>("EditDer"), "x");   // a letter: the hint about fixed tables
        EXPECT_EQ(m.messages.Textes().back(), "Pour les tables fixes cliquez dans la liste");
        Capture(essais_qt::FenetreMontree<TImp>(), "TImp");
        EXPECT_EQ(essais_qt::TextesCoupes(essais_qt::FenetreMontree<TImp>()), QStringList());
        essais_qt::FenetreMontree<TImp>()->BEnregClick();
        // One unknown name: the box of new players, the window stays.
        ASSERT_TRUE(essais_qt::FenetreMontree<TImp>()->isVisible());
        auto* groupe = essais_qt::FenetreMontree<TImp>()->findChild<QGroupBox*>("GroupNouveau");
        EXPECT_TRUE(groupe->isVisible());
        EXPECT_EQ(groupe->title(), "Nouveau joueur");
        // The box has only just appeared; its labels get their final size once these events have
        // run, and measuring earlier would use old sizes.
        QApplication::processEvents();
        for (const char* nom : {"Ligne1", "Ligne2"}) {
            // Every word of the sentence is on screen.
            auto* l = essais_qt::FenetreMontree<TImp>()->findChild<QLabel*>(nom);
            const QRect place = l->contentsRect();
            // Measures the room the text needs at the label's width. The height of 10000 keeps the
            // measurement from being limited vertically, and wrapping is applied only if the label
            // wraps, so an unwrapped sentence that is too long fails on width.
            const QRect texte = l->fontMetrics().boundingRect(QRect(0, 0, place.width(), 10000),
                                                             l->wordWrap() ? Qt::TextWordWrap : 0, l->text());
            EXPECT_LE(texte.width(), place.width()) << nom;
            EXPECT_LE(texte.height(), place.height()) << nom;
        }
        Capture(essais_qt::FenetreMontree<TImp>(), "TImp_nouveaux");
        EXPECT_EQ(essais_qt::TextesCoupes(essais_qt::FenetreMontree<TImp>()), QStringList());
        // Either "Fermer" first hides the box only; the next one closes the window.
        QTest::mouseClick(essais_qt::FenetreMontree<TImp>()->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        // The window may already be gone if the first click closed it, so the pointer is tested
        // before it is used.
        ASSERT_TRUE(essais_qt::FenetreMontree<TImp>() != nullptr && essais_qt::FenetreMontree<TImp>()->isVisible());
        EXPECT_FALSE(groupe->isVisible());
        QTest::mouseClick(essais_qt::FenetreMontree<TImp>()->findChild<QPushButton*>("BFermer"), Qt::LeftButton);
    });
    EXPECT_TRUE(TImp::ImportItemClick(nullptr, m.ctx, QString::fromStdString(fichier.string())));
    EXPECT_EQ(m.partie->nbTables, 5);
    EXPECT_EQ(m.partie->nbInscrits, 3);
    // Holes become real tables with a placeholder name: five tables for three players. Index 4 is
    // table 5, whose unknown player received the first added licence, 9000001.
    EXPECT_EQ(Champ(m.partie->tables[2].nom), "--table vide--");
    EXPECT_EQ(Champ(m.partie->tables[4].licence), "9000001");
    // The separator found in the imported file becomes the one in the settings.
    EXPECT_EQ(m.parametres.Separateur(), ',');
    EXPECT_GE(m.fichiers.ChercheLicencie("INCONNU Max"), 0);   // reloaded
    EXPECT_EQ(cheminImport, (m.dossier / "tables").string());  // the results export goes beside it

    // A file from a UTF-8 editor: its accented names are the players file's, nobody is added.
    const std::string ajoutes = m.dossier.LitAjoutes();
    essais_joueurs::EcritBrut(fichier, "1,DURAND Zoé\n2,ZOLA Émile\n");
    essais_qt::PendantModal([&] {
        ASSERT_NE(essais_qt::FenetreMontree<TImp>(), nullptr);
        Tape(essais_qt::FenetreMontree<TImp>()->findChild<QLineEdit*>("EditPrem"), "1");
        Tape(essais_qt::FenetreMontree<TImp>()->findChild<QLineEdit*>("EditDer"), "2");
        essais_qt::FenetreMontree<TImp>()->BEnregClick();
    });
    m.messages.reponses.push_back(QMessageBox::Ok);  // the registrations are replaced
    EXPECT_TRUE(TImp::ImportItemClick(nullptr, m.ctx, QString::fromStdString(fichier.string())));
    EXPECT_EQ(Champ(m.partie->tables[0].licence), "1000005");
    EXPECT_EQ(Champ(m.partie->tables[1].nom), essais_joueurs::W("ZOLA Émile"));
    // Had the accented names failed to match, both players would have been added as new ones. An
    // unchanged added file shows that they were recognised.
    EXPECT_EQ(m.dossier.LitAjoutes(), ajoutes);
}

// After an import that added an unknown player, every way of closing the window does what
// "Fermer" does: the first puts the box of new players away and the window stays; the next closes
// it, the close sequence counting the imported tables. Escape is a key to the widget that has the
// focus; the close box is the window system's close request.
TEST(FenetresJoueurs, ImportationNouveauxJoueursFermeture) {
    // The four ways of closing share one expected result, so each is a row of the table below and
    // gets a fresh Monde and a fresh window.
    enum class Fermeture { Echap, CaseFermeture, FermerDesNouveaux, Fermer };
    const struct {
        const char* nom;
        Fermeture fermeture;
    } cas[] = {
        {"Echap", Fermeture::Echap},
        {"case de fermeture", Fermeture::CaseFermeture},
        {"« Fermer » des nouveaux joueurs", Fermeture::FermerDesNouveaux},
        {"« Fermer »", Fermeture::Fermer},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Monde m(TypePartie::Simultane);
        const auto fichier = m.dossier / "tables.txt";
        essais_joueurs::EcritBrut(fichier, "1,DUPONT Luc\r\n2,INCONNU Max\r\n");
        essais_qt::GardeModale garde;
        // Set once both closings have been checked. If the window never appears, or an ASSERT
        // leaves the lambda early, it stays false and the test fails after the blocking call.
        bool vu = false;
        // Once the window has the keys.
        essais_qt::QuandModal<TImp>([&](TImp* imp) {
            Tape(imp->findChild<QLineEdit*>("EditPrem"), "1");
            Tape(imp->findChild<QLineEdit*>("EditDer"), "2");
            QTest::mouseClick(imp->findChild<QPushButton*>("BEnreg"), Qt::LeftButton);
            auto* groupe = imp->findChild<QGroupBox*>("GroupNouveau");
            auto* fermer = imp->findChild<QPushButton*>("BFermer");
            auto* fermerNouveaux = imp->findChild<QPushButton*>("BitBtn1");
            ASSERT_TRUE(imp->isVisible() && groupe->isVisible());
            // One closing gesture. It is called twice without change, since the first call must
            // put the box away and the second must close the window.
            const auto ferme = [&] {
                switch (c.fermeture) {
                    case Fermeture::Echap:
                        // The focus is looked up at every call, because hiding the box can move it
                        // to another widget between the two Escapes.
                        ASSERT_NE(QApplication::focusWidget(), nullptr);
                        ASSERT_EQ(QApplication::focusWidget()->window(), imp);
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                        break;
                    case Fermeture::CaseFermeture: {
                        QCloseEvent demande;
                        // Sent to the native window object, the path a request from the window
                        // system takes. Calling close on the widget would skip that path.
                        QApplication::sendEvent(imp->windowHandle(), &demande);
                        break;
                    }
                    case Fermeture::FermerDesNouveaux:
                        // The box's own button disappears with the box, so the second closing
                        // falls back on the window's button.
                        QTest::mouseClick(fermerNouveaux->isVisible() ? fermerNouveaux : fermer, Qt::LeftButton);
                        break;
                    case Fermeture::Fermer: QTest::mouseClick(fermer, Qt::LeftButton); break;
                }
            };
            ferme();
            EXPECT_TRUE(imp->isVisible()) << "la fenêtre se ferme sur les nouveaux joueurs";
            EXPECT_FALSE(groupe->isVisible()) << "les nouveaux joueurs restent affichés";
            ferme();
            EXPECT_FALSE(imp->isVisible()) << "la fenêtre reste ouverte";
            vu = true;
            // A window left open is closed as its buttons close it, so that the case ends.
            for (int i = 0; i < 3 && imp->isVisible(); ++i)
                QTest::mouseClick(fermerNouveaux->isVisible() ? fermerNouveaux : fermer, Qt::LeftButton);
        });
        // Returns true for each way of closing: the import was recorded before the window closed,
        // and Escape does not cancel it.
        EXPECT_TRUE(TImp::ImportItemClick(nullptr, m.ctx, QString::fromStdString(fichier.string())));
        EXPECT_TRUE(vu);
        EXPECT_EQ(m.partie->nbTables, 2);
        EXPECT_EQ(m.partie->nbInscrits, 2);
        EXPECT_GE(m.fichiers.ChercheLicencie("INCONNU Max"), 0);
    }
}

// Covers how country and club codes depend on each other. The same window is reused from France to
// Senegal to Belgium, so each block starts from what the one before left in the fields.
TEST(FenetresJoueurs, CodeClub) {
    Monde m;
    // With no federation in the context, the window falls back on France.
    m.ctx.codeFede.clear();
    TFicheClub f(nullptr, m.ctx);
    f.Prepare();
    f.show();
    auto* editFede = f.findChild<QLineEdit*>("EditFede");
    auto* editClub = f.findChild<QLineEdit*>("EditClub");
    EXPECT_EQ(editFede->text(), "FR");
    EXPECT_TRUE(f.findChild<QRadioButton*>("RB_France")->isChecked());
    // France chosen: BLE refused with the box, A01 recorded with committee A.
    Tape(editClub, "ble");
    f.BValiderClick();
    EXPECT_EQ(m.messages.demandes.back().titre, "Code incorrect");
    // A refused code is erased, so the next one can be typed straight away.
    EXPECT_TRUE(editClub->text().isEmpty());
    Tape(editClub, "a01");
    // Read before the count so that the two can be compared: BCompte shows the 7 players but
    // leaves the settings alone, and only BValider records the club and that number.
    const auto avant = m.parametres.CodeClubAffiche();
    f.BCompteClick();   // counting records nothing
    EXPECT_EQ(m.messages.Textes().back(), "Joueur(s) trouvé(s) : 7");
    EXPECT_EQ(m.parametres.CodeClubAffiche(), avant);
    Capture(&f, "TFicheClub");
    f.BValiderClick();
    EXPECT_EQ(m.parametres.CodeClubAffiche(), "A01");
    EXPECT_EQ(m.parametres.CodeFederation(), "A");
    EXPECT_EQ(m.parametres.NbJoueursClub(), 7);
    // Senegal has no club codes: its button fills the club with SN and hides the field.
    f.PaysClick(7);
    EXPECT_EQ(editClub->text(), "SN");
    EXPECT_TRUE(f.findChild<QGroupBox*>("GroupBoxClub")->isHidden());
    f.BValiderClick();
    EXPECT_EQ(m.parametres.CodeClubCompte(), "SN");
    EXPECT_EQ(m.parametres.CodeFederation(), "SN");
    EXPECT_EQ(m.parametres.ClubEgalFederation(), 1);
    // One typed character disables the country buttons; XY selects none.
    editFede->setText("X");
    EXPECT_FALSE(f.findChild<QRadioButton*>("RB_Belgique")->isEnabled());
    // Two letters that match no country leave every button tried here unselected, and the club
    // field stays hidden as for a country without club codes.
    editFede->setText("XY");
    EXPECT_FALSE(f.findChild<QRadioButton*>("RB_France")->isChecked());
    EXPECT_TRUE(f.findChild<QGroupBox*>("GroupBoxClub")->isHidden());
    editFede->setText("BE");
    EXPECT_TRUE(f.findChild<QRadioButton*>("RB_Belgique")->isChecked());
    // BLE was refused under France and is accepted for Belgium. The federation recorded is then
    // the country code BE, not the first letter of the club as with A01.
    Tape(editClub, "ble");
    f.BValiderClick();
    EXPECT_EQ(m.parametres.CodeFederation(), "BE");
}

// The empty players file of a fresh installation flags no federation: France keeps its club
// field, by its button as by its typed code, and a French club records its code.
TEST(FenetresJoueurs, CodeClubAvecFichierVide) {
    Monde m;
    m.dossier.Federal("");
    // The load succeeds on an empty file. Having no players is a valid state, distinct from having
    // no file, which fails.
    ASSERT_TRUE(m.fichiers.ChargeFichierJoueurs().ok);
    ASSERT_EQ(m.fichiers.NbOfficiels(), 0);
    m.ctx.codeFede.clear();
    TFicheClub f(nullptr, m.ctx);
    f.Prepare();
    f.show();
    // Qt reports a focus widget only for the active window, so without this the focus checks below
    // could see null.
    QApplication::setActiveWindow(&f);
    auto* groupClub = f.findChild<QGroupBox*>("GroupBoxClub");
    auto* editClub = f.findChild<QLineEdit*>("EditClub");
    auto* france = f.findChild<QRadioButton*>("RB_France");
    EXPECT_TRUE(france->isChecked());
    EXPECT_FALSE(groupClub->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), editClub);
    // A click on France keeps the field and gives it the keys.
    QTest::mouseClick(france, Qt::LeftButton, {}, QPoint(5, france->height() / 2));
    EXPECT_TRUE(france->isChecked());
    EXPECT_FALSE(groupClub->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), editClub);
    // Typed into whatever has the focus, not into editClub by name, so the test also proves that
    // the keys arrive in the club field.
    Tape(QApplication::focusWidget(), "a01");
    ASSERT_TRUE(f.findChild<QPushButton*>("BValider")->isEnabled());
    Capture(&f, "TFicheClub_fichier_vide");
    QTest::mouseClick(f.findChild<QPushButton*>("BValider"), Qt::LeftButton);
    for (const auto& d : m.messages.demandes) EXPECT_NE(d.titre, "Code incorrect");
    // Finding no player is reported but does not block the entry: A01 is still recorded, with its
    // committee.
    EXPECT_EQ(m.messages.Textes().back(), "Joueur(s) trouvé(s) : 0");
    EXPECT_EQ(m.parametres.CodeClubAffiche(), "A01");
    EXPECT_EQ(m.parametres.CodeFederation(), "A");
    // Validation writes the country back to the context, which was empty at the start.
    EXPECT_EQ(m.ctx.codeFede, "FR");
    EXPECT_FALSE(f.isVisible());
    // Another federation has no club codes to offer: its code is the club's.
    f.Prepare();
    f.show();
    auto* senegal = f.findChild<QRadioButton*>("RB_Senegal");
    // The click lands 5 pixels from the left, on the round indicator. A radio button ignores
    // clicks beyond its indicator and text, so the centre of a wide one could miss.
    QTest::mouseClick(senegal, Qt::LeftButton, {}, QPoint(5, senegal->height() / 2));
    EXPECT_TRUE(groupClub->isHidden());
    EXPECT_EQ(editClub->text(), "SN");
}

// The update replaces the official file only if the new one has the expected format. The bad line
// has seven fields and the good one eight, the last being the country code FR.
TEST(FenetresJoueurs, MiseAJourDuFichier) {
    Monde m;
    essais_joueurs::EcritBrut(m.dossier / "mauvais.csv", "ZED;Al;1;;7;A01;H\r\n");
    EXPECT_FALSE(FileUpdateClick(nullptr, m.ctx, QString::fromStdString((m.dossier / "mauvais.csv").string())));
    EXPECT_EQ(m.messages.Textes().back(), "Le fichier n'est pas au format attendu !");
    essais_joueurs::EcritBrut(m.dossier / "bon.csv", "ZED;Al;1;;7;A01;H;FR\r\n");
    // Set to a different separator so that the return to ';' after the update can be observed.
    m.parametres.FixeSeparateur(',');
    EXPECT_TRUE(FileUpdateClick(nullptr, m.ctx, QString::fromStdString((m.dossier / "bon.csv").string())));
    EXPECT_EQ(m.messages.Textes().back(), "Le fichier a été transféré avec succés !");
    // The single new player replaces the 18 of the test file; the update does not merge them.
    EXPECT_EQ(m.fichiers.NbOfficiels(), 1);
    EXPECT_EQ(m.parametres.Separateur(), ';');
    // Without a federation file the start-up warning.
    essais_joueurs::DossierProgramme vide;
    FichiersJoueurs f(vide.Chemin());
    // This call gets no context, yet its warning is found in m.messages: the recorder catches
    // message boxes whichever object shows them.
    EXPECT_FALSE(ChargeFichierJoueurs(nullptr, f));
    EXPECT_EQ(m.messages.Textes().back(), "Aucun fichier « Joueurs.csv » trouvé !\n\r\rVeuillez faire une mise à jour");
}

// Checks the path chosen by the menu command. With the arbiter known the identification window is
// skipped, and after No to the import the kind of game decides which form opens.
TEST(FenetresJoueurs, CommandeDInscription) {
    // Arbiter identified, nothing registered: the import question (No), then the individual form.
    Monde m;
    CopieChamp(m.partie->nomArbitre, "ARBITRE Max");
    m.parametres.FixeNomArbitre("ARBITRE Max");
    m.cleArbitre = 1000009;
    m.messages.reponses = {QMessageBox::No};
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([&] {
        // The cast gives null for any other kind of window, so the next check also proves that the
        // individual form was chosen.
        auto* f = qobject_cast<TSaisiT*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        // The first keys are the first player's name.
        auto* editN = f->findChild<QLineEdit*>("EditN");
        Tape(editN, "klein");
        QTest::keyClick(editN, Qt::Key_Return);
        // Closing goes through the form's close query, which is what counts the tables. It also
        // ends the blocking InscClick below.
        f->close();
    });
    InscClick(nullptr, m.ctx, false);
    EXPECT_EQ(m.messages.demandes.front().titre, "Importer les noms");
    EXPECT_EQ(m.partie->clesJoueur1[0], 1000018);   // KLEIN Ida
    EXPECT_EQ(m.partie->nbTables, 1);
}

// The print buttons of the registration form and of the players list run the printout the main
// window gives them (with the window), and stay disabled without one.
TEST(FenetresJoueurs, BoutonsImprimer) {
    for (bool avecImpression : {false, true}) {
        Monde m;
        CopieChamp(m.partie->nomArbitre, "ARBITRE Max");
        m.parametres.FixeNomArbitre("ARBITRE Max");
        m.cleArbitre = 1000009;
        QWidget* inscriptions = nullptr;
        QWidget* liste = nullptr;
        // -1 means the callback has not run. It differs from any real count, so a printout that
        // ran with 0 players would still be noticed.
        int lignes = -1, mode = -1, inscritsVus = -1;
        if (avecImpression) {
            // Set before the windows are created, because they enable their print button according
            // to whether a callback is present.
            m.ctx.imprimeInscriptions = [&](QWidget* w) {
                inscriptions = w;
                inscritsVus = m.partie->nbInscrits;
            };
            m.ctx.imprimeListe = [&](QWidget* w, int n, int k) { liste = w, lignes = n, mode = k; };
        }
        TSaisiT f(nullptr, m.ctx);
        f.Prepare();
        f.show();
        auto* bouton = f.findChild<QPushButton*>("BImprime");
        f.BtOkClick();
        auto* editN = f.findChild<QLineEdit*>("EditN");
        Tape(editN, "dupont");
        QTest::keyClick(editN, Qt::Key_Return);
        EXPECT_EQ(bouton->isEnabled(), avecImpression);
        // click does nothing on a disabled button, so in the round without callbacks the recorded
        // values must keep their initial state.
        bouton->click();
        EXPECT_EQ(inscriptions, avecImpression ? &f : nullptr);
        // The registrations are counted before they are printed.
        EXPECT_EQ(inscritsVus, avecImpression ? 1 : -1);
        TListeClub l(nullptr, m.ctx);
        l.Prepare(TListeClub::Fichier);
        auto* imprimer = l.findChild<QPushButton*>("BImprime");
        EXPECT_EQ(imprimer->isEnabled(), avecImpression);
        imprimer->click();
        EXPECT_EQ(liste, avecImpression ? &l : nullptr);
        // The list passes the number of players, 18 without the heading row, and the kind of list
        // as an integer.
        EXPECT_EQ(std::pair(lignes, mode), avecImpression ? std::pair(18, int(TListeClub::Fichier)) : std::pair(-1, -1));
    }
}
