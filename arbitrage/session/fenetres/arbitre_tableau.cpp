/*
 * Hosts the display board and ties it to the session, the menu bar and the other windows. The
 * constructor gives the board functions that read the session and the chronometer when called,
 * then registers it with the session and installs a filter on the whole application. From there
 * the game's events (a new game, a draw, a modified move) are passed on while the board is shown,
 * and a kept draw can also start the help or the chronometer. The filter hands each window that
 * needs it to the board's protection at its first showing.
 */
#include "arbitrage/session/fenetres/arbitre_tableau.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <cstring>

#include "arbitrage/session/fenetres/aide_en_ligne.h"
#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/session/fenetres/prolongements.h"
#include "arbitrage/session/session.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/session/fenetres/menus_fenetre.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/fichiers/fenetres/options_tableau.h"
#include "arbitrage/fichiers/fenetres/titre_impression.h"
#include "arbitrage/fichiers/fenetres/tableau.h"

namespace zozodurad::fenetres {

namespace {
// A dynamic property set on a window already handed to the board. The mark lives and dies with the
// widget, so there is no list to keep in step.
constexpr const char* kProprieteGardee = "kbGardeTableau";

// The length is bounded by the array, since a word that fills it would leave no room for a
// terminating zero.
std::string MotJoue(const Solution& s) { return std::string(s.mot, strnlen(s.mot, sizeof s.mot)); }
}  // namespace

SuiteTirage SuiteDuTirage(uint8_t modeChrono) {
    switch (modeChrono) {
        case 1:
        case 4:
        case 6: return SuiteTirage::Aide;
        case 2: return SuiteTirage::Chrono;
        // A mode outside those listed, 0 included, starts nothing.
        default: return SuiteTirage::Rien;
    }
}

bool HorsGarde(const QWidget* w, const QWidget* principale) {
    // A child widget shows inside its own window, so top-level windows are the ones to hold. Null
    // is left alone too, which lets the tests below use w freely.
    if (w == nullptr || !w->isWindow() || w == principale) return true;
    if (dynamic_cast<const TTableau*>(w) != nullptr) return true;  // the display board itself
    // The extensions are held by their holder, their drags onto the board's monitor allowed.
    if (dynamic_cast<const TProl*>(w) != nullptr) return true;
    if (qobject_cast<const QMenu*>(w) != nullptr) return true;
    const Qt::WindowType genre = w->windowType();
    // Popup covers more than menus: the drop-down list of a combo box is such a window.
    return genre == Qt::Popup || genre == Qt::ToolTip || genre == Qt::SplashScreen || genre == Qt::Desktop;
}

plateforme::qt::GlisseSurZone GlisseVersTableau(const QWidget* w) {
    return dynamic_cast<const THelp*>(w) != nullptr ? plateforme::qt::GlisseSurZone::Permise
                                                     : plateforme::qt::GlisseSurZone::Refusee;
}

// Defined here because the header only declares TSTitre, and a unique_ptr needs the complete type
// to destroy what it holds.
OptionsArbitre::~OptionsArbitre() = default;

// The functions given to the board capture the session by reference or go through a_, so both must
// outlive this object.
HoteTableau::HoteTableau(VueArbitre& a) : a_(a) {
    SessionArbitrage& s = a.Session();
    tableau_ = std::make_unique<fenetres_tableau::TableauElectronique>(s.PartieEnCours(), s.MoteurDuJeu().grille, s.Parametres(), s.Dossier());
    // Returns the address of the rack's own letters, not a copy: the board sees the rack as it
    // stands at each call.
    tableau_->tirageCourant = [&s] { return static_cast<const char*>(s.SacDuJeu().chevalet.lettres); };
    // An index outside 0 to kNbCoups - 1 gives an empty text instead of a read past the array.
    tableau_->motAffiche = [&s](int i) {
        if (i < 0 || i >= kNbCoups) return std::string();
        return s.GraphieAccentuee(MotJoue(s.PartieEnCours().coups[i].solution));
    };
    // The chronometer window is asked for again at each call. When there is none, the clock counts
    // as stopped and the toggle below does nothing.
    tableau_->chronoEnMarche = [this] { return a_.Annexes().Krono() != nullptr && a_.Annexes().Krono()->chrono.EnMarche(); };
    tableau_->basculeChrono = [this] {
        if (a_.Annexes().Krono() != nullptr) a_.Annexes().Krono()->BasculeChrono();
    };
    // The engine asks the board before a top is shown and paints each move played on it.
    s.ChoisitTableau(tableau_.get());
    qApp->installEventFilter(this);
    // The two menu items are worked out again when a screen is plugged in or removed. Both
    // connections have this object as context and end with it.
    auto suit = [this] { MajMenu(); };
    connect(qApp, &QGuiApplication::screenAdded, this, suit);
    connect(qApp, &QGuiApplication::screenRemoved, this, suit);
}

HoteTableau::~HoteTableau() {
    // The filter goes first, so no event reaches a host being taken down. The session then lets go
    // of the board before it is hidden; the board itself is freed after this body, with the
    // members.
    qApp->removeEventFilter(this);
    a_.Session().ChoisitTableau(nullptr);
    tableau_->MTabCacheClick();
}

bool HoteTableau::Affiche() const { return tableau_->Affiche(); }

// The menu belongs to the widget passed in; the pointers kept here serve MajMenu. The call at the
// end sets the items from the board's real state.
QMenu* HoteTableau::CreeMenu(QWidget* parent) {
    menu_ = new QMenu(QString::fromUtf8("&Tableau électronique"), parent);
    menu_->setObjectName("MTableau");
    menu_->menuAction()->setObjectName("MTableauAction");
    affiche_ = menu_->addAction(QString::fromUtf8("Afficher le tableau"));
    affiche_->setObjectName("MTabAffiche");
    connect(affiche_, &QAction::triggered, this, [this] { MTabAfficheClick(); });
    cache_ = menu_->addAction(QString::fromUtf8("Cacher le tableau"));
    cache_->setObjectName("MTabCache");
    cache_->setEnabled(false);
    connect(cache_, &QAction::triggered, this, [this] { MTabCacheClick(); });
    menu_->addSeparator();
    QAction* options = menu_->addAction(QString::fromUtf8("Options du tableau"));
    options->setObjectName("MOptions");
    connect(options, &QAction::triggered, &a_.Fenetre(), [this] { a_.Commandes().options(); });
    MajMenu();
    return menu_;
}

void HoteTableau::MajMenu() {
    // Screen signals can arrive before CreeMenu has run; there is nothing to update then.
    if (menu_ == nullptr) return;
    // Shown with one screen too: the board's options are set ahead, and showing the board says
    // that the second screen is missing.
    affiche_->setEnabled(!Affiche());
    cache_->setEnabled(Affiche());
}

bool HoteTableau::MTabAfficheClick() {
    // The windows held off the board's monitor that lie on it leave it, each to its refuge (the
    // move choice, the extensions and the overview over the solution list).
    const bool ok = tableau_->MTabAfficheClick(&a_.Fenetre());
    // The list's clicks are connected after a successful showing, as they need the board's form.
    if (ok) RelieListePartie();
    MajMenu();
    // The main window comes back to the front whether or not the board could be shown.
    a_.Fenetre().show();
    a_.Fenetre().activateWindow();
    // The keys where the state says (the sheet once a move is played, else the list).
    a_.DonneClavier();
    return ok;
}

void HoteTableau::MTabCacheClick() {
    tableau_->MTabCacheClick();
    MajMenu();
}

void HoteTableau::Rafraichit() {
    if (Affiche()) tableau_->Rafraichit();
}

void HoteTableau::NouvellePartie() {
    if (!Affiche()) return;
    tableau_->EffaceTableau();
    tableau_->EffaceChevaletTableau(false);
}

void HoteTableau::AvantModif(int coup) {
    if (!Affiche()) return;
    tableau_->EffaceTableau();
    // The erased board is redrawn for the move given, so the same function serves going back to an
    // earlier move and, through ApresModif, returning to the current one.
    tableau_->AfficheGrilleTableau(coup);
}

void HoteTableau::ApresModif() { AvantModif(a_.Session().PartieEnCours().coupCourant); }

void HoteTableau::ApresTirage() {
    if (!Affiche()) return;
    SessionArbitrage& s = a_.Session();
    // The clamp keeps the index inside the array: a coupCourant equal to kNbCoups reads the last
    // move.
    const Coup& c = s.PartieEnCours().coups[std::clamp(int(s.PartieEnCours().coupCourant), 0, kNbCoups - 1)];
    // No letters drawn: neither the board nor the chronometer is touched.
    if (c.tirage[0] == 0) return;
    // A rejected draw keeps nothing: with nbGardees at 3 the board receives 3, or 0 if the draw
    // was rejected.
    tableau_->AfficheTirageTableau(c.tirage, c.rejete ? 0 : c.nbGardees);
    switch (SuiteDuTirage(s.Parametres().TableauChrono())) {
        case SuiteTirage::Aide: a_.Chrono().AfficheAideTableau(); break;
        case SuiteTirage::Chrono: a_.Chrono().MChronoItemClick(); break;
        case SuiteTirage::Rien: break;
    }
}

void HoteTableau::Chrono(int compteur, int sonnerie1, int sonnerie2) {
    tableau_->AfficheChrono(compteur, sonnerie1, sonnerie2);
}

// The end-of-game list: a left click frames the move on the main board, another button shows
// the definitions of the word played.
void HoteTableau::RelieListePartie() {
    TTableau* forme = tableau_->Forme();
    if (forme == nullptr) return;
    QListWidget* liste = forme->ListPartie;
    // Turns a row into a move index, or -1. With coupCourant at 12, rows 0 to 11 are moves; row 12
    // is not, nor is the -1 that row() gives for a click beside the items.
    auto coupDe = [this](int ligne) {
        return ligne >= 0 && ligne < a_.Session().PartieEnCours().coupCourant && ligne < kNbCoups ? ligne : -1;
    };
    connect(liste, &QListWidget::itemClicked, this, [this, liste, coupDe](QListWidgetItem* item) {
        const int i = coupDe(liste->row(item));
        if (i < 0) return;
        // Started only when stopped, so a click does not restart a blink already running.
        if (!a_.Klignote().isActive()) a_.Klignote().start();
        a_.Affichage().Encadre(a_.Session().PartieEnCours().coups[i].solution, int(OrigineCadre::Partie), true);
    });
    // Without this policy Qt does not emit customContextMenuRequested.
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(liste, &QWidget::customContextMenuRequested, this, [this, liste, coupDe](const QPoint& ou) {
        const int i = coupDe(liste->row(liste->itemAt(ou)));
        if (i >= 0) a_.Commandes().definitionsDuMot(MotJoue(a_.Session().PartieEnCours().coups[i].solution));
    });
}

bool HoteTableau::eventFilter(QObject* objet, QEvent* e) {
    // The events of the whole application pass here, so the cheap type test comes first.
    // isWidgetType is what makes the static_cast below valid.
    if (e->type() == QEvent::Show && objet->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objet);
        if (!HorsGarde(w, &a_.Fenetre()) && !w->property(kProprieteGardee).toBool()) {
            // Marked before the call, so a Show event raised while the window is being placed does
            // not hand it over twice.
            w->setProperty(kProprieteGardee, true);
            tableau_->ProtegeFenetre(w, GlisseVersTableau(w));
        }
    }
    // The filter only watches: false lets the event go on to its window.
    return false;
}

void HoteTableau::InstalleMenu(const MenusFenetre& menus) {
    QMenuBar* barre = a_.Fenetre().menuBar();
    QMenu* menu = CreeMenu(barre);
    // With no help menu the null action makes Qt append this menu at the end of the bar.
    barre->insertMenu(menus.aide != nullptr ? menus.aide->menuAction() : nullptr, menu);
    // Refreshed at each opening too, so the items are right even if the board was shown or hidden
    // by another way than this menu.
    connect(menu, &QMenu::aboutToShow, this, [this] { MajMenu(); });
}

}  // namespace zozodurad::fenetres
