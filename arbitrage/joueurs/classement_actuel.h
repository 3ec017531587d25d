#pragma once
// What the current-ranking window shows, without the window: its caption, its heading, one line
// per ranked table in rank order (score, distance to the top, share of the top), the «OPEN»
// toggle, and for an interclubs match the two team rankings by points and by places.
//
// Ranking lines hold table names: they are Windows-1252 like the names. Captions, headings and
// messages are UTF-8.
#include <cstdint>
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"

namespace zozodurad {

enum class VueClassement { Normale, Cumulee };

// The share of the top, truncated to two decimals, in "%6.2f" form (" 96.00", " 66.66");
// empty when the top is not above 0, so no percentage ever divides by zero.
std::string PourcentageDuTop(int64_t score, int64_t top);

// The top the window compares with: the cumulated top of this game of the series.
int32_t TopClassement(const Partie& partie);
// Registered tables playing «open» (vacant slots left out).
int NombreOpen(const Partie& partie);

// "Classement de vos joueurs", "Classement provisoire INTERCLUBS" ...
std::string TitreClassement(const Partie& partie, VueClassement vue);
// The heading above the list; `sansOpen` after "Retirer les «OPEN»".
std::string EnteteClassement(const Partie& partie, bool sansOpen);

// The ranking lines. The ranking must have been computed into the record for the view
// (ClasseTables: Rangement::Partie, or VueCumulee, which also refreshes each table's game score
// and series total).
// `sansOpen`: the list without the «open» tables, ranked on the ranks that leave them out.
std::vector<std::string> LignesClassement(const Partie& partie, VueClassement vue, bool sansOpen);

// Interclubs: the team of each registered player must be 1 or 2 and both teams must hold the
// number of players per team. Empty when consistent, else the message (UTF-8) followed by
// "Corrigez l'erreur dans la page d'inscription des joueurs".
std::string VerifieEquipes(const Partie& partie);

// Place points of each table, in half points (a tie of two on ranks 2 and 3 of 4: 5 halves each).
std::vector<int> DemiPointsDePlace(const Partie& partie);

struct LigneEquipe {
    std::string nom;    // Windows-1252
    std::string total;  // "1840", "10.5"
    std::string ecart;  // "+ 12", "- 1.5"
};
struct ClassementEquipes {
    LigneEquipe points[2];  // first line: the leading team (team 1 on a tie)
    LigneEquipe places[2];
};
ClassementEquipes ClasseInterclubs(const Partie& partie);

}  // namespace zozodurad
