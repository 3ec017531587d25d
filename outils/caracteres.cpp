/*
 * Converts case and accents of Windows-1252 text byte by byte. The four word converters share
 * Convertit, which clears the buffer, copies and enforces the length limit; each supplies a rule
 * turning one byte into one or two, and a test for where to stop. BaseMinuscule is the one table
 * of accented letters, and upper-case letters reach it by adding 0x20. The extern "C" functions at
 * the end forward to those of the namespace.
 */
#include "outils/caracteres.h"

#include <cstdint>
#include <cstring>

#include "outils/ruriva.h"

namespace caracteres {

namespace {

// Windows-1252 codes of the letters the tables name.
constexpr uint8_t kOEMaj = 0x8C;   // Œ
constexpr uint8_t kOEMin = 0x9C;   // œ
constexpr uint8_t kAEMaj = 0xC6;   // Æ
constexpr uint8_t kAEMin = 0xE6;   // æ
constexpr uint8_t kCCedMin = 0xE7; // ç
constexpr uint8_t kNTildeMin = 0xF1;

// Upper and lower case accented ranges share their layout, 0x20 apart.
constexpr uint8_t kEcartCasse = 0x20;

bool Entre(uint8_t c, uint8_t a, uint8_t b) { return c >= a && c <= b; }

// One to two output characters for one source character.
struct Sortie {
    char c[2];
    int n;
};
Sortie Un(uint8_t c) { return {{static_cast<char>(c), 0}, 1}; }
Sortie Deux(char a, char b) { return {{a, b}, 2}; }

uint8_t MajC(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 'a' + 'A') : c; }
uint8_t MinC(uint8_t c) { return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c - 'A' + 'a') : c; }

// The base letter of an accented lower-case letter (à to å, ç, è to ï, ñ, ò to ô and ö, ù to ü),
// 0 for any other byte. The upper-case letters are the same codes minus 0x20.
char BaseMinuscule(uint8_t c) {
    if (Entre(c, 0xE0, 0xE5)) return 'A';
    if (c == kCCedMin) return 'C';
    if (Entre(c, 0xE8, 0xEB)) return 'E';
    if (Entre(c, 0xEC, 0xEF)) return 'I';
    if (c == kNTildeMin) return 'N';
    // õ (0xF5) is left out, and so passes unchanged through the converters.
    if (Entre(c, 0xF2, 0xF4) || c == 0xF6) return 'O';
    if (Entre(c, 0xF9, 0xFC)) return 'U';
    return 0;
}

// The output is cleared before the source is read, so src and dst must not overlap. A null source
// gives an empty word.
template <typename Regle>
void Convertit(const char* src, char* dst, Regle regle, bool (*arret)(uint8_t)) {
    std::memset(dst, 0, kTailleTampon);
    if (src == nullptr) return;
    size_t n = 0;
    for (const char* s = src; !arret(static_cast<uint8_t>(*s)); ++s) {
        const Sortie o = regle(static_cast<uint8_t>(*s));
        for (int i = 0; i < o.n; ++i) {
            // The limit can fall inside a ligature: with 20 characters already written, œ leaves
            // only its O.
            if (n == kMaxCaracteres) return;
            dst[n++] = o.c[i];
        }
    }
}

bool FinDeTexte(uint8_t c) { return c == 0; }
bool FinDeMotMinuscule(uint8_t c) { return c == 0 || c == ' ' || c == '('; }

}  // namespace

int ChangeMajAccent(const char* src, char* dst) {
    Convertit(src, dst, [](uint8_t c) {
        // Ligatures have no entry in BaseMinuscule, so they need their own tests; without them æ
        // would pass unchanged.
        if (c == kAEMin) return Deux('A', 'E');
        if (c == kOEMin) return Deux('O', 'E');
        if (const char b = BaseMinuscule(c)) return Un(static_cast<uint8_t>(b));
        return Un(MajC(c));
    }, FinDeTexte);
    return 0;
}

char MajAccent(const char* src, char* dst) {
    Convertit(src, dst, [](uint8_t c) {
        if (c == kAEMin) return Deux('A', 'E');
        if (c == kOEMin) return Deux('O', 'E');
        if (BaseMinuscule(c) != 0) return Un(static_cast<uint8_t>(c - kEcartCasse));
        return Un(MajC(c));
    }, FinDeTexte);
    return 0;
}

char ChangeMinAccent(const char* src, char* dst) {
    Convertit(src, dst, [](uint8_t c) {
        if (c == kOEMaj) return Un(kOEMin);
        if (c == kAEMaj) return Un(kAEMin);
        // For a lower-case accented byte the sum wraps: 0xE9 + 0x20 becomes 0x09, which has no
        // base letter, so é passes unchanged.
        if (c >= 0xC0 && BaseMinuscule(static_cast<uint8_t>(c + kEcartCasse)) != 0)
            return Un(static_cast<uint8_t>(c + kEcartCasse));
        return Un(MinC(c));
    }, FinDeMotMinuscule);
    if (src == nullptr) return 0;
    // The source is scanned again to its own stop, which may lie beyond the 21 characters copied.
    const char* s = src;
    while (!FinDeMotMinuscule(static_cast<uint8_t>(*s))) ++s;
    return *s;
}

char RetireAccent(const char* src, char* dst) {
    Convertit(src, dst, [](uint8_t c) {
        if (c == kAEMin || c == kAEMaj) return Deux('A', 'E');
        if (c == kOEMin || c == kOEMaj) return Deux('O', 'E');
        if (const char b = BaseMinuscule(c)) return Un(static_cast<uint8_t>(b));
        if (c >= 0xC0) {
            if (const char b = BaseMinuscule(static_cast<uint8_t>(c + kEcartCasse))) return Un(static_cast<uint8_t>(b));
        }
        return Un(MajC(c));
    }, FinDeTexte);
    return 0;
}

int SAcc(int code) {
    // A code that came through a signed char is brought back to 0 to 255: -55 becomes 201 (É) and
    // gives E, while -58 (Æ) has no base letter and is returned as -58.
    const int octet = code < 0 && code >= -128 ? code + 256 : code;
    if (octet >= 0xC0 && octet <= 0xDF) {
        if (const char b = BaseMinuscule(static_cast<uint8_t>(octet + kEcartCasse))) return b;
    }
    return code;
}

char* ElimineCar(char* texte, char c) {
    if (texte == nullptr) return nullptr;
    // Writing never overtakes reading, so one pass in place is enough. The distance from the new
    // terminating zero to the returned pointer is the number of bytes removed.
    char* ecrit = texte;
    char* lu = texte;
    for (; *lu != '\0'; ++lu)
        if (*lu != c) *ecrit++ = *lu;
    *ecrit = '\0';
    return lu;
}

bool IsVoyelle(char c) {
    // AEIOU aeiou à é è ê ï î ô ö û ü ù y, and the zero byte.
    static constexpr char kVoyelles[] = "AEIOUaeiou\xE0\xE9\xE8\xEA\xEF\xEE\xF4\xF6\xFB\xFC\xF9y";
    static_assert(sizeof kVoyelles == 23, "22 vowels and the terminating zero");
    // The whole array is searched, its terminating zero included, which is why the zero byte
    // counts as a vowel.
    return std::memchr(kVoyelles, c, sizeof kVoyelles) != nullptr;
}

}  // namespace caracteres

// --- Exports.

extern "C" int ChangeMajAccent(const char* src, char* dst) { return caracteres::ChangeMajAccent(src, dst); }
extern "C" char MajAccent(const char* src, char* dst) { return caracteres::MajAccent(src, dst); }
extern "C" char ChangeMinAccent(const char* src, char* dst) { return caracteres::ChangeMinAccent(src, dst); }
extern "C" char RetireAccent(const char* src, char* dst) { return caracteres::RetireAccent(src, dst); }
extern "C" int SAcc(int code) { return caracteres::SAcc(code); }
extern "C" char* ElimineCar(char* texte, char c) { return caracteres::ElimineCar(texte, c); }
extern "C" bool IsVoyelle(char c) { return caracteres::IsVoyelle(c); }
