// Saved games as a disk, a crash or another program may leave them: any bytes must be refused
// (the record left untouched) or read without a fault; an accepted game written back reads the
// same, and it replays on a small word list with the engine without a fault.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "arbitrage/modele/fichier_partie.h"
#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/jeu.h"
#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/sac.h"
#include "outils/parametres.h"
#include "tests/outils/graphe_essais.h"

namespace {

const std::vector<uint8_t>& Graphe() {
    static const std::vector<uint8_t> g = essais::ConstruitGraphe(
        {"AA", "AI", "AN", "BA", "BAL", "BALS", "EAU", "EAUX", "ET", "LA", "LE", "LES", "NE", "NEZ", "OS", "RA",
         "RAS", "RUE", "RUES", "SA", "SE", "TA", "TE", "TES", "US", "XI", "ZA", "ZEN"});
    return g;
}

// The program's state around one game: record, bag, engine with its board, play and replay.
struct Programme {
    Programme() : partie(std::make_unique<zozodurad::Partie>()), sac(*partie), moteur(zozodurad::CreeMoteur()),
                  jeu(*partie, sac, moteur->grille), services(*moteur, *partie) {
        const parametres::ParametresPartie p = parametres::ParametresParDefaut();
        zozodurad::AppliqueParametres(*partie, p);
        sac.PrepareSac(p);
        sac.ChoisitHorloge([] { return int64_t{1000}; });
        contexte.graphe = Graphe().data();
        services.ChoisitContexte(contexte);
        jeu.ChoisitGraphe(Graphe().data());
        jeu.ChoisitServices(nullptr, &services, nullptr);
        jeu.VideGrille();
    }
    std::unique_ptr<zozodurad::Partie> partie;
    zozodurad::Sac sac;
    std::unique_ptr<zozodurad::Moteur> moteur;
    zozodurad::Jeu jeu;
    zozodurad::MoteurDeJeu services;
    zozodurad::ContexteRecherche contexte;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Programme programme;
    zozodurad::Partie& partie = *programme.partie;
    const std::vector<uint8_t> avant = zozodurad::ImagePartie(partie);
    if (zozodurad::LitImagePartie(std::span<const uint8_t>(donnees, taille), partie) != zozodurad::kPartieLue) {
        if (zozodurad::ImagePartie(partie) != avant) std::abort();  // a refused file changes nothing
        return 0;
    }
    const std::vector<uint8_t> image = zozodurad::ImagePartie(partie);
    auto relue = std::make_unique<zozodurad::Partie>();
    int format = 0;
    if (zozodurad::LitImagePartie(image, *relue, &format) != zozodurad::kPartieLue || format != 3) std::abort();
    if (zozodurad::ImagePartie(*relue) != image) std::abort();
    programme.jeu.RejouePartie();
    return 0;
}
