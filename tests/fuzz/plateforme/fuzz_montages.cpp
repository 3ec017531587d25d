// Tables of mounts as the system (or a file standing for it) may give them: any bytes must read
// without a crash; every volume read has its three fields, and a mount point appears once.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "plateforme/volumes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    std::set<std::string> racines;
    for (const plateforme::Volume& v : plateforme::LitMontages(texte)) {
        if (v.peripherique.empty() || v.racine.empty() || v.type.empty()) std::abort();
        if (!racines.insert(v.racine).second) std::abort();
        if (v.genre != plateforme::GenreDe(v.peripherique, v.racine, v.type, std::nullopt)) std::abort();
    }
    return 0;
}
