/*
 * Checks how grid cells become lists of styled text segments, for words (DessineMot) and for
 * definitions (DessineDefinition). Markup characters in the input select font, size, colour or
 * slant and mostly vanish from the drawn text, so the tests look at the joined text and at single
 * segments.
 */
#include <gtest/gtest.h>

#include "ormaquine/recherche/dessin.h"

namespace rech = ormaquine::recherche;

namespace {

// Joins the segments and drops their style, so a comparison through it does not depend on how the
// text was cut up.
std::string Texte(const rech::DessinCellule& d) {
    std::string t;
    for (const auto& s : d.segments) t += s.texte;
    return t;
}

TEST(DessinGrille, MotAvecAccentsLigaturesEtRouges) {
    ormaquine::AccentsMot coeur;
    coeur.Met(0, 2, 25);
    EXPECT_EQ(Texte(rech::DessineMot("COEUR", &coeur, 0, false)), "C\x8C" "UR");
    ormaquine::AccentsMot oedeme;
    oedeme.Met(0, 1, 25);
    oedeme.Met(1, 3, 13);
    // Six letters give five bytes, O and E merging into 0x8C. The literal is split because D is a
    // hex digit and would be read as part of the escape.
    EXPECT_EQ(Texte(rech::DessineMot("OEDEME", &oedeme, 0, false)), "\x8C" "D\xC8ME");

    // The mask 5 is binary 101: bits 0 and 2 turn A and C red, while B stays black.
    const rech::DessinCellule rouge = rech::DessineMot("ABCD", nullptr, 5, false);
    ASSERT_EQ(rouge.segments.size(), 4u);
    EXPECT_EQ(rouge.segments[0].couleur, rech::kCouleurRouge);
    EXPECT_EQ(rouge.segments[1].couleur, rech::kCouleurNoir);
    EXPECT_EQ(rouge.segments[2].couleur, rech::kCouleurRouge);
    EXPECT_EQ(rouge.segments[3].texte, "D");
    EXPECT_FALSE(rouge.multiple);
}

TEST(DessinGrille, MarqueurGroupeEtEtoile) {
    // The # gets no segment of its own. Only AB, the word before the comma, is drawn, and the
    // fuchsia star follows it in place of CD.
    const rech::DessinCellule d = rech::DessineMot("#AB,CD", nullptr, 0, true);
    EXPECT_TRUE(d.multiple);
    ASSERT_EQ(d.segments.size(), 3u);
    EXPECT_EQ(d.segments[0], (rech::Segment{.texte = "A", .police = rech::PoliceDessin::Sans, .taille = 14, .y = 1}));
    EXPECT_EQ(d.segments[1].texte, "B");
    EXPECT_EQ(d.segments[1].taille, 12);
    EXPECT_EQ(d.segments[1].y, 4);
    EXPECT_EQ(d.segments[2].texte, " *");
    EXPECT_EQ(d.segments[2].couleur, rech::kCouleurFuchsia);
    // A comma in first place is a word of its own, not a list.
    EXPECT_FALSE(rech::DessineMot(",A", nullptr, 0, false).multiple);
}

TEST(DessinGrille, DefinitionComposee) {
    // Asterisks enclose bold sans text and plus signs enclose italics; neither delimiter is drawn.
    const rech::DessinCellule d = rech::DessineDefinition("[mar]", "*n.m.* Terme +de marine+", true);
    ASSERT_GE(d.segments.size(), 4u);
    EXPECT_EQ(d.segments[0].texte, "[mar] ");
    EXPECT_EQ(d.segments[0].police, rech::PoliceDessin::Serif);
    EXPECT_EQ(d.segments[1].texte, "n.m.");
    EXPECT_EQ(d.segments[1].police, rech::PoliceDessin::Sans);
    EXPECT_TRUE(d.segments[1].gras);
    EXPECT_EQ(d.segments[1].y, 3);
    EXPECT_EQ(d.segments[2].texte, " Terme ");
    EXPECT_FALSE(d.segments[2].italique);
    EXPECT_EQ(d.segments[3].texte, "de marine");
    EXPECT_TRUE(d.segments[3].italique);

    const rech::DessinCellule barre = rech::DessineDefinition("[x]", "|a>b^#c", false);
    EXPECT_EQ(Texte(barre), "Ia>bc");
    EXPECT_EQ(barre.segments[0].taille, 18);
    EXPECT_TRUE(barre.segments[0].compteDouble);
    EXPECT_EQ(barre.segments[2].police, rech::PoliceDessin::Fleches);
    EXPECT_EQ(barre.segments.back().texte, "c");
    EXPECT_EQ(barre.segments.back().taille, 14);
}

}  // namespace
