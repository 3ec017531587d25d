// Scoring of placements by the engine: premium squares, cross words, jokers, bonuses, scores
// outside the usual range, and the list's rules (500 slots, ties, empty slots).
#include <gtest/gtest.h>

#include <string>

#include "tests/arbitrage/modele/moteur_aides.h"

namespace moteur_essais {
namespace {

// Every premium square 1 x 1 and every letter worth 1, then what the case sets.
Banc BancNeutre(std::vector<std::string> mots, const std::string& tirage) {
    Banc b(std::move(mots), tirage);
    PrimesNeutres(*b.partie);
    for (int x = 1; x < kNbLettres; ++x) b.partie->lettres[x].valeur = 1;
    return b;
}

TEST(MoteurPoints, ExempleDeSeizePoints) {
    // Six new letters worth 2,1,1,1,1,1 across, the first on a double word, the third on a double
    // letter: W = 8, P = 2, 16 points and no bonus; with the sixth square already holding a tile
    // worth 1 (five new letters) the score is the same.
    struct Cas {
        Texte plateau;
        std::string tirage;
    } cas[] = {
        {GrilleVide(), "DALLESX"},
        {Plateau({{7, 8, true, "S"}}), "DALLEX"},
    };
    for (const Cas& c : cas) {
        Banc b = BancNeutre({"DALLES"}, c.tirage);
        b.Valeur('D', 2);
        b.Prime(7, 3, 1, 2);
        b.Prime(7, 5, 2, 1);
        b.Pose(c.plateau);
        b.Cherche();
        const auto liste = b.Liste();
        ASSERT_FALSE(liste.empty());
        EXPECT_TRUE(Contient(liste, {0, 7, 3, "DALLES", 16})) << c.tirage;
        int32_t score = 0;
        int posees = 0;
        bool bonus = true;
        ASSERT_TRUE(ScorePlacement(b.moteur->grille, ReglesDe(*b.partie), 0, 7, 3, "DALLES", 6, 0, score, posees, bonus));
        EXPECT_EQ(score, 16);
        EXPECT_EQ(posees, c.tirage == "DALLESX" ? 6 : 5);
        EXPECT_FALSE(bonus);
        for (int i = 0; i < b.moteur->resultats[0].solutions.nb; ++i)
            EXPECT_EQ(b.moteur->resultats[0].solutions[i].bonus, 0);
    }
}

TEST(MoteurPoints, MotsCroisesPrimesEtJokers) {
    // A tile A at (6,4); the word SI laid across row 7 from (7,4) forms AS down.
    struct Cas {
        const char* nom;
        int multLettre44, multMot44, multMot45;  // premiums of (7,4) and (7,5)
        std::string tirage;
        Trouvee attendu;
    } cas[] = {
        // Triple word under the new S: counted in the cross word and in the main word.
        {"mot triple", 1, 3, 1, "SI", {0, 7, 4, "SI", 2 * 3 + (1 + 1) * 3}},
        // A joker on a double letter is worth 0; the cross word keeps the A.
        {"joker lettre double", 2, 1, 1, "?I", {0, 7, 4, "sI", 1 + 1}},
        // A joker on a double word is worth 0 but doubles the word and the cross word.
        {"joker mot double", 1, 2, 1, "?I", {0, 7, 4, "sI", 1 * 2 + 1 * 2}},
        // The I on a double word: the main word doubles, the cross word does not.
        {"mot double sous le I", 1, 1, 2, "SI", {0, 7, 4, "SI", 2 * 2 + 2}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b = BancNeutre({"AS", "SI"}, c.tirage);
        b.Prime(7, 4, c.multLettre44, c.multMot44);
        b.Prime(7, 5, 1, c.multMot45);
        b.Pose(Plateau({{6, 4, true, "A"}}));
        b.Cherche();
        EXPECT_TRUE(Contient(b.Liste(), c.attendu));
        const std::set<Trouvee> ref = PlacementsDeReference(*b.moteur, *b.partie, b.G());
        CompareAvecReference(b.moteur->resultats[0], ref, c.nom);
    }
}

TEST(MoteurPoints, BonusDeMemeLongueurEtTotalNegatif) {
    // Two tiles placed: bonuses 1 and 2 both for 2 letters; a total below -1 is listed, counted,
    // and never taken for an empty slot.
    struct Cas {
        int bonus2, bonus3;
        int32_t attendu;
        bool bonus;
    } cas[] = {
        {5, -3, 2 + 5 - 3, true},
        {-40, 0, 2 - 40, true},
        {0, 0, 2, false},
    };
    for (const Cas& c : cas) {
        Banc b = BancNeutre({"SI"}, "SI");
        Regles& r = b.partie->regles;
        r.bonusActif[0] = 0;
        r.bonusActif[1] = c.bonus2 != 0;
        r.bonusLongueur[1] = 2;
        r.bonusValeur[1] = int8_t(c.bonus2);
        r.bonusActif[2] = c.bonus3 != 0;
        r.bonusLongueur[2] = 2;
        r.bonusValeur[2] = int8_t(c.bonus3);
        b.Pose(GrilleVide());
        const ResultatsCoup& res = b.Cherche();
        ASSERT_EQ(res.nbPlacements, 2);  // SI over the centre, from column 6 or 7
        ASSERT_EQ(res.solutions.nb, 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(res.solutions[i].score, c.attendu);
            EXPECT_EQ(res.solutions[i].bonus, c.bonus ? 1 : 0);
        }
        EXPECT_EQ(res.solutions[2].score, -1);
        EXPECT_EQ(res.scores.Contient(c.attendu), c.attendu >= 0);
    }
}

TEST(MoteurPoints, ScoresAuDelaDeMilleVingtQuatre) {
    // Every square of row 7 triples the word and every letter is worth 10: seven letters give
    // 70 x 3^7 + 50, far beyond 1023, and the score is reachable.
    Banc b = BancNeutre({"ABCDEFG"}, "ABCDEFG");
    for (int x = 1; x < kNbLettres; ++x) b.partie->lettres[x].valeur = 10;
    for (int c = 0; c < kTailleGrille; ++c) b.Prime(7, c, 1, 3);
    b.Pose(GrilleVide());
    const ResultatsCoup& res = b.Cherche();
    const int32_t attendu = 70 * 2187 + 50;
    ASSERT_GT(res.solutions.nb, 0);
    EXPECT_EQ(res.solutions[0].score, attendu);
    EXPECT_TRUE(res.scores.Contient(attendu));
    EXPECT_GE(res.scores.Borne(), attendu);
}

TEST(MoteurPoints, CaseHorsJeuNeDonneRien) {
    // A square whose word multiplier is 0 voids every placement that covers it: on a board in
    // play and on the first move, with and without jokers on the rack (the laying of a word with
    // jokers looks for such squares only when the board, or the first move's row, has some). On
    // the first move the square is where the first column of a word over the centre puts it.
    struct Cas {
        const char* tirage;
        bool premierCoup;
    };
    for (const Cas& c : {Cas{"SI", false}, Cas{"S?", false}, Cas{"??", false}, Cas{"SI", true}, Cas{"S?", true},
                         Cas{"A?I", true}}) {
        const std::string contexte = std::string("hors jeu, ") + c.tirage + (c.premierCoup ? ", premier coup" : "");
        const int colonne = c.premierCoup ? 6 : 8;
        Banc b = BancNeutre({"SI", "ASI"}, c.tirage);
        b.Prime(7, colonne, 1, 0);
        b.Pose(c.premierCoup ? GrilleVide() : Plateau({{7, 6, true, "A"}}));
        b.Cherche();
        for (const Trouvee& t : b.Liste()) {
            EXPECT_FALSE(t.sens == 0 && t.ligne == 7 && t.colonne <= colonne && t.colonne + int(t.mot.size()) > colonne)
                << contexte << " : " << t;
        }
        CompareAvecReference(b.moteur->resultats[0], PlacementsDeReference(*b.moteur, *b.partie, b.G()), contexte);
    }
}

TEST(MoteurPoints, PrimesMotsCroisesEtTuilesDeToutesSortesJusquAuxBords) {
    // Every square has its own letter and word premiums (some both, some neither), every letter
    // its own value, and the tiles lie along the last row and column and in the middle: each
    // word of the rack is scored against the reference on every line and at both ends of it,
    // with cross words over premiums, a joker tile worth 0 and, once the value of S changes
    // after the board is laid, S tiles worth other than the S of the rack; then racks with one
    // (also with such tiles at the first and the last squares of rows and columns), two and
    // three jokers, whose arrangements lose their letters' values under those premiums
    // (a word product of 2 to 9 on the new tiles, a joker counted again in a cross word).
    struct Cas {
        const char* nom;
        Texte plateau;
        int valeurS;  // the value of S once the board is laid
        std::string tirage;
    } cas[] = {
        {"bords", Plateau({{14, 9, true, "ASSIS"}, {9, 14, false, "SAIS"}}), 2, "SAIIS"},
        {"milieu et joker", Plateau({{7, 5, true, "SaIS"}, {3, 9, false, "ASIS"}, {14, 0, true, "AS"}}), 2, "AISSI"},
        {"tuiles S d'une autre valeur", Plateau({{7, 5, true, "SaIS"}, {0, 10, true, "ASSIS"}, {10, 14, false, "IS"}}), 7,
         "SASIA"},
        {"un joker", Plateau({{7, 5, true, "SaIS"}, {3, 9, false, "ASIS"}, {14, 0, true, "AS"}}), 2, "AIS?S"},
        {"un joker, tuiles S d'une autre valeur aux deux bouts des lignes",
         Plateau({{0, 0, true, "ASIS"}, {0, 0, false, "AS"}, {0, 10, true, "ASSIS"}, {10, 14, false, "SaIS"}}), 7,
         "SIA?S"},
        {"deux jokers", Plateau({{7, 5, true, "SaIS"}, {3, 9, false, "ASIS"}, {14, 0, true, "AS"}}), 2, "AS??I"},
        {"trois jokers", Plateau({{14, 9, true, "ASSIS"}, {9, 14, false, "SAIS"}}), 7, "S???A"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b({"AS", "SI", "IS", "AI", "AIS", "SIS", "ASSIS", "SAIS", "ASIS", "SAI", "ISSA", "SAS", "ASA", "SIA"},
               c.tirage);
        b.Valeur('A', 1);
        b.Valeur('S', 2);
        b.Valeur('I', 3);
        for (int l = 0; l < kTailleGrille; ++l)
            for (int k = 0; k < kTailleGrille; ++k) b.Prime(l, k, 1 + (l * 7 + k * 3) % 4, 1 + (l * 5 + k) % 3);
        b.Pose(c.plateau);
        b.Valeur('S', c.valeurS);
        b.Cherche();
        CompareAvecReference(b.moteur->resultats[0], PlacementsDeReference(*b.moteur, *b.partie, b.G()), c.nom);
    }
}

TEST(MoteurPoints, UnJokerPrimesEtValeursHorsDuCommun) {
    // A rack with one joker on boards whose premiums leave the usual ones: word multipliers of 4
    // and 5 on some lines only, letter multipliers and values so large that a letter's value times
    // its multipliers passes 32767, and a letter of negative value. Every placement and its score
    // against the reference, tiles across and down, at the ends of lines and in the middle.
    struct Cas {
        const char* nom;
        int multMotFort;     // word multiplier of the squares of rows and columns 2 and 11
        int multLettreFort;  // letter multiplier of the squares of rows and columns 3 and 12
        int valeurS, valeurI;
        std::string tirage;
    } cas[] = {
        {"mots quadruples", 4, 2, 2, 3, "SIA?S"},
        {"mots quintuples et lettres au triple", 5, 3, 9, 3, "AIS?S"},
        {"valeurs au-dela de seize bits", 3, 200, 120, 3, "SIA?S"},
        {"lettres de valeur negative", 4, 4, 2, -5, "AIS?I"},
        {"sans prime hors du commun", 3, 3, 2, 3, "SAI?S"},
    };
    auto rangeeForte = [](int x, int a, int b) { return x == a || x == b; };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b({"AS", "SI", "IS", "AI", "AIS", "SIS", "ASSIS", "SAIS", "ASIS", "SAI", "ISSA", "SAS", "ASA", "SIA"},
               c.tirage);
        b.Valeur('A', 1);
        b.Valeur('S', c.valeurS);
        b.Valeur('I', c.valeurI);
        for (int l = 0; l < kTailleGrille; ++l)
            for (int k = 0; k < kTailleGrille; ++k) {
                const int lettre = rangeeForte(l, 3, 12) || rangeeForte(k, 3, 12) ? c.multLettreFort : 1 + (l * 7 + k * 3) % 3;
                const int mot = rangeeForte(l, 2, 11) || rangeeForte(k, 2, 11) ? c.multMotFort : 1 + (l * 5 + k) % 3;
                b.Prime(l, k, lettre, mot);
            }
        b.Pose(Plateau({{0, 0, true, "ASIS"}, {2, 3, true, "SAIS"}, {7, 5, true, "SaIS"}, {3, 9, false, "ASIS"},
                        {11, 12, false, "AS"}, {14, 0, true, "AS"}, {10, 14, false, "SaIS"}}));
        const ResultatsCoup& res = b.Cherche();
        EXPECT_GT(res.nbPlacements, 20);
        CompareAvecReference(res, PlacementsDeReference(*b.moteur, *b.partie, b.G()), c.nom);
    }
}

// --- The list: 500 slots, ties in order of discovery, equal to the 500th not listed.

TEST(MoteurListe, EgalitesDansLOrdreDeDecouverteEtCinqCentiemeExclu) {
    // First move with every letter worth 1 on a flat board: each placement scores its length,
    // many tie, and on the empty board a word is found at each of its columns from left to
    // right, the words in alphabetical order.
    std::vector<std::string> mots;
    const std::string lettres = "AEIRST";
    for (char a : lettres)
        for (char b : lettres)
            for (char c : lettres) {
                mots.push_back(std::string{a, b, c});
                for (char d : lettres) mots.push_back(std::string{a, b, c, d});
            }
    Banc b = BancNeutre(mots, "AEIRSTE");
    b.partie->regles.bonusActif[0] = 0;
    b.Pose(GrilleVide());
    const ResultatsCoup& res = b.Cherche();
    const std::set<Trouvee> ref = PlacementsDeReference(*b.moteur, *b.partie, b.G());
    ASSERT_GT(ref.size(), 600u);
    CompareAvecReference(res, ref, "egalites");
    std::vector<Trouvee> attendu(ref.begin(), ref.end());
    std::stable_sort(attendu.begin(), attendu.end(), [](const Trouvee& x, const Trouvee& y) {
        if (x.score != y.score) return x.score > y.score;
        if (x.mot != y.mot) return x.mot < y.mot;
        return x.colonne < y.colonne;
    });
    attendu.resize(kNbSolutionsCoup);
    EXPECT_EQ(b.Liste(), attendu);
    // The 500th slot's score has more placements than the list holds: they are counted and
    // reachable, but not listed.
    const int32_t dernier = res.solutions[kNbSolutionsCoup - 1].score;
    EXPECT_GT(std::count_if(ref.begin(), ref.end(), [&](const Trouvee& t) { return t.score == dernier; }),
              std::count_if(attendu.begin(), attendu.end(), [&](const Trouvee& t) { return t.score == dernier; }));
}

TEST(MoteurListe, OrdreDesCasesEtDesSens) {
    // Two tiles A, at rows 3 and 10 of column 5, and the rack S: AS is laid from each, across and
    // down, for 2 points each. Across, the lists hold the last row first; down, each column from
    // its top; across before down.
    Banc b = BancNeutre({"AS"}, "S");
    b.Pose(Plateau({{3, 5, true, "A"}, {10, 5, true, "A"}}));
    b.Cherche();
    const std::vector<Trouvee> attendu = {
        {0, 10, 5, "AS", 2}, {0, 3, 5, "AS", 2}, {1, 3, 5, "AS", 2}, {1, 10, 5, "AS", 2}};
    EXPECT_EQ(b.Liste(), attendu);
}

TEST(MoteurListe, InsereApresLesEgauxEtPerdLeCinqCentieme) {
    ListeSolutions l;
    auto sol = [](int32_t score, const char* mot) {
        Solution s{};
        s.score = score;
        std::snprintf(s.mot, kTailleMotSolution, "%s", mot);
        return s;
    };
    EXPECT_TRUE(l.Insere(sol(5, "A")));
    EXPECT_TRUE(l.Insere(sol(7, "B")));
    EXPECT_TRUE(l.Insere(sol(5, "C")));
    EXPECT_TRUE(l.Insere(sol(-3, "D")));
    ASSERT_EQ(l.nb, 4);
    EXPECT_STREQ(l[0].mot, "B");
    EXPECT_STREQ(l[1].mot, "A");
    EXPECT_STREQ(l[2].mot, "C");
    EXPECT_STREQ(l[3].mot, "D");
    EXPECT_EQ(l.ChercheDoublon(sol(5, "C")), 2);
    EXPECT_EQ(l.ChercheDoublon(sol(7, "C")), -1);
    while (!l.Pleine()) l.Insere(sol(1, "E"));
    EXPECT_FALSE(l.Insere(sol(-3, "F")));  // equal to the 500th: not listed
    EXPECT_TRUE(l.Insere(sol(2, "G")));
    EXPECT_EQ(l.nb, kNbSolutionsCoup);
    EXPECT_STREQ(l[kNbSolutionsCoup - 1].mot, "E");
}

}  // namespace
}  // namespace moteur_essais

namespace moteur_essais {
namespace {

TEST(MoteurJokers, OrdreDesArrangements) {
    // Flat board, letters worth 1. With one joker, a word found without it is followed, at each
    // square, by the joker on each of its new tiles in turn. With two jokers and a word that needs
    // one (the S), the walk's arrangement comes first, then those with a second joker.
    struct Cas {
        std::string tirage;
        std::vector<Trouvee> attendu;
    } cas[] = {
        {"RAS?",
         {{0, 7, 5, "RAS", 3}, {0, 7, 6, "RAS", 3}, {0, 7, 7, "RAS", 3},
          {0, 7, 5, "rAS", 2}, {0, 7, 5, "RaS", 2}, {0, 7, 5, "RAs", 2},
          {0, 7, 6, "rAS", 2}, {0, 7, 6, "RaS", 2}, {0, 7, 6, "RAs", 2},
          {0, 7, 7, "rAS", 2}, {0, 7, 7, "RaS", 2}, {0, 7, 7, "RAs", 2}}},
        {"RA??",
         {{0, 7, 5, "RAs", 2}, {0, 7, 6, "RAs", 2}, {0, 7, 7, "RAs", 2},
          {0, 7, 5, "rAs", 1}, {0, 7, 5, "Ras", 1}, {0, 7, 6, "rAs", 1}, {0, 7, 6, "Ras", 1},
          {0, 7, 7, "rAs", 1}, {0, 7, 7, "Ras", 1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tirage);
        Banc b = BancNeutre({"RAS"}, c.tirage);
        b.partie->regles.bonusActif[0] = 0;
        b.Pose(GrilleVide());
        b.Cherche();
        EXPECT_EQ(b.Liste(), c.attendu);
    }
}

TEST(MoteurJokers, PartieJokerGardeLaMajusculeTantQueLeSacALaLettre) {
    // In a joker game a joker letter stays upper case while a tile of that letter is in the bag
    // (its value is 0 all the same).
    for (int sEnSac : {0, 1}) {
        Banc b = BancNeutre({"RAS"}, "RA?");
        b.partie->regles.partieJoker = 1;
        b.partie->regles.bonusActif[0] = 0;
        for (int x = 0; x < kNbLettres; ++x) b.partie->lettres[x].dansSac = 0;
        b.partie->lettres['S' - 'A' + 1].dansSac = uint8_t(sEnSac);
        b.Pose(GrilleVide());
        const ResultatsCoup& r = b.Cherche();
        ASSERT_EQ(r.solutions.nb, 3);
        EXPECT_STREQ(r.solutions[0].mot, sEnSac ? "RAS" : "RAs");
        EXPECT_EQ(r.solutions[0].masqueJoker, 4u);
        EXPECT_EQ(r.solutions[0].score, 2);
    }
}

}  // namespace
}  // namespace moteur_essais
