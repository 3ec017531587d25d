#pragma once
// Searches for a claimed word, whose answers go to the second list (Moteur::listeAnnexe) and
// never touch the move's own results: every placement of one word, of one score, or of a typed
// prefix with the rack of a move.
#include <cstdint>

#include "arbitrage/modele/generateur.h"

namespace zozodurad {

enum class ResultatRechercheMot {
    MotInconnu,         // the word is not in the list (nbListeAnnexe stays -1)
    AucunePossibilite,  // known word, no placement
    Possibilites,
};

// Every placement of moteur.filtreMot (any case), or, when it is empty, of the score
// moteur.scoreCible, with the rack of move n, on the board as it stood before move n (the empty
// board for n = 0). With `garde` (forced by a target score of 0) the search runs on the current
// board, which becomes the current move's copy, and counts no rack letter: with a target of 0
// this finds every word lying whole on the board. The board is left as it was.
ResultatRechercheMot RechercheMot(Moteur& moteur, Partie& partie, int n, bool garde, const uint8_t* graphe);

// The claim search of a table: placements of move m's rack on the board before m whose word
// begins with moteur.critere's prefix (optionally of exactly that length), at its reference when
// one is given, or of the score moteur.scoreCible. Nothing is searched (and nbListeAnnexe keeps
// its value) without a prefix, a target score or a reference. The board is left as it was.
// Returns false when there was nothing to search.
bool RechercheSelective(Moteur& moteur, Partie& partie, int m, const uint8_t* graphe);

}  // namespace zozodurad
