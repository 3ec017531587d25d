/*
 * Checks the text shown for the current ranking: percentages, headings, one line per ranked table,
 * and the team totals of an interclubs match. The games come from essais_resultats::Partie
 * unranked, so CalculeClassement or ClasseTables has to run before the lines are requested,
 * because these use the ranks stored in the record. A changed «open» flag calls for a new ranking,
 * whereas team codes are used when the teams are compared and may change after it.
 */
#include "arbitrage/joueurs/classement_actuel.h"

#include <gtest/gtest.h>

#include <cstring>

#include "partie_resultats.h"

using namespace zozodurad;
using essais_resultats::TableEssai;

TEST(ClassementActuel, PourcentagesTronquesEtJamaisDivisesParZero) {
    struct Cas {
        int64_t score, top;
        const char* attendu;
    };
    // The third decimal is dropped, not rounded, and negatives go down: 2/3 gives 66.66 and -1/3
    // gives -33.34. The number is padded to six characters. A top of zero or less gives an empty
    // text instead of a division.
    for (const Cas& c : {Cas{240, 250, " 96.00"}, Cas{200, 250, " 80.00"}, Cas{2, 3, " 66.66"},
                         Cas{0, 250, "  0.00"}, Cas{-5, 250, " -2.00"}, Cas{-1, 3, "-33.34"}, Cas{5, 0, ""},
                         Cas{-5, 0, ""}, Cas{5, -3, ""}})
        EXPECT_EQ(PourcentageDuTop(c.score, c.top), c.attendu) << c.score << "/" << c.top;
}

TEST(ClassementActuel, LignesDuTopDeLaPartie) {
    auto p = essais_resultats::Partie(
        {{"DURAND ALICE", 250}, {"MARTIN LOUIS", 240}, {"PETIT JEAN", 240}, {"ROUX ANNE", 200}, {"SOLO PAUL", 260}},
        250);
    CalculeClassement(*p);
    // The gap is the score minus the top: 260 on a top of 250 gives + 10 without a percentage, an
    // equal score shows TOP, and 240 gives - 10 and 96.00%. The second of two tied tables shows
    // dots instead of its rank, and the following table still counts both, hence 5 after 3.
    const std::vector<std::string> attendu = {
        "  1. SOLO PAUL                       260 + 10",
        "  2. DURAND ALICE                    250    TOP",
        "  3. MARTIN LOUIS                    240 - 10  96.00%",
        " ... PETIT JEAN                      240 - 10  96.00%",
        "  5. ROUX ANNE                       200 - 50  80.00%",
    };
    EXPECT_EQ(LignesClassement(*p, VueClassement::Normale, false), attendu);
    EXPECT_EQ(EnteteClassement(*p, false), "5 joueurs.    Après 3 coups.    Top = 250");
    EXPECT_EQ(TitreClassement(*p, VueClassement::Normale), "Classement provisoire de vos joueurs");
    // The end flag is read when the text is built, so the heading changes without ranking again.
    p->finPartie = 1;
    EXPECT_EQ(TitreClassement(*p, VueClassement::Cumulee), "Classement de vos joueurs (avec cumul précédent)");
    EXPECT_EQ(EnteteClassement(*p, false), "5 joueurs.    Après 3 coups.    Top = 250  (Partie terminée)");
}

TEST(ClassementActuel, TopNulSansDivision) {
    // Every table penalised below zero on a top of 0: ranks left from before, no percentage.
    auto p = essais_resultats::Partie({{"A", 0}, {"B", 0}}, 0);
    p->tables[1].pointsAvertissements = 5;
    CalculeClassement(*p);
    // A top of 0 yields no ranks, so they are set by hand, and after CalculeClassement so that it
    // cannot overwrite them. Table 2 scores 0 - 5 = -5, a gap of 5 with no percentage.
    p->tables[0].ordreSerie[0] = 1;
    p->tables[1].ordreSerie[0] = 2;
    const auto lignes = LignesClassement(*p, VueClassement::Normale, false);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[1], "  2. B                                -5 -  5");
}

TEST(ClassementActuel, OpenRetireEtRemis) {
    auto p = essais_resultats::Partie({{"OPEN PREMIER", 250, 1}, {"SECOND", 240}, {"TROISIEME", 230}}, 250);
    CalculeClassement(*p);
    EXPECT_EQ(NombreOpen(*p), 1);
    EXPECT_EQ(EnteteClassement(*p, false), "3 joueurs. ( 1 «open» ) Après 3 coups.    Top = 250");
    // Kept in the list, the «open» table holds first place and pushes SECOND to 2.
    const auto avec = LignesClassement(*p, VueClassement::Normale, false);
    ASSERT_EQ(avec.size(), 3u);
    EXPECT_EQ(avec[0], "  1. OPEN PREMIER                    250    TOP Open");
    EXPECT_EQ(avec[1].substr(0, 12), "  2. SECOND ");
    // With the «open» table hidden, the others are numbered among themselves, 1 and 2, in a layout
    // without percentages.
    const std::vector<std::string> sans = {
        "  1.   SECOND                          240   -10",
        "  2.   TROISIEME                       230   -20",
    };
    EXPECT_EQ(LignesClassement(*p, VueClassement::Normale, true), sans);
    // Remis: the same list as before.
    EXPECT_EQ(LignesClassement(*p, VueClassement::Normale, false), avec);
}

TEST(ClassementActuel, VueCumulee) {
    auto p = essais_resultats::Partie({{"A", 100}, {"B", 120}, {"C", 120}}, 150);
    p->regles.type = TypePartie::Trap;
    p->regles.numeroPartieSerie = 2;
    p->regles.nbPartiesSerie = 2;
    // In game 2 of the series, index 0 holds the earlier game and the ranking fills index 1 with
    // the current one.
    p->tables[0].scoresSerie[0] = 140;
    p->tables[1].scoresSerie[0] = 100;
    p->tables[2].scoresSerie[0] = 100;
    p->tables[0].cumulPrecedent = 0;
    p->tables[1].cumulPrecedent = 50;
    p->tables[2].cumulPrecedent = 50;
    ClasseTables(*p, Rangement::VueCumulee);
    // B has 100 + 120 = 220 in the series plus 50 previous points, 270 in all, and C ties with it.
    // A has 140 + 100 = 240 and no previous points, so its line has no detail in brackets.
    const std::vector<std::string> attendu = {
        "  1. B                               270 ( 220 +   50)",
        " ... C                               270 ( 220 +   50)",
        "  3. A                               240",
    };
    EXPECT_EQ(LignesClassement(*p, VueClassement::Cumulee, false), attendu);
    EXPECT_EQ(p->tables[0].totalSerie, 240);

    // Without the «open» tables the series rank is shown.
    p->tables[2].joueurOpen = 1;
    CalculeClassement(*p);
    ClasseTables(*p, Rangement::VueCumulee);
    // Hiding C does not renumber the list: the series rank counts «open» tables too, so A stays
    // third behind two scores of 270.
    EXPECT_EQ(LignesClassement(*p, VueClassement::Cumulee, true),
              (std::vector<std::string>{"  1. B                               270 ( 220 +   50)",
                                        "  3. A                               240"}));
}

namespace {

// An interclubs match of 4: team 1 (A01) at tables 1 and 3, team 2 (B02) at tables 2 and 4.
std::unique_ptr<Partie> Interclubs(std::vector<int> totaux) {
    // totaux must hold four values, one per table in this order.
    auto p = essais_resultats::Partie({{"UN", totaux[0], 0, "1", "A01"},
                                       {"DEUX", totaux[1], 0, "2", "B02"},
                                       {"TROIS", totaux[2], 0, "3", "A01"},
                                       {"QUATRE", totaux[3], 0, "4", "B02"}},
                                      200);
    p->regles.type = TypePartie::Interclubs;
    p->tailleEquipe = 2;
    std::strcpy(p->codeClub1, "A01");
    std::strcpy(p->codeClub2, "B02");
    std::strcpy(p->nomEquipe1, "LES UNS");
    std::strcpy(p->nomEquipe2, "LES AUTRES");
    const uint8_t equipes[] = {1, 2, 1, 2};
    std::memcpy(p->equipeLignes, equipes, 4);
    // Ranking here lets the tests ask for lines and place points straight away.
    CalculeClassement(*p);
    return p;
}

}  // namespace

TEST(ClassementActuel, InterclubsPointsDePlace) {
    auto p = Interclubs({200, 150, 150, 100});
    // Place points are kept doubled so that shared places stay whole numbers. With four tables the
    // first earns 4, the two tied for second share 3 + 2 as 2.5 each, and the last earns 1: 8, 5,
    // 5, 2 in halves.
    EXPECT_EQ(DemiPointsDePlace(*p), (std::vector<int>{8, 5, 5, 2}));  // 4, 2.5, 2.5, 1
    // Team 2 is indented further than team 1, a tied table repeats its rank instead of showing
    // dots, and the gap comes without a percentage.
    const std::vector<std::string> lignes = {
        "  1.   UN                              200   TOP",
        "    2. DEUX                            150  -50",
        "  2.   TROIS                           150  -50",
        "    4. QUATRE                          100 -100",
    };
    EXPECT_EQ(LignesClassement(*p, VueClassement::Normale, false), lignes);
    EXPECT_EQ(EnteteClassement(*p, false), "Classement individuel après 3 coups.    Top = 200");
    // Both lists put the leading team first. Points give 200 + 150 = 350 against 150 + 100 = 250,
    // a gap of 100; places give 4 + 2.5 = 6.5 against 2.5 + 1 = 3.5, a gap of 3.
    const ClassementEquipes c = ClasseInterclubs(*p);
    EXPECT_EQ(c.points[0].nom, "LES UNS");
    EXPECT_EQ(c.points[0].total, "350");
    EXPECT_EQ(c.points[0].ecart, "+ 100");
    EXPECT_EQ(c.points[1].nom, "LES AUTRES");
    EXPECT_EQ(c.points[1].ecart, "- 100");
    EXPECT_EQ(c.places[0].total, "6.5");
    EXPECT_EQ(c.places[1].total, "3.5");
    EXPECT_EQ(c.places[0].ecart, "+ 3");
    EXPECT_EQ(c.places[1].ecart, "- 3");
}

TEST(ClassementActuel, InterclubsEgalitesEtDemiPoints) {
    struct Cas {
        std::vector<int> totaux;
        std::vector<uint8_t> equipes;
        const char *premierPoints, *premierPlaces, *totalPlaces, *ecartPlaces;
    };
    const std::vector<uint8_t> normales = {1, 2, 1, 2};
    // In the first case both teams total 380 points and 5 place points, 4 + 1 against 2.5 + 2.5.
    // In the last, the table outside the teams still takes part in the tie for second, so table 2
    // earns 2.5 and not 3.
    for (const Cas& c : {
             // Equal points and equal places: team 1 first on both.
             Cas{{200, 190, 180, 190}, normales, "LES UNS", "LES UNS", "5", "+ 0"},
             // Ranks 4, 1, 2, 2: team 2 leads with 4 + 2.5.
             Cas{{100, 200, 150, 150}, normales, "LES AUTRES", "LES AUTRES", "6.5", "+ 3"},
             // Ranks 1, 1, 3, 4: 3.5 + 2 against 3.5 + 1.
             Cas{{200, 200, 150, 100}, normales, "LES UNS", "LES UNS", "5.5", "+ 1"},
             // A table outside both teams adds nothing: 2.5 against 4 + 1, a half-point gap.
             Cas{{200, 150, 150, 100}, {2, 1, 0, 2}, "LES AUTRES", "LES AUTRES", "5", "+ 2.5"},
         }) {
        auto p = Interclubs(c.totaux);
        // The new codes replace those set by Interclubs without ranking again, since individual
        // ranks do not depend on the teams; each list must hold four codes.
        std::memcpy(p->equipeLignes, c.equipes.data(), 4);
        const ClassementEquipes e = ClasseInterclubs(*p);
        SCOPED_TRACE(c.totaux[0]);
        EXPECT_EQ(e.points[0].nom, c.premierPoints);
        EXPECT_EQ(e.places[0].nom, c.premierPlaces);
        EXPECT_EQ(e.places[0].total, c.totalPlaces);
        EXPECT_EQ(e.places[0].ecart, c.ecartPlaces);
    }
}

TEST(ClassementActuel, VerificationDesEquipes) {
    auto p = Interclubs({200, 150, 150, 100});
    EXPECT_EQ(VerifieEquipes(*p), "");
    // A table in neither team is reported by its number counted from 1, so index 2 reads as table
    // 3. This message wins although the teams are now also uneven, one player against two.
    p->equipeLignes[2] = 0;
    EXPECT_EQ(VerifieEquipes(*p),
              "Le joueur de la table 3 semble appartenir à un mauvais club !\n\r"
              "Corrigez l'erreur dans la page d'inscription des joueurs");
    // Each table now has a team, but the split is one against three where tailleEquipe asks for
    // two each, so the message about the count comes out.
    p->equipeLignes[2] = 2;
    EXPECT_EQ(VerifieEquipes(*p),
              "Le nombre de joueurs par équipe n'est pas bon !\n\r"
              "Corrigez l'erreur dans la page d'inscription des joueurs");
}
