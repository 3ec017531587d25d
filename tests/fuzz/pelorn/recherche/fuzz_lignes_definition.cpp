// Definition lines as the data files may hold them: the markup walk of the definition strip
// draws every character that is not markup, once, with a known face, size and offset, and in
// red exactly on a flagged line.
#include <cstdlib>
#include <string_view>

#include "pelorn/recherche/listes_dessinees.h"

using namespace pelorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (taille == 0) return 0;
    const bool nouvelle = donnees[0] & 1;
    const std::string_view ligne(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    const auto dessines = CaracteresDefinition(ligne, nouvelle);
    size_t attendus = 0;
    for (char c : ligne) attendus += c != '#' && c != '^' && c != '*' && c != '+';
    if (dessines.size() != attendus) std::abort();
    for (const CaractereDessine& d : dessines) {
        if (d.rouge != nouvelle) std::abort();
        if (d.y < 0 || d.y > 5) std::abort();
        if (d.points != 0 && d.points != 12 && d.points != 14 && d.points != 16 && d.points != 18) std::abort();
    }
    return 0;
}
