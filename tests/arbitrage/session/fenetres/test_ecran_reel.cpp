// The program on a real X display (Xvfb): the executable starts and holds its lock; the program
// started in-process shows its main window, leaves a screenshot in the build folder and closes
// through its menu "Fichier > Quitter", the real question answered OK.
#include <signal.h>

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>

#include "plateforme/mutex.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/plateforme/qt/xdotool.h"

namespace {

using namespace essais_zozodurad;

// Waits with the event loop turning, `ms` at most on the wall clock.
bool Attends(const std::function<bool()>& condition, int ms) { return QTest::qWaitFor(condition, ms); }

TEST(EcranReel, LeProgrammeDemarreSurUnVraiEcran) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(d.Chemin()));
    p.start(QStringLiteral(KB_ZOZODURAD), {});
    ASSERT_TRUE(p.waitForStarted(30000));
    EXPECT_TRUE(Attends([] { return plateforme::MutexExiste("ARBITRAGEKB7"); }, 30000));
    // Past its start on the screen: a window of its own shown (its main window, or a message it
    // asks first), the program still running.
    const QString pid = QString::number(p.processId());
    EXPECT_TRUE(Attends([&pid] { return !essais_qt::Xdotool({"search", "--onlyvisible", "--pid", pid}).isEmpty(); }, 60000))
        << "aucune fenêtre du programme à l'écran";
    EXPECT_EQ(p.state(), QProcess::Running);
    p.terminate();
    p.waitForFinished(30000);
    EXPECT_TRUE(Attends([] { return !plateforme::MutexExiste("ARBITRAGEKB7"); }, 30000));
}

TEST(EcranReel, FenetrePrincipaleCaptureEtFermetureParLeMenu) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    TArbitre& f = l.Fenetre();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, 30000));
    QTest::qWait(300);
    const QPixmap ecran = f.screen()->grabWindow(0);
    ASSERT_FALSE(ecran.isNull());
    QDir().mkpath(QStringLiteral(KB_CAPTURES));
    EXPECT_TRUE(ecran.save(QStringLiteral(KB_CAPTURES) + "/ecran_reel.png"));
    // The real question box, answered with its OK button.
    bool question = false;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(boite, nullptr);
        question = boite->text() == "Quitter l'Zozodurad ?";
        boite->button(QMessageBox::Ok)->click();
    });
    QMenu* fichier = f.menuBar()->findChild<QMenu*>("MenuFichier");
    ASSERT_NE(fichier, nullptr);
    QAction* quitter = nullptr;
    for (QAction* a : fichier->actions())
        if (a->objectName() == "QuitteItem") quitter = a;
    ASSERT_NE(quitter, nullptr);
    EXPECT_EQ(quitter->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    quitter->trigger();
    EXPECT_TRUE(question);
    EXPECT_TRUE(Attends([&] { return !f.isVisible(); }, 30000));
    EXPECT_EQ(l.Session().journal.back(), "Zozodurad.INI");
}

// Started, moved by the arbiter, closed and started again, twice: the main window comes back
// with the same frame place and size under a window manager that frames it (openbox).
TEST(EcranReel, LaFenetrePrincipaleRevientALaMemePlace) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    auto cadre = [](const QWidget& f) { return QRect(f.frameGeometry().topLeft(), f.size()); };
    QRect voulu;
    for (int demarrage = 0; demarrage < 3; ++demarrage) {
        SCOPED_TRACE(demarrage);
        Lancement l(d);
        ASSERT_EQ(l.code, 0);
        TArbitre& f = l.Fenetre();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, 30000));
        ASSERT_TRUE(Attends([&] { return f.frameGeometry() != f.geometry(); }, 30000)) << "pas de cadre : pas de gestionnaire de fenêtres";
        QRect avant;
        Attends([&] { const bool stable = avant == f.frameGeometry(); avant = f.frameGeometry(); return stable; }, 30000);
        if (demarrage == 0) {
            f.move(f.x() + 37, f.y() + 23);
            avant = QRect();
            Attends([&] { const bool stable = avant == f.frameGeometry(); avant = f.frameGeometry(); return stable; }, 30000);
            voulu = cadre(f);
        } else {
            EXPECT_EQ(cadre(f), voulu);
        }
        QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget* w) {
            if (auto* boite = qobject_cast<QMessageBox*>(w)) boite->button(QMessageBox::Ok)->click();
        });
        f.close();
        ASSERT_TRUE(Attends([&] { return !f.isVisible(); }, 30000));
    }
}

}  // namespace
