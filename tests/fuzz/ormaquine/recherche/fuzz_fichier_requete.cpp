// Query files loaded into the expert memo: any bytes give lines, and the memo saved again gives
// a file that loads the same lines.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ormaquine/recherche/fichiers_requete.h"

namespace rech = ormaquine::recherche;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    const std::vector<std::string> lignes = rech::LignesFichierRequete(octets);
    const std::string memo = rech::TexteMemoRequete(octets);
    for (const std::string& l : lignes)
        if (l.find_first_of("\r\n") != std::string::npos) std::abort();
    const std::string sauve = rech::OctetsFichierRequete(memo);
    if (sauve.find('\n') != std::string::npos) std::abort();
    if (rech::LignesFichierRequete(sauve) != lignes) std::abort();
    if (rech::TexteMemoRequete(sauve) != memo) std::abort();
    return 0;
}
