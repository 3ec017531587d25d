// The text exports compared with reference files kept beside the tests. A reference is
// re-recorded (KB_ENREGISTRE_ATTENDUS=1) only for a stated change of the export, never to make
// a test pass; each was checked by hand against the export's rules.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "arbitrage/fichiers/exports_texte.h"
#include "plateforme/cp1252.h"
#include "tests/arbitrage/fichiers/aides_fichiers.h"

using namespace essais_fichiers;

namespace {

// Reads a reference back in binary, so the comparison covers every byte. In recording mode the
// text obtained is written first; the temporary stream closes at the end of its statement, so the
// read that follows finds the complete file. A file that cannot be opened gives an empty string,
// and a non-empty export then fails its test.
std::string Attendu(const std::string& nom, const std::string& obtenu) {
    const std::string chemin = std::string(KB_SOURCES) + "/tests/arbitrage/fichiers/attendus/" + nom;
    if (std::getenv("KB_ENREGISTRE_ATTENDUS")) std::ofstream(chemin, std::ios::binary) << obtenu;
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A lower-case letter in the word stands for a joker, so CHAMeAU is expected as CHAM(E)AU; nouveau
// sets graphe2, which the exports show as a star.
Solution Sol(const char* mot, int ligne, int colonne, bool bas, int score, bool nouveau = false) {
    Solution s;
    std::strncpy(s.mot, mot, sizeof s.mot - 1);
    s.ligne = uint8_t(ligne);
    s.colonne = uint8_t(colonne);
    s.direction = bas ? kVertical : kHorizontal;
    s.score = score;
    s.graphe2 = nouveau ? 1 : 0;
    return s;
}

// Twenty moves: draws with kept letters and a rejected one, jokers ("(E)", "(ES)", one after a
// ligature), new words, both directions, sub-tops on some moves.
struct Partie20 {
    std::unique_ptr<Partie> partie = std::make_unique<Partie>();
    ResultatsParCoup resultats;

    Partie20() {
        EXPECT_TRUE(AppliqueParametres(*partie, parametres::ParametresParDefaut()));
        partie->regles.type = TypePartie::Club;
        // The second bonus joins the 50 that the default parameters put in the first, hence the
        // header line with 50, 75.
        partie->regles.bonusActif[1] = 1;
        partie->regles.bonusValeur[1] = 75;
        static const char* const kMots[20] = {"CHAMeAU", "MAISONes", "OEUVRe", "BOXER", "JUDO",   "KIWI",  "QAT",
                                              "ZEBU",    "WHISKY",   "FJORD",  "GYM",   "PIXEL",  "VELUM", "HAIKU",
                                              "LYNX",    "SQUAW",    "DEVOIR", "ETAGE", "TRIBU",  "NOTA"};
        int top = 0;
        for (int i = 0; i < 20; ++i) {
            Coup& c = partie->coups[i];
            std::snprintf(c.tirage, sizeof c.tirage, "%s", i % 3 == 0 ? "AEIOSTR" : "BCDEUVW");
            // The first condition wins: index 7 meets both and keeps 3 letters, while 2, 12 and 17
            // keep 7. With all seven letters kept, no plus sign may remain.
            c.nbGardees = uint8_t(i % 3 == 1 ? 3 : i % 5 == 2 ? 7 : 0);
            c.rejete = i == 6 ? 1 : 0;
            c.solution = Sol(kMots[i], (i * 3) % 15, (i * 7) % 15, i % 2 == 1, 20 + 3 * i, i % 4 == 3);
            c.indexChoisi = 0;
            top += c.solution.score;
            c.topCumule = top;
            c.joue = c.cherche = 1;
            ResultatsCoup& r = resultats[size_t(i)];
            r.solutions.Insere(c.solution);
            r.nbPlacements = 1;
            // Five moves get three solutions; on the first they score 20, 19 and 15. nbPlacements
            // is a count held apart from the length of that list.
            if (i % 4 == 0) {  // a same word elsewhere, then the sub-top
                Solution meme = c.solution;
                meme.colonne = uint8_t((meme.colonne + 1) % 15);
                meme.score -= 1;
                r.solutions.Insere(meme);
                r.solutions.Insere(Sol("SOUSTOP", 4, 2, i % 8 == 0, c.solution.score - 5));
                r.nbPlacements = 40;
            }
        }
        // A twenty-first rack is drawn but not played. coupCourant counts from zero, so 20 points
        // at this move, and the export must leave it out.
        std::snprintf(partie->coups[20].tirage, sizeof partie->coups[20].tirage, "%s", "LMNOPQR");
        partie->coupCourant = 20;
    }
};

// Passed to the export through formeAffichage. 0x8C is the OE ligature in Windows-1252, which
// makes the form one character shorter than the stored word; the final lower-case e is kept so
// that the joker can still be put in brackets.
std::string Forme(const Solution& s) {
    // The display form of the dictionary: the ligature of OEUVRE.
    if (std::strcmp(s.mot, "OEUVRe") == 0) return "\x8CUVRe";
    return std::string(s.mot);
}

}  // namespace

TEST(ExportsTexte, PartieDeVingtCoupsAvecJokersEtSousTops) {
    Partie20 p;
    OptionsPartieTexte o;
    o.legende = "Kalimbor 7 - Club : Partie normale - Arbitre : DUPONT - 12 tables";
    o.sousTop = true;
    o.formeAffichage = Forme;
    const std::string texte = PartieTexte(*p.partie, p.resultats, o);
    EXPECT_EQ(texte, Attendu("partie_20_coups.txt", texte));
    // Spot checks of the rules behind the reference.
    EXPECT_NE(texte.find("CHAM(E)AU"), std::string::npos);
    EXPECT_NE(texte.find("MAISON(ES)"), std::string::npos);
    EXPECT_NE(texte.find("\x8CUVR(E)"), std::string::npos);
    EXPECT_NE(texte.find("BOXER*"), std::string::npos);
    EXPECT_NE(texte.find("\n20.\t"), std::string::npos);
    EXPECT_EQ(texte.find("\n21."), std::string::npos);
    // The legend is cut at its first colon, and two active bonuses call for the plural label.
    EXPECT_TRUE(texte.starts_with("Kalimbor 7 - Club \nValeurs des primes de Quadrimo : 50, 75\n\n 1.\tAEIOSTR\n"));

    // Without sub-tops: no parenthesised part.
    o.sousTop = false;
    EXPECT_EQ(PartieTexte(*p.partie, p.resultats, o).find(" \t ("), std::string::npos);
}

TEST(ExportsTexte, TiragesEtPartieSansCoup) {
    Coup c;
    std::strcpy(c.tirage, "ABCDEFG");
    c.nbGardees = 3;
    c.topCumule = 40;
    EXPECT_EQ(TexteTirage(c, 7), "ABC+DEFG");
    c.nbGardees = 7;
    EXPECT_EQ(TexteTirage(c, 7), "ABCDEFG") << "a '+' left at the end is removed";
    c.rejete = 1;
    EXPECT_EQ(TexteTirage(c, 7), "-ABCDEFG");

    auto partie = std::make_unique<Partie>();
    ASSERT_TRUE(AppliqueParametres(*partie, parametres::ParametresParDefaut()));
    // With no bonus active the header takes the singular label and the value 0.
    partie->regles.bonusActif[0] = 0;
    partie->partieJeune = 1;
    partie->niveauJeune = 0;
    std::memset(partie->blocJeune, 0, sizeof partie->blocJeune);
    // Entries 1 to 4 bring the four tenses of the expected sentence; entry 0 stays cleared.
    for (int k = 1; k <= 4; ++k) partie->blocJeune[k] = 1;
    OptionsPartieTexte o;
    o.legende = "Titre";
    // The literal is UTF-8 and has to be converted, because the export is in Windows-1252.
    EXPECT_EQ(PartieTexte(*partie, {}, o), plateforme::DepuisUtf8(
                                               "Titre\nValeur de la prime de Quadrimo : 0\n\n"
                                               "Partie spéciale «Jeune» LXD8\n\nCatégorie 1 (pour les 8/11 ans).\n"
                                               "Avec : Passé Simple 1er groupe. Passé Simple 2ème et 3ème groupe. Subjonctif. Conditionnel.\n"
                                               "Seuls certains mots de 2 lettres sont acceptés.\n 1.\t\n\t\t\t\t   0"));
}

TEST(ExportsTexte, ListeDesTopsDeHuitCentsPlacements) {
    ResultatsCoup r;
    for (int i = 0; i < 600; ++i) {
        char mot[16];
        // The two leading letters count in base 26, and 600 is below 676, so no two words are
        // alike: i = 1 gives BAMOT, i = 26 gives ABMOT.
        std::snprintf(mot, sizeof mot, "%c%cMOT%s", 'A' + i % 26, 'A' + (i / 26) % 26, i % 7 == 0 ? "ILLONS" : "");
        if (i % 11 == 0) mot[2] = 'm';  // a joker
        // Scores fall strictly from 900 to 301, so the order of the list does not hang on ties.
        r.solutions.Insere(Sol(mot, i % 15, (i * 4) % 15, i % 3 == 0, 900 - i, i % 5 == 0));
    }
    r.nbPlacements = 800;
    const std::string texte = ListeTopsTexte(r, true);
    // 600 solutions are inserted and 800 placements declared, yet the text stops at 500 lines.
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 500);
    EXPECT_EQ(texte, Attendu("tops_800_placements.txt", texte));
    const std::string sansEtoile = ListeTopsTexte(r, false);
    EXPECT_EQ(sansEtoile.find('*'), std::string::npos);
    // Shows that there were stars to leave out; otherwise the check above could pass on a list
    // without new words.
    EXPECT_NE(texte.find('*'), std::string::npos);
}

// The file is written with CR LF line ends; a folder that cannot take it is refused.
TEST(ExportsTexte, EcritureDuFichier) {
    // mkdtemp replaces the six X in place, so it needs a writable string, and dossier holds the
    // real name afterwards.
    std::string dossier = (std::filesystem::temp_directory_path() / "kb-export-texte-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dossier.data()), nullptr);
    ASSERT_TRUE(EcritFichierTexte(dossier + "/partie.txt", "a\nb\n"));
    std::ifstream f(dossier + "/partie.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "a\r\nb\r\n");
    EXPECT_FALSE(EcritFichierTexte(dossier + "/absent/sous/partie.txt", "x"));
    std::filesystem::remove_all(dossier);
}
