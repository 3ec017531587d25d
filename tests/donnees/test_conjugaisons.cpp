/*
 * Checks that conjugation tables built from the verbiste XML files are the ones the conjugation
 * library expects. The tests on real data share one result, built once for the suite, and are
 * skipped when the data are absent. They write it as 160 scrambled records, read it back through
 * the library, then apply each verb's table to its stem and compare the forms with those the data
 * give for that verb. The remaining tests need no installed data: they feed faulty XML to the
 * builder, or made-up records to the writer, inside temporary folders.
 */
#include "donnees/conjugaisons.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "outils/caracteres.h"
#include "outils/conjugaison.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"
#include "tests/outils/aides_essais.h"

namespace {

namespace fs = std::filesystem;
using conjugaison::FicheConjugaison;
using conjugaison::Mode;

// Record fields and verb keys are Windows-1252 while the literals here are UTF-8. Cp serves for
// keys and stems passed in, U8 for forms compared with literals or printed in messages.
std::string Cp(std::string_view utf8) { return plateforme::DepuisUtf8(utf8); }
std::string U8(std::string_view cp) { return plateforme::VersUtf8(cp); }

// Turns the raw bytes of a built table into the library's record type, so that its accessors can
// read them. The size in the parameter type stops an array of another length from compiling.
FicheConjugaison Fiche(const std::array<uint8_t, 1944>& octets) {
    FicheConjugaison f;
    std::copy(octets.begin(), octets.end(), f.Octets().begin());
    return f;
}

// The text is cut to kMaxCaracteres first because MajAccent writes into a buffer of fixed size.
std::string Majuscules(const std::string& cp) {
    char tampon[caracteres::kTailleTampon] = {};
    caracteres::MajAccent(cp.substr(0, caracteres::kMaxCaracteres).c_str(), tampon);
    return tampon;
}

// Every form field of a record, the past participle's two lines and the infinitive included.
struct Champ {
    Mode mode;
    int temps;
    int personne;
};
// The number of tenses and persons is asked for each mode, so each triple is a valid argument for
// Forme. A field the library adds is picked up here without a change to the tests.
std::vector<Champ> TousLesChamps() {
    std::vector<Champ> champs;
    for (int m = 0; m < conjugaison::kNbModes; ++m)
        for (int t = 0; t < conjugaison::NbTemps(Mode(m)); ++t)
            for (int p = 0; p < conjugaison::NbPersonnes(Mode(m)); ++p) champs.push_back({Mode(m), t, p});
    return champs;
}

// The verbiste data: the folder the set-up script unpacks, else an installed package.
std::string DossierVerbiste() {
    // The order is the priority: the environment variable comes before the unpacked folder and the
    // installed package.
    std::vector<std::string> candidats;
    if (const char* e = getenv("KB_VERBISTE")) candidats.push_back(e);
    candidats.push_back(std::string(KB_SOURCES) + "/build/release/sources-deb/racine/usr/share/verbiste-0.1");
    candidats.push_back("/usr/share/verbiste-0.1");
    // A candidate counts only if it has both XML files, so a variable pointing at an incomplete
    // folder falls through to the next place.
    for (const std::string& d : candidats)
        if (fs::exists(d + "/conjugation-fr.xml") && fs::exists(d + "/verbs-fr.xml")) return d;
    return "";
}

using essais::DossierTemporaire;

// --- On the real data -------------------------------------------------------------------------

class ConjugaisonsReelles : public ::testing::Test {
protected:
    // Built once because parsing the data is shared work and the tests only read the result. With
    // no data folder, or after a failed build, resultat_ stays null.
    static void SetUpTestSuite() {
        dossier_ = DossierVerbiste();
        if (dossier_.empty()) return;
        std::string erreur;
        auto r = donnees::ConstruitConjugaisons(dossier_, erreur);
        ASSERT_TRUE(r) << erreur;
        resultat_ = std::make_unique<donnees::ResultatConjugaisons>(std::move(*r));
    }
    static void TearDownTestSuite() { resultat_.reset(); }
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, which is why the tests and the two
        // helpers below use resultat_ without a check.
        if (!resultat_) GTEST_SKIP() << "données verbiste absentes (KB_VERBISTE)";
    }

    // Table numbers start at 1 and the vector at 0. A number out of range, 0 included, makes at()
    // throw instead of reading outside the vector.
    static FicheConjugaison Tableau(int n) { return Fiche(resultat_->fiches.at(static_cast<size_t>(n - 1))); }
    // Gives the first table of a verb, or 0, which is no table number, when the verb is unknown.
    static int TableDe(const std::string& verbeUtf8) {
        const auto it = resultat_->tables.find(Cp(verbeUtf8));
        return it == resultat_->tables.end() ? 0 : it->second.premiere;
    }

    static inline std::string dossier_;
    static inline std::unique_ptr<donnees::ResultatConjugaisons> resultat_;
};

// The tables the library names, read back from the scrambled file as the library reads them.
TEST_F(ConjugaisonsReelles, LeFichierEcritRendLesTableauxAttendus) {
    DossierTemporaire d;
    // LitTableau receives only the temporary folder and looks for the file under Razuvir itself,
    // so the file has to be written at this exact path.
    const std::string chemin = d.Chemin() + "/Razuvir/Razuvir.005";
    std::string erreur;
    ASSERT_TRUE(donnees::EcritRazuvir005(chemin, *resultat_, erreur)) << erreur;
    ASSERT_EQ(fs::file_size(chemin), 160u * 1944u);

    struct Cas {
        int numero;
        const char* titre;
        int terminaison;
        Mode mode;
        int temps;
        int personne;
        const char* forme;
    };
    // Modes, tenses and persons count from 0: person 3 of the present is the nous form, finissons.
    // An underscore separates accepted variants (paie_paye) and a lone hyphen marks a form that
    // does not exist. The ending length is what is cut from the infinitive: RENVOYER has 4, which
    // leaves renv, the part shared with renverrai.
    const Cas cas[] = {
        {1, "Verbe AIMER", 2, conjugaison::kIndicatif, 0, 0, "aime"},
        {2, "Verbe FINIR", 2, conjugaison::kIndicatif, 0, 3, "finissons"},
        {3, "Verbe CONTREFICHE (SE)", 1, conjugaison::kParticipePasse, 0, 0, "contrefichu, e"},
        {6, "Verbe RENVOYER", 4, conjugaison::kIndicatif, 2, 0, "renverrai"},
        {8, "Verbe ENFUIR (S')", 2, conjugaison::kParticipePasse, 0, 0, "enfui, e"},
        {10, "Verbe MANGER", 3, conjugaison::kIndicatif, 0, 3, "mangeons"},
        {11, "Verbe LEVER", 2, conjugaison::kIndicatif, 2, 0, "lèverai"},
        {12, "Verbe CÉDER", 2, conjugaison::kSubjonctif, 0, 5, "cèdent"},
        {24, "Verbe PAYER", 3, conjugaison::kIndicatif, 0, 0, "paie_paye"},
        {29, "Verbe ENTRAIDER (S')", 2, conjugaison::kIndicatif, 0, 0, "-"},
        {29, "Verbe ENTRAIDER (S')", 2, conjugaison::kIndicatif, 0, 2, "entraide"},
        {112, "Verbe ENTRAPERCEVOIR (S')", 6, conjugaison::kImperatif, 0, 0, "-"},
        {37, "Verbe FICHE", 1, conjugaison::kInfinitif, 0, 0, "fiche"},
        {38, "Verbe RASSEOIR", 4, conjugaison::kIndicatif, 0, 0, "rassieds_rassois"},
        {63, "Verbe ÊTRE", 4, conjugaison::kParticipePasse, 0, 0, "été"},
        {92, "Verbe PEINDRE", 4, conjugaison::kParticipePasse, 0, 0, "peint, e"},
        {93, "Verbe JOINDRE", 4, conjugaison::kIndicatif, 0, 3, "joignons"},
        {95, "Verbe ABSOUDRE", 4, conjugaison::kParticipePasse, 0, 0, "absous, te"},
        {96, "Verbe RÉSOUDRE", 4, conjugaison::kParticipePasse, 0, 1, "résous, te"},
        {115, "Verbe AUTODISSOUDRE (S')", 4, conjugaison::kParticipePasse, 0, 0, "autodissous, te"},
        {116, "Verbe DISSOUDRE", 4, conjugaison::kParticipePasse, 0, 0, "dissous, te"},
        {142, "Verbe DÉCROÎTRE", 5, conjugaison::kIndicatif, 0, 0, "décroîs"},
        {160, "Verbe REMOUDRE", 3, conjugaison::kParticipePasse, 0, 0, "remoulu, e"},
    };
    for (const Cas& c : cas) {
        FicheConjugaison f;
        ASSERT_EQ(conjugaison::LitTableau(d.Chemin(), c.numero, f), conjugaison::Lecture::Lue);
        // Compares the whole decoded record with the one in memory, so a damaged field outside the
        // few checked below is noticed too.
        EXPECT_EQ(f, Tableau(c.numero)) << c.numero;
        EXPECT_EQ(U8(f.Titre()), c.titre) << c.numero;
        EXPECT_EQ(f.LongueurTerminaison(), c.terminaison) << c.numero;
        EXPECT_EQ(U8(f.Forme(c.mode, c.temps, c.personne)), c.forme) << c.numero;
        // Reflexive verbs are the ones whose title ends with a pronoun in parentheses, so the
        // closing parenthesis gives the expected answer.
        EXPECT_EQ(conjugaison::EstPronominal(f.Titre()), std::string_view(c.titre).ends_with(")")) << c.numero;
    }
}

// The library shows a verb's own table by looking its name up in its own list: every title
// must name the verb whose table it is, at that number, and no model may be taken for one.
TEST_F(ConjugaisonsReelles, LesTitresNommentLesTableauxPropresDeLaBibliotheque) {
    int propres = 0;
    for (int n = 1; n <= donnees::kNbTablesConjugaison; ++n) {
        const std::string titre = Tableau(n).Titre();
        ASSERT_TRUE(titre.starts_with("Verbe ")) << n;
        // "Verbe " takes 6 characters, and a reflexive title is cut before its parenthesis: in
        // "Verbe ENFUIR (S')" the cut is at 12, and 12 - 6 keeps ENFUIR. Without a parenthesis
        // find returns npos, and the count is still large enough to reach the end.
        const std::string verbe = titre.substr(6, titre.find(" (") - 6);
        EXPECT_EQ(verbe, Majuscules(Tableau(n).Infinitif())) << n;
        const std::optional<int> propre = conjugaison::TableauPropre(verbe);
        if (propre) {
            EXPECT_EQ(*propre, n) << U8(titre);
            ++propres;
        }
    }
    // Tables whose name the library does not list are passed over in the loop, so this count is
    // what reveals a title that has dropped out of the match.
    EXPECT_EQ(propres, 49);
}

// The library cuts the verb's stem at (infinitive length - ending length) in every form: each
// form of a table must begin with that stem (11 and 12 put è in it).
TEST_F(ConjugaisonsReelles, ChaqueFormeCommenceParLeRadicalDuModele) {
    const auto champs = TousLesChamps();
    for (int n = 1; n <= donnees::kNbTablesConjugaison; ++n) {
        const FicheConjugaison f = Tableau(n);
        const std::string inf = f.Infinitif();
        const int l = f.LongueurTerminaison();
        // The stem is cut at the infinitive's size minus this length. A negative or too large
        // value would wrap the subtraction below.
        ASSERT_TRUE(l >= 0 && static_cast<size_t>(l) <= inf.size()) << n;
        const std::string radical = inf.substr(0, inf.size() - static_cast<size_t>(l));
        for (const Champ& c : champs) {
            const std::string texte = f.Forme(c.mode, c.temps, c.personne);
            if (texte == "-" || texte.empty()) continue;
            size_t debut = 0;
            for (;;) {
                // Takes the text one variant at a time: paie_paye gives paie, then paye. The min
                // turns npos into the size of the text, which marks the last variant and ends the
                // loop.
                const size_t fin = std::min(texte.find('_', debut), texte.size());
                const std::string forme = texte.substr(debut, fin - debut);
                // A lone hyphen stands for a missing form, so none may appear inside a real one or
                // among its variants.
                EXPECT_EQ(forme.find('-'), std::string::npos) << n << " " << U8(forme);
                // An assertion that stops the test, because the loop below indexes the form over
                // the whole length of the stem.
                ASSERT_GE(forme.size(), radical.size()) << n << " " << U8(forme);
                // An è in place of another letter costs 1 in tables 11 and 12, and any other
                // difference costs 100, against a limit of 1. For LEVER the stem is lev: lèverai
                // differs by one è and passes, while two such changes or one other letter would
                // fail.
                int ecarts = 0;
                for (size_t k = 0; k < radical.size(); ++k)
                    if (forme[k] != radical[k]) ecarts += (n == 11 || n == 12) && forme[k] == Cp("è")[0] ? 1 : 100;
                EXPECT_LE(ecarts, 1) << "tableau " << n << " : " << U8(forme) << " / " << U8(radical);
                if (fin == texte.size()) break;
                debut = fin + 1;
            }
        }
    }
}

// Whether the library's form for a verb is one the data accept: one form of several is enough;
// 12 keeps é in the future and the conditional (alléguerai), where the data give the reformed
// spelling (allèguerai) — both are accepted.
bool Accepte(std::string obtenu, std::string voulu, int n, const Champ& c) {
    if (obtenu == voulu) return true;
    // When the data give an invariable participle without a comma, the library's form may still
    // carry the feminine mark: été accepts "été, e". A wanted form with a comma had to match
    // exactly above.
    if (c.mode == conjugaison::kParticipePasse) {
        // An invariable participle: the definitions' "p.inv" cuts the feminine mark off.
        return voulu.find(',') == std::string::npos && obtenu.starts_with(voulu + ", ");
    }
    // Both sides are folded to é, so that alléguerai and allèguerai compare equal. This is limited
    // to the future and the conditional; elsewhere in table 12 a wrong accent is still an error.
    if (n == 12 && ((c.mode == conjugaison::kIndicatif && c.temps == 2) || c.mode == conjugaison::kConditionnel)) {
        std::replace(obtenu.begin(), obtenu.end(), Cp("è")[0], Cp("é")[0]);
        std::replace(voulu.begin(), voulu.end(), Cp("è")[0], Cp("é")[0]);
    }
    std::vector<std::string> acceptees;
    // Splits the wanted text into its variants, each of which is acceptable.
    for (size_t debut = 0;;) {
        const size_t fin = std::min(voulu.find('_', debut), voulu.size());
        acceptees.push_back(voulu.substr(debut, fin - debut));
        if (fin == voulu.size()) break;
        debut = fin + 1;
    }
    // Each variant the library gives must be among the accepted ones, but it may give fewer:
    // balaie alone satisfies balaie_balaye, while the reverse fails.
    for (size_t debut = 0;;) {
        const size_t fin = std::min(obtenu.find('_', debut), obtenu.size());
        if (std::find(acceptees.begin(), acceptees.end(), obtenu.substr(debut, fin - debut)) == acceptees.end())
            return false;
        if (fin == obtenu.size()) return true;
        debut = fin + 1;
    }
}

// Every verb of the data, given its table by the library's own rules, gets its own forms (where
// it has one: an impersonal verb shares a full model). A verb with two spellings' tables
// (assener, asséner) must follow one of them.
TEST_F(ConjugaisonsReelles, ChaqueVerbeAppliqueASonTableauDonneSesFormes) {
    std::string erreur;
    // These records hold each verb's own forms taken from the data, without going through the
    // shared tables, which makes them a reference for the tables chosen by ConstruitConjugaisons.
    const auto propres = donnees::FichesDesVerbes(dossier_, erreur);
    ASSERT_TRUE(propres) << erreur;
    // Keeps the loop below from passing on an empty or badly shortened list.
    ASSERT_GT(propres->size(), 6000u);
    const auto champs = TousLesChamps();
    // Applies table n to the verb as the library does and counts the fields that differ from the
    // data. With a null messages pointer it only counts, which allows a table to be tried without
    // reporting anything.
    auto ecartsAvec = [&](const std::string& verbe, const FicheConjugaison& attendu, int n,
                          std::vector<std::string>* messages) {
        FicheConjugaison f = Tableau(n);
        conjugaison::ApplicationModele a;
        a.verbe = Majuscules(verbe);
        // The ending length belongs to the model, not to the verb: peser on table 11, whose length
        // is 2, keeps pes. The verb must be at least as long as that ending.
        a.radical = verbe.substr(0, verbe.size() - static_cast<size_t>(f.LongueurTerminaison()));
        a.premierTableau = a.tableauEnUsage = n;
        conjugaison::AppliqueModele(f, a);
        int ecarts = 0;
        for (const Champ& c : champs) {
            const std::string voulu = attendu.Forme(c.mode, c.temps, c.personne);
            if (voulu == "-" || voulu.empty()) continue;
            // The library writes the participle lines of 92 and 93 itself (ceint, ceinte).
            if (c.mode == conjugaison::kParticipePasse && (n == 92 || n == 93)) continue;
            const std::string obtenu = f.Forme(c.mode, c.temps, c.personne);
            if (Accepte(obtenu, voulu, n, c)) continue;
            ++ecarts;
            if (messages)
                messages->push_back(U8(verbe) + " (tableau " + std::to_string(n) + ") : " + U8(obtenu) +
                                    " au lieu de " + U8(voulu));
        }
        return ecarts;
    };
    std::vector<std::string> messages;
    for (const auto& [verbe, octets] : *propres) {
        // Using at() makes a verb that was given no table an error, not a case passed over.
        const donnees::TablesVerbe t = resultat_->tables.at(verbe);
        const FicheConjugaison attendu = Fiche(octets);
        // The second table is tried silently first, and a complete match settles the verb.
        // Otherwise the first table is judged and its differences are reported, so a verb cannot
        // pass by taking some forms from each table.
        if (t.seconde && ecartsAvec(verbe, attendu, t.seconde, nullptr) == 0) continue;
        ecartsAvec(verbe, attendu, t.premiere, &messages);
    }
    // A single bad table can spoil many verbs, so only the first 20 messages are printed; the
    // check after the loop still uses the full count.
    for (size_t i = 0; i < std::min<size_t>(messages.size(), 20); ++i) ADD_FAILURE() << messages[i];
    EXPECT_EQ(messages.size(), 0u);
}

// Forms the library must give once the model is applied, and the tables the verbs point at.
TEST_F(ConjugaisonsReelles, LesVerbesOntLeBonTableauEtLesBonnesFormes) {
    struct Cas {
        const char* verbe;
        int tableau;
        Mode mode;
        int temps;
        int personne;
        const char* forme;
    };
    // A table of 0 leaves the number open, and only the form is then fixed. The form shows the
    // model at work: plaindre uses table 92, whose ending length is 4, so plai is kept and
    // plaignons is built on it. Entre-tuer and entretuer share table 30, and the form shown has no
    // hyphen.
    const Cas cas[] = {
        {"acheter", 11, conjugaison::kIndicatif, 2, 0, "achèterai"},
        {"peser", 11, conjugaison::kIndicatif, 1, 0, "pesais"},
        {"sécher", 12, conjugaison::kIndicatif, 0, 0, "sèche"},
        {"balayer", 24, conjugaison::kIndicatif, 0, 0, "balaie_balaye"},
        {"ceindre", 92, conjugaison::kParticipePasse, 0, 0, "ceint, ceinte"},
        {"plaindre", 92, conjugaison::kIndicatif, 0, 3, "plaignons"},
        {"oindre", 93, conjugaison::kParticipePasse, 0, 0, "oint, ointe"},
        {"poindre", 93, conjugaison::kParticipePasse, 0, 0, "point, pointe"},
        {"ranger", 10, conjugaison::kIndicatif, 1, 0, "rangeais"},
        {"abréger", 0, conjugaison::kIndicatif, 0, 3, "abrégeons"},
        {"émouvoir", 0, conjugaison::kParticipePasse, 0, 0, "ému, e"},
        {"advenir", 0, conjugaison::kIndicatif, 0, 2, "advient"},
        {"rassoir", 0, conjugaison::kIndicatif, 2, 0, "rassoirai"},
        {"redépecer", 0, conjugaison::kIndicatif, 0, 0, "redépèce"},
        {"absoudre", 95, conjugaison::kParticipePasse, 0, 0, "absous, te"},
        {"aimer", 1, conjugaison::kIndicatif, 0, 0, "aime"},
        {"renvoyer", 6, conjugaison::kIndicatif, 0, 0, "renvoie"},
        {"entre-tuer", 30, conjugaison::kIndicatif, 0, 2, "entretue"},
        {"entretuer", 30, conjugaison::kIndicatif, 0, 0, "-"},
        {"contrefiche", 3, conjugaison::kInfinitif, 0, 0, "contrefiche"},
        {"être", 63, conjugaison::kIndicatif, 0, 1, "es"},
    };
    for (const Cas& c : cas) {
        const int n = TableDe(c.verbe);
        // TableDe gives 0 for an unknown verb, so the range is asserted before the number reaches
        // Tableau.
        ASSERT_TRUE(n >= 1 && n <= donnees::kNbTablesConjugaison) << c.verbe;
        if (c.tableau) {
            EXPECT_EQ(n, c.tableau) << c.verbe;
        }
        FicheConjugaison f = Tableau(n);
        conjugaison::ApplicationModele a;
        a.verbe = Majuscules(Cp(c.verbe));
        a.radical = Cp(c.verbe).substr(0, Cp(c.verbe).size() - static_cast<size_t>(f.LongueurTerminaison()));
        a.premierTableau = a.tableauEnUsage = n;
        // A verb with a table of its own is read from the stored record as it is; the model is
        // applied only to verbs that borrow another's table.
        if (!conjugaison::TableauPropre(a.verbe)) conjugaison::AppliqueModele(f, a);
        EXPECT_EQ(U8(f.Forme(c.mode, c.temps, c.personne)), c.forme) << c.verbe;
    }
    // Two spellings, two tables, the e spelling's first.
    for (const char* v : {"assener", "asséner"}) {
        EXPECT_EQ(resultat_->tables.at(Cp(v)).premiere, 11) << v;
        EXPECT_EQ(resultat_->tables.at(Cp(v)).seconde, 12) << v;
    }
    // The numbers that the window refuses to show by number hold no common model.
    for (const char* v : {"avoir", "aller", "faire", "voir", "savoir"}) {
        const int n = TableDe(v);
        EXPECT_FALSE(conjugaison::NumeroRefuse(n)) << v << " " << n;
    }
}

// --- Bad input --------------------------------------------------------------------------------

// A template with every tense (the present of the indicative with `present` persons).
std::string Modele(const std::string& nom, int present = 6) {
    // For aim:er this is er. With no colon, npos + 1 wraps to 0 and the whole name becomes the
    // ending, so the template built from "aimer" stays well formed and only its name is at fault.
    const std::string terminaison = nom.substr(nom.find(':') + 1);
    // Repeats one ending for n persons. The forms have no meaning: the tests that use them depend
    // on the number of persons.
    auto personnes = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "<p><i>e</i></p>";
        return s;
    };
    return "<template name=\"" + nom + "\"><infinitive><infinitive-present><p><i>" + terminaison +
           "</i></p></infinitive-present></infinitive><indicative><present>" + personnes(present) +
           "</present><imperfect>" + personnes(6) + "</imperfect><future>" + personnes(6) + "</future><simple-past>" +
           personnes(6) + "</simple-past></indicative><conditional><present>" + personnes(6) +
           "</present></conditional><subjunctive><present>" + personnes(6) + "</present><imperfect>" + personnes(6) +
           "</imperfect></subjunctive><imperative><imperative-present>" + personnes(3) +
           "</imperative-present></imperative><participle><present-participle>" + personnes(1) +
           "</present-participle><past-participle>" + personnes(4) + "</past-participle></participle></template>";
}
const std::string kEntete = "<?xml version=\"1.0\"?>\n<!-- en-tête -->\n<!DOCTYPE x [ <!ELEMENT x (y)> ]>\n";
std::string Conjugaisons(const std::string& modeles) { return kEntete + "<conjugation-fr>\n" + modeles + "\n</conjugation-fr>\n"; }
std::string Verbes(const std::string& verbes) { return kEntete + "<verbs-fr>\n" + verbes + "\n</verbs-fr>\n"; }

// Each row pairs one faulty input with a piece of the message it must produce. Both entry points
// have to refuse it, and the message has to tell the user what is wrong and, for many rows, where.
TEST(ConjugaisonsErreurs, UneDonneeFautiveDonneUnMessageClairSansRienConstruire) {
    struct Cas {
        const char* nom;
        std::string conjugaisons;  // "" = no file
        std::string verbes;
        const char* message;
    };
    // The sound halves of the pairs: a row that tests one file takes the other from here, so that
    // only the intended fault can cause the refusal.
    const std::string bon = Conjugaisons(Modele("aim:er"));
    const std::string verbe = Verbes("<v><i>aimer</i><t>aim:er</t></v>");
    // Deep enough that a tree of it would overflow the stack when freed.
    std::string profond;
    for (int k = 0; k < 100000; ++k) profond += "<a>";
    for (int k = 0; k < 100000; ++k) profond += "</a>";
    // Column numbers are exact as well: in <template name=aim:er/> the a after the equals sign is
    // the 16th character, the place where a quotation mark was required.
    const Cas cas[] = {
        {"fichier absent", "", verbe, "introuvable"},
        {"balise non fermée", kEntete + "<conjugation-fr>\n" + Modele("aim:er"), verbe, "ligne 5 : balise <conjugation-fr> non fermée"},
        {"balise croisée", Conjugaisons("<template name=\"aim:er\"></infinitive>"), verbe, "</infinitive> inattendue"},
        {"entité inconnue", Conjugaisons("&eacute;"), verbe, "entité « &eacute; » inconnue"},
        {"caractère hors de Windows-1252", bon, Verbes("<v><i>aim&#x4E00;er</i><t>aim:er</t></v>"), "ligne 5 : l'infinitif « aim\u4E00er » a un caractère hors de Windows-1252"},
        {"entité d'un fichier extérieur", bon, "<!DOCTYPE verbs-fr SYSTEM \"verbes.dtd\"><verbs-fr>&verbe;</verbs-fr>", "entité « &verbe; » inconnue"},
        {"référence de caractère invalide", Conjugaisons("&#0;"), verbe, "ligne 5, colonne "},
        {"attribut sans guillemets", Conjugaisons("<template name=aim:er/>"), verbe, "ligne 5, colonne 16 : XML mal formé après « <template name=a »"},
        {"contenu après l'élément principal", bon + "<conjugation-fr/>", verbe, "contenu après l'élément principal <conjugation-fr>"},
        {"imbrication sans fin", Conjugaisons(profond), verbe, "ligne 5 : éléments imbriqués sur plus de 64 niveaux"},
        {"autre élément principal", kEntete + "<conjugaisons/>", verbe, "<conjugation-fr> attendu, <conjugaisons> trouvé"},
        {"personne manquante", Conjugaisons(Modele("aim:er", 5)), verbe, "n'a pas 6 personnes pour le présent de l'indicatif"},
        {"nom de modèle", Conjugaisons(Modele("aimer")), verbe, "radical:terminaison"},
        {"pas de l'UTF-8", Conjugaisons(Modele("aim:er")) + "\xE9", verbe, "UTF-8"},
        {"modèle inconnu", bon, Verbes("<v><i>finir</i><t>fin:ir</t></v>"), "modèle inconnu « fin:ir »"},
        {"verbe sans modèle", bon, Verbes("<v><i>aimer</i></v>"), "sans <i> ou sans <t>"},
        {"terminaison", bon, Verbes("<v><i>finir</i><t>aim:er</t></v>"), "ne finit pas comme son modèle"},
        {"aucun verbe", bon, Verbes(""), "aucun verbe"},
        // Well-formed, but far from the models the tables need.
        {"modèles manquants", bon, verbe, "Aucun modèle de conjugaison pour le verbe « contrefiche »"},
    };
    for (const Cas& c : cas) {
        DossierTemporaire d;
        if (!c.conjugaisons.empty()) d.Ecrit("conjugation-fr.xml", c.conjugaisons);
        d.Ecrit("verbs-fr.xml", c.verbes);
        std::string erreur;
        EXPECT_FALSE(donnees::ConstruitConjugaisons(d.Chemin(), erreur)) << c.nom;
        // Only a part of the message is looked for, so its wording may change around the words
        // listed in the table.
        EXPECT_NE(erreur.find(c.message), std::string::npos) << c.nom << " : " << erreur;
        // Reading the verbs alone must refuse the same folder, the well-formed last row included.
        EXPECT_FALSE(donnees::FichesDesVerbes(d.Chemin(), erreur)) << c.nom;
    }
}

// --- Writing the file -------------------------------------------------------------------------

TEST(ConjugaisonsFichier, EcritLesFichesBrouilleesEtNeLaissePasDeFichierPartiel) {
    donnees::ResultatConjugaisons r;
    r.fiches.resize(160);
    // Made-up records that differ in title and in one form, so that two records written in each
    // other's place would be noticed. The ending lengths run from 0 to 6.
    for (size_t i = 0; i < r.fiches.size(); ++i) {
        FicheConjugaison f;
        f.FixeLongueurTerminaison(static_cast<int32_t>(i % 7));
        f.FixeTitre("Verbe T" + std::to_string(i + 1));
        f.FixeForme(conjugaison::kIndicatif, 1, 2, "forme" + std::to_string(i));
        std::copy(f.Octets().begin(), f.Octets().end(), r.fiches[i].begin());
    }
    DossierTemporaire d;
    const std::string chemin = d.Chemin() + "/Razuvir.005";
    std::string erreur;
    ASSERT_TRUE(donnees::EcritRazuvir005(chemin, r, erreur)) << erreur;
    const auto octets = plateforme::LitFichier(chemin);
    ASSERT_TRUE(octets);
    ASSERT_EQ(octets->size(), 160u * 1944u);
    for (size_t i = 0; i < r.fiches.size(); ++i) {
        // Record i starts at byte i * 1944, with no file header before it. The size check above
        // keeps the last span inside the buffer.
        const std::span<const uint8_t, 1944> stockee(octets->data() + i * 1944, 1944);
        // The first four bytes and the last one are left out of this comparison; what lies between
        // must differ from the plain record, or the file was not scrambled.
        EXPECT_NE(std::vector<uint8_t>(stockee.begin() + 4, stockee.end() - 1),
                  std::vector<uint8_t>(r.fiches[i].begin() + 4, r.fiches[i].end() - 1)) << "fiche " << i << " en clair";
        EXPECT_EQ(stockee[0], r.fiches[i][0]) << i;  // the ending length is stored plain
        // Decoding takes the position from 0, unlike the table numbers, which start at 1. It must
        // be the position the record was written at.
        EXPECT_EQ(conjugaison::DecodeFiche(stockee, static_cast<uint32_t>(i)), Fiche(r.fiches[i])) << i;
    }

    // A wrong count of records, or a folder that cannot be written: an error, the old file kept.
    donnees::ResultatConjugaisons court = r;
    // Leaves 159 records, and the writer must refuse the set and name the 160 it needs.
    court.fiches.pop_back();
    EXPECT_FALSE(donnees::EcritRazuvir005(chemin, court, erreur));
    EXPECT_NE(erreur.find("160"), std::string::npos) << erreur;
    // A plain file stands where the path needs a folder, so the write fails whatever rights the
    // user running the tests has.
    d.Ecrit("fichier", "x");
    EXPECT_FALSE(donnees::EcritRazuvir005(d.Chemin() + "/fichier/Razuvir.005", r, erreur));
    EXPECT_NE(erreur.find("Impossible"), std::string::npos) << erreur;
    // Neither failed call may have touched the good file written earlier.
    EXPECT_EQ(plateforme::LitFichier(chemin), octets);
    // The two entries are Razuvir.005 and the file named fichier. A third would be a partial file
    // left behind by a failed write.
    EXPECT_EQ(std::distance(fs::directory_iterator(d.Chemin()), fs::directory_iterator()), 2);
}

}  // namespace
