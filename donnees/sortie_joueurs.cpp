/*
 * Tests for Joueurs.csv in the Fédé folder before doing anything else, so that only a missing file
 * is created, with zero bytes, and running it again changes nothing.
 */
#include "donnees/sortie_joueurs.h"

#include "plateforme/fichiers.h"

namespace donnees {

bool InstalleFichierJoueursVide(const std::string& dossierInstall, std::string& erreur) {
    const std::string dossier = plateforme::ResoutChemin(dossierInstall + "/Fédé");
    if (plateforme::TrouveFichier(dossier, "Joueurs.csv")) return true;
    if (!plateforme::CreeDossiers(dossier) ||
        !plateforme::EcritFichierAtomique(dossier + "/Joueurs.csv", std::string_view())) {
        erreur = "impossible de créer le fichier des joueurs vide " + dossier + "/Joueurs.csv.";
        return false;
    }
    return true;
}

}  // namespace donnees
