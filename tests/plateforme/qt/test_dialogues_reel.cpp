// Dialogs under a real window manager (openbox on Xvfb, see avec_openbox.sh) on a desktop of two
// monitors side by side (the display split in two by xrandr): a dialog stays whole on the monitor
// of its parent when it shows and when it grows, and is wide enough for its whole title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>


#include "plateforme/qt/dialogues_entiers.h"
#include "plateforme/qt/places.h"
#include "tests/plateforme/qt/deux_ecrans.h"

namespace {

// Waits until the window manager has framed the window and left it in place.
void Encadree(QWidget& w) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 10000));
    for (int t = 0; t < 5000 && w.frameGeometry() == w.geometry(); t += 10) QTest::qWait(10);
    QRect avant;
    for (int t = 0; t < 2000 && avant != w.frameGeometry(); t += 50) {
        avant = w.frameGeometry();
        QTest::qWait(50);
    }
}

QScreen* EcranGauche() {
    for (QScreen* e : QGuiApplication::screens())
        if (e->geometry().x() == 0) return e;
    return QGuiApplication::primaryScreen();
}

void Capture(const char* nom) {
    QDir().mkpath(KB_CAPTURES);
    const QRect tout = QGuiApplication::primaryScreen()->virtualGeometry();
    QGuiApplication::primaryScreen()->grabWindow(0, tout.x(), tout.y(), tout.width(), tout.height())
        .save(QString(KB_CAPTURES) + "/" + nom + ".png");
}

TEST(DialoguesReels, UnDialogueResteEntierSurLEcranDeSaFenetre) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "deux moniteurs attendus";
    QScreen* gauche = EcranGauche();
    const QRect zone = gauche->availableGeometry();
    QMainWindow principale;
    principale.setWindowTitle(QStringLiteral("Principale"));
    principale.setGeometry(zone.x() + 20, zone.y() + 40, 500, 400);
    principale.show();
    Encadree(principale);

    // A dialog near the monitor's right edge whose panel opens: it grows towards the other
    // monitor, and comes back whole onto its parent's.
    QDialog d(&principale);
    d.setWindowTitle(QStringLiteral("Impression du classement général"));
    auto* l = new QVBoxLayout(&d);
    l->addWidget(new QLabel(QStringLiteral("Champs")));
    auto* panneau = new QLabel(QStringLiteral("Panneau d'enregistrement"));
    panneau->setMinimumSize(zone.width() - 120, 80);
    panneau->hide();
    l->addWidget(panneau);
    d.move(zone.right() - 400, zone.y() + 100);
    d.show();
    Encadree(d);
    EXPECT_TRUE(zone.contains(d.frameGeometry())) << "ouvert";
    EXPECT_GE(d.width(), plateforme::qt::LargeurPourTitre(&d)) << "titre entier";
    panneau->show();
    // Grown, then back inside the monitor (waited for: a loaded display takes its time).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return d.width() >= panneau->minimumWidth() && zone.contains(d.frameGeometry()); }, 5000));
    Encadree(d);
    Capture("dialogue_agrandi");
    EXPECT_TRUE(zone.contains(d.frameGeometry()))
        << d.frameGeometry().x() << "," << d.frameGeometry().y() << " " << d.frameGeometry().width() << "x"
        << d.frameGeometry().height() << " hors de " << zone.width() << "x" << zone.height();

    // Larger than the monitor: made as large as it is, on it.
    panneau->setMinimumSize(0, 0);
    d.resize(zone.width() + 300, zone.height() + 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return zone.contains(d.frameGeometry()); }, 5000));
    Encadree(d);
    EXPECT_TRUE(zone.contains(d.frameGeometry()));
    EXPECT_EQ(d.screen(), gauche);
    d.close();
}

TEST(DialoguesReels, CadreDansZone) {
    const QRect zone(0, 0, 640, 1000);
    struct Cas {
        QRect cadre, attendu;
    } cas[] = {
        {{100, 100, 300, 200}, {100, 100, 300, 200}},  // inside: left as it is
        {{500, 100, 300, 200}, {340, 100, 300, 200}},  // past the right edge: moved left
        {{-50, 900, 300, 200}, {0, 800, 300, 200}},    // past the left and bottom edges
        {{200, 50, 900, 1200}, {0, 0, 640, 1000}},     // larger: cut to the area
    };
    for (const Cas& c : cas) EXPECT_EQ(plateforme::qt::CadreDansZone(c.cadre, zone), c.attendu) << c.cadre.x();
}

}  // namespace

int main(int argc, char** argv) {
    essais_qt::DeuxMoniteursXrandr(640);  // before the application reads the monitors
    QApplication app(argc, argv);
    plateforme::qt::GardeDialoguesEntiers();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
