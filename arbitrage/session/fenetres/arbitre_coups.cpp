#include "arbitrage/session/fenetres/arbitre_coups.h"

#include <QMenu>
#include <QMenuBar>

#include "arbitrage/coups/arbitrage.h"
#include "arbitrage/session/fenetres/actions_nommees.h"
#include "arbitrage/session/fenetres/apercu_partie.h"
#include "arbitrage/session/fenetres/arbitre_tableau.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "arbitrage/feuille/fenetres/feuille.h"

namespace zozodurad::fenetres {

CoupsArbitre::CoupsArbitre(VueCoups vue) : vue_(std::move(vue)) {}

QMenu* CoupsArbitre::MenuJeu() {
    auto action = FabriqueCommandes(vue_.arbitre.Fenetre(), this);
    QMenu* jeu = vue_.arbitre.Fenetre().menuBar()->addMenu("&Jeu");
    jeu->setObjectName("MenuJeu");
    actions_[0] = action(jeu, "TirLettre", "&Tirage des lettres", QKeySequence(Qt::Key_F4), [this] { TirLettreClick(); });
    actions_[1] = action(jeu, "ChoixMot", "&Choix du mot", QKeySequence(Qt::Key_F5), [this] { ChoixMotClick(); });
    actions_[2] = action(jeu, "ReliquatF61", "&Reliquat", QKeySequence(Qt::Key_F6), [this] { ReliquatF61Click(); });
    return jeu;
}

QAction* CoupsArbitre::ActionVoirPartie(QMenu* partie) {
    auto action = FabriqueCommandes(vue_.arbitre.Fenetre(), this);
    return action(partie, "VoirPartieItem", "&Voir la partie", QKeySequence(Qt::Key_F9), [this] { VoirPartieItemClick(); });
}

void CoupsArbitre::TirLettreClick() {
    VueArbitre& a = vue_.arbitre;
    SessionArbitrage& session = a.Session();
    const Partie& p = session.PartieEnCours();
    if (auto r = session.RefusTirage()) {
        a.Dialogue().Message("Zozodurad", r->texte, r->icone);
        return;
    }
    if (session.SacDuJeu().Compteurs().lettres == 0) {
        // No draw: F5 follows as after a draw, else the arbiter is told why nothing opens.
        session.TirageSansSac();
        // The move's row on the sheet now asks for its word.
        session.Signale(kChangeCellules | kChangeTitre | kChangeMenus);
        if (session.FinTirage()) {
            ChoixMotClick();
        } else {
            const Refus avis = session.AvisTirageSansSac();
            a.Dialogue().Message("Zozodurad", avis.texte, avis.icone);
        }
        return;
    }
    session.MontreCoup(p.coupCourant);
    a.Plateau()->EffaceCadre();
    a.Klignote().stop();
    bool garde = true;
    if (session.DebutTirage()) {
        garde = a.Annexes().Sac()->OuvreTirage();
    } else if (session.TirageJeuneDuCoup(vue_.attente, nullptr).tirage == ResultatTirage::FinPartie) {
        // A youth game: drawn until at the level; no draw left is the game's end, said as the
        // draw window says it.
        a.Dialogue().Message("Zozodurad", "La partie est TERMINÉE !", ServicesDialogue::Icone::Information);
    }
    if (!p.coups[p.coupCourant].tire) {
        // The draw abandoned: the screen back on the displayed move, as the sheet shows it.
        session.Signale(kChangeCoup | kChangeTitre | kChangeMenus);
        return;
    }
    // The board shows the move being drawn, its list's solution framed as the rule says; the
    // sheet stays on its row.
    session.MontreCoup(p.coupCourant);
    a.Affichage().EncadreSelection();
    if (p.coupCourant == 0) a.Reglette()->AfficheReglette(0);
    // The move's row on the sheet now asks for its word, before the choice opens over it.
    session.Signale(kChangeCellules | kChangeTitre | kChangeMenus);
    if (garde) a.HoteDuTableau().ApresTirage();
    if (session.FinTirage()) ChoixMotClick();
}

void CoupsArbitre::ChoixMotClick() {
    VueArbitre& a = vue_.arbitre;
    if (auto r = a.Session().ChercheCoup()) {
        a.Dialogue().Message("Zozodurad", r->texte, r->icone);
        return;
    }
    a.Annexes().Choix()->OuvreChoix(a.Session().PartieEnCours().coupCourant);
    if (!a.Annexes().Choix()->Frame()->joue) a.Session().Signale(kChangeCoup);
}

void CoupsArbitre::ReliquatF61Click() { vue_.arbitre.Annexes().Sac()->OuvreReliquat(); }

void CoupsArbitre::VoirPartieItemClick() { vue_.arbitre.Annexes().Party()->OuvrePartie(); }

void CoupsArbitre::ArbListEntree() {
    const Partie& p = vue_.arbitre.Session().PartieEnCours();
    if (p.coupCourant == 0) {
        // Before the first move: the draw, or the choice once it is drawn.
        if (p.coups[0].tire) ChoixMotClick();
        else TirLettreClick();
        return;
    }
    zozodurad::Feuille* feuille = vue_.arbitre.FeuilleScores();
    if (feuille == nullptr) return;
    feuille->ToucheSimulee(kToucheEntree);
}

}  // namespace zozodurad::fenetres
