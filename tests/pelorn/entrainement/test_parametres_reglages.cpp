/*
 * Checks that the training program's settings come back from disk as they were saved, and that
 * damaged or absent files fall back to defaults. The binary parameter block is compared byte by
 * byte, then read from files of wrong and right content. The text settings go through a round trip
 * of read, change, write and read again, so a value lost on either side shows. The last test
 * repeats that cycle over three starts with accented folder names, feeding the reread paths to the
 * code that lists and loads the personal files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/fichiers_perso.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "pelorn/entrainement/reglages.h"
#include "plateforme/fichiers.h"
#include "plateforme/ini.h"
#include "tests/outils/aides_essais.h"

using namespace pelorn;

TEST(BlocParametres, OctetsParDefaut) {
    // The braces zero the array, so a byte not set below is expected to be 0.
    std::array<uint8_t, kTailleBloc> attendu{};
    const uint8_t debut[] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::copy(std::begin(debut), std::end(debut), attendu.begin());
    attendu[52] = 2;
    attendu[53] = 1;
    const char fonte[] = "Quadrimo Moyen";
    // Copies 14 letters without the closing zero into bytes 54 to 67; byte 68 is already 0 and
    // ends the name.
    std::copy(fonte, fonte + sizeof fonte - 1, attendu.begin() + 54);
    attendu[96] = 1;
    attendu[106] = 1;
    for (size_t p = 116; p <= 128; ++p) attendu[p] = 1;
    attendu[129] = attendu[130] = 7;
    EXPECT_EQ(BlocParametres::Defaut().octets, attendu);
    // Unused bytes and the colour survive the defaults.
    BlocParametres b;
    // A fill value that no default uses makes an untouched byte recognisable after
    // ParametresDefaut.
    b.octets.fill(0xAB);
    b.ParametresDefaut();
    for (size_t p : {37, 38, 39, 97, 98, 99, 100, 101, 102, 103}) EXPECT_EQ(b.octets[p], 0xAB) << p;
    EXPECT_EQ(b.octets[54 + 14], 0) << "the font name is zero-ended";
}

TEST(BlocParametres, LectureEtRemplacement) {
    essais::DossierTemporaire d;
    const std::string chemin = d / "Standard.Trivo";
    BlocParametres autre = BlocParametres::Defaut();
    // The block must differ from the defaults, or a refused file could not be told from a kept
    // one. 123456 does not fit in two bytes, so a shortened integer would show as well.
    autre.FixeOctet(champ::Niveau, 4);
    autre.FixeEntier(champ::MotsSession, 123456);
    const auto octets = [&](const BlocParametres& b) { return std::vector<uint8_t>(b.octets.begin(), b.octets.end()); };
    const struct {
        const char* cas;
        std::vector<uint8_t> contenu;
        bool garde;
    } cas[] = {
        {"131 octets", std::vector<uint8_t>(131, 3), false},
        {"133 octets", std::vector<uint8_t>(133, 3), false},
        {"longueur max 0", [&] { auto o = octets(autre); o[champ::LongueurMax] = 0; return o; }(), false},
        {"bloc valide", octets(autre), true},
    };
    // The same path is overwritten for each case, and a new ParametresPelorn reads it, so no block
    // carries over.
    for (const auto& c : cas) {
        essais::EcritFichier(chemin, c.contenu);
        ParametresPelorn p(chemin);
        // Lit returns true when the file's block is kept. A wrong size or a zero maximum length
        // makes it return false, with the defaults in memory and on disk.
        EXPECT_EQ(p.Lit(), c.garde) << c.cas;
        if (c.garde) {
            EXPECT_EQ(p.bloc, autre) << c.cas;
            EXPECT_EQ(p.bloc.Entier(champ::MotsSession), 123456);
        } else {
            // The files of wrong size hold only 3s and the other refused block has 0 here, so 7
            // can only come from the defaults.
            EXPECT_EQ(p.bloc.Octet(champ::LongueurMax), 7) << c.cas;
            EXPECT_EQ(essais::LitFichier(chemin), octets(p.bloc)) << c.cas << ": defaults written back";
        }
        // The copy follows the block in both outcomes, whether it was read or replaced.
        EXPECT_EQ(p.blocCopie, p.bloc);
    }
    std::filesystem::remove(chemin);
    ParametresPelorn absent(chemin);
    // False does not mean that nothing happened: the absent file has been created with a full
    // block.
    EXPECT_FALSE(absent.Lit());
    EXPECT_EQ(essais::LitFichier(chemin).size(), kTailleBloc);
}

TEST(Reglages, TempsDesNiveaux) {
    // The limits the cases pin down: the first time is at least 20 (19 is refused), the second at
    // least 10 (9 is refused), the last at least 1, and two equal neighbours such as 25, 25 are
    // refused.
    const struct {
        std::array<int32_t, 5> temps;
        bool gardes;
    } cas[] = {
        {{40, 25, 18, 12, 6}, true},  {{20, 10, 9, 8, 7}, true},   {{19, 10, 9, 8, 7}, false},
        {{40, 9, 8, 7, 6}, false},    {{40, 25, 25, 12, 6}, false}, {{40, 25, 18, 12, 0}, false},
        {{40, 25, 18, 12, -3}, false}, {{40, 25, 18, 12, 1}, true},
    };
    essais::DossierTemporaire d;
    for (const auto& c : cas) {
        EXPECT_EQ(TempsNiveauValides(c.temps), c.gardes) << c.temps[0] << " " << c.temps[4];
        plateforme::FichierIni ini(d / "Pelorn.ini", plateforme::CodageIni::Utf8);
        const char* cles[] = {"Temps débutant", "Temps amateur", "Temps confirmé", "Temps expert", "Temps champion"};
        // The keys stand in level order, so cles[i] must match index i of tempsNiveau.
        for (int i = 0; i < 5; ++i) ini.EcritEntier("Temps", cles[i], c.temps[i]);
        ASSERT_TRUE(ini.Enregistre());
        const ReglagesPelorn r = LitReglages(d / "Pelorn.ini", "/prog", 600, 800);
        // The five times are accepted or refused as a whole: one bad value, such as a last time of
        // 0, brings back all five defaults.
        EXPECT_EQ(r.tempsNiveau, c.gardes ? c.temps : kTempsNiveauDefaut);
    }
}

TEST(Reglages, DefautsEtAllerRetour) {
    essais::DossierTemporaire d;
    const std::string ini = d / "Pelorn.ini";
    // No settings file exists yet, so the values come from built-in defaults and from the
    // arguments: the folder prefixes the paths and 600 becomes the height.
    ReglagesPelorn r = LitReglages(ini, "/prog", 600, 800);
    EXPECT_EQ(r.cheminParametres, "/prog/Paramètres/Standard.Trivo");
    // The default personal file is the single byte A0, not an empty string, so a test for
    // emptiness does not detect "no file chosen".
    EXPECT_EQ(r.fichierPerso, "\xA0");
    EXPECT_EQ(r.repertoirePerso, "/prog/Trivo/Perso");
    EXPECT_EQ(r.repertoireTXT, "Fichiers TXT");
    EXPECT_EQ(r.haut, -1);
    EXPECT_EQ(r.hauteur, 600);
    EXPECT_TRUE(r.listesDeroulees);
    r.fichierPerso = "/perso/liste é.txt";
    r.tempsNiveau = {30, 20, 15, 10, 5};
    r.listesDeroulees = false;
    ASSERT_TRUE(EcritReglages(ini, r));
    // Another folder and other sizes are passed on purpose: the parameter path must still be the
    // one under /prog, which proves it was read from the file and not rebuilt.
    const ReglagesPelorn relu = LitReglages(ini, "/autre", 1, 1);
    EXPECT_EQ(relu.fichierPerso, r.fichierPerso);
    EXPECT_EQ(relu.cheminParametres, r.cheminParametres);
    EXPECT_EQ(relu.tempsNiveau, r.tempsNiveau);
    EXPECT_FALSE(relu.listesDeroulees);
    const plateforme::FichierIni lu(ini, plateforme::CodageIni::Utf8);
    // Compares the key names and their order in the section, so renaming or reordering a key
    // breaks this test.
    EXPECT_EQ(lu.Cles("Fichier"), (std::vector<std::string>{"Paramètre", "Perso", "Répertoire Personnel", "Répertoire TXT"}));
    EXPECT_EQ(lu.Cles("Temps").size(), 5u);
    // An empty parameter path gives the standard file too.
    plateforme::FichierIni vide(ini, plateforme::CodageIni::Utf8);
    vide.EcritChaine("Fichier", "Paramètre", "");
    ASSERT_TRUE(vide.Enregistre());
    EXPECT_EQ(LitReglages(ini, "/p", 1, 1).cheminParametres, "/p/Paramètres/Standard.Trivo");
}

TEST(Reglages, ParametresDesListesDeScores) {
    essais::DossierTemporaire d;
    const std::string ini = d / "Pelorn.ini";
    ReglagesListeScores r = LitParamScores(ini);
    EXPECT_EQ(r.colonneTriee, 2);
    EXPECT_TRUE(r.ordreCroissant);
    EXPECT_EQ(r.pseudo, "Inconnu");
    EXPECT_EQ(r.titre[5], essais::W("Trouvés / sur"));
    EXPECT_EQ(r.largeur[0], 197);
    // 24 characters, over the limit of 15, so the cut made on the way through the file can be seen
    // in the reread value.
    r.pseudo = "UnPseudoBeaucoupTropLong";
    r.position[0] = 8;
    ASSERT_TRUE(EcritParamScores(ini, r));
    const ReglagesListeScores relu = LitParamScores(ini);
    EXPECT_EQ(relu.pseudo, "UnPseudoBeaucou") << "cut to 15 characters";
    EXPECT_EQ(relu.position[0], 8);
    EXPECT_EQ(relu.titre, r.titre);
    // Sort column 0: nothing written.
    essais::DossierTemporaire d2;
    r.colonneTriee = 0;
    // True is returned although no file is created, so the result alone does not tell that
    // something was written.
    EXPECT_TRUE(EcritParamScores(d2 / "Pelorn.ini", r));
    EXPECT_FALSE(std::filesystem::exists(d2 / "Pelorn.ini"));
}

// The paths of the settings are the disk's: a program folder whose name has an accent, or a
// character Windows-1252 lacks, is found again at each start, whatever wrote the settings file
// before (nothing, this program, an older file in Windows-1252).
TEST(Reglages, CheminsRelusAChaqueDemarrage) {
    struct Cas {
        const char* nom;
        // UTF-8 bytes. The literals are split where the next letter is also a hexadecimal digit,
        // as in "\xB3" "d", because the escape would otherwise swallow it.
        const char* dossier;
        const char* iniAvant;  // the settings file before the first start (nullptr: none)
    } cas[] = {
        {"sans accent", "Kalimbor", nullptr},
        {"accent", "Kalimbor \xC3\xA9t\xC3\xA9", nullptr},
        {"hors Windows-1252", "\xC5\x81\xC3\xB3" "d\xC5\xBA" " Kalimbor", nullptr},
        {"accent, fichier Windows-1252", "Kalimbor \xC3\xA9t\xC3\xA9", "[Temps]\r\nTemps d\xE9" "butant=30\r\n[HighScore]\r\nPseudo=Andr\xE9\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        essais::DossierTemporaire d;
        const std::string prog = d / c.dossier;
        const std::string perso = prog + "/Trivo/Perso/Mots \xC3\xA9t\xC3\xA9.txt";
        std::filesystem::create_directories(prog + "/Trivo/Perso");
        std::filesystem::create_directories(prog + "/Paramètres");
        std::ofstream(perso) << "MAISON\r\nARBRE\r\n";
        // Four bytes are enough: the file only has to exist at the path, its content is not read
        // as a block here.
        std::ofstream(prog + "/Paramètres/Standard.Trivo") << "bloc";
        const std::string ini = prog + "/Pelorn.ini";
        // Binary mode keeps the line ends and the single-byte accents exactly as given.
        if (c.iniAvant) std::ofstream(ini, std::ios::binary) << c.iniAvant;
        // First start: the defaults, the personal file chosen, the close.
        ReglagesPelorn r = LitReglages(ini, prog, 600, 800);
        r.fichierPerso = perso;
        ASSERT_TRUE(EcritReglages(ini, r));
        // Two starts that follow, each closed: the same paths every time.
        for (int demarrage = 2; demarrage <= 3; ++demarrage) {
            SCOPED_TRACE(demarrage);
            const ReglagesPelorn relu = LitReglages(ini, prog, 600, 800);
            EXPECT_EQ(relu.repertoirePerso, prog + "/Trivo/Perso");
            EXPECT_EQ(ListeFichiersPerso(relu.repertoirePerso).size(), 1u) << "the personal folder lists its file";
            EXPECT_EQ(relu.fichierPerso, perso);
            ListesPelorn listes(prog);
            EXPECT_TRUE(listes.ChargeFichierPerso(relu.fichierPerso));
            // Each word becomes its letters in alphabetical order, MAISON giving AIMNOS and ARBRE
            // giving ABERR, and the lists keep the order of the file.
            EXPECT_EQ(listes.perso, (ListeTirages{"AIMNOS", "ABERR"}));
            // Comparing text would not be enough: the path must lead to the file created above on
            // the disk.
            EXPECT_TRUE(plateforme::TailleFichier(plateforme::ResoutChemin(relu.cheminParametres))) << relu.cheminParametres;
            if (c.iniAvant) {
                EXPECT_EQ(relu.tempsNiveau[0], 30);
                // The name is expected as the single byte E9 in memory, even after EcritReglages
                // has written the file.
                EXPECT_EQ(LitParamScores(ini).pseudo, "Andr\xE9") << "the other sections are read as before";
            }
            // Saving what was just read lets a path that changes a little on each pass show up at
            // the third start.
            ASSERT_TRUE(EcritReglages(ini, relu));
        }
    }
}
