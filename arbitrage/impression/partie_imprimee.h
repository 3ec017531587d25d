#pragma once
// The game printout: the table of the moves (rack, solution, reference, points, running total,
// optionally the sub-top and another word), the first three tables, and the board, beside or
// below the game or alone at a fraction of the page.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/impression/mise_en_page.h"
#include "arbitrage/impression/textes.h"

namespace impression {

// Dialog rules of the game printout's options (bytes of the print settings): no move played
// leaves only the grid; the game off forces the grid on and back; landscape has no grid below.
void PrepareOptionsPartie(parametres::ParametresPartie& p, const zozodurad::Partie& partie);
void BasculeImpressionPartie(parametres::ParametresPartie& p);
void BasculeImpressionGrille(parametres::ParametresPartie& p);

// The print job's name: "PARTIE-DÉFINITION + GRILLE" (definitions and grid), "PARTIE + GRILLE"
// (grid) or "PARTIE SEULE" (Windows-1252), after the set-up (which may turn the grid off).
std::string TitreDocumentPartie(const parametres::ParametresPartie& p);

// The solution of a row as printed: its display spelling with the jokers in parentheses, a to z
// upper-cased inside them. On a numbered row (`derniereLigne` false) the spelling is asked
// without joker mask and the jokers are the first two lower-case letters of the played word,
// two adjacent ones sharing one pair; on the last row of the shifted layout the spelling is asked
// with the jokers in lower case and each one gets its own pair (an accented joker stays lower case).
std::string SolutionImprimee(const std::string& mot, bool derniereLigne, const ContextePartie& ctx);

// Draws a rack or a solution letter by letter from x in the page's current font, "J" and "Q" in
// italic, a further cw/5 after a "J". Returns the x after the last letter.
int DessineLettres(Page& page, int x, int y, std::string_view texte, int cw);

// The legend printed under the first three when a word above the requested level is marked.
inline constexpr const char* kLegendeNiveau =
    "+ Les mots suivis de + sont d'un niveau sup\xE9rieur \xE0 la demande.";

// Column edges E0..E8 of the game table.
std::vector<int> BordsPartie(int cw, int tailleTirage, bool sousTops);

// The lines of the first three tables block (Courier New lines), from the record's ranks.
std::vector<std::string> TroisPremiers(const zozodurad::Partie& partie);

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
// move's list (for the sub-tops; may be empty). The record must have been ranked first
// (ClasseTables, Rangement::Partie).
int ImprimePartie(Page& page, const zozodurad::Partie& partie, const parametres::ParametresPartie& p,
                  const EtatImpression& etat, const ContextePartie& ctx,
                  const std::vector<std::vector<zozodurad::Solution>>& solutions = {},
                  const DefinitionsImprimees& definitions = {});

}  // namespace impression
