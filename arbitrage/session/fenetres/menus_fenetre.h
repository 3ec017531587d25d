#pragma once
// The main window's menus and toolbar, given by the main window to the parts that put their
// items in them or follow their state: no part finds a menu or an item by its name.
class QAction;
class QMenu;
class QToolBar;

namespace zozodurad::fenetres {

// The items made by one part whose state another part sets from the game (the menu bar's state
// at each opening, the sheet's while the cumulative grid is open): each part puts here the items
// it makes as it makes them.
struct ActionsSuivies {
    // The file part's.
    QAction* enregistreSous = nullptr;
    QAction* enregistreTexte = nullptr;
    QAction* modifTirage = nullptr;
    QAction* modifMot = nullptr;
    QAction* enregistreTops = nullptr;
    // The move road's, and their toolbar buttons.
    QAction* tirage = nullptr;
    QAction* choix = nullptr;
    QAction* voirPartie = nullptr;
    QAction* boutonTirage = nullptr;
    QAction* boutonChoix = nullptr;
    QAction* boutonPartie = nullptr;
    // The searches'.
    QAction* definitions = nullptr;
    // The players part's, and the ranking's toolbar button.
    QAction* classementCumule = nullptr;
    QAction* exporte = nullptr;
    QAction* internet = nullptr;
    QAction* inscription = nullptr;
    QAction* importNoms = nullptr;
    QAction* ficheSuivi = nullptr;
    QAction* internetTrap = nullptr;
    QAction* exporteTrap = nullptr;
    QAction* boutonClassement = nullptr;
    // The club's code and players in the club menu and in the PAP menu, the added players in the
    // players-file menu.
    QAction* codeClub = nullptr;
    QAction* joueursClub = nullptr;
    QAction* codeClubPap = nullptr;
    QAction* joueursClubPap = nullptr;
    QAction* ajouts = nullptr;
    // The printing's.
    QAction* imprimeLitiges = nullptr;
};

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
    ActionsSuivies actions;
};

}  // namespace zozodurad::fenetres
