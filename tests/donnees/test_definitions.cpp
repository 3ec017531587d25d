// Definition lines written from the lexicon, their mark-up as the programs read it, and the four
// definition files read back.
#include "donnees/textes_definitions.h"

#include <gtest/gtest.h>

#include "donnees/sorties.h"
#include "outils/definitions.h"
#include "tests/donnees/affixes_essai.h"
#include "tests/plateforme/dossier_temporaire.h"

namespace {

using namespace donnees;


// Small French dictionaries are turned into lexicons and each lemma into its marked-up definition
// line, which is compared as text and then read by the parsers of the definitions library. The
// fixture builds in a fixed order: affix rules first, since they parse the dictionary entries,
// then the lexicon, then the thesaurus and the table numbers that complete the lines. Cases that
// need other rules or entries build a lexicon of their own. The last fixture case goes the whole
// way: it numbers the lines per word, writes the files and reads them back.
const char* const kDic = R"(7
aimer/a0() po:v1_it_q__a
aime/S.() po:nom is:fem
cheval/X.() po:nom is:mas
ami/F.() po:nom po:adj
copain/F.() po:nom
adorer/a0() po:v1__t____a
été/S.() po:nom is:mas
)";

// The thesaurus is UTF-8; definition lines are Windows-1252.
const char* const kThesaurus = "UTF-8\n"
                               "aimer|2\n(Verbe)|chérir|porter aux nues|adorer|inconnu\n(Nom)|amour\n"
                               "ami|1\n(Adjectif Nom)|copain|camarade\n";

class Definitions : public DossierTemporaire {
protected:
    // A failed assertion leaves SetUp at once and GoogleTest then skips the test body, so no case
    // runs on a half-built lexicon.
    void SetUp() override {
        DossierTemporaire::SetUp();
        std::string erreur;
        ASSERT_TRUE(affixes_.ChargeTexte(kAffixesEssai, erreur)) << erreur;
        std::vector<EntreeDico> entrees;
        ASSERT_TRUE(affixes_.LitDico(kDic, entrees, erreur)) << erreur;
        ReglesListe regles;
        regles.ajouts = {"KA"};
        ASSERT_TRUE(ConstruitLexique(affixes_, entrees, regles, lexique_, erreur)) << erreur;
        ASSERT_TRUE(thesaurus_.ChargeTexte(kThesaurus, erreur)) << erreur;
        tables_["aimer"] = TablesVerbe{1, 0};
        tables_["adorer"] = TablesVerbe{6, 12};
    }

    // Takes the first lemma with exactly this dictionary form, so the argument is lower case,
    // accented and in Windows-1252. ASSERT macros need a void function: an absent lemma records a
    // failure and yields an empty line, and the caller's comparison still runs.
    std::string Ligne(const char* forme) {
        for (const Lemme& l : lexique_.lemmes)
            if (l.forme == forme) return LigneDuLemme(lexique_, l, &thesaurus_, &tables_);
        ADD_FAILURE() << forme;
        return "";
    }

    Affixes affixes_;
    Lexique lexique_;
    Thesaurus thesaurus_;
    TablesParVerbe tables_;
};

// Of the five candidates the thesaurus gives for aimer, only adorer is an entry of kDic, so it
// alone is kept. The thesaurus has no group for adorer, whose line therefore ends at the tables.
TEST_F(Definitions, LignesDesLemmes) {
    // Synonyms: only single words of the list, of the lemma's nature.
    EXPECT_EQ(Ligne("aimer"), "*AIMER* v. tr. et intr. (conj. *1*). +Syn. >adorer.+");
    EXPECT_EQ(Ligne("adorer"), "*ADORER* v. tr. (conj. *0612*).");
    EXPECT_EQ(Ligne("cheval"), "*CHEVAL* n.m. +Plur.+ chevaux.");
    EXPECT_EQ(Ligne("ami"), "*AMI* n. et adj. +F\xE9m.+ amie. +Plur.+ amis, amies. +Syn. >copain.+");
    EXPECT_EQ(Ligne("aime"), "*AIME* n.f. +Plur.+ aimes.");
    // The UTF-8 entry comes out with one byte per letter, and the headword keeps its accents in
    // capitals: E9 becomes C9.
    EXPECT_EQ(Ligne("\xE9t\xE9"), "*\xC9T\xC9* n.m. +Plur.+ \xE9t\xE9s.");
}

// A verb whose affixes give an invariable past participle and no feminine one says "p.p.inv.",
// which the conjugation window reads; one whose participle agrees does not.
TEST_F(Definitions, ParticipePasseInvariable) {
    // Each rule gives the ending to strip, the one to add and the condition. With pI, sourire
    // loses "rire" and gains "ri": souri, the only participle. With pM, marire gives both mari,
    // tagged invariable, and marie, a feminine.
    const std::string affixes = std::string(kAffixesEssai) + R"(
SFX pI Y 2
SFX pI re re re po:infi
SFX pI rire ri rire po:ppas is:inv is:epi

SFX pV Y 3
SFX pV er er er po:infi
SFX pV er é er po:ppas po:adj is:mas is:sg
SFX pV er ée er po:ppas po:adj is:fem is:sg

SFX pM Y 3
SFX pM re re re po:infi
SFX pM rire ri rire po:ppas is:inv is:epi
SFX pM rire rie rire po:ppas po:adj is:fem is:sg
)";
    Affixes a;
    std::string erreur;
    ASSERT_TRUE(a.ChargeTexte(affixes, erreur)) << erreur;
    std::vector<EntreeDico> entrees;
    ASSERT_TRUE(a.LitDico("3\nsourire/pI() po:v3_i_nq__a\nchanter/pV() po:v1_it_q__a\nmarire/pM() po:v3_i_nq__a\n",
                          entrees, erreur))
        << erreur;
    Lexique l;
    ASSERT_TRUE(ConstruitLexique(a, entrees, ReglesListe{}, l, erreur)) << erreur;
    const struct {
        const char* lemme;
        const char* ligne;
    } cas[] = {
        {"sourire", "*SOURIRE* v. tr. ind. et intr., p.p.inv. (conj. *61*)."},
        {"chanter", "*CHANTER* v. tr. et intr."},
        {"marire", "*MARIRE* v. tr. ind. et intr."},  // a feminine participle exists: it agrees
    };
    // Only sourire has tables, so the two other lines carry no "(conj." part.
    TablesParVerbe tables{{"sourire", TablesVerbe{61, 0}}};
    for (const auto& c : cas) {
        const auto it = std::find_if(l.lemmes.begin(), l.lemmes.end(), [&](const Lemme& x) { return x.forme == c.lemme; });
        ASSERT_NE(it, l.lemmes.end()) << c.lemme;
        const std::string ligne = LigneDuLemme(l, *it, nullptr, &tables);
        EXPECT_EQ(ligne, c.ligne);
        // The invariable tag is not enough: marire has it too, but its feminine participle makes
        // the answer false.
        EXPECT_EQ(ParticipeInvariable(l, *it), std::string(c.lemme) == "sourire") << c.lemme;
    }
}

TEST_F(Definitions, LeBalisageSeLitCommeLesProgrammesLeLisent) {
    struct Cas {
        const char* lemme;
        const char* vedette;
        bool verbe;
        int32_t premier, second;
        const char* renvoi;
    };
    const Cas cas[] = {
        {"aimer", "AIMER", true, 1, 0, "adorer"},
        {"adorer", "ADORER", true, 6, 12, ""},
        {"cheval", "CHEVAL", false, 0, 0, ""},
        {"ami", "AMI", false, 0, 0, "copain"},
    };
    for (const Cas& c : cas) {
        std::string ligne = Ligne(c.lemme);
        EXPECT_EQ(definitions::EstLigneVerbe(ligne.c_str()), c.verbe) << ligne;
        // Starting from -1 shows that the parser writes both numbers even when the line names no
        // table, as for cheval, where 0 and 0 are expected.
        int32_t p = -1, s = -1;
        definitions::NumerosTablesConjugaison(ligne.c_str(), p, s);
        EXPECT_EQ(p, c.premier) << ligne;
        EXPECT_EQ(s, c.second) << ligne;
        char verbe[22] = {};
        // Noun lines also return 0 and give their headword. The buffer holds 21 letters and the
        // final null.
        EXPECT_EQ(definitions::VerbeDeLaLigne(ligne.c_str(), verbe), 0);
        EXPECT_STREQ(verbe, c.vedette);
        EXPECT_EQ(definitions::MotRenvoye(ligne.c_str()), c.renvoi) << ligne;
    }
}

// Two tables are joined as two digits each, 6 and 12 giving 0612, which the reader can split in
// the middle. A number above 99 does not fit that scheme: with 120 in either place, only the first
// table is written.
TEST_F(Definitions, EtirementDesTables) {
    struct Cas {
        TablesVerbe t;
        const char* texte;
    };
    const Cas cas[] = {{{0, 0}, ""}, {{6, 0}, "*6*"}, {{6, 12}, "*0612*"}, {{120, 0}, "*120*"},
                       {{120, 3}, "*120*"}, {{12, 120}, "*12*"}};
    for (const Cas& c : cas) EXPECT_EQ(EtirementTables(c.t), c.texte) << c.t.premiere << "/" << c.t.seconde;
}

TEST_F(Definitions, AuPlusHuitSynonymes) {
    std::string texte = "UTF-8\naimer|1\n(Verbe)";
    std::string dic = "60\naimer/a0() po:v1_it_q__a\n";
    // The two last letters keep the names distinct: 0 gives "aa", 26 gives "ab", 58 gives "gc".
    // With aimer they make the 60 entries announced. They are nouns, yet still accepted, because
    // the nature compared with the lemma's is that of the thesaurus group, here (Verbe).
    for (int i = 0; i < 59; ++i) {
        std::string s = "synonymelong" + std::string(1, static_cast<char>('a' + i % 26)) +
                        std::string(1, static_cast<char>('a' + i / 26));
        texte += "|" + s;
        dic += s + "/S.() po:nom is:mas\n";
    }
    texte += "\n";
    std::vector<EntreeDico> entrees;
    std::string erreur;
    ASSERT_TRUE(affixes_.LitDico(dic, entrees, erreur));
    Lexique l;
    ASSERT_TRUE(ConstruitLexique(affixes_, entrees, ReglesListe{}, l, erreur));
    Thesaurus t;
    ASSERT_TRUE(t.ChargeTexte(texte, erreur));
    std::string ligne = LigneDuLemme(l, l.lemmes[0], &t, &tables_);
    EXPECT_LE(ligne.size(), definitions::kTailleMaxTexte);
    // The closing mark must survive the cut, or the mark-up opened before "Syn." would run on.
    EXPECT_EQ(ligne.substr(ligne.size() - 2), ".+");
    // Each synonym is preceded by one ">", so counting them counts the synonyms kept.
    EXPECT_EQ(std::count(ligne.begin(), ligne.end(), '>'), static_cast<long>(kMaxSynonymes));
}

TEST_F(Definitions, NumerosDesMotsEtFichiersRelus) {
    DefinitionsConstruites d = ConstruitDefinitions(lexique_, &thesaurus_, &tables_);
    ASSERT_EQ(d.complet.size(), lexique_.mots.size());
    ASSERT_EQ(d.sansConjugaison.size(), lexique_.sansConjugaison.size());
    auto textesDe = [&](const char* mot) {
        const Mot* m = lexique_.Cherche(mot);
        std::vector<std::string> t;
        // A row holds line numbers counted from 1, with 0 for an unused place, hence n - 1 as the
        // index into the texts.
        for (int32_t n : d.complet[static_cast<size_t>(m->numeroComplet)])
            if (n) t.push_back(d.textes[static_cast<size_t>(n - 1)]);
        return t;
    };
    // AIME: the noun first, then the verb whose form it is; one line per lemma, shared.
    EXPECT_EQ(textesDe("AIME"), (std::vector<std::string>{"*AIME* n.f. +Plur.+ aimes.",
                                                          "*AIMER* v. tr. et intr. (conj. *1*). +Syn. >adorer.+"}));
    EXPECT_EQ(textesDe("AIMONS"), (std::vector<std::string>{"*AIMER* v. tr. et intr. (conj. *1*). +Syn. >adorer.+"}));
    EXPECT_EQ(textesDe("KA"), (std::vector<std::string>{"*KA* Mot de deux lettres admis au jeu."}));
    std::set<std::string> distincts(d.textes.begin(), d.textes.end());
    EXPECT_EQ(distincts.size(), d.textes.size());
    // Each item of sansConjugaison is an index into the full list, and a word must have the same
    // row of lines under either numbering.
    for (size_t k = 0; k < lexique_.sansConjugaison.size(); ++k)
        EXPECT_EQ(d.sansConjugaison[k], d.complet[lexique_.sansConjugaison[k]]);

    // Written, then read back by the library's reader with the seed of edition 8.
    ContexteSortie c{lexique_, &thesaurus_, nullptr, dossier_};
    std::string erreur;
    ASSERT_TRUE(EcritDefinitions(c, erreur)) << erreur;
    definitions::SourceDefinitions source;
    source.dossier = dossier_;
    const Mot* aime = lexique_.Cherche("AIME");
    std::vector<definitions::LigneDefinition> lignes;
    ASSERT_EQ(definitions::LitDefinitionsMot(source, 0, aime->numeroComplet, lignes), definitions::CodeDefinitions::Ok);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].texte, "*AIME* n.f. +Plur.+ aimes.");
    // Type 1 selects the list without conjugated forms, which has its own word numbers. Finding
    // two lines again, not four, shows that the reader replaces the contents of the vector.
    ASSERT_EQ(definitions::LitDefinitionsMot(source, 1, aime->numeroSansConjugaison, lignes),
              definitions::CodeDefinitions::Ok);
    EXPECT_EQ(lignes.size(), 2u);
    EXPECT_EQ(definitions::NombreDefinitions(source), static_cast<int32_t>(d.textes.size()));
}

TEST(Thesaurus, LitLesGroupesEtRefuseUnCompteFaux) {
    Thesaurus t;
    std::string erreur;
    ASSERT_TRUE(t.ChargeTexte("UTF-8\nétoile|2\n(Nom)|astre|vedette\n(?)|star|\xE2\x98\x85\n", erreur)) << erreur;
    // Groups are looked up by the Windows-1252 form although the text loaded is UTF-8.
    const auto* g = t.Groupes("\xE9toile");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->size(), 2u);
    EXPECT_EQ((*g)[0].natures, "Nom");
    EXPECT_EQ((*g)[0].synonymes, (std::vector<std::string>{"astre", "vedette"}));
    EXPECT_EQ((*g)[1].synonymes, (std::vector<std::string>{"star"}));  // ★ has no Windows-1252 byte
    // A synonym does not become a headword of its own.
    EXPECT_EQ(t.Groupes("astre"), nullptr);
    // The number after the headword must match the groups that follow: three are announced here
    // and one is given. The next text has no number at all.
    EXPECT_FALSE(t.ChargeTexte("UTF-8\nétoile|3\n(Nom)|astre\n", erreur));
    EXPECT_FALSE(t.ChargeTexte("UTF-8\nétoile\n", erreur));
    EXPECT_FALSE(erreur.empty());
}

}  // namespace
