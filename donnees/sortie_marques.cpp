// The definition marks, Razuvir.022: definition numbers that the training program marks. We have
// no source for them, so the file is empty (no definition is marked).
#include <string>

#include "donnees/sorties.h"
#include "donnees/ecriture.h"

namespace donnees {

bool EcritMarquesDefinitions(const ContexteSortie& c, std::string& erreur) {
    return EcritFichierSortie(c.dossier, kFichierMarquesDefinitions, {}, erreur);
}

}  // namespace donnees
