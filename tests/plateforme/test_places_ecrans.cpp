/*
 * Checks, from tables of named cases, the two rules that settle where a window goes:
 * PlaceSurLesEcrans keeps it on the monitors, PlaceHorsZone also keeps it off a forbidden one.
 * Both take the wanted inside rectangle, a fallback, the frame margins and the monitors as plain
 * values, so the cases need no real screen. A wanted place that passes comes back unchanged;
 * otherwise the fallback's position is used, adjusted if it does not fit either.
 */
#include "plateforme/places_ecrans.h"

#include <gtest/gtest.h>

namespace {

using plateforme::MargesCadre;
using plateforme::RectangleEcran;

// The rule that puts every program's windows back on the monitors. A window of 900 x 760 (its
// inside), frame edges of 1 and a title bar of 20; its default place and size: left 100, top 50,
// 858 x 831.
TEST(PlacesEcrans, UneFenetreGardeeResteSurLesMoniteurs) {
    using R = RectangleEcran;
    const R defaut{100, 50, 858, 831};
    // The margins are added around the inside rectangle: one at 1, 20 of 1278 x 1003 has a frame
    // from 0, 0 to 1280, 1024, which just fills the monitor.
    const MargesCadre cadre{1, 20, 1, 1};
    const std::vector<R> un{{0, 0, 1280, 1024}};
    const std::vector<R> deux{{0, 0, 1280, 1024}, {1280, 0, 1280, 1024}};
    // The right monitor is shorter: a window at top 120, 760 high, ends at 881 with its frame,
    // below the 600 of that monitor.
    const std::vector<R> inegaux{{0, 0, 1280, 1024}, {1280, 0, 1280, 600}};
    // The left monitor starts at 200, so a window at top 100 has its title bar at 80, above it.
    const std::vector<R> decales{{0, 0, 1280, 1024}, {-1280, 200, 1280, 1024}};
    // At the default top of 50, a height of 725 would end at 776 with the frame; moving up by 16
    // gives top 34 and ends at 760 exactly.
    const std::vector<R> petit{{0, 0, 1000, 760}};
    // Size and position are judged apart: a width of 50000 is replaced by the default 858 while
    // the height and the place are kept, and a window off the monitors keeps its size.
    const struct {
        const char* nom;
        R voulue;
        std::vector<R> ecrans;
        R attendu;
    } cas[] = {
        {"sur le moniteur", {200, 120, 900, 760}, un, {200, 120, 900, 760}},
        {"au bord, cadre compris", {1, 20, 1278, 1003}, un, {1, 20, 1278, 1003}},
        {"cadre dépassant à gauche", {0, 120, 900, 760}, un, {100, 50, 900, 760}},
        {"hors des moniteurs à droite", {99999, 120, 900, 760}, un, {100, 50, 900, 760}},
        {"hors des moniteurs en haut à gauche", {-5000, -5000, 900, 760}, un, {100, 50, 900, 760}},
        {"barre de titre au-dessus du moniteur", {200, 0, 900, 760}, un, {100, 50, 900, 760}},
        {"tout au bout des nombres", {2147483647, 2147483647, 2147483647, 2147483647}, un, defaut},
        {"largeur impossible", {200, 120, 50000, 760}, un, {200, 120, 858, 760}},
        {"à cheval sur deux moniteurs", {1000, 120, 900, 760}, deux, {1000, 120, 900, 760}},
        {"sur le second moniteur", {1500, 120, 900, 760}, deux, {1500, 120, 900, 760}},
        {"à cheval, dépassant du moniteur bas", {1000, 120, 900, 760}, inegaux, {100, 50, 900, 760}},
        {"moniteur à gauche du principal", {-1200, 300, 900, 760}, decales, {-1200, 300, 900, 760}},
        {"sur le trou entre deux moniteurs", {-1200, 100, 900, 760}, decales, {100, 50, 900, 760}},
        {"petit moniteur : ramenée dessus", {2000, 2000, 858, 725}, petit, {100, 34, 858, 725}},
        {"sans moniteur connu : telle quelle", {99999, 120, 900, 760}, {}, {99999, 120, 900, 760}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(plateforme::PlaceSurLesEcrans(c.voulue, defaut, cadre, c.ecrans), c.attendu);
    }
}

// The same rule for a window kept off a monitor (the display board's, here the right one): the
// window of 362 x 450 inside, the same frame; its refuge at left 300, top 100.
TEST(PlacesEcrans, UneFenetreTenueResteHorsDuMoniteurInterdit) {
    using R = RectangleEcran;
    const MargesCadre cadre{1, 20, 1, 1};
    const R refuge{300, 100, 362, 450};
    const std::vector<R> deux{{0, 0, 1280, 1024}, {1280, 0, 1280, 1024}};
    const R droite{1280, 0, 1280, 1024}, gauche{0, 0, 1280, 1024};
    // The frame counts here too: a window at left 917 ends at 917 + 362 + 1 = 1280, where the
    // forbidden monitor begins, and passes; at 918 it reaches one pixel in and goes to the refuge.
    // Unlike the first rule, a window may hang below the monitor as long as its title bar is on
    // it.
    const struct {
        const char* nom;
        R voulue, interdite;
        // When the refuge itself is forbidden, the window goes to the permitted monitor: left 1281
        // is its edge at 1280 plus the frame's 1, and the refuge's top of 100 is kept.
        R attendu;
    } cas[] = {
        {"sur le moniteur permis", {500, 100, 362, 450}, droite, {500, 100, 362, 450}},
        {"sur le moniteur interdit", {1500, 100, 362, 450}, droite, {300, 100, 362, 450}},
        {"à cheval sur les deux", {1000, 100, 362, 450}, droite, {300, 100, 362, 450}},
        {"cadre touchant le moniteur interdit", {918, 100, 362, 450}, droite, {300, 100, 362, 450}},
        {"cadre au bord du moniteur permis", {917, 100, 362, 450}, droite, {917, 100, 362, 450}},
        {"hors des moniteurs", {2700, 100, 362, 450}, droite, {300, 100, 362, 450}},
        {"sans moniteur interdit : le second permis", {1500, 100, 362, 450}, {}, {1500, 100, 362, 450}},
        {"refuge sur le moniteur interdit : sur le premier permis", {500, 100, 362, 450}, gauche, {1281, 100, 362, 450}},
        {"plus haute que la place sous elle, sa barre de titre sur le moniteur", {500, 600, 362, 900}, droite, {500, 600, 362, 900}},
        {"barre de titre au-dessus des moniteurs", {500, 10, 362, 450}, droite, {300, 100, 362, 450}},
        {"barre de titre dépassant à droite du bureau", {2400, 100, 362, 450}, {}, {300, 100, 362, 450}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(plateforme::PlaceHorsZone(c.voulue, refuge, cadre, deux, c.interdite), c.attendu);
    }
    // Edges are half-open: 1279 + 10 goes past 1280 and reaches the zone, 1270 + 10 stops at it.
    // An empty zone is not reached from anywhere.
    EXPECT_TRUE(plateforme::AtteintZone({1279, 0, 10, 10}, droite));
    EXPECT_FALSE(plateforme::AtteintZone({1270, 0, 10, 10}, droite));
    EXPECT_FALSE(plateforme::AtteintZone({1500, 0, 10, 10}, {}));
}

}  // namespace
