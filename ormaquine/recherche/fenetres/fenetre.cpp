#include "ormaquine/recherche/fenetres/fenetre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "ormaquine/recherche/fenetres/nommes.h"
#include "ormaquine/recherche/affichage.h"
#include "ormaquine/recherche/demarrage.h"
#include "ormaquine/recherche/fenetres/a_propos.h"
#include "ormaquine/recherche/fenetres/configuration_impression.h"
#include "ormaquine/recherche/fenetres/en_cours.h"
#include "ormaquine/recherche/fenetres/options.h"
#include "ormaquine/recherche/fenetres/selecteurs.h"
#include "ormaquine/listes/dico.h"
#include "plateforme/fichiers.h"
#include "plateforme/ini.h"
#include "plateforme/qt/ecran_demarrage.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

namespace rech = ormaquine::recherche;
using ormaquine::fenetres::Nomme;
using ormaquine::fenetres::U;
using plateforme::qt::DepuisCp1252;
using plateforme::qt::VersCp1252;

// The help pages built into the program (a static library's resources are registered by hand).
static void InitialiseAide() { Q_INIT_RESOURCE(aide); }

namespace {

// The window's colour $DCB4A2 (red 162, green 180, blue 220).
const QColor kCouleurFenetre(162, 180, 220);
constexpr int kLargeurClient = 858, kHauteurClient = 831, kHauteurMin = 725;

}  // namespace

TFenetre::TFenetre(QWidget* parent) : QMainWindow(parent) {
    InitialiseAide();
    plateforme::qt::InstalleSignaleurEchecs(this, QString::fromUtf8(plateforme::qt::kSuiteEchecPlace));
    setObjectName("Fenetre");
    setWindowTitle(U("Ormaquine 7 LXD 8"));
    resize(kLargeurClient, kHauteurClient);
    setMinimumHeight(kHauteurMin);
    // Where Arial is not installed, the font names the family that replaces it (PoliceSuite): the
    // bold and italic of the window's texts are found at once, without asking the font system for
    // Arial's replacements in each style.
    QFont f = plateforme::qt::PoliceSuite("Arial");
    f.setPixelSize(15);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::Window, kCouleurFenetre);
    setPalette(p);
    // The menus first: they measure no text, and the font system may still be reading its
    // configuration on the start thread.
    ConstruitMenus();

    source_.reponses = &reponses_;
    source_.ordre = &ordre_;
    source_.dico = [this]() -> ormaquine::Dico* { return recherche_ ? recherche_->DicoCourant() : nullptr; };
    source_.etat = [this]() -> const ormaquine::EtatRequete* { return recherche_ ? &recherche_->Etat() : nullptr; };
    source_.graphe021 = &graphe021_;
    source_.routines = &routines_;

    PageControl1 = Nomme(new QTabWidget(this), "PageControl1");
    setCentralWidget(PageControl1);
    ongletRapide_ = new TOngletRapide(*this);
    auto* rapide = ongletRapide_;
    ongletFormulaire_ = new TOngletFormulaire(formulaire_, *this);
    auto* recherche = ongletFormulaire_;
    ongletExpert_ = new TOngletExpert(*this);
    auto* requete = ongletExpert_;
    ongletReponses_ = new TOngletReponses(source_, ordre_, *this);
    auto* reponses = ongletReponses_;
    auto* aide = Nomme(new QWidget, "OngletAide");
    PageControl1->addTab(rapide, U("Mode Rapide"));
    PageControl1->addTab(recherche, U("Mode Recherche"));
    PageControl1->addTab(requete, U("Mode Expert"));
    PageControl1->addTab(reponses, U("Réponses"));
    PageControl1->addTab(aide, U("Aide en ligne"));
    // The window's colour over the whole window, the tabs' pages included.
    for (QWidget* page : std::initializer_list<QWidget*>{rapide, recherche, requete, reponses, aide}) page->setAutoFillBackground(true);
    // The other tabs are built once the first frame is drawn, or before it when the settings
    // start on one of them (ConstruitOngletsCaches).
    ongletRapide_->Construit();

    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == kOngletRapide) ongletRapide_->EditRapideMot->setFocus();
        QLineEdit* lo = ongletFormulaire_->EditLO;
        if (i == kOngletRecherche && lo != nullptr && lo->isVisible() && lo->isEnabled()) {
            lo->setFocus();
            lo->deselect();
            lo->setCursorPosition(static_cast<int>(lo->text().size()));
        }
        MarqueOnglet(i);
    });
    qApp->installEventFilter(this);
}

TFenetre::~TFenetre() {
    qApp->removeEventFilter(this);
    demarre_ = false;
    // The grid and the dialogs read the window's members: they go before them.
    delete takeCentralWidget();
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
    enCours_ = nullptr;
    options_ = nullptr;
    selecteurs_ = {};
    confImp_ = nullptr;
}

// --- Construction of the tabs.

void TFenetre::ConstruitOngletAide(QWidget* onglet) {
    auto* va = new QVBoxLayout(onglet);
    va->setContentsMargins(3, 3, 3, 3);
    Browser = Nomme(new QTextBrowser(onglet), "Browser");
    Browser->setOpenExternalLinks(false);
    va->addWidget(Browser);
}

void TFenetre::ConstruitOngletsCaches() {
    if (ongletsConstruits_) return;
    ongletsConstruits_ = true;
    ongletFormulaire_->Construit();
    ongletExpert_->Construit();
    ongletReponses_->Construit();
    ConstruitOngletAide(PageControl1->widget(kOngletAide));
    ongletRapide_->AchevePanneau();
    // Their state: the form's defaults (lengths 2 to 15, the three kinds of each line), the
    // columns and the start page of the help.
    ongletFormulaire_->EcritFormulaire();
    ReglagesAppliques();
    ongletReponses_->AfficheGrille(false);
    if (ReglagesCourants().rechercheAvancee) {
        ongletFormulaire_->ModeSimple = true;
        ongletFormulaire_->BoutonModeClick();
    }
    MontrePageAide("");
}

void TFenetre::CreeFenetresSecondaires() {
    if (enCours_ != nullptr) return;
    enCours_ = new TFenetreEnCours(this);
    enCours_->Operations = [this]() -> const rech::EtatOperations& { return operations_.Etat(); };
    enCours_->SurFermeture = [this] { FermeProgression(); };
    enCours_->SurListe = [this](bool liste) { operations_.DemandeListe(liste); };
    enCours_->ReponsesPresentes = [this] { return !ordre_.empty(); };
    enCours_->SurAfficher = [this] {
        ActiveOnglet(kOngletReponses);
        activateWindow();
    };
    options_ = new TFenetreOptions(this);
    auto& sel = formulaire_.selecteurs;
    selecteurs_.rubriques = new TFenetreSelecteur(sel.rubriques, this);
    selecteurs_.natures = new TFenetreSelecteur(sel.natures, this);
    selecteurs_.pluriels = new TFenetreSelecteur(sel.pluriels, this);
    selecteurs_.feminins = new TFenetreSelecteur(sel.feminins, this);
    confImp_ = new TFenetreConfImp(this);
    options_->SurChangement = [this] {
        ReglagesAppliques();
        ongletFormulaire_->RafraichitResume();
    };
    options_->SurEnregistrement = [this] {
        ReglagesAppliques();
        ongletFormulaire_->RafraichitResume();
    };
}

TFenetreSelecteur* TFenetre::Selecteur(int genre) {
    TFenetreSelecteur* s[4] = {selecteurs_.rubriques, selecteurs_.natures, selecteurs_.feminins, selecteurs_.pluriels};
    return genre >= 0 && genre < 4 ? s[genre] : nullptr;
}

void TFenetre::LanceRequeteFormulaire(const std::string& requete, int source, bool afficherListe) {
    // While a run goes on, or a workbook save writes the answers, the form's buttons change
    // nothing: neither the memo, nor the kind of ending (list or count), nor how the answers are
    // shown (no run could start: the memo would show a query that did not run).
    if (LancementEnCours || operations_.EnCours()) return;
    ongletRapide_->SourceSuivie(source);
    ongletExpert_->MontreRequete(DepuisCp1252(requete).replace("\r\n", "\n"));
    RequeteRapide = false;
    // The list or the count goes with this run: the next runs keep it only while a count shows.
    operations_.ListePourLaRecherche(afficherListe);
    ongletExpert_->Lance();
    operations_.OublieListeAttendue();
}

const rech::ReglagesOrmaquine& TFenetre::ReglagesCourants() const {
    return options_ != nullptr ? options_->Reglages : reglagesDemarrage_;
}

void TFenetre::ConstruitMenus() {
    QMenuBar* barre = menuBar();
    barre->setObjectName("MainMenu1");
    QMenu* fichier = barre->addMenu(U("&Fichier"));
    fichier->addAction(U("Ouvrir"), this, [this] { ongletExpert_->ImporterRequete(); });
    fichier->addAction(U("Enregistrer"), this, [this] { ongletExpert_->EnregistrerRequete(); });
    fichier->addSeparator();
    fichier->addAction(U("Quitter"), this, &TFenetre::MenuFichierQuitterClick);
    QMenu* options = barre->addMenu(U("&Options"));
    options->addAction(U("Options ..."), this, &TFenetre::OptionsClick);
    QMenu* recherche = barre->addMenu(U("&Recherche"));
    recherche->addAction(U("Consulter le dictionnaire"), QKeySequence(Qt::Key_F2), this,
                         &TFenetre::Consulterledictionnaire1Click);
    recherche->addAction(U("Mode Recherche"), QKeySequence(Qt::Key_F3), this, [this] { ActiveOnglet(kOngletRecherche); });
    recherche->addAction(U("Afficher la liste"), QKeySequence(Qt::Key_F4), this, [this] { RechercheAfficherlalisteClick(true); });
    recherche->addAction(U("Compter les solutions"), QKeySequence(Qt::Key_F5), this, [this] { RechercheAfficherlalisteClick(false); });
    QMenu* aide = barre->addMenu(U("&Aide"));
    aide->addAction(U("Mode Rapide"), this, [this] { Aide("AideOngletRapide"); });
    aide->addAction(U("Mode Recherche"), this, [this] { Aide("AideOngletRecherche"); });
    aide->addAction(U("Mode Expert"), this, [this] { Aide("AideOngletExpert"); });
    aide->addAction(U("Réponses"), this, [this] { Aide("AideOngletReponses"); });
    aide->addAction(U("A propos ..."), this, &TFenetre::AProposClick);
}

// F4 and F5: the list or a count, by the active tab.
void TFenetre::RechercheAfficherlalisteClick(bool liste) {
    // A count on the progress window: F5 keeps counting, F4 shows the list.
    if (operations_.Etat().progressionVisible) {
        operations_.DemandeListe(liste);
        if (liste && enCours_ != nullptr) enCours_->BitBtnEnCoursAfficherClick();
        return;
    }
    // Otherwise the list or the count is the run's that the active tab starts, if it starts one:
    // a text refused, or a tab that runs nothing (the answers, the help), leaves every later run
    // as it was.
    operations_.ListePourLaRecherche(liste);
    switch (OngletActif()) {
        case kOngletRapide: ongletRapide_->BoutonRapideClick(ongletRapide_->IndexBoutonRapide); break;
        case kOngletRecherche: liste ? ongletFormulaire_->BitBtnAfficherClick() : ongletFormulaire_->BitBtnCompterClick(); break;
        case kOngletRequete: ongletExpert_->Lance(); break;
        default: break;
    }
    operations_.OublieListeAttendue();
}

// --- Start-up.

bool TFenetre::Demarre() {
    installation_ = routines_.RepertoireInstallation();
    if (installation_.empty()) {
        plateforme::qt::BoiteMessage(nullptr, QString::fromStdString(rech::MessageSansInstallation()), U("Erreur"),
                                     plateforme::qt::IconeMessage::Erreur);
        return false;
    }
    if (installation_.back() == '/' || installation_.back() == '\\') installation_.pop_back();
    move(100, 50);
    if (options_ != nullptr) options_->LitOptions();
    else TFenetreOptions::LitFichier(reglagesDemarrage_);
    const rech::ReglagesOrmaquine& r = ReglagesCourants();

    // The search, the word list and the second graph come once the window has drawn its first
    // frame (AttendListes): nothing of the first screen shows them.
    listesEnAttente_ = true;
    ReglagesAppliques();
    reponses_.Vide();

    if (r.memoCoord) {
        const QRect g = geometry();
        formeDemarrage_ = {g.x(), g.y(), g.width(), g.height()};
        // Not shown yet, the window has no frame: the edges the window manager gives the
        // program's other windows, checked again once it is framed.
        PlaceSurLesEcrans(plateforme::qt::BordsPrevus(this));
        placeAVerifier_ = true;
    }
    ongletRapide_->AfficheRoleBouton(0);
    const int depart = r.ongletDefaut == rech::OngletDefaut::Recherche ? kOngletRecherche
                       : r.ongletDefaut == rech::OngletDefaut::Requete ? kOngletRequete
                                                                     : kOngletRapide;
    // A start on another tab than the quick one shows it whole in the first frame.
    if (depart != kOngletRapide) ConstruitOngletsCaches();
    PageControl1->setCurrentIndex(depart);
    MarqueOnglet(depart);
    demarre_ = true;
    return true;
}

bool TFenetre::AttendListes() {
    if (!listesEnAttente_) return listesPretes_;
    QEventLoop boucle;
    boucleListes_ = &boucle;
    // A window that draws no frame (hidden at once by the window manager) loads all the same.
    QTimer::singleShot(1000, &boucle, [this] { AcheveDemarrage(); });
    boucle.exec();
    boucleListes_ = nullptr;
    return listesPretes_;
}

bool TFenetre::AcheveDemarrage() {
    if (!listesEnAttente_) return listesPretes_;
    listesEnAttente_ = false;
    if (boucleListes_ != nullptr) boucleListes_->quit();
    ConstruitOngletsCaches();
    CreeFenetresSecondaires();
    recherche_ = std::make_unique<ormaquine::Recherche>(installation_);
    // The loader names each list as it starts reading it: the splash shows it.
    recherche_->SurChargement([this](const std::string& texte) {
        if (splash_ == nullptr) return;
        splash_->LabSplash->setText(QString::fromStdString(texte));
        plateforme::qt::RepeintEcranDemarrage(splash_);
    });
    if (recherche_->ChargeSourcesDefaut(rech::OptionsDeRecherche(ReglagesCourants())) != ormaquine::kRechercheFaite) {
        AfficheMessagesRecherche();
        return false;
    }
    const std::string erreur = rech::LitGrapheRazuvir021(installation_, graphe021_);
    if (!erreur.empty()) {
        plateforme::qt::BoiteMessage(this, QString::fromStdString(erreur), U("Erreur"), plateforme::qt::IconeMessage::Erreur);
        return false;
    }
    // A damaged side file of the list was left out (its definitions, accents or entries go
    // missing from the answers): the user hears of it now, not from answers without them.
    AfficheMessagesRecherche();
    // Settings the file holds under names an editor damaged serve with their defaults: said
    // once, the file's lines left as they are (no writer drops them in the meantime).
    if (const auto abimes = rech::NomsAbimes(TFenetreOptions::Chemin()); !abimes.empty())
        plateforme::qt::BoiteMessage(this, QString::fromStdString(rech::MessageNomsAbimes(TFenetreOptions::Chemin(), abimes)),
                                     U("Attention"), plateforme::qt::IconeMessage::Avertissement);
    listesPretes_ = true;
    return true;
}

void TFenetre::PlaceSurLesEcrans(const QMargins& cadre) {
    // The least size that the window takes: its layout's, raised to the form's least height
    // (set before it shows, as its show would).
    if (QLayout* l = layout()) l->activate();
    const QSize minimum = minimumSize();
    const rech::Rectangle p = rech::PlaceDemarrage(ReglagesCourants(), formeDemarrage_, {0, 0, minimum.width(), minimum.height()},
                                                   {cadre.left(), cadre.top(), cadre.right(), cadre.bottom()},
                                                   plateforme::qt::ZonesEcrans());
    if (geometry() != QRect(p.x, p.y, p.largeur, p.hauteur)) setGeometry(p.x, p.y, p.largeur, p.hauteur);
    placeDonnee_ = geometry();
}

// The options that the main window shows: the two rewritten quick captions, the columns.
void TFenetre::ReglagesAppliques() {
    const rech::ReglagesOrmaquine& r = ReglagesCourants();
    ongletRapide_->ReglagesAppliques(r);
    reponses_.FixeOptionsColonnes(rech::ColonnesDesReglages(r));
    source_.etoile = r.etoileLXD8;
    source_.phonetique = r.repDefPho;
    reponses_.FixeEtoile(r.etoileLXD8, [this](std::string_view mot) { return rech::DansGraphe(graphe021_, mot); });
    ongletReponses_->ReglagesAppliques(demarre_);
}

// What a run has to say, in one box: its lines in order, an error's title and icon when one of
// them is an error.
void TFenetre::AfficheMessagesRecherche() {
    if (!recherche_ || recherche_->Messages().empty()) return;
    // A faulty skeleton or expression is told in a box of its own; the other messages of the
    // run, which go together, in one box.
    QStringList lignes;
    bool erreur = false;
    auto boite = [&] {
        if (lignes.isEmpty()) return;
        plateforme::qt::BoiteMessage(this, lignes.join("\n"), erreur ? U("Erreur") : U("Attention"),
                                     erreur ? plateforme::qt::IconeMessage::Erreur : plateforme::qt::IconeMessage::Avertissement);
        lignes.clear();
        erreur = false;
    };
    for (const ormaquine::MessageRecherche& m : recherche_->Messages()) {
        if (m.seul) boite();
        erreur = erreur || m.genre == ormaquine::MessageRecherche::Genre::Erreur;
        lignes << QString::fromStdString(m.texte);
        if (m.seul) boite();
    }
    boite();
}

// --- Tabs.

void TFenetre::MarqueOnglet(int onglet) {
    // The marked tab alone is drawn highlighted.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->tabBar()->setTabTextColor(i, i == onglet ? QColor(0, 0, 160) : palette().color(QPalette::WindowText));
}

void TFenetre::ActiveOnglet(int onglet) {
    PageControl1->setCurrentIndex(onglet);
    MarqueOnglet(onglet);
}

int TFenetre::OngletActif() const { return PageControl1->currentIndex(); }

// --- Quick mode.

// --- Running a query.

void TFenetre::LanceRequeteRapide(const std::string& requete, int source) {
    // While a run goes on, or a workbook save writes the answers, a quick button leaves the memo
    // and the answers as they are.
    if (LancementEnCours || operations_.EnCours()) return;
    ongletExpert_->MontreRequete(DepuisCp1252(requete));
    RequeteRapide = true;
    ongletFormulaire_->SourceSuivie(source);
    ongletExpert_->Lance();
}

void TFenetre::RequeteReinitialisee() { ongletFormulaire_->SaisieIncorrecte = false; }

void TFenetre::TexteDuMemoRefuse() {
    operations_.RefuseTexteDuMemo();
    MontreOperations();
}

void TFenetre::LanceRequete(const std::string& texte) {
    // The memo's own text when the expert tab is in front ("Lancer la requête", F4, F5, a file
    // imported there): a run that fails on it gives the keys to the memo.
    if (LancementEnCours || !recherche_ || !operations_.Commence(rech::Operation::Recherche, OngletActif() == kOngletRequete))
        return;
    LancementEnCours = true;
    ongletReponses_->AvantRequete();
    // Support letters only for the run of a "+ 1 lettre" or "+ N lettres" button itself: a later
    // query keeps none of them.
    appuiRapide_ = ongletRapide_->AppuiDemande();
    reponses_.FixeAppuiRapide(appuiRapide_);
    // Whether the quick tab shows this run's answers is decided as it starts: nothing done
    // while it runs changes what its answers are shown as. A run from the form leaves the quick
    // panel as it is, over rows and lists the run replaces.
    const bool rapide = RequeteRapide;
    ongletRapide_->AvantRequete(rapide);
    enCours_->Ouvre();
    MontreOperations();
    const int32_t resultat =
        recherche_->ExecuteRequete(texte, reponses_, *enCours_, rech::OptionsDeRecherche(ReglagesCourants()));
    reponses_.FixeAppuiRapide(false);
    const rech::Issue issue = resultat != ormaquine::kRechercheFaite ? rech::Issue::Echouee
                              : recherche_->RechercheAnnulee()     ? rech::Issue::Arretee
                                                                   : rech::Issue::Faite;
    // An error of the text (its syntax, a list name that is none, its criteria, a query too broad
    // for the memory) is the text's to mend; a list whose files fail to load is not.
    operations_.Termine(issue, !recherche_->OrdreReponses().empty(), resultat == ormaquine::kRechercheErreur);
    MontreOperations();
    if (issue == rech::Issue::Echouee) AfficheMessagesRecherche();
    // The answers are shown again when the run changed them. A stopped run, or one whose lists
    // could not be loaded, leaves them as they were, over the lists they name: the answers, the
    // labels, the quick panel and the print title stay those of the previous query.
    if (recherche_->ReponsesRemplacees()) AfficheResultats(rapide);
    LancementEnCours = false;
}

void TFenetre::AfficheResultats(bool rapide) {
    // The run's parsed query is the search's now: the title and the keys are read from it.
    const ormaquine::EtatRequete& etat = recherche_->Etat();
    ordre_ = recherche_->OrdreReponses();
    source_.numeros = &recherche_->NumerosReponses();
    const size_t n = ordre_.size();
    const QString titre = DepuisCp1252(etat.Titre);
    const QString compte = QString::fromStdString(rech::TexteNombreReponses(titre.toStdString(), n));
    ongletReponses_->AfficheCompte(compte);
    if (rapide) ongletRapide_->AfficheCompte(compte);
    if (confImp_ != nullptr) confImp_->FixeTitre(compte);
    if (n == 0) {
        ongletReponses_->AfficheGrille(false);
        return;
    }
    reponses_.AppliqueLargeurs();
    ongletReponses_->AfficheGrille(true);
    if (rapide)
        ongletRapide_->AfficheReponses(n, recherche_->RechercheAnnulee(), appuiRapide_, reponses_, ordre_, recherche_.get());
    // A stopped run, or a count left on the progress window: the tab stays as it is.
    if (recherche_->RechercheAnnulee() || operations_.Etat().progressionVisible) return;
    if (!recherche_->MotsReponses().empty()) ActiveOnglet(etat.Onglet == "RAPIDE" ? kOngletRapide : kOngletReponses);
    update();
}

void TFenetre::FermeProgression() {
    if (operations_.Etat().enCours == rech::Operation::Recherche && recherche_) recherche_->Annule();
    operations_.FermeProgression();
    MontreOperations();
}

bool TFenetre::CommenceExport() {
    if (enCours_ == nullptr || LancementEnCours || !operations_.Commence(rech::Operation::Export)) return false;
    MontreOperations();
    return true;
}

void TFenetre::TermineExport(bool ecrit) {
    const bool arrete = operations_.Etat().arretDemande;
    operations_.Termine(!ecrit ? rech::Issue::Echouee : arrete ? rech::Issue::Arretee : rech::Issue::Faite, true);
    MontreOperations();
    // The close asked while the save wrote, once the save's own handler is over.
    if (operations_.Etat().finDemandee) QTimer::singleShot(0, this, [this] { close(); });
}

void TFenetre::MontreOperations() {
    if (enCours_ == nullptr) return;
    const rech::EtatOperations& e = operations_.Etat();
    if (e.progressionVisible) {
        // Shown, it takes the keys from the window manager as it maps; already on screen (a
        // count left there), it is asked for them. An activation asked before the map would be
        // carried out at the map, were the window hidden again meanwhile (a short save): the
        // program would then hold the keys for a hidden window.
        if (!enCours_->isVisible()) {
            enCours_->show();
        } else if (e.clavier == rech::Clavier::Progression) {
            enCours_->raise();
            enCours_->activateWindow();
        }
        return;
    }
    if (enCours_->isVisible()) enCours_->hide();
    if (e.clavier == rech::Clavier::Progression || !isVisible()) return;
    activateWindow();
    // The memo's text refused: the keys in the memo, its tab in front (the menu's "Enregistrer"
    // works on the memo from any tab).
    if (e.clavier == rech::Clavier::Requete) {
        if (OngletActif() != kOngletRequete) ActiveOnglet(kOngletRequete);
        ongletExpert_->MemoRequete->setFocus();
        return;
    }
    // The keys back in the main window, on the field that had them (the quick tab's word when
    // none of its own had them).
    QWidget* champ = focusWidget();
    if ((champ == nullptr || !champ->isVisible()) && OngletActif() == kOngletRapide) ongletRapide_->EditRapideMot->setFocus();
}

QString TFenetre::Fichier(bool enregistrer, const QString& titre, const QString& chemin, const QString& filtres,
                          QString* filtre, const plateforme::qt::NomFinal& final) {
    if (DemandeFichier) return DemandeFichier(enregistrer, titre, chemin, filtres, filtre);
    return enregistrer ? plateforme::qt::NomPourEnregistrer(this, titre, chemin, filtres, filtre, final)
                       : QFileDialog::getOpenFileName(this, titre, chemin, filtres, filtre);
}

// --- Keys and closing.

bool TFenetre::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Expose && ongletRapide_->RoleEnAttente() && o == windowHandle())
        PreparePremiereImage();
    // Framed at last: the place given at start is checked with the frame as it is, unless the
    // window has left it meanwhile (the player moved it).
    if (placeAVerifier_ && o == windowHandle() && e->type() == QEvent::Expose) {
        if (geometry() != placeDonnee_) {
            placeAVerifier_ = false;
        } else if (plateforme::qt::Encadree(windowHandle())) {
            placeAVerifier_ = false;
            PlaceSurLesEcrans(windowHandle()->frameMargins());
        }
    }
    if (listesEnAttente_) {
        switch (e->type()) {
            case QEvent::Paint:
                // The first frame drawn, the lists load after its flush to the screen and the
                // events already waiting.
                if (o == this && !chargementPoste_) {
                    chargementPoste_ = true;
                    QMetaObject::invokeMethod(
                        this, [this] { QMetaObject::invokeMethod(this, [this] { AcheveDemarrage(); }, Qt::QueuedConnection); },
                        Qt::QueuedConnection);
                }
                break;
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                // A key or a click before the load: the window is completed and the lists load
                // first, then it acts on them.
                if (!AcheveDemarrage()) return true;
                break;
            default: break;
        }
    }
    if (e->type() == QEvent::KeyPress && demarre_) {
        auto* k = static_cast<QKeyEvent*>(e);
        QWidget* w = qobject_cast<QWidget*>(o);
        if (w != nullptr && w->window() == this) {
            const bool aide = k->key() == Qt::Key_F12 || (k->key() == Qt::Key_F1 && (k->modifiers() & Qt::ControlModifier));
            if (aide) {
                static const char* sujets[] = {"AideOngletRapide", "AideOngletRecherche", "AideOngletRequete",
                                               "AideOngletReponses"};
                if (OngletActif() < kOngletAide) Aide(sujets[OngletActif()]);
                return true;
            }
            if (o == ongletRapide_->EditRapideMot && ongletRapide_->ToucheDuMot(k)) return true;
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && OngletActif() == kOngletRecherche &&
                w != ongletExpert_->MemoRequete) {
                ongletFormulaire_->EntreeDansLeFormulaire(w);
                return true;
            }
        }
    }
    if (e->type() == QEvent::FocusOut && demarre_ && !ongletFormulaire_->TraductionEnCours) {
        if (auto* w = qobject_cast<QLineEdit*>(o); w != nullptr && w->window() == this && w != ongletRapide_->EditRapideMot)
            ongletFormulaire_->ControleChamp(w);
    }
    return QMainWindow::eventFilter(o, e);
}

void TFenetre::closeEvent(QCloseEvent* e) {
    // A workbook save under way goes on to its end, and the window closes after it.
    if (!operations_.DemandeFin()) {
        e->ignore();
        return;
    }
    // A run under way stops at its next check.
    if (recherche_) recherche_->Annule();
    if (ReglagesCourants().memoCoord && demarre_) {
        plateforme::FichierIni ini(TFenetreOptions::Chemin());
        const QRect g = geometry();
        rech::EcritPosition(ini, g.x(), g.y(), g.width(), g.height());
        // A failure is told over the window, once, and the program closes as the arbiter's does
        // when its settings cannot be written at its close: the file keeps its other settings.
        plateforme::SuitEcriture(ini.Chemin(), ini.Enregistre());
    }
    if (enCours_ != nullptr && enCours_->isVisible()) enCours_->close();
    e->accept();
    QApplication::quit();
}

void TFenetre::MenuFichierQuitterClick() {
    if (options_ != nullptr) options_->close();
    close();
}

void TFenetre::OptionsClick() {
    // Centred on the main window from its first opening on: its whole frame, title bar included,
    // around the middle of the main window's inside. The window manager's margins are those of
    // the options' own frame once known, else those of the main window's (the same decorations).
    if (!options_->testAttribute(Qt::WA_Resized)) options_->adjustSize();
    const bool cadreConnu = options_->isVisible() || options_->frameGeometry() != options_->geometry();
    const QWidget* modele = cadreConnu ? static_cast<QWidget*>(options_) : this;
    const QSize cadre = options_->size() + (modele->frameGeometry().size() - modele->geometry().size());
    plateforme::qt::MetCadreA(options_, geometry().center() - QPoint(cadre.width() / 2, cadre.height() / 2));
    options_->exec();
}
