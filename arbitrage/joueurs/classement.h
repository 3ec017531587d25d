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

// What a reader of the ranking needs computed into the record before it reads it (the file
// keeps these values, so a printout or a ranking window leaves them as it computed them).
enum class Rangement {
    Partie,        // the game's ranks, the series scores, total and top (CalculeClassement)
    VueCumulee,    // the cumulative view's shown ranks, each table's game score and series total
    Imprime,       // the game's ranks, the tables' print marks cleared (the ranking printout)
    ImprimeCumul,  // the same, this game's series top first taken at the current move
};
void ClasseTables(Partie& partie, Rangement r);

// Entry of the series arrays for this game (0 outside a series), -1 when the number is invalid.
int EntreeSerie(const Partie& partie);

}  // namespace zozodurad
