/*
 * Checks text helpers that work on single-byte characters: case and accent conversion, removal of
 * one character, and the vowel test. The expected conversions are written as UTF-8 tables, which W
 * turns into one byte per character and Attendu searches, falling back to plain ASCII case rules.
 * One test sends every byte from 1 to 255 through those tables. The others use hand-written
 * strings for what single bytes cannot show, such as stop characters, return values and the limit
 * of the output buffer. The tests share nothing but constant tables, so their order does not
 * matter.
 */
#include "outils/caracteres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "aides_essais.h"
#include "outils/ruriva.h"

namespace {

using essais::W;

// Expected conversion of one byte, built from the tables as written (UTF-8 here, so the test does
// not share the implementation's code ranges).
struct Ligne {
    // Characters that this row converts; each must be a single byte after W, because Attendu uses
    // positions in it as indexes.
    const char* sources;
    // Read position by position when it is as long as the sources, otherwise written whole for any
    // of them.
    const char* ecrit;
};

// The first row holding the byte wins. With kMaj, "á" is at index 1 of its row and gives "Á",
// while "æ" meets a two-character output for one source and gives the whole "AE".
std::string Attendu(unsigned char c, std::initializer_list<Ligne> table, bool majuscule) {
    for (const Ligne& l : table) {
        const std::string sources = W(l.sources);
        const std::string ecrit = W(l.ecrit);
        const size_t i = sources.find(static_cast<char>(c));
        if (i == std::string::npos) continue;
        // One output per source ("ÀÁÂ" -> "àáâ") or one output for every source ("àáâ" -> "A", "æ" -> "AE").
        return ecrit.size() == sources.size() ? std::string(1, ecrit[i]) : ecrit;
    }
    // Bytes found in no row change only if they are ASCII letters, so an accented letter missing
    // from a table is expected to come out unchanged.
    if (majuscule) return std::string(1, static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c));
    return std::string(1, static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
}

// Upper-case accented letters have no row here: "é" loses its accent but "É" is kept.
const std::initializer_list<Ligne> kChangeMaj = {{"àáâãäå", "A"}, {"æ", "AE"}, {"ç", "C"}, {"èéêë", "E"},
                                                 {"ìíîï", "I"},   {"ñ", "N"},  {"òóôö", "O"}, {"ùúûü", "U"},
                                                 {"œ", "OE"}};
const std::initializer_list<Ligne> kMaj = {{"àáâãäå", "ÀÁÂÃÄÅ"}, {"æ", "AE"}, {"ç", "Ç"}, {"èéêëìíîï", "ÈÉÊËÌÍÎÏ"},
                                           {"ñ", "Ñ"},           {"òóôö", "ÒÓÔÖ"}, {"ùúûü", "ÙÚÛÜ"}, {"œ", "OE"}};
const std::initializer_list<Ligne> kMin = {{"ÀÁÂÃÄÅÆ", "àáâãäåæ"}, {"Ç", "ç"},       {"ÈÉÊËÌÍÎÏ", "èéêëìíîï"},
                                           {"Ñ", "ñ"},             {"ÒÓÔÖ", "òóôö"}, {"ÙÚÛÜ", "ùúûü"},
                                           {"Œ", "œ"}};
// The two cases of a ligature need separate rows: a joint row "Ææ" to "AE" would have equal
// lengths, and Attendu would pair Æ with A and æ with E.
const std::initializer_list<Ligne> kRetire = {{"ÀÁÂÃÄÅàáâãäå", "A"}, {"Æ", "AE"}, {"æ", "AE"}, {"Çç", "C"}, {"ÈÉÊËèéêë", "E"},
                                              {"ÌÍÎÏìíîï", "I"},     {"Ññ", "N"},   {"ÒÓÔÖòóôö", "O"},
                                              {"ÙÚÛÜùúûü", "U"},     {"Œ", "OE"},   {"œ", "OE"}};

TEST(Caracteres, ChaqueOctetSelonSaTable) {
    // Byte 0 is left out because it would only end the source string.
    for (int c = 1; c < 256; ++c) {
        const char src[2] = {static_cast<char>(c), 0};
        char dst[22];
        SCOPED_TRACE(c);
        caracteres::ChangeMajAccent(src, dst);
        EXPECT_EQ(std::string(dst), Attendu(static_cast<unsigned char>(c), kChangeMaj, true));
        caracteres::MajAccent(src, dst);
        EXPECT_EQ(std::string(dst), Attendu(static_cast<unsigned char>(c), kMaj, true));
        caracteres::RetireAccent(src, dst);
        EXPECT_EQ(std::string(dst), Attendu(static_cast<unsigned char>(c), kRetire, true));
        // ChangeMinAccent stops at these two characters instead of copying them, so the table does
        // not apply.
        if (c != ' ' && c != '(') {
            caracteres::ChangeMinAccent(src, dst);
            EXPECT_EQ(std::string(dst), Attendu(static_cast<unsigned char>(c), kMin, false));
        }
        // SAcc: the base letter of the upper-case accented letters only.
        const std::string base = Attendu(static_cast<unsigned char>(c), kRetire, true);
        // The size test leaves out Æ, whose base is "AE", and the last test leaves out bytes that
        // kRetire does not change, such as Õ or Ø. É passes both and must give E.
        const bool majAccentuee = c >= 0xC0 && c <= 0xDF && base.size() == 1 && base[0] != static_cast<char>(c);
        EXPECT_EQ(caracteres::SAcc(c), majAccentuee ? base[0] : c);
    }
}

TEST(Caracteres, ExemplesDesConvertisseurs) {
    struct Cas {
        const char* source;
        const char* changeMaj;
        const char* maj;
        const char* retire;
    };
    for (const Cas& c : std::initializer_list<Cas>{{"Œil", "ŒIL", "ŒIL", "OEIL"},
                                                   {"cœur", "COEUR", "COEUR", "COEUR"},
                                                   {"été", "ETE", "ÉTÉ", "ETE"},
                                                   {"ÉTÉ", "ÉTÉ", "ÉTÉ", "ETE"},
                                                   {"õøýÿ", "õøýÿ", "õøýÿ", "õøýÿ"},
                                                   {"", "", "", ""}}) {
        char dst[22];
        SCOPED_TRACE(c.source);
        EXPECT_EQ(ChangeMajAccent(W(c.source).c_str(), dst), 0);
        EXPECT_EQ(std::string(dst), W(c.changeMaj));
        EXPECT_EQ(MajAccent(W(c.source).c_str(), dst), 0);
        EXPECT_EQ(std::string(dst), W(c.maj));
        EXPECT_EQ(RetireAccent(W(c.source).c_str(), dst), 0);
        EXPECT_EQ(std::string(dst), W(c.retire));
    }
}

// The return value is the character that stopped the conversion, or 0 at the end of the text; the
// stop character is not written.
TEST(Caracteres, MinusculesJusquAuBlancOuALaParenthese) {
    struct Cas {
        const char* source;
        const char* ecrit;
        char arret;
    };
    for (const Cas& c : std::initializer_list<Cas>{{"ÉTÉ chaud", "été", ' '},
                                                   {"ŒUF", "œuf", 0},
                                                   {"ALLER(S)", "aller", '('},
                                                   {"ÕØÝ", "ÕØÝ", 0},
                                                   {"", "", 0}}) {
        char dst[22];
        EXPECT_EQ(ChangeMinAccent(W(c.source).c_str(), dst), c.arret) << c.source;
        EXPECT_EQ(std::string(dst), W(c.ecrit)) << c.source;
    }
}

TEST(Caracteres, TamponDeVingtDeuxOctetsToujoursBorne) {
    // Every converter clears the 22 bytes and writes at most 21 characters, a ligature included.
    const std::string longue = W(std::string(30, 'a').c_str()) + W("œ");
    // Once expanded to "AE", the ligature would need 22 characters, so only its first letter fits
    // before the final zero.
    const std::string ligatureAuBout = std::string(20, 'a') + W("æ");
    using Conv = char (*)(const char*, char*);
    // The lambda adapts ChangeMajAccent, whose result is cast to char to fit the common pointer
    // type.
    const Conv convertisseurs[] = {[](const char* s, char* d) { return static_cast<char>(ChangeMajAccent(s, d)); },
                                   MajAccent, ChangeMinAccent, RetireAccent};
    for (Conv conv : convertisseurs) {
        for (const std::string& source : {longue, ligatureAuBout, std::string()}) {
            char tampon[24];
            // A non-zero fill makes both a missing final zero and a write past byte 21 visible.
            std::memset(tampon, 0x55, sizeof tampon);
            conv(source.c_str(), tampon);
            EXPECT_EQ(tampon[21], 0);
            EXPECT_EQ(tampon[22], 0x55) << "écrit au-delà des 22 octets";
            // The added one stands for the expanded ligature. Both non-empty sources reach the
            // cap, at 32 and 22, and the empty one must give 0.
            EXPECT_EQ(std::strlen(tampon), std::min<size_t>(21, source.size() + (source.empty() ? 0 : 1)));
        }
    }
}

TEST(Caracteres, EliminationDUnCaractere) {
    struct Cas {
        const char* texte;
        char c;
        const char* reste;
    };
    for (const Cas& c : std::initializer_list<Cas>{{"&Fichier", '&', "Fichier"},
                                                   {"PORTE-MONNAIE", '-', "PORTEMONNAIE"},
                                                   {"A B  C ", ' ', "ABC"},
                                                   {"SANS", '-', "SANS"},
                                                   {"----", '-', ""},
                                                   {"", '-', ""}}) {
        char texte[32];
        std::strcpy(texte, c.texte);
        const char* fin = ElimineCar(texte, c.c);
        EXPECT_STREQ(texte, c.reste);
        // The returned pointer follows the original length: "A B  C " shrinks to "ABC", yet the
        // result is texte + 7.
        EXPECT_EQ(fin, texte + std::strlen(c.texte)) << "pointe sur l'ancien zéro final";
    }
    EXPECT_EQ(ElimineCar(nullptr, '-'), nullptr);
}

TEST(Caracteres, Voyelles) {
    const std::string voyelles = W("AEIOUaeiouàéèêïîôöûüùy");
    for (int c = 0; c < 256; ++c) {
        // Zero counts as a vowel and needs its own test, since searching the string does not match
        // its terminator.
        const bool attendu = c == 0 || voyelles.find(static_cast<char>(c)) != std::string::npos;
        EXPECT_EQ(IsVoyelle(static_cast<char>(c)), attendu) << c;
    }
    EXPECT_FALSE(IsVoyelle('Y'));
    EXPECT_FALSE(IsVoyelle(W("É")[0]));
    EXPECT_TRUE(IsVoyelle('y'));
}

}  // namespace
