// The definition files: Razuvir.002 (texts), .003 (offsets), .004 and .010 (numbers per word).
#include <string>

#include "donnees/sorties.h"
#include "donnees/textes_definitions.h"
#include "outils/brouillage.h"
#include "outils/definitions.h"

namespace donnees {

// EcritFichesDefinitions calls ConstruitDefinitions with these same three arguments, which keeps
// the numbering of its records in step with these texts, so change both calls together. Missing
// conjugations are passed on as a null table pointer, whereas EcritConjugaisons refuses them.
bool EcritDefinitions(const ContexteSortie& c, std::string& erreur) {
    const DefinitionsConstruites d =
        ConstruitDefinitions(c.lexique, c.thesaurus, c.conjugaisons ? &c.conjugaisons->tables : nullptr);
    const auto code = definitions::EcritFichiersDefinitions(
        c.dossier, d.textes, d.complet, d.sansConjugaison,
        brouillage::GraineDefinitions(brouillage::GroupeEdition::Edition8));
    if (code != definitions::CodeEcriture::Ok) {
        erreur = std::string("Écriture des définitions : ") + definitions::MessageErreurEcriture(code);
        return false;
    }
    return true;
}

}  // namespace donnees
