// Entry flags and definition records derived from the lexicon: natures, plural and feminine
// codes, conjugation tables, and the files written from them.
#include "donnees/codes_definitions.h"

#include <gtest/gtest.h>

#include "donnees/sorties.h"
#include "plateforme/cp1252.h"
#include "tests/donnees/affixes_essai.h"
#include "tests/plateforme/dossier_temporaire.h"

namespace {

using namespace donnees;

// The expected words are typed as UTF-8, but the functions under test compare Windows-1252 text,
// where é is one byte. A word passed without this conversion would match as long as it is plain
// ASCII and fail on its first accent.
std::string W(const char* utf8) { return plateforme::DepuisUtf8(utf8); }
std::vector<std::string> W(std::initializer_list<const char*> utf8) {
    std::vector<std::string> v;
    for (const char* s : utf8) v.push_back(W(s));
    return v;
}

// Each row gives a base form, its plurals, its feminines and the plural code expected from the
// three together. The feminines matter: cheval and national both form their plural in -aux, yet
// cheval, with no feminine, gets 7 and national, with nationale, gets 5.
TEST(CodesDefinitions, Pluriels) {
    struct Cas {
        const char* forme;
        std::initializer_list<const char*> pluriels;
        std::initializer_list<const char*> feminins;
        int32_t code;
    };
    // Code 0 covers both the regular plural in -s (chat) and a word with no plural listed
    // (souris). Where two plurals exist the pair has a code of its own: idéal with idéals and
    // idéaux gives 4, while banal with banals alone gives 3.
    const Cas cas[] = {
        {"chat", {"chats"}, {}, 0},
        {"cheval", {"chevaux"}, {}, 7},
        {"national", {"nationaux"}, {"nationale"}, 5},
        {"banal", {"banals"}, {"banale"}, 3},
        {"idéal", {"idéals", "idéaux"}, {"idéale"}, 4},
        {"val", {"vals", "vaux"}, {}, 6},
        {"travail", {"travaux"}, {}, 2},
        {"lira", {"lire"}, {}, 1},
        {"barman", {"barmans", "barmen"}, {}, 9},
        {"soprano", {"sopranos", "soprani"}, {}, 10},
        {"maximum", {"maximums", "maxima"}, {}, 13},
        {"lady", {"ladies"}, {}, 15},
        {"lied", {"lieds", "lieder"}, {}, 18},
        {"match", {"matchs", "matches"}, {}, 19},
        {"kibboutz", {"kibboutzim"}, {}, 21},
        {"sarrau", {"sarraus", "sarraux"}, {}, 23},
        {"bijou", {"bijoux"}, {}, 24},
        {"beau", {"beaux"}, {"belle"}, 24},
        {"souris", {}, {}, 0},
    };
    // The failure message prints c.forme unconverted, because the literal is already UTF-8 and
    // readable on a terminal.
    for (const Cas& c : cas) EXPECT_EQ(CodePluriel(W(c.forme), W(c.pluriels), W(c.feminins)), c.code) << c.forme;
}

// The third list holds other masculine forms and can change the result: beau with belle gives 5,
// but with bel listed as well it gives 6. A feminine list may hold two forms, whose pairing
// selects the code: vendeuse alone gives 7, chasseuse with chasseresse gives 8.
TEST(CodesDefinitions, Feminins) {
    struct Cas {
        const char* forme;
        std::initializer_list<const char*> feminins;
        std::initializer_list<const char*> masculins;
        int32_t code;
    };
    // Code 0 is shared by a plain added e (grande), by chère and by an empty list (rapide). Codes
    // are not unique to one ending: grosse and andalouse both give 30.
    const Cas cas[] = {
        {"grand", {"grande"}, {}, 0},       {"cher", {"chère"}, {}, 0},        {"rapide", {}, {}, 0},
        {"copain", {"copine"}, {}, 1},      {"blanc", {"blanche"}, {}, 2},     {"grec", {"grecque"}, {}, 3},
        {"beau", {"belle"}, {}, 5},         {"beau", {"belle"}, {"bel"}, 6},   {"vendeur", {"vendeuse"}, {}, 7},
        {"chasseur", {"chasseuse", "chasseresse"}, {}, 8},
        {"tenteur", {"tenteuse", "tentrice"}, {}, 9},
        {"pécheur", {"pécheresse"}, {}, 10}, {"acteur", {"actrice"}, {}, 11}, {"heureux", {"heureuse"}, {}, 12},
        {"vif", {"vive"}, {}, 13},          {"long", {"longue"}, {}, 14},      {"malin", {"maligne"}, {}, 15},
        {"ouzbek", {"ouzbèque"}, {}, 16},   {"gentil", {"gentille"}, {}, 17},  {"lapon", {"lapone", "laponne"}, {}, 18},
        {"bon", {"bonne"}, {}, 19},         {"fou", {"folle"}, {}, 21},        {"frais", {"fraîche"}, {}, 22},
        {"doux", {"douce"}, {}, 23},        {"roux", {"rousse"}, {}, 25},      {"complet", {"complète"}, {}, 26},
        {"tigre", {"tigresse"}, {}, 27},    {"muet", {"muette"}, {}, 28},      {"tsar", {"tsarine"}, {}, 29},
        {"gros", {"grosse"}, {}, 30},       {"andalou", {"andalouse"}, {}, 30}, {"favori", {"favorite"}, {}, 32},
    };
    for (const Cas& c : cas) EXPECT_EQ(CodeFeminin(W(c.forme), W(c.feminins), W(c.masculins)), c.code) << c.forme;
}


// The first line is the number of entries, 14, so it has to change with the list. The letters
// after the slash name affix rules that kAffixesEssai must define, and the po: and is: fields are
// what the natures and the gender and number marks are read from.
const char* const kDic = R"(14
aimer/a0() po:v1_it_q__a
adorer/a0() po:v1__t____a
cheval/X.() po:nom is:mas
souris po:nom is:fem is:inv
élève/S.() po:nom is:epi
ami/F.() po:nom po:adj
ciseaux po:nom is:mas is:pl
très po:mg po:adv
ce po:mg po:detdem is:mas is:sg
bio po:adj is:epi is:inv
sauf po:mg po:prep
hélas po:interj
il po:mg po:propersuj po:3pe is:mas is:sg
copain/F.() po:nom
)";

// Gives each test a small lexicon built from the trial affixes, kDic and one added word, together
// with a hand-made map of conjugation tables. The records and files expected below depend on those
// three inputs, so a change to one of them can move results in several tests.
class Fiches : public DossierTemporaire {
protected:
    // The steps depend on each other: the affix rules are loaded before the dictionary is read
    // through the same object, and both feed the lexicon. A failed assertion ends the set-up
    // there, and GoogleTest then does not run the test body on a half-built lexicon.
    void SetUp() override {
        DossierTemporaire::SetUp();
        std::string erreur;
        ASSERT_TRUE(affixes_.ChargeTexte(kAffixesEssai, erreur)) << erreur;
        std::vector<EntreeDico> entrees;
        ASSERT_TRUE(affixes_.LitDico(kDic, entrees, erreur)) << erreur;
        ReglesListe regles;
        // KA has no entry in kDic, so it reaches the lexicon through the rules alone. It serves
        // below as the word with a definition but no nature and no entry flag.
        regles.ajouts = {"KA"};
        ASSERT_TRUE(ConstruitLexique(affixes_, entrees, regles, lexique_, erreur)) << erreur;
        // A second table of 0 means there is none. One verb has a single table and the other has
        // two, so that both values of the two-table mark can be checked.
        tables_["aimer"] = TablesVerbe{1, 0};
        tables_["adorer"] = TablesVerbe{6, 12};
    }

    // Returns a reference into the lexicon, to the first lemma with that form. An unknown word
    // records a failure and yields the first lemma, which keeps the reference valid but needs a
    // lexicon that is not empty.
    const Lemme& LemmeDe(const char* utf8) {
        const std::string forme = W(utf8);
        for (const Lemme& l : lexique_.lemmes)
            if (l.forme == forme) return l;
        ADD_FAILURE() << utf8;
        return lexique_.lemmes.front();
    }

    Affixes affixes_;
    Lexique lexique_;
    TablesParVerbe tables_;
};

// The result is a set of bits, so a word may have several natures: ami has both kN and kAdj. The
// po:mg field adds none, as très and sauf show by keeping only their adverb or preposition bit.
TEST_F(Fiches, NaturesDesLemmes) {
    struct Cas {
        const char* forme;
        std::initializer_list<int> natures;
    };
    const Cas cas[] = {
        {"aimer", {kV}},       {"cheval", {kNM}},   {"souris", {kNF}},  {"élève", {kNMouF}},
        {"ami", {kN, kAdj}},   {"ciseaux", {kNMPl}}, {"très", {kAdv}},   {"ce", {kAdjDem}},
        {"bio", {kAdj}},       {"sauf", {kPrep}},   {"hélas", {kInterj}}, {"il", {kPrPers}},
    };
    for (const Cas& c : cas) {
        uint32_t attendu = 0;
        // Natures count from 1, so nature n sits in bit n - 1; a nature of 0 would make the shift
        // count negative.
        for (int n : c.natures) attendu |= 1u << (n - 1);
        EXPECT_EQ(NaturesDuLemme(lexique_, LemmeDe(c.forme)), attendu) << c.forme;
    }
}

// Follows single lemmas into their packed record: plural and feminine codes, marks for several
// natures or invariability, and the table numbers taken from the map.
TEST_F(Fiches, FicheDuLemme) {
    const ormaquine::FicheDefinition cheval = FicheDuLemme(lexique_, LemmeDe("cheval"), &tables_);
    EXPECT_EQ(cheval.Pluriel(), 7);
    EXPECT_EQ(cheval.MarquesNature(), 0);
    EXPECT_TRUE(cheval.SansRubrique());

    const ormaquine::FicheDefinition copain = FicheDuLemme(lexique_, LemmeDe("copain"), &tables_);
    EXPECT_EQ(copain.Feminin(), 0);  // copine is no form of this affix rule: copaine
    EXPECT_EQ(copain.Pluriel(), 0);

    const ormaquine::FicheDefinition ami = FicheDuLemme(lexique_, LemmeDe("ami"), &tables_);
    EXPECT_EQ(ami.MarquesNature(), ormaquine::kNaturePlusieursNatures);

    const ormaquine::FicheDefinition bio = FicheDuLemme(lexique_, LemmeDe("bio"), &tables_);
    // The mark comes from the is:inv field of bio; cheval, which has no such field, must keep 0.
    EXPECT_EQ(bio.Invariable(), ormaquine::kInvariableParNature);
    EXPECT_EQ(FicheDuLemme(lexique_, LemmeDe("cheval"), &tables_).Invariable(), 0);

    const ormaquine::FicheDefinition aimer = FicheDuLemme(lexique_, LemmeDe("aimer"), &tables_);
    EXPECT_EQ(aimer.Tableau1(), 1);
    EXPECT_EQ(aimer.Tableau2(), 0);
    EXPECT_EQ(aimer.MarquesVerbe(), 0);
    const ormaquine::FicheDefinition adorer = FicheDuLemme(lexique_, LemmeDe("adorer"), &tables_);
    EXPECT_EQ(adorer.Tableau1(), 6);
    EXPECT_EQ(adorer.Tableau2(), 12);
    // This mark follows from the second table being non-zero: adorer has 6 and 12, while aimer has
    // 1 and 0 and stays unmarked.
    EXPECT_EQ(adorer.MarquesVerbe(), ormaquine::kVerbe2Tableaux);
    // The map is optional. Without it a verb still gets a record, with table number 0.
    EXPECT_EQ(FicheDuLemme(lexique_, LemmeDe("aimer"), nullptr).Tableau1(), 0);
}

// Record d describes the line numbered d, whichever word first needed it; the line of an added
// word has no nature.
TEST_F(Fiches, UneFicheParNumeroDeDefinition) {
    // Both calls must receive the same lexicon and tables, because the records are matched to the
    // definitions by position alone.
    const DefinitionsConstruites d = ConstruitDefinitions(lexique_, nullptr, &tables_);
    const std::vector<ormaquine::FicheDefinition> fiches = FichesDefinitions(lexique_, d, nullptr, &tables_);
    ASSERT_EQ(fiches.size(), d.textes.size());
    for (const Lemme& l : lexique_.lemmes) {
        const std::string ligne = LigneDuLemme(lexique_, l, nullptr, &tables_);
        // Lemmas whose lines are identical share one definition, so the record is found through
        // the text of the line. Its place in textes is also its place in fiches.
        auto it = std::find(d.textes.begin(), d.textes.end(), ligne);
        // A lemma whose line was given no definition has no record to compare.
        if (it == d.textes.end()) continue;
        const ormaquine::FicheDefinition& f = fiches[static_cast<size_t>(it - d.textes.begin())];
        EXPECT_EQ(f.Natures(), NaturesDuLemme(lexique_, l)) << ligne;
        EXPECT_EQ(f.octets, FicheDuLemme(lexique_, l, &tables_).octets) << ligne;
    }
    const Mot* ka = lexique_.Cherche("KA");
    ASSERT_NE(ka, nullptr);
    // The distance from the start of mots is the index of the word, and complet is indexed the
    // same way. Definition numbers start at 1, with 0 for none, hence the check that n is positive
    // before n - 1 is used as an index.
    const int32_t n = d.complet[static_cast<size_t>(ka - lexique_.mots.data())][0];
    ASSERT_GT(n, 0);
    EXPECT_EQ(fiches[static_cast<size_t>(n - 1)].Natures(), 0u);
    EXPECT_EQ(fiches[static_cast<size_t>(n - 1)].MarquesNature(), ormaquine::kNatureSansNatureDefinition);
}

TEST_F(Fiches, FichiersEcrits) {
    ContexteSortie c{lexique_, nullptr, nullptr, dossier_};
    std::string erreur;
    ASSERT_TRUE(EcritEntrees(c, erreur)) << erreur;
    ASSERT_TRUE(EcritFichesDefinitions(c, erreur)) << erreur;
    ASSERT_TRUE(EcritMarquesDefinitions(c, erreur)) << erreur;

    // Each of the two files holds one byte per word of its list, so a word's number in that list
    // is its offset in the file.
    const std::string complet = Lit("Razuvir.006");
    const std::string sansConjugaison = Lit("Razuvir.023");
    ASSERT_EQ(complet.size(), lexique_.mots.size());
    ASSERT_EQ(sansConjugaison.size(), lexique_.sansConjugaison.size());
    struct Cas {
        const char* mot;
        bool entree;
    };
    // Base forms carry a non-zero flag and inflected forms a zero one. KA is also zero, since it
    // was added without a dictionary entry. Words are looked up in capitals without accents, as
    // ELEVE shows.
    const Cas cas[] = {{"AIMER", true}, {"AIME", false}, {"AIMONS", false}, {"CHEVAL", true}, {"CHEVAUX", false},
                       {"AMI", true},   {"AMIE", false}, {"ELEVE", true},   {"KA", false}};
    for (const Cas& e : cas) {
        const Mot* m = lexique_.Cherche(e.mot);
        ASSERT_NE(m, nullptr) << e.mot;
        EXPECT_EQ(complet[static_cast<size_t>(m->numeroComplet)] != 0, e.entree) << e.mot;
        // A negative number means the word is absent from the list without conjugated forms, as
        // for AIMONS, and it would be no valid offset in that file.
        if (m->numeroSansConjugaison >= 0) {
            EXPECT_EQ(sansConjugaison[static_cast<size_t>(m->numeroSansConjugaison)] != 0, e.entree) << e.mot;
        }
    }
    EXPECT_LT(lexique_.Cherche("AIMONS")->numeroSansConjugaison, 0);

    // The context above holds null pointers, so the definitions counted here are built without
    // tables too. Razuvir.012 must hold one record of fixed size for each of them.
    const DefinitionsConstruites d = ConstruitDefinitions(lexique_, nullptr, nullptr);
    EXPECT_EQ(Lit("Razuvir.012").size(), d.textes.size() * ormaquine::kTailleFicheDefinition);
    EXPECT_TRUE(std::filesystem::exists(Chemin("Razuvir.022")));
    EXPECT_EQ(Lit("Razuvir.022"), "");
}

}  // namespace
