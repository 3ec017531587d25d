// The history file's rich text: any bytes give well-formed UTF-8 text without a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "plateforme/cp1252.h"
#include "vesperon/logique/diagnostic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string texte = vesperon::TexteRtf(std::string_view(reinterpret_cast<const char*>(donnees), taille));
    if (!plateforme::EstUtf8Valide(texte)) std::abort();
    return 0;
}
