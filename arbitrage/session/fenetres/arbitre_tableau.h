#pragma once
// The display board as the main window hosts it: one TableauElectronique for the whole run,
// answered to the game engine's calls, its menu "Tableau électronique", the chronometer mirror,
// the draw shown to the players, the end-of-game list's clicks; and the rule that keeps every
// other window of the program off the board's monitor.
//
// The keep-off rule is the window-place layer's (plateforme::qt::TiensHorsZone), the board's
// monitor its forbidden zone while the board shows. The detached windows (the chronometer among
// them) are held by their holder (AnnexesArbitre) from their construction, with their refuges;
// every other top-level window that shows (the searches, the ranking, the message boxes ...) is
// held by one application-wide filter the
// first time it shows, so a window added later gets the rule without any code of its own. The
// online help is held too (a place kept on the board's monitor would open it under the board, out
// of the referee's sight); the referee may drag it, like the extensions, onto the board's monitor.
#include <QObject>

#include <cstdint>
#include <memory>
#include <string>

#include "arbitrage/fichiers/options_affichage.h"
#include "plateforme/qt/places.h"

class QMenu;
class QAction;
class QWidget;
class TSTitre;

namespace zozodurad::fenetres_tableau {
class TableauElectronique;
}

namespace zozodurad::fenetres {

class VueArbitre;
struct MenusFenetre;

// What follows a kept draw while the board is shown, by the board's chronometer mode: the
// announcement help (modes 1, 4, 6; its close starts the chronometer), the chronometer at
// once (mode 2), or nothing.
enum class SuiteTirage { Rien, Aide, Chrono };
SuiteTirage SuiteDuTirage(uint8_t modeChrono);

// True for the windows the keep-off rule leaves alone: the main window, the board itself, the
// extensions window (held by its holder), menus, tooltips and other pop-ups.
bool HorsGarde(const QWidget* fenetre, const QWidget* principale);
// Whether the referee may drag a window that the rule holds onto the board's monitor: the online
// help only (the program never puts it there). Dragged there, it shows above the board.
plateforme::qt::GlisseSurZone GlisseVersTableau(const QWidget* fenetre);

class HoteTableau : public QObject {
public:
    explicit HoteTableau(VueArbitre& arbitre);
    ~HoteTableau() override;

    fenetres_tableau::TableauElectronique& Tableau() { return *tableau_; }
    bool Affiche() const;

    // The menu "Tableau électronique" (MTableau): "Afficher le tableau", "Cacher le tableau",
    // "Options du tableau"; shown only on a desktop of more than one monitor.
    QMenu* CreeMenu(QWidget* parent);
    // That menu in the main window's menu bar, before the help menu; a game loaded then shows on
    // a shown board as it stands.
    void InstalleMenu(const MenusFenetre& menus);
    void MajMenu();

    // "Afficher le tableau" / "Cacher le tableau".
    bool MTabAfficheClick();
    void MTabCacheClick();
    // The whole board again from the game (a game loaded, an option changed).
    void Rafraichit();
    // A new game: the board emptied, the rack cleared.
    void NouvellePartie();
    // The modification of an earlier move: the board as it stood before move `coup`, then at
    // the current move once done.
    void AvantModif(int coup);
    void ApresModif();
    // A kept draw: the rack on the board, then the help or the chronometer.
    void ApresTirage();
    void Chrono(int compteur, int sonnerie1, int sonnerie2);

    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void RelieListePartie();
    VueArbitre& a_;
    std::unique_ptr<fenetres_tableau::TableauElectronique> tableau_;
    QMenu* menu_ = nullptr;
    QAction *affiche_ = nullptr, *cache_ = nullptr;
};

// The option dialogs' state kept for the whole run: the environment's "an aspect changed" and
// the print title with its dialog, created at its first use and kept.
struct OptionsArbitre {
    options::SessionEnvironnement environnement;
    std::string titreImpression;  // Windows-1252
    std::unique_ptr<TSTitre> titre;
    ~OptionsArbitre();
};

}  // namespace zozodurad::fenetres
