#include "donnees/selection.h"

#include <algorithm>
#include <cstdint>

#include "plateforme/cp1252.h"

namespace donnees {

const std::vector<std::string> kMotsDeuxLettresJeunes = {
    "AA", "AY", "BA", "BE", "BI", "DA", "FI", "HI", "IF", "IN", "KA", "LI", "MU", "NA",
    "NO", "OC", "OM", "PI", "RA", "RU", "TO", "UD", "US", "UT", "VE", "VS", "WU", "XI",
};

// Months (avr, déc …), units and measures (dpi, ln, pt), bibliographic and other abbreviations
// (bibl, chap, éd, étym, ibid …), trigonometric functions, Latin pieces (dei), the one-letter
// names æ and œ (which would fold to two letters), op (only in "op art").
const std::vector<std::string> kEntreesRefusees = {
    "æ", "œ", "av", "avr", "bibl", "chap", "circ", "coll", "cos", "cosh", "cotan", "déc", "dei",
    "div", "dpi", "éd", "env", "étym", "févr", "hab", "ibid", "janv", "juil", "litt", "ln", "nov",
    "oct", "op", "pt", "réf", "rel", "sin", "sinh", "suppl", "tanh", "tél",
};

namespace {

// Parts of speech that no ordinary word of the list comes from alone.
constexpr std::string_view kNaturesExclues[] = {
    "po:npr", "po:prn", "po:patr", "po:titr", "po:nbro", "po:err", "po:pfx", "po:sfx",
    "po:ponc", "po:sign", "po:div", "po:mg", "po:1pe", "po:2pe", "po:3pe", "po:epi", "po:sg",
};

// Lower-case Windows-1252 letters and what they fold to.
const char* Repli(uint8_t c) {
    if (c >= 'a' && c <= 'z') return nullptr;  // handled by the caller
    switch (c) {
        case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: return "A";
        case 0xE7: return "C";
        case 0xE8: case 0xE9: case 0xEA: case 0xEB: return "E";
        case 0xEC: case 0xED: case 0xEE: case 0xEF: return "I";
        case 0xF1: return "N";
        case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: return "O";
        case 0xF9: case 0xFA: case 0xFB: case 0xFC: return "U";
        case 0xFD: case 0xFF: return "Y";
        case 0xE6: return "AE";
        case 0x9C: return "OE";
        default: return "";
    }
}

}  // namespace

bool AChamp(std::string_view morphologie, std::string_view champ) {
    return ParcourtChamps(morphologie, [&](std::string_view c) { return c == champ; });
}

bool AChampDebutant(std::string_view morphologie, std::string_view debut) {
    return ParcourtChamps(morphologie, [&](std::string_view c) { return c.substr(0, debut.size()) == debut; });
}

bool NatureRetenue(std::string_view morphologieEntree) {
    return ParcourtChamps(morphologieEntree, [](std::string_view c) {
        if (c.substr(0, 3) != "po:") return false;
        if (c.substr(0, 7) == "po:loc.") return false;
        return std::find(std::begin(kNaturesExclues), std::end(kNaturesExclues), c) == std::end(kNaturesExclues);
    });
}

bool EstVerbe(std::string_view morphologieEntree) {
    return ParcourtChamps(morphologieEntree, [](std::string_view c) {
        return c.size() >= 5 && c.substr(0, 4) == "po:v" && c[4] >= '0' && c[4] <= '9';
    });
}

bool LectureConjuguee(std::string_view morphologieEntree, std::string_view morphologieAffixes) {
    if (!EstVerbe(morphologieEntree)) return false;
    if (AChamp(morphologieEntree, "po:infi") || AChamp(morphologieAffixes, "po:infi")) return false;
    return !morphologieAffixes.empty();  // the stem itself is the infinitive
}

bool LectureRetenue(std::string_view morphologieAffixes) { return !AChamp(morphologieAffixes, "po:1isg"); }

bool PlieCp1252(std::string_view cp1252, std::string& mot) {
    mot.clear();
    for (char ch : cp1252) {
        uint8_t c = static_cast<uint8_t>(ch);
        if (c >= 'a' && c <= 'z') {
            mot.push_back(static_cast<char>(c - 'a' + 'A'));
            continue;
        }
        const char* r = Repli(c);
        if (r == nullptr || *r == '\0') return false;
        mot += r;
    }
    return !mot.empty();
}

bool PlieForme(std::u32string_view forme, std::string& cp1252, std::string& mot) {
    cp1252.clear();
    for (char32_t c : forme) {
        auto octet = plateforme::OctetWindows1252(c);
        if (!octet) return false;
        cp1252.push_back(static_cast<char>(*octet));
    }
    return PlieCp1252(cp1252, mot);
}

}  // namespace donnees
