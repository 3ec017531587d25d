// From dictionary forms to game words: folding, the choice of readings, conjugated forms, the
// words added and refused, word numbers.
#include "donnees/lexique.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "donnees/selection.h"

namespace {

using namespace donnees;

TEST(Selection, PlieLesFormesEnMotsDeJeu) {
    struct Cas {
        std::u32string forme;
        const char* mot;  // null: not an ordinary word
    };
    const Cas cas[] = {
        {U"été", "ETE"},       {U"cœur", "COEUR"},   {U"cæcum", "CAECUM"}, {U"aÿ", "AY"},
        {U"maïs", "MAIS"},     {U"ça", "CA"},        {U"piñata", "PINATA"},
        {U"Paris", nullptr},   {U"ADN", nullptr},    {U"aujourd'hui", nullptr}, {U"l’an", nullptr},
        {U"arc-en-ciel", nullptr}, {U"etc.", nullptr}, {U"1er", nullptr}, {U"œstrogène", "OESTROGENE"},
        {U"straße", nullptr},  {U"łódź", nullptr},   {U"", nullptr},
    };
    for (const Cas& c : cas) {
        std::string cp, mot;
        bool ok = PlieForme(c.forme, cp, mot);
        EXPECT_EQ(ok, c.mot != nullptr) << c.mot;
        if (ok && c.mot) {
            EXPECT_EQ(mot, c.mot);
        }
    }
    std::string cp, mot;
    ASSERT_TRUE(PlieForme(U"cœur", cp, mot));
    EXPECT_EQ(cp, "c\x9C" "ur");
}

TEST(Selection, NaturesEtFormesConjuguees) {
    struct Cas {
        const char* entree;
        const char* affixes;
        bool retenue;
        bool conjuguee;
    };
    const Cas cas[] = {
        {"po:nom is:mas", "is:pl", true, false},
        {"po:v1_it_q__a", "po:infi", true, false},
        {"po:v1_it_q__a", "po:ipre po:3sg", true, true},
        {"po:v1_it_q__a", "po:ppas po:adj is:fem is:sg", true, true},  // the verb rules' own tag
        {"po:v3_i_____a", "po:ppas is:epi is:inv", true, true},
        {"po:v1_it_q__a", "po:ppre", true, true},
        {"po:v1__t___zz po:infi", "", true, false},                    // a verb given by its infinitive only
        {"po:adj", "is:fem is:pl", true, false},
        {"po:npr is:fem", "", false, false},
        {"po:loc.adv", "", false, false},
        {"po:mg po:prodem is:mas", "", true, false},
        {"po:pfx", "", false, false},
        {"po:nbro is:epi", "", false, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(NatureRetenue(c.entree), c.retenue) << c.entree;
        EXPECT_EQ(LectureConjuguee(c.entree, c.affixes), c.conjuguee) << c.entree << " / " << c.affixes;
    }
    EXPECT_FALSE(LectureRetenue("po:ipre po:1isg"));
    EXPECT_TRUE(LectureRetenue("po:ipre po:1sg"));
}

TEST(Selection, ReglesParDefaut) {
    ReglesListe r = ReglesParDefaut();
    EXPECT_EQ(r.ajouts.size(), 28u);
    for (const std::string& a : r.ajouts) {
        EXPECT_EQ(a.size(), 2u);
        EXPECT_EQ(std::count(r.refus.begin(), r.refus.end(), a), 0) << a;
    }
    // A refused entry never takes away a youth word.
    for (const std::string& e : r.entreesRefusees) {
        std::u32string u;
        ASSERT_TRUE(DecodeUtf8(e, u)) << e;
        std::string cp, mot;
        ASSERT_TRUE(PlieForme(u, cp, mot)) << e;
        EXPECT_EQ(std::count(r.ajouts.begin(), r.ajouts.end(), mot), 0) << e;
    }
    for (const char* m : {"KA", "OM", "UD", "VS", "XI", "WU", "AA", "AY"})
        EXPECT_EQ(std::count(r.ajouts.begin(), r.ajouts.end(), m), 1) << m;
}

// A little French: a verb, a noun that is also one of the verb's forms, a symbol, a proper name,
// a participle used as an adjective by an entry of its own, a forbidden form.
const char* const kAff = R"(SET UTF-8
FLAG long
NEEDAFFIX ()
FORBIDDENWORD {}
KEEPCASE ||
NOSUGGEST --

SFX a0 Y 5
SFX a0 er er er po:infi
SFX a0 er e er po:ipre po:3sg
SFX a0 er è er po:ipre po:1isg
SFX a0 er ons er po:ipre po:1pl
SFX a0 er aient er po:iimp po:3pl

SFX p+ Y 2
SFX p+ er é er po:ppas po:adj is:mas is:sg
SFX p+ er ées er po:ppas po:adj is:fem is:pl

SFX S. Y 2
SFX S. 0 0 [^sxz] is:sg
SFX S. 0 s [^sxz] is:pl

PFX U. N 1
PFX U. 0 k .
)";

const char* const kDic = R"(11
pt/S.() po:nom is:mas
aimer/a0p+() po:v1_it_q__a
aime/S.() po:nom is:fem
rêver/a0p+() po:v1_i_____a
rêvé/S.() po:adj
m/U.||-- po:nom is:mas is:inv
Paris po:npr
ab po:loc.adv
rêvons/{} po:v1
abracadabrantesquement po:adv
ut/S.() po:nom is:mas
)";

TEST(Lexique, ConstruitLesMotsLeursLecturesEtLeursNumeros) {
    Affixes a;
    std::string erreur;
    ASSERT_TRUE(a.ChargeTexte(kAff, erreur)) << erreur;
    std::vector<EntreeDico> entrees;
    ASSERT_TRUE(a.LitDico(kDic, entrees, erreur)) << erreur;
    ReglesListe regles;
    regles.ajouts = {"KA", "UT"};
    regles.refus = {"AIMEES", "UT"};
    regles.entreesRefusees = {"pt"};
    Lexique l;
    ASSERT_TRUE(ConstruitLexique(a, entrees, regles, l, erreur)) << erreur;

    std::vector<std::string> mots;
    for (const Mot& m : l.mots) mots.push_back(m.mot);
    // No PT nor PTS (refused entry), no KM (symbol), no PARIS, no AB (bit of a locution), no REVONS (forbidden), no AIMEES
    // (refused), no 22-letter adverb; KA added, UT kept (an addition wins over a refusal);
    // the inverted first person "aimè" makes no reading of its own.
    const std::vector<std::string> attendus = {"AIMAIENT", "AIME", "AIMER", "AIMES", "AIMONS", "KA",
                                               "REVAIENT", "REVE", "REVEES", "REVER", "REVES", "UT", "UTS"};
    EXPECT_EQ(mots, attendus);

    const Mot* aime = l.Cherche("AIME");
    ASSERT_NE(aime, nullptr);
    // aime (noun), aimé (adjectival participle), aime (present): conjugated readings last.
    ASSERT_EQ(aime->lectures.size(), 3u);
    EXPECT_FALSE(aime->lectures[0].conjuguee);
    EXPECT_TRUE(aime->lectures[2].conjuguee);
    EXPECT_FALSE(aime->conjugue);
    EXPECT_EQ(aime->FormeAccentuee(), "aime");
    for (const Lecture& le : aime->lectures) EXPECT_NE(le.forme, "aim\xE8");

    // A participle is a conjugated form unless the dictionary lists it as a word of its own.
    EXPECT_TRUE(l.Cherche("AIMONS")->conjugue);
    EXPECT_TRUE(l.Cherche("REVEES")->conjugue);
    EXPECT_FALSE(l.Cherche("REVE")->conjugue);
    EXPECT_EQ(l.Cherche("REVE")->FormeAccentuee(), "r\xEAv\xE9");
    EXPECT_FALSE(l.Cherche("AIMER")->conjugue);
    EXPECT_TRUE(l.Cherche("KA")->ajoute);
    EXPECT_FALSE(l.Cherche("KA")->conjugue);
    EXPECT_EQ(l.Cherche("KA")->FormeAccentuee(), "ka");
    EXPECT_EQ(l.Cherche("ZZ"), nullptr);

    // Word numbers: ranks in both lists.
    std::vector<std::string> sans;
    for (size_t k = 0; k < l.mots.size(); ++k) EXPECT_EQ(l.mots[k].numeroComplet, static_cast<int32_t>(k));
    for (size_t k = 0; k < l.sansConjugaison.size(); ++k) {
        const Mot& m = l.mots[l.sansConjugaison[k]];
        EXPECT_EQ(m.numeroSansConjugaison, static_cast<int32_t>(k));
        sans.push_back(m.mot);
    }
    EXPECT_EQ(sans, (std::vector<std::string>{"AIME", "AIMER", "AIMES", "KA", "REVE", "REVER", "REVES", "UT", "UTS"}));
    EXPECT_EQ(l.Cherche("AIMONS")->numeroSansConjugaison, -1);

    // The lemma keeps every form, whatever its length, with its morphology.
    const Lemme& aimer = l.lemmes[aime->lectures[1].lemme];
    EXPECT_EQ(aimer.forme, "aimer");
    EXPECT_EQ(aimer.ligne, 3);
    EXPECT_TRUE(std::any_of(aimer.flexions.begin(), aimer.flexions.end(), [&](const Flexion& f) {
        return f.forme == "aim\xE9" && l.morphologies[f.morphologie] == "po:ppas po:adj is:mas is:sg";
    }));
}

TEST(Lexique, SansAucunMotCEstUneErreur) {
    Affixes a;
    std::string erreur;
    ASSERT_TRUE(a.ChargeTexte(kAff, erreur));
    std::vector<EntreeDico> entrees;
    ASSERT_TRUE(a.LitDico("1\nParis po:npr\n", entrees, erreur));
    Lexique l;
    EXPECT_FALSE(ConstruitLexique(a, entrees, ReglesListe{}, l, erreur));
    EXPECT_FALSE(erreur.empty());
}

}  // namespace
