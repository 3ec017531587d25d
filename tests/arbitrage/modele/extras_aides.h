#pragma once
// Helpers of the tests of the arbitration extras: the sounds played, in order; the default list
// with its definitions.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/modele/definitions_arbitrage.h"
#include "tests/arbitrage/modele/moteur_aides.h"
#include "tests/outils/aides_essais.h"

namespace essais_extras {

// Records each sound played; a sound played synchronously is followed by '!'.
class SonsEssai : public zozodurad::ServicesSons {
public:
    void Joue(const char* fichier, bool attend) override { joues.push_back(std::string(fichier) + (attend ? "!" : "")); }
    std::vector<std::string> joues;
};

// The default list of KB_REP_INSTALL, its index and its definitions; `defs` stays null when the
// folder or the file `requis` (of Razuvir) is missing.
struct ListeParDefautDefinie {
    explicit ListeParDefautDefinie(const std::string& requis) : dossier(essais::DossierInstall()) {
        if (dossier.empty() || !std::filesystem::exists(dossier + "/Razuvir/" + requis)) return;
        graphe = moteur_essais::ListeParDefaut();
        if (graphe.empty()) return;
        index = graphe::ConstruitIndexDeuxLettres(graphe.data(), essais::NbNoeuds(graphe));
        defs = std::make_unique<zozodurad::DefinitionsArbitrage>(definitions::SourceDefinitions::DuDossierInstall(dossier));
        defs->ChoisitListe(graphe.data(), essais::NbNoeuds(graphe), &index, 0);
    }
    uint32_t NbMots() const { return graphe::ComptesMots(graphe.data(), essais::NbNoeuds(graphe)).Suite(0); }

    std::string dossier;
    std::vector<uint8_t> graphe;
    graphe::IndexDeuxLettres index{};
    std::unique_ptr<zozodurad::DefinitionsArbitrage> defs;
};

}  // namespace essais_extras
