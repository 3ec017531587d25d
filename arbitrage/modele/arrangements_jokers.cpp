// Laying a word found by the walk: its score, then every arrangement of the rack's jokers on its
// new tiles (their order: generateur.h).
#include <algorithm>
#include <bit>
#include <cstring>

#include "arbitrage/modele/marcheur.h"

namespace zozodurad::marche {

// Before a walk with jokers over the lists: where a word may end from each square, and the
// arrangements kept (GardeLesArrangements).
void Marcheur::PrepareAvecJokers() {
    FinsDesCases();
    GardeLesArrangements(2);
    unJoker_ = barre_ && cr_.dispo[0] == 1;
    if (unJoker_) TuilesDesLignes();
#ifdef __AVX2__
    const bool rapide = rapide_;
#else
    const bool rapide = false;
#endif
    poseJokers_[kHorizontal] = !unJoker_ ? &PoseAvecJokers
                               : rapide  ? &PoseAvecUnJoker<kHorizontal, true>
                                         : &PoseAvecUnJoker<kHorizontal, false>;
    poseJokers_[kVertical] = !unJoker_ ? &PoseAvecJokers
                             : rapide  ? &PoseAvecUnJoker<kVertical, true>
                                       : &PoseAvecUnJoker<kVertical, false>;
}

// For PoseUnJoker, per direction and square, what the laying reads of it (CaseLigne).
void Marcheur::TuilesDesLignes() {
#ifdef __AVX2__
    // (With the tables of the way in 16-bit lanes, taken where every product fits.)
    int maxValeur = 0, maxLettre = 0, maxCroise = 0;
    for (int x = 1; x <= 26; ++x) {
        const int v = valeurCar_['A' + x - 1];
        valeursLettres_[x] = int8_t(v);
        maxValeur = std::max(maxValeur, v < 0 ? -v : v);
    }
    bool sommesBornees = true;
#endif
    for (int d = 0; d < 2; ++d) {
        const int pas = PasDuSens(d), pasLigne = PasDuSens(1 - d);
        for (int ligne = 0; ligne < kTailleGrille; ++ligne) {
            const int debut = ligne * pasLigne;
            int somme = 0;
            uint32_t tuiles = 0;  // bit p: a tile at place p of the line
#ifdef __AVX2__
            LigneRapide& lr = lignesRapides_[d][ligne];
            uint32_t mot2 = 0, mot3 = 0, autre = 0;
            int64_t croisees = 0;
#endif
            for (int p = 0; p < kTailleGrille; ++p) {
                const Case& c = g_[debut + p * pas];
                CaseLigne& l = casesLignes_[d][debut + p * pas];
                l.valeursAvant = int16_t(somme);
                if (c.Occupee()) {
                    somme += c.Valeur;
                    tuiles |= 1u << p;
                }
                l.valeursJusqua = int16_t(somme);
                l.multLettre = c.MultLettre;
                l.multMot = c.MultMot;
                l.multCroise = c.sens[d].Transverse ? c.MultMot : 0;
                l.sommeCroisee = int32_t(c.sens[d].SommeTransverse) * l.multCroise;
#ifdef __AVX2__
                CaseRapide& r = casesRapides_[d][debut + p * pas];
                lr.multLettre[p] = l.multLettre;
                lr.multCroise[p] = l.multCroise;
                maxLettre = std::max<int>(maxLettre, l.multLettre);
                maxCroise = std::max<int>(maxCroise, l.multCroise);
                mot2 |= uint32_t(l.multMot == 2) << p;
                mot3 |= uint32_t(l.multMot == 3) << p;
                autre |= uint32_t(l.multMot < 1 || l.multMot > 3) << p;
                r.ligne = uint8_t(ligne);
                r.place = uint8_t(p);
                r.croiseesAvant = int32_t(croisees);
                croisees += c.Occupee() ? 0 : l.sommeCroisee;
                sommesBornees &= croisees >= INT32_MIN && croisees <= INT32_MAX;
                r.croiseesJusqua = int32_t(croisees);
#endif
            }
            for (int p = 0; p < kTailleGrille; ++p) casesLignes_[d][debut + p * pas].tuilesDepuis = uint16_t(tuiles >> p);
#ifdef __AVX2__
            for (int p = kTailleGrille; p < int(std::size(lr.multLettre)); ++p) lr.multLettre[p] = lr.multCroise[p] = 0;
            for (int p = 0; p < kTailleGrille; ++p) {
                CaseRapide& r = casesRapides_[d][debut + p * pas];
                r.mot2Depuis = uint16_t(mot2 >> p);
                r.mot3Depuis = uint16_t(mot3 >> p);
                r.autreDepuis = uint16_t(autre >> p);
            }
#endif
        }
    }
#ifdef __AVX2__
    // (A word's sums over its 15 lanes at most are taken on 32 bits.)
    rapide_ = sommesBornees && int64_t(maxValeur) * maxLettre * std::max(maxCroise, 1) <= INT16_MAX;
#endif
}

// In an ordinary search with two jokers or more, the session's table of arrangements: there most
// placements have many arrangements, and new tiles with the same pattern of letters (which of
// them are alike, how many of each the rack holds) come back at many squares and in many
// words: each set worked out is kept for the walk.
void Marcheur::GardeLesArrangements(int jokersMin) {
    connus_ = nullptr;
    numeroSuiteConnue_ = ~uint64_t(0);
    if (!barre_ || cr_.dispo[0] < jokersMin) return;
    if (s_.connus.empty()) {
        s_.connus.resize(size_t(1) << Moteur::Session::kBitsConnus);
        s_.suitesConnues.resize(Moteur::Session::kTailleSuitesConnues);
    }
    connus_ = s_.connus.data();
    generationConnus_ = ++s_.generationConnus;
    nbConnus_ = 0;
    nbSuitesConnues_ = 0;
    // (Any count above the new tiles a placement may have is as good as another.)
    static_assert(kMaxNouvelles < 15);
    for (int x = 1; x < kNbLettres; ++x) dispoBorne_[x] = uint8_t(std::min<int>(cr_.dispo[x], 15));
}

// One joker on the rack, in an ordinary search of the move (unJoker_): the arrangements are the
// walk's own, then, for a word found with the joker, that joker moved back onto each earlier new
// tile of its letter, nearest first, or, for a word found without it, the joker on each new tile
// in turn (as PoseMotSelon gives them). No two of them are alike and each has one joker at most,
// so each is scored from the word's total less one tile's loss and recorded at once, without the
// marks and the list of arrangements the general way keeps. False, before anything is recorded,
// for a square whose jokers in the walk are more than one, which the general way lays.
template <bool R>
inline bool Marcheur::PoseUnJoker(int s, int d, int i) {
    const int longueur = i + 1;
    const int pas = PasDuSens(d);
    if (horsJeu_)
        for (int j = 0; j < longueur; ++j)
            if (g_[s + j * pas].MultMot == 0) return true;  // outside the playing area: no placement
    // The new tiles and the walk's jokers on them, by place in the word; the tiles already
    // there count their values, read from the line's sums.
    const uint32_t dansLeMot = (2u << i) - 1;
    const CaseLigne* cases = casesLignes_[d];
    const uint32_t surLaGrille = cases[s].tuilesDepuis & dansLeMot;
    const uint32_t nouvelles = ~surLaGrille & dansLeMot;
    const uint32_t jokers = a_.Jokers[d][s] & nouvelles;
    if (jokers & (jokers - 1)) return false;
    const int k = std::popcount(nouvelles);
    // (A word lying whole on the board is no move.)
    if (k == 0 || k > maxPlacees_) return true;
    int64_t produit = 1, somme = cases[s + i * pas].valeursJusqua - cases[s].valeursAvant, transverses = 0;
    NotePose(s, d, longueur, k);
#ifdef __AVX2__
    if constexpr (R) {
        const CaseRapide& r = casesRapides_[d][s];
        if ((r.autreDepuis & nouvelles) == 0) [[likely]] {
            // Every new tile at once, in 16-bit lanes by place in the word (see LigneRapide); the
            // word product from its counts of double and triple word squares.
            const LigneRapide& l = lignesRapides_[d][r.ligne];
            const __m128i x = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mot_)), _mm_set1_epi8(31));
            const __m128i tableBasse = _mm_load_si128(reinterpret_cast<const __m128i*>(valeursLettres_));
            const __m128i tableHaute = _mm_load_si128(reinterpret_cast<const __m128i*>(valeursLettres_ + 16));
            // (x below 32: its bit 4 goes to bit 7 of its byte alone.)
            const __m128i valeurs8 = _mm_blendv_epi8(_mm_shuffle_epi8(tableBasse, x), _mm_shuffle_epi8(tableHaute, x), _mm_slli_epi16(x, 3));
            const __m256i bits = _mm256_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, int16_t(0x8000));
            const __m256i dansNouvelles = _mm256_cmpeq_epi16(_mm256_and_si256(_mm256_set1_epi16(int16_t(nouvelles)), bits), bits);
            const __m256i multLettre = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(l.multLettre + r.place));
            const __m256i multCroise = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(l.multCroise + r.place));
            const __m256i v = _mm256_and_si256(_mm256_mullo_epi16(_mm256_cvtepi8_epi16(valeurs8), multLettre), dansNouvelles);
            const __m256i perte = _mm256_mullo_epi16(v, multCroise);
            alignas(32) int16_t valeur[16], croise[16];
            _mm256_store_si256(reinterpret_cast<__m256i*>(valeur), v);
            _mm256_store_si256(reinterpret_cast<__m256i*>(croise), perte);
            const __m256i un = _mm256_set1_epi16(1);
            const __m256i paires = _mm256_hadd_epi32(_mm256_madd_epi16(v, un), _mm256_madd_epi16(perte, un));
            __m128i sommes = _mm_add_epi32(_mm256_castsi256_si128(paires), _mm256_extracti128_si256(paires, 1));
            sommes = _mm_hadd_epi32(sommes, sommes);
            somme += _mm_cvtsi128_si32(sommes);
            transverses = int64_t(_mm_extract_epi32(sommes, 1)) + casesRapides_[d][s + i * pas].croiseesJusqua - r.croiseesAvant;
            static constexpr int64_t kPuissances3[] = {1, 3, 9, 27, 81, 243, 729, 2187, 6561, 19683, 59049, 177147, 531441, 1594323, 4782969, 14348907};
            produit = kPuissances3[std::popcount(uint32_t(r.mot3Depuis) & nouvelles)] << std::popcount(uint32_t(r.mot2Depuis) & nouvelles);
            EmetUnJoker(somme * produit + transverses + bonus_[k], produit, valeur, croise, nouvelles, jokers);
            return true;
        }
        // (A square of another word multiplier on the word: laid by the loop over the new tiles,
        // out of line.)
        return PoseUnJokerParTuile(s, d, i);
    }
#endif
    // By new tile, at its place in the word: its letter's value times the letter multiplier, and
    // what a joker there costs the cross word (that value times the square's word multiplier
    // where a cross word goes through it, else 0). A joker on it loses the first times the word
    // product plus the second, worked out for the few arrangements recorded rather than for
    // every new tile.
    int64_t valeur[kTailleGrille], croise[kTailleGrille];
    const CaseLigne* const depart = cases + s;
    for (uint32_t b = nouvelles; b != 0; b &= b - 1) {
        const size_t j = size_t(std::countr_zero(b));  // (unsigned: no widening in the addresses)
        const CaseLigne& c = depart[j * size_t(pas)];
        produit *= c.multMot;
        const int64_t v = int64_t(valeurCar_[uint8_t(mot_[j])]) * c.multLettre;
        somme += v;
        const int64_t perte = v * c.multCroise;
        transverses += perte + c.sommeCroisee;
        valeur[j] = v;
        croise[j] = perte;
    }
    EmetUnJoker(somme * produit + transverses + bonus_[k], produit, valeur, croise, nouvelles, jokers);
    return true;
}

// PoseUnJoker's arrangements of a word whose total without joker is `base`, `valeur` and `croise`
// by place in the word for its new tiles.
template <typename T>
inline void Marcheur::EmetUnJoker(int64_t base, int64_t produit, const T* valeur, const T* croise, uint32_t nouvelles, uint32_t jokers) {
    // A joker on the new tile at place j.
    auto emet = [&](int j) {
        const int32_t score = Borne32(base - (int64_t(valeur[j]) * produit + croise[j]));
        if (CompteOrdinaire(score)) EcritOrdinaireEnPlace(1u << j, score);
    };
    if (jokers != 0) {
        const int j0 = std::countr_zero(jokers);
        emet(j0);
        // The earlier new tiles of its letter, nearest first.
        for (uint32_t memes = MemesLettres(mot_, mot_[j0]) & nouvelles & (jokers - 1); memes != 0;) {
            const int j = 31 - std::countl_zero(memes);
            memes &= ~(1u << j);
            emet(j);
        }
    } else {
        const int32_t score = Borne32(base);
        if (CompteOrdinaire(score)) EcritOrdinaireEnPlace(0, score);
        if (varianteAutorisee_)
            for (uint32_t b = nouvelles; b != 0; b &= b - 1) emet(std::countr_zero(b));
    }
}

void Marcheur::PoseAvecJokers(Marcheur& m, int s, int d, int i) {
    if (m.connus_ != nullptr) m.PoseMotSelon<FaconPose::Connus>(s, d, i);
    else m.PoseMotSelon<FaconPose::Ordinaire>(s, d, i);
}

template <int d, bool R>
void Marcheur::PoseAvecUnJoker(Marcheur& m, int s, int, int i) {
    if (!m.PoseUnJoker<R>(s, d, i)) PoseAvecJokers(m, s, d, i);
}

bool Marcheur::PoseUnJokerParTuile(int s, int d, int i) { return PoseUnJoker<false>(s, d, i); }

void Marcheur::PoseMotAuCentre(int s, int i) {
    if (connus_ == nullptr) PoseMotSelon<FaconPose::Ordinaire>(s, kHorizontal, i);
    else PoseMotSelon<FaconPose::Connus>(s, kHorizontal, i);
}

// (A walk without joker keeps no arrangements.)
void Marcheur::PoseMotHorsLigne(int s, int d, int i) { PoseMotSelon<FaconPose::SansJoker>(s, d, i); }

template <Marcheur::FaconPose F>
inline void Marcheur::PoseMotSelon(int s, int d, int i) {
    // The walk keeps the arrangements it works out.
    constexpr bool C = F == FaconPose::Connus;
    const int longueur = i + 1;
    using Mode = Moteur::Session::Mode;
    if (filtre_ == nullptr) {  // (set for the searches of a word and the claims on a typed prefix)
    } else if (s_.mode == Mode::Mot) {
        if (longueur != longueurFiltre_) return;
    } else {
        const CritereSelectif& c = m_.critere;
        if (longueur < longueurFiltre_) return;
        if (c.justeLeMot && longueur != longueurFiltre_) return;
        if (c.referenceDonnee) {
            if (d != c.sensReference) return;
            if (c.ligneReference != -1 && LigneDe(s) != c.ligneReference) return;
            if (c.colonneReference != -1 && ColonneDe(s) != c.colonneReference) return;
        }
    }
    const int pas = PasDuSens(d);
    int64_t produit = 1, somme = 0, transverses = 0;
    int k = 0;
    int64_t valeur[kTailleGrille + 1];  // (one more, as perte_)
    uint32_t surLaGrille = 0;  // bit j: the j-th letter is a tile already there
    // The walk's own arrangement, by place in the word (bit j: a joker on its j-th letter).
    // (A walk without joker leaves the joker field of the start squares as it was.)
    const uint32_t jokersMot = F != FaconPose::SansJoker ? a_.Jokers[d][s] & ((2u << i) - 1) : 0;
    if (horsJeu_)
        for (int j = 0; j < longueur; ++j)
            if (g_[s + j * pas].MultMot == 0) return;  // outside the playing area: no placement
    for (int j = 0; j < longueur; ++j) {
        const Case& c = g_[s + j * pas];
        if (c.Occupee()) {
            somme += c.Valeur;
            surLaGrille |= 1u << j;
            continue;
        }
        produit *= c.MultMot;
        const uint8_t lettre = uint8_t(mot_[j]);
        const int64_t v = int64_t(valeurCar_[lettre]) * c.MultLettre;
        if constexpr (C) lettresNouvelles_[k] = char(lettre);
        somme += v;
        int64_t perte = 0;
        if (c.sens[d].Transverse) {
            transverses += (v + c.sens[d].SommeTransverse) * c.MultMot;
            perte = v * c.MultMot;
        }
        position_[k] = int8_t(j);  // (read only by what follows: written in place)
        valeur[k] = v;
        // Its loss under a joker as long as the word product is 1 (most placements have no
        // word premium among their new tiles); made good below otherwise.
        perte_[k] = v + perte;
        ++k;
    }
    // The walk's jokers (on new tiles only) numbered among the new tiles: less the tiles
    // already there before each.
    uint32_t jokers = 0;
    int nbJokers = 0;
    for (uint32_t b = jokersMot & ~surLaGrille; b; b &= b - 1) {
        const int j = std::countr_zero(b);
        jokers |= 1u << (j - int(RangLettre(surLaGrille, j)));
        ++nbJokers;
    }
    if (k > s_.regles.maxPlacees) return;
    // (In an ordinary search of the move a word lying whole on the board is no move.)
    if (k == 0 && barre_) return;
    total0_ = somme * produit + transverses;
    // (Its row and column, its jokers and total are written where a record is made; each new
    // tile's loss is made good for the word product below, except where the word is scored at
    // once or replayed from the walk's table, which do it for the jokers of each arrangement.)
    NotePose(s, d, longueur, k);
    auto pertesDuProduit = [&]() __attribute__((always_inline)) {
        if (produit != 1)
            for (int n = 0; n < k; ++n) perte_[n] += valeur[n] * (produit - 1);
    };

    if constexpr (C) {
        // A word whose new tiles take every joker of the rack, each on a letter the rack holds
        // none of, has one arrangement, the walk's: every new tile of those letters is a joker,
        // so none moves onto another, and no other set of new tiles makes up for the letters the
        // rack lacks. (Most words of a walk with two jokers.) Scored and recorded at once.
        if (nbJokers == cr_.dispo[0]) {
            const int64_t surplus = produit - 1;
            int64_t total = total0_ + bonus_[k];
            uint32_t reels = 0;  // what the rack holds of the jokers' letters
            for (uint32_t b = jokers; b != 0; b &= b - 1) {
                const int n = std::countr_zero(b);
                total -= perte_[n] + valeur[n] * surplus;
                reels |= dispoBorne_[uint8_t(lettresNouvelles_[n]) & 31u];
            }
            if (reels == 0) {
                suivi_ = false;
                // (For the first move's other columns, as those replayed from the table.)
                seulArrangement_ = uint16_t(jokers);
                suiteConnue_ = &seulArrangement_;
                nbSuiteConnue_ = 1;
                numeroSuiteConnue_ = numeroMot_;
                const int32_t score = Borne32(total);
                if (CompteOrdinaire(score)) EcritOrdinaire(jokers, score);
                return;
            }
        }
    }
    const bool suivi = k <= kMaxNouvelles && (nbJokers > 0 || (F != FaconPose::SansJoker && varianteAutorisee_));
    suivi_ = suivi;
    // (C) The free entry where this placement's arrangements go once worked out, if any.
    Moteur::Session::ArrangementsConnus* connu = nullptr;
    if (suivi) {
        // The arrangements, and their order, depend on the word, which of its letters are
        // tiles already there and the walk's jokers, not on the square: the same word laid
        // again the same way (the first move's columns, a word at several places) replays
        // those recorded the first time.
        Arrangements& a = arrangements_;
        if (a.numeroMot == numeroMot_ && a.longueur == longueur && a.surLaGrille == surLaGrille && a.jokers == jokers) {
            pertesDuProduit();
            suivi_ = false;
            for (int n = 0; n < a.nb; ++n) Emet(a.suite[n]);
            return;
        }
        if constexpr (C) {
            // (k is at most kMaxNouvelles here: five bits a letter and the jokers fit.)
            static_assert(5 * kMaxNouvelles + kMaxNouvelles <= 64);
            // The key of the arrangements: five bits a new tile, the last in the lowest. A tile
            // whose letter an earlier new tile has is that tile's number; the first of its letter
            // is 16 plus what the rack holds of it (at most 15). (Which tiles hold the same
            // letter, and how many of it the rack pays for, is all the arrangements see of the
            // letters.)
            uint64_t cle = 0;
            uint32_t lettresVues = 0;  // the letters of the new tiles so far, by bit (lettre & 31)
            for (int n = 0; n < k; ++n) {
                const uint32_t x = uint8_t(lettresNouvelles_[n]) & 31u;
                uint32_t code;
                if ((lettresVues >> x) & 1) {
                    code = uint32_t(premiereNouvelle_[x]);
                } else {
                    lettresVues |= 1u << x;
                    premiereNouvelle_[x] = uint8_t(n);
                    code = 16u + dispoBorne_[x];
                }
                cle = cle << 5 | code;
            }
            connu = ChercheConnus(cle << kMaxNouvelles | jokers);
            if (connu != nullptr && connu->generation == generationConnus_) {
                suivi_ = false;
                constexpr uint32_t unite = Moteur::Session::kPlaceConnus;
                const uint16_t* suite = s_.suitesConnues.data() + connu->place / unite;
                const uint32_t nb = connu->place % unite;
                // (A walk keeps arrangements only in that search.) Each arrangement's total is
                // the word's less each joker's loss, here with the word product's share.
                const int64_t base = total0_ + bonus_[k];
                const int64_t surplus = produit - 1;
                perte_[kTailleGrille] = 0;
                valeur[kTailleGrille] = 0;
                constexpr uint32_t aucun = 1u << kTailleGrille;
                for (uint32_t n = 0; n < nb; ++n) {
                    const uint32_t jokersArr = suite[n];
                    // (The first two jokers without a loop; none, a loss of 0.)
                    const uint32_t reste = jokersArr & (jokersArr - 1);
                    const int n1 = std::countr_zero(jokersArr | aucun), n2 = std::countr_zero(reste | aucun);
                    int64_t total = base - (perte_[n1] + valeur[n1] * surplus) - (perte_[n2] + valeur[n2] * surplus);
                    for (uint32_t j = reste & (reste - 1); j != 0; j &= j - 1) {
                        const int n3 = std::countr_zero(j);
                        total -= perte_[n3] + valeur[n3] * surplus;
                    }
                    const int32_t score = Borne32(total);
                    if (CompteOrdinaire(score)) EcritOrdinaire(jokersArr, score);
                }
                // (For the first move's other columns.)
                suiteConnue_ = suite;
                nbSuiteConnue_ = int(nb);
                numeroSuiteConnue_ = numeroMot_;
                return;
            }
        }
        a.numeroMot = numeroMot_;
        a.longueur = longueur;
        a.surLaGrille = surLaGrille;
        a.jokers = jokers;
        a.nb = 0;
        // (An arrangement of k new tiles is below 2^k: most words need one word of the set.)
        if (k <= 6) emis_[0] = 0;
        else std::memset(emis_, 0, sizeof emis_);
    }
    pertesDuProduit();
    Emet(jokers);
    if (!suivi) return;

    // Moves of the jokers onto the other new tiles of their letters.
    if (nbJokers == 1) {
        // One joker: onto each earlier new tile of its letter, nearest first.
        const int n0 = std::countr_zero(jokers);
        const char lettre = mot_[position_[n0]];
        for (int n = n0 - 1; n >= 0; --n)
            if (mot_[position_[n]] == lettre) Emet(1u << n);
    } else if (nbJokers > 0 && JokerDeplacable(jokers)) {
        char w[kTailleGrille + 1];
        static_assert(sizeof w <= sizeof mot_);
        std::memcpy(w, mot_, sizeof w);  // (whole: a fixed size is copied in place)
        for (int n = 0; n < k; ++n)
            if ((jokers >> n) & 1) w[position_[n]] = char(w[position_[n]] - 'A' + 'a');
        for (uint32_t b = surLaGrille; b; b &= b - 1) {
            const int j = std::countr_zero(b);
            w[j] = char(w[j] | 0x80);
        }
        uint32_t marques = 0;
        PlaceJokers(w, longueur, nbJokers, marques);
    }
    const int jokersTirage = cr_.dispo[0];
    if (varianteAutorisee_ && jokersTirage > 0) {
        // A word found without joker: the jokers replace real letters of new tiles.
        if (nbJokers == 0) {
            if (jokersTirage == 1) {
                for (int n = 0; n < k; ++n) Emet(1u << n);
            } else {
                for (int n1 = 0; n1 < k; ++n1)
                    for (int n2 = n1 + 1; n2 < k; ++n2) Emet(1u << n1 | 1u << n2);
            }
        }
        // Every other arrangement the rack allows, fewest jokers first.
        // With one joker the arrangements above are all there are.
        if (jokersTirage >= 2) EmetLesAutres(std::min(jokersTirage, k), false, nbJokers == 0);
    } else if (nbJokers > 0) {
        if (nbJokers >= 2) EmetLesAutres(nbJokers, true, false);
    }
    if (C && connu != nullptr && nbSuitesConnues_ + uint32_t(arrangements_.nb) <= Moteur::Session::kTailleSuitesConnues) {
        static_assert((1 << kMaxNouvelles) < Moteur::Session::kPlaceConnus);
        connu->generation = generationConnus_;
        connu->place = nbSuitesConnues_ * Moteur::Session::kPlaceConnus + uint32_t(arrangements_.nb);
        std::memcpy(s_.suitesConnues.data() + nbSuitesConnues_, arrangements_.suite, sizeof(uint16_t) * size_t(arrangements_.nb));
        nbSuitesConnues_ += uint32_t(arrangements_.nb);
        ++nbConnus_;
    }
}

// The entry of the session's arrangements with this key in this walk, or the free entry where
// they are to go (its generation an earlier walk's), or null when the table is too full to take more.
inline Moteur::Session::ArrangementsConnus* Marcheur::ChercheConnus(uint64_t cle) {
    constexpr int bits = Moteur::Session::kBitsConnus;
    constexpr uint32_t masque = (1u << bits) - 1;
    for (uint32_t h = uint32_t((cle * 0x9E3779B97F4A7C15ull) >> (64 - bits));; h = (h + 1) & masque) {
        Moteur::Session::ArrangementsConnus& e = connus_[h];
        if (e.generation != generationConnus_) {
            if (nbConnus_ >= masque / 2) return nullptr;
            e.cle = cle;
            return &e;
        }
        if (e.cle == cle) return &e;
    }
}

// Whether some joker of the walk's arrangement (in new-tile numbering) has an earlier new tile
// of its letter that is not a joker: PlaceJokers moves a joker only onto such a tile, and the
// later jokers only once one has moved, so without one it has nothing to record.
inline bool Marcheur::JokerDeplacable(uint32_t jokers) const {
    for (uint32_t b = jokers; b; b &= b - 1) {
        const int n = std::countr_zero(b);
        const char lettre = mot_[position_[n]];
        for (int n2 = 0; n2 < n; ++n2)
            if (!((jokers >> n2) & 1) && mot_[position_[n2]] == lettre) return true;
    }
    return false;
}

// Moves each joker of w (lower case, not marked) back onto earlier new tiles of its letter,
// the following jokers being moved for each of its places. Board letters carry the high bit.
inline void Marcheur::PlaceJokers(char* w, int longueur, int nombre, uint32_t& marques) {
    --nombre;
    int p = -1;
    for (int j = 0; j < longueur; ++j) {
        if (EstMinuscule(w[j]) && !((marques >> j) & 1)) {
            p = j;
            break;
        }
    }
    if (p < 0) return;
    for (;;) {
        if (nombre > 0) {
            marques |= 1u << p;
            PlaceJokers(w, longueur, nombre, marques);
            marques &= ~(1u << p);
        }
        const char majuscule = char(w[p] - 'a' + 'A');
        int q = -1;
        for (int j = p - 1; j >= 0; --j) {
            if (w[j] == majuscule) {
                q = j;
                break;
            }
        }
        if (q < 0) return;
        w[p] = majuscule;
        w[q] = char(w[q] - 'A' + 'a');
        uint32_t jokers = 0;
        for (int n = 0; n < nbNouvelles_; ++n)
            if (EstMinuscule(w[position_[n]])) jokers |= 1u << n;
        Emet(jokers);
        p = q;
    }
}

// Arrangements of `taille` jokers or fewer (exactly the walk's need per letter when `exact`)
// not yet recorded, by number of jokers then in order of positions. `sansManque`: the walk
// laid the word without joker, so the rack pays for every letter of its new tiles.
inline void Marcheur::EmetLesAutres(int taille, bool exact, bool sansManque) {
    const int k = nbNouvelles_;
    // Per letter the rack cannot pay for, its places (in new-tile numbering), which need that
    // many jokers among them; and for the one- and two-joker arrangements, the places that
    // may take a joker alone (valides0) and, per letter, those that may take the second joker
    // when the first is not (apres0) or is (apres1) on that letter's places.
    const uint32_t tous = (1u << k) - 1;
    int nbManques = 0, totalBesoin = 0;
    uint32_t placesManques[kMaxNouvelles];
    int besoins[kMaxNouvelles];
    uint32_t apres0[kMaxNouvelles], apres1[kMaxNouvelles];
    uint32_t toutesManques = 0;
    bool sansReel = true;  // the rack holds none of the short letters
    if (!sansManque) {
        // Only a letter that the word holds more often than the rack can be short on its new
        // tiles: the walk's counts (utilise) hold every letter of the word, those of the tiles
        // on the board too. Its places are gathered from its first new tile on.
        uint32_t vues = 0;
        for (int n = 0; n < k; ++n) {
            if ((vues >> n) & 1) continue;  // letter already seen
            const char lettre = mot_[position_[n]];
            const int x = lettre - 'A' + 1;
            if (cr_.utilise[x] <= cr_.dispo[x]) continue;
            uint32_t places = 1u << n;
            for (int n2 = n + 1; n2 < k; ++n2)
                if (mot_[position_[n2]] == lettre) places |= 1u << n2;
            vues |= places;
            const int besoin = NbBits(places) - int(cr_.dispo[x]);
            if (besoin > 0) {
                sansReel &= cr_.dispo[x] == 0;
                placesManques[nbManques] = places;
                besoins[nbManques++] = besoin;
                totalBesoin += besoin;
                toutesManques |= places;
            }
        }
    }
    // When the rack holds none of any short letter and the jokers are just as many as those
    // letters' new tiles, the one arrangement is a joker on each of them: the walk's own or one
    // that PlaceJokers recorded, so most often nothing is left to record.
    if (totalBesoin == taille && nbManques > 0 && sansReel) {
        Emet(toutesManques);
        return;
    }
    auto satisfait = [exact](int dans, int besoin) { return exact ? dans == besoin : dans >= besoin; };
    const uint32_t permis = exact ? toutesManques & tous : tous;
    uint32_t valides0 = permis;
    for (int m = 0; m < nbManques; ++m) {
        const uint32_t p = placesManques[m];
        const int b = besoins[m];
        apres0[m] = (satisfait(1, b) ? p : 0) | (satisfait(0, b) ? ~p : 0);
        apres1[m] = (satisfait(2, b) ? p : 0) | (satisfait(1, b) ? ~p : 0);
        valides0 &= apres0[m];
    }
    const int premier = exact ? taille : std::max(1, totalBesoin);
    for (int t = premier; t <= taille; ++t) {
        if (!exact && totalBesoin == 0) {
            // A word found without joker: every pair was recorded with the word; any set
            // of new tiles of another size is an arrangement.
            if (t == 2) continue;
            if (t == 1) {
                for (int n = 0; n < k; ++n) Emet(1u << n);
                continue;
            }
        }
        // One or two jokers (the bag's usual count), in the order of the general loop below.
        if (t == 1) {
            for (uint32_t v = valides0; v; v &= v - 1) Emet(1u << std::countr_zero(v));
            continue;
        }
        if (t == 2) {
            // A first joker off the short letters' places leaves the second the places above it
            // that take a joker alone (valides0): when there are none, only the short letters'
            // places can take the first.
            const uint32_t premiersPossibles = valides0 != 0 ? permis : permis & toutesManques;
            for (uint32_t premiers = premiersPossibles; premiers; premiers &= premiers - 1) {
                const int n1 = std::countr_zero(premiers);
                uint32_t seconds = permis & ~((2u << n1) - 1);
                // (One or two short letters, the usual cases with two jokers, without the loop.)
                if (nbManques == 1) {
                    seconds &= (placesManques[0] >> n1) & 1 ? apres1[0] : apres0[0];
                } else if (nbManques == 2) {
                    seconds &= (placesManques[0] >> n1) & 1 ? apres1[0] : apres0[0];
                    seconds &= (placesManques[1] >> n1) & 1 ? apres1[1] : apres0[1];
                } else {
                    for (int m = 0; m < nbManques; ++m) seconds &= (placesManques[m] >> n1) & 1 ? apres1[m] : apres0[m];
                }
                for (; seconds; seconds &= seconds - 1) Emet(1u << n1 | 1u << std::countr_zero(seconds));
            }
            continue;
        }
        auto essaie = [&](uint32_t jokers) {
            bool valide = !exact || (jokers & ~toutesManques) == 0;
            for (int m = 0; m < nbManques && valide; ++m) valide = satisfait(NbBits(jokers & placesManques[m]), besoins[m]);
            if (valide) Emet(jokers);
        };
        int c[kMaxNouvelles];
        for (int j = 0; j < t; ++j) c[j] = j;
        for (;;) {
            uint32_t jokers = 0;
            for (int j = 0; j < t; ++j) jokers |= 1u << c[j];
            essaie(jokers);
            int j = t - 1;
            while (j >= 0 && c[j] == k - t + j) --j;
            if (j < 0) break;
            ++c[j];
            for (int r = j + 1; r < t; ++r) c[r] = c[r - 1] + 1;
        }
    }
}

}  // namespace zozodurad::marche
