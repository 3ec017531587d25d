#pragma once
// The score sheet's own commands on the main window's menus: the operations on whole tables and
// moves ("Tableur"), the abandon and return of a player and the cumulative grid ("Joueurs"), the
// switches and values of the arbitration ("Options"), the negative display (Ctrl+N) and the
// sheet over the whole window (Ctrl+Z). Each command runs the sheet's function of
// commandes_feuille.h; each menu rebuilds its captions, checks and enabled states when it opens.
#include <QObject>

#include <functional>
#include <memory>

#include "arbitrage/session/fenetres/noms_session.h"

class QAction;
class QFrame;
class QListWidget;
class QMainWindow;
class QWidget;

namespace zozodurad {
class GrilleCumul;
class PanelInfo;
class PanneauDecisions;
class ZoneCumuls;
}  // namespace zozodurad

namespace zozodurad::fenetres {

class ServicesFeuilleArbitre;
struct MenusFenetre;
class VueArbitre;

// What the sheet's commands see of the main window.
struct VueFeuille {
    VueArbitre& arbitre;  // the session, the window, the sheet, the keys given back
    QFrame& place;  // the sheet's place, where the cumulative grid and its panel go
    zozodurad::PanneauDecisions& decisions;
    QWidget& barreDecisions;  // the decision bar's row, which the grid's panel replaces
    QListWidget& listeSolutions;
    ServicesFeuilleArbitre& services;  // the two tables asked, the settings written
    std::function<void()> dispose;  // the layout again
    std::function<void(bool)> bloqueMenus;  // the main menus off (true) or on again
};

class FeuilleArbitre : public QObject {
public:
    explicit FeuilleArbitre(VueFeuille vue);
    ~FeuilleArbitre() override;

    void ConstruitMenus(const MenusFenetre& menus);
    void MajMenus();
    void CumulClick(int mode);  // "Saisie des cumuls revendiqués" (0), "... précédents" (1)
    // The cumulative grid with its panel, built at the first command that opens it.
    zozodurad::GrilleCumul& GrilleCumulFaite();
    // The grid closed when open (the layout closes it before it places the window's parts).
    void FermeGrilleCumul();
    void NegatifClick();  // Ctrl+N
    void ZoomClick();     // Ctrl+Z: the sheet over the whole window, and back
    bool Zoomee() const { return zoom_; }

private:
    VueFeuille vue_;
    SessionArbitrage& session_;
    QMainWindow& fenetre_;
    zozodurad::GrilleCumul* grilleCumul_ = nullptr;
    zozodurad::PanelInfo* panelInfo_ = nullptr;
    std::unique_ptr<zozodurad::ZoneCumuls> zoneCumuls_;
    bool zoom_ = false;  // the sheet and its decision bar over the whole window
    // The items this part makes whose caption, check or state follow the game.
    struct Items {
        QAction* abandonne = nullptr;
        QAction* retour = nullptr;
        QAction* cumul = nullptr;
        QAction* saisieEx = nullptr;
        QAction* purgeJoueur = nullptr;
        QAction* premiereTable = nullptr;
        QAction* permute = nullptr;
        QAction* purgeCoup = nullptr;
        QAction* negatif = nullptr;
        QAction* zoom = nullptr;
        QAction* autoF5 = nullptr;
        QAction* saisieObligatoire = nullptr;
        QAction* confirme = nullptr;
        QAction* prevenir = nullptr;
        QAction* penalite = nullptr;
        QAction* gratuits = nullptr;
        QAction* chercheSolos = nullptr;
        QAction* valeurSolo = nullptr;
        QAction* nbSolo = nullptr;
    } items_;
    QAction* imprimeLitiges_ = nullptr;  // the printing part's, held while the cumulative grid is open
};

}  // namespace zozodurad::fenetres
