/*
 * Reads and writes named values in one section of an ini file, with the path worked out again at
 * each call. The file is opened afresh every time and nothing is cached, so a value saved by one
 * call is there for the next read. When no path is known, the functions give their empty or false
 * result without opening anything.
 */
#include "plateforme/registre.h"

#include <cstdlib>

#include "plateforme/fichiers.h"
#include "plateforme/ini.h"

namespace plateforme {

std::string FichierRegistre() {
    if (const char* chemin = std::getenv("KB_REGISTRE"); chemin && *chemin) return chemin;
    const std::string config = DossierConfiguration();
    return config.empty() ? std::string() : config + "/Kalimbor7/registre.ini";
}

std::optional<std::string> LitValeurRegistre(std::string_view nom) {
    const std::string chemin = FichierRegistre();
    if (chemin.empty()) return std::nullopt;
    const FichierIni ini(chemin, CodageIni::Utf8);
    // Tested apart from the read, so that a value stored as empty comes back as an empty string
    // and not as a missing one.
    if (!ini.CleExiste(kCleRegistre, nom)) return std::nullopt;
    return ini.LitChaine(kCleRegistre, nom, "");
}

std::string RegistreIllisible() {
    const std::string chemin = FichierRegistre();
    if (chemin.empty()) return {};
    const FichierIni ini(chemin, CodageIni::Utf8);
    if (ini.Lisible()) return {};
    return "Le fichier du registre « " + ini.Chemin() + " » n'a pas pu être lu : " + ini.RaisonIllisible() + ".";
}

bool EcritValeurRegistre(std::string_view nom, std::string_view valeur) {
    const std::string chemin = FichierRegistre();
    if (chemin.empty()) return false;
    const size_t barre = chemin.rfind('/');
    // A bare file name, or a file directly under "/" (barre == 0), has no folder to create.
    if (barre != std::string::npos && barre > 0 && !CreeDossiers(chemin.substr(0, barre))) return false;
    FichierIni ini(chemin, CodageIni::Utf8);
    return ini.EcritChaine(kCleRegistre, nom, valeur) && ini.Enregistre();
}

std::string RepInstall() {
    return LitValeurRegistre(kValeurRepInstall).value_or(std::string());
}

}  // namespace plateforme
