/*
 * Checks the word-relation searches on a small dictionary installed for the test: origins, direct
 * and indirect descendants, cousins, epentheses, prolongements and the complete search that
 * gathers them. A test builds a Moteur, which installs the words and loads the engine, then passes
 * that engine to the search functions and compares whole lists, so the order and grouping of
 * results are checked too. Some results feed later calls: the epentheses are drawn from a table of
 * direct descendants, and the text lines from the data of a complete search. The prolongements
 * keep state between calls, so the order of the calls matters in their tests.
 */
#include <gtest/gtest.h>

#include "pelorn/recherche/prolongements.h"
#include "pelorn/recherche/recherche.h"
#include "pelorn/recherche/sauvegarde_recherche.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"

using namespace pelorn;
using essais_pelorn::InstallFixture;
using Mots = std::vector<std::string>;

namespace {

// Builds the expected tree from pairs of text and flag; true marks the head of a group, false a
// further word under the head before it.
Arbre A(std::initializer_list<std::pair<const char*, bool>> n) {
    Arbre a;
    for (const auto& [t, tete] : n) a.push_back({t, tete});
    return a;
}

// The fixture must stay declared before the engine: members are built in declaration order, and
// the engine takes its folder from the fixture. Destruction runs the other way, so the engine goes
// first.
struct Moteur {
    InstallFixture f;
    MoteurMots m{f.Dossier()};
    explicit Moteur(std::vector<std::string> mots = {}) : f(std::move(mots)) {
        EXPECT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
    }
};

}  // namespace

TEST(Recherche, OriginesEtDescendances) {
    Moteur e;
    const ResultatRelations o = ChercheOrigines(e.m, "AIMER", Genre::OriginesRecherche);
    EXPECT_EQ(o.ecart, 1);
    // Groups are keyed by the letter left over. MIRE and RIME both leave A, so RIME sits under
    // MIRE's head without repeating the letter.
    EXPECT_EQ(o.arbre, A({{"MIRE + A", true}, {"RIME", false}, {"RAME + I", true}, {"AMIE + R", true}}));
    const ResultatRelations d = DescendancesDirectes(e.m, "AIMER", Genre::DescDirectesRecherche);
    EXPECT_EQ(d.arbre, A({{" + A : AIMERA", true},
                          {" + R : MARIER", true},
                          {" + S : AIMERS", true},
                          {"     MAIRES", false},
                          {"     MARIES", false},
                          {"     RAMIES", false}}));
    const ResultatRelations i = DescendancesIndirectes(e.m, "AIMER", Genre::DescIndirectesRecherche);
    EXPECT_EQ(i.ecart, 2);
    // REMARIE is AIMER with E and R added, MARIEES is AIMER with E and S: two letters more, hence
    // the gap of 2.
    EXPECT_EQ(i.arbre, A({{" + ER : REMARIE", true}, {" + ES : MARIEES", true}}));
    // Nothing at any length: empty tables and trees, the indirect search gives up at 21 letters.
    EXPECT_TRUE(ChercheOrigines(e.m, "XYZ", Genre::OriginesRecherche).arbre.empty());
    EXPECT_TRUE(DescendancesIndirectes(e.m, "ABCDEFGHIJKLMNO", Genre::DescIndirectesRecherche).arbre.empty());
    // A joker in a training draw is never matched and stays among the leftover characters.
    const ResultatRelations oj = ChercheOrigines(e.m, "AIME?", Genre::OriginesEntrainement);
    EXPECT_EQ(oj.arbre.front().texte, "AMIE + ?");
    // A doubled added letter is the group's key.
    const ResultatRelations dd = DescendancesDirectes(e.m, "ARME", Genre::DescDirectesRecherche);
    EXPECT_EQ(dd.arbre, A({{" + E : ARMEE", true},
                           {" + I : AIMER", true},
                           {"     MAIRE", false},
                           {"     MARIE", false},
                           {"     RAMIE", false}}));
}

// The indirect descendants are the words of the first length, from two letters more, that some
// words reach when a joker is added at each length: the same table, count and gap as that widening,
// whatever the letters asked, their repeats, a joker in the draw, and a full table.
TEST(Recherche, DescendancesIndirectesCommeUnJokerDePlusParLongueur) {
    Mots mots = essais_pelorn::ListeMots();
    for (const char* m : {"ZUTABC", "ZUTABCD", "ZUTXYZW", "EEEEXY", "EEEXYZ", "XEEEEYZ", "EEXEEXEE", "KAYAK", "KAYAKS"})
        mots.push_back(m);
    // 1000 words of five letters holding A and B: more than a table holds.
    for (char x = 'C'; x <= 'L'; ++x)
        for (char y = 'C'; y <= 'L'; ++y)
            for (char z = 'C'; z <= 'L'; ++z) mots.push_back(std::string("AB") + x + y + z);
    Moteur e(mots);
    struct Cas {
        const char* tirage;
        int ecart;
    };
    // The gap is the length of the words found less that of the draw, a joker counting as one
    // character. ZUT finds nothing at 5 letters and stops at ZUTABC, 6 - 3 = 3, so ZUTABCD is not
    // reported. QQQ never matches and runs to the limit, 3 + 18 = 21. Twenty letters plus the
    // first joker are already at that limit, so no search is made and the gap stays 1.
    for (const Cas& c : std::initializer_list<Cas>{{"AIMER", 2},
                                                   {"ZUT", 3},
                                                   {"ZU?", 3},
                                                   {"EEEE", 2},
                                                   {"EEEEEE", 2},
                                                   {"KAY", 2},
                                                   {"AB", 3},
                                                   {"QQQ", 18},
                                                   {"ABCDEFGHIJKLMNOPQRST", 1}}) {
        const std::string t = c.tirage;
        CompteLettres compte = CompteLettres::De(t);
        // This first joker is added without a search, since one letter more is the direct
        // descendants' length. The loop adds another before it searches, so it starts at two
        // letters more.
        compte.AjouteJoker();
        int longueur = static_cast<int>(t.size()) + 1;
        ResultatMots attendu;
        while (attendu.mots.empty() && longueur < kLongueurMaxRecherche) {
            compte.AjouteJoker();
            ++longueur;
            attendu = ChercheAnagrammes(e.m, compte, longueur, Genre::DescIndirectesRecherche);
        }
        const ResultatRelations r = DescendancesIndirectes(e.m, t, Genre::DescIndirectesRecherche);
        EXPECT_EQ(r.ecart, c.ecart) << t;
        EXPECT_EQ(r.ecart, longueur - static_cast<int>(t.size())) << t;
        EXPECT_EQ(r.table.mots, attendu.mots) << t;
        EXPECT_EQ(r.table.trouves, attendu.trouves) << t;
        EXPECT_EQ(r.table.plein, attendu.plein) << t;
    }
    const ResultatRelations plein = DescendancesIndirectes(e.m, "AB", Genre::DescIndirectesRecherche);
    // The count goes on past the table's capacity: all 10 x 10 x 10 words are counted, though the
    // table is full.
    EXPECT_EQ(plein.table.trouves, 1000);
    EXPECT_TRUE(plein.table.plein);
    // Repeats in the draw must all be present: EEEXYZ has the right length but only three E's.
    EXPECT_EQ(DescendancesIndirectes(e.m, "EEEE", Genre::DescIndirectesRecherche).table.mots, (Mots{"EEEEXY"}));
    EXPECT_EQ(DescendancesIndirectes(e.m, "EEEEEE", Genre::DescIndirectesRecherche).table.mots, (Mots{"EEXEEXEE"}));
}

TEST(Recherche, CousinsEpenthesesEtDefinitions) {
    Moteur e;
    const Mots solutions = {"AIMER", "MAIRE", "MARIE", "RAMIE"};
    // AIMEE shares AIMER's definition: not a cousin.
    EXPECT_EQ(ChercheCousins(e.m, solutions), (std::vector<Mots>{{"AIDER"}, {}, {}, {}}));
    const ResultatRelations d = DescendancesDirectes(e.m, "AIMER", Genre::DescDirectesRecherche);
    // AIMERA, AIMERS and MAIRES share a definition with the solution they give back.
    EXPECT_EQ(ChercheEpentheses(e.m, solutions, d), (std::vector<Mots>{{}, {}, {"MARIER", "MARIES"}, {"RAMIES"}}));
    EXPECT_FALSE(SansDefinitionCommune(e.m, "AIMER", "AIMEE"));
    EXPECT_TRUE(SansDefinitionCommune(e.m, "AIMER", "AIDER"));
    EXPECT_TRUE(SansDefinitionCommune(e.m, "PASUNMOT", "AIMER")) << "word number -1: no definitions";
    EXPECT_TRUE(SansDefinitionCommune(e.m, "PASUNMOT", "AUTRE"));
    EXPECT_EQ(ChercheSolutionsListe(e.m, "A?MER").mots.size(), 5u);
}

TEST(Recherche, ListesDesVingtPremieresSolutions) {
    Moteur e(essais_pelorn::ListeBA());
    Mots solutions;
    for (char c = 'A'; c <= 'Y'; ++c) solutions.push_back(std::string("BA") + c);
    const auto cousins = ChercheCousins(e.m, solutions);
    // Of the 25 solutions passed in, only the first 20 get a list of cousins.
    ASSERT_EQ(cousins.size(), 20u);
    EXPECT_EQ(cousins[0].size(), 25u) << "BAA: every other BA? word";
}

TEST(Prolongements, LignesGroupesEtCache) {
    Moteur e;
    ProlongementsSolutions p;
    const auto v = p.Cherche(e.m, 2, "MARIE");
    ASSERT_TRUE(v);
    // The blanks align the solution at column 8 whatever comes before it: 8 blanks alone, or 5
    // blanks, RE and the hyphen. The lines are in plain text order, where a blank sorts before a
    // letter, so the lines without a prefix come first.
    EXPECT_EQ(p.Emplacement(2).lignes, (Mots{"        MARIE-ES", "        MARIE-R", "        MARIE-S", "     RE-MARIE",
                                             "     RE-MARIE-R"}));
    // The tree regroups the same lines by what follows the solution: MARIE-R and RE-MARIE-R share
    // the ending R. Heads carry two more blanks than the stored lines, while the word under a head
    // keeps its own.
    EXPECT_EQ(v->arbre, A({{"          MARIE-R", true},
                           {"     RE-MARIE-R", false},
                           {"          MARIE-S", true},
                           {"          MARIE-ES", true},
                           {"       RE-MARIE", true}}));
    EXPECT_FALSE(v->partielle);
    EXPECT_EQ(v->legende, "Prolongements et cousins du MOT survolé (maxi + 7 lettres)");
    EXPECT_TRUE(v->cousins.empty());
    const auto w = p.Cherche(e.m, 0, "AIMER");
    EXPECT_EQ(w->cousins, Mots{"AIDER"});
    p.Cherche(e.m, 2, "MARIE");
    EXPECT_EQ(p.NbParcours(), 2) << "hovering A, B, then A again walks the graph twice";
    EXPECT_FALSE(p.Cherche(e.m, 20, "MARIE")) << "slot 20 is out of range";
    EXPECT_FALSE(p.Cherche(e.m, -1, "MARIE"));
    const auto rien = p.Cherche(e.m, 3, "RIME");
    // An empty result is stored as a single placeholder line, which must not show up in the tree.
    EXPECT_EQ(p.Emplacement(3).lignes, Mots{kPasDeProlongement});
    EXPECT_TRUE(rien->arbre.empty());
    p.Reinitialise();
    p.Cherche(e.m, 2, "MARIE");
    // Two walks so far, a third for RIME and a fourth for MARIE, whose slot was emptied by the
    // reset. The calls with a slot out of range add none, and the reset leaves the counter alone.
    EXPECT_EQ(p.NbParcours(), 4);
}

TEST(Prolongements, PlafondEtListePartielle) {
    // BA has 26 one-letter prolongements: 20 kept, the list partial.
    Moteur e(essais_pelorn::ListeBA());
    ProlongementsSolutions p;
    const auto v = p.Cherche(e.m, 0, "BA");
    EXPECT_EQ(p.Emplacement(0).gardes, 20);
    EXPECT_EQ(p.Emplacement(0).trouves, 26);
    EXPECT_TRUE(v->partielle);
    EXPECT_EQ(v->legende, "Liste PARTIELLE (20 / 26). Utilisez «Ormaquine» pour avoir la liste complète");
    // Exactly 20: all kept, not partial.
    Mots vingt = {"BA"};
    // A to T gives exactly 20 words, the boundary: a full slot alone does not make the list
    // partial, only words left out do.
    for (char c = 'A'; c < 'A' + 20; ++c) vingt.push_back(std::string("BA") + c);
    Moteur e2(vingt);
    ProlongementsSolutions p2;
    EXPECT_FALSE(p2.Cherche(e2.m, 0, "BA")->partielle);
    EXPECT_EQ(p2.Emplacement(0).gardes, 20);
    // A word holding the solution twice is aligned on the first occurrence; prefix of three.
    Moteur e3({"ABC", "ABCABC", "XYZABC"});
    ProlongementsSolutions p3;
    p3.Cherche(e3.m, 0, "ABC");
    // Both lines put the first ABC at column 8: 8 blanks, or 4 blanks, XYZ and the hyphen.
    EXPECT_EQ(p3.Emplacement(0).lignes, (Mots{"        ABC-ABC", "    XYZ-ABC"}));
}

TEST(Recherche, RechercheCompleteEtFichier) {
    Moteur e;
    OptionsRecherche o;
    o.descIndirectes = false;
    const RechercheComplete r = Recherche(e.m, "AIMER", o);
    EXPECT_EQ(r.donnees.solutions, (Mots{"AIMER", "MAIRE", "MARIE", "RAMIE"}));
    EXPECT_EQ(r.donnees.origines.size(), 4u);
    EXPECT_EQ(r.donnees.descDirectes.size(), 6u);
    EXPECT_TRUE(r.donnees.descIndirectes.empty());
    EXPECT_EQ(r.donnees.epentheses[2], (Mots{"MARIER", "MARIES"}));
    EXPECT_FALSE(r.plein);
    const auto nouveau = [&](std::string_view m) { return e.m.MotNouveau(m); };
    const auto lignes = LignesRecherche(r.donnees, o, "ID", false, nouveau);
    // Tabs separate the padded columns for solution, cousin and epenthesis. RAMIE has no cousin,
    // yet its column is still written as blanks so that RAMIES stays in the third.
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), " 4. RAMIE*          \t                \tRAMIES          "),
              lignes.end());
    o.cousins = o.epentheses = o.descDirectes = false;
    // With the options off the outer list itself is empty, not a list of four empty ones, so it
    // can't be indexed by solution.
    EXPECT_TRUE(Recherche(e.m, "AIMER", o).donnees.epentheses.empty());
}
