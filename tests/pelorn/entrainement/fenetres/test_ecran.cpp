#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <memory>

#include "tests/pelorn/entrainement/fenetres/fenetres_montrees.h"
#include "tests/pelorn/entrainement/fenetres/gestes_pelorn.h"
#include "pelorn/entrainement/disposition.h"
#include "pelorn/entrainement/fenetres/demarrage.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/fenetres/onglet_recherche.h"
#include "pelorn/entrainement/fenetres/impression_pelorn.h"
#include "pelorn/entrainement/fenetres/ouvre.h"
#include "pelorn/entrainement/fenetres/enregistrement_score.h"
#include "pelorn/entrainement/fenetres/splash_pelorn.h"
#include "plateforme/ini.h"
#include "plateforme/qt/image_gardee.h"
#include "plateforme/qt/impression.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/places.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/pelorn/entrainement/fenetres/install_reelle.h"
#include "plateforme/fichiers.h"
#include "tests/pelorn/entrainement/fenetres/programme_pelorn.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/dialogues_essai.h"
#include "tests/plateforme/qt/textes_coupes.h"

using namespace pelorn;

namespace {

using essais_pelorn::Programme;

}  // namespace

TEST(DemarragePelorn, MiseAJourPuisSecondeInstance) {
    essais::DossierTemporaire run;
    const char* ancien = std::getenv("XDG_RUNTIME_DIR");
    const std::string garde = ancien ? ancien : "";
    ::setenv("XDG_RUNTIME_DIR", run.Chemin().c_str(), 1);
    {
        Demarrage premier = Demarre();
        EXPECT_EQ(premier.issue, IssueDemarrage::Lance);
        ASSERT_NE(premier.verrou, nullptr);
        EXPECT_EQ(Demarre().issue, IssueDemarrage::DejaLance);
        bool pris = false;
        auto maj = plateforme::MutexNomme::Cree(kMutexMiseAJour, pris);
        // The update tool's test comes first, even beside a running trainer.
        EXPECT_EQ(Demarre().issue, IssueDemarrage::MiseAJourEnCours);
    }
    EXPECT_EQ(Demarre().issue, IssueDemarrage::Lance);
    if (ancien) ::setenv("XDG_RUNTIME_DIR", garde.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
}

// The splash's picture is drawn at the session's first start and kept: the next starts show the
// kept picture, the same pixels, unless what decides the drawing of texts changed since.
TEST(DemarragePelorn, LImageDuSplashEstGardeePourLesDemarragesSuivants) {
    essais_qt::Application();
    essais::DossierTemporaire run;
    const char* ancien = std::getenv("XDG_RUNTIME_DIR");
    const std::string garde = ancien ? ancien : "";
    ::setenv("XDG_RUNTIME_DIR", run.Chemin().c_str(), 1);
    using plateforme::qt::EmpreinteRenduTexte;
    const std::string chemin = plateforme::qt::CheminImageGardee(fenetres::kImageSplash);
    ASSERT_FALSE(chemin.empty());
    using fenetres::ImageSplashGardee;
    const auto montre = [](const QImage& gardee) {
        std::unique_ptr<QWidget> splash(fenetres::CreeSplash(EmpreinteRenduTexte(), gardee));
        EXPECT_EQ(splash->objectName(), "Splash");
        EXPECT_EQ(splash->size(), QSize(390, 387));
        EXPECT_TRUE(splash->windowFlags().testFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
        return splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_TRUE(ImageSplashGardee(EmpreinteRenduTexte()).isNull()) << "nothing kept before the first start";
    const QImage dessinee = montre({});
    // White text on the green.
    EXPECT_EQ(dessinee.pixelColor(2, 2), QColor(0x26, 0x5c, 0x3c));
    bool blanc = false;
    for (int y = 0; y < dessinee.height() && !blanc; ++y)
        for (int x = 0; x < dessinee.width() && !blanc; ++x) blanc = dessinee.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(blanc);
    const QImage gardee = ImageSplashGardee(EmpreinteRenduTexte());
    ASSERT_FALSE(gardee.isNull()) << "kept at the first start";
    EXPECT_EQ(gardee.convertToFormat(QImage::Format_RGB32), dessinee);
    // The next start shows the kept picture (the display draws it, or a splash made with it), the
    // same pixels; a mark put in the file shows.
    EXPECT_EQ(montre(gardee), dessinee);
    QImage marquee = dessinee;
    marquee.setPixel(0, 0, qRgb(255, 0, 0));
    ASSERT_TRUE(plateforme::qt::GardeImage(chemin, EmpreinteRenduTexte(), marquee));
    EXPECT_EQ(ImageSplashGardee(EmpreinteRenduTexte()).convertToFormat(QImage::Format_RGB32), marquee);
    EXPECT_EQ(montre(ImageSplashGardee(EmpreinteRenduTexte())), marquee);
    // A kept picture not of the splash's size is none.
    ASSERT_TRUE(plateforme::qt::GardeImage(chemin, EmpreinteRenduTexte(), dessinee.scaled(200, 200)));
    EXPECT_TRUE(ImageSplashGardee(EmpreinteRenduTexte()).isNull());
    // Another desktop (its text settings): nothing kept for it; drawn again, and kept for the
    // starts after it.
    const char* bureauAvant = std::getenv("XDG_CURRENT_DESKTOP");
    const std::string bureau = bureauAvant != nullptr ? bureauAvant : "";
    ::setenv("XDG_CURRENT_DESKTOP", "AutreBureau", 1);
    EXPECT_TRUE(ImageSplashGardee(EmpreinteRenduTexte()).isNull());
    EXPECT_EQ(montre({}), dessinee);
    EXPECT_EQ(ImageSplashGardee(EmpreinteRenduTexte()).convertToFormat(QImage::Format_RGB32), dessinee);
    if (bureauAvant != nullptr) ::setenv("XDG_CURRENT_DESKTOP", bureau.c_str(), 1);
    else ::unsetenv("XDG_CURRENT_DESKTOP");
    if (ancien) ::setenv("XDG_RUNTIME_DIR", garde.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
}

TEST(EcranPelorn, TirageTrouveEnTapantSurLeChevalet) {
    Programme p({"AEIMR", "AEIM?"});
    auto* cherche = p.Controle<QPushButton>("BCherche");
    QTest::mouseClick(cherche, Qt::LeftButton);
    EXPECT_EQ(p.ecran->Cycle().Tirage(), "AEIMR");
    EXPECT_EQ(p.Controle<QGroupBox>("PanelSolutions")->title(), QString::fromUtf8(" 4 solutions \xC3\xA0 trouver"));
    EXPECT_TRUE(p.Controle<QPushButton>("BAbandon")->isVisible());
    EXPECT_FALSE(cherche->isVisible());
    // A letter takes the first free tile showing it; a letter without a free tile beeps.
    p.Tape("m");
    EXPECT_FALSE(p.Controle<QToolButton>("L4")->isEnabled());
    EXPECT_TRUE(p.Controle<QToolButton>("L1")->isEnabled());
    p.Tape("z");
    EXPECT_EQ(p.Bips(), 1);
    EXPECT_EQ(p.Controle<QLineEdit>("Edit")->text(), "M");
    EXPECT_FALSE(p.Controle<QWidget>("PanOptions")->isEnabled()) << "no option change mid-answer";
    p.Tape("aire");
    EXPECT_TRUE(p.Controle<QWidget>("PanOptions")->isEnabled());
    EXPECT_TRUE(p.ImagePlace(1));
    EXPECT_EQ(p.Controle<QLineEdit>("Edit")->text(), "");
    // A found solution typed again beeps and is cleared.
    p.Tape("maire");
    EXPECT_EQ(p.Bips(), 2);
    p.Tape("aimer");
    p.Tape("marie");
    p.Tape("ramie");
    EXPECT_FALSE(p.ecran->Cycle().EnCours());
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(p.ImagePlace(k)) << k;
    EXPECT_TRUE(cherche->isVisible());
    EXPECT_EQ(p.ecran->Listes().trouvesSession, std::vector<std::string>{"AEIMR"});
    // The session's counters lit in lime while it runs, the rank red at the top of the list.
    auto couleur = [](QLabel* l) {
        l->ensurePolished();
        return l->palette().color(QPalette::WindowText);
    };
    EXPECT_EQ(couleur(p.Controle<QLabel>("TextNbMot")), QColor("lime"));
    EXPECT_EQ(couleur(p.Controle<QLabel>("TextRang")),
              p.Controle<QLabel>("TextRang")->text() == "1" ? QColor(Qt::red) : QColor("lime"));
    // Enter takes the next draw; with no free M a letter takes the joker tile.
    QTest::keyClick(p.Controle<QLineEdit>("Edit"), Qt::Key_Return);
    ASSERT_EQ(p.ecran->Cycle().Tirage(), "AEIM?");
    p.Tape("rm");
    EXPECT_FALSE(p.Controle<QToolButton>("L5")->isEnabled()) << "R on the joker";
    EXPECT_FALSE(p.Controle<QToolButton>("L4")->isEnabled());
    p.Tape("s");
    EXPECT_EQ(p.Bips(), 3);
}

TEST(EcranPelorn, TirageRateParLeTempsEtParEchap) {
    Programme p({"AEIMR", "AEIMR"});
    essais_pelorn::ToucheF5(*p.ecran);
    auto* chrono = p.Controle<QLabel>("TextChrono");
    EXPECT_EQ(chrono->text(), "00:06");
    for (int tic = 0; tic < 6; ++tic) p.ecran->OngletEntrainement().ChronoTimer();
    EXPECT_EQ(chrono->text(), "00:00");
    EXPECT_FALSE(p.ecran->Cycle().EnCours());
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(p.ImagePlace(k)) << "revealed " << k;
    EXPECT_EQ(p.ecran->Listes().ratesSession.size(), 1u);
    bool perdu = false;
    for (const std::string& s : p.sons.joues) perdu = perdu || s.find("Perdu") != std::string::npos;
    EXPECT_TRUE(perdu);
    // Escape clears a typed answer first, then abandons.
    essais_pelorn::ToucheF5(*p.ecran);
    p.Tape("ai");
    QTest::keyClick(p.Controle<QLineEdit>("Edit"), Qt::Key_Escape);
    EXPECT_TRUE(p.ecran->Cycle().EnCours());
    EXPECT_TRUE(p.Controle<QToolButton>("L1")->isEnabled());
    QTest::keyClick(p.Controle<QLineEdit>("Edit"), Qt::Key_Escape);
    EXPECT_FALSE(p.ecran->Cycle().EnCours());
    EXPECT_EQ(p.ecran->Listes().ratesSession.size(), 2u);
}

// F12 and Ctrl+F1 show the installed page of the tab in front, the help tab its main page.
TEST(EcranPelorn, LaToucheDAideMontreLaPageInstalleeDeLOnglet) {
    Programme p({"AEIMR"});
    auto* aide = p.Controle<QTextBrowser>("Aide");
    auto montre = [&](const char* page) {
        EXPECT_TRUE(aide->source().toLocalFile().endsWith(QString::fromUtf8("/Aide/Html/") + page)) << aide->source().toString().toStdString();
        const QString texte = aide->toPlainText();
        EXPECT_FALSE(texte.contains("introuvable") || texte.contains(QString::fromUtf8("pas install\xC3\xA9" "e"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains("Pelorn")) << page;
    };
    montre("Pelorn.html");
    // The keys are the window's shortcuts: the window is the active one, as under the user's hands.
    p.ecran->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.ecran.get(), 30000));
    auto* onglets = p.Controle<QTabWidget>("Onglet");
    const char* pages[] = {"Pelorn-Entraine.html", "Pelorn-Recherche.html", "Pelorn-Parametrages.html", "Pelorn-Scores.html",
                           "Pelorn-Fichiers.html", "Pelorn.html"};
    for (int i = 0; i < 6; ++i) {
        QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(i).center());
        ASSERT_EQ(onglets->currentIndex(), i);
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : p.ecran.get();
        if (i % 2 == 0) QTest::keyClick(cible, Qt::Key_F12);
        else QTest::keyClick(cible, Qt::Key_F1, Qt::ControlModifier);
        EXPECT_EQ(onglets->currentIndex(), 5) << i;
        montre(pages[i]);
    }
}

// The first screen is built alone: the other pages and the tiles come once its first frame is up.
// Before that, the counters already tell the list's truth, no other window flashes, and a key or a
// click that needs what is not built yet gets it first.
TEST(EcranPelorn, ToucheAvantLaFinDuDemarrage) {
    Programme p({"AEIMR", "AEIMR"}, 4, [](BlocParametres& b) { b.FixeEntier(champ::NbPossibles, 2); });
    p.ecran.reset();
    p.ecran = std::make_unique<TEcran>();
    p.ecran->resize(1024, 740);
    p.ecran->show();
    QApplication::setActiveWindow(p.ecran.get());
    const BlocParametres& b = p.ecran->Parametres().bloc;
    EXPECT_EQ(p.Controle<QLabel>("STPossible")->text(), QString::number(b.Entier(champ::NbPossibles)));
    EXPECT_EQ(p.Controle<QLabel>("STRestant")->text(), QString::number(b.Entier(champ::NbRestants)));
    EXPECT_EQ(b.Entier(champ::NbPossibles), 2);
    for (const char* page : {"TabRecherche", "TabParam", "TabScore", "TabFichier", "TabAide"})
        ASSERT_EQ(p.ecran->findChild<QWidget*>(QString::fromUtf8(page)), nullptr) << page << " is built after the first frame";
    EXPECT_EQ(p.ecran->OngletEntrainement().TuilesChevalet().NbConstructions(), 0);
    for (const char* info : {"TreeViewO", "GroupProlonge", "SBDeroule", "L1", "PanS2", "ImLXD1", "ImInv21", "ListDef"})
        EXPECT_EQ(p.ecran->findChild<QWidget*>(QString::fromUtf8(info)), nullptr) << info << " is built after the first frame";
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(w == p.ecran.get() || !w->isVisible()) << w->objectName().toStdString();
    auto cible = [&]() -> QWidget* { return QApplication::focusWidget() ? QApplication::focusWidget() : p.ecran.get(); };
    // F3: the information panel, built for it, with the prolongements beside its trees; F3 again:
    // the options.
    QTest::keyClick(cible(), Qt::Key_F3);
    EXPECT_TRUE(p.Controle<QTreeWidget>("TreeViewO")->isVisible());
    EXPECT_TRUE(p.Controle<QWidget>("GroupProlonge")->isVisible());
    EXPECT_NE(p.Controle<QWidget>("SBDeroule")->isVisible(), p.Controle<QWidget>("SBEnroule")->isVisible());
    QTest::keyClick(cible(), Qt::Key_F3);
    EXPECT_TRUE(p.Controle<QWidget>("PanOptions")->isVisible());
    // F5: the draw comes with its tiles, and the answer box with its type.
    QTest::keyClick(cible(), Qt::Key_F5);
    ASSERT_TRUE(p.ecran->Cycle().EnCours());
    const QFont reponse = p.Controle<QLineEdit>("Edit")->font();
    EXPECT_TRUE(p.Controle<QLineEdit>("Edit")->isVisible());
    EXPECT_TRUE(reponse.bold());
    EXPECT_EQ(reponse.pointSize(), TailleFonteReponse(5, false));
    EXPECT_EQ(p.ecran->OngletEntrainement().TuilesChevalet().Jeu()[0].width(), p.ecran->OngletEntrainement().TailleTuileChevalet());
    EXPECT_FALSE(p.Controle<QToolButton>("L1")->icon().isNull());
    EXPECT_FALSE(p.Controle<QLabel>("ImLXD1")->pixmap().isNull()) << "the marks of the places come with the draw";
    EXPECT_TRUE(p.Controle<QToolButton>("L1")->isVisible());
    // A click on a tab's title shows that page whole; the research page takes the keyboard.
    auto* onglets = p.Controle<QTabWidget>("Onglet");
    QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(2).center());
    ASSERT_EQ(onglets->currentIndex(), 2);
    EXPECT_TRUE(p.Controle<QWidget>("TabParam")->isVisible());
    EXPECT_TRUE(p.Controle<QWidget>("RBBois")->isVisible());
    QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(1).center());
    ASSERT_EQ(onglets->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), p.Controle<QWidget>("EditRec"));
    // F12: the help page, built for it.
    QTest::keyClick(cible(), Qt::Key_F12);
    EXPECT_EQ(onglets->currentIndex(), 5);
    EXPECT_TRUE(p.Controle<QTextBrowser>("Aide")->isVisible());
    // The rest of the start, when it comes, builds each page once.
    p.ecran->FinitDemarrage();
    for (const char* page : {"TabRecherche", "TabParam", "TabScore", "TabFichier", "TabAide", "TreeViewO", "GroupProlonge", "L15", "PanS21", "ImInv21", "ListDef"})
        EXPECT_EQ(p.ecran->findChildren<QWidget*>(QString::fromUtf8(page)).size(), 1) << page;
}

// The window as the program builds it: shown as soon as its settings are read (maximised, its
// picture prepared on a thread), its controls built after. Nothing paints before they are all
// there: its first frame has them whole and laid out. Destroyed before it is exposed, it goes
// without harm; exposed, its picture is at its size, and a key pressed before the rest of the
// start acts.
TEST(EcranPelorn, MontreeAvantSesControlesSaPremiereImageEstEntiere) {
    Programme p({"AEIMR", "AEIMR"}, 4, [](BlocParametres& b) { b.FixeEntier(champ::NbPossibles, 2); });
    p.ecran.reset();
    struct PremierePeinture : QObject {
        bool construite = false;
        int peintures = 0;
        bool entiere = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() != QEvent::Paint || o->objectName() != "Ecran" || peintures++ > 0) return false;
            auto* ecran = static_cast<TEcran*>(o);
            auto* onglets = ecran->findChild<QTabWidget*>("Onglet");
            auto* chercher = ecran->findChild<QPushButton*>("BCherche");
            auto* bande = ecran->findChild<QWidget*>("PanBas");
            entiere = construite && onglets != nullptr && onglets->isVisible() && chercher != nullptr && chercher->isVisible() &&
                      bande != nullptr && bande->isVisible() && ecran->centralWidget()->geometry() == ecran->rect() &&
                      onglets->geometry().bottom() < bande->geometry().top() && !chercher->geometry().isEmpty();
            return false;
        }
    } filtre;
    bool montreeAvant = false;
    const auto montre = [&](TEcran& e) {
        fenetres::MontreAvantControles(e);
        montreeAvant = e.isVisible() && e.findChild<QTabWidget*>("Onglet") == nullptr;
    };
    p.ecran = std::make_unique<TEcran>(nullptr, montre);
    EXPECT_TRUE(montreeAvant) << "shown before its controls are built";
    p.ecran.reset();
    qApp->installEventFilter(&filtre);
    p.ecran = std::make_unique<TEcran>(nullptr, montre);
    filtre.construite = true;
    EXPECT_TRUE(p.ecran->isVisible());
    EXPECT_TRUE(p.ecran->isMaximized()) << "no place kept: maximised";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.ecran.get(), 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return filtre.peintures > 0; }, 30000));
    qApp->removeEventFilter(&filtre);
    EXPECT_TRUE(filtre.entiere);
    QApplication::setActiveWindow(p.ecran.get());
    QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : p.ecran.get();
    QTest::keyClick(cible, Qt::Key_F5);
    EXPECT_TRUE(p.ecran->Cycle().EnCours());
    p.ecran->repaint();
    QPaintDevice* support = p.ecran->backingStore()->paintDevice();
    ASSERT_EQ(support->devType(), QInternal::Image);
    const auto* image = static_cast<const QImage*>(support);
    EXPECT_EQ(image->size(), p.ecran->size() * image->devicePixelRatio());
    EXPECT_EQ(image->copy(QRect(QPoint(), p.ecran->size())), p.ecran->grab().toImage().convertToFormat(image->format()));
}

// The first screen shows no draw: the word list and the list of draws come after its first frame
// (here a first start, whose list is prepared from the favourites). F5 before the rest of the
// start brings them, then the draw; otherwise the rest of the start brings them.
TEST(EcranPelorn, LaListeEtLesTiragesViennentApresLaPremiereImage) {
    Programme p({}, 4, [](BlocParametres& b) {
        b.FixeEntier(champ::NbCherches, 0);
        b.FixeEntier(champ::NbPossibles, 0);
        b.FixeOctet(champ::Source, static_cast<uint8_t>(SourceTirages::Favoris));
    });
    ASSERT_TRUE(EcritListe(p.f / kFichierFavoris, {"AEIMR", "ADEIR"}));
    ASSERT_TRUE(EcritListe(p.f / kFichierRates, {"AEIMR", "ADEIR", "AEIRS"}));
    for (bool toucheAvant : {true, false}) {
        SCOPED_TRACE(toucheAvant);
        p.ecran.reset();
        p.ecran = std::make_unique<TEcran>();
        p.ecran->resize(1024, 740);
        p.ecran->show();
        QApplication::setActiveWindow(p.ecran.get());
        EXPECT_TRUE(p.ecran->Listes().travail.empty()) << "no list of draws before the first frame";
        // What the first screen shows is already right: the count of the missed draws.
        EXPECT_EQ(p.Controle<QLabel>("STRate")->text(), "(    3 tirages sur     3)");
        if (toucheAvant) {
            QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : p.ecran.get();
            QTest::keyClick(cible, Qt::Key_F5);
            ASSERT_TRUE(p.ecran->Cycle().EnCours());
            EXPECT_EQ(p.ecran->Cycle().Tirage().size(), 5u);
            EXPECT_EQ(p.ecran->Parametres().bloc.Entier(champ::NbCherches), 1);
        } else {
            p.ecran->FinitDemarrage();
            EXPECT_FALSE(p.ecran->Cycle().EnCours());
        }
        EXPECT_EQ(p.ecran->Parametres().bloc.Entier(champ::NbPossibles), 2);
        EXPECT_EQ(p.Controle<QLabel>("STPossible")->text(), "2");
        EXPECT_EQ(p.Controle<QLabel>("STRestant")->text(), toucheAvant ? "1" : "2");
    }
}

// A word list gone ends the program before its window shows; one found damaged when it is read,
// after the first frame, ends it with its message and without saving anything.
TEST(EcranPelorn, ListeDeMotsAbsenteOuEndommagee) {
    Programme p({"AEIMR"});
    p.ecran.reset();
    const std::string liste = p.f / "Razuvir/LXD8 Complet.dwl";
    std::filesystem::rename(liste, liste + ".cache");
    {
        TEcran ecran;
        EXPECT_TRUE(ecran.ATerminer());
        ASSERT_EQ(p.messages.Textes().size(), 1u);
        EXPECT_TRUE(p.messages.Textes()[0].contains("introuvable", Qt::CaseInsensitive)) << p.messages.Textes()[0].toStdString();
    }
    {
        std::ofstream(liste, std::ios::binary) << "pas une liste";
        const std::string ini = p.f / "Pelorn.ini";
        const auto avant = std::filesystem::exists(ini) ? std::filesystem::last_write_time(ini) : std::filesystem::file_time_type{};
        TEcran ecran;
        ASSERT_FALSE(ecran.ATerminer());
        ecran.resize(1024, 740);
        ecran.show();
        ecran.FinitDemarrage();
        EXPECT_TRUE(ecran.ATerminer());
        ASSERT_EQ(p.messages.Textes().size(), 2u);
        QApplication::processEvents();
        EXPECT_FALSE(ecran.isVisible()) << "the program ends";
        EXPECT_EQ(std::filesystem::exists(ini) ? std::filesystem::last_write_time(ini) : std::filesystem::file_time_type{}, avant);
    }
}

// The window opens at its kept place; a kept place that no monitor holds (a damaged settings file,
// a monitor gone) opens it centred on the main monitor, never out of sight.
TEST(EcranPelorn, PlaceGardeeHorsDesEcransRameneeAuCentre) {
    const struct {
        int32_t haut, gauche;
        bool gardee;
    } cas[] = {{0, 0, true}, {120, 99999, false}, {99999, 10, false}, {0, -5000, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.haut) + ", " + std::to_string(c.gauche));
        Programme p({"AEIMR"});
        p.ecran.reset();
        const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
        ReglagesPelorn r = LitReglages(p.f / "Pelorn.ini", p.f.Dossier(), 740, 1024);
        r.haut = zone.y() + c.haut;
        r.gauche = zone.x() + c.gauche;
        r.largeur = std::min(zone.width(), 1024);
        ASSERT_TRUE(EcritReglages(p.f / "Pelorn.ini", r));
        TEcran ecran;
        ecran.show();
        ecran.FinitDemarrage();
        const QRect cadre = ecran.frameGeometry();
        if (c.gardee) {
            EXPECT_EQ(ecran.pos(), QPoint(r.gauche, r.haut));
        }
        // On the main monitor: wholly when it fits there, else its middle.
        EXPECT_TRUE(zone.contains(cadre.center())) << cadre.x() << ", " << cadre.y();
        if (cadre.width() <= zone.width() && cadre.height() <= zone.height()) {
            EXPECT_TRUE(zone.contains(cadre)) << cadre.x() << ", " << cadre.y();
        }
    }
}

// A Razuvir.021 that cannot be used ends the program with what is wrong with it, in the words of
// every program: a damaged one with its fault, a folder bearing its name as such (not "missing").
TEST(EcranPelorn, Razuvir021InutilisableDitCommeAilleurs) {
    const struct {
        bool dossier;
        const char* attendu;
    } cas[] = {
        {false, "Le fichier Razuvir.021 est endommag\xC3\xA9 : sa taille n'est pas un multiple de 3 octets."},
        {true, "Un dossier porte le nom du fichier Razuvir.021."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu);
        Programme p({"AEIMR"});
        p.ecran.reset();
        const std::string nouveaux = p.f / "Razuvir/Razuvir.021";
        std::filesystem::remove(nouveaux);
        if (c.dossier)
            std::filesystem::create_directory(nouveaux);
        else
            std::ofstream(nouveaux, std::ios::binary) << "abcd";
        TEcran ecran;
        ASSERT_FALSE(ecran.ATerminer());
        ecran.resize(1024, 740);
        ecran.show();
        ecran.FinitDemarrage();
        EXPECT_TRUE(ecran.ATerminer());
        ASSERT_EQ(p.messages.Textes().size(), 1u);
        EXPECT_EQ(p.messages.Textes()[0], QString::fromUtf8(c.attendu));
        QApplication::processEvents();
    }
}

// While fewer than a hundred draws are left, each draw saves the list of draws: once the window
// has painted the new draw, so that the save never holds the draw back from the screen.
TEST(EcranPelorn, LaSauvegardePeriodiqueVientApresLImageDuTirage) {
    Programme p({"AEIMR", "AEIMR", "AEIMR"});
    QApplication::setActiveWindow(p.ecran.get());
    QApplication::processEvents();
    auto lignes = [&] {
        ListeTirages l;
        LitListe(p.f / kFichierTravail, l);
        return l.size();
    };
    // Each widget painted notes the lines of the saved list then.
    struct Peinture : QObject {
        std::function<size_t()> lignes;
        std::vector<size_t> vues;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) vues.push_back(lignes());
            return QObject::eventFilter(o, e);
        }
    } peinture;
    peinture.lignes = lignes;
    qApp->installEventFilter(&peinture);
    for (size_t tirage = 1; tirage <= 2; ++tirage) {
        SCOPED_TRACE(tirage);
        peinture.vues.clear();
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : p.ecran.get();
        QTest::keyClick(cible, tirage == 1 ? Qt::Key_F5 : Qt::Key_Return);
        ASSERT_TRUE(p.ecran->Cycle().EnCours());
        EXPECT_EQ(lignes(), 4 - tirage) << "not saved before the frame";
        QApplication::processEvents();
        const std::vector<size_t> vues = peinture.vues;
        ASSERT_FALSE(vues.empty()) << "the new draw painted";
        // The frames of the draw all come before the save, which follows them.
        for (size_t vue : vues) EXPECT_EQ(vue, 4 - tirage) << "painted before the save";
        EXPECT_TRUE(QTest::qWaitFor([&] { return lignes() == 3 - tirage; }, 30000)) << "saved after the frame";
        EXPECT_EQ(p.ecran->Cycle().EcrituresTravail(), static_cast<int>(tirage));
        QTest::keyClick(p.Controle<QLineEdit>("Edit"), Qt::Key_Escape);
        ASSERT_FALSE(p.ecran->Cycle().EnCours());
    }
}

TEST(EcranPelorn, AideParChiffreEtParTuileAvecVerrou) {
    Programme p({"AEIMR"}, 0);
    essais_pelorn::ToucheF5(*p.ecran);
    p.Tape("2");
    auto* penal = p.Controle<QLabel>("TextPenal");
    EXPECT_TRUE(penal->isVisible());
    EXPECT_FALSE(p.Controle<QWidget>("PanelTirage")->isEnabled());
    EXPECT_EQ(p.ecran->Cycle().Place(0), ".I...");  // AIMER
    p.Tape("a");
    EXPECT_EQ(p.Controle<QLineEdit>("Edit")->text(), "") << "keys refused during the lock";
    p.ecran->OngletEntrainement().TimePenalTimer();
    EXPECT_EQ(penal->text(), "02:90");
    for (int i = 0; i < 29; ++i) p.ecran->OngletEntrainement().TimePenalTimer();
    EXPECT_FALSE(penal->isVisible());
    EXPECT_TRUE(p.Controle<QWidget>("PanelTirage")->isEnabled());
    EXPECT_EQ(p.ecran->Cycle().Place(0), "");
    // A click on the R tile shows where R stands in every solution not found.
    QTest::mouseClick(p.Controle<QToolButton>("L5"), Qt::LeftButton);
    EXPECT_EQ(p.ecran->Cycle().Place(0), "....R");
    EXPECT_EQ(p.ecran->Cycle().Place(2), "..R..");  // MARIE
    EXPECT_TRUE(p.ImagePlace(1));
    EXPECT_TRUE(penal->isVisible());
}

TEST(EcranPelorn, DeuxAnagrammesUnMotSurLeChevalet) {
    Programme p({"EIMR"}, 4, [](BlocParametres& b) {
        b.FixeOctet(champ::OrdreAlpha, 0);
        b.FixeOctet(champ::LongueurMin, 4);
        b.FixeOctet(champ::LongueurMax, 4);
    });
    essais_pelorn::ToucheF5(*p.ecran);
    const std::string rack = p.ecran->Cycle().Tirage();
    EXPECT_TRUE(rack == "MIRE" || rack == "RIME") << rack;
    ASSERT_EQ(p.ecran->Cycle().Solutions().solutions.size(), 1u);
    EXPECT_NE(p.ecran->Cycle().Solutions().solutions[0].mot, rack);
    EXPECT_EQ(p.Controle<QGroupBox>("PanelSolutions")->title(), QString::fromUtf8("1 solution \xC3\xA0 trouver"));
    EXPECT_TRUE(p.Controle<QToolButton>("L1")->toolTip().endsWith(QChar(rack[0])));
}

TEST(EcranPelorn, OngletRechercheEtDoubleClic) {
    Programme p({"AEIMR"});
    p.Controle<QTabWidget>("Onglet")->setCurrentIndex(1);
    auto* edit = p.Controle<QLineEdit>("EditRec");
    QTest::keyClicks(edit, "aimer");
    EXPECT_EQ(edit->text(), "AIMER");
    QTest::keyClick(edit, Qt::Key_Return);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(p.Controle<QLabel>(("STSol" + std::to_string(i)).c_str())->isVisible()) << i;
    EXPECT_FALSE(p.Controle<QLabel>("STSol5")->isVisible());
    EXPECT_TRUE(p.Controle<QPushButton>("SBImprime")->isEnabled());
    auto* desc = p.Controle<QTreeWidget>("TreeDesc1");
    ASSERT_GT(desc->topLevelItemCount(), 0);
    QTreeWidgetItem* tete = desc->topLevelItem(0);
    // Through the window, as the window system sends it: two presses make the double click.
    ASSERT_TRUE(desc->isVisible());
    ASSERT_TRUE(desc->visualItemRect(tete).isValid());
    QTest::mouseDClick(p.ecran->windowHandle(), Qt::LeftButton, {}, desc->viewport()->mapTo(p.ecran.get(), desc->visualItemRect(tete).center()));
    EXPECT_EQ(edit->text().size(), 6) << edit->text().toStdString();
    EXPECT_TRUE(p.Controle<QLabel>("STSol1")->isVisible());
    // Rolling the research trees rolls the training's too, and the setting follows to the file.
    auto* origines = p.Controle<QTreeWidget>("TreeOrg");
    ASSERT_GT(origines->topLevelItemCount(), 0);
    QTest::mouseClick(p.Controle<QToolButton>("SBEnrouleRec"), Qt::LeftButton);
    EXPECT_FALSE(origines->topLevelItem(0)->isExpanded());
    // The training tab's roll buttons show with its information panel only: the one that would
    // roll its trees down.
    const bool infos = !p.Controle<QWidget>("PanInfos")->isHidden();
    EXPECT_EQ(p.Controle<QToolButton>("SBDeroule")->isHidden(), !infos);
    EXPECT_TRUE(p.Controle<QToolButton>("SBEnroule")->isHidden());
    // A forbidden character and a draw too short.
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);  // a shortcut, not a character
    QKeyEvent accent(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
    QApplication::sendEvent(edit, &accent);
    QTest::keyClicks(edit, "ai");
    QTest::keyClick(edit, Qt::Key_Return);
    const auto textes = p.messages.Textes();
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0], QString::fromUtf8("Caract\xC3\xA8re interdit"));
    EXPECT_EQ(textes[1], "Minimum 3 lettres !");
    p.ecran->close();
    EXPECT_FALSE(LitReglages(p.f / "Pelorn.ini", p.f.Dossier(), 740, 1024).listesDeroulees);
}

// The parameter block cannot be written at the close (a full disk): the failure is said once, in
// the summary, with its file and cause; the program stays open on the question, "Réessayer" writes
// again, and only "Quitter sans enregistrer" confirmed lets it close; the old file stays whole.
TEST(EcranPelorn, FermetureSurDisquePleinAttendLeChoixDuJoueur) {
    Programme p({"AEIMR"});
    const std::string fichier = p.f / "Param\xC3\xA8tres/Standard.Trivo";
    p.Controle<QSpinBox>("LongMin")->setValue(3);
    const auto avant = essais::LitFichier(fichier);
    essais::EchecEcriture disque(ENOSPC, "Standard.Trivo");
    p.messages.reponses = {QMessageBox::Retry, QMessageBox::Discard, QMessageBox::Yes};
    p.ecran->close();
    const std::vector<QString> t = p.messages.Textes();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_TRUE(t[0].startsWith(QString::fromUtf8("Ces fichiers n'ont pas pu être enregistrés :\n  Standard.Trivo : ") +
                                QString::fromStdString(plateforme::RaisonEchecEcriture(ENOSPC))))
        << t[0].toStdString();
    EXPECT_EQ(t[1], t[0]) << "asked again after the try";
    EXPECT_EQ(t[2], QString::fromUtf8("Quitter Pelorn sans enregistrer ces fichiers ?"));
    EXPECT_EQ(essais::LitFichier(fichier), avant);
    EXPECT_FALSE(p.ecran->isVisible());
}

// A disk that refuses every write: each file is told once, by one box, until it is written again;
// at the close the files are told once more, together, in the summary, each once. A draw's clock
// stands still while a box is up.
TEST(EcranPelorn, DisqueRefuseUneBoiteParFichier) {
    Programme p({"AEIMR", "AEIMR", "AEIMR"}, 0);
    // The boxes, and whether the draw's clock was running while each was up.
    struct Boites : essais_qt::MessagesEnregistres {
        QTimer* chrono = nullptr;
        std::vector<bool> chronoActif;
        QMessageBox::StandardButton Affiche(const plateforme::qt::DemandeMessage& d) override {
            chronoActif.push_back(chrono != nullptr && chrono->isActive());
            return MessagesEnregistres::Affiche(d);
        }
    } boites;
    boites.chrono = p.Controle<QTimer>("Chrono");
    auto* edit = p.Controle<QLineEdit>("Edit");
    QTest::mouseClick(p.Controle<QPushButton>("BCherche"), Qt::LeftButton);
    ASSERT_TRUE(p.ecran->Cycle().EnCours());
    ASSERT_TRUE(boites.chrono->isActive());
    essais::EchecEcriture disque(ENOSPC);
    // A save that fails while the draw runs (the list of draws to search, after the draw's frame).
    plateforme::SuitEcriture(p.f / kFichierTravail, false);
    ASSERT_EQ(boites.chronoActif, std::vector<bool>{false}) << "the clock ran behind the box";
    EXPECT_TRUE(boites.chrono->isActive()) << "the clock goes on after the box";
    QTest::keyClick(edit, Qt::Key_Escape);
    ASSERT_FALSE(p.ecran->Cycle().EnCours());
    // Two option changes, each cancelled: the files the first one writes are told once each.
    const size_t avant = boites.Textes().size();
    p.Controle<QSpinBox>("LongMin")->setValue(3);
    QTest::mouseClick(p.ecran->OKDlg()->CancelBtn, Qt::LeftButton);
    const std::vector<QString> toutes = boites.Textes();
    const std::vector<QString> premier(toutes.begin() + static_cast<std::ptrdiff_t>(avant), toutes.end());
    EXPECT_FALSE(premier.empty());
    EXPECT_EQ(std::set<QString>(premier.begin(), premier.end()).size(), premier.size()) << "a file told twice";
    p.Controle<QSpinBox>("LongMin")->setValue(4);
    QTest::mouseClick(p.ecran->OKDlg()->CancelBtn, Qt::LeftButton);
    EXPECT_EQ(boites.Textes().size(), avant + premier.size()) << "the same files told again";
    // The close: the summary only, each file once in it.
    const size_t avantFermeture = boites.Textes().size();
    boites.reponses = {QMessageBox::Discard, QMessageBox::Yes};
    p.ecran->close();
    const std::vector<QString> t = boites.Textes();
    ASSERT_EQ(t.size() - avantFermeture, 2u);
    const QString resume = t[avantFermeture];
    EXPECT_TRUE(resume.startsWith(QString::fromUtf8("Ces fichiers n'ont pas pu être enregistrés :"))) << resume.toStdString();
    const QStringList lignes = resume.split(QLatin1Char('\n')).filter(QStringLiteral("  "));
    EXPECT_EQ(QSet<QString>(lignes.begin(), lignes.end()).size(), lignes.size()) << resume.toStdString();
    EXPECT_TRUE(resume.contains(QStringLiteral("Standard.Trivo"))) << resume.toStdString();
    EXPECT_FALSE(p.ecran->isVisible());
}

// A session's record that the score file refuses (a file made read-only): the player is told it
// is kept, not that it is lost; the record waits, the close asks "Réessayer" as for any file not
// written, and the record is written by the try after the refusal ends, or, when the player quits
// without it, by the next start. Never lost, never twice, the session's end with it.
TEST(EcranPelorn, RecordRefuseGardeJusquAUneEcritureReussie) {
    for (bool quitteSansEnregistrer : {false, true}) {
        SCOPED_TRACE(quitteSansEnregistrer);
        Programme p({"AEIMR", "AEIMR"}, 2, [](BlocParametres& b) { b.FixeEntier(champ::MotsSession, 4); });
        const std::string scores = p.f / kFichierScores;
        const std::string bloc = p.f / "Param\xC3\xA8tres/Standard.Trivo";
        auto motsSurDisque = [&] {
            ParametresPelorn lu(bloc);
            lu.Lit();
            return lu.bloc.Entier(champ::MotsSession);
        };
        essais::EchecEcriture refus(EACCES, "High Trivo");
        // The draw missed on the empty answer box: the pseudo asked, then the record refused.
        essais_pelorn::ToucheF5(*p.ecran);
        ASSERT_TRUE(p.ecran->Cycle().EnCours());
        {
            essais_qt::GardeModale garde;
            essais_qt::PendantModal([] {
                ASSERT_NE(SaisieHigh(), nullptr);
                QTest::keyClicks(SaisieHigh()->EditNom, QStringLiteral("Zoe"));
                QTest::mouseClick(SaisieHigh()->BOkNom, Qt::LeftButton);
            });
            QTest::keyClick(p.Controle<QLineEdit>("Edit"), Qt::Key_Escape);
        }
        ASSERT_FALSE(p.ecran->Cycle().EnCours());
        std::vector<QString> t = p.messages.Textes();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_TRUE(t[0].contains(QStringLiteral("High Trivo"))) << t[0].toStdString();
        EXPECT_TRUE(t[0].contains(QString::fromUtf8("Le score de la session est gardé"))) << t[0].toStdString();
        EXPECT_FALSE(t[0].contains(QString::fromUtf8("reste en mémoire"))) << t[0].toStdString();
        EXPECT_TRUE(LitScores(scores).empty());
        // The close: the score file in the summary; a try while the refusal lasts asks again.
        struct Reponses : essais_qt::MessagesEnregistres {
            std::function<QMessageBox::StandardButton(size_t)> choix;
            QMessageBox::StandardButton Affiche(const plateforme::qt::DemandeMessage& d) override {
                MessagesEnregistres::Affiche(d);
                return choix(Textes().size());
            }
        } fermeture;
        fermeture.choix = [&](size_t n) {
            if (n == 1) return QMessageBox::Retry;
            if (quitteSansEnregistrer) return n == 2 ? QMessageBox::Discard : QMessageBox::Yes;
            refus.Change(0);
            return QMessageBox::Retry;
        };
        p.ecran->close();
        EXPECT_FALSE(p.ecran->isVisible());
        t = fermeture.Textes();
        ASSERT_GE(t.size(), 2u);
        EXPECT_TRUE(t[0].startsWith(QString::fromUtf8("Ces fichiers n'ont pas pu être enregistrés :\n  High Trivo : "))) << t[0].toStdString();
        EXPECT_EQ(t[1], t[0]);
        if (quitteSansEnregistrer) {
            EXPECT_TRUE(LitScores(scores).empty());
            // The next start, the file writable again.
            refus.Change(0);
            p.ecran.reset();
            p.ecran = std::make_unique<TEcran>();
        }
        const std::vector<FicheScore> fiches = LitScores(scores);
        ASSERT_EQ(fiches.size(), 1u);
        EXPECT_EQ(fiches[0].pseudo, "Zoe");
        EXPECT_EQ(fiches[0].mots, 4);
        EXPECT_EQ(motsSurDisque(), 0);
        EXPECT_FALSE(std::filesystem::exists(p.ecran->Parametres().CheminJournal()));
        p.ecran.reset();
    }
}

TEST(EcranPelorn, AnnulerDesOptionsRestaureLeBloc) {
    Programme p({"AEIMR"});
    const BlocParametres avant = p.ecran->Parametres().bloc;
    p.Controle<QSpinBox>("LongMin")->setValue(3);
    EXPECT_EQ(p.ecran->Parametres().bloc.Octet(champ::LongueurMin), 3);
    ASSERT_TRUE(p.ecran->OKDlg()->isVisible());
    QTest::mouseClick(p.ecran->OKDlg()->CancelBtn, Qt::LeftButton);
    EXPECT_FALSE(p.ecran->OKDlg()->isVisible());
    EXPECT_EQ(p.ecran->Parametres().bloc, avant);
    EXPECT_EQ(p.Controle<QSpinBox>("LongMin")->value(), 5);
}

TEST(EcranPelorn, ScoresTriFiltresSuppressionsEtFermeture) {
    Programme p({"AEIMR"});
    const std::string chemin = p.f / kFichierScores;
    for (int i = 0; i < 3; ++i) {
        FicheScore s;
        s.niveau = 4;
        s.mots = 10 - i * 3;
        s.secondes = 20;
        s.longueur = static_cast<uint8_t>(5 + i);
        s.pseudo = "P" + std::to_string(i);
        s.chrono = 6;
        ASSERT_TRUE(AjouteScoreFichier(chemin, s));
    }
    p.Controle<QTabWidget>("Onglet")->setCurrentIndex(3);
    auto* liste = p.Controle<QTreeWidget>("ListSc_P");
    // The list opens on the session's length (5 letters), then shows all.
    ASSERT_EQ(liste->topLevelItemCount(), 1);
    EXPECT_EQ(liste->topLevelItem(0)->text(2), "P0");
    EXPECT_EQ(p.Controle<QLabel>("STChampion")->text(), "Vos scores, niveau Champion - 5 lettres - ( 1 score )");
    QTest::mouseClick(p.Controle<QPushButton>("SBT_P"), Qt::LeftButton);
    ASSERT_EQ(liste->topLevelItemCount(), 3);
    EXPECT_EQ(liste->topLevelItem(0)->text(2), "P0");  // sorted on the pseudo by default
    QHeaderView* titres = liste->header();
    const QPoint titreMots(titres->sectionViewportPosition(3) + titres->sectionSize(3) / 2, titres->height() / 2);
    QTest::mouseClick(titres->viewport(), Qt::LeftButton, {}, titreMots);
    EXPECT_EQ(liste->topLevelItem(0)->text(3), "   4");
    QTest::mouseClick(titres->viewport(), Qt::LeftButton, {}, titreMots);
    EXPECT_EQ(liste->topLevelItem(0)->text(3), "  10");
    QTest::mouseClick(p.Controle<QPushButton>("SB6_P"), Qt::LeftButton);
    ASSERT_EQ(liste->topLevelItemCount(), 1);
    EXPECT_EQ(liste->topLevelItem(0)->text(2), "P1");
    QTest::mouseClick(p.Controle<QPushButton>("SBT_P"), Qt::LeftButton);
    // Mark two records, unconfirmed: the question comes at the close, and "No" keeps them.
    QTest::mouseClick(p.Controle<QPushButton>("BSupp_P"), Qt::LeftButton);
    auto* supprime = p.Controle<QPushButton>("BSupprime_P");
    QTest::mouseClick(p.Controle<QPushButton>("BCocheSc_P"), Qt::LeftButton);
    EXPECT_EQ(supprime->text(), QString::fromUtf8("Supprimer les 3 scores coch\xC3\xA9s"));
    QTest::mouseClick(p.Controle<QPushButton>("BDeCocheSc_P"), Qt::LeftButton);
    EXPECT_EQ(supprime->text(), QString::fromUtf8("Pas de score \xC3\xA0 supprimer"));
    EXPECT_FALSE(supprime->isEnabled());
    EXPECT_FALSE(p.Controle<QPushButton>("BDeCocheSc_P")->isEnabled());
    liste->topLevelItem(0)->setCheckState(0, Qt::Checked);
    liste->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(supprime->text(), QString::fromUtf8("Supprimer les 2 scores coch\xC3\xA9s"));
    QTest::mouseClick(supprime, Qt::LeftButton);
    EXPECT_EQ(liste->topLevelItemCount(), 1);
    p.messages.reponses.push_back(QMessageBox::Yes);
    p.ecran->close();
    ASSERT_FALSE(p.messages.Textes().empty());
    EXPECT_TRUE(p.messages.Textes().back().startsWith("Confirmez-vous la suppression des 2 scores ?"));
    EXPECT_EQ(LitScores(chemin).size(), 1u);
    const ReglagesListeScores r = LitParamScores(p.f / "Pelorn.ini");
    EXPECT_EQ(r.colonneTriee, 3);
    EXPECT_FALSE(r.ordreCroissant);
    // The parameter block went to its file at the close.
    ParametresPelorn relu(p.f / "Param\xC3\xA8tres/Standard.Trivo");
    EXPECT_TRUE(relu.Lit());
    EXPECT_EQ(relu.bloc, p.ecran->Parametres().bloc);
}

namespace {

// A program folder over the installed data (word lists and prepared draws linked, not copied).
using essais_pelorn::InstallReelle;

using essais_pelorn::Capture;

}  // namespace

// Pictures of the windows for a person to look at (build folder only).
TEST(EcranPelorn, CapturesSurLaListeInstallee) {
    essais_pelorn::ProgrammeReel reel;
    const essais_pelorn::InstallReelle& install = reel.install;
    if (!install.presente) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL sans liste");
    for (uint8_t matiere : {1, 2}) {
        ASSERT_TRUE(install.Depart({"AEINRST", "AEIMR"}, [matiere](BlocParametres& b) { b.FixeOctet(champ::Matiere, matiere); }));
        TEcran ecran;
        ASSERT_FALSE(ecran.ATerminer());
        ecran.resize(1100, 800);
        ecran.show();
        essais_pelorn::ToucheF5(ecran);
        const auto& sols = ecran.Cycle().Solutions().solutions;
        ASSERT_GE(sols.size(), 2u);
        for (char c : sols[0].mot) ecran.Cycle().Touche(c);
        for (char c : sols[1].mot.substr(0, 3)) ecran.Cycle().Touche(c);
        ecran.OngletEntrainement().ChronoTimer();
        Capture(&ecran, matiere == 1 ? "entrainement_bois" : "entrainement_plastique");
        if (matiere != 1) continue;
        auto* onglet = ecran.findChild<QTabWidget*>(QStringLiteral("Onglet"));
        onglet->setCurrentIndex(1);
        ecran.findChild<QLineEdit*>(QStringLiteral("EditRec"))->setText(QStringLiteral("AEINRST"));
        essais_pelorn::CliqueBouton(ecran.OngletRecherche(), "SBValide");
        Capture(&ecran, "recherche");
        onglet->setCurrentIndex(2);
        Capture(&ecran, "parametrages");
        onglet->setCurrentIndex(4);
        Capture(&ecran, "fichiers");
        FicheScore s;
        s.niveau = 0, s.mots = 12, s.secondes = 130, s.longueur = 7, s.pseudo = "Zo\xE9", s.chrono = 40, s.tirage = "AEINRST";
        s.date = 46000.5, s.trouvees = 3, s.solutions = 9;
        AjouteScoreFichier(install.dossier / kFichierScores, s);
        onglet->setCurrentIndex(3);
        Capture(&ecran, "scores");
        onglet->setCurrentIndex(0);
        essais_qt::GardeModale garde;
        essais_qt::PendantModal([] { static_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
        // The session had a word: its pseudo is asked, and refused.
        QTest::mouseClick(ecran.findChild<QPushButton*>(QStringLiteral("BAbandon")), Qt::LeftButton);
        QTest::mouseClick(ecran.findChild<QPushButton*>(QStringLiteral("BOptions")), Qt::LeftButton);
        Capture(&ecran, "entrainement_infos");
        QTest::mouseClick(ecran.findChild<QPushButton*>(QStringLiteral("BOptions")), Qt::LeftButton);
        Capture(&ecran, "entrainement_options");
    }
}

// The button hinted "Supprime un fichier personnel" deletes the chosen personal file and leaves
// the found-draws file as it was.
TEST(EcranPelorn, SupprimeUnFichierPersonnelPasLesTrouves) {
    Programme p({"AEIMR"});
    std::filesystem::create_directories(p.f / "Trivo/Perso");
    ASSERT_TRUE(EcritListe(p.f / "Trivo/Perso/Mes mots.txt", {"AIMER"}));
    ASSERT_TRUE(EcritListe(p.f / "Trivo/Perso/Autres.txt", {"RAMIE"}));
    ASSERT_TRUE(EcritListe(p.f / kFichierTrouves, {"AEIMR"}));
    p.ecran->Listes().trouves.Lit();
    p.ecran->OngletEntrainement().Options().AfficheBase();  // as after every read of a list: its emptying button follows its lines
    auto* bouton = p.Controle<QPushButton>("SBSupPerso");
    EXPECT_EQ(bouton->toolTip(), "Supprime un fichier personnel");
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([] {
        auto* choix = QApplication::activeModalWidget()->findChild<QComboBox*>();
        ASSERT_NE(choix, nullptr);
        ASSERT_EQ(choix->count(), 2);
        choix->setCurrentText("Mes mots.txt");
        static_cast<QDialog*>(QApplication::activeModalWidget())->accept();
    });
    p.messages.reponses.push_back(QMessageBox::Yes);
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(p.f / "Trivo/Perso/Mes mots.txt"));
    EXPECT_TRUE(std::filesystem::exists(p.f / "Trivo/Perso/Autres.txt"));
    ListeTirages trouves;
    ASSERT_TRUE(LitListe(p.f / kFichierTrouves, trouves));
    EXPECT_EQ(trouves, ListeTirages{"AEIMR"});
    EXPECT_EQ(p.messages.Textes().back(), QString::fromUtf8("Confirmez-vous la suppression D\xC3\x89" "FINITIVE de ce fichier ?"));
    // "Éfface le fichier des tirages trouvés" does empty the found file, after its question.
    p.messages.reponses.push_back(QMessageBox::Yes);
    QTest::mouseClick(p.Controle<QPushButton>("SBTrouve"), Qt::LeftButton);
    ASSERT_TRUE(LitListe(p.f / kFichierTrouves, trouves));
    EXPECT_TRUE(trouves.empty());
}

// The chosen personal file deleted by "Supprimer...": the options panel at once names no file and
// counts no word of it.
TEST(EcranPelorn, FichierPersonnelChoisiSupprimeQuitteLePanneau) {
    Programme p({"AEIMR"}, 4, [](BlocParametres& b) { b.FixeOctet(champ::Source, static_cast<uint8_t>(SourceTirages::Perso)); });
    std::filesystem::create_directories(p.f / "Trivo/Perso");
    const std::string fichier = p.f / "Trivo/Perso/Mes mots.txt";
    ASSERT_TRUE(EcritListe(fichier, {"AIMER", "MAIRE", "RAMIE", "MARIE", "AIMEE"}));
    ASSERT_TRUE(EcritListe(p.f / "Trivo/Perso/Autres.txt", {"RAMIE"}));
    // The program started with that file chosen.
    p.ecran.reset();
    ReglagesPelorn r = LitReglages(p.f / "Pelorn.ini", p.f.Dossier(), 740, 1024);
    r.fichierPerso = fichier;
    ASSERT_TRUE(EcritReglages(p.f / "Pelorn.ini", r));
    p.ecran = std::make_unique<TEcran>();
    p.ecran->resize(1024, 740);
    p.ecran->show();
    p.ecran->FinitDemarrage();
    auto* nomFichier = p.Controle<QLabel>("STFichierPerso");
    auto* mots = p.Controle<QLabel>("STPerso");
    ASSERT_EQ(nomFichier->text(), "Mes mots");
    ASSERT_EQ(mots->text(), "(    5 MOTS sur     5)");
    // Another file deleted first: the chosen one stays.
    const struct {
        const char* nom;
        const char* fichierMontre;
        const char* motsMontres;
    } cas[] = {{"Autres.txt", "Mes mots", "(    5 MOTS sur     5)"},
               {"Mes mots.txt", "\xC3\xA0 choisir", "( fichier vide ou ind\xC3\xA9" "fini )"}};
    for (const auto& c : cas) {
        const char* nom = c.nom;
        SCOPED_TRACE(nom);
        essais_qt::GardeModale garde;
        essais_qt::PendantModal([nom] {
            auto* choix = QApplication::activeModalWidget()->findChild<QComboBox*>();
            ASSERT_NE(choix, nullptr);
            choix->setCurrentText(QString::fromUtf8(nom));
            QTest::mouseClick(QApplication::activeModalWidget()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        p.messages.reponses.push_back(QMessageBox::Yes);
        QTest::mouseClick(p.Controle<QPushButton>("SBSupPerso"), Qt::LeftButton);
        EXPECT_FALSE(std::filesystem::exists(p.f / (std::string("Trivo/Perso/") + nom)));
        EXPECT_EQ(nomFichier->text(), QString::fromUtf8(c.fichierMontre));
        EXPECT_EQ(mots->text(), QString::fromUtf8(c.motsMontres));
    }
}

TEST(EcranPelorn, FichiersPersonnelsCompteNettoieEtChoisit) {
    Programme p({"AEIMR"});
    std::filesystem::create_directories(p.f / "Trivo/Perso");
    ASSERT_TRUE(EcritListe(p.f / "Trivo/Perso/Mots.txt", {"aimer", "MAIRE", "ARBRE-VERT", "ZOO", "ABCDEFGHIJKLMNOPQ"}));
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([&p] {
        auto* ouvre = qobject_cast<TFichiersPerso*>(QApplication::activeModalWidget());
        ASSERT_NE(ouvre, nullptr);
        // The confirmation window came up first, and stands aside while the personal files
        // window is open (it stays on top and would cover it).
        EXPECT_FALSE(p.ecran->OKDlg()->isVisible());
        auto* liste = ouvre->findChild<QTreeWidget*>("ListOuvre");
        ASSERT_EQ(liste->topLevelItemCount(), 1);
        const auto clique = [liste] { QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->topLevelItem(0)).center()); };
        clique();
        auto compte = [ouvre](int i) { return ouvre->findChild<QLabel*>(QStringLiteral("Compte%1").arg(i))->text(); };
        EXPECT_EQ(compte(0), "4");  // "aimer" normalises to nothing
        EXPECT_EQ(compte(4), "1");  // MAIRE
        EXPECT_EQ(compte(2), "1");  // ZOO
        EXPECT_EQ(compte(8), "1");  // ARBREVERT
        EXPECT_EQ(compte(9), "1");  // 17 letters, in ">9 lettres"
        auto* nettoie = ouvre->findChild<QPushButton*>("BNettoie");
        EXPECT_TRUE(nettoie->isEnabled());
        p.messages.reponses.push_back(QMessageBox::Yes);
        QTest::mouseClick(nettoie, Qt::LeftButton);
        EXPECT_FALSE(nettoie->isEnabled());
        QHeaderView* titres = liste->header();
        QTest::mouseClick(titres->viewport(), Qt::LeftButton, {}, QPoint(titres->sectionViewportPosition(1) + titres->sectionSize(1) / 2, titres->height() / 2));
        EXPECT_EQ(ouvre->findChild<QLabel*>("StatusTri")->text(), QString::fromUtf8("Tri actuel : CROISSANT sur la DATE de cr\xC3\xA9" "ation du fichier."));
        clique();
        QTest::mouseClick(ouvre->findChild<QPushButton*>("BOuvre"), Qt::LeftButton);
    });
    // "Choisir/modifier..." is there for the personal file as the source of the draws.
    QTest::mouseClick(p.ecran->findChild<QRadioButton*>(QStringLiteral("RBSource4")), Qt::LeftButton);
    auto* choisit = p.ecran->findChild<QPushButton*>(QStringLiteral("SBPerso"));
    ASSERT_TRUE(choisit->isVisible() && choisit->isEnabled());
    QTest::mouseClick(choisit, Qt::LeftButton);
    ListeTirages lignes;
    ASSERT_TRUE(LitListe(p.f / "Trivo/Perso/Mots.txt", lignes));
    EXPECT_EQ(lignes, (ListeTirages{"MAIRE", "ARBREVERT", "ZOO"}));
    EXPECT_EQ(p.ecran->Listes().perso.size(), 3u);
    EXPECT_TRUE(p.ecran->OKDlg()->isVisible());
}

// A personal file the disk refuses: "Oui" to saving it when another file is clicked, or
// "Sauve les modifications", tells the failure every time, and the file stays in the editor with
// what was typed, its row selected. Once the disk takes it, the answer saves it and the other
// file is loaded.
TEST(EcranPelorn, FichierPersonnelRefuseResteDansLEditeur) {
    Programme p({"AEIMR"});
    std::filesystem::create_directories(p.f / "Trivo/Perso");
    const std::string perso1 = p.f / "Trivo/Perso/perso1.txt";
    ASSERT_TRUE(EcritListe(perso1, {"MAIRE"}));
    ASSERT_TRUE(EcritListe(p.f / "Trivo/Perso/perso2.txt", {"RAME"}));
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([&p, &perso1] {
        auto* ouvre = qobject_cast<TFichiersPerso*>(QApplication::activeModalWidget());
        ASSERT_NE(ouvre, nullptr);
        auto* liste = ouvre->findChild<QTreeWidget*>("ListOuvre");
        auto* texte = ouvre->findChild<QPlainTextEdit*>("RichEdit");
        auto* titre = ouvre->findChild<QLabel*>("TitreContenu");
        auto* sauve = ouvre->findChild<QPushButton*>("BSauve");
        const auto ligne = [liste](const char* nom) {
            const auto l = liste->findItems(QString::fromUtf8(nom), Qt::MatchExactly);
            return l.isEmpty() ? nullptr : l.front();
        };
        const auto clique = [liste, &ligne](const char* nom) {
            ASSERT_NE(ligne(nom), nullptr) << nom;
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(ligne(nom)).center());
        };
        clique("perso1");
        ASSERT_EQ(titre->text(), "perso1.txt");
        QTest::mouseClick(texte->viewport(), Qt::LeftButton);
        QTest::keyClick(texte, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(texte, Qt::Key_Return);
        QTest::keyClicks(texte, "AIMER");
        ASSERT_TRUE(sauve->isEnabled());
        const auto avant = essais::LitFichier(perso1);
        essais::EchecEcriture disque(ENOSPC, "perso1");
        const struct {
            const char* geste;
            std::function<void()> fait;
        } cas[] = {
            {"Oui en quittant le fichier", [&] {
                 p.messages.reponses.push_back(QMessageBox::Yes);
                 clique("perso2");
             }},
            {"Oui une seconde fois", [&] {
                 p.messages.reponses.push_back(QMessageBox::Yes);
                 clique("perso2");
             }},
            {"Sauve les modifications", [&] { QTest::mouseClick(sauve, Qt::LeftButton); }},
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(c.geste);
            const size_t n = p.messages.demandes.size();
            c.fait();
            ASSERT_FALSE(p.messages.demandes.empty());
            const plateforme::qt::DemandeMessage& dit = p.messages.demandes.back();
            EXPECT_GT(p.messages.demandes.size(), n);
            EXPECT_EQ(dit.titre, QString::fromUtf8(plateforme::kTitreEchecEcriture));
            EXPECT_TRUE(dit.texte.startsWith(QString::fromStdString(plateforme::MessageEchecEcriture(perso1, ENOSPC))))
                << dit.texte.toStdString();
            EXPECT_EQ(titre->text(), "perso1.txt");
            EXPECT_EQ(texte->toPlainText(), "MAIRE\nAIMER");
            EXPECT_EQ(liste->currentItem(), ligne("perso1"));
            EXPECT_TRUE(sauve->isEnabled());
            EXPECT_EQ(essais::LitFichier(perso1), avant);
        }
        disque.Change(0);
        p.messages.reponses.push_back(QMessageBox::Yes);
        clique("perso2");
        ListeTirages l;
        EXPECT_TRUE(LitListe(perso1, l));
        EXPECT_EQ(l, (ListeTirages{"MAIRE", "AIMER"}));
        EXPECT_EQ(titre->text(), "perso2.txt");
        EXPECT_EQ(texte->toPlainText(), "RAME");
        EXPECT_EQ(liste->currentItem(), ligne("perso2"));
        EXPECT_FALSE(sauve->isEnabled());
        QTest::mouseClick(ouvre->findChild<QPushButton*>("BFerme"), Qt::LeftButton);
    });
    QTest::mouseClick(p.ecran->findChild<QRadioButton*>(QStringLiteral("RBSource4")), Qt::LeftButton);
    auto* choisit = p.ecran->findChild<QPushButton*>(QStringLiteral("SBPerso"));
    ASSERT_TRUE(choisit->isVisible() && choisit->isEnabled());
    QTest::mouseClick(choisit, Qt::LeftButton);
}

// A list whose PDF cannot be finished (the disk fills up at the end of the job): the player is
// told which file and why, and the PDF of that name from before keeps its content.
TEST(EcranPelorn, UnPdfQuiNePeutEtreTermineEstDit) {
    Programme p({"AEIMR", "EIMR", "AEIMR?"});
    const std::string pdf = p.f / "liste.pdf";
    ASSERT_TRUE(plateforme::EcritFichierAtomique(pdf, std::string_view("ancien")));
    plateforme::qt::FixeImpressionPdf(QString::fromStdString(pdf));
    essais::EchecEcriture disque(ENOSPC, "/.liste.pdf.");
    p.messages.reponses.push_back(QMessageBox::Yes);
    EXPECT_FALSE(p.ecran->ImprimeListe(4, true));
    plateforme::qt::FixeImpressionPdf({});
    EXPECT_EQ(disque.refuses.size(), 1u) << "the job went to its end";
    EXPECT_EQ(p.messages.Textes().back().toStdString(), plateforme::MessageEchecEcriture(pdf, ENOSPC));
    EXPECT_EQ(*plateforme::LitFichier(pdf), std::vector<uint8_t>({'a', 'n', 'c', 'i', 'e', 'n'}));
    for (const auto& e : std::filesystem::directory_iterator(p.f.Dossier()))
        EXPECT_FALSE(e.path().filename().string().starts_with(".liste.pdf")) << e.path();
}

// A list printed to PDF after the page question; "No" prints nothing; a page rendered to PNG.
TEST(EcranPelorn, ImpressionDUneListeEnPdf) {
    Programme p({"AEIMR", "EIMR", "AEIMR?"});
    const QString pdf = QString::fromStdString(p.f / "liste.pdf");
    plateforme::qt::FixeImpressionPdf(pdf);
    p.messages.reponses.push_back(QMessageBox::No);
    EXPECT_FALSE(p.ecran->ImprimeListe(4, true));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(p.messages.Textes().back(), "OUI pour imprimer\n   1 page\nNON pour abandonner");
    p.messages.reponses.push_back(QMessageBox::Yes);
    EXPECT_TRUE(p.ecran->ImprimeListe(4, true));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    // The research printout, with the draw in the heading.
    p.Controle<QTabWidget>("Onglet")->setCurrentIndex(1);
    p.Controle<QLineEdit>("EditRec")->setText("AIMER");
    essais_pelorn::CliqueBouton(p.ecran->OngletRecherche(), "SBValide");
    p.messages.reponses.push_back(QMessageBox::Yes);
    QFile::remove(pdf);
    essais_pelorn::CliqueBouton(p.ecran->OngletRecherche(), "SBImprime");
    EXPECT_TRUE(QFileInfo::exists(pdf));
    // The same research saved as text.
    ASSERT_TRUE(p.ecran->OngletRecherche().SauveRecherche(p.f / "AIMER.txt", false));
    ListeTirages sauvees;
    ASSERT_TRUE(LitListe(p.f / "AIMER.txt", sauvees));
    ASSERT_GT(sauvees.size(), 4u);
    EXPECT_EQ(sauvees[0].rfind("Pelorn ", 0), 0u);
    plateforme::qt::FixeImpressionPdf({});
    // The page as a person sees it (build folder only).
    const MetriquesImpression m = Metriques(150, 150, 1240, 1754);
    std::vector<TirageImprime> tirages;
    for (const char* t : {"AEIMR", "EIMR", "AEIMR?"}) tirages.push_back({t, {"MAIRE", "AIMER"}, {true, false}});
    const auto pages = MiseEnPageTirages(m, tirages, 4, true, true, 0);
    QImage image(m.largeurPage, m.hauteurPage, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter g(&image);
    DessinePage(g, m, 150, pages[0], LigneIdentificationMaintenant(), TexteNumeroPage("", 1, 1, false));
    g.end();
    QDir().mkpath(QStringLiteral(CAPTURES));
    EXPECT_TRUE(image.save(QStringLiteral(CAPTURES "/impression_liste.png")));
}

// Qt's own texts in French, as the program installs them at start, and no dead end without a
// printer: the research's printout asks its page question, then offers a PDF file (the real
// boxes, pictured in the build folder); the research's save dialog reads French too.
TEST(EcranPelorn, DialoguesEnFrancaisEtImpressionSansImprimante) {
    Programme p({"AEIMR", "EIMR", "AEIMR?"});
    ASSERT_TRUE(plateforme::qt::InstalleFrancais());
    essais_qt::GardeModale garde;
    plateforme::qt::FixeServiceMessages(nullptr);  // the real boxes
    p.Controle<QTabWidget>("Onglet")->setCurrentIndex(1);
    QTest::keyClicks(p.Controle<QLineEdit>("EditRec"), QStringLiteral("AIMER"));
    QTest::mouseClick(p.Controle<QPushButton>("SBValide"), Qt::LeftButton);
    bool vu = false;
    essais_qt::QuandModal<QFileDialog>([&](QFileDialog* d) {
        vu = true;
        essais_qt::ExigeDialogueFichierEnFrancais(d);
    });
    QTest::mouseClick(p.Controle<QPushButton>("SBSauve"), Qt::LeftButton);
    EXPECT_TRUE(vu);
    if (!plateforme::qt::ImprimanteSysteme()) {
        const QString pdf = QString::fromStdString(p.f / "recherche");
        // The way out comes first (the PDF offer, then its file), the page question after.
        const QString captures = QStringLiteral(CAPTURES "/sans_imprimante");
        essais_qt::QuandModal<QMessageBox>([=](QMessageBox* b) {
            essais_qt::VerifieQuestionEnFrancais(b);
            EXPECT_TRUE(b->text().startsWith(QString::fromUtf8("Aucune imprimante d\xC3\xA9tect\xC3\xA9" "e !")))
                << b->text().toStdString();
            EXPECT_TRUE(b->text().contains(QString::fromUtf8(plateforme::qt::kQuestionPdf)));
            essais_qt::Photographie(b, captures, QStringLiteral("question_impression"));
            essais_qt::Repond(b, QMessageBox::Yes);
            essais_qt::QuandModal<QFileDialog>(
                [=](QFileDialog* d) {
                    essais_qt::VerifieDialogueFichierEnFrancais(d);
                    essais_qt::Photographie(d, captures, QStringLiteral("dialogue_fichier"));
                    essais_qt::QuandModal<QMessageBox>([](QMessageBox* page) {
                        essais_qt::VerifieQuestionEnFrancais(page);
                        EXPECT_TRUE(page->text().startsWith(QStringLiteral("OUI pour imprimer"))) << page->text().toStdString();
                        essais_qt::Repond(page, QMessageBox::Yes);
                    });
                    essais_qt::TapeNomDeFichier(d, pdf);
                },
                QStringLiteral("DialogueImpressionPdf"));
        });
        QTest::mouseClick(p.Controle<QPushButton>("SBImprime"), Qt::LeftButton);
        const QString texte = essais_qt::TexteDuPdf(pdf + ".pdf");
        EXPECT_TRUE(texte.contains(QStringLiteral("Pelorn"))) << texte.left(300).toStdString();
        QFile::remove(QStringLiteral(CAPTURES "/sans_imprimante/recherche.pdf"));
        QFile::copy(pdf + ".pdf", QStringLiteral(CAPTURES "/sans_imprimante/recherche.pdf"));
    }
    plateforme::qt::FixeServiceMessages(&p.messages);
}

// A found solution under the pointer shows its definitions in the strip; a place without a
// solution leaves the strip as it was.
TEST(EcranPelorn, DefinitionsAuSurvolDUneSolution) {
    Programme p({"AEIMR"});
    essais_pelorn::ToucheF5(*p.ecran);
    p.Tape("maire");
    auto* strip = p.Controle<QListWidget>("ListDef");
    EXPECT_FALSE(strip->isVisible());
    essais_pelorn::SurvoleSolution(*p.ecran, 0);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FALSE(p.Controle<QLabel>("PanInfo")->isVisible()) << "the strip and the hint shown together";
    ASSERT_GT(strip->count(), 0);
    EXPECT_TRUE(strip->item(0)->text().contains("maire")) << strip->item(0)->text().toStdString();
    essais_pelorn::SurvoleSolution(*p.ecran, 3);  // not found yet
    EXPECT_TRUE(strip->item(0)->text().contains("maire"));
    p.ecran->MontreDefinition("ZOUZOU");
    EXPECT_EQ(strip->item(0)->text(), QString::fromUtf8("#D\xC3\xA9" "finition introuvable"));
}

// Tiles are rebuilt on a change of their look, even at an unchanged size, and not otherwise;
// a change of level ends the session.
TEST(EcranPelorn, ParametragesTuilesEtNiveau) {
    Programme p({"AEIMR", "AEIMR"}, 2, [](BlocParametres& b) { b.FixeEntier(champ::MotsSession, 4); });
    const int chevalet = p.ecran->OngletEntrainement().TuilesChevalet().NbConstructions();
    const int solutions = p.ecran->OngletEntrainement().TuilesSolutions().NbConstructions();
    p.ecran->OngletEntrainement().RafraichitOngletJeu(false);
    EXPECT_EQ(p.ecran->OngletEntrainement().TuilesChevalet().NbConstructions(), chevalet);
    EXPECT_EQ(p.ecran->OngletEntrainement().TuilesSolutions().NbConstructions(), solutions);
    p.Controle<QRadioButton>("RBBois")->click();
    EXPECT_EQ(p.ecran->Parametres().bloc.Octet(champ::Matiere), 1);
    EXPECT_EQ(p.ecran->OngletEntrainement().TuilesChevalet().NbConstructions(), chevalet + 1);
    EXPECT_EQ(p.ecran->OngletEntrainement().TuilesSolutions().NbConstructions(), solutions + 1);
    EXPECT_EQ(p.ecran->OngletEntrainement().TuilesChevalet().Jeu()[0].width(), p.ecran->OngletEntrainement().TailleTuileChevalet());
    essais_pelorn::ToucheF5(*p.ecran);
    // The session had words: its end asks for the pseudo of the record.
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([] {
        ASSERT_NE(SaisieHigh(), nullptr);
        SaisieHigh()->EditNom->setText(QString::fromUtf8("Zo\xC3\xA9"));
        QTest::mouseClick(SaisieHigh()->BOkNom, Qt::LeftButton);
    });
    p.Controle<QRadioButton>("RBNiveau4")->click();
    const auto fiches = LitScores(p.f / kFichierScores);
    ASSERT_EQ(fiches.size(), 1u);
    EXPECT_EQ(fiches[0].pseudo, "Zo\xE9");
    EXPECT_EQ(fiches[0].mots, 4);
    EXPECT_FALSE(p.ecran->Cycle().EnCours());
    EXPECT_EQ(p.ecran->Parametres().bloc.Octet(champ::Niveau), 4);
    EXPECT_EQ(p.ecran->Parametres().bloc.Entier(champ::MotsSession), 0);
    p.Controle<QRadioButton>("RBAlea")->click();
    EXPECT_TRUE(p.ecran->windowTitle().endsWith(QString::fromUtf8("Ordre Al\xC3\xA9" "atoire.")));
}
