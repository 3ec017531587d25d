#pragma once
// What the two information bars at the bottom of the main window show: the board's bar (the
// square under the mouse, or the zone being chosen) and the sheet's bar (one table at one move),
// with the draw box that follows the mouse over the sheet. The bars are kept as panels (a width
// and a UTF-8 text each) that these functions update the way the window does, so that a panel
// a step leaves alone keeps what it showed.
#include <array>
#include <string>
#include <vector>

#include "arbitrage/session/aspect.h"
#include "arbitrage/modele/grille.h"
#include "arbitrage/modele/partie.h"

namespace zozodurad::session {

struct Panneau {
    int largeur = 0;
    std::string texte;  // UTF-8
    bool operator==(const Panneau&) const = default;
};
inline constexpr int kPanneauxGrille = 12;
inline constexpr int kPanneauxFeuille = 10;
using BarreGrille = std::array<Panneau, kPanneauxGrille>;
using BarreFeuille = std::array<Panneau, kPanneauxFeuille>;

// Off the board: one panel across the window.
void BarreHorsGrille(BarreGrille& b, int largeurClient);
// Zone-selection mode, button up: how to choose the zone.
void BarreChoixZone(BarreGrille& b, int largeurClient);
// Zone-selection mode, while dragging: the squares under the anchor and under the pointer
// (board-picture coordinates, the pointer held inside the playable area).
void BarreZone(BarreGrille& b, const Geometrie& g, Point ancre, Point pointeur);
std::string TexteZone(const Geometrie& g, Point ancre, Point pointeur);

// The square (column, row) under the mouse: the letters that fit an empty square, or the move,
// word and bag counts of a tile. `coupAffiche`, `coupCourant`: the move the board shows and the
// move being played; `largeur`: the bar's width. Panels the square has nothing for are left as
// they were. Returns the board's cursor.
CurseurCase BarreCase(BarreGrille& b, const Grille& grille, const Partie& partie, int colonne, int ligne,
                      int coupAffiche, int coupCourant, int largeur);

// The sheet's bar: the panel widths for a bar `largeur` wide (panel 9 takes the rest).
std::array<int, kPanneauxFeuille - 1> LargeursBarreFeuille(int largeur);
// Table t (0-based) at move m (0-based): its points against the top, its cumulated points at the
// last move played against the cumulated top, its warnings and its decision mark.
void BarreInfosTable(BarreFeuille& b, const Partie& partie, int table, int coup, int largeur);

// The draw box beside the sheet for the move n (1-based) under the mouse.
struct BoiteTirage {
    bool visible = false;
    std::string titre, texte;  // UTF-8
};
BoiteTirage BoiteTirageDuCoup(const Partie& partie, int n);
// The sheet's row under the mouse shows the next draw on the board: every played move complete,
// and the row's move drawn but not played.
bool RegardTirageSuivant(const Partie& partie, int rangee);

// What the board's status bar shows for the square under the mouse (panel texts in order) and
// the cursor the board takes.
struct InfosCase {
    std::vector<std::string> panneaux;  // UTF-8
    CurseurCase curseur = CurseurCase::Defaut;
};
// `coupAffiche`: the board shows the tiles of the moves before it.
InfosCase InfosDeLaCase(const Grille& grille, const Partie& partie, int ligne, int colonne, int coupAffiche);

}  // namespace zozodurad::session
