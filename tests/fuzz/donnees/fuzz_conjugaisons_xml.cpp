// The verb data of verbiste as the data builder may find it: one input cut into the two XML
// files (conjugation-fr.xml, verbs-fr.xml). Any of it is read without a fault; a refusal says
// why, and what is accepted is the 160 tables, which the library reads back from the file
// written for them.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "donnees/conjugaisons.h"
#include "outils/conjugaison.h"
#include "tests/fuzz/fuzz_commun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille) {
    const std::string base = fuzz::Dossier("conjugaisons_xml");
    fuzz::Morceaux morceaux(octets, taille);
    for (const char* nom : {"conjugation-fr.xml", "verbs-fr.xml"}) {
        const std::string contenu = morceaux.Suivant();
        fuzz::Ecrit(base + "/" + nom, reinterpret_cast<const uint8_t*>(contenu.data()), contenu.size());
    }
    std::string erreur;
    const auto resultat = donnees::ConstruitConjugaisons(base, erreur);
    if (!resultat) {
        if (erreur.empty()) std::abort();
        return 0;
    }
    if (resultat->fiches.size() != size_t(donnees::kNbTablesConjugaison)) std::abort();
    if (!donnees::EcritRazuvir005(base + "/" + conjugaison::kCheminFichier, *resultat, erreur)) std::abort();
    for (int n = 1; n <= donnees::kNbTablesConjugaison; ++n) {
        conjugaison::FicheConjugaison fiche;
        if (conjugaison::LitTableau(base, n, fiche) != conjugaison::Lecture::Lue) std::abort();
    }
    return 0;
}
