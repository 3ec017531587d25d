// Every road that moves the score sheet's selection, on the real display (Xvfb and openbox), each
// key a real X event (xdotool) to the window that has the focus and each click a real X click: a
// click on a cell (of the last move, of an earlier move, of the move still to play), the arrows,
// Page Up, Page Down, Home, End, the next table after typed points and after Enter, the cell at fault shown by the
// end-of-entry gate of the quit and by an owed average, a move played (F4, the draw, the choice)
// and a click in the cumulative grid. After each the same checks: the sheet's cell, the rules' current table and displayed
// move, the table the game keeps, the sheet's status bar and the main window's invariants; then a
// real quit (Ctrl+Q) and a new start put the sheet back on the same table. Last, the program
// itself killed once its autosave has written a move of the selection starts again on it.
#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/parcours_reel.h"

#include <signal.h>

#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QScrollBar>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/fichiers/fenetres/liste_parties.h"
#include "arbitrage/session/barres_etat.h"
#include "tests/arbitrage/session/fenetres/deroulement_x11.h"
#include "tests/arbitrage/session/fenetres/invariants_routes.h"
#include "tests/plateforme/qt/fenetre_posee.h"
#include "tests/plateforme/qt/xdotool.h"

namespace {

using namespace essais_zozodurad_reel;

QWidget* Modale() { return QApplication::activeModalWidget(); }
QString TexteModale() {
    auto* m = qobject_cast<QMessageBox*>(Modale());
    return m != nullptr ? m->text() : QString();
}

class SelectionReel : public ProgrammeReel {
protected:
    bool Deroule(std::deque<Etape> etapes) {
        Deroulement x(std::move(etapes), QStringLiteral("selection_"));
        return QTest::qWaitFor([&] { return x.Fini(); }, 180000) && !x.Echec();
    }
    bool Clavier() const { return QApplication::focusWidget() == l->Fenetre().FeuilleScores(); }
    const Arbitrage& R() { return *S().Regles(); }

    // Three moves played, the points of moves 1 and 2 given to every table, "Saisie obligatoire"
    // off, the keys on the sheet at table 1 of move 3.
    void Depart() {
        EcritPartieDepart(d, kPartieEssai, TypePartie::Club, 3);
        ASSERT_NO_FATAL_FAILURE(Lance());
        AccesSession::ParametresDe(S()).FixeSaisieObligatoire(0);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(JoueUnCoup(S()));
        for (int m = 0; m < 2; ++m)
            for (int t = 0; t < 3; ++t) Prepare().tables[t].points[m] = P().coups[m].solution.score;
        for (int t = 0; t < 3; ++t) S().Regles()->CalculeCumuls(t);
        S().Signale(kChangeCellules);
        F().DonneClavier();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Clavier() && QApplication::activeWindow() == &F(); }, 30000));
        ASSERT_EQ(R().tableCourante, 0);
        ASSERT_EQ(P().coupAffiche, 2);
    }

    // A real click in the middle of the sheet's cell (table t, row of move m).
    std::function<std::vector<std::string>()> Cellule(int t, int m) {
        return [this, t, m] {
            zozodurad::Feuille* f = F().FeuilleScores();
            const int ligne = m + 1, colonne = 3 + 3 * t;
            const QPoint g = f->viewport()->mapToGlobal(QPoint(f->columnViewportPosition(colonne) + f->columnWidth(colonne) / 2,
                                                               f->rowViewportPosition(ligne) + f->rowHeight(ligne) / 2));
            return std::vector<std::string>{"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()), "click", "1"};
        };
    }

    // The selection on table t at move m as every part of the window shows it (`fenetre`: with
    // the main window's invariants, the keys among them).
    void VerifieSelection(int t, int m, const std::string& route, bool fenetre = true) {
        SCOPED_TRACE(route);
        EXPECT_EQ(R().tableCourante, t) << "table courante";
        EXPECT_EQ(P().coupAffiche, m) << "coup affiché";
        EXPECT_EQ(P().tableFeuille, t) << "table gardée par la partie";
        zozodurad::Feuille* f = F().FeuilleScores();
        EXPECT_EQ(f->currentRow(), m + 1) << "ligne de la feuille";
        EXPECT_EQ(f->currentColumn(), 3 + 3 * t) << "colonne de la feuille";
        // The sheet's status bar: the table, its player, the move and its points there.
        zozodurad::session::BarreFeuille attendue{};
        zozodurad::session::BarreInfosTable(attendue, P(), t, m, 1000);
        BarrePanneaux* barre = F().Barres()->Feuille();
        for (int i : {0, 5, 6, 7, 8, 2})
            EXPECT_EQ(barre->Panneau_(i)->text().trimmed(), QString::fromStdString(attendue[size_t(i)].texte).trimmed())
                << "barre de la feuille, panneau " << i << " : " << TextesBarres(F()).toStdString();
        if (fenetre) VerifieInvariants(F(), S(), route);
    }

    // A real quit (Ctrl+Q, its question answered by Enter) and a new start: the sheet on the
    // same table, at the last move played.
    void QuitteEtRelance(const std::string& route) {
        const int table = R().tableCourante;
        ASSERT_TRUE(Deroule({
            {"quitter_" + route, Touches({"ctrl+q"}), [] { return TexteModale().contains("Quitter"); }},
            {"quitte_" + route, Touches({"Return"}), [&] { return !F().isVisible(); }},
        })) << TexteModale().toStdString();
        l.reset();
        ASSERT_NO_FATAL_FAILURE(Lance());
        F().DonneClavier();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000)) << "le clavier n'est pas sur la feuille au démarrage";
        VerifieSelection(table, P().coupCourant - 1, route + ", après la relance");
    }
};

// One road: what the referee does first to get there (maybe nothing), the road itself, the
// selection it must leave.
struct Cas {
    const char* route;
    std::vector<std::string> avant;  // keys before the road (xdotool)
    int table, coup;
    int coupAvant = 2;  // the move "avant" leaves the selection on
};

class SelectionReelRoutes : public SelectionReel, public ::testing::WithParamInterface<Cas> {};

std::string NomCas(const ::testing::TestParamInfo<Cas>& c) { return c.param.route; }

TEST_P(SelectionReelRoutes, MemeSelectionPartout) {
    const Cas& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Depart());
    const std::string route = c.route;
    const int32_t top = P().coups[2].solution.score;
    if (!c.avant.empty()) {
        const int table = c.avant.back() == "End" ? 2 : 1;
        ASSERT_TRUE(Deroule({{route + "_avant", c.avant,
                              [&, table] { return R().tableCourante == table && P().coupAffiche == c.coupAvant; }}}));
    }
    std::deque<Etape> etapes;
    auto atteinte = [&] { return R().tableCourante == c.table && P().coupAffiche == c.coup && Modale() == nullptr; };
    if (route == "clic" || route == "clic_coup_precedent") {
        etapes.push_back({route, {}, atteinte, Cellule(c.table, c.coup)});
    } else if (route == "clic_coup_a_jouer") {
        // The row of the move still to play takes no selection: the click is followed by Right,
        // whose move shows that the click has been handled.
        etapes.push_back({route, {}, [] { return true; }, Cellule(2, 3)});
        etapes.push_back({route + "_droite", Touches({"Right"}),
                          [&] { return R().tableCourante == 1 || P().coupAffiche != 2; }});
    } else if (route == "droite") {
        etapes.push_back({route, Touches({"Right"}), atteinte});
    } else if (route == "gauche") {
        etapes.push_back({route, Touches({"Left"}), atteinte});
    } else if (route == "fin") {
        etapes.push_back({route, Touches({"End"}), atteinte});
    } else if (route == "debut") {
        etapes.push_back({route, Touches({"Home"}), atteinte});
    } else if (route == "haut") {
        etapes.push_back({route, Touches({"Up"}), atteinte});
    } else if (route == "bas") {
        etapes.push_back({route, Touches({"Down"}), atteinte});
    } else if (route == "page_haut") {
        etapes.push_back({route, Touches({"Prior"}), atteinte});
    } else if (route == "page_bas") {
        etapes.push_back({route, Touches({"Next"}), atteinte});
    } else if (route == "table_suivante") {
        etapes.push_back({route, {"type", "--delay", "80", std::to_string(top)},
                          [&] { return P().tables[1].points[2] == top && atteinte(); }});
    } else if (route == "entree") {
        // Enter on the empty cell: the score of the list's selected line.
        etapes.push_back({route, Touches({"Return"}), [&] { return P().tables[1].points[2] > 0 && atteinte(); }});
    }
    ASSERT_TRUE(Deroule(std::move(etapes)));
    VerifieSelection(c.table, c.coup, route);
    ASSERT_NO_FATAL_FAILURE(QuitteEtRelance(route));
}

// Table 1 at move 3 to start with; "avant" puts it elsewhere first.
INSTANTIATE_TEST_SUITE_P(SelectionReel, SelectionReelRoutes,
                         ::testing::Values(Cas{"clic", {}, 2, 2}, Cas{"clic_coup_precedent", {}, 1, 1},
                                           Cas{"clic_coup_a_jouer", {}, 1, 2},
                                           Cas{"droite", {}, 1, 2}, Cas{"gauche", Touches({"End"}), 1, 2},
                                           Cas{"fin", {}, 2, 2}, Cas{"debut", Touches({"End"}), 0, 2},
                                           Cas{"haut", Touches({"Right"}), 1, 1}, Cas{"bas", {}, 0, 2},
                                           // A sheet shorter than a page: Page Up to the first move,
                                           // Page Down to the last move played, never onto the
                                           // row of the move to play.
                                           Cas{"page_haut", {}, 0, 0},
                                           Cas{"page_bas", Touches({"Right", "Prior"}), 1, 2, 0},
                                           Cas{"table_suivante", Touches({"Right"}), 2, 2},
                                           Cas{"entree", Touches({"Right"}), 2, 2}),
                         NomCas);

// The cell at fault shown by the end-of-entry gate: "Saisie obligatoire" on, table 2 without points
// at move 1; Ctrl+Q, the question answered, "La SAISIE n'est PAS TERMINÉE !" answered by Enter:
// the sheet on table 2 at move 1, the program open. The missing points typed there, the quit goes
// on and the new start finds the table left.
TEST_F(SelectionReel, CelluleFautiveALaFermeture) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    AccesSession::ParametresDe(S()).FixeSaisieObligatoire(1);
    Prepare().tables[1].points[0] = -1;
    Prepare().coups[0].pointsComplets = 0;
    for (int t = 0; t < 3; ++t) Prepare().tables[t].points[2] = P().coups[2].solution.score;
    for (int t = 0; t < 3; ++t) S().Regles()->CalculeCumuls(t);
    S().Signale(kChangeCellules);
    ASSERT_TRUE(Deroule({
        {"fautive_quitter", Touches({"ctrl+q"}), [] { return TexteModale().contains("Quitter"); }},
        {"fautive_message", Touches({"Return"}), [] { return TexteModale().contains("PAS TERMINÉE"); }},
        {"fautive_cellule", Touches({"Return"}), [&] { return Modale() == nullptr && Clavier(); }},
    }));
    EXPECT_TRUE(F().isVisible());
    VerifieSelection(1, 0, "cellule fautive à la fermeture");
    // Table 2's points at move 1 typed where the sheet stands, then the quit.
    const int32_t top = P().coups[0].solution.score;
    ASSERT_TRUE(Deroule({{"fautive_points", {"type", "--delay", "80", std::to_string(top)},
                          [&] { return P().tables[1].points[0] == top && Modale() == nullptr; }}}));
    VerifieSelection(R().tableCourante, 0, "points de la cellule fautive");
    ASSERT_NO_FATAL_FAILURE(QuitteEtRelance("cellule_fautive"));
}

// The cell at fault shown by an owed average: table 3 has a zero at move 1 and the average at
// move 2 without its points; once every table has its points at move 3 (table 1's typed by keys),
// "Saisie OBLIGATOIRE des points de la MOYENNE" with the sheet on table 3 at move 2.
TEST_F(SelectionReel, CelluleFautiveMoyenneDue) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    Prepare().tables[2].points[0] = 0;
    Prepare().tables[2].decisions[0] = 30;
    Prepare().tables[2].points[1] = -1;
    Prepare().tables[2].decisions[1] = 20;
    for (int t = 1; t < 3; ++t) Prepare().tables[t].points[2] = P().coups[2].solution.score;
    for (int t = 0; t < 3; ++t) S().Regles()->CalculeCumuls(t);
    S().Signale(kChangeCellules);
    const int32_t top = P().coups[2].solution.score;
    ASSERT_TRUE(Deroule({
        {"moyenne_points", {"type", "--delay", "80", std::to_string(top)},
         [] { return TexteModale().contains("MOYENNE"); }},
        {"moyenne_cellule", Touches({"Return"}), [&] { return Modale() == nullptr && Clavier(); }},
    }));
    VerifieSelection(2, 1, "moyenne due");
    // The average's points typed where the sheet stands, then the quit.
    const int32_t moyenne = P().coups[1].solution.score;
    ASSERT_TRUE(Deroule({{"moyenne_saisie", {"type", "--delay", "80", std::to_string(moyenne)},
                          [&] { return P().tables[2].points[1] == moyenne && Modale() == nullptr; }}}));
    VerifieSelection(2, 1, "moyenne saisie");
    ASSERT_NO_FATAL_FAILURE(QuitteEtRelance("moyenne_due"));
}

// A move played by keys while the sheet stands on table 3: F4, the automatic draw (Enter on the
// empty entry, Enter to keep it), F5 when the choice does not open by itself, Enter on the top:
// the sheet on table 1 of the move just played.
TEST_F(SelectionReel, CoupJoue) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    auto choix = [] { return Ouverte<TChoix>() != nullptr && Ouverte<TChoix>()->isVisible(); };
    auto tirage = [] { return Ouverte<TSac>() != nullptr && Ouverte<TSac>()->isVisible(); };
    ASSERT_TRUE(Deroule({
        {"coup_fin", Touches({"End"}), [&] { return R().tableCourante == 2; }},
        {"coup_tirage", Touches({"F4"}), [&] { return tirage() && QApplication::activeWindow() == Ouverte<TSac>(); }},
        {"coup_tirage_auto", Touches({"Return"}),
         [&] { return Ouverte<TSac>()->findChild<QLineEdit*>("SaisieTirage")->text().size() >= 7; }},
        {"coup_tirage_garde", Touches({"Return"}), [&] { return !tirage() && Modale() == nullptr; }},
        {"coup_choix", {}, [&] { return choix() && QApplication::activeWindow() == Ouverte<TChoix>(); },
         [&] { return choix() ? std::vector<std::string>{} : Touches({"F5"}); }},
        {"coup_joue", Touches({"Return"}), [&] { return !choix() && P().coupCourant == 4 && QApplication::activeWindow() == &F(); }},
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000)) << "le clavier n'est pas sur la feuille";
    VerifieSelection(0, 3, "coup joué");
    ASSERT_NO_FATAL_FAILURE(QuitteEtRelance("coup_joue"));
}

// The cumulative grid opened from the players' menu (Alt+U, a click on "Saisie des cumuls
// revendiqués"), table 3's column clicked: the sheet and its status bar on table 3 while the grid
// is open; Escape closes it and puts the sheet back on table 2, where it stood.
TEST_F(SelectionReel, ClicDansLaGrilleDesCumuls) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    auto grille = [&] { return F().findChild<zozodurad::GrilleCumul*>("GrilleCumul"); };
    auto ouverte = [&] { return grille() != nullptr && grille()->isVisible() && QApplication::focusWidget() == grille(); };
    auto clic = [](QWidget* w, QPoint p) {
        const QPoint g = w->mapToGlobal(p);
        return std::vector<std::string>{"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()), "click", "1"};
    };
    ASSERT_TRUE(Deroule({
        {"cumuls_droite", Touches({"Right"}), [&] { return R().tableCourante == 1; }},
        {"cumuls_menu", Touches({"alt+u"}), [menu] { return menu() != nullptr; }},
        {"cumuls_item", {}, ouverte,
         [menu, clic] {
             for (QAction* a : menu()->actions())
                 if (a->objectName() == "CumulItem") return clic(menu(), menu()->actionGeometry(a).center());
             ADD_FAILURE() << "« Saisie des cumuls revendiqués » absent du menu";
             return std::vector<std::string>{};
         }},
        {"cumuls_clic_table_3", {}, [&] { return R().tableCourante == 2; },
         [&, clic] {
             const QRect r = grille()->visualRect(grille()->model()->index(0, 2));
             return clic(grille()->viewport(), r.center());
         }},
    }));
    VerifieSelection(2, 2, "clic dans la grille des cumuls", false);
    ASSERT_TRUE(Deroule({{"cumuls_ferme", Touches({"Escape"}), [&] { return !grille()->isVisible() && Clavier(); }}}));
    VerifieSelection(1, 2, "grille des cumuls fermée");
    ASSERT_NO_FATAL_FAILURE(QuitteEtRelance("grille_cumuls"));
}

// The tables the sheet shows whole, and the move rows folded away under the headings.
struct VueFeuille {
    std::vector<int> tables;
    int ligne = 0;
    bool operator==(const VueFeuille&) const = default;
};
VueFeuille Vue(zozodurad::Feuille* f) {
    VueFeuille v;
    for (int t = 0; 3 + 3 * t < f->columnCount(); ++t) {
        const int c = 3 + 3 * t;
        if (!f->isColumnHidden(c) && f->columnViewportPosition(c) >= 0 &&
            f->columnViewportPosition(c) + zozodurad::aspect::kLargeurTable <= f->viewport()->width())
            v.tables.push_back(t);
    }
    v.ligne = LignesPliees(*f);
    return v;
}
std::string Texte(const VueFeuille& v) {
    std::string t = "ligne " + std::to_string(v.ligne) + ", tables";
    for (int x : v.tables) t += " " + std::to_string(x + 1);
    return t;
}
void PrintTo(const VueFeuille& v, std::ostream* o) { *o << Texte(v); }

// A game of 30 tables, more than the sheet shows: the referee goes to the last table by End and
// back left past the first table shown, so that the sheet folds away the tables on the left;
// Ctrl+Q and a new start show the same tables. Then "Ouvrir une ancienne partie" (Ctrl+O) on a
// game kept on other tables: the sheet shows that game's tables, not those left on screen.
TEST_F(SelectionReel, PlaceDeLaFeuilleGardee) {
    constexpr int kTables = 30;
    EcritPartieDepart(d, kPartieEssai, TypePartie::Club, kTables);
    ASSERT_NO_FATAL_FAILURE(Lance());
    AccesSession::ParametresDe(S()).FixeSaisieObligatoire(0);  // the quit does not ask for the points
    ASSERT_TRUE(JoueUnCoup(S()));
    S().Signale(kChangeCellules);
    F().DonneClavier();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Clavier() && QApplication::activeWindow() == &F(); }, 30000));
    zozodurad::Feuille* f = F().FeuilleScores();
    ASSERT_EQ(f->PremiereTable(), 0);
    ASSERT_TRUE(Deroule({{"place_fin", Touches({"End"}), [&] { return R().tableCourante == kTables - 1; }}}));
    const int visibles = kTables - f->PremiereTable();
    ASSERT_GT(f->PremiereTable(), 0) << "the sheet shows every table: the test's game is too small";
    // Left until the table left of the first one shown: the fold moves one table back.
    const int cible = f->PremiereTable() - 1;
    std::vector<std::string> gauche{"key", "--delay", "80"};
    for (int i = 0; i < visibles; ++i) gauche.push_back("Left");
    ASSERT_TRUE(Deroule({{"place_gauche", gauche, [&] { return R().tableCourante == cible; }}}));
    EXPECT_EQ(f->PremiereTable(), cible);
    const VueFeuille avant = Vue(f);
    ASSERT_FALSE(avant.tables.empty());
    EXPECT_EQ(avant.tables.front(), cible) << Texte(avant);
    EXPECT_EQ(P().colonneGaucheFeuille, 3 + 3 * cible);

    ASSERT_NO_FATAL_FAILURE(QuitteEtRelance("place_feuille"));
    f = F().FeuilleScores();
    ASSERT_TRUE(essais_qt::XTraite(F()));  // the sheet as the start leaves it
    CaptureEcran("selection_place_relance");
    EXPECT_EQ(f->PremiereTable(), cible);
    EXPECT_EQ(Vue(f), avant) << "avant : " << Texte(avant) << " ; après : " << Texte(Vue(f));

    // Another game, kept with table 8 current and the sheet from table 7 on.
    {
        Partie autre;
        ASSERT_TRUE(AppliqueParametres(autre, parametres::ParametresParDefaut()));
        autre.regles.type = TypePartie::Club;
        autre.nbTables = autre.nbInscrits = kTables;
        for (int t = 0; t < kTables; ++t) {
            std::snprintf(autre.tables[t].nom, sizeof autre.tables[t].nom, "Autre %d", t + 1);
            std::snprintf(autre.tables[t].libelleTable, sizeof autre.tables[t].libelleTable, "%d", t + 1);
        }
        autre.tableFeuille = 7;
        autre.colonneGaucheFeuille = 3 + 3 * 6;
        ASSERT_EQ(autre.EcritFichier((d / "Parties/Autre.CLP").c_str()), 0);
    }
    auto ouvre = [] { return essais_qt::FenetreMontree<TOuvre>(); };
    ASSERT_TRUE(Deroule({
        {"place_ouvrir", Touches({"ctrl+o"}), [&] { return ouvre() != nullptr && QApplication::activeWindow() == ouvre(); }},
        {"place_choix", {},
         [&] {
             auto* liste = ouvre()->findChild<QTreeWidget*>("ListOuvre");
             return liste != nullptr && liste->currentItem() != nullptr && liste->currentItem()->text(0).contains("Autre");
         },
         [&] {
             auto* liste = ouvre()->findChild<QTreeWidget*>("ListOuvre");
             for (int i = 0; liste != nullptr && i < liste->topLevelItemCount(); ++i)
                 if (liste->topLevelItem(i)->text(0).contains("Autre")) {
                     const QPoint g = liste->viewport()->mapToGlobal(liste->visualItemRect(liste->topLevelItem(i)).center());
                     return std::vector<std::string>{"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()), "click", "1"};
                 }
             ADD_FAILURE() << "« Autre » absente de la liste des parties";
             return std::vector<std::string>{};
         }},
        {"place_ouverte", Touches({"alt+o"}),
         [&] { return S().Fichiers().cheminPartie.ends_with("Autre.CLP") && Modale() == nullptr && ouvre() == nullptr; }},
    })) << TexteModale().toStdString();
    EXPECT_EQ(f->PremiereTable(), 6);
    const VueFeuille ouverte = Vue(f);
    ASSERT_FALSE(ouverte.tables.empty());
    EXPECT_EQ(ouverte.tables.front(), 6) << Texte(ouverte);
    EXPECT_EQ(ouverte.ligne, 0);
}

// A game longer than the sheet holds: the referee goes up to the first move by the arrows and down
// to the last again, presses PageDown, PageUp, Home and End, turns the wheel up and down over the
// sheet (the current row out of view below, its label at the bottom of the sheet), opens the
// cumulative grid over the sheet; Ctrl+Q and a new start; then a move played by keys (the selection
// follows it to its new row). After each the headings stay on top of the sheet and the sheet shows
// the game's place (with every road's checks, the position labels in view among them); the new
// start shows the rows where the wheel left them. Last, the game over, the points of the older
// move on the second-last row shown typed: one more row folded away.
TEST_F(SelectionReel, EntetesEnVueSurUneLonguePartie) {
    EcritPartieDepart(d, kPartieEssai, TypePartie::Club, 3);
    ASSERT_NO_FATAL_FAILURE(Lance());
    AccesSession::ParametresDe(S()).FixeSaisieObligatoire(0);  // the quit does not ask for the points
    zozodurad::Feuille* f = F().FeuilleScores();
    const int tenues = f->viewport()->height() / f->rowHeight(0);
    ASSERT_GT(tenues, 4);
    while (P().coupCourant < tenues + 6) ASSERT_TRUE(JoueUnCoup(S())) << "coup " << P().coupCourant + 1;
    S().Signale(kChangeCellules);
    F().DonneClavier();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Clavier() && QApplication::activeWindow() == &F(); }, 30000));
    const int dernier = P().coupCourant - 1;
    // The moves played by the session, not yet painted: the window's checks come with the keys.
    VerifieSelection(0, dernier, "longue partie", false);
    ASSERT_GT(f->rowCount(), tenues + 4) << "the sheet holds every move: the test's game is too short";
    EXPECT_GT(LignesPliees(*f), 0) << "the last move out of view";

    auto repete = [](const char* touche, int n) {
        std::vector<std::string> v{"key", "--delay", "60"};
        for (int i = 0; i < n; ++i) v.push_back(touche);
        return v;
    };
    ASSERT_TRUE(Deroule({{"entetes_haut", repete("Up", dernier), [&] { return P().coupAffiche == 0; }}}));
    VerifieSelection(0, 0, "flèche haut jusqu'au premier coup");
    EXPECT_EQ(LignesPliees(*f), 0);
    ASSERT_TRUE(Deroule({{"entetes_bas", repete("Down", dernier), [&] { return P().coupAffiche == dernier; }}}));
    VerifieSelection(0, dernier, "flèche bas jusqu'au dernier coup");
    const int pli = LignesPliees(*f);
    EXPECT_GT(pli, 0);
    // Down onto the second-last row shown folds one more row: the row of the move to play shows
    // under the last move played.
    EXPECT_EQ(pli, f->rowCount() - tenues) << "la ligne du coup à jouer est hors de vue";
    // The page keys: the selection a page of rows (the move rows wholly shown) up or down in its
    // table, the rows shown following it by as many rows, the selection kept in view: up twice
    // (the second time from near the first move), then down until the last move played, where
    // the next page stops (never on the row of the move to play); End then moves the selection
    // along its row.
    {
        const int page = tenues - 1;
        auto pageVers = [&](const char* touche, int coup) {
            const std::string route = std::string("page ") + touche + " vers le coup " + std::to_string(coup + 1);
            const int avant = P().coupAffiche, plie = LignesPliees(*f);
            ASSERT_NE(coup, avant) << route;
            ASSERT_TRUE(Deroule({{std::string("entetes_") + touche, Touches({touche}), [&] { return P().coupAffiche == coup; }}}));
            // The rows shown moved with the selection, within the sheet's first and last rows,
            // and the selection's row is in view.
            const int ligne = coup + 1;
            const int attendu = std::clamp(std::clamp(plie + (coup - avant), 0, f->rowCount() - tenues), ligne - page, ligne - 1);
            EXPECT_EQ(LignesPliees(*f), attendu) << route;
            VerifieSelection(0, coup, route);
        };
        ASSERT_NO_FATAL_FAILURE(pageVers("Prior", dernier - page));
        ASSERT_NO_FATAL_FAILURE(pageVers("Prior", std::max(0, dernier - 2 * page)));
        while (P().coupAffiche < dernier) ASSERT_NO_FATAL_FAILURE(pageVers("Next", std::min(dernier, P().coupAffiche + page)));
        EXPECT_EQ(LignesPliees(*f), pli) << "la dernière page ne montre pas le dernier coup en bas";
    }
    ASSERT_TRUE(Deroule({{"entetes_pages_fin", Touches({"Next", "End"}), [&] { return R().tableCourante == 2; }}}));
    VerifieSelection(2, dernier, "pages et fin");
    EXPECT_EQ(LignesPliees(*f), pli);
    ASSERT_TRUE(Deroule({{"entetes_debut", Touches({"Home"}), [&] { return R().tableCourante == 0; }}}));
    VerifieSelection(0, dernier, "début");

    // The wheel over the sheet: two notches up, then three down, to the last row at the bottom.
    auto molette = [f](int bouton, int crans) {
        return [f, bouton, crans] {
            const QPoint g = f->viewport()->mapToGlobal(QPoint(f->columnViewportPosition(3) + 10, f->viewport()->height() / 2));
            return std::vector<std::string>{"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()),
                                            "click", "--repeat", std::to_string(crans), "--delay", "80", std::to_string(bouton)};
        };
    };
    const int cran = QApplication::wheelScrollLines();
    const int haut = std::max(0, pli - 2 * cran);
    ASSERT_TRUE(Deroule({{"entetes_molette_haut", {}, [&] { return LignesPliees(*f) == haut; }, molette(4, 2)}}));
    VerifieInvariants(F(), S(), "molette vers le haut");
    EXPECT_EQ(P().ligneHautFeuille, 1 + haut);
    const int bas = f->rowCount() - tenues;  // the last row at the bottom
    ASSERT_GT(bas, haut) << "the wheel up folded nothing: the test's game is too short";
    ASSERT_TRUE(Deroule({{"entetes_molette_bas", {}, [&] { return LignesPliees(*f) == bas; }, molette(5, 3)}}));
    VerifieInvariants(F(), S(), "molette vers le bas");
    EXPECT_EQ(P().ligneHautFeuille, 1 + bas);

    // The main window made lower through the window system (a layout) while the current row
    // stands near the bottom: the sheet folds as many more rows, the current row stays in view;
    // its height back, the last row at the bottom again.
    {
        const QSize taille = F().size();
        const int ligne = P().coupAffiche + 1;
        const int moins = 4 * f->rowHeight(0);
        auto hauteur = [&](int h) {
            return [&, h] {
                return std::vector<std::string>{"windowsize", std::to_string(F().winId()), std::to_string(taille.width()),
                                                std::to_string(h)};
            };
        };
        ASSERT_TRUE(Deroule({{"entetes_fenetre_moins_haute", {}, [&] { return F().height() == taille.height() - moins; },
                              hauteur(taille.height() - moins)}}));
        ASSERT_TRUE(essais_qt::XTraite(F()));  // the sheet laid out at the new height
        EXPECT_LE(f->rowViewportPosition(ligne) + f->rowHeight(ligne), f->viewport()->height())
            << "la ligne du coup courant est passée sous le bas de la feuille";
        VerifieInvariants(F(), S(), "fenêtre moins haute");
        ASSERT_TRUE(Deroule({{"entetes_fenetre_a_sa_hauteur", {}, [&] { return F().height() == taille.height(); },
                              hauteur(taille.height())}}));
        ASSERT_TRUE(essais_qt::XTraite(F()));
        EXPECT_EQ(LignesPliees(*f), bas) << "la feuille n'a pas retrouvé ses lignes";
        VerifieInvariants(F(), S(), "fenêtre à sa hauteur");
    }

    // The cumulative grid opened from the players' menu (Alt+U, a click on its item) while the
    // current row stands near the bottom: the grid stands in the keypad's row and its panel over
    // the decision bar, so that the sheet keeps its size and its rows, the current row and its
    // label in view; Escape closes it.
    {
        const int plieAvant = LignesPliees(*f);
        const QRect cadre = f->geometry();
        auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
        auto grille = [&] { return F().findChild<zozodurad::GrilleCumul*>("GrilleCumul"); };
        auto ouverte = [&] { return grille() != nullptr && grille()->isVisible() && QApplication::focusWidget() == grille(); };
        ASSERT_TRUE(Deroule({
            {"entetes_cumuls_menu", Touches({"alt+u"}), [menu] { return menu() != nullptr; }},
            {"entetes_cumuls_item", {}, ouverte,
             [menu] {
                 for (QAction* a : menu()->actions())
                     if (a->objectName() == "CumulItem") {
                         const QPoint g = menu()->mapToGlobal(menu()->actionGeometry(a).center());
                         return std::vector<std::string>{"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()), "click", "1"};
                     }
                 ADD_FAILURE() << "« Saisie des cumuls revendiqués » absent du menu";
                 return std::vector<std::string>{};
             }},
        }));
        ASSERT_TRUE(essais_qt::XTraite(F()));  // the sheet laid out around the grid
        CaptureEcran("selection_entetes_grille_cumuls");
        EXPECT_EQ(f->geometry(), cadre) << "la grille des cumuls a pris des lignes de la feuille";
        EXPECT_EQ(LignesPliees(*f), plieAvant) << "la grille des cumuls a replié des lignes de la feuille";
        const int ligne = P().coupAffiche + 1;
        EXPECT_LE(f->rowViewportPosition(ligne) + f->rowHeight(ligne), f->viewport()->height())
            << "la ligne du coup courant est passée sous la grille des cumuls";
        auto* numCoup = F().findChild<QLabel*>("StaticNumCoup");
        auto* numTable = F().findChild<QLabel*>("StaticNumTable");
        ASSERT_TRUE(numCoup != nullptr && numTable != nullptr);
        VerifieReperes(*f, *numCoup, *numTable, ligne, 3 + 3 * R().tableCourante);
        // The page keys while the grid is open: swallowed without a sound, the sheet where it
        // was; Right then moves the grid to the next table, which shows they were handled.
        {
            essais_qt::SonsEnregistres sons;
            AccesSession::ParametresDe(S()).FixeOctet(parametres::champ::kOrdinateurSilencieux, 0);
            const int plie = LignesPliees(*f), coup = P().coupAffiche, table = grille()->TableCourante();
            ASSERT_TRUE(Deroule({{"entetes_cumuls_pages", Touches({"Next", "Prior", "Next", "Right"}),
                                  [&] { return grille()->TableCourante() == table + 1; }}}));
            EXPECT_EQ(P().coupAffiche, coup);
            EXPECT_EQ(LignesPliees(*f), plie);
            EXPECT_EQ(f->currentRow(), coup + 1);
            EXPECT_TRUE(sons.joues.empty()) << sons.joues.front();
            VerifieReperes(*f, *numCoup, *numTable, ligne, 3 + 3 * R().tableCourante);
        }
        ASSERT_TRUE(Deroule({{"entetes_cumuls_ferme", Touches({"Escape"}), [&] { return !grille()->isVisible() && Clavier(); }}}));
        VerifieInvariants(F(), S(), "grille des cumuls fermée");
    }

    // Ctrl+Q and a new start: the rows where the wheel left them, the headings on top.
    ASSERT_NO_FATAL_FAILURE(QuitteEtRelance("entetes"));
    f = F().FeuilleScores();
    ASSERT_TRUE(essais_qt::XTraite(F()));  // the sheet as the start leaves it
    CaptureEcran("selection_entetes_relance");
    EXPECT_EQ(LignesPliees(*f), bas) << "la relance ne montre pas les lignes gardées par la partie";

    // A move played by keys: the selection on table 1 of the move just played, in view.
    auto choix = [] { return Ouverte<TChoix>() != nullptr && Ouverte<TChoix>()->isVisible(); };
    auto tirage = [] { return Ouverte<TSac>() != nullptr && Ouverte<TSac>()->isVisible(); };
    const int coups = P().coupCourant;
    ASSERT_TRUE(Deroule({
        {"entetes_tirage", Touches({"F4"}), [&] { return tirage() && QApplication::activeWindow() == Ouverte<TSac>(); }},
        {"entetes_tirage_auto", Touches({"Return"}),
         [&] { return Ouverte<TSac>()->findChild<QLineEdit*>("SaisieTirage")->text().size() >= 7; }},
        {"entetes_tirage_garde", Touches({"Return"}), [&] { return !tirage() && Modale() == nullptr; }},
        {"entetes_choix", {}, [&] { return choix() && QApplication::activeWindow() == Ouverte<TChoix>(); },
         [&] { return choix() ? std::vector<std::string>{} : Touches({"F5"}); }},
        {"entetes_coup_joue", Touches({"Return"}),
         [&] { return !choix() && P().coupCourant == coups + 1 && QApplication::activeWindow() == &F(); }},
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000)) << "le clavier n'est pas sur la feuille";
    VerifieSelection(0, coups, "coup joué sur une longue partie");
    const QRect cellule = f->visualRect(f->model()->index(coups + 1, 3));
    EXPECT_TRUE(f->viewport()->rect().contains(cellule)) << "la ligne du coup joué est hors de vue";
    CaptureEcran("selection_entetes_coup_joue");

    // The game over: Up onto the second-last row shown, the points of that older move typed: the
    // selection goes on to table 2 and one more row is folded away, as after Down.
    Prepare().finPartie = 1;
    S().Signale(kChangeCellules | kChangeTitre | kChangeMenus);
    const int n = tenues - 1;  // move rows wholly shown
    const int plie = LignesPliees(*f);
    ASSERT_LT(plie, f->rowCount() - tenues) << "the last row already at the bottom";
    ASSERT_TRUE(Deroule({{"entetes_fin_haut", Touches({"Up"}), [&] { return f->currentRow() == plie + n - 1; }}}));
    const int ancien = P().coupAffiche;
    const int32_t score = P().coups[ancien].solution.score;
    ASSERT_TRUE(Deroule({{"entetes_fin_points", {"type", "--delay", "80", std::to_string(score)},
                          [&] { return P().tables[0].points[ancien] == score && R().tableCourante == 1; }}}));
    EXPECT_EQ(LignesPliees(*f), plie + 1) << "les lignes après la sélection restent hors de vue";
    // The game's end set by hand, not played: of the window's checks, the sheet's own.
    VerifieEntetesEnVue(*f, R().PremiereLigneVue());
    auto* numCoup = F().findChild<QLabel*>("StaticNumCoup");
    auto* numTable = F().findChild<QLabel*>("StaticNumTable");
    ASSERT_TRUE(numCoup != nullptr && numTable != nullptr);
    VerifieReperes(*f, *numCoup, *numTable, ancien + 1, 3 + 3 * R().tableCourante);
}

// The program itself (its executable) started on the game, the selection moved by End only (no
// point typed), killed once its autosave has written the table: started again on it.
TEST_F(SelectionReel, PlaceGardeeApresArretBrutal) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    ASSERT_TRUE(S().Sauve());
    S().Ferme();
    l.reset();
    QProcess p;
    ASSERT_FALSE(DemarreExecutable(p, d.Chemin(), KB_ZOZODURAD).isEmpty());
    QProcess::execute("xdotool", {"key", "End"});
    const std::string fichier = d / kPartieEssai;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            Partie enregistree;
            return enregistree.LitFichier(fichier.c_str()) == kPartieLue && enregistree.tableFeuille == 2;
        },
        60000))
        << "l'enregistrement automatique n'a pas écrit la table de la feuille";
    CaptureEcran("selection_arret_brutal");
    ::kill(pid_t(p.processId()), SIGKILL);
    p.waitForFinished(30000);
    ASSERT_NO_FATAL_FAILURE(Lance());
    F().DonneClavier();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000));
    VerifieSelection(2, 2, "arrêt brutal");
}

}  // namespace
