// Settings files as a user or another program may leave them: any bytes must read without a
// crash, and what was read must survive a rewrite unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "plateforme/ini.h"
#include "tests/fuzz/fuzz_commun.h"

namespace {

std::string DossierDeTravail() { return fuzz::Dossier("ini"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string chemin = DossierDeTravail() + "/essai.ini";
    {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    }
    plateforme::FichierIni lu(chemin);
    if (!lu.Lisible()) return 0;

    // Every value read must read back the same after the file is rewritten with one more key.
    struct Valeur { std::string section, cle, valeur; };
    std::vector<Valeur> valeurs;
    for (const std::string& s : lu.Sections())
        for (const std::string& c : lu.Cles(s)) valeurs.push_back({s, c, lu.LitChaine(s, c, "")});
    if (!lu.EcritChaine("Essai", "Cle", "valeur")) std::abort();
    if (!lu.Enregistre()) std::abort();

    plateforme::FichierIni relu(chemin);
    for (const Valeur& v : valeurs) {
        if (v.section == "Essai" && v.cle == "Cle") continue;
        if (relu.LitChaine(v.section, v.cle, "\x01" "absent") != lu.LitChaine(v.section, v.cle, "\x01" "absent")) std::abort();
    }
    if (relu.LitChaine("Essai", "Cle", "") != "valeur") std::abort();
    return 0;
}
