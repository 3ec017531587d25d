#pragma once
// Small readers of the game record shared by the ranking window, the exports and the follow-up
// sheet: a fixed-width text field as a string, the table slots in use.
#include <algorithm>
#include <cstring>
#include <string>

#include "arbitrage/modele/partie.h"

namespace zozodurad {

// The text of a fixed-width field, up to its first zero (the whole field when it has none).
template <size_t N>
std::string Champ(const char (&champ)[N]) {
    return std::string(champ, strnlen(champ, N));
}

// Table slots in use (NbTables), kept within the record.
inline int TablesEnUsage(const Partie& p) { return std::clamp<int>(p.nbTables, 0, kNbTables); }

}  // namespace zozodurad
