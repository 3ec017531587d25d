/*
 * Builds display and sort strings from a word's letters and from its four definition numbers, and
 * folds typed text to capitals. The support-letter value is what remains of the word after
 * matching, passed through the alphabetical sorter, which also filters out everything but A to Z.
 * Entries and identifiers select slots by the same test, so both come in slot order. Nothing is
 * kept here between calls; only the entries go through the dictionary object, where each load must
 * precede the reading of its entry.
 */
#include "ormaquine/evaluation/colonnes.h"

#include <array>

#include "ormaquine/evaluation/listes.h"

namespace ormaquine {

namespace {

constexpr size_t kMaxNormalise = 100;

// Base letters of the Windows-1252 accented letters that NormaliseMot folds ("" = not folded).
const char* BaseAccentuee(unsigned char c) {
    // The small forms lie 0x20 above the capitals, so 0xE9 becomes 0xC9 and gives "E". The
    // division sign 0xF7 becomes 0xD7 and falls to the default.
    if (c >= 0xE0) c = static_cast<unsigned char>(c - 0x20);  // small forms
    switch (c) {
        case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: case 0xC5: return "A";
        case 0xC6: return "AE";
        case 0xC7: return "C";
        case 0xC8: case 0xC9: case 0xCA: case 0xCB: return "E";
        case 0xCC: case 0xCD: case 0xCE: case 0xCF: return "I";
        case 0xD1: return "N";
        case 0xD2: case 0xD3: case 0xD4: case 0xD6: return "O";
        case 0xD9: case 0xDA: case 0xDB: case 0xDC: return "U";
        default: return "";
    }
}

bool SlotPris(int32_t slot, int k) { return slot == -1 || slot == k; }

}  // namespace

std::string TexteTirage(std::string_view mot) {
    // A counting sort: "CABA" counts A twice, B and C once, and is written back as "AABC".
    std::array<int, 26> n{};
    for (char c : mot)
        if (c >= 'A' && c <= 'Z') ++n[static_cast<size_t>(c - 'A')];
    std::string r;
    r.reserve(mot.size());
    for (int k = 0; k < 26; ++k) r.append(static_cast<size_t>(n[static_cast<size_t>(k)]), static_cast<char>('A' + k));
    return r;
}

std::string TexteAppui(std::string_view mot, std::string_view lettresAppui) {
    std::string reste(lettresAppui);
    std::string libres;
    for (char c : mot) {
        const size_t p = reste.find(c);
        if (p == std::string::npos) {
            libres.push_back(c);
        } else {
            // Overwriting uses up this one support letter: "ELLE" with "EL" loses its first E and
            // first L, and the remaining "LE" comes out as "EL".
            reste[p] = '\0';  // consumed
        }
    }
    return TexteTirage(libres);
}

std::string TexteEntrees(Dico& dico, const NumerosDefinitions& numeros, int32_t slot) {
    std::string r;
    for (int k = 0; k < 4; ++k) {
        if (numeros[static_cast<size_t>(k)] <= 0 || !SlotPris(slot, k)) continue;
        // Placed before the read, and only once some text stands: an unreadable first definition
        // adds no leading separator, an unreadable later one leaves its own.
        if (!r.empty()) r += '\n';
        if (dico.LitDefinition(numeros[static_cast<size_t>(k)])) {
            std::string_view e = dico.Entree();
            if (!e.empty() && e.front() == '#') e.remove_prefix(1);
            r += e;
        }
    }
    return r;
}

std::string TexteIdentifiants(const NumerosDefinitions& numeros, int32_t slot) {
    std::string r;
    for (int k = 0; k < 4; ++k) {
        if (numeros[static_cast<size_t>(k)] <= 0 || !SlotPris(slot, k)) continue;
        if (!r.empty()) r += ',';
        r += std::to_string(numeros[static_cast<size_t>(k)]);
    }
    return r;
}

int32_t DefinitionAffichee(const NumerosDefinitions& numeros, int32_t slot) {
    // A named slot gives its number even when that is 0; there is no fallback to the other slots.
    if (slot >= 0 && slot < 4) return numeros[static_cast<size_t>(slot)];
    for (int32_t n : numeros)
        if (n != 0) return n;
    return numeros[0];
}

std::string NormaliseMot(std::string_view texte, bool garde) {
    std::string r;
    for (char ch : texte) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (ch == ',') break;
        std::string_view ajout;
        char simple[2] = {0, 0};
        if (ch >= 'A' && ch <= 'Z') {
            simple[0] = ch;
        } else if (ch >= 'a' && ch <= 'z') {
            simple[0] = static_cast<char>(ch - 'a' + 'A');
        } else if (c == 0x8C || c == 0x9C) {  // Œ œ
            ajout = "OE";
        } else if (c >= 0xC0 && *BaseAccentuee(c) != '\0') {
            ajout = BaseAccentuee(c);
        } else if (garde) {
            simple[0] = ch;
        }
        // A zero byte adds nothing, even with `garde`, because 0 here means no single character.
        if (simple[0] != 0) ajout = std::string_view(simple, 1);
        // Ends the whole text rather than skipping one character: with 99 characters stored, Œ
        // would make 101, so the result stays at 99.
        if (r.size() + ajout.size() > kMaxNormalise) break;
        r += ajout;
    }
    return r;
}

}  // namespace ormaquine
