/*
 * Checks French verb conjugation from the stored record up to the table shown on screen. Small
 * model records are built in memory, then either encoded into a temporary data file and read back,
 * or put straight into an EtatConjugaison. That state carries the record, the verb, the table
 * numbers and the searched form from one step to the next, so a search or PrepareConjugue comes
 * first, then loading, then applying the model, then display. Expected forms are written out by
 * hand, with accented text passed through W. Most tests own their state; the last one uses the
 * library's shared state and changes it.
 */
#include "outils/conjugaison.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "aides_essais.h"
#include "outils/definitions.h"
#include "outils/ruriva.h"
#include "plateforme/alea.h"

namespace {

using namespace conjugaison;
using essais::W;

// A model record: the six persons of every tense built from the stem and the endings given.
struct Modele {
    std::string titre;
    std::string infinitif;
    // Number of letters taken off the end of the infinitive to get the stem: "lever" with 2 leaves
    // "lev", "joindre" with 5 leaves "jo".
    int32_t terminaison;
    // Tense order is present, imperfect, future, simple past. The order matters because Construit
    // passes the array index on as the tense number.
    std::array<std::array<std::string, 6>, 4> indicatif;
    std::array<std::array<std::string, 6>, 2> subjonctif;
    std::array<std::string, 6> conditionnel;
    std::array<std::string, 3> imperatif;
    std::string present;
    // Two slots of the past participle; the models here fill the first with masculine and feminine
    // mark together, as in "levé, e", and leave the second empty.
    std::array<std::string, 2> passe;
};

// Copies each array into the record through FixeForme, so mode, tense and person come only from
// the loop indexes. Tenses a model leaves as {} are written as empty forms, which lets a test fill
// just the tenses it looks at.
FicheConjugaison Construit(const Modele& m) {
    FicheConjugaison f;
    // The ending length belongs to the record, not to the verb: applying the model later cuts the
    // same number of letters from the target verb.
    f.FixeLongueurTerminaison(m.terminaison);
    f.FixeTitre(m.titre);
    for (int t = 0; t < 4; ++t)
        for (int p = 0; p < 6; ++p) f.FixeForme(kIndicatif, t, p, m.indicatif[t][p]);
    for (int t = 0; t < 2; ++t)
        for (int p = 0; p < 6; ++p) f.FixeForme(kSubjonctif, t, p, m.subjonctif[t][p]);
    for (int p = 0; p < 6; ++p) f.FixeForme(kConditionnel, 0, p, m.conditionnel[p]);
    for (int p = 0; p < 3; ++p) f.FixeForme(kImperatif, 0, p, m.imperatif[p]);
    f.FixeForme(kParticipePresent, 0, 0, m.present);
    f.FixeForme(kParticipePasse, 0, 0, m.passe[0]);
    f.FixeForme(kParticipePasse, 0, 1, m.passe[1]);
    f.FixeForme(kInfinitif, 0, 0, m.infinitif);
    return f;
}

// "lever", the open-e model: stem "lev" (ending length 2).
FicheConjugaison Lever() {
    return Construit({"LEVER",
                      "lever",
                      2,
                      {{{W("lève"), W("lèves"), W("lève"), "levons", "levez", W("lèvent")},
                        {"levais", "levais", "levait", "levions", "leviez", "levaient"},
                        {W("lèverai"), W("lèveras"), W("lèvera"), W("lèverons"), W("lèverez"), W("lèveront")},
                        {"levai", "levas", "leva", W("levâmes"), W("levâtes"), W("levèrent")}}},
                      {{{W("lève"), W("lèves"), W("lève"), "levions", "leviez", W("lèvent")},
                        {"levasse", "levasses", W("levât"), "levassions", "levassiez", "levassent"}}},
                      {W("lèverais"), W("lèverais"), W("lèverait"), W("lèverions"), W("lèveriez"), W("lèveraient")},
                      {W("lève"), "levons", "levez"},
                      "levant",
                      {W("levé, e"), ""}});
}

// "payer", two spellings in some persons: stem "pa" (ending length 3).
FicheConjugaison Payer() {
    // The underscore joins two spellings of one person. An ending length of 3 keeps the stem at
    // "pa", so the letter that varies, "i" or "y", falls in the ending and can be copied to
    // another verb.
    Modele m{"PAYER", "payer", 3, {}, {}, {}, {"paie_paye", "payons", "payez"}, "payant", {W("payé, e"), ""}};
    // Only the present and the imperfect are filled; the other tenses stay empty, so a test on
    // this model should not read them.
    m.indicatif[0] = {"paie_paye", "paies_payes", "paie_paye", "payons", "payez", "paient_payent"};
    m.indicatif[1] = {"payais", "payais", "payait", "payions", "payiez", "payaient"};
    return Construit(m);
}

// --- The record -------------------------------------------------------------------------------

TEST(FicheConjugaison, ChampsAuxDecalagesEtBornes) {
    FicheConjugaison f;
    // Expected offsets follow from 38 bytes a form and 6 x 38 = 228 bytes a tense. The indicative
    // starts at 81, and its four tenses end at 81 + 912 = 993, where the subjunctive starts. Two
    // subjunctive tenses and the conditional take 684 more, which gives 1677 for the imperative.
    f.FixeForme(kIndicatif, 2, 3, "leverons");
    f.FixeForme(kSubjonctif, 1, 5, "levassent");
    f.FixeForme(kImperatif, 0, 2, "levez");
    f.FixeForme(kParticipePasse, 0, 1, "second");
    // Nine bytes are compared for eight letters, so the closing zero is checked too. The future is
    // tense 2 and "nous" is person 3, which gives offset 81 + 456 + 114 = 651.
    EXPECT_EQ(std::memcmp(f.Octets().data() + 81 + 2 * 228 + 3 * 38, "leverons", 9), 0);
    EXPECT_EQ(std::memcmp(f.Octets().data() + 993 + 228 + 5 * 38, "levassent", 10), 0);
    EXPECT_EQ(std::memcmp(f.Octets().data() + 1677 + 2 * 38, "levez", 6), 0);
    EXPECT_EQ(std::memcmp(f.Octets().data() + 1867, "second", 7), 0);
    EXPECT_EQ(f.Forme(kImperatif, 0, 3), "") << "the imperative has three persons";
    // The indicative has tenses 0 to 3, so tense 4 is out of range and reads as an empty form
    // instead of running into the subjunctive.
    EXPECT_EQ(f.Forme(kIndicatif, 4, 0), "");

    // A field without a zero is read cut at its width; a long write is cut at 37 characters.
    FicheConjugaison g;
    // The title field ends where the indicative begins and is 77 bytes wide. Filled without a zero
    // it reads back as 77 characters, while FixeTitre keeps at most 76 to leave room for the zero.
    std::memset(g.Octets().data() + fiche::kTitre, 'T', fiche::kIndicatif - fiche::kTitre);
    // Two neighbouring forms are filled at once, so a read that ran past the first, or a write
    // that spilled over, would show in the second.
    std::memset(g.Octets().data() + fiche::kIndicatif, 'a', 2 * kLargeurForme);
    EXPECT_EQ(g.Titre(), std::string(77, 'T'));
    EXPECT_EQ(g.Forme(kIndicatif, 0, 0), std::string(38, 'a'));
    g.FixeForme(kIndicatif, 0, 0, std::string(60, 'z'));
    EXPECT_EQ(g.Forme(kIndicatif, 0, 0), std::string(37, 'z'));
    EXPECT_EQ(g.Forme(kIndicatif, 0, 1), std::string(38, 'a')) << "the next person is untouched";
    g.FixeTitre(std::string(100, 'u'));
    EXPECT_EQ(g.Titre(), std::string(76, 'u'));
}

TEST(FicheConjugaison, EncodeDecodeAllerRetour) {
    const FicheConjugaison claire = Lever();
    // The index counts from zero, so table n is stored with index n - 1: 10 is table 11 and 159 is
    // table 160.
    for (uint32_t index : {0u, 10u, 159u}) {
        const auto stockee = EncodeFiche(claire, index);
        EXPECT_EQ(std::memcmp(stockee.data(), claire.Octets().data(), 4), 0) << "ending length stored plain";
        EXPECT_EQ(stockee[1943], claire.Octets()[1943]);
        // The range starts at byte 4 and covers 1939 bytes, ending just before byte 1943, which
        // was checked as plain above.
        EXPECT_NE(std::memcmp(stockee.data() + 4, claire.Octets().data() + 4, 1939), 0);
        EXPECT_EQ(DecodeFiche(stockee, index), claire);
        // Decoding with a neighbour's index must not give the record back, so the index used for
        // reading has to be the one used for writing.
        EXPECT_NE(DecodeFiche(stockee, index + 1), claire) << "each table has its own key";
    }
}

TEST(FicheConjugaison, LectureDuFichierEtFichiersAbimes) {
    essais::DossierTemporaire d;
    FicheConjugaison f;
    // At this point the folder has no data file yet, which is a different answer from a file that
    // lacks the table.
    EXPECT_EQ(LitTableau(d.Chemin(), 1, f), Lecture::FichierAbsent);

    std::vector<uint8_t> contenu;
    const FicheConjugaison tables[3] = {Lever(), Payer(), Lever()};
    for (uint32_t i = 0; i < 3; ++i) {
        // Records follow one another without a header, and each one is encoded with its own
        // position in the file.
        const auto s = EncodeFiche(tables[i], i);
        contenu.insert(contenu.end(), s.begin(), s.end());
    }
    contenu.resize(contenu.size() - 100);  // the third record is cut short
    std::filesystem::create_directory(d / "razuvir");  // found whatever its case
    essais::EcritFichier(d / "razuvir/RAZUVIR.005", contenu);

    // Table numbers passed to LitTableau count from 1, so table 2 is the record at index 1.
    ASSERT_EQ(LitTableau(d.Chemin(), 2, f), Lecture::Lue);
    EXPECT_EQ(f, tables[1]);
    const FicheConjugaison avant = f;
    // Table 3 starts inside the file but ends 100 bytes too early, hence a short read. Table 4
    // would start beyond the end, so it counts as outside the file, as do zero and negative
    // numbers.
    EXPECT_EQ(LitTableau(d.Chemin(), 3, f), Lecture::LectureCourte);
    EXPECT_EQ(LitTableau(d.Chemin(), 4, f), Lecture::HorsFichier);
    EXPECT_EQ(LitTableau(d.Chemin(), 0, f), Lecture::HorsFichier);
    EXPECT_EQ(LitTableau(d.Chemin(), -5, f), Lecture::HorsFichier);
    EXPECT_EQ(f, avant) << "a failed read shows nothing new";
}

// Random bytes as records: every operation stays inside its fields.
TEST(FicheConjugaison, DonneesAleatoiresSansDebordement) {
    plateforme::GenerateurC g(77);
    for (int essai = 0; essai < 40; ++essai) {
        FicheConjugaison f;
        // Even trials draw from 40 values starting at 'a' (97 to 136), so no field has a closing
        // zero and reads must stop at the field width. Odd trials draw from all 256 byte values,
        // zeros included.
        for (uint8_t& o : f.Octets()) o = static_cast<uint8_t>(g.rand() % (essai % 2 ? 256 : 40) + (essai % 2 ? 0 : 'a'));
        // Every fourth trial replaces the random ending length with a huge one, negative on
        // multiples of 8 and positive otherwise, so the stem cannot be cut by trusting that
        // number.
        if (essai % 4 == 0) f.FixeLongueurTerminaison(essai % 8 == 0 ? -1000000 : 1000000);
        const ContexteTableau ctx{essai % 20 == 0 ? 29 : 11, essai % 3 == 0, essai % 5 == 0};
        for (int m = 0; m < kNbModes; ++m)
            for (int t = 0; t < NbTemps(Mode(m)); ++t) {
                // The text is built in 40 bytes, closing zero included, so 39 characters is the
                // longest possible cell.
                for (const std::string& c : CellulesTemps(f, ctx, Mode(m), t)) EXPECT_LE(c.size(), 39u);
                const auto cellules = CellulesTemps(f, ctx, Mode(m), t);
                // The result is dropped: the point is that splitting and comparing random cells
                // runs to its end.
                TextesTemps(cellules, "ABC", ctx.numero);
            }
        EtatConjugaison etat;
        etat.fiche = f;
        etat.FixeVerbe(std::string(30, static_cast<char>('A' + essai % 26)));
        etat.FixePremierTableau(ctx.numero);
        etat.FixeSecondTableau(essai % 2 ? 24 : 12);
        // Odd trials select the second spelling, which puts table 24 in use; even trials stay on
        // the first table, 29 or 11.
        etat.secondeGraphie = essai % 2;
        AppliqueAuVerbe(etat);
        // Limits are the full field widths, 77 and 38, not 76 and 37, because a field that is not
        // rewritten may still lack its closing zero.
        EXPECT_LE(etat.fiche.Titre().size(), 77u);
        for (int m = 0; m < kNbModes; ++m) EXPECT_LE(etat.fiche.Forme(Mode(m), 0, 0).size(), 38u);
    }
}

// --- Texts of the persons ----------------------------------------------------------------------

TEST(FormatePersonne, PronomsElisionsEtFormesAbsentes) {
    // Persons run from 0 for "je" to 5 for "ils". The table number matters as well as the grammar:
    // with 30 and 110 the third person singular is written "on s'" instead of "il".
    struct Cas {
        const char* forme;
        int numero;
        bool pronominal;
        bool variable;
        Mode mode;
        int personne;
        const char* attendu;
    };
    // A vowel turns "je" into "j'" and "me" into "m'", but "hais" keeps the full "je". "Nous" and
    // "vous" are shortened to "ns" and "vs", and doubled for a pronominal verb. The imperative
    // puts the pronoun after the form, and "-" stands alone for an absent form, with no pronoun.
    // With an invariable participle, "plu, e" loses all from the comma on.
    const Cas cas[] = {
        {"aime", 10, false, true, kIndicatif, 0, "j'aime"},
        {"chante", 10, false, true, kIndicatif, 0, "je chante"},
        {"hais", 10, false, true, kIndicatif, 0, "je hais"},
        {"aimes", 10, false, true, kIndicatif, 1, "tu aimes"},
        {"aimons", 10, false, true, kConditionnel, 3, "ns aimons"},
        {"aiment", 10, false, true, kIndicatif, 5, "ils aiment"},
        {"aime", 10, true, true, kIndicatif, 0, "je m'aime"},
        {"lave", 10, true, true, kIndicatif, 0, "je me lave"},
        {"aimes", 10, true, true, kIndicatif, 1, "tu t'aimes"},
        {"lave", 10, true, true, kIndicatif, 2, "il se lave"},
        {"aimons", 10, true, true, kIndicatif, 3, "ns ns aimons"},
        {"lavez", 10, true, true, kIndicatif, 4, "vs vs lavez"},
        {"aiment", 10, true, true, kIndicatif, 5, "ils s'aiment"},
        {"lavent", 10, true, true, kIndicatif, 5, "ils se lavent"},
        {"aime", 10, false, true, kSubjonctif, 0, "que j'aime"},
        {"aimes", 10, false, true, kSubjonctif, 1, "que tu aimes"},
        {"aime", 10, false, true, kSubjonctif, 2, "qu'il aime"},
        {"aimions", 10, false, true, kSubjonctif, 3, "que ns aimions"},
        {"aiment", 10, false, true, kSubjonctif, 5, "qu'ils aiment"},
        {"lave", 10, true, true, kSubjonctif, 2, "qu'il se lave"},
        {"faille", 30, false, true, kSubjonctif, 2, "qu'on s'faille"},
        {"faut", 110, false, true, kIndicatif, 2, "on s'faut"},
        {"faut", 110, false, true, kIndicatif, 1, "tu faut"},
        {"lave", 10, true, true, kImperatif, 0, "lave-toi"},
        {"lavons", 10, true, true, kImperatif, 1, "lavons-nous"},
        {"lavez", 10, true, true, kImperatif, 2, "lavez-vous"},
        {"aime", 10, false, true, kImperatif, 0, "aime"},
        {"-", 10, false, true, kImperatif, 0, "-"},
        {"-", 10, true, true, kImperatif, 1, "-"},
        {"entre-tue", 10, false, true, kIndicatif, 2, "-"},
        {"-", 10, false, true, kIndicatif, 3, "-"},
        {"aimant", 10, true, true, kParticipePresent, 0, "s'aimant"},
        {"lavant", 10, true, true, kParticipePresent, 0, "se lavant"},
        {"laver", 10, true, true, kInfinitif, 0, "se laver"},
        {"laver", 10, false, true, kInfinitif, 0, "laver"},
        {"plu, e", 10, false, false, kParticipePasse, 0, "plu"},
        {"aim\xE9, e", 10, false, true, kParticipePasse, 0, "aim\xE9, e"},
    };
    // The braces build the context in the order table number, pronominal, variable participle; two
    // of the three are bool, so swapping them would still compile.
    for (const Cas& c : cas)
        EXPECT_EQ(FormatePersonne(c.forme, {c.numero, c.pronominal, c.variable}, c.mode, c.personne), c.attendu)
            << c.forme << " mode " << c.mode << " person " << c.personne;

    // The 40-byte work buffer: a long pronominal subjunctive is cut at 39 characters.
    const std::string longue(37, 'b');
    // "que je me " takes 10 characters and the form 37, 47 in all, so 29 of the form's letters
    // remain.
    EXPECT_EQ(FormatePersonne(longue, {10, true, true}, kSubjonctif, 0), ("que je me " + longue).substr(0, 39));
}

TEST(FormatePersonne, DrapeauxDuTableau) {
    // Both ways of writing the reflexive pronoun count: an elided "S'" and a "(SE)" in brackets.
    EXPECT_TRUE(EstPronominal("S'ASSEOIR"));
    EXPECT_TRUE(EstPronominal("(SE) LAVER"));
    EXPECT_FALSE(EstPronominal("AIMER"));
    struct Cas {
        std::vector<std::string> lignes;
        bool variable;
    };
    // One line with "p.inv" is enough to make the participle invariable, wherever it stands among
    // the four. An empty line ends the reading, so the first case stays variable although its
    // second line holds the mark.
    const Cas cas[] = {
        {{"", "*PLAIRE* v. p.inv"}, true},
        {{"*PLAIRE* v. p.inv"}, false},
        {{"*PLAIRE* v. tr."}, true},
        {{"*PLU* n.", "*PLAIRE* v. p.inv", "*X* v. tr."}, false},
        {{"a", "b", "c", "p.inv"}, false},
        {{"a", "b", "c", "d"}, true},
    };
    for (const Cas& c : cas) EXPECT_EQ(ParticipeVariable(c.lignes), c.variable) << c.lignes[0];
}

// --- Searched form and the labels of a tense ---------------------------------------------------

TEST(FormeCherchee, TexteDUnLibelle) {
    struct Cas {
        std::string libelle;
        const char* forme;
        int tableau;
        bool attendu;
    };
    // The searched form is in capitals without accents and must equal the whole word once pronouns
    // and a trailing " ou " are set aside: AIMON does not match "aimons". "aimé, e" answers to
    // both AIME and AIMEE. "dissous, oute" answers to DISSOUTE with table 116 but not with table
    // 10. An empty search matches nothing.
    const Cas cas[] = {
        {"j'aime", "AIME", 10, true},
        {"que je me lave", "LAVE", 10, true},
        {"qu'il aime", "AIME", 10, true},
        {"ns aimons", "AIMONS", 10, true},
        {"ns aimons", "AIMON", 10, false},
        {"paie ou ", "PAIE", 24, true},
        {"lave-toi", "LAVE", 10, true},
        {W("j'ai été"), "ETE", 10, true},
        {W("aimé, e"), "AIMEE", 10, true},
        {W("aimé, e"), "AIME", 10, true},
        {"dissous, oute", "DISSOUTE", 116, true},
        {"dissous, oute", "DISSOUTE", 10, false},
        {"dissous, oute", "DISSOUS", 95, true},
        {"aime", "", 10, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(FormeCherchee(c.libelle, c.forme, c.tableau), c.attendu) << c.libelle << " / " << c.forme;
}

TEST(FormeCherchee, DeuxFormesUnSeulOu) {
    // Cells 0, 1 and 5 hold two spellings, cell 3 is empty, and the rest hold one.
    const std::array<std::string, 6> cellules = {"je paie_paye", "tu paies_payes", "il paie", "", "vs payez", "ils paient_payent"};
    // Each cell is split at the underscore into two texts that can be set in bold separately, plus
    // a full text for the tooltip. The tooltip has " ou " for each double cell, even where the
    // visible text leaves it out.
    const auto t = TextesTemps(cellules, "PAYES", 24);
    EXPECT_EQ(t[0].premier, "je paie ou ");
    EXPECT_EQ(t[0].second, "paye");
    EXPECT_EQ(t[0].bulle, "je paie ou paye");
    EXPECT_EQ(t[1].premier, "tu paies") << "only the first cell with two forms shows \" ou \"";
    EXPECT_EQ(t[1].bulle, "tu paies ou payes");
    // PAYES equals only the second spelling of this cell, so the bold falls on that half alone.
    EXPECT_TRUE(t[1].secondGras);
    EXPECT_FALSE(t[1].premierGras);
    EXPECT_EQ(t[2].premier, "il paie");
    // With a single spelling the second text is one space, not an empty string, and the tooltip
    // does not include it.
    EXPECT_EQ(t[2].second, " ");
    EXPECT_EQ(t[2].bulle, "il paie");
    EXPECT_TRUE(t[3].vide);
    EXPECT_EQ(t[5].bulle, "ils paient ou payent");
}

// --- Applying a model ------------------------------------------------------------------------

std::string Applique(EtatConjugaison& etat, const FicheConjugaison& modele, int premier, const std::string& verbe) {
    // Puts the model in the state, then applies it to the verb; the converted record is left in
    // etat.fiche and the new stem is returned. Clearing secondeGraphie makes the first table the
    // one in use. The verb must not have a table of its own, or the expectation below fails.
    // participeVariable is left as the caller set it.
    etat.fiche = modele;
    etat.FixePremierTableau(premier);
    etat.secondeGraphie = false;
    etat.FixeVerbe(verbe);
    const ResultatApplication r = AppliqueAuVerbe(etat);
    EXPECT_FALSE(r.tableauPropre);
    return etat.nouveauRadical;
}

TEST(AppliqueModele, EOuvertDuTableau11) {
    EtatConjugaison etat;
    // The model's ending length of 2 is taken off "SEMER", which leaves "sem" in small letters.
    EXPECT_EQ(Applique(etat, Lever(), 11, "SEMER"), "sem");
    const FicheConjugaison& f = etat.fiche;
    EXPECT_EQ(f.Titre(), W("LEVER appliqué à SEMER"));
    for (int p = 0; p < 6; ++p) {
        // Three bytes hold "sèm", so an accented letter counts as one byte in the record. With
        // table 11 the stem's "e" opens in all six persons of the future and the conditional:
        // "lèverai" becomes "sèmerai".
        EXPECT_EQ(f.Forme(kIndicatif, 2, p).substr(0, 3), W("sèm")) << "futur " << p;
        EXPECT_EQ(f.Forme(kConditionnel, 0, p).substr(0, 3), W("sèm")) << p;
        EXPECT_EQ(f.Forme(kIndicatif, 1, p).substr(0, 3), "sem") << "imparfait " << p;
    }
    EXPECT_EQ(f.Forme(kIndicatif, 0, 0), W("sème"));
    // In the present only the persons with a silent ending open the "e"; "nous" and "vous" keep
    // the plain stem.
    EXPECT_EQ(f.Forme(kIndicatif, 0, 3), "semons");
    EXPECT_EQ(f.Forme(kIndicatif, 0, 5), W("sèment"));
    EXPECT_EQ(f.Forme(kSubjonctif, 0, 3), "semions");
    EXPECT_EQ(f.Forme(kImperatif, 0, 0), W("sème"));
    EXPECT_EQ(f.Forme(kImperatif, 0, 1), "semons");
    EXPECT_EQ(f.Forme(kParticipePresent, 0, 0), "semant");
    EXPECT_EQ(f.Forme(kParticipePasse, 0, 0), W("semé, e"));
    EXPECT_EQ(f.Infinitif(), "semer");
}

TEST(AppliqueModele, EOuvertDuTableau12) {
    // The ending length of 2 leaves "céd", whose "é" becomes "è" in the present but not in the
    // future.
    Modele m{W("CÉDER"), W("céder"), 2, {}, {}, {}, {W("cède"), W("cédons"), W("cédez")}, W("cédant"), {W("cédé, e"), ""}};
    m.indicatif[0] = {W("cède"), W("cèdes"), W("cède"), W("cédons"), W("cédez"), W("cèdent")};
    m.indicatif[2] = {W("céderai"), W("céderas"), W("cédera"), W("céderons"), W("céderez"), W("céderont")};
    EtatConjugaison etat;
    EXPECT_EQ(Applique(etat, Construit(m), 12, W("ACCÉLÉRER")), W("accélér"));
    // Only the last "é" of the stem opens: "accélér" gives "accélère", and the first "é" stays as
    // it is.
    EXPECT_EQ(etat.fiche.Forme(kIndicatif, 0, 0), W("accélère"));
    EXPECT_EQ(etat.fiche.Forme(kIndicatif, 0, 4), W("accélérez"));
    EXPECT_EQ(etat.fiche.Forme(kIndicatif, 2, 0), W("accélérerai")) << "table 12 leaves the futur alone";
    EXPECT_EQ(etat.fiche.Forme(kImperatif, 0, 0), W("accélère"));
}

TEST(AppliqueModele, DeuxFormesDuTableau24) {
    EtatConjugaison etat;
    // Taking 3 letters off "BALAYER" leaves "bala". With table 24 the stem is put before both
    // halves, so "paie_paye" gives "balaie" and "balaye", still joined by the underscore.
    Applique(etat, Payer(), 24, "BALAYER");
    EXPECT_EQ(etat.fiche.Forme(kIndicatif, 0, 0), "balaie_balaye");
    EXPECT_EQ(etat.fiche.Forme(kIndicatif, 0, 5), "balaient_balayent");
    EXPECT_EQ(etat.fiche.Forme(kImperatif, 0, 0), "balaie_balaye");
    EXPECT_EQ(etat.fiche.Forme(kIndicatif, 0, 3), "balayons");
    EXPECT_EQ(etat.fiche.Forme(kParticipePresent, 0, 0), "balayant");
    // Any other table copies the endings as they are.
    Applique(etat, Payer(), 23, "BALAYER");
    // Only the leading "pa" is replaced here, so the second spelling keeps the model's stem:
    // "bala" followed by "ie_paye".
    EXPECT_EQ(etat.fiche.Forme(kIndicatif, 0, 0), "balaie_paye");
}

TEST(AppliqueModele, ParticipesDesTableaux92Et93) {
    // The stem is "jo", so the participle's ending is "int, e". CEINDRE less 5 letters is "ce",
    // which gives "ceint".
    Modele m{"JOINDRE", "joindre", 5, {}, {}, {}, {"joins", "joignons", "joignez"}, "joignant", {"joint, e", ""}};
    m.indicatif[0] = {"joins", "joins", "joint", "joignons", "joignez", "joignent"};
    struct Cas {
        int tableau;
        std::string verbe;
        std::string participe;
    };
    // Tables 92 and 93 write the feminine in full for verbs with a listed ending: "po" with "int,
    // e" becomes "point, pointe". Table 91 and ASTREINDRE keep the short ", e".
    const Cas cas[] = {
        {93, "POINDRE", "point, pointe"}, {93, "OINDRE", "oint, ointe"}, {92, "CEINDRE", "ceint, ceinte"},
        {92, "FEINDRE", "feint, feinte"}, {92, "TEINDRE", "teint, teinte"}, {91, "POINDRE", "point, e"},
        // A prefixed verb keeps its beginning in both forms; ASTREINDRE matches none of the endings.
        {92, "ENCEINDRE", "enceint, enceinte"}, {92, W("DÉTEINDRE"), W("déteint, déteinte")},
        {92, "ASTREINDRE", "astreint, e"}, {93, "REJOINDRE", "rejoint, rejointe"},
        {93, "APPOINDRE", "appoint, appointe"},
    };
    for (const Cas& c : cas) {
        EtatConjugaison etat;
        Applique(etat, Construit(m), c.tableau, c.verbe);
        EXPECT_EQ(etat.fiche.Forme(kParticipePasse, 0, 0), c.participe) << c.verbe << " " << c.tableau;
    }
    // A feminine longer than its mark becomes ", e"; an invariable participle is cut at the comma.
    m.passe[0] = "joint, ointe";
    // "joint, ointe" less "jo" leaves "int, ointe". Put after "adjo", its masculine gives
    // "adjoint", and the long feminine shrinks to the mark.
    EtatConjugaison etat;
    Applique(etat, Construit(m), 90, "ADJOINDRE");
    EXPECT_EQ(etat.fiche.Forme(kParticipePasse, 0, 0), "adjoint, e");
    EtatConjugaison inv;
    // A new state takes the participle as variable, so the invariable case has to be set before
    // the model is applied.
    inv.participeVariable = false;
    Applique(inv, Construit(m), 90, "ADJOINDRE");
    EXPECT_EQ(inv.fiche.Forme(kParticipePasse, 0, 0), "adjoint");
}

TEST(AppliqueModele, SansChangement) {
    struct Cas {
        int tableau;
        std::string verbe;
    };
    // The record must come back equal in full, title included. A verb that is the model itself
    // changes nothing, whatever its case or accents, and neither do tables 29, 63 and 112, even
    // for another verb.
    const Cas cas[] = {{11, "LEVER"}, {11, "lever"}, {11, W("LÈVER")}, {29, "SEMER"}, {63, "SEMER"}, {112, "SEMER"}};
    for (const Cas& c : cas) {
        EtatConjugaison etat;
        Applique(etat, Lever(), c.tableau, c.verbe);
        EXPECT_EQ(etat.fiche, Lever()) << c.verbe << " " << c.tableau;
    }
    // A long title is cut at 76 characters.
    FicheConjugaison f = Lever();
    f.FixeTitre(std::string(70, 'T'));
    // The call still returns true when the title does not fit: 70 letters leave room for 6 more,
    // which are " appli".
    EXPECT_TRUE(AppliqueModele(f, {"SEMER", "sem", 11, 11, true}));
    EXPECT_EQ(f.Titre(), std::string(70, 'T') + " appli");
}

TEST(AppliqueModele, VerbesAyantLeurTableau) {
    struct Cas {
        std::string verbe;
        std::optional<int> tableau;
    };
    // A reflexive "SE" or "S'" is skipped before the comparison, but accents count: DECROÎTRE
    // without its first accent has no table. The match is on the verb and not on its ending, so
    // AFFICHER and ENFICHER do not pick up FICHER's table.
    const Cas cas[] = {
        {"CONTREFICHE", 3},   {"SE CONTREFICHER", 3}, {"FICHER", 37},        {"ENTREVOIR", 89},
        {"REVOIR", 99},       {W("DÉCROÎTRE"), 142},  {W("RECROÎTRE"), 147}, {W("ÉQUIVALOIR"), 32},
        {"REMOUDRE", 160},    {W("ÉMOUDRE"), 119},    {"AUTODISSOUDRE", 115}, {"DISSOUDRE", 116},
        {W("DÉPLAIRE"), 157}, {"CRAINDRE", 159},      {"CONTRAINDRE", 114},  {"AIMER", std::nullopt},
        {W("DECROÎTRE"), std::nullopt}, {"AFFICHER", std::nullopt}, {"ENFICHER", std::nullopt},
        {"CONTREDIRE", std::nullopt},   {"S'ENFUIR", 8},            {W("SE DÉPLAIRE"), 157},
    };
    for (const Cas& c : cas) EXPECT_EQ(TableauPropre(c.verbe), c.tableau) << c.verbe;

    EtatConjugaison etat;
    etat.fiche = Lever();
    etat.FixeVerbe("CONTREFICHE");
    etat.FixePremierTableau(37);
    // Table 37 is in the state, but CONTREFICHE has table 3 of its own. The model is then not
    // applied; the number comes back in the result, and both the record and the state stay as they
    // were.
    const ResultatApplication r = AppliqueAuVerbe(etat);
    EXPECT_TRUE(r.tableauPropre);
    EXPECT_EQ(r.tableau, 3);
    EXPECT_EQ(etat.fiche, Lever());
    EXPECT_EQ(etat.PremierTableau(), 37) << "the state's numbers do not change";
}

TEST(AppliqueModele, BoutonAppliquer) {
    // The offer depends on all five values; each line below changes one of them and loses it. A
    // title that already names the verb, table 63 and print mode 1 are among the reasons.
    EXPECT_TRUE(OffreAppliquer("LEVER", "SEMER", false, 11, 0));
    EXPECT_FALSE(OffreAppliquer("VERBE SEMER", "SEMER", false, 11, 0));
    EXPECT_FALSE(OffreAppliquer("LEVER", "SEMER", true, 11, 0));
    EXPECT_FALSE(OffreAppliquer("LEVER", "SEMER", false, 63, 0));
    EXPECT_FALSE(OffreAppliquer("LEVER", "SEMER", false, 11, 1));
    // The "&" marks the letter after it as the keyboard shortcut in a Windows caption.
    EXPECT_EQ(LegendeAppliquer("SEMER"), "&Appliquer au verbe : SEMER");
}

// --- Entry points and searches -----------------------------------------------------------------

TEST(Conjugue, GraphiesDesVerbesAccentues) {
    struct Cas {
        std::string verbe, premiere, seconde;
    };
    // For these few verbs the first spelling drops the accent and the second has it, whichever one
    // is given. Only the whole infinitive is recognised: ASSENERA, like any ordinary verb, comes
    // back unchanged from both.
    const Cas cas[] = {
        {W("ASSÉNER"), "ASSENER", W("ASSÉNER")},   {"ASSENER", "ASSENER", W("ASSÉNER")},
        {W("LISÉRER"), "LISERER", W("LISÉRER")},   {W("RECÉLER"), "RECELER", W("RECÉLER")},
        {"RECEPER", "RECEPER", W("RECÉPER")},      {W("RENGRÉNER"), "RENGRENER", W("RENGRÉNER")},
        {"RENGRENER", "RENGRENER", W("RENGRÉNER")}, {"ASSENERA", "ASSENERA", "ASSENERA"},
        {"AIMER", "AIMER", "AIMER"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(VerbePremiereGraphie(c.verbe), c.premiere) << c.verbe;
        EXPECT_EQ(VerbeSecondeGraphie(c.verbe), c.seconde) << c.verbe;
    }
}

TEST(ChercheParNumero, NumerosRefuses) {
    // Some refused numbers, such as 3, 32, 89, 99, 119, 142, 147 and 160, are ones TableauPropre
    // returns for certain verbs. They can thus be reached through a verb but not by typing the
    // number.
    for (int n : {-1, 0, 3, 9, 26, 32, 34, 38, 39, 55, 59, 65, 69, 86, 89, 99, 113, 119, 131, 142, 147, 150, 160, 999})
        EXPECT_TRUE(NumeroRefuse(n)) << n;
    // Many of these are direct neighbours of refused numbers, such as 60 next to 59 or 25 and 27
    // around 26, so a limit that is off by one would show.
    for (int n : {1, 2, 10, 25, 27, 31, 35, 37, 40, 54, 60, 64, 70, 85, 90, 98, 100, 112, 120, 130, 132, 141, 143, 146})
        EXPECT_FALSE(NumeroRefuse(n)) << n;
}

TEST(ChercheParForme, MessagesEtBoutons) {
    auto existe = [](std::string_view f) { return f != "XYZ"; };
    // The table number stands between asterisks at the end of a line, and four digits hold two
    // numbers: *1112* means 11 and 12. Noun and adjective lines have none.
    std::map<std::string, std::vector<std::string>> definitions = {
        {"AIMABLE", {"*AIMABLE* adj.", "", "", ""}},
        {"SEME", {"*SEMER* v. tr. *11*", "*SEMER* v. tr. *11*", "", ""}},
        {"PAIE", {"*PAIE* n.f.", "*PAYER* v. *24*"}},
        {"ASSENE", {"*ASSENER* v. *1112*"}},
        {"TEINT", {"*TEINT* n.m.", "*TEINDRE* v. *92*", "*TEINTER* v. *10*"}},
        {"TROP", {"*A* v. *1011*", "*B* v. *2021*", "*C* v. *30*", "*D* v. *40*", "*E* v. *50*"}},
    };
    // Looking up a word that is not in the map gives an empty list, since operator[] creates the
    // entry.
    auto lignes = [&](std::string_view f) { return definitions[std::string(f)]; };

    RechercheForme r = ChercheParForme("XYZ", existe, lignes);
    EXPECT_EQ(r.issue, RechercheForme::Issue::Inconnu);
    EXPECT_EQ(r.message, "°xyz° est inconnu !");

    r = ChercheParForme("AIMABLE", existe, lignes);
    EXPECT_EQ(r.issue, RechercheForme::Issue::PasVerbe);
    EXPECT_EQ(r.message, "«AIMABLE» n'est pas une forme verbale d'un verbe régulier !");

    r = ChercheParForme("SEME", existe, lignes);  // a repeated line is read once
    EXPECT_EQ(r.issue, RechercheForme::Issue::Direct);
    EXPECT_EQ(r.boutons[0].tableau, 11);
    EXPECT_EQ(r.boutons[0].legende, "Tableau 11");
    EXPECT_EQ(r.boutons[0].verbe, "SEMER");
    // A button without a table stays inactive, and its caption is left without a number.
    EXPECT_FALSE(r.boutons[1].actif);
    EXPECT_EQ(r.boutons[1].legende, "Tableau ");

    // The noun line has no number and is passed over, so only one table remains and it can be
    // opened without a choice.
    r = ChercheParForme("PAIE", existe, lignes);
    EXPECT_EQ(r.issue, RechercheForme::Issue::Direct);
    EXPECT_EQ(r.boutons[0].verbe, "PAYER");

    // A single line with two numbers fills two buttons with the same verb, so the user has to
    // choose between the spellings.
    r = ChercheParForme("ASSENE", existe, lignes);
    EXPECT_EQ(r.issue, RechercheForme::Issue::Choix);
    EXPECT_EQ(r.boutons[0].tableau, 11);
    EXPECT_EQ(r.boutons[1].tableau, 12);
    EXPECT_EQ(r.boutons[1].verbe, "ASSENER");
    EXPECT_EQ(r.dernierPremier, 11);
    EXPECT_EQ(r.dernierSecond, 12);

    // Buttons follow the order of the lines, 92 before 10, and each keeps the verb of its own
    // line.
    r = ChercheParForme("TEINT", existe, lignes);
    EXPECT_EQ(r.issue, RechercheForme::Issue::Choix);
    EXPECT_EQ(r.boutons[0].verbe, "TEINDRE");
    EXPECT_EQ(r.boutons[1].verbe, "TEINTER");
    EXPECT_EQ(r.boutons[1].legende, "Tableau 10");
    EXPECT_FALSE(r.boutons[2].actif);

    // More numbers than buttons: the third button takes the last one; line 5 is never read.
    r = ChercheParForme("TROP", existe, lignes);
    EXPECT_EQ(r.boutons[0].tableau, 10);
    EXPECT_EQ(r.boutons[1].tableau, 11);
    EXPECT_EQ(r.boutons[2].tableau, 40);
    EXPECT_EQ(r.boutons[2].verbe, "D");
    EXPECT_EQ(r.dernierPremier, 40);

    EtatConjugaison etat;
    // The chosen number becomes the state's first table, even though 11 was the second number on
    // its line, and the button's verb is copied with it.
    ChoisitBouton(etat, r.boutons[1]);
    EXPECT_EQ(etat.PremierTableau(), 11);
    EXPECT_EQ(etat.verbe, "A");
}

// An install folder whose data file holds tables 1 to 12: "payer" everywhere but table 11, "lever".
class DossierConjugaison {
public:
    DossierConjugaison() {
        std::vector<uint8_t> contenu;
        for (uint32_t i = 0; i < 12; ++i) {
            // Index 10 is table 11, and the same index must go to EncodeFiche for the record to
            // decode.
            const auto s = EncodeFiche(i == 10 ? Lever() : Payer(), i);
            contenu.insert(contenu.end(), s.begin(), s.end());
        }
        std::filesystem::create_directory(d_ / "Razuvir");
        essais::EcritFichier(d_ / "Razuvir/Razuvir.005", contenu);
    }
    const std::string& Chemin() const { return d_.Chemin(); }

private:
    // Held as a member so that the folder is there for each read a test makes, not just during the
    // constructor.
    essais::DossierTemporaire d_;
};

TEST(AfficheTableau, BoutonsModeEtFichierAbsent) {
    DossierConjugaison d;
    EtatConjugaison etat;
    // The arbitration program's call: table 10, print mode, which later calls keep.
    AffichageTableau a = PrepareTableau(etat, d.Chemin(), 10, false, false, false, 1);
    ASSERT_TRUE(a.vue);
    EXPECT_FALSE(a.vue->offreAppliquer);
    EXPECT_EQ(a.vue->titre, "PAYER");
    // The times are in one flat list across the modes: 0 is the present indicative and 10 the past
    // participle.
    EXPECT_EQ(a.vue->temps[0][0].premier, "je paie ou ");
    EXPECT_EQ(a.vue->temps[0][0].second, "paye");
    EXPECT_EQ(a.vue->temps[10][0].premier, W("payé, e"));
    // Sets the verb and its table in the state and returns the number to open; it does not load
    // the record, which PrepareTableau does.
    const int t = PrepareConjugue(etat, "SEMER", 11, false, {});
    a = PrepareTableau(etat, d.Chemin(), t, false, false, false, etat.modeAffichage);
    // SEMER differs from the model LEVER, so the button would be offered, but the state still
    // holds print mode from the first call. Passing 0 below brings it back.
    EXPECT_FALSE(a.vue->offreAppliquer);

    a = PrepareTableau(etat, d.Chemin(), t, false, false, false, 0);
    ASSERT_TRUE(a.vue);
    EXPECT_TRUE(a.vue->offreAppliquer);
    EXPECT_EQ(a.vue->legendeAppliquer, "&Appliquer au verbe : SEMER");

    // Loading only reads; a missing file or a table past the end shows nothing.
    EXPECT_FALSE(PrepareTableau(etat, d.Chemin(), 11, false, false, true, 0).vue);
    EXPECT_EQ(etat.fiche, Lever());
    // The file holds 12 records, so table 13 lies past its end; the record loaded before stays in
    // the state.
    EXPECT_EQ(PrepareTableau(etat, d.Chemin(), 13, false, false, false, 0).lecture, Lecture::HorsFichier);
    EXPECT_EQ(etat.fiche, Lever());
    essais::DossierTemporaire vide;
    a = PrepareTableau(etat, vide.Chemin(), 11, false, true, false, 0);
    EXPECT_EQ(a.lecture, Lecture::FichierAbsent);
    EXPECT_FALSE(a.vue);
}

TEST(AfficheTableau, FormeAUnTableauOuverteAppliqueeASonVerbe) {
    DossierConjugaison d;
    EtatConjugaison etat;
    auto existe = [](std::string_view) { return true; };
    auto lignes = [](std::string_view) { return std::vector<std::string>{"*SEMER* v. tr. *11*"}; };
    // The searched form has to be in the state before the view is built, since that is what
    // decides which forms are bold.
    etat.FixeFormeCherchee("SEME");
    const RechercheForme r = ChercheParForme("SEME", existe, lignes);
    ASSERT_EQ(r.issue, RechercheForme::Issue::Direct);
    ChoisitBouton(etat, r.boutons[0]);
    // The model must be loaded before it is applied, because AppliqueAuVerbe rewrites the record
    // already in the state.
    EXPECT_FALSE(PrepareTableau(etat, d.Chemin(), etat.PremierTableau(), false, false, true, 0).vue);
    const ResultatApplication app = AppliqueAuVerbe(etat);
    ASSERT_FALSE(app.tableauPropre);
    // The first flag shows the record held in the state. Reading table 11 from the file again
    // would bring back plain LEVER and lose the applied forms.
    const AffichageTableau a = PrepareTableau(etat, d.Chemin(), app.tableau, true, true, false, 0);
    ASSERT_TRUE(a.vue);
    EXPECT_EQ(a.vue->titre, W("LEVER appliqué à SEMER"));
    EXPECT_FALSE(a.vue->offreAppliquer);
    EXPECT_EQ(a.vue->temps[0][0].premier, W("je sème"));
    // "sème" matches SEME because accents and case are ignored. "tu sèmes" has one letter more and
    // stays plain.
    EXPECT_TRUE(a.vue->temps[0][0].premierGras);
    EXPECT_FALSE(a.vue->temps[0][1].premierGras);
    // Entry 4 is the present subjunctive, after the four indicative tenses; entry 7 is the
    // imperative, whose forms have no pronoun.
    EXPECT_TRUE(a.vue->temps[4][2].premierGras) << W("qu'il sème");
    EXPECT_EQ(a.vue->temps[7][0].premier, W("sème"));
}

TEST(AfficheTableau, ConjugueEtConjugue2) {
    EtatConjugaison etat;
    // The first spelling is stored without its accent even when the caller gives one; the call
    // below with true stores the accented spelling.
    EXPECT_EQ(PrepareConjugue(etat, W("ASSÉNER"), 11, false, {}), 11);
    EXPECT_EQ(etat.verbe, "ASSENER");
    EXPECT_EQ(etat.TableauEnUsage(), 11);
    EXPECT_EQ(PrepareConjugue(etat, "ASSENER", 12, true, {}), 12);
    EXPECT_EQ(etat.verbe, W("ASSÉNER"));
    // The second call sets only the second table, so both numbers are kept and the spelling flag
    // decides which is in use.
    EXPECT_EQ(etat.PremierTableau(), 11);
    EXPECT_EQ(etat.TableauEnUsage(), 12);
    // The view covers 22 of the 26 letters and has no zero at its end, so the length must come
    // from the view.
    PrepareConjugue(etat, std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 22), 1, false, {});
    EXPECT_EQ(etat.verbe, "ABCDEFGHIJKLMNOPQRSTU") << "22 bytes without a zero are cut at 21";
    EXPECT_FALSE(etat.secondeGraphie);
}

// Conjugue and Conjugue2 take the definition lines of their own verb (looked up without accents),
// whatever a search left: the participle agrees or not by that verb alone.
TEST(AfficheTableau, ConjugueLitLesLignesDeSonVerbe) {
    DossierConjugaison d;
    EtatConjugaison etat;
    // Keeps each word looked up, in order, so the test can check both the spelling asked for and
    // the number of lookups.
    std::vector<std::string> demandes;
    auto lignes = [&](std::string_view mot) {
        demandes.emplace_back(mot);
        if (mot == "SOURIRE") return std::vector<std::string>{"*sourire* v. intr. (conj. *11*) p.inv.", "*sourire* n.m."};
        if (mot == "ETRE") return std::vector<std::string>{W("*être* v. intr. p.inv.")};
        return std::vector<std::string>{W("*semer* v. tr. (conj. *11*).")};
    };
    const struct {
        const char* verbe;
        bool seconde;
        std::string participe;
    } cas[] = {{"SOURIRE", false, W("levé")}, {"SEMER", false, W("levé, e")}, {"SOURIRE", true, W("levé")},
               {"\xCA" "TRE", false, W("levé")}, {"SEMER", true, W("levé, e")}};
    for (const auto& c : cas) {
        // What an earlier search left in the state.
        etat.lignesDefinition.fill("*autre* v. tr. p.inv.");
        // The lines left over all say "p.inv", so SEMER would wrongly lose its ", e" if they were
        // still read. The participle is LEVER's for every verb, because the model is shown without
        // being applied.
        const int t = PrepareConjugue(etat, c.verbe, 11, c.seconde, lignes);
        const AffichageTableau a = PrepareTableau(etat, d.Chemin(), t, false, false, false, 0);
        ASSERT_TRUE(a.vue);
        EXPECT_EQ(a.vue->temps[10][0].premier, c.participe) << c.verbe;
    }
    // One lookup for each call, with nothing remembered between calls: SOURIRE is asked for twice.
    // The accented verb is looked up as ETRE.
    EXPECT_EQ(demandes, (std::vector<std::string>{"SOURIRE", "SEMER", "SOURIRE", "ETRE", "SEMER"}));
}

TEST(EtatConjugaison, EtatDeLaBibliothequePartageSesTampons) {
    int32_t a = 0, b = 0;
    // The two numbers go not only to the caller's variables but also into the library state, where
    // the next lines read them.
    ExtraitNumConj("*ASSENER* v. *1112*", &a, &b);
    EXPECT_EQ(EtatRuriva().PremierTableau(), 11);
    EXPECT_EQ(EtatRuriva().SecondTableau(), 12);
    EtatRuriva().secondeGraphie = true;
    EXPECT_EQ(EtatRuriva().TableauEnUsage(), 12);
    // The library state outlives this test, so a flag left set would keep table 12 in use for
    // later users of that state.
    EtatRuriva().secondeGraphie = false;

    // Writing straight into the buffer is seen by FormeCherchee, and FixeFormeCherchee below is
    // seen through the buffer: both are views of the same memory. The longest form kept is 21
    // characters.
    std::strcpy(definitions::FormeChercheeRuriva(), "SEME");
    EXPECT_EQ(EtatRuriva().FormeCherchee(), "SEME");
    EtatRuriva().FixeFormeCherchee(std::string(30, 'Q'));
    EXPECT_EQ(std::string(definitions::FormeChercheeRuriva()), std::string(21, 'Q'));

    EtatConjugaison propre;  // a test's own state is apart
    // A new state starts with table 0 and no searched form, and setting its table does not touch
    // the library's 11.
    EXPECT_EQ(propre.PremierTableau(), 0);
    EXPECT_EQ(propre.FormeCherchee(), "");
    propre.FixePremierTableau(5);
    EXPECT_EQ(EtatRuriva().PremierTableau(), 11);
}

}  // namespace
