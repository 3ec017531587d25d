#pragma once
// Page arithmetic of the trainer's printouts: metrics of the printer, column stops, rows a
// column of a list takes, the page question and heading texts, and the whole layout of a draw
// list as positioned texts page by page. The counting pass is the number of pages of the
// layout; the drawing pass paints the same layout, so the two always agree.
#include <array>
#include <string>
#include <vector>

namespace pelorn {

struct MetriquesImpression {
    int hauteurCar = 0, largeurCar = 0, pasLigne = 0;
    int largeurPage = 0, hauteurPage = 0;
};
// 10-point characters at the printer's pixels per inch; the row step is 0.9 of their height.
MetriquesImpression Metriques(int dpiX, int dpiY, int largeurPage, int hauteurPage);

struct Taquets {
    std::array<int, 16> x{};  // x[1] to x[15]
    int derniereColonne = 14;
};
// Stops from `depart`, `largeur` characters apart; a column is kept while its right edge is
// not past the page width less two characters (inclusive limit: at the limit is past).
Taquets PoseTaquets(const MetriquesImpression& m, int depart, int largeur, bool limiteIncluse);

struct LignesColonne {
    int lignesParColonne = 0, lignesDispo = 0;
    bool tientSurPage = false;
};
// `restants`: items still to place; `premier`: the first of them (0 at a section's start).
LignesColonne CalculeLignesColonne(const MetriquesImpression& m, const Taquets& t, int restants, int premier, int y);

// "OUI pour imprimer\n%4d page(s)\nNON pour abandonner" (UTF-8).
std::string TexteConfirmationImpression(int nbPages);
// "-%s- page %d/%d" with the title, else "page %d/%d".
std::string TexteNumeroPage(const std::string& titre, int numPage, int nbPages, bool avecTitre);

// Faces of the placed texts beyond `titre`: the research printout's title (24 points) and
// section titles (12 points, bold), in the game's own face.
inline constexpr int kPoliceTexte = 0;
inline constexpr int kPoliceGrandTitre = 1;
inline constexpr int kPoliceTitreSection = 2;

// One text placed on a page.
struct TextePlace {
    int x = 0, y = 0;
    std::string texte;  // Windows-1252
    bool gras = false;
    bool titre = false;  // Arial 12 (the list's title and its count line), else Courier New 10
    int police = kPoliceTexte;
    // A frame (3-pixel pen) of this size at (x, y) instead of a text, when not 0.
    int largeurCadre = 0, hauteurCadre = 0;
    bool operator==(const TextePlace&) const = default;
};
using PageImprimee = std::vector<TextePlace>;

// One draw of a list and its solutions (empty without solutions); `nouveau` marks the bold ones.
struct TirageImprime {
    std::string ligne;
    std::vector<std::string> solutions;
    std::vector<bool> nouveau;
};

// Titles of the six lists of the file manager (1 favourites ... 6 found draws of the session).
const char* TitreListeTirages(int type);

// The layout of a draw list, every page (the heading is the caller's). `nbPages`: 0 for the
// counting pass; the drawing pass gives the count found, for the last page's longer columns.
std::vector<PageImprimee> MiseEnPageTirages(const MetriquesImpression& m, const std::vector<TirageImprime>& tirages,
                                            int type, bool avecSolutions, bool grasNouveaux, int nbPages);

}  // namespace pelorn
