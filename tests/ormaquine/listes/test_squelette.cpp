/*
 * Checks how skeletons, a small pattern language for words, become regular expressions.
 * SqueletteVersRegex returns the expression, empty when the skeleton is refused, and fills an
 * array of flags for the capture groups. Most cases compare the expression as text; two are also
 * run through Boost, and the letter sets are tested on their own.
 */
#include "ormaquine/listes/squelette.h"

#include <gtest/gtest.h>

#include <boost/regex.hpp>
#include <string>
#include <vector>

using namespace ormaquine;

namespace {

// Prints the number of groups, then one flag for each. In the table below a group followed by +
// has flag 1, by - flag 2, and a plain one 0, so (*)-S gives 1,2.
std::string Drapeaux(const DrapeauxGroupes& d) {
    std::string s = std::to_string(d[0]);
    for (int k = 1; k <= d[0] && k <= kMaxGroupesCapture; ++k) s += "," + std::to_string(d[k]);
    return s;
}

}  // namespace

// With kMotEntier the expression gets ^ and $, except on a side where the skeleton has a bare
// star: *ER gives .*ER$, but the stars in parentheses of (*)+(*)+ keep both anchors. Strict signs
// move the bound by one: ?>2 gives {3,} and ?<3 gives {0,2}, so ?<0 would have no valid maximum
// and is refused.
TEST(Squelette, Traductions) {
    const struct {
        const char* squelette;
        int ancrage;
        const char* expression;  // empty: the skeleton is refused
        const char* drapeaux;
    } cas[] = {
        {"-*QU*", kMotEntier, ".*QU.*", "0"},
        {"*ER", kMotEntier, ".*ER$", "0"},
        {"?A*", kMotEntier, "^.A.*", "0"},
        {"A?E", kDansLeMot, "A.E", "0"},
        {"0?1", kMotEntier, "^[AEIOUY].[BCDFGHJKLMNPQRSTVWXYZ]$", "0"},
        {"2345", kDansLeMot, "[BCDFGHMPV][AEIJKLNOQRSTUWXYZ][JKQWXYZ][ABCDEFGHILMNOPRSTUV]", "0"},
        {"67", kDansLeMot, "[AEILNORSTU][BCDFGHJKMPQVWXYZ]", "0"},
        {"[-AEIOUY]*", kMotEntier, "^[^AEIOUY].*", "0"},
        {"[D-F]?", kMotEntier, "^[DEF].$", "0"},
        {"[F,D-]", kMotEntier, "^[DEFGHIJKLMNOPQRSTUVWXYZ]$", "0"},
        {"[0X]", kMotEntier, "^[AEIOUXY]$", "0"},
        {"(*)+(*)+", kMotEntier, "^(.*)(.*)$", "2,1,1"},
        {"(*)-S", kMotEntier, "^(.*)S$", "1,2"},
        {"(A)\\1", kMotEntier, "^(A)\\1$", "1,0"},
        {"?=3", kMotEntier, "^.{3}$", "0"},
        {"?>=2E", kMotEntier, "^.{2,}E$", "0"},
        {"?>2", kMotEntier, "^.{3,}$", "0"},
        {"?<=3", kMotEntier, "^.{0,3}$", "0"},  // "{,3}" would be plain text to the library
        {"?<3", kMotEntier, "^.{0,2}$", "0"},
        {"A{2-3}", kMotEntier, "^A{2,3}$", "0"},
        {"A|B", kMotEntier, "^A|B$", "0"},
        {"a?", kMotEntier, "^A.$", "0"},
        {"\"A*\"", kMotEntier, "^A.*", "0"},
        {" A ? ", kMotEntier, "^A.$", "0"},
        {"-", kMotEntier, "^$", "0"},
        {"(?)(?)(?)(?)(?)(?)(?)(?)(?)", kDansLeMot, "(.)(.)(.)(.)(.)(.)(.)(.)(.)", "9,0,0,0,0,0,0,0,0,0"},
        // Refused.
        {"", kMotEntier, "", "0"},
        {"(?)(?)(?)(?)(?)(?)(?)(?)(?)(?)", kDansLeMot, "", "0"},  // ten groups
        {"A\\1", kMotEntier, "", "0"},                            // no group closed yet
        {"(A)\\2", kMotEntier, "", "0"},
        {"A\\", kMotEntier, "", "0"},
        {"8", kMotEntier, "", "0"},
        {"81", kMotEntier, "", "0"},     // "[][...]" would be one odd set to the library
        {"[D-A]1", kMotEntier, "", "0"},  // likewise with a set refused as empty
        {"[-]", kMotEntier, "", "0"},
        {"[--A]", kMotEntier, "", "0"},
        {"[1-3]", kMotEntier, "", "0"},
        {"[AB", kMotEntier, "", "0"},
        {"(A", kMotEntier, "", "0"},
        {"A{2", kMotEntier, "", "0"},
        {"A+", kMotEntier, "", "0"},
        {"+A", kMotEntier, "", "0"},
        {"A-B", kMotEntier, "", "0"},
        {"A=", kMotEntier, "", "0"},
        {"A<=B", kMotEntier, "", "0"},
        {"?<0", kMotEntier, "", "0"},
        {"{2}", kMotEntier, "", "0"},
        {"A\tB", kMotEntier, "", "0"},
        {"\xE9t\xE9", kMotEntier, "", "0"},  // été: accented letters stay refused
        {"\xC9T\xC9", kMotEntier, "", "0"},
        {"A.B", kMotEntier, "", "0"},
    };
    for (const auto& c : cas) {
        DrapeauxGroupes d;
        // Starts from 7, so a refused skeleton that left d[0] untouched would not print the
        // expected 0.
        d.fill(7);
        EXPECT_EQ(SqueletteVersRegex(c.squelette, d, c.ancrage), c.expression) << c.squelette;
        EXPECT_EQ(Drapeaux(d), c.drapeaux) << c.squelette;
    }
}

// ABC, of length 3, tells the two bounds apart: ?<=3 takes it and ?<3 does not. The empty word
// passes both because the minimum is 0.
TEST(Squelette, LesRepetitionsSansMinimumSontDeVraisIntervalles) {
    DrapeauxGroupes d;
    const boost::regex auPlus3(SqueletteVersRegex("?<=3", d, kMotEntier));
    const boost::regex moinsDe3(SqueletteVersRegex("?<3", d, kMotEntier));
    const std::vector<std::pair<const char*, std::pair<bool, bool>>> mots = {
        {"", {true, true}}, {"AB", {true, true}}, {"ABC", {true, false}}, {"ABCD", {false, false}}};
    for (const auto& [mot, attendu] : mots) {
        EXPECT_EQ(boost::regex_match(mot, auPlus3), attendu.first) << mot;
        EXPECT_EQ(boost::regex_match(mot, moinsDe3), attendu.second) << mot;
    }
}

// A leading - becomes ^, and an open range such as X- runs to Z. An empty result stands for an
// empty text as well as a refused range like F-D, so the value alone doesn't tell them apart.
TEST(Squelette, EnsembleLettresEtGroupes) {
    const struct {
        const char* texte;
        const char* ensemble;
    } cas[] = {
        {"", ""},           {"-", "^"},     {"EIO", "EIO"},  {"OIE", "EIO"},   {"-0", "^AEIOUY"},
        {"D-F", "DEF"},     {"X-", "XYZ"},  {"d-f", "DEF"},  {"A-A", "A"},     {"E,E", "E"},
        {"--A", ""},        {"F-D", ""},    {"1-3", ""},     {"A-1", ""},      {"4", "JKQWXYZ"},
    };
    for (const auto& c : cas) EXPECT_EQ(EnsembleLettres(c.texte), c.ensemble) << c.texte;
    EXPECT_EQ(GroupeLettres('1'), "BCDFGHJKLMNPQRSTVWXYZ");  // Y is in both 0 and 1 here
    EXPECT_EQ(GroupeLettres('8'), "");
    EXPECT_EQ(GroupeLettres('A'), "");
}
