// The entry flags: Razuvir.006 (complete list) and Razuvir.023 (list without conjugations), one
// byte per word number, 1 when the word is the headword of a dictionary entry.
#include <string>

#include "donnees/codes_definitions.h"
#include "donnees/sorties.h"
#include "donnees/ecriture.h"

namespace donnees {

bool EcritEntrees(const ContexteSortie& c, std::string& erreur) {
    const std::vector<uint8_t> complet = DrapeauxEntrees(c.lexique);
    std::vector<uint8_t> sansConjugaison;
    sansConjugaison.reserve(c.lexique.sansConjugaison.size());
    for (uint32_t i : c.lexique.sansConjugaison) sansConjugaison.push_back(complet[i]);
    const std::pair<const char*, const std::vector<uint8_t>*> fichiers[] = {
        {kFichierEntreesComplet, &complet}, {kFichierEntreesSansConjugaison, &sansConjugaison}};
    for (const auto& [nom, octets] : fichiers)
        if (!EcritFichierSortie(c.dossier, nom, *octets, erreur)) return false;
    return true;
}

}  // namespace donnees
