#pragma once
// The display of a move in the main window: the board, the rack ruler, the "see the next draw"
// button, the solution list and its framed line, the decision bar's captions, and the two
// position labels over the sheet's current cell. It follows the sheet's selection, a move just
// played and a new game, and puts the screen back on the displayed move after a window showed
// another one. The controls are the window's (its layout places them); this part fills them.
#include <functional>

#include "arbitrage/session/fenetres/vue_arbitre.h"

class QLabel;
class QPushButton;
class QWidget;

namespace zozodurad::fenetres {

class BarresEtat;
class ListeArbitre;

// The decision bar's captions: the counters' buttons and the free warnings.
struct CaptionsBarre {
    QWidget* panneau;  // the bar itself (its "PanAv" area is widened to the warnings' text)
    QPushButton *top, *sousTop, *ctrlT, *ctrlS, *moyenne, *solo;
    QLabel *totAv, *gratuit;
};

// What the display of a move sees of the main window.
struct VueAffichage {
    VueArbitre& arbitre;  // the session, the board, the ruler, the sheet, the blink timer
    QWidget& centre;      // the central area, parent of the position labels
    QPushButton& voirSuivant;
    ListeArbitre& listeSolutions;
    QWidget& placeFeuille;  // the sheet's place in the window
    CaptionsBarre barre;
    std::function<BarresEtat*()> barres;  // the status bars, none while the window is being built
    std::function<bool()> fermetureEnCours;
};

class AffichageArbitre : public CommandesAffichage {
public:
    explicit AffichageArbitre(VueAffichage vue);

    // Board, ruler and list at move n (a window's view: the frame is the window's).
    void RedessineAuCoup(int n);
    // Move n as the session's rule shows it (AffichageDuCoup): board, ruler, list, captions and
    // the list's selected solution framed (solution 0 when none), blinking. Every road that
    // shows the displayed move again ends here.
    void MontreAuCoup(int n);
    void RemplitListeSolutions(int n);     // the solution list of move n
    bool Encadre(const Solution& s, int origine, bool drapeau) override;
    // The line picked in the list framed (origin 3, the blink on), as the rule says.
    void EncadreSelection() override;
    // The same at a new layout, only while the blink runs (not while a new game is set up).
    void RecadreSiClignote();
    void AfficheTopsCoup(int n);       // the decision bar's captions at move n
    // A move just played: the board before it with the word framed, its list and captions, then
    // the sheet on its first table in play, with the keyboard.
    void ApresCoup(int coup, bool fin);
    // The notices of the session this part listens to: the displayed move (board, ruler,
    // list, captions, frame), the sheet's cells (the captions), the current table (the labels).
    void Actualise(Changements c);
    // Another game: nothing of the previous one stays in sight (no frame blinking, no red
    // coordinates); the redraw from the state follows.
    void OubliePartie();
    // The screen back on the displayed move (board, ruler, list, captions, frame, labels).
    void MontreCoupAffiche();
    // Another move than the sheet's on the board, the ruler and the list (kChangeVue): the next
    // notice of the selection redraws the sheet's move.
    void MontreCoup(int n) {
        coupVu_ = -1;
        RedessineAuCoup(n);
    }
    // The sheet's selection moved: the board, the list and the captions follow its move, the
    // position labels its cell.
    void SelectionDeplacee(int table, int coup);
    // The labels StaticNumCoup and StaticNumTable over the sheet's cell (table, coup).
    void AfficheReperes(int table, int coup);
    // The two labels again where the sheet now stands (it moved, changed size, scrolled or hid).
    void ReplaceReperes();
    // The height of the table label: the strip the sheet's place leaves for it between the row
    // above the sheet (the keypad, or the cumulative grid) and the sheet.
    int HauteurRepereTable();

private:
    void EncadreSelon(const AffichageCoup& a);
    void CreeReperes();

    VueAffichage vue_;
    SessionArbitrage& session_;
    int coupVu_ = -1;  // the move the board and the list show for the sheet (-1: another view)
    QLabel* numCoup_ = nullptr;
    QLabel* numTable_ = nullptr;
    int reperesTable_ = -1, reperesCoup_ = 0;  // the cell the two labels point at
};

}  // namespace zozodurad::fenetres
