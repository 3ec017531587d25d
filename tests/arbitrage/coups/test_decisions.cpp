// The referee's decisions: codes, marks, warnings, solo, penalty, average, top and sub-top.
#include <gtest/gtest.h>

#include "arbitrage/coups/code_decision.h"
#include "tests/arbitrage/coups/aides_arbitrage.h"

using namespace essais_arbitrage;

TEST(Decisions, Marques) {
    struct Cas {
        int code;
        const char* feuille;
        const char* barre;
        int avertissement;
    };
    const std::vector<Cas> cas = {
        {0, "", " ", 0},     {1, "a", " a", 1},   {2, "p", "ap", 2},   {10, "S", " S", 0},
        {11, "aS", "aS", 1}, {12, "pS", "apS", 2}, {20, "M", " M", 0},  {21, "", " ", 1},
        {25, "P", " P", 0},  {26, "", " ", 1},     {30, "", " ", 0},    {31, "", " ", 1},
        {100, "", " ", 0},   {101, "", " ", 1},   {130, "", " ", 30},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(MarqueFeuille(c.code), c.feuille);
        EXPECT_EQ(MarqueBarre(c.code), c.barre);
        EXPECT_EQ(CoucheAvertissement(c.code), c.avertissement);
    }
}

TEST(Decisions, AvertissementsGratuitsPuisPenalises) {
    Feuille f(2);
    for (int m = 0; m < 4; ++m) {
        f.Joue(m, 20, {20});
        f.Tape("A");
    }
    EXPECT_EQ(f.Code(0, 0), 1);
    EXPECT_EQ(f.Code(0, 2), 1);
    EXPECT_EQ(f.Code(0, 3), 2);
    EXPECT_EQ(f.partie->tables[0].avertissements, 4);
    EXPECT_EQ(f.partie->tables[0].pointsAvertissements, 5);
    ASSERT_EQ(f.services.messages.size(), 2u);
    EXPECT_EQ(f.services.messages[0],
              "ATTENTION 3e avertissement !\n\r\rCe joueur a ATTEINT la LIMITE\n\rdes 3 avertissements GRATUITS.\n\r"
              "Les suivants entraîneront des pénalités.\n\r\r  - - Vous DEVEZ le PRÉVENIR ! - -");
    EXPECT_EQ(f.services.messages[1],
              "ATTENTION 4e avertissement !\n\r\rCe joueur mérite une PÉNALITÉ\n\r\r\tde 5 points\n\r\r- - Vous DEVEZ le "
              "PRÉVENIR ! - -");
    EXPECT_EQ(f.services.sons.back(), kSonPenalite);

    // "A" on a cell holding a warning withdraws it; the later ones shift back to free.
    f.a.SelectionneCellule(0, 0);
    f.Tape("A");
    EXPECT_EQ(f.Code(0, 0), 0);
    EXPECT_EQ(f.Code(0, 3), 1);
    EXPECT_EQ(f.partie->tables[0].avertissements, 3);
    EXPECT_EQ(f.partie->tables[0].pointsAvertissements, 0);
    f.Tape("A");  // and gives it again on the same cell
    EXPECT_EQ(f.Code(0, 0), 1);
    EXPECT_EQ(f.Code(0, 3), 2);
}

TEST(Decisions, MoyenneApresUnZero) {
    Feuille f(2);
    for (int m = 0; m < 6; ++m) f.Joue(m, 40, {0, 20, 40});
    f.a.SelectionneCellule(0, 5);
    f.Tape("M");
    EXPECT_EQ(f.services.DernierMessage(), "Moyenne impossible, ce joueur n'a pas encore eu de zéro !");
    EXPECT_EQ(f.Code(0, 5), 0);

    f.a.SelectionneCellule(0, 3);
    f.Tape("0");
    EXPECT_EQ(f.Code(0, 3), 30);
    f.a.SelectionneCellule(0, 5);
    f.Tape("M");
    EXPECT_EQ(f.Code(0, 5), 20);
    f.a.SelectionneCellule(0, 5);
    f.Tape("33");  // the average's points, up to the top
    EXPECT_EQ(f.Points(0, 5), 33);

    // Move 3 given a real score: the average of move 5 is withdrawn with its message.
    f.a.SelectionneCellule(0, 3);
    f.Tape("20");
    EXPECT_EQ(f.Code(0, 3), 0);
    EXPECT_EQ(f.Points(0, 5), -1);
    EXPECT_EQ(f.Code(0, 5), 0);
    EXPECT_NE(std::find(f.services.messages.begin(), f.services.messages.end(),
                        "La moyenne n'est plus possible au coup 6 table 1 !\n\r\r        (Le joueur devrait avoir "
                        "zéro)\n\r\rVous devez RESSAISIR un SCORE CORRECT"),
              f.services.messages.end());
}

TEST(Decisions, MoyenneDuCoup) {
    Feuille f(4);
    f.Joue(0, 60, {20, 60, 80});
    f.partie->tables[0].points[0] = 80;  // a solo bonus above the top counts as the top
    f.partie->tables[1].points[0] = 20;
    f.partie->tables[2].points[0] = 10;
    f.partie->tables[2].decisions[0] = 20;  // an average table is left out
    f.partie->tables[3].decisions[0] = 100;
    f.a.CalculeMoyenne();
    EXPECT_EQ(f.partie->coups[0].moyenne, 40);
}

TEST(Decisions, Solo) {
    Feuille f(3);
    f.Joue(0, 50, {20, 30, 50});
    f.Tape("O");
    EXPECT_EQ(f.services.DernierMessage(), "Ce joueur ne mérite pas de solo !");
    f.Tape("50");
    f.Tape("30");
    f.Tape("20");
    f.a.SelectionneCellule(1, 0);
    f.Tape("O");
    EXPECT_EQ(f.services.DernierMessage(), "Ce joueur ne mérite pas de solo !");
    f.a.SelectionneCellule(0, 0);
    f.Tape("O");  // answered No: decision 10, points unchanged
    EXPECT_EQ(f.Code(0, 0), 10);
    EXPECT_EQ(f.Points(0, 0), 50);
    EXPECT_EQ(f.services.questions.back(), "SOLO !|Voulez-vous attribuer la prime de 10 points à la table 1 ?");
    f.services.reponses = {true};
    f.Tape("O");  // withdrawn
    EXPECT_EQ(f.Code(0, 0), 0);
    f.Tape("O");  // given again, Yes
    EXPECT_EQ(f.Points(0, 0), 60);
    EXPECT_EQ(f.partie->tables[0].solos[0], 1);
    EXPECT_EQ(f.partie->tables[0].cumuls[0], 60);

    // Another solo at the same move is refused.
    f.partie->tables[1].points[0] = 70;
    f.a.SelectionneCellule(1, 0);
    f.Tape("O");
    EXPECT_EQ(f.services.DernierMessage(), "Un seul solo possible par coup !");

    // Withdrawing a solo takes its bonus away.
    f.a.SelectionneCellule(0, 0);
    f.Tape("O");
    EXPECT_EQ(f.Code(0, 0), 0);
    EXPECT_EQ(f.Points(0, 0), 50);
    EXPECT_EQ(f.partie->tables[0].solos[0], 0);

    // A new solo value moves every bonus already given.
    f.partie->tables[1].points[0] = 30;
    f.services.reponses = {true};
    f.Tape("O");
    ASSERT_EQ(f.Points(0, 0), 60);
    f.services.valeurs = {15};
    f.a.ChangeValeurSoloMenu();
    EXPECT_EQ(f.Points(0, 0), 65);
    EXPECT_EQ(f.partie->tables[0].cumuls[0], 65);
}

TEST(Decisions, SoloNeToucheQueLaCoucheSolo) {
    // The solo key toggles 10 on codes below 20 only: an average becomes a solo as written, but a
    // penalty, a zero or a warned average stay what they are.
    struct Cas {
        int avant, apres;
    };
    for (const Cas& c : std::vector<Cas>{{20, 10}, {21, 21}, {25, 25}, {30, 30}, {31, 31}, {99, 99}}) {
        SCOPED_TRACE(c.avant);
        Feuille f(2);
        f.Joue(0, 50, {50});
        f.partie->tables[0].points[0] = 0;
        f.partie->tables[0].decisions[0] = 30;  // a zero first, so an average may stand
        f.Joue(1, 50, {50});
        f.partie->tables[0].points[1] = 50;
        f.partie->tables[1].points[1] = 0;
        f.partie->tables[0].decisions[1] = uint8_t(c.avant);
        f.a.SelectionneCellule(0, 1);
        f.Tape("O");
        EXPECT_EQ(f.Code(0, 1), c.apres);
        EXPECT_EQ(f.services.questions.size(), c.apres == 10 ? 1u : 0u);
    }
}

TEST(Decisions, PenaliteDeuxFois) {
    Feuille f(2);
    f.Joue(0, 50, {50});
    f.Tape("P");
    EXPECT_EQ(f.Code(0, 0), 25);
    EXPECT_EQ(f.services.DernierMessage(),
              "Ce joueur mérite une pénalité de 5 points.\n\r\r\rVous devez saisir les points de SA solution.\n\r\r"
              "Kalimbor retirera lui-même la pénalité");
    f.a.SelectionneCellule(0, 0);
    f.Tape("P");
    EXPECT_EQ(f.Code(0, 0), 0);
    f.services.rechercheOuverte = true;  // with a claim-search window open it stays
    f.Tape("P");
    f.Tape("P");
    EXPECT_EQ(f.Code(0, 0), 25);
    // The top under the penalty is the top less 5.
    f.Tape("T");
    EXPECT_EQ(f.Points(0, 0), 45);
}

TEST(Decisions, TopEtSousTopPourTous) {
    Feuille f(4);
    f.Joue(0, 50, {40, 50});
    f.partie->tables[1].points[0] = 40;
    f.partie->tables[2].decisions[0] = 25;
    f.partie->tables[3].decisions[0] = 100;
    f.a.SelectionneCellule(0, 0);
    f.a.ToucheFeuille(kToucheCtrlT);
    EXPECT_EQ(f.Points(0, 0), 50);
    EXPECT_EQ(f.Points(1, 0), 40);
    EXPECT_EQ(f.Points(2, 0), 45);
    EXPECT_EQ(f.Points(3, 0), -1);
    EXPECT_EQ(f.partie->coups[0].pointsComplets, 1);

    // Sub-top: asked first, refused when unreachable, then given.
    f.Joue(1, 50, {40, 50});
    f.services.valeurs = {41};
    f.Tape("S");
    EXPECT_EQ(f.services.DernierMessage(), "La valeur saisie est incorrecte");
    EXPECT_EQ(f.partie->coups[1].sousTop, -1);
    f.services.valeurs = {40};
    f.Tape("S");
    EXPECT_EQ(f.partie->coups[1].sousTop, 40);
    EXPECT_EQ(f.Points(0, 1), 40);
    f.a.ToucheFeuille(kToucheCtrlS);
    EXPECT_EQ(f.Points(1, 1), 40);
}
