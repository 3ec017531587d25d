// The splash on a real display (openbox on Xvfb, see avec_openbox.sh): once shown, and after each
// caption change, its picture is on the screen itself, although the program then works without
// turning its event loop. The screen is read back from the display server.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "plateforme/qt/ecran_demarrage.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

// How many pixels of the screen, over the window's place, have the colour.
int PixelsDeCouleur(const QWidget& w, QRgb couleur) {
    const QImage image = w.screen()->grabWindow(0, w.x(), w.y(), w.width(), w.height()).toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF);
    return n;
}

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

}  // namespace
