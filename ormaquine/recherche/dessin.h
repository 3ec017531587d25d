#pragma once
// What the answers grid paints in a cell, decided here so that the delegate only draws runs:
// the word with its accents, red letters and marker letters, the " *" mark, and the typeset
// definition with its sans, italic, large-I and arrow runs. Texts are Windows-1252.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ormaquine/listes/fiches.h"

namespace ormaquine::recherche {

inline constexpr int kTailleGrille = 15;  // the grid's font, Arial bold, in pixels
inline constexpr int kRetraitMultiple = 8;  // a cell of several words: its triangle's room before the text

enum class PoliceDessin { Grille, Arial, Sans, Serif, Fleches };

inline constexpr uint32_t kCouleurNoir = 0x000000;   // RGB
inline constexpr uint32_t kCouleurRouge = 0xFF0000;
inline constexpr uint32_t kCouleurFuchsia = 0xFF00FF;

// One run of characters drawn with one look, one after the other from x = 4.
struct Segment {
    std::string texte;
    PoliceDessin police = PoliceDessin::Grille;
    int taille = kTailleGrille;  // pixels
    bool gras = true;
    bool italique = false;
    int y = 4;  // from the cell's top
    uint32_t couleur = kCouleurNoir;
    bool compteDouble = false;  // a large I or an arrow: its width counts twice in a definition's
    bool operator==(const Segment&) const = default;
};

struct DessinCellule {
    std::vector<Segment> segments;
    bool multiple = false;  // a purple triangle at the left edge, the content kRetraitMultiple further
};

// A MOT or VAR cell: the text cut before a comma (several words: multiple), the accent record
// applied over the letters that are not '#' markers, a '#' giving the next character in the
// sans font at size 14, one pixel from the top, the letters of the mask's bits (bit p-1 for
// character p of the drawn text) in red, and " *" in fuchsia when the word is in the second list.
DessinCellule DessineMot(std::string_view mot, const AccentsMot* accents, uint32_t masque, bool etoile);

// A DEF cell: "phonetic definition" (or the definition alone), its markup turned into runs:
// '*' encloses the bold sans run, '+' the italic run, '#' gives the next character the sans
// font at size 14, '^' is dropped, '|' draws a large bold I, '>' an arrow.
DessinCellule DessineDefinition(std::string_view phonetique, std::string_view definition, bool avecPhonetique);

// The text of a cell of several entries for the multiple mark: IDE holds a comma.
inline bool EntreesMultiples(std::string_view ide) { return ide.find(',') != std::string_view::npos; }

}  // namespace ormaquine::recherche
