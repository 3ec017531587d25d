#include <gtest/gtest.h>

#include <string>

#include "plateforme/cp1252.h"

namespace {

using namespace plateforme;

struct Correspondance {
    unsigned char octet;
    const char* utf8;
};

// The bytes whose character differs from Latin-1, and a few of the others.
const Correspondance kTable[] = {
    {0x80, "€"}, {0x82, "‚"}, {0x83, "ƒ"}, {0x84, "„"}, {0x85, "…"}, {0x86, "†"}, {0x87, "‡"},
    {0x88, "ˆ"}, {0x89, "‰"}, {0x8A, "Š"}, {0x8B, "‹"}, {0x8C, "Œ"}, {0x8E, "Ž"}, {0x91, "‘"},
    {0x92, "’"}, {0x93, "“"}, {0x94, "”"}, {0x95, "•"}, {0x96, "–"}, {0x97, "—"}, {0x98, "˜"},
    {0x99, "™"}, {0x9A, "š"}, {0x9B, "›"}, {0x9C, "œ"}, {0x9E, "ž"}, {0x9F, "Ÿ"},
    // unassigned: the C1 control of the same number
    {0x81, "\xC2\x81"}, {0x8D, "\xC2\x8D"}, {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"}, {0x9D, "\xC2\x9D"},
    {0xA0, "\xC2\xA0"}, {0xB0, "°"}, {0xC9, "É"}, {0xE9, "é"}, {0xEA, "ê"}, {0xFF, "ÿ"}, {'A', "A"},
};

TEST(Cp1252, CaracteresParticuliersDansLesDeuxSens) {
    for (const auto& c : kTable) {
        const std::string octet(1, static_cast<char>(c.octet));
        EXPECT_EQ(VersUtf8(octet), c.utf8) << std::hex << int(c.octet);
        EXPECT_EQ(DepuisUtf8(c.utf8), octet) << std::hex << int(c.octet);
    }
}

TEST(Cp1252, LesDeuxCentCinquanteSixOctetsFontLAllerRetour) {
    std::string tous;
    for (int o = 0; o < 256; ++o) tous += static_cast<char>(o);
    const std::string utf8 = VersUtf8(tous);
    EXPECT_TRUE(EstUtf8Valide(utf8));
    EXPECT_EQ(DepuisUtf8(utf8), tous);
    EXPECT_EQ(VersUtf8("Fen\xEAtre \x9C" "uvre"), "Fenêtre œuvre");
}

TEST(Cp1252, CaracteresAbsentsEtUtf8MalForme) {
    struct Cas {
        const char* utf8;
        const char* cp1252;
        bool valide;
    };
    const Cas cas[] = {
        {"Łódź", "?\xF3" "d?", true},         // letters outside the encoding
        {"a😀b", "a?b", true},                // one character, one '?'
        {"\xC2\x80", "?", true},              // U+0080 has no byte: 0x80 is the euro sign
        {"\x80" "A", "?A", false},             // stray continuation byte
        {"A\xC3", "A?", false},               // truncated at the end
        {"\xE2\x82" "A", "?A", false},         // truncated before a letter: one fault, one '?'
        {"\xC0\xAF", "??", false},            // overlong
        {"\xE0\x80\xAF", "???", false},        // overlong
        {"\xED\xA0\x80", "???", false},        // surrogate
        {"\xF4\x90\x80\x80", "????", false},   // beyond U+10FFFF
        {"\xFF\xFE", "??", false},
        {"", "", true},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(DepuisUtf8(c.utf8), c.cp1252) << c.cp1252;
        EXPECT_EQ(EstUtf8Valide(c.utf8), c.valide) << c.cp1252;
    }
}

// A character is Windows-1252's when it round-trips through a byte of it: the five unassigned
// bytes' C1 controls do not, nor does any character the table lacks, however close its look.
TEST(Cp1252, CaracteresDuJeuParAllerRetour) {
    struct Cas {
        char32_t c;
        bool du_jeu;
    };
    const Cas cas[] = {
        {U'A', true}, {U'\t', true}, {U'?', true}, {0x00E9, true} /* é */, {0x20AC, true} /* € */, {0x0152, true} /* Œ */,
        {0x2018, true} /* ‘ */, {0x2019, true}, {0x0178, true} /* Ÿ */, {0x00A0, true}, {0x00FF, true},
        {0x0081, false}, {0x008D, false}, {0x008F, false}, {0x0090, false}, {0x009D, false}, {0x0080, false},
        {0x0085, false}, {0x03A9, false} /* Ω */, {0x0301, false} /* combining acute */, {0x1F600, false} /* 😀 */,
        {0x2212, false} /* − */, {0x201B, false} /* ‛ */, {0x0100, false} /* Ā */, {0xFFFD, false}, {0xFEFF, false},
        {0x200D, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(EstCaractereWindows1252(c.c), c.du_jeu) << std::hex << static_cast<uint32_t>(c.c);
    // The first one of a text, its place in bytes, and the count; a malformed sequence is one.
    struct Texte {
        const char* utf8;
        char32_t premier;
        size_t position, longueur, nombre;
    };
    const Texte textes[] = {
        {"Œuvre à 5 €", 0, 0, 0, 0},
        {"e\xCC\x81t\xC3\xA9", 0x0301, 1, 2, 1},          // é written e + combining acute
        {"ab\xF0\x9F\x98\x80\xCE\xA9", 0x1F600, 2, 4, 2}, // 😀 then Ω
        {"x\xC2\x81", 0x0081, 1, 2, 1},
        {"\x80" "A", 0xFFFD, 0, 1, 1},
        {"", 0, 0, 0, 0},
    };
    for (const Texte& t : textes) {
        SCOPED_TRACE(t.utf8);
        const CaracteresHorsWindows1252 h = ChercheHorsWindows1252(t.utf8);
        EXPECT_EQ(h.nombre, t.nombre);
        if (t.nombre == 0) continue;
        EXPECT_EQ(static_cast<uint32_t>(h.premier), static_cast<uint32_t>(t.premier));
        EXPECT_EQ(h.position, t.position);
        EXPECT_EQ(h.longueur, t.longueur);
    }
}

TEST(Cp1252, MinusculesDesLettresAccentuees) {
    EXPECT_EQ(MinusculesWindows1252("\xC9T\xC9 \x8C" "UVRE \x9F\x8A\x8E \xC0\xDE \xD7\xDF"),
              "\xE9t\xE9 \x9C" "uvre \xFF\x9A\x9E \xE0\xFE \xD7\xDF");
    EXPECT_EQ(MinusculesUtf8("ÉTÉ ŒUVRE Ÿ Ł ×"), "été œuvre ÿ Ł ×");
    EXPECT_EQ(MinusculesUtf8("A\xFF" "B"), "a\xFF" "b");  // malformed bytes kept
}

// Letters saved with their accents apart (a base letter, then a combining accent) come back whole
// for every accented letter of Windows-1252; other pairs, lone accents and malformed bytes stay.
TEST(Cp1252, AccentsSeparesRecomposes) {
    // Every accented letter of Windows-1252, both cases, written apart then put together again.
    const std::string accentuees = "ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝàáâãäåçèéêëìíîïñòóôõöùúûüýÿŠšŽžŸ";
    const std::string separees =
        "A\u0300A\u0301A\u0302A\u0303A\u0308A\u030AC\u0327E\u0300E\u0301E\u0302E\u0308I\u0300I\u0301I\u0302I\u0308"
        "N\u0303O\u0300O\u0301O\u0302O\u0303O\u0308U\u0300U\u0301U\u0302U\u0308Y\u0301"
        "a\u0300a\u0301a\u0302a\u0303a\u0308a\u030Ac\u0327e\u0300e\u0301e\u0302e\u0308i\u0300i\u0301i\u0302i\u0308"
        "n\u0303o\u0300o\u0301o\u0302o\u0303o\u0308u\u0300u\u0301u\u0302u\u0308y\u0301y\u0308"
        "S\u030Cs\u030CZ\u030Cz\u030CY\u0308";
    EXPECT_EQ(ComposeUtf8(separees), accentuees);
    EXPECT_EQ(ComposeUtf8(accentuees), accentuees);
    EXPECT_EQ(ComposeUtf8("Ge\u0301ne\u0301ral"), "Général");
    // No such letter in Windows-1252, an accent alone or after an accented letter: kept.
    EXPECT_EQ(ComposeUtf8("L\u030C \u0301x \u00E9\u0301 B\u0301"), "L\u030C \u0301x \u00E9\u0301 B\u0301");
    EXPECT_EQ(ComposeUtf8("e\xFF\xCC\x81 e\xCC"), "e\xFF\xCC\x81 e\xCC");  // malformed bytes kept
}

// A file meant to be Windows-1252 written by a UTF-8 editor is told apart and converted; real
// Windows-1252 text and pure ASCII are kept byte for byte.
TEST(Cp1252, TexteUtf8ProbableConvertiEnWindows1252) {
    struct Cas {
        const char* octets;
        bool utf8;
        const char* cp1252;
        size_t perdus;
    };
    const Cas cas[] = {
        {"DURAND;\xC9lodie;Chlo\xE9", false, "DURAND;\xC9lodie;Chlo\xE9", 0},  // Windows-1252 kept
        {"DURAND;Élodie;Chloé", true, "DURAND;\xC9lodie;Chlo\xE9", 0},
        {"\xEF\xBB\xBFMARTIN;Paul", true, "MARTIN;Paul", 0},                 // byte order mark
        {"MARTIN;Paul", false, "MARTIN;Paul", 0},                               // ASCII
        {"Œuvre € ’", true, "\x8Cuvre \x80 \x92", 0},
        {"Łukasz", true, "?ukasz", 1},                                          // outside the encoding
        {"\xC3\xA9t\xE9", false, "\xC3\xA9t\xE9", 0},                           // mixed: not UTF-8
        {"", false, "", 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(EstUtf8Probable(c.octets), c.utf8) << c.octets;
        const TexteWindows1252 t = EnWindows1252(c.octets);
        EXPECT_EQ(t.etaitUtf8, c.utf8) << c.octets;
        EXPECT_EQ(t.texte, c.cp1252) << c.octets;
        EXPECT_EQ(t.caracteresPerdus, c.perdus) << c.octets;
    }
}

// Decided line by line: a Windows-1252 file with a UTF-8 line appended reads right on both;
// line ends and the byte order mark of the first line are handled as for a whole file.
TEST(Cp1252, EncodageDecideLigneParLigne) {
    const TexteWindows1252 t = LignesEnWindows1252("\xEF\xBB\xBF" "Chloé\r\nNo\xE9mie\r\nŁéa\nZo\xE9");
    EXPECT_EQ(t.texte, "Chlo\xE9\r\nNo\xE9mie\r\n?\xE9" "a\nZo\xE9");
    EXPECT_TRUE(t.etaitUtf8);
    EXPECT_EQ(t.caracteresPerdus, 1u);
    EXPECT_EQ(LignesEnWindows1252("A\xC9\r\nB").texte, "A\xC9\r\nB");
    EXPECT_FALSE(LignesEnWindows1252("A\xC9\r\nB").etaitUtf8);
    EXPECT_EQ(LignesEnWindows1252("").texte, "");
}

}  // namespace

TEST(Cp1252, AjouteUtf8GardeLeTexteBienForme) {
    std::string s;
    for (char32_t c : {U'A', U'é', U'€', U'\U0001F600', char32_t(0xD800), char32_t(0x110000)}) plateforme::AjouteUtf8(s, c);
    EXPECT_EQ(s, "Aé€\U0001F600\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_TRUE(plateforme::EstUtf8Valide(s));
}

TEST(Cp1252, RepareUtf8GardeLUtf8EtLitLeResteEnWindows1252) {
    const struct {
        std::string_view texte, attendu;
    } cas[] = {
        {"Partie Arbitrée=Vieille S\xE9" "ance", "Partie Arbitrée=Vieille Séance"},  // both in one line
        {"Vieille S\xE9" "ance \x80\x9C", "Vieille Séance €œ"},                     // all Windows-1252
        {"déjà été €", "déjà été €"},                                                // UTF-8 unchanged
        {"\xC3", "Ã"},                                                               // a cut sequence
        {"\xE9t\xE9" "é", "étéé"},
        {"", ""},
    };
    for (const auto& c : cas) {
        const std::string r = plateforme::RepareUtf8(c.texte);
        EXPECT_EQ(r, c.attendu) << c.texte;
        EXPECT_TRUE(plateforme::EstUtf8Valide(r));
    }
}
