// Window places under a real window manager (openbox on Xvfb, see avec_openbox.sh): a window
// saved and put back shows with the same frame place and size, however many times the program
// starts again.
#include <gtest/gtest.h>

#include <QDialog>
#include <QWindow>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

#include "plateforme/qt/places.h"
#include "plateforme/qt/retour_clavier.h"
#include "tests/plateforme/dossier_temporaire.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/fenetre_posee.h"
#include "tests/plateforme/qt/pile_x11.h"
#include "tests/plateforme/qt/xdotool.h"

namespace {

// Shows the window and waits until the window manager has framed it and the X server holds it
// where it was asked to be.
void MontreEncadree(QWidget& w) {
    w.show();
    ASSERT_TRUE(essais_qt::AttendsPosee(w));
    ASSERT_TRUE(plateforme::qt::Encadree(w.windowHandle())) << "la fenêtre n'a pas reçu de cadre";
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

// A window at a place and size of odd numbers, then moved and resized by the program: each time
// it is taken as placed once the X server holds it there, on a screen of large fonts too (run
// again on a display of 120 pixels per inch, KB_GRANDES_POLICES set, where the server counts 1.25
// device pixels for each of Qt's).
TEST_F(PlacesReelles, UneFenetreEstPoseeATouteEchelle) {
    essais_qt::Application();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    QWidget w;
    w.setWindowTitle(QStringLiteral("Posée"));
    w.setGeometry(QRect(101, 87, 333, 211));
    MontreEncadree(w);
    const qreal echelle = w.windowHandle()->devicePixelRatio();
    if (qEnvironmentVariableIsEmpty("KB_GRANDES_POLICES")) EXPECT_EQ(echelle, 1.0);
    else EXPECT_EQ(echelle, 1.25);
    w.move(w.pos() + QPoint(41, 23));
    EXPECT_TRUE(essais_qt::AttendsPosee(w));
    w.resize(w.size() + QSize(17, 9));
    // The server comes to hold the size asked, in device pixels (the window manager lets the
    // request through in its own time: until then Qt's native record is the old size too).
    essais_qt::EtatX11 x11;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            x11 = essais_qt::LitEtatX11(w.windowHandle()->winId());
            return std::abs(x11.interieur.width() - w.width() * echelle) <= 1.0 &&
                   std::abs(x11.interieur.height() - w.height() * echelle) <= 1.0;
        },
        30000))
        << x11.interieur.width() << "x" << x11.interieur.height() << " contre " << w.width() << "x" << w.height() << " à l'échelle " << echelle;
    EXPECT_TRUE(essais_qt::AttendsPosee(w));
}

// A dialog opened over the program's window without a saved place, laid out and never resized:
// its frame, title bar included, shows centred on the screen.
TEST_F(PlacesReelles, LaPremiereOuvertureEstCentreeAvecSonCadre) {
    essais_qt::Application();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    QWidget principale;
    principale.setWindowTitle(QStringLiteral("Programme"));
    principale.setGeometry(40, 60, 500, 400);
    MontreEncadree(principale);
    QDialog d(&principale);
    d.setWindowTitle(QStringLiteral("Abandon d'un joueur"));
    auto* l = new QVBoxLayout(&d);
    auto* texte = new QLineEdit(&d);
    texte->setMinimumSize(260, 90);
    l->addWidget(texte);
    l->addWidget(new QLineEdit(&d));
    plateforme::qt::RestaurePlace(&d, Chemin("Zozodurad.INI"), "AbondonJoueur");
    MontreEncadree(d);
    const QRect zone = d.screen()->availableGeometry();
    const QRect cadre(plateforme::qt::CadreDe(&d).topLeft(), d.frameGeometry().size());
    EXPECT_GT(cadre.height(), d.height()) << "sans cadre";
    const QPoint ecart = cadre.center() - zone.center();
    EXPECT_LE(ecart.manhattanLength(), 1) << ecart.x() << ", " << ecart.y();
}

// A window kept by GardeCadre, its native window made before it is first placed (as a control
// may ask for it), moved while shown, hidden and shown again: it comes back with its frame where
// it was left, never a title bar higher, with its height; the record holds the frame.
TEST_F(PlacesReelles, UnCadreGardeRevientSansMonter) {
    essais_qt::Application();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    QRect garde(-1, -1, -1, -1);
    QDialog w;
    w.setWindowTitle(QStringLiteral("Gardée"));
    w.resize(320, 240);
    w.winId();
    plateforme::qt::GardeCadre(&w, [&] { return garde; }, [&](const QRect& r) { garde = r; },
                               plateforme::qt::TailleGardee::Hauteur);
    MontreEncadree(w);
    w.move(301, 207);
    w.resize(320, 290);
    // Where the window manager has put the frame once the X server holds the move and the new
    // size: the record must hold that frame.
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.size() == QSize(320, 290) && essais_qt::EstPosee(w); }, 30000))
        << essais_qt::AttendsPosee(w, 0).message();
    const QRect voulu = plateforme::qt::CadreDe(&w);
    EXPECT_EQ(voulu.size(), QSize(320, 290));
    EXPECT_EQ(garde, voulu);
    for (int ouverture = 0; ouverture < 3; ++ouverture) {
        SCOPED_TRACE(ouverture);
        w.hide();
        ASSERT_TRUE(essais_qt::XTraite(w));  // the hide's events handled
        EXPECT_EQ(garde, voulu) << "ouverture " << ouverture;
        MontreEncadree(w);
        EXPECT_EQ(plateforme::qt::CadreDe(&w).topLeft(), voulu.topLeft()) << "ouverture " << ouverture;
        EXPECT_EQ(w.height(), voulu.height()) << "ouverture " << ouverture;
    }
    // A new window (a new start) made and placed from the record.
    SCOPED_TRACE("nouvelle");
    QDialog x;
    x.setWindowTitle(QStringLiteral("Gardée"));
    x.resize(320, 240);
    x.winId();
    plateforme::qt::GardeCadre(&x, [&] { return garde; }, [&](const QRect& r) { garde = r; },
                               plateforme::qt::TailleGardee::Hauteur);
    MontreEncadree(x);
    EXPECT_EQ(plateforme::qt::CadreDe(&x).topLeft(), voulu.topLeft());
    EXPECT_EQ(x.height(), voulu.height());
}

// A window kept by GardeCadre and held by no zone, its record on a monitor that is gone (or a
// damaged file): at each show, its first one and a later one alike, it opens centred on the main
// monitor at its kept size, wholly on it, never where the record says; then the record follows it.
TEST_F(PlacesReelles, UnCadreGardeHorsDesMoniteursRevientAuCentre) {
    essais_qt::Application();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QPoint perdue : {QPoint(99999, 120), QPoint(-3000, -2000), QPoint(ecran.right() - 100, 50)}) {
        SCOPED_TRACE(std::to_string(perdue.x()) + ", " + std::to_string(perdue.y()));
        QRect garde(perdue, QSize(300, 200));
        QWidget w(nullptr, Qt::Tool);
        w.setWindowTitle(QStringLiteral("Gardée"));
        w.resize(150, 90);
        plateforme::qt::GardeCadre(&w, [&] { return garde; }, [&](const QRect& r) { garde = r; },
                                   plateforme::qt::TailleGardee::Entiere);
        for (int ouverture = 0; ouverture < 2; ++ouverture) {
            SCOPED_TRACE(ouverture);
            garde.moveTopLeft(perdue);
            MontreEncadree(w);
            const QRect cadre = w.windowHandle()->frameGeometry();
            EXPECT_TRUE(ecran.contains(cadre)) << cadre.x() << ", " << cadre.y();
            // (Centred by its frame when the window manager's edges are known, else by its inside.)
            const QMargins bords = w.windowHandle()->frameMargins();
            EXPECT_LE((cadre.center() - ecran.center()).manhattanLength(),
                      2 + bords.left() + bords.right() + bords.top() + bords.bottom())
                << cadre.x() << ", " << cadre.y();
            EXPECT_EQ(w.size(), QSize(300, 200));
            EXPECT_EQ(garde.topLeft(), cadre.topLeft());
            w.hide();
            ASSERT_TRUE(essais_qt::XTraite(w));
        }
    }
}

// A secondary window that closes gives the keys back to the window that opened it, to the
// control that had them, even when it has no owner the window manager could fall back on.
TEST_F(PlacesReelles, LaFenetreQuiSeFermeRendLesTouches) {
    essais_qt::Application();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    plateforme::qt::InstalleRetourClavier();
    QWidget principale;
    principale.setWindowTitle(QStringLiteral("Principale"));
    auto* l = new QVBoxLayout(&principale);
    auto* premier = new QLineEdit;
    auto* second = new QLineEdit;
    l->addWidget(premier);
    l->addWidget(second);
    principale.resize(400, 200);
    MontreEncadree(principale);
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale, 30000));
    second->setFocus();
    for (int fois = 0; fois < 2; ++fois) {
        QDialog sansProprietaire;
        sansProprietaire.setWindowTitle(QStringLiteral("Secondaire"));
        sansProprietaire.resize(200, 100);
        sansProprietaire.move(500, 300);
        MontreEncadree(sansProprietaire);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sansProprietaire, 30000));
        sansProprietaire.close();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&principale, 30000)) << fois;
        EXPECT_EQ(QApplication::focusWidget(), second) << fois;
    }
}

// A held window that may be dragged onto the forbidden zone, where a window above the normal layer
// shows (a display board): dragged there by its title bar it shows above that window and keeps the
// keys; dragged back off the zone it is in the normal layer again; twice over.
TEST_F(PlacesReelles, LaFenetreGlisseeSurLaZoneResteEnVue) {
    essais_qt::Application();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    const QRect zone(ecran.center().x(), ecran.y(), ecran.right() - ecran.center().x() + 1, ecran.height());
    QWidget tableau(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    tableau.setWindowTitle(QStringLiteral("Tableau"));
    tableau.setGeometry(zone);
    tableau.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tableau, 30000));
    plateforme::qt::FixeZoneInterdite(zone);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Glissée"));
    w.resize(300, 200);
    w.move(100, 100);
    plateforme::qt::TiensHorsZone(&w, {}, plateforme::qt::GlisseSurZone::Permise);
    MontreEncadree(w);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 30000));
    const int dx = zone.x();
    auto glisse = [&w](int de) {
        const QRect c = w.windowHandle()->frameGeometry();
        const int x = c.center().x(), y = c.top() + w.windowHandle()->frameMargins().top() / 2;
        const QString cible = QString::number(c.x() + de);
        (void)essais_qt::Xdotool({"mousemove", "--sync", QString::number(x), QString::number(y), "mousedown", "1", "sleep",
                                  "0.1", "mousemove_relative", "--sync", "5", "5", "sleep", "0.1", "mousemove_relative",
                                  "--sync", "--", QString::number(de - 5), "-5", "sleep", "0.1", "mouseup", "1",
                                  // off the title bar's middle, where the next drag starts
                                  "mousemove_relative", "--sync", "0", "1"});
        return QTest::qWaitFor([&w, cible] { return w.windowHandle()->frameGeometry().x() == cible.toInt(); }, 30000);
    };
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        ASSERT_TRUE(glisse(dx)) << "le glissement vers la zone n'a pas abouti";
        EXPECT_TRUE(w.frameGeometry().intersects(zone));
        EXPECT_TRUE(QTest::qWaitFor([&w] { return essais_qt::AuDessus(&w); }, 30000)) << "pas au-dessus sur la zone";
        const std::vector<WId> pile = essais_qt::Pile();
        EXPECT_GT(essais_qt::Rang(pile, &w), essais_qt::Rang(pile, &tableau)) << "sous la fenêtre de la zone";
        EXPECT_EQ(QApplication::activeWindow(), &w) << "les touches perdues";
        ASSERT_TRUE(glisse(-dx)) << "le retour hors de la zone n'a pas abouti";
        EXPECT_FALSE(w.frameGeometry().intersects(zone));
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !essais_qt::AuDessus(&w); }, 30000)) << "restée au-dessus hors de la zone";
        EXPECT_EQ(QApplication::activeWindow(), &w) << "les touches perdues";
    }
    plateforme::qt::FixeZoneInterdite({});
}

}  // namespace
