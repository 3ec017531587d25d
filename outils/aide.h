#pragma once
// The help pages of the suite: French HTML pages, with their pictures, in the folder "Aide/Html"
// of the install folder. The data builder installs them there from donnees/aide; each program
// names the pages it opens (Zozodurad: arbitrage/session/textes.h,
// Ormaquine: ormaquine/recherche/aide.h, Pelorn: pelorn/entrainement/aide.h).
#include <string>
#include <string_view>

#include "plateforme/fichiers.h"

namespace aide {

inline constexpr const char* kDossierAide = "Aide/Html";

// The file of help page `page` in install folder `installation`, its folder names found
// whatever their case.
inline std::string CheminPage(std::string_view installation, std::string_view page) {
    std::string chemin(installation);
    if (!chemin.empty() && chemin.back() != '/') chemin += '/';
    return plateforme::ResoutChemin(chemin + kDossierAide + "/" + std::string(page));
}

}  // namespace aide
