/*
 * Checks how names written in the check list become paths inside the installation, and how
 * leftover temporary files are removed. CheminRelatif turns a listed name into a clean relative
 * path or refuses it on its text alone. CheminInstalle also looks at the disk: it finds existing
 * entries whatever their case and refuses links that lead outside or nowhere. NettoieTemporaires
 * recognises the files that CreeTemporaire makes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>

#include "tests/plateforme/dossier_temporaire.h"
#include "vesperon/mise_a_jour/installation.h"
#include "vesperon/mise_a_jour/chemins.h"

namespace {

using vesperon::CheminRelatif;

// Refusal does not depend on where the path would end: "a/../b" stays inside and is refused all
// the same. Names made only of dots and spaces are refused too, such as "..." or ". .".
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
    // Program names lose their .exe whatever their case, and empty or "." parts disappear. An
    // accent gives the same UTF-8 name whether the list holds the single byte E8 or UTF-8. Two
    // dots inside a name, as in "a..b", are accepted.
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
    // An existing entry keeps its case on disk, so an update replaces the file instead of adding a
    // second one beside it. A name not found keeps the case of the list.
    EXPECT_EQ(vesperon::CheminInstalle(rep, "razuvir\\liste.DWL"), rep + "/Razuvir/Liste.dwl");
    EXPECT_EQ(vesperon::CheminInstalle(rep, "Nouveau\\b.txt"), rep + "/Nouveau/b.txt");
    // A link inside the installation that leads out of it is not followed.
    std::filesystem::create_directories(Chemin("dehors"));
    std::filesystem::create_directory_symlink(Chemin("dehors"), rep + "/lien");
    EXPECT_FALSE(vesperon::CheminInstalle(rep, "lien\\a.txt"));
    // The target does not exist: a link to a file is refused even when nothing is there yet.
    std::filesystem::create_symlink(Chemin("dehors/f"), rep + "/lienfichier");
    EXPECT_FALSE(vesperon::CheminInstalle(rep, "lienfichier"));
    EXPECT_FALSE(vesperon::CheminInstalle(rep, "..\\dehors\\a.txt"));
    // Each refusal says why.
    std::string raison;
    EXPECT_FALSE(vesperon::CheminInstalle(rep, "lien\\a.txt", &raison));
    EXPECT_EQ(raison, "le chemin sort du dossier d'installation (lien symbolique)");
    EXPECT_FALSE(vesperon::CheminInstalle(rep, "C:\\a.txt", &raison));
    EXPECT_EQ(raison, "lecteur ou « : » dans le chemin");
    // A folder link to nothing: refused with its reason, not left to fail later.
    std::filesystem::create_directory_symlink(Chemin("nulle part"), rep + "/perdu");
    EXPECT_FALSE(vesperon::CheminInstalle(rep, "perdu\\a.txt", &raison));
    EXPECT_EQ(raison, "un dossier du chemin est un lien symbolique vers rien");
}

TEST_F(CheminsInstalles, TemporairesDUnTransfertInterrompuRetires) {
    const std::string rep = Chemin("install");
    std::filesystem::create_directories(rep + "/Razuvir");
    // The temporary is made in the folder of its target, so the cleaning has to go down into
    // subfolders. The target itself need not exist, as with Kalimbor below.
    const std::string t1 = vesperon::CreeTemporaire(rep + "/Razuvir/Liste.dwl");
    const std::string t2 = vesperon::CreeTemporaire(rep + "/Kalimbor");
    ASSERT_FALSE(t1.empty());
    std::ofstream(rep + "/.cache.vesperon-trop-long") << "x";  // not one of ours: kept
    std::ofstream(rep + "/Razuvir/Liste.dwl") << "x";
    std::vector<std::string> retires = vesperon::NettoieTemporaires(rep);
    // The order in which folders are walked is not fixed, so both lists are sorted before they are
    // compared.
    std::sort(retires.begin(), retires.end());
    std::vector<std::string> attendus{t1, t2};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(retires, attendus);
    EXPECT_TRUE(std::filesystem::exists(rep + "/.cache.vesperon-trop-long"));
    EXPECT_TRUE(std::filesystem::exists(rep + "/Razuvir/Liste.dwl"));
}

}  // namespace
