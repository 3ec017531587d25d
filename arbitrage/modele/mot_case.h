#pragma once
// The word a run of tiles forms through a square of the board, read for a played move or for a
// provisional placement.
#include "arbitrage/modele/grille.h"
#include "arbitrage/modele/points.h"

namespace zozodurad {

// The run of tiles through a square in a direction (0 across, 1 down), read when the run's first
// tile was placed at move `coup` or before; true, with the text in `mot` (22 bytes), when it has
// at least 2 letters.
bool MotDeLaCase(const Grille& grille, int sens, int ligne, int colonne, int coup, char* mot);

// The same without the move test, for a run that holds a provisional tile (PoseMotProvisoire).
bool MotProvisoireDeLaCase(const Grille& grille, int sens, int ligne, int colonne, char* mot);

}  // namespace zozodurad
