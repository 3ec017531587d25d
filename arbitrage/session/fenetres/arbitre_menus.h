#pragma once
// The main window's menu bar as a whole: the game's values on its menus and items, the menus
// held while the cumulative grid is open, and the working controls hidden while a new game is
// set up.
#include <QPointer>

#include <vector>

#include "arbitrage/session/fenetres/noms_session.h"

class QAction;
class QMainWindow;
class QWidget;

namespace zozodurad::fenetres {

struct MenusFenetre;

class MenusArbitre {
public:
    // `ecran`: the working controls (board, ruler, list, sheet, decision bar, status bar);
    // `menus`: the menu bar's menus and the toolbar, filled by the main window once they stand.
    MenusArbitre(QMainWindow& fenetre, SessionArbitrage& session, const MenusFenetre& menus, std::vector<QWidget*> ecran);

    void MajMenus();  // game-type menus and the items that follow the game
    // The main menus off and on again (while the cumulative grid is open).
    void BloqueMenus();
    void DebloqueMenus();
    // The working controls hidden and shown again (before the set-up of a new game).
    void MasqueEcranArbitrage();
    void MontreEcranArbitrage();

private:
    QMainWindow& fenetre_;
    SessionArbitrage& session_;
    const MenusFenetre& menus_;
    std::vector<QWidget*> ecran_;
    std::vector<QPointer<QAction>> actionsBloquees_;  // keys held with the menus
};

}  // namespace zozodurad::fenetres
