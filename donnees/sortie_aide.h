#pragma once
// The help pages of the install folder: the French HTML pages of the three programs and their
// pictures, kept in the repository (donnees/aide) and copied into <install>/Aide/Html.
#include <string>

namespace donnees {

// Copies every file below `source` (sub-folders kept) into <install>/Aide/Html, each through a
// temporary file renamed into place; a file already holding the same bytes is left alone, and a
// file of the help folder that the source does not have stays. `copies` counts the files
// written. False with a French message when the source cannot be read or a file written.
bool InstalleAide(const std::string& source, const std::string& dossierInstall, size_t& copies, std::string& erreur);

}  // namespace donnees
