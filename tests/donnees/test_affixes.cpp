// The affix expander on small hand-written rule files.
#include "donnees/affixes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using donnees::Affixes;
using donnees::EntreeDico;
using donnees::FormeEngendree;

// Every form of every stem, with the affix morphology of its first occurrence.
std::map<std::string, std::string> Developpe(const std::string& aff, const std::string& dic) {
    Affixes a;
    std::string erreur;
    EXPECT_TRUE(a.ChargeTexte(aff, erreur)) << erreur;
    std::vector<EntreeDico> entrees;
    EXPECT_TRUE(a.LitDico(dic, entrees, erreur)) << erreur;
    std::map<std::string, std::string> formes;
    for (const EntreeDico& e : entrees)
        a.Developpe(e, [&](const FormeEngendree& f) {
            formes.try_emplace(donnees::EncodeUtf8(f.forme), std::string(f.morphologieAffixes));
        });
    return formes;
}

std::set<std::string> Cles(const std::map<std::string, std::string>& m) {
    std::set<std::string> s;
    for (const auto& [k, v] : m) s.insert(k);
    return s;
}

const char* const kAffixesLongs = R"(# rules with two-character flags
SET UTF-8
FLAG long
NEEDAFFIX ()
CIRCUMFIX **

PFX Re Y 2
PFX Re 0 re [^aeiou]
PFX Re 0 ré [aeiou]

PFX Dé N 1
PFX Dé 0 dé .

PFX Ki Y 1
PFX Ki 0 kilo/Pz() .

SFX Pz Y 1
SFX Pz 0 s . is:pl

SFX Pl Y 2
SFX Pl 0 0 [^sx] is:sg
SFX Pl 0 s [^sx] is:pl

SFX Vb Y 4
SFX Vb er er/Ab er po:infi
SFX Vb er ons [^g]er po:ipre po:1pl
SFX Vb ger geons ger po:ipre po:1pl
SFX Vb yer ie [^o]yer po:ipre po:3sg

SFX Ab Y 1
SFX Ab er able er po:adj

SFX Fe N 1
SFX Fe 0 e . is:fem

PFX Ci Y 1
PFX Ci 0 ge/** .

SFX Cs Y 1
SFX Cs 0 t/** .
)";

TEST(Affixes, DeveloppeChaqueSorteDeRegle) {
    struct Cas {
        const char* dic;
        std::set<std::string> attendu;
    };
    const Cas cas[] = {
        // A stem that needs an affix; a twofold suffix (infinitive, then -able); a prefix whose
        // condition picks "ré" before a vowel, crossed with both suffix levels.
        {"1\naimer/Vb()Re po:v1\n", {"aimer", "aimons", "aimable", "réaimer", "réaimons", "réaimable"}},
        // Strip and condition: -ger keeps its e, -yer turns to -ie but not after an o.
        {"1\nmanger/Vb()\n", {"manger", "mangeons", "mangable"}},
        {"1\npayer/Vb()\n", {"payer", "payons", "payable", "paie"}},
        {"1\nnoyer/Vb()\n", {"noyer", "noyons", "noyable"}},
        // Without the cross product a prefix and a suffix never meet.
        {"1\nlié/DéFe\n", {"lié", "liée", "délié"}},
        // A prefix that licenses a suffix and needs it: neither the stem alone nor the prefixed
        // stem is a word.
        {"1\nmètre/Ki()\n", {"kilomètres"}},
        // Circumfix: the prefix and the suffix only together.
        {"1\nfahr/CiCs\n", {"fahr", "gefahrt"}},
        // Condition on the stem: no plural s after an x; no flag at all gives the stem alone.
        {"2\nprix/Pl\nmot\n", {"prix", "mot"}},
    };
    for (const Cas& c : cas) EXPECT_EQ(Cles(Developpe(kAffixesLongs, c.dic)), c.attendu) << c.dic;
}

TEST(Affixes, GardeLaMorphologieDesAffixesEtDeLEntree) {
    auto formes = Developpe(kAffixesLongs, "1\naimer/Vb()Re po:v1_it\n");
    EXPECT_EQ(formes["aimons"], "po:ipre po:1pl");
    EXPECT_EQ(formes["aimable"], "po:infi po:adj");
    EXPECT_EQ(formes["réaimer"], "po:infi");

    Affixes a;
    std::string erreur;
    ASSERT_TRUE(a.ChargeTexte(kAffixesLongs, erreur));
    std::vector<EntreeDico> e;
    ASSERT_TRUE(a.LitDico("2\naimer/Vb()Re po:v1_it is:x\nsans\\/barre\tpo:nom\n", e, erreur)) << erreur;
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].morphologie, "po:v1_it is:x");
    EXPECT_EQ(e[0].drapeaux.size(), 3u);
    EXPECT_EQ(e[0].ligne, 2);
    EXPECT_EQ(donnees::EncodeUtf8(e[1].mot), "sans/barre");
    EXPECT_EQ(e[1].morphologie, "po:nom");
}

TEST(Affixes, TypesDeDrapeauxEtAlias) {
    const char* caractere = "SET UTF-8\nSFX A Y 1\nSFX A 0 s .\nPFX B Y 1\nPFX B 0 re .\n";
    EXPECT_EQ(Cles(Developpe(caractere, "1\nchat/AB\n")), (std::set<std::string>{"chat", "chats", "rechat", "rechats"}));

    const char* utf8 = "SET UTF-8\nFLAG UTF-8\nSFX é Y 1\nSFX é 0 s .\n";
    EXPECT_EQ(Cles(Developpe(utf8, "1\nchat/é\n")), (std::set<std::string>{"chat", "chats"}));

    // Numbers, through AF aliases: alias 1 = flags 1 and 2, alias 2 = flag 2.
    const char* nombres = "SET UTF-8\nFLAG num\nAF 2\nAF 1,2\nAF 2\nSFX 1 Y 1\nSFX 1 0 s .\nSFX 2 Y 1\nSFX 2 0 x .\n";
    EXPECT_EQ(Cles(Developpe(nombres, "2\nchou/1\nbijou/2\n")),
              (std::set<std::string>{"chou", "chous", "choux", "bijou", "bijoux"}));

    // ISO8859-1 bytes are code points.
    const std::string iso = "SET ISO8859-1\nSFX A Y 1\nSFX A 0 s .\n";
    EXPECT_EQ(Cles(Developpe(iso, "1\nd\xE9/A\n")), (std::set<std::string>{"dé", "dés"}));
}

TEST(Affixes, SuppressionTotaleSeulementAvecFullstrip) {
    const std::string regles = "SET UTF-8\nSFX F Y 1\nSFX F aller irai aller\n";
    EXPECT_EQ(Cles(Developpe(regles, "1\naller/F\n")), (std::set<std::string>{"aller"}));
    EXPECT_EQ(Cles(Developpe("FULLSTRIP\n" + regles, "1\naller/F\n")), (std::set<std::string>{"aller", "irai"}));
}

TEST(Affixes, ExclutLesAjoutsDemandes) {
    const char* regles = "SET UTF-8\nPFX L Y 2\nPFX L 0 l' .\nPFX L 0 para .\n";
    Affixes a;
    std::string erreur;
    ASSERT_TRUE(a.ChargeTexte(regles, erreur));
    a.ExclutAjoutsContenant(U"'");
    std::vector<EntreeDico> e;
    ASSERT_TRUE(a.LitDico("1\nami/L\n", e, erreur));
    std::set<std::string> formes;
    a.Developpe(e[0], [&](const FormeEngendree& f) { formes.insert(donnees::EncodeUtf8(f.forme)); });
    EXPECT_EQ(formes, (std::set<std::string>{"ami", "paraami"}));
}

TEST(Affixes, RefuseLesFichiersMalFormes) {
    struct Cas {
        const char* aff;
        const char* dic;
    };
    const Cas cas[] = {
        {"FLAG bizarre\n", "0\n"},
        {"SET KOI8-R\n", "0\n"},
        {"SFX A Y 2\nSFX A 0 s .\n", "0\n"},            // one rule short
        {"SFX A Y 1\nSFX A 0 s [ab\n", "0\n"},          // unclosed set
        {"SFX A Y deux\n", "0\n"},                      // bad count
        {"FLAG long\nSFX Aa Y 1\nSFX Aa 0 s .\n", "1\nmot/Aab\n"},  // odd number of characters
        {"SET UTF-8\n", "1\nmo\xFF\n"},                 // not UTF-8
    };
    for (const Cas& c : cas) {
        Affixes a;
        std::string erreur;
        std::vector<EntreeDico> e;
        bool ok = a.ChargeTexte(c.aff, erreur) && a.LitDico(c.dic, e, erreur);
        EXPECT_FALSE(ok) << c.aff << c.dic;
        EXPECT_FALSE(erreur.empty());
    }
}

TEST(Affixes, DecodeUtf8) {
    std::u32string u;
    EXPECT_TRUE(donnees::DecodeUtf8("œuf é€𝄞", u));
    EXPECT_EQ(u, U"œuf é€𝄞");
    EXPECT_EQ(donnees::EncodeUtf8(u), "œuf é€𝄞");
    for (const char* mauvais : {"\xC3", "\xC3(", "\xC0\x80", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80"})
        EXPECT_FALSE(donnees::DecodeUtf8(mauvais, u)) << mauvais;
}

}  // namespace
