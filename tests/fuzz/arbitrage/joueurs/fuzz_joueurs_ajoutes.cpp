// Added players: any name typed or imported is either refused with a message or written as one
// line that, once the files are reloaded, gives back the same name; any added file gives a
// provisional licence within its bounds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "arbitrage/joueurs/fichier_joueurs.h"
#include "plateforme/cp1252.h"
#include "dossier_fuzz.h"

using namespace zozodurad;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string entree(reinterpret_cast<const char*>(donnees), taille);
    FichiersJoueurs f(DossierProgrammeFuzz());
    // The bytes as an added file.
    {
        std::ofstream(f.CheminAjoutes(), std::ios::binary | std::ios::trunc) << entree;
    }
    if (!f.ChargeFichierJoueurs().ok) std::abort();
    f.ProchaineLicenceAjout();
    if (f.ProchaineLicence() < kPremiereLicenceAjout || f.ProchaineLicence() > 9999999) std::abort();

    // The bytes as a name added to an empty added file.
    { std::ofstream(f.CheminAjoutes(), std::ios::binary | std::ios::trunc); }
    if (!f.ChargeFichierJoueurs().ok) std::abort();
    const std::string nom = entree.substr(0, 60);
    const ResultatChargement r = f.EcritJoueurAjoute(nom, f.ProchaineLicence(), "7", "-", "-");
    if (nom.find_first_of(";\r\n") != std::string::npos) {
        if (r.ok) std::abort();
        return 0;
    }
    // Control bytes are refused (the loading would refuse the whole file).
    const bool controle = std::any_of(nom.begin(), nom.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    if (controle && r.ok) std::abort();
    if (!r.ok && !nom.empty() && !controle && LigneJoueurAcceptee(nom + ";;;;;;", true)) std::abort();
    if (!r.ok) return 0;
    if (!f.ChargeFichierJoueurs().ok) std::abort();
    // A name whose bytes read as UTF-8 is converted at the reload, as a file from a UTF-8 editor.
    const bool lisible = nom.back() != ' ' && !plateforme::EstUtf8Probable(nom) &&
                         LigneJoueurAcceptee(nom + ";;;;;;", true);
    if (lisible) {
        const int i = f.ChercheLicencie(nom);
        if (i < 0 || Champ(f.Entree(i).licence) != "9000001") std::abort();
    }
    return 0;
}
