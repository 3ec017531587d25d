// The arbiter's secondary windows on a real X display under a window manager (Xvfb and openbox):
// where they stand, what they cover, what the splash says while the word list loads, and the
// screen after a window that showed another move closes. Screenshots go to the build folder.
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "arbitrage/mainwindow/fenetres/annexes.h"
#include "arbitrage/mainwindow/fenetres/choix.h"
#include "tests/arbitrage/mainwindow/fenetres/aides_zozodurad.h"
#include "tests/plateforme/qt/textes_coupes.h"

namespace {

using namespace essais_zozodurad;

bool Attends(const std::function<bool()>& condition, int ms) {
    for (int t = 0; t < ms; t += 20) {
        if (condition()) return true;
        QTest::qWait(20);
    }
    return condition();
}

// The window manager has placed the window: its frame stands still.
void Pose(QWidget* w) {
    QRect avant;
    Attends([&] {
        const bool stable = avant == w->frameGeometry() && w->frameGeometry() != w->geometry();
        avant = w->frameGeometry();
        return stable;
    }, 3000);
}

void CaptureEcran(QWidget* w, const QString& nom) {
    QDir().mkpath(QStringLiteral(KB_CAPTURES));
    const QPixmap ecran = w->screen()->grabWindow(0);
    ASSERT_FALSE(ecran.isNull());
    EXPECT_TRUE(ecran.save(QStringLiteral(KB_CAPTURES) + "/" + nom + ".png"));
}

QRect SurLEcran(QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The definitions opened from the game overview (F9, a right click on a move) stand at the foot of
// the main window, at most 800 pixels wide, and leave the overview's buttons in sight.
TEST(EcranReelFenetres, LesDefinitionsLaissentVoirLesBoutonsDeLApercu) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TArbitre& f = l.Fenetre();
    f.AutoSave().stop();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, 10000));
    Pose(&f);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(JoueUnCoup(l.Session()));
    f.RedessineAuCoup(l.Session().partie->coupAffiche);
    ASSERT_TRUE(Active(&f));
    TDef* def = f.Def();
    bool vu = false;
    QuandOuverte([&] { return static_cast<QWidget*>(f.Party()); }, [&](QWidget* p) {
        vu = true;
        Pose(p);
        auto* liste = Controle<QListWidget>(p, "ListPartie");
        QTest::mouseClick(liste->viewport(), Qt::RightButton, Qt::NoModifier,
                          liste->visualItemRect(liste->item(0)).center());
        ASSERT_TRUE(Attends([&] { return def->isVisible(); }, 3000));
        Pose(def);
        QTest::qWait(200);
        EXPECT_LE(def->frameGeometry().width(), 800);
        EXPECT_EQ(essais_qt::TextesCoupes(def), QStringList());
        const QRect definitions = def->frameGeometry();
        for (const char* nom : {"BImprimer", "BEnregistrer", "BFermer"}) {
            QWidget* b = Controle<QWidget>(p, nom);
            EXPECT_FALSE(definitions.intersects(SurLEcran(b))) << nom;
        }
        EXPECT_TRUE(p->frameGeometry().bottom() < definitions.top());
        CaptureEcran(&f, "definitions_sous_apercu");
        // Its "Fermer" closes the definitions; the overview's closes the overview.
        Clic(def->bFermeDef);
        ASSERT_TRUE(Attends([&] { return !def->isVisible(); }, 3000));
        Clic(Controle<QPushButton>(p, "BFermer"));
    });
    QTest::keyClick(&f, Qt::Key_F9);
    EXPECT_TRUE(vu);
    EXPECT_FALSE(f.Party()->isVisible());
}

}  // namespace
