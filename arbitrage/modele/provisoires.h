#pragma once
// Provisional placement of a solution, to read the words it would form before it is played, and
// the marks of the solutions that use a word of the second graph (new in the current edition).
#include <cstdint>

#include "arbitrage/modele/grille.h"
#include "arbitrage/modele/points.h"

namespace zozodurad {

// Lays the solution's letters, upper case, on its empty squares with the provisional move number;
// squares that hold a tile are left as they are.
void PoseMotProvisoire(Grille& grille, const Solution& solution);

// Marks each kept solution of the list whose word, or a word it forms across, is in the second
// graph. With `actif` false every mark is cleared. The board is left byte for byte as it was.
void MarqueMotsGraphe2(Grille& grille, ListeSolutions& liste, bool actif, const uint8_t* graphe2);

}  // namespace zozodurad
