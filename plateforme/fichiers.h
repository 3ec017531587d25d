#pragma once
// Files as the programs expect them on their original platform: names found whatever their
// case, whole-file reads and writes, and saves that never leave a half-written file.
// Paths are file-system paths (UTF-8 on this platform), with '/' as separator.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plateforme {

// The path of the entry named `nom` in folder `dossier` ("" = current folder), the name
// compared without regard to case: an entry of exactly that name wins, else the first of the
// matching names in byte order. Case is folded for ASCII and for the letters of Windows-1252
// (é/É, œ/Œ…); a name on disk that is not UTF-8 is read as Windows-1252.
// None when the folder cannot be read or holds no such name.
std::optional<std::string> TrouveFichier(std::string_view dossier, std::string_view nom);

// The path with every component that does not exist as spelt replaced by the entry that
// matches it without regard to case. From the first component that matches nothing on, the
// rest is kept as given (a file about to be created).
std::string ResoutChemin(std::string_view chemin);

// The size in bytes of a regular file; none when it is missing or not a regular file.
std::optional<uint64_t> TailleFichier(const std::string& chemin);

// The whole content of a regular file; none when it cannot be opened or read.
std::optional<std::vector<uint8_t>> LitFichier(const std::string& chemin);

// Writes the file through a temporary file of the same folder, flushed to disk and renamed
// over the target: the target holds either its old content or the new one, never a part.
// An existing target keeps its permissions. False on failure, the temporary file removed.
bool EcritFichierAtomique(const std::string& chemin, std::span<const uint8_t> octets);
bool EcritFichierAtomique(const std::string& chemin, std::string_view octets);

// Creates the folder and its missing parents; true when the folder exists afterwards.
bool CreeDossiers(const std::string& chemin);

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config. Empty when no home folder is known.
std::string DossierConfiguration();

// The suite's private run-time folder, for the lock files of the named mutexes:
// $XDG_RUNTIME_DIR/kalimbor7, else (no such variable, or that folder unusable)
// /tmp/kalimbor7-<uid>; created with mode 0700, and refused when it is not a folder of this
// user that only this user can open. None when neither will do.
std::optional<std::string> DossierExecution();

}  // namespace plateforme
