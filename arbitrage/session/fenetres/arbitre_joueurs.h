#pragma once
// The main window's players and results: the registration, the federation file and the added
// players, the club's card and players, the current and cumulative rankings, the results
// exported or sent, the players' follow-up sheet. The windows are the players module's; this
// part gives them their contexts over the session and owns the menu items that open them.
#include <QObject>

#include <functional>

#include "arbitrage/joueurs/fenetres/commun.h"
#include "arbitrage/joueurs/fenetres/fenetres_resultats.h"
#include "arbitrage/session/fenetres/noms_session.h"

class QAction;
class QMainWindow;
class QMenu;

namespace zozodurad::fenetres {

class ImpressionArbitre;
class VueArbitre;
struct MenusFenetre;
struct ActionsSuivies;

// What the players' part sees of the main window.
struct VueJoueurs {
    VueArbitre& arbitre;  // the session, the window, the solution list's place
    ImpressionArbitre& impression;  // the print buttons of the players' windows
};

class JoueursArbitre : public QObject {
public:
    explicit JoueursArbitre(VueJoueurs vue);

    // The menu items, each where the menus put it: "Fichier des joueurs" in the file menu, the
    // rankings and results in the game menu (the current ranking's item returned, for the
    // toolbar), the players' menu (the registration's item returned), the club, PAP and TRAP
    // menus' items.
    void MenuFichierJoueurs(QMenu* fichier, ActionsSuivies& suivies);
    QAction* ActionsPartie(QMenu* partie, ActionsSuivies& suivies);
    QAction* MenuJoueurs(MenusFenetre& menus);  // the players' menu kept in `menus`
    void ActionsClubs(MenusFenetre& menus);

    ContexteJoueurs ContexteInscription();
    ContexteResultats ContexteDesResultats();
    void InscClick();
    // The registered tables changed (registration, import of names): said to the windows.
    void InscriptionsModifiees();
    bool FileUpdateClick();
    void ListeJoueursClick(int mode);  // JoueurClubClick, FileFedeClick, FileAjoutClick (TListeClub::Mode)
    void CoordClubClick();
    void ClassActClick();
    void ExportClick();
    void MInterItemClick();
    void FicheSuiviItemClick();

private:
    VueJoueurs vue_;
    SessionArbitrage& session_;
    QMainWindow& fenetre_;
};

}  // namespace zozodurad::fenetres
