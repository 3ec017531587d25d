/*
 * Turns a list of draws into positioned texts, page by page, in printer pixels. The metrics come
 * first, because column stops and row counts are derived from them; MiseEnPageTirages then fills
 * the columns from left to right and computes a new row count at each page. No state is kept
 * between calls, so a counting and a drawing pass can agree only when given the same metrics and
 * list.
 */
#include "pelorn/recherche/impression.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pelorn {

MetriquesImpression Metriques(int dpiX, int dpiY, int largeurPage, int hauteurPage) {
    MetriquesImpression m;
    // At 300 dots per inch, 41.67 rounds to a height of 42 and 20.83 to a width of 21; the row
    // step is then cut from 37.8 to 37.
    m.hauteurCar = static_cast<int>(std::lround(std::abs(10.0 * dpiY / 72.0)));
    m.largeurCar = static_cast<int>(std::lround(std::abs(10.0 * dpiX / 144.0)));
    m.pasLigne = m.hauteurCar * 9 / 10;
    m.largeurPage = largeurPage;
    m.hauteurPage = hauteurPage;
    return m;
}

Taquets PoseTaquets(const MetriquesImpression& m, int depart, int largeur, bool limiteIncluse) {
    Taquets t;
    t.x[1] = depart;
    for (int i = 1; i <= 14; ++i) t.x[i + 1] = t.x[i] + largeur * m.largeurCar;
    const int limite = m.largeurPage - 2 * m.largeurCar;
    t.derniereColonne = 14;
    for (int n = 1; n <= 14; ++n) {
        const bool depasse = limiteIncluse ? t.x[n + 1] >= limite : t.x[n + 1] > limite;
        if (depasse) {
            // Column n ends at x[n + 1], and the result counts from 0. With stops 630 apart and a
            // limit of 2438, column 4 would end at 2520, so the result is 2: three columns. It is
            // -1 when even the first is too wide.
            t.derniereColonne = n - 2;
            break;
        }
    }
    return t;
}

LignesColonne CalculeLignesColonne(const MetriquesImpression& m, const Taquets& t, int restants, int premier, int y) {
    LignesColonne l;
    // At least one column, since derniereColonne can be -1 and the count is a divisor.
    const int colonnes = std::max(t.derniereColonne + 1, 1);
    const int necessaires = restants / colonnes + 1;
    l.lignesDispo = m.pasLigne > 0 ? (m.hauteurPage - 2 * m.hauteurCar - y) / m.pasLigne : 0;
    l.lignesParColonne = std::min(l.lignesDispo, necessaires);
    l.tientSurPage = necessaires <= l.lignesDispo || l.lignesParColonne >= 21;
    // A section's start takes up to ten spare rows: 34 needed with 85 available gives 44.
    if (l.tientSurPage && premier == 0)
        l.lignesParColonne = l.lignesParColonne + 10 < l.lignesDispo ? l.lignesParColonne + 10 : l.lignesDispo;
    return l;
}

std::string TexteConfirmationImpression(int nbPages) {
    char t[80];
    std::snprintf(t, sizeof t, nbPages < 2 ? "OUI pour imprimer\n%4d page\nNON pour abandonner"
                                           : "OUI pour imprimer\n%4d pages\nNON pour abandonner",
                  nbPages);
    return t;
}

std::string TexteNumeroPage(const std::string& titre, int numPage, int nbPages, bool avecTitre) {
    char t[96];
    if (avecTitre) std::snprintf(t, sizeof t, "-%s- page %d/%d", titre.c_str(), numPage, nbPages);
    else std::snprintf(t, sizeof t, "page %d/%d", numPage, nbPages);
    return t;
}

const char* TitreListeTirages(int type) {
    switch (type) {
        case 1: return "Vos tirages FAVORIS.";
        case 2: return "Tirages RAT\xC9S.";
        case 3: return "Tirages TROUV\xC9S.";
        case 4: return "Tirages en cours \xC0 CHERCHER de la session.";
        case 5: return "Tirages RAT\xC9S de la session.";
        // Type 6 and any value outside 1 to 5.
        default: return "Tirages TROUV\xC9S de la session.";
    }
}

std::vector<PageImprimee> MiseEnPageTirages(const MetriquesImpression& m, const std::vector<TirageImprime>& tirages,
                                            int type, bool avecSolutions, bool grasNouveaux, int nbPages) {
    const int c = m.hauteurCar, w = m.largeurCar, p = m.pasLigne;
    const int nbTirages = static_cast<int>(tirages.size());
    int totalSolutions = 0;
    size_t longueurMax = 0;
    for (const TirageImprime& t : tirages) {
        longueurMax = std::max(longueurMax, t.ligne.size());
        if (avecSolutions) totalSolutions += static_cast<int>(t.solutions.size());
    }
    const int totalLignes = nbTirages + totalSolutions;
    const Taquets taquets = PoseTaquets(m, 0, static_cast<int>(longueurMax) + 5 + (avecSolutions ? 4 : 0), true);
    // Rows still to place, plus one per three draws for the gaps between them: 30 draws with 60
    // solutions give 10 + 90 = 100.
    auto restants = [&](int premier) { return nbTirages / 3 + totalLignes - premier; };

    std::vector<PageImprimee> pages(1);
    int y = 2 * c;
    pages[0].push_back({0, y, TitreListeTirages(type), false, true});
    y += 2 * c;
    char compte[96];
    if (avecSolutions) std::snprintf(compte, sizeof compte, "%d tirages et %5d solutions \xE0 trouver.", nbTirages, totalSolutions);
    else std::snprintf(compte, sizeof compte, "%d tirages \xE0 chercher.", nbTirages);
    pages[0].push_back({0, y, compte, false, true});
    y += 2 * c;
    LignesColonne l = CalculeLignesColonne(m, taquets, restants(0), 0, y);
    int y0 = y, r0 = l.lignesParColonne, colonne = 0, rang = 0, ecarts = 0, faits = 0;
    for (int j = 0; j < nbTirages; ++j) {
        const TirageImprime& t = tirages[j];
        const int n = avecSolutions ? static_cast<int>(t.solutions.size()) : 0;
        // A draw stays in one column with its solutions. The next column restarts from y0 and r0,
        // because the gaps have moved y and lowered the row allowance.
        if (l.lignesParColonne < rang + n + 1) {
            rang = 0;
            y = y0;
            l.lignesParColonne = r0;
            ++colonne;
            if (colonne > taquets.derniereColonne) {
                pages.emplace_back();
                colonne = 0;
                y = 2 * c;
                // j draws and faits solutions are already placed, one row each.
                l = CalculeLignesColonne(m, taquets, restants(j + faits), j + faits, y);
                // Drawing pass: the last page gets fewer, longer columns when room is left.
                if (static_cast<int>(pages.size()) == nbPages && l.lignesParColonne + 10 <= l.lignesDispo)
                    l.lignesParColonne += 10;
                // Saved after the last page's adjustment, so its other columns get the same
                // allowance.
                y0 = y;
                r0 = l.lignesParColonne;
            }
        }
        PageImprimee& page = pages.back();
        char ligne[64];
        if (n < 2) std::snprintf(ligne, sizeof ligne, "%s", t.ligne.c_str());
        else std::snprintf(ligne, sizeof ligne, "%s[%2d]", t.ligne.c_str(), n);
        page.push_back({taquets.x[colonne + 1], y + rang * p, ligne, false, false});
        ++rang;
        for (int s = 0; s < n; ++s) {
            // nouveau may be shorter than solutions; those beyond its end are not bold.
            const bool gras = grasNouveaux && s < static_cast<int>(t.nouveau.size()) && t.nouveau[s];
            page.push_back({taquets.x[colonne + 1] + 3 * w, y + rang * p, t.solutions[s], gras, false});
            ++rang;
        }
        // The gap goes into y, so rang still counts whole rows. With a step of 37, three gaps of
        // 11 take 33 pixels, paid for by giving up one row.
        y += p * 3 / 10;
        if (++ecarts == 3) {
            --l.lignesParColonne;
            ecarts = 0;
        }
        faits += n;
    }
    return pages;
}

}  // namespace pelorn
