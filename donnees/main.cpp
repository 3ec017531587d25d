// construire_donnees --sources <folder> --sortie <install folder> [--forcer] [--registre] [--aide <folder>]
// Builds the default word lists and side files of <install folder>/Razuvir from the Debian
// dictionaries unpacked below <folder>; does nothing when they are up to date. The default
// parameter files and an empty federation players file are made when missing; --registre also records the folder as RepInstall, so the
// programs find their data. The help pages of donnees/aide (or of the folder --aide names) are
// copied into <install folder>/Aide/Html.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "donnees/construction.h"
#include "donnees/sortie_aide.h"
#include "donnees/sortie_joueurs.h"
#include "donnees/sortie_sons.h"
#include "donnees/sortie_tirages.h"
#include "outils/parametres.h"
#include "plateforme/registre.h"

int main(int argc, char** argv) {
    std::string sources, sortie;
    bool forcer = false;
    bool registre = false;
    std::string aide = KB_AIDE_SOURCE;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sources") == 0 && i + 1 < argc) sources = argv[++i];
        else if (std::strcmp(argv[i], "--sortie") == 0 && i + 1 < argc) sortie = argv[++i];
        else if (std::strcmp(argv[i], "--forcer") == 0) forcer = true;
        else if (std::strcmp(argv[i], "--registre") == 0) registre = true;
        else if (std::strcmp(argv[i], "--aide") == 0 && i + 1 < argc) aide = argv[++i];
        else {
            sources.clear();
            break;
        }
    }
    if (sources.empty() || sortie.empty()) {
        std::fprintf(stderr, "Usage : construire_donnees --sources <dossier> --sortie <dossier d'installation> [--forcer] [--registre] [--aide <dossier des pages d'aide>]\n");
        return 2;
    }
    const auto debut = std::chrono::steady_clock::now();
    donnees::RapportConstruction rapport;
    std::string erreur;
    if (!donnees::ConstruitDonnees(donnees::SourcesDonnees::DepuisRacine(sources), sortie, forcer, rapport, erreur)) {
        std::fprintf(stderr, "construire_donnees : %s\n", erreur.c_str());
        return 1;
    }
    parametres::CreeDefautDans(sortie);
    if (!donnees::EcritSons(sortie, erreur)) std::fprintf(stderr, "construire_donnees : %s\n", erreur.c_str());
    donnees::RapportTirages tirages;
    if (!donnees::EcritDonneesPelorn(sortie, forcer, tirages, erreur)) {
        std::fprintf(stderr, "construire_donnees : %s\n", erreur.c_str());
        return 1;
    }
    if (!tirages.dejaAJour)
        std::printf("Tirages préparés : %zu fichiers, %zu lignes.\n", tirages.nbFichiers, tirages.nbLignes);
    size_t pagesAide = 0;
    if (!donnees::InstalleAide(aide, sortie, pagesAide, erreur)) {
        std::fprintf(stderr, "construire_donnees : %s\n", erreur.c_str());
        return 1;
    }
    if (pagesAide > 0) std::printf("Pages d'aide installées : %zu fichiers.\n", pagesAide);
    if (!donnees::InstalleFichierJoueursVide(sortie, erreur))
        std::fprintf(stderr, "construire_donnees : %s\n", erreur.c_str());
    if (registre && !plateforme::EcritValeurRegistre(plateforme::kValeurRepInstall, sortie)) {
        std::fprintf(stderr, "construire_donnees : impossible d'enregistrer le dossier d'installation (%s).\n",
                     plateforme::FichierRegistre().c_str());
        return 1;
    }
    if (rapport.dejaAJour) {
        std::printf("Données à jour dans %s/Razuvir.\n", sortie.c_str());
        return 0;
    }
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::printf("Données construites dans %s/Razuvir en %.1f s : %zu mots, %zu sans conjugaisons, %zu lemmes.\n",
                sortie.c_str(), secondes, rapport.nbMots, rapport.nbMotsSansConjugaison, rapport.nbLemmes);
    return 0;
}
