#include "arbitrage/model/generateur.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <unordered_map>

#include "arbitrage/model/provisoires.h"
#include "outils/graphe.h"

namespace zozodurad {

namespace {

constexpr uint8_t kFinDeMot = 2;   // flags of a prefix: the node ends a word
constexpr uint8_t kToutTirage = 1; // flags of a prefix: every letter of it can come from the rack
constexpr int kMaxNouvelles = 10;  // new tiles of one placement (rack size at most 10)
constexpr uint64_t kFormeFils = 0x3fffff;      // entry of FormeGraphe: first-child number
constexpr uint64_t kFormeFinDeMot = 1u << 22;  // entry of FormeGraphe: end of word

inline bool EstMinuscule(char c) { return c >= 'a' && c <= 'z'; }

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

// Packed identity of a solution for the "7 sur 8" duplicates: word bytes (case counts), square,
// direction and score.
struct CleSolution {
    uint64_t a = 0, b = 0;
    int32_t score = 0;
    uint16_t place = 0;  // little-endian machines: direction, row and column (else in a)
    bool occupee = false;
    bool operator==(const CleSolution& o) const {
        return a == o.a && b == o.b && score == o.score && place == o.place;
    }
};

CleSolution CleDe(const Solution& s) {
    CleSolution k;
    k.score = s.score;
    k.occupee = true;
    if constexpr (std::endian::native == std::endian::little) {
        // The word's bytes as two words, those past its end masked out (they may hold anything).
        const size_t n = strnlen(s.mot, kTailleMotSolution - 1);
        std::memcpy(&k.a, s.mot, 8);
        std::memcpy(&k.b, s.mot + 8, 8);
        if (n < 8) k.a &= (uint64_t(1) << (8 * n)) - 1;
        k.b = n <= 8 ? 0 : k.b & ((uint64_t(1) << (8 * (n - 8))) - 1);
        k.place = uint16_t(s.direction | s.ligne << 1 | s.colonne << 5);
        return k;
    }
    k.a = uint64_t(s.direction) | uint64_t(s.ligne) << 1 | uint64_t(s.colonne) << 5;
    int bit = 9;
    for (int i = 0; i < kTailleMotSolution - 1 && s.mot[i]; ++i) {
        const uint64_t c = uint8_t(s.mot[i]) & 0x3f;  // 'A'..'Z' and 'a'..'z' differ in bit 5
        if (bit + 6 <= 64) {
            k.a |= c << bit;
        } else if (bit >= 64) {
            k.b |= c << (bit - 64);
        } else {
            k.a |= c << bit;
            k.b |= c >> (64 - bit);
        }
        bit += 6;
    }
    return k;
}

uint64_t Hache(const CleSolution& k) {
    uint64_t h = k.a * 0x9E3779B97F4A7C15ull ^ (k.b + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    h ^= (uint64_t(uint32_t(k.score)) | uint64_t(k.place) << 32) * 0x165667B19E3779F9ull;
    return h ^ (h >> 29);
}

// A start square of a list of the walk, with what the square at the list's depth accepts (its
// letter and kOccupee for a tile, its cross-check for an empty square).
struct Vivante {
    uint32_t acc;
    uint32_t croisees;  // current lists: letters of the tiles the word has crossed before this depth
    uint8_t s;
};
constexpr size_t kTaillePile = size_t(kNbProfondeurs + 1) * 4 * kNbCases + 2 * kNbCases;

Vivante* PileVide() {
    auto* p = static_cast<Vivante*>(std::calloc(kTaillePile, sizeof(Vivante)));
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

// By direction, the line of each square and its place in the line.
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

}  // namespace

// ---------------------------------------------------------------------------------------------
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
    std::vector<Solution> tampon;
    size_t nbTampon = 0;
    bool seuilActif = false;
    int32_t seuil = 0;

    bool dedoublonne = false;
    std::vector<CleSolution> cles;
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
    std::unique_ptr<Vivante[], decltype(&std::free)> pile{PileVide(), &std::free};

    // True when the solution was already recorded in this session (and records it otherwise).
    // (Out of line, as Compacte: only "7 sur 8" needs it, and the recording of each placement
    // stays short.)
    [[gnu::noinline]] bool DejaVu(const Solution& s) {
        if ((nbCles + 1) * 2 > cles.size()) {
            std::vector<CleSolution> anciennes(std::max<size_t>(cles.size() * 2, 1024));
            anciennes.swap(cles);
            nbCles = 0;
            for (const CleSolution& k : anciennes)
                if (k.occupee) Range(k);
        }
        const CleSolution k = CleDe(s);
        const size_t masque = cles.size() - 1;
        for (size_t i = Hache(k) & masque;; i = (i + 1) & masque) {
            if (!cles[i].occupee) {
                cles[i] = k;
                ++nbCles;
                return false;
            }
            if (cles[i] == k) return true;
        }
    }
    void Range(const CleSolution& k) {
        const size_t masque = cles.size() - 1;
        size_t i = Hache(k) & masque;
        while (cles[i].occupee) i = (i + 1) & masque;
        cles[i] = k;
        ++nbCles;
    }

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
        queue = kQueuesVides;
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
    [[gnu::noinline]] void Compacte() {
        if (scoresDeLaMarche != nullptr) RehausseChaines(scoresDeLaMarche);
        const size_t n = TrieVers(trie.data());
        tampon.swap(trie);
        nbTampon = n;
        VideChaines();
        for (size_t e = 0; e < n; ++e) {
            const int32_t score = tampon[e].score;
            if (uint32_t(score) < uint32_t(kScoresChaines)) Chaine(e, score);
            else horsChaines = true;
        }
        if (nbTampon >= size_t(kNbSolutionsCoup)) {
            seuilActif = true;
            seuil = tampon[nbTampon - 1].score;
        }
    }

    // Writes the 500 first entries in the lists' order to `dest` (not the buffer), sorted, and
    // returns how many. The buffer is in recording order, so a stable sort by descending score
    // gives that order; scores span a narrow range, which a counting sort takes in one pass,
    // writing only the entries that stay.
    size_t TrieVers(Solution* dest) {
        const size_t n = nbTampon;
        const size_t garde = std::min(n, size_t(kNbSolutionsCoup));
        if (n == 0) return 0;
        if (!horsChaines) {
            // The chains, highest score first.
            size_t k = 0;
            for (size_t score = size_t(hautChaines) + 1; score-- > 0;) {
                const uint16_t derniere = queue[score];
                if (derniere == kCapaciteTampon + score) continue;
                for (uint16_t e = suivant[kCapaciteTampon + score];; e = suivant[e]) {
                    dest[k] = tampon[e];
                    if (++k == garde) return garde;
                    if (e == derniere) break;
                }
            }
            return garde;
        }
        const Solution* const debut = tampon.data();
        const Solution* const fin = debut + n;
        int32_t bas = debut->score, haut = bas;
        for (const Solution* e = debut; e != fin; ++e) {
            bas = std::min(bas, e->score);
            haut = std::max(haut, e->score);
        }
        const int64_t etendue = int64_t(haut) - bas + 1;
        if (etendue > kEtendueMaxComptage) {
            std::stable_sort(tampon.begin(), tampon.begin() + std::ptrdiff_t(n), Avant);
            std::copy_n(tampon.begin(), garde, dest);
        } else {
            nombres.assign(size_t(etendue) + 1, 0);
            for (const Solution* e = debut; e != fin; ++e) ++nombres[size_t(haut - e->score)];
            // Place of the first entry of each score, best score first.
            uint32_t place = 0;
            for (uint32_t& c : nombres) {
                const uint32_t k = c;
                c = place;
                place += k;
            }
            for (const Solution* e = debut; e != fin; ++e) {
                const uint32_t rang = nombres[size_t(haut - e->score)]++;
                if (rang < garde) dest[rang] = *e;
            }
        }
        return garde;
    }
};

namespace {

// A placement's row and column in one store: the two bytes by square.
static_assert(offsetof(Solution, colonne) == offsetof(Solution, ligne) + 1);
constexpr auto kLigneColonne = [] {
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

// The placement that goes to a list, its word written with the jokers' case (every field written).
void Ecrit(Solution& s, const Pose& p, int32_t score, bool bonus, const ReglesScore& regles, bool toujoursMinuscule) {
    s.direction = static_cast<uint8_t>(p.sens);
    s.ligne = static_cast<uint8_t>(p.ligne);
    s.colonne = static_cast<uint8_t>(p.colonne);
    CopieMot(s.mot, p.mot, p.longueur);
    EcritMotJokers(s.mot, p.longueur, p.jokers, regles, toujoursMinuscule);
    s.score = score;
    s.masqueJoker = p.jokers;
    s.graphe2 = 0;
    s.bonus = bonus ? 1 : 0;
}

Solution Construit(const Pose& p, int32_t score, bool bonus, const ReglesScore& regles, bool toujoursMinuscule) {
    Solution s;
    Ecrit(s, p, score, bonus, regles, toujoursMinuscule);
    return s;
}

int32_t Borne32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN + 1, INT32_MAX));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The walk.

namespace {

// How a placement without joker of an ordinary search of the move is recorded: in the move's
// results, only counted (ModeRecherche::brut), or after the check for duplicates ("7 sur 8").
enum class Voie { Ordinaire, Brute, Dedoublonnee };

class Marcheur {
public:
    Marcheur(Moteur& m, Moteur::Session& s, const uint8_t* graphe, const FormeGraphe& forme)
        : m_(m), g_(m.grille), a_(m.ancres), cr_(m.comptes), s_(s), graphe_(graphe),
          noeuds_(forme.Noeuds()), lettresRacine_(forme.LettresRacine()),
          taille_(s.regles.tailleTirage), pile_(s.pile.get()) {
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
        for (int j = 0; j <= kNbProfondeurs; ++j)
            for (int d = 0; d < 2; ++d) {
                listes_[j][d][0] = pile_ + (size_t(j) * 4 + size_t(d) * 2) * kNbCases;
                listes_[j][d][1] = listes_[j][d][0] + kNbCases;
            }
    }

    void Lance() {
        caseLimite_ = s_.recherche.caseLimite;
        bitsJoker_ = 0;
        lettresTirage_ = 0;
        for (int l = 0; l < 26; ++l)
            if (cr_.dispo[l + 1] > cr_.utilise[l + 1]) lettresTirage_ |= 1u << l;
        barre_ = cr_.dispo[0] != 0 && simple_ && !brut_ && !s_.dedoublonne;
        const Voie voie = brut_ ? Voie::Brute : s_.dedoublonne ? Voie::Dedoublonnee : Voie::Ordinaire;
        voieSansJoker_ = 2 * int(voie) + 1;
        poseSansJoker_ = PoseDeLaVoie(voieSansJoker_);
        if (barre_) std::memset(ecritsParScore_, 0, sizeof ecritsParScore_);
        s_.scoresDeLaMarche = scoresLocaux_;
        if (s_.premierCoup && s_.mode == Moteur::Session::Mode::Coup) {
            LancePremierCoup();
        } else {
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

private:
    void LanceListes() {
        // The board as the walk reads it, by direction: what a square accepts (a tile its own
        // letter, an empty square its cross-check), whether a word may end on it, its line and its
        // place in the line, and per line the places of each letter's tiles.
        std::memset(tuilesLigne_, 0, sizeof tuilesLigne_);
        std::memset(finPossible_, 1, sizeof finPossible_);
        bool horsJeu = false;
        for (int t = 0; t < kNbCases; ++t) {
            const Case& c = g_[t];
            horsJeu |= c.MultMot == 0;
            if (c.Occupee()) {
                const int l = c.Lettre - 'A';
                accepte_[0][t] = accepte_[1][t] = kOccupee | 1u << l;
                const int ligne = kLignes.ligne[kHorizontal][t], colonne = kLignes.ligne[kVertical][t];
                tuilesLigne_[kHorizontal][ligne][l] |= uint16_t(1u << colonne);
                tuilesLigne_[kVertical][colonne][l] |= uint16_t(1u << ligne);
                // A word may not end right before a tile.
                if (colonne > 0) finPossible_[kHorizontal][t - 1] = false;
                if (ligne > 0) finPossible_[kVertical][t - kTailleGrille] = false;
            } else {
                accepte_[0][t] = c.sens[0].Masque & kMasqueLibre;
                accepte_[1][t] = c.sens[1].Masque & kMasqueLibre;
            }
        }
        horsJeu_ = horsJeu;
        voieSansJoker_ = (voieSansJoker_ & ~1) | int(horsJeu);
        poseSansJoker_ = PoseDeLaVoie(voieSansJoker_);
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
        // A rack without joker (the usual case) walks without any of the jokers' bookkeeping.
        if (cr_.dispo[0] != 0) DescendForme<true>(0, lettresRacine_, 0, true);
        else DescendForme<false>(0, lettresRacine_, 0, true);
    }

    // ---- The first move: the empty board, its centre marked across, every other square free.
    // There the start squares are those of the centre's row from (rack size - 1) squares before
    // the centre (or the row's start) up to it, every one of them takes any letter and a word may end anywhere, so the
    // walk of the lists comes down to the rack's words: a prefix goes one letter deeper while it
    // is shorter than the rack, and each word is laid at each column that puts it over the
    // centre, from left to right (the order of the lists: the square whose first constraint is
    // the centre at this depth, then those carried on from shorter prefixes, leftmost first).
    static constexpr int kLigneCentre = kCaseCentre / kTailleGrille;
    static constexpr int kColonneCentre = kCaseCentre % kTailleGrille;

    void LancePremierCoup() {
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
        // (Only the lengths the walk can reach.)
        for (int c = std::max(0, kColonneCentre + 1 - profondeurPremier_); c <= kColonneCentre; ++c) {
            int64_t produit = 1;
            for (int n = 1, fin = std::min(kTailleGrille - c, profondeurPremier_); n <= fin; ++n) {
                produit *= rangee[c + n - 1].MultMot;
                produitRangee_[c][n] = produit;
            }
        }
        if (cr_.dispo[0] != 0) PremierCoup<true>(0, lettresRacine_, 0);
        else PremierCoup<false>(0, lettresRacine_, 0);
    }

    // The walk below a node of depth i - 1 (its first child `noeud` and its children's letters
    // `lettres` in the graph's form), as ProfondeurForme reaches the children.
    template <bool J>
    void PremierCoup(uint32_t noeud, uint32_t lettres, int i) {
        const uint32_t possibles = (J && cr_.dispo[0] > cr_.utilise[0] ? kMasqueLibre : lettresTirage_) & lettres;
        if (possibles == 0) return;
        const uint32_t bas = (1u << i) - 1;
        const bool plusProfond = i + 1 < profondeurPremier_;
        const bool tous = possibles == lettres;
        uint32_t rang = 0;
        for (uint32_t reste = possibles; reste != 0; reste &= reste - 1) {
            const int l = std::countr_zero(reste);
            const uint64_t e = noeuds_[noeud + (tous ? rang++ : NbLettres(lettres & ((1u << l) - 1)))];
            {
                const int li = l + 1;
                if (++cr_.utilise[li] == cr_.dispo[li]) lettresTirage_ &= ~(1u << l);
                if (J) {
                    bitsJoker_ &= bas;
                    if (cr_.utilise[li] > cr_.dispo[li]) {
                        ++cr_.utilise[0];
                        bitsJoker_ |= 1u << i;
                    }
                }
                mot_[i] = char('A' + l);
                ++numeroMot_;
                if (e & kFormeFinDeMot) PosePremierCoup<J>(i);
                const uint32_t lettresFils = uint32_t(e >> 32);
                if (lettresFils != 0 && plusProfond) PremierCoup<J>(uint32_t(e) & kFormeFils, lettresFils, i + 1);
                if (cr_.utilise[li]-- == cr_.dispo[li]) lettresTirage_ |= 1u << l;
                if (J && ((bitsJoker_ >> i) & 1)) --cr_.utilise[0];
            }
        }
    }

    // The word of i + 1 letters at each column that puts it over the centre and inside the row.
    template <bool J>
    void PosePremierCoup(int i) {
        const int longueur = i + 1;
        const int premiere = std::max(0, kColonneCentre - i);
        const int derniere = std::min(kColonneCentre, kTailleGrille - longueur);
        const int depart = kLigneCentre * kTailleGrille;
        if (J || !simple_) {
            for (int c = premiere; c <= derniere; ++c) {
                const int s = depart + c;
                if (!LimiteOk(s + i)) continue;
                if (J && simple_ && RejoueAuCentre(c, longueur)) continue;
                if (J) a_.Jokers[kHorizontal][s] = bitsJoker_;
                PoseSelonRack<J>(s, kHorizontal, i);
            }
            return;
        }
        // The short way: every square is empty and free, so a placement's score is its letters,
        // plus their values again on the letter premiums, times the word product, plus the bonus.
        if (longueur > s_.regles.maxPlacees) return;
        int64_t valeurs[kTailleGrille];
        int64_t base = 0;
        for (int j = 0; j < longueur; ++j) base += valeurs[j] = valeurCar_[uint8_t(mot_[j])];
        for (int c = premiere; c <= derniere; ++c) {
            const int64_t produit = produitRangee_[c][longueur];
            if (produit == 0 || !LimiteOk(depart + c + i)) continue;
            int64_t somme = base;
            for (int p = 0; p < nbPrimesRangee_; ++p) {
                const unsigned j = unsigned(colonnePrime_[p] - c);
                if (j < unsigned(longueur)) somme += valeurs[j] * surplusPrime_[p];
            }
            const int s = depart + c;
            const int64_t total = somme * produit;
            constexpr int h = kHorizontal;
            switch (Voie(voieSansJoker_ >> 1)) {
            case Voie::Ordinaire: RangeSansJoker<Voie::Ordinaire>(s, h, longueur, total, longueur); break;
            case Voie::Brute: RangeSansJoker<Voie::Brute>(s, h, longueur, total, longueur); break;
            case Voie::Dedoublonnee: RangeSansJoker<Voie::Dedoublonnee>(s, h, longueur, total, longueur); break;
            }
        }
    }

    // A word with jokers laid again at column c of the centre row, once PoseMot has recorded its
    // arrangements at an earlier column (every tile new, the walk's jokers the same): the
    // placement's values from the row's premiums, then those arrangements replayed. False
    // (nothing laid) when none are recorded for it.
    bool RejoueAuCentre(int c, int longueur) {
        const Arrangements& a = arrangements_;
        if (a.numeroMot != numeroMot_ || a.longueur != longueur || a.surLaGrille != 0 || a.jokers != bitsJoker_)
            return false;
        const int64_t produit = produitRangee_[c][longueur];
        if (produit == 0) return true;  // a square outside the playing area: no placement
        const Case* rangee = &g_[kLigneCentre * kTailleGrille + c];
        int64_t somme = 0;
        for (int j = 0; j < longueur; ++j) {
            const int64_t v = int64_t(s_.regles.valeurs[mot_[j] - 'A' + 1]) * rangee[j].MultLettre;
            somme += v;
            perte_[j] = v * produit;
        }
        total0_ = somme * produit;
        pose_ = {kHorizontal, kLigneCentre, c, longueur, mot_, 0, longueur, 0};
        suivi_ = false;
        for (int n = 0; n < a.nb; ++n) Emet(a.suite[n]);
        return true;
    }

    static constexpr uint32_t kOccupee = 1u << 31;

    // The lists of depth j: the current list of direction d (squares that took the prefix so far)
    // and the squares the walk added to the length list of that depth.
    // (Read from a table of their places: the walk asks for them at every letter.)
    Vivante* Courantes(int j, int d) const { return listes_[j][d][0]; }
    Vivante* Longueurs(int j, int d) const { return listes_[j][d][1]; }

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

    // Adds an empty square of a current list of the next depth that still has a joker of the rack
    // (its jokers so far `jokers`, written before it is listed) to the union of what those accept.
    void UnionJoker(uint32_t acc, uint32_t jokers, uint32_t& videsJoker) const {
        if (!(acc & kOccupee) && MoinsDe(jokers, cr_.dispo[0])) videsJoker |= acc;
    }

    // The letters that may follow the prefix of depth i - 1 with any effect (a superset of those
    // PlaceAuxAncrages accepts or the walk goes below), and, per direction, those that some start
    // square of the letter, current and length lists may take.
    template <bool J>
    uint32_t Possibles(int i, bool parentTirage) {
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
    [[gnu::always_inline]] void DescendForme(uint32_t noeud, uint32_t lettres, int i, bool parentTirage) {
        const uint32_t possibles = Possibles<J>(i, parentTirage) & lettres;
        if (possibles == 0) return;
        ProfondeurForme<J>(noeud, lettres, possibles, i, parentTirage);
    }

    // Set bits of x (a letter mask; without relying on a population-count instruction).
    static uint32_t NbLettres(uint32_t x) {
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        return (((x + (x >> 4)) & 0x0f0f0f0fu) * 0x01010101u) >> 24;
    }

    template <bool J>
    void ProfondeurForme(uint32_t noeud, uint32_t lettres, uint32_t possibles, int i, bool parentTirage) {
        const uint32_t bas = (1u << i) - 1;
        const bool plusProfond = i + 1 < profondeurBornee_;
        // (When every child may follow, as often with many letters to lay, the ranks are 0, 1...)
        const bool tous = possibles == lettres;
        uint32_t rang = 0;
        for (uint32_t reste = possibles; reste != 0; reste &= reste - 1) {
            const int l = std::countr_zero(reste);
            const uint64_t e = noeuds_[noeud + (tous ? rang++ : NbLettres(lettres & ((1u << l) - 1)))];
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
            const bool vivant = PlaceAuxAncrages<J>(l, drapeaux, i);
            const uint32_t lettresFils = uint32_t(e >> 32);
            if (lettresFils != 0 && plusProfond && (vivant || (i < a_.ProfondeurMax && toutTirage)))
                DescendForme<J>(uint32_t(e) & kFormeFils, lettresFils, i + 1, toutTirage);
            if (cr_.utilise[li]-- == cr_.dispo[li]) lettresTirage_ |= 1u << l;
            if (J && ((bitsJoker_ >> i) & 1)) --cr_.utilise[0];
        }
    }

    bool LimiteOk(int t) const { return caseLimite_ < 0 || t > caseLimite_; }

    // Filters the start squares for the letter just added at depth i, builds the lists of depth
    // i + 1 and lays the words that end here; true when some square can go one square deeper.
    // (The direction is a constant of each instance: the walk's tables are then reached at fixed
    // offsets, which keeps the many short calls cheap.)
    template <bool J>
    bool PlaceAuxAncrages(int l, uint8_t drapeaux, int i) {
        const bool travers = PlaceAuxAncragesSens<J, kHorizontal>(l, drapeaux, i);
        const bool bas = PlaceAuxAncragesSens<J, kVertical>(l, drapeaux, i);
        return travers || bas;
    }

    // The length lists take part when the word so far comes whole from the rack and is shorter
    // than it (drapeaux & kToutTirage, i < taille_). Their union already says so for the letter:
    // Possibles leaves it empty unless the prefix before came from the rack and i < taille_, and
    // keeps only the letters the rack (or a free joker) still covers, which are those that leave
    // the word whole from the rack.
    template <bool J, int d>
    bool PlaceAuxAncragesSens(int l, uint8_t drapeaux, int i) {
        const uint32_t bitL = 1u << l;
        if (!(unionTout_[i][d] & bitL)) {
            // No start square of this direction takes the letter: the next lists are empty.
            nbCourantes_[i + 1][d] = 0;
            nbLongueurs_[i + 1][d] = 0;
            fixesVives_[i + 1][d] = videsVives_[i + 1][d] = videsJokerVives_[i + 1][d] = 0;
            unionLongueursVives_[i + 1][d] = 0;
            return false;
        }
        const bool lettres = (unionLettres_[i][d] & bitL) != 0;
        const bool longueurs = (unionLongueurs_[i][d] & bitL) != 0;
        if (!lettres && !longueurs) return PlaceCourantes<J, d>(l, drapeaux, i);
        return PlaceDansSens<J, d>(l, drapeaux, i, lettres, (unionCourantes_[i][d] & bitL) != 0, longueurs);
    }

    // The most frequent case, only the current list of the direction takes the letter: the same
    // as PlaceDansSens with its first and third steps left out.
    template <bool J, int d>
    bool PlaceCourantes(int l, uint8_t drapeaux, int i) {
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
            if (i < a_.LongMax[d][s] - 1) {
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
        nbLongueurs_[i + 1][d] = 0;
        fixesVives_[i + 1][d] = fixesPlus;
        videsVives_[i + 1][d] = videsPlus;
        videsJokerVives_[i + 1][d] = videsJokerPlus;
        unionLongueursVives_[i + 1][d] = 0;
        return resultat;
    }

    // The letter at depth i on an empty square when the rack alone does not cover it: tiles of
    // this letter already crossed free as many rack letters, else a joker of the rack takes it.
    // False when the square cannot take it.
    template <bool J>
    bool JokerPossible(uint32_t& jokers, uint32_t croisees, uint8_t s, int d, int l, int i, int exces) {
        // Without joker only crossed tiles of the letter can free rack letters for it. The letters
        // crossed are those of the tiles counted below, so one of them covers an excess of one.
        if (!J && !(croisees & (1u << l))) return false;
        if (!J && exces == 1) return true;
        const uint32_t bas = (1u << i) - 1;
        const uint32_t tuiles = tuilesLigne_[d][kLignes.ligne[d][s]][l] & (bas << kLignes.place[d][s]);
        if (exces > 0) {
            if (MoinsDe(tuiles, exces)) {
                if (!J || !MoinsDe(jokers, cr_.dispo[0])) return false;
                jokers |= 1u << i;
            }
        } else if (J && tuiles == 0) {
            jokers |= 1u << i;
        }
        return true;
    }

    template <bool J, int d>
    bool PlaceDansSens(int l, uint8_t drapeaux, int i, bool etapeLettres, bool etapeCourantes, bool etapeLongueurs) {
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
            if (i < longMax[s] - 1) {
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
                if (i < longMax[s] - 1) {
                    resultat = true;
                    if (!finPossible[t]) {
                        ajouteCourante(s, 0);
                        pose = false;
                    } else {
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
            longueur(longueursBase_[d][i], longueursBase_[d][i] + nbLongueursBase_[d][i]);
            longueur(Longueurs(i, d), Longueurs(i, d) + nbLongueurs_[i][d]);
        }
        nbCourantes_[i + 1][d] = nbCourantesPlus;
        nbLongueurs_[i + 1][d] = nbLongueursPlus;
        fixesVives_[i + 1][d] = fixesPlus;
        videsVives_[i + 1][d] = videsPlus;
        videsJokerVives_[i + 1][d] = videsJokerPlus;
        unionLongueursVives_[i + 1][d] = unionLongueursPlus & kMasqueLibre;
        return resultat;
    }

    static int NbBits(uint32_t x) { return int(NbLettres(x)); }
    // Whether x has fewer than n set bits (n small: a rack's jokers, a letter's excess).
    static bool MoinsDe(uint32_t x, int n) {
        for (; n > 1 && x != 0; --n) x &= x - 1;
        return n > 0 && x == 0;
    }

    // ---- Laying a word: its score, then every arrangement of the jokers (order: generateur.h).
    // The score of an arrangement is the score without joker less, for each joker, its letter's
    // value times the letter multiplier, times the word product plus the square's word multiplier
    // when a cross word goes through it.

    // A walk without joker in an ordinary search of the move goes straight to the short way. The
    // other searches without joker take the general way through a call: inlined at each of the
    // walk's calls, it would spread copies of code that an ordinary search never runs between the
    // hot paths of the loops.
    template <bool J>
    void PoseSelonRack(int s, int d, int i) {
        if constexpr (J) PoseMot(s, d, i);
        else if (simple_) [[likely]] PoseSansJokerSelonJeu(s, d, i + 1, PasDuSens(d));
        else PoseMotHorsLigne(s, d, i);
    }

    [[gnu::noinline]] void PoseMotHorsLigne(int s, int d, int i) { PoseMot(s, d, i); }
    // (PoseMot's way to it: a walk with jokers, which inlines PoseMot, never takes it.)
    [[gnu::noinline]] void PoseSansJokerHorsLigne(int s, int d, int longueur, int pas) {
        PoseSansJokerSelonJeu(s, d, longueur, pas);
    }

    void PoseMot(int s, int d, int i) {
        const int longueur = i + 1;
        using Mode = Moteur::Session::Mode;
        if (s_.mode == Mode::Mot) {
            if (longueur != longueurFiltre_) return;
        } else if (s_.mode == Mode::Selective) {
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
        if (simple_ && cr_.dispo[0] == 0) {
            PoseSansJokerHorsLigne(s, d, longueur, pas);
            return;
        }
        int64_t produit = 1, somme = 0, transverses = 0;
        int k = 0;
        int64_t valeur[kTailleGrille], perteTransverse[kTailleGrille];
        uint32_t surLaGrille = 0;  // bit j: the j-th letter is a tile already there
        for (int j = 0; j < longueur; ++j) {
            const Case& c = g_[s + j * pas];
            if (c.MultMot == 0) return;  // outside the playing area: no placement
            if (c.Occupee()) {
                somme += c.Valeur;
                surLaGrille |= 1u << j;
                continue;
            }
            produit *= c.MultMot;
            const int64_t v = int64_t(s_.regles.valeurs[mot_[j] - 'A' + 1]) * c.MultLettre;
            somme += v;
            int64_t perte = 0;
            if (c.sens[d].Transverse) {
                transverses += (v + c.sens[d].SommeTransverse) * c.MultMot;
                perte = v * c.MultMot;
            }
            position_[k] = int8_t(j);  // (read only by what follows: written in place)
            valeur[k] = v;
            perteTransverse[k] = perte;
            ++k;
        }
        if (k > s_.regles.maxPlacees) return;
        nbNouvelles_ = k;
        total0_ = somme * produit + transverses;
        for (int n = 0; n < k; ++n) perte_[n] = valeur[n] * produit + perteTransverse[n];
        pose_ = {d, LigneDe(s), ColonneDe(s), longueur, mot_, 0, k, 0};

        // The walk's own arrangement, in new-tile numbering.
        // (A walk without joker leaves the joker field of the start squares as it was.)
        const uint32_t jokersMot = cr_.dispo[0] != 0 ? a_.Jokers[d][s] : 0;
        uint32_t jokers = 0;
        for (int n = 0; n < k; ++n)
            if ((jokersMot >> position_[n]) & 1) jokers |= 1u << n;
        const int nbJokers = NbBits(jokers);
        const bool suivi = k <= kMaxNouvelles && (nbJokers > 0 || (cr_.dispo[0] > 0 && varianteAutorisee_));
        suivi_ = suivi;
        if (suivi) {
            // The arrangements, and their order, depend on the word, which of its letters are
            // tiles already there and the walk's jokers, not on the square: the same word laid
            // again the same way (the first move's columns, a word at several places) replays
            // those recorded the first time.
            Arrangements& a = arrangements_;
            if (a.numeroMot == numeroMot_ && a.longueur == longueur && a.surLaGrille == surLaGrille && a.jokers == jokers) {
                suivi_ = false;
                for (int n = 0; n < a.nb; ++n) Emet(a.suite[n]);
                return;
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
        Emet(jokers);
        if (!suivi) return;

        // Moves of the jokers onto the other new tiles of their letters.
        if (nbJokers == 1) {
            // One joker: onto each earlier new tile of its letter, nearest first.
            const int n0 = std::countr_zero(jokers);
            const char lettre = mot_[position_[n0]];
            for (int n = n0 - 1; n >= 0; --n)
                if (mot_[position_[n]] == lettre) Emet(1u << n);
        } else if (nbJokers > 0) {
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
    }

    // The usual case, a search of the move with a rack without joker: one arrangement, scored and
    // recorded without the general bookkeeping. (One copy per board and way of recording, which
    // Lance and LanceListes choose once: each placement's way is known where it is recorded, and
    // the walk's many places that lay a word hold one call each.)
    void PoseSansJokerSelonJeu(int s, int d, int longueur, int pas) {
        (this->*poseSansJoker_)(s, d, longueur, pas);
    }
    using PoseParVoie = void (Marcheur::*)(int, int, int, int);
    // The copy for voieSansJoker_.
    static PoseParVoie PoseDeLaVoie(int voie) {
        switch (voie) {
        case 0: return &Marcheur::PoseSansJoker<false, Voie::Ordinaire>;
        case 1: return &Marcheur::PoseSansJoker<true, Voie::Ordinaire>;
        case 2: return &Marcheur::PoseSansJoker<false, Voie::Brute>;
        case 3: return &Marcheur::PoseSansJoker<true, Voie::Brute>;
        case 4: return &Marcheur::PoseSansJoker<false, Voie::Dedoublonnee>;
        default: return &Marcheur::PoseSansJoker<true, Voie::Dedoublonnee>;
        }
    }

    // H: some square of the board is outside the playing area (LanceListes looks); V: how the
    // placement is recorded.
    template <bool H, Voie V>
    [[gnu::noinline]] void PoseSansJoker(int s, int d, int longueur, int pas) {
        int64_t produit = 1, somme = 0, transverses = 0;
        int k = 0;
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
        if (k == 0 || k > s_.regles.maxPlacees) return;
        RangeSansJoker<V>(s, d, longueur, somme * produit + transverses, k);
    }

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
    // written in the buffer.
    template <Voie V>
    [[gnu::always_inline]] void RangeSansJoker(int s, int d, int longueur, int64_t total, int nbPosees) {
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
        constexpr bool dedoublonne = V == Voie::Dedoublonnee;
        if constexpr (!dedoublonne) {
            // (Counted and marked here, handed to the move's results once the walk is over.)
            ++nbLocal_;
            static_assert(64 * kMotsScoresLocaux == Moteur::Session::kScoresChaines);
            if (uint32_t(score) < uint32_t(64 * kMotsScoresLocaux)) [[likely]] {
                scoresLocaux_[uint32_t(score) >> 6] |= uint64_t(1) << (score & 63);
                if (!se.Admet(score)) return;
                ecrit();
                se.RangeDansChaines(place, score);
                return;
            }
            s_.scores->Marque(score);
            if (!s_.Admet(score)) return;
        }
        Solution& sol = ecrit();
        if constexpr (dedoublonne) {
            if (s_.DejaVu(sol)) return;
            ++*s_.compteur;
            s_.scores->Marque(score);
            if (!s_.Admet(score)) return;
        }
        s_.Range(score);
    }

    // Moves each joker of w (lower case, not marked) back onto earlier new tiles of its letter,
    // the following jokers being moved for each of its places. Board letters carry the high bit.
    void PlaceJokers(char* w, int longueur, int nombre, uint32_t& marques) {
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
    void EmetLesAutres(int taille, bool exact, bool sansManque) {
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
        if (!sansManque) {
            uint32_t places[kNbLettres];
            for (int n = 0; n < k; ++n) places[mot_[position_[n]] - 'A' + 1] = 0;
            for (int n = 0; n < k; ++n) places[mot_[position_[n]] - 'A' + 1] |= 1u << n;
            for (int n = 0; n < k; ++n) {
                const int x = mot_[position_[n]] - 'A' + 1;
                if (places[x] == 0) continue;  // letter already seen
                const int besoin = NbBits(places[x]) - int(cr_.dispo[x]);
                if (besoin > 0) {
                    placesManques[nbManques] = places[x];
                    besoins[nbManques++] = besoin;
                    totalBesoin += besoin;
                    toutesManques |= places[x];
                }
                places[x] = 0;
            }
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
                for (uint32_t premiers = permis; premiers; premiers &= premiers - 1) {
                    const int n1 = std::countr_zero(premiers);
                    uint32_t seconds = permis & ~((2u << n1) - 1);
                    if (nbManques == 1) seconds &= (placesManques[0] >> n1) & 1 ? apres1[0] : apres0[0];
                    else
                        for (int m = 0; m < nbManques; ++m) seconds &= (placesManques[m] >> n1) & 1 ? apres1[m] : apres0[m];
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

    void Emet(uint32_t jokers) {
        if (suivi_) {
            if ((emis_[jokers >> 6] >> (jokers & 63)) & 1) return;
            emis_[jokers >> 6] |= uint64_t(1) << (jokers & 63);
            arrangements_.suite[arrangements_.nb++] = uint16_t(jokers);
        }
        int64_t total = total0_;
        uint32_t masque = 0;
        for (uint32_t j = jokers; j; j &= j - 1) {
            const int n = std::countr_zero(j);
            total -= perte_[n];
            masque |= 1u << position_[n];
        }
        pose_.jokers = masque;
        pose_.total = total;
        Enregistre(pose_);
    }

    void Enregistre(const Pose& p);

    Moteur& m_;
    Grille& g_;
    TableAncres& a_;
    // The rack counts, a copy the walk reads and updates through the walker itself. (Wider than
    // ComptesRack's bytes: a one-byte write may touch anything as far as the compiler knows, so
    // each would make it read the walker's fields again.)
    struct Comptes {
        int16_t dispo[kNbLettres];
        int16_t utilise[kNbLettres];
        explicit Comptes(const ComptesRack& c) {
            for (int x = 0; x < kNbLettres; ++x) {
                dispo[x] = c.dispo[x];
                utilise[x] = c.utilise[x];
            }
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
    bool horsJeu_ = true;  // a square outside the playing area (MultMot 0) may be on the way
    // How a placement without joker of an ordinary search is recorded (Voie, times 2) and,
    // in bit 0, horsJeu_ (set by Lance and LanceListes).
    int voieSansJoker_ = 1;
    PoseParVoie poseSansJoker_ = nullptr;  // PoseDeLaVoie(voieSansJoker_)

    // The walk's tables by depth are not cleared at construction (a search with few placements
    // would spend more on clearing them than on its walk): Possibles writes the unions of depth i
    // before they are read, the lists' counts and unions of depth 0 are written by LanceListes
    // and those of depth i + 1 by PlaceAuxAncrages before the walk goes there.
    uint32_t unionCourantes_[kNbProfondeurs][2];
    uint32_t unionLongueurs_[kNbProfondeurs][2];
    uint32_t unionLettres_[kNbProfondeurs][2];
    uint32_t unionTout_[kNbProfondeurs][2];  // the three above together
    Vivante* const pile_;  // the lists of each depth of the walk's path, then the length lists
    Vivante* listes_[kNbProfondeurs + 1][2][2];  // in pile_, by depth and direction: current, length
    int nbCourantes_[kNbProfondeurs + 1][2];
    int nbLongueurs_[kNbProfondeurs + 1][2];
    // Of the current lists: the letters their squares take whatever the rack holds (a tile's own
    // letter, on an empty square a letter of a tile the word has crossed), and what their empty
    // squares accept.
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
    uint32_t accepte_[2][kNbCases];
    bool finPossible_[2][kNbCases];
    uint16_t tuilesLigne_[2][kTailleGrille][26];  // per line and letter: places of its tiles
    uint32_t bitsJoker_ = 0;
    char mot_[kTailleGrille + 2] = {};  // (16 bytes or more: CopieMot reads 16)
    static_assert(kTailleGrille + 2 >= kTailleMotSolution);
    // The first move (LancePremierCoup): the walk's depth, the centre row's squares whose letter
    // multiplier is not 1 (column, multiplier less 1), and the word products by start column and
    // length.
    int profondeurPremier_ = 0;
    int nbPrimesRangee_ = 0;
    int8_t colonnePrime_[kTailleGrille];
    int64_t surplusPrime_[kTailleGrille];
    int64_t produitRangee_[kColonneCentre + 1][kTailleGrille + 1];

    // Placement being laid (PoseMot writes them before Emet reads them).
    Pose pose_{};
    int nbNouvelles_ = 0;
    int64_t total0_ = 0;
    int64_t perte_[kTailleGrille];
    int8_t position_[kTailleGrille];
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
};

// What the scoring does with one placement once its total is known: the bonuses, the count, the
// reachable score and the lists, by the kind of search.
void Marcheur::Enregistre(const Pose& p) {
    using Mode = Moteur::Session::Mode;
    const ReglesScore& r = s_.regles;
    if (p.nbPosees == 0) {
        // A word lying whole on the board: only the board-words search keeps it, at 0 points.
        if (s_.mode == Mode::Score && m_.scoreCible == 0) {
            const Solution sol = Construit(p, 0, false, r, false);
            if (s_.dedoublonne && s_.DejaVu(sol)) return;
            ++*s_.compteur;
            if (s_.Admet(0)) s_.Garde(sol);
        }
        return;
    }
    // (nbPosees is at most the length of the word.)
    const int32_t score = Borne32(p.total + bonus_[p.nbPosees]);
    const bool bonus = avecBonus_[p.nbPosees];
    switch (s_.mode) {
    case Mode::Mot:
    case Mode::Selective: {
        if (s_.mode == Mode::Selective && !m_.critere.referenceDonnee && m_.scoreCible >= 0 && score != m_.scoreCible)
            return;
        const Solution sol = Construit(p, score, bonus, r, true);
        if (s_.dedoublonne && s_.DejaVu(sol)) return;
        ++*s_.compteur;
        if (s_.Admet(score)) s_.Garde(sol);
        return;
    }
    case Mode::Score: {
        if (score != m_.scoreCible) return;
        const Solution sol = Construit(p, score, bonus, r, false);
        if (s_.dedoublonne && s_.DejaVu(sol)) return;
        ++*s_.compteur;
        if (s_.Admet(score)) s_.Garde(sol);
        return;
    }
    case Mode::Coup:
        break;
    }
    if (brut_) {
        ++nbBrut_;
        sommeBrute_ += score;
        return;
    }
    if (simple_) {
        // An ordinary search of the move: the placement is written in place when it may enter
        // (in "7 sur 8", first, to be compared with those already recorded).
        if (s_.dedoublonne) {
            Solution& sol = s_.Ajoute();
            Ecrit(sol, p, score, bonus, r, false);
            if (s_.DejaVu(sol)) return;
            ++*s_.compteur;
            s_.scores->Marque(score);
            if (s_.Admet(score)) s_.Range(score);
            return;
        }
        // (Counted and marked by the walker, as without joker.)
        ++nbLocal_;
        if (uint32_t(score) < uint32_t(kScoresComptes)) {
            scoresLocaux_[uint32_t(score) >> 6] |= uint64_t(1) << (score & 63);
            if (barre_ && !AdmisParLaMarche(score)) return;
        } else {
            s_.scores->Marque(score);
        }
        if (!s_.Admet(score)) return;
        Ecrit(s_.Ajoute(), p, score, bonus, r, false);
        s_.Range(score);
        return;
    }
    // A search of the move.
    const ModeRecherche& recherche = s_.recherche;
    const bool aConstruire = s_.dedoublonne || s_.direct || recherche.receveur || s_.Admet(score);
    Solution sol;
    if (aConstruire) {
        sol = Construit(p, score, bonus, r, false);
        if (s_.dedoublonne && s_.DejaVu(sol)) return;
    }
    ++*s_.compteur;
    if (s_.testReliquat && recherche.topDesTops && recherche.avecReliquat) {
        // Takes no more letters from the bag than the rack has free places.
        int reste[kNbLettres];
        std::memcpy(reste, s_.tirageCompte, sizeof reste);
        const int pas = PasDuSens(p.sens);
        const int depart = IndiceCase(p.ligne, p.colonne);
        int posees = 0;
        for (int j = 0; j < p.longueur; ++j) {
            if (g_[depart + j * pas].Occupee()) continue;
            ++posees;
            const int x = ((p.jokers >> j) & 1) ? 0 : p.mot[j] - 'A' + 1;
            if (reste[x] > 0) --reste[x];
        }
        int lettresRestantes = 0;
        for (int x = 0; x < kNbLettres; ++x) lettresRestantes += reste[x];
        if (r.tailleTirage - posees < lettresRestantes) return;
    }
    if ((recherche.benjamins || recherche.prolongements) && recherche.receveur) {
        if (!recherche.receveur->Recoit(sol, p.nbPosees)) return;
    }
    s_.scores->Marque(score);
    if (s_.direct) {
        // Ranking of equal tops: only while the list has a free slot, at a marker score.
        if (s_.liste->Pleine()) return;
        sol.score = 0xffff;
        s_.liste->Insere(sol);
        return;
    }
    if (s_.Admet(score)) s_.Garde(sol);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void ComptesRack::Vide() {
    std::memset(dispo, 0, sizeof dispo);
    std::memset(utilise, 0, sizeof utilise);
}

void ComptesRack::Ajoute(char lettre, int nombre) {
    int x = -1;
    if (lettre == kCarJoker) x = kIndexJoker;
    else if (lettre >= 'A' && lettre <= 'Z') x = lettre - 'A' + 1;
    if (x < 0) return;
    dispo[x] = static_cast<uint8_t>(std::min(255, dispo[x] + nombre));
}

void ComptesRack::AjouteTirage(const char* tirage, int n) {
    for (int i = 0; i < n && tirage[i]; ++i) Ajoute(tirage[i]);
}

Moteur::Moteur() : session_(std::make_unique<Session>()) {
    std::memset(ancres.Suivant, kAucuneCase, sizeof ancres.Suivant);
    std::memset(ancres.LongMax, 0, sizeof ancres.LongMax);
    std::memset(ancres.Jokers, 0, sizeof ancres.Jokers);
    VideAncres(ancres);
}

Moteur::~Moteur() = default;

std::unique_ptr<Moteur> CreeMoteur() { return std::make_unique<Moteur>(); }

namespace {

// The living forms by the address of their graph (the last one built for an address wins).
// Like the engine, it serves the program's main thread only.
std::unordered_map<const uint8_t*, const FormeGraphe*>& Registre() {
    static std::unordered_map<const uint8_t*, const FormeGraphe*> formes;
    return formes;
}

}  // namespace

FormeGraphe::~FormeGraphe() { Oublie(); }

void FormeGraphe::Oublie() {
    if (source_ == nullptr) return;
    auto& formes = Registre();
    const auto it = formes.find(source_);
    if (it != formes.end() && it->second == this) formes.erase(it);
}

const FormeGraphe* FormeGraphe::De(const uint8_t* graphe) {
    if (graphe == nullptr) return nullptr;
    const auto& formes = Registre();
    const auto it = formes.find(graphe);
    return it == formes.end() ? nullptr : it->second;
}

size_t FormeGraphe::NbNoeudsAtteints(const uint8_t* graphe) {
    if (graphe == nullptr) return 0;
    size_t nb = 0;
    std::vector<uint32_t> listes{0};
    std::vector<bool> vues(size_t(1) << 17);
    while (!listes.empty()) {
        uint32_t n = listes.back();
        listes.pop_back();
        if (vues[n]) continue;
        vues[n] = true;
        for (;; ++n) {
            nb = std::max(nb, size_t(n) + 1);
            const uint8_t* p = graphe::Noeud(graphe, n);
            if (graphe::Fils(p) != 0) listes.push_back(graphe::Fils(p));
            if (graphe::DernierFrere(p)) break;
        }
    }
    return nb;
}

void FormeGraphe::Construit(const uint8_t* graphe, size_t nbNoeuds) {
    Oublie();
    noeuds_.clear();
    source_ = graphe != nullptr && nbNoeuds != 0 ? graphe : nullptr;
    lettresRacine_ = 0;
    if (source_ == nullptr) return;
    auto dernier = [&](size_t n) { return n + 1 >= nbNoeuds || graphe::DernierFrere(graphe::Noeud(graphe, uint32_t(n))); };
    // The sibling lists in order of their first reach from the root, level by level: the lists
    // of short prefixes, which every walk goes through, lie together at the start and share few
    // cache lines. A list reached at one of its nodes other than the first (a list sharing its
    // end with another) becomes a list of its own from that node. The entries hold their node's
    // number until every list has its place (and serve as the queue of the lists to place).
    constexpr uint32_t kSansPlace = ~uint32_t(0);
    std::vector<uint32_t> place(nbNoeuds, kSansPlace);  // of the list that starts at a node
    noeuds_.reserve(nbNoeuds + nbNoeuds / 8);
    auto ajouteListe = [&](size_t n) {
        place[n] = uint32_t(noeuds_.size());
        for (;; ++n) {
            noeuds_.push_back(n);
            if (dernier(n)) return;
        }
    };
    ajouteListe(0);
    for (size_t q = 0; q < noeuds_.size(); ++q) {
        const uint32_t fils = graphe::Fils(graphe::Noeud(graphe, uint32_t(noeuds_[q])));
        if (fils != 0 && fils < nbNoeuds && place[fils] == kSansPlace) ajouteListe(fils);
    }
    // Each entry then gets its child's place and the letters of the child's list.
    auto lettresDe = [&](size_t n) {
        uint32_t lettres = 0;
        for (;; ++n) {
            lettres |= 1u << graphe::Lettre(graphe::Noeud(graphe, uint32_t(n)));
            if (dernier(n)) return lettres;
        }
    };
    for (uint64_t& e : noeuds_) {
        const uint8_t* p = graphe::Noeud(graphe, uint32_t(e));
        const uint32_t fils = graphe::Fils(p);
        e = graphe::FinDeMot(p) ? kFormeFinDeMot : 0;
        if (fils != 0 && fils < nbNoeuds) e |= place[fils] | uint64_t(lettresDe(fils)) << 32;
    }
    lettresRacine_ = lettresDe(0);
    Registre()[source_] = this;
}

namespace {

void Remplit(ComptesRack& comptes, const ReglesScore& regles, const Partie& partie, int coup, int lettreSac,
             const char* tirage) {
    comptes.Vide();
    comptes.AjouteTirage(tirage ? tirage : partie.coups[coup].tirage,
                         std::min(regles.LettresDuTirage(), kMaxLettresTirage));
    if (lettreSac >= 0 && lettreSac < kNbLettres) ++comptes.dispo[lettreSac];
}

}  // namespace

void Moteur::RemplitComptes(const Partie& partie, int coup, int lettreSac, const char* tirage) {
    Remplit(comptes, ReglesDe(partie), partie, coup, lettreSac, tirage);
}

void Moteur::OuvreEnregistrement(Cible cible, int coup, const ReglesScore& regles, const char* tirage,
                                 const ModeRecherche& mode) {
    Session& s = *session_;
    s.ouverte = true;
    s.premierCoup = false;
    s.recherche = mode;
    s.cible = cible;
    s.coup = coup;
    s.regles = regles;
    if (cible == Cible::Annexe) {
        if (filtreMot[0]) s.mode = Session::Mode::Mot;
        else if (rechercheSelective) s.mode = Session::Mode::Selective;
        else s.mode = Session::Mode::Score;
        s.liste = &listeAnnexe;
        if (nbListeAnnexe < 0) nbListeAnnexe = 0;
        s.compteur = &nbListeAnnexe;
        s.scores = nullptr;
    } else {
        s.mode = Session::Mode::Coup;
        ResultatsCoup& r = resultats[size_t(coup)];
        s.liste = &r.solutions;
        s.compteur = &r.nbPlacements;
        s.scores = &r.scores;
    }
    if (cible != Cible::Coup) s.recherche.brut = false;
    if (s.recherche.brut) {
        // Generation alone: nothing is recorded, so nothing to set up.
        s.direct = s.testReliquat = s.dedoublonne = false;
        s.nbTampon = 0;
        generationBrute = {};
        return;
    }
    s.direct = cible == Cible::Coup && mode.caseLimite >= 0;
    s.testReliquat = tirage != nullptr;
    std::memset(s.tirageCompte, 0, sizeof s.tirageCompte);
    if (tirage) {
        for (int i = 0; i < std::min(regles.LettresDuTirage(), kMaxLettresTirage) && tirage[i]; ++i) {
            const char c = tirage[i];
            if (c == kCarJoker) ++s.tirageCompte[0];
            else if (c >= 'A' && c <= 'Z') ++s.tirageCompte[c - 'A' + 1];
        }
    }
    s.dedoublonne = regles.septSurHuit;
    // The keys serve only the searches that drop duplicates; the table keeps its size between
    // sessions, so the others leave it alone.
    if (s.dedoublonne) std::fill(s.cles.begin(), s.cles.end(), CleSolution{});
    s.nbCles = 0;
    // The list's current content comes first among equal scores.
    if (s.tampon.size() < Session::kCapaciteTampon) {
        s.tampon.resize(Session::kCapaciteTampon);
        s.trie.resize(Session::kCapaciteTampon);
    }
    s.nbTampon = 0;
    s.VideChaines();
    s.seuilActif = false;
    // (A search of the move after PrepareCoup: the list's content is the last search's.)
    const bool remplace = remplaceListe_;
    remplaceListe_ = false;
    if (!s.direct && !remplace) {
        // At most 500 of them: the buffer does not fill up.
        for (int i = 0; i < s.liste->nb; ++i) s.Garde(s.liste->slots[size_t(i)]);
        if (s.dedoublonne)
            for (size_t i = 0; i < s.nbTampon; ++i) s.DejaVu(s.tampon[i]);
        if (s.liste->Pleine()) {
            s.seuilActif = true;
            s.seuil = s.liste->slots[kNbSolutionsCoup - 1].score;
        }
    }
}

void Moteur::ParcoursGraphe(const uint8_t* graphe) {
    if (!session_->ouverte || graphe == nullptr) return;
    std::memset(comptes.utilise, 0, sizeof comptes.utilise);
    // The graph's form where its list was loaded; else one built here on the first walk of it.
    const FormeGraphe* forme = FormeGraphe::De(graphe);
    if (forme == nullptr) {
        if (!formeGardee_) formeGardee_ = std::make_unique<FormeGraphe>();
        formeGardee_->Construit(graphe, FormeGraphe::NbNoeudsAtteints(graphe));
        forme = formeGardee_.get();
    }
    Marcheur marcheur(*this, *session_, graphe, *forme);
    marcheur.Lance();
}

void Moteur::FermeEnregistrement() {
    Session& s = *session_;
    if (!s.ouverte) return;
    s.ouverte = false;
    s.premierCoup = false;
    if (s.direct || s.recherche.brut) return;
    // A move's list is written only here: past its filled slots it is empty already. The other
    // list may have been filled by other means. (Its content is in the buffer since the opening.)
    if (s.cible != Cible::Coup) s.liste->Efface();
    const size_t n = s.TrieVers(s.liste->slots.data());
    if (s.cible == Cible::Coup) s.liste->VideRemplies(int32_t(n));
    s.liste->nb = int32_t(n);
    s.nbTampon = 0;
}

namespace {

int LettresDansSac(const Partie& partie) {
    int n = 0;
    for (int x = 0; x < kNbLettres; ++x) n += partie.lettres[x].dansSac;
    return n;
}

}  // namespace

bool Moteur::PrepareCoup(int coup, const ReglesScore& regles, bool brut) {
    if (!brut) {
        ResultatsCoup& r = resultats[size_t(coup)];
        // The move's list keeps its earlier placements until the search closes and writes its own
        // over them, emptying the slots past its count (so the list is written once per search
        // and never holds anything past its filled slots). The session opened next leaves them out.
        remplaceListe_ = true;
        r.nbPlacements = 0;
        r.scores.Efface();
    }
    filtreMot[0] = 0;
    rechercheSelective = false;
    // On the empty board only the centre square counts as touching the board.
    const EtatGrille etat = EtatDe(grille);
    if (etat != EtatGrille::Occupee) PrepareRecherche(grille, ancres, regles.tailleTirage);
    // The empty board free of marks is walked without start-square lists.
    if (etat == EtatGrille::VideLibre) return true;
    // The start squares depend on the board only; every pass of a "7 sur 8" search shares them.
    CalculeAncrages(grille, ancres, regles.tailleTirage);
    return false;
}

bool Moteur::ChercheCoup(Partie& partie, int coup, const uint8_t* graphe, Jauge* jauge, const char* tirage,
                         const ModeRecherche& mode) {
    if (!mode.brut) historique[size_t(coup)] = grille;
    const ReglesScore regles = ReglesDe(partie);
    const bool premierCoup = PrepareCoup(coup, regles, mode.brut);
    OuvreEnregistrement(Cible::Coup, coup, regles, nullptr, mode);
    session_->premierCoup = premierCoup;
    const bool septSurHuit = regles.septSurHuit && LettresDansSac(partie) > 0;
    if (septSurHuit) {
        if (jauge) {
            // (Whatever the wait panel lets be drawn meanwhile shows no earlier placement.)
            resultats[size_t(coup)].solutions.VideRemplies();
            jauge->Montre(kNbLettres - 1);
        }
        for (int x = 0; x < kNbLettres; ++x) {
            if (partie.lettres[x].dansSac == 0) continue;
            if (jauge) jauge->Position(x);
            Remplit(comptes, regles, partie, coup, x, tirage);
            ParcoursGraphe(graphe);
        }
    } else {
        Remplit(comptes, regles, partie, coup, -1, tirage);
        ParcoursGraphe(graphe);
    }
    FermeEnregistrement();
    return septSurHuit;
}

void Moteur::RecalculeCoup(Partie& partie, int coup, const uint8_t* graphe, const char* tirage) {
    if (coup < 0 || coup >= kNbCoups) return;
    ChercheCoup(partie, coup, graphe, nullptr, tirage);
}

bool Moteur::RechercheCoup(Partie& partie, const ContexteRecherche& contexte) {
    const int m = partie.coupCourant;
    if (m < 0 || m >= kNbCoups) return false;
    Coup& coup = partie.coups[m];
    if (coup.cherche) return resultats[size_t(m)].nbPlacements > 0;
    coup.indexChoisi = -1;
    coup.joue = 0;
    topDesTopsAffiche = false;
    enTopDesTops = false;
    const bool jaugeMontree = ChercheCoup(partie, m, contexte.graphe, contexte.jauge, nullptr);
    if (resultats[size_t(m)].nbPlacements == 0) {
        if (jaugeMontree && contexte.jauge) contexte.jauge->Cache();
        return false;
    }
    if (contexte.optimiseTops) contexte.optimiseTops(*this, partie);
    MarqueMotsGraphe2(partie, m, contexte);
    if (jaugeMontree && contexte.jauge) contexte.jauge->Cache();
    coup.cherche = 1;
    return true;
}

void Moteur::TopDesTops(Partie& partie, const ContexteRecherche& contexte) {
    const int m = partie.coupCourant;
    if (m < 0 || m >= kNbCoups) return;
    enTopDesTops = true;
    // The move's own results wait aside, reachable scores included.
    sauvegardeTop = resultats[size_t(m)];
    coupSauve = m;
    const ReglesScore regles = ReglesDe(partie);
    const bool premierCoup = PrepareCoup(m, regles);
    RemplitComptesTopDesTops(partie, m, regles);
    ModeRecherche mode;
    mode.topDesTops = true;
    mode.avecReliquat = avecReliquat;
    OuvreEnregistrement(Cible::Coup, m, regles, partie.coups[m].tirage, mode);
    session_->premierCoup = premierCoup;
    ParcoursGraphe(contexte.graphe);
    FermeEnregistrement();
    topDesTopsAffiche = true;
    MarqueMotsGraphe2(partie, m, contexte);
}

void Moteur::RemplitComptesTopDesTops(const Partie& partie, int coup, const ReglesScore& regles) {
    comptes.Vide();
    comptes.AjouteTirage(partie.coups[coup].tirage, std::min(regles.LettresDuTirage(), kMaxLettresTirage));
    for (int x = 0; x < kNbLettres; ++x) comptes.dispo[x] = uint8_t(std::min(255, comptes.dispo[x] + partie.lettres[x].dansSac));
}

Moteur::GenerationBrute Moteur::GenereSeulement(Partie& partie, int coup, const uint8_t* graphe, bool topDesTops) {
    if (coup < 0 || coup >= kNbCoups) return {};
    ModeRecherche mode;
    mode.brut = true;
    if (topDesTops) {
        const ReglesScore regles = ReglesDe(partie);
        const bool premierCoup = PrepareCoup(coup, regles, true);
        RemplitComptesTopDesTops(partie, coup, regles);
        mode.topDesTops = true;
        OuvreEnregistrement(Cible::Coup, coup, regles, nullptr, mode);
        session_->premierCoup = premierCoup;
        ParcoursGraphe(graphe);
        FermeEnregistrement();
    } else {
        ChercheCoup(partie, coup, graphe, nullptr, nullptr, mode);
    }
    return generationBrute;
}

void Moteur::RestaureApresTopDesTops() {
    if (coupSauve >= 0) resultats[size_t(coupSauve)] = sauvegardeTop;
    coupSauve = -1;
    topDesTopsAffiche = false;
}

void Moteur::MarqueMotsGraphe2(const Partie& partie, int coup, const ContexteRecherche& contexte) {
    // The ranking of equal tops never reaches this: its searches go through RechercheProlongement.
    const bool actif = contexte.etoile && contexte.graphe2 != nullptr && !topDesTopsAffiche &&
                       (partie.typeListe == 0 || partie.typeListe == 1);
    zozodurad::MarqueMotsGraphe2(grille, resultats[size_t(coup)].solutions, actif, contexte.graphe2);
}

int ServicesMoteurJeu::NbPlacements(int numeroCoup) const {
    if (numeroCoup < 0 || numeroCoup >= kNbCoups) return 0;
    return moteur_.resultats[size_t(numeroCoup)].nbPlacements;
}

void ServicesMoteurJeu::RecalculeCoup(int numeroCoup, const char* tirage) {
    moteur_.RecalculeCoup(partie_, numeroCoup, contexte_.graphe, tirage);
}

void ServicesMoteurJeu::MarqueMotsGraphe2(int numeroCoup) {
    if (numeroCoup < 0 || numeroCoup >= kNbCoups) return;
    moteur_.MarqueMotsGraphe2(partie_, numeroCoup, contexte_);
}

void ServicesMoteurJeu::PrepareRechercheInitiale() {
    PrepareRecherche(moteur_.grille, moteur_.ancres, partie_.regles.tailleTirage);
}

}  // namespace zozodurad
