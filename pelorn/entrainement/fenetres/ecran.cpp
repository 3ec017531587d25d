// The main form: construction, loading, shut-down and the glue between the tabs.
#include "pelorn/entrainement/fenetres/ecran.h"

#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QInputDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>

#include "outils/aide.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "pelorn/entrainement/aide.h"
#include "pelorn/entrainement/consultation_definitions.h"
#include "pelorn/entrainement/fin_session.h"
#include "pelorn/entrainement/disposition.h"
#include "pelorn/entrainement/fenetres/controles.h"
#include "pelorn/entrainement/fenetres/images_pelorn.h"
#include "pelorn/entrainement/fenetres/impression_pelorn.h"
#include "pelorn/entrainement/fenetres/indications_onglets.h"
#include "pelorn/entrainement/fenetres/onglet_aide.h"
#include "pelorn/entrainement/fenetres/onglet_entrainement.h"
#include "pelorn/entrainement/fenetres/onglet_fichiers.h"
#include "pelorn/entrainement/fenetres/onglet_param.h"
#include "pelorn/entrainement/fenetres/onglet_recherche.h"
#include "pelorn/entrainement/fenetres/onglet_scores.h"
#include "pelorn/entrainement/fenetres/prolongements_fenetre.h"
#include "pelorn/entrainement/fenetres/enregistrement_score.h"
#include "pelorn/entrainement/liste_scores.h"
#include "pelorn/entrainement/preparation_liste.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/memoire_fenetre.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;
using plateforme::qt::DepuisCp1252;

namespace {

std::string DossierCourant() { return std::filesystem::current_path().string(); }

}  // namespace

TEcran::TEcran(QWidget* parent, const std::function<void(TEcran&)>& reglagesLus, const TaillesOptionsGardees& garde)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("Ecran"));
    dossier_ = DossierCourant();
    fichierIni_ = plateforme::qt::FichierReglages();
    avisDefinitions_ = std::make_unique<plateforme::qt::AvisDifferes>(
        [this](const QString& texte) { Avertit(texte); },
        // A draw in play keeps the keys and its clock: told as it ends.
        [this] { return cycle_ == nullptr || !cycle_->EnCours(); });
    // The writes the program makes as it goes say their failures over the window in use, each
    // file once until it is written again; the draw's clock stands still while the box is up.
    plateforme::FixeSignaleurEchecs([this, ecran = QPointer<TEcran>(this)](const std::string& chemin, int erreur) {
        if (ecran.isNull()) return;
        QPointer<TOngletEntrainement> jeu(jeu_);
        if (jeu) jeu->SuspendHorloges();
        // A session's record the score file refused is kept, and tried again at each save.
        const bool record = parametres_ && !parametres_->fichesEnAttente.empty() &&
                            chemin == plateforme::ResoutChemin(parametres_->cheminScores);
        // Else the score file refused a deletion (or its marks), which changed nothing.
        const bool scores = chemin == plateforme::ResoutChemin(dossier_ + "/" + kFichierScores);
        plateforme::qt::SignaleEchecEcriture(
            this, chemin, erreur,
            QString::fromUtf8(record   ? "Le score de la session est gard\xC3\xA9 : Pelorn r\xC3\xA9" "essaiera de l'enregistrer "
                                         "\xC3\xA0 chaque sauvegarde et \xC3\xA0 sa fermeture."
                              : scores ? "Les scores restent tels qu'ils \xC3\xA9taient : rien n'a \xC3\xA9t\xC3\xA9 supprim\xC3\xA9."
                                       : "Ce que vous avez saisi reste en m\xC3\xA9moire."));
        if (jeu) jeu->ReprendHorloges();
    });
    connect(this, &QObject::destroyed, [] { plateforme::FixeSignaleurEchecs({}); });
    ChargeTout();
    if (aTerminer_) return;
    setWindowTitle(TitreSession());
    // Below its designed height, the training tab's lower half could not hold the options panel.
    setMinimumHeight(740);
    resize(reglages_.largeur > 0 ? reglages_.largeur : 1024, reglages_.hauteur > 0 ? reglages_.hauteur : 740);
    // A kept place that no monitor holds (a damaged file, a monitor gone) opens it centred.
    if (reglages_.haut >= 0)
        move(plateforme::qt::CadreSurLesEcrans(this, QRect(reglages_.gauche, reglages_.haut, 0, 0)).topLeft());
    if (reglagesLus) reglagesLus(*this);

    // The controls are built apart and put in the window once whole: a window already shown
    // paints nothing of them before.
    auto* centre = new QWidget;
    auto* pile = new QVBoxLayout(centre);
    pile->setContentsMargins(0, 0, 0, 0);
    Onglet = new QTabWidget;
    Onglet->setObjectName(QStringLiteral("Onglet"));
    pile->addWidget(Onglet, 1);
    // The training tab is the first screen; the other pages are built when first shown or asked
    // for, or once the first frame is painted (FinitDemarrage), whichever comes first.
    const char* titres[] = {"Entra\xC3\xAEnement", "Recherches sur un tirage", "Param\xC3\xA9trages", "Scores",
                            "Fichiers", "Aide"};
    const char* pages[] = {"PageRecherche", "PageParam", "PageScore", "PageFichier", "PageAide"};
    for (int i = 1; i < 6; ++i) {
        pages_[i] = new QWidget;
        pages_[i]->setObjectName(QString::fromUtf8(pages[i - 1]));
        auto* v = new QVBoxLayout(pages_[i]);
        v->setContentsMargins(0, 0, 0, 0);
        Onglet->addTab(pages_[i], QString::fromUtf8(titres[i]));
    }
    // Connected before anything else that follows the current tab: the page is whole when they run.
    connect(Onglet, &QTabWidget::currentChanged, this, [this](int i) { ConstruitPage(i); });
    // The picture holder lives as long as the window; the tabs take their pictures from it.
    bmp_ = std::make_unique<TBMP>();
    ConstruitOngletJeu(garde);
    Onglet->insertTab(0, jeu_, QString::fromUtf8(titres[0]));
    Onglet->setCurrentIndex(0);
    pagesPretes_ = true;
    TConfirmationOptions::Vue confirmation{*cycle_, *parametres_, *listes_, score_, reglages_, gestionAutoRates_, fichierIni_, this};
    confirmation.chargeListe = [this] { return ChargeListe(); };
    confirmation.contexte = [this] { return Contexte(); };
    confirmation.avertit = [this](const QString& texte) { Avertit(texte); };
    confirmation.hautOptions = [this] { return jeu_->Options().HautGlobal(); };
    confirmation.legendes = [this] { jeu_->Options().AfficheBase(); };
    confirmation.compteurs = [this] { jeu_->AfficheCompteurs(); };
    confirmation.changementOuvert = [this] {
        jeu_->Synchronise();
        jeu_->CompteursEnAttente();
    };
    confirmation.persoChoisi = [this] {
        jeu_->Options().RemplitFiltres();
        jeu_->Options().AfficheBase();
    };
    confirmation.tirageEfface = [this] { jeu_->RafraichitOngletJeu(false); };
    confirmation.listeNouvelle = [this](bool renouvelee) {
        setWindowTitle(TitreSession());
        jeu_->RemplitOptions();
        jeu_->RafraichitOngletJeu(false);
        // A list made to its end: the next key press asks for its first draw.
        if (renouvelee && jeu_->SuivantPossible()) jeu_->DonneFocus();
    };
    confirmation.optionsRestaurees = [this] {
        setWindowTitle(TitreSession());
        jeu_->RemplitOptions();
        jeu_->Synchronise();
        repaint();
    };
    confirmation_ = std::make_unique<TConfirmationOptions>(std::move(confirmation));
    // The hints and the definition strip share the band at the bottom of the window, whatever the tab.
    bande_ = new TBandeBas(centre, *moteur_, *parametres_);
    pile->addWidget(bande_);
    connect(Onglet, &QTabWidget::currentChanged, bande_, &TBandeBas::IndicationOnglet);
    prolongements_ = new TProlongements(this, {*cycle_, *parametres_, *moteur_, reglages_, this, [this] { jeu_->ConstruitInfos(); },
                                               [this](const std::string& mot) {
                                                   MontreDefinition(mot);
                                                   dernierSurvol_ = 255;
                                               }});
    // Marks left on the score lists are confirmed while the scores still show.
    new pelorn::fenetres::AvantChangementOnglet(Onglet->tabBar(), [this](int quitte) {
        if (quitte == 3 && ongletScores_ != nullptr) ongletScores_->FinSuppressions();
    });
    connect(Onglet, &QTabWidget::currentChanged, this, [this](int i) {
        bande_->CacheDefinitions();
        if (ongletScores_ != nullptr) ongletScores_->FinSuppressions();
        if (i == 3) {
            const BlocParametres& b = parametres_->bloc;
            ongletScores_->AfficheOnglet(b.Octet(champ::Niveau),
                                         FiltreDeSession(b.Octet(champ::LongueurMin), b.Octet(champ::LongueurMax)));
        }
        if (i == 4) {
            ongletFichiers_->TailleFonteListes(parametres_->bloc.Octet(champ::LongueurMax));
            ongletFichiers_->Rafraichit();
        }
        if (i == 1) ongletRecherche_->DonneFocus();
        if (i == 0) jeu_->DonneFocus();
    });

    auto raccourci = [this](QKeySequence k, void (TEcran::*f)()) {
        auto* s = new QShortcut(k, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, f);
    };
    raccourci(Qt::Key_F5, &TEcran::ActionNewExecute);
    raccourci(Qt::Key_F2, &TEcran::ActionLXDExecute);
    raccourci(Qt::Key_F12, &TEcran::ActionAideExecute);
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_F1), &TEcran::ActionAideExecute);
    // The training tab's own: its information panel and the favourites.
    raccourci(Qt::Key_F3, &TEcran::ActionVoirExecute);
    raccourci(Qt::Key_F4, &TEcran::ActionFavoriExecute);

    setCentralWidget(centre);
    if (isVisible()) {
        // Shown and laid out now, not at the next turn of the event loop: the first frame, which
        // waits for that turn, has them whole.
        centre->show();
        layout()->activate();
    }
    jeu_->RafraichitOngletJeu(false);
    jeu_->Synchronise();
}

void pelorn::fenetres::MontreAvantControles(TEcran& ecran) {
    if (!ecran.OuvreMaximisee()) {
        ecran.show();
        plateforme::qt::PrepareMemoireFenetre(&ecran);
        return;
    }
    ecran.showMaximized();
    // The thread starts after the show: a first show starts a process of the desktop's (the
    // accessibility service's look-up), which would otherwise wait for the memory the thread backs.
    if (const QScreen* ecranSysteme = ecran.screen())
        plateforme::qt::PrechauffeMemoireFenetre(&ecran, ecranSysteme->availableGeometry().size());
}

TEcran::~TEcran() {
    // A picture still being prepared is not freed under its thread.
    plateforme::qt::AttendMemoireFenetre(this);
    // The controls go before the picture holder and the logic they show, which they may still
    // reach while they are taken down.
    delete takeCentralWidget();
    confirmation_.reset();
}

void TEcran::ConstruitPage(int i) {
    if (i < 1 || i > 5 || !pagesPretes_ || pages_[i]->layout()->count() != 0) return;
    // Every page works on the words and the draws.
    ChargeListe();
    QWidget* onglet = nullptr;
    if (i == 1) {
        TOngletRecherche::Evenements recherche;
        recherche.avertit = [this](const QString& texte) { Avertit(texte); };
        recherche.definition = [this](const std::string& mot) {
            MontreDefinition(mot);
            dernierSurvol_ = 255;
        };
        recherche.roule = [this](bool deroule) { RouleListes(deroule); };
        recherche.reactive = [this](size_t position) { ReactiveOption(position); };
        ongletRecherche_ = new TOngletRecherche(*moteur_, parametres_->bloc, reglages_, dossier_, *bmp_, std::move(recherche));
        // The program's own pointer over the research's solutions and their cousins and
        // epentheses (the training tab gives it to its solution places).
        static const QRegularExpression survolees(QStringLiteral("^(STSol|ListCous|ListEpenth)\\d+$"));
        for (QWidget* w : ongletRecherche_->findChildren<QWidget*>(survolees)) w->setCursor(CurseurPelorn());
        onglet = ongletRecherche_;
    } else if (i == 2) {
        TOngletParam::Evenements evenements;
        evenements.apparence = [this] { jeu_->ReconstruitTuiles(); };
        evenements.niveau = [this](int n) { ChangeNiveau(n); };
        evenements.chrono = [this] { ChangeModeChrono(); };
        evenements.aideJeu = [this] { jeu_->PrepareChevalet(); };
        evenements.ordre = [this] { setWindowTitle(TitreSession()); };
        evenements.listeRecherche = [this](size_t position, bool active) {
            // A research tab not built yet reads the block when it is.
            if (ongletRecherche_ != nullptr) ongletRecherche_->OptionListeChangee(position, active);
        };
        evenements.quitte = [this] { SBQuitteClick(); };
        ongletParam_ = new TOngletParam(parametres_->bloc, reglages_.tempsNiveau, *bmp_, std::move(evenements));
        onglet = ongletParam_;
    } else if (i == 3) {
        TOngletScores::Evenements scores;
        scores.indication = [this](const QString& texte) { bande_->Indication(texte); };
        // Deletions confirmed or given up: the best scores read again, and the training tab's
        // record caption with them.
        scores.records = [this] {
            score_.ChargeRecords(dossier_ + "/" + kFichierScores, parametres_->bloc, reglages_.tempsNiveau);
            if (jeu_ != nullptr) jeu_->Synchronise();
        };
        ongletScores_ = new TOngletScores(dossier_ + "/" + kFichierScores, fichierIni_, reglagesScores_, *bmp_, std::move(scores));
        onglet = ongletScores_;
    } else if (i == 4) {
        ongletFichiers_ = new TOngletFichiers(*bmp_, *listes_, [this](int type) { OuvreGestFichier(type); });
        onglet = ongletFichiers_;
    } else {
        ongletAide_ = new TOngletAide(dossier_, kVersionPelorn);
        onglet = ongletAide_;
    }
    pages_[i]->layout()->addWidget(onglet);
    // Laid out and shown now, not at the next turn of the event loop: the caller uses it at once.
    pages_[i]->layout()->activate();
    onglet->show();
}

void TEcran::FinitDemarrage() {
    if (jeu_ != nullptr) jeu_->Options().InserePagesOptions();
    if (jeu_ == nullptr || !ChargeListe()) return;
    jeu_->PermetTuiles();
    jeu_->ConstruitInfos();
    bande_->Definitions();
    for (int i = 1; i < 6; ++i) ConstruitPage(i);
}

TOngletRecherche& TEcran::OngletRecherche() {
    ConstruitPage(1);
    return *ongletRecherche_;
}

TOngletParam& TEcran::OngletParam() {
    ConstruitPage(2);
    return *ongletParam_;
}

TOngletScores& TEcran::OngletScores() {
    ConstruitPage(3);
    return *ongletScores_;
}

TOngletFichiers& TEcran::OngletFichiers() {
    ConstruitPage(4);
    return *ongletFichiers_;
}

TOngletAide& TEcran::Aide() {
    ConstruitPage(5);
    return *ongletAide_;
}

QString TEcran::TitreSession() const {
    return QString::fromUtf8(pelorn::TitreSession(kVersionPelorn, parametres_->bloc.Octet(champ::OrdreSequentiel) != 0));
}

void TEcran::ChargeTout() {
    reglages_ = LitReglages(fichierIni_, dossier_, 740, 1024);
    reglagesScores_ = LitParamScores(fichierIni_);
    parametres_ = std::make_unique<ParametresPelorn>(reglages_.cheminParametres);
    // A session's end that a stop cut in two is finished first: its record and its end together.
    ReprendFinSession(dossier_ + "/" + kFichierScores, *parametres_);
    parametres_->Lit();
    moteur_ = std::make_unique<MoteurMots>(dossier_);
    listes_ = std::make_unique<ListesPelorn>(dossier_);
    // A missing word list ends the program before its window shows; the words are read once the
    // first frame is up (ChargeListe).
    const CodeChargement code = moteur_->FichiersPresents(parametres_->bloc.Octet(champ::Base));
    if (code != CodeChargement::Ok) {
        plateforme::qt::BoiteMessage(nullptr, QString::fromStdString(moteur_->Message(code)), QStringLiteral("Pelorn"),
                                     plateforme::qt::IconeMessage::Erreur);
        aTerminer_ = true;
        return;
    }
    // A draw a stop caught in play: still to search, the block's counters as they stood before it.
    ReprendTirageEnJeu(*listes_, *parametres_);
    listes_->favoris.Lit();
    listes_->rates.Lit();
    listes_->trouves.Lit();
    // The found and missed draws of a run that was stopped before its close merged them.
    listes_->ReprendSessionEnAttente();
    // The personal file chosen in an earlier run is loaded whatever the source: its caption
    // counts its lines and choosing it as the source needs no new choice.
    if (reglages_.fichierPerso.size() > 2) listes_->ChargeFichierPerso(reglages_.fichierPerso);
    ContexteCycle c = Contexte();
    // The random order is seeded once a run from a fine clock: draws asked within one second
    // are as random as any.
    c.graine = [] {
        return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
               static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    };
    c.demandePseudo = [this]() -> std::optional<std::string> {
        // The pseudo of the record, proposed as last given; cancelled: no record. The board
        // shows the draw's end (revealed solutions, stopped clock) behind the dialog.
        const EcarteConfirmation ecarte(OKDlg());
        if (jeu_ != nullptr) jeu_->Synchronise();
        const std::optional<std::string> pseudo = pelorn::DemandePseudo(this, reglagesScores_.pseudo);
        if (!pseudo) return std::nullopt;
        reglagesScores_.pseudo = *pseudo;
        return pseudo;
    };
    cycle_ = std::make_unique<CycleTirage>(c);
    // A session that goes on from the last run keeps its last draw for its record, when the
    // settings wrote it with this very session.
    const ReglagesPelorn::DernierTirage& dernier = reglages_.dernierTirage;
    const BlocParametres& b = parametres_->bloc;
    if (dernier.mots != 0 && dernier.mots == b.Entier(champ::MotsSession) && dernier.secondes == b.Entier(champ::SecondesSession))
        cycle_->ReprendDernierTirage({dernier.tirage, dernier.trouvees, dernier.solutions});
    score_.ChargeRecords(c.cheminScores, parametres_->bloc, reglages_.tempsNiveau);
}

bool TEcran::ChargeListe() {
    if (listeChargee_ || aTerminer_) return !aTerminer_;
    listeChargee_ = true;
    const CodeChargement code = moteur_->Charge(parametres_->bloc.Octet(champ::Base));
    if (code != CodeChargement::Ok) {
        // A list found damaged: nothing was changed yet, the program ends without saving.
        aTerminer_ = true;
        plateforme::qt::BoiteMessage(this, QString::fromStdString(moteur_->Message(code)), QStringLiteral("Pelorn"),
                                     plateforme::qt::IconeMessage::Erreur);
        QTimer::singleShot(0, this, &QWidget::close);
        return false;
    }
    // The list of draws of the session, or a new one when none of it was searched yet. A new
    // list leaves what the first screen showed as it was: the session counts nothing before its
    // first draw, and the counters of the list stand on a page of the options not shown.
    if (parametres_->bloc.Entier(champ::NbCherches) != 0) {
        listes_->LitTravail();
    } else {
        const ResultatPreparation r = PrepareListe(Contexte(), parametres_->bloc.Octet(champ::Source), gestionAutoRates_, false);
        // Told as after "OUI", a list without any draw included: only the wait window is spared.
        for (const MessagePreparation& m : r.messages) plateforme::qt::AfficheMessage(this, QString::fromUtf8(m.texte));
    }
    if (jeu_ != nullptr) {
        jeu_->AfficheCompteurs();
        jeu_->Synchronise();
    }
    return true;
}

ContexteCycle TEcran::Contexte() {
    ContexteCycle c{*moteur_, *parametres_, *listes_, score_, reglages_.tempsNiveau, dossier_ + "/" + kFichierScores};
    // The periodic save waits until the new draw is painted.
    c.differe = [this](std::function<void()> travail) { ApresImage(std::move(travail)); };
    c.gestionAutoRates = [this] { return gestionAutoRates_; };
    c.signaleFichier = [this](const std::string& message, const std::string& cle) { SignaleDefinitions(message, cle); };
    // A draw's end written: the session's last draw with it, for its record after a restart.
    c.finTirageEcrite = [this] {
        NoteDernierTirage();
        EcritReglages(fichierIni_, reglages_);
    };
    return c;
}

void TEcran::NoteDernierTirage() {
    // The session goes on at the next start: its last draw with it, for its record.
    reglages_.dernierTirage = {};
    if (const BlocParametres& b = parametres_->bloc; cycle_ != nullptr && b.Entier(champ::MotsSession) != 0) {
        const CycleTirage::DernierTirage d = cycle_->DernierTirageSession();
        reglages_.dernierTirage = {d.tirage, d.trouvees, d.solutions, b.Entier(champ::MotsSession),
                                   b.Entier(champ::SecondesSession)};
    }
}

void TEcran::ApresImage(std::function<void()> travail) {
    // A hidden window paints no frame: the work comes at the next turn of the event loop.
    if (!isVisible()) {
        QTimer::singleShot(0, this, std::move(travail));
        return;
    }
    // Once the handler that asked for it has ended (a draw repaints part of the window while it
    // is shown, then changes more of it), the work waits for the frame then asked for. A pixel of
    // the rack's band, cheap to paint again, makes sure one is.
    QTimer::singleShot(0, this, [this, travail = std::move(travail)]() mutable {
        apresImage_.push_back(std::move(travail));
        if (jeu_ != nullptr) jeu_->update(QRect(jeu_->width() - 2, 1, 1, 1));
        else update(QRect(0, 0, 1, 1));
    });
}

void TEcran::LanceApresImage() {
    const std::vector<std::function<void()>> travaux = std::move(apresImage_);
    apresImage_.clear();
    for (const std::function<void()>& t : travaux) t();
}

bool TEcran::EcritTout() {
    // Parameter block before the settings; the list of draws to search before the saved lists,
    // which are written before the run's draws are merged into them. The session is written as it
    // stands: a draw in play is taken from the list and counted, its words with the session's.
    listes_->enJeu.reset();
    bool ok = parametres_->Ecrit();
    reglages_.haut = isMaximized() ? -1 : y();
    reglages_.gauche = isMaximized() ? -1 : x();
    reglages_.hauteur = height();
    reglages_.largeur = width();
    NoteDernierTirage();
    ok = EcritReglages(fichierIni_, reglages_) && ok;
    ok = EcritParamScores(fichierIni_, reglagesScores_) && ok;
    listes_->EcritTravail();
    listes_->favoris.Ecrit();
    listes_->rates.Ecrit();
    listes_->trouves.Ecrit();
    listes_->FusionneListes(parametres_->bloc.Octet(champ::Source), gestionAutoRates_);
    // Everything written, the record of the draw in play goes (kept, a start that follows leaves
    // the files as this close wrote them unless they are still those of the draw's start).
    if (plateforme::FichiersNonEcrits().empty()) listes_->RetireTirageEnJeu();
    return ok;
}

void TEcran::closeEvent(QCloseEvent* e) {
    if (aTerminer_) {
        e->accept();
        return;
    }
    jeu_->ArreteHorloges();
    // Marks left by a deletion that was never confirmed are asked about before the program ends.
    if (ongletScores_ != nullptr) ongletScores_->FinSuppressions(true);
    // A change never confirmed is not kept: the options go back as "Annuler" puts them.
    if (confirmation_->Ouvert()) confirmation_->OKDlgAnnule();
    // What the options pages hold now is what the next start shows first.
    jeu_->Options().GardeTaillesOptions();
    auto* sauve = new QLabel(QString::fromUtf8("Sauvegarde en cours.\nVeuillez patienter..."), this,
                             Qt::FramelessWindowHint | Qt::Window);
    sauve->setObjectName(QStringLiteral("Sauve"));
    sauve->setAlignment(Qt::AlignCenter);
    sauve->resize(260, 90);
    sauve->show();
    // The files that cannot be written are told once, together, in the summary below (not each by
    // its writer, which would tell again the files already told and those written twice); the
    // program stays open until the user has tried again or chosen, asked twice, to quit without them.
    std::map<std::string, int> causes;
    plateforme::FixeSignaleurEchecs([&causes](const std::string& chemin, int erreur) { causes[chemin] = erreur; });
    EcritTout();
    while (!plateforme::FichiersNonEcrits().empty()) {
        QString noms;
        for (const std::string& f : plateforme::FichiersNonEcrits())
            noms += QString::fromUtf8("\n  ") + QString::fromStdString(f.substr(f.rfind('/') + 1)) +
                    (causes.contains(f) ? QString::fromUtf8(" : ") + QString::fromStdString(plateforme::RaisonEchecEcriture(f, causes[f]))
                                        : QString());
        plateforme::qt::DemandeMessage d;
        d.parent = plateforme::qt::FenetreDeTravail(this);
        d.titre = QString::fromUtf8(plateforme::kTitreEchecEcriture);
        d.icone = plateforme::qt::IconeMessage::Erreur;
        d.texte = QString::fromUtf8("Ces fichiers n'ont pas pu être enregistrés :") + noms +
                  QString::fromUtf8("\nQuitter maintenant perdrait ce qu'ils devaient garder.");
        d.boutons = QMessageBox::Retry | QMessageBox::Discard;
        d.defaut = QMessageBox::Retry;
        d.textesBoutons = {{QMessageBox::Retry, QString::fromUtf8("Réessayer")},
                           {QMessageBox::Discard, QString::fromUtf8("Quitter sans enregistrer")}};
        if (plateforme::qt::Messages().Affiche(d) == QMessageBox::Retry) {
            EcritTout();
            continue;
        }
        if (plateforme::qt::BoiteMessage(d.parent, QString::fromUtf8("Quitter Pelorn sans enregistrer ces fichiers ?"),
                                         d.titre, plateforme::qt::IconeMessage::Avertissement,
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::No)
            break;
    }
    delete sauve;
    e->accept();
}

void TEcran::SBQuitteClick() { close(); }

bool TEcran::event(QEvent* e) {
    const bool fait = QMainWindow::event(e);
    // The window's frame is painted and handed to the display: the work that waited for it runs
    // once this event has returned (a slow write to disk then holds back nothing of the frame).
    if (e->type() == QEvent::UpdateRequest && !apresImage_.empty()) QTimer::singleShot(0, this, &TEcran::LanceApresImage);
    if (e->type() == QEvent::Paint && !premiereImage_) {
        premiereImage_ = true;
        // The rest of the start, once the first frame is on the screen.
        QTimer::singleShot(0, this, &TEcran::FinitDemarrage);
    }
    return fait;
}

void TEcran::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
}

void TEcran::Avertit(const QString& texte) {
    const EcarteConfirmation ecarte(OKDlg());
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, parametres_->bloc.Octet(champ::Silence) != 0);
    plateforme::qt::BoiteMessage(this, texte, QStringLiteral("Pelorn"), plateforme::qt::IconeMessage::Avertissement);
}

void TEcran::ActionLXDExecute() {
    ConsultLXD();
}

void TEcran::ActionAideExecute() {
    const QString page = QString::fromUtf8(PageAideOnglet(Onglet->currentIndex()));
    Onglet->setCurrentIndex(5);
    Aide().AffichePage(page);
}

void TEcran::MontreDefinition(const std::string& mot) {
    if (!ChargeListe()) return;
    bande_->MontreDefinitions();
    if (mot == dernierMotDefini_) return;
    dernierSurvol_ = 255;
    dernierMotDefini_ = mot;
    SignaleDefinitions(bande_->AfficheDefinition(moteur_->NumeroMot(mot)));
}

void TEcran::SignaleDefinitions(const std::string& message, const std::string& cle) {
    avisDefinitions_->Signale(message, cle);
}

void TEcran::SignaleDefinitions(const definitions::ProblemeDefinitions& probleme) {
    SignaleDefinitions(definitions::MessageProbleme(probleme), definitions::CleProbleme(probleme));
}

void TEcran::SurvolSolution(int place) {
    // The strip takes the hint's place in the bottom band, as a click on a word does: never both.
    bande_->MontreDefinitions();
    const Solution* trouvee = nullptr;
    for (const Solution& s : cycle_->Solutions().solutions)
        if (s.place == place + 1 && trouvee == nullptr) trouvee = &s;
    // The draw's trees go back to their top with the group's lists.
    if (trouvee != nullptr && prolongements_->Cherche(place, trouvee->mot)) jeu_->RameneArbres();
    if (trouvee != nullptr && dernierSurvol_ != place) {
        dernierSurvol_ = place;
        dernierMotDefini_ = " ";
        SignaleDefinitions(bande_->AfficheDefinition(moteur_->NumeroMot(trouvee->mot)));
    }
    prolongements_->FinSurvol();
    // Typed answers keep reaching the answer box; between draws, the next-draw button.
    jeu_->DonneFocus();
}

void TEcran::ConstruitOngletJeu(const TaillesOptionsGardees& garde) {
    TOngletEntrainement::Donnees d{*cycle_, *parametres_, *listes_, score_, *moteur_, reglages_, *bmp_, &garde};
    TOngletEntrainement::Evenements e;
    e.modifieOption = [this](const std::function<void(BlocParametres&)>& ecrit) { confirmation_->ModifieOption(ecrit); };
    e.suivant = [this] { ActionNewExecute(); };
    e.debutTirage = [this] { DebutTirage(); };
    e.finTirage = [this] {
        avisDefinitions_->Relance();
    };
    e.persoClick = [this] { confirmation_->SBPersoClick(); };
    e.supPersoClick = [this] { confirmation_->SBSupPersoClick(); };
    e.videFichier = [this](int liste) { confirmation_->VideFichier(liste); };
    e.avertit = [this](const QString& texte) { Avertit(texte); };
    e.survolSolution = [this](int place) { SurvolSolution(place); };
    e.definition = [this](const std::string& mot) { MontreDefinition(mot); };
    e.survolOptions = [this] { bande_->IndicationOptions(); };
    e.cacheIndication = [this] {
        if (bande_ != nullptr) bande_->IndicationParDefaut();
    };
    // The prolongements go beside the trees of the draw, drawn as they are.
    // Beside the three trees of the draw, before the roll buttons; the training tab gives the four
    // boxes their widths (DisposeInfos).
    e.infosConstruites = [this] { jeu_->InserePanneauInfos(prolongements_->Construit(jeu_->ArbresInfos()), 3); };
    jeu_ = new TOngletEntrainement(d, std::move(e));
}
