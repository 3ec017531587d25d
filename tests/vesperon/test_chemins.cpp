#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/plateforme/dossier_temporaire.h"
#include "vesperon/logique/chemins.h"

namespace {

using vesperon::CheminRelatif;

TEST(Chemins, ChaqueFormeDeSortieRefusee) {
    for (const char* faux : {"", "\\", "/etc/passwd", "\\Windows\\win.ini", "C:\\Windows\\win.ini", "C:a.txt",
                             "\\\\serveur\\partage\\a", "..", "..\\a", "a\\..\\..\\b", "a/../b", "a\\..", "...",
                             ".. ", ". .", "a\\.. \\b", "a\x01.txt", "a\nb", ".", "\\.\\"})
        EXPECT_FALSE(CheminRelatif(faux)) << faux;
}

TEST(Chemins, NomsDeLaListeVersNosFichiers) {
    struct Cas {
        const char* liste;
        const char* installe;
    };
    const Cas cas[] = {
        {"Vesperon7.exe", "Vesperon7"},
        {"VESPERON7.EXE", "Vesperon7"},
        {"_Vesperon7.exe", "_Vesperon7"},
        {"Kalimbor.exe", "Kalimbor"},
        {"Razuvir\\LXD8 Complet.dwl", "Razuvir/LXD8 Complet.dwl"},
        {".\\Razuvir\\\\a.dwl", "Razuvir/a.dwl"},
        {"Param\xE8tres\\Standard.Trivo", "Paramètres/Standard.Trivo"},
        {"Paramètres\\Standard.Trivo", "Paramètres/Standard.Trivo"},
        {"Aide\\Html\\index.htm", "Aide/Html/index.htm"},
        {"a..b\\c.d", "a..b/c.d"},
    };
    for (const Cas& c : cas) {
        const auto r = CheminRelatif(c.liste);
        ASSERT_TRUE(r) << c.liste;
        EXPECT_EQ(*r, c.installe) << c.liste;
    }
    EXPECT_EQ(vesperon::CheminServeurFichier("Razuvir\\LXD8 Complet.dwl"), "/files/prive/kalimbor7.lxd8/Razuvir/LXD8 Complet.dwl");
}

class CheminsInstalles : public DossierTemporaire {};

TEST_F(CheminsInstalles, ResteDansLeDossierEtTrouveLaCasse) {
    const std::string rep = Chemin("install");
    std::filesystem::create_directories(rep + "/Razuvir");
    std::ofstream(rep + "/Razuvir/Liste.dwl") << "x";
    EXPECT_EQ(vesperon::CheminInstalle(rep, "razuvir\\liste.DWL"), rep + "/Razuvir/Liste.dwl");
    EXPECT_EQ(vesperon::CheminInstalle(rep, "Nouveau\\b.txt"), rep + "/Nouveau/b.txt");
    // A link inside the installation that leads out of it is not followed.
    std::filesystem::create_directories(Chemin("dehors"));
    std::filesystem::create_directory_symlink(Chemin("dehors"), rep + "/lien");
    EXPECT_FALSE(vesperon::CheminInstalle(rep, "lien\\a.txt"));
    std::filesystem::create_symlink(Chemin("dehors/f"), rep + "/lienfichier");
    EXPECT_FALSE(vesperon::CheminInstalle(rep, "lienfichier"));
    EXPECT_FALSE(vesperon::CheminInstalle(rep, "..\\dehors\\a.txt"));
}

}  // namespace
