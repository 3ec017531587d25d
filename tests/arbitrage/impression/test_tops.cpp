/*
 * Prints lists of top moves onto a page that records its drawing commands, then checks the
 * recorded texts and rules. A helper builds the list of moves. Each test fills etat.m from the
 * page before printing, since the expected column height, line positions and offsets are worked
 * out from those same metrics.
 */
#include <gtest/gtest.h>

#include "arbitrage/impression/tops.h"

using namespace impression;

namespace {

// Only the first word has lower-case letters, "a" and "e", the two that the joker test expects
// underlined. Scores fall by one from 900, and the direction alternates so that both notations of
// a square get printed.
TopsCoup Tops(int placements, int listes) {
    TopsCoup t;
    t.numeroCoup = 4;
    t.tirage = "EEL?NRS";
    t.nbPlacements = placements;
    for (int i = 0; i < listes; ++i) {
        zozodurad::Solution s;
        s.direction = static_cast<uint8_t>(i % 2);
        s.ligne = 7;
        s.colonne = 3;
        s.score = 900 - i;
        t.solutions.push_back(s);
        t.mots.push_back(i == 0 ? "RaLeNTIS" : "SERINE");
    }
    return t;
}

}  // namespace

TEST(Tops, TroisOuCinqColonnes) {
    for (bool paysage : {false, true}) {
        PageEnregistree page;
        page.FixePaysage(paysage);
        EtatImpression etat;
        etat.m = MesureMetriques(page, 8);
        etat.nbCopies = 1;
        const TopsCoup t = Tops(1200, 500);
        EXPECT_EQ(TitreTops(t), "Les 500 premiers tops");
        EXPECT_EQ(ImprimeTops(page, t, etat), 1);
        const int l = etat.m.lignesParPage - 2;
        const int d = paysage ? 5 : 3;
        // A column holds l moves. With l = 60, portrait gives min(180, 500) = 180 moves, and the
        // box count below rounds up: (180 + 59) / 60 = 3.
        const int s = std::min(l * d, 500);
        EXPECT_TRUE(page.Cherche(Format(
            "Coup N\xB0 4. Tirage : EEL?NRS. Impression des %d premiers coups sur 1200 possibles.", s)));
        // One box per column: its top rule starts at the column's left x.
        int boites = 0;
        for (const auto& c : page.Commandes())
            if (c.genre == 'L' && c.y1 == c.y2 && c.y1 == 3 * etat.m.hauteurLigne - etat.m.hauteurLigne / 2) ++boites;
        EXPECT_EQ(boites, (s + l - 1) / l) << paysage;
        EXPECT_TRUE(page.Cherche(Format("%3d.", s)));
        EXPECT_FALSE(page.Cherche(Format("%3d.", s + 1)));
        // Landscape offsets are the narrower ones.
        const auto* rang = page.Cherche("  1.");
        ASSERT_TRUE(rang);
        EXPECT_EQ(rang->x1, static_cast<int>((paysage ? 5 : 15) * etat.m.echellePage));
    }
}

TEST(Tops, JokersSoulignesEtColonneCourte) {
    PageEnregistree page;
    EtatImpression etat;
    etat.m = MesureMetriques(page, 8);
    ImprimeTops(page, Tops(3, 3), etat);
    std::string souligne;
    for (const auto& c : page.Commandes())
        if (c.genre == 'T' && c.police.souligne) souligne += c.texte;
    EXPECT_EQ(souligne, "ae");
    // Row 7 and column 3 count from zero, hence H and 4.
    EXPECT_TRUE(page.Cherche("H 4"));
    EXPECT_TRUE(page.Cherche(" 4H"));
    EXPECT_TRUE(page.Cherche(" 898"));
}
