#pragma once
// Query files of the expert tab: the memo's text stored as Windows-1252 bytes, every line break
// written as one carriage return, nothing else; read back whatever their line ends.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ormaquine::recherche {

// The bytes of a query file for the memo's text: line feeds left out, and a carriage return
// directly followed by another one left out, so each line break is one CR.
std::string OctetsFichierRequete(std::string_view memo);

// The lines of a query file: a line ends at CR LF, at CR alone or at LF alone.
std::vector<std::string> LignesFichierRequete(std::string_view octets);
// The memo's text for a loaded file: its lines, each followed by CR LF.
std::string TexteMemoRequete(std::string_view octets);

// The name saved: ".txt" appended unless the name already ends with it (any case).
std::string NomFichierRequete(std::string_view chemin);

struct ResultatFichierRequete {
    bool ok = false;
    std::string message;  // UTF-8, when !ok and something is to be said
};
// A character of the text (UTF-8) is Windows-1252's when it has a byte there that reads back as
// itself: a character the encoding lacks, a C1 control of its five unassigned bytes, a combining
// mark, an emoji are none. The first that is not, named for a person ("le caractère « Ω »", "le
// caractère invisible U+0301"); empty when every character is.
std::string CaractereHorsWindows1252(std::string_view texteUtf8);
// Why the memo's text (UTF-8, as the window holds it) cannot go into a query file: the first
// character that Windows-1252 lacks, its line, and how many there are; empty when every character
// has its byte. Written anyway, such a character would become '?' and the file would no longer be
// the query typed.
std::string RefusRequeteHorsWindows1252(std::string_view memoUtf8);
// The same refusal for a run: the search reads the query in Windows-1252 too, and a character
// that code page lacks would be searched as '?', another query; nothing is run.
std::string RefusLancementHorsWindows1252(std::string_view memoUtf8);
// The same for a field of the search form (its label, without the colon, names it), whose text
// goes into the query the form runs.
std::string RefusChampHorsWindows1252(std::string_view champ, std::string_view texteUtf8);
// Why a field of the search form cannot go into a run: RefusChampHorsWindows1252, else a control
// character (pasted into it), named with the field. Empty when it can.
std::string RefusChampRequete(std::string_view champ, std::string_view texteUtf8);
// Why the memo's text (UTF-8) cannot be saved: RefusRequeteHorsWindows1252, else a control
// character (C0 but tab, CR and LF, or DEL: the bytes by which the import tells a file that is no
// text), the first named with its line; empty when the text can be saved. So a saved query is
// always one the import takes back.
std::string RefusEnregistrementRequete(std::string_view memoUtf8);
// Why the memo's text (UTF-8) cannot be run: RefusLancementHorsWindows1252, else a control
// character, named with its line as the save names it. The search reads no such character as
// typed: a NUL ends the query there (what follows would silently not run), another is skipped
// between words, and inside quotes it goes into the title as it is or stops a letters text with an
// error that shows it raw. Empty when the text can run.
std::string RefusLancementRequete(std::string_view memoUtf8);
// "Enregistrer" of the memo's text (UTF-8): an empty memo writes nothing (ok false, no message); a
// text RefusEnregistrementRequete refuses writes nothing and says why; a file that cannot be
// written is reported. The text stays in the window whatever happens.
ResultatFichierRequete EnregistreRequete(const std::string& chemin, std::string_view memoUtf8);
// "Importer": the memo's text (Windows-1252, CR LF), or the message saying why the file cannot be
// a query: missing, no file (a folder, a pipe...), not readable, empty, too big, not text
// (control bytes: a damaged or binary file) or holding characters Windows-1252 lacks. A failed
// read gives nothing to the memo: the query there and the answers shown stay as they are.
// A query written by a UTF-8 editor whose characters Windows-1252 has reads as the same query.
struct LectureRequete {
    bool ok = false;
    std::string texte;
    std::string message;  // UTF-8, when !ok: always said
};
LectureRequete ChargeRequete(const std::string& chemin);
// A query file is a few lines: past this size a file is no query (nothing of it is read).
inline constexpr uint64_t kTailleMaxFichierRequete = 1u << 20;
// The title of the box of a failed import.
inline constexpr const char* kTitreImportImpossible = "Importation impossible";

}  // namespace ormaquine::recherche
