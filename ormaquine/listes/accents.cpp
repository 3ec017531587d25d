/*
 * Folds Windows-1252 accents in place through a 256-entry table computed at compile time, so both
 * overloads cost one lookup per byte and the text keeps its length.
 */
#include "ormaquine/listes/accents.h"

#include <array>

namespace ormaquine {

namespace {

constexpr std::array<unsigned char, 256> TableSansAccents() {
    std::array<unsigned char, 256> t{};
    // Starting from the identity lets every byte that is not listed below map to itself, the final
    // 0 of a C string included.
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    auto met = [&](std::initializer_list<int> codes, char base) {
        for (int c : codes) t[c] = static_cast<unsigned char>(base);
    };
    met({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5}, 'A');
    met({0xC7, 0xE7}, 'C');
    met({0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}, 'E');
    met({0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF}, 'I');
    met({0xD1, 0xF1}, 'N');
    met({0xD2, 0xD3, 0xD4, 0xD6, 0xF2, 0xF3, 0xF4, 0xF6}, 'O');
    met({0xD9, 0xDA, 0xDB, 0xDC, 0xF9, 0xFA, 0xFB, 0xFC}, 'U');
    t[0xC6] = 0xE6;  // Æ -> æ
    t[0x8C] = 0x9C;  // Œ -> œ
    return t;
}

constexpr std::array<unsigned char, 256> kSansAccents = TableSansAccents();

}  // namespace

void EnleveAccents(char* texte) {
    if (!texte) return;
    // Where char is signed, é (0xE9) is -23; without the cast to unsigned char it would index
    // before the table.
    for (; *texte; ++texte) *texte = static_cast<char>(kSansAccents[static_cast<unsigned char>(*texte)]);
}

void EnleveAccents(std::string& texte) {
    for (char& c : texte) c = static_cast<char>(kSansAccents[static_cast<unsigned char>(c)]);
}

}  // namespace ormaquine
