// The splash on a real display (openbox on Xvfb, see avec_openbox.sh): once shown, and after each
// caption change, its picture is on the screen itself, although the program then works without
// turning its event loop; it never takes the keyboard focus, and the main window shown after it
// gets it. The screen is read back from the display server.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>
#include <vector>

#include "plateforme/qt/ecran_demarrage.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

// How many pixels of the screen, over the zone, have the colour.
int PixelsDeCouleur(QScreen* ecran, const QRect& zone, QRgb couleur) {
    const QImage image = ecran->grabWindow(0, zone.x(), zone.y(), zone.width(), zone.height()).toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF);
    return n;
}

// The same over the window's place.
int PixelsDeCouleur(const QWidget& w, QRgb couleur) { return PixelsDeCouleur(w.screen(), w.geometry(), couleur); }

TEST(DemarrageReel, LeSplashEstPeintALEcranAvantLeTravail) {
    essais_qt::Application();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    QLabel splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash.setFixedSize(390, 200);
    splash.move(300, 250);
    splash.setAlignment(Qt::AlignCenter);
    splash.setStyleSheet(QStringLiteral("background:#00FF00;color:#FF00FF;font:bold 40px"));
    splash.setText(QStringLiteral("Chargement"));
    plateforme::qt::MontreEcranDemarrage(&splash);
    // No event loop from here on, as in a program loading its lists.
    EXPECT_GT(PixelsDeCouleur(splash, qRgb(0, 255, 0)), 390 * 200 / 2) << "le fond n'est pas à l'écran";
    const int texte = PixelsDeCouleur(splash, qRgb(255, 0, 255));
    EXPECT_GT(texte, 200) << "le texte n'est pas à l'écran";
    // A longer caption: more of its colour on the screen at once.
    splash.setText(QStringLiteral("Chargement de la liste"));
    plateforme::qt::RepeintEcranDemarrage(&splash);
    EXPECT_GT(PixelsDeCouleur(splash, qRgb(255, 0, 255)), texte + 100) << "la nouvelle légende n'est pas à l'écran";
}

// A picture: left green, right magenta.
QImage DeuxMoities(QSize taille) {
    QImage image(taille, QImage::Format_RGB32);
    image.fill(qRgb(0, 255, 0));
    QPainter(&image).fillRect(taille.width() / 2, 0, taille.width() - taille.width() / 2, taille.height(),
                              QColor(255, 0, 255));
    return image;
}

// A splash whose look is one picture, shown by the display server: once asked for, it is on the
// screen, each half in its place, centred on the main screen's free area and above a window
// shown before it, with no turn of the event loop; it leaves the screen with its object, and the
// window under it shows again. A picture the display cannot take as it is gives no splash.
TEST(DemarrageReel, LImageDeDemarrageEstALEcranSansQueLeProgrammeLaPeigne) {
    essais_qt::Application();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    using plateforme::qt::EcranDemarrageImage;
    const QRgb vert = qRgb(0, 255, 0), magenta = qRgb(255, 0, 255), bleu = qRgb(0, 0, 255);
    QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect libre = ecran->availableGeometry();
    // A window of the user's where the splash will be.
    QWidget dessous;
    dessous.setAutoFillBackground(true);
    QPalette p = dessous.palette();
    p.setColor(QPalette::Window, QColor(bleu));
    dessous.setPalette(p);
    dessous.setGeometry(QRect(QPoint(0, 0), QSize(600, 400)).translated(libre.center() - QPoint(300, 200)));
    dessous.show();
    (void)QTest::qWaitFor([&] { return PixelsDeCouleur(dessous, bleu) > 600 * 400 / 2; }, 30000);
    ASSERT_GT(PixelsDeCouleur(dessous, bleu), 600 * 400 / 2) << "la fenêtre de dessous n'est pas à l'écran";

    auto splash = EcranDemarrageImage::Montre(DeuxMoities({390, 200}));
    ASSERT_NE(splash, nullptr);
    // No event loop from here on, as in a program building its windows.
    const QRect place = splash->Place();
    EXPECT_EQ(place.size(), QSize(390, 200));
    EXPECT_LE((place.center() - libre.center()).manhattanLength(), 2);
    const QRect gauche(place.topLeft(), QSize(195, 200)), droite(place.topLeft() + QPoint(195, 0), QSize(195, 200));
    EXPECT_EQ(PixelsDeCouleur(ecran, gauche, vert), 195 * 200) << "moitié gauche";
    EXPECT_EQ(PixelsDeCouleur(ecran, droite, magenta), 195 * 200) << "moitié droite";
    splash.reset();
    // The window under it is drawn again once the event loop turns.
    (void)QTest::qWaitFor([&] { return PixelsDeCouleur(ecran, place, bleu) == 390 * 200; }, 30000);
    EXPECT_EQ(PixelsDeCouleur(ecran, place, bleu), 390 * 200) << "l'écran d'accueil est resté";

    EXPECT_EQ(EcranDemarrageImage::Montre(QImage()), nullptr);
    EXPECT_EQ(EcranDemarrageImage::Montre(DeuxMoities({40000, 1})), nullptr) << "plus large qu'une fenêtre";
}

// A message the program waits on at start is never under its splash: a modal window shown while
// splashes are on screen takes them off the screen first, a splash widget as well as a picture
// drawn by the display. A window that is not modal (the main window) leaves them.
TEST(DemarrageReel, UnMessageAuDemarrageNEstPasSousLeSplash) {
    essais_qt::Application();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    const QRgb vert = qRgb(0, 255, 0), magenta = qRgb(255, 0, 255);
    QScreen* ecran = QGuiApplication::primaryScreen();
    // Both centred on the screen, where a message box shows.
    auto image = plateforme::qt::EcranDemarrageImage::Montre(DeuxMoities({390, 200}));
    ASSERT_NE(image, nullptr);
    QLabel splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash.setFixedSize(300, 160);
    splash.setStyleSheet(QStringLiteral("background:#00FF00"));
    plateforme::qt::MontreEcranDemarrage(&splash);
    QWidget principale;
    principale.setGeometry(100, 100, 400, 300);
    principale.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(image->Affichee());

    QMessageBox boite(QMessageBox::Critical, QStringLiteral("Pelorn"), QStringLiteral("La liste de mots est introuvable."));
    // Waits, the box open, until its place on screen shows none of the splashes' colours (at most
    // ten seconds: covered, it never would).
    int splashVisibleSousLaBoite = -1;
    essais_qt::QuandModal<QMessageBox>([&](QMessageBox* b) {
        (void)QTest::qWaitFor(
            [&] {
                splashVisibleSousLaBoite =
                    PixelsDeCouleur(ecran, b->geometry(), vert) + PixelsDeCouleur(ecran, b->geometry(), magenta);
                return splashVisibleSousLaBoite == 0;
            },
            10000);
        b->accept();
    });
    boite.exec();
    EXPECT_EQ(splashVisibleSousLaBoite, 0) << "un écran d'accueil couvre le message";
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(image->Affichee());
    EXPECT_EQ(PixelsDeCouleur(ecran, image->Place(), magenta), 0);
}

// A splash shown while the user works in another window, then the program's main window shown and
// the splash removed, as the programs start. The splash never takes the keyboard focus; placed by
// nobody, it is centred on its screen; one that stays above the others is not covered by the main
// window until it goes, one that does not is; once it is gone the main window has the focus.
TEST(DemarrageReel, LeSplashNePrendPasLeFocusEtLaFenetrePrincipaleLAEnsuite) {
    essais_qt::Application();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    struct Cas {
        const char* nom;
        Qt::WindowFlags drapeaux;
        bool auDessus;
    };
    const Cas cas[] = {
        {"écran d'accueil au-dessus", Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, true},
        {"fenêtre sans cadre au-dessus", Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, true},
        {"écran d'accueil ordinaire", Qt::SplashScreen | Qt::FramelessWindowHint, false},
    };
    const QRgb vert = qRgb(0, 255, 0), bleu = qRgb(0, 0, 255);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The window the user types in, away from the screen's centre.
        QWidget autre;
        autre.setWindowTitle(QStringLiteral("Autre"));
        auto* saisie = new QLineEdit(&autre);
        autre.setGeometry(20, 40, 260, 120);
        autre.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&autre, 30000));
        saisie->setFocus();
        // Every window that gets the keyboard focus from here on.
        std::vector<QWindow*> focus;
        const QMetaObject::Connection suivi =
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&focus](QWindow* w) { focus.push_back(w); });

        auto splash = std::make_unique<QLabel>(nullptr, c.drapeaux);
        splash->setFixedSize(390, 387);
        splash->setStyleSheet(QStringLiteral("background:#00FF00"));
        plateforme::qt::MontreEcranDemarrage(splash.get());
        QScreen* ecran = splash->screen();
        QRect centre(QPoint(), splash->size());
        centre.moveCenter(ecran->availableGeometry().center());
        EXPECT_EQ(splash->geometry(), centre);
        EXPECT_EQ(PixelsDeCouleur(ecran, centre, vert), 390 * 387) << "le splash n'est pas au centre de l'écran";
        const QWindow* fenetreSplash = splash->windowHandle();

        // The main window, shown over the splash's place while the splash is still there.
        QWidget principale;
        principale.setWindowTitle(QStringLiteral("Principale"));
        QPalette fond = principale.palette();
        fond.setColor(QPalette::Window, bleu);
        principale.setPalette(fond);
        principale.setAutoFillBackground(true);
        principale.setGeometry(centre.adjusted(-120, -120, 120, 120));
        principale.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale, 30000));
        principale.repaint();
        if (c.auDessus)
            EXPECT_EQ(PixelsDeCouleur(ecran, centre, vert), 390 * 387) << "la fenêtre principale couvre le splash";
        else
            EXPECT_EQ(PixelsDeCouleur(ecran, centre, bleu), 390 * 387) << "le splash couvre la fenêtre principale";

        // The splash goes; the main window is the one the user works in.
        splash.reset();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&principale, 30000));
        principale.repaint();
        EXPECT_EQ(PixelsDeCouleur(ecran, centre, bleu), 390 * 387) << "le splash est resté à l'écran";
        QObject::disconnect(suivi);
        for (const QWindow* w : focus) EXPECT_NE(w, fenetreSplash) << "le splash a pris le focus";
        principale.close();
        autre.close();
    }
}

}  // namespace
