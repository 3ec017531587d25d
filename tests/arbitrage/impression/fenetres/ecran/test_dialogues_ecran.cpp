// The print dialogs under a real window manager (openbox on Xvfb, see avec_openbox.sh), on a
// display split in two monitors: the general ranking's dialog, its every field ticked and its
// save panel open, stays whole on the monitor of the main window; the game and sheet dialogs show
// their whole titles. Screenshots in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

#include "arbitrage/impression/fenetres/commandes.h"
#include "arbitrage/impression/fenetres/impression_classement.h"
#include "partie_essai.h"
#include "plateforme/qt/dialogues_entiers.h"
#include "plateforme/qt/places.h"
#include "tests/plateforme/qt/deux_ecrans.h"
#include "tests/plateforme/qt/fenetre_posee.h"

using namespace impression;
using namespace essais_impression;

namespace {

void Capture(const QString& nom) {
    QDir().mkpath(KB_CAPTURES);
    const QRect tout = QGuiApplication::primaryScreen()->virtualGeometry();
    QGuiApplication::primaryScreen()->grabWindow(0, tout.x(), tout.y(), tout.width(), tout.height())
        .save(QString(KB_CAPTURES) + "/" + nom + ".png");
}

// Waits until the window manager has framed the window and the X server holds it where it was
// asked to be.
void Encadree(QWidget* w) {
    ASSERT_TRUE(essais_qt::AttendsPosee(*w));
    ASSERT_TRUE(plateforme::qt::Encadree(w->windowHandle())) << "la fenêtre n'a pas reçu de cadre";
}

// Runs `action` on the modal dialog once it is shown, then closes it.
void PendantDialogue(const std::function<void(QWidget*)>& action) {
    QTimer::singleShot(0, [action] {
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 30000);
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        Encadree(d);
        action(d);
        d->close();
    });
}

TEST(DialoguesImpressionEcran, EntiersSurLeMoniteurDeLaFenetrePrincipale) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    QScreen* gauche = nullptr;
    for (QScreen* e : QGuiApplication::screens())
        if (e->geometry().x() == 0) gauche = e;
    ASSERT_NE(gauche, nullptr);
    const QRect zone = gauche->availableGeometry();
    QMainWindow principale;
    principale.setWindowTitle(QStringLiteral("Zozodurad"));
    principale.setGeometry(zone.x() + 300, zone.y() + 40, 600, 500);
    principale.show();
    Encadree(&principale);

    // The third game of a TRAP series, every field of the general ranking ticked.
    auto partie = PartieEssai(16, 10);
    partie->regles.type = zozodurad::TypePartie::Trap;
    partie->regles.numeroPartieSerie = 3;
    partie->regles.nbPartiesSerie = 3;
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    for (int c = 0; c < 9; ++c) p.FixeOctet(OctetOrdre(true, c), 0);
    EtatImpression etat;
    ContexteImpression ctx{*partie, p, etat, {"Open de mai (N\xB0" "3)", ""}};
    ctx.classeTables = [&partie](zozodurad::Rangement r) { ClasseTables(*partie, r); };  // the session's command
    PendantDialogue([&](QWidget* d) {
        EXPECT_TRUE(zone.contains(d->frameGeometry())) << "ouvert";
        for (const char* nom : {"JouRang", "JouTable", "JouNom", "JouPts", "JouPrc", "JouClub", "JouLice", "JouSN"}) {
            auto* c = d->findChild<QCheckBox*>(nom);
            ASSERT_NE(c, nullptr) << nom;
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
        }
        QTest::mouseClick(d->findChild<QPushButton*>("BEnreg"), Qt::LeftButton);
        // The save panel shown, the dialog grown for it and placed again as the program leaves it.
        ASSERT_TRUE(QTest::qWaitFor([d] { return d->findChild<QPushButton*>("BFerme")->isVisible(); }, 30000));
        ASSERT_TRUE(essais_qt::XTraite(*d));
        Encadree(d);
        Capture(QStringLiteral("classement_general_panneau"));
        EXPECT_TRUE(zone.contains(d->frameGeometry()))
            << d->frameGeometry().x() << "," << d->frameGeometry().y() << " " << d->frameGeometry().width() << " x "
            << d->frameGeometry().height();
        for (const char* nom : {"BFerme", "BGenere"}) {
            auto* b = d->findChild<QPushButton*>(nom);
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(zone.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << nom;
        }
    });
    ClassementCumulClick(&principale, ctx);

    // The game and sheet dialogs: wide enough for their whole titles in the window's bar.
    partie->nbInscrits = 15;
    for (auto ouvre : std::initializer_list<std::function<void()>>{[&] { PrintPartieClick(&principale, ctx); },
                                                                    [&] { PrintArbClick(&principale, ctx); }}) {
        PendantDialogue([&](QWidget* d) {
            EXPECT_GE(d->width(), plateforme::qt::LargeurPourTitre(d)) << d->windowTitle().toStdString();
            EXPECT_TRUE(zone.contains(d->frameGeometry())) << d->windowTitle().toStdString();
            Capture(d->objectName());
        });
        ouvre();
    }
}

}  // namespace

int main(int argc, char** argv) {
    essais_qt::DeuxMoniteursXrandr(1000);  // before the application reads the monitors
    QApplication app(argc, argv);
    plateforme::qt::GardeDialoguesEntiers();  // as every program does
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
