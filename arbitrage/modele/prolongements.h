#pragma once
// The search of extensions along a word of the board: with the rack's remaining letters and the
// bag, the placements that hold the word where it lies, which go to an extension table instead of
// the move's list. The benjamins and extensions lists and the ranking of equal tops read it.
#include <array>
#include <cstdint>
#include <string>

#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/partie.h"

namespace zozodurad {

inline constexpr int kNbResultatsProlongement = 500;
inline constexpr int kTailleMotProlongement = 22;

// The premium squares under a placement's new tiles (squares without a tile on the board).
struct PrimesCouvertes {
    bool lettreDouble = false;
    bool lettreTriple = false;
    bool motDouble = false;
    bool motTriple = false;
};
PrimesCouvertes PrimesSousPose(const Grille& grille, const Solution& solution);

// One placement that extends the base word.
struct ResultatProlongement {
    uint8_t direction = 0;
    uint8_t ligne = 0;
    uint8_t colonne = 0;
    char mot[kTailleMotProlongement] = {};  // as scored: jokers in lower case
    PrimesCouvertes primes;
    uint8_t position = 0;                   // where the base word lies in mot
};

// The extensions found by the last search: at most 500 kept in the order found; `nb` counts
// them all.
struct ResultatsProlongement {
    std::array<ResultatProlongement, kNbResultatsProlongement> resultats;
    int32_t nb = 0;
    char motBase[kTailleMotProlongement] = {};

    int NbGardes() const { return nb < kNbResultatsProlongement ? int(nb) : kNbResultatsProlongement; }
};

enum class SorteProlongement {
    Benjamins,     // letters in front only
    Prolongements, // letters in front, behind or both
};

// The placements along the base word (a solution whose letters stand on the board) made with
// `lettres` (at most the rack's letters; '?' a joker) plus every tile of the bag, that contain the
// base word where it lies; with Benjamins, only those that end with it. The move's placement
// count is left as it was; the move's list gets nothing. `caseLimite` (the ranking of equal tops
// gives one): a placement must end after that square; -1 none.
void RechercheProlongement(Moteur& moteur, Partie& partie, const Solution& base, const char* lettres,
                           SorteProlongement sorte, ResultatsProlongement& sortie, const uint8_t* graphe,
                           int caseLimite = -1);

// Writes the solution's letters (upper case, with their values; 0 for a joker) on its empty
// squares, which keep no move number: the word stands on the board for a search along it.
void EcritLettresTop(Grille& grille, const Partie& partie, const Solution& top);

// The rack of the current move less the solution's new tiles (squares of no move), letters A to Z
// in order, then the jokers.
std::string ReliquatCoup(const Partie& partie, const Grille& grille, const Solution& solution);

}  // namespace zozodurad
