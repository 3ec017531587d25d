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
            uint32_t courantes = fixesVives_[i][d] | (videsVives_[i][d] & lettresTirage_);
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
        // Without joker, what the squares take depends on the rack only through its letters.
        uint32_t courantes = fixesVives_[i][d] | (videsVives_[i][d] & lettresTirage_);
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
    }
    const uint32_t bas = (1u << i) - 1;
    const bool plusProfond = i + 1 < profondeurBornee_;
    // (When every child may follow, as often with many letters to lay, the ranks are 0, 1...)
    const bool tous = possibles == lettres;
    uint32_t rang = 0;
    for (uint32_t reste = possibles; reste != 0; reste &= reste - 1) {
        const int l = std::countr_zero(reste);
        const uint64_t e = noeuds_[noeud + (tous ? rang++ : RangLettre(lettres, l))];
        const int li = l + 1;
        // lettresTirage_ holds the letters the rack still has.
        if (++cr_.utilise[li] == cr_.dispo[li]) lettresTirage_ &= ~(1u << l);
        if (J) bitsJoker_ &= bas;
        bool duTirage = cr_.utilise[li] <= cr_.dispo[li];
        if (J && !duTirage && cr_.dispo[0] > cr_.utilise[0]) {
            ++cr_.utilise[0];
            bitsJoker_ |= 1u << i;
            duTirage = true;
        }
        const bool toutTirage = parentTirage && duTirage;
        const uint8_t drapeaux = uint8_t((e & kFormeFinDeMot ? kFinDeMot : 0) | (toutTirage ? kToutTirage : 0));
        mot_[i] = char('A' + l);
        ++numeroMot_;
        const uint32_t lettresFils = uint32_t(e >> 32);
        if constexpr (U == 0) {
            const bool vivant = PlaceAuxAncrages<J>(l, drapeaux, i, SuitesMarche<J>(e, i));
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
            const uint32_t vivants = PlaceCourantesSeules<J, U>(l, drapeaux, i, SuitesMarche<J>(e, i));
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
        if (cr_.utilise[li]-- == cr_.dispo[li]) lettresTirage_ |= 1u << l;
        if (J && ((bitsJoker_ >> i) & 1)) --cr_.utilise[0];
    }
}

// Filters the start squares for the letter just added at depth i, builds the lists of depth
// i + 1 and lays the words that end here; true when some square can go one square deeper.
// (The direction is a constant of each instance: the walk's tables are then reached at fixed
// offsets, which keeps the many short calls cheap.)
template <bool J>
inline bool Marcheur::PlaceAuxAncrages(int l, uint8_t drapeaux, int i, uint32_t suites) {
    const bool travers = PlaceAuxAncragesSens<J, kHorizontal>(l, drapeaux, i, suites);
    const bool bas = PlaceAuxAncragesSens<J, kVertical>(l, drapeaux, i, suites);
    return travers || bas;
}

template <bool J, int U>
inline void Marcheur::DescendCourantes(uint32_t noeud, uint32_t lettres, int i) {
    if constexpr (!J && U != 3) {
        constexpr int d = U == 1 << kHorizontal ? kHorizontal : kVertical;
        if (nbCourantes_[i][d] == 1) {
            ProfondeurUneCase<d>(noeud, lettres, i, Courantes(i, d)[0]);
            return;
        }
    } else if constexpr (U != 3) {
        constexpr int d = U == 1 << kHorizontal ? kHorizontal : kVertical;
        if (nbCourantes_[i][d] == 1) {
            const uint32_t possibles = PossiblesCourantes<J, U>(i) & lettres;
            if (possibles != 0) ProfondeurUneCaseJokers<d>(noeud, lettres, possibles, i, Courantes(i, d)[0]);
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
    const bool finPossible = finPossible_[d][t] && LimiteOk(t);
    uint32_t& jokers = a_.Jokers[d][v.s];
    const bool tous = possibles == lettres;
    uint32_t rang = 0;
    for (uint32_t reste = possibles; reste != 0; reste &= reste - 1) {
        const int l = std::countr_zero(reste);
        const uint64_t e = noeuds_[noeud + (tous ? rang++ : RangLettre(lettres, l))];
        const int li = l + 1;
        if (++cr_.utilise[li] == cr_.dispo[li]) lettresTirage_ &= ~(1u << l);
        bitsJoker_ &= bas;
        if (cr_.utilise[li] > cr_.dispo[li] && cr_.dispo[0] > cr_.utilise[0]) {
            ++cr_.utilise[0];
            bitsJoker_ |= 1u << i;
        }
        mot_[i] = char('A' + l);
        ++numeroMot_;
        jokers &= bas;
        const int exces = int(cr_.utilise[li]) - int(cr_.dispo[li]);
        const bool compte = exces > 0 || ((bitsJoker_ >> i) & 1);
        if (occupee || !compte || JokerPossible<true>(jokers, v.croisees, v.s, d, l, i, exces)) {
            // (The letters below are those of the square as its list of the next depth would
            // have them, before the word ending here is laid.)
            uint32_t possiblesFils = 0;
            const uint32_t lettresFils = uint32_t(e >> 32);
            Vivante plus{};
            if (Suit<true>(d, v.s, i, SuitesMarche<true>(e, i)) && plusProfond && lettresFils != 0) {
                plus = {accepte_[d][t + pas], v.croisees | (occupee ? 1u << l : 0u), v.s};
                possiblesFils = LettresUneCaseJokers<d>(i + 1, plus) & lettresFils;
            }
            if ((e & kFormeFinDeMot) && finPossible) PoseSelonRack<true>(v.s, d, i);
            if (possiblesFils != 0)
                ProfondeurUneCaseJokers<d>(uint32_t(e) & kFormeFils, lettresFils, possiblesFils, i + 1, plus);
        }
        if (cr_.utilise[li]-- == cr_.dispo[li]) lettresTirage_ |= 1u << l;
        if ((bitsJoker_ >> i) & 1) --cr_.utilise[0];
    }
}

// ProfondeurForme and PlaceCourantes for a walk without jokers past the rack, with one square v
// of direction d left at depth i (what it accepts there, the letters of the tiles it crossed).
template <int d>
inline void Marcheur::ProfondeurUneCase(uint32_t noeud, uint32_t lettres, int i, Vivante v) {
    // The letters the square takes: its tile's, or on an empty square those of the rack and of
    // the tiles crossed.
    const bool occupee = (v.acc & kOccupee) != 0;
    uint32_t possibles = (occupee ? v.acc & kMasqueLibre : v.acc & (v.croisees | lettresTirage_)) & lettres;
    if (filtre_ && i < longueurFiltre_) {
        const char c = majFiltre_[i];
        possibles &= (c >= 'A' && c <= 'Z') ? 1u << (c - 'A') : 0;
    }
    if (possibles == 0) return;
    const int pas = PasDuSens(d);
    const int t = v.s + i * pas;
    // Whether the square goes on below the prefix, and the word may end on it.
    const bool suit = Suit<false>(d, v.s, i, 0) && i + 1 < profondeurBornee_;
    const bool finPossible = finPossible_[d][t] && LimiteOk(t);
    const uint32_t accPlus = suit ? accepte_[d][t + pas] : 0;
    const bool tous = possibles == lettres;
    uint32_t rang = 0;
    const uint32_t tirage = lettresTirage_;  // (put back whole after each letter)
    for (uint32_t reste = possibles; reste != 0; reste &= reste - 1) {
        const int l = std::countr_zero(reste);
        const uint64_t e = noeuds_[noeud + (tous ? rang++ : RangLettre(lettres, l))];
        const int li = l + 1;
        if (++cr_.utilise[li] == cr_.dispo[li]) lettresTirage_ &= ~(1u << l);
        mot_[i] = char('A' + l);
        ++numeroMot_;
        // On an empty square a letter the rack no longer covers needs a tile of it crossed.
        const int exces = int(cr_.utilise[li]) - int(cr_.dispo[li]);
        uint32_t jokers = 0;
        if (occupee || exces <= 0 || JokerPossible<false>(jokers, v.croisees, v.s, d, l, i, exces)) {
            if ((e & kFormeFinDeMot) && finPossible) PoseSelonRack<false>(v.s, d, i);
            const uint32_t lettresFils = uint32_t(e >> 32);
            if (suit && lettresFils != 0)
                ProfondeurUneCase<d>(uint32_t(e) & kFormeFils, lettresFils, i + 1,
                                     {accPlus, v.croisees | (occupee ? 1u << l : 0u), v.s});
        }
        --cr_.utilise[li];
        lettresTirage_ = tirage;
    }
}

// Past the rack: only the current lists of the directions in U. (With one direction its list
// takes every letter walked; with two, a direction that does not take it is left.)
template <bool J, int U>
inline uint32_t Marcheur::PlaceCourantesSeules(int l, uint8_t drapeaux, int i, uint32_t suites) {
    const uint32_t bitL = 1u << l;
    uint32_t vivants = 0;
    if constexpr (((U >> kHorizontal) & 1) != 0)
        if (U != 3 || (unionCourantes_[i][kHorizontal] & bitL) != 0)
            vivants = uint32_t(PlaceCourantes<J, kHorizontal, true>(l, drapeaux, i, suites)) << kHorizontal;
    if constexpr (((U >> kVertical) & 1) != 0)
        if (U != 3 || (unionCourantes_[i][kVertical] & bitL) != 0)
            vivants |= uint32_t(PlaceCourantes<J, kVertical, true>(l, drapeaux, i, suites)) << kVertical;
    return vivants;
}

// The length lists take part when the word so far comes whole from the rack and is shorter
// than it (drapeaux & kToutTirage, i < taille_). Their union already says so for the letter:
// Possibles leaves it empty unless the prefix before came from the rack and i < taille_, and
// keeps only the letters the rack (or a free joker) still covers, which are those that leave
// the word whole from the rack.
template <bool J, int d>
inline bool Marcheur::PlaceAuxAncragesSens(int l, uint8_t drapeaux, int i, uint32_t suites) {
    const uint32_t bitL = 1u << l;
    if (!(unionTout_[i][d] & bitL)) {
        // No start square of this direction takes the letter: the next lists are empty.
        nbCourantes_[i + 1][d] = 0;
        // (Without jokers a length list is read only when its union takes the letter.)
        if (J) nbLongueurs_[i + 1][d] = 0;
        if (J) fixesVives_[i + 1][d] = videsVives_[i + 1][d] = videsJokerVives_[i + 1][d] = 0;
        else fixesVives_[i + 1][d] = videsVives_[i + 1][d] = 0;
        unionLongueursVives_[i + 1][d] = 0;
        return false;
    }
    const bool lettres = (unionLettres_[i][d] & bitL) != 0;
    const bool longueurs = (unionLongueurs_[i][d] & bitL) != 0;
    if (!lettres && !longueurs) return PlaceCourantes<J, d>(l, drapeaux, i, suites);
    return PlaceDansSens<J, d>(l, drapeaux, i, suites, lettres, (unionCourantes_[i][d] & bitL) != 0, longueurs);
}

// The most frequent case, only the current list of the direction takes the letter: the same
// as PlaceDansSens with its first and third steps left out.
template <bool J, int d, bool C>
inline bool Marcheur::PlaceCourantes(int l, uint8_t drapeaux, int i, uint32_t suites) {
    bool resultat = false;
    const uint32_t bitL = 1u << l;
    const uint32_t bas = (1u << i) - 1;
    const int pas = PasDuSens(d);
    const int exces = int(cr_.utilise[l + 1]) - int(cr_.dispo[l + 1]);
    const bool compte = exces > 0 || (J && ((bitsJoker_ >> i) & 1));
    uint32_t* jokers = a_.Jokers[d];
    Vivante* const courantesPlus = Courantes(i + 1, d);
    int nbCourantesPlus = 0;
    uint32_t fixesPlus = 0, videsPlus = 0, videsJokerPlus = 0;
    const Vivante* v = Courantes(i, d);
    const Vivante* const fin2 = v + nbCourantes_[i][d];
    for (; v != fin2; ++v) {
        const uint32_t acc = v->acc;
        if (!(acc & bitL)) continue;
        const uint8_t s = v->s;
        if (J) jokers[s] &= bas;
        if (compte && !(acc & kOccupee) && !JokerPossible<J>(jokers[s], v->croisees, s, d, l, i, exces)) continue;
        const int t = s + i * pas;
        if (Suit<J>(d, s, i, suites)) {
            const uint32_t accPlus = accepte_[d][t + pas];
            const uint32_t croisees = v->croisees | (acc & kOccupee ? bitL : 0);
            courantesPlus[nbCourantesPlus++] = {accPlus, croisees, s};
            Unions(accPlus, croisees, fixesPlus, videsPlus);
            if (J) UnionJoker(accPlus, jokers[s], videsJokerPlus);
            resultat = true;
        }
        if ((drapeaux & kFinDeMot) && finPossible_[d][t] && LimiteOk(t)) PoseSelonRack<J>(s, d, i);
    }
    nbCourantes_[i + 1][d] = nbCourantesPlus;
    fixesVives_[i + 1][d] = fixesPlus;
    videsVives_[i + 1][d] = videsPlus;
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
inline bool Marcheur::PlaceDansSens(int l, uint8_t drapeaux, int i, uint32_t suites, bool etapeLettres,
                                    bool etapeCourantes, bool etapeLongueurs) {
    bool resultat = false;
    const uint32_t bitL = 1u << l;
    const uint32_t bas = (1u << i) - 1;
    const bool fin = drapeaux & kFinDeMot;
    const int li = l + 1;
    const int pas = PasDuSens(d);
    const uint8_t* longMax = a_.LongMax[d];
    uint32_t* jokers = a_.Jokers[d];
    const uint32_t* accepte = accepte_[d];
    const bool* finPossible = finPossible_[d];
    // The lists of depth i + 1, built in order, with what their squares accept there.
    Vivante* const courantesPlus = Courantes(i + 1, d);
    Vivante* const longueursPlus = Longueurs(i + 1, d);
    int nbCourantesPlus = 0, nbLongueursPlus = 0;
    uint32_t fixesPlus = 0, videsPlus = 0, videsJokerPlus = 0, unionLongueursPlus = 0;
    const int plus = (i + 1) * pas;
    auto ajouteCourante = [&](uint8_t s, uint32_t croisees) {
        const uint32_t acc = accepte[s + plus];
        courantesPlus[nbCourantesPlus++] = {acc, croisees, s};
        Unions(acc, croisees, fixesPlus, videsPlus);
        if (J) UnionJoker(acc, jokers[s], videsJokerPlus);
    };
    // Accepting a square: it goes on to the next depth while a longer word fits, and the word
    // is laid when it may end here.
    auto accepteCase = [&](uint8_t s, uint32_t croisees) {
        const int t = s + i * pas;
        if (Suit<J>(d, s, i, suites)) {
            ajouteCourante(s, croisees);
            resultat = true;
        }
        if (fin && finPossible[t] && LimiteOk(t)) PoseSelonRack<J>(s, d, i);
    };
    // The length squares of depth i: those built from the board, then those carried on.
    // (Inlined: a closure built for each of the many short calls cost more than its loop.)
    auto longueur = [&](const Vivante* v, const Vivante* const fin3) __attribute__((always_inline)) {
        for (; v != fin3; ++v) {
            if (!(v->acc & bitL)) continue;
            const uint8_t s = v->s;
            const int t = s + i * pas;
            if (J) jokers[s] = bitsJoker_;
            bool pose = true;
            // (Without joker as it always was: the two ways compile to different code, and that
            // walk's is kept as it is.)
            if (!J && i < longMax[s] - 1) {
                resultat = true;
                if (!finPossible[t]) {
                    ajouteCourante(s, 0);
                    pose = false;
                } else {
                    // (A length list's squares have crossed no tile: their croisees is never read.)
                    const uint32_t acc = accepte[s + plus];
                    Vivante& suivante = longueursPlus[nbLongueursPlus++];
                    suivante.acc = acc;
                    suivante.s = s;
                    unionLongueursPlus |= acc;
                }
            } else if (J && i < longMax[s] - 1) {
                // (A square that goes on only where no word below the prefix can end is left.)
                const bool suit = Suit<J>(d, s, i, suites);
                resultat |= suit;
                if (!finPossible[t]) {
                    if (suit) ajouteCourante(s, 0);
                    pose = false;
                } else if (suit) {
                    const uint32_t acc = accepte[s + plus];
                    longueursPlus[nbLongueursPlus++] = {acc, 0, s};
                    unionLongueursPlus |= acc;
                }
            }
            if (pose && fin && LimiteOk(t)) PoseSelonRack<J>(s, d, i);
        }
    };

    // 1. Squares whose first constraint is the tile at this depth, holding this letter.
    if (etapeLettres) {
        const uint8_t* suivant = a_.Suivant[d][i];
        for (uint8_t s = a_.AncresLettre[d][i][l]; s != kAucuneCase; s = suivant[s]) {
            if (J) jokers[s] = bitsJoker_ & bas;
            accepteCase(s, bitL);
        }
    }
    // 2. Squares that took the prefix so far.
    if (etapeCourantes) {
        const int exces = int(cr_.utilise[li]) - int(cr_.dispo[li]);
        const bool compte = exces > 0 || (J && ((bitsJoker_ >> i) & 1));
        const Vivante* v = Courantes(i, d);
        const Vivante* const fin2 = v + nbCourantes_[i][d];
        for (; v != fin2; ++v) {
            const uint32_t acc = v->acc;
            if (!(acc & bitL)) continue;
            const uint8_t s = v->s;
            if (J) jokers[s] &= bas;
            if (compte && !(acc & kOccupee) && !JokerPossible<J>(jokers[s], v->croisees, s, d, l, i, exces)) continue;
            accepteCase(s, v->croisees | (acc & kOccupee ? bitL : 0));
        }
    }
    // 3. Squares whose first constraint is the empty square at this depth; the prefix comes
    // whole from the rack. Those that go on over an empty square join the length list of the
    // next depth, after the squares built there from the board.
    if (etapeLongueurs) {
        // (Without jokers each list is scanned only when one of its squares takes the letter.)
        if (J || (unionLongueursBase_[d][i] & bitL))
            longueur(longueursBase_[d][i], longueursBase_[d][i] + nbLongueursBase_[d][i]);
        if (J || (unionLongueursVives_[i][d] & bitL))
            longueur(Longueurs(i, d), Longueurs(i, d) + nbLongueurs_[i][d]);
    }
    nbCourantes_[i + 1][d] = nbCourantesPlus;
    nbLongueurs_[i + 1][d] = nbLongueursPlus;
    fixesVives_[i + 1][d] = fixesPlus;
    videsVives_[i + 1][d] = videsPlus;
    // (Without jokers the next depth reads neither the jokers' union nor the occupied bit of
    // this one.)
    if (J) videsJokerVives_[i + 1][d] = videsJokerPlus;
    unionLongueursVives_[i + 1][d] = J ? unionLongueursPlus & kMasqueLibre : unionLongueursPlus;
    return resultat;
}
}  // namespace KB_VERSION_MARCHE
}  // namespace zozodurad::marche
