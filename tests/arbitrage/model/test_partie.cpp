/*
 * Checks the values a new Partie starts with, then which file names count as identifiers once
 * given through NommeFichier. Each case builds its own Partie, so no name carries over to the
 * next.
 */
#include "arbitrage/model/partie.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace zozodurad;

TEST(Partie, DefautsDuConstructeur) {
    auto p = std::make_unique<Partie>();
    EXPECT_EQ(p->format, 0);
    EXPECT_FALSE(p->ANomFichier());
    EXPECT_EQ(p->regles.tailleTirage, 7);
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
            EXPECT_EQ(p->MultiplicateurLettre(r, c), 1);
            EXPECT_EQ(p->MultiplicateurMot(r, c), 1);
        }
    for (uint8_t m : p->modesParametres) EXPECT_EQ(m, 1);
    EXPECT_EQ(p->coups[5].indexChoisi, -1);
    // Indexes far into the arrays catch a constructor that fills only the first entries.
    EXPECT_EQ(p->tables[99].points[36], -1);
    EXPECT_EQ(p->tables[0].cumulReclame, -10000);
}

// Only the part after the last slash or backslash counts, extension included:
// "0123456789ABCDEFG.TR" is 17 + 3 = 20 characters and passes, while 19 or 21 fail. An X among the
// leading digits also fails.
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
        // False before naming, so a true result below can only come from NommeFichier.
        EXPECT_FALSE(p->EstNomIdentifiant());
        p->NommeFichier(c.chemin);
        EXPECT_EQ(p->EstNomIdentifiant(), c.attendu) << c.chemin;
    }
    auto p = std::make_unique<Partie>();
    EXPECT_EQ(p->NommeFichier(nullptr), nullptr);
}
