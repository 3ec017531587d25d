// The score sheet inside the main window: it follows a move played, the points typed on it land
// in the game record, F12 opens the complete claim search on its current table, and the close
// waits for the end of the entry.
#include <QAction>

#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/feuille/fenetres/recherches.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"

namespace {

using namespace essais_zozodurad;
using FeuilleHebergee = ProgrammeLance;

void TapePoints(zozodurad::Feuille& f, int32_t points) {
    for (char c : std::to_string(points)) f.ToucheSimulee(c);
    f.ToucheSimulee(zozodurad::kToucheEntree);
}

TEST_F(FeuilleHebergee, SuitLeCoupJoueEtRecoitLesPoints) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    zozodurad::Feuille* feuille = f.FeuilleScores();
    ASSERT_NE(feuille, nullptr);
    ASSERT_NE(s.Regles(), nullptr);
    EXPECT_EQ(feuille->parentWidget(), f.findChild<QFrame*>("Feuille"));
    ASSERT_TRUE(JoueUnCoup(s));
    ASSERT_EQ(s.PartieEnCours().coupCourant, 1);
    // The sheet shows the three registered tables and stands on the move just played.
    const int colonnesTables = feuille->columnCount();
    EXPECT_GE(colonnesTables, 3 * 3);
    EXPECT_GT(feuille->rowCount(), 0);
    zozodurad::Arbitrage& a = *s.Regles();
    EXPECT_EQ(a.Coup(), s.PartieEnCours().coupAffiche);
    EXPECT_EQ(a.tableCourante, 0);
    // Up to the move played, as the arbiter does: the top typed for the first table is written
    // in its record.
    if (a.Coup() != 0) {
        ASSERT_TRUE(a.DeplaceSelection(zozodurad::Arbitrage::Deplacement::Haut));
    }
    ASSERT_EQ(a.Coup(), 0);
    const int32_t top = s.PartieEnCours().coups[0].solution.score;
    ASSERT_GT(top, 0);
    TapePoints(*feuille, top);
    EXPECT_EQ(s.PartieEnCours().tables[0].points[0], top);
    EXPECT_NE(a.tableCourante, 0);
    Capture(&f, "feuille_hebergee");
}

TEST_F(FeuilleHebergee, F12OuvreLaRechercheComplete) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    ASSERT_TRUE(JoueUnCoup(l.Session()));
    QAction* f12 = f.findChild<QAction*>("RechercheF12");
    ASSERT_NE(f12, nullptr);
    EXPECT_EQ(f12->shortcut(), QKeySequence(Qt::Key_F12));
    bool complete = false, vueOuverte = false;
    QuandOuverte([] { return static_cast<QWidget*>(zozodurad::TEfRecherche::Ouverte()); }, [&](QWidget* w) {
        complete = dynamic_cast<zozodurad::TEf12*>(w) != nullptr;
        vueOuverte = f.Services().RechercheOuverte();
        zozodurad::TEfRecherche::Ouverte()->FermeSysteme();
    });
    f12->trigger();
    EXPECT_TRUE(complete);
    EXPECT_TRUE(vueOuverte);
    EXPECT_EQ(zozodurad::TEfRecherche::Ouverte(), nullptr);
    EXPECT_FALSE(f.Services().RechercheOuverte());
}

TEST_F(FeuilleHebergee, LaFermetureAttendLaFinDeSaisie) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    f.show();
    ASSERT_TRUE(JoueUnCoup(s));
    AccesSession::ParametresDe(s).FixeSaisieObligatoire(1);
    // The move's points are not typed: the close is refused with the sheet's message.
    messages.reponses = {QMessageBox::Ok, QMessageBox::Ok};
    s.journal.clear();
    f.QuitteClick();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(s.journal.empty());
    bool refus = false;
    for (const auto& m : messages.demandes) refus = refus || m.texte == QString::fromUtf8("La SAISIE n'est PAS TERMINÉE !");
    EXPECT_TRUE(refus);
}

}  // namespace
