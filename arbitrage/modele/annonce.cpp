/*
 * Builds the announcement's texts, the rack spelled out with repeated letters grouped and the time
 * in minutes and seconds, from the arguments and a constant table alone.
 */
#include "arbitrage/modele/annonce.h"

#include <cstring>

#include "arbitrage/modele/sac.h"

namespace zozodurad {

namespace {
constexpr const char* kEpellation[kNbLettres] = {
    "Joker",     "Algérie",  "Belgique", "Canada",  "Danemark", "Égypte",     "France",
    "Grèce",     "Hongrie",  "Italie",   "Jordanie", "Kenya",   "Luxembourg", "Maroc",
    "Norvège",   "Océanie",  "Portugal", "Québec",  "Roumanie", "Suisse",     "Tunisie",
    "Uruguay",   "Venezuela", "Wallonie", "Xénophon", "Yougoslavie", "Zambie",
};
}  // namespace

const char* MotEpellation(int indexLettre) {
    return indexLettre >= 0 && indexLettre < kNbLettres ? kEpellation[indexLettre] : nullptr;
}

std::vector<std::string> LignesAnnonce(const char* tirage, int lettresATirer) {
    std::vector<std::string> lignes;
    if (tirage == nullptr || lettresATirer <= 0) return lignes;
    // The count stops at the terminator or at lettresATirer, so the rack need not be terminated
    // within that length.
    const int n = static_cast<int>(strnlen(tirage, static_cast<size_t>(lettresATirer)));
    bool fait[kTailleTirage] = {};
    for (int i = 0; i < n && i < kTailleTirage && static_cast<int>(lignes.size()) < kMaxLignesAnnonce; ++i) {
        if (fait[i]) continue;
        const char* mot = MotEpellation(IndexLettre(tirage[i]));
        if (mot == nullptr) continue;
        int fois = 1;
        // Later copies are marked so that the outer loop skips them: A, E, A gives "Algérie 2
        // fois", then "Égypte".
        for (int j = i + 1; j < n && j < kTailleTirage; ++j)
            if (!fait[j] && tirage[j] == tirage[i]) {
                fait[j] = true;
                ++fois;
            }
        lignes.push_back(fois == 1 ? std::string(mot) : std::string(mot) + " " + std::to_string(fois) + " fois");
    }
    return lignes;
}

std::string TexteTempsAnnonce(int secondes) {
    if (secondes < 0) secondes = 0;
    std::string t = std::to_string(secondes / 60) + " minute";
    // The plural starts at two full minutes: 119 gives "1 minute 59", 120 gives "2 minutes" and 45
    // gives "0 minute 45".
    if (secondes >= 120) t += "s";
    if (secondes % 60 != 0) t += " " + std::to_string(secondes % 60);
    return t;
}

}  // namespace zozodurad
