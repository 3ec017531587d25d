// Points entry: each digit against the move's reachable scores, the check of a cell when the
// selection leaves it, and the flat penalty, average and zero readings of a typed value.
#include <gtest/gtest.h>

#include "tests/arbitrage/coups/aides_arbitrage.h"

using namespace essais_arbitrage;

namespace {
constexpr char kIncorrecte[] = "ATTENTION : une cellule contient une VALEUR INCORRECTE";
}

TEST(Saisie, VerifieScore) {
    struct Cas {
        std::set<int32_t> atteignables;
        int32_t v;
        Verdict attendu;
    };
    const std::vector<Cas> cas = {
        {{12, 120}, 1, Verdict::Attente},   // 12 and 120 start with it
        {{12, 120}, 12, Verdict::Attente},  // reachable itself, but 120 extends it
        {{12, 120}, 120, Verdict::Accepte},
        {{12, 120}, 13, Verdict::Refuse},
        {{12, 120}, 0, Verdict::Accepte},
        {{5, 8}, 9, Verdict::Refuse},        // best 8
        {{5, 8}, 8, Verdict::Accepte},
        {{9, 93, 95}, 9, Verdict::Attente},  // 93 reachable, within the best 95
        {{9, 95}, 9, Verdict::Attente},
        {{9, 80}, 9, Verdict::Accepte},      // 90..99 beyond the best 80: its own flag
        {{7, 80}, 9, Verdict::Refuse},
        {{1500, 1501}, 1, Verdict::Attente},   // three more digits, past the old 1024 limit
        {{1500, 1501}, 150, Verdict::Attente},
        {{1500, 1501}, 1501, Verdict::Accepte},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.v);
        Feuille f;
        f.Joue(0, *c.atteignables.rbegin(), c.atteignables);
        EXPECT_EQ(f.a.VerifieScore(c.v), c.attendu);
    }
}

TEST(Saisie, ChiffresTapes) {
    Feuille f(3);
    f.Joue(0, 120, {12, 120});
    f.Tape("1");
    EXPECT_EQ(f.a.texteCellule, "1");
    EXPECT_FALSE(f.a.saisieAcceptee);
    f.Tape("3");  // dropped at once, silently
    EXPECT_EQ(f.a.texteCellule, "1");
    EXPECT_EQ(f.a.valeurSaisie, 1);
    EXPECT_TRUE(f.services.messages.empty());
    f.Tape("2");
    EXPECT_EQ(f.a.texteCellule, "12");
    EXPECT_EQ(f.Points(0, 0), 12) << "the pending value is stored, not yet accepted";
    EXPECT_FALSE(f.a.saisieAcceptee);
    f.Tape("0");
    EXPECT_EQ(f.Points(0, 0), 120);
    EXPECT_EQ(f.a.tableCourante, 1);  // on to the next table
    // "12" then Enter keeps 12 (reachable) and moves on.
    f.Tape("12\n");
    EXPECT_EQ(f.Points(1, 0), 12);
    EXPECT_EQ(f.a.tableCourante, 2);
    // A prefix left waiting is not kept by Enter.
    f.Tape("1\n");
    EXPECT_EQ(f.services.DernierMessage(), kIncorrecte);
    EXPECT_EQ(f.a.tableCourante, 2);
    f.a.ToucheFeuille(kToucheRetour);
    EXPECT_EQ(f.Points(2, 0), -1);
    // "0" records a zero.
    f.Tape("0");
    EXPECT_EQ(f.Points(2, 0), 0);
    EXPECT_EQ(f.Code(2, 0), 30);
    // The last table stays put; the move is complete.
    EXPECT_EQ(f.a.tableCourante, 2);
    EXPECT_EQ(f.partie->coups[0].pointsComplets, 1);
    EXPECT_EQ(f.partie->tables[0].cumuls[0], 120);
    EXPECT_EQ(f.partie->tables[0].cumuls[kNbCoups - 1], 120);
}

TEST(Saisie, PenaliteForfaitaire) {
    Feuille f(2);
    f.Joue(0, 40, {2, 3, 23, 40});
    f.a.Penalite();
    EXPECT_EQ(f.Code(0, 0), 25);
    f.Tape("23");
    EXPECT_EQ(f.Points(0, 0), 18);
    EXPECT_EQ(f.Code(0, 0), 25);
    f.a.SelectionneCellule(0, 0);
    EXPECT_TRUE(f.a.ControleSortie(0));  // the claim 23 is reachable

    f.a.SelectionneCellule(1, 0);
    f.a.Penalite();
    f.Tape("3");
    EXPECT_EQ(f.Points(1, 0), 0);
    EXPECT_EQ(f.Code(1, 0), 25) << "no zero recorded under the penalty";

    // A claim that waits for more digits, then Enter: stored less 5 too.
    f.a.SelectionneCellule(1, 0);
    f.Tape("2\n");
    EXPECT_EQ(f.Points(1, 0), 0);
    EXPECT_EQ(f.Code(1, 0), 25);
    f.a.SelectionneCellule(1, 0);
    f.Tape("23");
    EXPECT_EQ(f.Points(1, 0), 18);

    // A stored value whose claim no placement reaches is refused on leaving.
    f.a.SelectionneCellule(0, 0);
    f.a.TexteCelluleModifie("30");  // claim 35
    EXPECT_FALSE(f.a.saisieAcceptee);
    EXPECT_EQ(f.services.DernierMessage(), kIncorrecte);
    EXPECT_EQ(f.Points(0, 0), 18);
}

TEST(Saisie, MoyenneEtZeroSousLaSaisie) {
    Feuille f(2);
    f.Joue(0, 50, {10, 50});
    f.Tape("0");  // table 1's zero, so that it may have an average later
    f.Joue(1, 50, {10, 50});
    // Average code: any value up to the move's score, unreachable ones included.
    f.partie->tables[0].decisions[1] = 20;
    EXPECT_EQ(f.a.VerifieScore(33), Verdict::AccepteSansTest);
    EXPECT_EQ(f.a.VerifieScore(51), Verdict::Refuse);
    f.partie->tables[0].decisions[1] = 21;  // with a warning: the same rule
    EXPECT_EQ(f.a.VerifieScore(33), Verdict::AccepteSansTest);
    f.a.SelectionneCellule(0, 1);
    f.Tape("33");
    EXPECT_EQ(f.Points(0, 1), 33);
    EXPECT_TRUE(f.a.ControleSortie(1));

    // A recorded zero is cleared by the first digit, then the value must be reachable.
    f.a.SelectionneCellule(1, 1);
    f.Tape("0");
    EXPECT_EQ(f.Code(1, 1), 30);
    f.a.SelectionneCellule(1, 1);
    f.Tape("3");
    EXPECT_EQ(f.Code(1, 1), 0);
    EXPECT_EQ(f.a.texteCellule, "0");  // 3 starts no reachable score: the key is dropped
    f.Tape("1");
    EXPECT_EQ(f.a.texteCellule, "1");
    f.Tape("0");
    EXPECT_EQ(f.Points(1, 1), 10);
}

TEST(Saisie, TexteColleQuiNEstPasUnNombre) {
    Feuille f(2);
    f.Joue(0, 50, {10, 50});
    f.Tape("10");
    f.a.SelectionneCellule(0, 0);
    for (const char* texte : {"abc", "12x", "1e3", "99999999999", "-5", " 10", "+10"}) {
        SCOPED_TRACE(texte);
        f.services.messages.clear();
        f.a.TexteCelluleModifie(texte);
        EXPECT_EQ(f.services.DernierMessage(), kIncorrecte);
        EXPECT_EQ(f.Points(0, 0), 10);
        EXPECT_EQ(f.a.texteCellule, "10");
    }
    f.a.TexteCelluleModifie("?");
    EXPECT_EQ(f.a.valeurSaisie, -1);
}

TEST(Saisie, EntreeSurCelluleVidePrendLaSolutionChoisie) {
    Feuille f(2);
    f.Joue(0, 50, {10, 50});
    f.services.scoreListe = 10;
    f.Tape("\n");
    EXPECT_EQ(f.Points(0, 0), 10);
    EXPECT_EQ(f.a.tableCourante, 1);
    f.services.scoreListe = 50;
    f.Tape("\n");
    EXPECT_EQ(f.Points(1, 0), 50);
    EXPECT_EQ(f.a.tableCourante, 1) << "Enter on the last table does not move";
    // Every move complete: Enter runs the next command.
    f.Tape("\n");
    EXPECT_EQ(f.services.commandes, (std::vector<std::string>{"F5"}));
}

TEST(Saisie, ToucheAvantLeTirageOuLeChoix) {
    Feuille f(2);
    f.Tape("5");
    EXPECT_EQ(f.services.DernierMessage(), "Faites d'abord le tirage des lettres ( F4 ) !");
    f.partie->coups[0].tire = 1;
    f.Tape("T");
    EXPECT_EQ(f.services.DernierMessage(), "Faites d'abord le choix du mot ( F5 ) !");
    EXPECT_EQ(f.services.sons, (std::vector<std::string>{kSonAttention1, kSonAttention1}));
    EXPECT_EQ(f.Points(0, 0), -1);
}

TEST(Saisie, CoupFermeDemandeConfirmationUneFoisParCellule) {
    Feuille f(2);
    f.reglages.FixeConfirmationModification(1);
    f.Joue(0, 50, {10, 50});
    f.Tape("50");
    f.Tape("10");
    f.Joue(1, 30, {30});
    ASSERT_EQ(f.partie->coups[0].pointsComplets, 1);
    f.a.SelectionneCellule(0, 0);
    f.Tape("1");  // answered No
    EXPECT_EQ(f.services.questions.size(), 1u);
    EXPECT_EQ(f.Points(0, 0), 50);
    f.services.reponses = {true};
    f.Tape("1");
    EXPECT_EQ(f.services.questions.size(), 2u);
    EXPECT_EQ(f.partie->tables[0].modifies[0], 1);
    f.Tape("0");  // same cell: no new question
    EXPECT_EQ(f.services.questions.size(), 2u);
    EXPECT_EQ(f.Points(0, 0), 10);
}

TEST(Saisie, SupprimeSurCoupFerme) {
    Feuille f(2);
    f.reglages.FixeConfirmationModification(1);
    f.Joue(0, 50, {50});
    f.Tape("50");
    f.Tape("50");
    f.Joue(1, 30, {30});
    f.a.SelectionneCellule(1, 0);
    EXPECT_FALSE(f.a.SupprimeFeuille());  // No
    EXPECT_EQ(f.partie->tables[1].modifies[0], 0);
    f.services.reponses = {true};
    EXPECT_TRUE(f.a.SupprimeFeuille());
    EXPECT_EQ(f.partie->tables[1].modifies[0], 1);
    EXPECT_EQ(f.a.texteCellule, "");
    EXPECT_TRUE(f.a.SupprimeFeuille());  // confirmed once for the cell
    EXPECT_EQ(f.services.questions.size(), 2u);
}

TEST(Saisie, DeplacementsEtListe) {
    Feuille f(4);
    f.partie->tables[2].decisions[0] = 100;  // table 3 out of play
    f.Joue(0, 120, {12, 120});
    f.Joue(1, 30, {30});
    f.a.SelectionneCellule(0, 0);
    EXPECT_TRUE(f.a.DeplaceSelection(Arbitrage::Deplacement::Gauche));
    EXPECT_EQ(f.a.tableCourante, 0) << "nothing left of the first table";
    f.a.DeplaceSelection(Arbitrage::Deplacement::Droite);
    f.a.DeplaceSelection(Arbitrage::Deplacement::Droite);
    EXPECT_EQ(f.a.tableCourante, 3) << "the table out of play is skipped";
    f.a.DeplaceSelection(Arbitrage::Deplacement::Droite);
    EXPECT_EQ(f.a.tableCourante, 3);
    f.a.DeplaceSelection(Arbitrage::Deplacement::Debut);
    EXPECT_EQ(f.a.tableCourante, 0);
    f.a.DeplaceSelection(Arbitrage::Deplacement::Bas);
    EXPECT_EQ(f.a.Coup(), 1);
    f.a.DeplaceSelection(Arbitrage::Deplacement::Bas);
    EXPECT_EQ(f.a.Coup(), 1) << "no row past the last move played";

    // A waiting value keeps the selection where it is.
    f.a.DeplaceSelection(Arbitrage::Deplacement::Haut);
    f.Tape("1");
    EXPECT_FALSE(f.a.DeplaceSelection(Arbitrage::Deplacement::Fin));
    EXPECT_EQ(f.services.DernierMessage(), "ATTENTION : une cellule contient une VALEUR INCORRECTE");
    EXPECT_EQ(f.a.tableCourante, 0);
    f.Tape("20");
    EXPECT_EQ(f.Points(0, 0), 120);

    // A double click on a solution of the list enters its score.
    f.a.SelectionneCellule(1, 1);
    f.services.scoreListe = 30;
    f.a.DoubleClicSolution();
    EXPECT_EQ(f.Points(1, 1), 30);
    f.a.EntreeRapide();
    EXPECT_EQ(f.Points(3, 1), 30);
}

// Page Down and Page Up: a page of rows in the same table, never past the first move nor the
// last move played (the row of the move to play takes no selection); the cell's check first; the
// grid of cumulative scores open, nothing.
TEST(Saisie, PagesDeLaFeuille) {
    struct Cas {
        const char* route;
        int depart, lignes;
        int coup;  // where the selection ends
    };
    const Cas cas[] = {
        {"page bas", 0, 4, 4},
        {"page bas près du dernier coup joué", 6, 4, 7},
        {"page bas sur le dernier coup joué", 7, 4, 7},
        {"page haut", 7, -4, 3},
        {"page haut près du premier coup", 2, -4, 0},
        {"page haut sur le premier coup", 0, -4, 0},
        {"page plus longue que la feuille", 0, 40, 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.route);
        Feuille f(3);
        for (int m = 0; m < 8; ++m) f.Joue(m, 30, {30});  // move 9 drawn, to play
        f.a.SelectionneCellule(1, c.depart);
        EXPECT_EQ(f.a.DeplacePage(c.lignes), c.coup - c.depart);
        EXPECT_EQ(f.a.Coup(), c.coup);
        EXPECT_EQ(f.a.tableCourante, 1) << "the page keys keep the table";
        EXPECT_EQ(f.partie->tableFeuille, 1);
        EXPECT_TRUE(f.services.messages.empty());
    }
    Feuille f(3);
    for (int m = 0; m < 8; ++m) f.Joue(m, 120, {12, 120});
    f.a.SelectionneCellule(0, 5);
    // A value left waiting keeps the selection, with the message of a value that cannot stay.
    f.Tape("1");
    EXPECT_EQ(f.a.DeplacePage(4), 0);
    EXPECT_EQ(f.services.DernierMessage(), kIncorrecte);
    EXPECT_EQ(f.a.Coup(), 5);
    f.Tape("20");
    EXPECT_EQ(f.a.tableCourante, 1);
    // The cumulative grid open: the keys belong to it.
    f.a.grilleCumulAffichee = true;
    EXPECT_EQ(f.a.DeplacePage(-4), 0);
    EXPECT_EQ(f.a.Coup(), 5);
    f.a.grilleCumulAffichee = false;
    EXPECT_EQ(f.a.DeplacePage(-4), -4);
    EXPECT_EQ(f.a.Coup(), 1);
    // Before the first draw, nothing.
    Feuille vide(3);
    EXPECT_EQ(vide.a.DeplacePage(4), 0);
    EXPECT_EQ(vide.a.Coup(), 0);
}

TEST(Saisie, SortieDUneCelluleSolo) {
    // A solo's points carry the bonus once given: reachable with or without it, never otherwise.
    struct Cas {
        int code, points, marque;
        bool accepte;
    };
    for (const Cas& c : std::vector<Cas>{{10, 60, 1, true}, {11, 60, 1, true}, {10, 50, 0, true},
                                         {10, 60, 0, false}, {12, 70, 1, false}}) {
        SCOPED_TRACE(c.points);
        Feuille f(2);
        f.Joue(0, 50, {20, 50});
        f.partie->tables[0].decisions[0] = uint8_t(c.code);
        f.partie->tables[0].points[0] = c.points;
        f.partie->tables[0].solos[0] = uint8_t(c.marque);
        f.a.SelectionneCellule(0, 0);
        EXPECT_EQ(f.a.ControleSortie(0), c.accepte);
    }
}

// Every move of the selection the referee asks for (a click, an arrow, Home, End) goes only to the
// row of a move played, as the arrows always did: a click on the row of the move to play (drawn,
// its word not chosen yet) leaves the selection, the displayed move and the saved table where they
// were.
TEST(Saisie, SelectionSurUnCoupJoueSeulement) {
    Feuille f(3);
    f.Joue(0, 40, {40});
    f.Joue(1, 30, {30});  // move 2 (index 2) drawn, to play
    f.a.SelectionneCellule(1, 1);
    struct Cas {
        const char* route;
        int table, coup;
        bool accepte;
    };
    const Cas cas[] = {
        {"clic sur le coup à jouer", 2, 2, false},
        {"clic au-delà des coups", 0, 5, false},
        {"clic sur un coup joué", 2, 0, true},
        {"clic sur le dernier coup joué", 0, 1, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.route);
        const int table = f.a.tableCourante, coup = f.a.Coup();
        EXPECT_EQ(f.a.QuitteCellule(c.table, c.coup), c.accepte);
        EXPECT_EQ(f.a.tableCourante, c.accepte ? c.table : table);
        EXPECT_EQ(f.a.Coup(), c.accepte ? c.coup : coup);
        EXPECT_EQ(f.partie->tableFeuille, f.a.tableCourante);
    }
    // The keys of the sheet: Down stops at the last move played.
    ASSERT_TRUE(f.a.DeplaceSelection(Arbitrage::Deplacement::Bas));
    EXPECT_EQ(f.a.Coup(), 1);
}

// The table the game keeps for its next start: every move of the referee's to another table asks
// for a save (the autosave writes it), the preparation of the sheet at a load does not.
TEST(Saisie, PlaceGardeeApresChaqueDeplacement) {
    Feuille f(3);
    f.Joue(0, 40, {40});
    f.Joue(1, 30, {30});
    f.a.SelectionneCellule(0, 1);
    struct Route {
        const char* nom;
        std::function<void()> geste;
        int table;
    };
    const Route routes[] = {
        {"flèche droite", [&] { f.a.DeplaceSelection(Arbitrage::Deplacement::Droite); }, 1},
        {"fin", [&] { f.a.DeplaceSelection(Arbitrage::Deplacement::Fin); }, 2},
        {"début", [&] { f.a.DeplaceSelection(Arbitrage::Deplacement::Debut); }, 0},
        {"clic", [&] { f.a.QuitteCellule(2, 0); }, 2},
        {"flèche bas, même table", [&] { f.a.DeplaceSelection(Arbitrage::Deplacement::Bas); }, 2},
        {"points tapés, table suivante", [&] { f.Note(0, 1, "30"); }, 1},
        {"cellule fautive", [&] {
             f.a.tableFautive = 2;
             f.a.coupFautif = 0;
             f.a.VaCelluleFautive();
         }, 2},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.nom);
        const int avant = f.partie->tableFeuille;
        const int places = f.services.placesModifiees;
        r.geste();
        EXPECT_EQ(f.a.tableCourante, r.table);
        EXPECT_EQ(f.partie->tableFeuille, r.table);
        EXPECT_GE(f.services.placesModifiees, places + (r.table != avant ? 1 : 0));
        if (r.table == avant) {
            EXPECT_EQ(f.services.placesModifiees, places);
        }
    }
    // A load puts the sheet on the table the file kept: nothing to save.
    f.partie->tableFeuille = 1;
    const int places = f.services.placesModifiees;
    f.a.PrepareFeuille();
    EXPECT_EQ(f.a.tableCourante, 1);
    EXPECT_EQ(f.services.placesModifiees, places);
}
