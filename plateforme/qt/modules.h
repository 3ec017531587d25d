#pragma once
// The suite's own modules (shared objects loaded when first needed, so that the libraries they
// bring cost nothing at a program's start): looked for beside the program, else where they were
// built. Each module is loaded once for the run and stays loaded.
#include <QString>

namespace plateforme::qt {

// The address of `symbole` in module `fichier` (a file name such as "libplateforme_client_http.so")
// found beside the program, else at `cheminConstruit` (may be empty); null when neither loads or
// holds it, in which case `introuvable` gets the paths tried.
void* SymboleModule(const QString& fichier, const QString& cheminConstruit, const char* symbole,
                    QString* introuvable = nullptr);

}  // namespace plateforme::qt
