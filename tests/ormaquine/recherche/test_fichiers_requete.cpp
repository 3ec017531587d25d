// Query files of the expert tab: bytes written, lines read back, names.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "ormaquine/recherche/fichiers_requete.h"
#include "plateforme/cp1252.h"
#include "ormaquine/recherche/requetes.h"
#include "tests/ormaquine/recherche/fenetre_essais.h"
#include "tests/plateforme/echec_ecriture.h"

namespace rech = ormaquine::recherche;

namespace {

void EcritTexte(const std::string& chemin, const std::string& octets) { essais::EcritFichier(chemin, std::vector<uint8_t>(octets.begin(), octets.end())); }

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
    // An empty memo writes nothing; a missing file loads nothing, and says so; a bad folder is
    // reported.
    EXPECT_FALSE(rech::EnregistreRequete(d / "vide", "").ok);
    EXPECT_FALSE(std::filesystem::exists(d / "vide.txt"));
    EXPECT_FALSE(rech::ChargeRequete(d / "absent.txt").ok);
    EXPECT_NE(rech::ChargeRequete(d / "absent.txt").message.find("Le fichier n'existe pas."), std::string::npos);
    EXPECT_NE(rech::EnregistreRequete("/inexistant-kb/q", memo).message, "");
}

// The memo's text goes into the file in Windows-1252: its accents and the euro sign as their bytes;
// a character that code page lacks (a phonetic sign, a Greek letter pasted in) would become '?',
// so nothing is written, the message names the first one and its line, and the old file stays.
TEST(FichiersRequete, CaracteresHorsWindows1252NonEnregistres) {
    essais::DossierTemporaire d;
    const struct {
        const char* memo;
        const char* octets;  // the file written; nullptr: refused
        const char* message;
    } cas[] = {
        {"DST\r\n{TITRE \"Été à 5 € œuvé\";}\r\n", "DST\r{TITRE \"\xC9t\xE9 \xE0 5 \x80 \x9Cuv\xE9\";}\r", ""},
        {"SRC{LXD8;}\r\nDEF{PHONETIQUE \"ʃa\";}\r\n", nullptr,
         "La requête n'a pas été enregistrée : le caractère « ʃ » (ligne 2) n'existe pas dans le jeu Windows-1252 des "
         "fichiers de requête.\nRemplacez-le, puis enregistrez de nouveau : la requête reste dans la fenêtre."},
        {"DST{TITRE \"Ωmega ☃\";}", nullptr,
         "La requête n'a pas été enregistrée : 2 caractères, dont « Ω » (ligne 1), n'existent pas dans le jeu Windows-1252 "
         "des fichiers de requête.\nRemplacez-les, puis enregistrez de nouveau : la requête reste dans la fenêtre."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.memo);
        d.Ecrit("q.txt", "ancien");
        EXPECT_EQ(rech::RefusRequeteHorsWindows1252(c.memo), c.message);
        const rech::ResultatFichierRequete r = rech::EnregistreRequete(d / "q.txt", c.memo);
        EXPECT_EQ(r.ok, c.octets != nullptr);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(essais::LitTexte(d / "q.txt"), c.octets != nullptr ? c.octets : "ancien");
    }
}

// The same characters in a query run (the memo, or a field of the search form): refused the same
// way, naming the line or the field, since the search reads Windows-1252 and would look for '?'.
TEST(FichiersRequete, CaracteresHorsWindows1252NonLances) {
    EXPECT_EQ(rech::RefusLancementHorsWindows1252("SRC{LXD8;}\r\nDST{TITRE \"Été 5 € œuvé\";}"), "");
    EXPECT_EQ(rech::RefusLancementHorsWindows1252("SRC{LXD8;}\r\nDEF{PHONETIQUE \"ʃa\";}\r\n"),
              "La requête n'a pas été lancée : le caractère « ʃ » (ligne 2) n'existe pas dans le jeu Windows-1252 des "
              "requêtes.\nRemplacez-le, puis lancez-la de nouveau : la requête reste dans la fenêtre.");
    EXPECT_EQ(rech::RefusLancementHorsWindows1252("DST{TITRE \"Ωmega ☃\";}"),
              "La requête n'a pas été lancée : 2 caractères, dont « Ω » (ligne 1), n'existent pas dans le jeu Windows-1252 "
              "des requêtes.\nRemplacez-les, puis lancez-la de nouveau : la requête reste dans la fenêtre.");
    EXPECT_EQ(rech::RefusChampHorsWindows1252("Contient le texte", "chènevière"), "");
    EXPECT_EQ(rech::RefusChampHorsWindows1252("Contient le texte", "Ωmega"),
              "La requête n'a pas été lancée : le caractère « Ω » (champ « Contient le texte ») n'existe pas dans le jeu "
              "Windows-1252 des requêtes.\nRemplacez-le, puis lancez-la de nouveau : le formulaire garde ce qui a été saisi.");
    // A field's refusal names the field, for a character Windows-1252 lacks as for a pasted control.
    EXPECT_EQ(rech::RefusChampRequete("Contient le texte", "Ωmega"),
              rech::RefusChampHorsWindows1252("Contient le texte", "Ωmega"));
    EXPECT_EQ(rech::RefusChampRequete("Lettres parmi", "ABC"), "");
    EXPECT_EQ(rech::RefusChampRequete("Lettres parmi", std::string("AB\0C", 4)),
              "La requête n'a pas été lancée : le caractère invisible U+0000 (champ « Lettres parmi ») est un caractère "
              "de contrôle, qu'une requête ne peut pas contenir.\nRetirez-le, puis lancez-la de nouveau : le formulaire "
              "garde ce qui a été saisi.");
}

// Each character, typed alone in a title: refused by the run and the save exactly when it does not
// round-trip through Windows-1252 (never because the conversion happened to give something else
// than '?'), named so that a person sees it; one that is accepted is saved and imported back as
// typed.
TEST(FichiersRequete, TableDesCaracteresRefuses) {
    essais::DossierTemporaire d;
    const struct {
        const char* caractere;
        const char* nom;  // how the refusal names it; nullptr: accepted
    } cas[] = {
        {"Ω", "« Ω »"},
        {"€", nullptr},
        {"Œ", nullptr},
        {"œ", nullptr},
        {"‘", nullptr},
        {"’", nullptr},
        {"Ÿ", nullptr},
        {"é", nullptr},
        {"\xC2\xA0", nullptr},                     // no-break space
        {"😀", "« 😀 »"},                           // outside the BMP: one character, not two
        {"e\xCC\x81", "invisible U+0301"},          // é as e + a combining acute
        {"\xE2\x80\x8D", "invisible U+200D"},       // zero-width joiner
        {"\xC2\x81", "invisible U+0081"},           // the C1 control of an unassigned byte
        {"\xC2\x9D", "invisible U+009D"},
        {"\xC2\x85", "invisible U+0085"},
        {"−", "« − »"},                             // the minus sign, not the hyphen
        {"Ā", "« Ā »"},
        {"\xEF\xBF\xBD", "« \xEF\xBF\xBD »"},       // what a broken paste leaves (a lone surrogate)
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.caractere);
        const std::string memo = std::string("DST{TITRE \"A") + c.caractere + "\";}\r\n";
        const std::string lancement = rech::RefusLancementHorsWindows1252(memo);
        const std::string enregistrement = rech::RefusRequeteHorsWindows1252(memo);
        const std::string champ = rech::RefusChampHorsWindows1252("Contient le texte", memo);
        EXPECT_EQ(rech::CaractereHorsWindows1252(memo), c.nom == nullptr ? "" : std::string("le caractère ") + c.nom);
        if (c.nom == nullptr) {
            EXPECT_EQ(lancement, "");
            EXPECT_EQ(enregistrement, "");
            EXPECT_EQ(champ, "");
            // Saved, then imported: the same text.
            ASSERT_TRUE(rech::EnregistreRequete(d / "q.txt", memo).ok);
            const rech::LectureRequete l = rech::ChargeRequete(d / "q.txt");
            ASSERT_TRUE(l.ok) << l.message;
            EXPECT_EQ(plateforme::VersUtf8(l.texte), memo);
            continue;
        }
        const std::string nom = std::string("le caractère ") + c.nom + " (ligne 1) n'existe pas";
        EXPECT_NE(lancement.find(nom), std::string::npos) << lancement;
        EXPECT_NE(enregistrement.find(nom), std::string::npos) << enregistrement;
        EXPECT_NE(champ.find(std::string("le caractère ") + c.nom + " (champ « Contient le texte »)"), std::string::npos) << champ;
        d.Ecrit("refuse.txt", "ancien");
        EXPECT_FALSE(rech::EnregistreRequete(d / "refuse.txt", memo).ok);
        EXPECT_EQ(essais::LitTexte(d / "refuse.txt"), "ancien");
    }
}

// Save and import agree on every character: what the save writes, the import takes back as the
// same text; what the import would refuse (the control characters by which it tells a file that
// is no text) the save refuses first, before any file is written, naming it and its line; and so
// does the run, which would read it as no character typed (a NUL ending the query there).
TEST(FichiersRequete, EnregistrementImportEtLancementAccordes) {
    essais::DossierTemporaire d;
    const struct {
        std::string caractere;  // UTF-8
        const char* nom;        // how the refusal names it; nullptr: saved
    } cas[] = {
        {"\t", nullptr},
        {"é", nullptr},
        {"\x7E", nullptr},  // ~, the last of ASCII's printable characters
        {std::string(1, '\0'), "invisible U+0000"},
        {"\x01", "invisible U+0001"},
        {"\x08", "invisible U+0008"},
        {"\x0B", "invisible U+000B"},
        {"\x0C", "invisible U+000C"},
        {"\x1A", "invisible U+001A"},
        {"\x1B", "invisible U+001B"},
        {"\x1F", "invisible U+001F"},
        {"\x7F", "invisible U+007F"},
        {"\xC2\x81", "invisible U+0081"},  // no Windows-1252 character either
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(static_cast<unsigned char>(c.caractere[0])));
        const std::string memo = "SRC{LXD8;}\r\nDST{TITRE \"A" + c.caractere + "B\";}\r\n";
        d.Ecrit("q.txt", "ancien");
        const rech::ResultatFichierRequete r = rech::EnregistreRequete(d / "q.txt", memo);
        EXPECT_EQ(r.message, rech::RefusEnregistrementRequete(memo));
        const std::string lancement = rech::RefusLancementRequete(memo);
        if (c.nom == nullptr) {
            EXPECT_EQ(lancement, "");
            ASSERT_TRUE(r.ok) << r.message;
            const rech::LectureRequete l = rech::ChargeRequete(d / "q.txt");
            ASSERT_TRUE(l.ok) << l.message;
            EXPECT_EQ(plateforme::VersUtf8(l.texte), memo);
            continue;
        }
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(essais::LitTexte(d / "q.txt"), "ancien");
        EXPECT_NE(r.message.find(std::string("le caractère ") + c.nom + " (ligne 2)"), std::string::npos) << r.message;
        EXPECT_TRUE(lancement.starts_with(std::string("La requête n'a pas été lancée : le caractère ") + c.nom + " (ligne 2)"))
            << lancement;
        // Written anyway, the import would have refused it.
        d.Ecrit("force.txt", rech::OctetsFichierRequete(plateforme::DepuisUtf8(memo)));
        EXPECT_FALSE(rech::ChargeRequete(d / "force.txt").ok);
    }
    EXPECT_EQ(rech::RefusEnregistrementRequete("SRC{LXD8;}\r\nDST{TITRE \"A\x01" "B\";}"),
              "La requête n'a pas été enregistrée : le caractère invisible U+0001 (ligne 2) est un caractère de contrôle, "
              "qu'un fichier de requête ne peut pas contenir.\nRetirez-le, puis enregistrez de nouveau : la requête reste "
              "dans la fenêtre.");
    EXPECT_EQ(rech::RefusEnregistrementRequete("SRC{LXD8;}\r\nDST{TITRE \"A\x1B\x01\x7F\";}"),
              "La requête n'a pas été enregistrée : 3 caractères de contrôle, dont le caractère invisible U+001B (ligne 2), "
              "sont dans la requête : un fichier de requête ne peut pas en contenir.\nRetirez-les, puis enregistrez de "
              "nouveau : la requête reste dans la fenêtre.");
    EXPECT_EQ(rech::RefusLancementRequete(std::string("SRC{LXD8;}\0MOT{LONGUEUR 4;}", 27)),
              "La requête n'a pas été lancée : le caractère invisible U+0000 (ligne 1) est un caractère de contrôle, "
              "qu'une requête ne peut pas contenir.\nRetirez-le, puis lancez-la de nouveau : la requête reste dans la fenêtre.");
    EXPECT_EQ(rech::RefusLancementRequete("SRC{LXD8;}\r\nDST{TITRE \"A\x1B\x01\x7F\";}"),
              "La requête n'a pas été lancée : 3 caractères de contrôle, dont le caractère invisible U+001B (ligne 2), "
              "sont dans la requête : une requête ne peut pas en contenir.\nRetirez-les, puis lancez-la de nouveau : la "
              "requête reste dans la fenêtre.");
    // A character Windows-1252 lacks is said first, as before.
    EXPECT_EQ(rech::RefusLancementRequete("DST{TITRE \"\x01Ωmega\";}"), rech::RefusLancementHorsWindows1252("DST{TITRE \"\x01Ωmega\";}"));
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

// A file that is no query gives the memo nothing, and the message names the file, its folder and
// the cause in French, then says that nothing else changes: one case a cause.
TEST(FichiersRequete, FichiersQuiNeSontPasDesRequetes) {
    essais::DossierTemporaire d;
    const std::string requete = "SRC{LXD8;}\r\nDST{TITRE \"Autre\";}\r\n";
    const struct {
        const char* cas;
        std::function<void(const std::string& chemin)> prepare;
        const char* cause;
    } cas[] = {
        {"absent", [](const std::string&) {}, "Le fichier n'existe pas."},
        {"dossier", [](const std::string& c) { std::filesystem::create_directory(c); }, "C'est un dossier, pas un fichier."},
        {"fifo", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0600), 0); }, "C'est un tube nommé (FIFO), pas un fichier."},
        {"utf8_hors_windows1252",
         [](const std::string& c) { EcritTexte(c, "SRC{LXD8;}\nDST{TITRE \"Bonhomme \xE2\x98\x83 \xE2\x82\xAC\";}\n"); },
         "Il est écrit en UTF-8 avec un caractère que le jeu Windows-1252 des requêtes n'a pas (ligne 2)."},
        {"binaire", [](const std::string& c) { EcritTexte(c, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)); },
         "Ce n'est pas un fichier texte : il contient des octets de contrôle (ligne 2), il est peut-être endommagé."},
        {"vide", [](const std::string& c) { EcritTexte(c, ""); }, "Le fichier est vide."},
        {"blancs", [](const std::string& c) { EcritTexte(c, "  \r\n\t\r\n"); }, "Le fichier ne contient que des blancs."},
        {"enorme", [](const std::string& c) { EcritTexte(c, std::string((1u << 20) + 1, 'A')); },
         "Le fichier est bien trop gros pour une requête (1024 Ko ; une requête en fait au plus 1024)."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const std::string chemin = d / (std::string(c.cas) + ".txt");
        c.prepare(chemin);
        const rech::LectureRequete lu = rech::ChargeRequete(chemin);
        EXPECT_FALSE(lu.ok);
        EXPECT_EQ(lu.texte, "");
        EXPECT_EQ(lu.message, "La requête « " + std::string(c.cas) + ".txt » n'a pas pu être importée du dossier « " +
                                  std::string(d.Chemin()) + " » :\n" + c.cause +
                                  "\nLa requête en cours et les réponses affichées restent telles quelles.");
    }
    // A file the user may not read (which root always could: the refusal is the disk's).
    const std::string interdit = d / "interdit.txt";
    EcritTexte(interdit, requete);
    {
        essais::EchecLecture refus(EACCES, "interdit.txt");
        const rech::LectureRequete lu = rech::ChargeRequete(interdit);
        EXPECT_FALSE(lu.ok);
        EXPECT_NE(lu.message.find(":\nAccès refusé.\n"), std::string::npos) << lu.message;
    }
    // The same file readable is a query, whatever its line ends, its end-of-file mark or its
    // accents written in UTF-8.
    EXPECT_TRUE(rech::ChargeRequete(interdit).ok);
    EcritTexte(interdit, "DST{TITRE \"R\xC3\xA9sum\xC3\xA9 \xE2\x82\xAC\";}\r\x1A");
    const rech::LectureRequete lu = rech::ChargeRequete(interdit);
    ASSERT_TRUE(lu.ok) << lu.message;
    EXPECT_EQ(lu.texte, "DST{TITRE \"R\xE9sum\xE9 \x80\";}\r\n");
}

}  // namespace
