#pragma once
// What the board of the main window looks like, decided without Qt: the square size chosen by
// the layout, where each square and tile goes, what a square shows at a given move, the frame
// laid over a solution and its colour, the coordinate labels, the lines of the solution list.
// The board widget only paints what these functions say.
#include <cstdint>
#include <string>
#include <vector>

#include "arbitrage/modele/grille.h"
#include "arbitrage/modele/listes_sortie.h"
#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/points.h"

namespace zozodurad::session {

inline constexpr int kCaseMinimale = 20;   // smallest square size of the board, pixels
inline constexpr int kLargeurColonneListe = 208;
inline constexpr int kLargeurMinFenetre = 808;
inline constexpr int kHauteurMinFenetre = 598;
inline constexpr int kLargeurBoutonChrono = 854;  // the "Chrono F11" button shows above this width

// The sizes the layout derives from the client area.
struct Geometrie {
    int tailleCase = 0;      // T: even, at least 20 (0 before the first layout)
    int cadre = 0;           // M: width of the band that carries the coordinates
    int tuileReglette = 22;  // 22, 28 or 40
    int Cote() const { return tailleCase == 0 ? 0 : 16 * tailleCase - 15; }
};

// The square size for a client area: H = client height less the status line, W = client width,
// a reserve chosen by the window's own height.
int TailleCase(int largeurClient, int hauteurClient, int hauteurStatut, int hauteurFenetre);
Geometrie GeometrieDe(int tailleCase);

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
struct Rectangle {
    int x = 0, y = 0, largeur = 0, hauteur = 0;
    bool operator==(const Rectangle&) const = default;
};

// Top-left pixel of a square's premium picture; its tile goes one pixel up and left.
Point OrigineCase(const Geometrie& g, int ligne, int colonne);
Point OrigineTuile(const Geometrie& g, int ligne, int colonne);

// The square under a point of the board picture; false off the playable area.
bool CaseSousPoint(const Geometrie& g, int x, int y, int& ligne, int& colonne);

enum class Prime { LettreDouble, LettreTriple, MotDouble, MotTriple, Normale };
Prime PrimeDeCase(const Partie& partie, int ligne, int colonne);

// What one square shows on the board as it stood before move `coup`.
struct AspectCase {
    bool tuile = false;  // a tile (else the empty premium square)
    bool joker = false;  // the tile is a joker's letter (joker tile set)
    char lettre = ' ';   // upper case
    Prime prime = Prime::Normale;
};
AspectCase AspectAuCoup(const Grille& grille, const Partie& partie, int ligne, int colonne, int coup);

// The picture of a letter of a solution's word: the joker set for a lower-case letter.
struct TuileMot {
    bool joker = false;
    int index = 0;  // 1..26
};
TuileMot TuileDeLettre(char lettre);

// The overlay laid over a solution, in board-picture coordinates (add the board's own place).
Rectangle RectangleEncadrement(const Geometrie& g, const Solution& s);

// Where the framed solution comes from.
enum class OrigineCadre : int {
    Choix = 0, Reclamation = 1, Prolongement = 2, ListeArbitre = 3, Partie = 4, Annexe = 5,
};
// Pen colour 0x00BBGGRR of the frame; `choisie`: origin 3 shows the move's own solution.
uint32_t CouleurCadre(int origine, bool choisie);

// The coordinate font-size table of start-up and its index for a square size; any square size
// gets an entry (the table ends at 81 pixels).
inline constexpr int kNbTaillesPolices = 32;
extern const int kTaillesPolicesInitiales[kNbTaillesPolices];
int IndicePoliceCoordonnees(int tailleCase);
// Every size scaled by 96 / pixels per inch, truncated.
void EchelonneTaillesPolices(int (&tailles)[kNbTaillesPolices], double pixelsParPouce);

// The coordinate labels: column numbers above and below, row letters left and right.
struct Etiquette {
    std::string texte;
    bool rouge = false;
    Point centre;  // the label is centred here
};
std::vector<Etiquette> EtiquettesCoordonnees(const Geometrie& g, int colonneRouge, int ligneRouge);

// The main window's solution list: one line per solution with a word ("%-15s" then the
// reference and the score), and the line of the move's chosen solution (-1 none).
struct LignesListe {
    std::vector<std::string> lignes;
    std::vector<int> indexSolution;  // solution index of each line
    int selection = -1;
};
LignesListe LignesListeSolutions(const ListeSolutions& liste, int nbPlacements, int indexChoisi);
inline int ColonnesListe(int largeur) { return largeur / kLargeurColonneListe; }

// The lines of relief of a premium-square picture (3D switch): light top and left edges, dark
// bottom and right ones, drawn in this order.
struct LigneRelief {
    Point a, b, c;  // a polyline a -> b -> c
    uint32_t couleur = 0;
};
std::vector<LigneRelief> ReliefCase(uint32_t couleur, int largeur, int hauteur, bool normale);
// The frame of the board picture, ring i from the edge: its colour.
std::vector<uint32_t> AnneauxCadre(uint32_t couleurQuadrillage, uint32_t couleurNormale, int anneaux, bool relief);

// The entry of the extension table that a line of the extensions list names: the line with
// its blanks and dashes removed equals the entry's word and reference ("REFAIREH8", "REFAIRE8H"),
// case ignored; every entry is walked and -1 is returned when none matches.
int EntreeDuProlongement(const ResultatsProlongement& r, const std::string& ligne);

// A portion of the board chosen with the mouse: the squares under the anchor and under the point
// (board-picture coordinates), the point held inside the playable area; either drag gives the
// same squares.
struct Zone {
    int colonne1 = 0, ligne1 = 0, colonne2 = 14, ligne2 = 14;
    bool operator==(const Zone&) const = default;
};
Zone ZoneSelectionnee(const Geometrie& g, Point ancre, Point point);

// The words of the board's pop-up menu for a square: the word of the move that placed its tile,
// and the word crossing it among the tiles shown (placed before move `coup`); empty for an item
// that is hidden. No item for an empty square, a tile not yet shown or one placed by no move.
struct MotsDuPopup {
    std::string horizontal, vertical;
};
MotsDuPopup MotsDeLaCasePopup(const Grille& grille, const Partie& partie, int ligne, int colonne, int coup);

// The words a solution forms if played: the words across its letters (from its last letter to
// its first, those of two letters or more), then its own word, upper case. The board is not
// changed.
std::vector<std::string> MotsFormesParSolution(const Grille& grille, const Solution& s);

// Where a detached window goes (PlaceFenetre): at its saved rectangle, or over the solution list
// with the main window's client size when none is saved or, on a single monitor, when the saved
// place lies off the screen.
Rectangle PlaceFenetreDetachee(const Rectangle& sauve, bool unSeulEcran, int largeurEcran, Point liste,
                               int largeurClient, int hauteurClient);

// Whether the button of the look at the next draw shows beside the rack ruler of move n.
bool VoirTirageSuivant(const Partie& partie, int n, bool f5Automatique);

// The cursor the board takes over a square.
enum class CurseurCase { Defaut, Aide, Main, Tout, EstOuest, NordSud, Interdit };

// Colour helpers of the premium squares.
inline int ExtraitRouge(uint32_t c) { return int(c & 0xff); }
inline int ExtraitVert(uint32_t c) { return int((c >> 8) & 0xff); }
inline int ExtraitBleu(uint32_t c) { return int((c >> 16) & 0xff); }
uint32_t FabriqueCouleur(int rouge, int vert, int bleu);  // each clamped to 0..255

}  // namespace zozodurad::session
