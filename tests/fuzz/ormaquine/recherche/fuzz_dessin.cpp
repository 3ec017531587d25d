// The grid's cell runs over any definition text and any word with any accent record (both read
// from the data files): no run reaches outside its text, and what is drawn is the text with its
// markup taken out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ormaquine/recherche/dessin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    namespace rech = ormaquine::recherche;
    if (taille < ormaquine::kTailleAccentsMot + 4) return 0;
    ormaquine::AccentsMot accents;
    for (size_t i = 0; i < ormaquine::kTailleAccentsMot; ++i) accents.octets[i] = donnees[i];
    uint32_t masque = 0;
    for (size_t i = 0; i < 4; ++i) masque = masque << 8 | donnees[ormaquine::kTailleAccentsMot + i];
    const std::string_view texte(reinterpret_cast<const char*>(donnees) + ormaquine::kTailleAccentsMot + 4,
                                 taille - ormaquine::kTailleAccentsMot - 4);

    // A definition: every character but the markup is drawn, in order ('|' as a large I).
    std::string attendu;
    for (char c : texte) {
        if (c == '*' || c == '+' || c == '#' || c == '^') continue;
        attendu += c == '|' ? 'I' : c;
    }
    std::string dessine;
    for (const rech::Segment& s : rech::DessineDefinition("", texte, false).segments) dessine += s.texte;
    if (dessine != attendu) std::abort();

    // A word: never longer than the text, never a marker drawn, the mark last when asked.
    const rech::DessinCellule mot = rech::DessineMot(texte, &accents, masque, true);
    size_t n = 0;
    for (const rech::Segment& s : mot.segments) n += s.texte.size();
    if (mot.segments.empty() || mot.segments.back().texte != " *") std::abort();
    if (n - 2 > texte.size()) std::abort();
    return 0;
}
