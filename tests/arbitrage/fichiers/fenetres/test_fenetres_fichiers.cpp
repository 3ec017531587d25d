// The open and delete windows of saved games and the modification window, driven offscreen in
// a program folder of their own (the trash pointed at a folder of the test).
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "plateforme/fichiers.h"
#include "arbitrage/fichiers/fenetres/dialogues_parties.h"
#include "arbitrage/fichiers/fenetres/exports.h"
#include "arbitrage/fichiers/fenetres/liste_parties.h"
#include "arbitrage/fichiers/fenetres/modification.h"
#include "arbitrage/fichiers/fenetres/services_qt.h"
#include "tests/arbitrage/fichiers/aides_fichiers.h"
#include "tests/plateforme/qt/aides_qt.h"

using namespace essais_fichiers;

namespace {
// The folder is created on each call because saving a picture does not create missing directories.
// The result of the save is not checked, so a missing screenshot does not fail a test.
void Capture(QWidget* w, const char* nom) {
    QDir().mkpath(QStringLiteral(KB_CAPTURES));
    w->grab().save(QStringLiteral(KB_CAPTURES "/") + QString::fromLatin1(nom) + QStringLiteral(".png"));
}

// Returns the first column in display order, so one comparison checks both the content and the
// sort. Hidden rows would be counted too: a filter passes only if it really takes rows out of the
// list.
QStringList Noms(QTreeWidget* l) {
    QStringList n;
    for (int i = 0; i < l->topLevelItemCount(); ++i) n << l->topLevelItem(i)->text(0);
    return n;
}

// Makes the row current, which lets the window react as to a choice by the user. With no matching
// name the selection stays as it was.
void Selectionne(QTreeWidget* l, const QString& nom) {
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(0) == nom) l->setCurrentItem(l->topLevelItem(i));
}

// Keeps what ModifieCoupPrecedent reports: the mode of each applied change, in order, and the
// number of cancellations.
class ModifEnregistree : public ServicesModif {
public:
    void ApresModif(ModeModif mode) override { apres.push_back(mode); }
    void ModifAnnulee() override { ++annulees; }
    std::vector<ModeModif> apres;
    int annulees = 0;
};
}  // namespace

// Each test starts with five saved games in Parties, the one-move Courante being the open one. The
// recorders are members, so they are in place before SetUp runs and last until the test ends. The
// move counts 3, 5, 2, 4 and 1 all differ, which leaves no ties when a list is sorted on them.
class FenetresFichiers : public DossierProgramme {
protected:
    void SetUp() override {
        // Qt needs the application object before any widget is built, so it comes first.
        essais_qt::Application();
        DossierProgramme::SetUp();
        auto club = Jeu(TypePartie::Club, 3), pap = Jeu(TypePartie::Pap, 5);
        // Coupe alone is given the joker style here, and the style filter of the open window is
        // expected to leave just that game.
        pap->regles.style = StylePartie::Joker;
        EcritJeu("Parties/Club du lundi.CLP", *club);
        EcritJeu("Parties/Coupe.PAP", *pap);
        // Written with "No" in place of "N°" on purpose: the open window renames such a file,
        // while the delete window lists it unchanged.
        EcritJeu("Parties/Tour (No1).TRP", *Jeu(TypePartie::Trap, 2, 1));
        EcritJeu("Parties/Tour (N°2).TRP", *Jeu(TypePartie::Trap, 4, 2));
        EcritJeu("Parties/Courante.CLP", *Jeu(TypePartie::Club, 1));
        // ChargePartie reads the file named by cheminPartie, so the path is set first. If the load
        // fails, the fatal assertion in SetUp keeps the test body from running.
        fichiers->cheminPartie = "Parties/Courante.CLP";
        ASSERT_TRUE(fichiers->ChargePartie());
    }
    essais_qt::MessagesEnregistres messages;
    essais_qt::SonsEnregistres sons;
};

// Drives the open window from its first listing to a loaded game: a click without a selection,
// filters by type and by style, a sort in both directions, then a real opening.
TEST_F(FenetresFichiers, OuvreFiltreTrieEtOuvre) {
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([&] {
        ASSERT_NE(essais_qt::FenetreMontree<TOuvre>(), nullptr);
        auto* liste = essais_qt::FenetreMontree<TOuvre>()->findChild<QTreeWidget*>(QStringLiteral("ListOuvre"));
        auto* tri = essais_qt::FenetreMontree<TOuvre>()->findChild<QLabel*>(QStringLiteral("StatusTri"));
        // The current game is not listed; the TRAP name was repaired on disk.
        EXPECT_EQ(Noms(liste), (QStringList{"Club du lundi", "Coupe", "Tour (N°1)", "Tour (N°2)"}));
        // Listing the games changes the disk: the file saved as "Tour (No1)" already bears its
        // corrected name before anything is opened.
        EXPECT_TRUE(Existe("Parties/Tour (N°1).TRP"));
        EXPECT_EQ(tri->text(), QStringLiteral("Tri actuel : CROISSANT sur le NOM de la partie."));
        Capture(essais_qt::FenetreMontree<TOuvre>(), "ouvre");
        // Without a selection.
        essais_qt::FenetreMontree<TOuvre>()->findChild<QPushButton*>(QStringLiteral("BOuvre"))->click();
        // The refusal leaves the window open, and the following steps go on using the same list.
        EXPECT_EQ(messages.Textes().back(), QString::fromUtf8("Sélectionnez d'abord une partie en cliquant sur son NOM"));
        // Filters.
        essais_qt::FenetreMontree<TOuvre>()->findChild<QRadioButton*>(QStringLiteral("RBTra"))->click();
        EXPECT_EQ(Noms(liste), (QStringList{"Tour (N°1)", "Tour (N°2)"}));
        // The type filter goes back to all types first, so that the joker filter is checked on its
        // own and not on the TRAP games alone.
        essais_qt::FenetreMontree<TOuvre>()->findChild<QRadioButton*>(QStringLiteral("RBTouType"))->click();
        essais_qt::FenetreMontree<TOuvre>()->findChild<QRadioButton*>(QStringLiteral("RBJoker"))->click();
        EXPECT_EQ(Noms(liste), QStringList{"Coupe"});
        essais_qt::FenetreMontree<TOuvre>()->findChild<QRadioButton*>(QStringLiteral("RBTouStyle"))->click();
        // Sort on the move count, then descending.
        essais_qt::FenetreMontree<TOuvre>()->ColonneClick(6);
        // The second click on the same column reverses the order. With 5, 4, 3 and 2 moves,
        // descending gives Coupe, Tour (N°2), Club du lundi, Tour (N°1).
        essais_qt::FenetreMontree<TOuvre>()->ColonneClick(6);
        EXPECT_EQ(Noms(liste), (QStringList{"Coupe", "Tour (N°2)", "Club du lundi", "Tour (N°1)"}));
        EXPECT_EQ(tri->text(), QString::fromUtf8("Tri actuel : DÉCROISSANT sur le NOMBRE DE COUPS de la partie."));
        Selectionne(liste, QStringLiteral("Coupe"));
        // The same button as before, now with a selection: this click ends the window and lets
        // FileOpenClick return.
        essais_qt::FenetreMontree<TOuvre>()->findChild<QPushButton*>(QStringLiteral("BOuvre"))->click();
    });
    // All the steps above run inside this call. True means that a game was opened, and the path,
    // the rules and the move count must all be those of Coupe.
    EXPECT_TRUE(FileOpenClick(nullptr, *fichiers));
    EXPECT_EQ(essais_qt::FenetreMontree<TOuvre>(), nullptr);
    EXPECT_EQ(fichiers->cheminPartie, "Parties/Coupe.PAP");
    EXPECT_EQ(partie->regles.type, TypePartie::Pap);
    EXPECT_EQ(partie->coupCourant, 5);
    // Opening also brings the parameters into line with the game: type 3 is the PAP, the number
    // that goes with the .PAP filter in the file dialogs.
    EXPECT_EQ(params.TypePartie(), 3);
}

// Choosing the game that is already open must be refused, the window staying open and the current
// path unchanged. The refusal is tried twice, with the silent option on and then off.
TEST_F(FenetresFichiers, GestionnaireDeFichiersRefuseLaPartieOuverte) {
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([&] {
        // Replaces the system file dialog by a fixed answer: the path of the open game and type 2,
        // a club game.
        essais_qt::FenetreMontree<TOuvre>()->choisitFichier = [&](QWidget*) { return std::make_optional(std::make_pair(Chemin("Parties/Courante.CLP"), 2)); };
        essais_qt::FenetreMontree<TOuvre>()->BGFichierClick();
        EXPECT_TRUE(sons.joues.empty()) << "the silent option is on by default";
        // With the silent option lifted, the same refusal now plays its sound; the recorder holds
        // exactly one, so the first attempt added none.
        params.FixeOrdinateurSilencieux(0);
        essais_qt::FenetreMontree<TOuvre>()->BGFichierClick();
        EXPECT_EQ(sons.joues, std::vector<std::string>{"Attention 1.wav"});
        EXPECT_EQ(messages.Textes().back(), QStringLiteral("Cette partie est déjà ouverte !"));
        EXPECT_TRUE(essais_qt::FenetreMontree<TOuvre>()->isVisible());
        essais_qt::FenetreMontree<TOuvre>()->findChild<QPushButton*>(QStringLiteral("BFerme"))->click();
    });
    // Closing with BFerme opens nothing, hence false and an unchanged path.
    EXPECT_FALSE(FileOpenClick(nullptr, *fichiers));
    EXPECT_EQ(fichiers->cheminPartie, "Parties/Courante.CLP");
}

// The games the open list leaves out are named, each with the reason, as the list opens.
TEST_F(FenetresFichiers, PartiesRefuseesSignalees) {
    // Two games the list must leave out: a club game under the PAP extension, and a TRAP numbered
    // 7, beyond the 1 to 5 quoted by the message.
    EcritJeu("Parties/Mal rangee.PAP", *Jeu(TypePartie::Club, 2));
    EcritJeu("Parties/Tour (N°7).TRP", *Jeu(TypePartie::Trap, 2, 1));
    essais_qt::GardeModale garde;
    // Filled while the window is open and read after the call, when its widgets can no longer be
    // relied on.
    QStringList listees;
    essais_qt::PendantModal([&] {
        listees = Noms(essais_qt::FenetreMontree<TOuvre>()->findChild<QTreeWidget*>(QStringLiteral("ListOuvre")));
        essais_qt::FenetreMontree<TOuvre>()->findChild<QPushButton*>(QStringLiteral("BFerme"))->click();
    });
    EXPECT_FALSE(FileOpenClick(nullptr, *fichiers));
    EXPECT_FALSE(listees.contains(QStringLiteral("Mal rangee")));
    const std::vector<QString> t = messages.Textes();
    // Exactly two messages: the sound games cause none, and neither does the "No1" name that gets
    // corrected. The searches below do not depend on the order of the two.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const QString& m) {
        return m.startsWith(QStringLiteral("La partie «Mal rangee.PAP» ne porte pas une extension correcte"));
    }));
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const QString& m) {
        return m.startsWith(QStringLiteral("La partie «Tour (N°7)» ne porte pas un nom de TRAP correct")) &&
               m.contains(QStringLiteral("compris en 1 et 5"));
    }));
}

// Deletes a TRAP series and then a single game in one visit to the window, and checks the list
// after each, the returned count, the trash and the closing message.
TEST_F(FenetresFichiers, PurgerEnvoieALaCorbeille) {
    essais_qt::GardeModale garde;
    // The single prepared answer goes to the first box asked, the confirmation for the whole TRAP,
    // as the last check of the test shows.
    messages.reponses = {QMessageBox::Yes};
    essais_qt::PendantModal([&] {
        ASSERT_NE(essais_qt::FenetreMontree<TPurger>(), nullptr);
        auto* liste = essais_qt::FenetreMontree<TPurger>()->findChild<QTreeWidget*>(QStringLiteral("ListPurge"));
        auto* panP = essais_qt::FenetreMontree<TPurger>()->findChild<QWidget*>(QStringLiteral("PanBoutonP"));
        auto* panT = essais_qt::FenetreMontree<TPurger>()->findChild<QWidget*>(QStringLiteral("PanBoutonT"));
        EXPECT_EQ(Noms(liste), (QStringList{"Club du lundi", "Coupe", "Tour (No1)", "Tour (N°2)"}));
        // isVisibleTo asks whether the panel is hidden relative to its window, whatever the state
        // of the window itself. The two button panels take turns: selecting a TRAP game replaces
        // the ordinary one.
        EXPECT_TRUE(panP->isVisibleTo(essais_qt::FenetreMontree<TPurger>()));
        Selectionne(liste, QStringLiteral("Tour (N°2)"));
        EXPECT_TRUE(panT->isVisibleTo(essais_qt::FenetreMontree<TPurger>()));
        EXPECT_FALSE(panP->isVisibleTo(essais_qt::FenetreMontree<TPurger>()));
        Capture(essais_qt::FenetreMontree<TPurger>(), "purger");
        essais_qt::FenetreMontree<TPurger>()->findChild<QPushButton*>(QStringLiteral("BPurgeTrap"))->click();
        // Only the game of that exact series name went (the other one's name is not repaired here).
        EXPECT_EQ(Noms(liste), (QStringList{"Club du lundi", "Coupe", "Tour (No1)"}));
        Selectionne(liste, QStringLiteral("Coupe"));
        essais_qt::FenetreMontree<TPurger>()->findChild<QPushButton*>(QStringLiteral("BPurgeP"))->click();
        EXPECT_EQ(Noms(liste), (QStringList{"Club du lundi", "Tour (No1)"}));
        essais_qt::FenetreMontree<TPurger>()->findChild<QPushButton*>(QStringLiteral("BFermeP"))->click();
    });
    // Set by hand so that the check after the call can tell that FileDeleteClick clears it.
    fichiers->partieModifiee = true;
    // The count covers both kinds of deletion: one game from the TRAP button and Coupe from the
    // other make 2.
    EXPECT_EQ(FileDeleteClick(nullptr, *fichiers), 2);
    EXPECT_FALSE(fichiers->partieModifiee);
    EXPECT_EQ(Corbeille(), (std::vector<std::string>{"Coupe.PAP", "Tour (N°2).TRP"}));
    EXPECT_EQ(messages.Textes().back(),
              QString::fromUtf8("Les parties purgées se trouvent dans la corbeille\n\rVous pouvez les restaurer depuis la corbeille du bureau."));
    EXPECT_EQ(messages.demandes.front().texte, QString::fromUtf8("Confirmez-vous la suppression de TOUTES les parties du TRAP ?"));
}

// Three passes over a seven-move game: the window closed, the last move validated as it stands,
// then move 3 chosen instead. The recorder serves all three, so its final content tells which
// passes led to a change.
TEST_F(FenetresFichiers, ModifChoisitUnCoupEtLaFermetureAnnule) {
    *partie = *Jeu(TypePartie::Club, 7);
    fichiers->cheminPartie = "Parties/Modif.CLP";
    ASSERT_TRUE(fichiers->SauvePartie());
    ResultatsParCoup resultats;
    ModifEnregistree modif;
    essais_qt::GardeModale garde;

    // The close box cancels.
    essais_qt::PendantModal([&] {
        ASSERT_NE(essais_qt::FenetreMontree<TModif>(), nullptr);
        essais_qt::FenetreMontree<TModif>()->close();
    });
    // A closed window counts as one cancellation and leaves the seven moves in place.
    ModifieCoupPrecedent(nullptr, ModeModif::Tirage, *partie, resultats, *fichiers, services, modif, false);
    EXPECT_EQ(modif.annulees, 1);
    EXPECT_EQ(partie->coupCourant, 7);

    // Validating the last move as it stands asks nothing and keeps the warning hidden.
    essais_qt::PendantModal([&] {
        EXPECT_FALSE(essais_qt::FenetreMontree<TModif>()->findChild<QWidget*>(QStringLiteral("PanFaitGaffe"))->isVisibleTo(essais_qt::FenetreMontree<TModif>()));
        essais_qt::FenetreMontree<TModif>()->findChild<QPushButton*>(QStringLiteral("BValide"))->click();
    });
    // This answers the question about resetting the arbitration, asked through the services and
    // not through a message box. Answering no does not stop the change: the game still steps back.
    services.reponses = {false};
    ModifieCoupPrecedent(nullptr, ModeModif::Mot, *partie, resultats, *fichiers, services, modif, false);
    EXPECT_TRUE(messages.demandes.empty());
    EXPECT_EQ(services.questions.back().titre, "R.A.Z. de l'arbitrage du coup 7 ?");
    // The game returns to the state before the chosen move: validating move 7 leaves 6 moves
    // played, and choosing move 3 further down leaves 2.
    EXPECT_EQ(partie->coupCourant, 6);
    *partie = *Jeu(TypePartie::Club, 7);
    // The previous pass removed a move, so the seven-move game is rebuilt and saved again before
    // the next one.
    ASSERT_TRUE(fichiers->SauvePartie());

    // Two separate channels: the message box asks for confirmation because an earlier move is
    // chosen, and the services ask about the reset of moves 3 to 7.
    messages.reponses = {QMessageBox::Yes};
    services.reponses = {true};
    essais_qt::PendantModal([&] {
        auto* gaffe = essais_qt::FenetreMontree<TModif>()->findChild<QWidget*>(QStringLiteral("PanFaitGaffe"));
        auto* tirages = essais_qt::FenetreMontree<TModif>()->findChild<QListWidget*>(QStringLiteral("ListBoxTirage"));
        auto* solutions = essais_qt::FenetreMontree<TModif>()->findChild<QListWidget*>(QStringLiteral("ListBoxSoluce"));
        auto* valide = essais_qt::FenetreMontree<TModif>()->findChild<QPushButton*>(QStringLiteral("BValide"));
        EXPECT_EQ(essais_qt::FenetreMontree<TModif>()->findChild<QLabel*>(QStringLiteral("Text1"))->text(), QString::fromUtf8("Actuellement 7 coups ont été joués"));
        EXPECT_EQ(valide->text(), QString::fromUtf8("Modifie le tirage n° 7"));
        EXPECT_FALSE(gaffe->isVisibleTo(essais_qt::FenetreMontree<TModif>()));
        // In Tirage mode just the list of racks can be used; the list of solutions is disabled and
        // follows its row.
        EXPECT_TRUE(tirages->isEnabled());
        EXPECT_FALSE(solutions->isEnabled());
        // Rows count from 0 and moves from 1, so row 6 is move 7, the last one, and row 2 below is
        // move 3.
        EXPECT_EQ(tirages->currentRow(), 6);
        EXPECT_EQ(tirages->item(0)->text(), QStringLiteral(" 1 ABCDEFG "));
        tirages->setCurrentRow(2);
        // setCurrentRow moves the selection but is not a mouse click, so the click handler is
        // called directly. It aligns the other list, shows the warning and renames the button.
        essais_qt::FenetreMontree<TModif>()->ListBoxTirageClick();
        EXPECT_EQ(solutions->currentRow(), 2);
        EXPECT_TRUE(gaffe->isVisibleTo(essais_qt::FenetreMontree<TModif>()));
        EXPECT_EQ(valide->text(), QString::fromUtf8("Modifie le tirage n° 3"));
        Capture(essais_qt::FenetreMontree<TModif>(), "modif");
        valide->click();
    });
    ModifieCoupPrecedent(nullptr, ModeModif::Tirage, *partie, resultats, *fichiers, services, modif, false);
    EXPECT_EQ(messages.demandes.back().texte, QString::fromUtf8("Êtes-vous sur de vouloir cette modification ?"));
    EXPECT_EQ(messages.demandes.back().defaut, QMessageBox::No);
    EXPECT_EQ(services.questions.back().titre, "R.A.Z. de l'arbitrage des coups 3 à 7 ?");
    // One entry for each validated pass, in order; the cancelled first pass left none.
    EXPECT_EQ(modif.apres, (std::vector<ModeModif>{ModeModif::Mot, ModeModif::Tirage}));
    EXPECT_EQ(partie->coupCourant, 2);
}

// Exports the game and then a list of tops without showing a file dialog, covering a normal
// export, a file that cannot be created and a cancelled choice.
TEST_F(FenetresFichiers, ExportsTexteParLaBoiteDeDialogue) {
    using namespace zozodurad::fichiers::fenetres;
    ResultatsParCoup resultats;
    std::string dossierPropose;
    // Builds the function that takes the place of the file dialog: it notes the folder proposed
    // and returns the given name, or no value for an empty name, as a cancelled dialog would.
    auto choix = [&](const std::string& nom) {
        // nom is captured by value because the returned lambda outlives this parameter; the
        // reference to dossierPropose is fine, as that variable lives as long as the test.
        return [&, nom](QWidget*, const std::string& d) -> std::optional<std::string> {
            dossierPropose = d;
            return nom.empty() ? std::nullopt : std::make_optional(nom);
        };
    };
    messages.reponses = {QMessageBox::No};
    // The target folder must already exist: the export does not create it, as the ENOENT case
    // below shows.
    std::filesystem::create_directories(Chemin("Exports"));
    EXPECT_TRUE(FileSaveTextClick(nullptr, *fichiers, *partie, resultats, "Kalimbor 7 - Club : x", {},
                                  choix(Chemin("Exports/partie.txt"))));
    // The folder is proposed before the choice and remembered after it: "Fichiers TXT" comes
    // first, then repertoireTxt takes the folder of the file actually chosen.
    EXPECT_EQ(dossierPropose, Chemin("Fichiers TXT"));
    EXPECT_EQ(fichiers->repertoireTxt, Chemin("Exports"));
    EXPECT_EQ(messages.demandes.back().texte, QStringLiteral("Indication du sous-top ?"));
    const auto texte = Octets("Exports/partie.txt");
    // The title is cut before its colon: "Kalimbor 7 - Club " is 18 characters, and with the two
    // bytes of the line ending that makes the 20 compared. Reading raw bytes keeps the carriage
    // return visible.
    EXPECT_EQ(std::string(texte.begin(), texte.begin() + 20), "Kalimbor 7 - Club \r\n");

    // The tops list leaves the folder as it was; a file that cannot be created is said.
    resultats[0].solutions.Insere(partie->coups[0].solution);
    resultats[0].nbPlacements = 1;
    // The folder Absent/x was never created, so opening the file fails with ENOENT and the message
    // must name the full path.
    EXPECT_FALSE(EnregTopItemClick(nullptr, *fichiers, resultats[0], false, choix(Chemin("Absent/x/tops.txt"))));
    EXPECT_EQ(messages.Textes().back(), QString::fromStdString(plateforme::MessageEchecEcriture(Chemin("Absent/x/tops.txt"), ENOENT)));
    EXPECT_TRUE(EnregTopItemClick(nullptr, *fichiers, resultats[0], false, choix(Chemin("Exports/tops.txt"))));
    EXPECT_EQ(fichiers->repertoireTxt, Chemin("Exports"));
    EXPECT_FALSE(EnregTopItemClick(nullptr, *fichiers, resultats[0], false, choix("")));
}

// The first two paths lie under /media and /run/media, where Linux desktops usually mount
// removable disks; the temporary folder is the counter-example. The test creates none of these
// files.
TEST(DisqueAmovible, LesMontagesAmoviblesSontReconnus) {
    using zozodurad::fichiers::fenetres::SurDisqueAmovible;
    EXPECT_TRUE(SurDisqueAmovible("/media/cle/Parties/x.CLP"));
    EXPECT_TRUE(SurDisqueAmovible("/run/media/arbitre/CLE/x.CLP"));
    EXPECT_FALSE(SurDisqueAmovible(std::filesystem::temp_directory_path().string() + "/x.CLP"));
}

// The game file dialogs keep their closing checks: a bad name or extension keeps them open.
TEST_F(FenetresFichiers, BoitesDeDialogueDesParties) {
    using namespace zozodurad::fichiers::fenetres;
    essais_qt::GardeModale garde;
    EcritOctets("Parties/notes.txt", {'x'});
    essais_qt::PendantModal([&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), QStringLiteral("SaveDialogParties"));
        d->selectFile(QString::fromStdString(Chemin("Parties/?mauvais")));
        // QFileDialog declares its accept as protected. Calling it through QDialog, where it is
        // public, still reaches the override by virtual dispatch, and so runs the closing checks.
        static_cast<QDialog*>(d)->accept();
        EXPECT_EQ(messages.Textes().back(), QStringLiteral("NOM de fichier INCORRECT"));
        // The refused name leaves the dialog open, which lets the next selection correct it within
        // the same call.
        EXPECT_TRUE(d->isVisible());
        d->selectFile(QString::fromStdString(Chemin("Parties/Bonne partie")));
        static_cast<QDialog*>(d)->accept();
    });
    const auto nom = DemandeNomPartie(nullptr, Chemin("Parties"), 2, false, "");
    ASSERT_TRUE(nom);
    // The extension was not typed: type 2, the club game, supplies .CLP.
    EXPECT_EQ(*nom, Chemin("Parties/Bonne partie.CLP"));

    essais_qt::PendantModal([&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->selectFile(QString::fromStdString(Chemin("Parties/notes.txt")));
        static_cast<QDialog*>(d)->accept();
        EXPECT_EQ(messages.demandes.back().titre, QStringLiteral("ERREUR lors de l'OUVERTURE d'une partie"));
        EXPECT_TRUE(d->isVisible());
        d->selectFile(QString::fromStdString(Chemin("Parties/Coupe.PAP")));
        static_cast<QDialog*>(d)->accept();
    });
    // Type 7 opens the dialog on all games, but the type returned belongs to the chosen file:
    // Coupe.PAP gives 3.
    const auto choix = ChoisitPartieAOuvrir(nullptr, Chemin("Parties"), 7);
    ASSERT_TRUE(choix);
    EXPECT_EQ(choix->first, Chemin("Parties/Coupe.PAP"));
    EXPECT_EQ(choix->second, 3);
}

// Each game type selects its own filter in the save dialog and in the open dialog, the TRAP's
// among them (the dialog shows the filters' texts with their spaces collapsed).
TEST_F(FenetresFichiers, LeTypeDePartieChoisitSonFiltre) {
    using namespace zozodurad::fichiers::fenetres;
    essais_qt::GardeModale garde;
    // Indexed by type minus 1. The seventh text groups the six extensions and is expected from the
    // open dialog alone.
    const char* const attendus[7] = {"Parties de Sim. Permanent ou Fédéral (*.SIP)", "Parties de club (*.CLP)",
                                     "Parties Attributives de Points (*.PAP)", "Parties de Tournoi Attributif de Points (*.TRP)",
                                     "Parties de tournoi Homologué (*.HOP)", "Parties InterClubs (*.INP)",
                                     "Toutes les parties (*.SIP *.CLP *.PAP *.TRP *.HOP *.INP)"};
    // The filter the next dialog shows selected, then the dialog cancelled.
    auto filtreMontre = [](QString& filtre) {
        // The inner lambda runs later, while the dialog is open, and writes through the reference.
        // The caller's string must therefore still exist when the dialog call is made.
        essais_qt::PendantModal([&filtre] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            filtre = d->selectedNameFilter();
            d->reject();
        });
    };
    for (int type = 1; type <= 7; ++type) {
        SCOPED_TRACE(attendus[type - 1]);
        // Saving needs one definite extension, so type 7, all games, is tried in the open dialog
        // alone.
        if (type <= 6) {
            QString enregistre;
            filtreMontre(enregistre);
            // The prepared step rejects the dialog, so no name comes back; the filter was read
            // just before that.
            EXPECT_FALSE(DemandeNomPartie(nullptr, Chemin("Parties"), type, false, ""));
            EXPECT_EQ(enregistre, QString::fromUtf8(attendus[type - 1])) << "Enregistrer sous";
        }
        QString ouvre;
        filtreMontre(ouvre);
        EXPECT_FALSE(ChoisitPartieAOuvrir(nullptr, Chemin("Parties"), type));
        EXPECT_EQ(ouvre, QString::fromUtf8(attendus[type - 1])) << "Ouverture";
    }
}

// The Qt services: the file side's messages through the platform's boxes, "Enregistrer sous..."
// through the save dialog in folder Parties.
TEST_F(FenetresFichiers, ServicesQtDuCoteFichiers) {
    // The two objects need each other: the services are built first because FichiersPartie takes
    // them in its constructor, and Attache then gives them the finished object.
    zozodurad::fichiers::fenetres::ServicesFichiersQt qt;
    FichiersPartie f(dossier, *partie, params, qt);
    qt.Attache(&f);
    f.cheminPartie = Chemin("Parties/Vide.CLP");
    EcritOctets("Parties/Vide.CLP", {});
    EcritJeu("Parties/Autre.CLP", *Jeu(TypePartie::Club, 2));
    f.cheminPartie = Chemin("Parties/Autre.CLP");
    // A valid game is loaded first, so that the refusal of the empty file comes after a success
    // with the same object.
    ASSERT_TRUE(f.ChargePartie());
    f.cheminPartie = Chemin("Parties/Vide.CLP");
    EXPECT_FALSE(f.ChargePartie());
    ASSERT_FALSE(messages.demandes.empty());
    // The message gives the bare file name, although cheminPartie holds a path with its folder.
    EXPECT_EQ(messages.demandes.back().texte, QStringLiteral("Le fichier Vide.CLP est vide (taille 0 octet)"));
    EXPECT_EQ(messages.demandes.back().titre, QStringLiteral("Attention !"));
    EXPECT_EQ(messages.demandes.back().icone, plateforme::qt::IconeMessage::Avertissement);

    essais_qt::GardeModale garde;
    essais_qt::PendantModal([&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // Both sides are made canonical, because a temporary folder may be reached through a
        // symbolic link and the same place would then have two spellings.
        EXPECT_EQ(QFileInfo(d->directory().absolutePath()).canonicalFilePath(),
                  QFileInfo(QString::fromStdString(Chemin("Parties"))).canonicalFilePath());
        d->selectFile(QString::fromStdString(Chemin("Parties/Sous un autre nom")));
        static_cast<QDialog*>(d)->accept();
    });
    // The save dialog opens inside this call, through the attached services. The name chosen has
    // no extension; the file is written with .CLP and becomes the current path.
    f.EnregistreSous(false);
    EXPECT_EQ(f.cheminPartie, Chemin("Parties/Sous un autre nom.CLP"));
    EXPECT_TRUE(Existe("Parties/Sous un autre nom.CLP"));
}
