// The program on a real X display (Xvfb): the executable, run from its program folder, starts,
// holds its lock and shows its main window and chronometer alone; the program started in-process
// shows its main window, leaves a screenshot in the build folder and closes through its menu
// "Fichier > Quitter", the real question answered OK.
#include <signal.h>

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>

#include "plateforme/mutex.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/plateforme/qt/fenetre_posee.h"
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
    p.start(QString::fromStdString(ExecutableDans(d.Chemin(), KB_ZOZODURAD)), {});
    ASSERT_TRUE(p.waitForStarted(30000));
    EXPECT_TRUE(Attends([] { return plateforme::MutexExiste("ARBITRAGEKB7"); }, 30000));
    // Past its start on the screen: its main window shown on the game it opened (three tables)
    // and its chronometer beside, then no other window of it (the splash gone, no message asked),
    // the program still running.
    const QString pid = QString::number(p.processId());
    // Its visible windows, those whose name matches `nom` when given.
    auto fenetres = [&pid](const QString& nom = {}) {
        QStringList arguments{"search", "--all", "--onlyvisible", "--pid", pid};
        if (!nom.isEmpty()) arguments << "--name" << nom;
        QStringList ids = essais_qt::Xdotool(arguments).split(u'\n', Qt::SkipEmptyParts);
        ids.sort();
        return ids;
    };
    auto ecran = [&fenetres] {
        std::string noms;
        for (const QString& id : fenetres()) noms += "« " + essais_qt::Xdotool({"getwindowname", id}).toStdString() + " » ";
        return noms + "; " + essais_qt::SortieCommande("xwininfo", {"-root", "-tree"}).toStdString();
    };
    QStringList attendues;
    EXPECT_TRUE(Attends([&] {
        attendues = fenetres("^Zozodurad .* - 3 joueurs\\.$") + fenetres("^Sonneries ");
        return attendues.size() == 2;
    }, 60000)) << "pas de fenêtre principale et de chronomètre du programme ; ses fenêtres : " << ecran();
    attendues.sort();
    EXPECT_TRUE(Attends([&] { return fenetres() == attendues; }, 30000))
        << "d'autres fenêtres du programme que la principale et le chronomètre : " << ecran();
    // The screen as the program left it, in the build folder.
    QDir().mkpath(QStringLiteral(KB_CAPTURES));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(KB_CAPTURES) + "/ecran_reel_demarrage.png"));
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
        // Compared only once the X server holds the frame where it was asked to be: a window
        // that never settles fails here rather than being compared on its way.
        ASSERT_TRUE(essais_qt::AttendsPosee(f));
        if (demarrage == 0) {
            f.move(f.x() + 37, f.y() + 23);
            ASSERT_TRUE(essais_qt::AttendsPosee(f));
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
