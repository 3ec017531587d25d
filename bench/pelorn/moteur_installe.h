#pragma once
// The word engine of the Pelorn benchmarks, on the full default list of the installed data.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "pelorn/entrainement/moteur_mots.h"

namespace bancs_pelorn {

// The engine loaded from KB_REP_INSTALL, with that folder in `dossier`; nothing (and the reason
// on stderr) when the data is missing, so a machine without data runs no benchmark.
inline std::unique_ptr<pelorn::MoteurMots> MoteurInstalle(std::string& dossier) {
    const char* install = std::getenv("KB_REP_INSTALL");
    if (install == nullptr) {
        std::fprintf(stderr, "KB_REP_INSTALL n'est pas défini : aucun banc d'essai.\n");
        return nullptr;
    }
    dossier = install;
    auto moteur = std::make_unique<pelorn::MoteurMots>(dossier);
    if (moteur->Charge(pelorn::kBaseComplete) != pelorn::CodeChargement::Ok) {
        std::fprintf(stderr, "Liste par défaut introuvable dans %s.\n", install);
        return nullptr;
    }
    return moteur;
}

}  // namespace bancs_pelorn
