#pragma once
// Small helpers over the game's fixed-size words (zero-padded char arrays of Windows-1252
// letters, lower case for a joker) and over the solutions that carry them.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "arbitrage/modele/partie.h"

namespace zozodurad::mots {

// A letter in upper case (a joker's lower-case letter included); any other byte as it is.
inline char Majuscule(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// The length of a zero-padded word of at most `taille` bytes.
inline int Longueur(const char* mot, size_t taille) { return int(strnlen(mot, taille)); }

// Position of a solution's first square along its line.
inline int PositionDans(const Solution& s) { return s.direction == kHorizontal ? s.colonne : s.ligne; }

// The move being played, as an index of the game's move records.
inline int CoupCourant(const Partie& partie) { return std::clamp<int>(partie.coupCourant, 0, kNbCoups - 1); }

}  // namespace zozodurad::mots
