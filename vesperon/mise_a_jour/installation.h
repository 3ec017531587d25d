#pragma once
// Installing a file without ever leaving a half-written one: the new bytes go to a temporary
// file of the target's folder, flushed to disk, then renamed over the target.
#include <cstdint>
#include <string>
#include <vector>

namespace vesperon {

// The tool's writes that put no content of their own (the maintenance's deletions and renamings,
// the new tool taking the old one's place, a flushed temporary file taking its target's, see
// InstalleTemporaire): 0 when done, else the cause (errno). A failure the
// tests inject for the path written is asked first, and their steps are told to the tests that
// kill the tool at each of them. A file already gone counts as deleted.
int RetireSuivi(const std::string& chemin);
int RenommeSuivi(const std::string& ancien, const std::string& nouveau);

// Creates an empty temporary file beside `cible` (".<name>.vesperon-XXXXXX"); empty on failure.
std::string CreeTemporaire(const std::string& cible);
// True for the name of such a temporary file.
bool EstTemporaire(const std::string& nom);
// Removes the temporary files that a killed run left under `dossier` (links not followed; in
// its subfolders too when `sousDossiers`); returns their paths.
std::vector<std::string> NettoieTemporaires(const std::string& dossier, bool sousDossiers = true);
// Copies the bytes of `source` into the existing file `cible` (emptied first); false on failure.
// A source that is not a regular file (a named pipe, a device, a folder) is never opened:
// `raison` (when given) then says why.
bool CopieOctets(const std::string& source, const std::string& cible, std::string* raison = nullptr);
// Flushes `temporaire` and renames it over `cible` (RenommeSuivi). The target keeps its permissions; a new
// file gets 0755 when `executable`, else 0644. False on failure, the temporary file removed and
// errno the cause.
bool InstalleTemporaire(const std::string& temporaire, const std::string& cible, bool executable);
// Why a copy failed: the source could not be read, or the target could not be written.
struct EchecCopie {
    bool source = false;  // the source's fault; else the target's
    int erreur = 0;       // errno of the write that failed (the target's fault)
    std::string raison;   // the cause in French
};
// Copies `source` into `temporaire`, the temporary file made for `cible` (CreeTemporaire); false
// when either side fails, `echec` (when given) then saying which and why. A write failure is the
// target's: it is told as `cible`'s. A source that is not a regular file is never opened.
bool CopieDansTemporaire(const std::string& source, const std::string& temporaire, const std::string& cible,
                         EchecCopie* echec = nullptr);
// Copies `source` to `cible` through a temporary file; false when either side fails, `echec`
// (when given) then saying which and why. A source that is not a regular file is never opened.
bool CopieFichier(const std::string& source, const std::string& cible, bool executable,
                  EchecCopie* echec = nullptr);
// True when the installed name is one of the suite's programs (made executable on install).
bool EstProgramme(const std::string& cheminRelatif);

// The medium's copy of the tool, copied into a private folder of its own (mode 0700) under the
// system's temporary folder, checked there (size when not 0, SHA-1) and made executable: what
// then runs is the bytes checked, whatever the medium allows (no execute bit on a FAT key) or
// becomes meanwhile. Empty, and nothing left behind, when the copy fails or does not match.
std::string CopieOutilVerifiee(const std::string& source, int64_t taille, const std::string& sha1);
// False when the system will not run that copy (its folder is on a file system mounted without
// execution).
bool CopieOutilLancable(const std::string& copie);
// True when `programme` is such a copy; SupprimeCopieOutil removes it with its folder.
bool EstCopieOutil(const std::string& programme);
void SupprimeCopieOutil(const std::string& programme);

}  // namespace vesperon
