// Players files as the federation or another program may leave them: any bytes load without a
// crash, the table stays within its bounds, the index covers it, and every search lists only
// entries of its range whose name begins with the typed start.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "arbitrage/joueurs/fichier_joueurs.h"

using namespace zozodurad;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view tout(reinterpret_cast<const char*>(donnees), taille);
    // The federation file, then the added file after the first byte 0xFF.
    const size_t coupure = tout.find('\xFF');
    const std::string_view federal = tout.substr(0, coupure);
    const std::string_view ajoutes = coupure == std::string_view::npos ? std::string_view() : tout.substr(coupure + 1);
    FichiersJoueurs f;
    f.ChargeDepuisTextes(federal, ajoutes);
    if (f.NbLicencies() > kMaxLicencies || f.NbLicencies() != f.NbOfficiels() + f.NbAjoutes()) std::abort();
    if (f.ProchaineLicence() < kPremiereLicenceAjout || f.ProchaineLicence() > 9999999) std::abort();
    for (char c = 'A'; c <= 'Z'; ++c) {
        const auto [debut, fin] = f.Plage(std::string(1, c));
        if (debut < 0 || debut > fin || fin > f.NbLicencies()) std::abort();
        for (int i = debut; i < fin; ++i)
            if (f.FormeNom(i).empty() || f.FormeNom(i)[0] != c) std::abort();
    }
    for (int i = 0; i < f.NbLicencies(); ++i) {
        const Licencie& e = f.Entree(i);
        if (e.nom[60] != 0 || e.licence[7] != 0 || e.serie[2] != 0 || e.club[5] != 0 || e.fede[2] != 0) std::abort();
    }
    ContexteRechercheJoueurs ctx{.filtreClub = "A01", .codeFede = "FR", .codeComite = "A", .typePartie = 2};
    for (std::string_view cle : {std::string_view("D"), std::string_view("DUPONT"), std::string_view("?"),
                                 federal.substr(0, 3)}) {
        const ResultatRecherche r = f.ListeJoueurs(Appelant::Individuel, cle, ctx);
        const std::string forme = FormeRecherche(cle);
        for (int i : r.entrees)
            if (i < 0 || i >= f.NbLicencies() || f.FormeNom(i).compare(0, forme.size(), forme) != 0) std::abort();
        if (r.entrees.size() > size_t(kLimiteLignes)) std::abort();
    }
    f.CompteJoueursClub("A01", "FR");
    return 0;
}
