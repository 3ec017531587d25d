/*
 * Puts accented characters and ligatures back into a word from its list of position and code
 * marks, stopping at the first mark that is zero or out of range.
 */
#include "ormaquine/recherche/accents_affiches.h"

#include <vector>

namespace ormaquine::recherche {

namespace {

constexpr int kCodeLigature = 24;

}  // namespace

std::string RestaureAccents(std::string_view mot, const AccentsMot& accents, ModeAccents mode) {
    std::string w(mot);
    if (mode == ModeAccents::Rapide) {
        for (int k = 0; k < kNbMarquesAccent; ++k) {
            const size_t p = static_cast<size_t>(accents.Position(k));
            const size_t c = static_cast<size_t>(accents.Code(k));
            if (p == 0 || p > w.size() || c >= kTableAccents.size()) break;
            w[p - 1] = kTableAccents[c];
            // A ligature stands for two letters: the first was overwritten above, the second is
            // removed.
            if (c >= kCodeLigature && p < w.size()) w.erase(p, 1);
        }
        return w;
    }
    // Letter numbers over the characters that are not markers, up to a comma.
    std::vector<size_t> positions;
    // With "AB#C" the positions are 0, 1 and 3, so letter 3 is the C.
    for (size_t i = 0; i < w.size() && w[i] != ','; ++i)
        if (w[i] != '#') positions.push_back(i);
    for (int k = 0; k < kNbMarquesAccent; ++k) {
        const size_t lettre = static_cast<size_t>(accents.Position(k));
        const size_t c = static_cast<size_t>(accents.Code(k));
        if (lettre == 0 || lettre > positions.size() || c >= kTableAccents.size()) break;
        const size_t p = positions[lettre - 1];
        // An earlier ligature may have shortened w since positions was filled.
        if (p >= w.size()) break;
        w[p] = kTableAccents[c];
        if (c >= kCodeLigature && p + 1 < w.size()) w.erase(p + 1, 1);
    }
    return w;
}

}  // namespace ormaquine::recherche
