#pragma once
// The results export of a game: a small delimited text file (Windows-1252, CR LF), the cumulated
// top first, then one line per table slot in table order with its label, its name and its score.
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"

namespace zozodurad {

struct SeparateursExport {
    char guillemet = '"';  // 0 for none
    char separateur = ',';
};

// The cumulated top after the last played move (0 before the first).
int32_t TopCumuleActuel(const Partie& partie);

// The lines of the file, without their ends.
std::vector<std::string> LignesExport(const Partie& partie, SeparateursExport s);
// The whole file: every line ended by CR LF.
std::string TexteExport(const Partie& partie, SeparateursExport s);

// The proposed name, without extension: the name-import path when one was used (at least 2
// characters; "-" means none), else the game name, then " - Tables <first> à <last>" (UTF-8
// for the accent; the labels of the first and last slots in use).
std::string NomExport(const Partie& partie, const std::string& nomPartie, const std::string& cheminImport);

}  // namespace zozodurad
