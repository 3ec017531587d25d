#pragma once
// The main window's move road: the draw (F4), the choice of the move (F5), the rest of the bag
// (F6), the game overview (F9) and Enter on the solution list before the first move; the items
// of the "Jeu" menu that run them. The draw and move-choice windows are the window's; this part
// opens them over the session and puts the screen back after them.
#include <QObject>

#include <array>
#include <functional>

#include "arbitrage/session/fenetres/vue_arbitre.h"

class QAction;
class QMenu;

namespace zozodurad {
class Jauge;
}  // namespace zozodurad

namespace zozodurad::fenetres {

// What the move road sees of the main window.
struct VueCoups {
    VueArbitre& arbitre;  // the session, the board, the ruler, the sheet, the draw and choice windows
    zozodurad::Jauge* attente;            // the wait panel of a youth game's draw
};

class CoupsArbitre : public QObject, public CommandesCoups {
public:
    explicit CoupsArbitre(VueCoups vue);

    // The menu "Jeu" with its first three items, in the menu bar.
    QMenu* MenuJeu();
    // "Voir la partie" (F9) at the end of `partie`.
    QAction* ActionVoirPartie(QMenu* partie);
    // The actions of F4, F5 and F6 (for the toolbar).
    std::array<QAction*, 3> ActionsJeu() const { return actions_; }

    void TirLettreClick();               // F4
    void ChoixMotClick();                // F5
    void ReliquatF61Click() override;    // F6
    void VoirPartieItemClick();          // F9
    // Enter on the solution list: before the first move the draw or the choice, else the sheet's
    // Enter.
    void ArbListEntree();

private:
    VueCoups vue_;
    std::array<QAction*, 3> actions_{};
};

}  // namespace zozodurad::fenetres
