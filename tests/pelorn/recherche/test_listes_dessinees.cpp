#include <gtest/gtest.h>

#include "pelorn/recherche/boutons_tri.h"
#include "pelorn/recherche/listes_dessinees.h"

using namespace pelorn;

namespace {

std::string Dessines(const std::vector<CaractereDessine>& v) {
    std::string s;
    for (const CaractereDessine& c : v) s += c.c;
    return s;
}

}  // namespace

TEST(ListesDessinees, MotDuNoeudSelonLArbre) {
    struct Cas {
        const char* texte;
        ExtractionMot e;
        int n;
        const char* mot;
    } cas[] = {
        {"AINST + ER", ExtractionMot::Debut, 5, "AINST"},
        {" + A : AEINRSTA", ExtractionMot::Fin, 8, "AEINRSTA"},
        {"     AEINRSTB", ExtractionMot::Fin, 8, "AEINRSTB"},
        {"    PRE-MAIRE-S", ExtractionMot::SansBlancs, 0, "PREMAIRES"},
        {"        MAIRE-S", ExtractionMot::SansBlancs, 0, "MAIRES"},
        {"ABC", ExtractionMot::Debut, 5, "ABC"},  // shorter than the length: the text itself
    };
    for (const Cas& c : cas) EXPECT_EQ(MotDuNoeud(c.texte, c.e, c.n), c.mot) << c.texte;
}

TEST(ListesDessinees, GrasSeulementAvecLOptionEtPourUnMotNouveau) {
    int appels = 0;
    auto nouveau = [&](std::string_view m) {
        ++appels;
        return m == "MAIRE";
    };
    EXPECT_TRUE(EnGras(true, "MAIRE", nouveau));
    EXPECT_FALSE(EnGras(true, "AIMER", nouveau));
    EXPECT_FALSE(EnGras(false, "MAIRE", nouveau));
    EXPECT_EQ(appels, 2) << "no word test while the option is off";
}

TEST(ListesDessinees, CousinEnRougeLaLettreQuiDiffere) {
    EXPECT_EQ(LettresDifferentes("MAJRE", "MAIRE", 5), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(LettresDifferentes("RAME", "RIME", 4), (std::vector<bool>{false, true, false, false}));
}

TEST(ListesDessinees, ApparenceDesListes) {
    const Apparence def = ApparenceDe(ListeDessinee::ListDef);
    EXPECT_STREQ(def.face, "Arial");
    EXPECT_EQ(def.fond, (Rgb{222, 231, 255}));
    EXPECT_EQ(def.hauteurLigne, 25);
    const Apparence org = ApparenceDe(ListeDessinee::TreeOrg);
    EXPECT_EQ(org.encre, kMarron);
    EXPECT_EQ(org.fond, (Rgb{255, 255, 154}));
    EXPECT_EQ(ApparenceDe(ListeDessinee::ListContenu).dx, 4);
    EXPECT_EQ(ApparenceDe(ListeDessinee::ListContenu).dy, 0);
    EXPECT_EQ(ApparenceDe(ListeDessinee::ListEpenth).dx, 2);
    EXPECT_EQ(ApparenceDe(ListeDessinee::ListEpenth).dy, 1);
}

TEST(ListesDessinees, BalisesDUneLigneDeDefinition) {
    // '#' makes the next character larger and higher, then the regular face at 4 pixels.
    auto v = CaracteresDefinition("#D\xE9" "finition introuvable", false);
    EXPECT_EQ(Dessines(v), "D\xE9" "finition introuvable");
    EXPECT_EQ(v[0].face, FaceDefinition::StoneSans);
    EXPECT_EQ(v[0].points, 14);
    EXPECT_EQ(v[0].y, 2);
    EXPECT_EQ(v[1].face, FaceDefinition::Leawood);
    EXPECT_EQ(v[1].points, 12);
    EXPECT_EQ(v[1].y, 4);
    EXPECT_FALSE(v[1].rouge);
    // A word between stars: bold at 5 pixels, the stars not drawn; '+' makes italic until the next '+'.
    v = CaracteresDefinition("a*bc*d+ef+g", true);
    EXPECT_EQ(Dessines(v), "abcdefg");
    EXPECT_EQ(v[0].face, FaceDefinition::Liste) << "the list's face until the first change";
    EXPECT_TRUE(v[1].gras);
    EXPECT_EQ(v[1].y, 5);
    EXPECT_EQ(v[2].face, FaceDefinition::StoneSans);
    EXPECT_FALSE(v[3].gras);
    EXPECT_EQ(v[3].y, 4);
    EXPECT_FALSE(v[3].italique);
    EXPECT_TRUE(v[4].italique);
    EXPECT_TRUE(v[5].italique);
    EXPECT_FALSE(v[6].italique);
    for (const CaractereDessine& c : v) EXPECT_TRUE(c.rouge);
    // Two stars in a row change nothing; '^' raises one character; the bar and '>' are drawn.
    const auto a = CaracteresDefinition("xy", false), b = CaracteresDefinition("x**y", false);
    EXPECT_EQ(a[1].y, b[1].y);
    EXPECT_EQ(b[1].face, FaceDefinition::Leawood);
    v = CaracteresDefinition("a^bc|d>e", false);
    EXPECT_EQ(Dessines(v), "abcIdge");
    EXPECT_EQ(v[1].y, 2);
    EXPECT_EQ(v[2].y, 4);
    EXPECT_EQ(v[3].points, 18);
    EXPECT_TRUE(v[3].gras);
    EXPECT_EQ(v[3].y, 0);
    EXPECT_FALSE(v[4].gras) << "the bar leaves the bold state as it was";
    EXPECT_EQ(v[5].face, FaceDefinition::Wingdings3);
    EXPECT_EQ(v[5].y, 3);
    EXPECT_TRUE(CaracteresDefinition("", true).empty());
}

// The sort buttons follow their field's column wherever it was dragged; the sorted one shows
// the order's arrow, and pressing it again flips the order.
TEST(BoutonsTri, PlacesFlechesEtOrdre) {
    ReglagesListeScores r;
    r.colonneTriee = 1;  // Date
    // Pseudo dragged from place 2 to place 5: the fields at 3 to 5 move one place left.
    r.position = {1, 5, 2, 3, 4, 6, 7, 8};
    r.largeur = {100, 50, 30, 40, 60, 70, 80, 90};
    const std::vector<int> largeurs = {0, 100, 30, 40, 60, 50, 70, 80, 90};
    auto b = PlaceBoutonsTri(r, largeurs);
    EXPECT_EQ(b[0], (BoutonTri{0, 100, Fleche::Croissant}));
    EXPECT_EQ(b[1], (BoutonTri{230, 50, Fleche::Aucune}));
    EXPECT_EQ(b[2].gauche, 100);
    EXPECT_EQ(b[7].gauche, 430);
    // The deletion mode shows the record-number column 20 wide: every button moves with it.
    std::vector<int> suppression = largeurs;
    suppression[0] = 20;
    EXPECT_EQ(PlaceBoutonsTri(r, suppression)[0].gauche, 20);
    CliqueBoutonTri(r, 0);
    EXPECT_FALSE(r.ordreCroissant);
    EXPECT_EQ(PlaceBoutonsTri(r, largeurs)[0].fleche, Fleche::Decroissant);
    // Another field: its place is the sorted column, the order kept.
    CliqueBoutonTri(r, 1);
    EXPECT_EQ(r.colonneTriee, 5);
    EXPECT_FALSE(r.ordreCroissant);
    EXPECT_EQ(PlaceBoutonsTri(r, largeurs)[1].fleche, Fleche::Decroissant);
    EXPECT_EQ(PlaceBoutonsTri(r, largeurs)[0].fleche, Fleche::Aucune);
}
