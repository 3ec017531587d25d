// The main window's set-up and option commands: a new game and the change of style through the
// game type dialog, the environment options, the display-board options and the print title;
// after each, the settings written and the window, its board and a shown display board redrawn.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "arbitrage/mainwindow/fenetres/annexes.h"
#include "arbitrage/mainwindow/fenetres/arbitre.h"
#include "arbitrage/mainwindow/fenetres/arbitre_tableau.h"
#include "arbitrage/mainwindow/fenetres/logique/textes.h"
#include "arbitrage/mainwindow/fenetres/plateau.h"
#include "arbitrage/mainwindow/feuille/feuille.h"
#include "arbitrage/mainwindow/reordonne.h"
#include "arbitrage/setup/fenetres/opt.h"
#include "arbitrage/setup/fenetres/opttab.h"
#include "arbitrage/setup/fenetres/stitre.h"
#include "arbitrage/setup/fenetres/tableau.h"
#include "arbitrage/setup/fenetres/tpartie.h"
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

void TArbitre::CreeMenusOptions() {
    // The print title's dialog is built when a print first asks for it.
    options_ = std::make_unique<OptionsArbitre>();
    auto action = [this](QMenu* m, QAction* avant, const char* nom, const char* texte, QKeySequence touche, auto f) {
        QAction* a = AjouteAction(m, nom, texte, touche, avant);
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    if (auto* partie = menuBar()->findChild<QMenu*>("MenuPartie")) {
        QAction* premiere = partie->actions().value(0);
        QAction* nouvelle = action(partie, premiere, "NewPartieItem", "Débuter une nouvelle partie",
                                   QKeySequence(Qt::CTRL | Qt::Key_D), [this] { NewPartieClick(); });
        QAction* style = action(partie, premiere, "ChangeStyleItem", "Changer le Style de partie", QKeySequence(),
                                [this] { ChangeStyleItemClick(); });
        partie->insertSeparator(premiere);
        connect(partie, &QMenu::aboutToShow, this, [this, style] { style->setEnabled(!session_.partie->finPartie); });
        if (auto* barre = findChild<QToolBar*>("ToolBar")) {
            auto* b = new QAction(U("Débuter"), this);
            b->setObjectName("TBDebut");
            connect(b, &QAction::triggered, nouvelle, &QAction::trigger);
            barre->insertAction(barre->actions().value(0), b);
        }
    }
    if (auto* options = menuBar()->findChild<QMenu*>("MenuOptions")) {
        options->addSeparator();
        action(options, nullptr, "MEnvironItem", "Environnement", QKeySequence(), [this] { MEnvironItemClick(); });
    }
}

// Every picture of the board and of the rack ruler rebuilt from the parameters, then the board
// at the displayed move.
void TArbitre::RedessineAspect() {
    geo_.tailleCase = 0;
    Dispose();
}

void TArbitre::MEnvironItemClick() {
    ServicesEnvironnement s;
    s.ecritParametres = [this] { return session_.EcritParametres(); };
    s.redessine = [this] { RedessineAspect(); };
    s.partieModifiee = [this] { session_.Fichiers().partieModifiee = true; };
    s.tableau = &hoteTableau_->Tableau();
    ::MEnvironItemClick(this, session_.params, options_->environnement, std::move(s));
    RedessineAspect();
}

void TArbitre::MOptionsClick() {
    ::MOptionsClick(this, session_.params, [this] { return session_.EcritParametres(); }, &hoteTableau_->Tableau());
    hoteTableau_->Rafraichit();
}

bool TArbitre::DemandeTitreImpression() {
    if (session_.params.TitreSaisi() == 1) {
        if (options_->titre == nullptr) {
            options_->titre = std::make_unique<TSTitre>(session_.params, options_->titreImpression,
                                                        [this] { return fermetureEnCours_; }, this);
            STitre = options_->titre.get();
        }
        options_->titre->exec();
    }
    return session_.params.TitreSaisi() == 1;
}

const std::string& TArbitre::TitreImpression() const { return options_->titreImpression; }

// The dialog's type and style applied: the type's game dialogs, the style's rules, the board
// pictures and the rack ruler.
void TArbitre::AppliqueTypeChoisi(bool changementStyle) {
    const int type = session_.params.TypePartie();
    if (type >= 1 && type <= 6) session_.Fichiers().ChoisitType(static_cast<TypePartie>(type));
    AppliqueTypePartie(session_.params, *session_.partie);
    if (changementStyle) {
        session_.partie->regles.partieJoker = session_.params.PartieJoker();
        session_.Fichiers().partieModifiee = true;
    }
    RedessineAspect();
    AfficheTitre();
}

namespace {
ServicesTypePartieQt ServicesType(TArbitre& a) {
    SessionArbitrage& s = a.Session();
    ServicesTypePartieQt services(s.Fichiers(), s.params, &a);
    services.niveauJeune = [&a, &s] {
        TParJeune fenetre(&a, *s.partie);
        return fenetre.exec() != 2;  // "Abandon" keeps the type dialog open
    };
    return services;
}
}  // namespace

void TArbitre::ChangeStyleItemClick() {
    const bool joker = session_.partie->regles.partieJoker != 0;
    if (plateforme::qt::BoiteMessage(this, U(joker ? kQuestionStyleJoker : kQuestionStyle),
                                     U("Modification du style de la partie"), plateforme::qt::IconeMessage::Avertissement,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    ServicesTypePartieQt services = ServicesType(*this);
    const ResultatTypePartie r = ChoisitTypePartie(this, 10, *session_.partie, session_.params,
                                                   session_.Fichiers().identifiantPartie, services);
    if (r.mode != 10) return;
    AppliqueTypeChoisi(true);
    session_.EcritParametres();
    hoteTableau_->Rafraichit();
}

void TArbitre::NewPartieClick() {
    Partie& p = *session_.partie;
    fichiers::FichiersPartie& f = session_.Fichiers();
    if (!p.finPartie && p.coupCourant > 0 &&
        plateforme::qt::BoiteMessage(this, U("La PARTIE n'est PAS TERMINÉE !\n\r(OK = Nouvelle partie) "),
                                     U("Nouvelle partie"), plateforme::qt::IconeMessage::Avertissement,
                                     QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // The sheet back on its first table and move, the board without frame or selected square,
    // before the game is saved and put away.
    if (session_.arbitrage != nullptr && feuilleScores_ != nullptr) {
        session_.arbitrage->SelectionneCellule(0, 0);
        RafraichitFeuille();
        feuilleScores_->scrollToTop();
    }
    quadrimier_->EffaceCadre();
    klignote_.stop();
    quadrimier_->AfficheCoordonnees(-1, -1);
    f.SauvePartie();
    f.PropageTrap();
    MasqueEcranArbitrage();
    ServicesTypePartieQt services = ServicesType(*this);
    const ResultatTypePartie r = ChoisitTypePartie(this, 0, p, session_.params, f.identifiantPartie, services);
    if (r.mode == 0) {
        MontreEcranArbitrage();
        klignote_.start();
        EncadreSelection();
        return;
    }
    f.memesTables = r.memesTables;
    AppliqueTypeChoisi(false);
    const int type = session_.params.TypePartie();
    const bool suiteTrap = type == 4 && !r.nouveauTrap && p.regles.numeroPartieSerie != 0;
    if (!suiteTrap) p.regles.numeroPartieSerie = p.regles.nbPartiesSerie = 0;
    const bool debutTsap = type == 4 && f.identifiantPartie.size() == 10 && p.regles.numeroPartieSerie == 0;
    // The next game of a series keeps its players, in their places or seated by the cumulative
    // ranking when asked (the reset would otherwise empty the tables just reseated).
    if (suiteTrap) {
        if (r.tabClass) ReordonneTables(p, OrdreClassementGeneral());
        f.memesTables = true;
    }
    if (type != 1 && !debutTsap && !suiteTrap) {
        const auto nom = session_.demandeNomPartie ? session_.demandeNomPartie(false, std::string()) : std::nullopt;
        if (!nom || nom->empty()) {
            MontreEcranArbitrage();
            f.ChargeDernierePartie();
            klignote_.start();
            EncadreSelection();
            return;
        }
        f.cheminPartie = *nom;
    }
    f.NouvellePartie(0);
    f.NommeFichierPartie();
    f.CreeFichierPartie();
    f.EcritParametresPartie();
    MontreEcranArbitrage();
    RedessineAspect();
    // The board, the ruler and the list of the empty game, nothing framed (the new game's
    // reset showed them; the aspect drawn again, they are shown once more).
    ApresNouvellePartie();
    DimensionneFeuille();
    AfficheTitre();
    klignote_.start();
    InscClick();
}

}  // namespace zozodurad::fenetres
