#pragma once
// Import of the players' names from an organiser's text file: one table a line, the table
// field, one comma, the player's name ("12,DUPONT Luc"). A numbered table field gives the
// table's number; any other field names a fixed table. The arbiter chooses a range of numbered
// tables and ticks the fixed ones; the import replaces the registrations of the game with
// those tables in file order, vacant tables filling the holes of the numbering, and appends
// the names unknown to the players table to the added-players file.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/joueurs/fichier_joueurs.h"
#include "arbitrage/joueurs/inscriptions.h"

namespace zozodurad {

inline constexpr int kTailleCarteTables = 2000;   // numbered tables within 1999 of the lowest
inline constexpr size_t kMaxChampTable = 4;
inline constexpr size_t kMaxNomImport = 31;
inline constexpr size_t kMaxLigneImport = 63;
inline constexpr int kMaxTablesImport = 100;
// No import file comes near this size (two thousand tables of a full line each take 130 kB): a
// larger one is refused before it is read, never held in memory.
inline constexpr size_t kTailleMaxImport = 1 << 20;

// The refusal of a line that is not "table,name" (UTF-8).
extern const char* const kMessageStructureImport;

struct AnalyseImport {
    bool ok = false;
    std::string message;              // UTF-8, on failure
    std::string titre;                // title of the message box
    int plusBasse = 65535;
    int plusHaute = 0;
    int lignesComptees = 0;
    int numerotees = 0;
    int fixes = 0;
    std::vector<std::string> tablesFixes;   // the fixed tables' fields, in file order
    std::vector<uint8_t> absentes;          // 1 when number (lowest + i) has no line
};

// First and second readings of the file's text.
AnalyseImport AnalyseFichierImport(std::string_view texte);

// The leading digits of a table field (0 when none).
int NumeroTable(std::string_view champ);

// Holes of the range: 0 when an end lies outside lowest..highest.
int CompteTrous(const AnalyseImport& a, int premier, int dernier);

// What the "tables wanted" box shows for a typed range and the ticked fixed tables.
struct SelectionImport {
    int premier = 0, dernier = 0;     // after the corrections below
    bool premierCorrige = false;      // set to the highest table
    bool dernierCorrige = false;
    bool premierRouge = false;        // below the lowest table
    bool dernierRouge = false;
    bool tropDeTables = false;        // more than 100: warn and empty both fields
    int trous = 0;
    int normales = 0;
    int cochees = 0;
    int total = 0;
    bool totalRouge = false;          // "---" in red: nothing to import
};
SelectionImport CalculeSelection(const AnalyseImport& a, int premier, int dernier, int cochees);

// Captions of the file and selection summaries (UTF-8).
std::string LibelleTrousFichier(int trous);
std::string LibelleTrousSelection(int trous);

struct ResultatImport {
    std::vector<std::string> nouveaux;   // names appended to the added-players file
    int tables = 0;                      // table records filled
    std::string message;                 // UTF-8 warning (too many tables, a write failed)
};

// Replaces the registrations of the game with the chosen tables of the file. The first table
// and the fixed tables' count are set before the recount, so the close sees them.
ResultatImport ImporteFichier(Partie& p, FichiersJoueurs& fichiers, std::string_view texte, int premier,
                              int dernier, const std::set<std::string>& fixesCochees);

// Close of the import window: recount with the interclubs rules (at least one table).
void FermeImport(Partie& p);

}  // namespace zozodurad
