#pragma once
// The board of the move engine: the squares with their tiles and premium values, the cross-check
// masks that the generator reads for every empty square, the start-square lists (TableAncres)
// from which a word can reach the tiles already placed, and the per-move board copies.
//
// Coordinates: row 0..14 top to bottom, column 0..14 left to right; a square is also named by its
// index row x 15 + column, which the start-square lists chain through. Direction 0 is across
// (next square = index + 1), direction 1 is down (next square = index + 15).
//
// Masks: bits 0..25 stand for A..Z. kMasqueLibre (all 26 letters) means the square has no
// perpendicular neighbour; 0 means no letter fits; anything else makes the square constrained.
// Bit 31 is the only non-letter bit: it makes a square constrained while allowing every letter.
// The centre square carries it across before the first move; a square whose cross word accepts
// all 26 letters carries it too, so that it still counts as touching the board.
#include <array>
#include <cstdint>
#include <memory>

#include "arbitrage/modele/partie.h"

namespace zozodurad {

inline constexpr int kNbCases = kTailleGrille * kTailleGrille;
inline constexpr int kCaseCentre = 7 * kTailleGrille + 7;
inline constexpr uint8_t kAucuneCase = 255;      // end of a start-square list
inline constexpr uint32_t kMasqueLibre = 0x3ffffff;
inline constexpr uint32_t kMasqueCentre = 0x83ffffff;
inline constexpr uint8_t kAucunCoup = 255;       // NumCoup of a square without tile
inline constexpr uint8_t kCoupProvisoire = '2';  // NumCoup of a provisional tile
inline constexpr int kNbProfondeurs = 16;        // depths of the start-square tables
inline constexpr char kCaseVide = ' ';

inline constexpr int PasDuSens(int sens) { return sens == kHorizontal ? 1 : kTailleGrille; }
inline constexpr int IndiceCase(int ligne, int colonne) { return ligne * kTailleGrille + colonne; }
inline constexpr int LigneDe(int indice) { return indice / kTailleGrille; }
inline constexpr int ColonneDe(int indice) { return indice % kTailleGrille; }

// One square. The per-direction block holds the cross-check of words laid in that direction.
struct Case {
    struct Bloc {
        uint32_t Masque = kMasqueLibre;   // letters a tile laid in this direction may take here
        // Sum of the tile values of the perpendicular run through this empty square (the cross
        // word's tiles) and whether there is one; kept with the mask so that scoring need not walk
        // the cross word.
        int16_t SommeTransverse = 0;
        uint8_t Transverse = 0;
    };

    char Lettre = kCaseVide;   // ' ' empty, else the letter upper case (a joker shows its letter)
    int8_t Valeur = 0;         // points of the tile, 0 for a joker; meaningful while occupied
    uint8_t MultLettre = 1;
    uint8_t MultMot = 1;       // 0: outside the playing area, no word may cover the square
    uint8_t NumCoup = kAucunCoup;  // move that placed the tile; kCoupProvisoire for a provisional one
    Bloc sens[2];

    bool Occupee() const { return Lettre != kCaseVide; }
};

struct Grille {
    std::array<Case, kNbCases> cases;

    Case& operator()(int ligne, int colonne) { return cases[IndiceCase(ligne, colonne)]; }
    const Case& operator()(int ligne, int colonne) const { return cases[IndiceCase(ligne, colonne)]; }
    Case& operator[](int indice) { return cases[indice]; }
    const Case& operator[](int indice) const { return cases[indice]; }
};

// One value per move record, each made (as T{} makes it) the first time it is reached: a game
// that reached few moves touches the memory of those only (the engine's per-move boards and
// lists are most of its megabyte).
template <typename T>
class ParCoup {
public:
    T& operator[](size_t coup) { return Obtient(coup); }
    const T& operator[](size_t coup) const { return Obtient(coup); }
    static constexpr size_t size() { return size_t(kNbCoups); }
    // Runs f on each value made so far (the others are as T{} would make them).
    template <typename F>
    void PourChaqueFait(F&& f) {
        for (auto& e : elements_)
            if (e != nullptr) f(*e);
    }

private:
    T& Obtient(size_t coup) const {
        std::unique_ptr<T>& e = elements_[coup];
        if (e == nullptr) e = std::make_unique<T>();
        return *e;
    }
    mutable std::array<std::unique_ptr<T>, kNbCoups> elements_;
};

// One copy of the board per move, written when the move is searched; the copy of move 0 also
// serves as the scratch copy of the current board.
using HistoriqueGrilles = ParCoup<Grille>;

// The start-square lists, rebuilt from the board before every walk. Heads and links are square
// indexes (kAucuneCase ends a list); a list at depth k of direction d is chained through
// Suivant[d][k][square], so a square can be in one list per depth and direction at a time. The
// per-square fields of the start squares live here too, by direction, next to their links. The
// walk keeps the lists it derives from these for each prefix (the squares still alive, and the
// length lists carried on over empty squares) in its own arrays, in the same order.
struct TableAncres {
    // Start squares whose first constrained square is a tile holding the letter, depth squares away.
    uint8_t AncresLettre[2][kNbProfondeurs][26];
    // Start squares whose first constrained square is an empty cross-checked square, depth away.
    uint8_t AncresLongueur[2][kNbProfondeurs];
    // Greatest distance from a listed start square to its first constrained square.
    uint8_t ProfondeurMax = 0;
    // Bit l set when AncresLettre[d][k][l] is not empty.
    uint32_t LettresAncres[2][kNbProfondeurs];

    uint8_t Suivant[2][kNbProfondeurs][kNbCases];
    // Longest word that can start on the square (LongueurMax), set for listed start squares.
    uint8_t LongMax[2][kNbCases];
    // Generator work field: bit k set when the letter at depth k of the word being walked takes a
    // joker when the word starts on the square.
    uint32_t Jokers[2][kNbCases];
};

// --- Board set-up

// The empty board: every square empty, multipliers from the premium grid ([column][row] pairs
// {letter, word}), no move, both masks free; tile values are left as they were.
void VideGrille(Grille& grille, const uint8_t (&primes)[kTailleGrille][kTailleGrille][2]);
inline void VideGrille(Grille& grille, const Partie& partie) { VideGrille(grille, partie.primes); }

// Puts one tile on an empty square during play or replay: letter (upper case), value (0 for a
// joker), move number; both masks 0. The caller refreshes the masks (MajMasques) once the whole
// word is down.
void PoseTuile(Grille& grille, int ligne, int colonne, char lettre, int8_t valeur, uint8_t numCoup);

// True when no square holds a tile.
bool EstVide(const Grille& grille);

// What a search of a move finds on the board: a tile somewhere, no tile and every square free of
// cross-checks (the centre's across mark aside) with no cross word along the centre row, or no
// tile with some other mask or cross word left.
enum class EtatGrille { Occupee, VideLibre, VideMarquee };
EtatGrille EtatDe(const Grille& grille);

// --- Start squares

void VideAncres(TableAncres& ancres);

// Before a search from a reset or a draw: the centre square's across mask marks it constrained
// (so an empty board is searched across only, through the centre), and the deepest first
// constraint is rack size - 1.
void PrepareRecherche(Grille& grille, TableAncres& ancres, int tailleTirage);

// Squares from `indice` onwards in the direction, up to the edge, stopping before the
// (rack size + 1)-th empty square; tiles count without limit.
uint8_t LongueurMax(const Grille& grille, int indice, int sens, int tailleTirage);

// Classifies one square for one direction. c: distance to the nearest tile further along the line
// (in-out); b: distance to the nearest constrained square (in-out); lettre: letter of the tile at
// distance c.
void ClasseDepart(const Grille& grille, TableAncres& ancres, int indice, int sens, char lettre, int& c, int& b,
                  int tailleTirage);

// Rebuilds every start-square list for both directions.
void CalculeAncrages(const Grille& grille, TableAncres& ancres, int tailleTirage);

// Rebuilds the lists with only the squares of the solution's line before its word, in its
// direction (searches of letters added in front of a word).
void AncragesDuMot(const Grille& grille, TableAncres& ancres, const Solution& solution, int tailleTirage);

// --- Cross-checks

// Recomputes both masks (and the cross sums) of one empty square; nothing for a square outside
// the board or occupied. `graphe` is the word graph's node 0.
void CalculeMasque(Grille& grille, int ligne, int colonne, const uint8_t* graphe);

// Recomputes the masks around a word just put on the board.
void MajMasques(Grille& grille, const Solution& solution, const uint8_t* graphe);

// Recomputes the masks of every empty square (a board rebuilt by hand, tests).
void RecalculeTousMasques(Grille& grille, const uint8_t* graphe);

}  // namespace zozodurad
