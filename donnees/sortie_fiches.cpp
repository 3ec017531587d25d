// The definition records, Razuvir.012: 48 bytes per definition number, in the numbering of the
// definition texts (see codes_definitions.h for what they hold).
#include <string>

#include "donnees/codes_definitions.h"
#include "donnees/sorties.h"
#include "donnees/textes_definitions.h"
#include "donnees/ecriture.h"

namespace donnees {

bool EcritFichesDefinitions(const ContexteSortie& c, std::string& erreur) {
    const TablesParVerbe* tables = c.conjugaisons ? &c.conjugaisons->tables : nullptr;
    const DefinitionsConstruites d = ConstruitDefinitions(c.lexique, c.thesaurus, tables);
    const std::vector<ormaquine::FicheDefinition> fiches = FichesDefinitions(c.lexique, d, c.thesaurus, tables);
    std::vector<uint8_t> octets;
    octets.reserve(fiches.size() * ormaquine::kTailleFicheDefinition);
    for (const ormaquine::FicheDefinition& f : fiches) octets.insert(octets.end(), f.octets.begin(), f.octets.end());
    return EcritFichierSortie(c.dossier, kFichierFichesDefinitions, octets, erreur);
}

}  // namespace donnees
