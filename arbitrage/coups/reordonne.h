#pragma once
// The tables of the next game of a series seated by the cumulative ranking.
#include <vector>

#include "arbitrage/modele/partie.h"

namespace zozodurad {

// Rebuilds the table list in the ranking order `ordre` (table indexes, best first): fixed tables
// keep their place, the others take the free places in ranking order, vacant tables last, and
// the vacant tables are then dropped from the count. Every per-move field is left cleared for
// the reset of the new game.
void ReordonneTables(Partie& partie, const std::vector<int>& ordre);

// The place (table index) each table of the game takes in that reseating, -1 for none: what
// the general ranking prints as the table to take.
std::vector<int> PlacesReordonnees(const Partie& partie, const std::vector<int>& ordre);

}  // namespace zozodurad
