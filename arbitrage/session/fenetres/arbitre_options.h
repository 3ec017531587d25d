#pragma once
// The main window's game set-up and options: a new game (Ctrl+D) and a change of its style, the
// option and environment dialogs, and the print title asked before a printout. The dialogs are
// the set-up module's; this part owns their menu items, their state kept for the whole run, and
// what follows them on the screen.
#include <QObject>

#include <functional>
#include <memory>
#include <string>

#include "arbitrage/session/fenetres/noms_session.h"

class QMainWindow;

namespace zozodurad::fenetres {

class ImpressionArbitre;
class JoueursArbitre;
class VueArbitre;
struct OptionsArbitre;
struct MenusFenetre;

// What the set-up and options see of the main window.
struct VueOptions {
    VueArbitre& arbitre;  // the session, the window, the board and its blink, the sheet, the display board
    ImpressionArbitre& impression;  // the general ranking that seats the next game of a series
    JoueursArbitre& joueurs;  // the registration that follows a new game
    std::function<bool()> fermetureEnCours;
    std::function<void()> redessineAspect;  // every picture of the board and the ruler again
    std::function<void(bool)> montreEcranArbitrage;  // the working controls shown (true) or hidden
};

class OptionsPartieArbitre : public QObject {
public:
    explicit OptionsPartieArbitre(VueOptions vue);
    ~OptionsPartieArbitre() override;

    // "Débuter une nouvelle partie" and "Changer le Style de partie" at the head of the game
    // menu (the first also in the toolbar), "Environnement" at the end of the options menu.
    void CreeMenus(const MenusFenetre& menus);
    void NewPartieClick();  // Ctrl+D
    void ChangeStyleItemClick();
    void MOptionsClick();
    void MEnvironItemClick();
    // The print title asked before a printout while the print set-up wants a typed title;
    // true when the printout uses TitreImpression() rather than its automatic title.
    bool DemandeTitreImpression();
    const std::string& TitreImpression() const;

private:
    void AppliqueTypeChoisi(bool changementStyle);
    VueOptions vue_;
    SessionArbitrage& session_;
    QMainWindow& fenetre_;
    std::unique_ptr<OptionsArbitre> options_;
};

}  // namespace zozodurad::fenetres
