#pragma once
// The recording session of the move engine (Moteur::Session): what the walks found, counted and
// kept in the lists' order, and the writing of one placement into it.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "arbitrage/modele/cle_solution.h"
#include "arbitrage/modele/generateur.h"

namespace zozodurad {

namespace marche {

// Everything a recording needs of one placement under one arrangement of jokers.
struct Pose {
    int sens;
    int ligne;
    int colonne;
    int longueur;
    const char* mot;      // upper case (the walker's word: 16 bytes readable whatever the length)
    uint32_t jokers;      // bit k: the k-th letter is a joker
    int nbPosees;
    int64_t total;        // before the bonuses
};

// A start square of a list of the walk, with what the square at the list's depth accepts (its
// letter and kOccupee for a tile, its cross-check for an empty square).
struct Vivante {
    uint32_t acc;
    uint32_t croisees;  // current lists: letters of the tiles the word has crossed before this depth
                        // (length lists of a walk with jokers: Marcheur::ProfilLongueur)
    uint8_t s;
    // Walks with jokers, current lists: the depths before this one where the square's word took a
    // joker of the rack (bit k: depth k), kept with the rest of the entry for the steps of the
    // walk, which copy it to the walker's table (TableAncres::Jokers) where a word is laid or the
    // square walked alone. (The walk without jokers never writes it.)
    uint16_t jokers;

    // The entry's fields but its jokers, which only a walk with jokers writes, on its current
    // lists (written field by field: a whole entry's store would write them too, and the walk
    // without jokers would pay for it at each entry).
    void EcritSansJokers(uint32_t a, uint32_t c, uint8_t sq) {
        acc = a;
        croisees = c;
        s = sq;
    }
};
inline constexpr size_t kTaillePile = size_t(kNbProfondeurs + 1) * 4 * kNbCases + 2 * kNbCases;

// The lists' room, zeroed (calloc).
Vivante* PileVide();

}  // namespace marche

// Recording session: count, reachable scores and the 500 best, for one or several walks.
//
// The lists keep the 500 first placements in the order (score descending, discovery ascending),
// which is exactly what inserting each placement after the last slot of higher or equal score,
// and letting the 500th fall off, gives. Placements are gathered in a buffer and put in that
// order when the session closes; once the buffer has held 500 of them, a placement that does not
// beat the 500th best so far cannot enter and is only counted. The buffer's entries of each score
// from 0 to 511 are chained in recording order as they come, so that the closing reads only the
// entries that stay, best score first.

struct Moteur::Session {
    enum class Mode { Coup, Mot, Score, Selective };

    bool ouverte = false;
    Cible cible = Cible::Coup;
    int coup = 0;
    Mode mode = Mode::Coup;
    ReglesScore regles;
    ModeRecherche recherche;        // the kind of search, given when the session opens
    bool direct = false;            // bound square of the ranking of equal tops: the list's own rules
    // The search of a move on the empty board free of marks (EtatGrille::VideLibre): its walks
    // take the first move's way, without start-square lists (none were built).
    bool premierCoup = false;
    bool testReliquat = false;
    int tirageCompte[kNbLettres] = {};

    // Placements in recording order (the first nbTampon); sized once, at the first session.
    // (Allocated on 16 bytes, as a vector does, which leaves half of the 32-byte placements across
    // two cache lines. Measured against it, not kept: both buffers on 64 bytes, 0.98-1.00 times as
    // long without jokers and on the boards with jokers on them, within the spread.)
    std::vector<Solution> tampon;
    size_t nbTampon = 0;
    bool seuilActif = false;
    int32_t seuil = 0;

    bool dedoublonne = false;
    std::vector<marche::CleSolution> cles;
    size_t nbCles = 0;

    ListeSolutions* liste = nullptr;
    int32_t* compteur = nullptr;
    ScoresAtteignables* scores = nullptr;

    static constexpr size_t kCapaciteTampon = 4096;
    static constexpr int64_t kEtendueMaxComptage = 1 << 16;
    // The chains by score: suivant[e] the next entry of e's score (kept while e is not its
    // score's last), suivant[kCapaciteTampon + score] the first; queue[score] the last entry, or
    // kCapaciteTampon + score while the score has none; hautChaines at least the highest score
    // chained (-1 before the first; see RangeDansChaines). horsChaines: an entry's score is
    // outside 0..kScoresChaines - 1, and the closing sorts the whole buffer instead.
    static constexpr int kScoresChaines = 512;
    static_assert(kCapaciteTampon + kScoresChaines <= 65536);
    static constexpr std::array<uint16_t, kScoresChaines> kQueuesVides = [] {
        std::array<uint16_t, kScoresChaines> q{};
        for (int x = 0; x < kScoresChaines; ++x) q[size_t(x)] = uint16_t(kCapaciteTampon + size_t(x));
        return q;
    }();
    std::array<uint16_t, kCapaciteTampon + kScoresChaines> suivant;  // (read only where chained)
    std::array<uint16_t, kScoresChaines> queue = kQueuesVides;
    int32_t hautChaines = -1;
    bool horsChaines = false;
    std::vector<uint32_t> nombres;
    std::vector<Solution> trie;
    // The walk's lists, by depth: zeroed by calloc, whose fresh pages the system gives zeroed
    // without writing them, so that an engine that has not searched yet has not touched them.
    std::unique_ptr<marche::Vivante[], decltype(&std::free)> pile{marche::PileVide(), &std::free};

    // True when the solution was already recorded in this session (and records it otherwise).
    // (Out of line, as Compacte: only "7 sur 8" needs it, and the recording of each placement
    // stays short.)
    [[gnu::noinline]] bool DejaVu(const Solution& s);
    void Range(const marche::CleSolution& k);

    bool Admet(int32_t score) const { return !seuilActif || score > seuil; }

    static bool Avant(const Solution& x, const Solution& y) { return x.score > y.score; }

    void Garde(const Solution& s) {
        tampon[nbTampon] = s;
        Range(s.score);
    }
    // The same in two steps, the caller writing the solution in place, then ranging it with its
    // score.
    Solution& Ajoute() { return tampon[nbTampon]; }
    void Range(int32_t score) {
        if (uint32_t(score) < uint32_t(kScoresChaines)) [[likely]] Chaine(nbTampon, score);
        else horsChaines = true;
        if (++nbTampon == kCapaciteTampon) Compacte();
    }
    // The same for a score known to be in 0..kScoresChaines - 1, written at slot e (nbTampon, read
    // before the solution was written, which might as far as the compiler knows change it), by a
    // walk that marks the score in scoresDeLaMarche: hautChaines is raised from those marks when
    // the buffer is sorted and when the walk ends, not here.
    void RangeDansChaines(size_t e, int32_t score) {
        Accroche(e, score);
        if ((nbTampon = e + 1) == kCapaciteTampon) Compacte();
    }
    // While a walk runs, its marks of the scores 0..kScoresChaines - 1 it found (null otherwise).
    const uint64_t* scoresDeLaMarche = nullptr;
    // The first move's walk's marks of the scores 0..kScoresChaines - 1 it found, a byte each,
    // until it gathers them into its bits, and the highest marked (-1: all zero, as between
    // walks: the walk clears what it marked).
    std::array<uint8_t, kScoresChaines> marquesOctets{};
    int32_t hautOctets = -1;
    // Raises hautChaines to the highest score marked in `marques` (kScoresChaines bits): the
    // chains of the scores marked but not chained are empty, which TrieVers passes over.
    void RehausseChaines(const uint64_t* marques) {
        for (int w = kScoresChaines / 64; w-- > 0;)
            if (marques[w] != 0) {
                hautChaines = std::max(hautChaines, int32_t(64 * w + 63 - std::countl_zero(marques[w])));
                return;
            }
    }

    void VideChaines() {
        // (Only the scores up to hautChaines can have been chained since the chains were last
        // emptied: a walk raises it from its marks before anything empties them.)
        std::copy_n(kQueuesVides.begin(), size_t(hautChaines + 1), queue.begin());
        hautChaines = -1;
        horsChaines = false;
    }
    // Entry e at the end of its score's chain.
    void Accroche(size_t e, int32_t score) {
        suivant[queue[size_t(score)]] = uint16_t(e);
        queue[size_t(score)] = uint16_t(e);
    }
    void Chaine(size_t e, int32_t score) {
        Accroche(e, score);
        hautChaines = std::max(hautChaines, score);
    }

    // Keeps the 500 first entries in the lists' order, sorted. (Only when the buffer is full.)
    [[gnu::noinline]] void Compacte();

    // Writes the 500 first entries in the lists' order to `dest` (not the buffer), sorted, and
    // returns how many. The buffer is in recording order, so a stable sort by descending score
    // gives that order; scores span a narrow range, which a counting sort takes in one pass,
    // writing only the entries that stay.
    size_t TrieVers(Solution* dest);

    // Walks with two jokers or more: the arrangements of the jokers worked out for a placement,
    // by the pattern of letters of its new tiles (which are alike, how many of each the rack
    // holds) and the walk's jokers among them, which are all they depend on in one walk
    // (Marcheur::PoseMot). An entry holds for the walk of its generation only; both tables are
    // made at the first such walk.
    struct ArrangementsConnus {
        uint64_t cle = 0;
        uint32_t generation = 0;
        uint32_t place = 0;  // their start in suitesConnues, times kPlaceConnus, plus their number
    };
    static constexpr int kBitsConnus = 15;
    static constexpr size_t kTailleSuitesConnues = size_t(1) << 17;
    static constexpr uint32_t kPlaceConnus = 1u << 11;  // (more than 2^kMaxNouvelles arrangements)
    static_assert(kTailleSuitesConnues * kPlaceConnus <= size_t(UINT32_MAX) + 1);
    std::vector<ArrangementsConnus> connus;
    std::vector<uint16_t> suitesConnues;
    uint32_t generationConnus = 0;
};

namespace marche {

// A placement's row and column in one store: the two bytes by square.
static_assert(offsetof(Solution, colonne) == offsetof(Solution, ligne) + 1);
inline constexpr auto kLigneColonne = [] {
    std::array<std::array<uint8_t, 2>, kNbCases> t{};
    for (int c = 0; c < kNbCases; ++c) t[size_t(c)] = {uint8_t(LigneDe(c)), uint8_t(ColonneDe(c))};
    return t;
}();
inline void EcritTete(Solution& sol, int d, int s) {
    sol.direction = uint8_t(d);
    std::memcpy(&sol.ligne, kLigneColonne[size_t(s)].data(), 2);
}
// A placement's last eight bytes in one store: no joker, not of the second graph, the bonus
// flag (and the padding zeroed).
static_assert(offsetof(Solution, masqueJoker) == 24 && sizeof(Solution::masqueJoker) == 4 &&
              offsetof(Solution, graphe2) == 28 && offsetof(Solution, bonus) == 29 && sizeof(Solution) == 32);
inline void EcritQueue(Solution& sol, bool bonus) {
    const uint64_t fin = uint64_t(bonus ? 1 : 0) << (8 * (std::endian::native == std::endian::little ? 5 : 2));
    std::memcpy(reinterpret_cast<unsigned char*>(&sol) + 24, &fin, 8);
}

// `longueur` letters of a word buffer of at least 16 readable bytes, zeros after them (a whole
// solution word).
inline void CopieMot(char (&dest)[kTailleMotSolution], const char* mot, int longueur) {
    static_assert(kTailleMotSolution == 16);
    if constexpr (std::endian::native == std::endian::little) {
        // Two words, the bytes past the letters masked out (masks by length from a table).
        static constexpr auto kMasques = [] {
            std::array<std::array<uint64_t, 2>, kTailleMotSolution + 1> m{};
            for (int n = 0; n <= kTailleMotSolution; ++n)
                for (int k = 0; k < n; ++k) m[size_t(n)][size_t(k / 8)] |= uint64_t(0xff) << (8 * (k % 8));
            return m;
        }();
        uint64_t a, b;
        std::memcpy(&a, mot, 8);
        std::memcpy(&b, mot + 8, 8);
        a &= kMasques[size_t(longueur)][0];
        b &= kMasques[size_t(longueur)][1];
        std::memcpy(dest, &a, 8);
        std::memcpy(dest + 8, &b, 8);
    } else {
        std::memcpy(dest, mot, size_t(longueur));
        std::memset(dest + longueur, 0, size_t(kTailleMotSolution - longueur));
    }
}

inline int32_t Borne32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN + 1, INT32_MAX));
}

}  // namespace marche

}  // namespace zozodurad
