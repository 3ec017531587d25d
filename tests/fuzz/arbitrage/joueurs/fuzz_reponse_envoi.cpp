// The upload server's reply, shown line by line: any bytes must give well-formed UTF-8 lines
// without line breaks or control characters. The same bytes, form-encoded, must hold only the
// characters of the encoding and decode back to themselves.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "arbitrage/joueurs/resultats_officiels.h"
#include "plateforme/cp1252.h"

namespace {

std::string Decode(std::string_view e) {
    std::string s;
    for (size_t i = 0; i < e.size(); ++i) {
        if (e[i] == '+') {
            s += ' ';
        } else if (e[i] == '%') {
            if (i + 2 >= e.size()) std::abort();
            s += char(std::stoi(std::string(e.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            s += e[i];
        }
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    for (const std::string& ligne : zozodurad::LignesReponse(texte)) {
        if (!plateforme::EstUtf8Valide(ligne)) std::abort();
        for (char c : ligne)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) std::abort();
    }
    const std::string code = zozodurad::EncodeUrl(texte);
    for (char c : code) {
        const bool permis = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                            c == '%';
        if (!permis) std::abort();
    }
    if (Decode(code) != texte) std::abort();
    return 0;
}
