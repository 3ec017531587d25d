// The word search as its users see it, driven through its named controls on the default data.
#include <QAbstractScrollArea>
#include <QBackingStore>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QFontInfo>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <QToolButton>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <fstream>

#include "ormaquine/recherche/demarrage.h"
#include "ormaquine/recherche/fenetres/a_propos.h"
#include "ormaquine/recherche/fenetres/configuration_impression.h"
#include "ormaquine/recherche/fenetres/en_cours.h"
#include "ormaquine/recherche/fenetres/fenetre.h"
#include "ormaquine/recherche/fenetres/grille.h"
#include "ormaquine/recherche/fenetres/options.h"
#include "ormaquine/recherche/fenetres/ormaquine.h"
#include "ormaquine/recherche/fenetres/selecteurs.h"
#include "ormaquine/listes/dico.h"
#include "ormaquine/listes/requete.h"
#include "plateforme/fichiers.h"
#include "plateforme/ini.h"
#include "plateforme/mutex.h"
#include "plateforme/qt/demarrage.h"
#include "plateforme/qt/impression.h"
#include "tests/plateforme/fichier_illisible.h"
#include "tests/plateforme/echec_ecriture.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/textes.h"
#include "outils/fenetres/dictionnaire.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/plateforme/processus_enregistres.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "plateforme/qt/places.h"
#include "tests/plateforme/qt/dialogues_essai.h"
#include "tests/ormaquine/recherche/fenetres/fenetres_ouvertes.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "tests/plateforme/qt/fenetre_posee.h"
#include "tests/plateforme/qt/textes_coupes.h"

// QStrings in the messages of failed checks.
inline std::ostream& operator<<(std::ostream& o, const QString& s) { return o << s.toStdString(); }

namespace {

// The program's windows, found through Qt as a person finds them: the program keeps no
// pointer to them that a test could read.
using essais_ormaquine::Principale;
using essais_ormaquine::EnCours;
using essais_ormaquine::Options;
using essais_ormaquine::ConfImp;
using essais_ormaquine::Splash;
using essais_ormaquine::Selecteur;

namespace fs = std::filesystem;

std::string Installation() {
    const char* d = std::getenv("KB_REP_INSTALL");
    return d != nullptr ? std::string(d) : std::string();
}

void Capture(QWidget* w, const QString& nom) {
    const QString dossier = QStringLiteral(KB_CAPTURES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(w->grab().save(dossier + "/" + nom + ".png")) << nom.toStdString();
}

template <class W>
W* Controle(QObject* parent, const char* nom) {
    W* w = parent->findChild<W*>(QString::fromLatin1(nom));
    EXPECT_NE(w, nullptr) << nom;
    return w;
}

QString U(const char* t) { return QString::fromUtf8(t); }

// A run in a folder of its own (the settings file is written to the current folder), with a
// registry that names the default data as the install folder.
class Ormaquine : public ::testing::Test {
protected:
    void SetUp() override {
        essais_qt::Application();
        if (Installation().empty()) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini");
        dossier_ = fs::temp_directory_path() / ("ormaquine_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dossier_);
        fs::create_directories(dossier_);
        courant_ = std::make_unique<essais_qt::DossierCourant>(dossier_.string());
        EcritRegistre(Installation());
        // The named locks live in the run-time folder: one of the test's own, so that the
        // tests running beside it (and the suite's programs) do not see them.
        if (const char* x = std::getenv("XDG_RUNTIME_DIR")) executionAvant_ = x;
        ::setenv("XDG_RUNTIME_DIR", dossier_.c_str(), 1);
    }
    void TearDown() override {
        LibereFormulaires();
        courant_.reset();
        if (!dossier_.empty()) fs::remove_all(dossier_);
        ::unsetenv("KB_REGISTRE");
        if (executionAvant_) ::setenv("XDG_RUNTIME_DIR", executionAvant_->c_str(), 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
    }
    std::optional<std::string> executionAvant_;
    void EcritRegistre(const std::string& installation) {
        const std::string chemin = (dossier_ / "registre.ini").string();
        std::ofstream f(chemin, std::ios::binary);
        f << "[SOFTWARE\\Vrel\\Kalimbor7.LXD8]\r\n";
        if (!installation.empty()) f << "RepInstall=" << installation << "\r\n";
        ::setenv("KB_REGISTRE", chemin.c_str(), 1);
    }
    void Demarre() {
        ASSERT_TRUE(CreeFormulaires()) << "démarrage";
        ASSERT_NE(Principale(), nullptr);
        // The menu's shortcuts work in the active window only.
        Principale()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Principale(), 30000));
        // The player clicks in the word field of the start tab.
        if (Principale()->OngletActif() == TFenetre::kOngletRapide)
            QTest::mouseClick(Principale()->OngletRapide()->EditRapideMot, Qt::LeftButton, {}, Principale()->OngletRapide()->EditRapideMot->rect().center());
    }
    // A query typed in the expert memo and run.
    void Lance(const char* texte) {
        Principale()->OngletExpert()->MemoRequete->setPlainText(U(texte));
        Principale()->OngletExpert()->BoutonLancerRequete->click();
    }
    void Rapide(const char* mot, int bouton) {
        Principale()->OngletRapide()->EditRapideMot->setText(U(mot));
        Principale()->OngletRapide()->BoutonsRapides[static_cast<size_t>(bouton)]->click();
    }

    // As a person does: keys to the widget that has the focus, clicks on visible widgets.
    // The widget a person's keys reach: the focus of the window last clicked (the offscreen
    // platform does not always give the activation back to a window when another one hides),
    // else the application's focus. The window is brought forward first, as the person's click
    // did, so that the menus' shortcuts see it.
    static inline QPointer<QWidget> dernierClic_;
    static QWidget* Focus() {
        QWidget* w = nullptr;
        if (dernierClic_ != nullptr && dernierClic_->window()->isVisible()) w = dernierClic_->window()->focusWidget();
        if (w == nullptr) w = QApplication::focusWidget();
        if (w == nullptr && QApplication::activeWindow() != nullptr) w = QApplication::activeWindow()->focusWidget();
        EXPECT_NE(w, nullptr) << "aucun contrôle n'a le clavier";
        if (w != nullptr) AuPremierPlan(w->window());
        return w;
    }
    // A window brought forward and given the keyboard, as the window manager does on a click.
    static void AuPremierPlan(QWidget* fenetre) {
        if (fenetre->isActiveWindow() && QGuiApplication::focusWindow() == fenetre->windowHandle()) return;
        fenetre->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([fenetre] {
            return fenetre->isActiveWindow() && QGuiApplication::focusWindow() == fenetre->windowHandle();
        }, 30000)) << fenetre->objectName().toStdString() << " actif " << fenetre->isActiveWindow() << " focus "
            << (QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->objectName().toStdString() : "aucune")
            << " " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "-");
    }
    static void Tape(const QString& texte) {
        for (const QChar c : texte) {
            QWidget* w = Focus();
            if (w == nullptr) return;
            if (c == '\n') QTest::keyClick(w, Qt::Key_Return);
            else if (c == '\t') QTest::keyClick(w, Qt::Key_Tab);
            else if (c.unicode() > 127) {
                // An accented letter, as a French keyboard gives it: its key and its text.
                const auto touche = static_cast<Qt::Key>(c.toUpper().unicode());
                QTest::sendKeyEvent(QTest::Press, w, touche, QString(c), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, w, touche, QString(c), Qt::NoModifier);
            } else QTest::keyClicks(w, QString(c));
        }
    }
    static void Touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        if (QWidget* w = Focus()) QTest::keyClick(w, k, m);
    }
    // A click in the middle of a widget; on a check box or a radio button, on its mark.
    static void Clic(QWidget* w, QPoint ou = QPoint(-1, -1)) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName();
        // In a scrolled area the click lands on its viewport.
        if (auto* zone = qobject_cast<QAbstractScrollArea*>(w)) w = zone->viewport();
        // A click on a window that does not have the keyboard brings it forward first.
        AuPremierPlan(w->window());
        if (ou.x() < 0)
            ou = qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr
                     ? QPoint(8, w->height() / 2)
                     : w->rect().center();
        dernierClic_ = w;
        QTest::mouseClick(w, Qt::LeftButton, {}, ou);
    }
    // A click on an item of a list.
    static void ClicItem(QListWidget* l, int ligne) {
        l->scrollToItem(l->item(ligne));
        Clic(l->viewport(), l->visualItemRect(l->item(ligne)).center());
    }
    // A field clicked, emptied and typed in.
    static void Saisit(QLineEdit* champ, const QString& texte) {
        Clic(champ);
        ASSERT_EQ(Focus(), champ) << champ->objectName();
        Touche(Qt::Key_A, Qt::ControlModifier);
        Touche(Qt::Key_Delete);
        Tape(texte);
    }
    // An item of a drop-down list: the list opened by a click, the item reached by the arrows.
    static void Choisit(QComboBox* c, int index) {
        Clic(c);
        QWidget* liste = QApplication::activePopupWidget();
        ASSERT_NE(liste, nullptr) << c->objectName();
        QWidget* vue = liste->focusWidget() != nullptr ? liste->focusWidget() : liste;
        const int depuis = c->currentIndex() < 0 ? 0 : c->currentIndex();
        for (int i = depuis; i < index; ++i) QTest::keyClick(vue, Qt::Key_Down);
        for (int i = depuis; i > index; --i) QTest::keyClick(vue, Qt::Key_Up);
        QTest::keyClick(vue, Qt::Key_Return);
        EXPECT_EQ(c->currentIndex(), index) << c->objectName();
    }
    // The expert memo's whole text replaced by typing, then the run button clicked.
    void LanceEnExpert(const QString& texte) {
        Principale()->ActiveOnglet(TFenetre::kOngletRequete);
        Clic(Principale()->OngletExpert()->MemoRequete);
        Touche(Qt::Key_A, Qt::ControlModifier);
        Touche(Qt::Key_Delete);
        Tape(texte);
        Clic(Principale()->OngletExpert()->BoutonLancerRequete);
    }
    // An install folder of the test's own over the default data (files the program writes, such
    // as its query folder, stay in the test's folder).
    std::string InstallationCopiee() {
        const fs::path copie = dossier_ / "installation";
        for (const auto& d : fs::directory_iterator(fs::path(Installation()))) {
            if (!d.is_directory()) continue;
            fs::create_directories(copie / d.path().filename());
            for (const auto& e : fs::directory_iterator(d.path()))
                fs::create_symlink(e.path(), copie / d.path().filename() / e.path().filename());
        }
        EcritRegistre(copie.string());
        return copie.string();
    }
    // `action` once the modal window `fenetre` is open (the events turned meanwhile, bringing a
    // window forward for instance, do not run it early).
    static void PendantModalDe(QWidget* fenetre, std::function<void()> action) {
        auto relance = std::make_shared<std::function<void()>>();
        *relance = [fenetre, action, relance] {
            if (Principale() == nullptr) return;
            if (fenetre->isVisible() && QApplication::activeModalWidget() == fenetre) {
                action();
                *relance = nullptr;
                return;
            }
            QTimer::singleShot(0, *relance);
        };
        QTimer::singleShot(0, *relance);
    }
    // While the next run tests words, `action` runs once from the run's own event processing
    // (no timing involved: zero timers fire at every turn of the loop until the run is under way).
    static void PendantLaRecherche(std::function<void()> action) {
        auto relance = std::make_shared<std::function<void()>>();
        *relance = [action, relance] {
            if (Principale() == nullptr) return;
            if (Principale()->Recherche() != nullptr && Principale()->Recherche()->RechercheEnCours()) {
                action();
                *relance = nullptr;  // the cycle ends
                return;
            }
            QTimer::singleShot(0, *relance);
        };
        QTimer::singleShot(0, *relance);
    }
    // `action` at the step of a run whose state line (in the progress window) reads `etape`, from
    // the events that the run lets through there.
    static void PendantLEtape(const char* etape, std::function<void()> action) {
        auto relance = std::make_shared<std::function<void()>>();
        *relance = [texte = U(etape), action, relance] {
            if (Principale() == nullptr) return;
            const QLabel* l = EnCours() != nullptr ? EnCours()->findChild<QLabel*>("LabelEtapeRecherche") : nullptr;
            if (l != nullptr && EnCours()->isVisible() && l->text() == texte) {
                action();
                *relance = nullptr;  // the cycle ends
                return;
            }
            QTimer::singleShot(0, *relance);
        };
        QTimer::singleShot(0, *relance);
    }
    static QString Cellule(int ligne, int colonne) {
        return Principale()->Grille()->model()->index(ligne, colonne).data().toString();
    }

    essais_qt::MessagesEnregistres messages_;
    essais_qt::SonsEnregistres sons_;
    fs::path dossier_;
    std::unique_ptr<essais_qt::DossierCourant> courant_;
};

TEST_F(Ormaquine, DemarreSurLesDonneesParDefaut) {
    Demarre();
    EXPECT_TRUE(Principale()->isVisible());
    EXPECT_EQ(Principale()->windowTitle(), U("Ormaquine 7 LXD 8"));
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletRapide);
    EXPECT_EQ(Splash(), nullptr);
    EXPECT_TRUE(Principale()->OngletRapide()->BoutonsRapides[0]->font().bold());
    EXPECT_TRUE(Principale()->OngletRapide()->BoutonsRapides[0]->isDefault());
    EXPECT_EQ(Principale()->OngletRapide()->BoutonsRapides[0]->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    EXPECT_FALSE(Principale()->OngletRapide()->BoutonsRapides[1]->font().bold());
    // The window's texts are in Arial, or in the face the font system gives in its place.
    QFont arial("Arial");
    arial.setPixelSize(15);
    EXPECT_EQ(QFontInfo(Principale()->font()).family(), QFontInfo(arial).family());
    EXPECT_EQ(Principale()->font().pixelSize(), 15);
    EXPECT_EQ(Principale()->findChild<QWidget*>("OngletRecherche")->palette().color(QPalette::Window), QColor(162, 180, 220));
    EXPECT_TRUE(Principale()->findChild<QWidget*>("OngletRecherche")->autoFillBackground());
    EXPECT_FALSE(Principale()->OngletRapide()->RichEditRoleBouton->toPlainText().isEmpty());
    EXPECT_FALSE(Principale()->Browser->toPlainText().isEmpty());
    EXPECT_TRUE(messages_.demandes.empty());
    // At left 100, top 50 (the offscreen platform may move the frame by its border).
    EXPECT_NEAR(Principale()->pos().x(), 100, 4);
    EXPECT_NEAR(Principale()->pos().y(), 50, 4);
    EXPECT_TRUE(Principale()->OngletFormulaire()->ModeSimple);
    // A first run writes the whole settings file.
    EXPECT_TRUE(fs::exists(dossier_ / "Ormaquine.ini"));
    Capture(Principale(), "onglet_rapide_vide");
}

// What a function sees of the main window's first showing and first frame.
class PremiersEvenements : public QObject {
public:
    std::function<void()> auShow, aLaPremiereImage;
    bool splashPeint = false;  // the splash has painted its picture
    PremiersEvenements() { qApp->installEventFilter(this); }
    ~PremiersEvenements() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && qobject_cast<TFenetreSplash*>(o) != nullptr) splashPeint = true;
        if (qobject_cast<TFenetre*>(o) == nullptr) return false;
        if (e->type() == QEvent::Show && auShow) std::exchange(auShow, nullptr)();
        if (e->type() == QEvent::Paint && aLaPremiereImage) std::exchange(aLaPremiereImage, nullptr)();
        return false;
    }
};

bool ListeChargee() { return Principale()->Recherche() != nullptr && Principale()->Recherche()->DicoCourant() != nullptr; }

// The window draws its first frame before the word list is read, its picture prepared on a thread
// while it is shown; a word typed and entered at once, before the list is there, is answered from
// the whole list.
TEST_F(Ormaquine, LaListeSeChargeApresLaPremiereImage) {
    {
        PremiersEvenements premiers;
        std::optional<bool> chargeeALaPremiereImage;
        bool splashALaPremiereImage = false;
        QString roleALaPremiereImage, faceDuSplash;
        const int filsDuPool = QThreadPool::globalInstance()->maxThreadCount();
        int filsALaPremiereImage = 0;
        premiers.aLaPremiereImage = [&] {
            chargeeALaPremiereImage = ListeChargee();
            filsALaPremiereImage = QThreadPool::globalInstance()->maxThreadCount();
            // Shown, painted and handed to the display before the window's first frame.
            splashALaPremiereImage = Splash() != nullptr && Splash()->windowHandle() != nullptr &&
                                     Splash()->windowHandle()->isExposed() && premiers.splashPeint;
            if (Splash() != nullptr) faceDuSplash = Splash()->LabSplash->font().family();
            roleALaPremiereImage = Principale()->OngletRapide()->RichEditRoleBouton->toPlainText();
        };
        ASSERT_TRUE(CreeFormulaires());
        ASSERT_TRUE(chargeeALaPremiereImage.has_value());
        EXPECT_FALSE(*chargeeALaPremiereImage);
        // The first frame shows the role of the highlighted button, the whole of it.
        EXPECT_FALSE(roleALaPremiereImage.isEmpty());
        EXPECT_EQ(roleALaPremiereImage, Principale()->OngletRapide()->RichEditRoleBouton->toPlainText());
        // The splash names the list while it loads, then goes. Its texts are in the window's face.
        EXPECT_TRUE(splashALaPremiereImage);
        EXPECT_EQ(faceDuSplash, Principale()->font().family());
        EXPECT_EQ(Splash(), nullptr);
        EXPECT_TRUE(ListeChargee());
        // Its picture, prepared on a thread while the window was shown, is the whole window at its
        // size.
        Principale()->repaint();
        QPaintDevice* support = Principale()->backingStore()->paintDevice();
        ASSERT_EQ(support->devType(), QInternal::Image);
        const auto* image = static_cast<const QImage*>(support);
        EXPECT_EQ(image->size(), Principale()->size() * image->devicePixelRatio());
        EXPECT_EQ(image->copy(QRect(QPoint(), Principale()->size())), Principale()->grab().toImage().convertToFormat(image->format()));
        // The start draws with one helper thread for the raster engine's fills; the pool then
        // gets its size back.
        EXPECT_EQ(filsALaPremiereImage, 1);
        EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), filsDuPool);
    }
    LibereFormulaires();

    PremiersEvenements premiers;
    std::optional<bool> chargeeALaFrappe;
    premiers.auShow = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* champ = Principale()->focusWidget();
            ASSERT_EQ(champ, Principale()->OngletRapide()->EditRapideMot);
            chargeeALaFrappe = ListeChargee();
            QTest::keyClicks(champ, QStringLiteral("ruinerai"));
            QTest::keyClick(champ, Qt::Key_Return);
        });
    };
    ASSERT_TRUE(CreeFormulaires());
    ASSERT_TRUE(chargeeALaFrappe.has_value());
    EXPECT_FALSE(*chargeeALaFrappe);
    EXPECT_TRUE(Principale()->OngletRapide()->LabelNbReponsesRapide->text().startsWith(U("Anagrammes de RUINERAI : 4 r")))
        << Principale()->OngletRapide()->LabelNbReponsesRapide->text();
    EXPECT_TRUE(Principale()->OngletRapide()->MemoRapide->Texte().split('\n').contains("URINAIRE")) << Principale()->OngletRapide()->MemoRapide->Texte();
    // The answers keep their definitions: the list was not read again under them.
    EXPECT_EQ(Principale()->Recherche()->DicoCourant()->NumerosDefinitionsReponses.size(), 4 * Principale()->OrdreReponses().size());
    EXPECT_TRUE(messages_.demandes.empty());
}

// The start as the program's main() runs it: the start preparation's thread (the font
// configuration, the picture modules) at work beside the window's construction, the picture
// prepared on a thread and the raster engine's one helper; then a word typed and entered is
// answered from the whole list and the answers drawn with the thread pool at its full size again.
// The thread reads the environment: as in main(), where the environment is settled before it
// starts, it starts after the test's own settings and ends before they are put back.
class OrmaquineCommeSonProgramme : public Ormaquine {
protected:
    void SetUp() override {
        Ormaquine::SetUp();
        preparation_.emplace();
    }
    void TearDown() override {
        preparation_.reset();
        Ormaquine::TearDown();
    }
    std::optional<plateforme::qt::PreparationDemarrage> preparation_;
};

TEST_F(OrmaquineCommeSonProgramme, DemarreEtRepondALaFrappe) {
    Demarre();
    EXPECT_TRUE(messages_.demandes.empty());
    ASSERT_TRUE(ListeChargee());
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), QThread::idealThreadCount());
    Saisit(Principale()->OngletRapide()->EditRapideMot, QStringLiteral("ruinerai"));
    Touche(Qt::Key_Return);
    EXPECT_TRUE(Principale()->OngletRapide()->LabelNbReponsesRapide->text().startsWith(U("Anagrammes de RUINERAI : 4 r")))
        << Principale()->OngletRapide()->LabelNbReponsesRapide->text();
    Principale()->ActiveOnglet(TFenetre::kOngletReponses);
    Principale()->resize(1100, 800);
    const QImage image = Principale()->grab().toImage();
    EXPECT_EQ(image.size(), QSize(1100, 800) * image.devicePixelRatio());
    EXPECT_EQ(Principale()->Grille()->model()->rowCount(), 4);
}

// The tabs that the start tab hides and the secondary windows are built after the first frame;
// a click on a hidden tab before that frame finds it whole. A start on the search form shows it
// whole in that first frame, its mode and its summary taken from the settings file.
TEST_F(Ormaquine, OngletsCachesConstruitsApresLaPremiereImage) {
    {
        PremiersEvenements premiers;
        std::optional<bool> rienAvantLeClic;
        premiers.auShow = [&] {
            QTimer::singleShot(0, [&] {
                rienAvantLeClic = Principale()->OngletFormulaire()->EditLO == nullptr && Options() == nullptr && EnCours() == nullptr &&
                                  !ListeChargee();
                QTabBar* onglets = Principale()->PageControl1->tabBar();
                QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(TFenetre::kOngletRecherche).center());
            });
        };
        ASSERT_TRUE(CreeFormulaires());
        ASSERT_TRUE(rienAvantLeClic.has_value());
        EXPECT_TRUE(*rienAvantLeClic);
        EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletRecherche);
        ASSERT_NE(Principale()->OngletFormulaire()->EditLO, nullptr);
        EXPECT_TRUE(Principale()->OngletFormulaire()->EditLO->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Principale()->OngletFormulaire()->EditLO);
        EXPECT_FALSE(Principale()->OngletFormulaire()->Recapitulatif->toPlainText().isEmpty());
        EXPECT_NE(Options(), nullptr);
        EXPECT_NE(ConfImp(), nullptr);
        EXPECT_NE(EnCours(), nullptr);
        EXPECT_TRUE(ListeChargee());
    }
    LibereFormulaires();

    {
        plateforme::FichierIni ini("Ormaquine.ini");
        ini.EcritChaine("G\xE9n\xE9ral", "OngletDefaut", "Recherche");
        ini.EcritChaine("Recherche", "ModeD\xE9""faut", "Avanc\xE9");
        ASSERT_TRUE(ini.Enregistre());
    }
    PremiersEvenements premiers;
    QString resume, mode;
    bool formulaireVisible = false;
    premiers.aLaPremiereImage = [&] {
        formulaireVisible = Principale()->OngletFormulaire()->EditLO != nullptr && Principale()->OngletFormulaire()->EditLO->isVisible();
        if (Principale()->OngletFormulaire()->Recapitulatif != nullptr) resume = Principale()->OngletFormulaire()->Recapitulatif->toPlainText();
        if (Principale()->OngletFormulaire()->BoutonMode != nullptr) mode = Principale()->OngletFormulaire()->BoutonMode->text();
    };
    ASSERT_TRUE(CreeFormulaires());
    EXPECT_TRUE(formulaireVisible);
    EXPECT_EQ(mode, U("<< Retour au Mode Simple"));
    EXPECT_FALSE(resume.isEmpty());
    // The summary drawn first is the one the complete window shows.
    EXPECT_EQ(resume, Principale()->OngletFormulaire()->Recapitulatif->toPlainText());
    EXPECT_TRUE(messages_.demandes.empty());
}

TEST_F(Ormaquine, SansInstallationNiGrapheLeProgrammeSArrete) {
    EcritRegistre("");
    EXPECT_FALSE(CreeFormulaires());
    ASSERT_EQ(messages_.demandes.size(), 1u);
    EXPECT_EQ(messages_.demandes[0].texte, U(ormaquine::recherche::kMessageSansInstallation));
    EXPECT_EQ(Principale(), nullptr);

    // An install folder whose second graph is damaged is refused with a message, not walked.
    const fs::path copie = dossier_ / "installation";
    fs::create_directories(copie / "Razuvir");
    for (const auto& e : fs::directory_iterator(fs::path(Installation()) / "Razuvir"))
        fs::create_symlink(e.path(), copie / "Razuvir" / e.path().filename());
    fs::remove(copie / "Razuvir" / "Razuvir.021");
    std::ofstream(copie / "Razuvir" / "Razuvir.021", std::ios::binary) << "abcd";
    EcritRegistre(copie.string());
    messages_.demandes.clear();
    EXPECT_FALSE(CreeFormulaires());
    ASSERT_EQ(messages_.demandes.size(), 1u);
    EXPECT_TRUE(messages_.demandes[0].texte.contains(U("endommagé"))) << messages_.demandes[0].texte;
}

// The registry's file is there but cannot be read (a folder or a named pipe of that name): the
// start says so, naming the file and why, not that the install folder is missing from the
// registry (reinstalling would not mend it); the program ends as without the folder, and the
// file is left as it stands.
TEST_F(Ormaquine, RegistreIllisibleDitAuDemarrage) {
    const std::string registre = (dossier_ / "registre.ini").string();
    for (const essais::FichierIllisible& c : essais::kFichiersIllisibles) {
        SCOPED_TRACE(c.quoi);
        ASSERT_TRUE(essais::PoseFichierIllisible(registre, c));
        messages_.demandes.clear();
        EXPECT_FALSE(CreeFormulaires());
        ASSERT_EQ(messages_.demandes.size(), 1u);
        EXPECT_EQ(messages_.demandes[0].texte, QString::fromStdString("Le fichier du registre « " + registre +
                                                                      " » n'a pas pu être lu : " + c.raison + "."));
        EXPECT_EQ(messages_.demandes[0].titre, U("Erreur"));
        EXPECT_EQ(messages_.demandes[0].icone, plateforme::qt::IconeMessage::Erreur);
        EXPECT_EQ(Principale(), nullptr);
        EXPECT_EQ(fs::is_fifo(registre), c.tube);
        EXPECT_EQ(fs::is_directory(registre), !c.tube);
    }
}

// A side file of the list cut short (the definition numbers): the start tells which file it left
// out, and the program runs on the list without it.
TEST_F(Ormaquine, FichierAnnexeEndommageDitAuDemarrage) {
    const fs::path copie = InstallationCopiee();
    const fs::path numeros = copie / "Razuvir" / "Razuvir.004";
    const auto octets = plateforme::LitFichier(fs::canonical(numeros).string());
    ASSERT_TRUE(octets && octets->size() > 1000);
    fs::remove(numeros);
    std::ofstream(numeros, std::ios::binary).write(reinterpret_cast<const char*>(octets->data()), 1000);
    Demarre();
    ASSERT_EQ(messages_.demandes.size(), 1u);
    EXPECT_EQ(messages_.demandes[0].titre, U("Attention"));
    EXPECT_TRUE(messages_.demandes[0].texte.contains(U("Razuvir.004 est endommagé"))) << messages_.demandes[0].texte;
    EXPECT_TRUE(Principale()->isVisible());
    Tape("aimer");
    Touche(Qt::Key_Return);
    EXPECT_FALSE(Principale()->OrdreReponses().empty());
    EXPECT_EQ(messages_.demandes.size(), 1u);
}

// The second graph that cannot be used stops the start with one plain sentence naming it: a
// damaged one with its fault, a folder bearing its name as such (not "missing"), a named pipe as
// such. A named pipe in the list's place, or in a side file's, is never opened (the start would
// wait in its open for a writer that never comes): the list's is told as the list that cannot be
// loaded; a side file's, or a folder in its place, is left out and told, and the list serves
// without it.
TEST_F(Ormaquine, FichierAnnexeInutilisableDitEnUnePhrase) {
    enum class Genre { Abime, Dossier, Tube };
    const struct {
        const char* fichier;
        Genre genre;
        bool demarre;
        const char* titre;    // nullptr: no message
        const char* debut;    // of the message
        const char* contient;
    } cas[] = {
        {"Razuvir.021", Genre::Abime, false, "Erreur", "Le fichier ",
         "Razuvir/Razuvir.021 est endommagé : sa taille n'est pas un multiple de 3 octets."},
        {"Razuvir.021", Genre::Dossier, false, "Erreur", "Un dossier porte le nom du fichier ", "Razuvir.021."},
        {"Razuvir.021", Genre::Tube, false, "Erreur", "Le fichier ",
         "Razuvir/Razuvir.021 ne peut pas être lu : c'est un tube nommé (FIFO) ou un périphérique, pas un fichier."},
        {"LXD8 Complet.dwl", Genre::Tube, false, "Erreur", "Une erreur est survenue lors du chargement du fichier ",
         "Le fichier de la liste de mots ne peut pas être lu : c'est un tube nommé (FIFO) ou un périphérique, pas un fichier."},
        {"Razuvir.004", Genre::Tube, true, "Attention", "Le fichier ",
         "Razuvir/Razuvir.004 n'a pas pu être lu : c'est un tube nommé (FIFO), pas un fichier. Il n'est pas utilisé."},
        {"Razuvir.006", Genre::Dossier, true, "Attention", "Le fichier ",
         "Razuvir/Razuvir.006 n'a pas pu être lu : c'est un dossier, pas un fichier. Il n'est pas utilisé."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.fichier) + (c.genre == Genre::Dossier ? " dossier" : c.genre == Genre::Tube ? " tube" : " abîmé"));
        fs::remove_all(dossier_ / "installation");
        const fs::path annexe = fs::path(InstallationCopiee()) / "Razuvir" / c.fichier;
        fs::remove(annexe);
        std::optional<essais::TubeGuette> tube;
        if (c.genre == Genre::Dossier) {
            fs::create_directory(annexe);
        } else if (c.genre == Genre::Tube) {
            ASSERT_TRUE(tube.emplace(annexe.string()).Pose());
        } else {
            std::ofstream(annexe, std::ios::binary) << "abcd";
        }
        messages_.demandes.clear();
        EXPECT_EQ(CreeFormulaires(), c.demarre);
        if (tube) {
            EXPECT_FALSE(tube->Fin()) << "tube ouvert";
        }
        if (c.titre != nullptr) {
            ASSERT_EQ(messages_.demandes.size(), 1u);
            const QString texte = messages_.demandes[0].texte;
            EXPECT_TRUE(texte.startsWith(U(c.debut))) << texte;
            EXPECT_TRUE(texte.contains(U(c.contient))) << texte;
            EXPECT_LE(texte.count(U("endommagé")), 1) << texte;
            EXPECT_FALSE(texte.contains(U("introuvable"))) << texte;
            EXPECT_EQ(messages_.demandes[0].titre, U(c.titre));
        }
        if (c.demarre) {
            // The list serves without that file.
            ASSERT_NE(Principale(), nullptr);
            Principale()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(Principale(), 30000));
            Clic(Principale()->OngletRapide()->EditRapideMot);
            Tape("aimer");
            Touche(Qt::Key_Return);
            EXPECT_FALSE(Principale()->OrdreReponses().empty());
        }
        if (Principale() != nullptr) Principale()->close();
        LibereFormulaires();
    }
}

TEST_F(Ormaquine, AnagrammesRemplissentLePanneauEtLaGrille) {
    Demarre();
    Rapide("ruinerai", 0);
    EXPECT_TRUE(Principale()->OngletRapide()->LabelNbReponsesRapide->text().startsWith(U("Anagrammes de RUINERAI : ")))
        << Principale()->OngletRapide()->LabelNbReponsesRapide->text();
    const QStringList lignes = Principale()->OngletRapide()->MemoRapide->Texte().split('\n');
    EXPECT_TRUE(lignes.contains("RUINERAI")) << lignes.join(",");
    EXPECT_EQ(static_cast<size_t>(lignes.size()), Principale()->OrdreReponses().size());
    EXPECT_EQ(Principale()->Grille()->model()->rowCount(), static_cast<int>(Principale()->OrdreReponses().size()));
    EXPECT_FALSE(EnCours()->isVisible());
    // The field takes letters (in capitals) and the four joker signs, nothing else.
    Principale()->OngletRapide()->EditRapideMot->clear();
    Principale()->OngletRapide()->EditRapideMot->setFocus();
    QTest::keyClicks(Principale()->OngletRapide()->EditRapideMot, "a1 ?b.#");
    QKeyEvent accent(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, U("é"));
    QApplication::sendEvent(Principale()->OngletRapide()->EditRapideMot, &accent);
    EXPECT_EQ(Principale()->OngletRapide()->EditRapideMot->text(), "AB.#");
    Principale()->OngletRapide()->EditRapideMot->setText("ruinerai");
    // The highlighted button follows the arrows; Enter runs it.
    QTest::keyClick(Principale()->OngletRapide()->EditRapideMot, Qt::Key_Down);
    EXPECT_EQ(Principale()->OngletRapide()->IndexBoutonRapide, 1);
    Principale()->ActiveOnglet(TFenetre::kOngletRapide);
    Capture(Principale(), "onglet_rapide_anagrammes");
    // The panel's lines selected and copied as a person does: a click on the first one,
    // Shift+End, Ctrl+C; one line each.
    Clic(Principale()->OngletRapide()->MemoRapide, Principale()->OngletRapide()->MemoRapide->visualRect(Principale()->OngletRapide()->MemoRapide->model()->index(0, 0)).center());
    Touche(Qt::Key_End, Qt::ShiftModifier);
    Touche(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), lignes.join('\n'));

    // "+ 1 lettre" lines carry the added letter; a joker's letter is red in the grid.
    Rapide("ETRANGE", 4);
    EXPECT_TRUE(Principale()->OngletRapide()->MemoRapide->Texte().startsWith("+")) << Principale()->OngletRapide()->MemoRapide->Texte().left(40);
    Lance("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 8;\n\tLP \"ETRANGE?\";\n}\nDST\n{\n\tCOLONNES MOT LNG TIR DEF;\n}\n");
    ASSERT_FALSE(Principale()->OrdreReponses().empty());
    Principale()->ActiveOnglet(TFenetre::kOngletReponses);
    Principale()->resize(1100, 800);
    QCoreApplication::processEvents();
    Capture(Principale(), "grille_jokers_definitions");
    bool rouge = false;
    for (int r = 0; r < Principale()->Grille()->model()->rowCount() && !rouge; ++r) {
        const auto d = Principale()->Grille()->Delegue().Dessin(Principale()->Grille()->model()->index(r, 0));
        for (const auto& s : d.segments) rouge = rouge || s.couleur == ormaquine::recherche::kCouleurRouge;
    }
    EXPECT_TRUE(rouge);
}

TEST_F(Ormaquine, ClavierDuFormulaireEtSesRefus) {
    Demarre();
    Principale()->ActiveOnglet(TFenetre::kOngletRecherche);
    Principale()->OngletFormulaire()->EditLO->setText("AEIRST");
    Principale()->OngletFormulaire()->ComboLgMin->setCurrentIndex(5);  // 7
    Principale()->OngletFormulaire()->ComboLgMax->setCurrentIndex(5);
    // F5 counts: the progress window stays on its count and the tab does not change.
    QTest::keyClick(Principale(), Qt::Key_F5);
    EXPECT_FALSE(EnCours()->AfficherListe());
    EXPECT_TRUE(EnCours()->isVisible());
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletRecherche);
    const size_t n = Principale()->OrdreReponses().size();
    EXPECT_GT(n, 0u);
    Capture(EnCours(), "en_cours_compte");
    // F4 with the progress window open shows the list.
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_F4);
    EXPECT_FALSE(EnCours()->isVisible());
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);
    // F4 on the answers tab does nothing; on the expert tab it runs the memo; on the quick tab
    // it presses the highlighted button.
    Principale()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Principale(), 30000));
    Principale()->OngletReponses()->LabelNbReponses->setText("avant");
    QTest::keyClick(Principale(), Qt::Key_F4);
    EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text(), "avant");
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    QTest::keyClick(Principale(), Qt::Key_F4);
    EXPECT_NE(Principale()->OngletReponses()->LabelNbReponses->text(), "avant");
    EnCours()->close();  // a run without answer leaves it open
    Principale()->ActiveOnglet(TFenetre::kOngletRapide);
    Principale()->OngletRapide()->EditRapideMot->setText("RUINERAI");
    Principale()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Principale(), 30000));
    QTest::keyClick(Principale()->OngletRapide()->EditRapideMot, Qt::Key_F5);
    EXPECT_TRUE(Principale()->OngletRapide()->LabelNbReponsesRapide->text().startsWith(U("Anagrammes de RUINERAI")))
        << Principale()->OngletRapide()->LabelNbReponsesRapide->text();
    EXPECT_TRUE(EnCours()->isVisible());  // a count leaves the progress window open
    EnCours()->close();

    // Enter runs the list unless the field's exit check refuses it.
    Principale()->ActiveOnglet(TFenetre::kOngletRecherche);
    Principale()->OngletReponses()->LabelNbReponses->setText("avant");
    Principale()->OngletFormulaire()->EditStruct[0]->setFocus();
    Principale()->OngletFormulaire()->EditStruct[0]->setText("A1");
    QTest::keyClick(Principale()->OngletFormulaire()->EditStruct[0], Qt::Key_Return);
    EXPECT_TRUE(Principale()->OngletFormulaire()->SaisieIncorrecte);
    EXPECT_EQ(messages_.demandes.size(), 1u);
    EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text(), "avant");
    Principale()->OngletFormulaire()->EditStruct[0]->setText("R");
    QTest::keyClick(Principale()->OngletFormulaire()->EditStruct[0], Qt::Key_Return);
    EXPECT_FALSE(Principale()->OngletFormulaire()->SaisieIncorrecte);
    EXPECT_NE(Principale()->OngletReponses()->LabelNbReponses->text(), "avant");
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);
    EXPECT_TRUE(Principale()->OngletExpert()->MemoRequete->toPlainText().contains("AEIRST"));
}

TEST_F(Ormaquine, SelecteursModeEtReinitialisation) {
    Demarre();
    essais_qt::GardeModale garde;
    Principale()->ActiveOnglet(TFenetre::kOngletRecherche);
    // The rubric picker takes 20 rubrics and refuses the 21st.
    essais_qt::PendantModal([] {
        auto* liste = Controle<QListWidget>(Selecteur("FenetreRubriques"), "CLB_Rubriques");
        for (int i = 0; i < 21; ++i) liste->item(i)->setCheckState(Qt::Checked);
        EXPECT_EQ(liste->item(20)->checkState(), Qt::Unchecked);
        EXPECT_EQ(Controle<QLabel>(Selecteur("FenetreRubriques"), "LabelNbRubriques")->text(), U("20 rubriques sélectionnées"));
        Capture(Selecteur("FenetreRubriques"), "selecteur_rubriques");
        Controle<QPushButton>(Selecteur("FenetreRubriques"), "BoutonEnregistrer")->click();
    });
    Controle<QPushButton>(Principale(), "BoutonAjouterRubriques")->click();
    ASSERT_EQ(messages_.demandes.size(), 1u);
    EXPECT_EQ(Principale()->Formulaire().selecteurs.rubriques.NbCoches(), 20);
    EXPECT_EQ(Controle<QPushButton>(Principale(), "BoutonAjouterRubriques")->text(), U("Modifier"));
    EXPECT_TRUE(Principale()->OngletFormulaire()->Recapitulatif->toPlainText().contains(U("Rubrique"), Qt::CaseInsensitive));
    Capture(Principale(), "onglet_recherche_simple");

    // "Annuler" gives back the choice the picker opened with.
    essais_qt::PendantModal([] {
        Controle<QPushButton>(Selecteur("FenetreNatures"), "BoutonToutDecocher")->click();
        Controle<QListWidget>(Selecteur("FenetreNatures"), "CLB_Natures")->item(3)->setCheckState(Qt::Checked);
        Controle<QPushButton>(Selecteur("FenetreNatures"), "BoutonAnnuler")->click();
    });
    Controle<QPushButton>(Principale(), "BoutonAjouterNatures")->click();
    EXPECT_EQ(Principale()->Formulaire().selecteurs.natures.NbCoches(), 0);

    // The mode switch keeps the pickers and shows the advanced fields.
    Principale()->OngletFormulaire()->EditStruct[0]->setText("PR");
    Principale()->OngletFormulaire()->BoutonMode->click();
    EXPECT_FALSE(Principale()->OngletFormulaire()->ModeSimple);
    EXPECT_EQ(Principale()->Formulaire().selecteurs.rubriques.NbCoches(), 20);
    EXPECT_TRUE(Principale()->OngletFormulaire()->EditLgAvance->isVisible());
    EXPECT_EQ(Principale()->OngletFormulaire()->EditStruct[0]->text(), "PR*");
    Capture(Principale(), "onglet_recherche_avance");
    // Reset: criteria back to their defaults, the mode kept.
    Principale()->Formulaire().selecteurs.natures.ChangeCoche(1, true);
    Principale()->OngletFormulaire()->EditLO->setText("QZ");
    Controle<QPushButton>(Principale(), "BoutonReinitialiser")->click();
    EXPECT_EQ(Principale()->Formulaire().selecteurs.natures.NbCoches(), 0);
    EXPECT_TRUE(Principale()->OngletFormulaire()->EditLO->text().isEmpty());
    EXPECT_FALSE(Principale()->OngletFormulaire()->ModeSimple);
}

TEST_F(Ormaquine, RequeteExperteEtErreurDeSyntaxe) {
    Demarre();
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    Lance("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 3;\n\tLETTRES OBLIGATOIRES \"Q\";\n\tLETTRES INTERDITES \"U\";\n}\n"
          "DST\n{\n\tTITRE \"Mots avec Q sans U\";\n\tCOLONNES MOT LNG DEF;\n}\n");
    EXPECT_TRUE(messages_.demandes.empty()) << (messages_.demandes.empty() ? "" : messages_.demandes[0].texte.toStdString());
    EXPECT_TRUE(Principale()->OngletReponses()->LabelNbReponses->text().startsWith(U("Mots avec Q sans U : "))) << Principale()->OngletReponses()->LabelNbReponses->text();
    EXPECT_EQ(ConfImp()->TitreImpression->text(), Principale()->OngletReponses()->LabelNbReponses->text());
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);

    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    Lance("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 3\n}\n");
    ASSERT_EQ(messages_.demandes.size(), 1u);
    EXPECT_TRUE(messages_.demandes[0].texte.contains(U("ligne 8"))) << messages_.demandes[0].texte;
    EXPECT_TRUE(messages_.demandes[0].texte.contains(U("colonne"))) << messages_.demandes[0].texte;
    EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text(), U("Aucune réponse ..."));
    EXPECT_FALSE(EnCours()->isVisible());
    Capture(Principale(), "onglet_expert");

    // Each faulty skeleton and expression in a box of its own.
    messages_.demandes.clear();
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    Lance("SRC{LXD8;}\nMOT{SQ \"A*\";\nSQ \"8*\";\nSQ \"-9\";\nREGEX \"(A\";\nREGEX \"B.*\";\n}");
    QStringList boites;
    for (const auto& d : messages_.demandes) boites << d.texte;
    EXPECT_EQ(boites, QStringList({U("Le squelette n°2 est syntaxiquement incorrect."), U("Le squelette n°3 est syntaxiquement incorrect."),
                                   U("L'expression régulière \"(A\" est syntaxiquement incorrecte.")}));
}

TEST_F(Ormaquine, EnteteTrieUnGlisserDeplace) {
    Demarre();
    Lance("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 4;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\nDST\n{\n\tCOLONNES MOT LNG TIR DEF;\n}\n");
    ASSERT_GT(Principale()->OrdreReponses().size(), 1u);
    auto* entete = Principale()->Grille()->horizontalHeader();
    const auto& etat = Principale()->Recherche()->Etat();
    const auto premier = Principale()->OrdreReponses();
    // A click on MOT: the main key is MOT, then its direction turns.
    QTest::mouseClick(entete->viewport(), Qt::LeftButton, {}, QPoint(entete->sectionViewportPosition(0) + 20, 5));
    ASSERT_GE(etat.NbClesTri, 1);
    EXPECT_EQ(etat.ClesTri[0], "MOT");
    const std::string sens = etat.SensTri[0];
    QTest::mouseClick(entete->viewport(), Qt::LeftButton, {}, QPoint(entete->sectionViewportPosition(0) + 20, 5));
    EXPECT_NE(etat.SensTri[0], sens);
    EXPECT_NE(Principale()->OrdreReponses(), premier);
    Principale()->ActiveOnglet(TFenetre::kOngletReponses);
    Capture(Principale(), "grille_triee");
    // A drag moves the column's key and sorts nothing.
    const int n = etat.NbClesTri;
    const auto avant = Principale()->OrdreReponses();
    // A real drag of the first title onto the third: press, moves with the button held, release.
    const int y = entete->height() / 2;
    const QPoint de(entete->sectionViewportPosition(0) + 10, y);
    const QPoint vers(entete->sectionViewportPosition(2) + entete->sectionSize(2) - 5, y);
    auto Souris = [&](QEvent::Type t, QPoint p, Qt::MouseButtons boutons) {
        QMouseEvent e(t, p, entete->viewport()->mapToGlobal(p), Qt::LeftButton, boutons, Qt::NoModifier);
        QApplication::sendEvent(entete->viewport(), &e);
    };
    Souris(QEvent::MouseButtonPress, de, Qt::LeftButton);
    for (int k = 1; k <= 10; ++k) Souris(QEvent::MouseMove, de + (vers - de) * k / 10, Qt::LeftButton);
    Souris(QEvent::MouseButtonRelease, vers, Qt::NoButton);
    EXPECT_EQ(Principale()->LesReponses().Colonnes[2], "MOT");
    EXPECT_EQ(Principale()->LesReponses().Colonnes[0], "LNG");
    EXPECT_EQ(etat.NbClesTri, n);
    EXPECT_EQ(Principale()->OrdreReponses(), avant);
    EXPECT_EQ(Principale()->Grille()->model()->headerData(2, Qt::Horizontal).toString(),
              QString::fromStdString(Principale()->LesReponses().TitreColonne(2)));
}

// The keys of the focused grid over a long list, p the rows it shows whole: Page Down and Page Up
// move the current row and the top row by a page each, Down and Up by one, End shows the last
// page with the last answer current, Home the first; the column stays, and the top row is always
// whole under the header.
TEST_F(Ormaquine, ClavierDeLaGrillePageParPage) {
    Demarre();
    LanceEnExpert("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 4;\n}\n");
    ASSERT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);
    QTableView* grille = Principale()->Grille();
    const int m = grille->model()->rowCount();
    const int p = grille->viewport()->height() / grille->verticalHeader()->defaultSectionSize();
    ASSERT_GE(p, 3);
    ASSERT_GT(m, 6 * p);
    Clic(grille->viewport(), grille->visualRect(grille->model()->index(1, 1)).center());
    ASSERT_EQ(Focus(), grille);
    ASSERT_EQ(grille->currentIndex(), grille->model()->index(1, 1));
    // Rows counted from 0 (the first answer), the top row included.
    const struct {
        const char* nom;
        Qt::Key touche;
        int ligne, haut;
    } cas[] = {
        {"Page Down", Qt::Key_PageDown, 1 + p, p},
        {"Page Down", Qt::Key_PageDown, 1 + 2 * p, 2 * p},
        {"Down", Qt::Key_Down, 2 + 2 * p, 2 * p + 1},
        {"Page Up", Qt::Key_PageUp, 2 + p, p + 1},
        {"Up", Qt::Key_Up, 1 + p, p},
        {"End", Qt::Key_End, m - 1, m - p},
        {"Page Up", Qt::Key_PageUp, m - 1 - p, m - 2 * p},
        {"Home", Qt::Key_Home, 0, 0},
        {"Page Up", Qt::Key_PageUp, 0, 0},
        {"Page Down", Qt::Key_PageDown, p, p},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " vers " + std::to_string(c.ligne));
        Touche(c.touche);
        EXPECT_EQ(grille->currentIndex(), grille->model()->index(c.ligne, 1));
        EXPECT_EQ(grille->rowAt(0), c.haut);
        EXPECT_EQ(grille->rowViewportPosition(c.haut), 0);
        EXPECT_TRUE(grille->viewport()->rect().contains(grille->visualRect(grille->currentIndex())));
    }
}

TEST_F(Ormaquine, GrilleLimiteeA32000Lignes) {
    Demarre();
    Lance("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 7-9;\n}\nDST\n{\n\tCOLONNES MOT LNG;\n}\n");
    const size_t n = Principale()->OrdreReponses().size();
    ASSERT_GT(n, 32000u);
    EXPECT_EQ(Principale()->Grille()->model()->rowCount(), 32000);
    EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text(),
              QString("%1 réponses (liste restreinte à 32000)").arg(n));
    // The last row of the grid is painted like any other.
    Principale()->Grille()->scrollToBottom();
    const auto d = Principale()->Grille()->Delegue().Dessin(Principale()->Grille()->model()->index(31999, 0));
    EXPECT_FALSE(d.segments.empty());
}

// Closing the progress window during a long run leaves every answer of the previous query as it
// was: labels, quick panel, grid rows and cells; the run stops at once, without its second pass.
TEST_F(Ormaquine, FermerLaFenetreEnCoursGardeLesReponsesPrecedentes) {
    Demarre();
    Tape("ruinerai");
    Touche(Qt::Key_Return);
    const QString avant = Principale()->OngletRapide()->LabelNbReponsesRapide->text();
    const QString titre = Principale()->OngletReponses()->LabelNbReponses->text();
    const QString panneau = Principale()->OngletRapide()->MemoRapide->Texte();
    const auto ordre = Principale()->OrdreReponses();
    ASSERT_EQ(ordre.size(), 4u);
    const QString premiere = Cellule(0, 0);
    bool capture = false;
    PendantLaRecherche([&] {
        if (!capture) Capture(EnCours(), "en_cours_recherche");
        capture = true;
        Clic(EnCours()->findChild<QPushButton*>("BitBtnEnCoursFermer"));
    });
    LanceEnExpert("SRC\n{\n\tLXD8;\n}\nVAR\n{\n\tINSERER \"?\";\n}\n");
    EXPECT_TRUE(capture);
    EXPECT_TRUE(Principale()->Recherche()->RechercheAnnulee());
    EXPECT_EQ(Principale()->Recherche()->PasseCourante(), 1);
    EXPECT_FALSE(EnCours()->isVisible());
    EXPECT_EQ(Principale()->OngletRapide()->LabelNbReponsesRapide->text(), avant);
    EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text(), titre);
    EXPECT_EQ(Principale()->OngletRapide()->MemoRapide->Texte(), panneau);
    EXPECT_EQ(Principale()->OrdreReponses(), ordre);
    EXPECT_EQ(Principale()->Grille()->model()->rowCount(), 4);
    EXPECT_EQ(Cellule(0, 0), premiere);
    EXPECT_EQ(Principale()->LesReponses().NbLignes(), 4u);
    EXPECT_FALSE(Principale()->LancementEnCours);
    // The next run goes normally.
    Principale()->ActiveOnglet(TFenetre::kOngletRapide);
    Clic(Principale()->OngletRapide()->EditRapideMot);
    Touche(Qt::Key_Return);
    EXPECT_FALSE(Principale()->Recherche()->RechercheAnnulee());
    EXPECT_EQ(Principale()->OngletRapide()->LabelNbReponsesRapide->text(), avant);
}

// Every road that changes the query or its answers, each checked alike from the same answers: the
// title shown, the search's own query (title and sort keys), the memo's text, then a header click
// (the keys it sorts by are the search's) and a save (the name it proposes is the title, the rows
// it writes are in the order of those keys). A file that is no query, one whose list cannot be
// loaded, a stopped run, a reset memo and a change of tab leave the answers, their title and keys
// as they were; a good file and a run bring their own.
TEST_F(Ormaquine, RoutesDeLaRequeteGardentTitreEtClesDesReponses) {
    Demarre();
    QString ouvert, propose;
    const fs::path enregistre = dossier_ / "reponses.txt";
    Principale()->DemandeFichier = [&](bool enregistrer, const QString&, const QString& chemin, const QString&, QString*) {
        if (!enregistrer) return ouvert;
        propose = chemin;
        return QString::fromStdString(enregistre.string());
    };
    const QString bonne = "SRC{LXD8;}\nMOT{LONGUEUR 4;LETTRES OBLIGATOIRES \"Z\";}\nTRI{LNG ASC;MOT DESC;}\n"
                          "DST{TITRE \"Mots en Z\";\nCOLONNES MOT LNG TIR;}";
    const std::string autre = "SRC{LXD8;}\r\nMOT{LONGUEUR 5;LETTRES OBLIGATOIRES \"ZZ\";}\r\nTRI{MOT ASC;}\r\n"
                              "DST{TITRE \"Deux Z\";\r\nCOLONNES MOT LNG;}\r\n";
    const auto Fichier = [this](const char* nom, const std::string& octets) {
        std::ofstream(dossier_ / nom, std::ios::binary) << octets;
        return QString::fromStdString((dossier_ / nom).string());
    };
    const auto Importe = [&](const QString& chemin) {
        ouvert = chemin;
        Clic(Principale()->PageControl1->tabBar(), Principale()->PageControl1->tabBar()->tabRect(TFenetre::kOngletRequete).center());
        Clic(Controle<QPushButton>(Principale(), "BitBtn7"));
    };
    struct Attendu {
        QString titre, memo;
        std::string cles, clesApresClic;  // "KEY DIR|KEY DIR"
        bool croissant;                   // the words saved after the click
        QString message;                  // the part of the box that says why ("" for no box)
    };
    const Attendu gardee{"Mots en Z", bonne, "LNG ASC|MOT DESC", "MOT ASC|LNG ASC", true, ""};
    const Attendu deuxZ{"Deux Z", QString::fromStdString(autre).replace("\r\n", "\n"), "MOT ASC", "MOT DESC", false, ""};
    const auto Avec = [](Attendu a, QString memo, QString message = {}) {
        if (!memo.isNull()) a.memo = memo;
        a.message = message;
        return a;
    };
    const QString lxd7 = "SRC{LXD7;}\nMOT{LONGUEUR 3;}\nTRI{MOT DESC;}\nDST{TITRE \"Autre liste\";}\n";
    const struct {
        const char* route;
        std::function<void()> geste;
        Attendu attendu;
    } routes[] = {
        {"fichier binaire", [&] { Importe(Fichier("binaire.txt", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16))); },
         Avec(gardee, {}, U("Ce n'est pas un fichier texte"))},
        {"fichier utf8", [&] { Importe(Fichier("neige.txt", "SRC{LXD8;}\nDST{TITRE \"Bonhomme \xE2\x98\x83\";}\nTRI{MOT DESC;}\n")); },
         Avec(gardee, {}, U("que le jeu Windows-1252 des requêtes n'a pas (ligne 2)"))},
        {"fichier vide", [&] { Importe(Fichier("vide.txt", "")); }, Avec(gardee, {}, U("Le fichier est vide."))},
        {"dossier", [&] {
             fs::create_directories(dossier_ / "dossier.txt");
             Importe(QString::fromStdString((dossier_ / "dossier.txt").string()));
         }, Avec(gardee, {}, U("C'est un dossier, pas un fichier."))},
        {"liste absente", [&] { Importe(Fichier("lxd7.txt", lxd7.toStdString())); },
         Avec(gardee, lxd7, U("Un fichier Razuvir n'a pas pu être ouvert."))},
        {"recherche arretee", [&] {
             PendantLaRecherche([] { Clic(EnCours()->findChild<QPushButton*>("BitBtnEnCoursFermer")); });
             LanceEnExpert("SRC{LXD8;}\nVAR{INSERER \"?\";}\nTRI{MOT DESC;}\nDST{TITRE \"Lourde\";}");
         }, Avec(gardee, "SRC{LXD8;}\nVAR{INSERER \"?\";}\nTRI{MOT DESC;}\nDST{TITRE \"Lourde\";}")},
        {"nouvelle requete", [&] {
             Clic(Principale()->PageControl1->tabBar(), Principale()->PageControl1->tabBar()->tabRect(TFenetre::kOngletRequete).center());
             Clic(Controle<QPushButton>(Principale(), "BoutonReinitialiserRequete"));
         }, Avec(gardee, "SRC\n{\n\tLXD8;\n}\nMOT\n{\n\t\n}\n")},
        {"rapide puis expert", [&] {
             Clic(Principale()->PageControl1->tabBar(), Principale()->PageControl1->tabBar()->tabRect(TFenetre::kOngletRapide).center());
             Clic(Principale()->PageControl1->tabBar(), Principale()->PageControl1->tabBar()->tabRect(TFenetre::kOngletRequete).center());
         }, gardee},
        {"bon fichier", [&] { Importe(Fichier("deux_z.txt", autre)); }, deuxZ},
        {"requete lancee", [&] { LanceEnExpert(deuxZ.memo); }, deuxZ},
    };
    const auto Cles = [] {
        const ormaquine::EtatRequete& e = Principale()->Recherche()->Etat();
        std::string t;
        for (int k = 0; k < e.NbClesTri; ++k)
            t += (k > 0 ? "|" : "") + e.ClesTri[static_cast<size_t>(k)] + " " + e.SensTri[static_cast<size_t>(k)];
        return t;
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        LanceEnExpert(bonne);
        ASSERT_EQ(Principale()->OngletReponses()->LabelNbReponses->text().left(11), U("Mots en Z :"));
        const auto ordre = Principale()->OrdreReponses();
        ASSERT_GT(ordre.size(), 1u);
        messages_.demandes.clear();
        r.geste();
        const Attendu& a = r.attendu;
        // The box, when one comes: the cause, and what is kept.
        if (a.message.isEmpty()) {
            EXPECT_TRUE(messages_.demandes.empty()) << messages_.demandes.front().texte;
        } else {
            EXPECT_EQ(messages_.demandes.size(), 1u);
            if (!messages_.demandes.empty()) {
                EXPECT_TRUE(messages_.demandes[0].texte.contains(a.message)) << messages_.demandes[0].texte;
            }
        }
        if (a.titre == gardee.titre) {
            EXPECT_EQ(Principale()->OrdreReponses(), ordre);
        }
        const size_t n = Principale()->OrdreReponses().size();
        EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text().toStdString(),
                  ormaquine::recherche::TexteNombreReponses(a.titre.toStdString(), n));
        EXPECT_EQ(plateforme::qt::DepuisCp1252(Principale()->Recherche()->Etat().Titre), a.titre);
        EXPECT_EQ(Cles(), a.cles);
        EXPECT_EQ(Principale()->OngletExpert()->MemoRequete->toPlainText(), a.memo);
        // A click on the header of MOT, then the answers saved as text.
        Clic(Principale()->PageControl1->tabBar(), Principale()->PageControl1->tabBar()->tabRect(TFenetre::kOngletReponses).center());
        auto* entete = Principale()->Grille()->horizontalHeader();
        EXPECT_EQ(Principale()->LesReponses().Colonnes.front(), "MOT");
        Clic(entete->viewport(), QPoint(entete->sectionViewportPosition(0) + 20, entete->height() / 2));
        EXPECT_EQ(Cles(), a.clesApresClic);
        Clic(Controle<QPushButton>(Principale(), "BitBtnReponsesEnregistrer"));
        EXPECT_EQ(QFileInfo(propose).fileName(), a.titre);
        QStringList mots;
        std::ifstream f(enregistre, std::ios::binary);
        const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        for (const QString& ligne : plateforme::qt::DepuisCp1252(octets).split("\r\n", Qt::SkipEmptyParts).mid(1)) mots << ligne.section('\t', 0, 0);
        EXPECT_EQ(static_cast<size_t>(mots.size()), n);
        QStringList tries = mots;
        tries.sort();
        if (!a.croissant) std::reverse(tries.begin(), tries.end());
        EXPECT_EQ(mots, tries);
    }
}

// While a query runs (the progress window up), a quick button, the form's button and "Importer"
// leave the memo as it is and run nothing: the answers that come are the running query's, under
// its own title; the quick tab, which did not start it, keeps its label. The run shows the same
// answers as when nothing interrupts it, and the commands work again once it is over. A quick
// search under way keeps the name of its own button and word when another button is pressed and
// the word typed on meanwhile.
TEST_F(Ormaquine, UneCommandePendantUneRechercheNeLaRemplacePas) {
    InstallationCopiee();
    Demarre();
    Tape("eiorstuv");
    Touche(Qt::Key_F3);
    Saisit(Principale()->OngletFormulaire()->EditLO, "qu");
    // A query file that "Importer" would load.
    const fs::path fichier = dossier_ / "autre.txt";
    {
        std::ofstream f(fichier, std::ios::binary);
        f << "SRC\r{\r\tLXD8;\r}\rMOT\r{\r\tLONGUEUR 3;\r}\r";
    }
    int dialogues = 0;
    Principale()->DemandeFichier = [&](bool, const QString&, const QString&, const QString&, QString*) {
        ++dialogues;
        return QString::fromStdString(fichier.string());
    };
    const QString requete = U("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 5;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\n"
                              "DST\n{\n\tTITRE \"Cinq lettres avec Z\";\n}\n");
    // The query alone: what every interrupted run must show.
    LanceEnExpert(requete);
    const QString compte = Principale()->OngletReponses()->LabelNbReponses->text();
    ASSERT_TRUE(compte.startsWith(U("Cinq lettres avec Z : "))) << compte;
    const auto ordre = Principale()->OrdreReponses();
    const QString rapide = Principale()->OngletRapide()->LabelNbReponsesRapide->text();
    auto Onglet = [](int onglet) {
        Clic(Principale()->PageControl1->tabBar(), Principale()->PageControl1->tabBar()->tabRect(onglet).center());
    };
    const struct {
        const char* commande;
        std::function<void()> geste;
    } cas[] = {
        {"Anagrammes", [&] {
             Onglet(TFenetre::kOngletRapide);
             Clic(Principale()->OngletRapide()->BoutonsRapides[0]);
         }},
        {"Afficher la liste du formulaire", [&] {
             Onglet(TFenetre::kOngletRecherche);
             Clic(Controle<QPushButton>(Principale(), "BitBtnAfficher"));
         }},
        {"Compter les mots du formulaire", [&] {
             Onglet(TFenetre::kOngletRecherche);
             Clic(Controle<QPushButton>(Principale(), "BitBtnCompter"));
         }},
        {"Importer", [&] {
             Onglet(TFenetre::kOngletRequete);
             Clic(Controle<QPushButton>(Principale(), "BitBtn7"));
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        bool fait = false;
        PendantLaRecherche([&] {
            EXPECT_TRUE(EnCours()->isVisible());
            c.geste();
            fait = true;
        });
        LanceEnExpert(requete);
        EXPECT_TRUE(fait);
        EXPECT_EQ(Principale()->OngletExpert()->MemoRequete->toPlainText(), requete);
        EXPECT_EQ(dialogues, 0);
        EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text(), compte);
        EXPECT_EQ(Principale()->OrdreReponses(), ordre);
        EXPECT_EQ(Principale()->OngletRapide()->LabelNbReponsesRapide->text(), rapide);
        EXPECT_FALSE(EnCours()->isVisible());
        EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);
        EXPECT_FALSE(Principale()->LancementEnCours);
    }
    // Once the run is over, "Importer" loads and runs its file.
    Onglet(TFenetre::kOngletRequete);
    Clic(Controle<QPushButton>(Principale(), "BitBtn7"));
    EXPECT_EQ(dialogues, 1);
    EXPECT_TRUE(Principale()->OngletExpert()->MemoRequete->toPlainText().contains("LONGUEUR 3;"));
    EXPECT_NE(Principale()->OngletReponses()->LabelNbReponses->text(), compte);

    // A quick search: "Benjamins" pressed and a letter typed while it runs; its answers are the
    // anagrams of the word it started with, named so.
    Onglet(TFenetre::kOngletRapide);
    bool pendant = false;
    PendantLaRecherche([&] {
        Clic(Principale()->OngletRapide()->BoutonsRapides[1]);
        Clic(Principale()->OngletRapide()->EditRapideMot);
        Touche(Qt::Key_End);
        Tape("s");
        pendant = true;
    });
    Clic(Principale()->OngletRapide()->BoutonsRapides[0]);
    EXPECT_TRUE(pendant);
    EXPECT_EQ(Principale()->OngletRapide()->EditRapideMot->text(), "EIORSTUVS");
    EXPECT_EQ(Principale()->OngletRapide()->IndexBoutonRapide, 1);  // the highlight moved
    EXPECT_TRUE(Principale()->OngletRapide()->LabelNbReponsesRapide->text().startsWith(U("Anagrammes de EIORSTUV : ")))
        << Principale()->OngletRapide()->LabelNbReponsesRapide->text();
    EXPECT_TRUE(Principale()->OngletRapide()->MemoRapide->Texte().split('\n').contains("VOITURES"))
        << Principale()->OngletRapide()->MemoRapide->Texte();
    // The next press runs the word as it now stands.
    Clic(Principale()->OngletRapide()->BoutonsRapides[1]);
    EXPECT_TRUE(Principale()->OngletExpert()->MemoRequete->toPlainText().contains(U("TITRE \"Benjamins de EIORSTUVS\";")))
        << Principale()->OngletExpert()->MemoRequete->toPlainText();
}

// Keys pressed while a query runs, where the keyboard is: in the progress window, on its "Fermer".
// Enter (the key that starts a search) and Escape leave the run going, and it shows the same
// answers as when nothing interrupts it; F5 asks for a count, so the run ends on its count with
// the window left open; "Réinitialiser" of the expert tab gives the memo its template and runs
// nothing. Nothing starts a second run.
TEST_F(Ormaquine, TouchesPendantUneRechercheNeLArretentPas) {
    Demarre();
    const QString requete = U("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 5;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\n"
                              "DST\n{\n\tTITRE \"Cinq lettres avec Z\";\n}\n");
    LanceEnExpert(requete);
    const QString compte = Principale()->OngletReponses()->LabelNbReponses->text();
    const auto ordre = Principale()->OrdreReponses();
    ASSERT_FALSE(ordre.empty());
    const struct {
        const char* geste;
        std::function<void()> action;
        bool compteSeul;
    } cas[] = {
        {"Entrée", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, false},
        {"Entrée du pavé", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier); }, false},
        {"Échap", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, false},
        {"F5", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); }, true},
        {"Réinitialiser", [] { Clic(Controle<QPushButton>(Principale(), "BoutonReinitialiserRequete")); }, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.geste);
        bool fait = false;
        PendantLaRecherche([&] {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->window(), EnCours());
            c.action();
            fait = true;
        });
        LanceEnExpert(requete);
        EXPECT_TRUE(fait);
        EXPECT_FALSE(Principale()->Recherche()->RechercheAnnulee());
        EXPECT_FALSE(Principale()->LancementEnCours);
        EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text(), compte);
        EXPECT_EQ(Principale()->OrdreReponses(), ordre);
        EXPECT_EQ(EnCours()->isVisible(), c.compteSeul);
        EXPECT_EQ(Principale()->OngletActif(), c.compteSeul ? TFenetre::kOngletRequete : TFenetre::kOngletReponses);
        if (c.compteSeul) {
            // The list on demand, and the next runs show theirs again.
            Clic(EnCours()->findChild<QPushButton*>("BitBtnEnCoursAfficher"));
            EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);
            EXPECT_TRUE(EnCours()->AfficherListe());
        }
    }
    EXPECT_TRUE(Principale()->OngletExpert()->MemoRequete->toPlainText().startsWith("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\t\n}"))
        << Principale()->OngletExpert()->MemoRequete->toPlainText();
}

// Keys pressed while a run loads the lists its query names ("Chargement du dictionnaire ...") or
// sorts its answers: Enter and Escape leave the progress window and the run alone, which ends as
// if nothing had been pressed (its list shown, or the window left on its count). The close box
// during the load stops the run as soon as the lists are in, its answers not shown; the next run
// goes normally.
TEST_F(Ormaquine, TouchesPendantLeChargementDesListesNeLeCassentPas) {
    Demarre();
    const QString lxd8 = U("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 5;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\n");
    const QString autreListe = U("SRC\n{\n\tLXD8S;\n}\nMOT\n{\n\tLONGUEUR 4;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\n"
                                 "DST\n{\n\tTITRE \"Quatre lettres avec Z\";\n}\n");
    const QString triee = lxd8 + U("TRI\n{\n\tMOT DESC;\n}\n");
    // The expert memo typed anew, then run by F4 (the list) or F5 (a count) from its keyboard.
    auto Lance = [](const QString& texte, bool liste) {
        Principale()->ActiveOnglet(TFenetre::kOngletRequete);
        Clic(Principale()->OngletExpert()->MemoRequete);
        Touche(Qt::Key_A, Qt::ControlModifier);
        Touche(Qt::Key_Delete);
        Tape(texte);
        Touche(liste ? Qt::Key_F4 : Qt::Key_F5);
    };
    // What each query gives when nothing disturbs it.
    struct Attendu {
        QString compte;
        std::vector<int32_t> ordre;
    };
    auto Reference = [&](const QString& texte) {
        Lance(texte, true);
        EXPECT_FALSE(EnCours()->isVisible());
        return Attendu{Principale()->OngletReponses()->LabelNbReponses->text(), Principale()->OrdreReponses()};
    };
    const Attendu refAutre = Reference(autreListe), refTriee = Reference(triee);
    ASSERT_FALSE(refAutre.ordre.empty());
    ASSERT_FALSE(refTriee.ordre.empty());
    const char* chargement = "Chargement du dictionnaire ...";
    const char* tri = "Tri des réponses en cours ...";
    auto Appui = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m] {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->window(), EnCours());
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
    };
    const struct {
        const char* geste;
        const char* etape;
        std::function<void()> action;
        bool liste;
        bool arrete;
    } cas[] = {
        {"Entrée", chargement, Appui(Qt::Key_Return), true, false},
        {"Entrée du pavé", chargement, Appui(Qt::Key_Enter, Qt::KeypadModifier), false, false},
        {"Échap", chargement, Appui(Qt::Key_Escape), false, false},
        {"Échap", chargement, Appui(Qt::Key_Escape), true, false},
        {"Entrée", tri, Appui(Qt::Key_Return), false, false},
        {"Échap", tri, Appui(Qt::Key_Escape), false, false},
        {"case de fermeture", chargement, [] { EnCours()->windowHandle()->close(); }, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.geste) + " pendant « " + c.etape + " »" + (c.liste ? " (liste)" : " (compte)"));
        // LXD 8 complete loaded again, so that the run with the other list has it to load.
        Lance(lxd8, true);
        ASSERT_FALSE(EnCours()->isVisible());
        const Attendu avant{Principale()->OngletReponses()->LabelNbReponses->text(), Principale()->OrdreReponses()};
        const bool charge = std::string(c.etape) == chargement;
        const Attendu& ref = charge ? refAutre : refTriee;
        const int32_t chargements = Principale()->Recherche()->NbChargements();
        bool fait = false;
        PendantLEtape(c.etape, [&] {
            c.action();
            // A stray key leaves the window up, the run's only way to be stopped.
            EXPECT_EQ(EnCours()->isVisible(), !c.arrete);
            fait = true;
        });
        Lance(charge ? autreListe : triee, c.liste);
        EXPECT_TRUE(fait);
        EXPECT_FALSE(Principale()->LancementEnCours);
        EXPECT_EQ(Principale()->Recherche()->NbChargements(), chargements + (charge ? 1 : 0));
        EXPECT_EQ(Principale()->Recherche()->RechercheAnnulee(), c.arrete);
        if (c.arrete) {
            // Stopped once the other list was in: no answer of the query; the answers of the
            // previous query stay, with the list they name.
            EXPECT_FALSE(EnCours()->isVisible());
            EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text(), avant.compte);
            EXPECT_EQ(Principale()->OrdreReponses(), avant.ordre);
            EXPECT_EQ(Principale()->Recherche()->DicoCourant()->Noms(), std::vector<std::string>{"LXD8"});
            EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletRequete);
            continue;
        }
        EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text(), ref.compte);
        EXPECT_EQ(Principale()->OrdreReponses(), ref.ordre);
        EXPECT_EQ(EnCours()->isVisible(), !c.liste);
        EXPECT_EQ(Principale()->OngletActif(), c.liste ? TFenetre::kOngletReponses : TFenetre::kOngletRequete);
        if (!c.liste && EnCours()->isVisible()) {
            EXPECT_EQ(EnCours()->findChild<QLabel*>("LabelEtapeRecherche")->text(), U("Recherche terminée."));
            // Escape closes it now that the run is over.
            AuPremierPlan(EnCours());
            QTest::keyClick(EnCours()->focusWidget() != nullptr ? EnCours()->focusWidget() : EnCours(), Qt::Key_Escape);
            EXPECT_FALSE(EnCours()->isVisible());
            Principale()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Principale(), 30000));
        }
    }
    // After the stopped run, the same query runs to its end.
    Lance(autreListe, true);
    EXPECT_FALSE(Principale()->Recherche()->RechercheAnnulee());
    EXPECT_EQ(Principale()->OrdreReponses(), refAutre.ordre);
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);
}

// A definition criterion met by a word's second or third definition only: the grid's entry and
// definition cells show the definitions the row kept (the first one dropped), as the saved
// answers list them, and the hint of a row that kept two reads those two.
TEST_F(Ormaquine, DefinitionsRetenuesHorsDuPremierEmplacementAffichees) {
    Demarre();
    QString chemin;
    Principale()->DemandeFichier = [&](bool, const QString&, const QString&, const QString&, QString*) { return chemin; };
    GrilleReponses* g = Principale()->Grille();
    auto Texte = [](const ormaquine::recherche::DessinCellule& d) {
        std::string t;
        for (const auto& segment : d.segments) t += segment.texte;
        return plateforme::qt::DepuisCp1252(t);
    };
    const struct {
        const char* contient;
        QStringList entrees;   // as the saved answers give them
        QStringList termes;    // found in the definition of each of them, in order
    } cas[] = {
        {"maison", {"BARAQUE"}, {"maison"}},
        {"maison accroupir", {"BARAQUE", "BARAQUER"}, {"maison", "accroupir"}},
    };
    int fichier = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.contient);
        LanceEnExpert(U("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tSQUELETTE \"BARAQU?\";\n}\nDEF\n{\n\tCONTIENT \"") + U(c.contient) +
                      U("\";\n}\nDST\n{\n\tONGLET REPONSES;\n\tCOLONNES MOT ENT DEF;\n}\n"));
        ASSERT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);
        int rangee = -1;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (Cellule(r, 0) == "BARAQUE") rangee = r;
        ASSERT_GE(rangee, 0);
        // The saved entries of the row (CSV: a cell of several lines is quoted).
        chemin = QString::fromStdString((dossier_ / ("baraque" + std::to_string(++fichier) + ".csv")).string());
        Clic(Controle<QPushButton>(Principale(), "BitBtnReponsesEnregistrer"));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin;
        const QString csv = plateforme::qt::DepuisCp1252(f.readAll().toStdString());
        const qsizetype debut = csv.indexOf(U("\r\nBARAQUE;"));
        ASSERT_GE(debut, 0) << csv;
        QString cellule = csv.mid(debut + 10);
        cellule = cellule.startsWith('"') ? cellule.mid(1).section('"', 0, 0) : cellule.section(U("\r\n"), 0, 0);
        EXPECT_EQ(cellule.remove('\r').split('\n'), c.entrees) << csv;
        // The cells show the first definition kept.
        const auto ent = g->Delegue().Dessin(g->model()->index(rangee, 1));
        EXPECT_EQ(Texte(ent), c.entrees[0]);
        EXPECT_EQ(ent.multiple, c.entrees.size() > 1);
        const QString def = Texte(g->Delegue().Dessin(g->model()->index(rangee, 2)));
        EXPECT_TRUE(def.contains(c.termes[0])) << def;
        if (c.entrees.size() < 2) continue;
        // Several definitions: the hint comes at once when the pointer reaches the cell.
        for (const int colonne : {1, 2}) {
            const QPoint centre = g->visualRect(g->model()->index(rangee, colonne)).center();
            QTest::mouseMove(g->viewport(), centre);
            const QStringList lignes = g->DerniereBulle.split('\n');
            ASSERT_EQ(lignes.size(), c.entrees.size()) << g->DerniereBulle;
            for (qsizetype j = 0; j < lignes.size(); ++j) {
                EXPECT_TRUE(lignes[j].startsWith(QString("%1.%2 ").arg(j + 1).arg(c.entrees[j]))) << lignes[j];
                EXPECT_TRUE(lignes[j].contains(c.termes[j])) << lignes[j];
            }
        }
    }
}

// The definition pickers live through both switches of the form's mode; the advanced form reads
// as one: its own captions, skeletons typed whole, no kind combos, no field for "Anacyclique",
// the structure and variant labels marking the criteria in effect.
TEST_F(Ormaquine, ModeAvanceGardeLesSelecteursEtSaDisposition) {
    Demarre();
    essais_qt::GardeModale garde;
    Touche(Qt::Key_F3);
    ASSERT_EQ(Principale()->OngletActif(), TFenetre::kOngletRecherche);
    PendantModalDe(Selecteur("FenetreNatures"), [] {
        AuPremierPlan(Selecteur("FenetreNatures"));
        // Placed from the main window's frame.
        EXPECT_EQ(Selecteur("FenetreNatures")->pos(), Principale()->pos() + QPoint(30, 50));
        auto* liste = Controle<QListWidget>(Selecteur("FenetreNatures"), "CLB_Natures");
        ClicItem(liste, 0);
        QTest::keyClick(liste, Qt::Key_Space);  // the list has the picker's keyboard
        EXPECT_EQ(liste->item(0)->checkState(), Qt::Checked);
        Clic(Controle<QPushButton>(Selecteur("FenetreNatures"), "BoutonEnregistrer"));
    });
    Clic(Principale()->OngletFormulaire()->BoutonsAjouter[1]);
    ASSERT_EQ(Principale()->Formulaire().selecteurs.natures.NbCoches(), 1);
    Saisit(Principale()->OngletFormulaire()->EditStruct[2], "ion");  // "Termine par :"
    EXPECT_EQ(Principale()->OngletFormulaire()->EditStruct[2]->text(), "ION");
    Clic(Principale()->OngletFormulaire()->BoutonMode);
    EXPECT_FALSE(Principale()->OngletFormulaire()->ModeSimple);
    EXPECT_EQ(Principale()->Formulaire().selecteurs.natures.NbCoches(), 1);
    EXPECT_EQ(Principale()->OngletFormulaire()->BoutonsAjouter[1]->text(), U("Modifier"));
    EXPECT_TRUE(Principale()->OngletFormulaire()->Recapitulatif->toPlainText().contains(U("- Nature : "))) << Principale()->OngletFormulaire()->Recapitulatif->toPlainText();
    EXPECT_EQ(Controle<QGroupBox>(Principale(), "GroupBoxSimpleMot")->title(), U("Recherche Avancée :"));
    EXPECT_EQ(Controle<QLabel>(Principale(), "LabelLongueurDe")->text(), U("Longueur :"));
    EXPECT_EQ(Controle<QLabel>(Principale(), "LabelStructure")->text(), U("Squelettes :"));
    EXPECT_EQ(Principale()->OngletFormulaire()->BoutonMode->text(), U("<< Retour au Mode Simple"));
    for (QComboBox* c : Principale()->OngletFormulaire()->ComboStruct) EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(Principale()->OngletFormulaire()->EditStruct[2]->text(), "*ION");
    EXPECT_TRUE(Controle<QLabel>(Principale(), "LabelStructure")->font().bold());
    // The skeleton field takes the kind combo's room.
    EXPECT_LT(Principale()->OngletFormulaire()->EditStruct[2]->x(), Principale()->OngletFormulaire()->ComboVariante[0]->x() + Principale()->OngletFormulaire()->ComboVariante[0]->width());
    Choisit(Principale()->OngletFormulaire()->ComboVariante[0], 10);  // "Anacyclique"
    EXPECT_FALSE(Principale()->OngletFormulaire()->EditVariante[0]->isVisible());
    Saisit(Principale()->OngletFormulaire()->EditVariante[1], "ERIE");
    EXPECT_TRUE(Controle<QLabel>(Principale(), "LabelVariantes")->font().bold());
    // Back to the simple form: the pickers still hold their choice.
    Clic(Principale()->OngletFormulaire()->BoutonMode);
    EXPECT_TRUE(Principale()->OngletFormulaire()->ModeSimple);
    EXPECT_EQ(Principale()->Formulaire().selecteurs.natures.NbCoches(), 1);
    EXPECT_EQ(Principale()->OngletFormulaire()->BoutonMode->text(), U("Passer au Mode Avancé >>"));
    EXPECT_EQ(Controle<QGroupBox>(Principale(), "GroupBoxSimpleMot")->title(), U("Recherche Simple :"));
    for (QComboBox* c : Principale()->OngletFormulaire()->ComboStruct) EXPECT_TRUE(c->isVisible());
}

// The summary follows the typing, and the options' column and definition-search boxes while
// the options window is open.
TEST_F(Ormaquine, ResumeSuitLaFrappeEtLesOptions) {
    Demarre();
    essais_qt::GardeModale garde;
    Touche(Qt::Key_F3);
    Saisit(Principale()->OngletFormulaire()->EditLO, "qu");
    EXPECT_EQ(QApplication::focusWidget(), Principale()->OngletFormulaire()->EditLO);  // the field not left
    EXPECT_TRUE(Principale()->OngletFormulaire()->Recapitulatif->toPlainText().contains(U("- Lettres obligatoires : QU")))
        << Principale()->OngletFormulaire()->Recapitulatif->toPlainText();
    EXPECT_TRUE(Controle<QLabel>(Principale(), "LabelLO")->font().bold());
    PendantModalDe(Options(), [] {
        AuPremierPlan(Options());
        Clic(Options()->Colonnes[2]);  // "Tirage" unticked
        EXPECT_FALSE(Options()->Colonnes[2]->isChecked());
        EXPECT_TRUE(Principale()->OngletFormulaire()->Recapitulatif->toPlainText().contains(U("(Options: Afficher Mot, Longueur, Entrée, Définition)")))
            << Principale()->OngletFormulaire()->Recapitulatif->toPlainText();
        Clic(Options()->Colonnes[2]);  // ticked again
        EXPECT_FALSE(Principale()->OngletFormulaire()->Recapitulatif->toPlainText().contains(U("(Options: Afficher")))
            << Principale()->OngletFormulaire()->Recapitulatif->toPlainText();
        Clic(Options()->Colonnes[4]);  // "Définition" unticked; "Annuler" leaves the columns as they are
        Clic(Controle<QPushButton>(Options(), "BoutonAnnuler"));
        EXPECT_FALSE(Options()->Colonnes[4]->isChecked());
    });
    Principale()->OptionsClick();
    EXPECT_TRUE(Principale()->OngletFormulaire()->Recapitulatif->toPlainText().contains(U("(Options: Afficher Mot, Longueur, Tirage, Entrée)")))
        << Principale()->OngletFormulaire()->Recapitulatif->toPlainText();
}

// The option "Regrouper automatiquement" turned on, by the settings file read at the start or by
// the options window: the form's grouping box is ticked, and it still is after a search from the
// form, whose query groups the answers.
TEST_F(Ormaquine, RegrouperAutomatiquementCocheLaCaseDuFormulaire) {
    const struct {
        const char* nom;
        std::function<void()> active;
    } cas[] = {
        {"réglages lus au démarrage",
         [this] {
             plateforme::FichierIni ini("Ormaquine.ini");
             ini.EcritChaine("R\xE9ponses", "RegrouperAuto", "true");
             ASSERT_TRUE(ini.Enregistre());
             Demarre();
         }},
        {"fenêtre des options",
         [this] {
             Demarre();
             PendantModalDe(Options(), [] {
                 AuPremierPlan(Options());
                 auto* pages = Controle<QTabWidget>(Options(), "PageControl1");
                 for (int i = 0; i < pages->count(); ++i)
                     if (pages->tabText(i).remove('&') == U("Réponses"))
                         Clic(pages->tabBar(), pages->tabBar()->tabRect(i).center());
                 Clic(Options()->OptionRegrouperAuto);
                 EXPECT_TRUE(Options()->OptionRegrouperAuto->isChecked());
                 Clic(Controle<QPushButton>(Options(), "BoutonEnregistrer"));
             });
             Touche(Qt::Key_O, Qt::AltModifier);
             QWidget* menu = QApplication::activePopupWidget();
             ASSERT_NE(menu, nullptr) << "menu Options";
             QTest::keyClick(menu, Qt::Key_Return);
             EXPECT_FALSE(Options()->isVisible());
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        c.active();
        essais_qt::GardeModale garde;
        // Back in the main window on its quick tab, then F3.
        Clic(Principale()->PageControl1->tabBar(), Principale()->PageControl1->tabBar()->tabRect(TFenetre::kOngletRapide).center());
        Touche(Qt::Key_F3);
        ASSERT_EQ(Principale()->OngletActif(), TFenetre::kOngletRecherche);
        QCheckBox* regrouper = Principale()->OngletFormulaire()->CheckBoxRegrouper;
        const auto resume = [] { return Principale()->OngletFormulaire()->Recapitulatif->toPlainText(); };
        EXPECT_TRUE(resume().contains(U("(Option: Regrouper automatiquement)"))) << resume();
        EXPECT_TRUE(regrouper->isChecked());
        Saisit(Principale()->OngletFormulaire()->EditLO, "qu");
        Clic(Controle<QPushButton>(Principale(), "BitBtnAfficher"));
        EXPECT_TRUE(Principale()->OngletExpert()->MemoRequete->toPlainText().contains("REGROUPER;"));
        EXPECT_TRUE(regrouper->isChecked());
        Principale()->close();
        LibereFormulaires();
        fs::remove("Ormaquine.ini");
    }
}

// The options left without "Enregistrer", by the button or by Escape: a box that took effect as
// it was ticked goes back to the file's value, in the window, in the settings the searches
// read and in the summary.
TEST_F(Ormaquine, OptionsQuitteesSansEnregistrerRendentLeFichier) {
    Demarre();
    essais_qt::GardeModale garde;
    Touche(Qt::Key_F3);
    auto Resume = [] { return Principale()->OngletFormulaire()->Recapitulatif->toPlainText(); };
    const struct {
        const char* nom;
        std::function<void()> quitte;
    } cas[] = {
        {"Annuler", [] { Clic(Controle<QPushButton>(Options(), "BoutonAnnuler")); }},
        {"Échap", [] { Touche(Qt::Key_Escape); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        bool vu = false;
        PendantModalDe(Options(), [&] {
            vu = true;
            AuPremierPlan(Options());
            auto* pages = Controle<QTabWidget>(Options(), "PageControl1");
            int reponses = -1;
            for (int i = 0; i < pages->count(); ++i)
                if (pages->tabText(i).remove('&') == U("Réponses")) reponses = i;
            ASSERT_GE(reponses, 0);
            Clic(pages->tabBar(), pages->tabBar()->tabRect(reponses).center());
            ASSERT_FALSE(Options()->OptionRegrouperAuto->isChecked());
            Clic(Options()->OptionRegrouperAuto);
            EXPECT_TRUE(Resume().contains(U("(Option: Regrouper automatiquement)"))) << Resume();
            c.quitte();
        });
        Principale()->OptionsClick();
        EXPECT_TRUE(vu);
        EXPECT_FALSE(Options()->isVisible());
        EXPECT_FALSE(Options()->OptionRegrouperAuto->isChecked());
        EXPECT_FALSE(Options()->Reglages.regrouperAuto);
        EXPECT_FALSE(Resume().contains(U("(Option: Regrouper"))) << Resume();
    }
    plateforme::FichierIni ini("Ormaquine.ini");
    EXPECT_NE(ini.LitChaine("R\xE9ponses", "RegrouperAuto", "false"), "true");
}

// Ctrl+A in the expert memo selects its whole text whatever other modifier keys are held, and
// changes nothing; the next key typed replaces the whole query.
TEST_F(Ormaquine, CtrlASelectionneToutLeMemoExpert) {
    Demarre();
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    QPlainTextEdit* memo = Principale()->OngletExpert()->MemoRequete;
    const QString texte = memo->toPlainText();
    ASSERT_FALSE(texte.isEmpty());
    for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier,
                                          Qt::ControlModifier | Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier}) {
        SCOPED_TRACE(static_cast<int>(m));
        Clic(memo);
        ASSERT_EQ(Focus(), memo);
        ASSERT_FALSE(memo->textCursor().hasSelection());
        Touche(Qt::Key_A, m);
        EXPECT_EQ(memo->toPlainText(), texte);
        EXPECT_EQ(memo->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'), texte);
    }
    Tape("Z");
    EXPECT_EQ(memo->toPlainText(), "Z");
}

// An answer column unticked and confirmed by "Enregistrer", then the options opened again and
// left without saving, by the button, by Escape or by the close box: the column stays unticked
// and the next query still leaves it out, while a kept box changed meanwhile goes back.
TEST_F(Ormaquine, OptionsQuitteesSansEnregistrerGardentLesColonnes) {
    Demarre();
    essais_qt::GardeModale garde;
    auto PageReponses = [] {
        AuPremierPlan(Options());
        auto* pages = Controle<QTabWidget>(Options(), "PageControl1");
        for (int i = 0; i < pages->count(); ++i)
            if (pages->tabText(i).remove('&') == U("Réponses")) Clic(pages->tabBar(), pages->tabBar()->tabRect(i).center());
    };
    PendantModalDe(Options(), [&] {
        PageReponses();
        Clic(Options()->Colonnes[4]);  // "Définition"
        EXPECT_FALSE(Options()->Colonnes[4]->isChecked());
        Clic(Controle<QPushButton>(Options(), "BoutonEnregistrer"));
    });
    Principale()->OptionsClick();
    const struct {
        const char* nom;
        std::function<void()> quitte;
    } cas[] = {
        {"Annuler", [] { Clic(Controle<QPushButton>(Options(), "BoutonAnnuler")); }},
        {"Échap", [] { Touche(Qt::Key_Escape); }},
        {"case de fermeture", [] { Options()->windowHandle()->close(); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        bool vu = false;
        PendantModalDe(Options(), [&] {
            vu = true;
            PageReponses();
            EXPECT_FALSE(Options()->Colonnes[4]->isChecked());
            Clic(Options()->OptionRegrouperAuto);
            c.quitte();
        });
        Principale()->OptionsClick();
        EXPECT_TRUE(vu);
        EXPECT_FALSE(Options()->isVisible());
        EXPECT_FALSE(Options()->Colonnes[4]->isChecked());
        EXPECT_FALSE(Options()->OptionRegrouperAuto->isChecked());
        LanceEnExpert("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 4;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\n");
        ASSERT_GT(Principale()->OrdreReponses().size(), 0u);
        const auto& colonnes = Principale()->LesReponses().Colonnes;
        EXPECT_NE(std::find(colonnes.begin(), colonnes.end(), "MOT"), colonnes.end());
        EXPECT_EQ(std::find(colonnes.begin(), colonnes.end(), "DEF"), colonnes.end());
    }
}

// "Importer" runs the loaded query; the query files live in "Fichiers TXT/Ormaquine" of the
// install folder, which is made when missing; an empty memo is not saved.
TEST_F(Ormaquine, RequetesImporteesLanceesDansLeurDossier) {
    const fs::path installation = InstallationCopiee();
    Demarre();
    QString dossierDemande;
    QString chemin;
    int dialogues = 0;
    Principale()->DemandeFichier = [&](bool, const QString&, const QString& dossier, const QString&, QString*) {
        ++dialogues;
        dossierDemande = dossier;
        return chemin;
    };
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    Clic(Principale()->OngletExpert()->MemoRequete);
    Touche(Qt::Key_A, Qt::ControlModifier);
    Touche(Qt::Key_Delete);
    Clic(Controle<QPushButton>(Principale(), "BitBtn6"));
    EXPECT_EQ(dialogues, 0);
    const fs::path dossier = installation / "Fichiers TXT" / "Ormaquine";
    chemin = QString::fromStdString((dossier / "z5").string());
    LanceEnExpert("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 5;\n\tLETTRES OBLIGATOIRES \"ZZ\";\n}\n");
    const auto attendu = Principale()->OrdreReponses();
    ASSERT_FALSE(attendu.empty());
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    Clic(Controle<QPushButton>(Principale(), "BitBtn6"));
    EXPECT_EQ(dialogues, 1);
    EXPECT_TRUE(fs::is_directory(dossier));
    EXPECT_EQ(dossierDemande, QString::fromStdString(dossier.string()) + "/");
    ASSERT_TRUE(fs::exists(dossier / "z5.txt"));
    // Another query shown, then the file imported: it runs at once.
    LanceEnExpert("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 3;\n}\n");
    ASSERT_NE(Principale()->OrdreReponses(), attendu);
    chemin = QString::fromStdString((dossier / "z5.txt").string());
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    Clic(Controle<QPushButton>(Principale(), "BitBtn7"));
    EXPECT_EQ(dossierDemande, QString::fromStdString(dossier.string()) + "/");
    EXPECT_TRUE(Principale()->OngletExpert()->MemoRequete->toPlainText().contains("ZZ"));
    EXPECT_EQ(Principale()->OrdreReponses(), attendu);
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);
}

// The support letters of a "+ N lettres" search end with its run: a later expert query without
// APP shows its words alone, on screen and in the table that the printing reads.
TEST_F(Ormaquine, AppuiDUneRechercheRapideNeFuitPas) {
    Demarre();
    Tape("etrange");
    for (int i = 0; i < 5; ++i) Touche(Qt::Key_Down);
    ASSERT_EQ(Principale()->OngletRapide()->IndexBoutonRapide, 5);
    Touche(Qt::Key_Return);
    ASSERT_TRUE(Principale()->OngletRapide()->MemoRapide->Texte().startsWith("+")) << Principale()->OngletRapide()->MemoRapide->Texte().left(40);
    LanceEnExpert("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 8;\n\tLETTRES OBLIGATOIRES \"ETRANGE\";\n}\n");
    ASSERT_FALSE(Principale()->OrdreReponses().empty());
    EXPECT_FALSE(Principale()->OngletRapide()->MemoRapide->Texte().contains("=")) << Principale()->OngletRapide()->MemoRapide->Texte().left(60);
    for (size_t i = 0; i < Principale()->LesReponses().NbLignes(); ++i)
        EXPECT_EQ(Principale()->LesReponses().Valeur(ormaquine::recherche::kValApp, i), "") << i;
    // The quick button's own run still carries them.
    Principale()->ActiveOnglet(TFenetre::kOngletRapide);
    Touche(Qt::Key_Return);
    EXPECT_TRUE(Principale()->OngletRapide()->MemoRapide->Texte().startsWith("+")) << Principale()->OngletRapide()->MemoRapide->Texte().left(40);
}

// After a quick search, a heavy query fills the quick panel with all its answers, yet the panel
// makes only the lines it draws; the lines read as before (accents restored), and a run from the
// form, which leaves the panel as it is, leaves its texts as they were too.
TEST_F(Ormaquine, PanneauRapideFaitSesLignesAuDessin) {
    Demarre();
    Tape("eleve");
    Touche(Qt::Key_Return);
    EXPECT_TRUE(Principale()->OngletRapide()->MemoRapide->Texte().split('\n').contains(U("ÉLÈVE"))) << Principale()->OngletRapide()->MemoRapide->Texte();
    LanceEnExpert("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 7-9;\n}\n");
    const size_t n = Principale()->OrdreReponses().size();
    ASSERT_GT(n, 32000u);
    Clic(Principale()->PageControl1->tabBar(), Principale()->PageControl1->tabBar()->tabRect(TFenetre::kOngletRapide).center());
    EXPECT_TRUE(QTest::qWaitFor([] { return Principale()->OngletRapide()->MemoRapide->LignesFaites() > 0; }, 30000));
    EXPECT_EQ(static_cast<size_t>(Principale()->OngletRapide()->MemoRapide->NbLignes()), n);
    const int pages = Principale()->OngletRapide()->MemoRapide->viewport()->height() /
                          std::max(1, Principale()->OngletRapide()->MemoRapide->sizeHintForRow(0)) + 2;
    EXPECT_GT(Principale()->OngletRapide()->MemoRapide->LignesFaites(), 0);
    EXPECT_LE(Principale()->OngletRapide()->MemoRapide->LignesFaites(), 4 * pages) << "lignes faites pour " << n << " réponses";
    const QStringList lignes = Principale()->OngletRapide()->MemoRapide->Texte().split('\n');
    ASSERT_EQ(static_cast<size_t>(lignes.size()), n);
    EXPECT_TRUE(lignes.contains(U("ÉLÈVERAIT"))) << lignes.mid(0, 5).join(",").toStdString();
    // The last line, reached by End as a person does, as the whole text has it.
    Clic(Principale()->OngletRapide()->MemoRapide, Principale()->OngletRapide()->MemoRapide->visualRect(Principale()->OngletRapide()->MemoRapide->model()->index(0, 0)).center());
    Touche(Qt::Key_End);
    EXPECT_EQ(Principale()->OngletRapide()->MemoRapide->currentIndex().data().toString(), lignes.last());

    // A count from the form changes the answers but not the panel.
    Clic(Principale()->PageControl1->tabBar(), Principale()->PageControl1->tabBar()->tabRect(TFenetre::kOngletRecherche).center());
    Clic(Controle<QPushButton>(Principale(), "BoutonReinitialiser"));
    Saisit(Principale()->OngletFormulaire()->EditContientTexte, U("chènevière"));
    Touche(Qt::Key_F4);
    ASSERT_EQ(Principale()->OrdreReponses().size(), 8u);
    EXPECT_EQ(Principale()->OngletRapide()->MemoRapide->Texte().split('\n'), lignes);
}

// F4 pressed in the progress window after a count shows the list and asks for lists again: the
// next runs end on their answers, not on the count.
TEST_F(Ormaquine, F4DansLaFenetreEnCoursRendLesListes) {
    Demarre();
    Touche(Qt::Key_F3);
    Saisit(Principale()->OngletFormulaire()->EditLO, "aeirst");
    Touche(Qt::Key_F5);
    ASSERT_TRUE(EnCours()->isVisible());
    EXPECT_FALSE(EnCours()->AfficherListe());
    AuPremierPlan(EnCours());
    QTest::keyClick(EnCours()->focusWidget() != nullptr ? EnCours()->focusWidget() : EnCours(), Qt::Key_F4);
    EXPECT_FALSE(EnCours()->isVisible());
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);
    EXPECT_TRUE(EnCours()->AfficherListe());
    Principale()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Principale(), 30000));
    LanceEnExpert("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 4;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\n");
    EXPECT_FALSE(EnCours()->isVisible());
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);
}

// The two dictionary combos follow each other; a list that is not installed says so once; the
// form stays busy while its run lasts.
TEST_F(Ormaquine, DictionnairesSuivisListeAbsenteUnMessage) {
    Demarre();
    Touche(Qt::Key_F3);
    Choisit(Principale()->OngletFormulaire()->ComboSimpleSrc, 1);  // "LXD 7 complet", not installed here
    Saisit(Principale()->OngletFormulaire()->EditLO, "kz");
    bool occupe = false;
    const QString avant = Principale()->OngletReponses()->LabelNbReponses->text();
    Clic(Controle<QPushButton>(Principale(), "BitBtnAfficher"));
    EXPECT_EQ(Principale()->OngletRapide()->ComboRapideSrc->currentIndex(), 1);
    ASSERT_EQ(messages_.demandes.size(), 1u);
    EXPECT_TRUE(messages_.demandes[0].texte.contains("LXD7")) << messages_.demandes[0].texte;
    // Nothing was searched: the answers (none yet) stay as they were, with the list in service.
    EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text(), avant);
    EXPECT_EQ(Principale()->Recherche()->DicoCourant()->Noms(), std::vector<std::string>{"LXD8"});
    // The quick tab's choice goes to the form, and the run shows the list was busy meanwhile.
    Principale()->ActiveOnglet(TFenetre::kOngletRapide);
    Choisit(Principale()->OngletRapide()->ComboRapideSrc, 0);
    Clic(Principale()->OngletRapide()->EditRapideMot);
    Tape("ruinerai");
    Touche(Qt::Key_Return);
    EXPECT_EQ(Principale()->OngletFormulaire()->ComboSimpleSrc->currentIndex(), 0);
    EXPECT_TRUE(Principale()->OngletFormulaire()->Recapitulatif->toPlainText().startsWith(U("- Dictionnaire LXD 8 complet")));
    Principale()->ActiveOnglet(TFenetre::kOngletRecherche);
    PendantLaRecherche([&] { occupe = Principale()->OngletFormulaire()->TraductionEnCours; });
    Clic(Controle<QPushButton>(Principale(), "BitBtnAfficher"));
    EXPECT_TRUE(occupe);
    EXPECT_FALSE(Principale()->OngletFormulaire()->TraductionEnCours);
    EXPECT_EQ(messages_.demandes.size(), 1u);
}

// A whole session as a player plays it, by keys and clicks only: quick searches, the form in both
// modes with definition pickers set (still set after each switch), an expert query, an import
// that runs, a long run cancelled from its window, F4 and F5 in the progress window, a normal run.
TEST_F(Ormaquine, ScenarioDUneSeance) {
    InstallationCopiee();
    Demarre();
    essais_qt::GardeModale garde;
    // Quick searches: anagrams, then benjamins chosen with the arrows.
    Tape("ruinerai");
    Touche(Qt::Key_Return);
    EXPECT_EQ(Principale()->OngletRapide()->LabelNbReponsesRapide->text(), U("Anagrammes de RUINERAI : 4 réponses"));
    Saisit(Principale()->OngletRapide()->EditRapideMot, "pores");
    Touche(Qt::Key_Down);
    Touche(Qt::Key_Return);
    EXPECT_TRUE(Principale()->OngletRapide()->MemoRapide->Texte().split('\n').contains("OOSPORES")) << Principale()->OngletRapide()->MemoRapide->Texte();

    // The form: two pickers set, then both switches of the mode.
    Clic(Principale()->PageControl1->tabBar(), Principale()->PageControl1->tabBar()->tabRect(TFenetre::kOngletRecherche).center());
    ASSERT_EQ(Principale()->OngletActif(), TFenetre::kOngletRecherche);
    auto coche = [](TFenetreSelecteur* f, const char* liste, int bas) {
        PendantModalDe(f, [f, liste, bas] {
            AuPremierPlan(f);
            auto* l = Controle<QListWidget>(f, liste);
            ClicItem(l, 0);
            for (int i = 0; i < bas; ++i) QTest::keyClick(l, Qt::Key_Down);
            QTest::keyClick(l, Qt::Key_Space);
            Clic(Controle<QPushButton>(f, "BoutonEnregistrer"));
        });
    };
    coche(Selecteur("FenetreNatures"), "CLB_Natures", 13);  // the nouns
    Clic(Principale()->OngletFormulaire()->BoutonsAjouter[1]);
    coche(Selecteur("FenetrePluriels"), "CLB_Pluriels", 22);
    Clic(Principale()->OngletFormulaire()->BoutonsAjouter[3]);
    const auto& sel = Principale()->Formulaire().selecteurs;
    ASSERT_EQ(sel.natures.NbCoches(), 1);
    ASSERT_EQ(sel.pluriels.NbCoches(), 1);
    const QString resumeDefinitions = Principale()->OngletFormulaire()->Recapitulatif->toPlainText().section(U("- Nature"), 1);
    Saisit(Principale()->OngletFormulaire()->EditLO, "aeinrst");
    Capture(Principale(), "scenario_formulaire_simple");
    for (int bascule = 0; bascule < 3; ++bascule) {
        Clic(Principale()->OngletFormulaire()->BoutonMode);
        EXPECT_EQ(Principale()->OngletFormulaire()->ModeSimple, bascule % 2 == 1);
        EXPECT_EQ(sel.natures.NbCoches(), 1) << bascule;
        EXPECT_EQ(sel.pluriels.NbCoches(), 1) << bascule;
        EXPECT_TRUE(Principale()->OngletFormulaire()->Recapitulatif->toPlainText().contains(resumeDefinitions)) << bascule;
    }
    ASSERT_FALSE(Principale()->OngletFormulaire()->ModeSimple);
    Saisit(Principale()->OngletFormulaire()->EditLgAvance, "8");
    Saisit(Principale()->OngletFormulaire()->EditLO, "aeinrst");
    Capture(Principale(), "scenario_formulaire_avance");
    Touche(Qt::Key_F4);
    EXPECT_TRUE(Principale()->OngletExpert()->MemoRequete->toPlainText().contains("LONGUEUR 8;"));
    EXPECT_TRUE(Principale()->OngletExpert()->MemoRequete->toPlainText().contains("DEF\n{"));
    // No noun of 8 letters of that plural: the progress window says so and is closed.
    EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text(), U("Aucune réponse ..."));
    Clic(EnCours()->findChild<QPushButton*>("BitBtnEnCoursFermer"));
    EXPECT_FALSE(EnCours()->isVisible());

    // An expert query, saved, then another, then the saved one imported: it runs.
    QString chemin = QString::fromStdString((dossier_ / "installation" / "Fichiers TXT" / "Ormaquine" / "q").string());
    Principale()->DemandeFichier = [&](bool, const QString&, const QString&, const QString&, QString*) { return chemin; };
    LanceEnExpert("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 4;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\n"
                  "DST\n{\n\tTITRE \"Mots de 4 lettres avec Z\";\n}\n");
    const auto z4 = Principale()->OrdreReponses();
    EXPECT_TRUE(Principale()->OngletReponses()->LabelNbReponses->text().startsWith(U("Mots de 4 lettres avec Z : ")));
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    Clic(Controle<QPushButton>(Principale(), "BitBtn6"));
    LanceEnExpert("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 3;\n}\n");
    chemin += ".txt";
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    Clic(Controle<QPushButton>(Principale(), "BitBtn7"));
    EXPECT_EQ(Principale()->OrdreReponses(), z4);
    const QString titre = Principale()->OngletReponses()->LabelNbReponses->text();
    EXPECT_TRUE(titre.startsWith(U("Mots de 4 lettres avec Z : "))) << titre;

    // A long run cancelled from its window: the previous answers stay.
    PendantLaRecherche([] { Clic(EnCours()->findChild<QPushButton*>("BitBtnEnCoursFermer")); });
    LanceEnExpert("SRC\n{\n\tLXD8;\n}\nVAR\n{\n\tINSERER \"?\";\n}\n");
    EXPECT_TRUE(Principale()->Recherche()->RechercheAnnulee());
    EXPECT_EQ(Principale()->OrdreReponses(), z4);
    EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text(), titre);
    EXPECT_EQ(Principale()->Grille()->model()->rowCount(), static_cast<int>(z4.size()));

    // A count from the form (F5), F5 and F4 in the progress window.
    Principale()->ActiveOnglet(TFenetre::kOngletRecherche);
    Clic(Principale()->OngletFormulaire()->BoutonMode);  // back to the simple form
    Clic(Controle<QPushButton>(Principale(), "BoutonReinitialiser"));  // the pickers emptied
    EXPECT_EQ(sel.natures.NbCoches(), 0);
    Saisit(Principale()->OngletFormulaire()->EditLO, "aeinrst");
    Touche(Qt::Key_F5);
    ASSERT_TRUE(EnCours()->isVisible());
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletRecherche);
    AuPremierPlan(EnCours());
    QWidget* enCours = EnCours()->focusWidget() != nullptr ? EnCours()->focusWidget() : EnCours();
    QTest::keyClick(enCours, Qt::Key_F5);
    EXPECT_TRUE(EnCours()->isVisible());
    EXPECT_FALSE(EnCours()->AfficherListe());
    QTest::keyClick(enCours, Qt::Key_F4);
    EXPECT_FALSE(EnCours()->isVisible());
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);

    // A normal run: the quick tab's anagrams, shown at once.
    Principale()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Principale(), 30000));
    Principale()->ActiveOnglet(TFenetre::kOngletRapide);
    Saisit(Principale()->OngletRapide()->EditRapideMot, "ruinerai");
    Touche(Qt::Key_Up);
    ASSERT_EQ(Principale()->OngletRapide()->IndexBoutonRapide, 0);
    Touche(Qt::Key_Return);
    EXPECT_FALSE(EnCours()->isVisible());
    EXPECT_EQ(Principale()->OrdreReponses().size(), 4u);
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletRapide);
    EXPECT_TRUE(messages_.demandes.empty()) << (messages_.demandes.empty() ? "" : messages_.demandes[0].texte.toStdString());
}

// The definition text of the form is taken as typed, lower case and accents included, whether
// it searches the definitions or the phonetics; the definitions hold it in lower case.
TEST_F(Ormaquine, TexteDeDefinitionGardeSesAccents) {
    Demarre();
    Clic(Principale()->PageControl1->tabBar(), Principale()->PageControl1->tabBar()->tabRect(TFenetre::kOngletRecherche).center());
    ASSERT_EQ(Principale()->OngletActif(), TFenetre::kOngletRecherche);
    Clic(Controle<QPushButton>(Principale(), "BoutonReinitialiser"));
    Saisit(Principale()->OngletFormulaire()->EditContientTexte, U("chènevière"));
    EXPECT_EQ(Principale()->OngletFormulaire()->EditContientTexte->text(), U("chènevière"));
    Touche(Qt::Key_F4);
    EXPECT_TRUE(Principale()->OngletExpert()->MemoRequete->toPlainText().contains(U("CONTIENT \"chènevière\";"))) << Principale()->OngletExpert()->MemoRequete->toPlainText();
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);
    QStringList mots;
    for (int r = 0; r < Principale()->Grille()->model()->rowCount(); ++r) mots << Cellule(r, 0);
    EXPECT_EQ(mots, QStringList({"ABACA", "ABACAS", "CHANVRE", "CHANVRES", "FILASSE", "FILASSES", "JUTE", "JUTES"}));
    EXPECT_TRUE(messages_.demandes.empty()) << (messages_.demandes.empty() ? "" : messages_.demandes[0].texte.toStdString());

    // In the phonetics (over the words of two letters, for a short run): the query holds the
    // text as typed too.
    Principale()->ActiveOnglet(TFenetre::kOngletRecherche);
    Choisit(Principale()->OngletFormulaire()->ComboLgMax, 0);
    Choisit(Principale()->OngletFormulaire()->ComboBoxTexteDans, 1);
    Saisit(Principale()->OngletFormulaire()->EditContientTexte, U("été"));
    Touche(Qt::Key_F4);
    EXPECT_TRUE(Principale()->OngletExpert()->MemoRequete->toPlainText().contains(U("PHONETIQUE \"été\";"))) << Principale()->OngletExpert()->MemoRequete->toPlainText();
}

// Qt's own texts in French, as the program installs them at start, and no dead end without a
// printer: the answers' printout offers a PDF file (the real question and file dialog, pictured
// in the build folder), and the export's file dialog reads French too.
TEST_F(Ormaquine, DialoguesEnFrancaisEtImpressionSansImprimante) {
    Demarre();
    ASSERT_TRUE(plateforme::qt::InstalleFrancais());
    essais_qt::GardeModale garde;
    Lance("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 5;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\n");
    ASSERT_FALSE(Principale()->OrdreReponses().empty());
    plateforme::qt::FixeServiceMessages(nullptr);  // the real boxes
    Principale()->DemandeFichier = nullptr;              // the real file dialogs
    bool vu = false;
    essais_qt::QuandModal<QFileDialog>([&](QFileDialog* d) {
        vu = true;
        essais_qt::ExigeDialogueFichierEnFrancais(d);
    });
    QTest::mouseClick(Controle<QPushButton>(Principale(), "BitBtnReponsesExportPelorn"), Qt::LeftButton);
    EXPECT_TRUE(vu);
    if (!plateforme::qt::ImprimanteSysteme()) {
        const QString pdf = QString::fromStdString((dossier_ / "sans_imprimante").string());
        // The printer is looked for first: the PDF question and its file come before the layout
        // dialog.
        auto fichierChoisi = std::make_shared<bool>(false);
        essais_qt::QuandModal<QMessageBox>([=](QMessageBox* b) {
            essais_qt::VerifieQuestionEnFrancais(b);
            EXPECT_TRUE(b->text().startsWith(U("Aucune imprimante n'a été trouvée sur cet ordinateur."))) << b->text();
            EXPECT_TRUE(b->text().contains(U(plateforme::qt::kQuestionPdf))) << b->text();
            essais_qt::Photographie(b, QStringLiteral(KB_CAPTURES "/sans_imprimante"), QStringLiteral("question_impression"));
            essais_qt::Repond(b, QMessageBox::Yes);
            essais_qt::QuandModal<QFileDialog>([=](QFileDialog* d) {
                essais_qt::VerifieDialogueFichierEnFrancais(d);
                *fichierChoisi = true;
                essais_qt::TapeNomDeFichier(d, pdf);
            }, QStringLiteral("DialogueImpressionPdf"));
        });
        essais_qt::QuandModal<TFenetreConfImp>([fichierChoisi](TFenetreConfImp* d) {
            EXPECT_TRUE(*fichierChoisi);
            QTest::mouseClick(d->BImprime, Qt::LeftButton);
        });
        QTest::mouseClick(Controle<QPushButton>(Principale(), "BitBtnReponsesImprimer"), Qt::LeftButton);
        const QString texte = essais_qt::TexteDuPdf(pdf + ".pdf");
        EXPECT_TRUE(texte.contains(U("Ormaquine"))) << texte.left(300).toStdString();
        QFile::remove(QStringLiteral(KB_CAPTURES "/sans_imprimante/reponses.pdf"));
        QFile::copy(pdf + ".pdf", QStringLiteral(KB_CAPTURES "/sans_imprimante/reponses.pdf"));
    }
    plateforme::qt::FixeServiceMessages(&messages_);
}

// No text cut: each tab at the window's opening size and at the smallest the window allows,
// and the windows it opens at their own sizes.
TEST_F(Ormaquine, AucunTexteCoupe) {
    Demarre();
    const QSize ouverture = Principale()->size();
    for (const QSize taille : {ouverture, QSize(1, 1)}) {
        Principale()->resize(taille);
        for (int o = TFenetre::kOngletRapide; o <= TFenetre::kOngletAide; ++o) {
            Principale()->ActiveOnglet(static_cast<TFenetre::Onglet>(o));
            EXPECT_EQ(essais_qt::TextesCoupes(Principale()), QStringList())
                << "onglet " << o << " à " << Principale()->width() << "x" << Principale()->height();
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Options(), ConfImp(), EnCours(), Selecteur("FenetreRubriques")}) {
        EXPECT_EQ(essais_qt::TextesCoupes(w), QStringList()) << w->objectName().toStdString();
        w->hide();
    }
}

// Answers whose PDF cannot be finished (the disk fills up at the end of the job): the user is
// told which file and why, and the PDF of that name from before keeps its content.
TEST_F(Ormaquine, UnPdfQuiNePeutEtreTermineEstDit) {
    Demarre();
    essais_qt::GardeModale garde;
    Lance("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 5;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\n");
    ASSERT_FALSE(Principale()->OrdreReponses().empty());
    const std::string pdf = (dossier_ / "reponses.pdf").string();
    ASSERT_TRUE(plateforme::EcritFichierAtomique(pdf, std::string_view("ancien")));
    plateforme::qt::FixeImpressionPdf(QString::fromStdString(pdf));
    essais::EchecEcriture disque(ENOSPC, "/.reponses.pdf.");
    essais_qt::PendantModal([] { ConfImp()->BImprime->click(); });
    Controle<QPushButton>(Principale(), "BitBtnReponsesImprimer")->click();
    plateforme::qt::FixeImpressionPdf("");
    EXPECT_EQ(disque.refuses.size(), 1u) << "the job went to its end";
    ASSERT_FALSE(messages_.demandes.empty());
    EXPECT_EQ(messages_.demandes.back().texte.toStdString(), plateforme::MessageEchecEcriture(pdf, ENOSPC));
    EXPECT_EQ(*plateforme::LitFichier(pdf), std::vector<uint8_t>({'a', 'n', 'c', 'i', 'e', 'n'}));
    for (const auto& e : fs::directory_iterator(dossier_))
        EXPECT_FALSE(e.path().filename().string().starts_with(".reponses.pdf")) << e.path();
}

TEST_F(Ormaquine, ImpressionEnPdf) {
    Demarre();
    essais_qt::GardeModale garde;
    Lance("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 5;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\n");
    const size_t n = Principale()->OrdreReponses().size();
    ASSERT_GT(n, 20u);
    const QString pdf = QString::fromStdString((dossier_ / "reponses.pdf").string());
    plateforme::qt::FixeImpressionPdf(pdf);
    // Big print in landscape; Escape in the dialog is "Abandon": nothing printed.
    essais_qt::PendantModal([] {
        ConfImp()->RBBig->click();
        Capture(ConfImp(), "configuration_impression");
        QTest::keyClick(ConfImp(), Qt::Key_Escape);
    });
    Controle<QPushButton>(Principale(), "BitBtnReponsesImprimer")->click();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(ConfImp()->Etat.ImprimerDemande);

    int pages = 0;
    essais_qt::PendantModal([&] {
        EXPECT_EQ(ConfImp()->EditDe->text(), "1");
        // A letter in a page box is refused with the warning sound; a digit is typed; either
        // moves the choice from "Tout" to "Page(s) de".
        EXPECT_TRUE(ConfImp()->RBTout->isChecked());
        QTest::keyClick(ConfImp()->EditA, Qt::Key_X);
        EXPECT_TRUE(ConfImp()->RBPage->isChecked());
        EXPECT_EQ(sons_.joues, std::vector<std::string>{"Attention 1.wav"});
        QTest::keyClick(ConfImp()->EditA, Qt::Key_Backspace);
        QTest::keyClick(ConfImp()->EditA, Qt::Key_9);
        QTest::keyClick(ConfImp()->EditA, Qt::Key_9);
        EXPECT_EQ(ConfImp()->EditA->text(), "99");
        pages = ConfImp()->Etat.Geometrie.nbPages;
        ConfImp()->BImprime->click();
    });
    Controle<QPushButton>(Principale(), "BitBtnReponsesImprimer")->click();
    plateforme::qt::FixeImpressionPdf("");
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_GE(pages, 1);
    QFile::remove(QStringLiteral(KB_CAPTURES "/impression.pdf"));
    QFile::copy(pdf, QStringLiteral(KB_CAPTURES "/impression.pdf"));
    QProcess texte;
    texte.start("pdftotext", {"-layout", pdf, "-"});
    if (!texte.waitForFinished(30000) || texte.exitCode() != 0) GTEST_SKIP() << "pdftotext indisponible";
    const QString t = QString::fromUtf8(texte.readAllStandardOutput());
    EXPECT_TRUE(t.contains(QString("page 1/%1").arg(pages))) << t.left(300).toStdString();
    EXPECT_TRUE(t.contains(U("Ormaquine 7.8 * "))) << t.left(300).toStdString();
    EXPECT_EQ(t.count('\f'), pages);

    // A query grouped by entry prints its entries, whatever the form's grouping box says.
    ASSERT_FALSE(Principale()->OngletFormulaire()->CheckBoxRegrouper->isChecked());
    Lance("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 8;\n\tLETTRES OBLIGATOIRES \"AEINRST\";\n\tREGROUPER;\n}\n");
    ASSERT_FALSE(Principale()->OrdreReponses().empty());
    plateforme::qt::FixeImpressionPdf(pdf);
    essais_qt::PendantModal([] { ConfImp()->BAbandon->click(); });
    Controle<QPushButton>(Principale(), "BitBtnReponsesImprimer")->click();
    plateforme::qt::FixeImpressionPdf("");
    EXPECT_EQ(ConfImp()->Etat.Disposition, DispositionImpression::Entrees);

    // A cell of several words shows them all at once, one a line, when the pointer reaches it.
    GrilleReponses* g = Principale()->Grille();
    Principale()->ActiveOnglet(TFenetre::kOngletReponses);
    int mot = -1;
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (Principale()->LesReponses().Colonnes[static_cast<size_t>(c)] == "MOT") mot = c;
    ASSERT_GE(mot, 0);
    int rangee = -1;
    for (int r = 0; r < g->model()->rowCount() && rangee < 0; ++r)
        if (g->model()->index(r, mot).data().toString().contains(',')) rangee = r;
    ASSERT_GE(rangee, 0);
    g->scrollTo(g->model()->index(rangee, mot));
    const QPoint centre = g->visualRect(g->model()->index(rangee, mot)).center();
    EXPECT_TRUE(g->Bulle(centre, g->viewport()->mapToGlobal(centre), false));
    EXPECT_TRUE(g->DerniereBulle.contains('\n')) << g->DerniereBulle;
    EXPECT_FALSE(g->DerniereBulle.contains(','));
}

TEST_F(Ormaquine, PlaceDeLaFenetreGardeeEtRendue) {
    Demarre();
    Principale()->setGeometry(130, 90, 900, 760);
    Principale()->close();
    LibereFormulaires();
    plateforme::FichierIni ini("Ormaquine.ini");
    EXPECT_EQ(ini.LitEntier("G\xE9n\xE9ral", "MemoCoordLong", 0), 900);
    EXPECT_EQ(ini.LitEntier("G\xE9n\xE9ral", "MemoCoordHaut", 0), 760);
    // A height below the minimum is raised to it; a 9999 keeps the form's value.
    ini.EcritEntier("G\xE9n\xE9ral", "MemoCoordHaut", 500);
    ini.EcritEntier("G\xE9n\xE9ral", "MemoCoordLong", 9999);
    // The start tab and the form's mode come from the settings too.
    ini.EcritChaine("G\xE9n\xE9ral", "OngletDefaut", "Recherche");
    ini.EcritChaine("Recherche", "ModeD\xE9""faut", "Avanc\xE9");
    ASSERT_TRUE(ini.Enregistre());
    Demarre();
    EXPECT_EQ(Principale()->height(), 725);
    EXPECT_EQ(Principale()->width(), 858);
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletRecherche);
    EXPECT_FALSE(Principale()->OngletFormulaire()->ModeSimple);
}

// Damaged window values in the settings file: the program starts with its window wholly on the
// screen, as without a kept place. The test screen is 800 x 800: the window, at its least width
// (766), fits on it only left of the form's left 100, so it is moved there; a kept place that fits
// stays.
TEST_F(Ormaquine, PlaceDeLaFenetreAbimeeRameneeSurLEcran) {
    const struct {
        const char* x;
        const char* y;
        std::optional<QPoint> gardee;
    } cas[] = {
        {"20", "60", QPoint(20, 60)},
        {"abc", "abc", {}},
        {"150", "", {}},
        {"99999", "120", {}},
        {"-5000", "-5000", {}},
        {"20", "4000", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.x) + ", " + c.y);
        {
            plateforme::FichierIni ini("Ormaquine.ini");
            ini.EcritChaine("G\xE9n\xE9ral", "MemoCoord", "true");
            ini.EcritChaine("G\xE9n\xE9ral", "MemoCoordX", c.x);
            ini.EcritChaine("G\xE9n\xE9ral", "MemoCoordY", c.y);
            ini.EcritChaine("G\xE9n\xE9ral", "MemoCoordLong", "766");
            ini.EcritChaine("G\xE9n\xE9ral", "MemoCoordHaut", "725");
            ASSERT_TRUE(ini.Enregistre());
        }
        Demarre();
        const QRect cadre = Principale()->frameGeometry();
        EXPECT_TRUE(Principale()->screen()->availableGeometry().contains(cadre)) << cadre.x() << ", " << cadre.y();
        EXPECT_EQ(Principale()->size(), QSize(766, 725));
        // The kept place when it fits, else the form's top 50.
        if (c.gardee) {
            EXPECT_EQ(Principale()->geometry().topLeft(), *c.gardee);
        } else {
            EXPECT_EQ(Principale()->geometry().y(), 50);
        }
        Principale()->close();
        LibereFormulaires();
    }
}

// A count label made long by the player's own words, a query's title or a long word of the quick
// tab: the window keeps its width, can still be made as narrow as at its start, and its closing
// keeps the width it had, not the text's.
TEST_F(Ormaquine, UnLongLibelleNElargitPasLaFenetre) {
    const QString titre = QString("Titre tres long ").repeated(11);  // 176 characters
    const QString mot = QString("abcdefghij").repeated(6);
    const QString requete = "SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 8;\n\tLETTRES OBLIGATOIRES \"AEINRST\";\n}\n";
    const struct {
        const char* nom;
        std::function<void()> parcours;
        std::function<QLabel*()> libelle;
        QString attendu;
    } cas[] = {
        {"titre de la requête",
         [&] { LanceEnExpert(requete + "DST\n{\n\tCOLONNES MOT DEF;\n\tTITRE \"" + titre + "\";\n}\n"); },
         [] { return Principale()->OngletReponses()->LabelNbReponses; }, titre},
        {"mot de la recherche rapide",
         [&] {
             Clic(Principale()->PageControl1->tabBar(), Principale()->PageControl1->tabBar()->tabRect(TFenetre::kOngletRapide).center());
             Saisit(Principale()->OngletRapide()->EditRapideMot, mot);
             Clic(Principale()->OngletRapide()->BoutonsRapides[4]);
             LanceEnExpert(requete);
         },
         [] { return Principale()->OngletRapide()->LabelNbReponsesRapide; }, mot.toUpper() + U(" + 1 lettre")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Demarre();
        essais_qt::GardeModale garde;
        const int largeur = Principale()->width();
        const int plusEtroite = Principale()->minimumSizeHint().width();
        ASSERT_LT(plusEtroite, largeur);
        c.parcours();
        ASSERT_FALSE(Principale()->OrdreReponses().empty());
        ASSERT_TRUE(c.libelle()->text().startsWith(c.attendu)) << c.libelle()->text();
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(Principale()->width(), largeur);
        // The user still makes it as narrow as at its start, then gives it its width back.
        Principale()->resize(plusEtroite, Principale()->height());
        EXPECT_EQ(Principale()->width(), plusEtroite);
        Principale()->resize(largeur, Principale()->height());
        // Fichier › Quitter, by the keyboard: the width kept is the window's.
        Touche(Qt::Key_F, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << "menu Fichier";
        QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_FALSE(Principale()->isVisible());
        LibereFormulaires();
        plateforme::FichierIni ini("Ormaquine.ini");
        EXPECT_EQ(ini.LitEntier("G\xE9n\xE9ral", "MemoCoordLong", 0), largeur);
    }
}

// The settings file that cannot be written, by the two roads that write it (the place kept at the
// close, the options' "Enregistrer"), on a full disk and on a read-only one, and a file the program
// may not read (never written over, so as not to lose it): told once over the window that writes,
// with the file, its folder and the cause in words; the file keeps its content byte for byte, and
// the window closes.
TEST_F(Ormaquine, ReglagesNonEcritsDitsUneFoisAvecLeurDossier) {
    struct Cas {
        bool parLesOptions;
        int erreur;
        bool lecture;  // the file cannot be read (from the start on), rather than written
        const char* cause;
    };
    const std::string dossier = fs::canonical(dossier_).string();
    for (const Cas& c : {Cas{false, ENOSPC, false, "Le disque est plein"}, Cas{false, EROFS, false, "Le dossier est en lecture seule"},
                         Cas{true, ENOSPC, false, "Le disque est plein"}, Cas{true, EROFS, false, "Le dossier est en lecture seule"},
                         Cas{false, EACCES, true, "Accès refusé"}}) {
        SCOPED_TRACE(std::string(c.parLesOptions ? "options " : "fermeture ") + c.cause);
        if (!fs::exists(dossier_ / "Ormaquine.ini")) {
            Demarre();
            LibereFormulaires();
        }
        const auto avant = plateforme::LitFichier("Ormaquine.ini");
        ASSERT_TRUE(avant);
        std::optional<essais::EchecLecture> illisible;
        if (c.lecture) illisible.emplace(c.erreur, "Ormaquine.ini");
        Demarre();
        Principale()->setGeometry(130, 90, 900, 760);
        essais::EchecEcriture disque(c.lecture ? 0 : c.erreur, "Ormaquine.ini");
        essais_qt::MessagesEnregistres messages;
        if (c.parLesOptions) {
            PendantModalDe(Options(), [] { Clic(Controle<QPushButton>(Options(), "BoutonEnregistrer")); });
            Principale()->OptionsClick();
            disque.Change(0);  // the close then writes its place
        }
        Principale()->close();
        EXPECT_FALSE(Principale()->isVisible());
        ASSERT_EQ(messages.demandes.size(), 1u);
        const plateforme::qt::DemandeMessage& m = messages.demandes[0];
        EXPECT_EQ(m.titre, U(plateforme::kTitreEchecEcriture));
        EXPECT_EQ(m.parent, c.parLesOptions ? static_cast<QWidget*>(Options()) : Principale());
        const std::string attendu =
            "Le fichier « Ormaquine.ini » n'a pas pu être enregistré dans le dossier « " + dossier + " » :\n" + c.cause;
        EXPECT_TRUE(m.texte.startsWith(U(attendu.c_str()))) << m.texte.toStdString();
        LibereFormulaires();
        illisible.reset();
        if (!c.parLesOptions) {
            EXPECT_EQ(plateforme::LitFichier("Ormaquine.ini"), avant);
        }
        // One write tried and refused (none when the file could not be read: it is not tried).
        EXPECT_EQ(disque.refuses.size(), c.lecture ? 0u : 1u);
        plateforme::OublieEchecs();
    }
}

// A folder or a named pipe named "Ormaquine.ini" in the current folder: the start does not wait on
// it, the settings take their defaults, and the close tells once that they could not be saved
// because that folder or pipe bears the name; it stays as it was.
TEST_F(Ormaquine, ReglagesSurUnDossierDitsALaFermeture) {
    const std::string dossier = fs::canonical(dossier_).string();
    for (const essais::FichierIllisible& c : essais::kFichiersIllisibles) {
        SCOPED_TRACE(c.quoi);
        std::optional<essais::TubeGuette> tube;
        if (c.tube) {
            ASSERT_TRUE(tube.emplace((dossier_ / "Ormaquine.ini").string()).Pose());
        } else {
            ASSERT_TRUE(essais::PoseFichierIllisible((dossier_ / "Ormaquine.ini").string(), c));
        }
        Demarre();
        EXPECT_TRUE(Options()->Reglages.memoCoord);
        essais_qt::MessagesEnregistres messages;
        Principale()->close();
        EXPECT_FALSE(Principale()->isVisible());
        ASSERT_EQ(messages.demandes.size(), 1u);
        EXPECT_EQ(messages.demandes[0].parent, Principale());
        const std::string attendu = "Le fichier « Ormaquine.ini » n'a pas pu être enregistré dans le dossier « " + dossier +
                                    " » :\n" + (c.tube ? "Un tube nommé (FIFO) porte déjà ce nom" : "Un dossier porte déjà ce nom");
        EXPECT_TRUE(messages.demandes[0].texte.startsWith(U(attendu.c_str()))) << messages.demandes[0].texte.toStdString();
        LibereFormulaires();
        if (tube) {
            EXPECT_FALSE(tube->Fin()) << "tube ouvert";
        }
        EXPECT_EQ(fs::is_directory(dossier_ / "Ormaquine.ini"), !c.tube);
        EXPECT_EQ(fs::is_fifo(dossier_ / "Ormaquine.ini"), c.tube);
        plateforme::OublieEchecs();
    }
}

// Options confirmed by "Enregistrer" on a read-only folder stay in service, as the message says:
// the options opened again, a box changed, then left by "Annuler" or Escape go back to the
// confirmed choice, not to the unchanged file, in the window, in the settings and in the summary.
TEST_F(Ormaquine, OptionsNonEcritesRestentEnServiceApresAnnuler) {
    Demarre();
    essais_qt::GardeModale garde;
    Touche(Qt::Key_F3);
    auto Resume = [] { return Principale()->OngletFormulaire()->Recapitulatif->toPlainText(); };
    auto PageReponses = [] {
        AuPremierPlan(Options());
        auto* pages = Controle<QTabWidget>(Options(), "PageControl1");
        for (int i = 0; i < pages->count(); ++i)
            if (pages->tabText(i).remove('&') == U("Réponses")) Clic(pages->tabBar(), pages->tabBar()->tabRect(i).center());
    };
    essais::EchecEcriture disque(EROFS, "Ormaquine.ini");
    essais_qt::MessagesEnregistres messages;
    PendantModalDe(Options(), [&] {
        PageReponses();
        ASSERT_FALSE(Options()->OptionRegrouperAuto->isChecked());
        Clic(Options()->OptionRegrouperAuto);
        Clic(Controle<QPushButton>(Options(), "BoutonEnregistrer"));
    });
    Principale()->OptionsClick();
    ASSERT_EQ(messages.demandes.size(), 1u);
    EXPECT_TRUE(messages.demandes[0].texte.contains(U("Les options choisies restent en service jusqu'à la fin du programme.")));
    const struct {
        const char* nom;
        std::function<void()> quitte;
    } cas[] = {
        {"Annuler", [] { Clic(Controle<QPushButton>(Options(), "BoutonAnnuler")); }},
        {"Échap", [] { Touche(Qt::Key_Escape); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        bool vu = false;
        PendantModalDe(Options(), [&] {
            vu = true;
            PageReponses();
            EXPECT_TRUE(Options()->OptionRegrouperAuto->isChecked());
            Clic(Options()->OptionRegrouperAuto);
            EXPECT_FALSE(Resume().contains(U("(Option: Regrouper automatiquement)"))) << Resume();
            c.quitte();
        });
        Principale()->OptionsClick();
        EXPECT_TRUE(vu);
        EXPECT_FALSE(Options()->isVisible());
        EXPECT_TRUE(Options()->OptionRegrouperAuto->isChecked());
        EXPECT_TRUE(Options()->Reglages.regrouperAuto);
        EXPECT_TRUE(Resume().contains(U("(Option: Regrouper automatiquement)"))) << Resume();
    }
    EXPECT_EQ(messages.demandes.size(), 1u);
    plateforme::OublieEchecs();
}

// The search form in both modes, at the form's size and at the smallest the window allows: every
// field shown is wide enough to type in and lies inside the tab. Screenshots for a person.
void VerifieEtCaptureFormulaire(const QString& nom) {
    QWidget* onglet = Principale()->findChild<QWidget*>("OngletRecherche");
    for (const bool simple : {true, false}) {
        if (Principale()->OngletFormulaire()->ModeSimple != simple) Principale()->OngletFormulaire()->BoutonModeClick();
        QCoreApplication::processEvents();
        for (QLineEdit* e : onglet->findChildren<QLineEdit*>()) {
            if (!e->isVisibleTo(onglet)) continue;
            const QRect r(e->mapTo(onglet, QPoint(0, 0)), e->size());
            EXPECT_GE(e->width(), 60) << nom.toStdString() << " " << e->objectName().toStdString() << (simple ? " simple" : " avance");
            EXPECT_TRUE(onglet->rect().contains(r)) << nom.toStdString() << " " << e->objectName().toStdString();
        }
        // The three buttons of the form keep 10 pixels each side of their captions.
        for (const char* bouton : {"BoutonReinitialiser", "BitBtnAfficher", "BitBtnCompter"}) {
            auto* b = onglet->findChild<QPushButton*>(bouton);
            ASSERT_NE(b, nullptr) << bouton;
            EXPECT_GE((b->width() - b->fontMetrics().horizontalAdvance(b->text())) / 2, 10) << bouton << " " << b->width();
        }
        Capture(Principale(), nom + (simple ? "_simple" : "_avance"));
    }
    Principale()->OngletFormulaire()->BoutonModeClick();
}

TEST_F(Ormaquine, FormulaireDansSesDeuxModesALaTailleMinimale) {
    Demarre();
    Principale()->ActiveOnglet(TFenetre::kOngletRecherche);
    Principale()->OngletFormulaire()->EditStruct[0]->setText("RE");
    VerifieEtCaptureFormulaire("formulaire_taille_defaut");
    Principale()->resize(Principale()->minimumSizeHint().expandedTo(Principale()->minimumSize()));
    QCoreApplication::processEvents();
    VerifieEtCaptureFormulaire("formulaire_taille_minimale");
}

// The program started as a second process: the system libraries' own leaks at its end are not
// what these tests look at.
QProcessEnvironment EnvironnementCopie() {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("ASAN_OPTIONS", "detect_leaks=0");
    e.insert("QT_QPA_PLATFORM", "offscreen");
    return e;
}

// A second copy ends at once, without a window, while the first holds its lock.
TEST_F(Ormaquine, UneSecondeCopieSArreteSansRien) {
    bool dejaPris = false;
    const auto verrou = plateforme::MutexNomme::Cree("ORMAQUINEKB7", dejaPris);
    ASSERT_NE(verrou, nullptr);
    QProcess copie;
    copie.setProcessEnvironment(EnvironnementCopie());
    copie.start(QStringLiteral(KB_ORMAQUINE), {});
    ASSERT_TRUE(copie.waitForFinished(30000));
    EXPECT_EQ(copie.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copie.exitCode(), 0);
    EXPECT_FALSE(fs::exists(dossier_ / "Ormaquine.ini"));
}

// While the updater runs, the program shows its message (which waits for a person here) and
// takes nothing: no lock of its own, no settings file.
TEST_F(Ormaquine, PendantLaMiseAJourRienNeDemarre) {
    bool dejaPris = false;
    const auto maj = plateforme::MutexNomme::Cree("MAJKB7", dejaPris);
    ASSERT_NE(maj, nullptr);
    QProcess copie;
    copie.setProcessEnvironment(EnvironnementCopie());
    copie.start(QStringLiteral(KB_ORMAQUINE), {});
    ASSERT_TRUE(copie.waitForStarted());
    EXPECT_FALSE(copie.waitForFinished(2500));  // a normal start writes its settings well before
    EXPECT_FALSE(plateforme::MutexExiste("ORMAQUINEKB7"));
    EXPECT_FALSE(fs::exists(dossier_ / "Ormaquine.ini"));
    copie.kill();
    copie.waitForFinished();
}

TEST_F(Ormaquine, EnregistrementsDesReponsesEtDesRequetes) {
    Demarre();
    Rapide("ruinerai", 0);
    ASSERT_EQ(Principale()->OrdreReponses().size(), 4u);
    // The dialogs are answered here: the path and the filter they would give.
    QString chemin, filtreChoisi, proposition;
    Principale()->DemandeFichier = [&](bool, const QString&, const QString& propose, const QString& filtres, QString* filtre) {
        proposition = propose;
        if (filtre != nullptr && !filtreChoisi.isEmpty()) {
            EXPECT_TRUE(filtres.contains(filtreChoisi)) << filtres;
            *filtre = filtreChoisi;
        }
        return chemin;
    };
    auto Lit = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    // An untitled query proposes no name: the dialog opens on the answers' folder (cancelled).
    Lance("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 4;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\n");
    ASSERT_FALSE(Principale()->OrdreReponses().empty());
    Controle<QPushButton>(Principale(), "BitBtnReponsesEnregistrer")->click();
    EXPECT_TRUE(proposition.endsWith(U("Fichiers TXT/Ormaquine/"))) << proposition;
    Controle<QPushButton>(Principale(), "BitBtnReponsesExportPelorn")->click();
    EXPECT_TRUE(proposition.endsWith(U("/"))) << proposition;
    Rapide("ruinerai", 0);
    // CSV: the name without extension takes the filter's; the title is proposed as the name.
    chemin = QString::fromStdString((dossier_ / "anagrammes").string());
    filtreChoisi = U("Fichier CSV pour Excel (*.csv)");
    Controle<QPushButton>(Principale(), "BitBtnReponsesEnregistrer")->click();
    EXPECT_TRUE(proposition.endsWith(U("Anagrammes de RUINERAI"))) << proposition;
    const std::string csv = Lit(dossier_ / "anagrammes.csv");
    EXPECT_NE(csv.find("MOT;"), std::string::npos) << csv;
    EXPECT_NE(csv.find("URINAIRE"), std::string::npos) << csv;
    // A workbook goes through the progress window, which is closed at the end.
    chemin = QString::fromStdString((dossier_ / "anagrammes.xlsx").string());
    filtreChoisi.clear();
    Controle<QPushButton>(Principale(), "BitBtnReponsesEnregistrer")->click();
    EXPECT_TRUE(fs::exists(dossier_ / "anagrammes.xlsx"));
    EXPECT_FALSE(EnCours()->isVisible());
    EXPECT_FALSE(EnCours()->ExportEnCours());
    // Another extension is refused with a message, nothing written.
    chemin = QString::fromStdString((dossier_ / "anagrammes.doc").string());
    Controle<QPushButton>(Principale(), "BitBtnReponsesEnregistrer")->click();
    ASSERT_EQ(messages_.demandes.size(), 1u);
    EXPECT_EQ(messages_.demandes[0].icone, plateforme::qt::IconeMessage::Avertissement);
    EXPECT_FALSE(fs::exists(dossier_ / "anagrammes.doc"));
    // The personal list for the trainer: one word a line.
    chemin = QString::fromStdString((dossier_ / "perso").string());
    Controle<QPushButton>(Principale(), "BitBtnReponsesExportPelorn")->click();
    EXPECT_EQ(Lit(dossier_ / "perso.txt"), "REUNIRAI\r\nRUINERAI\r\nURINAIRE\r\nURINERAI\r\n");
    // Its dialog keeps the file chosen: an untitled query proposes it again, folder and name
    // (cancelled here); a titled one proposes its title in the personal lists' folder.
    Lance("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 4;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\n");
    ASSERT_FALSE(Principale()->OrdreReponses().empty());
    chemin.clear();
    Controle<QPushButton>(Principale(), "BitBtnReponsesExportPelorn")->click();
    EXPECT_EQ(proposition, QString::fromStdString((dossier_ / "perso.txt").string()));
    Controle<QPushButton>(Principale(), "BitBtnReponsesExportPelorn")->click();
    EXPECT_EQ(proposition, QString::fromStdString((dossier_ / "perso.txt").string()));
    Rapide("ruinerai", 0);
    Controle<QPushButton>(Principale(), "BitBtnReponsesExportPelorn")->click();
    EXPECT_TRUE(proposition.endsWith(U("/Trivo/Perso/Anagrammes de RUINERAI"))) << proposition;
    // A longer save moves the bar as its rows are written.
    Lance("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 5;\n\tLETTRES OBLIGATOIRES \"Z\";\n}\n");
    ASSERT_GT(Principale()->OrdreReponses().size(), 300u);
    std::vector<int> positions;
    auto* barre = Controle<QProgressBar>(EnCours(), "ProgressBar1");
    const auto lien = QObject::connect(barre, &QProgressBar::valueChanged, [&](int v) { positions.push_back(v); });
    chemin = QString::fromStdString((dossier_ / "z5.xlsx").string());
    Controle<QPushButton>(Principale(), "BitBtnReponsesEnregistrer")->click();
    QObject::disconnect(lien);
    EXPECT_NE(std::find(positions.begin(), positions.end(), 200), positions.end()) << positions.size();
    EXPECT_EQ(barre->maximum(), static_cast<int>(Principale()->OrdreReponses().size()));

    // A query file saved from the expert memo and imported back.
    Principale()->OngletExpert()->MemoRequete->setPlainText("MOT\n{\n\tLONGUEUR 3;\n}\n");
    chemin = QString::fromStdString((dossier_ / "requete").string());
    Principale()->OngletExpert()->EnregistrerRequete();
    EXPECT_EQ(Lit(dossier_ / "requete.txt"), "MOT\r{\r\tLONGUEUR 3;\r}\r");
    Principale()->OngletExpert()->MemoRequete->clear();
    chemin = QString::fromStdString((dossier_ / "requete.txt").string());
    const QString avant = Principale()->OngletReponses()->LabelNbReponses->text();
    Principale()->OngletExpert()->ImporterRequete();
    EXPECT_EQ(Principale()->OngletExpert()->MemoRequete->toPlainText(), "MOT\n{\n\tLONGUEUR 3;\n}\n");
    EXPECT_NE(Principale()->OngletReponses()->LabelNbReponses->text(), avant);  // it ran
}

// A name accepted without its extension in a save dialog, over the file that has it: the
// question is asked about that file before anything is written; "Non" keeps the file and the
// dialog open on the name, "Oui" replaces the file. On each road that saves, with the type the
// person picks, and with a name whose dot is not the type's.
TEST_F(Ormaquine, EnregistrerSurUnFichierExistantDemandeAvant) {
    Demarre();
    ASSERT_TRUE(plateforme::qt::InstalleFrancais());
    essais_qt::GardeModale garde;
    Principale()->DemandeFichier = nullptr;  // the real file dialogs
    Rapide("ruinerai", 0);
    ASSERT_EQ(Principale()->OrdreReponses().size(), 4u);
    Principale()->OngletExpert()->MemoRequete->setPlainText("MOT\n{\n\tLONGUEUR 3;\n}\n");
    auto Lit = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const struct {
        const char* route;
        TFenetre::Onglet onglet;
        const char* bouton;
        const char* type;  // picked in the dialog's list of types; nullptr: the one it shows
        const char* tape;
        const char* fichier;
    } cas[] = {
        {"Réponses › Enregistrer", TFenetre::kOngletReponses, "BitBtnReponsesEnregistrer", "Fichier texte (*.txt)", "reponses", "reponses.txt"},
        {"Réponses › Enregistrer en CSV", TFenetre::kOngletReponses, "BitBtnReponsesEnregistrer", "Fichier CSV pour Excel (*.csv)", "reponses", "reponses.csv"},
        {"Réponses › Enregistrer, point final", TFenetre::kOngletReponses, "BitBtnReponsesEnregistrer", "Fichier texte (*.txt)", "liste.", "liste.txt"},
        {"Export vers Pelorn", TFenetre::kOngletReponses, "BitBtnReponsesExportPelorn", nullptr, "perso", "perso.txt"},
        {"Mode Expert › Enregistrer", TFenetre::kOngletRequete, "BitBtn6", nullptr, "requete", "requete.txt"},
        {"Mode Expert › Enregistrer, nom à point", TFenetre::kOngletRequete, "BitBtn6", nullptr, "requete.v2", "requete.v2.txt"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.route);
        const fs::path fichier = dossier_ / c.fichier;
        std::ofstream(fichier, std::ios::binary) << "ancien";
        const QString tape = QString::fromStdString((dossier_ / c.tape).string());
        // The question comes in the suite's own box: "Non" first, then "Oui".
        messages_.demandes.clear();
        messages_.reponses = {QMessageBox::No, QMessageBox::Yes};
        bool resteOuvert = false;
        essais_qt::QuandModal<QFileDialog>([&](QFileDialog* d) {
            if (c.type != nullptr) {
                auto* types = Controle<QComboBox>(d, "fileTypeCombo");
                ASSERT_NE(types, nullptr);
                Choisit(types, types->findText(U(c.type)));
            }
            essais_qt::TapeNomDeFichier(d, tape);
            resteOuvert = d->isVisible();
            EXPECT_EQ(Lit(fichier), "ancien");
            if (!resteOuvert) return;
            // The dialog has the keyboard again (the offscreen platform does not always give it
            // back when the question closes).
            AuPremierPlan(d);
            essais_qt::TapeNomDeFichier(d, tape);
        });
        Principale()->ActiveOnglet(c.onglet);
        Clic(Controle<QPushButton>(Principale(), c.bouton));
        EXPECT_TRUE(resteOuvert);
        const QString question = U("Le fichier %1 existe déjà.\nVoulez-vous le remplacer ?").arg(U(c.fichier));
        EXPECT_EQ(messages_.Textes(), std::vector<QString>({question, question}));
        for (const plateforme::qt::DemandeMessage& m : messages_.demandes) EXPECT_EQ(m.defaut, QMessageBox::No);
        EXPECT_TRUE(messages_.reponses.empty());
        EXPECT_NE(Lit(fichier), "ancien");
        EXPECT_FALSE(Lit(fichier).empty());
    }
}

TEST_F(Ormaquine, DictionnaireSurF2) {
    Demarre();
    essais_qt::GardeModale garde;
    bool ouvert = false;
    essais_qt::PendantModal([&] {
        auto* dictionnaire = essais_qt::FenetreOuverte<TDicLXD>();
        ouvert = dictionnaire != nullptr;
        if (dictionnaire != nullptr) dictionnaire->close();
    });
    QTest::keyClick(Principale()->OngletRapide()->EditRapideMot, Qt::Key_F2);
    EXPECT_TRUE(ouvert);
    EXPECT_TRUE(messages_.demandes.empty());
}

TEST_F(Ormaquine, OptionsAideEtAPropos) {
    Demarre();
    essais_qt::GardeModale garde;
    // F12 shows the help of the active tab.
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    QTest::keyClick(Principale()->OngletExpert()->MemoRequete, Qt::Key_F12);
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletAide);
    EXPECT_TRUE(Principale()->Browser->source().toString().endsWith("ormaquine-expert.html"));
    EXPECT_TRUE(Principale()->Browser->toPlainText().contains(U("Mode Expert")));
    Capture(Principale(), "onglet_aide");
    QTest::keyClick(Principale()->Browser, Qt::Key_F12);
    EXPECT_TRUE(Principale()->Browser->source().toString().endsWith("ormaquine-expert.html"));
    // The structure icon follows the form's mode.
    Principale()->ActiveOnglet(TFenetre::kOngletRecherche);
    Controle<QToolButton>(Principale(), "ImageAideStructure")->click();
    EXPECT_EQ(Principale()->PageAideDemandee, "ormaquine-recherche-structures.html");
    EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletAide);
    Principale()->OngletFormulaire()->BoutonModeClick();
    Controle<QToolButton>(Principale(), "ImageAideStructure")->click();
    EXPECT_EQ(Principale()->PageAideDemandee, "ormaquine-recherche-squelettes.html");
    // On each tab, the help key shows its own page, never a page-not-found text.
    const std::pair<int, const char*> pages[] = {{TFenetre::kOngletRapide, "ormaquine-rapide.html"},
                                                 {TFenetre::kOngletRecherche, "ormaquine-recherche.html"},
                                                 {TFenetre::kOngletRequete, "ormaquine-expert.html"},
                                                 {TFenetre::kOngletReponses, "ormaquine-reponses.html"}};
    for (const auto& [onglet, page] : pages) {
        QTabBar* barre = Principale()->PageControl1->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(onglet).center());
        ASSERT_EQ(Principale()->OngletActif(), onglet);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Principale(), Qt::Key_F1, Qt::ControlModifier);
        EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletAide) << page;
        EXPECT_TRUE(Principale()->Browser->source().toString().endsWith(QString::fromUtf8("/") + page)) << page;
        EXPECT_FALSE(Principale()->Browser->toPlainText().contains("introuvable")) << page;
        EXPECT_FALSE(Principale()->Browser->toPlainText().isEmpty()) << page;
    }

    // The options: the "+ N lettres" caption follows the saved choice.
    essais_qt::PendantModal([] {
        Options()->ComboPlusNLettresMax->setCurrentIndex(0);
        // A depth list with nothing chosen shows the depth it stands for, never an empty box.
        for (auto [liste, texte] : {std::pair{Options()->ComboPlusNLettresProfondeur, "Profondeur 1"},
                                    std::pair{Options()->ComboMotLePlusLongProfondeur, "Profondeur 3 (+ sous-sous-tops)"}}) {
            const int avant = liste->currentIndex();
            liste->setCurrentIndex(-1);
            EXPECT_EQ(liste->placeholderText(), QString::fromUtf8(texte)) << liste->objectName().toStdString();
            liste->setCurrentIndex(avant);
        }
        // The last column box cannot be unticked.
        for (QCheckBox* c : Options()->Colonnes) c->setChecked(false);
        EXPECT_TRUE(Options()->Colonnes[4]->isChecked());
        Capture(Options(), "options");
        Controle<QPushButton>(Options(), "BoutonEnregistrer")->click();
    });
    Principale()->OptionsClick();
    EXPECT_EQ(Options()->Reglages.comboPlusNLettresMax, 0);
    EXPECT_EQ(Principale()->OngletRapide()->BoutonsRapides[5]->text(), U("+ 1 à 2 lettres"));
    EXPECT_EQ(messages_.demandes.size(), 1u);
    plateforme::FichierIni ini("Ormaquine.ini");
    EXPECT_TRUE(ini.CleExiste("Rapide", "ComboPlusNLettresMax") || !ini.Sections().empty());

    essais_qt::PendantModal([] {
        auto* a = qobject_cast<TAProposOrmaquine*>(QApplication::activeModalWidget());
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(Controle<QLabel>(a, "LabVersion")->text().startsWith(U("Version n° ")));
        // The maker's logo across the top, its hint naming the maker.
        auto* logo = Controle<QLabel>(a, "Logo");
        EXPECT_FALSE(logo->pixmap().isNull());
        EXPECT_LT(logo->y(), Controle<QLabel>(a, "Label1")->y());
        EXPECT_FALSE(logo->toolTip().isEmpty());
        // The link to the publisher's page of the configured server, its address whole.
        auto* lien = Controle<QLabel>(a, "LienVrel");
        EXPECT_TRUE(lien->text().startsWith("https://") && lien->text().endsWith("/kalimbor.php")) << lien->text().toStdString();
        EXPECT_GE(lien->contentsRect().width(), lien->fontMetrics().horizontalAdvance(lien->text()));
        QTest::mouseClick(lien, Qt::LeftButton);
        Capture(a, "a_propos");
        a->close();
    });
    essais::ProcessusEnregistres processus;
    Principale()->AProposClick();
    ASSERT_EQ(processus.adresses.size(), 1u);
    EXPECT_TRUE(processus.adresses[0].ends_with("/kalimbor.php")) << processus.adresses[0];

    TFenetreSplash splash;
    splash.LabSplash->setText(U("Chargement de Ormaquine 7 LXD 8 en cours"));
    EXPECT_EQ(splash.size(), QSize(390, 387));
    Capture(&splash, "splash");
}

}  // namespace

namespace {

// On a real display (Xvfb): start, a quick search typed on the keyboard, a screenshot, close.
// Only under the xcb platform; the ctest "ormaquine.ecran_reel" runs it through xvfb-run.
TEST_F(Ormaquine, EcranReel) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    Demarre();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Principale(), 30000));
    QTest::keyClicks(Principale()->OngletRapide()->EditRapideMot, "ruinerai");
    QTest::keyClick(Principale()->OngletRapide()->EditRapideMot, Qt::Key_Return);
    EXPECT_TRUE(Principale()->OngletRapide()->LabelNbReponsesRapide->text().startsWith(U("Anagrammes de RUINERAI")));
    EXPECT_FALSE(Principale()->OngletRapide()->MemoRapide->Texte().isEmpty());
    QTest::qWait(100);
    Capture(Principale(), "ecran_reel_rapide");
    Principale()->ActiveOnglet(TFenetre::kOngletReponses);
    QTest::qWait(100);
    Capture(Principale(), "ecran_reel_reponses");
    Principale()->ActiveOnglet(TFenetre::kOngletRecherche);
    Principale()->OngletFormulaire()->EditStruct[0]->setText("RE");
    QTest::qWait(100);
    VerifieEtCaptureFormulaire("ecran_reel_formulaire_defaut");
    Principale()->resize(Principale()->minimumSizeHint().expandedTo(Principale()->minimumSize()));
    ASSERT_TRUE(essais_qt::AttendsPosee(*Principale()));  // the X server holds the new size
    ASSERT_TRUE(essais_qt::EvenementsTraites());
    VerifieEtCaptureFormulaire("ecran_reel_formulaire_minimal");
    Principale()->close();
    EXPECT_FALSE(Principale()->isVisible());
}

// The search form and the answers grid used on a real display with a window manager, by keys
// and clicks: the pickers' place from their first opening, the highlights of the criteria and
// nothing moving while the player types, a refused variant in red, End and Home in the grid.
TEST_F(Ormaquine, FormulaireEtGrilleEcranReel) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    Demarre();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Principale(), 30000));
    essais_qt::GardeModale garde;
    Clic(Principale()->PageControl1->tabBar(), Principale()->PageControl1->tabBar()->tabRect(TFenetre::kOngletRecherche).center());
    ASSERT_EQ(Principale()->OngletActif(), TFenetre::kOngletRecherche);
    // The window manager's frame known, as a person sees the windows (a loaded machine's window
    // manager may take seconds to frame a window).
    // (Read from the native window: the widget's own record of its frame can stay frameless when
    // the window manager framed it late, or keep a frame read while it was framing the window.)
    auto cadre = [](QWidget* w) {
        EXPECT_TRUE(QTest::qWaitFor([w] { return plateforme::qt::Encadree(w->windowHandle()); }, 30000)) << w->objectName();
        return w->windowHandle()->framePosition();
    };
    cadre(Principale());
    // Each picker, from its first opening on, 30 pixels right of the main window's frame and 50
    // below its top; Escape closes it.
    for (int ouverture = 0; ouverture < 2; ++ouverture)
        for (const auto& [selecteur, bouton] : {std::pair{Selecteur("FenetreNatures"), 1}, std::pair{Selecteur("FenetrePluriels"), 3}}) {
            QPoint ecart;
            PendantModalDe(selecteur, [&, selecteur = selecteur] {
                AuPremierPlan(selecteur);
                ecart = cadre(selecteur) - cadre(Principale());
                Capture(selecteur, QString("ecran_reel_selecteur_%1").arg(ouverture));
                QTest::keyClick(selecteur->focusWidget() != nullptr ? selecteur->focusWidget() : selecteur, Qt::Key_Escape);
            });
            Clic(Principale()->OngletFormulaire()->BoutonsAjouter[static_cast<size_t>(bouton)]);
            EXPECT_EQ(ecart, QPoint(30, 50)) << selecteur->objectName() << " ouverture " << ouverture;
            EXPECT_FALSE(selecteur->isVisible());
        }

    // The options, opened twice from their menu by the keyboard: from the first time on, their
    // frame is centred on the main window, at the same place each time; Escape closes them.
    std::vector<QRect> options;
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
        PendantModalDe(Options(), [&, ouverture] {
            AuPremierPlan(Options());
            options.push_back(QRect(cadre(Options()), Options()->windowHandle()->frameGeometry().size()));
            Capture(Options(), QString("ecran_reel_options_%1").arg(ouverture));
            QTest::keyClick(Options()->focusWidget() != nullptr ? Options()->focusWidget() : Options(),
                            Qt::Key_Escape);
        });
        Touche(Qt::Key_O, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << "menu Options";
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<int>(options.size()) == ouverture + 1 && !Options()->isVisible(); }, 30000));
    }
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0], options[1]);
    const QPoint ecartCentre = options[0].center() - Principale()->geometry().center();
    EXPECT_LE(ecartCentre.manhattanLength(), 2) << ecartCentre.x() << "," << ecartCentre.y();

    // Lengths 7 to 9: the whole length line is highlighted.
    auto bleuGras = [](const char* nom) {
        auto* w = Principale()->findChild<QWidget*>(nom);
        return w != nullptr && w->font().bold() && w->palette().color(QPalette::WindowText) == QColor(0, 0, 255);
    };
    Choisit(Principale()->OngletFormulaire()->ComboLgMin, 5);
    Choisit(Principale()->OngletFormulaire()->ComboLgMax, 7);
    for (const char* nom : {"LabelLongueurDe", "LabelLongueurA", "ComboLgMin", "ComboLgMax"}) EXPECT_TRUE(bleuGras(nom)) << nom;
    // Typing letters makes their label bold: no field moves under the pointer.
    auto places = [] {
        std::vector<QPoint> p;
        for (QWidget* w : std::initializer_list<QWidget*>{Principale()->OngletFormulaire()->EditLO, Principale()->OngletFormulaire()->EditLI, Principale()->OngletFormulaire()->EditLP,
                                                          Principale()->OngletFormulaire()->ComboStruct[0], Principale()->OngletFormulaire()->EditStruct[0],
                                                          Principale()->OngletFormulaire()->ComboVariante[0], Principale()->OngletFormulaire()->EditVariante[0],
                                                          Principale()->OngletFormulaire()->ComboLgMax, Principale()->OngletFormulaire()->EditContientTexte})
            p.push_back(w->mapTo(Principale(), QPoint(0, 0)));
        return p;
    };
    const auto avant = places();
    Saisit(Principale()->OngletFormulaire()->EditLO, "aei");
    Saisit(Principale()->OngletFormulaire()->EditStruct[0], "re");
    Saisit(Principale()->OngletFormulaire()->EditContientTexte, "chat");
    ASSERT_TRUE(essais_qt::EvenementsTraites());  // the layouts the typing asked for, done
    EXPECT_TRUE(bleuGras("LabelLO"));
    EXPECT_TRUE(bleuGras("LabelStructure"));
    EXPECT_TRUE(bleuGras("ComboBoxTexteDans"));
    EXPECT_EQ(places(), avant);
    Capture(Principale(), "ecran_reel_formulaire_surligne");
    // A refused variant: the real message box answered by Enter, "Variantes :" in red.
    plateforme::qt::FixeServiceMessages(nullptr);
    QString refus;
    essais_qt::QuandModal<QMessageBox>([&](QMessageBox* b) {
        refus = b->text();
        QTest::keyClick(b, Qt::Key_Return);
    });
    Saisit(Principale()->OngletFormulaire()->EditVariante[0], "a1");
    Touche(Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !refus.isEmpty() && QApplication::activeModalWidget() == nullptr; }, 30000));
    plateforme::qt::FixeServiceMessages(&messages_);
    EXPECT_TRUE(refus.startsWith(U("La variante n° 1 est incorrecte."))) << refus;
    auto* variantes = Principale()->findChild<QLabel*>("LabelVariantes");
    EXPECT_EQ(variantes->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(variantes->font().bold());
    // The keys come back to the refused field once the window manager has made the window
    // active again (not at once on a loaded display).
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Principale()->OngletFormulaire()->EditVariante[0]; }))
        << "focus : " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "aucun");
    Clic(Controle<QPushButton>(Principale(), "BoutonReinitialiser"));

    // The grid: End and Home go to the last and the first answer, in the same column, and
    // scroll there; Page Down and Ctrl+End as before.
    LanceEnExpert("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 4;\n}\n");
    ASSERT_EQ(Principale()->OngletActif(), TFenetre::kOngletReponses);
    QTableView* grille = Principale()->Grille();
    const int lignes = grille->model()->rowCount();
    ASSERT_GT(lignes, 100);
    Clic(grille->viewport(), grille->visualRect(grille->model()->index(1, 1)).center());
    ASSERT_EQ(Focus(), grille);
    Touche(Qt::Key_End);
    EXPECT_EQ(grille->currentIndex().row(), lignes - 1);
    EXPECT_EQ(grille->currentIndex().column(), 1);
    EXPECT_EQ(grille->verticalScrollBar()->value(), grille->verticalScrollBar()->maximum());
    EXPECT_TRUE(grille->viewport()->rect().contains(grille->visualRect(grille->currentIndex())));
    Capture(Principale(), "ecran_reel_grille_fin");
    Touche(Qt::Key_Home);
    EXPECT_EQ(grille->currentIndex(), grille->model()->index(0, 1));
    EXPECT_EQ(grille->verticalScrollBar()->value(), 0);
    Touche(Qt::Key_PageDown);
    EXPECT_GT(grille->currentIndex().row(), 1);
    Touche(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grille->currentIndex().row(), lignes - 1);
    // No header cut (NbVar), no variant cut: a query showing them.
    LanceEnExpert("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 6;\n}\nVAR\n{\n\tSUPPRIMER \"?\";\n}\n"
                  "DST\n{\n\tCOLONNES MOT VAR NBV;\n}\n");
    EXPECT_EQ(essais_qt::TextesCoupes(Principale()), QStringList());
    // Each variant cell drawn whole in its column (after the triangle of a cell of several).
    const int colonneVar = 1;
    ASSERT_EQ(grille->model()->headerData(colonneVar, Qt::Horizontal).toString(), U("Variantes"));
    int coupees = 0;
    for (int r = 0; r < grille->model()->rowCount(); ++r) {
        const auto d = Principale()->Grille()->Delegue().Dessin(grille->model()->index(r, colonneVar));
        int largeur = 4 + (d.multiple ? ormaquine::recherche::kRetraitMultiple : 0);
        for (const auto& seg : d.segments)
            largeur += QFontMetrics(PoliceSegment(seg)).horizontalAdvance(plateforme::qt::DepuisCp1252(seg.texte));
        if (largeur > grille->columnWidth(colonneVar) && coupees++ < 3)
            ADD_FAILURE() << "ligne " << r << " : " << largeur << " pour " << grille->columnWidth(colonneVar);
    }
    EXPECT_EQ(coupees, 0);
    Capture(Principale(), "ecran_reel_grille_variantes");
    Principale()->close();
}

}  // namespace
