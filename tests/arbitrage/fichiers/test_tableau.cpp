// The display board's decisions without a window: its layout from the screen's height, places
// of squares, rack tiles and frame, the end-of-game list, the chronometer mirror, the question
// before a top is shown and the rule that keeps other windows off its monitor.
#include <gtest/gtest.h>

#include <cstring>

#include "arbitrage/fichiers/tableau.h"
#include "outils/parametres.h"

using namespace zozodurad;
using namespace zozodurad::tableau;

namespace {
Solution Sol(const char* mot, int ligne, int colonne, uint8_t sens, int score) {
    Solution s;
    std::strncpy(s.mot, mot, sizeof s.mot - 1);
    s.ligne = uint8_t(ligne);
    s.colonne = uint8_t(colonne);
    s.direction = sens;
    s.score = score;
    return s;
}
}  // namespace

TEST(Tableau, DispositionSelonLaHauteur) {
    struct Cas {
        int hauteur, tirage;
        bool septSurHuit;
        int pourcent, S, M, N, T;
    } cas[] = {
        {1080, 7, false, 150, 66, 52, 7, 98},   // 67 made even; T = min(99, 135) made even
        {1080, 8, true, 150, 66, 52, 7, 98},    // a 7-of-8 game shows 7 tiles
        {768, 7, false, 100, 48, 31, 7, 48},
        {1080, 7, false, 200, 66, 52, 7, 128},  // 132, above the largest tile
        {2160, 7, false, 100, 134, 82, 7, 128},  // never above 128
        {600, 10, false, 150, 36, 37, 10, 54},  // both limits equal
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.hauteur);
        // A wide screen: the rack's column lies left of the chronometer panel.
        const Disposition d = CalculeDisposition(2 * c.hauteur, c.hauteur, c.tirage, c.septSurHuit, c.pourcent);
        EXPECT_EQ(d.S, c.S);
        EXPECT_EQ(d.M, c.M);
        EXPECT_EQ(d.N, c.N);
        EXPECT_EQ(d.T, c.T);
        // The 15 squares at a pitch of S - 1 sit in the middle of the board picture.
        EXPECT_LE(std::abs((d.H - (d.M + 15 * (d.S - 1) + 1)) - d.M), 1 + d.S);
    }
}

TEST(Tableau, PlacesDesCasesDuChevaletEtDuCadre) {
    const Disposition d = CalculeDisposition(1920, 1080, 7, false, 150);
    EXPECT_EQ(PositionCase(d, 0, 0), (Point{52, 52}));
    EXPECT_EQ(PositionCase(d, 7, 14), (Point{52 + 14 * 65, 52 + 7 * 65}));

    // Two kept letters: the new ones half a tile lower; none kept: none lowered.
    EXPECT_EQ(PositionLettreChevalet(d, 1, 2).y, 99);
    EXPECT_EQ(PositionLettreChevalet(d, 2, 2).y, 2 * 99 + 49);
    EXPECT_EQ(PositionLettreChevalet(d, 2, 0).y, 2 * 99);
    const Rect r = RectChevalet(d, false);
    EXPECT_EQ(r.gauche, 1080 + 52);
    EXPECT_EQ(r.Largeur(), 100);
    EXPECT_EQ(r.Hauteur(), 99 * 7 + 1);
    EXPECT_EQ(r.haut, (1080 - r.Hauteur()) / 2);
    EXPECT_EQ(RectChevalet(d, true).Hauteur(), 99 * 7 + 49);

    const Rect across = RectCadre(d, Sol("MAISON", 7, 4, kHorizontal, 30));
    EXPECT_EQ(across, (Rect{4 * 65 + 51, 7 * 65 + 51, 4 * 65 + 51 + 6 * 65 + 2, 7 * 65 + 51 + 68}));
    const Rect down = RectCadre(d, Sol("LE", 2, 3, kVertical, 4));
    EXPECT_EQ(down.Largeur(), 68);
    EXPECT_EQ(down.Hauteur(), 2 * 65 + 2);
}

// On every usual screen, for racks of 7 and 8 letters (and the 7 tiles of a "7 sur 8" game), at
// the smallest, default and largest rack tiles, letters lowered or not: every tile of the rack
// lies whole on its picture, the picture on the form, right of the board and clear of the
// chronometer panel in the bottom right corner. 4:3 and 5:4 screens put the rack's column over
// the panel, and large tiles or an 8-letter rack reached it.
TEST(Tableau, ChevaletEntierEtALecartDuChronometre) {
    const struct {
        int largeur, hauteur;
    } ecrans[] = {{1920, 1080}, {1280, 1024}, {1024, 768}, {800, 600},   {1600, 1200}, {1680, 1050},
                  {1366, 768},  {1280, 800},  {1440, 900}, {2560, 1440}, {1152, 864},  {3840, 2160}};
    const struct {
        int tirage;
        bool septSurHuit;
    } tirages[] = {{7, false}, {8, false}, {8, true}, {10, false}};
    for (const auto& e : ecrans)
        for (const auto& t : tirages)
            for (const int pourcent : {100, 150, 170, 200})
                for (const bool abaisse : {false, true}) {
                    SCOPED_TRACE(testing::Message() << e.largeur << "x" << e.hauteur << ", " << t.tirage
                                                    << (t.septSurHuit ? " (7 sur 8)" : "") << ", " << pourcent
                                                    << " %" << (abaisse ? ", lettres abaissées" : ""));
                    const Disposition d = CalculeDisposition(e.largeur, e.hauteur, t.tirage, t.septSurHuit, pourcent);
                    EXPECT_EQ(d.N, t.septSurHuit ? t.tirage - 1 : t.tirage);
                    const Rect forme{0, 0, e.largeur, e.hauteur};
                    const Rect chevalet = RectChevalet(d, abaisse);
                    const Rect chrono = RectChrono(d);
                    EXPECT_EQ(chrono, (Rect{e.largeur - 170, e.hauteur - 96, e.largeur, e.hauteur}));
                    EXPECT_GE(chevalet.gauche, d.H) << "le chevalet sur la grille";
                    EXPECT_FALSE(SeCoupent(chevalet, chrono)) << "le chevalet sous le chronomètre";
                    for (int i = 0; i < d.N; ++i) {
                        const Point p = PositionLettreChevalet(d, i, abaisse ? 2 : 0);
                        const Rect jeton{chevalet.gauche + p.x, chevalet.haut + p.y, chevalet.gauche + p.x + d.T,
                                         chevalet.haut + p.y + d.T};
                        SCOPED_TRACE(i + 1);
                        EXPECT_GE(jeton.haut, chevalet.haut);
                        EXPECT_LE(jeton.bas, chevalet.bas) << "jeton hors du chevalet";
                        EXPECT_LE(jeton.droite, chevalet.droite);
                        EXPECT_TRUE(jeton.gauche >= forme.gauche && jeton.haut >= forme.haut &&
                                    jeton.droite <= forme.droite && jeton.bas <= forme.bas)
                            << "jeton hors de l'écran";
                        EXPECT_FALSE(SeCoupent(jeton, chrono)) << "jeton sous le chronomètre";
                    }
                }
    // Where the panel is beside the rack, nothing changes: the tiles and the centred rack as before.
    const Disposition large = CalculeDisposition(1920, 1080, 7, false, 200);
    EXPECT_EQ(large.T, 128);
    EXPECT_EQ(RectChevalet(large, true).haut, (1080 - (129 * 7 + 64)) / 2);
    // Over the panel (1024 x 768, 200 %): the tiles of 96 pixels would reach it; smaller ones
    // stand above it, the rack still centred when it can be.
    const Disposition etroit = CalculeDisposition(1024, 768, 7, false, 200);
    EXPECT_LT(etroit.T, 96);
    EXPECT_LE(RectChevalet(etroit, true).bas, 768 - 96 - kEcartChrono);
    // 1280 x 1024 at 180 %: the rack fits above the panel when raised; the tiles keep their size.
    const Disposition haut = CalculeDisposition(1280, 1024, 7, false, 180);
    EXPECT_EQ(haut.T, 114);
    EXPECT_EQ(RectChevalet(haut, true).bas, 1024 - 96 - kEcartChrono);
    EXPECT_EQ(RectChevalet(haut, false).haut, (1024 - (115 * 7 + 1)) / 2);
}

TEST(Tableau, CasesAuCoupEtGenres) {
    Case c;
    EXPECT_TRUE(ContenuAuCoup(c, 5).vide);
    c.Lettre = 'E';
    c.Valeur = 0;
    c.NumCoup = 2;
    EXPECT_TRUE(ContenuAuCoup(c, 2).vide);  // placed by move 2: not yet before move 2
    const ContenuCase k = ContenuAuCoup(c, 3);
    EXPECT_FALSE(k.vide);
    EXPECT_TRUE(k.joker);
    EXPECT_EQ(k.lettre, 'E');
    EXPECT_EQ(GenreDeCase(2, 1), GenreCase::LettreDouble);
    EXPECT_EQ(GenreDeCase(1, 3), GenreCase::MotTriple);
    EXPECT_EQ(GenreDeCase(1, 1), GenreCase::Normale);
}

TEST(Tableau, ReliefEtZoneDesReperes) {
    // A light step of 25 % on a grey of 100: l = 38, d = 10.
    const auto traits = ReliefCase(0x00646464, 25, 66, 66);
    ASSERT_EQ(traits.size(), 9u);
    EXPECT_EQ(traits[0].couleur, 0x00D6D6D6u);  // 100 + 3 x 38 = 214
    EXPECT_EQ(traits.back().couleur, 0x00505050u);  // 100 - 2 x 10
    EXPECT_EQ(ReliefCase(0x00646464, 25, 30, 30).size(), 6u);  // no inner lines at 35 px or less

    const auto plates = CouleursZoneReperes(0x00AAD2AA, 0x00E1F0E1, 4, false);
    EXPECT_EQ(plates, std::vector<uint32_t>(4, 0x00E1F0E1));
    const auto graduees = CouleursZoneReperes(0x00AAD2AA, 0x00E1F0E1, 5, true);
    EXPECT_EQ(graduees.front(), 0x00AAD2AAu);
    EXPECT_EQ(graduees.back(), 0x00AAD2AAu + 4 * ((85 / 5) | (45 / 5) << 8 | (85 / 5) << 16));
    EXPECT_EQ(TailleCoordonnees(66), 22);
    EXPECT_EQ(TailleCoordonnees(10), 7);    // below the table
    EXPECT_EQ(TailleCoordonnees(200), 26);  // above it
    EXPECT_EQ(TailleEcriture(41, 0), 28);   // 28.7 -> 28
    EXPECT_EQ(TailleEcriture(41, 1), 32);   // 32.8 -> 32
    EXPECT_EQ(TailleEcriture(41, 2), 42);   // odd -> + 1
}

TEST(Tableau, ChronometreEtFond) {
    EXPECT_TRUE(ChronoMontre(1, false));
    EXPECT_TRUE(ChronoMontre(6, false));
    EXPECT_FALSE(ChronoMontre(4, false));
    EXPECT_FALSE(ChronoMontre(2, true));
    const TextesChrono avant = TextesDuChrono(65, 120, 180);
    EXPECT_EQ(avant.temps, "1:05");
    EXPECT_EQ(avant.reste, "Il reste : 1:55");
    EXPECT_EQ(avant.couleur, kCouleurChronoAvant);
    EXPECT_EQ(TextesDuChrono(120, 120, 180).couleur, kCouleurChronoApres);
    EXPECT_EQ(TextesDuChrono(200, 120, 180).reste, "Il reste : 0:00");

    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    EXPECT_EQ(CouleurFond(p), p.CouleurQuadrillage());
    p.FixeTableauFondQuadrillage(0);
    EXPECT_EQ(CouleurFond(p), p.TableauCouleurFond());
}

TEST(Tableau, QuestionAvantLeTop) {
    EXPECT_EQ(TexteAffichageTop(Sol("MAISON", 7, 4, kHorizontal, 30)),
              "Cliquez sur OUI pour afficher :\r\nMAISON H 5  30 pts\r\n\nCliquez sur NON pour changer de mot.\r\n");
    EXPECT_EQ(TexteAffichageTop(Sol("ZOnE", 0, 11, kVertical, 112)),
              "Cliquez sur OUI pour afficher :\r\nZOnE 12A 112 pts\r\n\nCliquez sur NON pour changer de mot.\r\n");
}

TEST(Tableau, ListeDeFinDePartie) {
    auto partie = std::make_unique<Partie>();
    partie->coups[0].solution = Sol("MAISON", 7, 4, kHorizontal, 30);
    partie->coups[0].topCumule = 30;
    partie->coups[1].solution = Sol("RESTAURATIONS", 2, 9, kVertical, 88);
    partie->coups[1].solution.graphe2 = 1;
    partie->coups[1].solution.bonus = 1;
    partie->coups[1].topCumule = 118;
    partie->coups[1].horsNiveauJeune = 1;
    partie->coupCourant = 2;
    const auto lignes = LignesPartie(*partie, true);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0], " 1 MAISON           H 5  30");
    EXPECT_EQ(lignes[1], " 2 RESTAURATIONS *  10C  88");
    EXPECT_EQ(lignes[2], " 118");
    EXPECT_EQ(TexteNbCoups(2), "2 coups");
    EXPECT_EQ(TexteTotal(*partie), "118 points");
    // Without a move the total is that of move 0.
    partie->coupCourant = 0;
    EXPECT_EQ(LignesPartie(*partie, true), std::vector<std::string>{"  30"});

    const StyleLigne total = StyleDeLigne(" 118", partie->coups[0], false, true);
    EXPECT_TRUE(total.total);
    EXPECT_TRUE(total.caracteres[0].gras);
    // Bonus in red and bold on characters 3..19 only; the youth marks; a joker letter underlined.
    std::string l = lignes[1];
    l[4] = 'e';
    const StyleLigne s = StyleDeLigne(l, partie->coups[1], true, true);
    EXPECT_FALSE(s.caracteres[1].gras);
    EXPECT_EQ(s.caracteres[2].c, '<');
    EXPECT_EQ(s.caracteres[19].c, '>');
    EXPECT_TRUE(s.caracteres[3].rouge && s.caracteres[3].gras && !s.caracteres[3].souligne);
    EXPECT_TRUE(s.caracteres[4].souligne);
    EXPECT_FALSE(s.caracteres[20].gras);
    EXPECT_FALSE(StyleDeLigne(l, partie->coups[1], true, false).caracteres[3].rouge);
}

TEST(Tableau, EcranDuTableauEtFenetresTenuesALecart) {
    EXPECT_EQ(ChoisitEcranTableau(1, 0), -1);
    EXPECT_EQ(ChoisitEcranTableau(2, 0), 1);
    EXPECT_EQ(ChoisitEcranTableau(3, 0), 1);
    EXPECT_EQ(ChoisitEcranTableau(2, 1), 0);

    // Main screen 1920 x 1080 at the origin, the board's screen to its right, a third one
    // beyond it: a window may move anywhere but onto the board's screen.
    const Rect tableau{1920, 0, 3840, 1080};
    struct Cas {
        Rect propose;
        bool chevauche;
    } cas[] = {
        {{100, 100, 500, 400}, false},
        {{1600, 100, 1920, 400}, false},  // touching the edge is not overlapping
        {{1700, 100, 2100, 400}, true},
        {{2500, 100, 2900, 400}, true},
        {{3840, 100, 4200, 400}, false},  // on the third screen
        {{4000, 100, 4400, 400}, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(ChevaucheEcran(tableau, c.propose), c.chevauche) << c.propose.gauche;
}
