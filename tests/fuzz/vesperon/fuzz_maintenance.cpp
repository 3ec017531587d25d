// Maintenance lists as a server may serve them: any bytes parse without a crash, every line
// has its three fields, and no argument turns into a path outside the installation.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vesperon/mise_a_jour/chemins.h"
#include "vesperon/mise_a_jour/liste.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const auto liste = vesperon::LitListeMaintenance(texte);
    if (!liste.Valide() && !liste.lignes.empty()) std::abort();
    for (const vesperon::LigneMaintenance& l : liste.lignes) {
        for (const std::string* a : {&l.argument1, &l.argument2}) {
            const auto relatif = vesperon::CheminRelatif(*a);
            if (!relatif) continue;
            if (relatif->front() == '/' || relatif->find("../") == 0 || *relatif == ".." ||
                relatif->find("/../") != std::string::npos || relatif->ends_with("/.."))
                std::abort();
        }
    }
    return 0;
}
