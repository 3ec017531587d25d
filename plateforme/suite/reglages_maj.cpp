/*
 * Builds the settings file's path, reads the server address from such a file and derives the site
 * page's address from a server address.
 */
#include "plateforme/suite/reglages_maj.h"

#include "plateforme/ini.h"

namespace vesperon {

std::string FichierReglages(const std::string& dossier) { return dossier + "/" + std::string(kFichierReglages); }

std::string AdresseServeur(const std::string& fichier) {
    const plateforme::FichierIni ini(fichier, plateforme::CodageIni::Utf8);
    std::string serveur = ini.LitChaine(kSectionVesperon, kCleServeur, "");
    if (serveur.empty()) serveur = kServeurParDefaut;
    while (!serveur.empty() && serveur.back() == '/') serveur.pop_back();
    return serveur;
}

std::string AdresseSite(std::string_view serveur) {
    while (!serveur.empty() && (serveur.front() == ' ' || serveur.front() == '\t')) serveur.remove_prefix(1);
    while (!serveur.empty() && (serveur.back() == '/' || serveur.back() == ' ' || serveur.back() == '\t'))
        serveur.remove_suffix(1);
    // Tested after the trimming, so an address made of blanks and slashes alone also gives the
    // default server.
    std::string adresse(serveur.empty() ? kServeurParDefaut : serveur);
    // An address that already has a scheme keeps it: http is not turned into https.
    if (adresse.find("://") == std::string::npos) adresse = "https://" + adresse;
    return adresse + std::string(kPageSite);
}

}  // namespace vesperon
