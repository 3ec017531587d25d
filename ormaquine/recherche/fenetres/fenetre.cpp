#include "ormaquine/recherche/fenetres/fenetre.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "ormaquine/recherche/affichage.h"
#include "ormaquine/recherche/demarrage.h"
#include "ormaquine/recherche/fichiers_requete.h"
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
#include "plateforme/qt/police_provisoire.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

namespace rech = ormaquine::recherche;
using plateforme::qt::DepuisCp1252;
using plateforme::qt::VersCp1252;

// The help pages built into the program (a static library's resources are registered by hand).
static void InitialiseAide() { Q_INIT_RESOURCE(aide); }

namespace {

// The window's colour $DCB4A2 (red 162, green 180, blue 220).
const QColor kCouleurFenetre(162, 180, 220);
constexpr int kLargeurClient = 858, kHauteurClient = 831, kHauteurMin = 725;

const char* kNomsBoutons[rech::kNbBoutonsRapides] = {
    "BoutonRapideAnagrammes", "BoutonRapideBenjamins", "BoutonRapideRallongesAvant", "BoutonRapideRallongesArriere",
    "BoutonRapidePlus1Lettre", "BoutonRapidePlusNLettres", "BoutonRapideMotLePlusLong"};
const char* kLegendesBoutons[rech::kNbBoutonsRapides] = {"Anagrammes",      "Benjamins",        "Rallonges Avant",
                                                       "Rallonges Arrière", "+ 1 lettre", "+ N lettres",
                                                       "Mot le plus long"};

template <class W>
W* Nomme(W* w, const char* nom) {
    w->setObjectName(nom);
    return w;
}

QString U(const char* t) { return QString::fromUtf8(t); }

}  // namespace

TFenetre::TFenetre(QWidget* parent) : QMainWindow(parent) {
    InitialiseAide();
    plateforme::qt::InstalleSignaleurEchecs(this, QString::fromUtf8(plateforme::qt::kSuiteEchecPlace));
    setObjectName("Fenetre");
    setWindowTitle(U("Ormaquine 7 LXD 8"));
    resize(kLargeurClient, kHauteurClient);
    setMinimumHeight(kHauteurMin);
    QFont f = plateforme::qt::PoliceSuite("Arial");
    f.setPixelSize(15);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::Window, kCouleurFenetre);
    setPalette(p);
    // The menus first: they measure no text, and the font system may still be reading its
    // configuration on the start thread.
    ConstruitMenus();
    // Where Arial is not installed, the face the font system gives in its place is named
    // directly: the bold and italic of the window's texts are then found at once, without asking
    // the font system again for Arial's replacements in each style.
    if (const QString famille = QFontInfo(f).family(); !famille.isEmpty() && famille != f.family()) {
        f.setFamily(famille);
        setFont(f);
    }

    source_.reponses = &reponses_;
    source_.ordre = &ordre_;
    source_.dico = [this]() -> ormaquine::Dico* { return recherche_ ? recherche_->DicoCourant() : nullptr; };
    source_.graphe021 = &graphe021_;
    source_.routines = &routines_;

    PageControl1 = Nomme(new QTabWidget(this), "PageControl1");
    setCentralWidget(PageControl1);
    auto* rapide = Nomme(new QWidget, "OngletRapide");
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
    ConstruitOngletRapide(rapide);

    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == kOngletRapide) EditRapideMot->setFocus();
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

void TFenetre::ConstruitOngletRapide(QWidget* onglet) {
    auto* v = new QVBoxLayout(onglet);
    auto* groupe = Nomme(new QGroupBox(U("Recherche rapide :"), onglet), "GroupBoxRapide");
    v->addWidget(groupe);
    auto* g = new QGridLayout(groupe);
    // Each control is created in its group, so that it takes the window's font at once.
    g->addWidget(Nomme(new QLabel(U("Dictionnaire :"), groupe), "LabelDicoRapide"), 0, 0);
    ComboRapideSrc = Nomme(new QComboBox(groupe), "ComboRapideSrc");
    ComboRapideSrc->setToolTip(U("Sélectionnez un dictionnaire"));
    for (int i = 0; i < rech::kNbSourcesRapides; ++i)
        ComboRapideSrc->addItem(QString::fromUtf8(rech::LibelleSourceCombo(i).data(), static_cast<qsizetype>(rech::LibelleSourceCombo(i).size())));
    g->addWidget(ComboRapideSrc, 0, 1);
    g->addWidget(Nomme(new QLabel(U("Mot ou Tirage :"), groupe), "LabelMotOuTirage"), 1, 0);
    // The text fields would lay out their empty text in the application's default font while
    // they are built: the window's font stands in for it (see police_provisoire.h).
    std::optional<plateforme::qt::PoliceProvisoire> policeProvisoire(std::in_place, font());
    EditRapideMot = Nomme(new QLineEdit(groupe), "EditRapideMot");
    QFont grand = EditRapideMot->font();
    grand.setBold(true);
    grand.setPixelSize(20);
    EditRapideMot->setFont(grand);
    connect(EditRapideMot, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString m = t.toUpper();
        if (m != t) {
            const int c = EditRapideMot->cursorPosition();
            EditRapideMot->setText(m);
            EditRapideMot->setCursorPosition(c);
        }
    });
    g->addWidget(EditRapideMot, 1, 1);
    auto* cliquez = Nomme(new QLabel(U("Cliquez sur l'un des boutons ci-dessous :"), groupe), "LabelCliquez");
    QFont gras = cliquez->font();
    gras.setBold(true);
    cliquez->setFont(gras);
    g->addWidget(cliquez, 2, 0, 1, 2);
    auto* boutons = new QGridLayout;
    for (int i = 0; i < rech::kNbBoutonsRapides; ++i) {
        auto* b = Nomme(new QPushButton(U(kLegendesBoutons[i]), groupe), kNomsBoutons[i]);
        b->setMinimumHeight(i >= 5 ? 48 : 30);
        BoutonsRapides[static_cast<size_t>(i)] = b;
        boutons->addWidget(b, i < 4 ? i : i - 4, i < 4 ? 0 : 1);
        connect(b, &QPushButton::clicked, this, [this, i] { BoutonRapideClick(i); });
    }
    g->addLayout(boutons, 3, 0, 1, 2);
    CheckBoxRapideEntree = Nomme(new QCheckBox(U("Ne chercher que les entrées"), groupe), "CheckBoxRapideEntree");
    g->addWidget(CheckBoxRapideEntree, 4, 0, 1, 2);
    RichEditRoleBouton = Nomme(new QTextEdit(groupe), "RichEditRoleBouton");
    RichEditRoleBouton->setReadOnly(true);
    RichEditRoleBouton->setFocusPolicy(Qt::NoFocus);
    g->addWidget(RichEditRoleBouton, 5, 0, 1, 2);
    LabelNbReponsesRapide = Nomme(new QLabel(U("Réponses :"), groupe), "LabelNbReponsesRapide");
    g->addWidget(LabelNbReponsesRapide, 0, 2);
    // Empty until a first search: it takes its fixed font with the other tabs, after the first
    // frame (ConstruitOngletsCaches).
    MemoRapide = Nomme(new TPanneauRapide(groupe), "MemoRapide");
    g->addWidget(MemoRapide, 1, 2, 5, 1);
    policeProvisoire.reset();
    g->setColumnStretch(2, 1);
    g->setRowStretch(5, 1);
}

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
    // The sort state of the answers, which their tab shows (a large record: made with the tab).
    etatTri_ = std::make_unique<ormaquine::EtatRequete>();
    source_.etat = etatTri_.get();
    ongletFormulaire_->Construit();
    ongletExpert_->Construit();
    ongletReponses_->Construit(*etatTri_);
    ConstruitOngletAide(PageControl1->widget(kOngletAide));
    MemoRapide->setFont(PoliceFixe());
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
    enCours_->AfficherListe = afficherListe;
    ComboRapideSrc->setCurrentIndex(source);
    ongletExpert_->MontreRequete(DepuisCp1252(requete).replace("\r\n", "\n"));
    RequeteRapide = false;
    ongletExpert_->Lance();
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
    enCours_->AfficherListe = liste;
    if (enCours_->isVisible()) {
        if (liste) enCours_->BitBtnEnCoursAfficherClick();
        return;
    }
    switch (OngletActif()) {
        case kOngletRapide: BoutonRapideClick(IndexBoutonRapide); break;
        case kOngletRecherche: liste ? ongletFormulaire_->BitBtnAfficherClick() : ongletFormulaire_->BitBtnCompterClick(); break;
        case kOngletRequete: ongletExpert_->Lance(); break;
        default: break;
    }
}

// --- Start-up.

bool TFenetre::Demarre() {
    installation_ = routines_.RepertoireInstallation();
    if (installation_.empty()) {
        plateforme::qt::BoiteMessage(nullptr, U(rech::kMessageSansInstallation), U("Erreur"),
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
        QRect g = geometry();
        if (r.posX != rech::kPositionNonDefinie) g.moveLeft(r.posX);
        if (r.posY != rech::kPositionNonDefinie) g.moveTop(r.posY);
        if (r.posLong != rech::kPositionNonDefinie) g.setWidth(r.posLong);
        if (r.posHaut != rech::kPositionNonDefinie) g.setHeight(std::max(r.posHaut, kHauteurMin));
        setGeometry(g);
    }
    AfficheRoleBouton(0);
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
    listesPretes_ = true;
    return true;
}

// The options that the main window shows: the two rewritten quick captions, the columns.
void TFenetre::ReglagesAppliques() {
    const rech::ReglagesOrmaquine& r = ReglagesCourants();
    BoutonsRapides[5]->setText(QString::fromStdString(rech::LegendePlusNLettres(r)));
    BoutonsRapides[6]->setText(QString::fromStdString(rech::LegendeMotLePlusLong(r)));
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

void TFenetre::AfficheRoleBouton(int index) {
    if (index < 0 || index >= rech::kNbBoutonsRapides) index = 0;
    IndexBoutonRapide = index;
    // The highlighted button: its caption bold and blue, and it is the default button (Enter).
    for (int i = 0; i < rech::kNbBoutonsRapides; ++i) {
        QPushButton* b = BoutonsRapides[static_cast<size_t>(i)];
        QFont f = b->font();
        f.setBold(i == index);
        b->setFont(f);
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, i == index ? QColor(0, 0, 255) : QColor(0, 0, 0));
        b->setPalette(p);
        b->setDefault(i == index);
    }
    // The role's text is laid out at the width of its box, which has none before the window's
    // first showing: it is written then (PreparePremiereImage), laid out once.
    if (!isVisible()) {
        texteRoleEnAttente_ = true;
        return;
    }
    EcritTexteRole();
}

void TFenetre::EcritTexteRole() {
    texteRoleEnAttente_ = false;
    RichEditRoleBouton->clear();
    QTextCursor c(RichEditRoleBouton->document());
    // One edit: the text is laid out once, not after each of its pieces.
    c.beginEditBlock();
    bool premiere = true;
    for (const rech::LigneRole& l : rech::TexteRoleBouton(static_cast<rech::BoutonRapide>(IndexBoutonRapide))) {
        QTextCharFormat f;
        f.setFontWeight(l.style == rech::StyleRole::Gras || l.style == rech::StyleRole::GrasItalique ? QFont::Bold
                                                                                                 : QFont::Normal);
        f.setFontItalic(l.style == rech::StyleRole::Italique || l.style == rech::StyleRole::GrasItalique);
        if (!premiere) c.insertBlock();
        premiere = false;
        c.insertText(QString::fromUtf8(l.texte.data(), static_cast<qsizetype>(l.texte.size())), f);
    }
    c.endEditBlock();
    RichEditRoleBouton->moveCursor(QTextCursor::Start);
}

// show() sends its show event before the window's map request leaves for the display: the
// text laid out here, after show(), overlaps the window manager's work instead of preceding it.
void TFenetre::PreparePremiereImage() {
    if (texteRoleEnAttente_) EcritTexteRole();
}

void TFenetre::BoutonRapideClick(int index) {
    AfficheRoleBouton(index);
    const QString saisie = EditRapideMot->text();
    if (saisie.size() < 2 || RechercheRapideEnCours) return;
    RechercheRapideEnCours = true;
    const rech::SaisieRapide s{ComboRapideSrc->currentIndex(), VersCp1252(saisie.toUpper()), CheckBoxRapideEntree->isChecked()};
    const std::string texte = rech::TexteRequeteRapide(static_cast<rech::BoutonRapide>(index), s, ReglagesCourants());
    if (!texte.empty()) {
        ongletExpert_->MontreRequete(DepuisCp1252(texte));
        RequeteRapide = true;
        // The search form's dictionary follows (no selection for "Fichier texte"), silently.
        ongletFormulaire_->SourceSuivie(ComboRapideSrc->currentIndex());
        ongletExpert_->Lance();
    }
    RechercheRapideEnCours = false;
}

// --- Running a query.

void TFenetre::RequeteReinitialisee() { ongletFormulaire_->SaisieIncorrecte = false; }

void TFenetre::LanceRequete(const std::string& texte) {
    if (LancementEnCours || !recherche_) return;
    LancementEnCours = true;
    ongletReponses_->AvantRequete();
    // Support letters only for the run of a "+ 1 lettre" or "+ N lettres" button itself: a later
    // query keeps none of them.
    appuiRapide_ = RechercheRapideEnCours && rech::BoutonAvecAppui(static_cast<rech::BoutonRapide>(IndexBoutonRapide));
    reponses_.FixeAppuiRapide(appuiRapide_);
    // A run from the form leaves the quick panel as it is, over rows and lists the run replaces.
    if (!RequeteRapide) MemoRapide->Fige();
    const int32_t chargements = recherche_->NbChargements();
    enCours_->Ouvre();
    const int32_t resultat =
        recherche_->ExecuteRequete(texte, reponses_, *enCours_, rech::OptionsDeRecherche(ReglagesCourants()));
    reponses_.FixeAppuiRapide(false);
    if (resultat != ormaquine::kRechercheFaite) {
        enCours_->hide();
        AfficheMessagesRecherche();
    }
    // A stopped run shows nothing new: the answers, the labels, the quick panel and the print
    // title stay those of the previous query, unless the stopped run had to load other lists
    // (the previous rows then went with the lists they named).
    if (!recherche_->RechercheAnnulee() || recherche_->NbChargements() != chargements) AfficheResultats();
    // The progress window gone, the keyboard comes back to the main window.
    if (!enCours_->isVisible() && isVisible()) activateWindow();
    LancementEnCours = false;
}

void TFenetre::AfficheResultats() {
    const ormaquine::EtatRequete& etat = recherche_->Etat();
    *etatTri_ = etat;
    ordre_ = recherche_->OrdreReponses();
    source_.numeros = &recherche_->NumerosReponses();
    const size_t n = ordre_.size();
    const QString titre = DepuisCp1252(etat.Titre);
    const QString compte = QString::fromStdString(rech::TexteNombreReponses(titre.toStdString(), n));
    ongletReponses_->AfficheCompte(compte);
    if (RequeteRapide) {
        MemoRapide->Vide();
        LabelNbReponsesRapide->setText(compte);
    }
    if (confImp_ != nullptr) confImp_->FixeTitre(compte);
    if (n == 0) {
        ongletReponses_->AfficheGrille(false);
        return;
    }
    const auto bouton = static_cast<rech::BoutonRapide>(IndexBoutonRapide);
    if (RequeteRapide && !recherche_->RechercheAnnulee()) {
        const QString mot = EditRapideMot->text().toUpper();
        const std::string profondeur = rech::TexteProfondeur(bouton, ReglagesCourants());
        LabelNbReponsesRapide->setText(
            QString::fromStdString(rech::TexteReponsesRapides(bouton, mot.toStdString(), n, profondeur)));
    }
    reponses_.AppliqueLargeurs();
    ongletReponses_->AfficheGrille(true);
    if (RequeteRapide) {
        // The lines are made as the panel draws them, from this run's rows and lists: a run that
        // leaves the panel as it is makes them all first (LanceRequete). The "+ = "
        // lines only for the run of a button that gives support letters.
        MemoRapide->FixeLignes(rech::LignesRapides(appuiRapide_ ? bouton : rech::BoutonRapide::Anagrammes, reponses_, ordre_,
                                                 [r = recherche_.get()](int32_t ligne, ormaquine::AccentsMot& accents) {
            ormaquine::Dico* dico = r->DicoCourant();
            const auto& numeros = r->NumerosReponses();
            if (dico == nullptr || ligne < 0 || static_cast<size_t>(ligne) >= numeros.size()) return false;
            return dico->LitAccents(numeros[static_cast<size_t>(ligne)], accents);
        }));
    }
    if (recherche_->RechercheAnnulee()) return;
    if (enCours_->isVisible() && !enCours_->AfficherListe) return;
    enCours_->hide();
    if (!recherche_->MotsReponses().empty()) ActiveOnglet(etat.Onglet == "RAPIDE" ? kOngletRapide : kOngletReponses);
    update();
}

QString TFenetre::Fichier(bool enregistrer, const QString& titre, const QString& chemin, const QString& filtres,
                          QString* filtre) {
    if (DemandeFichier) return DemandeFichier(enregistrer, titre, chemin, filtres, filtre);
    return enregistrer ? QFileDialog::getSaveFileName(this, titre, chemin, filtres, filtre)
                       : QFileDialog::getOpenFileName(this, titre, chemin, filtres, filtre);
}

// --- Keys and closing.

bool TFenetre::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Expose && texteRoleEnAttente_ && o == windowHandle())
        PreparePremiereImage();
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
            if (o == EditRapideMot) {
                if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) {
                    AfficheRoleBouton(rech::BoutonSuivant(IndexBoutonRapide, k->key() == Qt::Key_Down ? 1 : -1));
                    return true;
                }
                if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                    BoutonRapideClick(IndexBoutonRapide);
                    return true;
                }
                // A typed character outside the field's set (the clipboard's control
                // characters included) is discarded; keys without a character pass.
                const QString t = k->text();
                if (t.size() == 1) {
                    const std::string c = VersCp1252(t);
                    if (c.size() != 1 || !rech::CaractereRapideAccepte(c[0])) return true;
                }
            }
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && OngletActif() == kOngletRecherche &&
                w != ongletExpert_->MemoRequete) {
                ongletFormulaire_->EntreeDansLeFormulaire(w);
                return true;
            }
        }
    }
    if (e->type() == QEvent::FocusOut && demarre_ && !ongletFormulaire_->TraductionEnCours) {
        if (auto* w = qobject_cast<QLineEdit*>(o); w != nullptr && w->window() == this && w != EditRapideMot)
            ongletFormulaire_->ControleChamp(w);
    }
    return QMainWindow::eventFilter(o, e);
}

void TFenetre::closeEvent(QCloseEvent* e) {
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
