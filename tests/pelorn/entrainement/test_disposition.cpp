/*
 * Plays fixed sizes, draws and score records through the functions that place, caption and list
 * things on the training screen, and compares the results with values worked out by hand. No
 * install folder, word engine or clock is needed, so a failure points to a calculation or a text.
 * A layout goes in two steps: DisposeSolutions picks the tile size and the columns, then
 * PlacesSolutions turns that result, with the same width, height and count, into positions. Sizes
 * are in whole numbers, so the order of divisions and roundings is part of what is checked.
 */
#include <gtest/gtest.h>

#include "pelorn/entrainement/cycle_tirage.h"
#include "pelorn/entrainement/disposition.h"
#include "pelorn/entrainement/liste_scores.h"

#include <cmath>

using namespace pelorn;

// Each expected size follows from the tighter of width and height. With 21 solutions, three
// columns make seven rows, and the height decides: (231 - 36) / 7 - 4 = 23, made even 22. With 12
// letters the width is not halved: (988 - 96) / 12 = 74. The last case has far more room than it
// needs and stops at 128.
TEST(Disposition, TaillesDesTuilesDeSolution) {
    struct Cas {
        int largeur, hauteur, n, longueur, tuile, colonnes;
    };
    // A group of 988 x 231 and 7 letters: one solution (494 - 96) / 7 = 56; four solutions the
    // smaller of 56 and (231 - 36) / 2 - 4 = 93. Odd sizes lose one; 12 letters take the full width.
    const Cas cas[] = {
        {988, 231, 1, 7, 56, 1}, {988, 231, 4, 7, 56, 2},  {995, 231, 1, 7, 56, 1},
        {988, 231, 21, 7, 22, 3}, {988, 231, 1, 12, 74, 1}, {5000, 2000, 1, 2, 128, 1},
    };
    for (const Cas& c : cas) {
        const DispositionSolutions d = DisposeSolutions(c.largeur, c.hauteur, c.n, c.longueur);
        EXPECT_EQ(d.tailleTuile, c.tuile) << c.n << " " << c.longueur;
        EXPECT_EQ(d.colonnes, c.colonnes);
        EXPECT_EQ(d.largeurCase, c.tuile * c.longueur + 4);
        EXPECT_EQ(d.trait1, c.colonnes > 1);
        EXPECT_EQ(d.trait2, c.colonnes > 2);
    }
    // The rack takes the smaller of half the first size less 4 and (second size - 4) / letters.
    // For 7 letters the height decides, 76 against 142; for 15 it is the width, 66 against 196.
    EXPECT_EQ(TailleTuileChevalet(160, 1000, 7), 76);   // 80 - 4
    EXPECT_EQ(TailleTuileChevalet(400, 1000, 15), 66);  // 996 / 15 = 66
    EXPECT_EQ(TailleTuileChevalet(400, 1000, 13), 76);  // 76.6 truncated
    EXPECT_EQ(TailleTuileChevalet(400, 1000, 14), 70);  // 71 made even
}

// The information panel: the trees of the draw whole whenever the prolongements keep their
// minimum; the prolongements take the rest; short of room, the trees share it by their needs.
TEST(Disposition, LargeursDesPanneauxDInformation) {
    struct Cas {
        std::array<int, 3> besoins;
        int minimum, place;
        std::array<int, 4> largeurs;
    };
    // The first three widths are the trees, the fourth the prolongements. In the third case 820 -
    // 250 leaves 570 for needs of 600: 150 * 570 / 600 = 142, then 190 and 237, and the unit lost
    // in rounding goes to the fourth, 251. In the last case the widths add up to 250, more than
    // the place of 200.
    const Cas cas[] = {
        {{150, 200, 220}, 250, 1100, {150, 200, 220, 530}},  // maximised: all the rest to the prolongements
        {{150, 200, 220}, 250, 820, {150, 200, 220, 250}},   // just enough
        {{150, 200, 250}, 250, 820, {142, 190, 237, 251}},   // 570 for 600: by their needs, rounded down
        {{0, 0, 0}, 250, 820, {0, 0, 0, 820}},               // empty trees
        {{100, 100, 100}, 250, 200, {0, 0, 0, 250}},         // no room: the prolongements keep their minimum
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LargeursPanneauxInfos(c.besoins, c.minimum, c.place), c.largeurs) << c.place << " " << c.besoins[2];
    }
}

TEST(Disposition, PlacesEnColonnesEtEcartDesRangs) {
    const int C = 988, H = 231;
    // Three or four solutions: the gap between the two rows is halved; five or six: not.
    for (int n : {3, 4, 5, 6}) {
        const DispositionSolutions d = DisposeSolutions(C, H, n, 7);
        const auto p = PlacesSolutions(d, C, H, n);
        // Two columns here, so 3 or 4 solutions make two rows and 5 or 6 make three. The count
        // must start at 3: a single row would make the division by rangs - 1 below a division by
        // zero.
        const int rangs = (n + 1) / 2;
        const int g = (H - 36 - d.hauteurCase * rangs) / (rangs - 1);
        // Places are numbered row by row, so index 2 opens the second row.
        EXPECT_EQ(p[2].haut - p[0].haut, d.hauteurCase + (n <= 4 ? g / 2 : g)) << n;
        EXPECT_EQ(p[0].haut, kHautPremiereLigne);
        EXPECT_EQ(p[1].gauche - p[0].gauche, d.largeurColonne);
        EXPECT_EQ(p[0].haut, p[1].haut);
    }
    const DispositionSolutions d1 = DisposeSolutions(C, H, 1, 7);
    EXPECT_EQ(PlacesSolutions(d1, C, H, 1)[0].gauche, (C - d1.largeurCase) / 2);
    const DispositionSolutions d9 = DisposeSolutions(C, H, 9, 7);
    const auto p9 = PlacesSolutions(d9, C, H, 9);
    // Nine solutions take three columns: index 3 is back under index 0, and index 2 stands two
    // columns to the right.
    EXPECT_EQ(p9[3].gauche, p9[0].gauche);
    EXPECT_EQ(p9[2].gauche - p9[0].gauche, 2 * d9.largeurColonne);
}

// The word whose definitions the pointer over the rack asks for.
TEST(Disposition, MotDuChevalet) {
    // Alphabetical order empties the answer for selection 0 only: selections 2 and 3 still give
    // the word with it set, once the jokers are removed.
    struct Cas {
        int ordreAlpha, selection;
        const char *tirage, *mot;
    } cas[] = {
        {0, 0, "RIME", "RIME"},      // two anagrams shown as one of them
        {1, 0, "EIMR", ""},          // letters in alphabetical order: no word
        {1, 2, "?AIMER", "AIMER"},   // a word plus a joker, whatever the joker's place
        {1, 3, "AIMER??", "AIMER"},  // a word plus two jokers
        {1, 4, "AIMER", ""},         // another selection
        {0, 2, "", ""},              // no draw
    };
    for (const Cas& c : cas) EXPECT_EQ(MotDuChevalet(c.ordreAlpha, c.selection, c.tirage), c.mot) << c.tirage;
}

TEST(Disposition, LegendesEtBulles) {
    EXPECT_EQ(LegendeSolutions(true, 3), "Cherchez un nouveau tirage");
    EXPECT_EQ(LegendeSolutions(false, 1), "1 solution \xC3\xA0 trouver");
    EXPECT_EQ(LegendeSolutions(false, 4), " 4 solutions \xC3\xA0 trouver");
    EXPECT_EQ(AidesPlaces(true, "AEIMR", 4)[0], "Aide : touches 1 \xC3\xA0 5 ");
    EXPECT_EQ(AidesPlaces(true, "AEIMR", 1)[0], "Aide : 1 \xC3\xA0 5 ou clic sur chevalet");
    EXPECT_EQ(AidesPlaces(true, "", 0)[1], "Tirage inconnu");
    // The literal is cut before the last "e" because that letter is also a hexadecimal digit and
    // would be read as part of the escape.
    EXPECT_EQ(AidesPlaces(false, "AEIMR", 4)[1], "Aide d\xC3\xA9sactiv\xC3\xA9" "e");
    EXPECT_EQ(BulleTuile("AEEMR", 0, true), "Cliquez pour conna\xC3\xAEtre la position du  A");
    EXPECT_EQ(BulleTuile("AEEMR", 2, true), "Cliquez pour conna\xC3\xAEtre la position des 2 E");
    // The letter is read back from the bubble's own text, so a change of its wording must keep
    // LettreDeBulle in step. The joker comes back as '!', the sign for which the help by letter
    // does nothing.
    EXPECT_EQ(LettreDeBulle(BulleTuile("AEEM?", 4, true)), '!');
    EXPECT_EQ(LettreDeBulle(BulleTuile("AEEMR", 1, true)), 'E');
    // Tile images keep index 0 for the joker and start the letters at 1, whereas kValeursLettres
    // below starts with A at 0.
    EXPECT_EQ(IndiceTuile('?'), 0);
    EXPECT_EQ(IndiceTuile('A'), 1);
    EXPECT_EQ(IndiceTuile('Z'), 26);
    EXPECT_EQ(TailleFonteTuile(13, 0), 10);  // 9 made even
    EXPECT_EQ(TailleFonteTuile(40, 1), 32);
    EXPECT_EQ(TailleFonteTuile(41, 2), 42);
    EXPECT_EQ(kValeursLettres['K' - 'A'], 10);
    EXPECT_EQ(kValeursLettres['W' - 'A'], 10);
}

TEST(Disposition, DeuxAnagrammesLeMotNouveauEstATrouver) {
    auto deux = [](bool nouveau0, bool nouveau1) {
        SolutionsTirage s;
        s.solutions = {{"MAIRE", nouveau0}, {"RAMIE", nouveau1}};
        return s;
    };
    // With exactly one new word the chance value must not matter: the known word becomes the draw,
    // replacing the text passed in, and the new one stays as the only solution.
    for (int hasard : {0, 1}) {
        SolutionsTirage s = deux(false, true);
        std::string tirage = "AEIMR";
        ASSERT_TRUE(PresenteDeuxAnagrammes(s, tirage, hasard));
        EXPECT_EQ(tirage, "MAIRE");
        ASSERT_EQ(s.solutions.size(), 1u);
        EXPECT_EQ(s.solutions[0].mot, "RAMIE");
        SolutionsTirage s0 = deux(true, false);
        ASSERT_TRUE(PresenteDeuxAnagrammes(s0, tirage, hasard));
        EXPECT_EQ(tirage, "RAMIE");
        EXPECT_EQ(s0.solutions[0].mot, "MAIRE");
    }
    // When neither word is new the chance value decides: 1 shows the first and leaves the second
    // to find.
    SolutionsTirage s = deux(false, false);
    std::string tirage;
    PresenteDeuxAnagrammes(s, tirage, 1);
    EXPECT_EQ(tirage, "MAIRE");
    EXPECT_EQ(s.solutions[0].mot, "RAMIE");
    // Three solutions are refused and the list stays whole.
    SolutionsTirage trois = deux(false, false);
    trois.solutions.push_back({"AIMER"});
    EXPECT_FALSE(PresenteDeuxAnagrammes(trois, tirage, 0));
    EXPECT_EQ(trois.solutions.size(), 3u);
}

TEST(ListeScores, TextesFiltresEtTri) {
    FicheScore f;
    // The whole part counts days and the fraction is the time of day, .5 being noon.
    f.date = 46000.5;  // 9 December 2025 at noon
    f.pseudo = "Zo\xE9";
    f.mots = 12;
    f.secondes = 1300;
    f.trouvees = 3;
    f.solutions = 9;
    // A range of lengths is packed in one number, minimum * 16 + maximum: 7 to 9 gives 121, shown
    // in column 6 as both bounds.
    f.longueur = 7 * 16 + 9;
    f.chrono = 75;
    EXPECT_EQ(TexteCellule(f, 0), "09/12/2025 12:00:00");
    EXPECT_EQ(TexteCellule(f, 2), "  12");
    // Seconds per word: 1300 / 12 = 108.33.
    EXPECT_EQ(TexteCellule(f, 3), "108.33 sec");
    EXPECT_EQ(TexteCellule(f, 5), " 3 /  9");
    EXPECT_EQ(TexteCellule(f, 6), " 7 \xE0  9");
    EXPECT_EQ(TexteCellule(f, 7), "  1 m 15 s");
    f.chrono = 0;
    EXPECT_EQ(TexteCellule(f, 7), " ");
    // A date that is not a number or lies far out of range gives an empty cell.
    for (double faux : {std::nan(""), 1e300, -1e9}) {
        f.date = faux;
        EXPECT_EQ(TexteCellule(f, 0), "");
    }
    struct Cas {
        uint8_t code;
        int filtre;
        bool garde;
    };
    // Filter 3 also takes shorter lengths and filter 10 longer ones. Filter 16 takes the packed
    // ranges, so 7 to 9 passes there and not under 7.
    for (const Cas& c : {Cas{2, 3, true}, Cas{3, 3, true}, Cas{4, 3, false}, Cas{6, 6, true}, Cas{12, 10, true},
                         Cas{9, 10, false}, Cas{7 * 16 + 9, 16, true}, Cas{7 * 16 + 9, 7, false}, Cas{5, 0, true}})
        EXPECT_EQ(FiltreAccepte(c.code, c.filtre), c.garde) << int(c.code) << " " << c.filtre;
    std::vector<FicheScore> fiches(4);
    const int mots[] = {5, 9, 5, 1};
    for (int i = 0; i < 4; ++i) {
        fiches[i].mots = mots[i];
        fiches[i].niveau = 1;
        fiches[i].longueur = 7;
    }
    // The marked record stays out of the list; with its single word it would otherwise come first
    // in ascending order.
    fiches[3].marque = 1;
    EXPECT_EQ(LignesListe(fiches, 1, 0, 2, true), (std::vector<size_t>{0, 2, 1}));  // ties in file order
    // Descending order is not the ascending one reversed: the two records of 5 words keep their
    // file order, 0 before 2.
    EXPECT_EQ(LignesListe(fiches, 1, 0, 2, false), (std::vector<size_t>{1, 0, 2}));
    EXPECT_TRUE(LignesListe(fiches, 0, 0, 2, true).empty());
    EXPECT_EQ(TexteBoutonSuppression(2), "Supprimer les 2 scores coch\xC3\xA9s");
    EXPECT_EQ(TexteConfirmationSuppression(1),
              "Confirmez-vous la suppression du score ?\n\r\r    --- Effacement IRR\xC3\x89VERSIBLE ---");
}
