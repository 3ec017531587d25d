/*
 * Checks how cumulated points become ranks stored in the game record. Each test builds a game with
 * Prepare, overrides the fields its case needs, runs CalculeClassement or ClasseTables, then reads
 * the results back from the same tables. Rangs returns the ranks that leave out «open» tables and
 * Affiches the shown ranks, both for the zero-based index of a game in its series. In both, 0
 * means that the table has no rank.
 */
#include "arbitrage/joueurs/classement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace zozodurad;

namespace {

// A game of `coups` moves whose cumulated top is `top`; each table's cumulated points after the
// last move are given (-1: no points), «open» flags, warning points.
struct Cas {
    std::vector<int> totaux;
    std::vector<int> open = {};
    std::vector<int> penalites = {};
};

// The top is stored at coups - 1, so coups must be at least 1; a test of the state before the
// first move sets coupCourant to 0 afterwards.
std::unique_ptr<Partie> Prepare(const Cas& c, int coups = 3, int top = 150) {
    auto p = std::make_unique<Partie>();
    p->coupCourant = int8_t(coups);
    p->coups[coups - 1].topCumule = top;
    p->nbTables = int(c.totaux.size());
    for (size_t i = 0; i < c.totaux.size(); ++i) {
        Joueur& j = p->tables[i];
        std::snprintf(j.nom, sizeof j.nom, "Joueur %zu", i + 1);
        for (int m = 0; m < kNbCoups; ++m) j.cumuls[m] = c.totaux[i];
        // The open and penalites lists may be shorter than totaux: a table past their end gets 0.
        j.joueurOpen = i < c.open.size() ? uint8_t(c.open[i]) : 0;
        j.pointsAvertissements = i < c.penalites.size() ? int8_t(c.penalites[i]) : 0;
    }
    return p;
}

std::vector<int> Rangs(const Partie& p, int g = 0) {
    std::vector<int> r;
    for (int i = 0; i < p.nbTables; ++i) r.push_back(p.tables[i].rangsSerie[g]);
    return r;
}

std::vector<int> Affiches(const Partie& p, int g = 0) {
    std::vector<int> r;
    for (int i = 0; i < p.nbTables; ++i) r.push_back(p.tables[i].ordreSerie[g]);
    return r;
}

}  // namespace

TEST(Classement, RangsDeLaPartie) {
    struct Ligne {
        const char* nom;
        Cas cas;
        std::vector<int> rangs, affiches;
    };
    // Equal scores share a rank and the next rank skips: 120, 110, 110, 95 gives 1, 2, 2, 4. An
    // «open» table in front has rank 0 and the others count from 1, while the shown ranks include
    // it: 1, 2, 3, 3, 5. Five warning points bring 100 down to 95, behind 96.
    const std::vector<Ligne> lignes = {
        {"égalités", {{120, 110, 110, 95}}, {1, 2, 2, 4}, {1, 2, 2, 4}},
        {"«open» en tête", {{130, 120, 110, 110, 95}, {1, 0, 0, 0, 0}}, {0, 1, 2, 2, 4}, {1, 2, 3, 3, 5}},
        {"table sans points", {{120, -1, 110, 110, 95}}, {1, 0, 2, 2, 4}, {1, 0, 2, 2, 4}},
        {"pénalité d'avertissements", {{100, 96}, {}, {5, 0}}, {2, 1}, {2, 1}},
        {"au-delà du top (solos)", {{160, 150}}, {1, 2}, {1, 2}},
    };
    for (const Ligne& l : lignes) {
        SCOPED_TRACE(l.nom);
        auto p = Prepare(l.cas);
        CalculeClassement(*p);
        EXPECT_EQ(Rangs(*p), l.rangs);
        EXPECT_EQ(Affiches(*p), l.affiches);
        EXPECT_EQ(p->topsSerie[0], 150);
        // The stored score is net of warning points, 100 - 5 = 95, and a table without points
        // keeps its -1.
        for (size_t i = 0; i < l.cas.totaux.size(); ++i)
            EXPECT_EQ(p->tables[i].scoresSerie[0], l.cas.totaux[i] - (i < l.cas.penalites.size() ? l.cas.penalites[i] : 0));
    }
}

TEST(Classement, TableVideJamaisClassee) {
    auto p = Prepare({{120, 130, 110}});
    // The name alone marks the table as empty: it still holds the best total, 130, yet gets no
    // rank, and the others take 1 and 2.
    std::strcpy(p->tables[1].nom, kNomTableVide);
    CalculeClassement(*p);
    EXPECT_EQ(Rangs(*p), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(p->tables[1].rangCumul, 0);
}

TEST(Classement, RienAvantLePremierCoupNiSansTop) {
    auto p = Prepare({{120, 110}}, 1, 150);
    p->coupCourant = 0;
    CalculeClassement(*p);
    EXPECT_EQ(Rangs(*p), (std::vector<int>{0, 0}));
    EXPECT_EQ(p->topsSerie[0], 0);

    // With a top of 0 the ranks stay at 0 even though two moves have been played.
    auto q = Prepare({{0, 0}}, 2, 0);
    CalculeClassement(*q);
    EXPECT_EQ(Rangs(*q), (std::vector<int>{0, 0}));
}

TEST(Classement, SerieEtVueCumulee) {
    // Game 3 of a series: earlier games' scores stay, the series total adds them up.
    auto p = Prepare({{100, 120, 90}, {0, 0, 1}});
    p->regles.type = TypePartie::Trap;
    // Game 3 is stored at index 2, so the earlier scores at 0 and 1 must be in place before the
    // ranking adds them up.
    p->regles.numeroPartieSerie = 3;
    p->regles.nbPartiesSerie = 2;
    const int anciens[3][2] = {{200, 180}, {150, 150}, {250, 250}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 2; ++k) p->tables[i].scoresSerie[k] = anciens[i][k];
    p->tables[1].cumulPrecedent = 100;
    CalculeClassement(*p);
    EXPECT_EQ(p->tables[0].scoresSerie[2], 100);
    // 200 + 180 + 100 = 480. The previous points stay out of this total: table 2 has 150 + 150 +
    // 120 = 420, and its extra 100 counts in rangCumul instead.
    EXPECT_EQ(p->tables[0].totalSerie, 480);
    EXPECT_EQ(p->tables[1].totalSerie, 420);
    EXPECT_EQ(p->tables[2].totalSerie, 590);
    // Series scores 480, 520 (with the previous points), 590: «open» tables ranked too.
    EXPECT_EQ(p->tables[0].rangCumul, 3);
    EXPECT_EQ(p->tables[1].rangCumul, 2);
    EXPECT_EQ(p->tables[2].rangCumul, 1);
    EXPECT_EQ(Rangs(*p, 2), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(p->topsSerie[2], 150);

    // Cumulative view: only the shown rank, from the score plus the previous points (none:
    // -10000, below everybody).
    CalculeClassement(*p, true);
    // The view rewrites the shown ranks, leaving the «open» table at 0, while rangsSerie and the
    // series total keep what the first call stored.
    EXPECT_EQ(Affiches(*p, 2), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(Rangs(*p, 2), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(p->tables[0].totalSerie, 480);
}

// What each reader of the ranking finds computed into the record (the file keeps it): game 3 of
// a series, the «open» table 3, and stale values where the ranking writes.
TEST(Classement, ChaqueLecteurTrouveSonClassementDansLeRecord) {
    struct Ligne {
        const char* nom;
        Rangement rangement;
        int coups;  // 0: before the first move
        int marque, top, score, total;  // table 1's print mark, game score and series total
        std::vector<int> affiches;
    };
    // After three moves the stale score 7 becomes 100 and the total 200 + 180 + 100 = 480. Before
    // the first move, both printed rankings clear the print mark but leave score, total and shown
    // ranks as they were; the general one also resets the top from 99 to 0.
    const std::vector<Ligne> lignes = {
        {"partie", Rangement::Partie, 3, 1, 150, 100, 480, {2, 1, 3}},
        {"vue cumulée", Rangement::VueCumulee, 3, 1, 150, 100, 480, {2, 1, 0}},
        {"classement imprimé", Rangement::Imprime, 3, 0, 150, 100, 480, {2, 1, 3}},
        {"classement général imprimé", Rangement::ImprimeCumul, 3, 0, 150, 100, 480, {2, 1, 3}},
        {"classement imprimé avant le premier coup", Rangement::Imprime, 0, 0, 99, 7, 7, {9, 9, 9}},
        {"classement général imprimé avant le premier coup", Rangement::ImprimeCumul, 0, 0, 0, 7, 7, {9, 9, 9}},
    };
    for (const Ligne& l : lignes) {
        SCOPED_TRACE(l.nom);
        auto p = Prepare({{100, 120, 90}, {0, 0, 1}});
        p->coupCourant = int8_t(l.coups);
        p->regles.type = TypePartie::Trap;
        p->regles.numeroPartieSerie = 3;
        p->regles.nbPartiesSerie = 2;
        p->topsSerie[2] = 99;
        for (int i = 0; i < 3; ++i) {
            Joueur& j = p->tables[i];
            j.marqueImpression = 1;
            j.scoresSerie[0] = 200;
            j.scoresSerie[1] = 180;
            // The 7 and 9 match no result expected after three moves, so a field left untouched
            // can be told from one that was rewritten.
            j.scoresSerie[2] = j.totalSerie = 7;
            j.ordreSerie[2] = 9;
        }
        ClasseTables(*p, l.rangement);
        EXPECT_EQ(p->tables[0].marqueImpression, l.marque);
        EXPECT_EQ(p->topsSerie[2], l.top);
        EXPECT_EQ(p->tables[0].scoresSerie[2], l.score);
        EXPECT_EQ(p->tables[0].totalSerie, l.total);
        EXPECT_EQ(Affiches(*p, 2), l.affiches);
    }
}
