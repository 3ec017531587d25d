#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "dossier_temporaire.h"
#include "echec_ecriture.h"
#include "plateforme/cp1252.h"
#include "plateforme/ini.h"

namespace {

using namespace plateforme;
namespace fs = std::filesystem;

using Ini = DossierTemporaire;

// Windows-1252 spellings of the accented names used below.
const std::string kFenetre = "Fen\xEAtre";
const std::string kParametre = "Param\xE8tre";

TEST_F(Ini, FichierAbsentDonneLesDefautsEtRienNEstEcritSansEnregistre) {
    {
        FichierIni ini(Chemin("Zozodurad.ini"));
        EXPECT_TRUE(ini.Lisible());
        EXPECT_EQ(ini.LitChaine("Fichier", "Partie Arbitr\xE9" "e", "\xA0"), "\xA0");
        EXPECT_EQ(ini.LitEntier(kFenetre, "Chrono.Haut", 25), 25);
        EXPECT_TRUE(ini.LitBooleen(kFenetre, "F2 Fermeture", true));
        EXPECT_FALSE(ini.SectionExiste("Fichier"));
        EXPECT_TRUE(ini.Sections().empty());
        EXPECT_TRUE(ini.EcritEntier(kFenetre, "Chrono.Haut", 30));
        EXPECT_TRUE(ini.Modifie());
    }  // destroyed without Enregistre: nothing written
    EXPECT_FALSE(fs::exists(Chemin("Zozodurad.ini")));
}

TEST(LitEntierIni, FormesAcceptees) {
    struct Cas {
        const char* texte;
        std::optional<int32_t> valeur;
    } const cas[] = {
        {"12", 12}, {" -5\t", -5}, {"+7", 7}, {"0", 0}, {"-0", 0},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"2147483648", std::nullopt},
        {"99999999999", std::nullopt}, {"0x10", 16}, {"0X7fffffff", 2147483647}, {"0xFFFFFFFF", -1},
        {"0x100000000", std::nullopt}, {"-0x10", -16}, {"$1F", 31}, {"$", std::nullopt},
        {"0x", std::nullopt}, {"", std::nullopt}, {"  ", std::nullopt}, {"-", std::nullopt},
        {"1.5", std::nullopt}, {"12abc", std::nullopt}, {"0x1G", std::nullopt}, {"1 2", std::nullopt},
        {"abc", std::nullopt}, {"1F", std::nullopt},
    };
    for (const auto& c : cas) EXPECT_EQ(LitEntierIni(c.texte), c.valeur) << '"' << c.texte << '"';
}

// A file written by hand: LF and CR LF mixed, odd spacing, comments, a line without '=', a
// key outside any section, a section given twice, quotes, bad numbers.
const std::string kFichierALaMain =
    "; r\xE9glages \xE9" "crits \xE0 la main\n"
    "orpheline=1\n"
    "[Fichier]\n"
    "  Param\xE8tre   =   Param\xE8tres/LXD 8 Standard.KB7   \n"
    "Partie Arbitr\xE9" "e=\xA0\n"
    "ligne sans \xE9gal\n"
    "\n"
    "[ Fen\xEAtre ]\r\n"
    "Principale.Haut = -999\r\n"
    "Principale.Gauche=0x10\n"
    "Chrono.Haut=$1F\n"
    "Choix.Haut=abc\n"
    "Choix.Gauche=\n"
    "F2 Fermeture=0\n"
    "F12 Fermeture=7\n"
    "Sac.Haut=99999999999\n"
    "Serveur=\"  http://exemple/  \"\n"
    "Guillemet='seul\n"
    "[FICHIER]\n"
    "R\xE9pertoire TXT=Fichiers TXT\n"
    "Param\xE8tre=second";  // no line end at the end of the file

TEST_F(Ini, LectureDUnFichierEcritALaMain) {
    Ecrit("Zozodurad.ini", kFichierALaMain);
    const FichierIni ini(Chemin("Zozodurad.ini"));
    EXPECT_EQ(ini.LitChaine("Fichier", kParametre, ""), "Param\xE8tres/LXD 8 Standard.KB7");
    EXPECT_EQ(ini.LitChaine("FICHIER", "PARAM\xC8TRE", ""), "Param\xE8tres/LXD 8 Standard.KB7");
    EXPECT_EQ(ini.LitChaine("fichier", "partie arbitr\xC9" "e", "d"), "\xA0");  // 0xA0 is no blank
    EXPECT_EQ(ini.LitChaine("Fichier", "R\xC9PERTOIRE TXT", ""), "Fichiers TXT");  // second part
    EXPECT_EQ(ini.LitChaine("Fichier", "ligne sans \xE9gal", "d"), "d");
    EXPECT_EQ(ini.LitChaine("", "orpheline", "d"), "d");
    EXPECT_EQ(ini.LitChaine(kFenetre, "Serveur", ""), "  http://exemple/  ");
    EXPECT_EQ(ini.LitChaine(kFenetre, "Guillemet", ""), "'seul");

    struct Entier {
        const char* cle;
        int32_t attendu;
    } const entiers[] = {
        {"Principale.Haut", -999}, {"Principale.Gauche", 16}, {"Chrono.Haut", 31},
        {"Choix.Haut", -1}, {"Choix.Gauche", -1}, {"Sac.Haut", -1}, {"Absente", -1},
    };
    for (const auto& e : entiers) EXPECT_EQ(ini.LitEntier("FEN\xCATRE", e.cle, -1), e.attendu) << e.cle;

    EXPECT_FALSE(ini.LitBooleen(kFenetre, "F2 Fermeture", true));
    EXPECT_TRUE(ini.LitBooleen(kFenetre, "F12 Fermeture", false));
    EXPECT_TRUE(ini.LitBooleen(kFenetre, "Choix.Haut", true));  // garbage: the default
    EXPECT_FALSE(ini.LitBooleen(kFenetre, "Choix.Haut", false));

    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Fichier", kFenetre}));
    EXPECT_EQ(ini.Cles("fichier"),
              (std::vector<std::string>{kParametre, "Partie Arbitr\xE9" "e", "R\xE9pertoire TXT"}));
    EXPECT_TRUE(ini.CleExiste("FICHIER", "r\xE9pertoire txt"));
    EXPECT_FALSE(ini.SectionExiste("Testeur"));
}

TEST_F(Ini, ReecritureGardeCommentairesEtOrthographe) {
    Ecrit("Zozodurad.ini",
          "; en-t\xEAte\n"
          "[Fichier]\n"
          "Param\xE8tre = ancien\n"
          "; commentaire de la section\n"
          "\n"
          "; annonce la suivante\n"
          "[Testeur]\n"
          "Serveur=http://exemple/\n");
    FichierIni ini(Chemin("Zozodurad.ini"));
    EXPECT_TRUE(ini.EcritChaine("FICHIER", "PARAM\xC8TRE", "nouveau"));  // spelling kept
    EXPECT_TRUE(ini.EcritChaine("fichier", "Partie Arbitr\xE9" "e", "\xA0"));
    EXPECT_TRUE(ini.EcritBooleen(kFenetre, "Principale.Maximized", true));
    EXPECT_TRUE(ini.EcritEntier(kFenetre, "Principale.Haut", -999));
    EXPECT_TRUE(ini.EcritBooleen(kFenetre, "F2 Fermeture", false));
    ASSERT_TRUE(ini.Enregistre());
    EXPECT_FALSE(ini.Modifie());
    EXPECT_EQ(Lit("Zozodurad.ini"),
              "; en-t\xEAte\r\n"
              "[Fichier]\r\n"
              "Param\xE8tre=nouveau\r\n"
              "Partie Arbitr\xE9" "e=\xA0\r\n"
              "; commentaire de la section\r\n"
              "\r\n"
              "; annonce la suivante\r\n"
              "[Testeur]\r\n"
              "Serveur=http://exemple/\r\n"
              "\r\n"
              "[Fen\xEAtre]\r\n"
              "Principale.Maximized=1\r\n"
              "Principale.Haut=-999\r\n"
              "F2 Fermeture=0\r\n");

    const FichierIni relu(Chemin("zozodurad.INI"));  // the same file whatever the case
    EXPECT_EQ(relu.Chemin(), Chemin("Zozodurad.ini"));
    EXPECT_EQ(relu.LitChaine("Fichier", kParametre, ""), "nouveau");
    EXPECT_TRUE(relu.LitBooleen(kFenetre, "Principale.Maximized", false));
    EXPECT_EQ(relu.LitEntier(kFenetre, "Principale.Haut", 0), -999);
}

TEST_F(Ini, EffacementsDeClesEtDeSections) {
    Ecrit("a.ini",
          "[A]\nx=1\ny=2\n; dans A\n[B]\nz=3\n[a]\nX=4\nw=5\n");
    FichierIni ini(Chemin("a.ini"));
    ini.EffaceCle("a", "X");  // both occurrences, in both parts of the section
    EXPECT_FALSE(ini.CleExiste("A", "x"));
    EXPECT_EQ(ini.Cles("A"), (std::vector<std::string>{"y", "w"}));
    ini.EffaceSection("A");
    EXPECT_FALSE(ini.SectionExiste("a"));
    ini.EffaceCle("B", "absente");
    ini.EffaceSection("absente");
    ASSERT_TRUE(ini.Enregistre());
    EXPECT_EQ(Lit("a.ini"), "[B]\r\nz=3\r\n");
}

TEST_F(Ini, EcrituresRefuseesEtValeursSurUneLigne) {
    FichierIni ini(Chemin("a.ini"));
    EXPECT_FALSE(ini.EcritChaine("", "cle", "v"));
    EXPECT_FALSE(ini.EcritChaine("a]b", "cle", "v"));
    EXPECT_FALSE(ini.EcritChaine("a\nb", "cle", "v"));
    for (const char* cle : {"", "  ", "a=b", ";cle", "[cle", "a\rb"}) EXPECT_FALSE(ini.EcritChaine("S", cle, "v")) << cle;
    EXPECT_FALSE(ini.Modifie());

    // A value never adds lines: it cannot smuggle a section or a key into the file.
    EXPECT_TRUE(ini.EcritChaine("S", "Nom", "a\r\n[Pi\xE8ge]\r\nx=1"));
    ASSERT_TRUE(ini.Enregistre());
    const FichierIni relu(Chemin("a.ini"));
    EXPECT_FALSE(relu.SectionExiste("Pi\xE8ge"));
    EXPECT_EQ(relu.LitChaine("S", "Nom", ""), "a  [Pi\xE8ge]  x=1");
    EXPECT_EQ(relu.Sections(), std::vector<std::string>{"S"});
}

TEST_F(Ini, FichierUtf8EcritALaMain) {
    // Saved by a text editor of this platform: UTF-8, with a byte order mark.
    Ecrit("Kalimbor.ini", "\xEF\xBB\xBF[Fenêtre]\nClé = été\n; ☺\n");
    FichierIni ini(Chemin("Kalimbor.ini"));
    EXPECT_EQ(ini.LitChaine(kFenetre, "CL\xC9", ""), "\xE9t\xE9");
    EXPECT_EQ(ini.Sections(), std::vector<std::string>{kFenetre});
    EXPECT_TRUE(ini.EcritChaine("FEN\xCATRE", "\x9C" "uvre", "\x80"));
    ASSERT_TRUE(ini.Enregistre());
    // It stays UTF-8, with its mark, and its other text is untouched.
    EXPECT_EQ(Lit("Kalimbor.ini"), "\xEF\xBB\xBF[Fenêtre]\r\nClé = été\r\nœuvre=€\r\n; ☺\r\n");

    // Without a mark, non-ASCII text that is valid UTF-8 is taken as UTF-8 too.
    Ecrit("b.ini", "[Fenêtre]\nClé=œ\n");
    EXPECT_EQ(FichierIni(Chemin("b.ini")).LitChaine(kFenetre, "Cl\xE9", ""), "\x9C");

    // Accents saved apart from their letters ("e" then U+0301, as some editors write them): the
    // names are found, the values read whole, in both interfaces; a value written goes under the
    // key as spelt in the file, and the file's other lines stay byte for byte.
    const std::string decompose = "\xEF\xBB\xBF[Fene\u0302tre]\r\nCle\u0301 = e\u0301te\u0301\r\nA\u0300 voir=1\r\n";
    Ecrit("c.ini", decompose);
    FichierIni c(Chemin("c.ini"));
    EXPECT_EQ(c.LitChaine(kFenetre, "CL\xC9", ""), "\xE9t\xE9");
    EXPECT_EQ(c.LitEntier("FEN\xCATRE", "\xE0 voir", 0), 1);
    EXPECT_EQ(c.Sections(), std::vector<std::string>{kFenetre});
    EXPECT_EQ(c.Cles(kFenetre), (std::vector<std::string>{"Cl\xE9", "\xC0 voir"}));
    EXPECT_EQ(FichierIni(Chemin("c.ini"), CodageIni::Utf8).LitChaine("fenêtre", "clé", ""), "été");
    ASSERT_TRUE(c.Enregistre());
    EXPECT_EQ(Lit("c.ini"), decompose);
    EXPECT_TRUE(c.EcritChaine(kFenetre, "Cl\xE9", "hiver"));
    ASSERT_TRUE(c.Enregistre());
    EXPECT_EQ(Lit("c.ini"), "\xEF\xBB\xBF[Fene\u0302tre]\r\nCle\u0301=hiver\r\nA\u0300 voir=1\r\n");
}

TEST_F(Ini, InterfaceUtf8) {
    // A Windows-1252 file read and written through the UTF-8 interface.
    Ecrit("r.ini", "[Cl\xE9]\nChemin=/home/andr\xE9\n");
    FichierIni ini(Chemin("r.ini"), CodageIni::Utf8);
    EXPECT_EQ(ini.LitChaine("CLÉ", "chemin", ""), "/home/andré");
    EXPECT_TRUE(ini.EcritChaine("Clé", "Autre", "é"));
    ASSERT_TRUE(ini.Enregistre());
    EXPECT_EQ(Lit("r.ini"), "[Cl\xE9]\r\nChemin=/home/andr\xE9\r\nAutre=\xE9\r\n");
    // A character that Windows-1252 lacks turns the file to UTF-8 rather than losing it.
    EXPECT_TRUE(ini.EcritChaine("Clé", "Chemin", "/home/łukasz"));
    ASSERT_TRUE(ini.Enregistre());
    EXPECT_EQ(Lit("r.ini"), "[Clé]\r\nChemin=/home/łukasz\r\nAutre=é\r\n");
    EXPECT_EQ(FichierIni(Chemin("r.ini"), CodageIni::Utf8).LitChaine("clé", "CHEMIN", ""), "/home/łukasz");
}

TEST_F(Ini, TexteNonUtf8DansUnFichierUtf8) {
    // A game named on a Windows disk ("Vieille S\xE9ance") written through the UTF-8 interface,
    // then the file written again by the next session, as a close does: the file stays UTF-8,
    // its keys are found, nothing is added twice.
    const std::string attendu = "[Fichier]\r\nPartie Arbitrée=Parties/Vieille Séance.CLP\r\n[Paramètre]\r\nCode=œ\r\n";
    Ecrit("z.ini", "[Fichier]\nPartie Arbitrée=Parties/Club.CLP\n[Paramètre]\nCode=œ\n");
    for (int session = 0; session < 2; ++session) {
        FichierIni ini(Chemin("z.ini"), CodageIni::Utf8);
        EXPECT_EQ(ini.LitChaine("Paramètre", "Code", ""), "œ") << session;
        EXPECT_TRUE(ini.EcritChaine("Fichier", "Partie Arbitrée", "Parties/Vieille S\xE9" "ance.CLP"));
        EXPECT_TRUE(ini.EcritChaine("Param\xE8tre", "Code", "œ"));
        ASSERT_TRUE(ini.Enregistre());
        EXPECT_EQ(Lit("z.ini"), attendu) << session;
    }
    EXPECT_EQ(FichierIni(Chemin("z.ini"), CodageIni::Utf8).LitChaine("fichier", "partie arbitrée", ""),
              "Parties/Vieille Séance.CLP");

    // A UTF-8 file with one line in Windows-1252 (added by hand, or by an older version): the
    // other lines are read as UTF-8 and that one as Windows-1252.
    // (As an earlier version wrote it: a UTF-8 key, a value with a Windows-1252 byte.)
    Ecrit("m.ini", "[Fenêtre]\nClé=été\nDossier=/home/andr\xE9\nRépertoire=Vieille S\xE9" "ance\n");
    FichierIni m(Chemin("m.ini"), CodageIni::Utf8);
    EXPECT_EQ(m.LitChaine("Fenêtre", "Clé", ""), "été");
    EXPECT_EQ(m.LitChaine("Fenêtre", "Dossier", ""), "/home/andré");
    EXPECT_EQ(m.LitChaine("Fenêtre", "Répertoire", ""), "Vieille Séance");
    EXPECT_TRUE(m.EcritChaine("Fenêtre", "Clé", "hiver"));
    EXPECT_TRUE(m.EcritChaine("Fenêtre", "Répertoire", "Séance \xE9t\xE9"));
    ASSERT_TRUE(m.Enregistre());
    EXPECT_EQ(Lit("m.ini"), "[Fenêtre]\r\nClé=hiver\r\nDossier=/home/andré\r\nRépertoire=Séance été\r\n");
}

TEST_F(Ini, EchecsDEnregistrement) {
    FichierIni sansDossier(Chemin("absent/a.ini"));
    sansDossier.EcritEntier("S", "k", 1);
    EXPECT_FALSE(sansDossier.Enregistre());
    EXPECT_TRUE(sansDossier.Modifie());

    // A file this user may not read (refused as for anyone but root): never written over.
    Ecrit("illisible.ini", "[S]\nk=precieux\n");
    {
        essais::EchecLecture illisible(EACCES, "illisible.ini");
        FichierIni ini(Chemin("illisible.ini"));
        EXPECT_EQ(illisible.refuses, std::vector<std::string>{Chemin("illisible.ini")});
        EXPECT_FALSE(ini.Lisible());
        EXPECT_EQ(ini.LitChaine("S", "k", "d"), "d");
        ini.EcritEntier("S", "autre", 1);
        EXPECT_FALSE(ini.Enregistre());  // would lose what it could not read
        EXPECT_EQ(RaisonEchecEcriture(DerniereErreurEcriture()), "Accès refusé");
    }
    EXPECT_EQ(Lit("illisible.ini"), "[S]\nk=precieux\n");
    // A folder named as the file: not read, not replaced, and the save says why.
    fs::create_directory(Chemin("dossier.ini"));
    {
        FichierIni dossier(Chemin("dossier.ini"));
        EXPECT_FALSE(dossier.Lisible());
        dossier.EcritEntier("S", "k", 1);
        EXPECT_FALSE(dossier.Enregistre());
        EXPECT_EQ(DerniereErreurEcriture(), EISDIR);
        EXPECT_EQ(RaisonEchecEcriture(DerniereErreurEcriture()), "Un dossier porte déjà ce nom");
    }
    EXPECT_TRUE(fs::is_directory(Chemin("dossier.ini")));
    // A huge file under the name (2 TB, sparse): not held in memory, not read, not replaced.
    Ecrit("enorme.ini", "[S]\nk=1\n");
    fs::resize_file(Chemin("enorme.ini"), uint64_t{1} << 41);
    {
        FichierIni enorme(Chemin("enorme.ini"));
        EXPECT_FALSE(enorme.Lisible());
        EXPECT_EQ(enorme.LitEntier("S", "k", 0), 0);
        EXPECT_EQ(enorme.RaisonIllisible(), "il est bien trop gros pour un fichier de réglages");
        enorme.EcritEntier("S", "k", 2);
        EXPECT_FALSE(enorme.Enregistre());
        EXPECT_EQ(RaisonEchecEcriture(DerniereErreurEcriture()),
                  "Le fichier en place, bien trop gros, n'a pas pu être lu : il n'est pas remplacé");
    }
    EXPECT_EQ(fs::file_size(Chemin("enorme.ini")), uint64_t{1} << 41);
    fs::remove(Chemin("enorme.ini"));
    // Readable again, the same file is read and saved with the new key.
    FichierIni ini(Chemin("illisible.ini"));
    EXPECT_TRUE(ini.Lisible());
    EXPECT_EQ(ini.LitChaine("S", "k", "d"), "precieux");
    ini.EcritEntier("S", "autre", 1);
    EXPECT_TRUE(ini.Enregistre());
    EXPECT_EQ(FichierIni(Chemin("illisible.ini")).LitEntier("S", "autre", 0), 1);
}

}  // namespace
