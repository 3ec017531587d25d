#pragma once
// Definition entries on paper, typeset as the definitions panel shows them: the mark-up of a
// definition text (outils/balises_definition.h) read into styled runs, never printed; the lines
// wrapped at blanks to the width they are given.
#include <string>
#include <string_view>
#include <vector>

#include "arbitrage/impression/page.h"

namespace impression {

// A run of one style; `fleche`: an arrow (no text) before a cross-referenced word.
struct MorceauDefinition {
    std::string texte;  // Windows-1252, without mark-up
    bool gras = false;
    bool italique = false;
    bool fleche = false;
    bool operator==(const MorceauDefinition&) const = default;
};

// The runs of one definition text.
std::vector<MorceauDefinition> MorceauxDefinition(std::string_view ligne);

// The text of the runs, the arrow written "->": what a reader sees, for tests and text forms.
std::string TexteDefinition(const std::vector<MorceauDefinition>& morceaux);

// One printed line: its runs.
using LigneTypographiee = std::vector<MorceauDefinition>;

// Wraps the runs at blanks so that no line is wider than `largeur` in the page's `police` (a word
// wider than the whole line is cut); leading blanks of a continued line are dropped.
std::vector<LigneTypographiee> CoupeDefinition(Page& page, const Police& police,
                                               const std::vector<MorceauDefinition>& morceaux, int largeur);

// Width of the arrow for a font (the width of an "M" and a blank).
int LargeurFleche(Page& page, const Police& police);

// Draws one line from (x, y) in `police` with bold and italic where the runs say.
void DessineLigneTypographiee(Page& page, const Police& police, int x, int y, const LigneTypographiee& ligne);

// One printed entry: the lines of the definitions of a word as LignesImprimees gives them (the
// first prefixed "%3d: ", the others by five blanks), each wrapped to the width. The prefix
// stands at x, every text (and its continuation lines) at x + the width of " 99: ".
struct EntreeImprimee {
    struct Ligne {
        std::string prefixe;  // "  1: " on the entry's first line, else empty
        LigneTypographiee texte;
    };
    std::vector<Ligne> lignes;
    int retrait = 0;  // from x to the texts
};
EntreeImprimee Compose(Page& page, const Police& police, const std::vector<std::string>& lignes, int largeur);
void DessineEntree(Page& page, const Police& police, int x, int y, int hauteurLigne, const EntreeImprimee& entree);

}  // namespace impression
