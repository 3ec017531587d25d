// Pictures of the program's windows mid-game, written to the build folder for a person to look
// at (never to the sources).
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "arbitrage/session/fenetres/apercu_partie.h"
#include "arbitrage/session/fenetres/benjamins.h"
#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/ecran_accueil.h"
#include "arbitrage/session/fenetres/prolongements.h"
#include "arbitrage/session/fenetres/recherche_directe.h"
#include "arbitrage/session/fenetres/reliquat.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"

namespace {

using namespace essais_zozodurad;
using Captures = ProgrammeLance;

// One long scenario plays a game to a known stage, then opens the program's windows one after
// another and saves a picture of each, with a few checks on what they show. A window that needs
// closing is handled by a QuandOuverte callback registered before the call that opens it; the
// callback takes the picture and closes the window as its last step. The same session and main
// window serve throughout, so each block starts from the game, settings and visible panels the
// previous one left, and the order of the blocks matters.
TEST_F(Captures, FenetresEnCoursDePartie) {
    // Both objects are declared before any window opens, so they live through the whole scenario
    // and are destroyed after the splash declared at the end.
    essais_qt::SonsEnregistres sons;
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    f.resize(1180, 820);
    // Set before the first move is played, so that every reading of this clock during the scenario
    // gives the same value.
    s.ChoisitHorlogeTirage([] { return int64_t(4242); });
    // A move that can't be played ends the test here, as everything below needs a game in
    // progress.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(JoueUnCoup(s));
    f.Affichage().RedessineAuCoup(s.PartieEnCours().coupAffiche);
    // Delivers the pending layout and paint events, so that the picture shows the redrawn board.
    QApplication::processEvents();
    Capture(&f, "principale");
    // The draw window, tile view then count view.
    for (int vue : {1, 0}) {
        // The view is written into the game before the click, so the window opens with it: 1 gives
        // the picture tirage_sac, 0 tirage_compteurs.
        AccesSession::PartieDe(s).modesParametres[2] = uint8_t(vue);
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&, vue](QWidget* w) {
            auto* e = Ouverte<TSac>()->Frame()->Vue().saisie;
            // The letters go in as key presses, so the box's own key handling runs and the picture
            // shows a draw being entered.
            for (char c : std::string("EA")) QTest::keyClick(e, c);
            QApplication::processEvents();
            Capture(w, vue ? "tirage_sac" : "tirage_compteurs");
            Ouverte<TSac>()->Frame()->BAbandonTireClick();
        });
        f.Coups().TirLettreClick();
    }
    // The loop ended on 0; the view goes back to 1 for the rest of the scenario.
    AccesSession::PartieDe(s).modesParametres[2] = 1;
    // The move choice of the next move, its extensions and the remainder view.
    JoueUnCoup(s);
    // Draws without playing, which leaves the current move with a draw and its choice still open.
    // The board is therefore redrawn at coupCourant, not at coupAffiche as before.
    ASSERT_TRUE(TireUnCoup(s));
    f.Affichage().RedessineAuCoup(s.PartieEnCours().coupCourant);
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
        auto* liste = Controle<QListWidget>(c, "ListTop");
        liste->setCurrentRow(0);
        // Set before the hover call below, whose effect on the extensions and remainder is checked
        // next.
        AccesSession::ParametresDe(s).FixeOctet(parametres::champ::kSurvolTop, 1);
        Ouverte<TChoix>()->Frame()->SurvolLigne(0);  // the mouse over the top: its extensions and remainder
        QApplication::processEvents();
        Capture(c, "choix");
        EXPECT_TRUE(Controle<QWidget>(c, "PanneauPro")->isVisible());
        EXPECT_EQ(f.Annexes().ReliqA()->textReliq->text().toStdString(), std::string(s.EvaluationDeLigne(0)->reliquat));
        // Finds the first row below the top by skipping those that tie with row 0: scores of 80,
        // 80 and 76 give 2. The null test comes first because the list may hold nothing but ties,
        // and the loop then stops one past the last row.
        int dessous = 1;
        while (s.SolutionDeLigne(dessous) != nullptr && s.SolutionDeLigne(dessous)->score == s.SolutionDeLigne(0)->score)
            ++dessous;
        // The phonetic reminder of a transcription, and nothing for none.
        Ouverte<TChoix>()->Frame()->AfficheRappelPhonetique("p-an-d-an");
        QWidget* phone = Ouverte<TChoix>()->Frame()->phone;
        EXPECT_TRUE(phone->isVisible());
        // Visibility is asked relative to the panel, so it tells which word labels this
        // transcription left shown inside it.
        EXPECT_TRUE(phone->findChild<QLabel*>("pendant")->isVisibleTo(phone));
        EXPECT_FALSE(phone->findChild<QLabel*>("papa")->isVisibleTo(phone));
        Capture(phone, "phonetique");
        Ouverte<TChoix>()->Frame()->AfficheRappelPhonetique("");
        EXPECT_FALSE(phone->isVisible());
        // A right click on the top: the definitions of the words it forms.
        Ouverte<TChoix>()->Frame()->DefinitionsDeLigne(0);
        EXPECT_TRUE(f.Annexes().Def()->isVisible());
        EXPECT_GT(f.Annexes().Def()->boiteDef->count(), 0);
        f.Annexes().Def()->hide();
        Ouverte<TChoix>()->Frame()->SurvolLigne(dessous);  // below the top: both hidden
        EXPECT_FALSE(Controle<QWidget>(c, "PanneauPro")->isVisible());
        EXPECT_FALSE(f.Annexes().ReliqA()->isVisible());
        Capture(&f, "principale_choix");
        // Registered from inside the choice window's callback: that window stays open while the
        // extensions open over it.
        QuandOuverte([&] { return static_cast<QWidget*>(f.Annexes().Prol()); }, [&](QWidget* p) {
            QApplication::processEvents();
            Capture(p, "prolongements");
            f.Annexes().Prol()->bFermer->click();
        });
        Ouverte<TChoix>()->Frame()->BProlongeClick();
        // The remainder view uses the same TSac window as the draw, so the checks below rest on
        // its title and on which controls are visible.
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
            QApplication::processEvents();
            Capture(w, "reliquat");
            // The remainder view: no entry, the close button, the top's remainder.
            EXPECT_EQ(w->windowTitle(), "Consultation du reliquat des lettres");
            EXPECT_FALSE(Controle<QWidget>(w, "BValideTire")->isVisible());
            EXPECT_FALSE(Controle<QWidget>(w, "SaisieTirage")->isVisible());
            EXPECT_TRUE(Controle<QWidget>(w, "BFermeReliquat")->isVisible());
            EXPECT_TRUE(Controle<QWidget>(w, "PanReliquat")->isVisible());
            Ouverte<TSac>()->Frame()->Vue().fermeReliquat->click();
        });
        Ouverte<TChoix>()->Frame()->BReliquatClick();
        // Hovering below the top hid this panel, so it is filled by hand and shown again for its
        // own picture.
        f.Annexes().ReliqA()->textReliq->setText("EIST");
        f.Annexes().ReliqA()->show();
        Capture(f.Annexes().ReliqA(), "reliquat_choix");
        f.Annexes().ReliqA()->hide();
        Controle<QPushButton>(c, "BFerme")->click();
    });
    f.Coups().ChoixMotClick();
    QuandOuverte([&] { return static_cast<QWidget*>(f.Annexes().Party()); }, [&](QWidget* p) {
        QApplication::processEvents();
        Capture(p, "apercu_partie");
        f.Annexes().Party()->bFermer->click();
    });
    f.Coups().VoirPartieItemClick();
    // The definitions are driven in a straight line, without a callback, because OuvreDef returns
    // while the window is open.
    f.Annexes().Def()->OuvreDef();
    f.Annexes().Def()->boxSaisie->setEditText("MAISON");
    f.Annexes().Def()->BValideDicoClick();
    QApplication::processEvents();
    Capture(f.Annexes().Def(), "definitions");
    f.Annexes().Def()->hide();
    f.Chrono().MChronoItemClick();
    // Calls the timer's handler directly, 42 times, instead of waiting for real time to pass.
    for (int i = 0; i < 42; ++i) f.Annexes().Krono()->TChronoTimer();
    QApplication::processEvents();
    Capture(f.Annexes().Krono(), "chrono");
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TBenj>()); }, [&](QWidget* b) {
        Ouverte<TBenj>()->editMot->setEditText("FAIRE");
        Ouverte<TBenj>()->BChercheBClick();
        QApplication::processEvents();
        Capture(b, "benjamins");
        Ouverte<TBenj>()->bFermer->click();
    });
    f.Recherches().BenjaminsClick();
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSept>()); }, [&](QWidget* x) {
        Ouverte<TSept>()->septEdit->setEditText("AEINRST");
        Ouverte<TSept>()->Cherche();
        QApplication::processEvents();
        Capture(x, "recherche_directe");
        Ouverte<TSept>()->bFerme->click();
    });
    f.Recherches().RechercheDirecteClick();
    TSplash splash;
    splash.Ecrit("Chargement de la dernière partie");
    Capture(&splash, "splash");
}

}  // namespace
