/*
 * Runs the personal word-list helpers on a real temporary folder: listing, cleaning of lines, then
 * deletion, which must not reach outside the folder given.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "pelorn/training/fichiers_perso.h"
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
    // The extension matches in either case and the .bmp is left out. Mots precedes autre, an order
    // that ignoring case would reverse.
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
    // This file sits one level above perso, where "../garde.txt" points.
    EXPECT_TRUE(std::filesystem::exists(d / "garde.txt"));
    EXPECT_FALSE(SupprimeFichierPerso(perso, "absent.txt", erreur));
    EXPECT_TRUE(SupprimeFichierPerso(perso, "autre.txt", erreur));
    EXPECT_EQ(ListeFichiersPerso(perso).size(), 1u);
}
