#pragma once
// The research printout laid out page by page: a boxed title with the draw, the solutions with
// their cousins and epentheses, then the origins in bands of groups, the contained words in a
// flow of columns and the direct and indirect descendants in columns of groups. The counting
// pass is the number of pages; the drawing pass (given that number) lengthens the columns of
// the last page.
#include <vector>

#include "pelorn/recherche/impression.h"
#include "pelorn/recherche/sauvegarde_recherche.h"

namespace pelorn {

struct ImpressionRecherche {
    const DonneesRecherche* donnees = nullptr;
    OptionsRecherche options;
    bool grasImpression = false;  // new words in bold
    EstNouveau nouveau;
    // Size of the title as the 24-point face draws it (the title box is laid around it).
    int largeurTitre = 0, hauteurTitre = 0;
};

// Height of the origins section (4 characters of titles and gaps, then its bands of groups).
int HauteurOrigines(const MetriquesImpression& m, const Taquets& t, const Arbre& origines);

// `nbPages`: 0 for the counting pass, else the count it found.
std::vector<PageImprimee> MiseEnPageRecherche(const MetriquesImpression& m, const ImpressionRecherche& r, int nbPages);

}  // namespace pelorn
