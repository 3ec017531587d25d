// The end-of-entry gate, the solo checks, the new game and the series step.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "tests/arbitrage/coups/aides_arbitrage.h"
#include "tests/outils/aides_essais.h"

using namespace essais_arbitrage;

TEST(FinSaisie, LaPorteRefuseDansLOrdre) {
    Feuille f(3);
    f.reglages.FixeRechercheSolos(1);
    f.Joue(0, 50, {0, 30, 50});
    f.Tape("0");
    f.Tape("30");
    f.Tape("30");
    f.Joue(1, 40, {20, 40});
    f.Tape("20");
    f.Tape("20");  // table 3 still without points at move 2

    EXPECT_TRUE(f.a.VerifieFinSaisie() == false);
    EXPECT_EQ(f.services.DernierMessage(), "La SAISIE n'est PAS TERMINÉE !");
    EXPECT_EQ(f.a.tableCourante, 2);
    EXPECT_EQ(f.a.Coup(), 1);
    EXPECT_EQ(f.services.sons.back(), kSonAttention2);

    // Without the mandatory entry the missing points do not block; the gate goes on.
    f.reglages.FixeSaisieObligatoire(0);
    f.partie->tables[0].decisions[1] = 20;  // table 1 (zero at move 1) owes its average
    f.partie->tables[0].points[1] = -1;
    f.a.SelectionneCellule(1, 1);
    EXPECT_FALSE(f.a.VerifieFinSaisie());
    EXPECT_EQ(f.services.DernierMessage(), "Saisie OBLIGATOIRE des points de la MOYENNE");
    EXPECT_EQ(f.a.tableCourante, 0);
    EXPECT_EQ(f.a.Coup(), 1);

    f.Tape("25");
    f.a.SelectionneCellule(2, 1);
    f.Tape("40");  // the only top of move 2: a solo is deserved
    f.services.messages.clear();
    f.services.reponses = {true};
    // The entry checks already offered it after the last value; answer No there and let the
    // gate find it.
    f.partie->tables[2].decisions[1] = 0;
    f.partie->tables[2].points[1] = 40;
    f.partie->tables[2].solos[1] = 0;
    EXPECT_FALSE(f.a.VerifieFinSaisie());
    EXPECT_EQ(f.services.messages.front(), "     La table 3 mérite un SOLO !     ");
    EXPECT_EQ(f.Code(2, 1), 10);
    EXPECT_EQ(f.Points(2, 1), 50);

    EXPECT_TRUE(f.a.VerifieFinSaisie());
    EXPECT_EQ(f.services.sauvegardes, 1);
    // Ranked: 0+25 = 25, 30+20 = 50, 30+50 = 80.
    EXPECT_EQ(f.partie->tables[0].rangsSerie[0], 3);
    EXPECT_EQ(f.partie->tables[1].rangsSerie[0], 2);
    EXPECT_EQ(f.partie->tables[2].rangsSerie[0], 1);
    EXPECT_EQ(f.partie->tables[2].scoresSerie[0], 80);
    EXPECT_EQ(f.partie->topsSerie[0], 90);
}

TEST(FinSaisie, ValeurEnAttenteBloqueEnSilence) {
    Feuille f(2);
    f.Joue(0, 120, {12, 120});
    f.Tape("1");
    EXPECT_FALSE(f.a.VerifieFinSaisie());
    EXPECT_TRUE(f.services.messages.empty());
    EXPECT_FALSE(f.a.ConfirmeFinSaisie());
}

TEST(FinSaisie, ZeroSansDecisionCompteCommeManquant) {
    Feuille f(2);
    f.Joue(0, 50, {50});
    f.partie->tables[0].points[0] = 0;  // a 0 without decision (the editor's text "0")
    f.partie->tables[1].points[0] = 50;
    EXPECT_FALSE(f.a.VerifieFinSaisie());
    EXPECT_EQ(f.services.DernierMessage(), "La SAISIE n'est PAS TERMINÉE !");
    f.partie->tables[0].decisions[0] = 30;
    EXPECT_TRUE(f.a.VerifieFinSaisie());
}

TEST(FinSaisie, UneEgaliteRetireLeSolo) {
    Feuille f(3);
    f.reglages.FixeRechercheSolos(1);
    f.Joue(0, 50, {20, 50});
    f.services.reponses = {true};
    f.Tape("50");
    f.Tape("20");
    f.Tape("20");  // the last entry finds the solo of table 1 and gives it
    EXPECT_EQ(f.Code(0, 0), 10);
    EXPECT_EQ(f.Points(0, 0), 60);
    EXPECT_EQ(f.services.messages.back(), "      La table 1 mérite un SOLO !      ");

    // Table 3 is given the top too: the solo is no longer deserved.
    f.a.SelectionneCellule(2, 0);
    f.Tape("T");
    EXPECT_EQ(f.Code(0, 0), 0);
    EXPECT_EQ(f.Points(0, 0), 50);
    EXPECT_EQ(f.partie->tables[0].solos[0], 0);
    // Its cumulative cells lose the bonus with the points.
    EXPECT_EQ(f.partie->tables[0].cumuls[0], 50);
    EXPECT_NE(std::find(f.services.messages.begin(), f.services.messages.end(), "La table n° 1 ne mérite plus de solo !"),
              f.services.messages.end());
    EXPECT_EQ(f.a.tableCourante, 2);

    // ChercheSolo: none in a simultaneous game.
    f.partie->tables[2].points[0] = 20;
    EXPECT_TRUE(f.a.ChercheSolo().trouve);
    f.partie->regles.type = TypePartie::Simultane;
    EXPECT_FALSE(f.a.ChercheSolo().trouve);
}

TEST(FinSaisie, NouvellePartieEfface37Coups) {
    Feuille f(3);
    f.Joue(0, 50, {50});
    for (Joueur& j : f.partie->tables) {
        j.points[36] = 12;
        j.decisions[36] = 1;
    }
    f.partie->coups[36].tire = 1;
    std::strcpy(f.partie->tables[2].nom, "--table vide--");
    // Table 1 left the previous game: it plays again in the new one, the vacant table does not.
    for (int m = 0; m < kNbCoups; ++m) f.partie->tables[0].decisions[m] = 100;
    f.partie->nbTablesHorsJeu = 2;
    f.a.conserverInscriptions = true;
    ASSERT_TRUE(f.a.NouvellePartie(false));
    EXPECT_EQ(f.partie->nbTablesHorsJeu, 1);
    EXPECT_EQ(f.Code(0, 0), 0);
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(f.Points(t, 36), -1);
        EXPECT_EQ(f.partie->tables[t].cumuls[36], -1);
    }
    EXPECT_EQ(f.partie->coups[36].tire, 0);
    EXPECT_EQ(f.Code(0, 36), 0);
    EXPECT_EQ(f.Code(2, 0), 100) << "a vacant table stays out of play";
    EXPECT_EQ(f.partie->nbTables, 3);
    EXPECT_EQ(f.partie->coupCourant, 0);

    f.a.conserverInscriptions = false;
    ASSERT_TRUE(f.a.NouvellePartie(false));
    EXPECT_EQ(f.partie->nbTables, 0);
    EXPECT_EQ(f.partie->tables[0].nom[0], 0);
    EXPECT_EQ(f.partie->compteInscription, -1);
    EXPECT_EQ(f.partie->tables[7].ordreSerie[4], 7);
}

TEST(FinSaisie, PartieSuivanteDUneSerie) {
    essais::DossierTemporaire dossier;
    for (int n : {1, 2}) std::ofstream(dossier.Chemin() + "/Tournoi (N°" + std::to_string(n) + ").TRP") << "x";
    Feuille f(3);
    f.reglages.FixeTypePartie(4);
    ASSERT_TRUE(AppliqueParametres(*f.partie, f.reglages));
    f.partie->nbTables = 3;
    f.partie->regles.numeroPartieSerie = 2;
    f.partie->tables[0].scoresSerie[1] = 321;
    f.a.cheminPartie = dossier.Chemin() + "/Tournoi (N°2).TRP";
    EXPECT_EQ(f.a.CompteParties(), 2);
    ASSERT_TRUE(f.a.NouvellePartie(false));
    EXPECT_EQ(f.a.cheminPartie, dossier.Chemin() + "/Tournoi (N°3).TRP");
    EXPECT_EQ(f.partie->regles.numeroPartieSerie, 3);
    EXPECT_EQ(f.partie->regles.nbPartiesSerie, 2);
    EXPECT_EQ(f.partie->nbTables, 3) << "the registrations stay";
    EXPECT_STREQ(f.partie->tables[0].nom, "Joueur 1");
    EXPECT_EQ(f.partie->tables[0].scoresSerie[1], 321);
    EXPECT_TRUE(f.services.messages.empty());

    // Loading a game never steps the series.
    f.partie->regles.numeroPartieSerie = 3;
    ASSERT_TRUE(f.a.NouvellePartie(true));
    EXPECT_EQ(f.a.cheminPartie, dossier.Chemin() + "/Tournoi (N°3).TRP");

    // After game 5: the limit message and a plain new game.
    f.partie->nbTables = 3;
    f.Inscrit(0, "Joueur 1");
    f.partie->tables[0].scoresSerie[1] = 321;
    f.partie->regles.numeroPartieSerie = 5;
    ASSERT_TRUE(f.a.NouvellePartie(false));
    EXPECT_EQ(f.services.DernierMessage(), "Maximum 5 parties. Vous devez commencer un nouveau TRAP !");
    EXPECT_EQ(f.partie->nbTables, 0);
    EXPECT_EQ(f.partie->tables[0].scoresSerie[1], 0);
}

TEST(FinSaisie, PartieDeClubVierge) {
    Feuille f(3);
    f.reglages.FixeTypePartie(4);
    f.Joue(0, 50, {50});
    ASSERT_TRUE(f.a.CreePartieClubVierge("/prog"));
    EXPECT_EQ(f.a.cheminPartie, "/prog/Parties/Partie de club.CLP");
    EXPECT_EQ(f.reglages.TypePartie(), 2);
    EXPECT_EQ(f.partie->regles.type, TypePartie::Club);
    EXPECT_EQ(f.partie->coupCourant, 0);
    EXPECT_EQ(f.partie->nbTables, 0);
}

TEST(FinSaisie, PreparationDeLaFeuille) {
    Feuille f(3);
    f.Joue(0, 50, {50});
    f.Joue(1, 40, {40});
    f.partie->tables[0].decisions[0] = 100;
    f.partie->tableFeuille = 0;
    f.a.saisieAcceptee = false;
    f.a.PrepareFeuille();
    EXPECT_EQ(f.a.Coup(), 1) << "the last move played";
    EXPECT_EQ(f.a.tableCourante, 1) << "the first table in play";
    EXPECT_TRUE(f.a.saisieAcceptee);
    EXPECT_FALSE(f.a.selectionProgrammee);

    for (int t = 1; t < 3; ++t) f.partie->tables[t].decisions[0] = 100;
    f.a.PrepareFeuille();
    EXPECT_TRUE(f.a.selectionProgrammee) << "no table in play: the preparation stops there";
}
