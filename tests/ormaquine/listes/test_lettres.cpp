/*
 * Checks the parsers of the letter fields: required, forbidden and pool letters. A test fills an
 * EtatRequete from a field text, then compares the account given by DecritRequete, or reads the
 * state where the account would hide a detail. The required and forbidden fields share one error
 * flag in the state, so a first error stops the calls after it. A + in the pool reads the required
 * blocks, which therefore have to be parsed before it.
 */
#include "ormaquine/listes/lettres.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "plateforme/cp1252.h"
#include "requete_essais.h"

using namespace ormaquine;
using essais::EtatVide;

namespace {

// The account of a required (or forbidden) field read from a UTF-8 text.
std::string Champ(std::string_view texte, bool obligatoires = true, int32_t* resultat = nullptr) {
    auto e = EtatVide();
    // The parsers are fed Windows-1252 text, where é is a single byte; in UTF-8 it would reach
    // them as two.
    const std::string t = plateforme::DepuisUtf8(texte);
    const int32_t r = obligatoires ? AnalyseObligatoires(*e, t) : AnalyseInterdites(*e, t);
    if (resultat) *resultat = r;
    return DecritRequete(*e);
}

}  // namespace

// A term reads letter(minimum,maximum), and the second number is 0 when only a minimum was given:
// A=2 gives (2,2), A>=2 gives (2,0). Strict signs move the bound by one, so C>2 gives 3 and B<2
// gives 1. Plain mentions add up, as AAA gives 3, while repeated bounds keep the tightest: A<=3
// A<=2 A<=4 ends at 2. The quoted text keeps the typing order; the counts are alphabetical.
TEST(LettresObligatoires, Termes) {
    const struct {
        const char* texte;
        // A group stays out of the block text and keeps its minimum and maximum as separate
        // entries: [EIO]>=2 [EIO]<=3 gives (2,0) and (0,3). On an error the term still pending is
        // lost: AB" keeps A, committed when B was read, but not B, and A [f-d] keeps nothing.
        // Mixing & with |, or a parenthesis, refuses the whole field, so no block is printed.
        const char* attendu;
    } cas[] = {
        {"", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\":\n"},
        {"A=2", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"A\": A(2,2)\n"},
        {"AAA", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"AAA\": A(3,0)\n"},
        {"A>=2 B*2 C>2", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"ABC\": A(2,0) B(2,0) C(3,0)\n"},
        {"A<=2 B<2 C<1", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"ABC\": A(0,2) B(0,1) C(0,0)\n"},
        {"A<=3 A<=2 A<=4", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"AAA\": A(0,2)\n"},
        {"A>=2 A>=1 A>=3", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"AAA\": A(3,0)\n"},
        // A comparator without a number, or with 0, makes a plain mention.
        {"A=B", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"AB\": A(1,0) B(1,0)\n"},
        {"A=0 B>=00", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"AB\": A(1,0) B(1,0)\n"},
        {"A?=2", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"A\": A(2,2)\n"},  // jokers are ignored
        {"A=2 3", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"A\": A(2,2) [AEIJKLNOQRSTUWXYZ](1,0)\n"},
        {"E A<=1", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"EA\": A(0,1) E(1,0)\n"},
        {"A B,D\t", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"ABD\": A(1,0) B(1,0) D(1,0)\n"},
        // Lower-case letters are read as capitals.
        {"a=2 [e-g]", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"A\": A(2,2) [EFG](1,0)\n"},
        // Groups.
        {"[EIO][EIO]", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\": [EIO](2,0)\n"},
        {"[EIO]>=2 [OIE]", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\": [EIO](3,0)\n"},
        {"[EIO]>=2 [EIO]<=3", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\": [EIO](2,0) [EIO](0,3)\n"},
        {"[D-F]<=1", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\": [DEF](0,1)\n"},
        {"[A-CX]=2 [A-C]>1 [A-C]<2", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\": [ABCX](2,2) [ABC](2,0) [ABC](0,1)\n"},
        {"[-AEIOUY]", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\": [BCDFGHJKLMNPQRSTVWXZ](1,0)\n"},
        {"0 1", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\": [AEIOUY](1,0) [BCDFGHJKLMNPQRSTVWXZ](1,0)\n"},
        {"2 4 6", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\": [BCDFGHMPV](1,0) [JKQWXYZ](1,0) [AEILNORSTU](1,0)\n"},
        {"8", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\": [](1,0)\n"},
        {"A[AEI]", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"A\": A(1,0) [AEI](1,0)\n"},
        // Blocks and modes.
        {"AB|C", "Obligatoires: OU, 2 bloc(s)\n  bloc 0 \"AB\": A(1,0) B(1,0)\n  bloc 1 \"C\": C(1,0)\n"},
        {"AB&C", "Obligatoires: ET, 2 bloc(s)\n  bloc 0 \"AB\": A(1,0) B(1,0)\n  bloc 1 \"C\": C(1,0)\n"},
        {"A&&B", "Obligatoires: ET, 3 bloc(s)\n  bloc 0 \"A\": A(1,0)\n  bloc 1 \"\":\n  bloc 2 \"B\": B(1,0)\n"},
        {"E=2&B", "Obligatoires: ET, 2 bloc(s)\n  bloc 0 \"E\": E(2,2)\n  bloc 1 \"B\": B(1,0)\n"},
        {"A=|B", "Obligatoires: OU, 2 bloc(s)\n  bloc 0 \"A\": A(1,0)\n  bloc 1 \"B\": B(1,0)\n"},
        // Errors: the terms committed before the failing token stay.
        {"A|B&C", "ErreurSousLangage: Le champ LETTRES OBLIGATOIRES ne doit pas\r\n"
                  "contenir simultanément les symboles && (ET) et | (OU)\n"},
        {"A(B)", "ErreurSousLangage: Le champ LETTRES OBLIGATOIRES ne doit\r\npas contenir de parenthèses\n"},
        {"[F-D]", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\":\nErreurSousLangage: Intervalle inversé dans le groupe : F-D\n"},
        {"A [f-d]", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\":\nErreurSousLangage: Intervalle inversé dans le groupe : F-D\n"},
        {"[D-1]", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\":\nErreurSousLangage: Intervalle incorrect dans le groupe : D-1\n"},
        {"[AB-]", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\":\nErreurSousLangage: Intervalle incorrect dans le groupe : B-]\n"},
        {"[--A]", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\":\nErreurSousLangage: Intervalle incorrect dans le groupe : --A\n"},
        {"[DE", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\":\nErreurSousLangage: Absence de crochet fermant ]\n"},
        {"AB\"", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"A\": A(1,0)\nErreurSousLangage: Caractère inconnu : \"\n"},
        {"é", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\":\nErreurSousLangage: Caractère inconnu : é\n"},
    };
    for (const auto& c : cas) EXPECT_EQ(Champ(c.texte), c.attendu) << c.texte;
}

// A single block has mode ET here but OU in the required field. A | gives OU and a & gives ET in
// both, and mixing them is refused under the field's own name.
TEST(LettresInterdites, ModesEtMessages) {
    EXPECT_EQ(Champ("XYZ", false), "Interdites: ET, 1 bloc(s)\n  bloc 0 \"XYZ\": X(1,0) Y(1,0) Z(1,0)\n");
    EXPECT_EQ(Champ("XY|Z", false), "Interdites: OU, 2 bloc(s)\n  bloc 0 \"XY\": X(1,0) Y(1,0)\n  bloc 1 \"Z\": Z(1,0)\n");
    EXPECT_EQ(Champ("A&B", false), "Interdites: ET, 2 bloc(s)\n  bloc 0 \"A\": A(1,0)\n  bloc 1 \"B\": B(1,0)\n");
    EXPECT_EQ(Champ("A&B|C", false), "ErreurSousLangage: Le champ LETTRES INTERDITES ne doit pas\r\n"
                                     "contenir simultanément les symboles && (ET) et | (OU)\n");
    EXPECT_EQ(Champ(")", false),
              "ErreurSousLangage: Le champ LETTRES INTERDITES ne doit\r\npas contenir de parenthèses\n");
}

// An error is reported through the state, not by the return value: the failing call gives 0. The
// calls after it give -1 and leave the first message in place.
TEST(LettresObligatoires, UneErreurArreteLesChampsSuivants) {
    auto e = EtatVide();
    EXPECT_EQ(AnalyseObligatoires(*e, "[F-D]"), 0);
    EXPECT_EQ(AnalyseInterdites(*e, "X"), -1);
    EXPECT_EQ(AnalyseObligatoires(*e, "A"), -1);
    EXPECT_FALSE(e->InterditesDonnees);
    EXPECT_EQ(plateforme::VersUtf8(e->MessageErreur), "Intervalle inversé dans le groupe : F-D");

    // A new field text replaces the old one whole.
    auto f = EtatVide();
    AnalyseObligatoires(*f, "A|B|C");
    AnalyseObligatoires(*f, "D");
    EXPECT_EQ(DecritRequete(*f), "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"D\": D(1,0)\n");
    // The account prints only the blocks in use, so the slot that held C is read directly to see
    // it was cleared.
    EXPECT_TRUE(f->BlocsObligatoires[2].Texte.empty());
}

TEST(LettresObligatoires, LesTablesPleinesSontRefusees) {
    std::string vingt = "A", vingtEtUn;
    for (int i = 1; i < 20; ++i) vingt += "|A";
    vingtEtUn = vingt + "|B";
    int32_t r = -9;
    EXPECT_EQ(Champ(vingt).find("Erreur"), std::string::npos);
    EXPECT_NE(Champ(vingtEtUn, true, &r).find("ErreurSousLangage: Le champ LETTRES OBLIGATOIRES ne doit pas "
                                              "contenir plus de 20 blocs.\n"),
              std::string::npos);
    EXPECT_EQ(r, 0);

    std::string groupes;
    // Exact counts of the same group are not merged, so this makes 20 entries. The space ends the
    // count; without it the next 0 would continue the number as 10.
    for (int i = 0; i < 20; ++i) groupes += "0=1 ";
    EXPECT_EQ(Champ(groupes).find("Erreur"), std::string::npos);
    EXPECT_NE(Champ(groupes + "1").find("ne doit pas contenir plus de 20 groupes dans un bloc."), std::string::npos);

    // The letters merge into one term, E(199,0), but the block text keeps each of them and sets
    // the limit.
    EXPECT_EQ(Champ(std::string(199, 'E')).find("Erreur"), std::string::npos);
    EXPECT_NE(Champ(std::string(200, 'E')).find("ne doit pas contenir plus de 199 lettres dans un bloc."),
              std::string::npos);

    // With its brackets this group has 102 characters and passes; the next has 112 and is refused,
    // though both hold only the letter A.
    EXPECT_EQ(Champ("[" + std::string(100, 'A') + "]").find("Erreur"), std::string::npos);
    EXPECT_NE(Champ("[" + std::string(110, 'A') + "]").find("ErreurSousLangage: Élément trop long"),
              std::string::npos);
    // The length limit also covers the digits of a count. Shorter counts are held at 1000000
    // before the strict sign applies, hence 1000001 for > and 999999 for < below.
    EXPECT_NE(Champ("A=" + std::string(110, '1')).find("ErreurSousLangage: Élément trop long"), std::string::npos);
    // Great counts are held, not overflowed.
    EXPECT_EQ(Champ("A>999999999999 B<99999999999"),
              "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"AB\": A(1000001,0) B(0,999999)\n");
}

// A star repeats the letter before it and reads two digits at most: E*123 gives twelve E's and
// drops the 3. A leading + puts the required letters in front: AB with +XY gives ABXY, while the
// two blocks of A|B add nothing.
TEST(LettresParmi, Reserves) {
    const struct {
        const char* obligatoires;  // nullptr: none
        const char* parmi;
        const char* attendu;
    } cas[] = {
        {nullptr, "EEAB", "Parmi: \"EEAB\" A1 B1 E2\n"},
        {nullptr, "E*3A", "Parmi: \"EEEA\" A1 E3\n"},
        {nullptr, "ab?", "Parmi: \"AB?\" A1 B1 ?1\n"},
        {nullptr, "?*2", "Parmi: \"??\" ?2\n"},
        {nullptr, "*3E", "Parmi: \"E\" E1\n"},  // a star with nothing before it means nothing
        {nullptr, "E*", "Parmi: \"E\" E1\n"},
        {nullptr, "E*123", "Parmi: \"EEEEEEEEEEEE\" E12\n"},  // one or two digits
        {nullptr, "+XY", "Parmi: \"XY\" X1 Y1\n"},
        {"AB", "+XY", "Parmi: \"ABXY\" A1 B1 X1 Y1\n"},
        {"A|B", "+XY", "Parmi: \"XY\" X1 Y1\n"},
        {"AB", "XY", "Parmi: \"XY\" X1 Y1\n"},
    };
    for (const auto& c : cas) {
        auto e = EtatVide();
        if (c.obligatoires) AnalyseObligatoires(*e, c.obligatoires);
        AnalyseParmi(*e, c.parmi);
        e->ObligatoiresDonnees = false;  // keep the account to the pool
        EXPECT_EQ(DecritRequete(*e), c.attendu) << c.parmi;
    }
}

TEST(LettresParmi, ToutesLesLettresDuJeu) {
    auto e = EtatVide();
    AnalyseParmiTous(*e, "E", kDistributionLettresStandard);
    EXPECT_EQ(DecritRequete(*e), "Parmi tous: \"EEEEEEEEEEEEEEE\" E15\n");
    AnalyseParmiTous(*e, "Z?E*2", kDistributionLettresStandard);
    EXPECT_EQ(DecritRequete(*e), "Parmi tous: \"EEZ??\" E2 Z1 ?2\n");

    // The listed letters are taken away from the set: E*14 leaves 15 - 14 = 1, and the bare ?
    // removes both jokers.
    AnalyseParmiTousSauf(*e, "E*14?", kDistributionLettresStandard);
    DistributionLettres attendu = kDistributionLettresStandard;
    attendu['E' - 'A'] = 1;
    attendu[kIndexJoker] = 0;
    for (int k = 0; k < kNbComptesParmi; ++k) EXPECT_EQ(e->ParmiNombres[k], attendu[k]) << k;
    EXPECT_EQ(e->ParmiTexte.size(), 102u - 14u - 2u);
    EXPECT_EQ(e->ParmiTexte.substr(0, 15), "AAAAAAAAABBCCDD");
    EXPECT_EQ(e->ParmiTexte.substr(15, 4), "DEFF");
    AnalyseParmiTousSauf(*e, "A*20", kDistributionLettresStandard);
    EXPECT_EQ(e->ParmiNombres[0], 0);
    EXPECT_TRUE(e->ParmiTous);
    EXPECT_FALSE(e->ErreurSousLangage);
}

// 99 + 99 + 1 = 199 letters just fit; one more is refused, and the stored text still keeps within
// its limit.
TEST(LettresParmi, UneReserveTropLongueEstRefusee) {
    auto e = EtatVide();
    AnalyseParmi(*e, "E*99A*99B");
    EXPECT_FALSE(e->ErreurSousLangage);
    EXPECT_EQ(e->ParmiTexte.size(), 199u);
    AnalyseParmi(*e, "E*99A*99BC");
    EXPECT_TRUE(e->ErreurSousLangage);
    EXPECT_EQ(e->MessageErreur, "Le champ LETTRES PARMI ne doit pas contenir plus de 199 lettres.");
    EXPECT_LE(e->ParmiTexte.size(), 199u);

    auto f = EtatVide();
    // 99 + 99 + 9 = 207: the starred counts are summed as typed, since cut to the copies in the
    // set they would fit easily.
    AnalyseParmiTous(*f, "E*99A*99B*9", kDistributionLettresStandard);
    EXPECT_EQ(f->MessageErreur, "Le champ LETTRES PARMI TOUS ne doit pas contenir plus de 199 lettres.");
    EXPECT_LE(f->ParmiTexte.size(), 199u);
}

// The letters come out sorted, 9 names no group and gives none, and [-] excludes nothing, so all
// 26 remain. Digits and jokers inside brackets are ignored here, whereas EnsembleLettres expands
// them as groups. Group 1 leaves Y out but GroupeLettres('1') keeps it, so one table can't replace
// the other.
TEST(LettresObligatoires, GroupeVersLettres) {
    const struct {
        const char* terme;
        const char* lettres;
    } cas[] = {
        {"0", "AEIOUY"}, {"1", "BCDFGHJKLMNPQRSTVWXZ"}, {"3", "AEIJKLNOQRSTUWXYZ"},
        {"5", "ABCDEFGHILMNOPRSTUV"}, {"7", "BCDFGHJKMPQVWXYZ"}, {"9", ""},
        {"[OIE]", "EIO"}, {"[A-CX-Z]", "ABCXYZ"}, {"[-A-W]", "XYZ"}, {"[-]", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"[A1?]", "A"},
    };
    for (const auto& c : cas) EXPECT_EQ(GroupeVersLettres(c.terme), c.lettres) << c.terme;
}
