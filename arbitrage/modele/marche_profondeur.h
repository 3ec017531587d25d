#pragma once
// The steps of the walk over the start-square lists, by depth (marche.cpp): templates on whether
// the rack has jokers, instantiated without jokers in marche.cpp and with jokers in
// marche_jokers.cpp, which optimised builds compile further (CMakeLists.txt).
#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "arbitrage/modele/marcheur.h"

namespace zozodurad::marche {
inline namespace KB_VERSION_MARCHE {

// By direction, the line of each square and its place in the line. (Each file of the walk has its
// own copy: the walk reads it in place, where a table shared between files would be reached
// through the global offset table.)
struct Lignes {
    uint8_t ligne[2][kNbCases];
    uint8_t place[2][kNbCases];
    constexpr Lignes() : ligne(), place() {
        for (int t = 0; t < kNbCases; ++t) {
            ligne[kHorizontal][t] = place[kVertical][t] = uint8_t(LigneDe(t));
            ligne[kVertical][t] = place[kHorizontal][t] = uint8_t(ColonneDe(t));
        }
    }
};
constexpr Lignes kLignes;

// Past the rack (U != 0): the letters that some square of the current lists of the directions
// in U may take, as Possibles finds them for such a prefix.
template <bool J, int U>
inline uint32_t Marcheur::PossiblesCourantes(int i) {
    const bool jokerLibre = J && cr_.dispo[0] > cr_.utilise[0];
    uint32_t possibles = 0;
    auto sens = [&](auto constante) __attribute__((always_inline)) {
        constexpr int d = decltype(constante)::value;
        if constexpr (((U >> d) & 1) != 0) {
            uint32_t courantes = J ? fixesVives_[i][d] | (videsVives_[i][d] & lettresTirage_) : fixesVives_[i][d];
            if (J && jokerLibre) courantes = (fixesVives_[i][d] | videsVives_[i][d]) & kMasqueLibre;
            else if (J) courantes = (courantes | videsJokerVives_[i][d]) & kMasqueLibre;
            if constexpr (U == 3) unionCourantes_[i][d] = courantes;
            possibles |= courantes;
        }
    };
    sens(std::integral_constant<int, kHorizontal>{});
    sens(std::integral_constant<int, kVertical>{});
    if (filtre_ && i < longueurFiltre_) {
        const char c = majFiltre_[i];
        possibles &= (c >= 'A' && c <= 'Z') ? 1u << (c - 'A') : 0;
    }
    return possibles;
}

// The letters that may follow the prefix of depth i - 1 with any effect (a superset of those
// PlaceAuxAncrages accepts or the walk goes below), and, per direction, those that some start
// square of the letter, current and length lists may take.
template <bool J>
inline uint32_t Marcheur::Possibles(int i, bool parentTirage) {
    uint32_t possibles = 0;
    // A letter the rack no longer holds reaches an empty square only through a joker or in
    // place of a tile of that letter the word has crossed.
    const bool jokerLibre = J && cr_.dispo[0] > cr_.utilise[0];
    const uint32_t duTirage = jokerLibre ? kMasqueLibre : lettresTirage_;
    auto sens = [&](auto constante) __attribute__((always_inline)) {
        constexpr int d = decltype(constante)::value;
        // Without joker, what the squares take depends on the rack only through its letters, and
        // the list keeps it as they were when it was built, as they still are (Pris).
        uint32_t courantes = J ? fixesVives_[i][d] | (videsVives_[i][d] & lettresTirage_) : fixesVives_[i][d];
        if (J && jokerLibre) {
            // While the walk has a joker left, so has every square: the walk's jokers cover
            // every letter the rack lacks, and a square takes one only for such a letter.
            courantes = (fixesVives_[i][d] | videsVives_[i][d]) & kMasqueLibre;
        } else if (J) {
            // Otherwise an empty square takes the rack's letters and those of the tiles the
            // word crossed, and any letter when it has a joker left (videsJokerVives_).
            courantes = (courantes | videsJokerVives_[i][d]) & kMasqueLibre;
        }
        const uint32_t longueurs =
            parentTirage && i < taille_ ? (unionLongueursBase_[d][i] | unionLongueursVives_[i][d]) & duTirage : 0;
        const uint32_t lettres = parentTirage && i <= taille_ ? a_.LettresAncres[d][i] : 0;
        unionCourantes_[i][d] = courantes;
        unionLongueurs_[i][d] = longueurs;
        unionLettres_[i][d] = lettres;
        unionTout_[i][d] = courantes | longueurs | lettres;
        possibles |= courantes | longueurs | lettres;
    };
    sens(std::integral_constant<int, kHorizontal>{});
    sens(std::integral_constant<int, kVertical>{});
    // (A letter here that no list of this depth takes is tried only for the squares whose first
    // constraint lies deeper. Counted on the benchmark's positions, such letters are few: 0-2 %
    // of those tried while the prefix comes from the rack (22 of 4672 on the board with jokers
    // on it), three quarters or more of them laying no word below: per-node masks of the letters
    // reachable at each depth below, which would leave those out, are not built. About half of
    // the letters tried at those depths lay no word either, but through squares that take them.)
    if (parentTirage && i < a_.ProfondeurMax)
        possibles |= jokerLibre ? kMasqueLibre : lettresTirage_;
    if (filtre_ && i < longueurFiltre_) {
        const char c = majFiltre_[i];
        possibles &= (c >= 'A' && c <= 'Z') ? 1u << (c - 'A') : 0;
    }
    return possibles;
}

// The walk below a node of depth i - 1 (its first child `noeud`, the letters of its children
// `lettres`, from the parent's entry of the graph's form); parentTirage: every letter of the
// prefix so far comes from the rack (or a joker). The letters that may follow are known before
// the children are visited, so a node none of whose children may follow is not visited; each
// child that may is reached by its rank among its siblings, in letter order as in the graph.
template <bool J>
inline void Marcheur::DescendForme(uint32_t noeud, uint32_t lettres, int i, bool parentTirage) {
    const uint32_t possibles = Possibles<J>(i, parentTirage) & lettres;
    if (possibles == 0) return;
    ProfondeurForme<J, 0>(noeud, lettres, possibles, i, parentTirage);
}

// (Past the rack, U != 0, the node's letters are worked out here from `lettres`: the parts of the
// walk change at a call, and `possibles` and `parentTirage` are not given.)
template <bool J, int U>
inline void Marcheur::ProfondeurForme(uint32_t noeud, uint32_t lettres, uint32_t possibles, int i, bool parentTirage) {
    if constexpr (U != 0) {
        possibles = PossiblesCourantes<J, U>(i) & lettres;
        if (possibles == 0) return;
        parentTirage = false;
        if constexpr (!J) {
            // A few squares left: the walk goes on from them alone (ProfondeurCases).
            const int nb = (U & 1 << kHorizontal ? nbCourantes_[i][kHorizontal] : 0) +
                           (U & 1 << kVertical ? nbCourantes_[i][kVertical] : 0);
            if (nb <= kMaxCasesSeules) {
                CaseSeule cases[kMaxCasesSeules];
                int n = 0;
                for (int d = 0; d < 2; ++d) {
                    if (!((U >> d) & 1)) continue;
                    const Vivante* v = Courantes(i, d);
                    for (const Vivante* const fin = v + nbCourantes_[i][d]; v != fin; ++v)
                        cases[n++] = {v->acc, v->croisees & cr_.lettres, v->s, uint8_t(d),
                                      uint8_t(FinDeCase(d, v->s))};
                }
                ProfondeurCases(uint64_t(lettres) << 32 | noeud, possibles, i, cases, n);
                return;
            }
        }
    }
    const uint32_t bas = (1u << i) - 1;
    const bool plusProfond = i + 1 < profondeurBornee_;
#ifndef __POPCNT__
    // (When every child may follow, as often with many letters to lay, the ranks are 0, 1...,
    // which spares the table's bit count; with the processor's, a count costs less than keeping
    // the case apart across the loop.)
    const bool tous = possibles == lettres;
    uint32_t rang = 0;
#endif
    const uint32_t tirage = lettresTirage_;  // (put back whole after each letter)
    Vivante* const listes = Courantes(i, kHorizontal);
    for (uint32_t reste = possibles; reste != 0; reste &= reste - 1) {
        const int l = std::countr_zero(reste);
#ifdef __POPCNT__
        const uint64_t e = noeuds_[noeud + RangLettre(lettres, l)];
#else
        const uint64_t e = noeuds_[noeud + (tous ? rang++ : RangLettre(lettres, l))];
#endif
        // With jokers, the letter's children are asked for from memory at once: the steps of
        // this depth take long enough to hide the wait, and the walk goes below most letters it
        // tries. (Measured and not kept: without jokers at the rack's depths, 0.93-0.97 times as
        // long on the board with jokers on it but 1.01-1.04 on the others; in the walks without
        // jokers past the rack, 1.00-1.01; the last sibling's line asked for too, 1.02-1.03;
        // without jokers, only below the rack's prefixes of two letters or more, whose children
        // are less often at hand, 0.99-1.00 times without jokers and 0.97-1.01 on the board with
        // jokers on it; the child's line asked for only once the walk is to go below it, just
        // before, 0.99-1.01 and 0.98-1.00: no gain that stands out of the machine's spread.)
        if (J) __builtin_prefetch(noeuds_ + (uint32_t(e) & kFormeFils));
        const int li = l + 1;
        // lettresTirage_ holds the letters the rack still has. (Measured and not kept, without
        // jokers: the letter's bit cleared without a branch, from `tirage` and whether the count
        // reached the rack's, 1.00-1.01 times as long; a rack holds few letters twice, and the
        // branch follows them.)
        if (++cr_.utilise[li] == cr_.dispo[li]) lettresTirage_ &= ~(1u << l);
        if (J) bitsJoker_ &= bas;
        // (With jokers, read as whether the rack held the letter before it was counted, its bit
        // in `tirage`: the same, for fewer of that walk's registers.)
        bool duTirage = J ? ((tirage >> l) & 1) != 0 : cr_.utilise[li] <= cr_.dispo[li];
        if (J && !duTirage && cr_.dispo[0] > cr_.utilise[0]) {
            ++cr_.utilise[0];
            bitsJoker_ |= 1u << i;
            duTirage = true;
        }
        const bool toutTirage = parentTirage && duTirage;
        // (Whether the word so far comes whole from the rack is told to the steps below by the
        // unions of their lists, not by a flag.)
        const uint8_t drapeaux = e & kFormeFinDeMot ? kFinDeMot : 0;
        mot_[i] = char('A' + l);
        // (Past the rack, a walk without joker never reads numeroMot_.)
        if (J || U == 0) ++numeroMot_;
        const uint32_t lettresFils = uint32_t(e >> 32);
        if (J) lettresFils_ = lettresFils;
        if constexpr (U == 0) {
            const bool vivant = PlaceAuxAncrages<J>(l, drapeaux, i, SuitesMarche<J>(e, i), listes);
            // Below a letter that leaves no start square, the walk goes on for the squares whose
            // first constraint lies deeper, while the rack covers the prefix. (Measured: the
            // subtrees below the rack's prefixes that lay no word, all left out by a replay of
            // each position's walk that knows them, take the search to 0.83 times as long without
            // jokers (quartiles 0.77-0.85) and 0.72 with jokers on the board (0.59-0.79); only
            // those below a letter that leaves no start square, the share a walk leftwards from
            // the squares' first constraints could spare, to 0.92 (0.88-0.96) and 0.96
            // (0.90-1.00). The others lose their squares past the first constraint, to the same
            // cross-checks and tiles whichever way a word is walked. Such a walk needs the list's
            // prefixes reversed, a form with a path for every split of every word: 4.1 million
            // strings, 9.2 million nodes before sharing, for the default list's 405,663 words,
            // generated and sorted in 2.0 s in a first try, against 4 ms for this whole form and
            // about 10 ms that a list load may add to the arbiter's start: not built. Measured and
            // not kept: the walk below such a letter only when some level below its node holds a
            // letter that a square whose first constraint lies at that depth takes there, from
            // each entry's letters by level below, 7 levels, built with the form (3.5 MB more,
            // the form built in 11 ms rather than 4): it leaves out half of those descents on a
            // mid-board position, but short subtrees, 1.02 times as long without jokers
            // (0.97-1.06), 1.04 with jokers on the board, 1.01 with one joker.)
            if (lettresFils != 0 && plusProfond && (vivant || (i < a_.ProfondeurMax && toutTirage))) {
                const uint32_t fils = uint32_t(e) & kFormeFils;
                if (toutTirage) {
                    DescendForme<J>(fils, lettresFils, i + 1, true);
                } else {
                    // Past the rack the lists of depth i + 1 are current lists only.
                    const uint32_t vivants = uint32_t(nbCourantes_[i + 1][kHorizontal] != 0) << kHorizontal |
                                             uint32_t(nbCourantes_[i + 1][kVertical] != 0) << kVertical;
                    if (vivants == 3) ProfondeurForme<J, 3>(fils, lettresFils, 0, i + 1, false);
                    else if (vivants == 1 << kHorizontal) DescendCourantes<J, 1 << kHorizontal>(fils, lettresFils, i + 1);
                    else DescendCourantes<J, 1 << kVertical>(fils, lettresFils, i + 1);
                }
            }
        } else {
            const uint32_t vivants = PlaceCourantesSeules<J, U>(l, drapeaux, i, SuitesMarche<J>(e, i), listes);
            if (lettresFils != 0 && plusProfond) {
                const uint32_t fils = uint32_t(e) & kFormeFils;
                if (U == 3) {
                    if (vivants == 3) ProfondeurForme<J, 3>(fils, lettresFils, 0, i + 1, false);
                    else if (vivants == 1) DescendCourantes<J, 1>(fils, lettresFils, i + 1);
                    else if (vivants == 2) DescendCourantes<J, 2>(fils, lettresFils, i + 1);
                } else if (vivants != 0) {
                    DescendCourantes<J, U>(fils, lettresFils, i + 1);
                }
            }
        }
        --cr_.utilise[li];
        lettresTirage_ = tirage;
        if (J && ((bitsJoker_ >> i) & 1)) --cr_.utilise[0];
    }
}

// Filters the start squares for the letter just added at depth i, builds the lists of depth
// i + 1 and lays the words that end here; true when some square can go one square deeper.
// (The direction is a constant of each instance: the walk's tables are then reached at fixed
// offsets, which keeps the many short calls cheap.)
template <bool J>
inline bool Marcheur::PlaceAuxAncrages(int l, uint8_t drapeaux, int i, uint32_t suites, Vivante* listes) {
    const bool travers = PlaceAuxAncragesSens<J, kHorizontal>(l, drapeaux, i, suites, listes);
    const bool bas = PlaceAuxAncragesSens<J, kVertical>(l, drapeaux, i, suites, listes);
    return travers || bas;
}

template <bool J, int U>
inline void Marcheur::DescendCourantes(uint32_t noeud, uint32_t lettres, int i) {
    if constexpr (!J && U != 3) {
        constexpr int d = U == 1 << kHorizontal ? kHorizontal : kVertical;
        if (nbCourantes_[i][d] == 1) {
            const Vivante& v = Courantes(i, d)[0];
            // A letter the rack does not hold at all never goes on an empty square, whatever
            // tiles of it the word crosses (in the counts those only make up for themselves):
            // only the rack's letters among those crossed are kept, which spares trying the
            // others below.
            const uint32_t croisees = v.croisees & cr_.lettres;
            const uint32_t possibles = LettresUneCase(v.acc, croisees, lettresTirage_, lettres, i);
            if (possibles & kMasqueLibre)
                ProfondeurUneCase<d>(uint64_t(lettres) << 32 | noeud, possibles, i, croisees, v.s);
            return;
        }
    } else if constexpr (U != 3) {
        constexpr int d = U == 1 << kHorizontal ? kHorizontal : kVertical;
        if (nbCourantes_[i][d] == 1) {
            const uint32_t possibles = PossiblesCourantes<J, U>(i) & lettres;
            if (possibles != 0) {
                // (The square's jokers go to the walker's table, where the walk from it keeps them.)
                const Vivante& v = Courantes(i, d)[0];
                a_.Jokers[d][v.s] = v.jokers;
                ProfondeurUneCaseJokers<d>(noeud, lettres, possibles, i, v);
            }
            return;
        }
    }
    ProfondeurForme<J, U>(noeud, lettres, 0, i, false);
}

// The letters square v of direction d takes at depth i in a walk with jokers, as
// PossiblesCourantes finds them for one square: any letter while a joker of the rack is free;
// else its tile's, or on an empty square those of the rack and of the tiles it crossed, and any
// letter while the square has a joker of the rack left (and the word filter's).
template <int d>
inline uint32_t Marcheur::LettresUneCaseJokers(int i, const Vivante& v) const {
    uint32_t lettres = v.acc & kMasqueLibre;
    if (!(v.acc & kOccupee) && cr_.dispo[0] <= cr_.utilise[0] && !ResteJoker(a_.Jokers[d][v.s]))
        lettres = v.acc & (v.croisees | lettresTirage_);
    if (filtre_ && i < longueurFiltre_) {
        const char c = majFiltre_[i];
        lettres &= (c >= 'A' && c <= 'Z') ? 1u << (c - 'A') : 0;
    }
    return lettres;
}

// ProfondeurUneCase for a walk with jokers: the jokers of the walk (bitsJoker_) and of the
// square (TableAncres::Jokers) kept as ProfondeurForme and PlaceCourantes keep them.
template <int d>
inline void Marcheur::ProfondeurUneCaseJokers(uint32_t noeud, uint32_t lettres, uint32_t possibles, int i, Vivante v) {
    const bool occupee = (v.acc & kOccupee) != 0;
    const int pas = PasDuSens(d);
    const int t = v.s + i * pas;
    const uint32_t bas = (1u << i) - 1;
    const bool plusProfond = i + 1 < profondeurBornee_;
    const bool finPossible = finPossible_[d][t] & LimiteOk(t);
    uint32_t& jokers = a_.Jokers[d][v.s];
    // Each letter writes the rack's letters, its jokers in use and the walk's jokers whole, from
    // what they are at the call (the steps below put back what they change), and they are put
    // back once at the end: which letter takes a joker or empties the rack's count follows no
    // pattern, so a branch for each would often be mispredicted.
    const uint32_t tirage = lettresTirage_;
    const int16_t jokersUtilises = cr_.utilise[0];
    const bool jokerLibre = cr_.dispo[0] > jokersUtilises;
    const uint32_t bitsJoker = bitsJoker_ & bas;
#ifndef __POPCNT__
    const bool tous = possibles == lettres;
    uint32_t rang = 0;
#endif
    for (uint32_t reste = possibles; reste != 0; reste &= reste - 1) {
        const int l = std::countr_zero(reste);
#ifdef __POPCNT__
        const uint64_t e = noeuds_[noeud + RangLettre(lettres, l)];
#else
        const uint64_t e = noeuds_[noeud + (tous ? rang++ : RangLettre(lettres, l))];
#endif
        __builtin_prefetch(noeuds_ + (uint32_t(e) & kFormeFils));  // (as in ProfondeurForme)
        const int li = l + 1;
        const int16_t utilise = int16_t(cr_.utilise[li] + 1);
        cr_.utilise[li] = utilise;
        const int exces = int(utilise) - int(cr_.dispo[li]);
        lettresTirage_ = tirage & ~(uint32_t(exces == 0) << l);
        const bool compte = exces > 0;
        const bool joker = compte & jokerLibre;
        cr_.utilise[0] = int16_t(jokersUtilises + joker);
        bitsJoker_ = bitsJoker | uint32_t(joker) << i;
        mot_[i] = char('A' + l);
        ++numeroMot_;
        jokers &= bas;
        if (occupee || !compte || JokerPossible<true>(jokers, v.croisees, v.s, d, l, i, exces)) {
            // (The letters below are those of the square as its list of the next depth would
            // have them, before the word ending here is laid.)
            // (Worked out whether or not the square goes on, the test folded into the one on
            // the letters below; accepte_ has room past the board's last square.)
            const uint32_t lettresFils = uint32_t(e >> 32);
            const bool suit = Suit<true>(d, v.s, i, SuitesMarche<true>(e, i)) & plusProfond;
            // (Its jokers are kept in the walker's table, not in the entry.)
            const Vivante plus{accepte_[d][t + pas], v.croisees | uint32_t(occupee) << l, v.s, 0};
            const uint32_t possiblesFils = LettresUneCaseJokers<d>(i + 1, plus) & lettresFils & (0u - uint32_t(suit));
            if (((e & kFormeFinDeMot) != 0) & finPossible) PoseSelonRack<true>(v.s, d, i);
            if (possiblesFils != 0)
                ProfondeurUneCaseJokers<d>(uint32_t(e) & kFormeFils, lettresFils, possiblesFils, i + 1, plus);
        }
        cr_.utilise[li] = int16_t(utilise - 1);
    }
    lettresTirage_ = tirage;
    cr_.utilise[0] = jokersUtilises;
}

// The letters a square takes at depth i below a node whose children have the letters `lettres`,
// in a walk without jokers past the rack (acc: what it accepts there, croisees: the rack's letters
// among those of the tiles crossed before, tirage: the letters the rack still has): its tile's,
// or on an empty square those of the rack and of the tiles crossed; kOccupee set too when it
// holds a tile.
inline uint32_t Marcheur::LettresUneCase(uint32_t acc, uint32_t croisees, uint32_t tirage, uint32_t lettres,
                                         int i) const {
    uint32_t possibles = (acc & kOccupee) ? acc & (lettres | kOccupee) : acc & (croisees | tirage) & lettres;
    if (filtre_ && i < longueurFiltre_) {
        const char c = majFiltre_[i];
        possibles &= (c >= 'A' && c <= 'Z') ? (1u << (c - 'A')) | kOccupee : kOccupee;
    }
    return possibles;
}

// ProfondeurForme and PlaceCourantes for a walk without jokers past the rack, with one square s
// of direction d left at depth i, below the node of entry `entree`: `possibles` are the letters
// of its children the square takes (LettresUneCase, never none), croisees the rack's letters
// among those of the tiles crossed before it (DescendCourantes). (The caller finds the square's
// letters first: below many letters the next square takes none.)
// The walk goes down the square's line as a loop over the depths, each depth's state kept in
// `etages` while the walk is below it: a call per letter would cost more than the few letters
// most depths try. The letters the rack still has are kept there too, not in lettresTirage_,
// which nothing below reads: the rack's counts (cr_.utilise) are kept as everywhere else.
// (Its words are scored by the laying, from the board, not as the walk goes down: a score kept
// by depth would first be worked out for the prefix at each entry here, and on the usual boards
// those prefixes and the letters tried below them add up to more squares than the words laid.
// Measured and not kept: the parts of the score (sum, word product, cross words, new tiles) of
// the word's first squares kept by depth and worked out only at a word laid, on from the depth
// where they last held, so that a word laid below another from the square reuses them, 0.5 %
// more instructions in all (the laying's squares saved are spent keeping the parts; the same with
// that laying out of line) and 1.03 times as long (1.01-1.04) on the mid-board positions and on
// the board with jokers on it; the child's entry asked for from memory before a word laid at the
// square, ahead of the walk below it, 1.00-1.03 times as long.)
template <int d>
inline void Marcheur::ProfondeurUneCase(uint64_t entree, uint32_t possibles, int i, uint32_t croisees, uint8_t s) {
    constexpr int pas = PasDuSens(d);
    // The square goes on below depth j while j < fin.
    const int fin = FinDeCase(d, s);
    const uint32_t lettresRack = cr_.lettres;
    struct Etage {
        uint64_t entree;   // the parent's entry: its first child and its children's letters
        uint32_t reste;    // the letters still to try, and kOccupee on a tile
        uint32_t croisees;
        uint32_t tirage;
        int l;             // the letter tried at this depth while the walk is below it
    };
    Etage etages[kTailleGrille];
    const int depart = i;
    int j = i;
    uint32_t reste = possibles, tirage = lettresTirage_;
    for (;;) {
        const int l = std::countr_zero(reste);
        reste &= reste - 1;
        const uint64_t e = noeuds_[(uint32_t(entree) & kFormeFils) + RangLettre(uint32_t(entree >> 32), l)];
        const int li = l + 1;
        const int exces = ++cr_.utilise[li] - cr_.dispo[li];
        mot_[j] = char('A' + l);
        const bool occupee = (reste & kOccupee) != 0;
        // On an empty square a letter the rack no longer covers needs a tile of it crossed.
        uint32_t jokers = 0;
        if (occupee || exces <= 0 || JokerPossible<false>(jokers, croisees, s, d, l, j, exces)) {
            const int t = s + j * pas;
            if ((e & kFormeFinDeMot) && finPossible_[d][t] && LimiteOk(t)) PoseSelonRack<false>(s, d, j);
            const uint32_t lettresFils = uint32_t(e >> 32);
            if (j < fin && lettresFils != 0) {
                const uint32_t croiseesFils = croisees | (occupee ? 1u << l & lettresRack : 0u);
                // (The rack has none of the letter left once the word uses as many as it holds.)
                const uint32_t tirageFils = exces >= 0 ? tirage & ~(1u << l) : tirage;
                const uint32_t possiblesFils =
                    LettresUneCase(accepte_[d][t + pas], croiseesFils, tirageFils, lettresFils, j + 1);
                if (possiblesFils & kMasqueLibre) {
                    etages[j] = {entree, reste, croisees, tirage, l};
                    entree = e;
                    reste = possiblesFils;
                    croisees = croiseesFils;
                    tirage = tirageFils;
                    ++j;
                    continue;
                }
            }
        }
        --cr_.utilise[li];
        // The next letter at this depth, or back up to the first depth with one left.
        while (!(reste & kMasqueLibre)) {
            if (j == depart) return;
            const Etage& h = etages[--j];
            entree = h.entree;
            reste = h.reste;
            croisees = h.croisees;
            tirage = h.tirage;
            --cr_.utilise[h.l + 1];
        }
    }
}

// ProfondeurForme past the rack without jokers, with a few squares left (`cases`, n of them,
// those across first, each direction's in the order of its list): the lists and their unions
// left out, each depth keeps its squares on the stack, and the walk goes on with
// ProfondeurUneCase once one is left. `possibles`: the letters of the node's children that some
// square may take (never none).
inline void Marcheur::ProfondeurCases(uint64_t entree, uint32_t possibles, int i, const CaseSeule* cases, int n) {
    const uint32_t noeud = uint32_t(entree) & kFormeFils;
    const uint32_t lettres = uint32_t(entree >> 32);
    const uint32_t lettresRack = cr_.lettres;
    const uint32_t tirage = lettresTirage_;  // (put back whole after each letter)
    for (uint32_t reste = possibles; reste != 0; reste &= reste - 1) {
        const int l = std::countr_zero(reste);
        const uint32_t bitL = 1u << l;
        const uint64_t e = noeuds_[noeud + RangLettre(lettres, l)];
        const int li = l + 1;
        const int exces = ++cr_.utilise[li] - cr_.dispo[li];
        if (exces >= 0) lettresTirage_ &= ~bitL;
        mot_[i] = char('A' + l);
        const uint32_t lettresFils = uint32_t(e >> 32);
        // The squares that take the letter lay the word ending here, in order; those that go on
        // below make the next depth's.
        CaseSeule plus[kMaxCasesSeules];
        int m = 0;
        uint32_t possiblesFils = 0;
        for (int k = 0; k < n; ++k) {
            const CaseSeule& c = cases[k];
            const uint32_t acc = c.acc;
            if (!(acc & bitL)) continue;
            uint32_t jokers = 0;
            if (exces > 0 && !(acc & kOccupee)) [[unlikely]]
                if (!JokerPossible<false>(jokers, c.croisees, c.s, c.d, l, i, exces)) continue;
            const int pas = PasDuSens(c.d);
            const int t = c.s + i * pas;
            if (i < c.fin && lettresFils != 0) {
                const uint32_t croisees = c.croisees | (acc & kOccupee ? bitL & lettresRack : 0u);
                const uint32_t accPlus = accepte_[c.d][t + pas];
                plus[m++] = {accPlus, croisees, c.s, c.d, c.fin};
                possiblesFils |= LettresUneCase(accPlus, croisees, lettresTirage_, lettresFils, i + 1);
            }
            if ((e & kFormeFinDeMot) && finPossible_[c.d][t] && LimiteOk(t)) PoseSelonRack<false>(c.s, c.d, i);
        }
        if (possiblesFils & kMasqueLibre) {
            if (m == 1) {
                // (Its letters are possiblesFils, kOccupee included.)
                const CaseSeule& c = plus[0];
                if (c.d == kHorizontal) ProfondeurUneCase<kHorizontal>(e, possiblesFils, i + 1, c.croisees, c.s);
                else ProfondeurUneCase<kVertical>(e, possiblesFils, i + 1, c.croisees, c.s);
            } else {
                ProfondeurCases(e, possiblesFils & kMasqueLibre, i + 1, plus, m);
            }
        }
        --cr_.utilise[li];
        lettresTirage_ = tirage;
    }
}

// Past the rack: only the current lists of the directions in U. (With one direction its list
// takes every letter walked; with two, a direction that does not take it is left.)
template <bool J, int U>
inline uint32_t Marcheur::PlaceCourantesSeules(int l, uint8_t drapeaux, int i, uint32_t suites, Vivante* listes) {
    const uint32_t bitL = 1u << l;
    uint32_t vivants = 0;
    if constexpr (((U >> kHorizontal) & 1) != 0)
        if (U != 3 || (unionCourantes_[i][kHorizontal] & bitL) != 0)
            vivants = uint32_t(PlaceCourantes<J, kHorizontal, true>(l, drapeaux, i, suites, listes)) << kHorizontal;
    if constexpr (((U >> kVertical) & 1) != 0)
        if (U != 3 || (unionCourantes_[i][kVertical] & bitL) != 0)
            vivants |= uint32_t(PlaceCourantes<J, kVertical, true>(l, drapeaux, i, suites, listes)) << kVertical;
    return vivants;
}

// The length lists take part when the word so far comes whole from the rack and is shorter
// than it (i < taille_). Their union says so for the letter:
// Possibles leaves it empty unless the prefix before came from the rack and i < taille_, and
// keeps only the letters the rack (or a free joker) still covers, which are those that leave
// the word whole from the rack.
template <bool J, int d>
inline bool Marcheur::PlaceAuxAncragesSens(int l, uint8_t drapeaux, int i, uint32_t suites, Vivante* listes) {
    const uint32_t bitL = 1u << l;
    if (!(unionTout_[i][d] & bitL)) {
        // No start square of this direction takes the letter: the next lists are empty.
        nbCourantes_[i + 1][d] = 0;
        // (Without jokers a length list is read only when its union takes the letter.)
        if (J) nbLongueurs_[i + 1][d] = 0;
        if (J) fixesVives_[i + 1][d] = videsVives_[i + 1][d] = videsJokerVives_[i + 1][d] = 0;
        else fixesVives_[i + 1][d] = 0;
        unionLongueursVives_[i + 1][d] = 0;
        return false;
    }
    const bool lettres = (unionLettres_[i][d] & bitL) != 0;
    const bool longueurs = (unionLongueurs_[i][d] & bitL) != 0;
    if (!lettres && !longueurs) return PlaceCourantes<J, d>(l, drapeaux, i, suites, listes);
    return PlaceDansSens<J, d>(l, drapeaux, i, suites, listes, lettres, (unionCourantes_[i][d] & bitL) != 0, longueurs);
}

// The most frequent case, only the current list of the direction takes the letter: the same
// as PlaceDansSens with its first and third steps left out.
// With jokers, a square's jokers so far come with its entry and go on to its entry of the next
// depth; the walker's table (TableAncres::Jokers) gets them only for a word laid here. (The walk
// reads them at each square it accepts: kept in the entry, they come in with the rest of it
// rather than through a read and a write of the table.)
template <bool J, int d, bool C>
inline bool Marcheur::PlaceCourantes(int l, uint8_t drapeaux, int i, uint32_t suites, Vivante* listes) {
    bool resultat = false;
    const uint32_t bitL = 1u << l;
    const int pas = PasDuSens(d);
    const int exces = int(cr_.utilise[l + 1]) - int(cr_.dispo[l + 1]);
    const bool compte = exces > 0 || (J && ((bitsJoker_ >> i) & 1));
    Vivante* const courantesPlus = CourantesDe(listes, 1, d);
    int nbCourantesPlus = 0;
    uint32_t fixesPlus = 0, videsPlus = 0, videsJokerPlus = 0;
    // (What the loop reads of the walker and never changes, read once, as in PlaceDansSens; by
    // start square, what the square of the next depth accepts and whether a word may end at this
    // depth.)
    const bool fin = (drapeaux & kFinDeMot) != 0;
    const int limite = caseLimite_;
    uint32_t* const jokersSens = a_.Jokers[d];
    [[maybe_unused]] const uint16_t* const finsCase = finsCase_[d];
    const uint32_t* const acceptePlus = accepte_[d] + (i + 1) * pas;
    const bool* const finIci = finPossible_[d] + i * pas;
    [[maybe_unused]] const uint32_t fils = lettresFils_;
    const Vivante* v = CourantesDe(listes, 0, d);
    const Vivante* const fin2 = v + nbCourantes_[i][d];
    for (; v != fin2; ++v) {
        const uint32_t acc = v->acc;
        if (!(acc & bitL)) continue;
        const uint8_t s = v->s;
        if constexpr (J) {
            uint32_t jokers = v->jokers;
            if (compte && !(acc & kOccupee) && !JokerPossible<true>(jokers, v->croisees, s, d, l, i, exces)) continue;
            const uint32_t croisees = v->croisees | (acc & kOccupee ? bitL : 0);
            if (finsCase[s] & suites) {  // (Suit)
                // (Written whatever it takes, and listed only when it takes a letter of the
                // node's children at the next depth, without a branch: ListeSiFils.)
                const uint32_t accPlus = acceptePlus[s];
                courantesPlus[nbCourantesPlus] = {accPlus, croisees, s, uint16_t(jokers)};
                nbCourantesPlus += ListeSiFils(accPlus, fils);
                Unions(accPlus, croisees, fixesPlus, videsPlus);
                UnionJoker(accPlus, jokers, videsJokerPlus);
            }
            if (fin && finIci[s] && LimiteOkSelon(s + i * pas, limite)) {
                jokersSens[s] = jokers;
                PoseSelonRack<true>(s, d, i);
            }
        } else {
            // (JokerPossible leaves the square's jokers alone without jokers.)
            if (compte && !(acc & kOccupee) && !JokerPossible<false>(jokersSens[s], v->croisees, s, d, l, i, exces))
                continue;
            // (Also while the square takes a letter of the node's children there: SuitesMarche.)
            // (Past the rack only the rack's letters among those crossed are kept, as
            // DescendCourantes keeps them: the others never go on an empty square.)
            // (A branch on whether the square goes on. Measured and not kept: the entry written
            // whatever it takes and counted without a branch, as with jokers, 0.98-1.00 times as
            // long without jokers, within the spread; the same in ajouteCourante and for the
            // length lists' entries too, 1.04 times.)
            uint32_t croisees = v->croisees | (acc & kOccupee ? bitL : 0);
            if (C) croisees &= cr_.lettres;
            const uint32_t accPlus = acceptePlus[s];
            const uint32_t pris = Pris(accPlus, croisees);
            if (Suit<false>(d, s, i, suites) && (pris & suites) != 0) {
                courantesPlus[nbCourantesPlus++].EcritSansJokers(accPlus, croisees, s);
                fixesPlus |= pris;
                resultat = true;
            }
            if (fin && finIci[s] && LimiteOkSelon(s + i * pas, limite)) PoseSelonRack<false>(s, d, i);
        }
    }
    if (J) resultat = nbCourantesPlus != 0;
    nbCourantes_[i + 1][d] = nbCourantesPlus;
    fixesVives_[i + 1][d] = J ? fixesPlus : fixesPlus & kMasqueLibre;
    if (J) videsVives_[i + 1][d] = videsPlus;
    if (J) videsJokerVives_[i + 1][d] = videsJokerPlus;
    if (!C) {
        if (J) nbLongueurs_[i + 1][d] = 0;
        unionLongueursVives_[i + 1][d] = 0;
    }
    return resultat;
}

// The letter at depth i on an empty square when the rack alone does not cover it: tiles of
// this letter already crossed free as many rack letters, else a joker of the rack takes it.
// False when the square cannot take it.
template <bool J>
inline bool Marcheur::JokerPossible(uint32_t& jokers, uint32_t croisees, uint8_t s, int d, int l, int i, int exces) {
    // Without joker only crossed tiles of the letter can free rack letters for it. The letters
    // crossed are those of the tiles counted below, so one of them covers an excess of one.
    if (!J && !(croisees & (1u << l))) return false;
    if (!J && exces == 1) return true;
    if constexpr (J) {
        // No tile of the letter crossed either: the letter takes a joker of the rack.
        if (!(croisees & (1u << l))) {
            if (exces > 0 && !ResteJoker(jokers)) return false;
            jokers |= 1u << i;
            return true;
        }
    }
    const uint32_t bas = (1u << i) - 1;
    const uint32_t tuiles = tuilesLigne_[d][kLignes.ligne[d][s]][l] & (bas << kLignes.place[d][s]);
    if (exces > 0) {
        if (MoinsDe(tuiles, exces)) {
            if (!J || !ResteJoker(jokers)) return false;
            jokers |= 1u << i;
        }
    } else if (J && tuiles == 0) {
        jokers |= 1u << i;
    }
    return true;
}

template <bool J, int d>
inline bool Marcheur::PlaceDansSens(int l, uint8_t drapeaux, int i, uint32_t suites, Vivante* listes,
                                    bool etapeLettres, bool etapeCourantes, bool etapeLongueurs) {
    const uint32_t bitL = 1u << l;
    const uint32_t bas = (1u << i) - 1;
    const bool fin = drapeaux & kFinDeMot;
    const int li = l + 1;
    const int pas = PasDuSens(d);
    // The lists of depth i + 1, built in order, with what their squares accept there.
    // (A square goes on below exactly when one of them takes it.)
    Vivante* const courantesPlus = CourantesDe(listes, 1, d);
    Vivante* const longueursPlus = LongueursDe(listes, 1, d);
    int nbCourantesPlus = 0, nbLongueursPlus = 0;
    uint32_t fixesPlus = 0, videsPlus = 0, videsJokerPlus = 0, unionLongueursPlus = 0;
    const int plus = (i + 1) * pas;
    // (What the steps read of the walker and never change, read once: the compiler would read
    // them again after each store of a list's entry, a byte among its fields, and after each
    // word laid; with jokers that took 4-7 % of a search with one joker.)
    const uint32_t jokersMarche = J ? bitsJoker_ : 0;
    uint32_t* const jokersSens = a_.Jokers[d];
    const int limite = caseLimite_;
    auto ajouteCourante = [&](uint8_t s, uint32_t croisees) {
        const uint32_t acc = accepte_[d][s + plus];
        if constexpr (!J) {
            const uint32_t pris = Pris(acc, croisees);
            if (!(pris & suites)) return;  // (SuitesMarche)
            fixesPlus |= pris;
            courantesPlus[nbCourantesPlus++].EcritSansJokers(acc, croisees, s);
        } else {
            Vivante& suivante = courantesPlus[nbCourantesPlus];
            suivante.EcritSansJokers(acc, croisees, s);
            const uint32_t jokers = jokersSens[s];
            suivante.jokers = uint16_t(jokers);
            // (lettresFils_ read in place: a variable named here would be captured by the
            // closure in the walk without jokers too, whose code would change for nothing.)
            nbCourantesPlus += ListeSiFils(acc, lettresFils_);
            Unions(acc, croisees, fixesPlus, videsPlus);
            UnionJoker(acc, jokers, videsJokerPlus);
        }
    };
    // Accepting a square: it goes on to the next depth while a longer word fits, and the word
    // is laid when it may end here.
    auto accepteCase = [&](uint8_t s, uint32_t croisees) {
        const int t = s + i * pas;
        if (Suit<J>(d, s, i, suites)) ajouteCourante(s, croisees);
        if (fin && finPossible_[d][t] && LimiteOkSelon(t, limite)) PoseSelonRack<J>(s, d, i);
    };
    // The length squares of depth i: those built from the board, then those carried on.
    // (Inlined: a closure built for each of the many short calls cost more than its loop.)
    // (A branch per entry on whether it takes the letter. Measured against it with jokers, not
    // kept: the entries that take it found first for 64 at a time, without a branch per entry,
    // then visited by their bits, 1.00-1.05 times as long on this list, 1.04-1.13 times on the
    // current lists too; the lists are short, 3 entries a letter on average, and about half of
    // their entries take the letter.)
    auto longueur = [&](const Vivante* v, const Vivante* const fin3) __attribute__((always_inline)) {
        for (; v != fin3; ++v) {
            if (!(v->acc & bitL)) continue;
            const uint8_t s = v->s;
            const int t = s + i * pas;
            if (J) jokersSens[s] = jokersMarche;
            bool pose = true;
            // (Without joker as it always was: the two ways compile to different code, and that
            // walk's is kept as it is. Measured and not kept: the entry carrying its square's
            // depths that go on and those where a word may end, as with jokers, built with the
            // lists from the board from a mask of each line's tiles and read with the entry
            // rather than from LongMax and finPossible_, 1.01 times as long, 1.03 times on the
            // position with few placements, where the profiles' making is not paid back.)
            if (!J && i < longMax_[d][s] - 1) {
                if (!finPossible_[d][t]) {
                    ajouteCourante(s, 0);
                    pose = false;
                } else {
                    // (A length list's squares have crossed no tile: their croisees is never read.)
                    const uint32_t acc = accepte_[d][s + plus];
                    if (Pris(acc, 0) & suites) {  // (SuitesMarche)
                        Vivante& suivante = longueursPlus[nbLongueursPlus++];
                        suivante.acc = acc;
                        suivante.s = s;
                        unionLongueursPlus |= acc;
                    }
                }
            } else if (J) {
                // (With jokers the entry carries what the square's depths allow: ProfilLongueur.
                // A square that goes on only where no word below the prefix can end is left.)
                const uint32_t profil = v->croisees;
                if (profil & suites & kProfilFins) {
                    if (!((profil >> i) & 1)) {
                        ajouteCourante(s, 0);
                    } else {
                        const uint32_t acc = accepte_[d][s + plus];
                        // (A length list's entry needs no jokers: the walk's own are the square's.)
                        longueursPlus[nbLongueursPlus].EcritSansJokers(acc, profil, s);
                        nbLongueursPlus += ListeSiFils(acc, lettresFils_);
                        unionLongueursPlus |= acc;
                    }
                }
                if (fin && ((profil >> (kProfilPose + i)) & 1)) PoseSelonRack<J>(s, d, i);
                continue;
            }
            if (pose && fin && LimiteOkSelon(t, limite)) PoseSelonRack<J>(s, d, i);
        }
    };

    // 1. Squares whose first constraint is the tile at this depth, holding this letter.
    if (etapeLettres) {
        const uint8_t* suivant = a_.Suivant[d][i];
        for (uint8_t s = a_.AncresLettre[d][i][l]; s != kAucuneCase; s = suivant[s]) {
            if (J) jokersSens[s] = jokersMarche & bas;
            accepteCase(s, bitL);
        }
    }
    // 2. Squares that took the prefix so far.
    if (etapeCourantes) {
        const int exces = int(cr_.utilise[li]) - int(cr_.dispo[li]);
        const bool compte = exces > 0 || (J && ((bitsJoker_ >> i) & 1));
        const Vivante* v = CourantesDe(listes, 0, d);
        const Vivante* const fin2 = v + nbCourantes_[i][d];
        for (; v != fin2; ++v) {
            const uint32_t acc = v->acc;
            if (!(acc & bitL)) continue;
            const uint8_t s = v->s;
            if constexpr (J) {
                // (The square's jokers come with its entry; the table has them for the steps
                // below, which read them there.)
                uint32_t jokers = v->jokers;
                if (compte && !(acc & kOccupee) && !JokerPossible<J>(jokers, v->croisees, s, d, l, i, exces)) continue;
                jokersSens[s] = jokers;
            } else if (compte && !(acc & kOccupee) && !JokerPossible<J>(jokersSens[s], v->croisees, s, d, l, i, exces)) {
                continue;
            }
            accepteCase(s, v->croisees | (acc & kOccupee ? bitL : 0));
        }
    }
    // 3. Squares whose first constraint is the empty square at this depth; the prefix comes
    // whole from the rack. Those that go on over an empty square join the length list of the
    // next depth, after the squares built there from the board.
    if (etapeLongueurs) {
        // (Without jokers each list is scanned only when one of its squares takes the letter.
        // Measured against the scan of the list built from the board, not kept: its entries that
        // take each letter kept as a mask of up to 64 bits, worked out at the list's first
        // reading for the letter and visited by their bits, 1.00 times as long with jokers, where
        // a fifth of the entries read take the letter, 1.01-1.03 times without.)
        if (J || (unionLongueursBase_[d][i] & bitL))
            longueur(longueursBase_[d][i], longueursBase_[d][i] + nbLongueursBase_[d][i]);
        if (J || (unionLongueursVives_[i][d] & bitL))
            longueur(LongueursDe(listes, 0, d), LongueursDe(listes, 0, d) + nbLongueurs_[i][d]);
    }
    nbCourantes_[i + 1][d] = nbCourantesPlus;
    nbLongueurs_[i + 1][d] = nbLongueursPlus;
    fixesVives_[i + 1][d] = J ? fixesPlus : fixesPlus & kMasqueLibre;
    if (J) videsVives_[i + 1][d] = videsPlus;
    // (Without jokers the next depth reads neither the jokers' union nor the occupied bit of
    // this one.)
    if (J) videsJokerVives_[i + 1][d] = videsJokerPlus;
    unionLongueursVives_[i + 1][d] = J ? unionLongueursPlus & kMasqueLibre : unionLongueursPlus;
    return (nbCourantesPlus | nbLongueursPlus) != 0;
}
}  // namespace KB_VERSION_MARCHE
}  // namespace zozodurad::marche
