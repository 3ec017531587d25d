#pragma once
// What the display board shows, without windows: its layout from the screen's height, the
// places of the squares, rack tiles and frame, the looks of the empty squares and of the
// reference zone, the end-of-game list, the chronometer mirror, the question before a top is
// shown, the choice of its monitor and the rule that keeps the other windows off it. The
// window (arbitrage/fichiers/fenetres/tableau.h) only paints what these functions decide.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "arbitrage/modele/grille.h"
#include "arbitrage/modele/partie.h"

namespace parametres {
class ParametresPartie;
}

namespace zozodurad::tableau {

inline constexpr int kTailleChevaletMax = 128;
inline constexpr int kAucunRepere = -2;   // no reference remembered yet
inline constexpr int kSansRepere = -1;    // no column or row highlighted
inline constexpr uint32_t kCouleurChronoAvant = 0x0000FF00;  // lime, before the first bell
inline constexpr uint32_t kCouleurChronoApres = 0x000000FF;  // red, from the first bell on
// The chronometer panel, in the bottom right corner of the board's window.
inline constexpr int kLargeurChrono = 170;
inline constexpr int kHauteurChrono = 96;
// The least gap between the rack and the chronometer panel.
inline constexpr int kEcartChrono = 4;

// A rectangle of the desktop: right and bottom excluded.
struct Rect {
    int gauche = 0, haut = 0, droite = 0, bas = 0;
    int Largeur() const { return droite - gauche; }
    int Hauteur() const { return bas - haut; }
    bool operator==(const Rect&) const = default;
};
bool SeCoupent(const Rect& a, const Rect& b);

// Layout of the board for a screen `largeur` x `hauteur` (the board is H x H at the left, the
// rack beside it, the chronometer panel in the bottom right corner).
struct Disposition {
    int L = 0;  // the form's width
    int H = 0;  // board picture side (the form's height)
    int S = 0;  // square, even
    int M = 0;  // margin round the 15 squares, which sit at a pitch of S - 1
    int N = 0;  // rack tiles shown
    int T = 0;  // rack tile, even, at most 128
};
// `tailleTirage` is the game's rack size, one less shown in a "7 sur 8" game; `pourcentage` the
// rack tile size in percent of a square. The rack tile is made smaller when the rack, letters
// lowered, would not fit between the top of the form and the chronometer panel (or the bottom
// of the form, when the panel lies beside it) or would pass the form's right edge.
Disposition CalculeDisposition(int largeur, int hauteur, int tailleTirage, bool septSurHuit, int pourcentage);

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
// Top-left corner of square (row, column) on the board picture.
Point PositionCase(const Disposition& d, int ligne, int colonne);
// The rack picture: beside the board, vertically centred, raised when that would reach the
// chronometer panel; `abaisse` leaves room for letters drawn half a tile lower.
Rect RectChevalet(const Disposition& d, bool abaisse);
// The chronometer panel on the form.
Rect RectChrono(const Disposition& d);
// Top-left corner of rack slot i on the rack picture, the letters from `nbGardees` on half a
// tile lower when some letters were kept.
Point PositionLettreChevalet(const Disposition& d, int i, int nbGardees);
// The frame round a word on the board picture (the board at the form's top-left corner).
Rect RectCadre(const Disposition& d, const Solution& s);

// The empty square picture of a square from its multipliers.
enum class GenreCase { Normale, LettreDouble, LettreTriple, MotDouble, MotTriple };
GenreCase GenreDeCase(uint8_t multLettre, uint8_t multMot);

// What a square shows on the board as it stood before move n.
struct ContenuCase {
    bool vide = true;
    bool joker = false;
    char lettre = 0;  // 'A'..'Z'
};
ContenuCase ContenuAuCoup(const Case& c, int n);

// One line of an empty square drawn in relief: a polyline in one colour.
struct Trait {
    uint32_t couleur = 0;
    std::vector<Point> points;
};
// The relief lines of an empty square W x H of colour `couleur`, `pas` the light step in percent
// (25 for the premium squares, 28 for the plain ones).
std::vector<Trait> ReliefCase(uint32_t couleur, int pas, int largeur, int hauteur);

// Colour of frame i (0..M-1) of the reference zone round the grid.
std::vector<uint32_t> CouleursZoneReperes(uint32_t quadrillage, uint32_t caseNormale, int marge, bool relief);

// Point size of the coordinates for square size S (the shared table covers 18..81; outside it
// the nearest end of the table serves).
int TailleCoordonnees(int S);

// A font size reduced for the lettering size 0 (70 %), 1 (80 %) or 2 (100 %), made even.
int TailleEcriture(int taille, int tailleEcriture);

// The form's colour: the grid colour when the grid-coloured background is on.
uint32_t CouleurFond(const parametres::ParametresPartie& p);

// The chronometer panel is shown for the modes 1, 2 and 6 while the game goes on.
bool ChronoMontre(uint8_t modeChrono, bool finPartie);
bool ChronoMiroir(uint8_t modeChrono);

// The chronometer's two texts and their colour.
struct TextesChrono {
    std::string temps, reste;
    uint32_t couleur = kCouleurChronoAvant;
};
TextesChrono TextesDuChrono(int secondes, int premiereCloche, int secondeCloche);

// "Affichage du top sur le tableau": the question's text (UTF-8).
inline constexpr const char* kTitreAffichageTop = "Affichage du top sur le tableau";
std::string TexteAffichageTop(const Solution& s);

// The end-of-game list: one line a move (Windows-1252), then the total on exactly 4
// characters. `motAffiche` gives the display spelling of move i (accents restored); empty gives
// the word as played.
std::vector<std::string> LignesPartie(const Partie& partie, bool etoile,
                                      const std::function<std::string(int)>& motAffiche = {});
std::string TexteNbCoups(int m);     // "12 coups"
std::string TexteTotal(const Partie& partie);  // "345 points"
int TotalTops(const Partie& partie);

// How a character of a list line is drawn.
struct StyleCaractere {
    char c = ' ';
    bool gras = false;
    bool rouge = false;
    bool souligne = false;
};
struct StyleLigne {
    bool total = false;  // the total line: bold, 23 cells to the right
    std::vector<StyleCaractere> caracteres;
};
// `coup`: the move of the line (ignored for the total line).
StyleLigne StyleDeLigne(const std::string& ligne, const Coup& coup, bool partieJeune, bool quadrimosRouge);

// The monitor of the board: the first one, in the screens' order, that is not the main
// window's; -1 when there is none.
int ChoisitEcranTableau(int nbEcrans, int ecranPrincipal);

// Whether a window proposed at `propose` (desktop coordinates) would reach the board's monitor.
bool ChevaucheEcran(const Rect& ecranTableau, const Rect& propose);

}  // namespace zozodurad::tableau
