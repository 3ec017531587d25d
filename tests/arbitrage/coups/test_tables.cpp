// Operations on whole tables: abandon and return, exchange, resets, seating by the ranking,
// disputes.
#include <gtest/gtest.h>

#include <cstring>

#include "arbitrage/coups/reordonne.h"
#include "tests/arbitrage/coups/aides_arbitrage.h"

using namespace essais_arbitrage;

// Going out of play adds 100 to a table's codes instead of replacing them, so the return can take
// it off again: the warning code 1 becomes 101, then 1 once more.
TEST(Tables, AbandonPuisRetourRendLesCodes) {
    Feuille f(3);
    f.Joue(0, 50, {50});
    f.a.SelectionneCellule(1, 0);
    f.Tape("A");
    ASSERT_EQ(f.Code(1, 0), 1);
    // The answer is the label shown to the arbiter, so "2" here means index 1.
    f.services.table = "2";
    f.a.AbandonOuRetour(true);
    // The mark covers the whole game, moves not yet drawn included, so the table stays out when
    // later moves are played.
    for (int m = 0; m < kNbCoups; ++m) EXPECT_GE(f.Code(1, m), 100) << m;
    EXPECT_EQ(f.Code(1, 0), 101);
    EXPECT_EQ(f.partie->nbTablesHorsJeu, 1);
    EXPECT_EQ(f.a.tableCourante, 2) << "the selection leaves the abandoned table";
    // The others complete the move without it.
    f.a.SelectionneCellule(0, 0);
    // Two entries are enough for three tables: the first moves the selection from index 0 straight
    // to index 2, and the second completes the move.
    f.Tape("50");
    f.Tape("50");
    EXPECT_EQ(f.a.tableCourante, 2);
    EXPECT_EQ(f.partie->coups[0].pointsComplets, 1);

    // The answer "2" is still in place, so the same table comes back.
    f.a.AbandonOuRetour(false);
    EXPECT_EQ(f.Code(1, 0), 1);
    // Move 37 was never played: its code went from 0 to 100, and must come back as a plain 0.
    EXPECT_EQ(f.Code(1, 36), 0);
    EXPECT_EQ(f.partie->nbTablesHorsJeu, 0);
}

TEST(Tables, AbandonEtRetourRefuses) {
    // One refusal per row: abandon tells the direction asked for, table is the typed answer. A
    // refusal must leave the codes as they were, both in play and out of play.
    struct Cas {
        const char* nom;
        bool abandon;
        const char* table;
        const char* message;
    };
    const std::vector<Cas> cas = {
        {"inconnue", true, "9", "NUMÉRO de table INCONNU, recommencez !"},
        {"déjà vide", true, "3", "La TABLE est DÉJÀ VIDE !"},
        {"déjà occupée", false, "1", "La TABLE est DÉJÀ OCCUPÉE !"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Feuille f(3);
        f.Joue(0, 50, {50});
        // A code of 100 on the first move alone is enough for table 3 to count as empty.
        f.partie->tables[2].decisions[0] = 100;
        f.services.table = c.table;
        f.a.AbandonOuRetour(c.abandon);
        EXPECT_EQ(f.services.DernierMessage(), c.message);
        EXPECT_EQ(f.Code(0, 0), 0);
        EXPECT_EQ(f.Code(2, 0), 100);
    }
    // The last table in play stays.
    Feuille f(2);
    f.Joue(0, 50, {50});
    f.services.table = "1";
    // This first abandon succeeds and leaves table 2 alone in play, which is what makes the next
    // one refused.
    f.a.AbandonOuRetour(true);
    f.services.table = "2";
    f.a.AbandonOuRetour(true);
    EXPECT_EQ(f.services.DernierMessage(), "Vous devez laisser AU MOINS UNE TABLE !");
    EXPECT_EQ(f.Code(1, 0), 0);
    // Cancelled: nothing.
    f.services.table = "";
    f.services.messages.clear();
    f.a.AbandonOuRetour(false);
    EXPECT_TRUE(f.services.messages.empty());
}

TEST(Tables, RetourSurUneTableVideInscritLeJoueur) {
    Feuille f(3);
    f.Joue(0, 50, {50});
    std::strcpy(f.partie->tables[2].nom, "--table vide--");
    // The vacant table is out of play on all its moves, so the return has to clear the later codes
    // as well as the first.
    for (uint8_t& d : f.partie->tables[2].decisions) d = 100;
    f.services.table = "3";
    // One yes for each question. The first form leaves the name vacant, so the question is put a
    // second time and needs its own answer.
    f.services.reponses = {true, true};
    int formulaires = 0;
    // The callback stands in for the registration form and receives a zero-based index, used
    // directly on the tables.
    f.services.inscrit = [&](int t) {
        // The first time the arbiter registers nobody; the question comes back.
        if (++formulaires == 2) std::strcpy(f.partie->tables[t].nom, "Nouveau Venu");
    };
    f.a.AbandonOuRetour(false);
    EXPECT_EQ(formulaires, 2);
    EXPECT_EQ(f.services.questions.size(), 2u);
    EXPECT_NE(f.services.questions[0].find("La table 3 est actuellement inoccupée."), std::string::npos);
    EXPECT_EQ(f.Code(2, 0), 0) << "registered out of play, then brought back by the return";
    EXPECT_EQ(f.Code(2, 36), 0);
}

// An exchange moves the players with their names, points and keys, while the label and the fixed
// flag belong to the seat and stay put.
TEST(Tables, EchangeGardeLibellesEtTablesFixes) {
    Feuille f(5);
    f.Joue(0, 50, {10, 50});
    f.partie->tables[2].tableFixe = 1;
    std::strcpy(f.partie->tables[4].libelleTable, "A12");
    f.partie->clesJoueur1[2] = 33;
    f.partie->tables[4].points[0] = 10;
    // Tables are found by label, not by position: "A12" is the label just given to index 4.
    f.a.PermuteTables("3;A12");
    EXPECT_STREQ(f.partie->tables[2].libelleTable, "3");
    EXPECT_STREQ(f.partie->tables[4].libelleTable, "A12");
    EXPECT_EQ(f.partie->tables[2].tableFixe, 1);
    EXPECT_EQ(f.partie->tables[4].tableFixe, 0);
    EXPECT_STREQ(f.partie->tables[2].nom, "Joueur 5");
    EXPECT_EQ(f.Points(2, 0), 10);
    // The keys live in an array beside the tables, so swapping the table records alone would leave
    // 33 at index 2, with the wrong player.
    EXPECT_EQ(f.partie->clesJoueur1[4], 33);

    struct Cas {
        const char* texte;
        const char* message;
    };
    // The first two rows are refused with a message; "0" ends without one. In all three, the
    // player seated by the earlier exchange must not move.
    for (const Cas& c : std::vector<Cas>{{"3;3", "Tables de départ et d'arrivée identiques !"},
                                         {"3;77", "NUMÉROS de tables INCOHÉRENTS, recommencez..."},
                                         {"0", ""}}) {
        SCOPED_TRACE(c.texte);
        f.services.messages.clear();
        f.a.PermuteTables(c.texte);
        EXPECT_EQ(f.services.DernierMessage(), c.message);
        EXPECT_STREQ(f.partie->tables[2].nom, "Joueur 5");
    }
}

TEST(Tables, RemisesAZero) {
    Feuille f(3);
    f.partie->tables[2].decisions[0] = 100;
    f.Joue(0, 50, {20, 50});
    f.Tape("50");
    f.Tape("A");
    f.Tape("20");
    // Answers are used in order: the first purge is cancelled, the second goes through.
    f.services.reponses = {false, true};
    f.a.PurgeCoup();
    EXPECT_EQ(f.Points(0, 0), 50) << "cancelled";
    // Given a real value first, so that the return to -1 proves the purge resets it.
    f.partie->coups[0].sousTop = 20;
    f.a.PurgeCoup();
    EXPECT_EQ(f.services.questions.back(), "R.A.Z. du COUP n° 1|R.A.Z. IRRÉVERSIBLE : ÊTES-VOUS SÛR ?");
    EXPECT_EQ(f.Points(0, 0), -1);
    EXPECT_EQ(f.Code(1, 0), 0);
    EXPECT_EQ(f.partie->tables[1].avertissements, 0);
    EXPECT_EQ(f.Code(2, 0), 100) << "a table out of the count keeps its entry";
    EXPECT_EQ(f.partie->coups[0].sousTop, -1);

    f.a.SelectionneCellule(0, 0);
    f.Tape("50");
    f.Tape("20");
    ASSERT_EQ(f.partie->coups[0].pointsComplets, 1);
    f.a.SelectionneCellule(0, 0);
    f.services.reponses = {true};
    // Clearing one player's entries reopens a move that was complete, so the move's flag and the
    // game's count of complete entries must both drop to 0.
    f.a.PurgeJoueur();
    EXPECT_EQ(f.Points(0, 0), -1);
    EXPECT_EQ(f.partie->coups[0].pointsComplets, 0);
    EXPECT_EQ(f.partie->saisiesCompletes, 0);
}

// The ranking lists old indices, best first: Bruno, the vacant table, Alice, Chloé, Denis. Chloé
// is fixed at index 3 and the vacancy goes last, so the others fill 0, 1 and 2 in ranked order.
TEST(Tables, ReordonneParLeClassement) {
    Partie p;
    p.nbTables = 5;
    const char* noms[] = {"Alice", "--table vide--", "Bruno", "Chloé", "Denis"};
    const int totaux[] = {300, 0, 500, 400, 100};
    for (int i = 0; i < 5; ++i) {
        std::strcpy(p.tables[i].nom, noms[i]);
        p.tables[i].totalSerie = totaux[i];
        std::snprintf(p.tables[i].libelleTable, sizeof p.tables[i].libelleTable, "%d", i + 1);
        p.clesJoueur1[i] = 10 + i;
    }
    p.tables[3].tableFixe = 1;  // Chloé keeps table 4
    // The vacant table is ranked early: it must not cut off a real table.
    ReordonneTables(p, {2, 1, 0, 3, 4});
    EXPECT_EQ(p.nbTables, 4);
    EXPECT_STREQ(p.tables[0].nom, "Bruno");
    EXPECT_STREQ(p.tables[1].nom, "Alice");
    EXPECT_STREQ(p.tables[2].nom, "Denis");
    EXPECT_STREQ(p.tables[3].nom, "Chloé");
    EXPECT_STREQ(p.tables[4].nom, "--table vide--");
    // Keys were set to 10 plus the old index, so 12 shows that Bruno's key came with him from
    // index 2.
    EXPECT_EQ(p.clesJoueur1[0], 12);
    EXPECT_EQ(p.clesJoueur1[3], 13);
    EXPECT_EQ(p.tables[2].totalSerie, 100);
    EXPECT_EQ(p.tables[0].ordreSerie[0], 0);
    EXPECT_EQ(p.tables[0].points[0], 0) << "per-move fields left cleared for the reset";
}

TEST(Tables, Litiges) {
    Feuille f(3);
    f.Joue(0, 50, {50});
    f.Joue(1, 40, {40});
    for (int t = 0; t < 3; ++t) {
        // The total is written directly at the last move played, 12 below the top of 50 + 40 = 90.
        f.partie->tables[t].cumuls[1] = 78;
    }
    f.partie->tables[1].pointsAvertissements = 5;
    // A claim above zero is a total, zero or a small negative is a gap from the top, and -10000
    // means no claim. Table 2 has 5 warning points, so its right claim is 78 - 5 = 73.
    struct Cas {
        int table, reclame;
        bool litige;
    };
    const std::vector<Cas> cas = {
        {0, -10000, false}, {0, 78, false}, {0, 80, true}, {0, -12, false},  // 90 - 12 = 78
        {0, 0, true},                                                            // "-": the top 90
        {1, 78, true},      {1, 73, false},                                      // warning points
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reclame);
        f.partie->tables[c.table].cumulReclame = c.reclame;
        EXPECT_EQ(f.a.MajLitige(c.table), c.litige);
        // The rows for one table run on the same game, so the flag must also fall back to 0 when a
        // correct claim follows a disputed one.
        EXPECT_EQ(f.partie->tables[c.table].litige, c.litige ? 1 : 0);
    }
    // A claim of 5 against 78 would be a dispute if the table were in play.
    f.partie->tables[2].cumulReclame = 5;
    f.partie->tables[2].decisions[0] = 100;
    EXPECT_FALSE(f.a.MajLitige(2)) << "never for a table out of play";
}

TEST(Tables, OptionsEtValeurs) {
    Feuille f(2);
    f.Joue(0, 20, {20});
    f.Tape("A");
    f.Joue(1, 20, {20});
    f.Tape("A");
    // With one free warning, the second of each table's two is charged: 5 points at first, then 7
    // once the penalty changes.
    f.services.valeurs = {1};
    f.a.ChangeAvertissementsGratuits();
    EXPECT_EQ(f.Code(0, 1), 2);
    EXPECT_EQ(f.partie->tables[0].pointsAvertissements, 5);
    f.services.valeurs = {7};
    f.a.ChangePenalite();
    EXPECT_EQ(f.partie->tables[0].pointsAvertissements, 7);
    f.services.valeurs = {-1};
    f.a.ChangePenalite();
    EXPECT_EQ(f.partie->penaliteAvertissement, 7) << "cancelled";
    f.services.valeurs = {8};
    f.a.ChangeJoueursSolo();
    EXPECT_EQ(f.reglages.SoloMinTables(), 8);
    // A single write for the whole test: the penalty is kept in the game, while the solo minimum
    // belongs to the settings.
    EXPECT_EQ(f.services.reglagesEcrits, 1);
}

TEST(Tables, InterrupteursDesOptions) {
    Feuille f(2);
    using I = zozodurad::Arbitrage::Interrupteur;
    // Pairs each switch with the getter that reads it, as a pointer to member, so one loop can
    // check them all.
    struct Cas {
        I quoi;
        uint8_t (parametres::ParametresPartie::*lit)() const;
    };
    const Cas cas[] = {{I::SaisieObligatoire, &parametres::ParametresPartie::SaisieObligatoire},
                       {I::Confirmation, &parametres::ParametresPartie::ConfirmationModification},
                       {I::AvertirPenalites, &parametres::ParametresPartie::AvertirPenalites},
                       {I::RechercheSolos, &parametres::ParametresPartie::RechercheSolos}};
    int ecrits = 0;
    for (const Cas& c : cas) {
        const auto octets = f.reglages.Octets();
        // Copied before the switch is flipped, so the bytes can be compared with their earlier
        // state.
        const std::vector<uint8_t> avant(octets.begin(), octets.end());
        const bool etait = (f.reglages.*c.lit)() != 0;
        EXPECT_EQ(f.a.Bascule(c.quoi), !etait);
        EXPECT_EQ((f.reglages.*c.lit)(), etait ? 0 : 1);
        EXPECT_EQ(f.services.reglagesEcrits, ++ecrits);
        // Only that switch's byte changed.
        int differents = 0;
        for (size_t i = 0; i < parametres::kTailleParametres; ++i) differents += avant[i] != f.reglages.Octets()[i];
        EXPECT_EQ(differents, 1);
        EXPECT_EQ(f.a.Bascule(c.quoi), etait);
        EXPECT_EQ((f.reglages.*c.lit)(), etait ? 1 : 0);
        // Counts the write made by flipping the switch back; the next row's check relies on it.
        ++ecrits;
    }
}
