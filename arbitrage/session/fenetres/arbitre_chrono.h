#pragma once
// The main window's chronometer commands: F11 (shown and started), its set-up, the silent
// computer, and the announcement help of a kept rack whose close starts it. The chronometer
// itself is a secondary window of the main window.
#include <QObject>

#include "arbitrage/session/fenetres/vue_arbitre.h"

class QAction;
class QMenu;

namespace zozodurad::fenetres {

class ChronoArbitre : public QObject, public CommandesChrono {
public:
    // `arbitre`: the session, the window and its chronometer.
    explicit ChronoArbitre(VueArbitre& arbitre);

    // The chronometer's items at the end of `options`; F11's action is returned (for the
    // toolbar).
    QAction* MenuChrono(QMenu* options);

    void MChronoItemClick() override;  // F11
    // The chronometer shown and started from 0, whether it was running or not.
    void DemarreChrono();
    void ChronoItemClick() override;   // "Configurer le Chronomètre"
    void ChronoSilentClick();          // "Ordinateur silencieux (hors Chrono)"
    void AfficheAideTableau() override;

private:
    VueArbitre& arbitre_;
};

}  // namespace zozodurad::fenetres
