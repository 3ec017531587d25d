/*
 * Finds help pages and help topics in two constant tables of "name=value" lines, both searched by
 * Valeur. An icon name goes through SujetIcone to a topic, and PageAide turns a topic into a page
 * file name, choosing between two pages by the form's mode where the line holds both. Names that
 * are not found never raise an error: SujetIcone returns an empty text, which PageAide in turn
 * answers with the default page.
 */
#include "ormaquine/recherche/aide.h"

#include <algorithm>
#include <array>

#include "plateforme/cp1252.h"

namespace ormaquine::recherche {

namespace {

// "topic=page" and, for the four topics with two pages, "topic=simple page|advanced page".
constexpr std::array<std::string_view, 17> kPages = {
    "AideRechercheDictionnaire=ormaquine-recherche-dico.html",
    "AideRechercheLongueur=ormaquine-recherche-longueur.html",
    "AideRechercheLO=ormaquine-recherche-LO-simple.html|ormaquine-recherche-LO-avance.html",
    "AideRechercheLI=ormaquine-recherche-LI-simple.html|ormaquine-recherche-LI-avance.html",
    "AideRechercheLP=ormaquine-recherche-LP.html",
    "AideRechercheStructure=ormaquine-recherche-structures.html|ormaquine-recherche-squelettes.html",
    "AideRechercheVariantes=ormaquine-recherche-variantes-simple.html|ormaquine-recherche-variantes-avance.html",
    "AideRechercheContient=ormaquine-recherche-contient.html",
    "AideRechercheRubriques=ormaquine-recherche-rubriques.html",
    "AideRechercheNatures=ormaquine-recherche-natures.html",
    "AideRechercheFeminins=ormaquine-recherche-feminins.html",
    "AideRecherchePluriels=ormaquine-recherche-pluriels.html",
    "AideOngletRapide=ormaquine-rapide.html",
    "AideOngletRecherche=ormaquine-recherche.html",
    "AideOngletRequete=ormaquine-expert.html",
    "AideOngletExpert=ormaquine-expert.html",
    "AideOngletReponses=ormaquine-reponses.html",
};

// Each value here must be the name of a line in kPages; otherwise the icon would lead to the
// default page.
constexpr std::array<std::string_view, 12> kIcones = {
    "ImageAideDico=AideRechercheDictionnaire", "ImageAideLongueur=AideRechercheLongueur",
    "ImageAideLO=AideRechercheLO",             "ImageAideLI=AideRechercheLI",
    "ImageAideLP=AideRechercheLP",             "ImageAideStructure=AideRechercheStructure",
    "ImageAideVariantes=AideRechercheVariantes", "ImageAideContient=AideRechercheContient",
    "ImageAideRubriques=AideRechercheRubriques", "ImageAideNatures=AideRechercheNatures",
    "ImageAideFeminins=AideRechercheFeminins", "ImageAidePluriels=AideRecherchePluriels",
};

// Both sides are lowered with the Windows-1252 rules, so "imageaidelo" finds "ImageAideLO".
bool MemeNom(std::string_view a, std::string_view b) {
    return plateforme::MinusculesWindows1252(a) == plateforme::MinusculesWindows1252(b);
}

// The value of the line whose name is `nom`, empty when none.
std::string_view Valeur(std::span<const std::string_view> lignes, std::string_view nom) {
    for (std::string_view l : lignes) {
        // Each table line must hold a '='. Without one, egal + 1 would wrap to 0 and the whole
        // line would be returned as its own value.
        const size_t egal = l.find('=');
        if (MemeNom(l.substr(0, egal), nom)) return l.substr(egal + 1);
    }
    return {};
}

// Cuts the names out of kIcones once, in table order. The views point into string literals, so the
// span that IconesAide returns stays valid after the call.
const std::array<std::string_view, 12> kNomsIcones = [] {
    std::array<std::string_view, 12> n{};
    for (size_t i = 0; i < kIcones.size(); ++i) n[i] = kIcones[i].substr(0, kIcones[i].find('='));
    return n;
}();

}  // namespace

std::string PageAide(std::string_view sujet, bool modeSimple) {
    const std::string_view v = Valeur(kPages, sujet);
    if (v.empty()) return kPageAideDefaut;
    const size_t barre = v.find('|');
    if (barre == std::string_view::npos) return std::string(v);
    // For "AideRechercheLO" the part before the bar is the simple page and the part after it the
    // advanced one; the bar itself is dropped.
    return std::string(modeSimple ? v.substr(0, barre) : v.substr(barre + 1));
}

std::vector<std::string> PagesAide() {
    std::vector<std::string> pages{kPageAideDefaut};
    auto ajoute = [&pages](std::string_view p) {
        // Needed because two topics may share a page: "AideOngletRequete" and "AideOngletExpert"
        // both name "ormaquine-expert.html", which is listed once.
        if (std::find(pages.begin(), pages.end(), p) == pages.end()) pages.emplace_back(p);
    };
    for (std::string_view l : kPages) {
        const std::string_view v = l.substr(l.find('=') + 1);
        const size_t barre = v.find('|');
        // Without a bar, barre is npos and substr takes the whole value, so a single-page topic
        // needs no case of its own.
        ajoute(v.substr(0, barre));
        if (barre != std::string_view::npos) ajoute(v.substr(barre + 1));
    }
    return pages;
}

std::string SujetIcone(std::string_view icone) { return std::string(Valeur(kIcones, icone)); }

std::span<const std::string_view> IconesAide() { return kNomsIcones; }

}  // namespace ormaquine::recherche
