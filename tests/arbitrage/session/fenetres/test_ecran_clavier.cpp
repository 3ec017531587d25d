// The first moves of the referee's road on a real X display with a window manager: the keys are
// real X key events (xdotool) sent to the window that has the focus, as a referee types them.
// Each step waits for what it should bring (a window open, a move played) and leaves a picture
// of the whole screen in the build folder, to be looked at.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/arbitrage/session/fenetres/deroulement_x11.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/plateforme/qt/fenetre_posee.h"

namespace {

using namespace essais_zozodurad;

TEST(EcranClavier, PremiersCoupsAuClavier) {
    DossierProgramme d(true, 6);
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    s.ChoisitHorlogeTirage([&s] { return int64_t(4242 + 17 * s.PartieEnCours().coupCourant); });
    Joueur* tables = AccesSession::PartieDe(s).tables;
    for (int t = 0; t < 6; ++t) std::snprintf(tables[t].libelleTable, sizeof tables[t].libelleTable, "%d", t + 1);
    f.DimensionneFeuille();
    f.Annexes().Krono()->chrono.reglages.visible = true;  // shown with the main window
    f.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
    // The chronometer shown beside the sheet leaves the keys to the main window: once the window
    // manager has shown and framed it and the program has handled what the X server said since.
    ASSERT_TRUE(essais_qt::AttendsPosee(*f.Annexes().Krono()));
    ASSERT_TRUE(essais_qt::XTraite(f));
    EXPECT_EQ(QApplication::activeWindow(), &f);
    const Partie& p = s.PartieEnCours();
    auto touche = [](std::initializer_list<const char*> t) {
        std::vector<std::string> v{"key", "--delay", "60"};
        for (const char* x : t) v.push_back(x);
        return v;
    };
    auto tape = [](const std::string& t) { return std::vector<std::string>{"type", "--delay", "60", t}; };
    auto tirage = [] { return Ouverte<TSac>() != nullptr && Ouverte<TSac>()->isVisible(); };
    auto choix = [] { return Ouverte<TChoix>() != nullptr && Ouverte<TChoix>()->isVisible(); };
    auto boite = []() -> QComboBox* {
        return Ouverte<TChoix>() != nullptr ? Ouverte<TChoix>()->findChild<QComboBox*>("BoxSaisie") : nullptr;
    };
    TDef* def = f.Annexes().Def();
    std::deque<Etape> etapes = {
        {"01_debut", {}, [] { return true; }},
        {"02_tirage_F4", touche({"F4"}), tirage},
        {"03_tirage_tape", tape("esartin"),
         [] {
             auto* e = Ouverte<TSac>() != nullptr ? Ouverte<TSac>()->findChild<QLineEdit*>("SaisieTirage") : nullptr;
             return e != nullptr && e->text() == "ESARTIN";
         }},
        {"04_choix", touche({"Return"}), choix},
        {"05_coup1_joue", touche({"Return"}), [&p, choix] { return p.coupCourant == 1 && !choix(); }},
        // Six tables: the top, then the points of each by digits and Enter.
        {"06_points", touche({"t", "t", "t", "t", "t", "t"}), [&p] { return p.coups[0].pointsComplets == 1; }},
        {"07_tirage2_Entree", touche({"Return"}), tirage},
        {"08_tirage2_auto", touche({"Return"}),
         [&s] { return Ouverte<TSac>() != nullptr && strnlen(s.SacDuJeu().chevalet.lettres, kTailleTirage) == 7; }},
        {"09_choix2", touche({"Return"}), choix},
        // The word panel of the move choice: a word typed in capitals with its completions, then
        // its possibilities.
        {"10_existence", touche({"e"}), [boite] { return boite() != nullptr && QApplication::focusWidget() == boite(); }},
        {"11_mot_tape", tape("maison"), [boite] { return boite()->currentText() == "MAISON" && boite()->count() > 1; }},
        {"12_possibilites", touche({"Return"}), [boite] { return boite()->currentText().isEmpty(); }},
        {"13_panneau_ferme", touche({"Return"}),
         [] { return !Ouverte<TChoix>()->findChild<QWidget*>("PanneauDico")->isVisible(); }},
        // A right click on a line: the definitions open above the move choice and take the keys.
        {"14_definitions", {}, [def] { return def->isVisible() && QApplication::activeWindow() == def; },
         [] {
             auto* liste = Ouverte<TChoix>()->findChild<QListWidget*>("ListTop");
             const QPoint g = liste->viewport()->mapToGlobal(liste->visualItemRect(liste->item(0)).center());
             return std::vector<std::string>{"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()),
                                             "click", "3"};
         }},
        {"15_definitions_tape", tape("maison"), [def] { return def->boxSaisie->currentText() == "MAISON"; }},
        {"16_definitions_mot", touche({"Return"}), [def] { return def->boxSaisie->currentText().isEmpty(); }},
        {"17_definitions_fermees", touche({"Escape"}),
         [def] { return !def->isVisible() && QApplication::activeWindow() == Ouverte<TChoix>(); }},
        {"18_coup2_joue", touche({"Return"}), [&p, choix] { return p.coupCourant == 2 && !choix(); }},
    };
    Deroulement deroulement(std::move(etapes));
    (void)QTest::qWaitFor([&] { return deroulement.Fini(); }, 120000);
    EXPECT_FALSE(deroulement.Echec());
    EXPECT_TRUE(deroulement.Fini());
    // The sheet stands on the move just played; the next move waits for its draw.
    EXPECT_EQ(s.Regles()->Coup(), 1);
    EXPECT_EQ(f.FeuilleScores()->currentRow(), 2);
    EXPECT_EQ(p.coups[2].tire, 0);
    for (int t = 0; t < 6; ++t) EXPECT_EQ(p.tables[t].points[0], p.coups[0].solution.score) << t;
}

}  // namespace
