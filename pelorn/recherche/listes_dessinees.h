#pragma once
// What the trainer's own-drawn lists and trees paint, decided without pixels: the base look of
// each control, the word a node's text stands for (its bold test), the letters of a cousin that
// differ from the hovered word, and the faces, offsets and colours of a definition line's
// characters once its markup is read.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorn {

// The controls drawn by the program, training tab then research tab.
enum class ListeDessinee {
    ListDef,
    ListCousins,
    TreeProl,
    TreeViewO,
    TreeViewD,
    TreeViewDD,
    TreeOrg,
    TreeDesc1,
    TreeDesc2,
    ListContenu,
    ListCous,
    ListEpenth,
};

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb kMarine{0, 0, 128};
inline constexpr Rgb kRouge{255, 0, 0};
inline constexpr Rgb kMarron{128, 0, 0};

struct Apparence {
    const char* face;
    int pixels;        // character height
    Rgb encre, fond;
    int hauteurLigne;  // 0 for a tree (its own)
    int dx, dy;        // where a list draws its item's text in the item's rectangle
};
Apparence ApparenceDe(ListeDessinee l);

// How the word of a node is found in its text.
enum class ExtractionMot {
    Debut,       // the first n characters (origins)
    Fin,         // the last n characters (descendants)
    SansBlancs,  // every space, then every hyphen, removed (prolongements)
};
// A text shorter than n gives the text itself (then not a known word).
std::string MotDuNoeud(std::string_view texte, ExtractionMot e, int n);

// Bold only for a new word while the option is on; the word test is skipped otherwise.
bool EnGras(bool grasListes, std::string_view mot, const std::function<bool(std::string_view)>& nouveau);

// Per letter of `cousin`, up to `longueur`: true where it differs from `survole` (drawn red).
std::vector<bool> LettresDifferentes(std::string_view cousin, std::string_view survole, int longueur);

// The faces of the definition strip.
enum class FaceDefinition { Liste, StoneSans, Leawood, Wingdings3 };

// One character of a definition line as drawn: its face and points (0: the list's own size),
// its styles, its offset from the item's top and its colour. x comes from the widths, which
// only the painter knows.
struct CaractereDessine {
    char c = 0;  // Windows-1252
    FaceDefinition face = FaceDefinition::Liste;
    int points = 0;
    bool gras = false, italique = false;
    int y = 4;
    bool rouge = false;
    bool operator==(const CaractereDessine&) const = default;
};
// Reads the markup (# ^ * + | >) of one line; `nouvelle`: the line's new-definition flag.
std::vector<CaractereDessine> CaracteresDefinition(std::string_view ligne, bool nouvelle);

}  // namespace pelorn
