#pragma once
// Writing one output file of the Razuvir folder: through a temporary file renamed into place, with
// the French message the builder shows when it fails.
#include <cstdint>
#include <span>
#include <string>

#include "plateforme/fichiers.h"

namespace donnees {

inline bool EcritFichierSortie(const std::string& dossier, const std::string& nom, std::span<const uint8_t> octets,
                               std::string& erreur) {
    const std::string chemin = dossier + "/" + nom;
    if (plateforme::EcritFichierAtomique(chemin, octets)) return true;
    erreur = "Impossible d'écrire " + chemin + ".";
    return false;
}

}  // namespace donnees
