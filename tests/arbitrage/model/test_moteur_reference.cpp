// The move engine against the brute-force reference, on positions reached by playing whole games
// with random draws: every placement, its score, the count, the reachable scores and the list.
#include <gtest/gtest.h>

#include "tests/plateforme/donnees_installees.h"
#include "tests/arbitrage/model/moteur_parties.h"

namespace moteur_essais {
namespace {

// Builds the graph of the small test list once for the whole suite, and every TEST_F reads it
// through G(). The pointer is valid only between SetUpTestSuite and TearDownTestSuite, so no test
// may keep it or free it.
class MoteurContreReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() { graphe_ = new std::vector<uint8_t>(essais::ConstruitGraphe(ListeEssai())); }
    static void TearDownTestSuite() {
        delete graphe_;
        graphe_ = nullptr;
    }
    static const uint8_t* G() { return graphe_->data(); }
    static std::vector<uint8_t>* graphe_;
};
std::vector<uint8_t>* MoteurContreReference::graphe_ = nullptr;

TEST_F(MoteurContreReference, PartiesAleatoiresSurUnePetiteListe) {
    Options o;
    o.parties = 6;
    o.graine = 7;
    // The floor on the returned count makes a run that got through too little fail, even when no
    // comparison found a difference.
    EXPECT_GT(JoueParties(G(), o), 200);
}

TEST_F(MoteurContreReference, SeptSurHuit) {
    Options o;
    o.septSurHuit = true;
    o.variantesJokers = false;
    o.parties = 3;
    o.graine = 11;
    EXPECT_GT(JoueParties(G(), o), 30);
}

TEST_F(MoteurContreReference, ReglesSpecialesMaxPoseesEtBonusDeMemeLongueur) {
    Options o;
    o.reglesSpeciales = true;
    o.parties = 2;
    o.graine = 5;
    EXPECT_GT(JoueParties(G(), o), 50);
}

TEST(MoteurListeParDefaut, PartiesAleatoires) {
    const std::vector<uint8_t> g = ListeParDefaut();
    // An empty vector means the default list is not installed. This must be settled before
    // g.data() is passed on, since there would be no graph to read.
    if (g.empty()) KB_SANS_DONNEES_INSTALLEES("liste par défaut absente (KB_REP_INSTALL)");
    Options o;
    o.sacParDefaut = true;
    o.parties = 1;
    o.coupsMax = 12;
    o.graine = 3;
    EXPECT_GT(JoueParties(g.data(), o), 20);
}

TEST(MoteurListeParDefaut, SeptSurHuit) {
    const std::vector<uint8_t> g = ListeParDefaut();
    if (g.empty()) KB_SANS_DONNEES_INSTALLEES("liste par défaut absente (KB_REP_INSTALL)");
    Options o;
    o.sacParDefaut = true;
    o.septSurHuit = true;
    o.variantesJokers = false;
    // The number of games keeps its default from Options here; the cap of 4 moves keeps the run
    // short, hence a floor of only 3.
    o.coupsMax = 4;
    o.graine = 9;
    EXPECT_GT(JoueParties(g.data(), o), 3);
}

}  // namespace
}  // namespace moteur_essais
