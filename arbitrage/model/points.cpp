/*
 * Turns a game's rules into a flat ReglesScore, bounds and computes placement scores from it, and
 * keeps solutions in a fixed list sorted by falling score. ReglesDe comes first, since the bound,
 * the joker spelling and the scoring read its result rather than the game. The list rests on one
 * invariant: the first nb slots are in use and their scores never rise from slot to slot, which
 * insertion and duplicate search need for their binary searches.
 */
#include "arbitrage/model/points.h"

#include <algorithm>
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

void ScoresAtteignables::Reinitialise(int32_t borne) {
    // A negative bound counts as 0. The extra word gives bit borne_ itself a place: a bound of 63
    // takes one word, 64 takes two.
    borne_ = std::max<int32_t>(borne, 0);
    bits_.assign(size_t(borne_) / 64 + 1, 0);
}

void ScoresAtteignables::Agrandit(int32_t borne) {
    // Grows only: a lower bound changes nothing, and resize keeps the bits already set.
    if (borne <= borne_) return;
    borne_ = borne;
    bits_.resize(size_t(borne_) / 64 + 1, 0);
}

void ScoresAtteignables::Efface() { std::fill(bits_.begin(), bits_.end(), 0); }

bool ScoresAtteignables::Vide() const {
    return std::all_of(bits_.begin(), bits_.end(), [](uint64_t m) { return m == 0; });
}

int32_t ScoreMaximal(const Grille& grille, const ReglesScore& regles) {
    int64_t valeurMax = 0;
    for (int i = 1; i < kNbLettres; ++i) valeurMax = std::max<int64_t>(valeurMax, regles.valeurs[i]);
    int64_t tuileMax = 0;  // highest tile value already on the board
    int64_t multLettreMax = 1, multMotMax = 1;
    for (const Case& k : grille.cases) {
        if (k.Occupee()) tuileMax = std::max<int64_t>(tuileMax, k.Valeur);
        multLettreMax = std::max<int64_t>(multLettreMax, k.MultLettre);
        multMotMax = std::max<int64_t>(multMotMax, k.MultMot);
    }
    // Letter multipliers apply to new tiles only, so a tile already laid enters with its bare
    // value.
    const int64_t lettreMax = std::max(valeurMax * multLettreMax, tuileMax);
    const int placees = std::clamp(regles.maxPlacees, 1, kTailleGrille);
    // Product of the word multipliers a word can collect: the highest ones of a single line.
    int64_t produitMax = 1;
    for (int sens = 0; sens < 2; ++sens) {
        for (int ligne = 0; ligne < kTailleGrille; ++ligne) {
            // Only the multipliers above 1 change the product: a line has few of them.
            int mult[kTailleGrille];
            int n = 0;
            for (int pos = 0; pos < kTailleGrille; ++pos) {
                const Case& k = sens == 0 ? grille(ligne, pos) : grille(pos, ligne);
                if (!k.Occupee() && k.MultMot > 1) mult[n++] = k.MultMot;
            }
            // Falling order makes the product take the best squares when few tiles may be placed:
            // multipliers 2, 3, 3 give 9 with two tiles and 18 with three.
            std::sort(mult, mult + n, [](int a, int b) { return a > b; });
            int64_t p = 1;
            for (int i = 0; i < std::min(placees, n) && p <= kScoreMaximalRetenu; ++i) p *= mult[i];
            produitMax = std::max(produitMax, p);
        }
    }
    const int64_t mot = kTailleGrille * lettreMax * produitMax;
    const int64_t transverses = placees * kTailleGrille * lettreMax * multMotMax;
    int64_t bonus = 0;
    for (int i = 0; i < kNbBonus; ++i)
        if (regles.bonusActif[i] && regles.bonusValeur[i] > 0) bonus += regles.bonusValeur[i];
    return static_cast<int32_t>(std::min<int64_t>(mot + transverses + bonus, kScoreMaximalRetenu));
}

void ListeSolutions::Efface() {
    for (Solution& s : slots) {
        s = Solution{};
        s.score = -1;
    }
    nb = 0;
}

bool ListeSolutions::Insere(const Solution& solution) {
    if (!Admet(solution.score)) return false;
    // After the last slot of higher or equal score.
    const auto fin = slots.begin() + nb;
    // Equal scores keep their order of arrival: 40 put into 50, 40, 40, 30 lands at index 3. When
    // the list is full the shift drops the last solution, and Admet has to refuse a score that
    // does not beat it, or the index would fall past the end.
    auto ou = std::upper_bound(slots.begin(), fin, solution.score,
                               [](int32_t s, const Solution& x) { return s > x.score; });
    const size_t pos = size_t(ou - slots.begin());
    const size_t dernier = size_t(std::min<int32_t>(nb, kNbSolutionsCoup - 1));
    for (size_t i = dernier; i > pos; --i) slots[i] = slots[i - 1];
    slots[pos] = solution;
    if (nb < kNbSolutionsCoup) ++nb;
    return true;
}

int ListeSolutions::ChercheDoublon(const Solution& solution) const {
    const auto fin = slots.begin() + nb;
    auto debut = std::lower_bound(slots.begin(), fin, solution.score,
                                  [](const Solution& x, int32_t s) { return x.score > s; });
    // The words are compared over their whole buffer, so the bytes after the terminator must match
    // too.
    for (auto it = debut; it != fin && it->score == solution.score; ++it) {
        if (it->direction == solution.direction && it->ligne == solution.ligne &&
            it->colonne == solution.colonne && std::memcmp(it->mot, solution.mot, kTailleMotSolution) == 0)
            return int(it - slots.begin());
    }
    return -1;
}

void EcritMotJokers(char* mot, int longueur, uint32_t masqueJoker, const ReglesScore& regles,
                    bool toujoursMinuscule) {
    for (int i = 0; i < longueur; ++i) {
        if (!(masqueJoker >> i & 1)) continue;
        const char c = mot[i];
        if (c < 'A' || c > 'Z') continue;
        // In such a game the letter stays upper case while the bag still holds one of it.
        if (!toujoursMinuscule && regles.partieJoker && regles.dansSac[c - 'A' + 1] > 0) continue;
        mot[i] = static_cast<char>(c - 'A' + 'a');
    }
}

// Returns false at the first square that is off the board or has a word multiplier of 0; nbPosees
// may then hold a partial count. Only the far edges are tested, so ligne and colonne must be 0 or
// more.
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
            somme += k.Valeur;
            continue;
        }
        ++nbPosees;
        produit *= k.MultMot;
        const int64_t v = (masqueJoker >> i & 1) ? 0 : int64_t(regles.Valeur(motMajuscule[i])) * k.MultLettre;
        somme += v;
        // The cross word: the contiguous tiles on both sides in the perpendicular line.
        int64_t transverse = 0;
        // A flag rather than a test on the sum: neighbours may be worth 0, and the new letter must
        // still count in the cross word.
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
        if (voisin) total += (v + transverse) * k.MultMot;
    }
    // The product also covers the tiles already there. New letters worth 1 on a double word and 3
    // on a double letter give (1 + 6) * 2 = 14; a tile of 4 beside the first adds (1 + 4) * 2 =
    // 10.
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
