// The fast path of the compiled expressions answers as the regular-expression library does.
#include <gtest/gtest.h>

#include <boost/regex.hpp>

#include "ormaquine/evaluation/motif.h"

namespace {

TEST(Motif, LeCheminRapideRepondCommeLaBibliotheque) {
    const std::vector<std::string> expressions = {
        "^A.*$", ".*Z$", "A.*", ".*Z", "^.A..E$", "[AEI].*[^AEI]", "[B-DX]..", "^$", "", ".*", "A.*B.*C",
        "^(.*)S$", "(A)(.*)", "^A{2}.*", "(AB|C).*", "A*B", ".*Q[^U].*", "[A-]", "^.*E.*$", "A.*?B", "(.*)+Z",
        "Q[^U]", "[^A-Z].*", "[^AEIOUY][^B-DX-Z]", "[^]A]", "[^U]*Q", "[^u].*", "^[^Q]*Q[^U]$"};
    // Words, and texts with characters outside A to Z, which the negated sets and '.' also take.
    const std::vector<std::string> mots = {"", "A", "AB", "ABC", "AZ", "ASSEZ", "BAL", "BALAI", "DUE", "XQAZ",
                                          "AAB", "BB", "AXBXC", "QUOI", "COQ", "ZZZZ", "ABS", "LAMES", "MARES",
                                          "QATAR", "CINQ", "Q-", "Q\t", "Qu", "\xC9Q", "]X", "uQ"};
    for (const std::string& e : expressions) {
        ormaquine::Motif m;
        m.Compile(e);
        const boost::regex r(e);
        for (const std::string& w : mots) {
            EXPECT_EQ(m.Correspond(w), boost::regex_match(w, r)) << e << " " << w;
            ormaquine::ResultatMotif res;
            EXPECT_EQ(m.Correspond(w, res), boost::regex_match(w, r)) << e << " " << w;
            EXPECT_EQ(m.Cherche(w), boost::regex_search(w, r)) << e << " " << w;
            if (m.Correspond(w)) {
                EXPECT_EQ(static_cast<int>(w.size()) >= m.LongueurMin(), true) << e << " " << w;
                EXPECT_TRUE(m.LongueurMax() < 0 || static_cast<int>(w.size()) <= m.LongueurMax()) << e << " " << w;
            }
        }
    }
    ormaquine::Motif rapide, groupes;
    rapide.Compile("^A.*Z$");
    groupes.Compile("^(.*)S$");
    EXPECT_TRUE(rapide.Rapide());
    EXPECT_FALSE(groupes.Rapide());
    EXPECT_EQ(groupes.LongueurMin(), 1);
    EXPECT_THROW(rapide.Compile("(A"), boost::regex_error);

    // A negated set stays on the fast path and the letters around it are still required.
    for (const char* e : {".*Q[^U].*", "^.*Q[^U].*$"}) {
        ormaquine::Motif nie;
        nie.Compile(e);
        EXPECT_TRUE(nie.Rapide()) << e;
        EXPECT_EQ(nie.LettresRequises(), 1u << ('Q' - 'A' + 6)) << e;
        EXPECT_EQ(nie.LongueurMin(), 2) << e;
    }
}

}  // namespace
