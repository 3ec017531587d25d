/*
 * Club codes are checked for syntax, then turned into a BlocClub whose committee, player count and
 * club-equals-federation flag are compared with known values. A block is built either from a code
 * and its federation or from an arbiter's licence data. Counts depend on the players loaded, so
 * each test that builds blocks first loads the same sample text, with no added players. One block
 * is also written to ParametresPartie and read back.
 */
#include "arbitrage/joueurs/club.h"

#include <gtest/gtest.h>

#include "aides_joueurs.h"
#include "outils/parametres.h"

using namespace zozodurad;

namespace {

FichiersJoueurs Fixture() {
    FichiersJoueurs f;
    f.ChargeDepuisTextes(essais_joueurs::FichierEssai(), "");
    return f;
}

}  // namespace

TEST(Club, SyntaxeDesCodes) {
    struct Cas { const char* code; bool france; bool present; bool cache; bool valide; };
    // SN appears twice with the same first two flags: cache alone turns it from refused to
    // accepted.
    for (const Cas& c : std::vector<Cas>{
             {"A01", true, true, false, true},   {"AS01", true, true, false, true},
             {"AJ01", true, true, false, true},  {"AX01", true, true, false, false},
             {"BLE", true, true, false, false},  {"BLE", false, true, false, true},
             {"A01", false, true, false, false}, {"SN", false, true, true, true},
             {"SN", false, true, false, false},  {"B1E", false, true, false, false},
             {"a01", true, true, false, false},  {"A0", true, true, false, false},
             // without a players file both syntaxes are allowed
             {"A01", false, false, false, true}, {"BLE", true, false, false, true}}) {
        EXPECT_EQ(CodeClubValide(c.code, c.france, c.present, c.cache), c.valide) << c.code << c.france;
    }
}

TEST(Club, EnregistrementEtComptage) {
    const FichiersJoueurs f = Fixture();
    // A French code gives its leading letter as committee, A01 giving A; the Belgian BLE below
    // takes its federation, BE.
    BlocClub b = BlocClubSaisi("A01", "FR", true, f);
    EXPECT_EQ(b.codeComite, "A");
    EXPECT_EQ(b.nbJoueursClub, 7);
    EXPECT_FALSE(b.clubEstFede);
    b = BlocClubSaisi("BLE", "BE", false, f);
    EXPECT_EQ(b.codeComite, "BE");
    EXPECT_EQ(b.nbJoueursClub, 1);
    b = BlocClubSaisi("SN", "SN", false, f);   // a federation without club codes
    EXPECT_EQ(b.codeClub, "SN");
    EXPECT_EQ(b.codeComite, "SN");
    EXPECT_TRUE(b.clubEstFede);
    EXPECT_EQ(b.nbJoueursClub, 1);

    parametres::ParametresPartie p;
    EcritBlocClub(p, b);
    const BlocClub relu = LitBlocClub(p);
    EXPECT_EQ(relu.codeClubRecherche, "SN");
    EXPECT_EQ(relu.nbJoueursClub, 1);
    EXPECT_TRUE(relu.clubEstFede);
}

TEST(Club, BlocDeLArbitre) {
    const FichiersJoueurs f = Fixture();
    struct Cas { int licence; const char* club; const char* fede; const char* code; const char* comite; bool egal; };
    // A01XY must be cut to A01 before the lookup, and an empty club must become a dash, which then
    // equals the dash federation.
    for (const Cas& c : std::vector<Cas>{{1000001, "A01", "FR", "A01", "A", false},
                                         {1000005, "AS01", "FR", "AS01", "A", false},
                                         {1000009, "A01XY", "FR", "A01", "A", false},
                                         {5100001, "BLE", "BE", "BLE", "BE", false},
                                         {9000001, "-", "-", "-", "-", true},
                                         {9000001, "", "-", "-", "-", true}}) {
        const BlocClub b = BlocClubArbitre(c.licence, c.club, c.fede, "FR", f, 42);
        EXPECT_EQ(b.codeClub, c.code) << c.club;
        EXPECT_EQ(b.codeClubRecherche, c.code);
        EXPECT_EQ(b.codeComite, c.comite);
        EXPECT_EQ(b.clubEstFede, c.egal);
        // Without a club there is nobody to count, so the number passed in, 42, must come back
        // unchanged.
        if (c.club[0] == '-' || c.club[0] == 0) {
            EXPECT_EQ(b.nbJoueursClub, 42);
        }
    }
    EXPECT_EQ(BlocClubArbitre(1000001, "A01", "FR", "FR", f, 0).nbJoueursClub, 7);
}

TEST(Club, IdentificationDeLArbitre) {
    const FichiersJoueurs f = Fixture();
    Licencie l;
    // The parsed name has 45 + 1 + 6 = 52 characters, within the 60 a Licencie holds, so the cut
    // to 39 happens in IdentifieArbitre.
    DecoupeLigneJoueur(std::string(45, 'N') + ";Prenom;1000001;;5A;A01XY;H;FR", l);
    const Identification id = IdentifieArbitre(l, "FR", f, 0);
    EXPECT_EQ(id.nom.size(), 39u);   // the 40-byte field keeps 39 characters
    EXPECT_EQ(id.licence, 1000001);
    EXPECT_EQ(id.bloc.codeClub, "A01");
}
