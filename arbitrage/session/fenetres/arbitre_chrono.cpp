/*
 * Adds the chronometer's items to a menu and runs their commands on the chronometer window
 * obtained from the annexes. Showing, starting and configuring all work on that window's own
 * settings, whose visible flag must agree with what is on screen. The announcement help blocks
 * until closed, then restarts the count through the same path as F11.
 */
#include "arbitrage/session/fenetres/arbitre_chrono.h"

#include <QMenu>

#include "arbitrage/session/fenetres/actions_nommees.h"
#include "arbitrage/session/fenetres/aide_annonce.h"
#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/session/fenetres/reglages_chrono.h"

namespace zozodurad::fenetres {

ChronoArbitre::ChronoArbitre(VueArbitre& arbitre) : arbitre_(arbitre) {}

QAction* ChronoArbitre::MenuChrono(QMenu* options) {
    auto action = FabriqueCommandes(arbitre_.Fenetre(), this);
    QAction* chrono = action(options, "MChronoItem", "Chrono F11", QKeySequence(Qt::Key_F11), [this] { MChronoItemClick(); });
    action(options, "ChronoItem", "Configurer le Chronomètre", QKeySequence(), [this] { ChronoItemClick(); });
    QAction* silence = action(options, "ChronoSilentItem", "Ordinateur silencieux (hors Chrono)", QKeySequence(),
                              [this] { ChronoSilentClick(); });
    silence->setCheckable(true);
    // Read again at each opening, so the tick follows the session even when the silence was
    // changed elsewhere.
    connect(options, &QMenu::aboutToShow, this, [this, silence] { silence->setChecked(arbitre_.Session().Silencieux()); });
    return chrono;
}

void ChronoArbitre::DemarreChrono() {
    // A count already running starts again from 0: the time given is the announced move's.
    arbitre_.Annexes().Krono()->Arrete();
    // Taking F11's path also brings back a hidden chronometer.
    MChronoItemClick();
}

void ChronoArbitre::MChronoItemClick() {
    TKrono* k = arbitre_.Annexes().Krono();
    if (!k->isVisible()) {
        // Kept in step with show(): ChronoItemClick sets the visibility from this flag, so a stale
        // false would hide the window again.
        k->chrono.reglages.visible = true;
        k->show();
    }
    k->BMarcheClick();
}

void ChronoArbitre::ChronoItemClick() {
    TKrono* k = arbitre_.Annexes().Krono();
    TParChrono fenetre(&arbitre_.Fenetre(), k->chrono.reglages);
    fenetre.exec();
    fenetre.Ferme();
    SessionArbitrage& session = arbitre_.Session();
    // The result of exec() is not read: the settings are applied and kept however the dialog was
    // closed.
    k->setVisible(k->chrono.reglages.visible);
    k->AfficheChrono();
    session.GardeReglagesChrono(k->chrono.reglages);
}

void ChronoArbitre::ChronoSilentClick() {
    SessionArbitrage& session = arbitre_.Session();
    session.ChoisitSilence(!session.Silencieux());
}

void ChronoArbitre::AfficheAideTableau() {
    SessionArbitrage& session = arbitre_.Session();
    const Partie& p = session.PartieEnCours();
    // The rack is that of coupCourant, whichever move the board displays.
    TAideTableau fenetre(&arbitre_.Fenetre(), p.coups[p.coupCourant].tirage, session.SacDuJeu().LettresATirer(),
                         session.Parametres().Entier16(parametres::champ::kSecondeCloche));
    fenetre.exec();
    // Closing it starts the chronometer, never stops it.
    DemarreChrono();
}

}  // namespace zozodurad::fenetres
