#pragma once
// A readable text of a game's score sheet and ranking, for tests and checks by eye:
//   one line a played move: number, word, reference, score, cumulated top, sub-top, average,
//     completion mark, then per table "points/code[mark][*solo][~modified]=cumul";
//   one line a table: label, name, «open», in play, warnings, warning points, game score,
//     game rank, shown rank, series total, series rank, dispute.
#include <string>

#include "arbitrage/modele/partie.h"

namespace zozodurad {

std::string TexteFeuille(const Partie& partie);

}  // namespace zozodurad
