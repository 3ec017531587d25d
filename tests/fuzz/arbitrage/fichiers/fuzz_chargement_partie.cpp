// Loading a saved game: a file that reads becomes the game in service and saves back to the
// same bytes it reloads as; a file that does not read leaves the game in service untouched and
// is itself never written.
#include <cstdlib>
#include <memory>

#include "arbitrage/modele/fichier_partie.h"
#include "plateforme/fichiers.h"
#include "tests/fuzz/arbitrage/fichiers/aides_fuzz.h"

using namespace zozodurad;
using namespace zozodurad::fichiers;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string& dossier = fuzz_fichiers::Dossier();
    fuzz_fichiers::Muets services;
    parametres::ParametresPartie params = parametres::ParametresParDefaut();
    auto partie = std::make_unique<Partie>();
    if (!AppliqueParametres(*partie, params)) std::abort();
    FichiersPartie f(dossier, *partie, params, services);
    // The game in service.
    partie->coupCourant = 0;
    f.cheminPartie = "Parties/En service.CLP";
    if (!f.SauvePartie()) std::abort();
    const std::vector<uint8_t> enService = ImagePartie(*partie);

    const std::string essai = dossier + "/Parties/Essai.CLP";
    fuzz_fichiers::Ecrit(essai, donnees, taille);
    f.cheminPartie = "Parties/Essai.CLP";
    const bool lue = f.ChargePartie();
    const auto fichier = plateforme::LitFichier(essai);
    if (!fichier || *fichier != std::vector<uint8_t>(donnees, donnees + taille)) std::abort();
    if (!lue) {
        if (ImagePartie(*partie) != enService) std::abort();
        return 0;
    }
    if (f.cheminPartie == "Parties/Essai.CLP") {
        // Read as a club game: written back, it reads as the same record.
        const std::vector<uint8_t> image = ImagePartie(*partie);
        auto relue = std::make_unique<Partie>();
        if (LitImagePartie(image, *relue) != kPartieLue || ImagePartie(*relue) != image) std::abort();
    }
    return 0;
}
