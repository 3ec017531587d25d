// The first move's walk: the empty board, whose only start squares are those of the centre row.
#include <algorithm>
#include <bit>
#include <cstring>

#include "arbitrage/modele/marcheur.h"

namespace zozodurad::marche {

void Marcheur::LancePremierCoup() {
    profondeurPremier_ = std::min(taille_, kTailleGrille);
    if (profondeurPremier_ < 1) return;
    // The centre row's premiums, and the word product of n squares from each column (0 when
    // one of them is outside the playing area).
    const Case* rangee = &g_[kLigneCentre * kTailleGrille];
    nbPrimesRangee_ = 0;
    for (int c = 0; c < kTailleGrille; ++c) {
        if (rangee[c].MultLettre == 1) continue;
        colonnePrime_[nbPrimesRangee_] = int8_t(c);
        surplusPrime_[nbPrimesRangee_++] = int64_t(rangee[c].MultLettre) - 1;
    }
    // (Only the lengths the walk can reach, from those that reach the centre: the words laid.
    // The product of the squares before the centre grows from the centre leftwards.)
    int64_t avantCentre = 1;
    for (int c = kColonneCentre; c >= std::max(0, kColonneCentre + 1 - profondeurPremier_); --c) {
        if (c < kColonneCentre) avantCentre *= rangee[c].MultMot;
        int64_t produit = avantCentre;
        for (int n = kColonneCentre + 1 - c, fin = std::min(kTailleGrille - c, profondeurPremier_); n <= fin; ++n) {
            produit *= rangee[c + n - 1].MultMot;
            produitRangee_[c][n] = produit;
        }
    }
    if (cr_.dispo[0] != 0) {
        // Every word lies on that row: PoseMot looks for squares outside the playing area only
        // when it has some. (Without joker, only searches other than the ordinary one lay their
        // words through it: they keep looking.)
        horsJeu_ = false;
        for (int c = 0; c < kTailleGrille; ++c) horsJeu_ |= rangee[c].MultMot == 0;
        LancePremierCoupAvecJokers();
    } else {
        switch (Voie(voieSansJoker_ >> 1)) {
        case Voie::Ordinaire: PremierCoup<false, Voie::Ordinaire>(0, lettresRacine_, 0, lettresTirage_); break;
        case Voie::Brute: PremierCoup<false, Voie::Brute>(0, lettresRacine_, 0, lettresTirage_); break;
        case Voie::Dedoublonnee: PremierCoup<false, Voie::Dedoublonnee>(0, lettresRacine_, 0, lettresTirage_); break;
        }
    }
}

// The walk with jokers, with the table of arrangements it keeps (two jokers or more: words with
// the same pattern of letters have the same arrangements).
void Marcheur::LancePremierCoupAvecJokers() {
    GardeLesArrangements(2);
    PremierCoup<true, Voie::Ordinaire>(0, lettresRacine_, 0, 0);
}

// The walk below a node of depth i - 1 (its first child `noeud` and its children's letters
// `lettres` in the graph's form), as ProfondeurForme reaches the children. (`tirage`, in a walk
// without jokers: the letters the rack holds more of than the prefix uses, which a walk with
// jokers keeps in lettresTirage_; 0 there.)
template <bool J, Voie V>
inline void Marcheur::PremierCoup(uint32_t noeud, uint32_t lettres, int i, uint32_t tirage) {
    const uint32_t possibles = (J ? (cr_.dispo[0] > cr_.utilise[0] ? kMasqueLibre : lettresTirage_) : tirage) & lettres;
    if (possibles == 0) return;
    const uint32_t bas = (1u << i) - 1;
    const bool plusProfond = i + 1 < profondeurPremier_;
    const bool tous = possibles == lettres;
    uint32_t rang = 0;
    for (uint32_t reste = possibles; reste != 0; reste &= reste - 1) {
        const int l = std::countr_zero(reste);
        const uint64_t e = noeuds_[noeud + (tous ? rang++ : RangLettre(lettres, l))];
        {
            const int li = l + 1;
            uint32_t tirageFils = J ? 0 : tirage;
            if (J) {
                if (++cr_.utilise[li] == cr_.dispo[li]) lettresTirage_ &= ~(1u << l);
            } else if (++cr_.utilise[li] == cr_.dispo[li]) {
                tirageFils &= ~(1u << l);
            }
            if (J) {
                bitsJoker_ &= bas;
                if (cr_.utilise[li] > cr_.dispo[li]) {
                    ++cr_.utilise[0];
                    bitsJoker_ |= 1u << i;
                }
            }
            mot_[i] = char('A' + l);
            // (Only the arrangements of jokers read the words' numbers: a word laid without
            // jokers keeps none.)
            if (J) ++numeroMot_;
            if (e & kFormeFinDeMot) PosePremierCoup<J, V>(i);
            const uint32_t lettresFils = uint32_t(e >> 32);
            if (lettresFils != 0 && plusProfond) PremierCoup<J, V>(uint32_t(e) & kFormeFils, lettresFils, i + 1, tirageFils);
            if (!J) --cr_.utilise[li];
            else if (cr_.utilise[li]-- == cr_.dispo[li]) lettresTirage_ |= 1u << l;
            if (J && ((bitsJoker_ >> i) & 1)) --cr_.utilise[0];
        }
    }
}

// The word of i + 1 letters at each column that puts it over the centre and inside the row.
template <bool J, Voie V>
inline void Marcheur::PosePremierCoup(int i) {
    const int longueur = i + 1;
    const int premiere = std::max(0, kColonneCentre - i);
    const int derniere = std::min(kColonneCentre, kTailleGrille - longueur);
    const int depart = kLigneCentre * kTailleGrille;
    if (J && simple_) {
        PoseAuCentreAvecJokers(i, premiere, derniere);
        return;
    }
    if (J || !simple_) {
        for (int c = premiere; c <= derniere; ++c) {
            const int s = depart + c;
            if (!LimiteOk(s + i)) continue;
            if (J) a_.Jokers[kHorizontal][s] = bitsJoker_;
            PoseSelonRack<J>(s, kHorizontal, i);
        }
        return;
    }
    // The short way: every square is empty and free, so a placement's score is its letters,
    // plus their values again on the letter premiums, times the word product, plus the bonus.
    if (longueur > s_.regles.maxPlacees) return;
    PoseAuCentre<V>(i, premiere, derniere);
}

// A word without joker, in a search of the move without special recording, at each of its
// columns from `premiere` to `derniere`: its letters' values are taken once, each letter premium
// of the row adds its surplus to the columns that put a letter of the word on it, and each
// column multiplies by its word product.
template <Voie V>
inline void Marcheur::PoseAuCentre(int i, int premiere, int derniere) {
    const int longueur = i + 1;
    const int depart = kLigneCentre * kTailleGrille;
    // (A word ending at or before the limit square is not laid.)
    if (caseLimite_ >= 0) premiere = std::max(premiere, caseLimite_ - depart - i + 1);
    int64_t valeurs[kTailleGrille];
    int64_t base = 0;
    for (int j = 0; j < longueur; ++j) base += valeurs[j] = valeurCar_[uint8_t(mot_[j])];
    int64_t sommes[kColonneCentre + 1];
    for (int c = premiere; c <= derniere; ++c) sommes[c] = base;
    for (int p = 0; p < nbPrimesRangee_; ++p) {
        const int colonne = colonnePrime_[p];
        for (int c = std::max(premiere, colonne - i), fin = std::min(derniere, colonne); c <= fin; ++c)
            sommes[c] += valeurs[colonne - c] * surplusPrime_[p];
    }
    for (int c = premiere; c <= derniere; ++c) {
        const int64_t produit = produitRangee_[c][longueur];
        if (produit == 0) continue;  // a square outside the playing area: no placement
        RangeSansJoker<V>(depart + c, kHorizontal, longueur, sommes[c] * produit, longueur);
    }
}

// A word with jokers, in an ordinary search of the move, at each of its columns. PoseMot lays it
// at the first column that has a placement and records its arrangements (or replays those the
// walk keeps for its pattern of letters), which depend on the word and the walk's jokers only
// (every tile is new); at the other columns only the premiums
// under the word differ, so the letters' values are taken once and each column gives the
// total and the loss of each tile under a joker from its word product and letter premiums,
// and replays those arrangements. (No arrangement recorded, as when the word has more tiles
// than a move may place: each column goes through PoseMot.)
inline void Marcheur::PoseAuCentreAvecJokers(int i, int premiere, int derniere) {
    const int longueur = i + 1;
    const int depart = kLigneCentre * kTailleGrille;
    int64_t valeurs[kTailleGrille];
    int64_t base = 0;
    bool rejoue = false;
    for (int c = premiere; c <= derniere; ++c) {
        const int s = depart + c;
        if (!LimiteOk(s + i)) continue;
        if (!rejoue) {
            a_.Jokers[kHorizontal][s] = bitsJoker_;
            PoseMotAuCentre(s, i);
            Arrangements& a = arrangements_;
            if (numeroSuiteConnue_ == numeroMot_) {
                // Replayed from those the walk keeps: recorded as if worked out.
                a.numeroMot = numeroMot_;
                a.longueur = longueur;
                a.surLaGrille = 0;
                a.jokers = bitsJoker_;
                a.nb = nbSuiteConnue_;
                std::memcpy(a.suite, suiteConnue_, sizeof(uint16_t) * size_t(a.nb));
            }
            rejoue = a.numeroMot == numeroMot_ && a.longueur == longueur && a.surLaGrille == 0 && a.jokers == bitsJoker_;
            if (rejoue) {
                suivi_ = false;
                for (int j = 0; j < longueur; ++j) base += valeurs[j] = valeurCar_[uint8_t(mot_[j])];
            }
            continue;
        }
        const int64_t produit = produitRangee_[c][longueur];
        if (produit == 0) continue;  // a square outside the playing area: no placement
        int64_t somme = base;
        for (int j = 0; j < longueur; ++j) perte_[j] = valeurs[j] * produit;
        for (int p = 0; p < nbPrimesRangee_; ++p) {
            const unsigned j = unsigned(colonnePrime_[p] - c);
            if (j >= unsigned(longueur)) continue;
            const int64_t surplus = valeurs[j] * surplusPrime_[p];
            somme += surplus;
            perte_[j] += surplus * produit;
        }
        total0_ = somme * produit;
        caseDePose_ = s;
        const Arrangements& a = arrangements_;
        if (barre_) {
            RejoueEnBarre(a.suite, a.nb);
        } else {
            for (int n = 0; n < a.nb; ++n) Emet(a.suite[n]);
        }
    }
}

}  // namespace zozodurad::marche
