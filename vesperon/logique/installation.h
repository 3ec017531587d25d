#pragma once
// Installing a file without ever leaving a half-written one: the new bytes go to a temporary
// file of the target's folder, flushed to disk, then renamed over the target.
#include <cstdint>
#include <string>
#include <vector>

namespace vesperon {

// Creates an empty temporary file beside `cible` (".<name>.vesperon-XXXXXX"); empty on failure.
std::string CreeTemporaire(const std::string& cible);
// True for the name of such a temporary file.
bool EstTemporaire(const std::string& nom);
// Removes the temporary files that a killed run left under `dossier` (links not followed);
// returns their paths.
std::vector<std::string> NettoieTemporaires(const std::string& dossier);
// Copies the bytes of `source` into the existing file `cible` (emptied first); false on failure.
bool CopieOctets(const std::string& source, const std::string& cible);
// Flushes `temporaire` and renames it over `cible`. The target keeps its permissions; a new
// file gets 0755 when `executable`, else 0644. False on failure, the temporary file removed.
bool InstalleTemporaire(const std::string& temporaire, const std::string& cible, bool executable);
// Copies `source` to `cible` through a temporary file; false when either side fails.
bool CopieFichier(const std::string& source, const std::string& cible, bool executable);
// True when the installed name is one of the suite's programs (made executable on install).
bool EstProgramme(const std::string& cheminRelatif);

// The medium's copy of the tool, copied into a private folder of its own (mode 0700) under the
// system's temporary folder, checked there (size when not 0, SHA-1) and made executable: what
// then runs is the bytes checked, whatever the medium allows (no execute bit on a FAT key) or
// becomes meanwhile. Empty, and nothing left behind, when the copy fails or does not match.
std::string CopieOutilVerifiee(const std::string& source, int64_t taille, const std::string& sha1);
// True when `programme` is such a copy; SupprimeCopieOutil removes it with its folder.
bool EstCopieOutil(const std::string& programme);
void SupprimeCopieOutil(const std::string& programme);

}  // namespace vesperon
