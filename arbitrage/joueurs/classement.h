#pragma once
// Ranking of the tables after the last played move: the game rank (tables playing «open» left
// out), the rank shown in the ranking window («open» tables ranked like the others), the series
// total and rank of a multi-game tournament, and the cumulative view that adds the points of
// earlier games. Equal scores share a rank and the next rank skips (1, 2, 2, 4).
//
// Where the ranks are kept in the table record (Joueur):
//   rangsSerie[g]  rank of the game among the tables that count (0: «open» or unranked)
//   scoresSerie[g] score of the game (cumulated points less the warning points)
//   ordreSerie[g]  rank shown in the ranking window
//   rangCumul      rank over the whole series
//   totalSerie     sum of the game scores of the series
// with g the game's entry: its number in the series less 1, 0 outside a series. The game keeps
// the cumulated top of each series game in topsSerie[g].
#include "arbitrage/modele/partie.h"

namespace zozodurad {

inline constexpr char kNomTableVide[] = "--table vide--";

// True for a vacant table ("--table vide--").
bool TableVide(const Joueur& j);

// Ranks the tables of the game. `vueCumulee`: the cumulative view, which writes only the shown
// rank, from the score plus the points of earlier games.
void CalculeClassement(Partie& partie, bool vueCumulee = false);

// Entry of the series arrays for this game (0 outside a series), -1 when the number is invalid.
int EntreeSerie(const Partie& partie);

}  // namespace zozodurad
