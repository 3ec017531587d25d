// The main window's file commands reach the file side's windows: the saved-games browsers, the
// save dialogs, the text exports and the modification of an earlier move.
#include <QAction>
#include <QFileDialog>

#include "arbitrage/setup/fenetres/liste_parties.h"
#include "arbitrage/setup/fenetres/modif.h"
#include "tests/arbitrage/mainwindow/fenetres/aides_zozodurad.h"

namespace {

using namespace essais_zozodurad;
using MenuFichier = ProgrammeLance;

QAction* Action(TArbitre& f, const char* nom) {
    auto* a = f.findChild<QAction*>(QString::fromUtf8(nom));
    EXPECT_NE(a, nullptr) << nom;
    return a;
}

// Runs `action` on the file dialog that the next call opens (its object name checked).
void DansDialogue(const char* nom, std::function<void(QFileDialog*)> action) {
    essais_qt::PendantModal([nom, action] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr) << nom;
        EXPECT_EQ(d->objectName(), QString::fromUtf8(nom));
        action(d);
    });
}

TEST_F(MenuFichier, OuvrirEtSupprimerOuvrentLesListesDesParties) {
    TArbitre& f = l.Fenetre();
    bool ouvre = false, purger = false;
    essais_qt::PendantModal([&] {
        ouvre = ::Ouvre != nullptr && ::Ouvre->isVisible();
        if (::Ouvre != nullptr) ::Ouvre->reject();
    });
    Action(f, "FileOpenItem")->trigger();
    EXPECT_TRUE(ouvre);
    EXPECT_EQ(::Ouvre, nullptr);
    l.Session().Fichiers().partieModifiee = true;
    essais_qt::PendantModal([&] {
        purger = ::Purger != nullptr && ::Purger->isVisible();
        if (::Purger != nullptr) ::Purger->reject();
    });
    Action(f, "FileDeleteItem")->trigger();
    EXPECT_TRUE(purger);
    EXPECT_FALSE(l.Session().Fichiers().partieModifiee);
    // The game in service is still the one of the settings.
    EXPECT_TRUE(l.Session().Fichiers().cheminPartie.ends_with(kPartieEssai));
}

TEST_F(MenuFichier, EnregistrerSousUneCopieEtEnregistrer) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    // A copy: written under its name, the game keeps its own file.
    DansDialogue("SaveDialogParties", [&](QFileDialog* dlg) {
        dlg->selectFile(QString::fromStdString(d / "Parties/Copie"));
        static_cast<QDialog*>(dlg)->accept();
    });
    Action(f, "FileSaveCopyAsItem")->trigger();
    EXPECT_TRUE(fs::exists(d / "Parties/Copie.CLP"));
    EXPECT_TRUE(s.Fichiers().cheminPartie.ends_with(kPartieEssai));
    // Under a new name: the game goes on in the new file.
    DansDialogue("SaveDialogParties", [&](QFileDialog* dlg) {
        dlg->selectFile(QString::fromStdString(d / "Parties/Nouvelle"));
        static_cast<QDialog*>(dlg)->accept();
    });
    Action(f, "FileSaveAsItem")->trigger();
    EXPECT_EQ(s.Fichiers().cheminPartie, d / "Parties/Nouvelle.CLP");
    // "Enregistrer" writes the game where it now lives.
    s.partie->coups[0].tire = 1;
    std::strcpy(s.partie->coups[0].tirage, "ABCDEFG");
    Action(f, "FileSaveItem")->trigger();
    Partie relue;
    ASSERT_EQ(relue.LitFichier((d / "Parties/Nouvelle.CLP").c_str()), 0);
    EXPECT_STREQ(relue.coups[0].tirage, "ABCDEFG");
    EXPECT_EQ(LitReglagesEssai(d.Reglages_()).cheminPartie, d / "Parties/Nouvelle.CLP");
}

TEST_F(MenuFichier, ExportsTexteDeLaPartieEtDesTops) {
    TArbitre& f = l.Fenetre();
    DansDialogue("SaveTxt", [&](QFileDialog* dlg) {
        dlg->selectFile(QString::fromStdString(d / "partie.txt"));
        static_cast<QDialog*>(dlg)->accept();
    });
    messages.reponses.push_back(QMessageBox::No);  // no sub-tops
    Action(f, "FileSaveTextItem")->trigger();
    EXPECT_FALSE(essais::LitFichier(d / "partie.txt").empty());
    // The tops of the move: the dialog opens in the exports folder; cancelled, nothing written.
    bool vu = false;
    DansDialogue("SaveTxt", [&](QFileDialog* dlg) {
        vu = true;
        dlg->reject();
    });
    Action(f, "EnregTopItem")->trigger();
    EXPECT_TRUE(vu);
}

TEST_F(MenuFichier, ModifierUnCoupPrecedentOuvreLaModification) {
    TArbitre& f = l.Fenetre();
    for (const char* nom : {"ModifTirage", "ModifMot"}) {
        bool ouverte = false;
        essais_qt::PendantModal([&] {
            ouverte = ::Modif != nullptr && ::Modif->isVisible();
            if (::Modif != nullptr) ::Modif->BFermeClick();
        });
        Action(f, nom)->trigger();
        EXPECT_TRUE(ouverte) << nom;
        EXPECT_EQ(::Modif, nullptr);
    }
}

}  // namespace
