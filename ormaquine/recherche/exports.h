#pragma once
// Files written from the answers of the last query: the answers as tab-separated text, as
// semicolon-separated CSV or as a spreadsheet workbook (.xlsx), and the personal word list that
// the anagram trainer reads. Every file is written whole through a temporary file and renamed,
// so a failed or stopped save never leaves a half-written file behind. Messages are UTF-8.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ormaquine::recherche {

class Reponses;

// The rows to write: the display order (row numbers, as the grid shows them; the first 32000
// are written), the grouping flag of the query and the union list of the loaded word lists,
// whose indexes the variant cells hold.
struct SourceExport {
    const Reponses& reponses;
    std::span<const int32_t> ordre;
    bool regrouper = false;
    const std::vector<std::string>* listeUnion = nullptr;
};

enum class FormatExport { Texte, Csv, Classeur };

// The save dialog's filter (UTF-8) and its extensions by filter index (1 text, 2 workbook,
// 3 CSV).
std::string FiltreExport();
// The completed file name and its format: a name ending in .txt, .csv or .xlsx (any case)
// keeps it; a name without extension gets the selected filter's; any other extension is
// refused with a message (nothing is saved).
struct ChoixExport {
    std::string chemin;
    std::optional<FormatExport> format;
    std::string message;  // when format is none
};
ChoixExport CompleteNomExport(std::string_view chemin, int indexFiltre);

// A title proposed as a file name: separators, characters that no file name may hold and ".."
// replaced, so the name stays in the dialog's folder.
std::string NomFichierPropose(std::string_view titre);

// What the personal-list export's dialog opens on: the query's title as the name, in the default
// folder; for an untitled query, the file chosen at the dialog's previous use (its folder and
// name), or the default folder alone when none was chosen yet. `nom` empty: no name proposed.
struct FichierPropose {
    std::string dossier;
    std::string nom;
};
FichierPropose FichierProposeListePerso(std::string_view dossierDefaut, std::string_view titre,
                                        std::string_view dernierChoisi);

// Text and CSV contents (Windows-1252, CR LF). DEF and DFS columns are never written. A CSV cell
// holding ';', '"' or a line break is quoted (quotes doubled), so a row stays one record.
std::string TexteExport(const SourceExport& s, FormatExport format);

struct ResultatExport {
    bool ok = false;
    std::string message;  // when !ok
    int32_t lignes = 0;   // data rows written
    bool annule = false;  // a workbook save stopped by the user keeps the rows written
};

// Progress of a workbook save, called before every hundredth row from row 0 on with the rows
// written so far; returns false to stop (the rows written are kept and the workbook saved).
using ProgresExport = std::function<bool(int32_t ecrites)>;

ResultatExport EcritExport(const std::string& chemin, const SourceExport& s, FormatExport format,
                           const ProgresExport& progres = {});

// The personal word list: one word a line (CR LF), '#' markers removed; ungrouped, the first
// 32000 rows in display order; grouped, the words of the cells of those rows, each once, in
// byte order.
std::string TexteListePerso(const SourceExport& s);
ResultatExport EcritListePerso(const std::string& chemin, const SourceExport& s);

// The default folders of the dialogs, below the install folder.
std::string DossierFichiersOrmaquine(std::string_view installation);  // "Fichiers TXT/Ormaquine"
std::string DossierListesPerso(std::string_view installation);        // "Trivo/Perso"

}  // namespace ormaquine::recherche
