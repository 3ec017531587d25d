// The texts and panel widths of the main window's two information bars and of the sheet's draw
// box, decided without Qt.
#include "arbitrage/session/barres_etat.h"

#include "arbitrage/session/fenetres/noms_session.h"
#include <gtest/gtest.h>

#include <cstring>

#include "outils/parametres.h"

using namespace zozodurad;
using namespace zozodurad::fenetres;

namespace {

std::vector<std::string> Textes(const BarreGrille& b, int de, int a) {
    std::vector<std::string> t;
    for (int i = de; i <= a; ++i) t.push_back(b[size_t(i)].texte);
    return t;
}

struct BarreDuPlateau : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(AppliqueParametres(p, parametres::ParametresParDefaut()));
        VideGrille(g, p);
        // Move 1: "AB" across at H8, its B a joker; the next move is being played.
        PoseTuile(g, 7, 7, 'A', 1, 0);
        PoseTuile(g, 7, 8, 'B', 0, 0);
        std::strcpy(p.coups[0].solution.mot, "AB");
        p.coups[0].solution.ligne = 7;
        p.coups[0].solution.colonne = 7;
        p.coups[0].solution.direction = kHorizontal;
        p.coups[0].solution.score = 12;
        p.lettres[0].nombre = 2;
        p.lettres[0].dansSac = 1;
        p.lettres[1].nombre = 9;
        p.lettres[1].dansSac = 4;
        p.coupCourant = p.coupAffiche = 1;
    }
    Partie p;
    Grille g;
    BarreGrille b;
};

TEST_F(BarreDuPlateau, CaseVideSelonSesVoisines) {
    // No neighbour: one panel across the bar.
    EXPECT_EQ(BarreCase(b, g, p, 0, 0, 1, 1, 1000), CurseurCase::Aide);
    EXPECT_EQ(b[0], (Panneau{1000, "Pas d'informations disponibles pour cette case"}));
    // Below a tile: only a word across may go there (a made-up cross-check of A and E).
    g(8, 7).sens[kVertical].Masque = 0x11;
    EXPECT_EQ(BarreCase(b, g, p, 7, 8, 1, 1, 1000), CurseurCase::EstOuest);
    EXPECT_EQ(b[0].largeur, 0);
    EXPECT_EQ(Textes(b, 5, 10), (std::vector<std::string>{"Horizontalement :", "AE", "Verticalement :", "- rien -",
                                                            "En Pivot :", "- rien -"}));
    // Widths: a share of the bar, never below the least (1000 x 10/57 = 175; 1000/10 = 100).
    const int largeurs[] = {0, 0, 0, 0, 0, 175, 191, 149, 191, 100, 191};
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(b[size_t(i)].largeur, largeurs[i]) << i;
    BarreCase(b, g, p, 7, 8, 1, 1, 500);
    EXPECT_EQ(b[5].largeur, 140);
    EXPECT_EQ(b[9].largeur, 80);
    // Both directions: the pivot holds the letters both allow.
    struct Cas {
        uint32_t bas, travers;
        CurseurCase curseur;
        const char *h, *v, *pivot;
    } cas[] = {
        {0x11, 0x10, CurseurCase::Tout, "AE", "E", "E"},
        {0x01, 0x10, CurseurCase::Tout, "A", "E", "- rien -"},
        {kMasqueLibre, 0x06, CurseurCase::NordSud, "- rien -", "BC", "- rien -"},
        {0, kMasqueLibre, CurseurCase::Interdit, "- rien -", "- rien -", "- rien -"},
    };
    for (const Cas& c : cas) {
        g(9, 9).sens[kVertical].Masque = c.bas;
        g(9, 9).sens[kHorizontal].Masque = c.travers;
        EXPECT_EQ(BarreCase(b, g, p, 9, 9, 1, 1, 1000), c.curseur) << c.h << c.v;
        EXPECT_EQ(Textes(b, 6, 6)[0], c.h);
        EXPECT_EQ(Textes(b, 8, 8)[0], c.v);
        EXPECT_EQ(Textes(b, 10, 10)[0], c.pivot);
    }
    // Looking at an older move: the cross-checks of today's board are not shown, the bar stays.
    p.coupCourant = 5;
    const BarreGrille avant = b;
    EXPECT_EQ(BarreCase(b, g, p, 9, 9, 1, 5, 1000), CurseurCase::Defaut);
    EXPECT_EQ(Textes(b, 1, 11), Textes(avant, 1, 11));
}

TEST_F(BarreDuPlateau, TuilePoseeEtCompteDuSac) {
    EXPECT_EQ(BarreCase(b, g, p, 7, 7, 1, 1, 1000), CurseurCase::Main);
    EXPECT_EQ(Textes(b, 1, 10), (std::vector<std::string>{"Coup n° : 1", "AB", "H 8", "12", "Lettre :", "A",
                                                            "Hors du sac :", "5", "Dans le sac :", "4"}));
    EXPECT_EQ(b[1].largeur, 125);
    EXPECT_EQ(b[2].largeur, 263);
    EXPECT_EQ(b[7].largeur, 137);
    // The joker shows "?" and the joker's counts.
    BarreCase(b, g, p, 8, 7, 1, 1, 1000);
    EXPECT_EQ(Textes(b, 6, 10), (std::vector<std::string>{"?", "Hors du sac :", "1", "Dans le sac :", "1"}));
    // A word down is referenced column first.
    p.coups[0].solution.direction = kVertical;
    BarreCase(b, g, p, 7, 7, 1, 1, 1000);
    EXPECT_EQ(b[3].texte, " 8H");
    // Tiles no move laid: an excess letter, a letter taken from the bag.
    PoseTuile(g, 0, 3, 'A', 1, 254);
    PoseTuile(g, 2, 4, 'A', 1, 250);
    BarreCase(b, g, p, 3, 0, 1, 1, 1000);
    EXPECT_EQ(Textes(b, 1, 4), (std::vector<std::string>{"Directe", "Lettre excédentaire", "A", "4"}));
    BarreCase(b, g, p, 4, 2, 1, 1, 1000);
    EXPECT_EQ(Textes(b, 1, 4), (std::vector<std::string>{"Directe", "Lettre tirée du sac", "C", "5"}));
    // A tile laid after the move looked at is not on that board: the bar stays as it was.
    PoseTuile(g, 10, 10, 'A', 1, 3);
    const BarreGrille avant = b;
    EXPECT_EQ(BarreCase(b, g, p, 10, 10, 1, 4, 1000), CurseurCase::Defaut);
    EXPECT_EQ(Textes(b, 1, 11), Textes(avant, 1, 11));
    EXPECT_EQ(BarreCase(b, g, p, 10, 10, 3, 4, 1000), CurseurCase::Main);  // its own move
}

TEST(BarreDeLaZone, TextesEtCarres) {
    Geometrie g = GeometrieDe(30);
    ASSERT_EQ(g.cadre, 15);
    BarreGrille b;
    BarreHorsGrille(b, 900);
    EXPECT_EQ(b[0], (Panneau{900, "Hors grille "}));
    BarreChoixZone(b, 900);
    EXPECT_EQ(b[0].texte, "Sélectionnez une portion de grille : clic gauche puis déplacemeent");
    // From square (column 1, row 2) to square (column 14, row 14): the pointer read 3 pixels in.
    BarreZone(b, g, {15 + 29 + 5, 15 + 58 + 5}, {15 + 435, 15 + 435});
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(b[size_t(i)].largeur, 0);
    EXPECT_EQ(b[9], (Panneau{150, "Zone sélectionnée :"}));
    EXPECT_EQ(b[10], (Panneau{150, "C 2 : O15"}));
    EXPECT_EQ(TexteZone(g, {15, 15}, {15 + 29 + 2, 15}), "A 1 : A 1");
    EXPECT_EQ(TexteZone(g, {15, 15}, {15 + 29 + 3, 15}), "A 1 : A 2");
    // The squares of a zone do not depend on the drag's direction; 436 is off the board.
    EXPECT_EQ(ZoneSelectionnee(g, {15 + 400, 15 + 300}, {15 + 40, 15 + 70}),
              ZoneSelectionnee(g, {15 + 40, 15 + 70}, {15 + 400, 15 + 300}));
    int l = 0, c = 0;
    EXPECT_TRUE(CaseSousPoint(g, 15 + 435, 15, l, c));
    EXPECT_FALSE(CaseSousPoint(g, 15 + 436, 15, l, c));
}

TEST(BarreDeLaFeuille, LargeursDesPanneaux) {
    EXPECT_EQ(LargeursBarreFeuille(1000), (std::array<int, 9>{72, 70, 100, 50, 50, 420, 80, 80, 50}));
    EXPECT_EQ(LargeursBarreFeuille(1650), (std::array<int, 9>{72, 90, 100, 75, 75, 500, 100, 100, 75}));
    EXPECT_EQ(LargeursBarreFeuille(99), (std::array<int, 9>{}));
}

TEST(BarreDeLaFeuille, InfosDUneTable) {
    Partie p;
    p.coupCourant = 3;
    std::strcpy(p.tables[1].libelleTable, "12");
    std::strcpy(p.tables[1].nom, "DUPONT Jos\xe9");  // Windows-1252
    std::strcpy(p.tables[1].nomPartenaire, "MARTIN Anne");
    p.coups[0].solution.score = 30;
    p.coups[2].topCumule = 260;
    BarreFeuille b;
    struct Cas {
        int points, cumul, avertissements, penalites, decision;
        const char *coup, *cumulTexte, *av, *pen, *marque;
    } cas[] = {
        {-1, 0, 0, 0, 0, "-inconnu-", "-inconnu-", "  0 av.", " ", " "},
        {25, 250, 1, 2, 1, " 25  (-  5)", " 248 (-  10,- 2)", "  1 av.", "- 2", " a"},
        {30, 260, 0, 0, 11, " 30  (Top)", " 260  (Top)", "  0 av.", " ", "aS"},
        {30, 260, 2, 5, 12, " 30  (Top)", " 255 (Top,- 5)", "  2 av.", "- 5", "apS"},
        {35, 270, 0, 0, 25, " 35  (+  5)", " 270  (+  10)", "  0 av.", " ", " P"},
        {35, 270, 1, 2, 20, " 35  (+  5)", " 268 (+  10,- 2)", "  1 av.", "- 2", " M"},
        {0, 240, 0, 0, 2, "  0  (- 30)", " 240  (-  20)", "  0 av.", " ", "ap"},
        {0, -1, 0, 0, 100, "  0  (- 30)", "-inconnu-", "  0 av.", " ", " "},
    };
    for (const Cas& c : cas) {
        p.tables[1].points[0] = c.points;
        p.tables[1].cumuls[2] = c.cumul;
        p.tables[1].avertissements = uint8_t(c.avertissements);
        p.tables[1].pointsAvertissements = int8_t(c.penalites);
        p.tables[1].decisions[0] = uint8_t(c.decision);
        BarreInfosTable(b, p, 1, 0, 1000);
        EXPECT_EQ(b[0].texte, "Table   12 :");
        EXPECT_EQ(b[1].texte, "Cumul :");
        EXPECT_EQ(b[5].texte, "DUPONT José");
        EXPECT_EQ(b[6].texte, "Coup  1 :");
        EXPECT_EQ(b[7].texte, c.coup) << c.points;
        EXPECT_EQ(b[2].texte, c.cumulTexte) << c.cumul;
        EXPECT_EQ(b[3].texte, c.av);
        EXPECT_EQ(b[4].texte, c.pen);
        EXPECT_EQ(b[8].texte, c.marque) << c.decision;
    }
    EXPECT_EQ(b[5].largeur, 420);
    p.regles.partiePaires = 1;
    BarreInfosTable(b, p, 1, 0, 1000);
    EXPECT_EQ(b[5].texte, "DUPONT José ~ MARTIN Anne");
}

TEST(BoiteDuTirage, SelonLeCoupSousLaSouris) {
    Partie p;
    p.coupCourant = 2;
    auto tirage = [&](int coup, const char* rack, int gardees, bool rejete) {
        std::strcpy(p.coups[coup].tirage, rack);
        p.coups[coup].tire = 1;
        p.coups[coup].nbGardees = uint8_t(gardees);
        p.coups[coup].rejete = rejete;
    };
    tirage(0, "AEIRST?", 0, false);
    tirage(1, "EEUNLPS", 2, false);
    struct Cas {
        int n;
        bool fin, visible;
        const char *titre, *texte;
    } cas[] = {
        {1, false, true, "Tirage du coup n° 1", "AEIRST?"},
        {2, false, true, "Tirage du coup n° 2", "EE+UNLPS"},
        {3, false, true, "Tirage du coup n° 3", "À faire (F4)"},  // not drawn yet
        {3, true, false, "Tirage du coup n° 3", "À faire (F4)"},  // the game is over
        {4, false, false, "", ""},                                // past the move being played
        {0, false, false, "", ""},                                // the headings
    };
    for (const Cas& c : cas) {
        p.finPartie = c.fin;
        const BoiteTirage b = BoiteTirageDuCoup(p, c.n);
        EXPECT_EQ(b.visible, c.visible) << c.n;
        EXPECT_EQ(b.titre, c.titre);
        EXPECT_EQ(b.texte, c.texte);
    }
    p.finPartie = 0;
    tirage(1, "EEUNLPS", 2, true);
    EXPECT_EQ(BoiteTirageDuCoup(p, 2).texte, "-EEUNLPS");
}

TEST(BoiteDuTirage, RegardSurLeTirageSuivant) {
    Partie p;
    p.coupCourant = 2;
    p.coups[0].tire = p.coups[0].joue = p.coups[1].joue = p.coups[1].tire = 1;
    p.coups[2].tire = 1;
    // The moves' points as they stand, whatever the game's flag an earlier drawing left.
    p.coups[0].pointsComplets = p.coups[1].pointsComplets = 1;
    p.saisiesCompletes = 0;
    EXPECT_TRUE(RegardTirageSuivant(p, 3));
    EXPECT_FALSE(RegardTirageSuivant(p, 2));  // played
    EXPECT_FALSE(RegardTirageSuivant(p, 0));  // the headings
    p.coups[1].pointsComplets = 0;
    p.saisiesCompletes = 1;
    EXPECT_FALSE(RegardTirageSuivant(p, 3));  // an entry is still open
}

}  // namespace
