/*
 * Turns a game record into scoring rules, scores one placement with them, and maintains the
 * solution list and the set of reachable scores. ReglesDe supplies the ReglesScore that
 * ScorePlacement and the joker spelling read. The list depends on one invariant, descending scores
 * over the first nb slots, which Insere upholds and both binary searches need. The score set
 * depends on another: no bit is set above haut_, which lets Efface stop there.
 */
#include "arbitrage/modele/points.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zozodurad {

ReglesScore ReglesDe(const Partie& partie) {
    ReglesScore r;
    const Regles& g = partie.regles;
    r.tailleTirage = g.tailleTirage;
    r.maxPlacees = g.maxPlacees;
    for (int i = 0; i < kNbBonus; ++i) {
        r.bonusActif[i] = g.bonusActif[i] != 0;
        r.bonusLongueur[i] = g.bonusLongueur[i];
        r.bonusValeur[i] = g.bonusValeur[i];
    }
    r.partieJoker = g.partieJoker != 0;
    r.septSurHuit = g.septSurHuit != 0;
    for (int i = 0; i < kNbLettres; ++i) {
        r.valeurs[i] = partie.lettres[i].valeur;
        r.dansSac[i] = partie.lettres[i].dansSac;
    }
    return r;
}

// Reached only for a score above borne_, so the resize can only lengthen and earlier marks
// survive. Score 1500 gives (1 + 1) * 16 = 32 words, hence borne_ = 2047.
bool ScoresAtteignables::Etend(int32_t score) {
    if (score > kScoreMaximalRetenu) return false;
    // Whole blocks of 1024 scores, so that a search's growing scores seldom reallocate.
    bits_.resize((size_t(score) / 1024 + 1) * 16, 0);
    borne_ = int32_t(bits_.size() * 64 - 1);
    return true;
}

void ScoresAtteignables::Efface() {
    // Words past haut_ are still zero. With haut_ at 130, words 0 to 2 are cleared; the storage
    // and borne_ stay for reuse.
    if (haut_ >= 0) std::fill(bits_.begin(), bits_.begin() + (size_t(haut_) >> 6) + 1, 0);
    haut_ = -1;
}

void ListeSolutions::Efface() {
    for (Solution& s : slots) {
        s = Solution{};
        s.score = -1;
    }
    nb = 0;
}

// A garde at or past nb changes nothing, and a negative one counts as 0.
void ListeSolutions::VideRemplies(int32_t garde) {
    const int32_t n = std::clamp<int32_t>(nb, 0, kNbSolutionsCoup);
    for (int32_t i = std::max<int32_t>(garde, 0); i < n; ++i) {
        slots[size_t(i)] = Solution{};
        slots[size_t(i)].score = -1;
    }
    nb = std::min(nb, std::max<int32_t>(garde, 0));
}

bool ListeSolutions::Insere(const Solution& solution) {
    if (!Admet(solution.score)) return false;
    // After the last slot of higher or equal score.
    const auto fin = slots.begin() + nb;
    auto ou = std::upper_bound(slots.begin(), fin, solution.score,
                               [](int32_t s, const Solution& x) { return s > x.score; });
    const size_t pos = size_t(ou - slots.begin());
    // In a full list the shift starts at the last slot and overwrites it; Admet has already
    // ensured that pos lies within the array. Inserting 80 into 90, 80, 70 gives pos 2, and 70
    // moves to slot 3.
    const size_t dernier = size_t(std::min<int32_t>(nb, kNbSolutionsCoup - 1));
    for (size_t i = dernier; i > pos; --i) slots[i] = slots[i - 1];
    slots[pos] = solution;
    if (nb < kNbSolutionsCoup) ++nb;
    return true;
}

int ListeSolutions::ChercheDoublon(const Solution& solution) const {
    const auto fin = slots.begin() + nb;
    // First slot whose score is not higher, so the loop below visits just the run of equal scores.
    auto debut = std::lower_bound(slots.begin(), fin, solution.score,
                                  [](const Solution& x, int32_t s) { return x.score > s; });
    for (auto it = debut; it != fin && it->score == solution.score; ++it) {
        if (it->direction == solution.direction && it->ligne == solution.ligne &&
            it->colonne == solution.colonne && std::memcmp(it->mot, solution.mot, kTailleMotSolution) == 0)
            return int(it - slots.begin());
    }
    return -1;
}

void EcritMotJokers(char* mot, int longueur, uint32_t masqueJoker, const ReglesScore& regles,
                    bool toujoursMinuscule) {
    EcritMotJokersEnLigne(mot, longueur, masqueJoker, regles, toujoursMinuscule);
}

bool ScorePlacement(const Grille& grille, const ReglesScore& regles, int direction, int ligne, int colonne,
                    const char* motMajuscule, int longueur, uint32_t masqueJoker, int32_t& score,
                    int& nbPosees, bool& bonus) {
    const int dl = direction == kHorizontal ? 0 : 1, dc = 1 - dl;
    int64_t produit = 1, somme = 0, total = 0;
    nbPosees = 0;
    bonus = false;
    score = 0;
    for (int i = 0; i < longueur; ++i) {
        const int l = ligne + dl * i, c = colonne + dc * i;
        if (l >= kTailleGrille || c >= kTailleGrille) return false;
        const Case& k = grille(l, c);
        if (k.MultMot == 0) return false;
        if (k.Occupee()) {
            // A tile already on the board adds its own value, but its square's premiums no longer
            // count.
            somme += k.Valeur;
            continue;
        }
        ++nbPosees;
        produit *= k.MultMot;
        const int64_t v = (masqueJoker >> i & 1) ? 0 : int64_t(regles.Valeur(motMajuscule[i])) * k.MultLettre;
        somme += v;
        // The cross word: the contiguous tiles on both sides in the perpendicular line.
        int64_t transverse = 0;
        bool voisin = false;
        for (int cote = -1; cote <= 1; cote += 2) {
            int lp = l + cote * dc, cp = c + cote * dl;
            while (lp >= 0 && lp < kTailleGrille && cp >= 0 && cp < kTailleGrille && grille(lp, cp).Occupee()) {
                transverse += grille(lp, cp).Valeur;
                voisin = true;
                lp += cote * dc;
                cp += cote * dl;
            }
        }
        // The test is on voisin because a neighbour worth 0 still forms a cross word. A new tile
        // with v = 8 beside tiles worth 3, on a double word square, adds (8 + 3) * 2 = 22.
        if (voisin) total += (v + transverse) * k.MultMot;
    }
    // Multiplied only after the loop, since a later square can still change the product; bonuses
    // come afterwards and are not multiplied.
    total += somme * produit;
    for (int b = 0; b < kNbBonus; ++b) {
        if (nbPosees > 0 && regles.bonusActif[b] && regles.bonusLongueur[b] == nbPosees) {
            total += regles.bonusValeur[b];
            bonus = true;
        }
    }
    score = static_cast<int32_t>(total);
    return true;
}

}  // namespace zozodurad
