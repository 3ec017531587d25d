#pragma once
// The tops of the last played move: up to 500 solutions in score order, 3 boxed columns in
// portrait or 5 in landscape, each line with its rank, the word (joker letters underlined), its
// reference and its score; one page per copy.
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/impression/mise_en_page.h"

namespace impression {

struct TopsCoup {
    int numeroCoup = 0;                    // 1-based
    std::string tirage;                    // rack as drawn
    int nbPlacements = 0;                  // placements found (may exceed 500)
    std::vector<zozodurad::Solution> solutions;  // in score order
    std::vector<std::string> mots;         // display spelling of each (joker letters in lower case)
};

// "Les %d premiers tops" of the print job.
std::string TitreTops(const TopsCoup& t);
// Draws one page per copy. `etat.m` holds the 8-point metrics.
int ImprimeTops(Page& page, const TopsCoup& t, const EtatImpression& etat);

}  // namespace impression
