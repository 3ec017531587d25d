#pragma once
// The two lists the publisher serves: the check list (one row per installed file) and the
// maintenance list (DEL and REN lines). Both are lines of comma text:
// - lines end with CR LF, a lone CR or a lone LF; a last line without an end counts; blank
//   lines at the end of a list are no rows;
// - fields are separated by commas or by unquoted blanks (any byte from 1 to 32);
// - a field that starts with a double quote runs to the next lone double quote, a doubled
//   quote inside standing for one quote; text right after the closing quote starts a new field;
// - two commas in a row give an empty field, and so does a comma at the end of the line.
// The texts stay as served (Windows-1252 bytes); paths are made safe elsewhere (chemins.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesperon {

std::vector<std::string> DecoupeLignes(std::string_view texte);
std::vector<std::string> DecoupeChamps(std::string_view ligne);

struct LigneControle {
    std::string nom;       // path relative to the install folder, '\' between folders
    int64_t taille = 0;    // listed size; 0: the size-based methods skip the row
    std::string sha1;      // 40 upper-case hexadecimal digits
    std::string methode;   // "SHA1", "OCT", "LNG" or anything else
    std::string groupe;    // empty: no group
    std::string position;  // byte offset (method OCT), as listed
    std::string valeur;    // byte value (method OCT), as listed
    bool aMettreAJour = false;
    bool selectionne = false;
};

struct LigneMaintenance {
    std::string operation;  // "DEL", "REN" or anything else (ignored)
    std::string argument1;
    std::string argument2;
};

// A list, or why it was refused (UTF-8, French): a line with too few fields, a size that is
// not a whole number of bytes, a file that the check list describes twice in two different ways
// (the same path, case ignored; a line repeated as it stands is no contradiction). Nothing of a
// refused list is used.
template <typename T>
struct ListeLue {
    std::vector<T> lignes;
    std::string erreur;
    bool Valide() const { return erreur.empty(); }
};

ListeLue<LigneControle> LitListeControle(std::string_view texte);
ListeLue<LigneMaintenance> LitListeMaintenance(std::string_view texte);

// A row written back as one line of comma text that reads back the same (quotes where needed).
std::string EcritLigneControle(const LigneControle& ligne);

// A whole decimal number of at most 18 digits, nothing else; none otherwise.
std::optional<int64_t> LitNombre(std::string_view texte);

}  // namespace vesperon
