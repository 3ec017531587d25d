// The generator must give the C run time's own sequence: scrambled data files and seeded
// draws depend on every value.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "plateforme/alea.h"

namespace {

using plateforme::GenerateurC;

// Computed by hand from the definition: state = seed, one value drawn and dropped, then
// state = state * 22695477 + 1 (mod 2^32) and the value is bits 16 to 30 of the state.
constexpr std::array<int, 10> kApresSrand1 = {130, 10982, 1090, 11656, 7117, 17595, 6415, 22948, 31126, 9004};
constexpr std::array<int, 5> kApresSrand12345 = {24996, 10921, 23577, 19316, 10386};

TEST(GenerateurC, SuiteConnueApresSrand1) {
    GenerateurC g;
    g.srand(1);
    for (int attendu : kApresSrand1) EXPECT_EQ(g.rand(), attendu);
}

TEST(GenerateurC, ConstructeurParDefautEtReensemencement) {
    GenerateurC g;  // seeded with 1, as the C run time is before any srand
    for (int attendu : kApresSrand1) EXPECT_EQ(g.rand(), attendu);
    g.srand(12345);
    for (int attendu : kApresSrand12345) EXPECT_EQ(g.rand(), attendu);
    g.srand(1);  // a new seed restarts the sequence from its beginning
    EXPECT_EQ(g.rand(), kApresSrand1[0]);
}

TEST(GenerateurC, EtatSurTrenteDeuxBitsEtValeursBornees) {
    GenerateurC g(0xFFFFFFFFu);
    // The discarded draw already wrapped: (2^32 - 1) * 22695477 + 1 mod 2^32.
    EXPECT_EQ(g.etat(), static_cast<uint32_t>(0xFFFFFFFFull * 22695477ull + 1ull));
    for (int i = 0; i < 100000; ++i) {
        const int v = g.rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, GenerateurC::kMax);
    }
}

}  // namespace
