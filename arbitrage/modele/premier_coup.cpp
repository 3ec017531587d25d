// The first move's walk: the empty board, whose only start squares are those of the centre row.
#include <algorithm>
#include <bit>
#include <cstddef>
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
        multRangee_[c] = MultColonne(rangee[c].MultLettre);
        if (rangee[c].MultLettre == 1) continue;
        colonnePrime_[nbPrimesRangee_] = int8_t(c);
        surplusPrime_[nbPrimesRangee_++] = int64_t(rangee[c].MultLettre) - 1;
    }
    std::fill(multRangee_ + kTailleGrille, std::end(multRangee_), 0);
    // (Every column and length up to kLongueurCourtMax, in loops of fixed counts, whose
    // products the words laid read where they reach the centre; past that length, only the
    // lengths the walk can reach, from those that reach the centre. The products in unsigned
    // arithmetic: some of the first are never read.)
    static_assert(kColonneCentre + kLongueurCourtMax <= kTailleGrille);
    for (int c = 0; c <= kColonneCentre; ++c) {
        uint64_t produit = 1;
        for (int n = 1; n <= kLongueurCourtMax; ++n) {
            produit *= rangee[c + n - 1].MultMot;
            produitRangee_[c][n] = int64_t(produit);
        }
    }
    if (profondeurPremier_ > kLongueurCourtMax) {
        for (int c = std::max(0, kColonneCentre + 1 - profondeurPremier_); c <= kColonneCentre; ++c) {
            int64_t produit = produitRangee_[c][kLongueurCourtMax];
            for (int n = kLongueurCourtMax + 1, fin = std::min(kTailleGrille - c, profondeurPremier_); n <= fin; ++n) {
                produit *= rangee[c + n - 1].MultMot;
                produitRangee_[c][n] = produit;
            }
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
        case Voie::Ordinaire:
            if (s_.hautOctets >= 0) [[unlikely]] VerseMarquesPremier(false);
            PremierCoup<false, Voie::Ordinaire>(0, lettresRacine_, 0, lettresTirage_);
            VerseMarquesPremier();
            break;
        case Voie::Brute: PremierCoup<false, Voie::Brute>(0, lettresRacine_, 0, lettresTirage_); break;
        case Voie::Dedoublonnee: PremierCoup<false, Voie::Dedoublonnee>(0, lettresRacine_, 0, lettresTirage_); break;
        }
    }
}

void Marcheur::VerseMarquesPremier(bool verse) {
    static_assert(kScoresComptes == 64 * kMotsScoresLocaux && Moteur::Session::kScoresChaines == kScoresComptes);
    uint8_t* const octets = s_.marquesOctets.data();
    for (int w = 0; w <= s_.hautOctets >> 6; ++w) {
        if (!verse) {
            std::memset(octets + 64 * w, 0, 64);
            continue;
        }
        uint64_t bits = 0;
        for (int b = 0; b < 8; ++b) {
            // Eight bytes of 0 or 1 into eight bits, the first byte's lowest (the product
            // gathers each byte's bit in the top byte, without carries).
            uint64_t x;
            std::memcpy(&x, octets + 64 * w + 8 * b, 8);
            bits |= ((x * 0x0102040810204080u) >> 56) << (8 * b);
        }
        scoresLocaux_[w] |= bits;
        std::memset(octets + 64 * w, 0, 64);
    }
    s_.hautOctets = -1;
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
    constexpr bool sommes = !J && V == Voie::Ordinaire;
    SommesColonnes sommesParent{};
    MultColonnes mult{};
    if constexpr (sommes) {
        if (i > 0) sommesParent = sommesPremier_[i - 1];
        std::memcpy(&mult, multRangee_ + i, sizeof mult);
    }
    uint32_t rang = 0;
    for (uint32_t reste = possibles; reste != 0; reste &= reste - 1) {
        const int l = std::countr_zero(reste);
        const uint64_t e = noeuds_[noeud + (tous ? rang++ : RangLettre(lettres, l))];
        if constexpr (sommes)
            sommesPremier_[i] =
                sommesParent + __builtin_convertvector(MultColonne(valeurCar_['A' + l]) * mult, SommesColonnes);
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
    if constexpr (V == Voie::Ordinaire && std::endian::native == std::endian::little) {
        if (longueur <= kLongueurCourtMax && caseLimite_ < 0 &&
            s_.nbTampon + size_t(longueur) < Moteur::Session::kCapaciteTampon) {
            static_assert(kLongueurCourtMax == 8);
            switch (longueur) {
            case 1: PoseAuCentreCourt<1>(); return;
            case 2: PoseAuCentreCourt<2>(); return;
            case 3: PoseAuCentreCourt<3>(); return;
            case 4: PoseAuCentreCourt<4>(); return;
            case 5: PoseAuCentreCourt<5>(); return;
            case 6: PoseAuCentreCourt<6>(); return;
            case 7: PoseAuCentreCourt<7>(); return;
            default: PoseAuCentreCourt<8>(); return;
            }
        }
        // (The buffer may fill up on this word's way: its sorting reads the marks.)
        VerseMarquesPremier();
    }
    PoseAuCentre<V>(i, premiere, derniere);
}

// Every placement of the word is counted and its score marked as RangeSansJoker does, and
// written in the buffer's next slot when it may enter, all of its fields in four stores: with
// what the stores might change as far as the compiler knows (the walker's fields, the session's)
// read before the first, nothing is read again between them. The buffer has room for the word's
// placements, so no compaction happens on the way and the session's bar stays as it is.
template <int L>
void Marcheur::PoseAuCentreCourt() {
    constexpr int premiere = kColonneCentre + 1 - L;
    static_assert(L >= 1 && L <= kLongueurCourtMax && kColonneCentre + L <= kTailleGrille);
    // The word's bytes. (Its letters read one by one, as the walk wrote them: a wider load of
    // bytes just stored would wait for the stores to complete.)
    uint64_t lettres = 0;
    for (int j = 0; j < L; ++j) lettres |= uint64_t(uint8_t(mot_[j])) << (8 * j);
    // The letters' values times their squares' multipliers, by column (kept by the walk).
    const SommesColonnes sommes = sommesPremier_[L - 1];
    int64_t produits[L];
    for (int k = 0; k < L; ++k) produits[k] = produitRangee_[premiere + k][L];
    const int64_t bonus = bonus_[L];
    // The placement's bytes but its column and score (Solution's layout, little-endian).
    static_assert(offsetof(Solution, direction) == 0 && offsetof(Solution, ligne) == 1 &&
                  offsetof(Solution, colonne) == 2 && offsetof(Solution, mot) == 3 &&
                  offsetof(Solution, score) == 20 && offsetof(Solution, masqueJoker) == 24 &&
                  offsetof(Solution, graphe2) == 28 && offsetof(Solution, bonus) == 29 &&
                  sizeof(Solution) == 32 && kLongueurCourtMax <= 8);
    const uint64_t tete = uint64_t(kHorizontal) | uint64_t(kLigneCentre) << 8 | lettres << 24;
    const uint64_t suite = lettres >> 40;
    const uint64_t fin = uint64_t(avecBonus_[L] ? 1 : 0) << 40;
    Moteur::Session& se = s_;
    // (A score of 0..511 enters unless it does not beat the bar.)
    const int32_t barre = se.seuilActif ? se.seuil : -1;
    Solution* const tampon = se.tampon.data();
    uint16_t* const suivant = se.suivant.data();
    uint16_t* const queue = se.queue.data();
    uint8_t* const marques = se.marquesOctets.data();
    int32_t haut = se.hautOctets;
    size_t place = se.nbTampon;
    int32_t comptes = 0;
#pragma GCC unroll 8
    for (int k = 0; k < L; ++k) {
        if (produits[k] == 0) continue;  // a square outside the playing area: no placement
        ++comptes;
        const int64_t points = int64_t(sommes[premiere + k]) * produits[k] + bonus;
        if (uint64_t(points) >= uint64_t(Moteur::Session::kScoresChaines)) [[unlikely]] {
            se.nbTampon = place;
            RangeHorsChaines(kLigneCentre * kTailleGrille + premiere + k, kHorizontal, L, Borne32(points),
                             avecBonus_[L]);
            place = se.nbTampon;
            continue;
        }
        const int32_t score = int32_t(points);
        marques[score] = 1;
        haut = std::max(haut, score);
        if (score <= barre) continue;
        // (Four stores of eight bytes: the bytes gathered on the stack first would be read
        // back in wider loads than they were written, which waits for the stores to complete.)
        unsigned char* const sol = reinterpret_cast<unsigned char*>(tampon + place);
        const uint64_t t0 = tete | uint64_t(premiere + k) << 16, t2 = uint64_t(uint32_t(score)) << 32;
        std::memcpy(sol, &t0, 8);
        std::memcpy(sol + 8, &suite, 8);
        std::memcpy(sol + 16, &t2, 8);
        std::memcpy(sol + 24, &fin, 8);
        suivant[queue[score]] = uint16_t(place);
        queue[score] = uint16_t(place);
        ++place;
    }
    se.nbTampon = place;
    nbLocal_ += comptes;
    se.hautOctets = haut;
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
