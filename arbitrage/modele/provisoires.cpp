/*
 * Looks up the words of a list of solutions in a second graph, laying a solution on the real board
 * when its crossing words are needed. The solution's own word is tried first, and only when that
 * fails are its letters laid, the words across its squares read back and the squares restored. The
 * caller's board therefore changes during the call, so nothing else may read it meanwhile.
 */
#include "arbitrage/modele/provisoires.h"

#include <cstring>

#include "arbitrage/modele/mot_case.h"
#include "arbitrage/modele/mots_fixes.h"
#include "outils/graphe.h"

namespace zozodurad {

namespace {

using mots::Majuscule;

// The length is bounded because a word that fills the whole field would have no terminating zero.
int LongueurMot(const Solution& s) { return int(strnlen(s.mot, kTailleMotSolution)); }

}  // namespace

void PoseMotProvisoire(Grille& grille, const Solution& solution) {
    const bool horizontal = solution.direction == kHorizontal;
    int l = solution.ligne, c = solution.colonne;
    const int n = LongueurMot(solution);
    // A square that already holds a tile still uses up its letter of the word, so i and the square
    // advance together; a word that would cross the edge is cut there.
    for (int i = 0; i < n && l < kTailleGrille && c < kTailleGrille; ++i) {
        Case& k = grille(l, c);
        if (!k.Occupee()) {
            k.Lettre = Majuscule(solution.mot[i]);
            k.NumCoup = kCoupProvisoire;
        }
        if (horizontal) ++c;
        else ++l;
    }
}

void MarqueMotsGraphe2(Grille& grille, ListeSolutions& liste, bool actif, const uint8_t* graphe2) {
    for (int i = 0; i < liste.nb; ++i) {
        Solution& s = liste.slots[size_t(i)];
        s.graphe2 = 0;
        if (!actif || graphe2 == nullptr) continue;
        const int n = LongueurMot(s);
        char mot[kTailleMotSolution + 1];
        for (int j = 0; j < n; ++j) mot[j] = Majuscule(s.mot[j]);
        mot[n] = 0;
        if (graphe::MotExistant(mot, graphe2, graphe2)) {
            s.graphe2 = 1;
            continue;
        }
        // Only the squares the provisional tiles take change (letter and move number): they are
        // put back one by one, which leaves the board as it was.
        const bool horizontal = s.direction == kHorizontal;
        // A word lies on a single line of the board, so kTailleGrille entries are enough for the
        // squares it can cover.
        int poses[kTailleGrille];
        char lettres[kTailleGrille];
        uint8_t coups[kTailleGrille];
        int nbPoses = 0;
        for (int j = 0; j < n; ++j) {
            const int l = s.ligne + (horizontal ? 0 : j), c = s.colonne + (horizontal ? j : 0);
            if (l >= kTailleGrille || c >= kTailleGrille) break;
            const Case& k = grille(l, c);
            // This must run before the word is laid, while the empty squares can still be told
            // from those that held a tile.
            if (!k.Occupee()) {
                poses[nbPoses] = IndiceCase(l, c);
                lettres[nbPoses] = k.Lettre;
                coups[nbPoses] = k.NumCoup;
                ++nbPoses;
            }
        }
        PoseMotProvisoire(grille, s);
        const int sensTransverse = horizontal ? kVertical : kHorizontal;
        // The squares are tried from the last letter back and the loop ends at the first word
        // found. Squares past the edge come first in this order, hence continue and not break.
        for (int j = n - 1; j >= 0 && !s.graphe2; --j) {
            const int l = s.ligne + (horizontal ? 0 : j), c = s.colonne + (horizontal ? j : 0);
            if (l >= kTailleGrille || c >= kTailleGrille) continue;
            char transverse[kTailleFiltreMot];
            if (MotProvisoireDeLaCase(grille, sensTransverse, l, c, transverse) &&
                graphe::MotExistant(transverse, graphe2, graphe2))
                s.graphe2 = 1;
        }
        for (int p = 0; p < nbPoses; ++p) {
            grille[poses[p]].Lettre = lettres[p];
            grille[poses[p]].NumCoup = coups[p];
        }
    }
}

}  // namespace zozodurad
