#pragma once
// The game printout: the table of the moves (rack, solution, reference, points, running total,
// optionally the sub-top and another word), the first three tables, and the board, beside or
// below the game or alone at a fraction of the page.
#include <functional>
#include <string>
#include <vector>

#include "arbitrage/model/partie.h"
#include "arbitrage/printing/mise_en_page.h"
#include "arbitrage/printing/textes.h"

namespace impression {

// Dialog rules of the game printout's options (bytes of the print settings): no move played
// leaves only the grid; the game off forces the grid on and back; landscape has no grid below.
void PrepareOptionsPartie(parametres::ParametresPartie& p, const zozodurad::Partie& partie);
void BasculeImpressionPartie(parametres::ParametresPartie& p);
void BasculeImpressionGrille(parametres::ParametresPartie& p);

// Column edges E0..E8 of the game table.
std::vector<int> BordsPartie(int cw, int tailleTirage, bool sousTops);

// The lines of the first three tables block (Courier New lines).
std::vector<std::string> TroisPremiers(zozodurad::Partie& partie);

// The sub-top of each move: the first solution of its list that differs from the played word.
struct SousTop {
    int score = 0;
    std::string mot, reference;
    bool trouve = false;
};
std::vector<SousTop> SousTops(const zozodurad::Partie& partie,
                              const std::vector<std::vector<zozodurad::Solution>>& solutions);

// The printed definition lines of a move's word, the first one numbered `numero` (empty when
// the word has none): the arbitration definitions' LignesImprimees of the word's number.
using DefinitionsImprimees = std::function<std::vector<std::string>(const zozodurad::Coup& coup, int numero)>;

// Prints one page per copy (the definitions may run onto more pages). `solutions`: each played
// move's list (for the sub-tops; may be empty). Ranks the tables first.
int ImprimePartie(Page& page, zozodurad::Partie& partie, const parametres::ParametresPartie& p,
                  const EtatImpression& etat, const ContextePartie& ctx,
                  const std::vector<std::vector<zozodurad::Solution>>& solutions = {},
                  const DefinitionsImprimees& definitions = {});

}  // namespace impression
