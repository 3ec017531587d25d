/*
 * Builds the lines from which the arbiter picks an earlier move, then cuts the game back to that
 * move. PrepareModif only reads the record. AppliqueModif does the cut in a fixed order: move
 * counter, points check, emptying of the moves, optional clearing of the points, save, reload,
 * then the window's follow-up. Moves are numbered from 1 in the parameters k and m but from 0 in
 * the arrays, hence the many k - 1.
 */
#include "arbitrage/fichiers/modification.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "arbitrage/fichiers/exports_texte.h"
#include "arbitrage/fichiers/fichiers_partie.h"

namespace zozodurad::fichiers {

namespace {
std::string Format(const char* f, int a) {
    char t[128];
    std::snprintf(t, sizeof t, f, a);
    return t;
}
std::string Format2(const char* f, int a, int b) {
    char t[160];
    std::snprintf(t, sizeof t, f, a, b);
    return t;
}

// Word padded to 15, then " H 8 123" across or "  8H 123" down.
std::string LigneSolution(const Solution& s, const std::string& forme, bool etoile) {
    // The padding makes the line at least 15 characters long, so index 14 always exists; a
    // 15-letter word of the second list shows the star in place of its last letter.
    char mot[64];
    std::snprintf(mot, sizeof mot, "%-15s", forme.c_str());
    std::string ligne = mot;
    // The second-list mark takes the last place of the word column.
    if (etoile && s.graphe2 && ligne.size() > 14) ligne[14] = '*';
    char ref[32];
    // Both forms are 8 characters wide so that the scores line up: row index 7, column index 7 and
    // score 123 give " H 8 123" across and "  8H 123" down.
    if (s.direction == kHorizontal)
        std::snprintf(ref, sizeof ref, " %c%2d%4d", 'A' + s.ligne, s.colonne + 1, s.score);
    else
        std::snprintf(ref, sizeof ref, " %2d%c%4d", s.colonne + 1, 'A' + s.ligne, s.score);
    return ligne + ref;
}
}  // namespace

VueModif PrepareModif(const Partie& partie, ModeModif mode, bool etoile,
                      const std::function<std::string(const Solution&)>& forme) {
    VueModif v;
    // Bounds the loop below, which indexes partie.coups with every value under v.m.
    v.m = std::clamp<int>(partie.coupCourant, 0, kNbCoups - 1);
    const bool un = v.m < 2;
    v.text1 = un ? "Actuellement, un seul coup à été joué" : Format("Actuellement %d coups ont été joués", v.m);
    v.titreTirage = un ? "Tirage saisi :" : "Tirages saisis :";
    v.titreSoluce = un ? "Solution choisie :" : "Solutions choisies :";
    v.text2 = mode == ModeModif::Tirage ? "Choisissez le tirage à modifier" : "Choisissez la solution à modifier";
    for (int i = 0; i < v.m; ++i) {
        const Coup& c = partie.coups[i];
        const std::string tirage = TexteTirage(c, partie.regles.tailleTirage);
        // The stored word may fill its whole array without a final zero, so its length is capped
        // at kTailleMotSolution.
        const std::string mot = forme ? forme(c.solution) : std::string(c.solution.mot, strnlen(c.solution.mot, kTailleMotSolution));
        const std::string solution = LigneSolution(c.solution, mot, etoile);
        // The move number goes on the list being chosen from; the other list gets three spaces,
        // the width of "%2d ", so the two stay aligned.
        if (mode == ModeModif::Tirage) {
            v.tirages.push_back(Format("%2d ", i + 1) + tirage + " ");
            v.solutions.push_back("   " + solution);
        } else {
            v.solutions.push_back(Format("%2d ", i + 1) + solution);
            v.tirages.push_back("   " + tirage + " ");
        }
    }
    return v;
}

std::string LegendeBoutonModif(ModeModif mode, int k) {
    return Format(mode == ModeModif::Tirage ? "Modifie le tirage n° %d" : "Modifie le choix n° %d", k);
}

// Looks at the completeness flags of moves k to m - 1, then at move k's own points for the tables
// with a first player key. With k = 3 and m = 5 it reads the flags at indexes 2 and 3, then
// points[2]; with k = m the loop is empty and the tables alone decide.
bool PointsAEffacer(const Partie& partie, int k, int m) {
    for (int i = std::max(k - 1, 0); i <= m - 2 && i < kNbCoups; ++i)
        if (partie.coups[i].pointsComplets) return true;
    if (k < 1 || k > kNbCoups) return false;
    for (int t = 0; t < kNbTables; ++t)
        if (partie.clesJoueur1[t] > 0 && partie.tables[t].points[k - 1] != -1) return true;
    return false;
}

void CoupeCoups(Partie& partie, ResultatsParCoup& resultats, int k, ModeModif mode) {
    if (k < 1 || k > kNbCoups) return;
    // Copied before the loop, which resets move k along with the later ones.
    const Coup garde = partie.coups[k - 1];
    for (int i = k - 1; i < kNbCoups; ++i) {
        Coup& c = partie.coups[i];
        c = Coup{};
        c.indexChoisi = c.sousTop = c.moyenne = -1;
        c.tire = mode == ModeModif::Mot ? 1 : 0;
        // The result lists may be fewer than kNbCoups, hence the size test.
        if (size_t(i) < resultats.size()) resultats[size_t(i)].Efface();
    }
    Coup& c = partie.coups[k - 1];
    // Move k keeps the reliquat and nbGardees it started from, since they come from before the
    // cut. In Mot mode its tirage is kept too, because only the word is chosen again.
    std::memcpy(c.reliquat, garde.reliquat, sizeof c.reliquat);
    c.nbGardees = garde.nbGardees;
    if (mode == ModeModif::Mot) std::memcpy(c.tirage, garde.tirage, sizeof c.tirage);
}

// Puts back -1, the value PointsAEffacer takes as no score entered, from move k to the end for
// every table; a k above kNbCoups clears nothing.
void EffacePoints(Partie& partie, int k) {
    if (k < 1) return;
    for (Joueur& j : partie.tables)
        for (int i = k - 1; i < kNbCoups; ++i) {
            j.points[i] = -1;
            j.solos[i] = j.modifies[i] = j.decisions[i] = 0;
            j.cumuls[i] = 0;
        }
}

void AppliqueModif(int k, ModeModif mode, Partie& partie, ResultatsParCoup& resultats, FichiersPartie& fichiers,
                   ServicesDialogue& dialogue, ServicesModif& services) {
    // Kept before coupCourant is overwritten: the points check and the question's wording need the
    // old count.
    const int m = partie.coupCourant;
    if (k < 1 || k > m) {
        services.ModifAnnulee();
        return;
    }
    // k - 1 moves remain played: going back to move 5 leaves 4.
    partie.coupCourant = partie.coupAffiche = int8_t(k - 1);
    partie.finPartie = 0;
    partie.saisiesCompletes = 0;
    services.AvantModif(k - 1);
    // Must come before CoupeCoups, which resets the pointsComplets flags read here.
    const bool points = PointsAEffacer(partie, k, m);
    CoupeCoups(partie, resultats, k, mode);
    // The moves are already emptied at this point, so answering no keeps the points but does not
    // cancel the modification.
    if (points) {
        const bool oui =
            k == m ? dialogue.QuestionAvertissement(Format("R.A.Z. de l'arbitrage du coup %d ?", k),
                                                    Format("Voulez-vous effacer les points saisis pour le coup %d ?", k))
                   : dialogue.QuestionAvertissement(Format2("R.A.Z. de l'arbitrage des coups %d à %d ?", k, m),
                                                    Format2("Voulez-vous effacer les points saisis pour les coups %d à %d ?", k, m));
        if (oui) {
            EffacePoints(partie, k);
            for (int t = 0; t < kNbTables; ++t) services.RecompteAvertissements(t);
        }
    }
    // While the mark is set the reload never steps a series and the sheet accepts any score.
    fichiers.modificationEnCours = true;
    fichiers.coupModifie = k;
    fichiers.SauvePartie();
    if (fichiers.PartieNonEnregistree()) {
        // The games folder took no write: the file holds an older game. The game cut back here
        // goes on from memory, still unsaved, instead of being read back from that file.
        const auto coupee = std::make_unique<Partie>(partie);
        fichiers.ReprendPartie(*coupee);
    } else {
        fichiers.ChargeDernierePartie();
    }
    services.ApresModif(mode);
    // Cleared only after ApresModif, which therefore still runs with the mark and the move number
    // set.
    fichiers.modificationEnCours = false;
    fichiers.coupModifie = -1;
}

}  // namespace zozodurad::fichiers
