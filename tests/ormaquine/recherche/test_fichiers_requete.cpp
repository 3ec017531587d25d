// Query files of the expert tab: bytes written, lines read back, names.
#include <gtest/gtest.h>

#include "ormaquine/recherche/fichiers_requete.h"
#include "ormaquine/recherche/requetes.h"
#include "tests/ormaquine/recherche/fenetre_essais.h"

namespace of = ormaquine::fenetre;

namespace {

TEST(FichiersRequete, OctetsEtLignes) {
    EXPECT_EQ(of::OctetsFichierRequete("SRC\r\n{\r\n}\r\n"), "SRC\r{\r}\r");
    EXPECT_EQ(of::OctetsFichierRequete("A\r\n\r\nB"), "A\r\rB");  // an empty line stays
    const std::vector<std::string> attendu{"SRC", "{", "", "}"};
    for (const char* octets : {"SRC\r\n{\r\n\r\n}\r\n", "SRC\r{\r\r}\r", "SRC\n{\n\n}\n", "SRC\r\n{\r\r\n}"})
        EXPECT_EQ(of::LignesFichierRequete(octets), attendu) << octets;
    EXPECT_EQ(of::TexteMemoRequete("A\rB"), "A\r\nB\r\n");
    EXPECT_EQ(of::NomFichierRequete("/d/requete.doc"), "/d/requete.doc.txt");
    EXPECT_EQ(of::NomFichierRequete("/d/requete.TXT"), "/d/requete.TXT");
}

TEST(FichiersRequete, EnregistrerPuisImporter) {
    essais::DossierTemporaire d;
    const std::string memo = of::TexteRequeteInitiale();
    ASSERT_TRUE(of::EnregistreRequete(d / "q", memo).ok);
    const std::string octets = essais::LitTexte(d / "q.txt");
    EXPECT_EQ(octets.find('\n'), std::string::npos);
    const of::LectureRequete lu = of::ChargeRequete(d / "q.txt");
    ASSERT_TRUE(lu.ok);
    EXPECT_EQ(lu.texte, memo);
    // An empty memo writes nothing; a missing file loads nothing; a bad folder is reported.
    EXPECT_FALSE(of::EnregistreRequete(d / "vide", "").ok);
    EXPECT_FALSE(std::filesystem::exists(d / "vide.txt"));
    EXPECT_FALSE(of::ChargeRequete(d / "absent.txt").ok);
    EXPECT_EQ(of::ChargeRequete(d / "absent.txt").message, "");
    EXPECT_NE(of::EnregistreRequete("/inexistant-kb/q", memo).message, "");
}

}  // namespace
