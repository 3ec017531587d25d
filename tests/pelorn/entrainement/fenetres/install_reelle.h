#pragma once
// The installed data (KB_REP_INSTALL) seen from a program folder of the test's own: the word
// lists, sounds and prepared draws linked, the settings and lists written beside them.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>
#include <string>

#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "tests/outils/aides_essais.h"

namespace essais_pelorn {

struct InstallReelle {
    essais::DossierTemporaire dossier;
    bool presente = false;
    InstallReelle() {
        const char* install = std::getenv("KB_REP_INSTALL");
        if (install == nullptr || !std::filesystem::exists(std::string(install) + "/Razuvir")) return;
        namespace fs = std::filesystem;
        const fs::path source(install), cible(dossier.Chemin());
        fs::create_directory_symlink(source / "Razuvir", cible / "Razuvir");
        fs::create_directory_symlink(source / "son", cible / "son");
        fs::create_directories(cible / "Trivo");
        fs::create_directories(cible / "Param\xC3\xA8tres");
        for (const char* d : {"LXD8 Complet", "LXD8 R\xC3\xA9" "duit"})
            if (fs::exists(source / "Trivo" / d)) fs::create_directory_symlink(source / "Trivo" / d, cible / "Trivo" / d);
        presente = true;
    }
    // A beginner's session in order over `tirages`, the block then changed by `regle`.
    bool Depart(const std::vector<std::string>& tirages, const std::function<void(pelorn::BlocParametres&)>& regle = {}) const {
        using namespace pelorn;
        ParametresPelorn p(dossier / "Param\xC3\xA8tres/Standard.Trivo");
        p.bloc.FixeOctet(champ::Niveau, 0);
        p.bloc.FixeOctet(champ::OrdreSequentiel, 1);
        p.bloc.FixeEntier(champ::NbCherches, 1);
        p.bloc.FixeEntier(champ::NbRestants, static_cast<int32_t>(tirages.size()));
        if (regle) regle(p.bloc);
        return p.Ecrit() && EcritListe(dossier / kFichierTravail, tirages);
    }
};

}  // namespace essais_pelorn
