#pragma once
// The help pages of the trainer (folder "Aide/Html" of its program folder, outils/aide.h): the
// help tab shows "Pelorn.html" until F12 or Ctrl+F1 asks for the page of the tab in front.
#include <array>
#include <string_view>

namespace pelorn {

inline constexpr std::string_view kPageAidePelorn = "Pelorn.html";
// The pages of the tabs "Entraînement", "Recherches", "Paramétrages", "Scores" and "Fichiers".
inline constexpr std::array<std::string_view, 5> kPagesAideOnglets = {
    "Pelorn-Entraine.html", "Pelorn-Recherche.html", "Pelorn-Parametrages.html", "Pelorn-Scores.html",
    "Pelorn-Fichiers.html"};

// The page of the help action on tab `onglet` (0 to 4); the main page for any other tab.
constexpr std::string_view PageAideOnglet(int onglet) {
    return onglet >= 0 && onglet < static_cast<int>(kPagesAideOnglets.size()) ? kPagesAideOnglets[static_cast<size_t>(onglet)]
                                                                                 : kPageAidePelorn;
}

}  // namespace pelorn
