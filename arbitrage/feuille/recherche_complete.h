#pragma once
// The complete claim search: every place of the board where one whole word fits, tried letter by
// letter with the move's rack and jokers, scored with its cross words. Unlike the move engine it
// also lists the placements whose cross words are not in the word list (marked invalid) and the
// places where the word already stands whole (no tile laid).
//
// The answers go to the engine's second list (Moteur::listeAnnexe) with a validity record beside
// each slot; the move's own results and the board are left as they were.
#include <array>
#include <cstdint>

#include "arbitrage/modele/generateur.h"

namespace zozodurad {

enum class FiltreSens { Horizontal, Vertical, LesDeux };

// Beside slot i of the second list: the same placement, and whether all its cross words exist.
struct Validite {
    uint8_t direction = 0;
    uint8_t ligne = 0;
    uint8_t colonne = 0;
    int32_t score = -1;
    uint32_t masque = 0;
    bool valide = true;
};

// The cross word a letter forms when laid on an empty square by a word of direction `sensMot`.
// A cross word of jokers only scores 0, so validity is its own flag and never read from the sign.
struct MotCroise {
    bool present = false;  // the square has a neighbour across the word's direction
    int32_t score = 0;     // its points (0 without a cross word)
    bool valide = true;    // it is in the word list (true without a cross word)
};

MotCroise ScoreMotCroise(const Grille& grille, int ligne, int colonne, int sensMot, char lettre, bool joker,
                         const ReglesScore& regles, const uint8_t* graphe);

// Order of the list: higher score first; then across before down, smaller row, smaller column,
// smaller joker mask. True when a comes before b.
bool CompareEmplacements(const Solution& a, const Solution& b);

struct RequeteComplete {
    char mot[kTailleFiltreMot] = {};  // as typed (accents and case are folded)
    int32_t scoreCible = -1;          // >= 0: only placements of exactly these points
    FiltreSens sens = FiltreSens::LesDeux;
};

struct ResultatComplet {
    std::array<Validite, kNbSolutionsCoup> validites{};
    int32_t nbTrouves = 0;  // every placement found, beyond the 500 recorded too
    bool motConnu = false;
};

// Searches the word with move m's rack on the board as it stood before m (the empty board, across
// through the centre only, for m = 0). Fills moteur.listeAnnexe (at most 500 slots, sorted) and
// moteur.nbListeAnnexe (the slots recorded; left as it was for an empty word).
void RechercheF12(Moteur& moteur, const Partie& partie, int m, const RequeteComplete& requete,
                  const uint8_t* graphe, ResultatComplet& resultat);

}  // namespace zozodurad
