// The special rules dialog's interlocks and the 13 bytes it reads and writes.
#include <gtest/gtest.h>

#include "arbitrage/fichiers/regles_speciales.h"
#include "arbitrage/fichiers/type_partie.h"
#include "tests/arbitrage/fichiers/aides_options.h"

using namespace zozodurad::regles;
using parametres::ParametresPartie;

namespace {
ParametresPartie BlocFrais() {
    ParametresPartie p = parametres::ParametresParDefaut();
    using namespace parametres::champ;
    p.FixeOctet(kSpecialTailleTirage, 8);
    p.FixeOctet(kSpecialMaxPoses, 7);
    p.FixeOctet(kSpecialJoker, 0);
    p.FixeOctet(kSpecialSeptSurHuit, 0);
    const int points[] = {50, 75, 100}, longueurs[] = {7, 8, 10};
    for (int i = 0; i < 3; ++i) {
        p.FixeSpecialBonusPoints(i, int8_t(points[i]));
        p.FixeSpecialBonusNbPoses(i, uint8_t(longueurs[i]));
        p.FixeSpecialBonusActif(i, i == 0);
    }
    return p;
}
}  // namespace

TEST(ReglesSpeciales, OuvertureSurUnBlocFrais) {
    ReglesSpeciales r;
    r.Remplit(BlocFrais());
    EXPECT_EQ(r[NbTir], 8);
    EXPECT_EQ(r[MaxPose], 7);
    EXPECT_EQ(r[Lg1], 7);
    EXPECT_EQ(r[Lg2], 8);
    EXPECT_EQ(r[Lg3], 10);
    EXPECT_EQ(r[Prime3], 100);
    EXPECT_TRUE(r.LigneActive(0));
    EXPECT_FALSE(r.LigneActive(1));
    EXPECT_FALSE(r.LigneActive(2));
    EXPECT_EQ(r.Joker(), ChoixJoker::Normal);
    r.Monte(MaxPose);
    r.Monte(MaxPose);
    EXPECT_EQ(r[MaxPose], 8);  // never beyond the letters drawn

    // Bonus 2 cannot ask for 8 letters while 7 at most are placed...
    ReglesSpeciales s;
    s.Remplit(BlocFrais());
    s.CliqueActive(1, true);
    EXPECT_FALSE(s.Active(1));
    EXPECT_EQ(s[Lg2], 8);
    // ... and can once 8 may be placed.
    s.Monte(MaxPose);
    s.CliqueActive(1, true);
    EXPECT_TRUE(s.Active(1));
    EXPECT_EQ(s[Lg2], 8);
}

TEST(ReglesSpeciales, Verrouillages) {
    // Letters placed 9, bonus 1 on at 7: bonus 2 proposes 8; raised to 9 it is stored and shown.
    ParametresPartie p = BlocFrais();
    p.FixeOctet(parametres::champ::kSpecialTailleTirage, 10);
    p.FixeOctet(parametres::champ::kSpecialMaxPoses, 9);
    ParametresPartie deuxActives = p;
    deuxActives.FixeSpecialBonusActif(1, true);
    ReglesSpeciales r;
    r.Remplit(p);
    r.CliqueActive(1, true);
    EXPECT_EQ(r[Lg2], 8);
    r.Monte(Lg2);
    r.Valide(p);
    EXPECT_EQ(p.SpecialBonusNbPoses(1), 9);
    ReglesSpeciales relu;
    relu.Remplit(p);
    EXPECT_EQ(relu[Lg2], 9);
    EXPECT_TRUE(relu.Active(1));

    // Bonus 2 without bonus 1 goes off at once.
    ReglesSpeciales sans;
    sans.Remplit(BlocFrais());
    sans.CliqueActive(0, false);
    sans.CliqueActive(1, true);
    EXPECT_FALSE(sans.Active(1));

    // Lowering the letters drawn lowers the letters placed and every length above them; a bonus
    // whose length meets the one before it goes off.
    ReglesSpeciales bas;
    bas.Remplit(p);  // 10 drawn, 9 placed, lengths 7, 9, 9, bonus 2 on
    bas.CliqueActive(2, true);  // length 3 would equal length 2: it goes off
    EXPECT_FALSE(bas.Active(2));
    for (int i = 0; i < 3; ++i) bas.Descend(NbTir);
    EXPECT_EQ(bas[NbTir], 7);
    EXPECT_EQ(bas[MaxPose], 7);
    EXPECT_EQ(bas[Lg1], 7);
    EXPECT_EQ(bas[Lg2], 7);
    EXPECT_FALSE(bas.Active(1));

    // Raising length 1 past length 2 raises length 2 and switches bonus 2 off.
    ReglesSpeciales haut;
    haut.Remplit(deuxActives);  // lengths 7, 8, 9
    ASSERT_TRUE(haut.Active(1));
    haut.FixeValeur(Lg1, 9);
    EXPECT_EQ(haut[Lg2], 9);
    EXPECT_FALSE(haut.Active(1));
}

TEST(ReglesSpeciales, JokersEtOctetsEcrits) {
    ParametresPartie p = essais_options::ImageBrouillee();
    p.FixeOctet(parametres::champ::kSpecialJoker, 1);
    p.FixeOctet(parametres::champ::kSpecialSeptSurHuit, 1);
    const ParametresPartie avant = p;
    ReglesSpeciales r;
    r.Remplit(p);
    EXPECT_EQ(r.Joker(), ChoixJoker::Completif);
    r.Monte(Prime1);
    r.Valide(p);
    EXPECT_EQ(p.Octet(parametres::champ::kSpecialJoker), 0);
    EXPECT_EQ(p.Octet(parametres::champ::kSpecialSeptSurHuit), 1);
    essais_options::SeulsChangent(avant, p, {{0x34E, 0x35B}});
    // Out-of-range values are shown, and written back, at the nearest limit.
    EXPECT_GE(p.Octet(parametres::champ::kSpecialTailleTirage), 5);
    EXPECT_LE(p.Octet(parametres::champ::kSpecialTailleTirage), 10);
}

TEST(ReglesSpeciales, SimultaneSeptEtHuit) {
    using namespace zozodurad::typepartie;
    ParametresPartie p = essais_options::ImageBrouillee();
    const ParametresPartie avant = p;
    EcritSimultane(p, kSeptEtHuit);
    EXPECT_EQ(p.TypePartie(), 1);
    EXPECT_EQ(p.StylePartie(), 2);
    EXPECT_EQ(p.Octet(parametres::champ::kSpecialTailleTirage), 8);
    EXPECT_EQ(p.Octet(parametres::champ::kSpecialMaxPoses), 8);
    EXPECT_TRUE(p.SpecialBonusActif(0));
    EXPECT_EQ(p.SpecialBonusPoints(0), 50);
    EXPECT_EQ(p.SpecialBonusNbPoses(0), 7);
    EXPECT_TRUE(p.SpecialBonusActif(1));
    EXPECT_EQ(p.SpecialBonusPoints(1), 75);
    EXPECT_EQ(p.SpecialBonusNbPoses(1), 8);
    EXPECT_FALSE(p.SpecialBonusActif(2));
    essais_options::SeulsChangent(avant, p, {{0x004, 0x005}, {0x010, 0x012}, {0x015, 0x017}, {0x34E, 0x35B}});

    EcritSimultane(p, kSeptSurHuit);
    EXPECT_EQ(p.Octet(parametres::champ::kSpecialMaxPoses), 7);
    EXPECT_FALSE(p.SpecialBonusActif(1));
}
