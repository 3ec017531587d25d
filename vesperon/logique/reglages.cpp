/*
 * Finds the update server's address in the settings file, falling back to a built-in default.
 */
#include "vesperon/logique/reglages.h"

#include "plateforme/ini.h"

namespace vesperon {

std::string FichierReglages(const std::string& dossier) { return dossier + "/" + std::string(kFichierReglages); }

std::string AdresseServeur(const std::string& fichier) {
    const plateforme::FichierIni ini(fichier, plateforme::CodageIni::Utf8);
    std::string serveur = ini.LitChaine(kSectionVesperon, kCleServeur, "");
    // A key left empty counts as missing. Trailing slashes are then dropped, because server paths
    // bring their own.
    if (serveur.empty()) serveur = kServeurParDefaut;
    while (!serveur.empty() && serveur.back() == '/') serveur.pop_back();
    return serveur;
}

}  // namespace vesperon
