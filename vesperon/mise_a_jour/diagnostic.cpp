/*
 * Formats the system facts as the rows of the diagnostic grid, writing each as one text and then
 * cutting it into a name and a value.
 */
#include "vesperon/mise_a_jour/diagnostic.h"

namespace vesperon {

std::vector<std::pair<std::string, std::string>> LignesDiagnostic(const FaitsSysteme& f) {
    // Memory is shown in whole megabytes, the division dropping the rest: 8589934592 bytes give
    // 8192 Mo.
    const std::vector<std::string> textes = {
        "Windows : Version = " + f.systeme,
        "Windows : Nom machine = " + f.nomMachine.substr(0, 15),
        "Windows : Résolution d'écran = " + std::to_string(f.largeurEcran) + "*" + std::to_string(f.hauteurEcran),
        "Windows : RAM totale = " + std::to_string(f.ramTotale / 1048576) + " Mo",
        "Windows : RAM disponible = " + std::to_string(f.ramDisponible / 1048576) + " Mo",
        "Internet : Adresse IP = " + f.adresseIp,
        "Internet : Nom d'hôte = " + f.nomHote,
        "Registre : Clé RepInstall = " + f.repInstall,
    };
    std::vector<std::pair<std::string, std::string>> lignes;
    for (const std::string& t : textes) {
        // The first '=' is the one in the fixed label, so an '=' inside a value stays in the
        // value.
        const size_t egal = t.find('=');
        lignes.emplace_back(t.substr(0, egal), t.substr(egal + 1));
    }
    return lignes;
}

}  // namespace vesperon
