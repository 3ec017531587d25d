// Many more whole games than the quick tests play, on the default list: every move compared with
// the brute-force reference, with the rack as drawn and with one and two of its letters made
// jokers, in normal and "7 sur 8" games, and on the small list with special rules.
#include <gtest/gtest.h>

#include "tests/plateforme/donnees_installees.h"
#include "tests/arbitrage/modele/moteur_parties.h"

namespace moteur_essais {
namespace {

TEST(MoteurLent, PartiesCompletesSurLaListeParDefaut) {
    const std::vector<uint8_t> g = ListeParDefaut();
    if (g.empty()) KB_SANS_DONNEES_INSTALLEES("liste par défaut absente (KB_REP_INSTALL)");
    Options o;
    o.sacParDefaut = true;
    o.parties = 4;
    o.graine = 101;
    EXPECT_GT(JoueParties(g.data(), o), 300);
}

TEST(MoteurLent, SeptSurHuitSurLaListeParDefaut) {
    const std::vector<uint8_t> g = ListeParDefaut();
    if (g.empty()) KB_SANS_DONNEES_INSTALLEES("liste par défaut absente (KB_REP_INSTALL)");
    Options o;
    o.sacParDefaut = true;
    o.septSurHuit = true;
    o.variantesJokers = false;
    o.parties = 2;
    o.graine = 202;
    EXPECT_GT(JoueParties(g.data(), o), 30);
}

TEST(MoteurLent, PetiteListeToutesRegles) {
    const std::vector<uint8_t> g = essais::ConstruitGraphe(ListeEssai());
    for (uint32_t graine = 1000; graine < 1010; ++graine) {
        Options o;
        o.parties = 2;
        o.graine = graine;
        o.septSurHuit = graine % 3 == 0;
        o.reglesSpeciales = graine % 2 == 0;
        o.variantesJokers = !o.septSurHuit;
        JoueParties(g.data(), o);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace moteur_essais
