// The walk over the start-square lists: each prefix of the word graph tried at once against every
// start square of both directions, the lists of the next depth built as it goes (its steps by
// depth: marche_profondeur.h). Here the board read for the walk and the walk without jokers.
#include <cstddef>
#include <cstring>
#include <utility>
#ifdef __AVX2__
#include <immintrin.h>
#endif

#include "arbitrage/modele/marche_profondeur.h"

namespace zozodurad {

namespace marche {

void Marcheur::Lance() {
    caseLimite_ = s_.recherche.caseLimite;
    bitsJoker_ = 0;
    lettresTirage_ = cr_.lettres;
    barre_ = cr_.dispo[0] != 0 && simple_ && !brut_ && !s_.dedoublonne;
    const Voie voie = brut_ ? Voie::Brute : s_.dedoublonne ? Voie::Dedoublonnee : Voie::Ordinaire;
    // (LanceListes chooses the laying's copies: the first move's walk lays its words its own way.)
    voieSansJoker_ = 2 * int(voie) + 1;
    if (barre_) std::memset(ecritsParScore_, 0, sizeof ecritsParScore_);
    s_.scoresDeLaMarche = scoresLocaux_;
    if (s_.premierCoup && s_.mode == Moteur::Session::Mode::Coup) {
        LancePremierCoup();
    } else {
        // (The lists' places in pile_: the first move's walk has none.)
        for (int j = 0; j <= kNbProfondeurs; ++j)
            for (int d = 0; d < 2; ++d) {
                listes_[j][d][0] = pile_ + (size_t(j) * 4 + size_t(d) * 2) * kNbCases;
                listes_[j][d][1] = listes_[j][d][0] + kNbCases;
            }
        LanceListes();
    }
    s_.scoresDeLaMarche = nullptr;
    s_.RehausseChaines(scoresLocaux_);
    if (brut_) {
        m_.generationBrute.placements += nbBrut_;
        m_.generationBrute.sommeScores += sommeBrute_;
    }
    // The placements counted and the scores marked by the walker itself.
    if (nbLocal_ != 0) {
        *s_.compteur += nbLocal_;
        for (int w = 0; w < kMotsScoresLocaux; ++w)
            if (scoresLocaux_[w] != 0) s_.scores->MarqueBloc(64 * w, scoresLocaux_[w]);
    }
}

inline void Marcheur::LanceListes() {
    // The board as the walk reads it, by direction: what a square accepts (a tile its own
    // letter, an empty square its cross-check), whether a word may end on it, its line and its
    // place in the line, and per line the places of each letter's tiles.
    std::memset(tuilesLigne_, 0, sizeof tuilesLigne_);
    std::memset(finPossible_, 1, sizeof finPossible_);
    if constexpr (kPoseParMasques) std::memset(ecartsLigne_, 0, sizeof ecartsLigne_);
    ecartsTuiles_ = false;
    bool horsJeu = false;
    for (int t = 0; t < kNbCases; t += kTailleGrille)
        LitLigne(t, horsJeu, std::make_integer_sequence<int, kTailleGrille>{});
    horsJeu_ = horsJeu;
    if (kPoseParMasques && !horsJeu && simple_ && cr_.dispo[0] == 0) LitMasques();
    voieSansJoker_ = (voieSansJoker_ & ~1) | int(horsJeu);
    ChoisitPoseSansJoker();
    // The length lists as built from the board, as arrays; the walk adds to each depth's the
    // squares it carries on from the depth before.
    Vivante* depart = pile_ + kNbProfondeurs * 4 * kNbCases;
    for (int d = 0; d < 2; ++d) {
        const int pas = PasDuSens(d);
        for (int j = 0; j < kNbProfondeurs; ++j) {
            longueursBase_[d][j] = depart;
            uint32_t u = 0;
            for (uint8_t s = a_.AncresLongueur[d][j]; s != kAucuneCase; s = a_.Suivant[d][j][s]) {
                const uint32_t acc = accepte_[d][s + j * pas];
                *depart++ = {acc, 0, s};
                u |= acc;
            }
            nbLongueursBase_[d][j] = int(depart - longueursBase_[d][j]);
            unionLongueursBase_[d][j] = u & kMasqueLibre;
        }
        nbCourantes_[0][d] = 0;
        nbLongueurs_[0][d] = 0;
        fixesVives_[0][d] = videsVives_[0][d] = videsJokerVives_[0][d] = 0;
        unionLongueursVives_[0][d] = 0;
    }
    // A rack without joker (the usual case) walks without any of the jokers' bookkeeping; one
    // with jokers keeps a square below a prefix only where a word below may end (Suit).
    if (cr_.dispo[0] != 0) {
        PrepareAvecJokers();
        MarcheAvecJokers();
    } else {
        DescendForme<false>(0, lettresRacine_, 0, true);
    }
}

// LanceListes' reading of the row of squares from t on (written out square by square: the loop's
// own bookkeeping would cost about a quarter of the reading).
template <int... C>
inline void Marcheur::LitLigne(int t, bool& horsJeu, std::integer_sequence<int, C...>) {
    (LitCase(t + C, horsJeu), ...);
}

inline void Marcheur::LitCase(int t, bool& horsJeu) {
    const Case& c = g_[t];
    horsJeu |= c.MultMot == 0;
    if (c.Occupee()) [[unlikely]] {
        const int l = c.Lettre - 'A';
        accepte_[0][t] = accepte_[1][t] = kOccupee | 1u << l;
        const int ligne = kLignes.ligne[kHorizontal][t], colonne = kLignes.ligne[kVertical][t];
        tuilesLigne_[kHorizontal][ligne][l] |= uint16_t(1u << colonne);
        tuilesLigne_[kVertical][colonne][l] |= uint16_t(1u << ligne);
        // A word may not end right before a tile.
        if (colonne > 0) finPossible_[kHorizontal][t - 1] = false;
        if (ligne > 0) finPossible_[kVertical][t - kTailleGrille] = false;
        if constexpr (kPoseParMasques) {
            // (The letter the walk lays there: a tile holds an upper-case letter.)
            const int ecart = c.Valeur - (unsigned(l) < 26 ? valeurCar_['A' + l] : 0);
            if (ecart != 0) [[unlikely]] {
                ecartTuile_[t] = int16_t(ecart);
                ecartsLigne_[kHorizontal][ligne] |= uint16_t(1u << colonne);
                ecartsLigne_[kVertical][colonne] |= uint16_t(1u << ligne);
                ecartsTuiles_ = true;
            }
        }
    } else {
        accepte_[0][t] = c.sens[0].Masque & kMasqueLibre;
        accepte_[1][t] = c.sens[1].Masque & kMasqueLibre;
    }
}

#ifdef __AVX2__
// Each row's squares read 8 at a time by the processor's gathers (a Case's first four bytes,
// and the four of each direction's cross word from its sum on): which hold a tile, which are
// empty with a premium or a cross word across, or down; the columns' masks are the rows'
// transposed.
inline void Marcheur::LitMasques() {
    static_assert(sizeof(Case) == 24 && offsetof(Case, MultLettre) == 2 && offsetof(Case, MultMot) == 3 &&
                  offsetof(Case, sens) == 8 && sizeof(Case::Bloc) == 8 && offsetof(Case::Bloc, Transverse) == 6);
    // (The 16th place of a row repeats its 15th, whose bit is then dropped.)
    const __m256i places0 = _mm256_setr_epi32(0, 24, 48, 72, 96, 120, 144, 168);
    const __m256i places1 = _mm256_setr_epi32(192, 216, 240, 264, 288, 312, 336, 336);
    const __m256i octet = _mm256_set1_epi32(0xff), vide = _mm256_set1_epi32(kCaseVide);
    const __m256i mults = _mm256_set1_epi32(int32_t(0xffff0000u)), simples = _mm256_set1_epi32(0x01010000);
    const __m256i transverse = _mm256_set1_epi32(0xff0000), zero = _mm256_setzero_si256();
    alignas(16) uint16_t tuiles[16] = {}, speciales[16] = {};
    for (int ligne = 0; ligne < kTailleGrille; ++ligne) {
        const int* rangee = reinterpret_cast<const int*>(&g_[ligne * kTailleGrille]);
        uint32_t vides = 0, simples0 = 0, simples1 = 0;
        auto moitie = [&](const __m256i& place, int decalage) __attribute__((always_inline)) {
            const __m256i tete = _mm256_i32gather_epi32(rangee, place, 1);
            const __m256i travers = _mm256_i32gather_epi32(rangee + 3, place, 1);
            const __m256i bas = _mm256_i32gather_epi32(rangee + 5, place, 1);
            const __m256i estVide = _mm256_cmpeq_epi32(_mm256_and_si256(tete, octet), vide);
            const __m256i simple = _mm256_cmpeq_epi32(_mm256_and_si256(tete, mults), simples);
            const __m256i simple0 = _mm256_and_si256(simple, _mm256_cmpeq_epi32(_mm256_and_si256(travers, transverse), zero));
            const __m256i simple1 = _mm256_and_si256(simple, _mm256_cmpeq_epi32(_mm256_and_si256(bas, transverse), zero));
            vides |= uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(estVide))) << decalage;
            simples0 |= uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(simple0))) << decalage;
            simples1 |= uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(simple1))) << decalage;
        };
        moitie(places0, 0);
        moitie(places1, 8);
        constexpr uint32_t kLigne = (1u << kTailleGrille) - 1;
        tuiles[ligne] = uint16_t(~vides & kLigne);
        speciales[ligne] = uint16_t(vides & ~simples1 & kLigne);
        masquesLigne_[kHorizontal][ligne] = (~vides & kLigne) | uint64_t(vides & ~simples0 & kLigne) << kChampSpeciales |
                                            uint64_t(ecartsLigne_[kHorizontal][ligne]) << kChampEcarts;
    }
    // Bit r of column c, bit c of row r: each row's bit c moved to its sign, the rows packed
    // into bytes with their signs.
    const __m128i tuiles0 = _mm_load_si128(reinterpret_cast<const __m128i*>(tuiles));
    const __m128i tuiles1 = _mm_load_si128(reinterpret_cast<const __m128i*>(tuiles + 8));
    const __m128i speciales0 = _mm_load_si128(reinterpret_cast<const __m128i*>(speciales));
    const __m128i speciales1 = _mm_load_si128(reinterpret_cast<const __m128i*>(speciales + 8));
    for (int colonne = 0; colonne < kTailleGrille; ++colonne) {
        const __m128i n = _mm_cvtsi32_si128(15 - colonne);
        const uint32_t t = uint32_t(_mm_movemask_epi8(_mm_packs_epi16(_mm_sll_epi16(tuiles0, n), _mm_sll_epi16(tuiles1, n))));
        const uint32_t e = uint32_t(_mm_movemask_epi8(_mm_packs_epi16(_mm_sll_epi16(speciales0, n), _mm_sll_epi16(speciales1, n))));
        masquesLigne_[kVertical][colonne] =
            t | uint64_t(e) << kChampSpeciales | uint64_t(ecartsLigne_[kVertical][colonne]) << kChampEcarts;
    }
}
#else
inline void Marcheur::LitMasques() {}
#endif

template <bool H, bool E, Voie V, int d>
void Marcheur::PoseSansJoker(int s, int, int longueur, int) {
    constexpr int pas = PasDuSens(d);
    int64_t produit = 1, somme = 0, transverses = 0;
    int k = 0;
    if constexpr (H || !kPoseParMasques) {
        for (int j = 0; j < longueur; ++j) {
            const Case& c = g_[s + j * pas];
            if (H && c.MultMot == 0) return;
            if (c.Occupee()) {
                somme += c.Valeur;
                continue;
            }
            produit *= c.MultMot;
            const int64_t v = int64_t(valeurCar_[uint8_t(mot_[j])]) * c.MultLettre;
            somme += v;
            if (c.sens[d].Transverse) transverses += (v + c.sens[d].SommeTransverse) * c.MultMot;
            ++k;
        }
        if (k == 0 || k > maxPlacees_) return;
    } else {
        // (The word lies within its line: no field runs into the one below once shifted.)
        const uint64_t masques = masquesLigne_[d][kLignes.ligne[d][s]] >> kLignes.place[d][s];
        const uint32_t mot = (1u << longueur) - 1;
        k = longueur - int(NbBitsCourt(uint32_t(masques) & mot));
        if (k == 0 || k > maxPlacees_) return;
        // Every letter at its plain value, then what the tiles worth other than their letter
        // and the squares with a premium or a cross word change, in the word's order.
        somme = valeursMot_[longueur];
        if constexpr (E)
            for (uint32_t b = uint32_t(masques >> kChampEcarts) & mot; b != 0; b &= b - 1)
                somme += ecartTuile_[s + std::countr_zero(b) * pas];
        const Case* const cases = &g_[s];
        for (uint32_t b = uint32_t(masques >> kChampSpeciales) & mot; b != 0; b &= b - 1) {
            const unsigned j = unsigned(std::countr_zero(b));
            const Case& c = cases[j * pas];
            produit *= c.MultMot;
            const int64_t simple = valeurCar_[uint8_t(mot_[j])];
            const int64_t v = simple * c.MultLettre;
            somme += v - simple;
            if (c.sens[d].Transverse) transverses += (v + c.sens[d].SommeTransverse) * c.MultMot;
        }
    }
    RangeSansJoker<V>(s, d, longueur, somme * produit + transverses, k);
}

// For a walk with jokers, where a word may end from each start square: within its longest word
// and not right before a tile. (Worked out for every square, read for the listed start squares
// only, whose LongMax is set.)
void Marcheur::FinsDesCases() {
    for (int d = 0; d < 2; ++d) {
        const int pas = PasDuSens(d), pasLigne = PasDuSens(1 - d);
        for (int ligne = 0; ligne < kTailleGrille; ++ligne) {
            const int debut = ligne * pasLigne;
            uint32_t libres = 0;  // bit p: the square at place p + 1 is empty or the edge
            for (int p = 0; p < kTailleGrille; ++p)
                if (p + 1 == kTailleGrille || !(accepte_[d][debut + (p + 1) * pas] & kOccupee)) libres |= 1u << p;
            for (int p = 0; p < kTailleGrille; ++p) {
                const int t = debut + p * pas;
                finsCase_[d][t] = uint16_t((libres >> p) & ((1u << a_.LongMax[d][t]) - 1));
            }
        }
    }
}


inline namespace KB_VERSION_MARCHE {
void Parcourt(Moteur& m, Moteur::Session& s, const uint8_t* graphe, const FormeGraphe& forme) {
    Marcheur marcheur(m, s, graphe, forme);
    marcheur.Lance();
}
}  // namespace KB_VERSION_MARCHE

}  // namespace marche

}  // namespace zozodurad
