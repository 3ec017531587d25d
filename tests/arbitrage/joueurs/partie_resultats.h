/*
 * Builds a small club game in memory from a short list of tables, so a test spells out only the
 * names, totals and flags that matter to it. Points are filled in but nothing is ranked: the
 * caller runs the ranking on the returned game.
 */
#pragma once
// A small ranked game for the tests of the ranking window, the exports and the follow-up sheet.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/joueurs/classement.h"

namespace essais_resultats {

struct TableEssai {
    std::string nom;
    int total;  // cumulated points after the last move (-1: none)
    int open = 0;
    std::string licence = "1234567";
    std::string club = "A01";
    std::string federation = "FR";
    int decision0 = 0;
};

inline std::unique_ptr<zozodurad::Partie> Partie(const std::vector<TableEssai>& tables, int top, int coups = 3) {
    using namespace zozodurad;
    auto p = std::make_unique<zozodurad::Partie>();
    p->regles.type = TypePartie::Club;
    p->coupCourant = int8_t(coups);
    // The top belongs to the last move played, so coups must be at least 1: 3 moves fill coups[2].
    p->coups[coups - 1].topCumule = top;
    p->nbTables = int(tables.size());
    p->nbInscrits = int(tables.size());
    for (size_t i = 0; i < tables.size(); ++i) {
        const TableEssai& t = tables[i];
        Joueur& j = p->tables[i];
        std::snprintf(j.nom, sizeof j.nom, "%s", t.nom.c_str());
        std::snprintf(j.licence, sizeof j.licence, "%s", t.licence.c_str());
        std::snprintf(j.club, sizeof j.club, "%s", t.club.c_str());
        std::snprintf(j.federation, sizeof j.federation, "%s", t.federation.c_str());
        std::snprintf(j.serie, sizeof j.serie, "%s", "3");
        std::snprintf(j.libelleTable, sizeof j.libelleTable, "%d", int(i % 1000) + 1);
        // Each move's slot gets the same total, so the result does not depend on which move is
        // current.
        for (int m = 0; m < kNbCoups; ++m) j.cumuls[m] = t.total;
        j.joueurOpen = uint8_t(t.open);
        j.decisions[0] = uint8_t(t.decision0);
    }
    return p;
}

}  // namespace essais_resultats
