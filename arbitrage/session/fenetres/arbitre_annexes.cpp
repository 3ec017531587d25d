#include "arbitrage/session/fenetres/arbitre_annexes.h"

#include <QListWidget>

#include "arbitrage/session/fenetres/apercu_partie.h"
#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/prolongements.h"
#include "arbitrage/session/fenetres/reliquat.h"
#include "arbitrage/session/fenetres/arbitre_tableau.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/images_tuiles.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "arbitrage/feuille/fenetres/place_gardee.h"
#include "arbitrage/modele/chargement.h"
#include "plateforme/qt/dialogues_entiers.h"

namespace zozodurad::fenetres {

// The rest of the bag is one of the windows the first screen may show: it comes with the main
// window.
AnnexesArbitre::AnnexesArbitre(VueAnnexes vue)
    : vue_(std::move(vue)), session_(vue_.arbitre.Session()), reliqA_(std::make_unique<TReliqA>(&vue_.arbitre.Fenetre())) {}

AnnexesArbitre::~AnnexesArbitre() = default;

void GardePlace(QWidget* fenetre, SessionArbitrage& session, SessionArbitrage::Cadre cadre, plateforme::qt::TailleGardee taille) {
    ::zozodurad::GardePlace(
        fenetre, [&session, cadre] { return session.CadreGarde(cadre); },
        [&session, cadre](const RectangleSauve& r) { session.GardeCadre(cadre, r); }, taille);
}

// The detached windows stay on the monitors and off the display board's, whatever road puts
// them somewhere: a kept place, the board shown or moved over them, a drag. Refused, the side
// windows go over the solution list (their place when none is kept), the others to the middle of
// the main monitor. The extensions may be dragged onto the board's monitor by the referee, where
// they show above the board. The
// chronometer is held the same way from its construction.
void AnnexesArbitre::TiensHorsTableau(QWidget* fenetre, bool laterale, plateforme::qt::GlisseSurZone glisse) {
    std::function<QPoint()> refuge;
    if (laterale) refuge = [this] { return vue_.arbitre.ListeSolutionsEcran().topLeft(); };
    plateforme::qt::TiensHorsZone(fenetre, std::move(refuge), glisse);
}

TKrono* AnnexesArbitre::Krono() {
    if (krono_ == nullptr) {
        krono_ = std::make_unique<TKrono>(vue_.arbitre);
        // Whole on the main window's screen: wider with large fonts than its default place allows
        // for, or left on another monitor in a former session.
        plateforme::qt::GardeFenetreEntiere(krono_.get());
        GardePlace(krono_.get(), session_, SessionArbitrage::Cadre::Chrono, plateforme::qt::TailleGardee::Entiere);
        // Held from the start like the other detached windows, whichever road shows it first.
        TiensHorsTableau(krono_.get(), false);
        PlaceKrono();
    }
    return krono_.get();
}

TSac* AnnexesArbitre::Sac() {
    if (sac_ == nullptr) {
        tuilesTirage_ = true;
        PrepareTuilesTirage(vue_.images, session_.Parametres(), vue_.demarrageEnCours() ? nullptr : &session_.PartieEnCours());
        sac_ = std::make_unique<TSac>(vue_.arbitre);
        GardePlace(sac_.get(), session_, SessionArbitrage::Cadre::Sac, plateforme::qt::TailleGardee::Aucune);
        TiensHorsTableau(sac_.get(), false);
    }
    return sac_.get();
}

TChoix* AnnexesArbitre::Choix() {
    if (choix_ == nullptr) {
        choix_ = std::make_unique<TChoix>(vue_.arbitre);
        TiensHorsTableau(choix_.get(), true);
        IndiceListeChoix();
    }
    return choix_.get();
}

TParty* AnnexesArbitre::Party() {
    if (party_ == nullptr) {
        party_ = std::make_unique<TParty>(vue_.arbitre);
        // Its height follows the game's length.
        GardePlace(party_.get(), session_, SessionArbitrage::Cadre::Partie, plateforme::qt::TailleGardee::Aucune);
        TiensHorsTableau(party_.get(), true);
    }
    return party_.get();
}

TProl* AnnexesArbitre::Prol() {
    if (prol_ == nullptr) {
        prol_ = std::make_unique<TProl>(vue_.arbitre);
        GardePlace(prol_.get(), session_, SessionArbitrage::Cadre::Prolongement, plateforme::qt::TailleGardee::Entiere);
        TiensHorsTableau(prol_.get(), true, plateforme::qt::GlisseSurZone::Permise);
    }
    return prol_.get();
}

TDef* AnnexesArbitre::Def() {
    if (def_ == nullptr) {
        def_ = std::make_unique<TDef>(vue_.arbitre);
        TiensHorsTableau(def_.get(), false);
    }
    return def_.get();
}

DefinitionsArbitrage& AnnexesArbitre::Definitions(bool pretes) {
    return pretes ? Def()->DefinitionsPretes() : Def()->Definitions();
}

std::array<QWidget*, 3> AnnexesArbitre::FenetresLaterales() { return {Choix(), Prol(), Party()}; }

void AnnexesArbitre::ConstruitFenetresDifferees() {
    Choix();
    Party();
    Prol();
    Def();
    Sac();
}

void AnnexesArbitre::PlaceKrono() {
    if (krono_ == nullptr) return;
    // The chronometer at its saved place, shown when the parameters say so. The place goes through
    // the windows' rule as at a show: on the monitors, off the display board's.
    const RectangleSauve& r = session_.CadreGarde(SessionArbitrage::Cadre::Chrono);
    if (r.haut >= 0 && r.largeur > 0) {
        krono_->Place(plateforme::qt::CadreTenu(krono_.get(), QRect(r.gauche, r.haut, r.largeur, r.hauteur)));  // a frame
    } else {
        const QRect liste = vue_.arbitre.ListeSolutionsEcran();  // top right of the solution list
        const QPoint coin(liste.right() - krono_->width() - 8, liste.top() + 8);
        krono_->Place(plateforme::qt::CadreTenu(krono_.get(), QRect(coin, QSize())).topLeft());
    }
    if (vue_.arbitre.Fenetre().isVisible()) krono_->setVisible(krono_->chrono.reglages.visible);
}

void AnnexesArbitre::IndiceListeChoix() {
    if (choix_ == nullptr) return;
    // The move-choice list's hint follows the kind of the list in service.
    if (auto* l = choix_->findChild<QListWidget*>("ListTop")) {
        const QString indice = QString::fromUtf8(Dictionnaire::IndiceListeChoix(session_.PartieEnCours().typeListe));
        l->setToolTip(indice.section('|', 0, 0));
        l->setStatusTip(indice.section('|', 1));
    }
}

void AnnexesArbitre::MiroirChrono() {
    HoteTableau* tableau = vue_.hoteTableau();
    if (tableau == nullptr || krono_ == nullptr) return;
    const Chronometre& c = krono_->chrono;
    tableau->Chrono(c.Compteur(), c.reglages.sonnerie1, c.reglages.sonnerie2);
}

}  // namespace zozodurad::fenetres
