// The conjugation tables, Razuvir.005, built from the verb data (see conjugaisons.h).
#include <string>

#include "donnees/sorties.h"

namespace donnees {

bool EcritConjugaisons(const ContexteSortie& c, std::string& erreur) {
    if (!c.conjugaisons) {
        erreur = "Les tables de conjugaison n'ont pas été construites.";
        return false;
    }
    return EcritRazuvir005(c.dossier + "/" + kFichierConjugaisons, *c.conjugaisons, erreur);
}

}  // namespace donnees
