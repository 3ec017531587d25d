// The keys after a secondary window closes, on a real X display without a window manager
// (sans_gestionnaire.sh): nobody but the program gives them back. The dictionary opened by F8 and
// closed by its "Fermer" button; F4 typed at once, a real X key event (xdotool) to whatever has
// the keys, opens the draw of the main window. The pointer stands on the bare desktop, so that a
// key the program leaves to the display goes nowhere.
#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include "arbitrage/session/fenetres/tirage.h"
#include "outils/fenetres/dictionnaire.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/arbitrage/session/fenetres/deroulement_x11.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"

namespace {

using namespace essais_zozodurad;

bool Active(const QWidget* w) { return w != nullptr && w->isVisible() && QApplication::activeWindow() == w; }
std::vector<std::string> Touches(const char* t) { return {"key", t}; }

TEST(RetourClavierReel, LeDicoFermeRendLesTouchesALaFenetrePrincipale) {
    DossierProgramme d(true, 3);
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    TArbitre& f = l.Fenetre();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
    // The pointer in the desktop's bottom-right corner, away from every window.
    const QRect bureau = QGuiApplication::primaryScreen()->geometry();
    QCursor::setPos(bureau.bottomRight() - QPoint(2, 2));
    std::deque<Etape> etapes = {
        {"01_dico", Touches("F8"), [] { return Active(essais_qt::FenetreOuverte<TDicLXD>()); }},
        // The button pressed by the mouse of the test, the pointer left where it is.
        {"02_dico_ferme", {}, [] { return essais_qt::FenetreOuverte<TDicLXD>() == nullptr; },
         [] {
             QTest::mouseClick(essais_qt::FenetreOuverte<TDicLXD>()->findChild<QPushButton*>("BFermeDef"), Qt::LeftButton);
             return std::vector<std::string>{};
         }},
        // F4 at once: the main window has the keys again, its draw opens.
        {"03_tirage", Touches("F4"), [] { return Ouverte<TSac>() != nullptr && Active(Ouverte<TSac>()); }},
        {"04_tirage_abandonne", Touches("Escape"), [&f] { return Ouverte<TSac>() == nullptr || !Ouverte<TSac>()->isVisible(); }},
    };
    Deroulement deroulement(std::move(etapes), QStringLiteral("retour_clavier_"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return deroulement.Fini(); }, 60000));
    EXPECT_FALSE(deroulement.Echec());
    EXPECT_TRUE(Active(&f));
}

}  // namespace
