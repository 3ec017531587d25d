#pragma once
// The main window's printing: the print menu and the print items of the file, game and TRAP
// menus, and the print buttons of the game overview, the ranking window, the registration forms
// and the players list. Each command builds the printing module's context from the session and
// runs it over the main window.
#include <QObject>

#include <functional>
#include <string>
#include <vector>

#include "arbitrage/joueurs/fenetres/commun.h"
#include "arbitrage/joueurs/fenetres/fenetres_resultats.h"
#include "arbitrage/session/fenetres/noms_session.h"

class QAction;
class QMainWindow;

namespace zozodurad::fenetres {

struct MenusFenetre;
class VueArbitre;

// What the printing sees of the main window.
struct VueImpression {
    VueArbitre& arbitre;  // the session, the window, the definitions of the words
    // The print title asked before a printout while the print set-up wants a typed title: true
    // when the printout uses `titre()` rather than its automatic title.
    std::function<bool()> demandeTitre;
    std::function<std::string()> titre;
    // The players' windows' context of the results (an interclubs ranking prints its window).
    std::function<ContexteResultats()> contexteResultats;
};

class ImpressionArbitre : public QObject {
public:
    explicit ImpressionArbitre(VueImpression vue);

    // The print menu after the file menu, the sheet's text form in the file menu, the sheet's
    // printout in the game menu and the rankings in the TRAP menu.
    void ConstruitMenus(MenusFenetre& menus);
    void MenuImprimerClick();  // the items' state and the disputes' caption, when a menu opens
    void PrintSetupClick();
    void PrintPartieClick();
    void PrintCoupClick();
    void PrintArbClick();
    void PrintLitigeClick();
    void PrintInscItemClick();
    void PrintClassClick();
    void ClassementCumulClick();
    void MEnregFeuilleClick();  // the sheet's text form
    // The tables in general-ranking order, best first (the next game of a series is seated so).
    std::vector<int> OrdreClassementGeneral();
    // The print buttons of the players' and results' windows.
    void RelieImpressions(ContexteJoueurs& c);
    void RelieImpressions(ContexteResultats& c);

private:
    VueImpression vue_;
    SessionArbitrage& session_;
    QMainWindow& fenetre_;
    // The items the menus' opening sets: those that need a move played, the cumulative ranking,
    // the disputes' printout.
    std::vector<QAction*> avecCoups_;
    QAction* classementCumul_ = nullptr;
    QAction* litiges_ = nullptr;
};

}  // namespace zozodurad::fenetres
