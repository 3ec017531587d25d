/*
 * Brings the menu bar in line with the session, and holds it while another window needs it quiet.
 * MajMenus has the game, the parameters and the player files turned into two sets of plain values,
 * then copies these to titles, visibility and enabling. BloqueMenus and DebloqueMenus work as a
 * pair over actionsBloquees_, and the release ends in MajMenus so that the game has the last word.
 * The menus and actions must be filled before MajMenus runs; the toolbar alone is tested for null.
 */
#include "arbitrage/session/fenetres/arbitre_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <utility>

#include "arbitrage/session/session.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/session/fenetres/menus_fenetre.h"

namespace zozodurad::fenetres {

// `menus` is kept by reference: what the window fills in after this constructor is seen here, and
// the structure must outlive this object.
MenusArbitre::MenusArbitre(QMainWindow& fenetre, SessionArbitrage& session, const MenusFenetre& menus,
                           std::vector<QWidget*> ecran)
    : fenetre_(fenetre), session_(session), menus_(menus), ecran_(std::move(ecran)) {}

void MenusArbitre::BloqueMenus() {
    for (QMenu* m : fenetre_.menuBar()->findChildren<QMenu*>()) m->menuAction()->setEnabled(false);
    // A held menu's keys are held too; only what was enabled is given back afterwards.
    for (QMenu* m : fenetre_.menuBar()->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (!a->shortcut().isEmpty() && a->isEnabled()) {
                // Only an enabled item gets here, so one the game had already greyed is not
                // recorded and is not given back by mistake. A second hold in a row finds these
                // items disabled and records nothing twice.
                a->setEnabled(false);
                actionsBloquees_.emplace_back(a);
            }
    if (menus_.barre != nullptr) menus_.barre->setEnabled(false);
}

void MenusArbitre::DebloqueMenus() {
    for (QMenu* m : fenetre_.menuBar()->findChildren<QMenu*>()) m->menuAction()->setEnabled(true);
    // An item deleted during the hold has become a null pointer and is passed over.
    for (const QPointer<QAction>& a : actionsBloquees_)
        if (a != nullptr) a->setEnabled(true);
    actionsBloquees_.clear();
    if (menus_.barre != nullptr) menus_.barre->setEnabled(true);
    // Last, because the items just given back have the state from before the hold, and the game
    // may have changed since.
    MajMenus();
}

void MenusArbitre::MasqueEcranArbitrage() {
    for (QWidget* w : ecran_) w->hide();
}

void MenusArbitre::MontreEcranArbitrage() {
    for (QWidget* w : ecran_) w->show();
}

void MenusArbitre::MajMenus() {
    const EtatMenus e = EtatDesMenus(session_.PartieEnCours(), session_.Parametres().TypePartie(), session_.Fichiers().identifiantPartie);
    menus_.club->setTitle(QString::fromStdString(e.captionClub));
    menus_.club->menuAction()->setVisible(e.menuClub);
    menus_.pap->menuAction()->setVisible(e.menuPap);
    menus_.trap->setTitle(QString::fromStdString(e.captionTrap));
    menus_.trap->menuAction()->setVisible(e.menuTrap);
    const ActionsSuivies& a = menus_.actions;
    for (QAction* x : {a.voirPartie, a.boutonPartie}) x->setEnabled(e.avecCoups);
    for (QAction* x : {a.tirage, a.choix, a.boutonTirage, a.boutonChoix}) x->setEnabled(e.jeuEnCours);
    a.definitions->setEnabled(e.dictionnaire);
    a.enregistreSous->setEnabled(e.enregistreSous);
    for (QAction* x : {a.enregistreTexte, a.modifTirage, a.modifMot, a.exporte, a.internet, a.ficheSuivi})
        x->setEnabled(e.avecCoups);
    a.enregistreTops->setText(QString::fromStdString(e.captionTops));
    a.enregistreTops->setVisible(e.topsVisibles);
    // Shown and enabled are set apart: this item was enabled above with the moves, yet stays out
    // of the menu when this value is false.
    a.internet->setVisible(e.internetVisible);
    for (QAction* x : {a.internetTrap, a.exporteTrap}) {
        x->setVisible(e.tsapVisible);
        x->setEnabled(e.tsapActif);
    }
    for (QAction* x : {a.inscription, a.importNoms}) x->setEnabled(e.inscription);
    // An interclubs set-up ranks its teams from the second move.
    a.boutonClassement->setEnabled(!(session_.Parametres().TypePartie() == 6 && session_.PartieEnCours().coupCourant < 2));
    a.classementCumule->setVisible(e.classCumVisible);
    a.classementCumule->setEnabled(e.classCumActif);
    // The club's items: its code and players, or the federation's, and the added players.
    const parametres::ParametresPartie& p = session_.Parametres();
    const FichiersJoueurs& joueurs = session_.Inscriptions().fichiers;
    // `federation` needs both conditions: the players' file present and the parameter that equates
    // the club with the federation not zero.
    const EtatMenusClub c = EtatMenusDuClub({.codeClub = p.CodeClubAffiche(),
                                             .nbJoueursClub = p.NbJoueursClub(),
                                             .federation = joueurs.FichierJoueursPresent() && p.ClubEgalFederation() != 0,
                                             .codeFede = session_.CodeFede(),
                                             .nbAjoutes = joueurs.NbAjoutes()});
    for (QAction* x : {a.codeClub, a.codeClubPap}) x->setText(QString::fromStdString(c.captionCode));
    // The two code items share one text; the two player items each take their own, and share only
    // their enabling.
    a.joueursClub->setText(QString::fromStdString(c.captionJoueurs));
    a.joueursClubPap->setText(QString::fromStdString(c.captionJoueursCode));
    for (QAction* x : {a.joueursClub, a.joueursClubPap}) x->setEnabled(c.joueursClub);
    a.ajouts->setEnabled(c.ajouts);
}

}  // namespace zozodurad::fenetres
