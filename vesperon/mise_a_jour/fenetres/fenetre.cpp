/*
 * Builds and drives the tool's main window, whose home, selective and medium pages share the same
 * labels, bar and four bottom buttons. A click on a bottom button looks up the Action stored for
 * it and Lance runs it; the engine's flows then call back into the window to show steps, bars and
 * messages. Events are handled while a flow is still on the stack, so occupe_ keeps a second flow
 * from starting inside the first. Closing during a flow cancels it, and the window closes once it
 * has unwound.
 */
#include "vesperon/mise_a_jour/fenetres/fenetre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "plateforme/processus.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/saisie.h"
#include "plateforme/registre.h"
#include "plateforme/volumes.h"
#include "plateforme/suite/routines.h"
#include "vesperon/mise_a_jour/fenetres/fenetres_annexes.h"
#include "vesperon/mise_a_jour/chemins.h"
#include "vesperon/mise_a_jour/installation.h"
#include "plateforme/qt/http.h"

namespace vesperon {

namespace {

// Size of the page in pixels. Widgets are placed by hand for it, mostly with a margin of 8: a
// full-width label is 535 - 16 = 519 wide.
constexpr int kLargeur = 535;
constexpr int kHauteur = 379;

// The engine separates lines with CR LF; labels and boxes get a plain line feed.
QString Q(const std::string& texte) { return QString::fromStdString(texte).replace(QLatin1String("\r\n"), QLatin1String("\n")); }

// No default label: Noir and any value outside the enumeration reach the final return.
QColor CouleurDe(Couleur c) {
    switch (c) {
        case Couleur::Bleu: return Qt::blue;
        case Couleur::Violet: return QColor(128, 0, 128);
        case Couleur::Rouge: return Qt::red;
        case Couleur::Noir: break;
    }
    return Qt::black;
}

// The weight is set at each call as well as the colour, so a call without `gras` takes the bold
// off a label that had it.
void Colore(QLabel* l, const QColor& c, bool gras = false) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(gras);
    l->setFont(f);
}

// The two large buttons' pictures: a globe with a downward arrow, a USB key.
QIcon ImageBouton(bool automatique) {
    // The same 56 x 56 as the icon size set in Construit, so the picture is not scaled there.
    QPixmap image(56, 56);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (automatique) {
        p.setPen(QPen(QColor(0, 70, 160), 2));
        p.setBrush(QColor(120, 180, 240));
        p.drawEllipse(QPointF(24, 24), 20, 20);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(24, 24), 9, 20);
        p.drawLine(4, 24, 44, 24);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 140, 0));
        // Seven points around the arrow, y growing downwards: a shaft from x = 38 to 46, a head
        // from 31 to 53 and the tip at (42, 54), symmetrical about x = 42.
        QPainterPath fleche;
        fleche.moveTo(38, 30);
        fleche.lineTo(46, 30);
        fleche.lineTo(46, 42);
        fleche.lineTo(53, 42);
        fleche.lineTo(42, 54);
        fleche.lineTo(31, 42);
        fleche.lineTo(38, 42);
        fleche.closeSubpath();
        p.drawPath(fleche);
    } else {
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(190, 190, 200));
        p.drawRect(20, 4, 16, 12);
        p.setBrush(QColor(40, 90, 170));
        p.drawRoundedRect(14, 16, 28, 36, 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(24, 8, 3, 4);
        p.drawRect(30, 8, 3, 4);
    }
    return QIcon(image);
}

GenreLecteur GenreDuVolume(plateforme::GenreVolume genre) {
    switch (genre) {
        case plateforme::GenreVolume::Amovible: return GenreLecteur::Amovible;
        case plateforme::GenreVolume::Fixe: return GenreLecteur::Fixe;
        case plateforme::GenreVolume::Reseau: return GenreLecteur::Reseau;
        case plateforme::GenreVolume::CdRom: return GenreLecteur::CdRom;
        case plateforme::GenreVolume::Ram: return GenreLecteur::Ram;
        case plateforme::GenreVolume::Inconnu: break;
    }
    return GenreLecteur::Inconnu;
}

// The folder chosen in the folder list (its first row is the prompt): empty when none.
std::string DossierChoisi(const QComboBox* dossiers) {
    // The index is -1 in an empty list and 0 on the prompt; neither is a folder.
    if (dossiers->currentIndex() < 1) return {};
    return dossiers->currentText().toStdString();
}

// Marks a flow as running for its scope.
class Occupation {
public:
    // The destructor stores false rather than the former value. A second Occupation on the same
    // flag would thus free it while the outer flow still runs, which is why the entry points test
    // occupe_ before making one.
    explicit Occupation(bool& drapeau) : drapeau_(drapeau) { drapeau_ = true; }
    ~Occupation() { drapeau_ = false; }
    Occupation(const Occupation&) = delete;
    Occupation& operator=(const Occupation&) = delete;

private:
    bool& drapeau_;
};

// The clicks and keys that wait in the queue once a long step has ended are dropped, never
// replayed on the page that follows it: a click made on "Arrêter la vérification" while a large
// file was hashed must not land on the button that takes its place. Windows let input through
// (they hand it to their widgets, where it is dropped).
class OubliSaisie : public QObject {
public:
    // The whole effect happens here: the filter on the application sees events before their target
    // does, and this one processEvents empties the queue through it. The object can be destroyed
    // right after.
    OubliSaisie() {
        QCoreApplication::instance()->installEventFilter(this);
        QCoreApplication::processEvents();
    }
    ~OubliSaisie() override { QCoreApplication::instance()->removeEventFilter(this); }
    OubliSaisie(const OubliSaisie&) = delete;
    OubliSaisie& operator=(const OubliSaisie&) = delete;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        return plateforme::qt::EstSaisie(evenement->type()) && !objet->isWindowType();
    }
};

}  // namespace

// The server as the engine sees it: the window's cancel button shows while a request waits.
class TransportFenetre : public Transport {
public:
    // Keeps a reference to `serveur`, which must outlive this object. `attente` is called with
    // true and then false around a request; `fin` is asked before a request starts.
    TransportFenetre(Transport& serveur, std::function<void(bool)> attente, std::function<bool()> fin)
        : serveur_(serveur), attente_(std::move(attente)), fin_(std::move(fin)) {}
    ReponseServeur Get(std::string_view chemin, int64_t tailleMax) override {
        if (fin_()) return Annulee();
        // Destroyed after the reply has been built, so the wait is declared over however the
        // request ends.
        const Attente a(*this);
        return serveur_.Get(chemin, tailleMax);
    }
    ReponseServeur Telecharge(std::string_view chemin, const std::string& fichier, const ProgressionServeur& progression,
                              int64_t tailleMax) override {
        if (fin_()) return Annulee();
        const Attente a(*this);
        return serveur_.Telecharge(chemin, fichier, progression, tailleMax);
    }
    // Passed on without asking fin_: a cancel concerns the request already waiting, which a
    // closing window wants ended too.
    void Annule() override { serveur_.Annule(); }

private:
    struct Attente {
        explicit Attente(TransportFenetre& t) : t_(t) { t_.attente_(true); }
        ~Attente() { t_.attente_(false); }
        TransportFenetre& t_;
    };
    // Once the window is closing, the flow's remaining requests fail at once.
    static ReponseServeur Annulee() {
        // To the engine this looks like a request the user cancelled, so its ordinary failure path
        // ends the flow.
        ReponseServeur r;
        r.echec = Echec::Annulee;
        return r;
    }
    Transport& serveur_;
    std::function<void(bool)> attente_;
    std::function<bool()> fin_;
};

// Blue for a row that will be downloaded, light grey for one left out.
QColor CouleurLigne(bool selectionnee) { return selectionnee ? QColor(Qt::blue) : QColor(192, 192, 192); }

// The real drive list, free space and folder chooser. The window reaches them through these
// functions alone, so its constructor can be given others.
ServicesFenetre ServicesSysteme() {
    ServicesFenetre s;
    s.lecteurs = [] {
        std::vector<Lecteur> r;
        for (const plateforme::Volume& v : plateforme::VolumesMontes()) r.push_back({v.racine, v.nom, GenreDuVolume(v.genre)});
        return r;
    };
    s.espaceLibre = [](const std::string& dossier) {
        // The folder of a future copy may not exist yet: for a missing /media/cle/Vesperon7.lxd8
        // the loop climbs to /media/cle, and the space of that volume is measured.
        QString d = QString::fromStdString(dossier);
        while (!d.isEmpty() && !QDir(d).exists()) d = QFileInfo(d).path();  // the nearest existing folder
        // Counts what the current user may write, which can be less than the volume's free bytes;
        // Qt gives -1 for a volume that is not valid.
        return static_cast<int64_t>(QStorageInfo(d).bytesAvailable());
    };
    s.choisitDossier = [](QWidget* parent, const QString& titre, const QString& racine) {
        return QFileDialog::getExistingDirectory(parent, titre, racine);
    };
    return s;
}

// The order matters: the widgets exist before anything can call back into the window, the relay
// and the log before the TCheck that keeps them, and FormCreate comes last because it uses check_
// and may already raise boxes.
TFenetreMaj::TFenetreMaj(std::unique_ptr<Transport> transport, LigneCommande ligne, ServicesFenetre services,
                   std::string repInstall)
    : services_(std::move(services)), ligne_(std::move(ligne)), transport_(std::move(transport)) {
    setObjectName(QStringLiteral("Fenetre"));
    Construit();
    // The engine is given this relay and not transport_ itself: attente_ then follows its
    // requests, and fermeture_ makes the next ones fail without reaching the server.
    relais_ = std::make_unique<TransportFenetre>(*transport_, [this](bool attend) {
        attente_ = attend;
        MontreAnnulation();
    }, [this] { return fermeture_; });
    // The log goes to the folder that is current at start, before the install folder is. A
    // current folder removed meanwhile has no path: the log is then not written (and that is
    // said), never put at the root of the disk.
    const QString ici = QDir::currentPath();
    log_ = std::make_unique<TLog>(ici.isEmpty() ? std::string(kFichierJournal)
                                                : ici.toStdString() + "/" + std::string(kFichierJournal));
    check_ = std::make_unique<TCheck>(*relais_, *this, log_.get(), std::move(repInstall));
    parcours_ = std::make_unique<ParcoursMaj>(*check_);
    check_->ArgumentsRelance = ArgumentsATransmettre(ligne_);
    check_->Relance = ligne_.relance;
    check_->CheminProgramme = QCoreApplication::applicationFilePath().toStdString();
    FormCreate();
}

TFenetreMaj::~TFenetreMaj() = default;

// Widgets are created once; the pages afterwards move, retitle, show and hide them. Each has a Qt
// parent, which deletes it, so the window's raw pointers own nothing.
void TFenetreMaj::Construit() {
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    centre->setFixedSize(kLargeur, kHauteur);
    panel1_ = new QFrame(centre);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setGeometry(0, 0, kLargeur, kHauteur);
    panel1_->setFrameShape(QFrame::StyledPanel);
    const auto label = [this](const char* nom) {
        auto* l = new QLabel(panel1_);
        l->setObjectName(QLatin1String(nom));
        return l;
    };
    labelTitre_ = label("LabelTitre");
    labelTitre_->setText(QStringLiteral("Mise à jour de Kalimbor 7 LXD 8"));
    labelTitre_->setGeometry(8, 8, kLargeur - 16, 28);
    QFont titre = labelTitre_->font();
    titre.setPointSize(titre.pointSize() + 5);
    titre.setBold(true);
    labelTitre_->setFont(titre);
    const auto grosBouton = [this](const char* nom, bool automatique) {
        auto* b = new QToolButton(panel1_);
        b->setObjectName(QLatin1String(nom));
        b->setIcon(ImageBouton(automatique));
        b->setIconSize(QSize(56, 56));
        return b;
    };
    boutonMajAuto_ = grosBouton("BoutonMajAuto", true);
    boutonMajMedia_ = grosBouton("BoutonMajMedia", false);
    connect(boutonMajAuto_, &QToolButton::clicked, this, [this] { BoutonMajAutoClick(); });
    connect(boutonMajMedia_, &QToolButton::clicked, this, [this] { BoutonMajMediaClick(); });
    titreMajAuto_ = label("TitreMajAuto");
    titreMajMedia_ = label("TitreMajMedia");
    labelMajAuto_ = label("LabelMajAuto");
    labelMajMedia_ = label("LabelMajMedia");
    for (QLabel* l : {labelMajAuto_, labelMajMedia_}) {
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() - 1);
        l->setFont(f);
    }
    labelEtape_ = label("LabelEtape");
    labelEtape_->setWordWrap(false);
    progressBar1_ = new QProgressBar(panel1_);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setTextVisible(false);
    progressBar1_->setStyleSheet(QStringLiteral(
        "QProgressBar { background: aqua; border: 1px solid gray; } QProgressBar::chunk { background: blue; }"));
    // The slot carries just the button's index. What the button does is looked up in actionBouton_
    // at the time of the click, so PoseBouton can give it another role without touching the
    // connection.
    for (int i = 0; i < 4; ++i) {
        boutons_[i] = new QPushButton(panel1_);
        boutons_[i]->setObjectName(QStringLiteral("Bouton%1").arg(i + 1));
        boutons_[i]->hide();
        connect(boutons_[i], &QPushButton::clicked, this, [this, i] { BoutonBasClick(i); });
        // The temporary byte array lives until the end of the full expression, long enough for
        // `label` to copy the name into the widget.
        labelsBoutons_[i] = label(QStringLiteral("LabelBouton%1").arg(i + 1).toLatin1().constData());
        labelsBoutons_[i]->hide();
    }
    checkListBox1_ = new QListWidget(panel1_);
    checkListBox1_->setObjectName(QStringLiteral("CheckListBox1"));
    checkListBox1_->setUniformItemSizes(true);
    checkListBox1_->setTextElideMode(Qt::ElideRight);
    checkListBox1_->hide();
    // itemChanged is also sent when code changes a row's tick or colour, hence the QSignalBlocker
    // wherever the rows are filled or refreshed.
    connect(checkListBox1_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { CheckListBox1ClickCheck(item); });
    comboBox1_ = new QComboBox(panel1_);
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    comboBox1_->hide();
    // activated is sent for a choice made by the user and not by setCurrentIndex, so a page can
    // preselect a row without starting the slot.
    connect(comboBox1_, &QComboBox::activated, this, [this] { ComboBox1Select(); });
    comboBox2_ = new QComboBox(panel1_);
    comboBox2_->setObjectName(QStringLiteral("ComboBox2"));
    comboBox2_->hide();
    // The one control that takes clicks while the server is waited for.
    boutonAnnuler_ = new QPushButton(QStringLiteral("Annuler"), panel1_);
    boutonAnnuler_->setObjectName(QStringLiteral("BoutonAnnuler"));
    boutonAnnuler_->setProperty(plateforme::qt::kActifPendantAttente, true);
    boutonAnnuler_->setGeometry(kLargeur - 108, kHauteur - 33, 100, 25);
    boutonAnnuler_->hide();
    // Runs inside the flow it cancels: Annule makes the request and returns, and the flow then
    // ends by its own path.
    connect(boutonAnnuler_, &QPushButton::clicked, this, [this] {
        check_->Journal("Clic sur le bouton Annuler");
        check_->Annule();
    });
    connect(comboBox2_, &QComboBox::activated, this, [this] { ComboBox2Select(); });

    // "Quitter" answers while the server is waited for; the menu's windows wait for the flow.
    menuBar()->setProperty(plateforme::qt::kActifPendantAttente, true);
    QMenu* fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    // The entries kept in actionsMenu_ are greyed by MontreAnnulation while a request waits;
    // Quitter is not among them.
    actionsMenu_.push_back(fichier->addAction(QStringLiteral("&Diagnostic"), this, [this] { Diagnostic1Click(); }));
    fichier->addAction(QStringLiteral("&Quitter"), this, [this] { Quitter1Click(); });
    QMenu* aide = menuBar()->addMenu(QStringLiteral("&Aide"));
    actionsMenu_.push_back(aide->addAction(QStringLiteral("&Historique des modifications"), this,
                                           [this] { Historiquedesmodifications1Click(); }));
    actionsMenu_.push_back(aide->addAction(QStringLiteral("A &propos"), this, [this] { Apropos1Click(); }));
    // The window keeps its design size, menu bar included: no resizing border nor maximise
    // button from the window manager (a larger window only showed an empty band).
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Three findings end the program here: a disk that cannot be written, no install folder in the
// registry, an install folder that cannot be used. Each sets finDemandee_ and abandons the engine,
// but the function still runs on to the home page; that is why the later steps test `rep` again
// and TraiteCommande tests finDemandee_.
void TFenetreMaj::FormCreate() {
    QStorageInfo ici(QDir::currentPath());
    // An optical file system is refused even when it is not mounted read-only. When the volume
    // cannot be determined the test is skipped.
    if (ici.isValid() && (ici.isReadOnly() || ici.fileSystemType() == "iso9660" || ici.fileSystemType() == "udf")) {
        plateforme::qt::BoiteMessage(nullptr,
                                     QStringLiteral("Le programme Vesperon ne doit pas être lancé\ndepuis un CD-ROM ou un "
                                                    "disque non réinscriptible."),
                                     QStringLiteral("Erreur"), plateforme::qt::IconeMessage::Erreur);
        finDemandee_ = true;
        check_->Abandonne();  // nothing runs any more, and nothing says it goes on
    }
    const std::string rep = check_->LitRepInstall();
    if (rep.empty()) {
        // A registry file that cannot be read is said as such, with its cause: the key may be there.
        const std::string illisible = plateforme::RegistreIllisible();
        const QString cause = illisible.empty() ? QStringLiteral("La clé RepInstall n'a pas été trouvée dans la base de registre.")
                                                : Q(illisible);
        plateforme::qt::BoiteMessage(nullptr, cause + QStringLiteral("\nVeuillez vous assurer que Kalimbor 7 a été correctement installé."),
                                     QStringLiteral("Erreur"), plateforme::qt::IconeMessage::Erreur);
        finDemandee_ = true;
        check_->Abandonne();  // nothing runs any more, and nothing says it goes on
    }
    check_->LitNomOrdinateur();
    check_->Journal("Répertoire d'installation : " + rep);
    // The registry names a folder that is not there (removed, a drive not mounted) or out of
    // reach: every road would fail or, worse, make a part of it again; the program ends at once.
    std::string probleme = ProblemeDossierInstallation(rep);
    // The install folder becomes the process's current folder. chdir also catches a folder that
    // exists but may not be entered, and errno is read at once to name that cause.
    if (probleme.empty() && !rep.empty() && ::chdir(rep.c_str()) != 0) probleme = ProblemeDossierInstallation(rep, errno);
    if (!probleme.empty()) {
        const std::string m = probleme + "\r\nVeuillez vous assurer que Kalimbor 7 a été correctement installé.\r\n"
                                         "Aucun fichier n'a été modifié.";
        plateforme::qt::BoiteMessage(nullptr, Q(m), QStringLiteral("Erreur"), plateforme::qt::IconeMessage::Erreur);
        check_->Journal("Erreur : " + m);
        finDemandee_ = true;
        check_->Abandonne();
    } else if (!rep.empty()) {
        // A run killed during a download left its temporary file: nothing else can be using it.
        for (const std::string& reste : NettoieTemporaires(rep)) check_->Journal("Fichier temporaire supprimé : " + reste);
    }
    routines::Routines routines;
    setWindowTitle(QStringLiteral("Vesperon ") + QString::fromStdString(routines.LitVersion(4)));
    AfficheMajComplete();
}

// `garde` tells whether the action survives a click. "Tout cocher" keeps it and can be pressed
// again; "Télécharger" does not, so a second click finds Action::Aucune until the button is posed
// anew.
void TFenetreMaj::PoseBouton(int i, const QString& texte, Action action, bool garde, int x, int y, int largeur) {
    boutons_[i]->setText(texte);
    boutons_[i]->setGeometry(x, y, largeur, 25);
    boutons_[i]->setEnabled(true);
    boutons_[i]->show();
    actionBouton_[i] = action;
    gardeAction_[i] = garde;
}

// The stored actions are left alone: a hidden button takes no click, and PoseBouton stores a new
// action whenever it shows one.
void TFenetreMaj::CacheBasDePage() {
    for (int i = 0; i < 4; ++i) {
        boutons_[i]->hide();
        labelsBoutons_[i]->hide();
    }
    comboBox1_->hide();
    comboBox2_->hide();
}

// One of the two rows of the home layout: the picture button, its bold title, its explanation.
static void PoseLigneAccueil(QToolButton* bouton, QLabel* titre, QLabel* explication, int y, const QString& texteTitre,
                             const QString& texte) {
    bouton->setGeometry(8, y, 64, 64);
    bouton->show();
    bouton->setEnabled(true);
    titre->setGeometry(88, y, kLargeur - 96, 18);
    titre->setText(texteTitre);
    Colore(titre, Qt::black, true);
    titre->show();
    explication->setGeometry(88, y + 18, kLargeur - 96, 48);
    explication->setText(texte);
    Colore(explication, Qt::black);
    explication->show();
}

// The rows start at 48 and 120: the first picture ends at 48 + 64 = 112 and the second at 184,
// which leaves the line at 200 free for the bar and the step.
void TFenetreMaj::AfficheAccueil() {
    PoseLigneAccueil(boutonMajAuto_, titreMajAuto_, labelMajAuto_, 48, QStringLiteral("Mise à jour automatique"),
                     QStringLiteral("Effectue la mise à jour de Kalimbor sur cet ordinateur depuis le site de\nla Vrel. "
                                    "Vous pouvez ensuite faire une copie sur un média (clé USB ...)\nafin de mettre à "
                                    "jour d'autres ordinateurs non connectés à Internet."));
    PoseLigneAccueil(boutonMajMedia_, titreMajMedia_, labelMajMedia_, 120, QStringLiteral("Mise à jour manuelle"),
                     QStringLiteral("Effectue la mise à jour de Kalimbor depuis un média (clé USB ...)\nLe média doit "
                                    "contenir une version à jour obtenue depuis un ordinateur\nconnecté à Internet, "
                                    "grâce à la Mise à jour automatique (bouton ci-dessus)."));
    checkListBox1_->hide();
}

// Serves at start and on every return from the selective page. commandeTraitee_ is set before the
// timer is armed, so a later return cannot plan the command line a second time.
void TFenetreMaj::AfficheMajComplete() {
    check_->Journal("Affichage de la fenêtre de Mise à jour complète.");
    labelTitre_->setText(QStringLiteral("Mise à jour de Kalimbor 7 LXD 8"));
    AfficheAccueil();
    labelEtape_->hide();
    progressBar1_->hide();
    CacheBasDePage();
    for (QPushButton* b : boutons_) b->resize(boutonMajAuto_->width(), b->height());
    checkListBox1_->hide();
    page_ = QStringLiteral("MajComplete");
    if (!commandeTraitee_ && !ligne_.arguments.empty()) {
        commandeTraitee_ = true;
        // Acted on once the window is on screen, and only once: the boxes it may raise at once
        // are then placed over the window, not where an unplaced window would be.
        QTimer::singleShot(0, this, [this] { TraiteCommande(); });
    }
}

// Tries again every 20 ms until the window is really exposed. A start refused by FormCreate stops
// here, before any flow.
void TFenetreMaj::TraiteCommande() {
    if (finDemandee_) return;
    if (!isVisible() || windowHandle() == nullptr || !windowHandle()->isExposed()) {
        QTimer::singleShot(20, this, [this] { TraiteCommande(); });
        return;
    }
    // -majauto wins when both are given. -majmanuelle starts the copy directly when the command
    // line names a complete medium folder, and otherwise opens the page where it is chosen.
    if (ligne_.majAuto) {
        BoutonMajAutoClick();
    } else if (ligne_.majManuelle) {
        const std::string dossier = DossierMediaCommande(ligne_);
        if (!dossier.empty()) CopieVersDisqueDur(dossier);
        else BoutonMajMediaClick();
    }
}

// Also called by code, from TraiteCommande, Lance and MajSelection. Such a caller must have
// occupe_ cleared, or the call returns at once without a word.
void TFenetreMaj::BoutonMajAutoClick() {
    if (occupe_) return;
    Occupation occupation(occupe_);
    check_->Journal("Clic sur le bouton Mise à jour automatique");
    // Back from the medium page: the steps go beside the bar again.
    page_ = QStringLiteral("MajComplete");
    Colore(titreMajAuto_, Qt::blue, true);
    Colore(labelMajAuto_, Qt::blue);
    Colore(titreMajMedia_, Qt::black, true);
    Colore(labelMajMedia_, Qt::black);
    progressBar1_->setGeometry(8, 200, 200, 17);
    Etape("Préparation de la connexion ...", Couleur::Noir);
    CacheBasDePage();
    Pompe();
    // sansRelecture_ serves for one run: the selective page sets it before coming back here, and
    // it is cleared as soon as Verifie returns. A later click on the picture button is then an
    // ordinary check again.
    const std::optional<VuePage> vue = parcours_->Verifie(sansRelecture_);
    sansRelecture_ = false;
    // No view means there is no result page to lay out; what the flow has shown stays.
    if (vue) Montre(*vue);
}

// Turns the result of a flow into its page: the text first, then the buttons placed from the
// text's real height. Buttons beyond those of `vue` are left as they are.
void TFenetreMaj::Montre(const VuePage& vue) {
    const int y = progressBar1_->y();
    if (vue.aLaPlaceDeLaBarre) {
        labelsBoutons_[0]->hide();
        progressBar1_->hide();
        // Must come before Etape, which derives the text's width from the label's position: x = 8
        // gives 535 - 8 - 8 = 519, while beside the bar the text would be wrapped far narrower.
        labelEtape_->move(8, y);
    }
    Etape(vue.texte, vue.couleur);
    for (const std::string& ligne : vue.journal) check_->Journal(ligne);
    if (vue.aLaPlaceDeLaBarre) AfficheAccueil();
    if (vue.noteVerification) check_->NoteDerniereVerif();
    // The line as high as its text, and the buttons under it however many lines it takes (a
    // large total wraps it to a third one): their explanations start 2 pixels above them.
    labelEtape_->resize(labelEtape_->width(), labelEtape_->heightForWidth(labelEtape_->width()));
    // For a bar at y = 200 and a text 40 high, bottom() is 239, so no button starts above 243
    // whatever offset the view asks for.
    const int premier = std::max(y + vue.decalageBoutons, labelEtape_->geometry().bottom() + 4);
    for (size_t i = 0; i < vue.boutons.size() && i < boutons_.size(); ++i) {
        const BoutonPage& b = vue.boutons[i];
        // Buttons are 25 high and 32 apart: a first one at 243 puts the next at 275 and 307.
        const int haut = premier + 32 * static_cast<int>(i);
        QLabel* explication = labelsBoutons_[i];
        PoseBouton(static_cast<int>(i), QString::fromStdString(b.texte), b.action, b.garde, 8, haut,
                   b.explication.empty() ? 160 : 200);
        if (b.explication.empty()) {
            explication->hide();
            continue;
        }
        explication->setText(QString::fromStdString(b.explication));
        explication->setGeometry(224, haut - 2, kLargeur - 232, 30);
        explication->setWordWrap(true);
        explication->show();
    }
}

void TFenetreMaj::BoutonMajMediaClick() {
    if (occupe_) return;
    page_ = QStringLiteral("MajMedia");
    AfficheMajDepuisMedia();
}

// The action is copied, then cleared unless kept, before it runs. Lance usually poses the buttons
// of the next page, so clearing afterwards would wipe out the action just stored there.
void TFenetreMaj::BoutonBasClick(int bouton) {
    if (bouton < 0 || bouton > 3) return;
    const Action action = actionBouton_[bouton];
    if (!gardeAction_[bouton]) actionBouton_[bouton] = Action::Aucune;
    // Stopping the verification is the one action that runs inside another flow.
    if (occupe_ && action != Action::ArreterVerif) return;
    Lance(action);
    Pompe();
}

// Stopping comes first and takes no Occupation: the verification is still running below on the
// stack, and the destructor would clear the flag it depends on.
void TFenetreMaj::Lance(Action action) {
    if (action == Action::ArreterVerif) {
        check_->ArreteVerification();
        return;
    }
    Occupation occupation(occupe_);
    switch (action) {
        case Action::Aucune:
        case Action::ArreterVerif: break;
        case Action::CopieVersDisqueDur:
            // The method takes its own Occupation and refuses to start while the flag is set, so
            // the flag is released just before the call. MajSelection and BoutonMajAutoClick below
            // need the same.
            occupe_ = false;
            CopieVersDisqueDur(DossierChoisi(comboBox2_));
            break;
        case Action::CopieVersMedia: CopieVersMedia(); break;
        case Action::PrepareMedia: AffichePrepareMedia(); break;
        case Action::MajComplete: Montre(parcours_->Telecharge(false)); break;
        case Action::MajSelection:
            occupe_ = false;
            MajSelection();
            break;
        case Action::MajSelective: AfficheMajSelective(); break;
        case Action::ToutCocher:
        case Action::ToutDecocher: parcours_->CocheTout(action == Action::ToutCocher); break;
        case Action::AnnulerMajSelective:
            // The choice is undone first, then the home page is rebuilt and the check run again,
            // so that the result page with its buttons comes back.
            parcours_->AnnuleSelection();
            AfficheMajComplete();
            sansRelecture_ = true;
            occupe_ = false;
            BoutonMajAutoClick();
            break;
        case Action::ActualiserListeDisques: ListeDisques(); break;
        case Action::LancerKalimbor: LancerKalimbor(); break;
        case Action::Terminer: Quitte(); break;
    }
}

// Goes through the home page and a new check before downloading. The Occupation of
// BoutonMajAutoClick has ended when it returns, so the one taken further down does not overlap it.
void TFenetreMaj::MajSelection() {
    AfficheMajComplete();
    sansRelecture_ = true;
    BoutonMajAutoClick();
    // A failed connection test stops here: nothing is downloaded without a server.
    if (!check_->Connecte()) return;
    Occupation occupation(occupe_);
    Montre(parcours_->Telecharge(true));
}

// The tool closes whether or not the launcher started; a failure is shown and logged by Alerte
// before that.
void TFenetreMaj::LancerKalimbor() {
    const std::string lanceur = check_->LitRepInstall() + "/" + std::string(kLanceur);
    if (!Demarre(lanceur, {"-waitmutexvesperon"}))
        check_->Alerte("Le lanceur de Kalimbor 7 n'a pas pu être démarré :\r\n" + lanceur);
    Quitte();
}

// Lists the rows to update except the tool itself, ticked as the engine has them selected. The
// ticks are only a view: the selection lives in check_.
void TFenetreMaj::AfficheMajSelective() {
    check_->Journal("Affichage de la fenêtre de Mise à jour sélective.");
    for (QWidget* w : std::initializer_list<QWidget*>{boutonMajAuto_, boutonMajMedia_, titreMajAuto_, titreMajMedia_,
                                                      labelMajAuto_, labelMajMedia_, progressBar1_, labelEtape_})
        w->hide();
    CacheBasDePage();
    labelTitre_->setText(QStringLiteral("Mise à jour sélective de Kalimbor 7"));
    labelEtape_->setGeometry(8, 40, kLargeur - 16, 18);
    labelEtape_->setText(QStringLiteral("Veuillez cocher les fichiers à mettre à jour :"));
    Colore(labelEtape_, Qt::black);
    labelEtape_->show();
    // Lives to the end of the function. Without it, each tick and colour set below would reach
    // CheckListBox1ClickCheck as if the user had clicked.
    const QSignalBlocker bloque(checkListBox1_);
    checkListBox1_->clear();
    lignesAffichees_.clear();
    checkListBox1_->setGeometry(8, 64, 380, kHauteur - 64 - 16);
    checkListBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One line per item, cut with an ellipsis at the end when it is too long for the list (the
    // whole name is in its tooltip); names as the download shows them.
    const int place = checkListBox1_->width() - 2 * checkListBox1_->frameWidth() -
                      checkListBox1_->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, checkListBox1_) - 16;
    for (int i = 0; i < check_->NombreFichiers(); ++i) {
        // The row is compared by its installed name, so the list may write the tool's name in any
        // case. A refused path gives an empty text, which is not the tool's name.
        const auto relatif = CheminRelatif(check_->NomFichier(i));
        if (!check_->AMettreAJour(i) || relatif.value_or("") == kOutil) continue;
        const QString texte = Q(TexteListeEnUtf8(check_->NomFichier(i)) + " (" + check_->TailleTexte(i) + ")");
        auto* item = new QListWidgetItem(checkListBox1_->fontMetrics().elidedText(texte, Qt::ElideRight, place),
                                         checkListBox1_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(check_->Selectionne(i) ? Qt::Checked : Qt::Unchecked);
        item->setForeground(CouleurLigne(check_->Selectionne(i)));
        item->setToolTip(Q(TexteListeEnUtf8(check_->NomFichier(i))));
        lignesAffichees_.push_back(i);
    }
    checkListBox1_->show();
    // The list ends at 8 + 380 = 388, so the right column starts 16 pixels further on and is 535 -
    // 404 - 8 = 123 wide.
    const int x = 404, l = kLargeur - x - 8;
    PoseBouton(0, QStringLiteral("Tout cocher"), Action::ToutCocher, true, x, 64, l);
    PoseBouton(1, QStringLiteral("Tout décocher"), Action::ToutDecocher, true, x, 96, l);
    PoseBouton(2, QStringLiteral("Télécharger"), Action::MajSelection, false, x, 160, l);
    PoseBouton(3, QStringLiteral("Annuler"), Action::AnnulerMajSelective, false, x, 192, l);
    labelsBoutons_[0]->setGeometry(x, 256, l, 40);
    labelsBoutons_[0]->show();
    // Set before the call below, which does nothing while another page is named.
    page_ = QStringLiteral("MajSelective");
    MajLabelSelection();
}

void TFenetreMaj::MajLabelSelection() {
    if (page_ != QLatin1String("MajSelective")) return;
    labelsBoutons_[0]->setText(QStringLiteral("Fichiers : %1\nTaille totale : %2")
                                   .arg(check_->NbSelectionnes())
                                   .arg(QString::fromStdString(check_->TailleSelectionTexte())));
    // A row may be listed with size 0, so the count is tested too: such a file chosen alone leaves
    // the total at 0 and must still enable the button.
    boutons_[2]->setEnabled(check_->TailleSelection() > 0 || check_->NbSelectionnes() > 0);
}

// Reads every shown row back from the engine, because one click can change the other files of a
// group as well.
void TFenetreMaj::SelectionChangee() {
    if (page_ != QLatin1String("MajSelective")) return;
    // setCheckState would otherwise send itemChanged, and CheckListBox1ClickCheck would change the
    // selection again from inside this refresh.
    const QSignalBlocker bloque(checkListBox1_);
    for (size_t k = 0; k < lignesAffichees_.size(); ++k) {
        QListWidgetItem* item = checkListBox1_->item(static_cast<int>(k));
        const bool choisi = check_->Selectionne(lignesAffichees_[k]);
        item->setCheckState(choisi ? Qt::Checked : Qt::Unchecked);
        item->setForeground(CouleurLigne(choisi));
    }
    MajLabelSelection();
    check_->Journal("Fichiers : " + std::to_string(check_->NbSelectionnes()) + "\r\nTaille totale : " +
                    check_->TailleSelectionTexte());
}

// The signal comes once the tick has changed, so checkState is the state wanted and the engine is
// brought into line with it. The `true` extends the change to the row's group.
void TFenetreMaj::CheckListBox1ClickCheck(QListWidgetItem* item) {
    const int k = checkListBox1_->row(item);
    // A row outside lignesAffichees_ has no engine row to act on.
    if (k < 0 || k >= static_cast<int>(lignesAffichees_.size())) return;
    const int ligne = lignesAffichees_[k];
    if (item->checkState() == Qt::Checked) {
        check_->AjouteMaj(ligne, true);
        check_->Journal("AjouteMaj(" + std::to_string(ligne) + "),true)");
    } else {
        check_->EnleveMaj(ligne, true);
        check_->Journal("EnleveMaj(" + std::to_string(ligne) + ",true)");
    }
    Pompe();
}

// ------------------------------------------------------------------ medium pages

void TFenetreMaj::AfficheMajDepuisMedia() {
    // Set before the lists are filled: ChoixDossier, BoutonInstallation and the drive list's slot
    // all behave differently according to it.
    modeMedia_ = ModeMedia::MajDepuisMedia;
    const std::string rep = check_->LitRepInstall();
    std::error_code ec;
    // The overload with an error code does not throw; a folder that cannot be examined counts as
    // not installed.
    if (rep.empty() || !std::filesystem::is_directory(rep, ec)) {
        const std::string m = "Kalimbor 7 n'est pas installé sur cet ordinateur.\r\nMise à jour manuelle impossible.";
        Message(m, "Erreur", Icone::Erreur);
        check_->Journal("Erreur : " + m);
        return;
    }
    Colore(titreMajMedia_, Qt::blue, true);
    Colore(labelMajMedia_, Qt::blue);
    Colore(titreMajAuto_, Qt::black, true);
    Colore(labelMajAuto_, Qt::black);
    // Emptied first, because MontreChoixMedia takes a folder list with rows as an earlier choice
    // to be shown again.
    comboBox1_->clear();
    comboBox2_->clear();
    MontreChoixMedia();
    Pompe();
    // A removable drive may come out preselected, but the folder list stays empty until the user
    // picks a row in the drive list.
    ListeDisques();
    disquesListes_ = true;
}

// Lays the page out without emptying the lists, so CopieVersDisqueDur can return to it after a
// refusal with the same drive and folder still chosen.
void TFenetreMaj::MontreChoixMedia() {
    labelEtape_->setGeometry(8, 200, kLargeur - 16, 18);
    Etape("Veuillez indiquer l'emplacement de la mise à jour :", Couleur::Noir);
    // Place, wrapping and text are set again on every visit, since Detail and the copies use this
    // same label for other texts.
    labelsBoutons_[0]->setGeometry(8, 232, 112, 22);
    labelsBoutons_[0]->setWordWrap(false);
    labelsBoutons_[0]->setText(QStringLiteral("Disque média : "));
    labelsBoutons_[0]->show();
    progressBar1_->hide();
    for (int i : {0, 1, 2}) boutons_[i]->hide();
    for (int i : {1, 2, 3}) labelsBoutons_[i]->hide();
    comboBox1_->setGeometry(124, 232, 260, 22);
    comboBox1_->show();
    PoseBouton(3, QStringLiteral("Actualiser"), Action::ActualiserListeDisques, true, 400, 231, 100);
    // The folder list, once a drive has filled it, with the button of the chosen folder.
    comboBox2_->setVisible(comboBox2_->count() > 0);
    if (comboBox2_->count() == 0) return;
    MontreListeDossiers();
    BoutonInstallation();
}

void TFenetreMaj::MontreListeDossiers() {
    labelsBoutons_[1]->setGeometry(8, 264, 112, 22);
    labelsBoutons_[1]->setWordWrap(false);  // one line: the label served other texts that wrap
    labelsBoutons_[1]->setText(QStringLiteral("Nom du dossier : "));
    labelsBoutons_[1]->show();
    comboBox2_->setGeometry(124, 264, 260, 22);
    comboBox2_->show();
}

// Reached from the button and again from CopieVersMedia when a copy did not go through. The drives
// are read anew, so a key plugged in meanwhile appears.
void TFenetreMaj::AffichePrepareMedia() {
    modeMedia_ = ModeMedia::PrepareMedia;
    page_ = QStringLiteral("MajMedia");  // the steps and the copy's lines keep the page's width
    progressBar1_->hide();
    labelEtape_->setGeometry(8, 200, kLargeur - 16, 18);
    Etape("Copier Kalimbor sur un média (clé USB ...) :", Couleur::Noir);
    check_->Journal("Copier Kalimbor sur un média (clé USB ...) :");
    labelsBoutons_[0]->setGeometry(8, 232, 112, 22);
    labelsBoutons_[0]->setWordWrap(false);
    labelsBoutons_[0]->setText(QStringLiteral("Disque média : "));
    labelsBoutons_[0]->show();
    boutons_[1]->hide();
    labelsBoutons_[1]->hide();
    comboBox1_->clear();
    comboBox1_->setGeometry(124, 232, 260, 22);
    comboBox1_->show();
    comboBox2_->clear();
    comboBox2_->hide();
    Pompe();
    PoseBouton(3, QStringLiteral("Actualiser"), Action::ActualiserListeDisques, true, 400, 231, 100);
    ListeDisques();
    disquesListes_ = true;
    // ListeDisques preselects a drive by code, which sends no activated signal; the folder list
    // must therefore be filled by this call.
    ChoixDossier();
}

void TFenetreMaj::ListeDisques() {
    comboBox1_->clear();
    comboBox1_->addItem(QStringLiteral("Sélectionnez un lecteur :"));
    check_->Journal("Sélectionnez un lecteur :");
    comboBox1_->setCurrentIndex(0);
    // lecteurs_ and genres_ keep the same indexes as the rows of comboBox1_. Row 0 is the prompt,
    // with an empty root; a CD drive is logged but added to none of the three, so they stay in
    // step.
    lecteurs_.assign(1, std::string());
    genres_.assign(1, GenreLecteur::Inconnu);
    const std::vector<Lecteur> lecteurs = services_.lecteurs();
    if (lecteurs.empty()) {
        Message("Impossible de lire les lecteurs presents sur votre ordinateur", "Erreur", Icone::Erreur);
        return;
    }
    for (const Lecteur& l : lecteurs) {
        check_->Journal("Analyse du lecteur " + l.racine);
        check_->Journal("Nom de volume : " + l.nom);
        std::string texte = l.racine + " " + TexteGenreLecteur(l.genre);
        if (!l.nom.empty()) texte += " (" + l.nom + ")";
        check_->Journal("Nom de lecteur : " + texte);
        if (l.genre == GenreLecteur::CdRom) {
            check_->Journal("Ce lecteur n'est pas réinscriptible (lecteur CD ou DVD)");
            continue;
        }
        comboBox1_->addItem(QString::fromStdString(texte));
        lecteurs_.push_back(l.racine);
        genres_.push_back(l.genre);
    }
    // The first removable drive is preselected: with the rows prompt, fixed, removable, removable,
    // index 2 is taken. Without one the prompt stays current.
    if (comboBox1_->currentIndex() == 0)
        for (size_t i = 1; i < genres_.size(); ++i)
            if (genres_[i] == GenreLecteur::Amovible) {
                comboBox1_->setCurrentIndex(static_cast<int>(i));
                break;
            }
}

// Refills the folder list for the current drive. In PrepareMedia the default folder is chosen even
// when it does not exist yet; to update from a medium it must exist, and otherwise the folder
// chooser opens at once.
void TFenetreMaj::ChoixDossier() {
    comboBox2_->clear();
    const int lecteur = comboBox1_->currentIndex();
    if (lecteur < 0) return;
    // Meant for preparing a medium; in the other mode the call to BoutonInstallation at the end
    // gives the button its own role or hides it.
    PoseBouton(0, QStringLiteral("Lancer la copie"), Action::CopieVersMedia, true, 8, 296, 120);
    comboBox2_->addItem(QStringLiteral("Sélectionner un dossier"));
    check_->Journal("Sélectionner un dossier");
    comboBox2_->setCurrentIndex(0);
    // The prompt row names no drive: its folder list offers the browser only.
    if (lecteur > 0 && lecteur < static_cast<int>(lecteurs_.size())) {
        std::string racine = lecteurs_[lecteur];
        // Avoids a doubled separator: "/media/cle" gets one added, "/" is kept, giving
        // /media/cle/Vesperon7.lxd8 and /Vesperon7.lxd8.
        if (racine.empty() || racine.back() != '/') racine += '/';
        const std::string defaut = racine + std::string(kDossierMediaDefaut);
        check_->Journal(defaut);
        comboBox2_->addItem(QString::fromStdString(defaut));
        std::error_code ec;
        if (modeMedia_ == ModeMedia::PrepareMedia || std::filesystem::is_directory(defaut, ec))
            comboBox2_->setCurrentIndex(1);
        if (comboBox2_->currentIndex() == 0 && modeMedia_ == ModeMedia::MajDepuisMedia) {
            const QString choisi = services_.choisitDossier(
                this, QStringLiteral("Sélectionnez le répertoire où se trouve la mise à jour"), QString::fromStdString(racine));
            // A cancelled chooser gives an empty text: the prompt stays current and no
            // installation can be started.
            if (!choisi.isEmpty()) {
                check_->Journal(choisi.toStdString());
                comboBox2_->addItem(choisi);
                comboBox2_->setCurrentIndex(comboBox2_->count() - 1);
            }
        }
    }
    MontreListeDossiers();
    // From now on ComboBox2Select answers; until the list has been filled once it ignores choices.
    dossiersListes_ = true;
    BoutonInstallation();
}

// Offers the installation when a real folder is current. Otherwise the action is cleared as well
// as the button hidden, so nothing remains to be run. The other mode keeps its copy button.
void TFenetreMaj::BoutonInstallation() {
    if (modeMedia_ != ModeMedia::MajDepuisMedia) return;
    if (comboBox2_->currentIndex() < 1) {
        boutons_[0]->hide();
        actionBouton_[0] = Action::Aucune;
        gardeAction_[0] = false;
    } else {
        PoseBouton(0, QStringLiteral("Lancer la mise à jour"), Action::CopieVersDisqueDur, true, 8, 296, 160);
    }
}

// When preparing a medium, going back to the prompt rebuilds the list without a default folder;
// when updating from one, the prompt changes nothing.
void TFenetreMaj::ComboBox1Select() {
    if (!disquesListes_) return;
    if (modeMedia_ == ModeMedia::PrepareMedia) ChoixDossier();
    else if (comboBox1_->currentIndex() > 0) ChoixDossier();
}

// Row 0 is not a folder but the way to the chooser, and it can be picked again to choose another
// one.
void TFenetreMaj::ComboBox2Select() {
    if (!dossiersListes_) return;
    if (comboBox2_->currentIndex() == 0) {
        const QString titre = QStringLiteral("Sélectionnez le répertoire de destination");
        check_->Journal(titre.toStdString());
        const int lecteur = comboBox1_->currentIndex();
        // The chooser opens at the selected drive's root; with no drive selected, the empty text
        // leaves the starting place to the dialog.
        const QString racine = lecteur > 0 && lecteur < static_cast<int>(lecteurs_.size())
                                   ? QString::fromStdString(lecteurs_[lecteur])
                                   : QString();
        const QString choisi = services_.choisitDossier(this, titre, racine);
        if (!choisi.isEmpty()) {
            // A folder already in the list is selected there instead of being added a second time.
            const int deja = comboBox2_->findText(choisi);
            if (deja >= 0) {
                comboBox2_->setCurrentIndex(deja);
            } else {
                comboBox2_->addItem(choisi);
                comboBox2_->setCurrentIndex(comboBox2_->count() - 1);
            }
        }
    }
    // Runs after a cancelled chooser too: row 0 is then still current, and the installation button
    // goes away.
    BoutonInstallation();
}

// Copies the installation to the chosen folder, then shows one of three endings: a medium that
// lacks something, a return to the choice of a medium, or the button that starts Kalimbor.
void TFenetreMaj::CopieVersMedia() {
    // Without a folder the click does nothing, and the button keeps its action for the next one.
    if (comboBox2_->currentIndex() < 1) return;
    if (comboBox1_->currentIndex() < 1 || comboBox1_->currentText().isEmpty()) {
        const std::string m = "Veuillez d'abord sélectionner un disque et un dossier.";
        Message(m, "Avertissement", Icone::Avertissement);
        check_->Journal(m);
        return;
    }
    const std::string dossier = DossierChoisi(comboBox2_);
    comboBox1_->hide();
    comboBox2_->hide();
    CacheBasDePage();
    progressBar1_->setGeometry(8, 296, 300, 17);
    progressBar1_->show();
    labelEtape_->setGeometry(8, 200, kLargeur - 16, 18);
    labelsBoutons_[0]->setGeometry(8, 240, kLargeur - 16, 48);
    labelsBoutons_[0]->show();
    // The namespace is written out because this method's own name hides the free function that
    // does the copy.
    const ResultatCopie r = vesperon::CopieVersMedia(*check_, dossier, services_.espaceLibre(dossier));
    progressBar1_->hide();
    if (r == ResultatCopie::Incomplete) {
        // The end text says what the medium lacks; the copy can be made again, on this medium
        // once room is made, or on another.
        labelEtape_->resize(kLargeur - 16, std::max(18, labelEtape_->heightForWidth(kLargeur - 16)));
        labelsBoutons_[0]->setWordWrap(true);  // the medium page sets it back to one line
        labelsBoutons_[0]->resize(kLargeur - 16, std::max(48, labelsBoutons_[0]->heightForWidth(kLargeur - 16)));
        PoseBouton(0, QStringLiteral("Choisir un média"), Action::PrepareMedia, false, 8,
                   labelsBoutons_[0]->geometry().bottom() + 12, 160);
        return;
    }
    // An ending that is neither complete nor incomplete leads back to the choice, with the drives
    // and folders listed anew.
    if (r != ResultatCopie::Terminee) {
        AffichePrepareMedia();
        return;
    }
    PoseBouton(0, QStringLiteral("Lancer Kalimbor"), Action::LancerKalimbor, false, 8, 296, 120);
}

// Entered from the medium page or straight from the command line. installationMedia_ is cleared
// before the copy and set by InstallationMedia once the checks pass, so afterwards it separates a
// refusal before any file from a failure during the copy.
void TFenetreMaj::CopieVersDisqueDur(const std::string& dossier) {
    if (occupe_) return;
    Occupation occupation(occupe_);
    page_ = QStringLiteral("MajMedia");
    // The choice of the drive and folder stays on screen until the checks pass.
    installationMedia_ = false;
    const ResultatCopie r = vesperon::CopieVersDisqueDur(*check_, dossier, services_.espaceLibre(check_->LitRepInstall()));
    progressBar1_->hide();
    // A restart has been arranged, so no result is laid out on this page.
    if (r == ResultatCopie::Relance) return;
    if (!installationMedia_) {
        // Refused before any file (no folder, no update in it, no room): another folder may be
        // chosen at once, in the lists as they were; from the command line, on the manual page.
        if (modeMedia_ == ModeMedia::MajDepuisMedia && comboBox1_->count() > 0) MontreChoixMedia();
        else AfficheMajDepuisMedia();
        return;
    }
    labelsBoutons_[0]->hide();
    // The result where the step was, the whole width, the button under it.
    labelEtape_->move(8, 200);
    labelEtape_->resize(kLargeur - 16, std::max(24, labelEtape_->heightForWidth(kLargeur - 16)));
    // After a failed installation the text stays alone, with no button to start Kalimbor.
    if (r != ResultatCopie::Terminee) return;
    PoseBouton(0, QStringLiteral("Lancer Kalimbor"), Action::LancerKalimbor, false, 8,
               labelEtape_->geometry().bottom() + 12, 120);
}

// Called back during vesperon::CopieVersDisqueDur, at the point where the choice of a medium can
// no longer be taken back.
void TFenetreMaj::InstallationMedia() {
    installationMedia_ = true;
    // The choice is over: the page shows the step, the bar and the file being copied only.
    comboBox1_->hide();
    comboBox2_->hide();
    for (int i = 0; i < 4; ++i) {
        boutons_[i]->hide();
        labelsBoutons_[i]->hide();
    }
    labelEtape_->setGeometry(8, 200, kLargeur - 16, 18);
    labelEtape_->show();
    progressBar1_->setGeometry(8, 232, 300, 17);
    labelsBoutons_[0]->setGeometry(8, 264, kLargeur - 16, 56);
    labelsBoutons_[0]->setWordWrap(false);
}

// ------------------------------------------------------------------ what the engine shows

void TFenetreMaj::Etape(const std::string& texte, Couleur couleur) {
    // Beside the bar while it runs; on the medium page the label stays above it.
    if (labelEtape_->x() < 16 && progressBar1_->isVisible() && page_ != QLatin1String("MajMedia"))
        labelEtape_->move(progressBar1_->geometry().right() + 16, progressBar1_->y());
    // The bar gone (a verification stopped), its place beside it goes too: back at its left.
    else if (!progressBar1_->isVisible() && labelEtape_->x() == progressBar1_->geometry().right() + 16)
        labelEtape_->move(progressBar1_->x(), progressBar1_->y());
    // Beside a bar at x = 8 and 200 wide, right() is 207, the label stands at 223 and has 535 -
    // 223 - 8 = 304 pixels; at the left margin it has 519.
    const int largeur = kLargeur - labelEtape_->x() - 8;
    labelEtape_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelEtape_->setWordWrap(true);
    labelEtape_->setText(Q(texte));
    // Blue steps are bold too. The font must be set before the height is computed below, as bold
    // text may wrap to one more line.
    Colore(labelEtape_, CouleurDe(couleur), couleur == Couleur::Bleu);
    // As high as its lines need (a failed connection takes four), never cut.
    labelEtape_->resize(largeur, std::max(40, labelEtape_->heightForWidth(largeur)));
    labelEtape_->show();
}

// Shows the text under the step, 40 pixels down, which is the least height Etape gives its label.
// On the medium page the place set by that page is kept, and an empty text hides the label.
void TFenetreMaj::Detail(const std::string& texte) {
    QLabel* l = labelsBoutons_[0];
    if (page_ != QLatin1String("MajMedia") && progressBar1_->isVisible())
        l->setGeometry(labelEtape_->x(), labelEtape_->y() + 40, kLargeur - labelEtape_->x() - 8, 40);
    l->setText(Q(texte));
    l->setVisible(!texte.empty());
}

// A negative maximum hides the bar; otherwise position and maximum are byte counts.
void TFenetreMaj::Barre(int64_t position, int64_t maximum) {
    if (maximum < 0) {
        progressBar1_->hide();
        return;
    }
    // Qt's bar takes an int, so both values are divided by 1024 until the maximum fits: 3221225472
    // bytes, beyond 2147483647, become 3145728 steps.
    echelle_ = 1;
    while (maximum / echelle_ > INT_MAX) echelle_ *= 1024;
    // Falls back to the home page's place when the bar has not been given a usable size.
    if (progressBar1_->geometry().isEmpty() || progressBar1_->width() < 20) progressBar1_->setGeometry(8, 200, 200, 17);
    progressBar1_->setMaximum(static_cast<int>(maximum / echelle_));
    // Held to the maximum, since QProgressBar ignores a value outside its range and the bar would
    // stop moving.
    progressBar1_->setValue(static_cast<int>(std::min(position, maximum) / echelle_));
    progressBar1_->show();
}

// The second bar exists just while a total is shown: made on the first call, deleted on a negative
// maximum. Deleting a null pointer does nothing, so a repeated end is harmless.
void TFenetreMaj::BarreTotale(int64_t position, int64_t maximum) {
    if (maximum < 0) {
        delete barreTotale_;
        barreTotale_ = nullptr;
        return;
    }
    if (barreTotale_ == nullptr) {
        barreTotale_ = new QProgressBar(panel1_);
        barreTotale_->setObjectName(QStringLiteral("BarreTotale"));
        barreTotale_->setTextVisible(false);
        barreTotale_->setStyleSheet(QStringLiteral(
            "QProgressBar { background: white; border: none; } QProgressBar::chunk { background: rgb(128,0,128); }"));
        // Taken when the bar is made: a file bar at y = 200 and 17 high has its bottom at 216,
        // which puts this one at 220. It does not follow a later move of the file bar.
        const QRect b = progressBar1_->geometry();
        barreTotale_->setGeometry(b.x(), b.bottom() + 4, b.width(), 8);  // just under the file bar
        barreTotale_->show();
    }
    int64_t echelle = 1;
    while (maximum / echelle > INT_MAX) echelle *= 1024;
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 turns into a busy
    // indicator.
    barreTotale_->setMaximum(static_cast<int>(std::max<int64_t>(1, maximum / echelle)));
    barreTotale_->setValue(static_cast<int>(std::min(position, maximum) / echelle));
}

// While rows are verified the first button stops the work and the next two lose their actions, so
// nothing of the previous result page can be started.
void TFenetreMaj::Verification(bool enCours) {
    if (enCours) {
        const QRect b = progressBar1_->geometry();
        PoseBouton(0, QStringLiteral("Arrêter la vérification"), Action::ArreterVerif, false, b.x(), b.y() + 40,
                   b.width());
        for (int i : {1, 2}) {
            boutons_[i]->hide();
            labelsBoutons_[i]->hide();
            actionBouton_[i] = Action::Aucune;
        }
    } else {
        boutons_[0]->hide();
        actionBouton_[0] = Action::Aucune;
        labelsBoutons_[0]->hide();
        // Comes last, once the button is hidden and its action cleared: the object's construction
        // alone drops the clicks still waiting.
        const OubliSaisie oubli;
    }
}

// The button shows for a waiting request or a running download; the menu entries follow the
// request alone. raise() puts it above the other children of the panel that may cover the same
// corner.
void TFenetreMaj::MontreAnnulation() {
    boutonAnnuler_->setVisible(attente_ || telechargement_);
    boutonAnnuler_->raise();
    for (QAction* a : actionsMenu_) a->setEnabled(!attente_);
}

// Between two files no request waits and attente_ is false; telechargement_ keeps the cancel
// button on screen through those gaps.
void TFenetreMaj::Telechargement(bool enCours) {
    telechargement_ = enCours;
    MontreAnnulation();
    boutonMajAuto_->setEnabled(!enCours);
    if (enCours) {
        boutons_[0]->hide();
        boutons_[1]->hide();
        labelsBoutons_[1]->hide();
    } else {
        // Drops the clicks left from the download, such as a second one on Annuler, before the
        // result page puts its buttons there.
        const OubliSaisie oubli;
    }
}

void TFenetreMaj::Message(const std::string& texte, const std::string& titre, Icone icone) {
    using plateforme::qt::IconeMessage;
    const IconeMessage i = icone == Icone::Information     ? IconeMessage::Information
                           : icone == Icone::Avertissement ? IconeMessage::Avertissement
                           : icone == Icone::Erreur        ? IconeMessage::Erreur
                                                           : IconeMessage::Aucune;
    // A box would hold the flow until somebody answered, and with it the close that waits for the
    // flow's end. The text goes to the log instead.
    if (fermeture_) {
        // Closing: the flow ends without waiting for anybody.
        if (check_) check_->Journal("Message non affiché (fermeture) : " + texte);
        return;
    }
    // Nothing can be cancelled while a box waits: the button does not stay behind it.
    boutonAnnuler_->hide();
    // Over the window once it is shown; before (a log that cannot be written at start), in the
    // middle of the screen rather than at its top left, over a window that is not there.
    QWidget* parent = isVisible() ? this : nullptr;
    // A message with neither title nor icon takes the plain form; anything else gets the box with
    // its title and icon.
    if (titre.empty() && icone == Icone::Aucune) plateforme::qt::AfficheMessage(parent, Q(texte));
    else plateforme::qt::BoiteMessage(parent, Q(texte), Q(titre), i);
    // Brings the cancel button back if a request or a download still goes on behind the closed
    // box.
    MontreAnnulation();
}

// Lets the window repaint and answer in the middle of a flow. Slots can therefore be entered while
// one is on the stack, which is what the occupe_ tests are for.
void TFenetreMaj::Pompe() { QCoreApplication::processEvents(); }

// Remembers a successful start of the tool's new copy, so that closeEvent does not delete the file
// that is being run.
bool TFenetreMaj::Demarre(const std::string& programme, const std::vector<std::string>& arguments) {
    const bool ok = plateforme::DemarreProgramme(programme, arguments);
    if (ok && NomDeFichier(programme) == kNouvelOutil) copieLancee_ = true;
    return ok;
}

// finDemandee_ lets closeEvent accept the close even if a flow's flag is still set. The zero timer
// delays the close until control is back in the event loop, so the calling method finishes first.
void TFenetreMaj::Quitte() {
    finDemandee_ = true;
    QTimer::singleShot(0, this, [this] { close(); });
}

// A close asked by the user during a flow is refused and tried again later; a close through
// Quitte, or with no flow running, cleans up the tool's copies and goes through.
void TFenetreMaj::closeEvent(QCloseEvent* evenement) {
    // Closed by the user in the middle of a flow: the transfer is cancelled (its temporary file
    // removed) and the window closes once the flow has ended, never in its middle.
    if (occupe_ && !finDemandee_) {
        evenement->ignore();
        // The timer below brings the window back here several times while the flow unwinds;
        // fermeture_ keeps the log line and the abandon to the first time.
        if (!fermeture_) {
            fermeture_ = true;
            check_->Journal("Fermeture demandée pendant une opération : annulation.");
            check_->Abandonne();
        }
        // Each refused close plans the next one 50 ms later, until the flow has cleared occupe_
        // and the close is accepted.
        QTimer::singleShot(50, this, [this] { close(); });
        return;
    }
    check_->Journal("Suppression de _Vesperon7.exe");
    // The copy this run has just started is about to take the tool's place: leave it alone.
    if (!copieLancee_) {
        // Removes a copy left in the install folder by an earlier replacement; when there is none,
        // unlink fails without effect.
        const std::string copie = check_->LitRepInstall() + "/" + std::string(kNouvelOutil);
        ::unlink(copie.c_str());
    }
    // Started from a medium through a checked private copy: that copy goes with this run.
    SupprimeCopieOutil(check_->CheminProgramme);
    evenement->accept();
}

// ------------------------------------------------------------------ menu

void TFenetreMaj::Diagnostic1Click() {
    TFenetreDiagnostic d(*check_, this);
    d.exec();
}

void TFenetreMaj::Historiquedesmodifications1Click() {
    TFenetreHistorique h(check_->LitRepInstall(), this);
    h.exec();
}

void TFenetreMaj::Apropos1Click() {
    TAProposMaj a(this, AdresseSite(AdresseServeur(FichierReglages(check_->LitRepInstall()))));
    a.exec();
}

// close() during a flow takes the waiting path of closeEvent. Quitte would set finDemandee_ first,
// and closeEvent would then accept the close in the middle of the flow.
void TFenetreMaj::Quitter1Click() {
    check_->Journal("Fin du programme");
    // In the middle of a flow, as the close box: the flow stops, then the window closes.
    if (occupe_) close();
    else Quitte();
}

}  // namespace vesperon
