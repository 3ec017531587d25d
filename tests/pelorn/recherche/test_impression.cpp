#include <gtest/gtest.h>

#include "pelorn/recherche/impression.h"

using namespace pelorn;

TEST(Impression, MetriquesTaquetsEtLignes) {
    const MetriquesImpression m = Metriques(600, 600, 4960, 7016);
    EXPECT_EQ(m.hauteurCar, 83);
    EXPECT_EQ(m.largeurCar, 42);
    EXPECT_EQ(m.pasLigne, 74);
    const Taquets t = PoseTaquets(m, 0, 12, true);
    EXPECT_EQ(t.x[1], 0);
    EXPECT_EQ(t.x[2], 504);
    EXPECT_EQ(t.x[3], 1008);
    EXPECT_EQ(t.derniereColonne, 8);
    EXPECT_EQ(PoseTaquets(m, 0, 1, true).derniereColonne, 14);  // no stop past the limit
    // Rows of a list section of 100 items on 5 columns, by the rows left on the page.
    Taquets cinq = t;
    cinq.derniereColonne = 4;
    struct Cas {
        int lignesLibres, parColonne;
        bool tient;
    };
    for (const Cas& c : {Cas{60, 31, true}, Cas{12, 12, false}}) {
        MetriquesImpression page = m;
        page.hauteurPage = 2 * m.hauteurCar + c.lignesLibres * m.pasLigne;
        const LignesColonne l = CalculeLignesColonne(page, cinq, 100, 0, 0);
        EXPECT_EQ(l.lignesParColonne, c.parColonne) << c.lignesLibres;
        EXPECT_EQ(l.tientSurPage, c.tient) << c.lignesLibres;
    }
    MetriquesImpression page = m;
    page.hauteurPage = 2 * m.hauteurCar + 25 * m.pasLigne;
    const LignesColonne l = CalculeLignesColonne(page, cinq, 195, 0, 0);  // 40 rows needed
    EXPECT_TRUE(l.tientSurPage);
    EXPECT_EQ(l.lignesParColonne, 25);
    EXPECT_EQ(TexteConfirmationImpression(1), "OUI pour imprimer\n   1 page\nNON pour abandonner");
    EXPECT_EQ(TexteConfirmationImpression(12), "OUI pour imprimer\n  12 pages\nNON pour abandonner");
    EXPECT_EQ(TexteNumeroPage("AEINRST", 2, 3, true), "-AEINRST- page 2/3");
    EXPECT_EQ(TexteNumeroPage("", 1, 1, false), "page 1/1");
}

TEST(Impression, ListeDeTiragesBlocsEtPages) {
    const MetriquesImpression m = Metriques(600, 600, 4960, 7016);
    std::vector<TirageImprime> tirages;
    for (int i = 0; i < 3; ++i) tirages.push_back({"AEINRST", {"ENTRAIS", "RATINES"}, {false, true}});
    tirages.push_back({"AEIMR", {"MAIRE"}, {false}});
    const auto pages = MiseEnPageTirages(m, tirages, 1, true, true, 0);
    ASSERT_EQ(pages.size(), 1u);
    const PageImprimee& p = pages[0];
    EXPECT_EQ(p[0].texte, "Vos tirages FAVORIS.");
    EXPECT_EQ(p[1].texte, "4 tirages et     7 solutions \xE0 trouver.");
    EXPECT_EQ(p[2].texte, "AEINRST[ 2]");
    EXPECT_EQ(p[2].y, 6 * m.hauteurCar);
    EXPECT_EQ(p[3].x, 3 * m.largeurCar);  // a solution is indented by three characters
    EXPECT_FALSE(p[3].gras);
    EXPECT_TRUE(p[4].gras);
    EXPECT_EQ(p.back().texte, "MAIRE");
    EXPECT_EQ(p[p.size() - 2].texte, "AEIMR");  // one solution: no count in brackets
    // Without solutions: the draws only, 12 characters apart for 7 letters.
    const auto seuls = MiseEnPageTirages(m, tirages, 4, false, true, 0);
    EXPECT_EQ(seuls[0][1].texte, "4 tirages \xE0 chercher.");
    EXPECT_EQ(seuls[0].size(), 6u);
    // Many draws run over several pages; a block never splits between columns.
    std::vector<TirageImprime> beaucoup(3000, TirageImprime{"AEINRST", {"A", "B", "C", "D", "E", "F"}, {}});
    const auto longues = MiseEnPageTirages(m, beaucoup, 2, true, false, 0);
    EXPECT_GT(longues.size(), 3u);
    for (const PageImprimee& page : longues)
        for (size_t i = 0; i + 1 < page.size(); ++i)
            if (page[i].texte == "AEINRST[ 6]" && i + 6 < page.size()) {
                EXPECT_EQ(page[i + 6].x, page[i].x + 3 * m.largeurCar);
            }
    // The drawing pass never makes more pages than the count.
    EXPECT_LE(MiseEnPageTirages(m, beaucoup, 2, true, false, static_cast<int>(longues.size())).size(), longues.size());
    EXPECT_EQ(MiseEnPageTirages(m, {}, 3, false, false, 0).size(), 1u);
}
