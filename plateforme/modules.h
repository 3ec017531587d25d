#pragma once
// Shared objects loaded when first needed, so that the libraries they bring (Qt Multimedia, the
// spreadsheet writer…) cost nothing at a program's start: the suite's own modules, and libraries
// of the system called by name.
// A module is looked for beside the program, else where it was built; once loaded it stays loaded.
#include <string>

namespace plateforme {

// The address of `symbole` in module `fichier` (a file name such as "libplateforme_lecteur_sons.so")
// found beside the program, else at `cheminConstruit` (may be empty); null when neither loads or
// holds it, in which case `essayes` (when given) gets the paths tried.
void* SymboleModule(const std::string& fichier, const std::string& cheminConstruit, const char* symbole,
                    std::string* essayes = nullptr);

// A library of the system by the file name the dynamic loader looks up (e.g. "libxlsxwriter.so.4"),
// loaded once and kept until the process ends; null when it cannot be loaded.
void* ChargeBibliotheque(const std::string& nom);

// The address of a symbol of a library that ChargeBibliotheque returned; null when missing.
void* SymboleBibliotheque(void* bibliotheque, const char* nom);

}  // namespace plateforme
