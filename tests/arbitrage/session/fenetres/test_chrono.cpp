// The chronometer: bells, stop at the second bell, pause, count up or down, settings.
#include "arbitrage/session/chrono.h"

#include "arbitrage/session/fenetres/noms_session.h"
#include <gtest/gtest.h>

#include "outils/parametres.h"

using namespace zozodurad::fenetres;

namespace {

// The tests drive the chronometer by hand, one Tic per counted second, and read back its bells,
// count, text and colour, so no real time passes. Fait runs a number of ticks and records here the
// tick of each bell; -1 means that it did not ring.
struct Sonneries {
    int premiere = -1, seconde = -1;
};

Sonneries Fait(Chronometre& c, int tics) {
    Sonneries s;
    // Ticks are numbered from 1 within this call, not from the chronometer's start; a bell that
    // rang twice would keep its last tick.
    for (int i = 1; i <= tics; ++i) {
        const EffetsTic e = c.Tic();
        if (e.sonnerie1) s.premiere = i;
        if (e.sonnerie2) s.seconde = i;
    }
    return s;
}

TEST(Chronometre, SonneriesA150Et180PuisArret) {
    for (bool rebours : {false, true}) {
        Chronometre c;
        c.reglages.rebours = rebours;
        c.Bascule();
        ASSERT_TRUE(c.EnMarche());
        // Runs 20 ticks past the second bell: the stop at 180 resets the count, and the remaining
        // ticks must leave it at 0.
        const Sonneries s = Fait(c, 200);
        EXPECT_EQ(s.premiere, 150);
        EXPECT_EQ(s.seconde, 180);
        EXPECT_FALSE(c.EnMarche());
        EXPECT_EQ(c.Compteur(), 0);
        EXPECT_EQ(c.Texte(), rebours ? "3:00 -" : "0:00 +");
        EXPECT_EQ(c.Couleur(), CouleurChrono::Repos);
    }
}

TEST(Chronometre, CouleursTexteEtPause) {
    Chronometre c;
    EXPECT_FALSE(c.Pause());  // nothing while the count is 0
    c.Bascule();
    Fait(c, 30);
    EXPECT_EQ(c.Texte(), "0:30 +");
    EXPECT_EQ(c.Couleur(), CouleurChrono::Marche);
    // The time left is measured to the second bell: 180 - 30 = 150 seconds, or 2:30.
    EXPECT_EQ(c.TexteResteTableau(), "Il reste : 2:30");
    EXPECT_TRUE(c.Pause());
    Fait(c, 10);  // paused: the count waits
    EXPECT_EQ(c.Compteur(), 30);
    EXPECT_TRUE(c.Pause());
    // Brings the count to 30 + 120 = 150, the first bell, where the colour changes.
    Fait(c, 120);
    EXPECT_EQ(c.Couleur(), CouleurChrono::Alerte);
    c.reglages.rebours = true;
    // Switching direction keeps the count and changes only its display: 180 - 150 leaves 0:30.
    EXPECT_EQ(c.Texte(), "0:30 -");
    c.Bascule();  // a stop resets
    EXPECT_EQ(c.Compteur(), 0);
}

TEST(Chronometre, SonneriesCoupeesLeChronoContinue) {
    Chronometre c;
    // With both bells muted, the second one no longer stops the count.
    c.reglages.muette1 = c.reglages.muette2 = true;
    c.Bascule();
    const Sonneries s = Fait(c, 200);
    EXPECT_EQ(s.premiere, -1);
    EXPECT_EQ(s.seconde, -1);
    EXPECT_TRUE(c.EnMarche());
    EXPECT_EQ(c.Compteur(), 200);
    EXPECT_EQ(c.Texte(), "3:00 +");  // the display stays at the second bell
}

TEST(Chronometre, ReglagesEtTitre) {
    ReglagesChrono r;
    // The smaller total, 2 * 60 + 30 = 150, goes to sonnerie1 although it is passed second.
    FixeSonneries(r, 3, 0, 2, 30);  // saved as 2:30 and 3:00
    EXPECT_EQ(r.sonnerie1, 150);
    EXPECT_EQ(r.sonnerie2, 180);
    EXPECT_EQ(TitreChrono(r), "Sonneries à 2:30 et 3:00");
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    r.muette2 = true;
    r.rebours = true;
    r.visible = false;
    r.Ecrit(p);
    const ReglagesChrono lu = ReglagesChrono::De(p);
    EXPECT_EQ(lu.sonnerie1, 150);
    EXPECT_TRUE(lu.muette2);
    EXPECT_FALSE(lu.muette1);
    EXPECT_TRUE(lu.rebours);
    EXPECT_FALSE(lu.visible);
}

}  // namespace
