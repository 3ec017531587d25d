/*
 * Converts text between UTF-8 and one-byte Windows-1252, and also checks, repairs, lower-cases and
 * composes UTF-8. The loops over UTF-8 rest on DecodeUn, which reads one character or one
 * malformed run; each turn moves on by at least one byte, so they end on whatever input.
 * CaractereWindows1252 and OctetWindows1252 map bytes and characters both ways through the same
 * table, and AjouteUtf8 writes characters back as UTF-8. Nothing is kept from one call to the
 * next.
 */
#include "plateforme/cp1252.h"

#include <array>
#include <cstddef>

namespace plateforme {

namespace {

// Characters of bytes 0x80 to 0x9F; the unassigned bytes keep their own number.
constexpr std::array<char32_t, 32> kPlage80a9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // € . ‚ ƒ „ … † ‡
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // ˆ ‰ Š ‹ Œ . Ž .
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // . ‘ ’ “ ” • – —
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // ˜ ™ š › œ . ž Ÿ
};

// Lies above U+10FFFF, the highest value DecodeUn can decode, so it is never mistaken for a
// character.
constexpr char32_t kMalForme = 0xFFFFFFFF;

struct Decode {
    char32_t caractere;  // kMalForme for a malformed sequence
    size_t longueur;     // bytes consumed, at least 1
};

// One character of UTF-8 at position i. A malformed sequence consumes its longest valid
// beginning (at least one byte), so that one fault gives one replacement.
Decode DecodeUn(std::string_view s, size_t i) {
    // Without the cast, a platform with signed char would read 0xC3 as a negative number and the
    // range tests would fail.
    const auto octet = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    // The caller guarantees i < s.size(); only the following bytes are checked against the end.
    const unsigned char tete = octet(i);
    if (tete < 0x80) return {tete, 1};
    size_t suite = 0;
    char32_t valeur = 0;
    // Narrowing the second byte is enough to refuse overlong forms, surrogates and values that are
    // too high, with no test on the finished value: in E0 80 80, the first 80 is below A0 and the
    // sequence stops there.
    unsigned char min2 = 0x80, max2 = 0xBF;  // allowed range of the second byte
    // C0 and C1 are left out because they could only begin overlong forms of ASCII; like stray
    // continuation bytes and F5 to FF, they reach the last branch.
    if (tete >= 0xC2 && tete <= 0xDF) {
        suite = 1;
        valeur = tete & 0x1F;
    } else if (tete >= 0xE0 && tete <= 0xEF) {
        suite = 2;
        valeur = tete & 0x0F;
        if (tete == 0xE0) min2 = 0xA0;  // overlong
        if (tete == 0xED) max2 = 0x9F;  // surrogates
    } else if (tete >= 0xF0 && tete <= 0xF4) {
        suite = 3;
        valeur = tete & 0x07;
        if (tete == 0xF0) min2 = 0x90;  // overlong
        if (tete == 0xF4) max2 = 0x8F;  // beyond U+10FFFF
    } else {
        return {kMalForme, 1};
    }
    for (size_t k = 1; k <= suite; ++k) {
        if (i + k >= s.size()) return {kMalForme, k};
        const unsigned char c = octet(i + k);
        const unsigned char min = k == 1 ? min2 : 0x80;
        const unsigned char max = k == 1 ? max2 : 0xBF;
        // k counts the bytes accepted so far, so the offending byte is not consumed and is decoded
        // afresh: E2 82 41 gives a malformed run of 2 bytes, then "A".
        if (c < min || c > max) return {kMalForme, k};
        // Each continuation byte brings six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro sign.
        valeur = (valeur << 6) | (c & 0x3F);
    }
    return {valeur, suite + 1};
}

}  // namespace

void AjouteUtf8(std::string& sortie, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
        sortie += static_cast<char>(c);
    } else if (c < 0x800) {
        // For é, U+00E9, this gives C3 and the next line A9.
        sortie += static_cast<char>(0xC0 | (c >> 6));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        sortie += static_cast<char>(0xE0 | (c >> 12));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (c >> 18));
        sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
}


// Outside 0x80 to 0x9F, byte and character have the same number, so only that range needs the
// table.
char32_t CaractereWindows1252(unsigned char octet) {
    if (octet >= 0x80 && octet <= 0x9F) return kPlage80a9F[octet - 0x80];
    return octet;
}

std::optional<unsigned char> OctetWindows1252(char32_t caractere) {
    if (caractere < 0x80 || (caractere >= 0xA0 && caractere <= 0xFF))
        return static_cast<unsigned char>(caractere);
    // The unassigned bytes are in the table under their own number, so U+0081 gives 0x81. U+0080
    // is not there, its byte being the euro sign's, and gives none.
    for (size_t k = 0; k < kPlage80a9F.size(); ++k)
        if (kPlage80a9F[k] == caractere) return static_cast<unsigned char>(0x80 + k);
    return std::nullopt;
}

bool EstCaractereWindows1252(char32_t caractere) {
    const auto octet = OctetWindows1252(caractere);
    if (!octet) return false;
    // OctetWindows1252 accepts these five so that bytes round-trip; here they must be refused.
    switch (*octet) {
        case 0x81: case 0x8D: case 0x8F: case 0x90: case 0x9D: return false;
        default: return CaractereWindows1252(*octet) == caractere;
    }
}

CaracteresHorsWindows1252 ChercheHorsWindows1252(std::string_view utf8) {
    CaracteresHorsWindows1252 h;
    for (size_t i = 0; i < utf8.size();) {
        const Decode d = DecodeUn(utf8, i);
        const char32_t c = d.caractere == kMalForme ? char32_t{0xFFFD} : d.caractere;
        if (d.caractere == kMalForme || !EstCaractereWindows1252(c)) {
            // The count goes up for each fault, but only the first one fills the other fields.
            if (h.nombre++ == 0) {
                h.premier = c;
                h.position = i;
                h.longueur = d.longueur;
            }
        }
        i += d.longueur;
    }
    return h;
}

std::string VersUtf8(std::string_view cp1252) {
    std::string sortie;
    // Only a first guess: an accented letter takes two bytes and the euro sign three, and the
    // string grows if need be.
    sortie.reserve(cp1252.size() + cp1252.size() / 4);
    for (char c : cp1252) AjouteUtf8(sortie, CaractereWindows1252(static_cast<unsigned char>(c)));
    return sortie;
}

std::string DepuisUtf8(std::string_view utf8) {
    std::string sortie;
    sortie.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Decode d = DecodeUn(utf8, i);
        i += d.longueur;
        const auto octet = d.caractere == kMalForme ? std::nullopt : OctetWindows1252(d.caractere);
        // One '?' stands for a whole malformed run: E2 82 41 becomes "?A".
        sortie += octet ? static_cast<char>(*octet) : '?';
    }
    return sortie;
}

bool EstUtf8Valide(std::string_view texte) {
    for (size_t i = 0; i < texte.size();) {
        const Decode d = DecodeUn(texte, i);
        if (d.caractere == kMalForme) return false;
        i += d.longueur;
    }
    return true;
}

std::string RepareUtf8(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size() + texte.size() / 4);
    for (size_t i = 0; i < texte.size();) {
        const Decode d = DecodeUn(texte, i);
        if (d.caractere == kMalForme) {
            // Only the first byte of the run is taken, not d.longueur bytes, so that each is read
            // as a character of its own: E2 82 41 gives "â‚A", where skipping the run would lose
            // the 82.
            AjouteUtf8(sortie, CaractereWindows1252(static_cast<unsigned char>(texte[i])));
            ++i;
        } else {
            sortie.append(texte.substr(i, d.longueur));
            i += d.longueur;
        }
    }
    return sortie;
}

namespace {
constexpr std::string_view kMarqueUtf8 = "\xEF\xBB\xBF";
}

bool EstUtf8Probable(std::string_view texte) {
    // The mark decides alone, whatever follows, so EnWindows1252 must still cope with malformed
    // sequences.
    if (texte.starts_with(kMarqueUtf8)) return true;
    bool multiOctet = false;
    for (size_t i = 0; i < texte.size();) {
        const Decode d = DecodeUn(texte, i);
        if (d.caractere == kMalForme) return false;
        if (d.longueur > 1) multiOctet = true;
        i += d.longueur;
    }
    return multiOctet;
}

TexteWindows1252 EnWindows1252(std::string_view octets) {
    TexteWindows1252 r;
    if (!EstUtf8Probable(octets)) {
        r.texte.assign(octets);
        return r;
    }
    r.etaitUtf8 = true;
    // Left in place, the mark would be counted as a lost character and written '?', since
    // Windows-1252 has no U+FEFF.
    if (octets.starts_with(kMarqueUtf8)) octets.remove_prefix(kMarqueUtf8.size());
    r.texte.reserve(octets.size());
    for (size_t i = 0; i < octets.size();) {
        const Decode d = DecodeUn(octets, i);
        i += d.longueur;
        const auto octet = d.caractere == kMalForme ? std::nullopt : OctetWindows1252(d.caractere);
        if (octet) {
            r.texte += static_cast<char>(*octet);
        } else {
            r.texte += '?';
            ++r.caracteresPerdus;
        }
    }
    return r;
}

TexteWindows1252 LignesEnWindows1252(std::string_view octets) {
    TexteWindows1252 r;
    r.texte.reserve(octets.size());
    while (!octets.empty()) {
        const size_t fin = octets.find('\n');
        // The line keeps its '\n'; the last one may have none. Cutting there cannot split a
        // character, as no byte of a multi-byte UTF-8 sequence is below 0x80.
        const size_t n = fin == std::string_view::npos ? octets.size() : fin + 1;
        const TexteWindows1252 ligne = EnWindows1252(octets.substr(0, n));
        r.texte += ligne.texte;
        // One converted line is enough to set the flag for the whole text, while the losses add
        // up.
        r.etaitUtf8 = r.etaitUtf8 || ligne.etaitUtf8;
        r.caracteresPerdus += ligne.caracteresPerdus;
        octets.remove_prefix(n);
    }
    return r;
}

char MinusculeWindows1252(char octet) {
    const auto o = static_cast<unsigned char>(octet);
    if (o >= 'A' && o <= 'Z') return static_cast<char>(o + 0x20);
    // 0xD7 is ×, which adding 0x20 would turn into ÷. É, 0xC9, becomes 0xE9.
    if (o >= 0xC0 && o <= 0xDE && o != 0xD7) return static_cast<char>(o + 0x20);
    switch (o) {
        // These four don't follow the 0x20 step: the first three are 0x10 below their small
        // letter, Ÿ is 0x60 below.
        case 0x8A: return static_cast<char>(0x9A);  // Š
        case 0x8C: return static_cast<char>(0x9C);  // Œ
        case 0x8E: return static_cast<char>(0x9E);  // Ž
        case 0x9F: return static_cast<char>(0xFF);  // Ÿ
        default: return octet;
    }
}

std::string MinusculesWindows1252(std::string_view cp1252) {
    std::string sortie(cp1252);
    for (char& c : sortie) c = MinusculeWindows1252(c);
    return sortie;
}

std::string MinusculesUtf8(std::string_view utf8) {
    std::string sortie;
    sortie.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Decode d = DecodeUn(utf8, i);
        if (d.caractere == kMalForme) {
            sortie.append(utf8.substr(i, d.longueur));
        } else if (const auto octet = OctetWindows1252(d.caractere)) {
            // The fold goes through the Windows-1252 byte, so both encodings obey the same case
            // rule.
            const auto minuscule = static_cast<unsigned char>(MinusculeWindows1252(static_cast<char>(*octet)));
            AjouteUtf8(sortie, CaractereWindows1252(minuscule));
        } else {
            // A Cyrillic capital comes through here unchanged, for instance: names differing only
            // by such case stay different.
            sortie.append(utf8.substr(i, d.longueur));
        }
        i += d.longueur;
    }
    return sortie;
}

namespace {

// The accented letters of Windows-1252 by their base letter and combining accent.
struct Composition {
    char32_t base, accent, compose;
};
constexpr char32_t kGrave = 0x300, kAigu = 0x301, kCirconflexe = 0x302, kTilde = 0x303, kTrema = 0x308, kRond = 0x30A,
                   kCaron = 0x30C, kCedille = 0x327;
// Capitals only; Compose derives the small letters from them, so a new pair needs a single entry.
constexpr Composition kCompositions[] = {
    {'A', kGrave, 0xC0}, {'A', kAigu, 0xC1}, {'A', kCirconflexe, 0xC2}, {'A', kTilde, 0xC3}, {'A', kTrema, 0xC4},
    {'A', kRond, 0xC5},  {'C', kCedille, 0xC7}, {'E', kGrave, 0xC8}, {'E', kAigu, 0xC9}, {'E', kCirconflexe, 0xCA},
    {'E', kTrema, 0xCB}, {'I', kGrave, 0xCC}, {'I', kAigu, 0xCD}, {'I', kCirconflexe, 0xCE}, {'I', kTrema, 0xCF},
    {'N', kTilde, 0xD1}, {'O', kGrave, 0xD2}, {'O', kAigu, 0xD3}, {'O', kCirconflexe, 0xD4}, {'O', kTilde, 0xD5},
    {'O', kTrema, 0xD6}, {'U', kGrave, 0xD9}, {'U', kAigu, 0xDA}, {'U', kCirconflexe, 0xDB}, {'U', kTrema, 0xDC},
    {'Y', kAigu, 0xDD},  {'Y', kTrema, 0x178}, {'S', kCaron, 0x160}, {'Z', kCaron, 0x17D},
};

// The accented letter of `base` (either case) with `accent`; 0 when Windows-1252 has none.
char32_t Compose(char32_t base, char32_t accent) {
    // For "e" and U+0301, the search is made with "E", finds 0xC9 and returns 0xC9 + 0x20 = 0xE9,
    // é.
    const bool minuscule = base >= 'a' && base <= 'z';
    const char32_t majuscule = minuscule ? base - 0x20 : base;
    for (const Composition& c : kCompositions) {
        if (c.base != majuscule || c.accent != accent) continue;
        if (!minuscule) return c.compose;
        if (c.compose < 0x100) return c.compose + 0x20;  // à to ý: 0x20 above À to Ý
        return c.compose == 0x178 ? char32_t{0xFF} : c.compose + 1;  // ÿ; š, ž follow Š, Ž
    }
    return 0;
}

}  // namespace

std::string ComposeUtf8(std::string_view utf8) {
    std::string sortie;
    sortie.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Decode d = DecodeUn(utf8, i);
        // Base letters are all ASCII, so nothing else can begin a pair. The last test keeps the
        // second DecodeUn inside the text.
        if (d.caractere != kMalForme && d.caractere < 0x80 && i + d.longueur < utf8.size()) {
            const Decode suivant = DecodeUn(utf8, i + d.longueur);
            if (suivant.caractere != kMalForme) {
                if (const char32_t c = Compose(d.caractere, suivant.caractere)) {
                    AjouteUtf8(sortie, c);
                    // Both characters are skipped and the result is not looked at again: a second
                    // accent after the pair is copied as it stands.
                    i += d.longueur + suivant.longueur;
                    continue;
                }
            }
        }
        sortie.append(utf8.substr(i, d.longueur));
        i += d.longueur;
    }
    return sortie;
}

}  // namespace plateforme
