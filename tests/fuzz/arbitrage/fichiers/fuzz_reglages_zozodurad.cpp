// The settings reader: any file gives settings that, written back and read again, are the same.
#include <cstdlib>

#include "arbitrage/fichiers/reglages.h"
#include "plateforme/ini.h"
#include "tests/fuzz/arbitrage/fichiers/aides_fuzz.h"

using namespace zozodurad::fichiers;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string& dossier = fuzz_fichiers::Dossier();
    const std::string chemin = dossier + "/Zozodurad.ini";
    fuzz_fichiers::Ecrit(chemin, donnees, taille);
    Reglages lus;
    {
        // The scope closes this reader before the copy is made; lus keeps the values.
        const plateforme::FichierIni ini(chemin, plateforme::CodageIni::Utf8);
        LitReglages(ini, lus, 600, 800);
    }
    if (lus.codeFede.size() > 2 * 4) std::abort();
    const std::string copie = dossier + "/Copie.ini";
    // The folder serves all runs of the process, so a copy left by the previous input could lend
    // its keys to this one.
    std::filesystem::remove(copie);
    {
        plateforme::FichierIni ini(copie, plateforme::CodageIni::Utf8);
        EcritReglages(ini, lus);
        if (!ini.Enregistre()) std::abort();
    }
    Reglages relus;
    // These three start equal to lus and are not compared below.
    relus.codeFede = lus.codeFede;
    relus.serveur = lus.serveur;
    relus.tirageAutoSimultane = lus.tirageAutoSimultane;
    const plateforme::FichierIni ini(copie, plateforme::CodageIni::Utf8);
    // The same 600 and 800 as in the first reading, so that a difference can only come from the
    // round trip.
    LitReglages(ini, relus, 600, 800);
    if (relus.principale != lus.principale || relus.chrono != lus.chrono || relus.f2 != lus.f2 ||
        relus.f5Automatique != lus.f5Automatique || relus.principaleMaximisee != lus.principaleMaximisee)
        std::abort();
    return 0;
}
