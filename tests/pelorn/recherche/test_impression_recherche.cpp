#include <gtest/gtest.h>

#include <algorithm>

#include "pelorn/recherche/impression_recherche.h"

using namespace pelorn;

namespace {

// 600 pixels per inch: c 83, w 42, p 74.
MetriquesImpression M600(int largeur = 4960, int hauteur = 7016) { return Metriques(600, 600, largeur, hauteur); }

const TextePlace* Cherche(const PageImprimee& page, const std::string& texte) {
    for (const TextePlace& t : page)
        if (t.texte == texte) return &t;
    return nullptr;
}

std::vector<std::string> Mots(const char* prefixe, int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(prefixe + std::to_string(100 + i));
    return v;
}

// A 7-letter draw with every list off; each test switches on what it shows.
struct Recherche7 {
    DonneesRecherche d;
    ImpressionRecherche r;
    Recherche7() {
        d.tirage = "AEINRST";
        r.donnees = &d;
        r.options = {false, false, false, false, false, false, false};
        r.largeurTitre = 800;
        r.hauteurTitre = 200;
    }
    std::vector<PageImprimee> Pages(const MetriquesImpression& m, int nbPages = 0) const {
        return MiseEnPageRecherche(m, r, nbPages);
    }
};

}  // namespace

TEST(ImpressionRecherche, TitreEncadreEtSolutionsAvecCousinsEtEpentheses) {
    Recherche7 x;
    x.d.solutions = {"ENTRAIS", "NITRATES"};
    x.d.cousins = {{"C1", "C2", "C3"}, {}};
    x.d.epentheses = {{"E1", "E2", "E3", "E4", "E5"}, {}};
    x.r.options.cousins = true;
    x.r.options.epentheses = true;
    const MetriquesImpression m = M600();
    const auto pages = x.Pages(m);
    ASSERT_EQ(pages.size(), 1u);
    const PageImprimee& p = pages[0];
    // The box: centred on the title, 3 characters high in all.
    const TextePlace& cadre = p[0];
    EXPECT_EQ(cadre.x, (4960 - 800) / 2 - 42);
    EXPECT_EQ(cadre.y, 166);
    EXPECT_EQ(cadre.largeurCadre, 800 + 84);
    EXPECT_EQ(cadre.hauteurCadre, 200 + 83);
    const TextePlace* titre = Cherche(p, "AEINRST");
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->police, kPoliceGrandTitre);
    EXPECT_EQ(titre->x, cadre.x + 42);
    EXPECT_EQ(titre->y, 166 + 41);
    // Headings at 6c, solutions from 8c + 0.3c; a solution with 3 cousins and 5 epentheses takes 5 rows.
    EXPECT_EQ(Cherche(p, "   Solution")->y, 6 * 83);
    EXPECT_EQ(Cherche(p, "Cousin")->x, 40 * 42);
    EXPECT_EQ(Cherche(p, "\xC9penth\xE8se")->x, 70 * 42);
    const int y1 = 8 * 83 + 24;
    EXPECT_EQ(Cherche(p, " 1. ENTRAIS")->y, y1);
    EXPECT_EQ(Cherche(p, "C3")->y, y1 + 2 * 74);
    EXPECT_EQ(Cherche(p, "E5")->y, y1 + 4 * 74);
    EXPECT_EQ(Cherche(p, "E5")->x, 70 * 42);
    EXPECT_EQ(Cherche(p, " 2. NITRATES")->y, y1 + 5 * 74 + 24);
}

TEST(ImpressionRecherche, EpenthesesALaPlaceDesCousinsEtSansSolution) {
    Recherche7 x;
    x.d.solutions = {"ENTRAIS"};
    x.d.cousins = {{"C1"}};
    x.d.epentheses = {{"E1"}};
    x.r.options.epentheses = true;
    const auto p = x.Pages(M600())[0];
    EXPECT_EQ(Cherche(p, "Cousin"), nullptr);
    EXPECT_EQ(Cherche(p, "C1"), nullptr);
    EXPECT_EQ(Cherche(p, "\xC9penth\xE8se")->x, 40 * 42);
    EXPECT_EQ(Cherche(p, "E1")->x, 40 * 42);
    // No solution: the box and the headings only.
    Recherche7 vide;
    EXPECT_EQ(vide.Pages(M600())[0].size(), 3u);
}

// Column widths by section for a 7-letter draw: origins 16 characters, contained words 12,
// direct descendants 19, indirect descendants 21; empty lists give their singular title.
TEST(ImpressionRecherche, LargeursDesColonnesParSection) {
    Recherche7 x;
    x.r.options = {true, true, true, true, false, false, false};
    x.d.origines = {{"AINST + ER", true}, {"SAINT", false}, {"ANIST + ER", true}};
    x.d.contenus = Mots("C", 200);
    // Groups longer than a column's rows: each moves on, even from the top of an empty column.
    x.d.descDirectes = {{" + A : AEINRSTA", true}, {"     AEINRSTB", false}, {" + C : AEINRSTC", true}};
    x.d.descIndirectes = {{" + CD : AEINRSTCD", true}};
    for (int k = 0; k < 40; ++k) {
        x.d.descDirectes.push_back({"     AEINRSTC" + std::to_string(k), false});
        x.d.descIndirectes.push_back({"     AEINRSTCD" + std::to_string(k), false});
    }
    const auto pages = x.Pages(M600());
    std::vector<const TextePlace*> tous;
    for (const auto& p : pages)
        for (const TextePlace& t : p) tous.push_back(&t);
    auto x_de = [&](const std::string& s) {
        for (const TextePlace* t : tous)
            if (t->texte == s) return t->x;
        return -1;
    };
    EXPECT_EQ(x_de("ANIST + ER"), 16 * 42);
    EXPECT_EQ(x_de("C101"), 0);
    EXPECT_TRUE(std::any_of(tous.begin(), tous.end(), [](const TextePlace* t) { return t->x == 12 * 42; }));
    EXPECT_EQ(x_de(" + C : AEINRSTC"), 19 * 42);
    EXPECT_EQ(x_de("       AEINRSTB"), 0) << "two more leading blanks";
    EXPECT_EQ(x_de(" + CD : AEINRSTCD"), 21 * 42);
    for (const char* titre : {"Origines : 3", "Mots contenus : 200", "Descendances directes : 43", "Descendances indirectes : 41"}) {
        ASSERT_GE(x_de(titre), 0) << titre;
    }
    Recherche7 vide;
    vide.r.options = {true, true, true, true, false, false, false};
    const auto p = vide.Pages(M600());
    for (const char* titre : {"Origine : 0", "Mot contenu : 0", "Descendance directe : 0", "Descendance indirecte : 0"})
        EXPECT_NE(Cherche(p[0], titre), nullptr) << titre;
}

// Three columns of origins a band and seven groups: bands of 3, 3 and 1; a band begins at the
// first column one row below the tallest column above it.
TEST(ImpressionRecherche, BandesDOrigines) {
    Recherche7 x;
    x.r.options.origines = true;
    const MetriquesImpression m = M600(2200);  // limit 2116: a 4th column would end at 2688
    const Taquets t = PoseTaquets(m, 0, 16, false);
    ASSERT_EQ(t.derniereColonne, 2);
    const int tailles[] = {1, 3, 2, 1, 1, 2, 1};  // words under each head
    for (int g = 0; g < 7; ++g) {
        x.d.origines.push_back({"ORIG" + std::to_string(g) + " + X", true});
        for (int k = 0; k < tailles[g]; ++k) x.d.origines.push_back({"M" + std::to_string(g) + std::to_string(k), false});
    }
    const auto p = x.Pages(m)[0];
    const int y0 = Cherche(p, "ORIG0 + X")->y;
    EXPECT_EQ(Cherche(p, "ORIG1 + X")->x, 672);
    EXPECT_EQ(Cherche(p, "ORIG2 + X")->x, 1344);
    EXPECT_EQ(Cherche(p, "ORIG2 + X")->y, y0);
    // Tallest of the first band: head and 3 words, 4 rows; the next band one row lower still.
    EXPECT_EQ(Cherche(p, "ORIG3 + X")->x, 0);
    EXPECT_EQ(Cherche(p, "ORIG3 + X")->y, y0 + 5 * 74);
    EXPECT_EQ(Cherche(p, "ORIG6 + X")->x, 0);
    EXPECT_EQ(Cherche(p, "ORIG6 + X")->y, y0 + 5 * 74 + 4 * 74);
    // The height asked before the section: titles, closed bands and the last one.
    EXPECT_EQ(HauteurOrigines(m, t, x.d.origines), 4 * 83 + 5 * 74 + 4 * 74 + 2 * 74);
}

// A group of direct descendants that does not fit what is left of its column starts at the top
// of the next one; from the last column it goes to a new page.
TEST(ImpressionRecherche, GroupesDeDescendancesEtPageSuivante) {
    Recherche7 x;
    x.r.options.descDirectes = true;
    // A short page: one column of 19 characters (limit 1000 - 84), few rows.
    const MetriquesImpression m = M600(1000, 166 + 8 * 83 + 30 * 74);
    for (int g = 0; g < 6; ++g) {
        x.d.descDirectes.push_back({" + " + std::string(1, char('A' + g)) + " : GROUPE" + std::to_string(g), true});
        for (int k = 0; k < 8; ++k) x.d.descDirectes.push_back({"     MOT" + std::to_string(g) + std::to_string(k), false});
    }
    const auto pages = x.Pages(m);
    ASSERT_GE(pages.size(), 2u);
    // Every group whole in one column: its words directly under its head.
    for (const auto& p : pages) {
        for (size_t i = 0; i < p.size(); ++i) {
            if (p[i].texte.find(" : GROUPE") == std::string::npos) continue;
            for (size_t k = 1; k <= 8 && i + k < p.size(); ++k) EXPECT_EQ(p[i + k].y, p[i].y + int(k) * 74);
        }
    }
    // The page after the first starts its column at the top of the content.
    EXPECT_EQ(pages[1][0].y, 166);
    EXPECT_EQ(pages[1][0].x, 0);
}

// The drawing pass lengthens the columns of the last page by up to 10 rows; the counting pass
// does not, and both find the same number of pages.
TEST(ImpressionRecherche, DernierePageAllongee) {
    Recherche7 x;
    x.r.options.contenus = true;
    x.d.contenus = Mots("W", 300);
    const MetriquesImpression m = M600(1000, 3000);  // one column of 12 characters a page
    const auto comptage = x.Pages(m, 0);
    const int n = static_cast<int>(comptage.size());
    ASSERT_GE(n, 3);
    const auto dessin = x.Pages(m, n);
    EXPECT_EQ(dessin.size(), comptage.size());
    EXPECT_GT(dessin.back().size(), 0u);
    size_t pleine = 0;
    for (const TextePlace& t : dessin[n - 2]) pleine += t.x == 0;
    size_t derniere = 0;
    for (const TextePlace& t : dessin[n - 1]) derniere += t.x == 0;
    size_t derniereComptee = 0;
    for (const TextePlace& t : comptage[n - 1]) derniereComptee += t.x == 0;
    EXPECT_LE(derniere, pleine + 10);
    EXPECT_GE(derniere, derniereComptee);
    size_t total = 0;
    for (const auto& p : dessin) total += p.size();
    EXPECT_EQ(total, 300u + 4u) << "every word once, with the box, title and headings";
}

// New words in bold only with the option, solution lines and group heads included.
TEST(ImpressionRecherche, GrasDesMotsNouveaux) {
    Recherche7 x;
    x.r.options = {true, false, true, false, false, false, false};
    x.d.solutions = {"NEUF", "VIEUX"};
    x.d.origines = {{"NEUF + ER", true}, {"VIEUX", false}};
    x.d.descDirectes = {{" + A : NEUFXXXA", true}, {"     VIEUXXXB", false}};
    x.r.nouveau = [](std::string_view m) { return m.substr(0, 4) == "NEUF"; };
    for (bool option : {false, true}) {
        x.r.grasImpression = option;
        const auto p = x.Pages(M600())[0];
        EXPECT_EQ(Cherche(p, " 1. NEUF")->gras, option);
        EXPECT_FALSE(Cherche(p, " 2. VIEUX")->gras);
        EXPECT_EQ(Cherche(p, "NEUF + ER")->gras, option);
        EXPECT_FALSE(Cherche(p, "VIEUX")->gras);
        EXPECT_EQ(Cherche(p, " + A : NEUFXXXA")->gras, option) << "the word of a descendant is its last 8 letters";
        EXPECT_EQ(Cherche(p, "Origines : 2")->police, kPoliceTitreSection);
    }
}

// 100 contained words on 5 columns with 60 rows left: 31 rows a column at the section's start,
// and a column takes one word more than its rows before the next one begins.
TEST(ImpressionRecherche, FluxDesMotsContenus) {
    Recherche7 x;
    x.r.options.contenus = true;
    x.d.contenus = Mots("W", 100);
    const MetriquesImpression m = M600(2800, 60 * 74 + 11 * 83 + 166);
    ASSERT_EQ(PoseTaquets(m, 0, 12, true).derniereColonne, 4);
    const auto pages = x.Pages(m);
    ASSERT_EQ(pages.size(), 1u);
    const PageImprimee& p = pages[0];
    EXPECT_EQ(Cherche(p, "Mots contenus : 100")->y, 9 * 83);
    EXPECT_EQ(Cherche(p, "W100")->y, 11 * 83);
    EXPECT_EQ(Cherche(p, "W131")->x, 0);
    EXPECT_EQ(Cherche(p, "W131")->y, 11 * 83 + 31 * 74);
    EXPECT_EQ(Cherche(p, "W132")->x, 504);
    EXPECT_EQ(Cherche(p, "W132")->y, 11 * 83);
    EXPECT_EQ(Cherche(p, "W199")->x, 3 * 504);
}
