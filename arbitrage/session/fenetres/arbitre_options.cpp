// The main window's set-up and option commands: a new game and the change of style through the
// game type dialog, the environment options, the display-board options and the print title;
// after each, the settings written and the window, its board and a shown display board redrawn.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <memory>

#include "arbitrage/session/fenetres/niveau_jeune.h"
#include "arbitrage/session/fenetres/partie_en_memoire.h"
#include "arbitrage/session/fenetres/actions_nommees.h"
#include "arbitrage/session/fenetres/arbitre_options.h"

#include "arbitrage/session/fenetres/arbitre_joueurs.h"
#include "arbitrage/session/session.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/session/fenetres/arbitre_impression.h"
#include "arbitrage/session/fenetres/arbitre_tableau.h"
#include "arbitrage/session/fenetres/menus_fenetre.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/fichiers/fenetres/environnement.h"
#include "arbitrage/fichiers/fenetres/options_tableau.h"
#include "arbitrage/fichiers/fenetres/titre_impression.h"
#include "arbitrage/fichiers/fenetres/tableau.h"
#include "arbitrage/fichiers/fenetres/type_partie.h"
#include "plateforme/qt/messages.h"

namespace zozodurad::fenetres {

namespace {
QString U(const char* t) { return QString::fromUtf8(t); }

constexpr const char* kQuestionStyleJoker =
    "C'est possible mais FORTEMENT DÉCONSEILLÉ\n\r"
    "Dans le sens «Partie Joker» -> «Partie Normale»\n\r"
    "Des anomalies apparaîtront à la réouverture de la partie\n\r"
    "Il est préférable de recommencer la partie (en conservant les noms)\n\r"
    "Cliquez sur «OUI» pour modifier quand même";
constexpr const char* kQuestionStyle =
    "C'est possible mais DÉCONSEILLÉ\n\r"
    "Des anomalies pourraient apparaître à la réouverture de la partie\n\r"
    "Il est préférable de recommencer la partie (en conservant les noms)\n\r"
    "Cliquez sur «OUI» pour modifier quand même";
}  // namespace

OptionsPartieArbitre::OptionsPartieArbitre(VueOptions vue)
    : vue_(std::move(vue)), session_(vue_.arbitre.Session()), fenetre_(vue_.arbitre.Fenetre()),
      // The print title's dialog is built when a print first asks for it.
      options_(std::make_unique<OptionsArbitre>()) {}

OptionsPartieArbitre::~OptionsPartieArbitre() = default;

void OptionsPartieArbitre::CreeMenus(const MenusFenetre& menus) {
    auto action = [this](QMenu* m, QAction* avant, const char* nom, const char* texte, QKeySequence touche, auto f) {
        return AjouteCommande(fenetre_, this, m, nom, texte, touche, f, avant);
    };
    if (QMenu* partie = menus.partie) {
        QAction* premiere = partie->actions().value(0);
        QAction* nouvelle = action(partie, premiere, "NewPartieItem", "Débuter une nouvelle partie",
                                   QKeySequence(Qt::CTRL | Qt::Key_D), [this] { NewPartieClick(); });
        QAction* style = action(partie, premiere, "ChangeStyleItem", "Changer le Style de partie", QKeySequence(),
                                [this] { ChangeStyleItemClick(); });
        partie->insertSeparator(premiere);
        connect(partie, &QMenu::aboutToShow, this, [this, style] { style->setEnabled(!session_.PartieEnCours().finPartie); });
        if (QToolBar* barre = menus.barre) {
            auto* b = new QAction(U("Débuter"), &fenetre_);
            b->setObjectName("TBDebut");
            connect(b, &QAction::triggered, nouvelle, &QAction::trigger);
            barre->insertAction(barre->actions().value(0), b);
        }
    }
    if (QMenu* options = menus.options) {
        options->addSeparator();
        action(options, nullptr, "MEnvironItem", "Environnement", QKeySequence(), [this] { MEnvironItemClick(); });
    }
}

void OptionsPartieArbitre::MEnvironItemClick() {
    ServicesEnvironnement s;
    s.ecritParametres = [this] { return session_.EcritParametres(); };
    s.redessine = [this] { vue_.redessineAspect(); };
    s.partieModifiee = [this] { session_.MarqueModifiee(); };
    s.tableau = &vue_.arbitre.HoteDuTableau().Tableau();
    session_.EditeParametres(
        [&](parametres::ParametresPartie& p) { ::MEnvironItemClick(&fenetre_, p, options_->environnement, std::move(s)); });
    vue_.redessineAspect();
}

void OptionsPartieArbitre::MOptionsClick() {
    session_.EditeParametres(
        [this](parametres::ParametresPartie& p) {
            ::MOptionsClick(&fenetre_, p, [this] { return session_.EcritParametres(); }, &vue_.arbitre.HoteDuTableau().Tableau());
        });
    vue_.arbitre.HoteDuTableau().Rafraichit();
}

bool OptionsPartieArbitre::DemandeTitreImpression() {
    if (session_.Parametres().TitreSaisi() == 1) {
        if (options_->titre == nullptr) {
            options_->titre = std::make_unique<TSTitre>(session_.Parametres(), options_->titreImpression,
                                                        [this] { session_.ChoisitTitreSaisi(false); },
                                                        vue_.fermetureEnCours, &fenetre_);
        }
        options_->titre->exec();
    }
    return session_.Parametres().TitreSaisi() == 1;
}

const std::string& OptionsPartieArbitre::TitreImpression() const { return options_->titreImpression; }

// The dialog's type and style applied: the type's game dialogs, the style's rules, the board
// pictures and the rack ruler.
void OptionsPartieArbitre::AppliqueTypeChoisi(bool changementStyle) {
    session_.AppliqueTypeChoisi(changementStyle);
    vue_.redessineAspect();
}

namespace {
ServicesTypePartieQt ServicesType(QMainWindow& a, SessionArbitrage& s, parametres::ParametresPartie& p) {
    ServicesTypePartieQt services(s.Fichiers(), p, &a);
    services.niveauJeune = [&a, &s] {
        return s.ChoisitType([&a](Partie& partie) {
            TParJeune fenetre(&a, partie);
            return fenetre.exec() != 2;  // "Abandon" keeps the type dialog open
        });
    };
    return services;
}
}  // namespace

void OptionsPartieArbitre::ChangeStyleItemClick() {
    const bool joker = session_.PartieEnCours().regles.partieJoker != 0;
    if (plateforme::qt::BoiteMessage(&fenetre_, U(joker ? kQuestionStyleJoker : kQuestionStyle),
                                     U("Modification du style de la partie"), plateforme::qt::IconeMessage::Avertissement,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    ResultatTypePartie r;
    session_.EditeParametres(
        [&](parametres::ParametresPartie& params) {
            ServicesTypePartieQt services = ServicesType(fenetre_, session_, params);
            r = session_.ChoisitType([&](Partie& partie) {
                return ChoisitTypePartie(&fenetre_, 10, partie, params, session_.Fichiers().identifiantPartie, services);
            });
        });
    if (r.mode != 10) return;
    AppliqueTypeChoisi(true);
    session_.EcritParametres();
    vue_.arbitre.HoteDuTableau().Rafraichit();
}

void OptionsPartieArbitre::NewPartieClick() {
    const Partie& p = session_.PartieEnCours();
    fichiers::FichiersPartie& f = session_.Fichiers();
    if (!p.finPartie && p.coupCourant > 0 &&
        plateforme::qt::BoiteMessage(&fenetre_, U("La PARTIE n'est PAS TERMINÉE !\n\r(OK = Nouvelle partie) "),
                                     U("Nouvelle partie"), plateforme::qt::IconeMessage::Avertissement,
                                     QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // A game that its file does not hold is not put away without the arbiter's word.
    if (!GardePartieEnMemoire(&fenetre_, session_, DepartPartie::Remplacement, U("Nouvelle partie"))) return;
    // The sheet back on its first table and move, in view (the game saved keeps that place), the
    // board without frame or selected square, before the game is saved and put away; the
    // referee's place comes back should the new game be given up.
    const SessionArbitrage::PlaceSaisie placeAvant = session_.Place();
    if (session_.Regles() != nullptr && vue_.arbitre.FeuilleScores() != nullptr) {
        session_.Regles()->SelectionneCellule(0, 0);
        zozodurad::Feuille* feuille = vue_.arbitre.FeuilleScores();
        feuille->scrollTo(feuille->model()->index(1, 3));
    }
    vue_.arbitre.Plateau()->EffaceCadre();
    vue_.arbitre.Klignote().stop();
    vue_.arbitre.Plateau()->AfficheCoordonnees(-1, -1);
    f.SauvePartie();
    // A game its file does not hold (the arbiter chose to go on without saving it) is kept here as
    // the save would have written it: should the new game be given up, it comes back from here,
    // not from its older file.
    std::unique_ptr<Partie> enMemoire;
    if (f.PartieNonEnregistree()) enMemoire = std::make_unique<Partie>(p);
    // What the type dialog changes besides the game: put back should the new game be given up.
    const parametres::ParametresPartie parametresAvant = session_.Parametres();
    const std::string cheminParametresAvant = f.cheminParametres;
    const bool memesTablesAvant = f.memesTables;
    f.PropageTrap();
    vue_.montreEcranArbitrage(false);
    ResultatTypePartie r;
    session_.EditeParametres(
        [&](parametres::ParametresPartie& params) {
            ServicesTypePartieQt services = ServicesType(fenetre_, session_, params);
            r = session_.ChoisitType([&](Partie& partie) {
                return ChoisitTypePartie(&fenetre_, 0, partie, params, f.identifiantPartie, services);
            });
        });
    if (r.mode == 0) {
        vue_.montreEcranArbitrage(true);
        session_.RetablitPlace(placeAvant);
        vue_.arbitre.Klignote().start();
        vue_.arbitre.Affichage().EncadreSelection();
        return;
    }
    f.memesTables = r.memesTables;
    AppliqueTypeChoisi(false);
    const int type = session_.Parametres().TypePartie();
    // The next game of a series keeps its players, in their places or seated by the cumulative
    // ranking when asked (the reset would otherwise empty the tables just reseated).
    std::function<std::vector<int>()> ordre;
    if (r.tabClass) ordre = [this] { return vue_.impression.OrdreClassementGeneral(); };
    const bool suiteTrap = session_.SuiteDeSerie(r.nouveauTrap, ordre);
    const bool debutTsap = type == 4 && f.identifiantPartie.size() == 10 && p.regles.numeroPartieSerie == 0;
    if (suiteTrap) f.memesTables = true;
    if (type != 1 && !debutTsap && !suiteTrap) {
        // The new game's name, among the files of the type just chosen (the game still has the
        // previous one until it is set up).
        const auto nom = session_.demandeNomPartie ? session_.demandeNomPartie(false, std::string(), type) : std::nullopt;
        if (!nom || nom->empty()) {
            // The game goes on with the type, style and parameter file it had: the next new game
            // and the parameter file written later do not take the ones given up.
            f.RetablitParametres(parametresAvant, cheminParametresAvant);
            f.memesTables = memesTablesAvant;
            vue_.montreEcranArbitrage(true);
            if (enMemoire)
                f.ReprendPartie(*enMemoire);
            else
                f.ChargeDernierePartie();
            vue_.redessineAspect();
            session_.RetablitPlace(placeAvant);
            vue_.arbitre.Klignote().start();
            vue_.arbitre.Affichage().EncadreSelection();
            return;
        }
        f.cheminPartie = *nom;
    }
    f.NouvellePartie(0);
    f.NommeFichierPartie();
    f.CreeFichierPartie();
    f.EcritParametresPartie();
    // From now on a start, after a crash during the registration, comes back to the new game.
    f.EcritFichierIni();
    vue_.montreEcranArbitrage(true);
    vue_.redessineAspect();
    // The board, the ruler and the list of the empty game, nothing framed (the new game's
    // reset showed them; the aspect drawn again, they are shown once more).
    session_.Signale(kChangeTout);
    vue_.arbitre.Klignote().start();
    vue_.joueurs.InscClick();
}

}  // namespace zozodurad::fenetres
