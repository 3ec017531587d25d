/*
 * Ties each output's message name and file names to the function that writes them, and gives the
 * words of the two lists as views. The list without conjugations is held as indices into the
 * complete one, so both read the same Mot entries.
 */
#include "donnees/sorties.h"

#include "outils/definitions.h"

namespace donnees {

// Built at the first call and kept until the program ends, so the returned reference stays valid.
const std::vector<Sortie>& Sorties() {
    static const std::vector<Sortie> kSorties = {
        {"listes de mots", {kFichierListeComplete, kFichierListeSansConjugaison}, EcritListesMots},
        {"graphe des mots nouveaux", {kFichierGrapheNouveaux}, EcritGrapheNouveaux},
        {"définitions",
         {definitions::kFichierTextes, definitions::kFichierOffsets, definitions::kFichierNumerosComplet,
          definitions::kFichierNumerosSansConjugaisons},
         EcritDefinitions},
        {"accents", {kFichierAccentsComplet, kFichierAccentsSansConjugaison}, EcritAccents},
        {"conjugaisons", {kFichierConjugaisons}, EcritConjugaisons},
        {"entrées", {kFichierEntreesComplet, kFichierEntreesSansConjugaison}, EcritEntrees},
        {"fiches des définitions", {kFichierFichesDefinitions}, EcritFichesDefinitions},
        {"marques des définitions", {kFichierMarquesDefinitions}, EcritMarquesDefinitions},
        {"niveaux de vocabulaire", {kFichierNiveaux}, EcritNiveaux},
    };
    return kSorties;
}

// The views copy no text: the lexicon must stay alive and unchanged while they are used.
std::vector<std::string_view> MotsComplets(const Lexique& l) {
    std::vector<std::string_view> v;
    v.reserve(l.mots.size());
    for (const Mot& m : l.mots) v.push_back(m.mot);
    return v;
}

std::vector<std::string_view> MotsSansConjugaison(const Lexique& l) {
    std::vector<std::string_view> v;
    v.reserve(l.sansConjugaison.size());
    for (uint32_t i : l.sansConjugaison) v.push_back(l.mots[i].mot);
    return v;
}

}  // namespace donnees
