#pragma once
// Version strings of the running program, the suite's install folder from the registry, and the
// normalisation of a typed word to the letters A to Z. Shared by the word search, the updater and
// the launcher (a small Qt-free library of its own).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace routines {

// What a program's version resource holds. Ours is compiled in; tests replace it to check the
// fallbacks (no translation table, a missing value).
struct RessourceVersion {
    bool traduction = true;                     // false: the resource has no translation table
    std::optional<std::string> versionProduit;  // "ProductVersion"
    std::optional<std::string> versionFichier;  // "FileVersion"
};

// The resource of the running program: the suite's compiled-in version.
RessourceVersion RessourceDuProgramme();
// Replaces what LitVersion reads (tests); nullopt goes back to the compiled-in resource.
void FixeRessourceVersion(std::optional<RessourceVersion> ressource);

inline constexpr size_t kTailleNormalisation = 100;  // characters read, and kept, at most

class Routines {
public:
    Routines();

    // The word of a Windows-1252 text in capitals A to Z: accents dropped, Æ and Œ as two letters,
    // a comma ends the word; other characters are kept when garder is 1 and dropped otherwise.
    // At most 100 characters are read and 100 kept (a longer expansion is cut).
    std::string NormaliseMot(std::string_view texte, unsigned char garder) const;

    // Kind 2: the product version ("7.x" when absent); any other kind: the file version
    // ("7.x.x;x" when absent). "7.x" whatever the kind when the resource has no translation.
    std::string LitVersion(int genre);

    // The install folder as the registry gives it, read once it has been found; empty (and read
    // again next time) while the registry has none.
    std::string RepertoireInstallation();

    std::string VersionProduit = "7.x";
    std::string VersionFichier = "7.x.x.x";
    std::string CheminInstallation;
};

// A string value under the suite's registry key; empty when the key or the value is missing.
std::string LitRegistre(std::string_view nom);

// The install folder of the registry ("RepInstall") with its final separators ('/' or '\\')
// dropped, as the launcher and the update tool join file names to it; empty when there is none.
std::string LitRepInstall();
// The message for an install folder that is not there (or is no folder), naming it; the launcher
// and the updater say it alike.
std::string MessageRepInstallIntrouvable(const std::string& dossier);

// A copy of item index of a list; an index outside the list throws std::out_of_range.
std::string LitLigne(const std::vector<std::string>& liste, int index);

}  // namespace routines
