#pragma once
// Record formats of the word lists' side files that Ormaquine owns, shared by the readers
// (Dico, the query run, the answer grid) and the data builder that writes them. Header only: the
// builder includes it without linking the word-list library. All integers are little-endian.
//
// AccentsMot (Razuvir.020 for a complete list, Razuvir.019 without conjugations): 10 bytes per
// word number k, at offset 10 x k.
//
//   bytes  | field          | meaning
//   -------+----------------+-----------------------------------------------------------------
//   0 to 4 | position 1..5  | 1-based letter position in the word; 0 ends the list of marks
//   5 to 9 | code 1..5      | 0 to 25: index into kAlphabetAccentue; position j goes with code j
//
// Entry flags (Razuvir.006 complete, Razuvir.023 without conjugations): one byte per word number,
// non-zero when the word is an entry (headword) of the dictionary.
//
// FicheDefinition (Razuvir.012): 48 bytes per definition number d (1-based), at offset 48 x (d-1).
//
//   bytes    | field              | meaning
//   ---------+--------------------+-------------------------------------------------------------
//   0 to 11  | rubrics            | rubric code c (1..86) is bit (c-1) of three uint32 in order
//   12 to 15 | natures            | nature code c (1..29) is bit (c-1)
//   16 to 19 | plural             | int32 plural code 1..25, 0 for none
//   20 to 23 | feminine           | int32 feminine code 1..33, 0 for none
//   24 to 25 | rubric marks       | uint16, kMarque* bits
//   26       | verb marks         | uint8, kVerbe* bits
//   27       | nature marks       | uint8, kNature* bits
//   28       | invariable plural  | one value of kInvariable*, 0 for none
//   29 to 31 | (unused, zero)     |
//   32 to 35 | first table        | int32 conjugation table number, 0 for none
//   36 to 39 | second table       | int32 conjugation table number, 0 for none
//   40 to 47 | (unused, zero)     |
//
// Definition marks (Razuvir.022): a sequence of uint32 0-based definition numbers, read by
// groups of four; a definition is marked when its number occurs anywhere in the file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ormaquine {

// --- Little-endian access.
inline uint32_t LitU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline int32_t LitI32(const uint8_t* p) { return static_cast<int32_t>(LitU32(p)); }
inline void EcritU32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

// --- Accent records.
inline constexpr size_t kTailleAccentsMot = 10;
inline constexpr int kNbMarquesAccent = 5;
inline constexpr int kNbCodesAccent = 26;
inline constexpr int kCodeAE = 24;  // Æ: stands for two letters
inline constexpr int kCodeOE = 25;  // Œ: stands for two letters
// "ÇÄÅÉÖÜÑÁÂÀÃÊËÈÍÎÏÌÓÔÒÚÛÙÆŒ" in Windows-1252.
inline constexpr std::string_view kAlphabetAccentue =
    "\xC7\xC4\xC5\xC9\xD6\xDC\xD1\xC1\xC2\xC0\xC3\xCA\xCB\xC8\xCD\xCE\xCF\xCC\xD3\xD4\xD2\xDA\xDB\xD9\xC6\x8C";
static_assert(kAlphabetAccentue.size() == kNbCodesAccent);

struct AccentsMot {
    std::array<uint8_t, kTailleAccentsMot> octets{};

    // j: 0 to 4.
    int Position(int j) const { return octets[j]; }
    int Code(int j) const { return octets[kNbMarquesAccent + j]; }
    void Met(int j, int position, int code) {
        octets[j] = static_cast<uint8_t>(position);
        octets[kNbMarquesAccent + j] = static_cast<uint8_t>(code);
    }
};
static_assert(sizeof(AccentsMot) == kTailleAccentsMot);

// The word (A to Z) with its accents, in Windows-1252 capitals: the marks are applied in order
// until a position 0; each puts the code's accented capital at its position, counted in the word
// as the marks before it left it, and a ligature code also removes the letter that follows. A
// mark outside the word or with an unknown code ends the reading (a damaged record never reaches
// outside the word).
inline std::string MotAccentue(std::string_view mot, const AccentsMot& accents) {
    std::string resultat(mot);
    for (int j = 0; j < kNbMarquesAccent; ++j) {
        const int position = accents.Position(j);
        const int code = accents.Code(j);
        if (position == 0 || position > static_cast<int>(resultat.size()) || code >= kNbCodesAccent) break;
        const size_t i = static_cast<size_t>(position - 1);
        resultat[i] = kAlphabetAccentue[static_cast<size_t>(code)];
        if ((code == kCodeAE || code == kCodeOE) && i + 1 < resultat.size()) resultat.erase(i + 1, 1);
    }
    return resultat;
}

// --- Definition records.
inline constexpr size_t kTailleFicheDefinition = 48;
inline constexpr int kMaxCodeRubrique = 86;
inline constexpr int kMaxCodeNature = 29;
inline constexpr int kMaxCodePluriel = 25;
inline constexpr int kMaxCodeFeminin = 33;

// Rubric marks (bytes 24 and 25).
inline constexpr uint16_t kMarqueSansRubrique = 0x01;
inline constexpr uint16_t kMarque2Rubriques = 0x02;
inline constexpr uint16_t kMarque3Rubriques = 0x04;
inline constexpr uint16_t kMarqueLettrine = 0x08;
inline constexpr uint16_t kMarqueExpression = 0x10;
inline constexpr uint16_t kMarqueGraphiesMultiples = 0x20;
inline constexpr uint16_t kMarqueDefinitionsMultiples = 0x40;
inline constexpr uint16_t kMarquePhonetiqueSpeciale = 0x80;
// Verb marks (byte 26).
inline constexpr uint8_t kVerbeDefectifTableau = 0x01;
inline constexpr uint8_t kVerbeDefectifFormes = 0x02;
inline constexpr uint8_t kVerbeDefectifInfinitif = 0x04;
inline constexpr uint8_t kVerbePpiFeminin = 0x08;
inline constexpr uint8_t kVerbe2Tableaux = 0x10;
// Nature marks (byte 27).
inline constexpr uint8_t kNatureSansNatureDefinition = 0x01;
inline constexpr uint8_t kNaturePlusieursNatures = 0x02;
// Invariable plural (byte 28): one value, not a set of bits.
inline constexpr uint8_t kInvariableParNature = 0x08;
inline constexpr uint8_t kInvariableButoir = 0x10;
inline constexpr uint8_t kInvariableS = 0x20;

struct FicheDefinition {
    static constexpr size_t kRubriques = 0;
    static constexpr size_t kNatures = 12;
    static constexpr size_t kPluriel = 16;
    static constexpr size_t kFeminin = 20;
    static constexpr size_t kMarquesRubrique = 24;
    static constexpr size_t kMarquesVerbe = 26;
    static constexpr size_t kMarquesNature = 27;
    static constexpr size_t kInvariable = 28;
    static constexpr size_t kTableau1 = 32;
    static constexpr size_t kTableau2 = 36;

    std::array<uint8_t, kTailleFicheDefinition> octets{};

    // mot: 0 (codes 1 to 32), 1 (33 to 64) or 2 (65 to 96).
    uint32_t Rubriques(int mot) const { return LitU32(&octets[kRubriques + 4 * static_cast<size_t>(mot)]); }
    bool ARubrique(int code) const {
        return code >= 1 && code <= 96 && (Rubriques((code - 1) / 32) >> ((code - 1) % 32) & 1u) != 0;
    }
    bool SansRubrique() const { return Rubriques(0) == 0 && Rubriques(1) == 0 && Rubriques(2) == 0; }
    uint32_t Natures() const { return LitU32(&octets[kNatures]); }
    bool ANature(int code) const { return code >= 1 && code <= 32 && (Natures() >> (code - 1) & 1u) != 0; }
    int32_t Pluriel() const { return LitI32(&octets[kPluriel]); }
    int32_t Feminin() const { return LitI32(&octets[kFeminin]); }
    uint16_t MarquesRubrique() const {
        return static_cast<uint16_t>(octets[kMarquesRubrique] | (octets[kMarquesRubrique + 1] << 8));
    }
    uint8_t MarquesVerbe() const { return octets[kMarquesVerbe]; }
    uint8_t MarquesNature() const { return octets[kMarquesNature]; }
    uint8_t Invariable() const { return octets[kInvariable]; }
    int32_t Tableau1() const { return LitI32(&octets[kTableau1]); }
    int32_t Tableau2() const { return LitI32(&octets[kTableau2]); }

    void MetRubrique(int code) {
        if (code < 1 || code > 96) return;
        const size_t mot = kRubriques + 4 * static_cast<size_t>((code - 1) / 32);
        EcritU32(&octets[mot], LitU32(&octets[mot]) | (1u << ((code - 1) % 32)));
    }
    void MetNature(int code) {
        if (code < 1 || code > 32) return;
        EcritU32(&octets[kNatures], Natures() | (1u << (code - 1)));
    }
    void MetPluriel(int32_t code) { EcritU32(&octets[kPluriel], static_cast<uint32_t>(code)); }
    void MetFeminin(int32_t code) { EcritU32(&octets[kFeminin], static_cast<uint32_t>(code)); }
    void MetMarquesRubrique(uint16_t m) {
        octets[kMarquesRubrique] = static_cast<uint8_t>(m);
        octets[kMarquesRubrique + 1] = static_cast<uint8_t>(m >> 8);
    }
    void MetMarquesVerbe(uint8_t m) { octets[kMarquesVerbe] = m; }
    void MetMarquesNature(uint8_t m) { octets[kMarquesNature] = m; }
    void MetInvariable(uint8_t v) { octets[kInvariable] = v; }
    void MetTableaux(int32_t premier, int32_t second) {
        EcritU32(&octets[kTableau1], static_cast<uint32_t>(premier));
        EcritU32(&octets[kTableau2], static_cast<uint32_t>(second));
    }
};
static_assert(sizeof(FicheDefinition) == kTailleFicheDefinition);

// --- Definition numbers (Razuvir.004 / Razuvir.010): the low 24 bits of each entry.
inline constexpr uint32_t kMasqueNumeroDefinition = 0x00FFFFFF;

}  // namespace ormaquine
