#pragma once
// The help of the word search: which page of "Aide/Html" a help topic shows, and which topic
// each help icon of the search form asks for. Topics and icons are found without regard to case.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ormaquine::recherche {

inline constexpr const char* kPageAideDefaut = "ormaquine.html";

// The page of a topic; four topics have one page for the simple form and one for the advanced
// form. An unknown or empty topic gives "ormaquine.html".
std::string PageAide(std::string_view sujet, bool modeSimple);

// Every page a topic can show, the default page first, each once.
std::vector<std::string> PagesAide();

// The topic of a help icon of the search form ("ImageAideDico" ...), empty for another name.
std::string SujetIcone(std::string_view icone);
// The twelve icons, in the order of the form's lines.
std::span<const std::string_view> IconesAide();

}  // namespace ormaquine::recherche
