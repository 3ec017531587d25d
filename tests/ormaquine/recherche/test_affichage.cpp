// Accents restored in the outputs, grid keys, header-click sorting, hints and printed pages.
#include <gtest/gtest.h>

#include <memory>

#include "ormaquine/recherche/affichage.h"
#include "ormaquine/recherche/reponses.h"

namespace rech = ormaquine::recherche;
using ormaquine::AccentsMot;
using ormaquine::NumerosDefinitions;

namespace {

// Each pair is a position, counted from 1, and an accent code. Slots are filled in the order of
// the list, which counts: a bad pair in the middle must come before a good one to show that
// reading stops there. An empty list gives a word without accents.
AccentsMot Accents(std::initializer_list<std::pair<int, int>> paires) {
    AccentsMot a;
    int j = 0;
    for (auto [p, c] : paires) a.Met(j++, p, c);
    return a;
}

TEST(Accents, LesTroisSortiesDonnentLeMemeMot) {
    struct Cas {
        const char* mot;
        AccentsMot accents;
        const char* attendu;  // Windows-1252
    };
    // A ligature code takes the place of two letters and then counts as one: in OEDEME, code 25 at
    // position 1 joins O and E, so position 3 is the second E (Œ, D, È). In the last case no
    // letter follows position 2, so only the E is replaced. The literals are cut after \x8C and
    // \xC6 because a hexadecimal escape would otherwise swallow the D or C that follows.
    const Cas cas[] = {
        {"COEUR", Accents({{2, 25}}), "C\x8CUR"},
        {"OEDEME", Accents({{1, 25}, {3, 13}}), "\x8C" "D\xC8ME"},
        {"ELEVE", Accents({{1, 3}, {3, 13}}), "\xC9L\xC8VE"},
        {"CAECUM", Accents({{2, 24}}), "C\xC6" "CUM"},
        {"ETE", Accents({}), "ETE"},
        // A damaged record: a position past the word or a code past the table stops it.
        {"ETE", Accents({{1, 3}, {9, 3}, {3, 3}}), "\xC9TE"},
        {"ETE", Accents({{1, 40}, {3, 3}}), "ETE"},
        {"OE", Accents({{2, 25}}), "O\x8C"},
    };
    for (const Cas& c : cas)
        for (rech::ModeAccents m : {rech::ModeAccents::Rapide, rech::ModeAccents::Grille, rech::ModeAccents::Impression})
            EXPECT_EQ(rech::RestaureAccents(c.mot, c.accents, m), c.attendu) << c.mot << " mode " << static_cast<int>(m);
    // Letters of the grid and the printing are numbered over the characters that are no marker.
    EXPECT_EQ(rech::RestaureAccents("#ELEVE", Accents({{1, 3}, {3, 13}}), rech::ModeAccents::Grille), "#\xC9L\xC8VE");
}

TEST(Grille, ToucheDeNavigation) {
    struct Cas {
        rech::ToucheGrille touche;
        int m, p;
        rech::PositionGrille avant, apres;
    };
    // With m = 10 rows and a page of p = 4, each position is a row, then a scroll. A page down
    // from {2, 1} adds 4 to both. From {8, 5} the row would be 12, past the end, so both land on
    // 10 rather than the scroll stopping at 9.
    const Cas cas[] = {
        {rech::ToucheGrille::PageBas, 10, 4, {8, 5}, {10, 10}},
        {rech::ToucheGrille::PageBas, 10, 4, {2, 1}, {6, 5}},
        {rech::ToucheGrille::PageHaut, 10, 4, {3, 3}, {1, 1}},
        {rech::ToucheGrille::Haut, 10, 4, {1, 1}, {1, 1}},
        {rech::ToucheGrille::Bas, 10, 4, {10, 10}, {10, 10}},
        {rech::ToucheGrille::Bas, 10, 4, {4, 2}, {5, 3}},
        {rech::ToucheGrille::Fin, 10, 4, {4, 2}, {10, 10}},
        {rech::ToucheGrille::Debut, 10, 4, {4, 2}, {1, 1}},
    };
    for (const Cas& c : cas) {
        rech::PositionGrille pos = c.avant;
        // The position is changed in place, hence the copy. The result says whether the key is a
        // navigation key, not whether anything moved: up from the first row still returns true.
        EXPECT_TRUE(rech::ToucheNavigation(c.touche, c.m, c.p, pos));
        EXPECT_EQ(pos.ligne, c.apres.ligne) << static_cast<int>(c.touche);
        EXPECT_EQ(pos.defilement, c.apres.defilement) << static_cast<int>(c.touche);
    }
    rech::PositionGrille pos;
    EXPECT_FALSE(rech::ToucheNavigation(rech::ToucheGrille::Autre, 10, 4, pos));
}

// Puts the keys in use into one string, so that a single comparison checks their order, their
// directions and their number. Entries from NbClesTri on are ignored.
std::string Cles(const ormaquine::EtatRequete& e) {
    std::string t;
    for (int i = 0; i < e.NbClesTri; ++i) t += e.ClesTri[static_cast<size_t>(i)] + " " + e.SensTri[static_cast<size_t>(i)] + ";";
    return t;
}

TEST(Tri, ClicSurLEnTete) {
    auto e = std::make_unique<ormaquine::EtatRequete>();
    e->NbClesTri = 1;
    e->ClesTri[0] = "LNG";
    e->SensTri[0] = "ASC";
    rech::CliqueTri(*e, "LNG");
    EXPECT_EQ(Cles(*e), "LNG DESC;");
    rech::CliqueTri(*e, "LNG");
    EXPECT_EQ(Cles(*e), "LNG ASC;");
    e->NbClesTri = 2;
    e->ClesTri = {"MOT", "LNG"};
    e->SensTri = {"ASC", "DESC"};
    // LNG, held second, moves to the front in ascending order without being kept twice; MOT slides
    // back with its own direction.
    rech::CliqueTri(*e, "LNG");
    EXPECT_EQ(Cles(*e), "LNG ASC;MOT ASC;");
    rech::CliqueTri(*e, "TIR");
    EXPECT_EQ(Cles(*e), "TIR ASC;LNG ASC;MOT ASC;");
    // Ten keys held: a new key comes first and the last one is dropped.
    e->NbClesTri = 10;
    // The keys are K0 to K9. Once APP is in front, K0 to K8 each move back one place and K9 falls
    // off, so the last entry is K8 and the count stays at 10.
    for (int i = 0; i < 10; ++i) e->ClesTri[static_cast<size_t>(i)] = "K" + std::to_string(i);
    rech::CliqueTri(*e, "APP");
    EXPECT_EQ(e->NbClesTri, 10);
    EXPECT_EQ(e->ClesTri[0], "APP");
    EXPECT_EQ(e->ClesTri[9], "K8");
    // A refusal is a message to show, and no value means the sort is allowed. MOT is refused here
    // with grouping on, DEF even with grouping off, and LNG is accepted with grouping on.
    EXPECT_EQ(rech::RefusTri("MOT", true).value(), "Le tri de la colonne MOT n'est pas compatible\navec l'option \"Regrouper selon la même entrée\".");
    EXPECT_EQ(rech::RefusTri("DEF", false).value(), "Cette colonne ne peut pas être triée.");
    EXPECT_FALSE(rech::RefusTri("LNG", true));
}

TEST(Tri, OrdreSelonLesValeursDeLaTable) {
    rech::Reponses r;
    r.Vide();
    r.FixeAppui(true, "ES");
    for (const char* m : {"ZOE", "ABCDE", "ABC", "ES", "BEST"}) r.AjouteReponse(m, NumerosDefinitions{}, {}, 0, -1);
    auto e = std::make_unique<ormaquine::EtatRequete>();
    std::vector<int32_t> ordre{0, 1, 2, 3, 4};
    e->NbClesTri = 2;
    e->ClesTri = {"LNG", "MOT"};
    e->SensTri = {"DESC", "ASC"};
    // Only the row numbers in ordre are sorted; the table keeps its own order. ABC (row 2) and ZOE
    // (row 0) tie at three letters, so the second key, MOT ascending, puts row 2 first.
    rech::TrieReponses(ordre, r, *e);
    EXPECT_EQ(ordre, (std::vector<int32_t>{1, 4, 2, 0, 3}));  // ABCDE BEST ABC ZOE ES
    // APP: shorter support letters first, then their text (ES "", BEST "BT", ZOE "OZ", ABC "ABC").
    e->NbClesTri = 1;
    e->ClesTri[0] = "APP";
    e->SensTri[0] = "ASC";
    rech::TrieReponses(ordre, r, *e);
    EXPECT_EQ(ordre.front(), 3);
    EXPECT_EQ(r.Valeur(rech::kValApp, static_cast<size_t>(ordre[1])), "BT");
    EXPECT_EQ(r.Valeur(rech::kValApp, static_cast<size_t>(ordre[2])), "OZ");
}

TEST(Bulles, TexteEtAffichageImmediat) {
    rech::Reponses r;
    r.Vide();
    r.AjouteReponse("ETAGE,GATEE", NumerosDefinitions{}, {}, 0, -1);
    r.AjouteReponse("TIRE", NumerosDefinitions{}, {}, 0, -1);
    // Words sharing one answer are separated by commas in the table and get one line each in the
    // hint.
    rech::Bulle b = rech::TexteBulle("MOT", 0, r, nullptr, true);
    EXPECT_EQ(b.texte, "ETAGE\nGATEE");
    EXPECT_TRUE(b.immediate);
    b = rech::TexteBulle("TIR", 1, r, nullptr, false);
    // The hint of the TIR column is the word's letters in alphabetical order: TIRE gives EIRT.
    EXPECT_EQ(b.texte, "EIRT");
    EXPECT_FALSE(b.immediate);
    EXPECT_EQ(rech::TexteBulle("DFS", 1, r, nullptr, false).texte, "");
    EXPECT_FALSE(rech::BulleAffichee(b, "TIR", 40, 0, 50));  // fits in its column plus 10
    EXPECT_TRUE(rech::BulleAffichee(b, "TIR", 40, 0, 51));
    // The width rule seen for TIR does not carry over to DEF: a text of 20 would fit in 40 plus
    // 10, yet the hint is shown, here with 300 as fourth argument.
    EXPECT_TRUE(rech::BulleAffichee(b, "DEF", 40, 300, 20));
}

// Each line made when asked for, and the same once they are all made (Fige): then the table can
// change under them.
TEST(PanneauRapide, LignesAvecAccentsEtAppui) {
    rech::Reponses r;
    // Run again for each case, since the end of the loop body replaces the table's content. Both
    // words hold LEEV plus one E, which gives the "+E" of the expected lines.
    auto remplit = [&r] {
        r.Vide();
        r.FixeAppui(true, "LEEV");
        r.AjouteReponse("ELEVE", NumerosDefinitions{}, {}, 0, -1);
        r.AjouteReponse("LEVEE", NumerosDefinitions{}, {}, 0, -1);
    };
    const std::vector<int32_t> ordre{1, 0};
    const AccentsMot eleve = Accents({{1, 3}, {3, 13}});
    int lus = 0;
    // Counts its calls, which shows when lines are really made. It returns false for a row without
    // accents, whose word is then displayed as it stands.
    auto accents = [&](int32_t ligne, AccentsMot& a) {
        ++lus;
        if (ligne != 0) return false;
        a = eleve;
        return true;
    };
    auto lignes = [](const rech::LignesRapides& l) {
        std::vector<std::string> v;
        for (size_t i = 0; i < l.Nb(); ++i) v.push_back(l.Ligne(i));
        return v;
    };
    struct Cas {
        rech::BoutonRapide bouton;
        std::vector<std::string> attendues;
    };
    for (const Cas& c : {Cas{rech::BoutonRapide::Plus1Lettre, {"+E = LEVEE", "+E = \xC9L\xC8VE"}},
                         Cas{rech::BoutonRapide::Anagrammes, {"LEVEE", "\xC9L\xC8VE"}}}) {
        remplit();
        lus = 0;
        rech::LignesRapides l(c.bouton, r, ordre, accents);
        EXPECT_EQ(lus, 0);  // nothing made before it is asked for
        EXPECT_EQ(l.Ligne(1), c.attendues[1]);
        EXPECT_EQ(lus, 1);
        EXPECT_EQ(lignes(l), c.attendues);
        EXPECT_EQ(l.Ligne(2), "");
        // Must come before the table is emptied: until then lines are made from r on demand, and
        // afterwards they have to survive its new content.
        l.Fige();
        EXPECT_TRUE(l.Figee());
        r.Vide();
        r.AjouteReponse("ZOZO", NumerosDefinitions{}, {}, 0, -1);
        EXPECT_EQ(lignes(l), c.attendues);
    }
}

TEST(Impression, PagesEtColonnes) {
    // A page holds 60 x 6 = 360 rows, so row 361 opens a second page. Pages are numbered from 0 in
    // ColonnesPage, and a column covers premiere up to, but not including, fin.
    EXPECT_EQ(rech::NbPagesImpression(361, 60, 6), 2);
    EXPECT_EQ(rech::NbPagesImpression(360, 60, 6), 1);
    EXPECT_EQ(rech::ColonnesPage(0, 361, 60, 6, 100).size(), 6u);
    const auto p2 = rech::ColonnesPage(1, 361, 60, 6, 100);
    ASSERT_EQ(p2.size(), 1u);
    EXPECT_EQ(p2[0].premiere, 360);
    EXPECT_EQ(p2[0].fin, 361);
    EXPECT_EQ(p2[0].x, 0);
    // Support letters repeated in one column under an APP sort: blanks instead.
    std::string precedent;
    // The function keeps the last support letters in precedent, so these three calls depend on
    // their order. "+ES = " is six characters, replaced by six blanks for ROUES; IT differs and is
    // printed again.
    EXPECT_EQ(rech::LigneImpressionMots("ROSES", nullptr, "ES", precedent, true), "+ES = ROSES");
    EXPECT_EQ(rech::LigneImpressionMots("ROUES", nullptr, "ES", precedent, true), "      ROUES");
    EXPECT_EQ(rech::LigneImpressionMots("TIRE", nullptr, "IT", precedent, true), "+IT = TIRE");
    const AccentsMot a = Accents({{1, 3}, {3, 13}});
    precedent.clear();
    EXPECT_EQ(rech::LigneImpressionMots("ELEVE", &a, "", precedent, false), "\xC9L\xC8VE");
    EXPECT_EQ(rech::LigneImpressionMots(std::string(80, 'A'), nullptr, "", precedent, false).size(), 63u);
    EXPECT_EQ(rech::LigneImpressionEntree("ABAISSER, ABAISSANT"), "ABAISSER,ABAISSANT");
    EXPECT_EQ(rech::LigneImpressionEntree("#RAP#PEL"), "RAPPEL");
    // 600 dpi, A4 portrait (7016 pixels high), standard size: 8-point rows.
    const rech::GeometrieImpression g = rech::CalculeGeometrie(40000, false, false, 600, 600, 7016);
    // The product is cut, not rounded: 67 x 1.4 = 93.8 gives 93.
    EXPECT_EQ(g.hauteurEntete, 93);        // MulDiv(8, 600, 72) = 67, x 1.4
    EXPECT_EQ(g.hauteurLigne, 93);
    EXPECT_EQ(g.largeurCar, 46);           // MulDiv(8, 600, 144) = 33, x 1.4
    EXPECT_EQ(g.lignesParColonne, 71);     // (7016 - 372) / 93
    EXPECT_EQ(g.nbColonnesPage, 6);
    // The 40000 answers are capped at 32000 rows, and the page count follows from the capped
    // number.
    EXPECT_EQ(g.nbLignes, 32000);
    EXPECT_EQ(g.nbPages, 76);              // 32000 / 426 rounded up
    // A page too low for even its heading still gets one row per column, which keeps the rows per
    // page above zero.
    EXPECT_EQ(rech::CalculeGeometrie(10, true, true, 600, 600, 100).lignesParColonne, 1);
    EXPECT_EQ(rech::CalculeGeometrie(10, true, true, 600, 600, 100).nbColonnesPage, 6);
    // Typed pages count from 1, the bounds from 0. "5" and "2" are put back in order, giving 1 and
    // 4, and the end is then limited to 2, the last of three pages. The start is not limited: "4"
    // gives 3, beyond that end.
    const rech::PagesImprimees p = rech::BornesPages("5", "2", 3);
    EXPECT_EQ(p.de, 1);
    EXPECT_EQ(p.a, 2);
    EXPECT_EQ(rech::BornesPages("", "9", 3).a, 2);
    EXPECT_EQ(rech::BornesPages("4", "9", 3).de, 3);  // a first page past the last prints nothing
    EXPECT_EQ(rech::TitreImpressionPropose("Mots avec Q", 40000), "Mots avec Q : 40000 réponses");
    EXPECT_EQ(rech::TitreImpressionPropose("", 0), "1 réponse");
    EXPECT_EQ(rech::EnteteImpression(rech::kVersionImpression, "Lundi  1 janvier 2024 à 10:05"),
              "Ormaquine 7.8 * Lundi  1 janvier 2024 à 10:05 *");
    // A row starts half a cell in and ends before the right line: 300 wide, cells of 21.
    EXPECT_EQ(rech::LargeurTexteImprime(300, 21), 289);
}

}  // namespace
