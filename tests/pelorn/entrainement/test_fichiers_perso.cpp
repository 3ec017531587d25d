#include <gtest/gtest.h>

#include <filesystem>

#include "pelorn/entrainement/fichiers_perso.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "tests/outils/aides_essais.h"

using namespace pelorn;

TEST(FichiersPerso, ListeNettoyageEtSuppressionDansLeDossierSeulement) {
    essais::DossierTemporaire d;
    std::filesystem::create_directories(d / "Perso");
    const std::string perso = d / "Perso";
    ASSERT_TRUE(EcritListe(perso + "/Mots.TXT", {"abc", "\xC9T\xC9", "ARBRE-VERT", "AI"}));
    ASSERT_TRUE(EcritListe(perso + "/autre.txt", {"ZOO"}));
    ASSERT_TRUE(EcritListe(perso + "/image.bmp", {"X"}));
    ASSERT_TRUE(EcritListe(d / "garde.txt", {"X"}));
    const auto l = ListeFichiersPerso(perso);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].nom, "Mots");
    EXPECT_EQ(l[1].nom, "autre");
    // Lower-case letters are dropped, accents folded, a hyphen ends nothing but is dropped.
    EXPECT_EQ(NettoieLignes({"abc", "\xC9T\xC9", "ARBRE-VERT", "A", "AI"}), (ListeTirages{"ETE", "ARBREVERT", "AI"}));
    std::string erreur;
    for (const char* refuse : {"../garde.txt", "..", "", "sous/x.txt"}) {
        EXPECT_FALSE(SupprimeFichierPerso(perso, refuse, erreur)) << refuse;
        EXPECT_FALSE(erreur.empty());
    }
    EXPECT_TRUE(std::filesystem::exists(d / "garde.txt"));
    EXPECT_FALSE(SupprimeFichierPerso(perso, "absent.txt", erreur));
    EXPECT_TRUE(SupprimeFichierPerso(perso, "autre.txt", erreur));
    EXPECT_EQ(ListeFichiersPerso(perso).size(), 1u);
}

namespace {
void Ecrit(const std::string& chemin, std::string_view texte) {
    essais::EcritFichier(chemin, std::vector<uint8_t>(texte.begin(), texte.end()));
}
}  // namespace

// A personal file written in UTF-8 gives the draws of its words, as the Windows-1252 file would.
TEST(FichiersPerso, FichierEnUtf8) {
    essais::DossierTemporaire d;
    const std::string utf8 = d / "Utf8.txt", bom = d / "Bom.txt";
    Ecrit(utf8, "\xC3\x89T\xC3\x89\r\nma\xC3\xAFs\r\n");
    Ecrit(bom, "\xEF\xBB\xBF\xC3\x89T\xC3\x89\r\n");
    ListeTirages lignes;
    ASSERT_TRUE(LitListe(utf8, lignes));
    EXPECT_EQ(lignes, (ListeTirages{"\xC9T\xC9", "ma\xEFs"}));
    for (const std::string& chemin : {utf8, bom}) {
        ListesPelorn l(d.Chemin());
        ASSERT_TRUE(l.ChargeFichierPerso(chemin)) << chemin;
        ASSERT_FALSE(l.perso.empty());
        EXPECT_EQ(l.perso[0], "EET") << chemin;
    }
}

// A character Windows-1252 lacks (an emoji, a Polish letter) never becomes a joker of a draw:
// its line is left out; a '?' the player wrote stays a joker, and the other lines keep their
// order, in a file of UTF-8 and Windows-1252 lines alike.
TEST(FichiersPerso, CaractereSansEquivalentPasUnJoker) {
    essais::DossierTemporaire d;
    const std::string chemin = d / "Melange.txt";
    Ecrit(chemin, "CAF\xC3\x89\xE2\x98\x95\r\n\xC5\x81\xC3\x93" "D\xC5\xB9\r\n\xC3\x89T\xC3\x89\r\nMA?S\r\n\xC9T\xC9S\r\n");
    ListesPelorn l(d.Chemin());
    ASSERT_TRUE(l.ChargeFichierPerso(chemin));
    EXPECT_EQ(l.perso, (ListeTirages{"EET", "?AMS", "EEST"}));
    EXPECT_EQ(l.compteursPerso[3], 1);
    EXPECT_EQ(l.compteursPerso[4], 2);
    EXPECT_EQ(l.compteursPerso[5], 0);
}
