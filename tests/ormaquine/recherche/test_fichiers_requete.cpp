// Query files of the expert tab: bytes written, lines read back, names.
#include <gtest/gtest.h>

#include "ormaquine/recherche/fichiers_requete.h"
#include "ormaquine/recherche/requetes.h"
#include "tests/ormaquine/recherche/fenetre_essais.h"

namespace rech = ormaquine::recherche;

namespace {

TEST(FichiersRequete, OctetsEtLignes) {
    EXPECT_EQ(rech::OctetsFichierRequete("SRC\r\n{\r\n}\r\n"), "SRC\r{\r}\r");
    EXPECT_EQ(rech::OctetsFichierRequete("A\r\n\r\nB"), "A\r\rB");  // an empty line stays
    const std::vector<std::string> attendu{"SRC", "{", "", "}"};
    for (const char* octets : {"SRC\r\n{\r\n\r\n}\r\n", "SRC\r{\r\r}\r", "SRC\n{\n\n}\n", "SRC\r\n{\r\r\n}"})
        EXPECT_EQ(rech::LignesFichierRequete(octets), attendu) << octets;
    EXPECT_EQ(rech::TexteMemoRequete("A\rB"), "A\r\nB\r\n");
    EXPECT_EQ(rech::NomFichierRequete("/d/requete.doc"), "/d/requete.doc.txt");
    EXPECT_EQ(rech::NomFichierRequete("/d/requete.TXT"), "/d/requete.TXT");
}

TEST(FichiersRequete, EnregistrerPuisImporter) {
    essais::DossierTemporaire d;
    const std::string memo = rech::TexteRequeteInitiale();
    ASSERT_TRUE(rech::EnregistreRequete(d / "q", memo).ok);
    const std::string octets = essais::LitTexte(d / "q.txt");
    EXPECT_EQ(octets.find('\n'), std::string::npos);
    const rech::LectureRequete lu = rech::ChargeRequete(d / "q.txt");
    ASSERT_TRUE(lu.ok);
    EXPECT_EQ(lu.texte, memo);
    // An empty memo writes nothing; a missing file loads nothing; a bad folder is reported.
    EXPECT_FALSE(rech::EnregistreRequete(d / "vide", "").ok);
    EXPECT_FALSE(std::filesystem::exists(d / "vide.txt"));
    EXPECT_FALSE(rech::ChargeRequete(d / "absent.txt").ok);
    EXPECT_EQ(rech::ChargeRequete(d / "absent.txt").message, "");
    EXPECT_NE(rech::EnregistreRequete("/inexistant-kb/q", memo).message, "");
}

// A query file saved by a UTF-8 editor, or with a UTF-8 line added: imported as the same query,
// not as "RequÃªte".
TEST(FichiersRequete, ImporterUnFichierUtf8) {
    essais::DossierTemporaire d;
    const std::string attendu = "TITRE \"Requ\xEAte \xE9l\xE9gante\";\r\nMOT { LETTRES OBLIGATOIRES \"\xC9\"; }\r\n";
    for (const std::string& octets : {std::string("TITRE \"Requ\xC3\xAAte \xC3\xA9l\xC3\xA9gante\";\nMOT { LETTRES OBLIGATOIRES \"\xC3\x89\"; }\n"),
                                     std::string("TITRE \"Requ\xEAte \xE9l\xE9gante\";\rMOT { LETTRES OBLIGATOIRES \"\xC3\x89\"; }\r")}) {
        d.Ecrit("q.txt", octets);
        const rech::LectureRequete lu = rech::ChargeRequete(d / "q.txt");
        ASSERT_TRUE(lu.ok);
        EXPECT_EQ(lu.texte, attendu) << octets;
    }
}

}  // namespace
