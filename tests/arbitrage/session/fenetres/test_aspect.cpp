// The look of the board and the texts of the main window, decided without Qt.
#include "arbitrage/session/aspect.h"

#include <gtest/gtest.h>

#include <cstring>

#include "arbitrage/session/barres_etat.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "outils/parametres.h"

using namespace zozodurad;
using namespace zozodurad::fenetres;

namespace {

Solution Sol(const char* mot, int ligne, int colonne, uint8_t direction, int score = 10) {
    Solution s;
    std::strcpy(s.mot, mot);
    s.ligne = uint8_t(ligne);
    s.colonne = uint8_t(colonne);
    s.direction = direction;
    s.score = score;
    return s;
}

// A game of the default parameters and its empty board.
struct PlateauDeJeu : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(AppliqueParametres(p, parametres::ParametresParDefaut()));
        VideGrille(g, p);
    }
    Partie p;
    Grille g;
};

TEST(AspectPlateau, TailleDesCasesSelonLaFenetre) {
    struct Cas {
        int largeur, hauteur, statut, fenetre, taille;
    } cas[] = {
        {1000, 700, 24, 760, 22},  // min(400, 0.6 x (676 - 43)) = 379 -> 23 -> 22
        {1000, 700, 24, 700, 24},  // a low window keeps a reserve of 32 only
        {1600, 1100, 24, 1200, 38},
        {300, 200, 24, 300, 20},   // a very small window still gets squares of 20
    };
    for (const Cas& c : cas) {
        const int t = TailleCase(c.largeur, c.hauteur, c.statut, c.fenetre);
        EXPECT_EQ(t, c.taille) << c.largeur << "x" << c.hauteur;
        EXPECT_EQ(t % 2, 0);
    }
    const Geometrie g = GeometrieDe(22);
    EXPECT_EQ(g.Cote(), 337);
    EXPECT_EQ(g.cadre, 11);
    EXPECT_EQ(g.tuileReglette, 22);
    EXPECT_EQ(GeometrieDe(20).Cote(), 305);
    EXPECT_EQ(GeometrieDe(24).tuileReglette, 28);
    EXPECT_EQ(GeometrieDe(30).tuileReglette, 40);
}

TEST(AspectPlateau, CasesTuilesEtEncadrement) {
    const Geometrie g = GeometrieDe(30);
    EXPECT_EQ(OrigineCase(g, 7, 7), (Point{15 + 7 * 29, 15 + 7 * 29}));
    EXPECT_EQ(OrigineTuile(g, 0, 0), (Point{14, 14}));
    // Seven letters across at H8: 7 x 29 + 1 wide, 31 high, left at 7 x 29 + 15 - 1.
    const Rectangle r = RectangleEncadrement(g, Sol("ABCDEFG", 7, 7, kHorizontal));
    EXPECT_EQ(r, (Rectangle{7 * 29 + 15 - 1, 7 * 29 + 15 - 1, 204, 31}));
    const Rectangle v = RectangleEncadrement(g, Sol("ABC", 0, 14, kVertical));
    EXPECT_EQ(v.largeur, 31);
    EXPECT_EQ(v.hauteur, 3 * 29 + 1);
    int l = -1, c = -1;
    EXPECT_TRUE(CaseSousPoint(g, 15 + 435, 15, l, c));
    EXPECT_EQ(c, 14);
    EXPECT_FALSE(CaseSousPoint(g, 15 + 436, 15, l, c));  // offset 436: off the board
    EXPECT_FALSE(CaseSousPoint(g, 14, 20, l, c));
    const TuileMot j = TuileDeLettre('e');
    EXPECT_TRUE(j.joker);
    EXPECT_EQ(j.index, 5);
    EXPECT_FALSE(TuileDeLettre('E').joker);
}

TEST(AspectPlateau, CouleursDesCadresParOrigine) {
    struct Cas {
        int origine;
        bool choisie;
        uint32_t couleur;
    } cas[] = {{0, true, 0xFFFFFF}, {1, true, 0xF8AE6E}, {2, true, 0xAA9AF5}, {3, true, 0xFFFFFF},
               {3, false, 0xFFFF00}, {4, true, 0xDAA4A2}, {5, true, 0xF8AE6E}};
    for (const Cas& c : cas) EXPECT_EQ(CouleurCadre(c.origine, c.choisie), c.couleur) << c.origine;
}

TEST(AspectPlateau, PolicesDesCoordonneesPourToutesLesTailles) {
    // The table covers squares up to 81 pixels; any larger square takes its last entry.
    EXPECT_EQ(IndicePoliceCoordonnees(20), 1);
    EXPECT_EQ(IndicePoliceCoordonnees(81), 31);
    EXPECT_EQ(IndicePoliceCoordonnees(82), 31);
    EXPECT_EQ(IndicePoliceCoordonnees(300), 31);
    EXPECT_EQ(IndicePoliceCoordonnees(0), 0);
    int t[kNbTaillesPolices];
    EchelonneTaillesPolices(t, 120);
    EXPECT_EQ(t[0], 5);
    EXPECT_EQ(t[31], 20);
    EchelonneTaillesPolices(t, 96);
    EXPECT_EQ(t[20], 18);
    // Labels: 15 numbers above and below, 15 letters left and right, the framed square in red.
    const auto e = EtiquettesCoordonnees(GeometrieDe(30), 7, 2);
    ASSERT_EQ(e.size(), 60u);
    int rouges = 0;
    for (const Etiquette& x : e) rouges += x.rouge ? 1 : 0;
    EXPECT_EQ(rouges, 4);
}

TEST_F(PlateauDeJeu, GrilleAuCoupEtPrimes) {
    PoseTuile(g, 7, 7, 'A', 1, 0);
    PoseTuile(g, 7, 8, 'B', 0, 1);  // a joker at move 1
    PoseTuile(g, 8, 8, 'C', 3, kCoupProvisoire);
    EXPECT_FALSE(AspectAuCoup(g, p, 7, 7, 0).tuile);  // before move 0: every square empty
    EXPECT_TRUE(AspectAuCoup(g, p, 7, 7, 1).tuile);
    EXPECT_FALSE(AspectAuCoup(g, p, 7, 8, 1).tuile);
    const AspectCase j = AspectAuCoup(g, p, 7, 8, 2);
    EXPECT_TRUE(j.tuile);
    EXPECT_TRUE(j.joker);
    EXPECT_EQ(j.lettre, 'B');
    EXPECT_FALSE(AspectAuCoup(g, p, 8, 8, 36).tuile);  // a provisional letter shows empty
    EXPECT_EQ(PrimeDeCase(p, 0, 0), Prime::MotTriple);
    EXPECT_EQ(PrimeDeCase(p, 7, 7), Prime::MotDouble);
    EXPECT_EQ(PrimeDeCase(p, 0, 3), Prime::LettreDouble);
    EXPECT_EQ(PrimeDeCase(p, 1, 5), Prime::LettreTriple);
    EXPECT_EQ(PrimeDeCase(p, 0, 1), Prime::Normale);
}

TEST_F(PlateauDeJeu, MotsDuMenuDeLaGrille) {
    PoseTuile(g, 7, 7, 'A', 1, 0);
    PoseTuile(g, 7, 8, 'B', 3, 0);
    PoseTuile(g, 8, 8, 'U', 1, 1);
    p.coups[0].solution = Sol("AB", 7, 7, kHorizontal);
    p.coups[1].solution = Sol("BU", 7, 8, kVertical);
    MotsDuPopup m = MotsDeLaCasePopup(g, p, 7, 8, 2);
    EXPECT_EQ(m.horizontal, "AB");
    EXPECT_EQ(m.vertical, "BU");
    m = MotsDeLaCasePopup(g, p, 8, 8, 2);
    EXPECT_EQ(m.vertical, "BU");
    EXPECT_EQ(m.horizontal, "");  // one letter across: no item
    m = MotsDeLaCasePopup(g, p, 8, 8, 1);  // a tile not shown yet
    EXPECT_TRUE(m.horizontal.empty() && m.vertical.empty());
    m = MotsDeLaCasePopup(g, p, 0, 0, 2);  // an empty square
    EXPECT_TRUE(m.horizontal.empty() && m.vertical.empty());
}

TEST_F(PlateauDeJeu, InformationsDeLaCaseSousLaSouris) {
    PoseTuile(g, 7, 7, 'A', 1, 0);
    PoseTuile(g, 7, 8, 'B', 0, 0);  // a joker
    p.coups[0].solution = Sol("AB", 7, 7, kHorizontal, 12);
    p.lettres[0].nombre = 2;
    p.lettres[0].dansSac = 1;
    // Below the word: only the across direction is constrained (a made-up mask of A and E).
    g(8, 7).sens[kVertical].Masque = 0x11;
    InfosCase i = InfosDeLaCase(g, p, 0, 0, 1);
    EXPECT_EQ(i.panneaux, std::vector<std::string>{"Pas d'informations disponibles pour cette case"});
    EXPECT_EQ(i.curseur, CurseurCase::Aide);
    i = InfosDeLaCase(g, p, 8, 7, 1);
    EXPECT_EQ(i.panneaux, (std::vector<std::string>{"Horizontalement :", "AE", "Verticalement :", "- rien -",
                                                     "En Pivot :", "- rien -"}));
    EXPECT_EQ(i.curseur, CurseurCase::EstOuest);
    i = InfosDeLaCase(g, p, 7, 8, 1);
    ASSERT_EQ(i.panneaux.size(), 10u);
    EXPECT_EQ(i.panneaux[0], "Coup n° : 1");
    EXPECT_EQ(i.panneaux[2], "H 8");
    EXPECT_EQ(i.panneaux[5], "?");  // the joker and its counts
    EXPECT_EQ(i.panneaux[7], "1");
    EXPECT_EQ(i.panneaux[9], "1");
    EXPECT_TRUE(InfosDeLaCase(g, p, 7, 8, 0).panneaux.empty());  // not shown before move 1
}

TEST_F(PlateauDeJeu, MotsFormesParUneSolution) {
    PoseTuile(g, 6, 8, 'E', 1, 0);
    PoseTuile(g, 6, 9, 'T', 1, 0);
    // "BAs" across under ET: forms EA and TS down; the board stays as it was.
    const Grille avant = g;
    const auto mots = MotsFormesParSolution(g, Sol("BAs", 7, 7, kHorizontal));
    EXPECT_EQ(mots, (std::vector<std::string>{"TS", "EA", "BAS"}));
    for (int i = 0; i < kNbCases; ++i) EXPECT_EQ(g[i].Lettre, avant[i].Lettre);
}

TEST(AspectPlateau, PlaceDesFenetresDetachees) {
    const Point liste{400, 60};
    // No saved place: over the solution list with the main window's client size.
    EXPECT_EQ(PlaceFenetreDetachee({0, -1, 300, 500}, true, 1280, liste, 362, 700), (Rectangle{400, 60, 362, 700}));
    // Saved at left -500 with width 400 on a single monitor: off the screen, put back.
    EXPECT_EQ(PlaceFenetreDetachee({-500, 100, 400, 500}, true, 1280, liste, 362, 700), (Rectangle{400, 60, 362, 700}));
    // The same with two monitors stays where it was saved.
    EXPECT_EQ(PlaceFenetreDetachee({-500, 100, 400, 500}, false, 1280, liste, 362, 700), (Rectangle{-500, 100, 400, 500}));
    EXPECT_EQ(PlaceFenetreDetachee({50, 100, 400, 500}, true, 1280, liste, 362, 700), (Rectangle{50, 100, 400, 500}));
}

// The button follows the moves' points as they stand, not the game's flag as some earlier
// drawing left it.
TEST(AspectPlateau, BoutonDuTirageSuivant) {
    Partie p;
    p.coupCourant = 3;
    for (int m = 0; m < 3; ++m) p.coups[m].tire = p.coups[m].joue = p.coups[m].pointsComplets = 1;
    p.saisiesCompletes = 0;
    p.coupAffiche = 2;
    p.coups[3].tire = 1;
    EXPECT_TRUE(VoirTirageSuivant(p, 2, false));
    EXPECT_FALSE(VoirTirageSuivant(p, 3, false));  // the next draw is already shown
    EXPECT_FALSE(VoirTirageSuivant(p, 2, true));   // "F5 automatique"
    p.coupAffiche = 0;
    EXPECT_FALSE(VoirTirageSuivant(p, 0, false));
    p.coupAffiche = 2;
    p.coups[1].pointsComplets = 0;
    p.saisiesCompletes = 1;
    EXPECT_FALSE(VoirTirageSuivant(p, 2, false));
}

TEST(AspectPlateau, LignesDeLaListeDesSolutions) {
    ListeSolutions l;
    for (int i = 0; i < kNbSolutionsCoup; ++i) l.Insere(Sol("MOT", 7, 7, i % 2 ? kVertical : kHorizontal, 900 - i));
    l.slots[3].mot[0] = 0;  // a slot without word leaves no line
    const LignesListe x = LignesListeSolutions(l, 620, 5);
    EXPECT_EQ(x.lignes.size(), 499u);
    EXPECT_EQ(x.lignes[0], "MOT            H 8 900");
    EXPECT_EQ(x.lignes[1], "MOT             8H 899");
    EXPECT_EQ(x.selection, 4);
    EXPECT_EQ(x.indexSolution[4], 5);
    EXPECT_EQ(ColonnesListe(420), 2);
}

TEST(AspectPlateau, ReliefDesPrimesEtCadre) {
    EXPECT_EQ(ReliefCase(0x0000FF, 36, 36, false).size(), 6u);
    EXPECT_EQ(ReliefCase(0x0000FF, 35, 35, false).size(), 4u);
    const auto r = ReliefCase(0x000080, 30, 30, false);
    // Light steps of 25 % of (255 - c), dark of 10 % of c: red 128 -> 128 + 3 x 31, 128 - 3 x 12.
    EXPECT_EQ(ExtraitRouge(r[0].couleur), 128 + 3 * 31);
    EXPECT_EQ(ExtraitRouge(r[2].couleur), 128 - 3 * 12);
    const auto a = AnneauxCadre(0x000000, 0x123456, 10, true);
    ASSERT_EQ(a.size(), 10u);
    EXPECT_EQ(a[0], 0u);
    EXPECT_EQ(ExtraitBleu(a[9]), 9 * 25);
    EXPECT_EQ(AnneauxCadre(0, 0x123456, 3, false)[2], 0x123456u);
    EXPECT_EQ(FabriqueCouleur(1, 2, 3), 0x030201u);
}

TEST(AspectPlateau, ZoneChoisieALaSouris) {
    const Geometrie g = GeometrieDe(30);
    auto point = [&](int c, int l) { return Point{15 + c * 29 + 5, 15 + l * 29 + 5}; };
    const Zone z = ZoneSelectionnee(g, point(2, 3), point(9, 11));
    EXPECT_EQ(z, (Zone{2, 3, 9, 11}));
    EXPECT_EQ(ZoneSelectionnee(g, point(9, 11), point(2, 3)), z);  // the opposite drag
    // A point dragged off the board is held on its edge.
    EXPECT_EQ(ZoneSelectionnee(g, point(13, 13), Point{2000, 2000}), (Zone{13, 13, 14, 14}));
    EXPECT_EQ(ZoneSelectionnee(g, point(1, 1), Point{-50, 3}), (Zone{0, 0, 1, 1}));
}

TEST(AspectPlateau, EncadrementDUnProlongement) {
    ResultatsProlongement r;
    auto ajoute = [&](const char* mot, int l, int c, uint8_t d) {
        ResultatProlongement& e = r.resultats[size_t(r.nb++)];
        std::strcpy(e.mot, mot);
        e.ligne = uint8_t(l);
        e.colonne = uint8_t(c);
        e.direction = d;
    };
    ajoute("REFAIRE", 7, 3, kHorizontal);
    ajoute("REFAIRE", 7, 3, kHorizontal);  // a repeat is listed once
    ajoute("REFAiRES", 2, 7, kVertical);
    EXPECT_EQ(EntreeDuProlongement(r, "   RE-FAIRE  H 4"), 0);
    EXPECT_EQ(EntreeDuProlongement(r, "   RE-FAIRE-S   8C"), 2);
    // No entry equals the line: nothing is framed (not the entry past the list's end).
    EXPECT_EQ(EntreeDuProlongement(r, "   DE-FAIRE  H 4"), -1);
    EXPECT_EQ(EntreeDuProlongement(ResultatsProlongement{}, "X"), -1);
}

}  // namespace
