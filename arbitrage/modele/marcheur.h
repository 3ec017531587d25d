#pragma once
// The walker of the move engine: one walk of the word graph over the board's start squares and
// the rack counts, which lays every word it completes and hands each placement to the recording
// session. Its parts: the walk over the start-square lists (marche.cpp, marche_jokers.cpp with
// jokers on the rack, their steps by depth in marche_profondeur.h), the first move's walk
// (premier_coup.cpp), the laying of a word with jokers and its joker arrangements
// (arrangements_jokers.cpp), what the recording does with one placement (enregistrement_placements.cpp);
// the laying without joker, which every walk without jokers calls at each word, is in marche.cpp
// and its recording here.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __AVX2__
#include <immintrin.h>
#endif

#include "arbitrage/modele/enregistrement.h"
#include "arbitrage/modele/forme_graphe.h"
#include "arbitrage/modele/generateur.h"

// The walk is built once for every x86-64 processor and, where the compiler can, once more for
// those of level x86-64-v3 (CMakeLists.txt); each build has its names in its own namespace,
// which KB_VERSION_MARCHE names, and version_marche.cpp chooses one at the first search.
#ifndef KB_VERSION_MARCHE
#error "KB_VERSION_MARCHE names the build of the walk (CMakeLists.txt)"
#endif

namespace zozodurad::marche {
inline namespace KB_VERSION_MARCHE {

// The walk of a search opened on `m`'s session `s` over graph `graphe` and its form.
void Parcourt(Moteur& m, Moteur::Session& s, const uint8_t* graphe, const FormeGraphe& forme);

inline constexpr uint8_t kFinDeMot = 2;    // flags of a prefix: the node ends a word
inline constexpr int kMaxNouvelles = 10;   // new tiles of one placement (rack size at most 10)

inline bool EstMinuscule(char c) { return c >= 'a' && c <= 'z'; }

// The set bits of each 9-bit value (Marcheur::RangLettre).
struct BitsNeuf {
    uint8_t n[512];
    constexpr BitsNeuf() : n() {
        for (int x = 1; x < 512; ++x) n[x] = uint8_t(n[x >> 1] + (x & 1));
    }
};
inline constexpr BitsNeuf kBitsNeuf{};

// How a placement without joker of an ordinary search of the move is recorded: in the move's
// results, only counted (ModeRecherche::brut), or after the check for duplicates ("7 sur 8").
enum class Voie { Ordinaire, Brute, Dedoublonnee };

class Marcheur {
public:
    Marcheur(Moteur& m, Moteur::Session& s, const uint8_t* graphe, const FormeGraphe& forme)
        : m_(m), g_(m.grille), a_(m.ancres), cr_(m.comptes), s_(s), graphe_(graphe),
          noeuds_(forme.Noeuds()), lettresRacine_(forme.LettresRacine()),
          taille_(s.regles.tailleTirage), maxPlacees_(s.regles.maxPlacees), pile_(s.pile.get()) {
        if (s.mode == Moteur::Session::Mode::Mot) {
            filtre_ = m.filtreMot;
            longueurFiltre_ = int(strnlen(filtre_, kTailleFiltreMot));
            for (int i = 0; i < longueurFiltre_; ++i)
                if (filtre_[i] >= 'a' && filtre_[i] <= 'z') majFiltre_[i] = char(filtre_[i] - 'a' + 'A');
                else majFiltre_[i] = filtre_[i];
        } else if (s.mode == Moteur::Session::Mode::Selective) {
            filtre_ = m.critere.prefixe;
            longueurFiltre_ = std::clamp(m.critere.longueurPrefixe, 0, kTailleFiltreMot - 1);
            std::memcpy(majFiltre_, filtre_, size_t(longueurFiltre_));
            motBorne_ = m.critere.justeLeMot;
        }
        if (s.mode == Moteur::Session::Mode::Mot) motBorne_ = true;
        profondeurBornee_ = motBorne_ ? std::min(longueurFiltre_, int(kTailleGrille)) : kTailleGrille;
        const ModeRecherche& r = s.recherche;
        varianteAutorisee_ = s.mode == Moteur::Session::Mode::Selective ||
                             !(r.benjamins || r.prolongements || r.topDesTops);
        brut_ = s.mode == Moteur::Session::Mode::Coup && r.brut;
        for (int x = 1; x < kNbLettres; ++x) valeurCar_['A' + x - 1] = s.regles.valeurs[x];
        for (int b = 0; b < kNbBonus; ++b) {
            const int n = s.regles.bonusLongueur[b];
            if (s.regles.bonusActif[b] && n >= 0 && n <= kTailleGrille) {
                bonus_[n] += s.regles.bonusValeur[b];
                avecBonus_[n] = true;
            }
        }
        // (The rack is only compared with the remainder in a top of tops "AVEC le reliquat".)
        const bool reliquat = s.testReliquat && r.topDesTops && r.avecReliquat;
        simple_ = s.mode == Moteur::Session::Mode::Coup && !s.direct && !reliquat &&
                  !((r.benjamins || r.prolongements) && r.receveur);
    }

    void Lance();

private:
    static constexpr uint32_t kOccupee = 1u << 31;

    // ---- The walk over the start-square lists (marche.cpp, its steps in marche_profondeur.h).
    // (PlaceAuxAncrages and the steps below it are inlined into ProfondeurForme, their one caller:
    // a call for each letter and direction would cost more than most of them do. Measured and not
    // kept, without jokers: the general step (PlaceDansSens) alone out of line, which leaves
    // ProfondeurForme fewer values to keep on the stack, 1.05-1.12 times as long.)
    //
    // U, the part of the walk: 0 for a prefix that comes whole from the rack, which may meet
    // start squares of every list; past it (a letter taken from a tile on the way), only the
    // squares of the current lists go on, and U names the directions that still have some (bit
    // d: direction d). The walk there reads and writes only what those lists need, for those
    // directions; a direction whose current list empties is left for the rest of the prefix.
    // Without jokers, once a few squares are left (ProfondeurCases) or one (ProfondeurUneCase),
    // the walk goes on from those squares alone, without lists.
    inline void LanceListes();
    // (LanceListes' reading of the board, square by square.)
    template <int... C>
    [[gnu::always_inline]] inline void LitLigne(int t, bool& horsJeu, std::integer_sequence<int, C...>);
    [[gnu::always_inline]] inline void LitCase(int t, bool& horsJeu);
    // The walk from the root with jokers on the rack (marche_jokers.cpp).
    void MarcheAvecJokers();
    template <bool J>
    inline uint32_t Possibles(int i, bool parentTirage);
    template <bool J, int U>
    inline uint32_t PossiblesCourantes(int i);
    template <bool J>
    [[gnu::always_inline]] inline void DescendForme(uint32_t noeud, uint32_t lettres, int i, bool parentTirage);
    template <bool J, int U>
    inline void ProfondeurForme(uint32_t noeud, uint32_t lettres, uint32_t possibles, int i, bool parentTirage);
    template <bool J>
    [[gnu::always_inline]] inline bool PlaceAuxAncrages(int l, uint8_t drapeaux, int i, uint32_t suites, Vivante* listes);
    // Past the rack, one square left in one direction (the usual end of a prefix): the walk goes
    // on from that square alone, kept in its arguments instead of lists.
    template <int d>
    inline void ProfondeurUneCase(uint64_t entree, uint32_t possibles, int i, uint32_t croisees, uint8_t s);
    inline uint32_t LettresUneCase(uint32_t acc, uint32_t croisees, uint32_t tirage, uint32_t lettres, int i) const;
    // The same in a walk with jokers (`possibles`: the letters of `lettres` the square takes,
    // never none).
    // Past the rack without jokers, a few squares left (at most kMaxCasesSeules, of either
    // direction): the walk goes on from them alone, kept on the stack instead of lists; what one
    // accepts at the depth, the rack's letters among the tiles it crossed, its start square and
    // direction, and the depth below which it stops (Suit, the word filter's bound). (Measured
    // and not kept: 4 or 10 squares, the same instructions within 0.01 % on the mid-board
    // positions, where lists of 5 to 10 squares past the rack are rare.)
    static constexpr int kMaxCasesSeules = 6;
    struct CaseSeule {
        uint32_t acc;
        uint32_t croisees;
        uint8_t s;
        uint8_t d;
        uint8_t fin;
    };
    inline void ProfondeurCases(uint64_t entree, uint32_t possibles, int i, const CaseSeule* cases, int n);
    template <int d>
    inline void ProfondeurUneCaseJokers(uint32_t noeud, uint32_t lettres, uint32_t possibles, int i, Vivante v);
    template <int d>
    inline uint32_t LettresUneCaseJokers(int i, const Vivante& v) const;
    // The walk past the rack below a node of depth i - 1 for the directions of U: one square
    // left by ProfondeurUneCase (or ProfondeurUneCaseJokers), else by ProfondeurForme.
    template <bool J, int U>
    [[gnu::always_inline]] inline void DescendCourantes(uint32_t noeud, uint32_t lettres, int i);
    // Past the rack: the directions of U where some square goes on to depth i + 1.
    template <bool J, int U>
    [[gnu::always_inline]] inline uint32_t PlaceCourantesSeules(int l, uint8_t drapeaux, int i, uint32_t suites,
                                                                Vivante* listes);
    template <bool J, int d>
    [[gnu::always_inline]] inline bool PlaceAuxAncragesSens(int l, uint8_t drapeaux, int i, uint32_t suites,
                                                            Vivante* listes);
    // (C: past the rack, where the length lists of the next depth are never read.)
    template <bool J, int d, bool C = false>
    [[gnu::always_inline]] inline bool PlaceCourantes(int l, uint8_t drapeaux, int i, uint32_t suites, Vivante* listes);
    template <bool J>
    inline bool JokerPossible(uint32_t& jokers, uint32_t croisees, uint8_t s, int d, int l, int i, int exces);
    template <bool J, int d>
    [[gnu::always_inline]] inline bool PlaceDansSens(int l, uint8_t drapeaux, int i, uint32_t suites, Vivante* listes,
                                                     bool etapeLettres, bool etapeCourantes, bool etapeLongueurs);

    // Whether start square s of direction d goes on below the prefix of depth i (`suites`:
    // SuitesMarche): while a longer word fits and, in a walk with jokers, only when one of the
    // words below, by their lengths, may end on the square's line, within its longest word and
    // not right before a tile. (The walk would go on to no placement otherwise. A walk with
    // jokers goes on from many prefixes to few placements; without, most squares pass and the
    // test would cost more than it spares: there the steps test instead, with what the square
    // takes at the next depth in hand, whether it takes a letter of the node's children.)
    template <bool J>
    bool Suit(int d, uint8_t s, int i, uint32_t suites) const {
        if constexpr (!J) {
            return i < longMax_[d][s] - 1;
        } else {
            return (finsCase_[d][s] & suites) != 0;
        }
    }
    // What the steps of the walk know of the words below the node of entry e, for a prefix of
    // depth i. With jokers, the lengths as Suit<true> reads them: by the word's whole length as
    // finsCase_ has them (bit i + 1 + j for a word j + 1 letters longer, and bits i + 9 on when
    // SuitesDe says that a word 9 letters longer or more ends below), worked out once per letter,
    // not per square. Without, the letters of the node's children: a square goes on to the next
    // depth only when it takes one of them there (it would lead to no placement otherwise).
    template <bool J>
    static uint32_t SuitesMarche(uint64_t e, int i) {
        if constexpr (!J) {
            return uint32_t(e >> 32);
        } else {
            const uint32_t suites = SuitesDe(e);
            return (suites | (0u - (suites >> 8)) << 8) << (i + 1);
        }
    }
    void FinsDesCases();
    // With jokers, what a length list's entry keeps in its `croisees` (a length square has
    // crossed no tile): its start square's profile, the same at every depth, in which bit j of
    // the low half is finsCase_'s (a word of j + 1 letters may end, so the walk goes on at depth j
    // to the length list, else to the current list) and bit kProfilPose + j, the word is laid when
    // it ends at depth j (no longer word fits or one may end there, past the limit square).
    static constexpr uint32_t kProfilFins = 0xffff;
    static constexpr int kProfilPose = 16;
    uint32_t ProfilLongueur(int d, int s) const;
    void ProfilsDesLongueurs();  // (marche_jokers.cpp)
    void PrepareAvecJokers();  // (arrangements_jokers.cpp)
    void TuilesDesLignes();    // (arrangements_jokers.cpp)
    void GardeLesArrangements(int jokersMin);

    // The lists of depth j: the current list of direction d (squares that took the prefix so far)
    // and the squares the walk added to the length list of that depth.
    // (Read from a table of their places: the walk asks for them at every letter.)
    Vivante* Courantes(int j, int d) const { return listes_[j][d][0]; }
    Vivante* Longueurs(int j, int d) const { return listes_[j][d][1]; }
    // The same k depths below those whose lists start at `listes` (Courantes(j, kHorizontal)),
    // where the walk has that place at hand: the lists lie in pile_ by depth, direction, then
    // current and length list.
    static Vivante* CourantesDe(Vivante* listes, int k, int d) { return listes + (k * 4 + d * 2) * kNbCases; }
    static Vivante* LongueursDe(Vivante* listes, int k, int d) { return CourantesDe(listes, k, d) + kNbCases; }

    // Adds a square of a current list, what it accepts and the letters of the tiles crossed before
    // it, to the unions of its list.
    static void Unions(uint32_t acc, uint32_t croisees, uint32_t& fixes, uint32_t& vides) {
        if (acc & kOccupee) {
            fixes |= acc & kMasqueLibre;
        } else {
            fixes |= acc & croisees;
            vides |= acc;
        }
    }

    // With jokers, a square written at the end of a list of the next depth stays listed (1, else
    // 0 to add to the list's count) only when what it accepts there, acc, takes one of the
    // letters `fils` of the node's children: else no word below the prefix goes over it.
    // (About a fifth of the squares listed with one joker on the benchmark's board with jokers
    // on it, 6-7 % on the others. Without a branch: a test before the entry is written, measured
    // and not kept, took 1.01-1.03 times as long.) Its share of the list's unions may stay: they
    // are read for the node's children only.
    static int ListeSiFils(uint32_t acc, uint32_t fils) { return int((acc & fils) != 0); }

    // Adds an empty square of a current list of the next depth that still has a joker of the rack
    // (its jokers so far `jokers`, written before it is listed) to the union of what those accept.
    void UnionJoker(uint32_t acc, uint32_t jokers, uint32_t& videsJoker) const {
        if (!(acc & kOccupee) && ResteJoker(jokers)) videsJoker |= acc;
    }

    // The rank of letter l among the letters of `lettres` (how many come before it): the
    // processor's bit count where the build has one (x86-64-v3), else read from a table of the
    // set bits of 9-bit values. The walks ask for it at most letters.
    static uint32_t RangLettre(uint32_t lettres, int l) {
        const uint32_t x = lettres & ((1u << l) - 1);  // (26 bits at most)
#ifdef __POPCNT__
        return uint32_t(std::popcount(x));
#else
        return uint32_t(kBitsNeuf.n[x & 511]) + kBitsNeuf.n[(x >> 9) & 511] + kBitsNeuf.n[x >> 18];
#endif
    }

    // Set bits of x (a letter mask; without relying on a population-count instruction).
    static uint32_t NbLettres(uint32_t x) {
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        return (((x + (x >> 4)) & 0x0f0f0f0fu) * 0x01010101u) >> 24;
    }

    // Without jokers, the letters a square of a current list that accepts `acc` takes with the
    // rack as it is: its tile's (with kOccupee), or on an empty square those the rack holds and
    // those of the tiles the word crossed (croisees).
    uint32_t Pris(uint32_t acc, uint32_t croisees) const {
        return acc & (croisees | lettresTirage_ | uint32_t(int32_t(acc) >> 31));
    }

    // The depth below which start square s of direction d goes on, without jokers past the rack:
    // its longest word's, or the word filter's bound.
    int FinDeCase(int d, int s) const { return std::min(int(longMax_[d][s]) - 1, profondeurBornee_ - 1); }

    bool LimiteOk(int t) const { return LimiteOkSelon(t, caseLimite_); }
    // The same with the limit square read once by the caller.
    static bool LimiteOkSelon(int t, int limite) { return limite < 0 || t > limite; }

    // ---- The first move (premier_coup.cpp): the empty board, its centre marked across, every other square free.
    // There the start squares are those of the centre's row from (rack size - 1) squares before
    // the centre (or the row's start) up to it, every one of them takes any letter and a word may end anywhere, so the
    // walk of the lists comes down to the rack's words: a prefix goes one letter deeper while it
    // is shorter than the rack, and each word is laid at each column that puts it over the
    // centre, from left to right (the order of the lists: the square whose first constraint is
    // the centre at this depth, then those carried on from shorter prefixes, leftmost first).
    static constexpr int kLigneCentre = kCaseCentre / kTailleGrille;
    static constexpr int kColonneCentre = kCaseCentre % kTailleGrille;

    void LancePremierCoup();
    [[gnu::noinline]] void LancePremierCoupAvecJokers();
    // (V: how a placement without joker is recorded, chosen once for the walk; Ordinaire with
    // jokers, which lay their words the general way.)
    template <bool J, Voie V>
    inline void PremierCoup(uint32_t noeud, uint32_t lettres, int i, uint32_t tirage);
    // (Inlined into PremierCoup, their one caller.)
    template <bool J, Voie V>
    [[gnu::always_inline]] inline void PosePremierCoup(int i);
    template <Voie V>
    [[gnu::always_inline]] inline void PoseAuCentre(int i, int premiere, int derniere);
    // The same for a word of L letters, at most kColonneCentre + 1 (its columns are then
    // kColonneCentre + 1 - L to kColonneCentre, all inside the row), recorded in the move's
    // results, while the buffer has room for all its placements: one copy per length.
    template <int L>
    [[gnu::noinline]] void PoseAuCentreCourt();
    static constexpr int kLongueurCourtMax = kColonneCentre + 1;
    // PoseAuCentreCourt marks the scores 0..511 it finds in the session's marquesOctets, one
    // byte each (a store that depends on no load, where setting a bit of scoresLocaux_ would
    // wait for the last placement's in the same word); they go into scoresLocaux_, and the bytes
    // back to zero, before anything else reads those: at the walk's end and before a word takes
    // another way. (With `verse` false, only back to zero: marks a walk left, cut short.)
    void VerseMarquesPremier(bool verse = true);
    inline void PoseAuCentreAvecJokers(int i, int premiere, int derniere);

    static int NbBits(uint32_t x) { return int(NbLettres(x)); }
    // Whether x has fewer than n set bits (n small: a rack's jokers, a letter's excess).
    static bool MoinsDe(uint32_t x, int n) {
        for (; n > 1 && x != 0; --n) x &= x - 1;
        return n > 0 && x == 0;
    }
    // In a walk with jokers (the rack holds one or more), whether a start square whose jokers so
    // far are x has one of the rack's left: MoinsDe(x, cr_.dispo[0]), at once for a square that
    // has taken none, the usual case.
    bool ResteJoker(uint32_t x) const { return x == 0 || MoinsDe(x, cr_.dispo[0]); }

    // ---- Laying a word: its score, then every arrangement of the jokers (order: generateur.h).
    // The general way and the arrangements are in arrangements_jokers.cpp, the way without joker
    // here.
    // The score of an arrangement is the score without joker less, for each joker, its letter's
    // value times the letter multiplier, times the word product plus the square's word multiplier
    // when a cross word goes through it.

    // A walk without joker in an ordinary search of the move goes straight to the short way. The
    // other searches without joker take the general way through a call: inlined at each of the
    // walk's calls, it would spread copies of code that an ordinary search never runs between the
    // hot paths of the loops.
    // The usual copy of the short way (an ordinary search, every square in the playing area:
    // poseDirecte_) is called by its name, the others through the copy chosen for the walk
    // (PoseSansJokerSelonJeu): the call by address, and the jump that takes it to the copy's body,
    // cost 0.98-0.99 times as long without jokers. (Measured and not kept: that copy's body
    // inlined at each call of the walk, 1.00 times as long; the words it lays kept in the order
    // laid, 64 at most (word, start square, direction, length), and laid out of the walk when
    // they are 64 and at its end, the walk's call becoming a few stores, as many instructions
    // and 1.02 times as long (1.00-1.04) without jokers, 1.01 on the board with jokers on it.)
    template <bool J>
    void PoseSelonRack(int s, int d, int i) {
        if constexpr (J) {
            PoseMot(s, d, i);
        } else if (poseDirecte_) [[likely]] {
            if (d == kHorizontal) PoseSansJoker<false, Voie::Ordinaire, kHorizontal>(s, d, i + 1, PasDuSens(d));
            else PoseSansJoker<false, Voie::Ordinaire, kVertical>(s, d, i + 1, PasDuSens(d));
        } else if (simple_) {
            PoseSansJokerSelonJeu(s, d, i + 1, PasDuSens(d));
        } else {
            PoseMotHorsLigne(s, d, i);
        }
    }

    [[gnu::noinline]] void PoseMotHorsLigne(int s, int d, int i);  // (arrangements_jokers.cpp)

    // The general way: every arrangement of the jokers, for a walk with jokers (see connus_). A
    // walk without joker takes it only in a search other than the ordinary one of the move
    // (PoseMotHorsLigne).
    // (Through the copy's address. Measured and not kept: the copy of one joker in 16-bit lanes
    // called by its name, as the laying without joker is, 1.00 times as long with one joker and on
    // the board with jokers on it.)
    void PoseMot(int s, int d, int i) { poseJokers_[d](*this, s, d, i); }
    // Its copies, which PrepareAvecJokers chooses for the walk by direction (as poseSansJoker_):
    // with one joker on the rack (unJoker_), the short way, a copy per direction out of line from
    // the general way, which it calls for what it does not lay (the walk's call goes straight to
    // it, without the general way's tests and frame); the general way otherwise.
    using PoseParCopie = void (*)(Marcheur&, int, int, int);
    [[gnu::noinline]] static void PoseAvecJokers(Marcheur& m, int s, int d, int i);
    // (R: the way in 16-bit lanes, rapide_, chosen once for the walk.)
    template <int d, bool R>
    static void PoseAvecUnJoker(Marcheur& m, int s, int, int i);
    PoseParCopie poseJokers_[2] = {&PoseAvecJokers, &PoseAvecJokers};
    // Its short way with one joker on the rack in an ordinary search of the move (unJoker_).
    template <bool R>
    [[gnu::always_inline]] inline bool PoseUnJoker(int s, int d, int i);
    // (Its loop over the new tiles, out of line, where the way in lanes meets a word multiplier
    // other than 1 to 3.)
    [[gnu::noinline]] bool PoseUnJokerParTuile(int s, int d, int i);
    template <typename T>
    [[gnu::always_inline]] inline void EmetUnJoker(int64_t base, int64_t produit, const T* valeur, const T* croise, uint32_t nouvelles, uint32_t jokers);
    // The same for the first move (across, on the centre row).
    void PoseMotAuCentre(int s, int i);
    // Its copies: the usual one, the one of a walk that keeps the arrangements it works out
    // (connus_), the one of a walk without joker (PoseMotHorsLigne).
    enum class FaconPose { Ordinaire, Connus, SansJoker };
    template <FaconPose F>
    [[gnu::always_inline]] inline void PoseMotSelon(int s, int d, int i);

    // The usual case, a search of the move with a rack without joker: one arrangement, scored and
    // recorded without the general bookkeeping. (One copy per board, way of recording and
    // direction, which LanceListes chooses once: each placement's way is known where it is
    // recorded, and the walk's many places that lay a word hold one call each.)
    void PoseSansJokerSelonJeu(int s, int d, int longueur, int pas) { poseSansJoker_[d](*this, s, d, longueur, pas); }
    // (A plain function's address: a member function's would be tested at each call for a
    // virtual one. The compiler makes it a jump to the copy's body. Measured against it, not
    // kept: the body itself as that function, without the jump, 1.01 times as long.)
    using PoseParVoie = void (*)(Marcheur&, int, int, int, int);
    template <bool H, Voie V, int d>
    static void PoseDeLaVoieEn(Marcheur& m, int s, int d2, int longueur, int pas) {
        m.PoseSansJoker<H, V, d>(s, d2, longueur, pas);
    }
    // The copy for voieSansJoker_ in direction d.
    template <int d>
    static PoseParVoie PoseDeLaVoie(int voie) {
        switch (voie) {
        case 0: return &PoseDeLaVoieEn<false, Voie::Ordinaire, d>;
        case 1: return &PoseDeLaVoieEn<true, Voie::Ordinaire, d>;
        case 2: return &PoseDeLaVoieEn<false, Voie::Brute, d>;
        case 3: return &PoseDeLaVoieEn<true, Voie::Brute, d>;
        case 4: return &PoseDeLaVoieEn<false, Voie::Dedoublonnee, d>;
        default: return &PoseDeLaVoieEn<true, Voie::Dedoublonnee, d>;
        }
    }
    void ChoisitPoseSansJoker() {
        poseDirecte_ = simple_ && voieSansJoker_ == 0;
        poseSansJoker_[kHorizontal] = PoseDeLaVoie<kHorizontal>(voieSansJoker_);
        poseSansJoker_[kVertical] = PoseDeLaVoie<kVertical>(voieSansJoker_);
    }

    // The word of mot_'s first `longueur` letters from start square s in direction d, each of its
    // squares read from the board. H: some square of the board is outside the playing area
    // (LanceListes looks); V: how the placement is recorded. (The copy of direction d takes d
    // and its step as every copy does.)
    // (A plain loop over the squares, whose tests the processor predicts well. Measured against
    // it, not kept: the new tiles scored at once in 16-bit lanes as PoseUnJoker does, each line
    // read when a word is first laid on it, 1.25-1.34 times as long, the score waiting on a wide
    // load of letters the walk has just written byte by byte; a copy per word length reached
    // through a table, 1.04-1.11 times; the same loop without branches, each square's share
    // masked by whether it is empty, 1.06-1.22 times, the masks lengthening every square's
    // chain of operations where the tests they replace are seldom mispredicted; only the new
    // tiles visited, by the bits of a mask of each line's tiles (made while the board is read),
    // and the tiles' values added by theirs, 1.05 times (0.99-1.10), two loops of varying length
    // in place of one of the word's; the cross word's share alone masked by its flag instead of
    // a test, 0.99 times (0.97-1.04), within the spread; the word product kept as two products
    // of alternate new tiles, half the chain of multiplications, 0.99 times without jokers and
    // 1.02 on the board with jokers on it.)
    // (On the board with jokers on it, which lays more words for the length of its walk than the
    // other mid-board positions, this laying is a quarter of a search's time, as long in a profile
    // as it took before the walk's lists were reworked, 1.00-1.06 times for 0.89 times the
    // instructions, where the walk takes 0.70 times and the whole search 0.73: that share is what
    // keeps that board's search from gaining as the others do. Measured and not kept: the function
    // and its loop aligned on 64 bytes, 0.97 times as long on that board (0.97-1.02) and 1.00 on
    // the other mid-board positions, within the spread; each letter's value written by the walk
    // beside mot_ as it sets the letter, read here by new tile in place of the letter and then its
    // value, 1.00 times as long without jokers (0.97-1.04) and on that board (0.95-1.05); what
    // each square gives whatever the rack, read with the rest of the board by LanceListes for
    // every square and both directions (its letter multiplier, and that times its word multiplier
    // where a cross word goes through it, packed for one multiplication by the letter's value;
    // one count each of empty squares, word multipliers 2, 3, other and 0, the tile's value and
    // the cross word's tiles times the word multiplier, in fields summed without carry), the
    // word's squares then summed without a test and the word product taken from the counts: the
    // laying's own instructions 0.91-0.95 times and its simulated mispredicted tests halved, but
    // the board's reading about 6,700 instructions longer a search, as many as the laying saves
    // on a mid-board position; timed, 1.01-1.04 times as long on the mid-board positions and on
    // that board (15 rounds), 1.13 on the position of few placements.)
    template <bool H, Voie V, int d>
    [[gnu::noinline]] void PoseSansJoker(int s, int, int longueur, int);

    // Whether a placement of score 0..511 may still enter the list by the walk's own count (see
    // ecritsParScore_); if so it is counted as written.
    bool AdmisParLaMarche(int32_t score) {
        if (seuilActif_) {
            if (score <= seuil_) return false;
            ++ecritsParScore_[score];
            // The bar rises to the next score written while 500 lie above it.
            if (++auDessus_ >= kNbSolutionsCoup) {
                do {
                    while (ecritsParScore_[++seuil_] == 0) {
                    }
                    auDessus_ -= ecritsParScore_[seuil_];
                } while (auDessus_ >= kNbSolutionsCoup);
            }
            return true;
        }
        ++ecritsParScore_[score];
        if (++nbEcrits_ == kNbSolutionsCoup) {
            int32_t n = 0;
            seuil_ = kScoresComptes;
            do n += ecritsParScore_[--seuil_];
            while (n < kNbSolutionsCoup);
            auDessus_ = n - ecritsParScore_[seuil_];
            seuilActif_ = true;
        }
        return true;
    }

    // A placement without joker of an ordinary search of the move, `nbPosees` tiles placed for
    // `total` points before the bonuses: counted, its score marked and, when it may enter,
    // written in the buffer. (Without the walk's own bar, which walks with jokers keep: without
    // jokers a word has one placement, and the bar's bookkeeping for each cost more than the
    // records it spared, 1.00-1.02 times as long.) (Its score marked as a bit of scoresLocaux_,
    // a load and a store. Measured against it, not kept: a byte per score in the session's
    // marquesOctets as the first move's walk marks them, a store that waits on no load, the
    // bytes gathered into the bits at the walk's end and read by Compacte, 1.00 times as long
    // without jokers (0.98-1.02) and with jokers on the board (0.98-1.04): the samples piling up
    // on the mark wait for the score itself, which every use of it after the mark waits for too.)
    template <Voie V>
    [[gnu::always_inline]] void RangeSansJoker(int s, int d, int longueur, int64_t total, int nbPosees) {
        constexpr bool dedoublonne = V == Voie::Dedoublonnee;
        if constexpr (V == Voie::Ordinaire) {
            // (Counted and marked here, handed to the move's results once the walk is over.)
            ++nbLocal_;
            static_assert(64 * kMotsScoresLocaux == Moteur::Session::kScoresChaines);
            const int64_t points = total + bonus_[nbPosees];
            if (uint64_t(points) < uint64_t(64 * kMotsScoresLocaux)) [[likely]] {
                const int32_t score = int32_t(points);
                scoresLocaux_[uint32_t(score) >> 6] |= uint64_t(1) << (score & 63);
                Moteur::Session& se = s_;
                if (!se.Admet(score)) return;
                const size_t place = se.nbTampon;
                Solution& sol = se.tampon[place];
                EcritTete(sol, d, s);
                CopieMot(sol.mot, mot_, longueur);
                sol.score = score;
                EcritQueue(sol, avecBonus_[nbPosees]);
                se.RangeDansChaines(place, score);
                return;
            }
            // (Out of line, as the rest of it: the usual way then keeps nothing across a call.)
            RangeHorsChaines(s, d, longueur, Borne32(points), avecBonus_[nbPosees]);
            return;
        }
        const int32_t score = Borne32(total + bonus_[nbPosees]);
        const bool bonus = avecBonus_[nbPosees];
        if constexpr (V == Voie::Brute) {
            ++nbBrut_;
            sommeBrute_ += score;
            return;
        }
        // The placement written in the buffer's next slot.
        Moteur::Session& se = s_;
        const size_t place = se.nbTampon;
        auto ecrit = [&]() __attribute__((always_inline)) -> Solution& {
            Solution& sol = se.tampon[place];
            EcritTete(sol, d, s);
            CopieMot(sol.mot, mot_, longueur);
            sol.score = score;
            EcritQueue(sol, bonus);
            return sol;
        };
        // "7 sur 8": the placement is written in the buffer's next slot to be compared with
        // those already recorded, and kept there only when it enters.
        Solution& sol = ecrit();
        if constexpr (dedoublonne) {
            if (s_.DejaVu(sol)) return;
            ++*s_.compteur;
            s_.scores->Marque(score);
            if (!s_.Admet(score)) return;
        }
        s_.Range(score);
    }

    // RangeSansJoker's placement whose score is outside 0..511, in an ordinary search: its score
    // marked, then written when it may enter.
    [[gnu::noinline]] void RangeHorsChaines(int s, int d, int longueur, int32_t score, bool bonus) {
        s_.scores->Marque(score);
        if (!s_.Admet(score)) return;
        Solution& sol = s_.tampon[s_.nbTampon];
        EcritTete(sol, d, s);
        CopieMot(sol.mot, mot_, longueur);
        sol.score = score;
        EcritQueue(sol, bonus);
        s_.Range(score);
    }

    inline bool JokerDeplacable(uint32_t jokers) const;
    inline void PlaceJokers(char* w, int longueur, int nombre, uint32_t& marques);
    inline void EmetLesAutres(int taille, bool exact, bool sansManque);
    inline Moteur::Session::ArrangementsConnus* ChercheConnus(uint64_t cle);

    // Scores the placement being laid under one arrangement of its jokers (bit n: a joker on its
    // n-th new tile) and records it.
    void Emet(uint32_t jokers) {
        if (suivi_) {
            if ((emis_[jokers >> 6] >> (jokers & 63)) & 1) return;
            emis_[jokers >> 6] |= uint64_t(1) << (jokers & 63);
            arrangements_.suite[arrangements_.nb++] = uint16_t(jokers);
        }
        int64_t total = total0_;
        for (uint32_t j = jokers; j; j &= j - 1) total -= perte_[std::countr_zero(j)];
        if (barre_) {
            // An ordinary search of the move: counted and marked here, and only an arrangement
            // that may enter the list gets its record written (most of a word's do not).
            // (PoseMot lays no word lying whole on the board there: it is no move.)
            const int32_t score = Borne32(total + bonus_[nbNouvelles_]);
            if (CompteOrdinaire(score)) EcritOrdinaire(jokers, score);
            return;
        }
        PlacePose(jokers);
        pose_.total = total;
        Enregistre(pose_);
    }
    // The placement being laid with jokers, once its squares are read: its k new tiles, its first
    // square, direction and length.
    [[gnu::always_inline]] void NotePose(int s, int d, int longueur, int k) {
        nbNouvelles_ = k;
        caseDePose_ = s;
        pose_.sens = d;
        pose_.longueur = longueur;
        pose_.nbPosees = k;
    }
    // The placement being laid, its row, column and the places of the jokers of an arrangement
    // written in pose_.
    void PlacePose(uint32_t jokers) {
        pose_.ligne = kLigneColonne[size_t(caseDePose_)][0];
        pose_.colonne = kLigneColonne[size_t(caseDePose_)][1];
        pose_.jokers = JokersDuMot(jokers);
    }

    // Emet for arrangements already known of the placement being laid (suivi_ off), in an
    // ordinary search of the move (barre_).
    void RejoueEnBarre(const uint16_t* suite, int nb) {
        const int64_t base = total0_ + bonus_[nbNouvelles_];
        for (int n = 0; n < nb; ++n) {
            const uint32_t jokers = suite[n];
            int64_t total = base;
            for (uint32_t j = jokers; j; j &= j - 1) total -= perte_[std::countr_zero(j)];
            const int32_t score = Borne32(total);
            if (CompteOrdinaire(score)) EcritOrdinaire(jokers, score);
        }
    }

    // The jokers of an arrangement (bit n: a joker on its n-th new tile) by place in the word.
    uint32_t JokersDuMot(uint32_t jokers) const {
        uint32_t masque = 0;
        for (; jokers; jokers &= jokers - 1) masque |= 1u << position_[std::countr_zero(jokers)];
        return masque;
    }

    // A placement of an ordinary search of the move that drops no duplicate, with jokers on the
    // rack: counted and its score marked by the walker; whether it may enter the list (by the
    // walk's bar, then the session's), when its record is to be written.
    [[gnu::always_inline]] bool CompteOrdinaire(int32_t score) {
        ++nbLocal_;
        if (uint32_t(score) < uint32_t(kScoresComptes)) {
            scoresLocaux_[uint32_t(score) >> 6] |= uint64_t(1) << (score & 63);
            if (barre_ && !AdmisParLaMarche(score)) return false;
        } else {
            s_.scores->Marque(score);
        }
        return s_.Admet(score);
    }
    // Writes the placement being laid, under arrangement `jokers`, in the buffer and ranges it
    // (enregistrement_placements.cpp).
    [[gnu::noinline]] void EcritOrdinaire(uint32_t jokers, int32_t score);
    // The same with the jokers by place in the word (PoseUnJoker).
    [[gnu::noinline]] void EcritOrdinaireEnPlace(uint32_t masque, int32_t score);
    [[gnu::always_inline]] inline void EcritOrdinaireMasque(uint32_t masque, int32_t score);

    void Enregistre(const Pose& p);  // (enregistrement_placements.cpp)

    Moteur& m_;
    Grille& g_;
    TableAncres& a_;
    // The rack counts, a copy the walk reads and updates through the walker itself. (Wider than
    // ComptesRack's bytes: a one-byte write may touch anything as far as the compiler knows, so
    // each would make it read the walker's fields again.)
    // (Copied square by square, written out, with the letters the rack holds more of than the
    // walk uses: the loop's own bookkeeping would cost as much as the copy.)
    struct Comptes {
        int16_t dispo[kNbLettres];
        int16_t utilise[kNbLettres];
        uint32_t lettres = 0;  // bit l: letter 'A' + l
        explicit Comptes(const ComptesRack& c) { Copie(c, std::make_integer_sequence<int, kNbLettres - 1>{}); }
        template <int... L>
        void Copie(const ComptesRack& c, std::integer_sequence<int, L...>) {
            dispo[0] = c.dispo[0];
            utilise[0] = c.utilise[0];
            ((dispo[L + 1] = c.dispo[L + 1], utilise[L + 1] = c.utilise[L + 1]), ...);
            ((lettres |= uint32_t(c.dispo[L + 1] > c.utilise[L + 1]) << L), ...);
        }
    } cr_;
    Moteur::Session& s_;
    const uint8_t* graphe_;
    const uint64_t* noeuds_;  // the graph's form
    const uint32_t lettresRacine_;
    const int taille_;
    const char* filtre_ = nullptr;
    char majFiltre_[kTailleFiltreMot] = {};
    int longueurFiltre_ = 0;
    bool motBorne_ = false;  // no word longer than the filter
    int profondeurBornee_ = kTailleGrille;  // the walk goes below depth i while i + 1 is less
    bool simple_ = false;    // a search of the move without special recording
    bool brut_ = false;      // generation alone (ModeRecherche::brut)
    int8_t valeurCar_['Z' + 1] = {};  // value of a letter 'A'..'Z' by its character
    // By number of tiles placed, the bonuses' total and whether one applies.
    int64_t bonus_[kTailleGrille + 1] = {};
    bool avecBonus_[kTailleGrille + 1] = {};
    int64_t nbBrut_ = 0;
    int64_t sommeBrute_ = 0;
    // Placements of an ordinary search of the move that drops no duplicate, counted and their
    // scores below 512 marked by the walk (Lance adds them to the move's results at its end).
    static constexpr int kMotsScoresLocaux = 8;
    int32_t nbLocal_ = 0;
    uint64_t scoresLocaux_[kMotsScoresLocaux] = {};
    // The walk's own bar for the 500 best, in a walk with jokers of an ordinary search of the
    // move that drops no duplicate (each word there has many arrangements, most of them below
    // the best): per score below 512, the placements of this walk that were written; once 500
    // are, the score `seuil_` that the 500th best of them reaches, and how many lie strictly
    // above it. A placement that does not beat it has 500 written before it at its score or
    // better, so it cannot enter the list and is not written. (Cleared by Lance for such a
    // walk only, which it marks in barre_.)
    static constexpr int kScoresComptes = 64 * kMotsScoresLocaux;
    bool barre_ = false;
    uint16_t ecritsParScore_[kScoresComptes];
    int32_t nbEcrits_ = 0;
    bool seuilActif_ = false;
    int32_t seuil_ = 0;
    int32_t auDessus_ = 0;
    bool varianteAutorisee_ = true;
    bool unJoker_ = false;  // a walk with one joker on the rack, with the walk's bar (PoseUnJoker)
    bool horsJeu_ = true;  // a square outside the playing area (MultMot 0) may be on the way
    // How a placement without joker of an ordinary search is recorded (Voie, times 2) and,
    // in bit 0, horsJeu_ (set by Lance and LanceListes).
    int voieSansJoker_ = 1;
    PoseParVoie poseSansJoker_[2] = {};  // by direction, PoseDeLaVoie(voieSansJoker_)
    bool poseDirecte_ = false;  // voieSansJoker_ 0 in an ordinary search (simple_): PoseSelonRack
    const int maxPlacees_;

    // The walk's tables by depth are not cleared at construction (a search with few placements
    // would spend more on clearing them than on its walk): Possibles writes the unions of depth i
    // before they are read, the lists' counts and unions of depth 0 are written by LanceListes
    // and those of depth i + 1 by PlaceAuxAncrages before the walk goes there. (Without jokers
    // a carried length list's count is written only where its union is not empty, and read only
    // there.)
    uint32_t unionCourantes_[kNbProfondeurs][2];
    uint32_t unionLongueurs_[kNbProfondeurs][2];
    uint32_t unionLettres_[kNbProfondeurs][2];
    uint32_t unionTout_[kNbProfondeurs][2];  // the three above together
    // Walks with jokers: the letters of the children of the node whose letter the steps of the
    // walk are placing, set before they run (a square goes on below only when it takes one of
    // them at the next depth). (Here, in the room left before pile_.)
    uint32_t lettresFils_ = 0;
    Vivante* const pile_;  // the lists of each depth of the walk's path, then the length lists
    // In pile_, by depth and direction: current, length. (Set by Lance for the walk over the
    // lists: the first move's walk has none.)
    Vivante* listes_[kNbProfondeurs + 1][2][2];
    int nbCourantes_[kNbProfondeurs + 1][2];
    int nbLongueurs_[kNbProfondeurs + 1][2];
    // Of the current lists: the letters their squares take whatever the rack holds (a tile's own
    // letter, on an empty square a letter of a tile the word has crossed), and what their empty
    // squares accept. (Without jokers, where the rack does not change between the writing and
    // the reading, fixesVives_ holds at once the letters the squares take with the rack, Pris,
    // and videsVives_ is not used.)
    uint32_t fixesVives_[kNbProfondeurs + 1][2];
    uint32_t videsVives_[kNbProfondeurs + 1][2];
    // Walks with jokers: what their empty squares that have a joker of the rack left accept.
    uint32_t videsJokerVives_[kNbProfondeurs + 1][2];
    uint32_t unionLongueursVives_[kNbProfondeurs + 1][2];
    // Written whole by LanceListes before the walk reads them.
    Vivante* longueursBase_[2][kNbProfondeurs];
    int nbLongueursBase_[2][kNbProfondeurs];
    uint32_t unionLongueursBase_[2][kNbProfondeurs];
    uint32_t lettresTirage_ = 0;
    int caseLimite_ = -1;
    // (With one line of room after the board, zeroed by LanceListes: the walk without jokers
    // reads the next square of a start square before it knows whether the word goes on there.)
    uint32_t accepte_[2][kNbCases + kTailleGrille];
    // TableAncres::LongMax, copied by LanceListes: the walk reads it at most squares, and from
    // the walker it needs no reading of the table's place first.
    uint8_t longMax_[2][kNbCases];
    uint16_t finsCase_[2][kNbCases];  // walks with jokers, per start square: bit j, a word of j + 1 letters may end
    bool finPossible_[2][kNbCases];
    uint16_t tuilesLigne_[2][kTailleGrille][26];  // per line and letter: places of its tiles
    uint32_t bitsJoker_ = 0;
    // (16 bytes or more: CopieMot reads 16.) (Written a letter at a time. Measured and not kept:
    // each letter written as the whole 16 bytes, read and merged, so that CopieMot's wide read of
    // a word just walked is taken from one store rather than waiting for the bytes to reach the
    // cache, 1.02 times as long without jokers, 1.03 on the board with jokers on it; the letters
    // of a type of their own rather than char, read as chars where whole words are, so that the
    // walk's store of each letter no longer counts for the compiler as a store to anything read
    // through a pointer: 1.001-1.002 times the instructions on a mid-board position and on the
    // board with jokers on it, the loads it might have spared being read again for other reasons.)
    char mot_[kTailleGrille + 2] = {};
    static_assert(kTailleGrille + 2 >= kTailleMotSolution);
    // The first move (LancePremierCoup): the walk's depth, the centre row's squares whose letter
    // multiplier is not 1 (column, multiplier less 1), and the word products by start column and
    // length.
    int profondeurPremier_ = 0;
    int nbPrimesRangee_ = 0;
    int8_t colonnePrime_[kTailleGrille];
    int64_t surplusPrime_[kTailleGrille];
    // The centre row's letter multipliers by column, zeros past it; and, for the walk without
    // jokers that records in the move's results, by depth i of the prefix, for each start column
    // c of 0..7 (lane c): the sum of its letters' values times the multipliers of the squares
    // they take from that column. (Kept as the walk goes down, one step per letter: a word's
    // sums are at hand when it ends.)
    // (A letter's value times a multiplier, of a byte each, fits 16 bits: where the build's
    // processor has no multiplication of 32-bit lanes, the products are taken on 16 bits, in one
    // operation, and widened.)
    using SommesColonnes = int32_t __attribute__((vector_size(32)));
#ifdef __SSE4_1__
    using MultColonne = int32_t;
#else
    using MultColonne = int16_t;
#endif
    using MultColonnes = MultColonne __attribute__((vector_size(sizeof(MultColonne) * kLongueurCourtMax)));
    static_assert(sizeof(SommesColonnes) == 4 * kLongueurCourtMax);
    MultColonne multRangee_[kTailleGrille + kLongueurCourtMax];
    SommesColonnes sommesPremier_[kTailleGrille];
    int64_t produitRangee_[kColonneCentre + 1][kTailleGrille + 1];

    // Placement being laid (PoseMot writes them before Emet reads them), and its first square.
    Pose pose_{0, 0, 0, 0, mot_, 0, 0, 0};
    int caseDePose_ = 0;
    int nbNouvelles_ = 0;
    int64_t total0_ = 0;
    int64_t perte_[kTailleGrille + 1];  // (one more, 0 where PoseMot reads it for no joker)
    int8_t position_[kTailleGrille];
    // (PoseUnJoker, set by TuilesDesLignes before the walk) Per direction and square: bit j of
    // tuilesDepuis, a tile at the j-th square from it on its line; the sum of the values of the
    // line's tiles before it, and up to it; its multipliers, the word's where a cross word goes
    // through it (else 0), and the cross word's tiles times that.
    struct CaseLigne {
        uint16_t tuilesDepuis;
        int16_t valeursAvant;
        int16_t valeursJusqua;
        uint8_t multLettre;
        uint8_t multMot;
        uint8_t multCroise;
        int32_t sommeCroisee;
    };
    CaseLigne casesLignes_[2][kNbCases];
#ifdef __AVX2__
    // (Where the build has 16-bit lanes of 256 bits) PoseUnJoker takes the values of the new tiles
    // in one go rather than tile by tile, and the word product from counts: per direction and
    // line, the letter multipliers and the cross words' word multipliers (CaseLigne) of its squares
    // as 16-bit lanes, zeros past its end; per square, its line and place, bit j of mot2Depuis,
    // mot3Depuis and autreDepuis the j-th square from it on its line has a word multiplier of 2, of
    // 3, or another than 1 to 3, and the sums of sommeCroisee over the line's empty squares before
    // it and up to it. (Set by TuilesDesLignes, with rapide_ telling whether every product of a
    // letter's value and its multipliers fits 16 bits, the loop over the new tiles taken if not.)
    struct LigneRapide {
        alignas(32) int16_t multLettre[2 * kTailleGrille + 2];
        alignas(32) int16_t multCroise[2 * kTailleGrille + 2];
    };
    struct CaseRapide {
        uint16_t mot2Depuis;
        uint16_t mot3Depuis;
        uint16_t autreDepuis;
        uint8_t ligne;
        uint8_t place;
        int32_t croiseesAvant;
        int32_t croiseesJusqua;
    };
    LigneRapide lignesRapides_[2][kTailleGrille];
    CaseRapide casesRapides_[2][kNbCases];
    bool rapide_ = false;
    alignas(16) int8_t valeursLettres_[32] = {};  // by letter (lettre & 31): its value
#endif
    // (With two jokers or more, PoseMot where it keeps arrangements) The letters of the new tiles
    // of the placement being laid, by new tile; the bytes past them are left from earlier words.
    char lettresNouvelles_[16] = {};
    static_assert(kTailleGrille <= 16 && sizeof mot_ >= 16);
    // Bit n: the n-th of the 16 bytes from `octets` is `lettre`.
    static uint32_t MemesLettres(const char* octets, char lettre) {
#ifdef __SSE2__
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(octets));
        return uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8(lettre))));
#else
        uint32_t m = 0;
        for (int n = 0; n < 16; ++n) m |= uint32_t(octets[n] == lettre) << n;
        return m;
#endif
    }
    bool suivi_ = false;
    uint64_t emis_[(1 << kMaxNouvelles) / 64];
    // Each word met by the walk gets the next number (numeroMot_); the arrangements recorded for
    // the last word laid with every arrangement tracked, with what they depend on.
    uint64_t numeroMot_ = 0;
    struct Arrangements {
        uint64_t numeroMot = ~uint64_t(0);
        int longueur = 0;
        uint32_t surLaGrille = 0;
        uint32_t jokers = 0;
        int nb = 0;
        uint16_t suite[1 << kMaxNouvelles];
    } arrangements_;
    // The session's arrangements by new tiles' pattern and walk's jokers (null when this walk
    // keeps none), this walk's generation there, its entries and the room they use. (Set before
    // a walk with jokers by GardeLesArrangements: only such a walk reads them.)
    Moteur::Session::ArrangementsConnus* connus_;
    uint32_t generationConnus_;
    uint32_t nbConnus_;
    uint32_t nbSuitesConnues_;
    uint8_t dispoBorne_[32];       // by letter (lettre & 31): what the rack holds of it, at most 15
    uint8_t premiereNouvelle_[32];  // by letter: its first new tile (valid where PoseMot saw it)
    // The arrangements PoseMot replayed from the table for word numeroSuiteConnue_ (set by
    // GardeLesArrangements before a walk with jokers).
    const uint16_t* suiteConnue_;
    int nbSuiteConnue_;
    uint64_t numeroSuiteConnue_;
    // The one arrangement of a word PoseMot scores at once (the walk's), where the first move's
    // other columns read it as those of the table.
    uint16_t seulArrangement_ = 0;
};

}  // namespace KB_VERSION_MARCHE
}  // namespace zozodurad::marche
