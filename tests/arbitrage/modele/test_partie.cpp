/*
 * Follows the game record from construction to saved image: its default values, the recognition of
 * identifier file names, the loading of parameters and their refusal. AppliqueParametres is at the
 * centre: it either returns false and leaves the game as it was, or starts the game afresh, with
 * its moves cleared and the current move back at 0. The last test ties it to the file format,
 * since a game it accepts must pass through ImagePartie and be read back by LitImagePartie with
 * result 0.
 */
#include "arbitrage/modele/partie.h"

#include "arbitrage/modele/fichier_partie.h"
#include "outils/parametres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

using namespace zozodurad;

TEST(Partie, DefautsDuConstructeur) {
    auto p = std::make_unique<Partie>();
    EXPECT_EQ(p->format, 0);
    EXPECT_FALSE(p->ANomFichier());
    EXPECT_EQ(p->regles.tailleTirage, 7);
    // Bonus slot 0 is active from the start: 7 tiles placed bring 50 points.
    EXPECT_EQ(p->regles.bonusActif[0], 1);
    EXPECT_EQ(p->regles.bonusLongueur[0], 7);
    EXPECT_EQ(p->regles.bonusValeur[0], 50);
    EXPECT_STREQ(p->nomListe, "LXD8 Complet.dwl");
    EXPECT_EQ(p->avertissementsGratuits, 3);
    EXPECT_EQ(p->penaliteAvertissement, 5);
    EXPECT_EQ(p->valeurSolo, 10);
    EXPECT_EQ(p->minVoyellesConsonnes, 2);
    EXPECT_EQ(p->coupChangementMinimum, 15);
    for (int r = 0; r < kTailleGrille; ++r)
        for (int c = 0; c < kTailleGrille; ++c) {
            // A new game has a neutral board; premiums such as the double word at the centre
            // arrive with AppliqueParametres.
            EXPECT_EQ(p->MultiplicateurLettre(r, c), 1);
            EXPECT_EQ(p->MultiplicateurMot(r, c), 1);
        }
    for (uint8_t m : p->modesParametres) EXPECT_EQ(m, 1);
    EXPECT_EQ(p->coups[5].indexChoisi, -1);
    EXPECT_EQ(p->tables[99].points[36], -1);
    EXPECT_EQ(p->tables[0].cumulReclame, -10000);
}

// The name is judged without its directory, after a slash or a backslash, and must have 20
// characters, extension included: "0123456789ABCDEFG" and ".TR" make 17 + 3 = 20. Length alone is
// not enough, as the X among the leading digits shows.
TEST(Partie, NomIdentifiant) {
    const struct {
        const char* chemin;
        bool attendu;
    } cas[] = {
        {"Parties/0123456789abcdefghij", true},
        {"0123456789ABCDEFG.TR", true},
        {"C:\\Parties\\0123456789ABCDEFG.TR", true},
        {"Parties/0123456789abcdefghi", false},    // 19
        {"Parties/0123456789abcdefghijk", false},  // 21
        {"Parties/01234X6789abcdefghij", false},
    };
    for (const auto& c : cas) {
        auto p = std::make_unique<Partie>();
        EXPECT_FALSE(p->EstNomIdentifiant());
        p->NommeFichier(c.chemin);
        EXPECT_EQ(p->EstNomIdentifiant(), c.attendu) << c.chemin;
    }
    auto p = std::make_unique<Partie>();
    EXPECT_EQ(p->NommeFichier(nullptr), nullptr);
}

namespace {
// Puts the game inside a series, so that a test can tell whether AppliqueParametres clears these
// three fields or keeps them.
void Serie(Partie& p) {
    p.regles.numeroPartieSerie = 3;
    p.regles.nbPartiesSerie = 4;
    p.regles.debutSerie = 1;
}
}  // namespace

TEST(Partie, AppliqueParametres) {
    parametres::ParametresPartie prm = parametres::ParametresParDefaut();
    prm.FixeTailleTirage(8);
    prm.FixeNomArbitre("Jean Arbitre");
    prm.FixeNomListe("LXD7 Complet.dwl");
    prm.FixeCase(3, 5, {2, 1});  // column 3, row 5
    prm.FixeMinVoyellesConsonnes(1);
    prm.FixeCoupMinimumUn(10);
    prm.FixeJoueursParEquipe(7);
    prm.FixeBonusPoints(1, -5);
    auto p = std::make_unique<Partie>();
    // The game is marked with leftovers first; on an untouched one, the reset values checked below
    // could come from the constructor alone.
    p->coups[4].joue = 1;
    p->coups[4].sousTop = 12;
    p->coupCourant = 9;
    p->finPartie = 1;
    std::strcpy(p->nomEquipe2, "Equipe");
    p->lettres[3].reserve = 77;
    Serie(*p);
    ASSERT_TRUE(AppliqueParametres(*p, prm));
    EXPECT_EQ(p->regles.tailleTirage, 8);
    EXPECT_EQ(p->regles.bonusValeur[1], -5);
    EXPECT_EQ(p->regles.type, TypePartie::Club);
    EXPECT_STREQ(p->nomArbitre, "Jean Arbitre");
    EXPECT_STREQ(p->nomListe, "LXD7 Complet.dwl");
    // FixeCase takes the column first and the multipliers take the row first, so square (3, 5) is
    // read back as (5, 3).
    EXPECT_EQ(p->MultiplicateurLettre(5, 3), 2);
    EXPECT_EQ(p->MultiplicateurMot(7, 7), 2);  // centre of the standard board
    EXPECT_EQ(p->minVoyellesConsonnes, 1);
    EXPECT_EQ(p->coupChangementMinimum, 10);
    EXPECT_EQ(p->tailleEquipe, 7);
    // Letter tables start with the joker at 0 and A at 1, which puts E at 5 and K at 11.
    EXPECT_EQ(p->lettres[5].nombre, 15);  // E
    EXPECT_EQ(p->lettres[11].valeur, 10); // K
    EXPECT_EQ(p->lettres[3].reserve, 77); // the spare byte is kept
    EXPECT_EQ(p->coups[4].joue, 0);
    EXPECT_EQ(p->coups[4].sousTop, -1);
    EXPECT_EQ(p->coups[4].indexChoisi, -1);
    EXPECT_EQ(p->coupCourant, 0);
    EXPECT_EQ(p->finPartie, 0);
    EXPECT_EQ(p->colonneGaucheFeuille, 3);
    EXPECT_EQ(p->ligneHautFeuille, 1);
    EXPECT_STREQ(p->nomEquipe2, "");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p->modesParametres[i], prm.Octet(i));
    // The default type is Club, which belongs to no series, so the values set by Serie are wiped.
    EXPECT_EQ(p->regles.numeroPartieSerie, 0);
    EXPECT_EQ(p->regles.nbPartiesSerie, 0);
    EXPECT_EQ(p->regles.debutSerie, 0);

    // A series keeps its place.
    prm.FixeTypePartie(4);
    // Set again because the first call cleared them; with type 4 the same call must now leave them
    // alone.
    Serie(*p);
    ASSERT_TRUE(AppliqueParametres(*p, prm));
    EXPECT_EQ(p->regles.numeroPartieSerie, 3);
    EXPECT_EQ(p->regles.nbPartiesSerie, 4);
    EXPECT_EQ(p->regles.debutSerie, 1);
}

// Each case spoils one setting of otherwise valid defaults, so a refusal can only come from that
// setting.
TEST(Partie, ParametresInutilisablesRefuses) {
    const struct {
        const char* nom;
        void (*modifie)(parametres::ParametresPartie&);
    } cas[] = {
        {"tirage de 11", [](parametres::ParametresPartie& p) { p.FixeTailleTirage(11); }},
        {"tirage de 1", [](parametres::ParametresPartie& p) { p.FixeTailleTirage(1); }},
        {"aucune lettre posable", [](parametres::ParametresPartie& p) { p.FixeMaxPoses(0); }},
        {"type 7", [](parametres::ParametresPartie& p) { p.FixeTypePartie(7); }},
        {"style 4", [](parametres::ParametresPartie& p) { p.FixeStylePartie(4); }},
        {"equipes de 9", [](parametres::ParametresPartie& p) { p.FixeJoueursParEquipe(9); }},
        {"103 jetons", [](parametres::ParametresPartie& p) {
             // One A more takes the set from 102 tiles to 103.
             auto l = p.Lettre(1);
             ++l.nombre;
             p.FixeLettre(1, l);
         }},
        {"lettre compte quadruple", [](parametres::ParametresPartie& p) { p.FixeCase(4, 9, {4, 1}); }},
        {"mot compte 200 fois", [](parametres::ParametresPartie& p) { p.FixeCase(14, 0, {1, 200}); }},
    };
    for (const auto& c : cas) {
        parametres::ParametresPartie prm = parametres::ParametresParDefaut();
        c.modifie(prm);
        auto p = std::make_unique<Partie>();
        p->coupCourant = 5;
        EXPECT_FALSE(AppliqueParametres(*p, prm)) << c.nom;
        // Move 5 and the rack size of 7 must both survive: a refusal after part of the parameters
        // had been copied would show here.
        EXPECT_EQ(p->coupCourant, 5) << c.nom;
        EXPECT_EQ(p->regles.tailleTirage, 7) << c.nom;
    }
}

TEST(Partie, ParametresAleatoiresJamaisHorsLimites) {
    // The fixed seed gives the same sequence on each run, so a failing round number can be
    // replayed.
    std::mt19937 g(5);
    for (int essai = 0; essai < 500; ++essai) {
        parametres::ParametresPartie prm = parametres::ParametresParDefaut();
        auto o = prm.Octets();
        const int n = essai % 2 ? 20 : 1052;  // a few bytes, or all of them
        for (int k = 0; k < n; ++k) o[g() % o.size()] = static_cast<uint8_t>(g());
        auto p = std::make_unique<Partie>();
        // A refusal is a valid outcome here; only accepted parameters go on to the round trip.
        if (!AppliqueParametres(*p, prm)) continue;
        // Whatever was accepted saves and reads back as a valid game.
        auto q = std::make_unique<Partie>();
        EXPECT_EQ(LitImagePartie(ImagePartie(*p), *q), 0) << essai;
    }
}
