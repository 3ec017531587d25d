// Rich text (the launcher's update notes, the update tool's history file) or plain text, turned
// into the text shown.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "plateforme/cp1252.h"
#include "plateforme/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view entree(reinterpret_cast<const char*>(donnees), taille);
    const std::string texte = plateforme::TexteRtf(entree);
    // Whatever the file or the server holds, the window gets well-formed UTF-8.
    if (!plateforme::EstUtf8Valide(texte)) std::abort();
    if (!entree.starts_with("{\\rtf")) {
        // Plain text: only line ends change, so a second pass changes nothing.
        if (!texte.starts_with("{\\rtf") && plateforme::TexteRtf(texte) != texte) std::abort();
        if (texte.find('\r') != std::string::npos) std::abort();
    } else if (texte.size() > 4 * taille + 16) {
        std::abort();  // every visible character comes from at most a few bytes of input
    }
    return 0;
}
