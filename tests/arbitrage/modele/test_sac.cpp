/*
 * Exercises the bag and the rack through a draw: filling the bag, drawing at random or checking
 * typed letters, giving letters back, abandoning. The usual order is to set the current move and
 * any kept letters, call NouveauTirage, then either TirageAuto or Tape followed by VerifieTirage.
 * The bag, the rack and the move share one account of the tiles, which VerifieComptes checks after
 * many of the steps. Tape takes letters out of the bag without writing the rack, so tests that
 * need kept letters also fill the rack and nbGardees by hand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "arbitrage/modele/sac.h"
#include "tests/arbitrage/modele/aides_modele.h"

using namespace zozodurad;
using namespace essais_modele;

TEST(Sac, RemplissageEtPositionsDuSac) {
    Banc b;
    EXPECT_EQ(b.sac.Compteurs().lettres, 102);
    // French set: vowels A9 E15 I8 O6 U6 = 44; Y and the 2 jokers apart.
    EXPECT_EQ(b.sac.Compteurs().voyelles, 44);
    EXPECT_EQ(b.sac.Compteurs().consonnes, 102 - 44 - 3);
    VerifieComptes(*b.partie, b.sac);
    // Bag positions follow the letter tables: the 2 jokers hold 0 and 1, the 9 A hold 2 to 10, so
    // B starts at 11. The last of the 102 tiles is at 101, and a position past it yields 0.
    EXPECT_EQ(b.sac.LettreDuSac(0), '?');
    EXPECT_EQ(b.sac.LettreDuSac(1), '?');
    EXPECT_EQ(b.sac.LettreDuSac(2), 'A');
    EXPECT_EQ(b.sac.LettreDuSac(101), 'Z');
    EXPECT_EQ(b.sac.LettreDuSac(102), 0);
    EXPECT_EQ(b.sac.PremierJetonLettre(0), 0);
    EXPECT_EQ(b.sac.PremierJetonLettre(1), 2);
    EXPECT_EQ(b.sac.PremierJetonLettre(2), 11);  // after the 9 A

    // Taking and giving back never leave the bag's bounds.
    EXPECT_TRUE(b.sac.PrendLettre('K', false));
    EXPECT_FALSE(b.sac.PrendLettre('K', false));  // the only K is out
    EXPECT_TRUE(b.sac.RendLettre('K', false));
    EXPECT_FALSE(b.sac.RendLettre('K', false));   // never above its tiles
    EXPECT_FALSE(b.sac.PrendLettre('#', false));
    // K went out and came back and the refused calls must change nothing, so the account balances
    // as it did at the start.
    VerifieComptes(*b.partie, b.sac);
}

// A new game after one whose last move left MPRU on the rack: the bag full again and the rack
// empty, so that the first draw takes a whole rack from the full bag.
TEST(Sac, UneNouvellePartieVideLeChevalet) {
    Banc b;
    b.Tape("MPRU");
    std::strcpy(b.sac.chevalet.lettres, "MPRU");
    b.sac.chevalet.nbGardees = 4;
    b.sac.PrepareSac(b.params);
    EXPECT_EQ(b.sac.chevalet.lettres[0], 0);
    EXPECT_EQ(b.sac.chevalet.nbGardees, 0);
    EXPECT_EQ(b.sac.Compteurs().lettres, 102);
    VerifieComptes(*b.partie, b.sac);
    ASSERT_TRUE(b.sac.NouveauTirage());
    ASSERT_EQ(b.sac.TirageAuto(), ResultatTirage::Tire);
    EXPECT_EQ(std::strlen(b.sac.chevalet.lettres), 7u);
    // 102 tiles less a whole rack of 7 leaves 95; a letter still held from the old game would
    // change this count.
    EXPECT_EQ(b.sac.Compteurs().lettres, 95);
}

TEST(Sac, MinimumsAvantEtApresLeCoupDeChangement) {
    bool unSeulVu = false;
    for (int graine = 1; graine <= 300; ++graine) {
        // Moves 3 and 15 lie on either side of the default change move: the minimum of each class
        // is 2 before move 15 and 1 from move 15 itself.
        for (int coup : {3, 15}) {
            Banc b({}, graine);
            b.partie->coupCourant = static_cast<int8_t>(coup);
            ASSERT_TRUE(b.sac.NouveauTirage());
            ASSERT_EQ(b.sac.TirageAuto(), ResultatTirage::Tire);
            const Composition c = CompteClasses(b.sac.chevalet.lettres);
            EXPECT_EQ(std::strlen(b.sac.chevalet.lettres), 7u);
            if (coup < 15) {
                EXPECT_GE(c.voyelles, 2) << graine;
                EXPECT_GE(c.consonnes, 2) << graine;
            } else {
                EXPECT_GE(c.voyelles, 1) << graine;
                EXPECT_GE(c.consonnes, 1) << graine;
                // Noting that a rack with a single vowel or consonant did occur keeps the test
                // from passing on a draw that still applied the minimum of 2.
                unSeulVu |= c.voyelles == 1 || c.consonnes == 1;
            }
            VerifieComptes(*b.partie, b.sac);
        }
    }
    EXPECT_TRUE(unSeulVu) << "from the change move a rack with a single vowel or consonant passes";
}

TEST(Sac, MemeGraineMemeTirage) {
    Banc a({}, 4242), b({}, 4242);
    a.sac.NouveauTirage();
    b.sac.NouveauTirage();
    a.sac.TirageAuto();
    b.sac.TirageAuto();
    EXPECT_STREQ(a.sac.chevalet.lettres, b.sac.chevalet.lettres);
}

TEST(Sac, LesLettresGardeesComptent) {
    // Bag: one B; kept: A. Two letters in all, one of each class: the draw completes.
    Banc b(Jetons("AB"));
    b.Tape("A");
    b.sac.chevalet.lettres[0] = 'A';
    b.sac.chevalet.nbGardees = 1;
    // The kept letter has to be on the rack, with nbGardees set, before this call: NouveauTirage
    // gives back what lies beyond the kept letters.
    ASSERT_TRUE(b.sac.NouveauTirage());
    EXPECT_EQ(b.sac.TirageAuto(), ResultatTirage::Tire);
    EXPECT_STREQ(b.sac.chevalet.lettres, "AB");
    EXPECT_EQ(b.partie->finPartie, 0);
}

// The game ends at the draw when fewer than two letters are left in all, or when what is left has
// no consonant or no vowel and nothing to replace it. The end is recorded in finPartie and the
// rack is left empty, with the letters still accounted for.
TEST(Sac, FinDePartieAuTirage) {
    const struct {
        const char* nom;
        const char* jetons;
    } cas[] = {
        {"une seule lettre en tout", "A"},
        {"voyelles sans consonne ni joker ni Y", "AAEEIOU"},
        {"consonnes seules", "BCDFG"},
    };
    for (const auto& c : cas) {
        Banc b(Jetons(c.jetons));
        b.sac.NouveauTirage();
        EXPECT_EQ(b.sac.TirageAuto(), ResultatTirage::FinPartie) << c.nom;
        EXPECT_EQ(b.partie->finPartie, 1) << c.nom;
        EXPECT_STREQ(b.sac.chevalet.lettres, "") << c.nom;
        VerifieComptes(*b.partie, b.sac);
    }
    // Vowels and a Y: the "others" rule lets the draw go on.
    Banc b(Jetons("AAEY"));
    b.sac.NouveauTirage();
    EXPECT_EQ(b.sac.TirageAuto(), ResultatTirage::Tire);
    // Only 4 tiles exist, so the draw takes them all and a rack shorter than 7 is accepted.
    EXPECT_EQ(std::strlen(b.sac.chevalet.lettres), 4u);
}

TEST(Sac, RegleImpossibleNeBouclePas) {
    // Rack of 3 letters cannot hold 2 vowels and 2 consonants: the draw stops with the last try.
    Banc b([](parametres::ParametresPartie& p) { p.FixeTailleTirage(3); });
    b.sac.NouveauTirage();
    // 2 vowels and 2 consonants need 4 places and the rack has 3. The result says so, yet the last
    // 3 letters stay on the rack and out of the bag.
    EXPECT_EQ(b.sac.TirageAuto(), ResultatTirage::Impossible);
    EXPECT_EQ(std::strlen(b.sac.chevalet.lettres), 3u);
    VerifieComptes(*b.partie, b.sac);
    // From the change move on one of each suffices.
    Banc c([](parametres::ParametresPartie& p) { p.FixeTailleTirage(3); });
    c.partie->coupCourant = 15;
    c.sac.NouveauTirage();
    // One vowel and one consonant fit in 3 places, so the same rack size now succeeds.
    EXPECT_EQ(c.sac.TirageAuto(), ResultatTirage::Tire);
}

TEST(Sac, PartieJokerToujoursUnJokerTantQueLeSacEnA) {
    auto joker = [](parametres::ParametresPartie& p) {
        p.FixePartieJoker(1);
        // Four jokers (two E fewer, 102 tiles still) to see several draws with one.
        auto l = p.Lettre(0);
        l.nombre = 4;
        p.FixeLettre(0, l);
        auto e = p.Lettre(5);
        e.nombre = static_cast<uint8_t>(e.nombre - 2);
        p.FixeLettre(5, e);
    };
    for (int graine = 1; graine <= 40; ++graine) {
        Banc b(joker, graine);
        std::string joue;
        for (int coup = 0; coup < 36; ++coup) {
            b.partie->coupCourant = static_cast<int8_t>(coup);
            // Read before the draw, which may take the last joker out of the bag and would make
            // the condition false for the very rack that holds it.
            const bool jokerDansSac = b.partie->lettres[0].dansSac > 0;
            b.sac.NouveauTirage();
            const ResultatTirage r = b.sac.TirageAuto();
            // The loop allows more moves than 102 tiles can fill at 7 a move; the end of the game
            // is what normally stops it.
            if (r == ResultatTirage::FinPartie) break;
            if (jokerDansSac) {
                EXPECT_NE(std::strchr(b.sac.chevalet.lettres, '?'), nullptr) << graine << " coup " << coup;
            }
            // At most one joker comes from the draw itself.
            int jokers = 0;
            for (char c : std::string(b.sac.chevalet.lettres)) jokers += c == '?';
            EXPECT_LE(jokers, 1);
            // The move "plays" the whole rack: its letters leave the game.
            joue += b.sac.chevalet.lettres;
            // The rack must be emptied by hand: NouveauTirage would otherwise return these letters
            // to the bag although they were played. Joue carries them, so that VerifieComptes can
            // still balance the whole set.
            std::memset(b.sac.chevalet.lettres, 0, sizeof b.sac.chevalet.lettres);
            b.sac.chevalet.nbGardees = 0;
            VerifieComptes(*b.partie, b.sac, joue);
        }
    }
    // The random draw itself never takes the joker while other letters remain.
    Banc b(joker, 7);
    for (int i = 0; i < 90; ++i) {
        // With 4 jokers among 102 tiles there are 98 other letters, enough for the 90 draws of
        // this loop.
        const int autres = b.sac.Compteurs().lettres - b.partie->lettres[0].dansSac;
        const char c = b.sac.TireLettre();
        if (autres > 0) {
            EXPECT_NE(c, '?');
        }
        if (c == 0) break;
    }
}

TEST(Sac, AbandonRestaureLeSacOctetPourOctet) {
    for (int graine = 1; graine <= 20; ++graine) {
        Banc b({}, graine);
        // A previous move left two letters on the rack.
        b.Tape("EL");
        std::strcpy(b.sac.chevalet.lettres, "EL");
        b.sac.chevalet.nbGardees = 2;
        b.partie->coupCourant = 4;
        // The copy is made before NouveauTirage, with the two kept letters already out of the bag:
        // that is the state AbandonneTirage must bring back, whatever was drawn, rejected or typed
        // in between.
        TableLettres avant[kNbLettres];
        std::memcpy(avant, b.partie->lettres, sizeof avant);
        const CompteursSac compteurs = b.sac.Compteurs();
        const Chevalet chevalet = b.sac.chevalet;

        b.sac.NouveauTirage();
        b.sac.TirageAuto();
        b.sac.RendTirage(true);  // complete rejection, kept letters included
        b.sac.TirageAuto();
        b.sac.RejetteDepuis(b.sac.chevalet.lettres, 3);
        // A typed letter is out of the bag without being on the rack; abandoning must recover it
        // too.
        b.Tape("?");
        b.sac.AbandonneTirage();

        EXPECT_EQ(0, std::memcmp(avant, b.partie->lettres, sizeof avant));
        EXPECT_EQ(b.sac.Compteurs().lettres, compteurs.lettres);
        EXPECT_EQ(b.sac.Compteurs().voyelles, compteurs.voyelles);
        EXPECT_EQ(b.sac.Compteurs().consonnes, compteurs.consonnes);
        // The whole buffer is compared, so bytes left after the terminating zero by a longer rack
        // would count as a difference.
        EXPECT_EQ(0, std::memcmp(b.sac.chevalet.lettres, chevalet.lettres, sizeof chevalet.lettres));
        EXPECT_EQ(b.sac.chevalet.nbGardees, 2);
        // The full rejection above must leave no trace on the move once the draw is abandoned.
        EXPECT_EQ(b.partie->coups[4].rejete, 0);
    }
}

// With 2 kept letters out of 7, AB stays on the rack and CDEFG goes back to the bag.
TEST(Sac, NouveauTirageRendLesLettresTireesSeulement) {
    Banc b;
    b.Tape("ABCDEFG");
    std::strcpy(b.sac.chevalet.lettres, "ABCDEFG");
    b.sac.chevalet.nbGardees = 2;
    b.sac.NouveauTirage();
    EXPECT_STREQ(b.sac.chevalet.lettres, "AB");
    VerifieComptes(*b.partie, b.sac);
}

namespace {
const char* const kVoyellesPasValide =
    "Pas assez de voyelles, le tirage n'est PAS VALIDE.\n\r Souhaitez-vous malgré tout conserver le tirage ?";
}

TEST(Sac, VerificationDuTirageSaisi) {
    auto joker = [](parametres::ParametresPartie& p) { p.FixePartieJoker(1); };
    const struct {
        const char* nom;
        std::function<void(parametres::ParametresPartie&)> params;
        int coup;
        const char* saisie;
        std::vector<bool> reponses;
        std::vector<std::string> questions;
        ResultatVerification attendu;
    } cas[] = {
        {"complet et valide", {}, 3, "AEBCDFG", {}, {}, ResultatVerification::Garde},
        {"1 voyelle 6 consonnes, refus", {}, 3, "BCDFGHA", {false}, {kVoyellesPasValide}, ResultatVerification::Refuse},
        {"1 voyelle 6 consonnes, garde", {}, 3, "BCDFGHA", {true}, {kVoyellesPasValide}, ResultatVerification::Garde},
        {"incomplet", {}, 3, "AEBCDF", {false},
         {"Tirage INCOMPLET.\n\r Souhaitez-vous malgré tout conserver le tirage ?"}, ResultatVerification::Refuse},
        {"jokers a la place des voyelles", {}, 3, "AB??CDF", {true},
         {"Pas assez de voyelles mais VOUS POUVEZ GARDER.\n\r Souhaitez-vous malgré tout conserver le tirage ?"},
         ResultatVerification::Garde},
        {"une consonne et un joker", {}, 3, "AEIOU?B", {true},
         {"Pas assez de consonnes mais VOUS POUVEZ GARDER.\n\r Souhaitez-vous conserver le tirage ?"},
         ResultatVerification::Garde},
        {"sans voyelle apres le coup 15", {}, 15, "BCDFGHJ", {false},
         {"Pas de voyelles, le tirage n'est PAS VALIDE.\n\r Souhaitez-vous malgré tout conserver le tirage ?"},
         ResultatVerification::Refuse},
        {"sans voyelle avec joker apres le coup 15", {}, 15, "BCD?FGH", {true},
         {"Pas de voyelles mais VOUS POUVEZ GARDER.\n\r Souhaitez-vous conserver le tirage ?"},
         ResultatVerification::Garde},
        {"une voyelle suffit apres le coup 15", {}, 15, "ABCDFGH", {}, {}, ResultatVerification::Garde},
        {"partie joker sans joker", joker, 3, "ABECDIF", {true},
         {"Pas de JOKER dans le tirage.\n\r Souhaitez-vous malgré tout conserver le tirage ?"},
         ResultatVerification::Garde},
        {"partie joker sans joker, non", joker, 3, "ABECDIF", {false},
         {"Pas de JOKER dans le tirage.\n\r Souhaitez-vous malgré tout conserver le tirage ?"},
         ResultatVerification::Refuse},
        {"partie joker avec joker", joker, 3, "ABE?DIF", {}, {}, ResultatVerification::Garde},
        // The typed letters count in what the draw could come from: two A in the whole set, one
        // typed and one still in the bag, so one vowel is not enough.
        {"voyelles prises par la saisie", Jetons("AABCDFGHJKLMNP"), 3, "ABCDFGH", {false},
         {kVoyellesPasValide}, ResultatVerification::Refuse},
    };
    for (const auto& c : cas) {
        Banc b(c.params);
        b.partie->coupCourant = static_cast<int8_t>(c.coup);
        b.sac.NouveauTirage();
        // The letters are taken from the bag before the check, which must add them back when it
        // works out what the draw could have offered.
        b.Tape(c.saisie);
        DialogueScripte d(c.reponses);
        EXPECT_EQ(b.sac.VerifieTirage(c.saisie, false, d), c.attendu) << c.nom;
        EXPECT_EQ(d.questions, c.questions) << c.nom;
        for (const auto& t : d.titres) EXPECT_EQ(t, "ATTENTION !");
        const Coup& coup = b.partie->coups[c.coup];
        // Keeping the draw is what writes the rack and the move and sets tire to 1; after a
        // refusal the move stays undrawn.
        if (c.attendu == ResultatVerification::Garde) {
            EXPECT_STREQ(coup.tirage, c.saisie) << c.nom;
            EXPECT_STREQ(b.sac.chevalet.lettres, c.saisie) << c.nom;
            EXPECT_EQ(coup.tire, 1) << c.nom;
        } else {
            EXPECT_EQ(coup.tire, 0) << c.nom;
        }
    }
}

TEST(Sac, VerificationAvecLettresGardeesEtAnnulation) {
    Banc b;
    b.partie->coupCourant = 2;
    b.Tape("EL");
    std::strcpy(b.sac.chevalet.lettres, "EL");
    b.sac.chevalet.nbGardees = 2;
    b.sac.NouveauTirage();
    b.Tape("ASTRE");
    DialogueScripte d;
    // With true as second argument the check is cancelled and records nothing, so the same input
    // can be submitted again just below.
    EXPECT_EQ(b.sac.VerifieTirage("EL+ASTRE", true, d), ResultatVerification::Annule);
    EXPECT_EQ(b.partie->coups[2].tire, 0);
    EXPECT_EQ(b.sac.VerifieTirage("EL+ASTRE", false, d), ResultatVerification::Garde);
    EXPECT_TRUE(d.questions.empty());
    // The plus sign only separates the kept letters from the new ones: it is dropped from the
    // stored rack, and the 2 letters before it give nbGardees.
    EXPECT_STREQ(b.partie->coups[2].tirage, "ELASTRE");
    EXPECT_EQ(b.partie->coups[2].nbGardees, 2);
    VerifieComptes(*b.partie, b.sac);

    // An empty draw clears the move's drawn byte.
    Banc v;
    // Set to 1 beforehand so that the clearing is visible; unlike the other kept draws, an empty
    // one ends with tire at 0 even though the answer is yes.
    v.partie->coups[0].tire = 1;
    DialogueScripte oui({true});
    EXPECT_EQ(v.sac.VerifieTirage("", false, oui), ResultatVerification::Garde);
    EXPECT_EQ(v.partie->coups[0].tire, 0);
}

TEST(Sac, SeptSurHuitTireUneLettreDeMoins) {
    Banc b([](parametres::ParametresPartie& p) {
        p.FixeTailleTirage(8);
        p.FixePartieSeptSurHuit(1);
    });
    // The rack size is 8, and this rule draws 8 - 1 = 7 letters; TirageAuto must stop there and
    // report a complete draw.
    EXPECT_EQ(b.sac.LettresATirer(), 7);
    b.sac.NouveauTirage();
    EXPECT_EQ(b.sac.TirageAuto(), ResultatTirage::Tire);
    EXPECT_EQ(std::strlen(b.sac.chevalet.lettres), 7u);
}
