#pragma once
// The referee's decision of a table at a move: one byte, a sum of layers.
//
//   warning           0 none, 1 free, 2 penalised (beyond the free count)
//   solo              +10  (10..19: the table alone found the best score)
//   average           +20  (20..24: the table is granted the move's average)
//   flat penalty       25  (25..29: the points are the claimed points less 5)
//   zero              +30  (30..99: a zero is recorded)
//   out of the count  +100 (100 and above: abandoned or vacant table)
//
// The code at move 0 says whether the table is in play (below 100).
#include <cstdint>
#include <string_view>

namespace zozodurad {

inline constexpr int kAvertissementGratuit = 1;
inline constexpr int kAvertissementPenalise = 2;
inline constexpr int kCoucheSolo = 10;
inline constexpr int kCoucheMoyenne = 20;
inline constexpr int kPenaliteForfaitaire = 25;
inline constexpr int kCoucheZero = 30;
inline constexpr int kCoucheHorsJeu = 100;
// Points taken off a claim under the flat penalty, whatever the game's warning penalty.
inline constexpr int kPointsPenaliteForfaitaire = 5;

inline bool EstSolo(int d) { return d >= 10 && d <= 19; }
inline bool EstMoyenne(int d) { return d >= 20 && d <= 24; }
inline bool EstPenalite(int d) { return d >= 25 && d <= 29; }
inline bool EstMoyenneOuPenalite(int d) { return d >= 20 && d <= 29; }
inline bool EstZero(int d) { return d >= 30 && d <= 99; }
inline bool EstHorsJeu(int d) { return d >= kCoucheHorsJeu; }

// The warning layer left once the other layers are taken off in order (solo, average, penalty,
// zero, out), as the recount of warnings reads it: 1 or 2 for a warning, anything else none.
int CoucheAvertissement(int d);

// The mark drawn in the sheet's decision column ("" when the code draws none).
std::string_view MarqueFeuille(int d);
// The mark of the sheet status bar (" " when none).
std::string_view MarqueBarre(int d);

}  // namespace zozodurad
