// The answers table: values stored per row, displayed keys, titles and widths, grid arithmetic.
#include "tests/ormaquine/recherche/fenetre_essais.h"  // first: the word-list headers in one unit

#include <gtest/gtest.h>

#include <vector>

#include "ormaquine/recherche/affichage.h"
#include "ormaquine/recherche/reponses.h"
#include "ormaquine/recherche/requetes.h"

namespace rech = ormaquine::recherche;
using ormaquine::NumerosDefinitions;

namespace {

// One table row as text, without DFS. It is an aggregate filled by position, so the field order is
// part of the contract with Lit.
struct Ligne {
    std::string mot, lng, tir, app, ent, ide, var, nbv, def;
};
// The values are listed in the field order of Ligne. All of them are strings, so swapping two
// entries would still compile and only show up as wrong columns in the expectations.
Ligne Lit(const rech::Reponses& r, size_t i) {
    return {r.Valeur(rech::kValMot, i), r.Valeur(rech::kValLng, i), r.Valeur(rech::kValTir, i), r.Valeur(rech::kValApp, i),
            r.Valeur(rech::kValEnt, i), r.Valeur(rech::kValIde, i), r.Valeur(rech::kValVar, i), r.Valeur(rech::kValNbv, i),
            r.Valeur(rech::kValDef, i)};
}

// Rows pile up in one table, so the index given to Lit is the rank of the AjouteReponse call. A
// call inserted in the middle shifts every index after it.
TEST(Reponses, AjouteReponseRemplitChaqueListe) {
    rech::Reponses r;
    r.Vide();  // MOT LNG TIR ENT DEF from the default options
    EXPECT_EQ(r.Colonnes, (std::vector<std::string>{"MOT", "LNG", "TIR", "ENT", "DEF"}));
    // TIR is the word's letters sorted, MARE giving AEMR. With four zero numbers IDE stays empty
    // while DEF still receives "0".
    r.AjouteReponse("MARE", NumerosDefinitions{0, 0, 0, 0}, {}, 0, -1);
    Ligne l = Lit(r, 0);
    EXPECT_EQ(l.tir, "AEMR");
    EXPECT_EQ(l.lng, "4");
    EXPECT_EQ(l.nbv, "0");
    // The concatenation equals "" only if each of the four lists is empty for this row. APP is
    // among them because no support letters have been set yet.
    EXPECT_EQ(l.ent + l.ide + l.var + l.app, "");
    EXPECT_EQ(l.def, "0");

    // Support letters of the draw: EARST leaves M; AMRES covers every letter.
    r.FixeAppui(true, "EARST");
    // APP is worked out from the support in force when the row is added, hence a FixeAppui before
    // each row. The unused T of EARST does not appear in it.
    r.AjouteReponse("MARES", NumerosDefinitions{}, {}, 0, -1);
    EXPECT_EQ(Lit(r, 1).app, "M");
    r.FixeAppui(true, "AMRES");
    r.AjouteReponse("MARES", NumerosDefinitions{}, {}, 0, -1);
    EXPECT_EQ(Lit(r, 2).app, "");
    // A grouped cell: length and draw of the whole text as handed over.
    r.AjouteReponse("LA,IL", NumerosDefinitions{}, {}, 0, -1);
    // The comma counts in the length (L, A, comma, I, L make 5) but is left out of the sorted
    // draw, which keeps four letters.
    EXPECT_EQ(Lit(r, 3).lng, "5");
    EXPECT_EQ(Lit(r, 3).tir, "AILL");
    // Slot choice: DEF and IDE of that slot only; -1 takes every number.
    r.AjouteReponse("MOT", NumerosDefinitions{5, 0, 9, 12}, {}, 0, 2);
    // Slots count from 0, so slot 2 of {5, 0, 9, 12} is 9.
    EXPECT_EQ(Lit(r, 4).def, "9");
    EXPECT_EQ(Lit(r, 4).ide, "9");
    r.AjouteReponse("MOT", NumerosDefinitions{5, 0, 9, 12}, {}, 0, -1);
    // With -1, IDE joins the non-zero numbers and skips the 0 in slot 1, while DEF keeps only the
    // first number, 5.
    EXPECT_EQ(Lit(r, 5).ide, "5,9,12");
    EXPECT_EQ(Lit(r, 5).def, "5");
    // Variants: ascending, each once.
    const std::vector<int32_t> variantes{7, 3, 7};
    r.AjouteReponse("VAR", NumerosDefinitions{}, variantes, 0x5, -1);
    EXPECT_EQ(Lit(r, 6).var, "3,7");
    // NBV counts distinct variants: 7, 3, 7 gives 2, in step with the "3,7" stored in VAR.
    EXPECT_EQ(Lit(r, 6).nbv, "2");
    EXPECT_EQ(r.MasquesLettres.back(), 0x5u);
    // Every list but DEF and DFS holds one value a row.
    for (int k : {rech::kValMot, rech::kValLng, rech::kValTir, rech::kValApp, rech::kValEnt, rech::kValIde, rech::kValVar, rech::kValNbv})
        EXPECT_EQ(r.Valeurs[static_cast<size_t>(k)].size(), r.NbLignes());
    EXPECT_EQ(r.Valeurs[rech::kValDfs].size(), 0u);
}

// A row handed over by Ajoute takes its length from motOuvrant: ABATS gives 5, although the
// displayed text has 10 characters. AjouteReponse differs, since it measures the whole text it
// receives.
TEST(Reponses, LigneDuMoteurGroupeeGardeLeMotOuvrant) {
    rech::Reponses r;
    r.Vide();
    ormaquine::LigneReponse l;
    l.mot = "ABATS,ABAT";
    l.motOuvrant = "ABATS";
    r.Ajoute(std::move(l));
    EXPECT_EQ(Lit(r, 0).mot, "ABATS,ABAT");
    EXPECT_EQ(Lit(r, 0).lng, "5");
}

TEST(Reponses, ColonnesBorneesSansDoublon) {
    rech::Reponses r;
    rech::ReglagesOrmaquine reglages;
    reglages.colMot = reglages.colLg = reglages.colTirage = reglages.colEntree = reglages.colDef = false;
    // The options must be set before Vide, which rebuilds the displayed columns from them. With
    // the five boxes off, the table starts with no column.
    r.FixeOptionsColonnes(rech::ColonnesDesReglages(reglages));
    r.Vide();
    EXPECT_EQ(r.NbColonnes(), 0);
    // The request's order is kept, the second MOT is dropped, PHO and XYZ are skipped, and "def"
    // is accepted as DEF.
    r.AppliqueColonnesRequete({"ENT", "MOT", "MOT", "PHO", "XYZ", "def"});
    EXPECT_EQ(r.Colonnes, (std::vector<std::string>{"ENT", "MOT", "DEF"}));
    std::vector<std::string> beaucoup;
    for (int i = 0; i < 30; ++i) beaucoup.push_back(i % 2 ? "MOT" : "LNG");
    r.AppliqueColonnesRequete(beaucoup);
    EXPECT_EQ(r.NbColonnes(), 2);
    // Writing to Colonnes directly bypasses the duplicate check to fill the table. TIR is not
    // among the entries, so only the limit can explain the refusal that follows.
    r.Colonnes.assign(rech::kMaxColonnesAffichees, "X");  // the table never holds more than 20
    EXPECT_FALSE(r.AjouteColonne("TIR"));
    r.AppliqueColonnesRequete({"MOT", "LNG", "DEF"});
    // This is a move, not a swap: MOT goes to index 2 and LNG and DEF each shift one place left. A
    // swap would give DEF, LNG, MOT.
    r.DeplaceColonne(0, 2);
    EXPECT_EQ(r.Colonnes, (std::vector<std::string>{"LNG", "DEF", "MOT"}));
}

TEST(Reponses, TitresLargeursEtTri) {
    rech::Reponses r;
    // A fixed 8 units per byte replaces real font measurement, so the expected widths can be
    // computed by hand.
    r.FixeMesure([](std::string_view t) { return static_cast<int>(t.size()) * 8; });
    r.Vide();
    r.AppliqueColonnesRequete({"MOT", "DEF", "IDE"});
    r.AjouteReponse("ANTICONSTITUTIONNEL", NumerosDefinitions{}, {}, 0, -1);
    // Widths are applied after the row is added so that the stored word counts: 19 letters at 8,
    // plus 10, make 162.
    r.AppliqueLargeurs();
    EXPECT_EQ(r.LargeurColonne(0), 19 * 8 + 10);
    EXPECT_EQ(r.LargeurColonne(1), 210);
    EXPECT_EQ(r.TitreColonne(1), "Définition complète");
    // IDE is accepted in the column list but has neither title nor width, so it takes no room on
    // screen.
    EXPECT_EQ(r.TitreColonne(2), "sans titre");
    EXPECT_EQ(r.LargeurColonne(2), 0);
    r.Vide();
    r.AppliqueLargeurs();
    // An empty table still gives MOT a minimum width. The lookup goes by key because Vide has put
    // the default columns back.
    EXPECT_GE(r.LargeurCle("MOT"), 50);
    EXPECT_FALSE(rech::Reponses::ColonneTriable("MOT", true));
    EXPECT_TRUE(rech::Reponses::ColonneTriable("MOT", false));
    // Keys are case-sensitive here, unlike in AppliqueColonnesRequete, which accepts "def".
    EXPECT_FALSE(rech::Reponses::ColonneTriable("mot", false));
    EXPECT_FALSE(rech::Reponses::ColonneTriable("VAR", false));
}

TEST(Reponses, ArithmetiqueDeLaGrille) {
    const int autres[] = {50, 40};
    EXPECT_EQ(rech::LargeurColonnesDefinition(600, 1, autres, 1), 503);
    const int larges[] = {500, 400};
    // The other columns already exceed the 600 available, so the result stops at a floor of 100
    // instead of going negative.
    EXPECT_EQ(rech::LargeurColonnesDefinition(600, 1, larges, 1), 100);
    EXPECT_EQ(rech::LargeurColonnesDefinition(600, 1, autres, 0), 0);
    rech::Ascenseur a = rech::CalculeAscenseur(3, 15);
    // The maximum is one less than the number of lines, 3 giving 2, but does not drop below 1, as
    // the single-line case shows.
    EXPECT_EQ(a.maximum, 2);
    EXPECT_EQ(a.page, 1);
    a = rech::CalculeAscenseur(101, 15);
    EXPECT_EQ(a.page, 15);
    EXPECT_EQ(rech::CalculeAscenseur(1, 15).maximum, 1);
}

TEST(Reponses, TexteDuNombreDeReponses) {
    EXPECT_EQ(rech::TexteNombreReponses("Mots avec Q sans U", 1), "Mots avec Q sans U : 1 réponse");
    EXPECT_EQ(rech::TexteNombreReponses("", 1), "1 réponse");
    EXPECT_EQ(rech::TexteNombreReponses("", 0), "Aucune réponse ...");
    // The text states the real count and mentions the 32000 limit; the grid for the same count
    // stops at 32001 lines, one more than the limit.
    EXPECT_EQ(rech::TexteNombreReponses("", 35000), "35000 réponses (liste restreinte à 32000)");
    EXPECT_EQ(rech::TexteNombreReponses("", 31999), "31999 réponses");
    EXPECT_EQ(rech::LignesGrille(35000), 32001);
    EXPECT_EQ(rech::TexteReponsesRapides(rech::BoutonRapide::Anagrammes, "EIORSTUV", 12, ""), "Anagrammes de EIORSTUV : 12 réponses");
    rech::ReglagesOrmaquine o;
    // The option holds a zero-based item index, so 2 is shown as depth 3. The + N letters text
    // below has no depth, because the default options do not select it for that button.
    o.comboMotLePlusLongProfondeur = 2;
    EXPECT_EQ(rech::TexteReponsesRapides(rech::BoutonRapide::MotLePlusLong, "DEEIMOUUZ", 1,
                                       rech::TexteProfondeur(rech::BoutonRapide::MotLePlusLong, o)),
              "Mot le plus long sur DEEIMOUUZ (profondeur 3) : 1 réponse");
    EXPECT_EQ(rech::TexteReponsesRapides(rech::BoutonRapide::PlusNLettres, "ABC", 2,
                                       rech::TexteProfondeur(rech::BoutonRapide::PlusNLettres, o)),
              "ABC + N lettres : 2 réponses");
    EXPECT_EQ(rech::LigneRapide(rech::BoutonRapide::Plus1Lettre, "A", "PRAGUOISE"), "+A = PRAGUOISE");
    EXPECT_EQ(rech::LigneRapide(rech::BoutonRapide::Anagrammes, "", "VOITURES"), "VOITURES");
    // The announced total is capped at the same 32000 as the grid, so 40000 is shown as 32000.
    EXPECT_EQ(rech::TexteExportEnCours(100, 40000), "100 réponses exportées (total 32000)");
    EXPECT_EQ(rech::TexteExportEnCours(0, 1), "1 réponse exportée");
    EXPECT_EQ(rech::TexteExportEnCours(0, 0), "export en cours ...");
}

}  // namespace

namespace {

// The table as the receiver of a real run: the query's columns and support letters apply.
class SuiviTable : public ormaquine::SuiviRecherche {
public:
    // Only a reference is kept, so the table must outlive this object; the test declares the table
    // first.
    explicit SuiviTable(rech::Reponses& r) : r_(r) {}
    void Etape(ormaquine::EtapeRecherche e, const ormaquine::Recherche& recherche) override {
        // The table takes its columns and support letters from the query state at this stage, and
        // other stages are ignored. The support has to be known before rows arrive, since APP is
        // computed as each row is added.
        if (e == ormaquine::EtapeRecherche::Recherche) r_.PrepareRequete(recherche.Etat());
    }
    rech::Reponses& r_;
};

// The table plays two parts in one run: it receives the rows, and through SuiviTable it is
// prepared from the query. OR plus one letter asks for three letters including O and R; ROC is the
// answer and C the letter left over.
TEST(Reponses, RempliesParUneRecherche) {
    essais::RechercheEssai& essai = essais::RechercheFixture();
    rech::Reponses table;
    SuiviTable suivi(table);
    const std::string texte = rech::TexteRequeteRapide(rech::BoutonRapide::Plus1Lettre, {0, "OR", false}, {});
    ASSERT_EQ(essai.R().ExecuteRequete(texte, table, suivi), ormaquine::kRechercheFaite) << essai.Messages();
    EXPECT_EQ(table.Colonnes, (std::vector<std::string>{"APP", "MOT", "LNG", "TIR", "DEF"}));
    // An ASSERT, because the lines below read row 0 and need it to exist.
    ASSERT_EQ(table.NbLignes(), 1u);
    EXPECT_EQ(table.Valeur(rech::kValMot, 0), "ROC");
    EXPECT_EQ(table.Valeur(rech::kValApp, 0), "C");
    EXPECT_EQ(table.Valeurs[rech::kValDef].size(), 1u);
}

}  // namespace
