// Libraries loaded when first needed: a library the loader finds gives its symbols, a missing
// library or symbol gives null (the caller then says what is missing) instead of ending the run.
#include <gtest/gtest.h>

#include <cstring>

#include "plateforme/bibliotheque.h"

namespace {

using namespace plateforme;

TEST(Bibliotheque, SymbolesDUneBibliothequeChargeeOuNull) {
    void* c = ChargeBibliotheque("libc.so.6");
    ASSERT_NE(c, nullptr);
    using Longueur = size_t (*)(const char*);
    auto longueur = reinterpret_cast<Longueur>(SymboleBibliotheque(c, "strlen"));
    ASSERT_NE(longueur, nullptr);
    EXPECT_EQ(longueur("Ormaquine"), 9u);
    EXPECT_EQ(SymboleBibliotheque(c, "kb_symbole_absent"), nullptr);
    EXPECT_EQ(ChargeBibliotheque("libkb_absente.so.1"), nullptr);
    EXPECT_EQ(ChargeBibliotheque(""), nullptr);
    EXPECT_EQ(SymboleBibliotheque(nullptr, "strlen"), nullptr);
}

}  // namespace
