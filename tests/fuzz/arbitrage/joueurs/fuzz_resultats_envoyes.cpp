// The sent-results file as it may come back from a disk: any bytes must read without a crash,
// and what was read must be written back and read again to the same results.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "arbitrage/joueurs/resultats_officiels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const auto lus = zozodurad::LitResultatsEnvoyes(texte);
    if (!lus) return 0;
    const std::string ecrit = zozodurad::TexteResultats(*lus);
    const auto relus = zozodurad::LitResultatsEnvoyes(ecrit);
    if (!relus || *relus != *lus) std::abort();
    if (zozodurad::TexteResultats(*relus) != ecrit) std::abort();
    return 0;
}
