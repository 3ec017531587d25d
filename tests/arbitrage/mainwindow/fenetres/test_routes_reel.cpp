// The roads that lost the referee's keys, on the real display (Xvfb and openbox), every key a real
// X event (xdotool) to the window that has the focus: points typed, a real quit (Ctrl+Q, the
// question answered by keys) and a new start in the same folder, the points typed next; then F4
// while points are typed, the draw abandoned by Escape, the points typed next. Each step leaves a
// picture of the desktop in the build folder (routes_*.png).
#include "tests/arbitrage/mainwindow/fenetres/parcours_reel.h"

#include "arbitrage/mainwindow/feuille/feuille.h"
#include "tests/arbitrage/mainwindow/fenetres/deroulement_x11.h"

namespace {

using namespace essais_zozodurad_reel;

std::vector<std::string> Touches(std::initializer_list<const char*> t) {
    std::vector<std::string> v{"key", "--delay", "80"};
    for (const char* x : t) v.push_back(x);
    return v;
}
// Digits then a key, as the referee types them.
std::vector<std::string> Points(int32_t n, const char* puis) {
    std::vector<std::string> v{"type", "--delay", "80", std::to_string(n), "key", puis};
    return v;
}
QWidget* Modale() { return QApplication::activeModalWidget(); }

class RoutesReel : public ProgrammeReel {
protected:
    bool Deroule(std::deque<Etape> etapes) {
        Deroulement x(std::move(etapes), QStringLiteral("routes_"));
        return QTest::qWaitFor([&] { return x.Fini(); }, 120000) && !x.Echec();
    }
    bool Clavier() const { return QApplication::focusWidget() == l->Fenetre().FeuilleScores(); }
};

TEST_F(RoutesReel, RelanceEnCoursDeSaisiePuisTirageAbandonne) {
    EcritPartieDepart(d, kPartieEssai, TypePartie::Club, 3);
    ASSERT_NO_FATAL_FAILURE(Lance());
    // "Saisie obligatoire" off: the program quits with entries left to type.
    S().params.FixeSaisieObligatoire(0);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(JoueUnCoup(S()));
    F().DonneClavier();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 5000));
    const int32_t top = P().coups[2].solution.score;
    // Table 1's points (the top: the selection goes on to table 2 by itself), then a real quit.
    ASSERT_TRUE(Deroule({
        {"points_table_1", {"type", "--delay", "80", std::to_string(top)},
         [&] { return P().tables[0].points[2] == top && S().arbitrage->tableCourante == 1; }},
        {"quitter", Touches({"ctrl+q"}), [] { return Modale() != nullptr; }},
        {"quitte", Touches({"Return"}), [&] { return !F().isVisible() || Modale() == nullptr; }},
    }));
    // A question of the close that remains (entries not complete) is answered by its default.
    for (int i = 0; i < 5 && F().isVisible(); ++i) {
        if (Modale() != nullptr) QTest::keyClick(Modale(), Qt::Key_Return);
        QTest::qWait(300);
    }
    ASSERT_FALSE(F().isVisible());
    l.reset();
    ASSERT_NO_FATAL_FAILURE(Lance());
    // Started again: the sheet on table 2 at the last move, with the keys.
    EXPECT_EQ(S().arbitrage->tableCourante, 1) << "la feuille n'est pas sur la table laissée";
    EXPECT_EQ(P().coupAffiche, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 5000)) << "le clavier n'est pas sur la feuille au démarrage";
    ASSERT_TRUE(Deroule({
        {"relance_points_table_2", Points(top, "Return"), [&] { return P().tables[1].points[2] == top; }},
        // F4 while table 3's points are typed, the draw abandoned by Escape.
        {"tirage", Touches({"F4"}), [] { return FenetreSac != nullptr && FenetreSac->isVisible(); }},
        {"tirage_abandonne", Touches({"Escape"}), [&] { return FenetreSac == nullptr && QApplication::activeWindow() == &F(); }},
        {"abandon_points_table_3", Points(top, "Return"), [&] { return P().tables[2].points[2] == top; }},
    }));
    EXPECT_EQ(P().tables[0].points[2], top) << "les points de la table 1 sont remplacés";
    EXPECT_EQ(F().Plateau()->CoupAffiche(), P().coupAffiche) << "la grille montre un autre coup que la feuille";
}

}  // namespace
