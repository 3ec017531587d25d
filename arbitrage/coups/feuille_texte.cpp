/*
 * Writes the score sheet as plain text from the game record, which it only reads. A line of game
 * counters comes first, then one line per move with its solution and every table's entry, then one
 * line per table with its standing.
 */
#include "arbitrage/coups/feuille_texte.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "arbitrage/coups/code_decision.h"
#include "arbitrage/joueurs/classement.h"

namespace zozodurad {

namespace {

// The length is bounded by the field's size, so a field filled to its last byte without a
// terminator is still read correctly.
std::string Champ(const char* c, size_t taille) { return std::string(c, strnlen(c, taille)); }

// Column 7 and row 7, both counted from 0, give "8H" for a vertical move and "H8" for a horizontal
// one.
std::string Reference(const Solution& s) {
    char r[16];
    if (s.direction == kVertical) std::snprintf(r, sizeof r, "%d%c", s.colonne + 1, 'A' + s.ligne);
    else std::snprintf(r, sizeof r, "%c%d", 'A' + s.ligne, s.colonne + 1);
    return r;
}

}  // namespace

std::string TexteFeuille(const Partie& p) {
    // Both counts are held to the array sizes, since they serve as loop limits over the record.
    const int n = std::clamp<int>(p.nbTables, 0, kNbTables);
    const int coups = std::clamp<int>(p.coupCourant, 0, kNbCoups);
    // A negative entry falls back to the first one, as g indexes the series arrays below.
    const int g = std::max(EntreeSerie(p), 0);
    std::string texte;
    char ligne[256];
    std::snprintf(ligne, sizeof ligne, "coups joues %d, fin %d, saisies completes %d\n", coups, p.finPartie,
                  p.saisiesCompletes);
    texte += ligne;
    texte += "coup mot reference score top-cumule sous-top moyenne complet | tables\n";
    for (int m = 0; m < coups; ++m) {
        const Coup& c = p.coups[m];
        std::snprintf(ligne, sizeof ligne, "%2d %-15s %-4s %4d %5d %4d %4d %c |", m + 1,
                      Champ(c.solution.mot, sizeof c.solution.mot).c_str(), Reference(c.solution).c_str(),
                      c.solution.score, c.topCumule, c.sousTop, c.moyenne, c.pointsComplets ? 'v' : '.');
        texte += ligne;
        for (int t = 0; t < n; ++t) {
            const Joueur& j = p.tables[t];
            const std::string marque(MarqueFeuille(j.decisions[m]));
            // A penalised solo with its bonus on a modified entry reads "(pS)*~"; a table cell as
            // a whole looks like "90/10(S)*=250": points, code, marks, running total.
            const std::string marques = (marque.empty() ? "" : "(" + marque + ")") + (j.solos[m] ? "*" : "") +
                                        (j.modifies[m] ? "~" : "");
            std::snprintf(ligne, sizeof ligne, " %d/%d%s=%d", j.points[m], j.decisions[m], marques.c_str(), j.cumuls[m]);
            texte += ligne;
        }
        texte += '\n';
    }
    texte += "table nom open en-jeu avert pts-avert score rang rang-affiche total-serie rang-serie litige\n";
    for (int t = 0; t < n; ++t) {
        const Joueur& j = p.tables[t];
        std::snprintf(ligne, sizeof ligne, "%-5s %-20s %d %d %d %d %d %d %d %d %d %d\n",
                      Champ(j.libelleTable, sizeof j.libelleTable).c_str(), Champ(j.nom, sizeof j.nom).c_str(),
                      j.joueurOpen, EstHorsJeu(j.decisions[0]) ? 0 : 1, j.avertissements, j.pointsAvertissements,
                      j.scoresSerie[g], j.rangsSerie[g], j.ordreSerie[g], j.totalSerie, j.rangCumul, j.litige);
        texte += ligne;
    }
    return texte;
}

}  // namespace zozodurad
