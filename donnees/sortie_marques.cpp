// The definition marks, Razuvir.022: definition numbers that the training program marks. We have
// no source for them, so the file is empty (no definition is marked).
#include <string>

#include "donnees/sorties.h"
#include "plateforme/fichiers.h"

namespace donnees {

bool EcritMarquesDefinitions(const ContexteSortie& c, std::string& erreur) {
    const std::string chemin = c.dossier + "/" + kFichierMarquesDefinitions;
    if (!plateforme::EcritFichierAtomique(chemin, std::string_view())) {
        erreur = "Impossible d'écrire " + chemin + ".";
        return false;
    }
    return true;
}

}  // namespace donnees
