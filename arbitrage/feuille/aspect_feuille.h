#pragma once
// What the score sheet and the cumulative grid draw, decided from the game record: backgrounds,
// texts, colours and marks of every cell. The widgets paint what these functions return.
//
// Colours are 0x00BBGGRR values. Texts are Windows-1252 bytes (they hold words) except the
// heading texts, which are UTF-8.
#include <cstdint>
#include <string>

#include "arbitrage/modele/partie.h"

namespace zozodurad::aspect {

inline constexpr uint32_t kNoir = 0x000000, kBleuMarine = 0x800000, kPourpre = 0x800080, kBleu = 0xFF0000,
                          kVert = 0x008000, kRouge = 0x0000FF, kArgent = 0xC0C0C0, kGris = 0x808080,
                          kVertClair = 0xC0FFC0;
inline constexpr int32_t kAucunCumul = -10000;

// Columns of the sheet: 0 move number, 1 the move, 2 its check mark, then three a table.
enum class GenreColonne { Numero, Coup, Coche, Points, Decision, Cumul };
GenreColonne GenreDe(int colonne);
inline int TableDe(int colonne) { return (colonne - 3) / 3; }
inline constexpr int kLargeurIdentite = 278;
inline constexpr int kLargeurTable = 80;
int LargeurColonne(int colonne);

bool HorsJeu(const Partie& partie, int table);

// Background of a sheet cell (row 0 the headings, row r the move r - 1).
uint32_t FondCellule(const Partie& partie, int colonne, int ligne);

struct Texte {
    std::string texte;
    uint32_t couleur = kNoir;
    bool italique = false;
    bool souligne = false;
    bool gras = false;
};

// The points of a table at a move; `negatif`: the gap to the move's score instead.
Texte AspectPoints(const Partie& partie, int table, int coup, bool negatif);
// The decision mark of a table at a move (empty when none or out of play).
Texte AspectDecision(const Partie& partie, int table, int coup);
// The cumulated points of a table at a move (empty text when nothing is drawn).
Texte AspectCumul(const Partie& partie, int table, int coup, bool negatif);
// Column 1 of a move's row: its word, reference, score and cumulated top, or the message of the
// move to play (light green background then).
struct LigneCoup {
    bool aJouer = false;
    std::string mot;        // the chosen word, jokers in lower case
    std::string reference;  // "%c%2d %3d" across, "%2d%c %3d" down
    std::string topCumule;  // "%4d" from the second move on
    std::string message;    // UTF-8, the row of the move to play
    std::string aide;       // "( F4 )" or "( F5 )"
    bool gras = false;
};
LigneCoup AspectCoup(const Partie& partie, int coup);
// Row 0 of column 1 (UTF-8).
std::string EnteteCoups(const Partie& partie);
// The number in column 0 (" " for a move not yet played).
std::string NumeroCoup(const Partie& partie, int coup);
// The characters of a table's label in each of its three heading cells.
struct EnteteTable {
    std::string points, decision, cumul;
};
EnteteTable EnteteDeTable(const char* libelle);

// A cell of the cumulative grid: the claimed (mode 0) or previous (mode 1) cumulative score.
// `litige` is the model's dispute flag of the table (Arbitrage::MajLitige).
Texte AspectGrilleCumul(const Partie& partie, int table, int mode, bool litige);
uint32_t FondGrilleCumul(const Partie& partie, int table);

}  // namespace zozodurad::aspect
