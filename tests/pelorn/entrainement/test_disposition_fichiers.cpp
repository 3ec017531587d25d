#include <gtest/gtest.h>

#include "pelorn/entrainement/disposition_fichiers.h"

using namespace pelorn;

TEST(DispositionFichiers, DeuxGroupesCoteACote) {
    struct Cas {
        int l, h;
        Rect sauves, session;
    };
    const Cas cas[] = {
        // (1000 - 32) / 2 = 484; margin (1000 - 968) / 3 = 10; the session group ends 10 from the right.
        {1000, 600, {10, 32, 484, 536}, {506, 32, 484, 536}},
        // Odd width: (1001 - 32) / 2 = 484, margin 33 / 3 = 11.
        {1001, 401, {11, 32, 484, 337}, {506, 32, 484, 337}},
        // The groups are 64 lower than the panel, so they stand 32 from its top at any height.
        {300, 10, {10, 32, 134, -54}, {156, 32, 134, -54}},
    };
    for (const Cas& c : cas) {
        const DispositionFichiers d = DisposeGroupesFichiers(c.l, c.h);
        EXPECT_EQ(d.sauves, c.sauves) << c.l << 'x' << c.h;
        EXPECT_EQ(d.session, c.session) << c.l << 'x' << c.h;
    }
}

TEST(DispositionFichiers, NombreDeTirages) {
    EXPECT_EQ(TexteNombreTirages(0), "0 tirage");
    EXPECT_EQ(TexteNombreTirages(1), "1 tirage");
    EXPECT_EQ(TexteNombreTirages(2), "2 tirages");
}
