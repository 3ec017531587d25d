// Window places under a real window manager (openbox on Xvfb, see avec_openbox.sh): a window
// saved and put back shows with the same frame place and size, however many times the program
// starts again.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "plateforme/qt/places.h"
#include "tests/plateforme/dossier_temporaire.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

// Shows the window and waits until the window manager has framed it and settled its place.
void MontreEncadree(QWidget& w) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 10000));
    for (int t = 0; t < 5000 && w.frameGeometry() == w.geometry(); t += 10) QTest::qWait(10);
    ASSERT_NE(w.frameGeometry(), w.geometry()) << "la fenêtre n'a pas reçu de cadre";
    QRect avant;
    for (int t = 0; t < 2000 && avant != w.frameGeometry(); t += 50) {
        avant = w.frameGeometry();
        QTest::qWait(50);
    }
}

class PlacesReelles : public DossierTemporaire {};

TEST_F(PlacesReelles, LeCadreRevientExactementALaMemePlace) {
    essais_qt::Application();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    const QRect voulu(137, 91, 420, 260);
    QRect cadre = voulu;
    // Three starts: each one puts the window at the kept place, the user leaves it there.
    for (int demarrage = 0; demarrage < 3; ++demarrage) {
        QWidget w;
        w.setWindowTitle(QStringLiteral("Place"));
        plateforme::qt::MetAuCadre(&w, cadre);
        MontreEncadree(w);
        EXPECT_EQ(w.frameGeometry().topLeft(), voulu.topLeft()) << "démarrage " << demarrage;
        EXPECT_EQ(w.size(), voulu.size()) << "démarrage " << demarrage;
        cadre = plateforme::qt::CadreDe(&w);
        EXPECT_EQ(cadre, voulu) << "démarrage " << demarrage;
        w.close();
    }
    // The same through the settings file: top and left of the frame.
    const std::string ini = Chemin("places.ini");
    QPoint place(211, 173);
    for (int demarrage = 0; demarrage < 3; ++demarrage) {
        QWidget w;
        w.resize(300, 200);
        if (demarrage == 0) w.move(place);
        else plateforme::qt::RestaurePlace(&w, ini, "Essai");
        MontreEncadree(w);
        EXPECT_EQ(w.frameGeometry().topLeft(), place) << "démarrage " << demarrage;
        ASSERT_TRUE(plateforme::qt::SauvePlace(&w, ini, "Essai"));
        w.close();
    }
}

}  // namespace
