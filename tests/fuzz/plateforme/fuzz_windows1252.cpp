// Text of a file meant to be Windows-1252, written by any editor: told apart and converted
// without a crash; Windows-1252 text is kept byte for byte, UTF-8 text comes back as the same
// characters (those Windows-1252 lacks counted and written '?'). Letters and accents written apart
// are put together without a crash: never longer, well-formed UTF-8 stays so, done once for all.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "plateforme/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view entree(reinterpret_cast<const char*>(donnees), taille);
    const std::string compose = plateforme::ComposeUtf8(entree);
    if (compose.size() > entree.size() || plateforme::ComposeUtf8(compose) != compose) std::abort();
    if (plateforme::EstUtf8Valide(entree) && !plateforme::EstUtf8Valide(compose)) std::abort();
    const plateforme::TexteWindows1252 t = plateforme::EnWindows1252(entree);
    if (t.etaitUtf8 != plateforme::EstUtf8Probable(entree)) std::abort();
    if (!t.etaitUtf8) {
        if (t.texte != entree || t.caracteresPerdus != 0) std::abort();
        return 0;
    }
    if (t.texte.size() > entree.size()) std::abort();
    // Without lost characters the conversion goes back to the same UTF-8 (the mark aside).
    std::string_view sans = entree;
    if (sans.starts_with("\xEF\xBB\xBF")) sans.remove_prefix(3);
    if (t.caracteresPerdus == 0 && plateforme::VersUtf8(t.texte) != sans) std::abort();
    return 0;
}
