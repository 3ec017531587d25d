// Accent records: positions and codes, read back the way the search program shows a word.
#include <gtest/gtest.h>

#include "donnees/selection.h"
#include "donnees/sorties.h"
#include "ormaquine/listes/fiches.h"

namespace {

using Fiche = std::array<uint8_t, 10>;

TEST(Accents, PositionsEtCodes) {
    struct Cas {
        const char* forme;  // Windows-1252, lower case
        Fiche fiche;
    };
    const Cas cas[] = {
        {"chat", {}},
        {"\xE9t\xE9", {1, 3, 0, 0, 0, 3, 3, 0, 0, 0}},                 // été: É twice
        {"c\x9C" "ur", {2, 0, 0, 0, 0, 25, 0, 0, 0, 0}},                // cœur: Œ at 2
        {"\x9C" "d\xE8me", {1, 3, 0, 0, 0, 25, 13, 0, 0, 0}},           // œdème: È at 3 once Œ stands for OE
        {"c\xE6" "cum", {2, 0, 0, 0, 0, 24, 0, 0, 0, 0}},               // cæcum
        {"gar\xE7on", {4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},                  // garçon: Ç is code 0
        {"a\xFF", {}},                                                  // aÿ: ÿ has no code
        {"\xE0\xE2\xE4\xE9\xE8\xEA", {1, 2, 3, 4, 5, 9, 8, 1, 3, 13}},  // six accents: five marks
    };
    for (const Cas& c : cas) EXPECT_EQ(donnees::FicheAccents(c.forme), c.fiche) << c.forme;
}

TEST(Accents, LeMotAccentueSeRelit) {
    for (const char* forme : {"\xE9t\xE9", "c\x9C" "ur", "\x9C" "d\xE8me", "s\x9C" "ur", "c\xE6" "cum",
                              "\xE9l\xE8ve", "na\xEFvet\xE9", "m\x9C" "urs", "\x9C" "ill\xE8re"}) {
        std::string mot;
        ASSERT_TRUE(donnees::PlieCp1252(forme, mot));
        ormaquine::AccentsMot accents;
        accents.octets = donnees::FicheAccents(forme);
        std::string attendu = forme;
        for (char& c : attendu) {
            uint8_t o = static_cast<uint8_t>(c);
            c = static_cast<char>(o == 0x9C ? 0x8C : (o >= 0xE0 ? o - 0x20 : (o >= 'a' && o <= 'z' ? o - 32 : o)));
        }
        EXPECT_EQ(ormaquine::MotAccentue(mot, accents), attendu) << forme;
    }
}

}  // namespace
