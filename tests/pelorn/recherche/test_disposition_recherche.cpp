#include <gtest/gtest.h>

#include <tuple>

#include "pelorn/recherche/disposition_recherche.h"

using namespace pelorn;

namespace pelorn {

std::ostream& operator<<(std::ostream& o, const Rect& r) {
    return o << '(' << r.gauche << ',' << r.haut << ' ' << r.largeur << 'x' << r.hauteur << ')';
}

}  // namespace pelorn

TEST(DispositionRecherche, GroupesSelonLaPage) {
    struct Cas {
        int l, h;
        Rect origines, mots, desc, panHaut;
    };
    const Cas cas[] = {
        // Design page: gap (992 - 955) / 4 = 9; the boxes cannot start above 55.
        {992, 671, {9, 55, 230, 616}, {248, 55, 451, 610}, {708, 55, 274, 616}, {8, -5, 976, 54}},
        // A tall page: the solutions box keeps 610 and is centred.
        {1280, 900, {81, 55, 230, 845}, {392, 145, 451, 610}, {924, 55, 274, 845}, {152, -5, 976, 54}},
        // Above 955 the side boxes stop at 900 and are centred too.
        {1600, 1200, {161, 150, 230, 900}, {552, 295, 451, 610}, {1164, 150, 274, 900}, {312, -5, 976, 54}},
        // Narrower than the boxes: -5 / 4 rounds toward zero to -1, -25 / 2 to -12.
        {950, 500, {-1, 55, 230, 445}, {228, 55, 451, 445}, {678, 55, 274, 445}, {-13, -5, 976, 54}},
    };
    for (const Cas& c : cas) {
        const DispositionRecherche d = DisposeOngletRecherche(c.l, c.h, {});
        SCOPED_TRACE(testing::Message() << c.l << 'x' << c.h);
        EXPECT_EQ(d.groupOrigines, c.origines) << d.groupOrigines;
        EXPECT_EQ(d.groupMots, c.mots) << d.groupMots;
        EXPECT_EQ(d.groupDesc, c.desc) << d.groupDesc;
        EXPECT_EQ(d.panHaut, c.panHaut) << d.panHaut;
    }
}

TEST(DispositionRecherche, ColonnesSelonLesListes) {
    // Box height 616 (a page 671 high): list 1 (38 x 616 - 912) / 100 = 224 high, list 2 from
    // 16 + 224 + 6 to 8 above the bottom; the lower panel 80 above the bottom.
    struct Cas {
        bool un, deux;
        const char *titreG, *titreD;
        Rect liste1G, liste2G, liste1D, liste2D;
    };
    const Cas cas[] = {
        {true, true, "Origines et mots contenus", "Descendances", {8, 16, 214, 224}, {8, 246, 214, 362},
         {8, 16, 257, 224}, {8, 246, 257, 362}},
        // Only the upper list: it runs down to 24 above the lower panel (536 - 24).
        {true, false, "Origines", "Descendances directes", {8, 16, 214, 512}, {8, 246, 214, 362},
         {8, 16, 257, 512}, {8, 246, 257, 362}},
        // Only the lower list: it starts 8 below the upper panel (16 + 72 + 8).
        {false, true, "Mots contenus", "Descendances indirectes", {8, 16, 214, 224}, {8, 96, 214, 512},
         {8, 16, 257, 224}, {8, 96, 257, 512}},
        {false, false, "", "", {8, 16, 214, 224}, {8, 246, 214, 362}, {8, 16, 257, 224}, {8, 246, 257, 362}},
    };
    for (const Cas& c : cas) {
        ListesAffichees l;
        l.origines = l.descDirectes = c.un;
        l.contenus = l.descIndirectes = c.deux;
        const DispositionRecherche d = DisposeOngletRecherche(992, 671, l);
        SCOPED_TRACE(testing::Message() << c.un << c.deux);
        EXPECT_EQ(d.gauche.titre, c.titreG);
        EXPECT_EQ(d.droite.titre, c.titreD);
        EXPECT_EQ(d.gauche.liste1, c.liste1G) << d.gauche.liste1;
        EXPECT_EQ(d.gauche.liste2, c.liste2G) << d.gauche.liste2;
        EXPECT_EQ(d.droite.liste1, c.liste1D) << d.droite.liste1;
        EXPECT_EQ(d.droite.liste2, c.liste2D) << d.droite.liste2;
        EXPECT_EQ(d.gauche.liste1Visible, c.un);
        EXPECT_EQ(d.gauche.liste2Visible, c.deux);
        EXPECT_EQ(d.droite.liste1Visible, c.un);
        EXPECT_EQ(d.droite.liste2Visible, c.deux);
        EXPECT_EQ(d.gauche.panneau1, (Rect{16, 16, 201, 72}));
        EXPECT_EQ(d.gauche.panneau2, (Rect{16, 536, 201, 72}));
        EXPECT_EQ(d.droite.panneau2, (Rect{17, 536, 242, 72}));
    }
    // The columns follow their own options; the middle panels show only for lists switched off.
    ListesAffichees l;
    l.contenus = false;
    l.descDirectes = false;
    l.epentheses = false;
    const DispositionRecherche d = DisposeOngletRecherche(1280, 900, l);
    EXPECT_EQ(d.gauche.titre, "Origines");
    EXPECT_EQ(d.gauche.liste1, (Rect{8, 16, 214, 845 - 80 - 24}));
    EXPECT_EQ(d.droite.titre, "Descendances indirectes");
    EXPECT_FALSE(d.panActCous);
    EXPECT_TRUE(d.panActEpenth);
    // (38 x 845 - 912) / 100 = 311.98 rounds down.
    EXPECT_EQ(DisposeOngletRecherche(1280, 900, {}).gauche.liste1.hauteur, 311);
}

TEST(DispositionRecherche, LignesDesSolutions) {
    const std::pair<int, int> cas[] = {{1, 36}, {2, 64}, {15, 428}, {16, 455}, {20, 563}};
    for (auto [i, haut] : cas) EXPECT_EQ(HautLigneSolution(i), haut) << i;
    // Draw length, then the size on a 96 dpi screen and above it.
    const std::tuple<int, int, int> tailles[] = {{3, 12, 10}, {10, 12, 10}, {11, 10, 8}, {13, 10, 8}, {14, 8, 6}, {15, 8, 6}};
    for (auto [n, normale, grande] : tailles) {
        EXPECT_EQ(TailleSolutionsRecherche(n, false), normale) << n;
        EXPECT_EQ(TailleSolutionsRecherche(n, true), grande) << n;
    }
}
