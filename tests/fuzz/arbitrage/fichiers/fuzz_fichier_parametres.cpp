// The parameter-file reader: whatever the file holds, the image in service afterwards passes the
// three checks and names a list inside Razuvir, and the path names a file that reads back as it.
#include <cstdlib>
#include <memory>

#include "arbitrage/modele/chargement.h"
#include "plateforme/fichiers.h"
#include "tests/fuzz/arbitrage/fichiers/aides_fuzz.h"

using namespace zozodurad;
using namespace zozodurad::fichiers;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string& dossier = fuzz_fichiers::Dossier();
    fuzz_fichiers::Ecrit(dossier + "/Paramètres/Essai.NS7", donnees, taille);
    fuzz_fichiers::Muets services;
    parametres::ParametresPartie params = parametres::ParametresParDefaut();
    auto partie = std::make_unique<Partie>();
    FichiersPartie f(dossier, *partie, params, services);
    f.cheminParametres = "Paramètres/Essai.NS7";
    f.LitParametresPartie();
    parametres::ParametresPartie verifie;
    if (parametres::ValideParametres(params.Octets(), verifie) != parametres::ErreurParametres::Aucune) std::abort();
    if (!Dictionnaire::NomListeAcceptable(params.NomListe().c_str())) std::abort();
    const auto relu = plateforme::LitFichier(plateforme::ResoutChemin(f.Absolu(f.cheminParametres)));
    if (!relu || relu->size() != parametres::kTailleParametres) std::abort();
    return 0;
}
