#pragma once
// The player follow-up sheet of a multi-game tournament, without the window: for one table, the
// top, the points, the gap to the top, the average and the rank of each game played so far and
// of the whole tournament. It only reads the game record, ranked beforehand.
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"

namespace zozodurad {

// One column of the results grid (texts UTF-8).
struct ColonneFiche {
    bool active = false;  // false: the game is not played yet, its fields show "."
    std::string top, points, negatifs, moyenne, rang;
};

struct FicheTable {
    bool resultats = false;  // false for a table that does not play (no results box)
    bool open = false;       // results drawn grey, "OPEN" in red
    std::string table;       // the table's label
    std::string navigation;  // "OPEN" or "Table   3/ 24"
    ColonneFiche parties[kNbPartiesSerie];
    ColonneFiche cumul;
};

// Games shown: the larger of the game's number in the series and the series' game count.
int NombrePartiesSuivies(const Partie& partie);
// The average: the share of the top truncated to two decimals, followed by '%' (" 80.00%");
// "-" for no points, and for a top that is not above 0.
std::string MoyenneFiche(int64_t points, int64_t top);
// The names of the drop-down list, one per table slot ("A ~ B" for a pair), Windows-1252.
std::vector<std::string> NomsFiche(const Partie& partie);
FicheTable Fiche(const Partie& partie, int table, int nombreParties);
// "Fiche de suivi TSAP" / "TRAP" and "Caractéristiques du TSAP" / "TRAP", from the identifier.
std::string TitreFiche(const std::string& identifiant);
std::string CadreFiche(const std::string& identifiant);

}  // namespace zozodurad
