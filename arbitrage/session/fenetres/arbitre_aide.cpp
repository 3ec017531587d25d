/*
 * Builds the help menu and opens its two modal windows. Each command creates its window on the
 * stack and blocks in exec() until it closes, so session settings are read afresh at every
 * opening.
 */
#include "arbitrage/session/fenetres/arbitre_aide.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "arbitrage/session/fenetres/actions_nommees.h"
#include "arbitrage/session/fenetres/a_propos.h"
#include "arbitrage/session/fenetres/aide_en_ligne.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/feuille/fenetres/place_gardee.h"
#include "outils/aide.h"
#include "plateforme/qt/places.h"
#include "plateforme/suite/reglages_maj.h"

namespace zozodurad::fenetres {

AideArbitre::AideArbitre(VueArbitre& arbitre) : arbitre_(arbitre) {}

// addMenu appends, so the menu comes last only if the others were added before this call. The menu
// bar owns the returned pointer.
QMenu* AideArbitre::MenuAide() {
    auto action = FabriqueCommandes(arbitre_.Fenetre(), this);
    QMenu* aide = arbitre_.Fenetre().menuBar()->addMenu("Aide &?");
    aide->setObjectName("MenuAide");
    action(aide, "AideItem", "Aide en ligne", QKeySequence(Qt::CTRL | Qt::Key_F1), [this] { AideExecute(); });
    QAction* apropos = action(aide, "About", "A propos...", QKeySequence(), [this] { AboutClick(); });
    apropos->setStatusTip("Afficher des informations sur le programme");
    return aide;
}

void AideArbitre::AideExecute() {
    SessionArbitrage& session = arbitre_.Session();
    THelp fenetre(&arbitre_.Fenetre(), aide::CheminPage(session.Dossier(), kPageAide));
    // A negative top or an empty width counts as no kept place. Top 40 with width 0 is stored
    // again with top -1, before GardePlace below reads the same record.
    if (const RectangleSauve& r = session.CadreGarde(SessionArbitrage::Cadre::Aide); r.haut < 0 || r.largeur <= 0) {
        RectangleSauve premiere = r;
        premiere.haut = -1;
        // On a 1920x1040 area at the origin, an 800x600 window moves to (560, 220).
        session.GardeCadre(SessionArbitrage::Cadre::Aide, premiere);
        // The first opening: centred on the screen, maximized.
        if (const QScreen* e = arbitre_.Fenetre().screen()) fenetre.move(e->availableGeometry().center() - fenetre.rect().center());
        fenetre.setWindowState(fenetre.windowState() | Qt::WindowMaximized);
    }
    // Attached before exec(), which returns only once the window is closed.
    GardePlace(&fenetre, session, SessionArbitrage::Cadre::Aide, plateforme::qt::TailleGardee::Entiere);
    fenetre.exec();
}

void AideArbitre::AboutClick() {
    SessionArbitrage& session = arbitre_.Session();
    TVAPropos fenetre(&arbitre_.Fenetre(), session.Version(), vesperon::AdresseSite(session.ReglagesDuProgramme().serveur));
    fenetre.exec();
}

}  // namespace zozodurad::fenetres
