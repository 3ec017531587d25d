#pragma once
// Copies between the installation and a folder of a removable medium: the whole installation
// as listed (with the tool and a fresh check list) to the medium, and a medium's files into the
// installation. The caller gives the free space of the target's drive (64-bit bytes).
#include <cstdint>
#include <string>

#include "vesperon/mise_a_jour/check.h"

namespace vesperon {

enum class ResultatCopie {
    Terminee,
    Refusee,      // a message said why; nothing was copied
    Relance,      // the medium's copy of the tool was started; this program must end
    Incomplete,   // stopped at a failure, told once: a medium so written is no update; an install
                  // from a medium has put some of its files in place, not all
};

// "Lecteur USB ou Disquette"... for the drive-type codes of the drive list.
enum class GenreLecteur { Amovible, Fixe, Reseau, CdRom, Ram, Inconnu };
std::string TexteGenreLecteur(GenreLecteur genre);

// The LNG rule: a row of method LNG is copied only when the source is under 512000 bytes or
// the sizes differ; every other row always.
bool CopieNecessaire(const std::string& methode, int64_t tailleSource, int64_t tailleCible);

// Copies every listed file, the tool and the server's check list into `dossierMedia`: the list
// is asked first (no copy without it), the room is checked for all that is written, the old list
// is removed before any file is written and the new one written last, so that a medium whose
// copy stopped is never taken for an update. The first failure stops the copy, told once with
// its file and its cause; the step then says what the medium lacks (Incomplete). Temporary
// files that a killed copy left in the folder are removed first.
ResultatCopie CopieVersMedia(TCheck& check, const std::string& dossierMedia, int64_t espaceLibre);

// Installs the update held in `dossierMedia` (it must hold "Vesperon7_Check.txt" and the
// launcher). Every file to copy must have the size (when listed) and the SHA-1 of its row, as a
// download must, and every path must be accepted: otherwise nothing is installed (Refusee, after
// a message naming the file). A file that cannot then be put in place stops the install at it,
// the files before it installed (Incomplete, after a message naming it). When the running program is one of the listed files, the
// medium's copy of the tool is started instead (only once its digest matches its row) with
// "-majmanuelle", "-media=<parent folder>", "-mediarep=<folder name>" and "-waitmutex".
ResultatCopie CopieVersDisqueDur(TCheck& check, const std::string& dossierMedia, int64_t espaceLibre);

}  // namespace vesperon
