#include "arbitrage/session/fenetres/arbitre.h"

#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QStandardPaths>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QStatusBar>
#include <QToolBar>

#include <filesystem>
#include <tuple>

#include "arbitrage/session/fenetres/actions_nommees.h"
#include "arbitrage/session/fenetres/attente.h"
#include "arbitrage/session/fenetres/partie_en_memoire.h"
#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/session/fenetres/arbitre_aide.h"
#include "arbitrage/session/fenetres/arbitre_chrono.h"
#include "arbitrage/session/fenetres/arbitre_coups.h"
#include "arbitrage/session/fenetres/arbitre_menus.h"
#include "arbitrage/session/fenetres/arbitre_feuille.h"
#include "arbitrage/session/fenetres/arbitre_fichiers.h"
#include "arbitrage/session/fenetres/arbitre_impression.h"
#include "arbitrage/session/fenetres/arbitre_joueurs.h"
#include "arbitrage/session/fenetres/arbitre_options.h"
#include "arbitrage/session/fenetres/arbitre_recherches.h"
#include "arbitrage/session/fenetres/arbitre_services.h"
#include "arbitrage/session/fenetres/barres_etat.h"
#include "arbitrage/session/fenetres/arbitre_tableau.h"
#include "arbitrage/feuille/fenetres/commandes_feuille.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/feuille/fenetres/place_gardee.h"
#include "arbitrage/feuille/fenetres/recherches.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/listes.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "arbitrage/joueurs/fenetres/commandes.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"
#include "arbitrage/joueurs/fenetres/code_club.h"
#include "arbitrage/joueurs/fenetres/import_noms.h"
#include "arbitrage/joueurs/fenetres/liste_joueurs.h"
#include "arbitrage/fichiers/fenetres/dialogues_parties.h"
#include "arbitrage/fichiers/fenetres/exports.h"
#include "arbitrage/fichiers/fenetres/liste_parties.h"
#include "arbitrage/fichiers/fenetres/modification.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "plateforme/qt/apparence.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

namespace {

// The central area: the layout runs at every change of its size.
class Centre : public QWidget {
public:
    explicit Centre(TArbitre* a) : QWidget(a), a_(a) { setObjectName("Centre"); }

protected:
    void resizeEvent(QResizeEvent*) override { a_->Dispose(); }

private:
    TArbitre* a_;
};

constexpr int kHauteurBarreDecisions = 30;
}  // namespace

namespace {

// While the word list waits, the first key, click or wheel turn of the program loads it before
// it goes on; when the list cannot be loaded, every such event is dropped (the program ends).
class GardeListe : public QObject {
public:
    explicit GardeListe(TArbitre& f) : QObject(&f), f_(f) { qApp->installEventFilter(this); }
    ~GardeListe() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::Drop: break;
            default: return QObject::eventFilter(o, e);
        }
        if (f_.ChargeListeDifferee()) return false;
        // Without a list only the failure's message box is answered.
        const auto* w = qobject_cast<QWidget*>(o);
        return w == nullptr || w->window() == &f_;
    }

private:
    TArbitre& f_;
};

// Every window of the program that takes the keys, once closed, has the keys' rule applied
// when the event loop comes back (the window manager gives the main window back its keys first).
class RegleClavier : public QObject {
public:
    explicit RegleClavier(TArbitre& f) : QObject(&f), f_(f) { qApp->installEventFilter(this); }
    ~RegleClavier() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Hide || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || w == &f_) return false;
        switch (w->windowType()) {
            case Qt::Popup:
            case Qt::ToolTip:
            case Qt::SplashScreen: return false;
            default: break;
        }
        QMetaObject::invokeMethod(&f_, [f = QPointer<TArbitre>(&f_)] { if (f) f->DonneClavier(); }, Qt::QueuedConnection);
        return false;
    }

private:
    TArbitre& f_;
};

}  // namespace

TArbitre::TArbitre(SessionArbitrage& session) : session_(session), dialogue_(this) {
    setObjectName("Arbitre");
    setMinimumSize(kLargeurMinFenetre, kHauteurMinFenetre);
    centre_ = new Centre(this);
    setCentralWidget(centre_);
    annexes_ = std::make_unique<AnnexesArbitre>(
        VueAnnexes{.arbitre = *this,
                   .images = images_,
                   .demarrageEnCours = [this] { return demarrageEnCours; },
                   .hoteTableau = [this] { return hoteTableau_.get(); }});
    reglette_ = new RegletteTirage(centre_, session.PartieEnCours(), images_);
    quadrimier_ = new Quadrimier(centre_, session.PartieEnCours(), session.MoteurDuJeu().grille, images_);
    quadrimier_->popup = [this](int l, int c, const QPoint& ou) {
        if (QMenu* m = recherches_->PopupGrille(l, c)) {
            m->exec(ou);
            delete m;
        }
    };
    auto* banniere = new QLabel(QString::fromUtf8("Sélectionnez une portion de grille avec la souris."), centre_);
    banniere->setObjectName("StaticTextSelect");
    // Its look comes when it is first shown (TopTopZoneClick).
    plateforme::qt::FeuilleDifferee(
        banniere, "background: #FFFFE1; color: navy; font: bold 13px Arial; border: 1px solid navy; padding: 3px;");
    banniere->hide();
    sbVoir_ = new QPushButton("Voir le\ntirage\nsuivant", centre_);
    sbVoir_->setObjectName("SBVoir");
    sbVoir_->hide();
    arbList_ = new ListeArbitre(centre_);
    arbList_->setObjectName("ArbList");
    arbList_->setFlow(QListView::TopToBottom);
    arbList_->setWrapping(true);
    arbList_->setResizeMode(QListView::Adjust);
    plateforme::qt::Apparence liste = plateforme::qt::Police("Courier New", 12, true);
    liste.texte = QColor(0x000080);
    liste.fond = QColor(0xFFFFE1);
    plateforme::qt::Applique(arbList_, liste);
    connect(arbList_, &QListWidget::currentRowChanged, this, [this] { affichage_->EncadreSelection(); });
    // ArbListClick: the line framed, then the keyboard back to the sheet unless the list keeps it.
    connect(arbList_, &QListWidget::itemClicked, this, [this] {
        klignote_.start();
        affichage_->EncadreSelection();
        DonneClavier();
    });
    arbList_->entree = [this] {
        coups_->ArbListEntree();
        DonneClavier();
    };
    arbList_->tabulation = [this] {
        if (session_.Regles() != nullptr && feuilleScores_ != nullptr && feuilleScores_->isEnabled())
            session_.Regles()->modeListe = false;
        DonneClavier();
    };
    panneauSpeedArb_ = new QWidget(centre_);
    panneauSpeedArb_->setObjectName("PanneauSpeedArb");
    auto* barre = new QHBoxLayout(panneauSpeedArb_);
    barre->setContentsMargins(0, 0, 0, 0);
    barre->setSpacing(2);
    auto* panAv = new QWidget(panneauSpeedArb_);
    panAv->setObjectName("PanAv");
    auto* lav = new QHBoxLayout(panAv);
    lav->setContentsMargins(2, 0, 2, 0);
    titreTotAv_ = new QLabel(panAv);
    titreTotAv_->setObjectName("TitreTotAv");
    labGratuit_ = new QLabel("gratuits", panAv);
    labGratuit_->setObjectName("LabGratuit");
    // The free warnings in two short lines beside the counter.
    auto* gratuits = new QVBoxLayout;
    gratuits->setContentsMargins(0, 0, 0, 0);
    gratuits->setSpacing(0);
    gratuits->addWidget(titreTotAv_);
    gratuits->addWidget(labGratuit_);
    lav->addLayout(gratuits);
    barre->addWidget(panAv);
    auto bouton = [&](QPushButton*& b, const char* nom) {
        b = new QPushButton(panneauSpeedArb_);
        b->setObjectName(nom);
        b->setFocusPolicy(Qt::NoFocus);
        barre->addWidget(b, 1);
    };
    bouton(sbaTop_, "SBATop");
    bouton(sbaSTop_, "SBASTop");
    bouton(sbaCtrlT_, "SBACtrlT");
    bouton(sbaCtrlS_, "SBACtrlS");
    bouton(sbaMoy_, "SBAMoy");
    bouton(sbaAvert_, "SBAAvert");
    bouton(sbaSolo_, "SBASolo");
    bouton(sbaPenal_, "SBAPenal");
    sbaAvert_->setText("&Avert.");
    sbaPenal_->setText("&Pénal.");
    // The score sheet's place: the sheet itself plugs in here.
    feuille_ = new QFrame(centre_);
    feuille_->setObjectName("Feuille");
    feuille_->setFrameShape(QFrame::StyledPanel);
    plateforme::qt::Applique(feuille_, {.fond = Qt::white});
    affichage_ = std::make_unique<AffichageArbitre>(VueAffichage{
        .arbitre = *this,
        .centre = *centre_,
        .voirSuivant = *sbVoir_,
        .listeSolutions = *arbList_,
        .placeFeuille = *feuille_,
        .barre = {.panneau = panneauSpeedArb_,
                  .top = sbaTop_,
                  .sousTop = sbaSTop_,
                  .ctrlT = sbaCtrlT_,
                  .ctrlS = sbaCtrlS_,
                  .moyenne = sbaMoy_,
                  .solo = sbaSolo_,
                  .totAv = titreTotAv_,
                  .gratuit = labGratuit_},
        .barres = [this] { return barres_; },
        .fermetureEnCours = [this] { return fermetureEnCours_; }});
    {
        services_ = std::make_unique<ServicesFeuilleArbitre>(VueServices{
            .arbitre = *this,
            .listeSolutions = *arbList_,
            .contexteInscription = [this] { return joueurs_->ContexteInscription(); },
            .commandeSuivante = [this](bool tirage) {
                tirage ? coups_->TirLettreClick() : coups_->ChoixMotClick();
                DonneClavier();
            }});
        Arbitrage& a = session.CreeArbitrage(*services_);
        auto* lignes = new QVBoxLayout(feuille_);
        lignes->setContentsMargins(0, 0, 0, 0);
        lignes->setSpacing(0);
        feuilleScores_ = new zozodurad::Feuille(a, feuille_);
        decisions_ = new zozodurad::PanneauDecisions(*feuilleScores_, feuille_);
        // Only the sheet's own area is white: the keypad keeps the window's colours.
        QPalette couleurs = centre_->palette();
        couleurs.setResolveMask(~QPalette::ResolveMask(0));
        decisions_->setPalette(couleurs);
        // The cumulative grid and its panel come with their first command (GrilleCumulFaite).
        lignes->addWidget(decisions_);
        // The table label stands in a strip of its own over the sheet: it covers neither the
        // keypad nor the cumulative grid that takes the keypad's place.
        lignes->addSpacing(affichage_->HauteurRepereTable());
        lignes->addWidget(feuilleScores_, 1);
        // Each change of the entries refreshes the counters and the captions ("&Moy=").
        connect(feuilleScores_, &zozodurad::Feuille::Modifiee, this, [this] {
            decisions_->Rafraichit();
            affichage_->AfficheTopsCoup(session_.PartieEnCours().coupAffiche);
        });
        for (QScrollBar* b : {feuilleScores_->verticalScrollBar(), feuilleScores_->horizontalScrollBar()})
            connect(b, &QScrollBar::valueChanged, this, [this] { affichage_->ReplaceReperes(); });
        // The rows folded away under the headings, or the tables on the left: the labels follow.
        connect(feuilleScores_, &zozodurad::Feuille::PlaceAffichee, this, [this] { affichage_->ReplaceReperes(); });
        feuilleScores_->graphie = [this](const std::string& mot) {
            return session_.GrapheCharge() ? session_.GraphieAccentuee(mot) : std::string();
        };
        feuilleScores_->tabulation = [this] {
            if (session_.Regles() != nullptr) session_.Regles()->modeListe = true;
            DonneClavier();
        };
        // One decision bar on screen: the window's own (with its captions) routes each click to
        // the sheet's bar, whose duplicate buttons and counters stay hidden; its keypad stays.
        for (QPushButton* ancien : {sbaTop_, sbaSTop_, sbaCtrlT_, sbaCtrlS_, sbaMoy_, sbaAvert_, sbaSolo_, sbaPenal_}) {
            if (auto* nouveau = decisions_->findChild<QPushButton*>(ancien->objectName())) {
                nouveau->hide();
                connect(ancien, &QPushButton::clicked, nouveau, &QPushButton::click);
            }
        }
        // The warning counter of the current table, with its colours, stands in the window's
        // bar beside the free warnings; the sheet's bar keeps it up to date.
        if (auto* w = decisions_->findChild<QWidget*>("LabGratuit")) w->hide();
        if (auto* totAv = decisions_->findChild<QLabel*>("TotAv")) {
            totAv->setParent(panAv);
            totAv->setMinimumWidth(22);
            lav->insertWidget(0, totAv);
            totAv->show();
        }
    }
    attente_ = std::make_unique<TAttente>(centre_);
    session.ChoisitAttente(attente_.get(), attente_.get());
    statusBar()->setObjectName("StatusLine");
    CreeMenus();
    feuilleArbitre_ = std::make_unique<FeuilleArbitre>(VueFeuille{
        .arbitre = *this,
        .place = *feuille_,
        .decisions = *decisions_,
        .barreDecisions = *panneauSpeedArb_,
        .listeSolutions = *arbList_,
        .services = *services_,
        .dispose = [this] { Dispose(); },
        .bloqueMenus = [this](bool bloque) { bloque ? menus_->BloqueMenus() : menus_->DebloqueMenus(); }});
    feuilleArbitre_->ConstruitMenus(menusFenetre_);
    autoSave_.setObjectName("AutoSave");
    autoSave_.setInterval(10000);
    connect(&autoSave_, &QTimer::timeout, this, [this] { AutoSaveTimer(); });
    autoSave_.start();
    klignote_.setObjectName("Klignote");
    klignote_.setInterval(1000);
    connect(&klignote_, &QTimer::timeout, this, [this] { KlignoteTimer(); });
    session.apresCoup = [this](int coup, bool fin) { affichage_->ApresCoup(coup, fin); };
    // The file side speaks through this window.
    session.ChoisitDialogue(&dialogue_);
    // While the game cannot be written, the status bar says so.
    nonEnregistree_ = new QLabel(QString::fromUtf8("Partie NON enregistrée"), statusBar());
    nonEnregistree_->setObjectName("PartieNonEnregistree");
    // Hidden from the start, its sheet set when it first shows: put in the bar shown, it was
    // polished and measured, in a bold face of its own, before the first frame.
    plateforme::qt::FeuilleDifferee(
        nonEnregistree_, "QLabel { color: white; background: #C00000; font-weight: bold; padding: 0 6px; }");
    nonEnregistree_->hide();
    statusBar()->addPermanentWidget(nonEnregistree_);
    session.apresSauvegarde = [this](bool enregistree) {
        if (!enregistree) plateforme::qt::PoseFeuillesDifferees(nonEnregistree_);
        nonEnregistree_->setVisible(!enregistree);
    };
    session.demandeNomPartie = [this](bool copie, const std::string& nom, int type) {
        return fichiers::fenetres::DemandeNomPartie(this, session_.Fichiers().Absolu(fichiers::kDossierParties), type,
                                                    copie, nom);
    };
    // The secondary windows the first screen may show; the others come after its first frame,
    // the chronometer first (Krono()).
    hoteTableau_ = std::make_unique<HoteTableau>(*this);
    hoteTableau_->InstalleMenu(menusFenetre_);
    options_ = std::make_unique<OptionsPartieArbitre>(VueOptions{
        .arbitre = *this,
        .impression = *impression_,
        .joueurs = *joueurs_,
        .fermetureEnCours = [this] { return fermetureEnCours_; },
        .redessineAspect =
            [this] {
                // Every picture of the board and of the rack ruler rebuilt from the parameters,
                // then the board at the displayed move.
                geo_.tailleCase = 0;
                Dispose();
            },
        .montreEcranArbitrage = [this](bool montre) { montre ? menus_->MontreEcranArbitrage() : menus_->MasqueEcranArbitrage(); }});
    options_->CreeMenus(menusFenetre_);
    resize(1000, 700);
    barres_ = new BarresEtat(*this);
    Ecoute();
    // The game the session loaded before this window: shown as any game loaded.
    session.Signale(kChangeTout);
    // The keys' rule after every command of the menus, the toolbar and their keys (each
    // command runs its windows to their close before this comes).
    for (QAction* a : findChildren<QAction*>())
        if (!a->objectName().isEmpty()) connect(a, &QAction::triggered, this, [this] { DonneClavier(); });
    new RegleClavier(*this);  // and after each closed window (a child of this one)
    // The keys of the first screen: where the game loaded says.
    DonneClavier();
    for (QWidget* w : findChildren<QWidget*>())
        if (w->window() == this) w->installEventFilter(this);
    if (session.ListeEnAttente()) gardeListe_ = new GardeListe(*this);
}

bool TArbitre::ChargeListeDifferee() {
    if (!session_.ListeEnAttente()) return session_.GrapheCharge();
    const bool chargee = session_.ChargeListeEnAttente(dialogue_);
    if (auto fin = std::exchange(finChargementListe, nullptr)) fin();
    if (chargee) {
        if (gardeListe_ != nullptr) {
            qApp->removeEventFilter(gardeListe_);
            gardeListe_->deleteLater();
            gardeListe_ = nullptr;
        }
        return true;
    }
    // As a start whose list cannot be loaded: said, then the program ends without writing.
    autoSave_.stop();
    klignote_.stop();
    plateforme::qt::BoiteMessage(nullptr, QString::fromUtf8(kMessageErreurDemarrage),
                                 QString::fromUtf8(kTitreErreurDemarrage), plateforme::qt::IconeMessage::Erreur);
    hide();
    QCoreApplication::exit(kCodeEchecDemarrage);
    return false;
}

bool TArbitre::event(QEvent* e) {
    // Once the first frame is painted and shown, the windows it did not need are built.
    if (e->type() == QEvent::Paint && !premiereImage_) {
        premiereImage_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The chronometer first: a window of its own, mapped while the list loads.
                annexes_->Krono();
                if (!ChargeListeDifferee()) return;
                annexes_->ConstruitFenetresDifferees();
                for (auto& travail : std::exchange(apresPremiereImage_, {})) travail();
                DonneClavier();
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::event(e);
}

void TArbitre::ApresPremiereImage(std::function<void()> travail) {
    if (premiereImage_)
        QMetaObject::invokeMethod(this, std::move(travail), Qt::QueuedConnection);
    else
        apresPremiereImage_.push_back(std::move(travail));
}

bool TArbitre::eventFilter(QObject* o, QEvent* e) {
    // The sheet's labels follow the sheet when the cumulative grid, the zoom or a dialog that
    // hides the arbitration screen moves it, resizes it or puts it away.
    switch (e->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        if (feuilleScores_ != nullptr && !fermetureEnCours_ &&
            (o == feuille_ || o == feuilleScores_ || o == feuilleScores_->viewport()))
            affichage_->ReplaceReperes();
        break;
    default: break;
    }
    // A decision button's Alt+letter that a menu title of the bar also holds ("&Pénal." and
    // "&Partie", "s&Olo" and "&Options"): the menu opens, as its title promises; the decision
    // keeps its key on the sheet and its click.
    if (e->type() == QEvent::Shortcut && o->parent() == panneauSpeedArb_) {
        const QKeySequence touche = static_cast<QShortcutEvent*>(e)->key();
        for (QAction* a : menuBar()->actions())
            if (a->isVisible() && a->isEnabled() && a->menu() != nullptr && QKeySequence::mnemonic(a->text()) == touche) {
                menuBar()->setActiveAction(a);
                return true;
            }
    }
    if (e->type() == QEvent::Enter)
        if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && !w->toolTip().isEmpty())
            Statut(w->toolTip().section('|', -1));
    return QMainWindow::eventFilter(o, e);
}

TArbitre::~TArbitre() {
    // The sheet's widgets go before the rules they read.
    fermetureEnCours_ = true;
    feuilleArbitre_.reset();
    delete feuille_;
    feuille_ = nullptr;
    session_.OublieArbitrage();
    session_.ChoisitAttente(nullptr, nullptr);
    session_.apresCoup = nullptr;
    session_.ChoisitDialogue(nullptr);
    session_.RetireEcouteurs();
    session_.apresSauvegarde = nullptr;
    session_.demandeNomPartie = nullptr;
    session_.ObserveSac(nullptr);
}

void TArbitre::CreeMenus() {
    menus_ = std::make_unique<MenusArbitre>(*this, session_, menusFenetre_,
                                            std::vector<QWidget*>{quadrimier_, reglette_, arbList_, feuille_,
                                                                  panneauSpeedArb_, statusBar()});
    aide_ = std::make_unique<AideArbitre>(*this);
    commandes_ = {.definitionsDuMot = [this](const std::string& mot) { recherches_->DefinitionsDuMot(mot); },
                  .benjamins = [this] { recherches_->BenjaminsClick(); },
                  .options = [this] { options_->MOptionsClick(); },
                  .enregistreTexte = [this] { return fichiers_->FileSaveTextClick(); },
                  .imprimePartie = [this] { impression_->PrintPartieClick(); }};
    coups_ = std::make_unique<CoupsArbitre>(VueCoups{.arbitre = *this, .attente = attente_.get()});
    chrono_ = std::make_unique<ChronoArbitre>(*this);
    recherches_ = std::make_unique<RecherchesArbitre>(VueRecherches{.arbitre = *this});
    impression_ = std::make_unique<ImpressionArbitre>(VueImpression{
        .arbitre = *this,
        .demandeTitre = [this] { return options_->DemandeTitreImpression(); },
        .titre = [this] { return options_->TitreImpression(); },
        .contexteResultats = [this] { return joueurs_->ContexteDesResultats(); }});
    fichiers_ = std::make_unique<FichiersArbitre>(VueFichiers{
        .arbitre = *this,
        .commandeSuivante = [this](bool tirage) { services_->CommandeSuivante(tirage); }});
    joueurs_ = std::make_unique<JoueursArbitre>(VueJoueurs{.arbitre = *this,
                                                          .impression = *impression_});
    auto action = [this](QMenu* m, const char* nom, const char* texte, QKeySequence touche, auto f) {
        QAction* a = AjouteAction(*this, m, nom, texte, touche);
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    ActionsSuivies& suivies = menusFenetre_.actions;
    QMenu* fichier = fichiers_->MenuFichier(suivies);
    joueurs_->MenuFichierJoueurs(fichier, suivies);
    fichiers_->ActionImageGrille(fichier);
    fichier->addSeparator();
    action(fichier, "QuitteItem", "&Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { QuitteClick(); });
    QMenu* jeu = coups_->MenuJeu();
    const auto [tir, choix, reliq] = coups_->ActionsJeu();
    suivies.tirage = tir;
    suivies.choix = choix;
    jeu->addSeparator();
    fichiers_->ActionsModif(jeu, suivies);
    QMenu* partie = menuBar()->addMenu("&Partie");
    partie->setObjectName("MenuPartie");
    QAction* voir = coups_->ActionVoirPartie(partie);
    suivies.voirPartie = voir;
    fichiers_->ActionTops(partie, suivies);
    partie->addSeparator();
    QAction* classAct = joueurs_->ActionsPartie(partie, suivies);
    QAction* insc = joueurs_->MenuJoueurs(menusFenetre_);
    QAction* consult = recherches_->MenuRecherche(suivies);
    auto menuClub = [this](const char* nom, const char* titre) {
        QMenu* m = menuBar()->addMenu(titre);
        m->setObjectName(nom);
        m->menuAction()->setObjectName(QString(nom) + "Action");
        return m;
    };
    menusFenetre_.fichier = fichier;
    menusFenetre_.jeu = jeu;
    menusFenetre_.partie = partie;
    menusFenetre_.club = menuClub("MenuClub", "&Club");
    menusFenetre_.pap = menuClub("MenuPAP", "&PAP");
    menusFenetre_.trap = menuClub("MenuTRAP", "&Club");
    joueurs_->ActionsClubs(menusFenetre_);
    QMenu* options = menuBar()->addMenu("&Options");
    options->setObjectName("MenuOptions");
    menusFenetre_.options = options;
    QAction* chrono = chrono_->MenuChrono(options);
    menusFenetre_.aide = aide_->MenuAide();
    auto* barre = addToolBar("Barre d'outils");
    menusFenetre_.barre = barre;
    barre->setObjectName("ToolBar");
    barre->setMovable(false);
    barre->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto bouton = [&](QAction* a, const char* nom, const char* texte) {
        auto* b = new QAction(QString::fromUtf8(texte), this);
        b->setObjectName(nom);
        connect(b, &QAction::triggered, a, &QAction::trigger);
        barre->addAction(b);
        return b;
    };
    suivies.boutonTirage = bouton(tir, "TBTirage", "Tirage F4");
    suivies.boutonChoix = bouton(choix, "TBChoix", "Choix F5");
    bouton(reliq, "TBReliquat", "Reliquat F6");
    suivies.boutonPartie = bouton(voir, "TBPartie", "Partie F9");
    bouton(insc, "TBInsc", "Inscription");
    suivies.boutonClassement = bouton(classAct, "TBClass", "Class. F10");
    tbChrono_ = bouton(chrono, "TBChrono", "Chrono F11");
    bouton(consult, "TBConsult", "LXD F8");
    // Every menu shows the game's values when it opens.
    for (QMenu* m : menuBar()->findChildren<QMenu*>()) connect(m, &QMenu::aboutToShow, this, [this] { menus_->MajMenus(); });
    impression_->ConstruitMenus(menusFenetre_);
}

// --- Layout

void TArbitre::Dispose() {
    if (fermetureEnCours_) return;
    // An open cumulative grid is closed first: its panel and columns stand where the parts were.
    if (feuilleArbitre_ != nullptr) feuilleArbitre_->FermeGrilleCumul();
    const QSize c = centre_->size();
    const int d = TailleCase(c.width(), c.height() + statusBar()->height(), statusBar()->height(), height());
    if (tbChrono_ != nullptr) tbChrono_->setVisible(c.width() > kLargeurBoutonChrono);
    if (d != geo_.tailleCase) {
        geo_ = GeometrieDe(d);
        reglette_->ChoisitTuile(geo_.tuileReglette);
        DessineGrille(images_, geo_, session_.Parametres(), demarrageEnCours ? nullptr : &session_.PartieEnCours(),
                      annexes_->TuilesTirage());
        quadrimier_->ChoisitGeometrie(geo_);
    }
    const int cote = geo_.Cote();
    PlaceReglette();
    quadrimier_->move(0, reglette_->y() + reglette_->height() + 2);
    const int gauche = cote;
    const int hautListe = 0;
    const int hauteurListe = reglette_->height() + 4 + cote - kHauteurBarreDecisions + 2;
    arbList_->setGeometry(gauche, hautListe, c.width() - gauche, hauteurListe);
    panneauSpeedArb_->setGeometry(gauche, hautListe + hauteurListe, c.width() - gauche, kHauteurBarreDecisions);
    const int hautFeuille = std::max(panneauSpeedArb_->y() + kHauteurBarreDecisions, quadrimier_->y() + cote) + 2;
    const int largeurFeuille = std::max(0, (c.width() - 278) / 80 * 80 + 278);
    feuille_->setGeometry(0, hautFeuille, std::min(largeurFeuille, c.width()), std::max(0, c.height() - hautFeuille));
    if (feuilleArbitre_ != nullptr && feuilleArbitre_->Zoomee()) {
        // The decision bar right under the toolbar and the sheet under it, over the board.
        panneauSpeedArb_->setGeometry(0, 0, c.width(), kHauteurBarreDecisions);
        feuille_->setGeometry(0, kHauteurBarreDecisions, std::min(largeurFeuille, c.width()),
                              std::max(0, c.height() - kHauteurBarreDecisions - 2));
        panneauSpeedArb_->setAutoFillBackground(true);
        panneauSpeedArb_->raise();
        feuille_->raise();
    }
    attente_->move(gauche + 10, hautListe + 10);
    affichage_->AfficheTopsCoup(session_.PartieEnCours().coupAffiche);
    if (!session_.PartieEnCours().coups[session_.PartieEnCours().coupAffiche].tire || !demarrageEnCours) {
        quadrimier_->EffaceCadre();
    }
    // The move on the board again at the new size, its frame while it blinks.
    affichage_->RedessineAuCoup(session_.CoupMontre());
    affichage_->RecadreSiClignote();
    annexes_->PlaceKrono();
}

void TArbitre::PlaceReglette() {
    reglette_->move((16 * geo_.tailleCase - reglette_->width()) / 2, 2);
    sbVoir_->setGeometry(reglette_->x() + reglette_->width() + 4, reglette_->y(), 70, reglette_->height());
}

void TArbitre::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (demarrageEnCours) {
        demarrageEnCours = false;
        if (geo_.tailleCase > 0) DessineGrille(images_, geo_, session_.Parametres(), &session_.PartieEnCours(), annexes_->TuilesTirage());
    }
}

QRect TArbitre::ListeSolutionsEcran() const {
    return QRect(arbList_->mapToGlobal(QPoint(0, 0)), arbList_->size());
}

void TArbitre::AfficheTitre() {
    menus_->MajMenus();
    annexes_->IndiceListeChoix();
    ContexteTitre c;
    // The version text is Windows-1252 (its error text holds "n°"); the title is UTF-8.
    c.version = plateforme::EstUtf8Valide(session_.Version()) ? session_.Version() : plateforme::VersUtf8(session_.Version());
    c.nomPartie = session_.NomPartie();
    c.identifiant = session_.Fichiers().identifiantPartie;  // a TSAP names itself
    setWindowTitle(QString::fromStdString(TitreFenetre(session_.PartieEnCours(), c)));
}

void TArbitre::Statut(const QString& texte) {
    if (barres_ != nullptr) barres_->Ligne(texte);
    else statusBar()->showMessage(texte);
}

void TArbitre::DimensionneFeuille() {
    if (feuilleScores_ == nullptr) return;
    feuilleScores_->DimensionneFeuille();
    RafraichitFeuille();
}

void TArbitre::RafraichitFeuille() {
    if (feuilleScores_ == nullptr) return;
    feuilleScores_->Rafraichit();
    decisions_->Rafraichit();
}

void TArbitre::Ecoute() {
    // Who listens to what, in the order of the redraws: what the previous game left in sight
    // goes first, then the sheet's size, its cells and selection (the status line follows the
    // sheet), the display of the move, the title and the menus, the display board.
    session_.Ecoute(kChangePartie, [this](Changements) {
        affichage_->OubliePartie();
        if (barres_ != nullptr) barres_->Vide();
        // The ruler as wide as the rack of the game now in service (7 or 8 letters).
        reglette_->ChoisitTuile(geo_.tuileReglette);
        PlaceReglette();
    });
    session_.Ecoute(kChangeTables, [this](Changements) {
        if (feuilleScores_ != nullptr) feuilleScores_->DimensionneFeuille();
    });
    session_.Ecoute(kChangeCellules | kChangeTable | kChangeTables | kChangeCoup,
                    [this](Changements) { RafraichitFeuille(); });
    session_.Ecoute(kChangeCoup | kChangeListe | kChangeCellules | kChangeTable,
                    [this](Changements c) { affichage_->Actualise(c); });
    session_.Ecoute(kChangeVue, [this](Changements) { affichage_->MontreCoup(session_.CoupMontre()); });
    session_.Ecoute(kChangeTitre | kChangeMenus | kChangeTables, [this](Changements) { AfficheTitre(); });
    session_.Ecoute(kChangePartie, [this](Changements) {
        hoteTableau_->NouvellePartie();
        hoteTableau_->Rafraichit();
    });
}

void TArbitre::DonneClavier() {
    if (feuilleScores_ == nullptr || fermetureEnCours_) return;
    // Only while the main window holds the keys: a window opened by the command keeps them.
    if (QApplication::activeModalWidget() != nullptr) return;
    if (QWidget* actif = QApplication::activeWindow(); actif != nullptr && actif != this && actif->isVisible()) return;
    const Arbitrage* a = session_.Regles();
    if (a != nullptr && a->grilleCumulAffichee) return;  // the cumulative grid has them
    if (feuille_->isHidden() && arbList_->isHidden()) return;  // a new game being set up
    if (RegleDuClavier(session_.PartieEnCours(), a != nullptr && a->modeListe, feuilleScores_->isEnabled()) ==
        DestinationClavier::Feuille) {
        // On the current table's cell.
        feuilleScores_->Rafraichit();
        feuilleScores_->setFocus();
    } else {
        arbList_->setFocus();
    }
}

void TArbitre::AutoSaveTimer() { session_.AutoSave(); }

void TArbitre::KlignoteTimer() { quadrimier_->ClignoteSelection(); }

void TArbitre::QuitteClick() { close(); }

bool TArbitre::FormCloseQuery() {
    bool ok = plateforme::qt::BoiteMessage(this, "Quitter l'Zozodurad ?", QString::fromUtf8("ARRÊT"),
                                           plateforme::qt::IconeMessage::Avertissement,
                                           QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    if (ok) {
        // The save of the end of entry that fails is told by the close's question that follows.
        session_.Fichiers().TaitEchecsPartie(true);
        ok = session_.confirmeFinSaisie();
        session_.Fichiers().TaitEchecsPartie(false);
    }
    if (ok) klignote_.stop();
    else klignote_.start();
    return ok;
}

bool TArbitre::PartieGardeAvantFermeture() {
    return GardePartieEnMemoire(this, session_, DepartPartie::Fermeture, QString::fromUtf8("ARRÊT"));
}

void TArbitre::FormClose() {
    const QRect g = plateforme::qt::CadreDe(this);
    session_.GardeFenetrePrincipale(isMaximized(), {g.left(), g.top(), g.height(), g.width()});
    fermetureEnCours_ = true;
    // A chronometer never built (a close before the first frame) keeps its saved place.
    // The secondary windows keep their places themselves (GardePlace); the chronometer, still on
    // screen, its last one.
    TKrono* krono = annexes_->KronoConstruit();
    if (krono != nullptr && krono->isVisible()) {
        const QRect cadre = plateforme::qt::CadreDe(krono);
        session_.GardeCadre(SessionArbitrage::Cadre::Chrono, {cadre.left(), cadre.top(), cadre.height(), cadre.width()});
    }
    autoSave_.stop();
    if (krono != nullptr) krono->Minuterie().stop();
    session_.Ferme();
    // The display board is a window of its own: left open it would keep the program running.
    hoteTableau_->MTabCacheClick();
}

void TArbitre::closeEvent(QCloseEvent* e) {
    if (fermetureAcceptee_) {
        e->accept();
        return;
    }
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    if (!PartieGardeAvantFermeture()) {
        klignote_.start();
        e->ignore();
        return;
    }
    FormClose();
    fermetureAcceptee_ = true;
    e->accept();
}
}  // namespace zozodurad::fenetres
