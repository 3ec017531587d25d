#pragma once
// The main window's file commands: the saved games opened and deleted, the game saved as it is,
// elsewhere or as a copy, the game and the move's tops written as text, the board's picture, and
// an earlier move drawn or chosen again. The windows and the work are the file side's; this part
// owns their menu items and puts the screen back after them.
#include <QObject>

#include <functional>

#include "arbitrage/fichiers/modification.h"
#include "arbitrage/session/fenetres/noms_session.h"

class QAction;
class QMainWindow;
class QMenu;
class QString;

namespace zozodurad::fenetres {

class VueArbitre;
struct ActionsSuivies;

// What the file commands see of the main window.
struct VueFichiers {
    VueArbitre& arbitre;  // the session, the window, the board and its blink
    std::function<void(bool tirage)> commandeSuivante;  // F4 (true) or F5 on a modified move
};

class FichiersArbitre : public QObject {
public:
    explicit FichiersArbitre(VueFichiers vue);

    // The items, each where the menus put it: the file menu's first ones (the menu returned),
    // the board's picture in it, the modifications in the game menu, the tops in the game's.
    QMenu* MenuFichier(ActionsSuivies& suivies);
    void ActionImageGrille(QMenu* fichier);
    void ActionsModif(QMenu* jeu, ActionsSuivies& suivies);
    void ActionTops(QMenu* partie, ActionsSuivies& suivies);

    bool FileOpenClick();
    int FileDeleteClick();
    bool FileSaveTextClick();
    bool EnregTopItemClick();
    void ModifCoupClick(fichiers::ModeModif mode);  // ModifTirageClick, ModifMotClick
    void MEnregBMPClick();
    // The board with every tile, saved as a picture; false when the file cannot be written.
    bool EnregistreImageGrille(const QString& fichier);

private:
    VueFichiers vue_;
    SessionArbitrage& session_;
    QMainWindow& fenetre_;
};

}  // namespace zozodurad::fenetres
