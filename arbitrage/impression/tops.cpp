/*
 * Prints the best placements of one move as a sheet of boxed columns. ImprimeTops works out how
 * many lines fit, then passes ImprimePages a callback that draws the two headings and calls
 * Colonne once per slice of the list. Entry i of mots and entry i of solutions describe the same
 * placement, so both vectors must keep the same order.
 */
#include "arbitrage/impression/tops.h"

#include <algorithm>

#include "arbitrage/impression/textes.h"

namespace impression {

using namespace zozodurad;

namespace {

// Lower-case letters of a display spelling: a..z and the accented ones of the word lists.
bool Minuscule(unsigned char c) {
    static const std::string kAccents = "\xE7\xE4\xE5\xE9\xF6\xFC\xF1\xE1\xE2\xE0\xE3\xEA\xEB\xE8\xED\xEE\xEF\xEC\xF3\xF4\xF2\xFA\xFB\xF9\xE6\x9C";
    return (c >= 'a' && c <= 'z') || kAccents.find(static_cast<char>(c)) != std::string::npos;
}

// Draws entries premier up to but not including fin, with y0 as the first text line. The letter
// step and the normal font both come from the page's current font, so the caller must select it
// first. The sides are drawn after the text, once the height is known.
void Colonne(Page& pg, const TopsCoup& t, int x0, int x1, int x2, int x3, int x4, int y0, int h, int w, int premier,
             int fin) {
    const int pas = pg.LargeurTexte("W");
    const int droite = std::min(x0 + w, pg.Largeur() - 1);
    pg.Ligne(x0, y0 - h / 2, droite, y0 - h / 2);
    int y = y0;
    Police normale = pg.PoliceCourante();
    Police soulignee = normale;
    soulignee.souligne = true;
    for (int i = premier; i < fin; ++i) {
        // An entry absent from either vector is skipped without moving y, so it leaves no gap.
        if (i >= static_cast<int>(t.mots.size()) || i >= static_cast<int>(t.solutions.size())) continue;
        pg.Texte(x1, y, Format("%3d.", i + 1));
        const std::string& mot = t.mots[i];
        for (size_t j = 0; j < mot.size(); ++j) {
            const bool joker = Minuscule(static_cast<unsigned char>(mot[j]));
            if (joker) pg.ChoisitPolice(soulignee);
            pg.Texte(x2 + static_cast<int>(j) * pas, y, std::string(1, mot[j]));
            if (joker) pg.ChoisitPolice(normale);
        }
        pg.Texte(x3, y, Reference(t.solutions[i]));
        pg.Texte(x4, y, Format("%4d", t.solutions[i].score));
        y += h;
    }
    const int bas = std::min(y, pg.Hauteur() - 1);
    pg.Ligne(x0, y0 - h / 2, x0, bas);
    pg.Ligne(droite, y0 - h / 2, droite, bas);
    pg.Ligne(x0, bas, droite, bas);
}

}  // namespace

std::string TitreTops(const TopsCoup& t) { return Format("Les %d premiers tops", std::min(t.nbPlacements, 500)); }

int ImprimeTops(Page& pg, const TopsCoup& t, const EtatImpression& etat) {
    const int p = t.nbPlacements, n = std::min(p, 500);
    const bool paysage = pg.Paysage();
    const int d = paysage ? 5 : 3;
    const int lh = etat.m.hauteurLigne;
    // At least one line per column, since a limit of 0 would leave the page without any entry.
    const int l = std::max(1, etat.m.lignesParPage - 2);
    const double e = etat.m.echellePage;
    EtatImpression un = etat;
    // Only page 0 is requested, on a copy, whatever range the caller's state holds.
    un.premierePage = un.dernierePage = 0;
    return ImprimePages(pg, un, [&](int) {
        const int w = pg.Largeur() / d;
        Police f;
        pg.Stylo(1);
        const int s = std::min({p, l * d, 500});
        f.taille = 8;
        pg.ChoisitPolice(f);
        pg.Texte(0, 0, EnTeteDePage(etat));
        f.taille = 12;
        pg.ChoisitPolice(f);
        pg.Texte(0, lh,
                 Format("Coup N\xB0 %d. Tirage : %s. Impression des %d premiers coups sur %d possibles.", t.numeroCoup,
                        t.tirage.c_str(), s, p));
        const int y = 3 * lh;
        f.famille = "Courier New";
        f.taille = 8;
        pg.ChoisitPolice(f);
        // With 130 entries, 60 lines and 3 columns, the slices are 0-60, 60-120 and 120-130;
        // entries beyond l * d are not printed.
        for (int k = 0; k * l < std::min(n, l * d); ++k) {
            const int x0 = w * k;
            const int x1 = static_cast<int>(x0 + (paysage ? 5 : 15) * e);
            const int x2 = static_cast<int>(x1 + 35 * e);
            const int x3 = static_cast<int>(x2 + (paysage ? 180 : 190) * e);
            const int x4 = static_cast<int>(x3 + (paysage ? 25 : 35) * e);
            Colonne(pg, t, x0, x1, x2, x3, x4, y, lh, w, k * l, std::min(k * l + l, n));
        }
    });
}

}  // namespace impression
