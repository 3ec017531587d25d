// The trash service pointed at a folder of the test: files move there, a name already there
// gets a number, a file that is not there is refused.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "plateforme/qt/corbeille.h"
#include "tests/plateforme/dossier_temporaire.h"

class Corbeille : public DossierTemporaire {
protected:
    void TearDown() override {
        plateforme::qt::FixeDossierCorbeille("");
        DossierTemporaire::TearDown();
    }
};

TEST_F(Corbeille, LesFichiersVontDansLeDossierDeLEssai) {
    plateforme::qt::FixeDossierCorbeille(Chemin("corbeille"));
    EXPECT_EQ(plateforme::qt::DossierCorbeille(), Chemin("corbeille"));
    Ecrit("Partie (N°1).TRP", "un");
    ASSERT_TRUE(plateforme::qt::EnvoieCorbeille(Chemin("Partie (N°1).TRP")));
    Ecrit("Partie (N°1).TRP", "deux");
    ASSERT_TRUE(plateforme::qt::EnvoieCorbeille(Chemin("Partie (N°1).TRP")));
    EXPECT_FALSE(std::filesystem::exists(Chemin("Partie (N°1).TRP")));
    EXPECT_EQ(Lit("corbeille/Partie (N°1).TRP"), "un");
    EXPECT_EQ(Lit("corbeille/Partie (N°1) (2).TRP"), "deux");
    EXPECT_FALSE(plateforme::qt::EnvoieCorbeille(Chemin("absent.CLP")));
    std::filesystem::create_directories(Chemin("dossier"));
    EXPECT_FALSE(plateforme::qt::EnvoieCorbeille(Chemin("dossier"))) << "only files go to the trash";
}

// An account whose ~/.local/share does not exist yet: the trash is made there (files and info),
// the file goes into it with its restore record, and nothing is left in the current folder.
TEST_F(Corbeille, LaCorbeilleDeLUtilisateurEstCreeeQuandElleManque) {
    namespace fs = std::filesystem;
    const std::string home = Chemin("maison"), donnees = home + "/.local/share";
    fs::create_directories(home);
    fs::create_directories(Chemin("programme/Parties"));
    const char* ancienHome = ::getenv("HOME");
    const char* ancienneDonnee = ::getenv("XDG_DATA_HOME");
    const std::string gardeHome = ancienHome ? ancienHome : "", gardeDonnees = ancienneDonnee ? ancienneDonnee : "";
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", donnees.c_str(), 1);
    const fs::path courant = fs::current_path();
    fs::current_path(Chemin("programme"));
    Ecrit("programme/Parties/Vieille.CLP", "partie");
    const bool envoye = plateforme::qt::EnvoieCorbeille(Chemin("programme/Parties/Vieille.CLP"));
    fs::current_path(courant);
    if (ancienHome) ::setenv("HOME", gardeHome.c_str(), 1);
    else ::unsetenv("HOME");
    if (ancienneDonnee) ::setenv("XDG_DATA_HOME", gardeDonnees.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(envoye);
    EXPECT_FALSE(fs::exists(Chemin("programme/Parties/Vieille.CLP")));
    EXPECT_EQ(Lit("maison/.local/share/Trash/files/Vieille.CLP"), "partie");
    EXPECT_TRUE(fs::exists(donnees + "/Trash/info/Vieille.CLP.trashinfo"));
    EXPECT_EQ(fs::status(donnees + "/Trash").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(Chemin("programme/files")));
    EXPECT_FALSE(fs::exists(Chemin("programme/info")));
}
