#pragma once
// The main window's menus and toolbar, given by the main window to the parts that put their
// items in them or follow their state: no part finds a menu by its name.
class QMenu;
class QToolBar;

namespace zozodurad::fenetres {

struct MenusFenetre {
    QMenu* fichier = nullptr;
    QMenu* jeu = nullptr;
    QMenu* partie = nullptr;
    QMenu* joueurs = nullptr;
    QMenu* club = nullptr;
    QMenu* pap = nullptr;
    QMenu* trap = nullptr;
    QMenu* options = nullptr;
    QMenu* aide = nullptr;
    QToolBar* barre = nullptr;
};

}  // namespace zozodurad::fenetres
