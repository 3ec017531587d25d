// The trash service pointed at a folder of the test: files move there, a name already there
// gets a number, a file that is not there is refused.
#include <gtest/gtest.h>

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
