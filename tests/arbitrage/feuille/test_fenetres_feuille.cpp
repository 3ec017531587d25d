// The sheet, the decision bar and the cumulative grid through the real widgets (offscreen):
// typing moves through the tables and skips those out of play, a decision by key and by button
// gives one record, the grid shows a "-" claim as the top and a dispute in red.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include "arbitrage/feuille/aspect_feuille.h"
#include "arbitrage/feuille/fenetres/commandes_feuille.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "tests/arbitrage/coups/aides_arbitrage.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

using namespace zozodurad;
using essais_arbitrage::Feuille;

struct Fenetre {
    Fenetre() : feuille(f.a), panneau(feuille) {
        f.Joue(0, 30, {10, 20, 30});
        f.Joue(1, 40, {10, 20, 30, 40});
        feuille.DimensionneFeuille();
        feuille.Rafraichit();
    }
    void Tape(const char* touches) {
        for (const char* c = touches; *c; ++c) {
            if (*c == '\n') QTest::keyClick(&feuille, Qt::Key_Return);
            else QTest::keyClicks(&feuille, QString(QChar(*c)));
        }
    }
    QApplication& app = essais_qt::Application();
    Feuille f{5};
    zozodurad::Feuille feuille;
    PanneauDecisions panneau;
};

// The headings' row on top of the viewport, the move rows folded away under it (as the game keeps
// them) and the others following it: the sheet itself never scrolls.
// The move rows folded away under the headings (rows 1 to n hidden).
int LignesPliees(const QTableView& f) {
    int n = 0;
    while (n + 1 < f.model()->rowCount() && f.isRowHidden(n + 1)) ++n;
    return n;
}

void VerifieEntetes(const zozodurad::Feuille& f, const std::string& quoi) {
    SCOPED_TRACE(quoi);
    EXPECT_EQ(f.verticalScrollBar()->value(), 0);
    EXPECT_FALSE(f.isRowHidden(0)) << "the headings are folded away";
    EXPECT_EQ(f.rowViewportPosition(0), 0) << "the headings are out of view";
    EXPECT_EQ(f.rowAt(1), 0);
    const int pli = LignesPliees(f);
    for (int r = 1; r < f.rowCount(); ++r) EXPECT_EQ(f.isRowHidden(r), r <= pli) << "row " << r;
    if (pli + 1 < f.rowCount()) {
        EXPECT_EQ(f.rowViewportPosition(pli + 1), f.rowHeight(0));
    }
}

TEST(FenetresFeuille, LaSaisieSauteLesTablesHorsJeu) {
    Fenetre w;
    w.f.partie->tables[2].decisions[0] = 100;  // table 3 abandoned
    w.f.a.SelectionneCellule(0, 1);
    w.feuille.Rafraichit();
    w.Tape("20");  // a value no longer one can extend is taken at once
    EXPECT_EQ(w.f.Points(0, 1), 20);
    EXPECT_EQ(w.f.a.tableCourante, 1);
    w.Tape("10");
    EXPECT_EQ(w.f.Points(1, 1), 10);
    EXPECT_EQ(w.f.a.tableCourante, 3);  // table 3 skipped
    EXPECT_EQ(w.feuille.currentColumn(), 3 + 3 * 3);
    EXPECT_EQ(w.feuille.currentRow(), 2);
    // The arrows skip it too, both ways.
    QTest::keyClick(&w.feuille, Qt::Key_Left);
    EXPECT_EQ(w.f.a.tableCourante, 1);
    QTest::keyClick(&w.feuille, Qt::Key_Right);
    EXPECT_EQ(w.f.a.tableCourante, 3);
}

// The identity columns stay in view: reaching a table beyond the right edge folds tables away on
// the left; going back unfolds them.
TEST(FenetresFeuille, ColonnesDIdentiteFigees) {
    Fenetre w;
    w.feuille.resize(278 + 2 * 80 + 10, 120);  // room for two tables
    w.feuille.show();
    w.f.a.SelectionneCellule(4, 1);
    w.feuille.Rafraichit();
    EXPECT_EQ(w.feuille.PremiereTable(), 3);
    EXPECT_FALSE(w.feuille.isColumnHidden(1));
    EXPECT_TRUE(w.feuille.isColumnHidden(3));
    EXPECT_EQ(w.feuille.horizontalScrollBar()->value(), 0);
    w.f.a.SelectionneCellule(0, 1);
    w.feuille.Rafraichit();
    EXPECT_EQ(w.feuille.PremiereTable(), 0);
    EXPECT_FALSE(w.feuille.isColumnHidden(3));
    // The wheel turned sideways (or with Alt) folds a table a notch, never past the last table at
    // the right edge; the identity columns stay, and the game keeps the place.
    auto molette = [&](QPoint angle, Qt::KeyboardModifiers m = Qt::NoModifier) {
        const QPoint ici(300, 60);
        QWheelEvent e(ici, w.feuille.viewport()->mapToGlobal(ici), {}, angle, Qt::NoButton, m, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.feuille.viewport(), &e);
    };
    struct Cas {
        QPoint angle;
        Qt::KeyboardModifiers mod;
        int premiere;
    } cas[] = {{{-120, 0}, Qt::NoModifier, 1}, {{0, -120}, Qt::AltModifier, 2}, {{-360, 0}, Qt::NoModifier, 3},
               {{120, 0}, Qt::NoModifier, 2}, {{480, 0}, Qt::NoModifier, 0}};
    for (const Cas& c : cas) {
        molette(c.angle, c.mod);
        EXPECT_EQ(w.feuille.PremiereTable(), c.premiere) << c.angle.x() << "," << c.angle.y();
        EXPECT_EQ(w.f.partie->colonneGaucheFeuille, 3 + 3 * c.premiere);
        EXPECT_EQ(w.feuille.horizontalScrollBar()->value(), 0);
        EXPECT_EQ(w.feuille.columnViewportPosition(0), 0) << "the identity columns slid out of view";
    }
}

// The sheet shows the place the game keeps and keeps there the place it comes to: the fold of
// tables reached by the keys and the rows scrolled to the move shown; another game's record (a
// game opened) brings its own place, a new game's the first table at the top.
TEST(FenetresFeuille, PlaceGardeeParLaPartie) {
    QApplication& app = essais_qt::Application();
    (void)app;
    essais_arbitrage::Feuille f{12};
    for (int m = 0; m < 12; ++m) f.Joue(m, 30, {10, 20, 30});
    zozodurad::Feuille feuille(f.a);
    feuille.resize(278 + 3 * 80 + 10, 8 * 20 + 10);  // three tables, eight rows
    feuille.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feuille, 30000));
    f.a.SelectionneCellule(0, 11);
    feuille.DimensionneFeuille();
    feuille.Rafraichit();
    const Partie& p = *f.partie;
    auto vue = [&] { return std::pair{feuille.PremiereTable(), LignesPliees(feuille)}; };
    // The last move in view: the first rows folded away under the headings, kept by the game.
    ASSERT_GT(LignesPliees(feuille), 0);
    EXPECT_EQ(p.ligneHautFeuille, 1 + LignesPliees(feuille));
    VerifieEntetes(feuille, "last move");
    // End, then Left twice: the fold follows the selection, and the game keeps it.
    QTest::keyClick(&feuille, Qt::Key_End);
    EXPECT_EQ(f.a.tableCourante, 11);
    EXPECT_EQ(feuille.PremiereTable(), 9);
    EXPECT_EQ(p.colonneGaucheFeuille, 3 + 3 * 9);
    EXPECT_GT(f.services.placesModifiees, 0) << "the autosave does not keep the place";
    for (int i = 0; i < 3; ++i) QTest::keyClick(&feuille, Qt::Key_Left);
    EXPECT_EQ(feuille.PremiereTable(), 8);
    EXPECT_EQ(p.colonneGaucheFeuille, 3 + 3 * 8);
    const auto gardee = vue();

    // Another game's record in service (as a game opened leaves it): its place, not the one left.
    Partie autre = p;
    autre.colonneGaucheFeuille = 3 + 3 * 2;
    autre.ligneHautFeuille = 6;  // its selection in view: table 4 at the last move
    autre.tableFeuille = 3;
    *f.partie = autre;
    f.a.PrepareFeuille();
    feuille.DimensionneFeuille();
    feuille.Rafraichit();
    EXPECT_EQ(vue(), std::pair(2, 5));
    VerifieEntetes(feuille, "another game");
    EXPECT_EQ(f.a.tableCourante, 3);
    for (int c = 3; c < 3 + 3 * 2; ++c) EXPECT_TRUE(feuille.isColumnHidden(c)) << c;
    EXPECT_FALSE(feuille.isColumnHidden(3 + 3 * 2));
    // The first game again: its place again.
    *f.partie = autre;
    f.partie->colonneGaucheFeuille = 3 + 3 * gardee.first;
    f.partie->ligneHautFeuille = 1 + gardee.second;
    feuille.DimensionneFeuille();
    EXPECT_EQ(vue(), gardee);
    VerifieEntetes(feuille, "first game again");
    // A new game: the first table, at the top.
    ASSERT_TRUE(AppliqueParametres(*f.partie, f.reglages));
    feuille.DimensionneFeuille();
    EXPECT_EQ(vue(), std::pair(0, 0));
    VerifieEntetes(feuille, "new game");
    EXPECT_FALSE(feuille.isColumnHidden(3));
}

// A long game on a sheet of eight rows: the headings stay on top whatever brings the rows into
// view (the arrows, the wheel, the bottom of the view asked for, a taller sheet), the place the
// sheet comes to is the game's, and a click hits the move drawn where it is clicked.
TEST(FenetresFeuille, EntetesToujoursEnVue) {
    QApplication& app = essais_qt::Application();
    (void)app;
    essais_arbitrage::Feuille f{3};
    constexpr int kCoups = 30;
    for (int m = 0; m < kCoups; ++m) f.Joue(m, 30, {10, 20, 30});
    zozodurad::Feuille feuille(f.a);
    feuille.resize(278 + 3 * 80 + 10, 8 * 20 + 10);  // eight rows, the headings among them
    feuille.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feuille, 30000));
    feuille.DimensionneFeuille();
    feuille.Rafraichit();
    const Partie& p = *f.partie;
    // The last move played (row kCoups): at the bottom, seven move rows under the headings.
    EXPECT_EQ(feuille.currentRow(), kCoups);
    EXPECT_EQ(LignesPliees(feuille), kCoups - 7);
    EXPECT_EQ(p.ligneHautFeuille, 1 + LignesPliees(feuille));
    VerifieEntetes(feuille, "last move");
    // Up to the first move: the rows unfold one by one once the selection reaches the top.
    for (int i = 0; i < kCoups - 1; ++i) QTest::keyClick(&feuille, Qt::Key_Up);
    EXPECT_EQ(f.a.Coup(), 0);
    EXPECT_EQ(LignesPliees(feuille), 0);
    EXPECT_EQ(p.ligneHautFeuille, 1);
    VerifieEntetes(feuille, "Up to the first move");
    // Down to the tenth move: from the second-last row shown on, each Down folds one more row
    // away, two rows staying in view under the selection.
    for (int i = 0; i < 9; ++i) QTest::keyClick(&feuille, Qt::Key_Down);
    EXPECT_EQ(LignesPliees(feuille), 10 - 7 + 2);
    VerifieEntetes(feuille, "Down");
    const int avantMolette = LignesPliees(feuille);
    // The wheel: a notch towards the user folds three rows, one away unfolds them; never past the
    // last row at the bottom nor above the first move.
    auto molette = [&](int crans) {
        const QPoint ici(20, 60);
        QWheelEvent e(ici, feuille.viewport()->mapToGlobal(ici), {}, QPoint(0, 120 * crans), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(feuille.viewport(), &e);
    };
    molette(-1);
    EXPECT_EQ(LignesPliees(feuille), avantMolette + QApplication::wheelScrollLines());
    EXPECT_EQ(p.ligneHautFeuille, 1 + LignesPliees(feuille));
    VerifieEntetes(feuille, "wheel down");
    molette(-20);
    EXPECT_EQ(LignesPliees(feuille), feuille.rowCount() - 8);
    VerifieEntetes(feuille, "wheel to the end");
    // A click on the second row shown takes its move, not the one folded away there.
    const int pli = LignesPliees(feuille);
    const int ligne = pli + 2;
    ASSERT_LT(ligne, kCoups + 1);
    QTest::mouseClick(feuille.viewport(), Qt::LeftButton, {},
                      QPoint(feuille.columnViewportPosition(3) + 10, feuille.rowViewportPosition(ligne) + 10));
    EXPECT_EQ(f.a.Coup(), ligne - 1);
    EXPECT_EQ(feuille.currentRow(), ligne);
    EXPECT_EQ(feuille.rowAt(feuille.rowViewportPosition(ligne) + 10), ligne);
    VerifieEntetes(feuille, "click");
    // A click on the headings takes no move.
    QTest::mouseClick(feuille.viewport(), Qt::LeftButton, {}, QPoint(feuille.columnViewportPosition(3) + 10, 10));
    EXPECT_EQ(f.a.Coup(), ligne - 1);
    molette(20);
    EXPECT_EQ(LignesPliees(feuille), 0);
    VerifieEntetes(feuille, "wheel to the top");
    // The bottom of the view asked for (the zoom) and the top.
    feuille.scrollTo(feuille.model()->index(20, 3), QAbstractItemView::PositionAtBottom);
    EXPECT_EQ(LignesPliees(feuille), 20 - 7);
    VerifieEntetes(feuille, "bottom");
    feuille.scrollTo(feuille.model()->index(5, 3), QAbstractItemView::PositionAtTop);
    EXPECT_EQ(LignesPliees(feuille), 4);
    EXPECT_EQ(p.ligneHautFeuille, 5);
    VerifieEntetes(feuille, "top");
    // A taller sheet shows the rows of the place it keeps; one too short for it folds no more than
    // fills it, the game keeping its place for a taller sheet again.
    feuille.scrollTo(feuille.model()->index(kCoups, 3), QAbstractItemView::PositionAtBottom);
    const int gardee = p.ligneHautFeuille;
    feuille.resize(feuille.width(), 20 * 20 + 10);
    QApplication::processEvents();
    EXPECT_EQ(LignesPliees(feuille), feuille.rowCount() - 20);
    EXPECT_EQ(p.ligneHautFeuille, gardee);
    VerifieEntetes(feuille, "taller");
    feuille.resize(feuille.width(), 8 * 20 + 10);
    QApplication::processEvents();
    EXPECT_EQ(LignesPliees(feuille), gardee - 1);
    VerifieEntetes(feuille, "shorter again");
}

// Down near the bottom of the rows shown (seven move rows under the headings): onto the second-last
// row shown, one more row is folded away; onto another row, the rows stay; never past the last row
// at the bottom. Up never folds.
TEST(FenetresFeuille, FlecheBasAuBordDesLignesMontrees) {
    QApplication& app = essais_qt::Application();
    (void)app;
    essais_arbitrage::Feuille f{3};
    constexpr int kCoups = 12;  // rows 1 to 12 played, row 13 the move to play
    for (int m = 0; m < kCoups; ++m) f.Joue(m, 30, {10, 20, 30});
    zozodurad::Feuille feuille(f.a);
    feuille.resize(278 + 3 * 80 + 10, 8 * 20 + 10);
    feuille.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feuille, 30000));
    feuille.DimensionneFeuille();
    struct Cas {
        int ligne, pli;       // the selection's row and the rows folded before the key
        Qt::Key touche;
        int ligneApres, pliApres;
    } cas[] = {
        {4, 0, Qt::Key_Down, 5, 0},    // the third-last row shown: nothing folded
        {5, 0, Qt::Key_Down, 6, 1},    // onto the second-last row shown (rows 1 to 7)
        {6, 0, Qt::Key_Down, 7, 0},    // onto the last row shown: in view already
        {7, 0, Qt::Key_Down, 8, 1},    // below the rows shown: brought into view at the bottom
        {8, 3, Qt::Key_Down, 9, 4},    // rows 4 to 10 shown: onto row 9, the second-last
        {11, 6, Qt::Key_Down, 12, 6},  // the last move: the row to play at the bottom already
        {12, 6, Qt::Key_Down, 12, 6},  // no row below the last move played
        {7, 1, Qt::Key_Up, 6, 1},      // Up in view: nothing folded
        {2, 1, Qt::Key_Up, 1, 0},      // Up onto a folded row: unfolded
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("row " + std::to_string(c.ligne) + ", " + std::to_string(c.pli) + " folded, key " + std::to_string(c.touche));
        f.a.SelectionneCellule(0, c.ligne - 1);
        feuille.Rafraichit();
        feuille.scrollTo(feuille.model()->index(c.pli + 1, 3), QAbstractItemView::PositionAtTop);
        ASSERT_EQ(LignesPliees(feuille), c.pli);
        ASSERT_EQ(feuille.currentRow(), c.ligne);
        QTest::keyClick(&feuille, c.touche);
        EXPECT_EQ(feuille.currentRow(), c.ligneApres);
        EXPECT_EQ(LignesPliees(feuille), c.pliApres);
        EXPECT_EQ(f.partie->ligneHautFeuille, 1 + c.pliApres);
        VerifieEntetes(feuille, "after the key");
    }
}

// Points typed on an older move of a finished game, the selection going on to the next table: on
// the second-last row shown, one more row is folded away; on another row, or in a game still
// going on, the rows stay.
TEST(FenetresFeuille, SaisieSurUnAncienCoupDUnePartieFinie) {
    QApplication& app = essais_qt::Application();
    (void)app;
    struct Cas {
        bool finie;
        int ligne;  // the row typed on, rows 1 to 7 shown
        int pliApres;
    } cas[] = {{true, 6, 1}, {true, 5, 0}, {false, 6, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.finie ? "finished" : "going on") + ", row " + std::to_string(c.ligne));
        essais_arbitrage::Feuille f{3};
        constexpr int kCoups = 12;
        for (int m = 0; m < kCoups; ++m) f.Joue(m, 30, {10, 20, 30});
        f.partie->finPartie = c.finie ? 1 : 0;
        zozodurad::Feuille feuille(f.a);
        feuille.resize(278 + 3 * 80 + 10, 8 * 20 + 10);
        feuille.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&feuille, 30000));
        feuille.DimensionneFeuille();
        f.a.SelectionneCellule(0, c.ligne - 1);
        feuille.Rafraichit();
        feuille.scrollTo(feuille.model()->index(1, 3), QAbstractItemView::PositionAtTop);
        ASSERT_EQ(LignesPliees(feuille), 0);
        QTest::keyClicks(&feuille, "30");
        ASSERT_EQ(f.Points(0, c.ligne - 1), 30);
        ASSERT_EQ(f.a.tableCourante, 1);
        EXPECT_EQ(LignesPliees(feuille), c.pliApres);
        EXPECT_EQ(f.partie->ligneHautFeuille, 1 + c.pliApres);
        VerifieEntetes(feuille, "after the points");
    }
}

// Each decision by its key and by its button, from the same state, leaves the same record.
TEST(FenetresFeuille, DecisionParToucheEtParBoutonMemeEnregistrement) {
    struct Cas {
        const char* touche;
        const char* bouton;
        Qt::KeyboardModifiers mod;
    } cas[] = {{"T", "SBATop", Qt::NoModifier}, {"A", "SBAAvert", Qt::NoModifier}, {"M", "SBAMoy", Qt::NoModifier},
               {"T", "SBACtrlT", Qt::ControlModifier}, {"O", "SBASolo", Qt::NoModifier}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bouton);
        Fenetre parTouche, parBouton;
        for (Fenetre* w : {&parTouche, &parBouton}) {
            w->f.Note(0, 1, "30\n");
            w->f.Note(1, 1, "20\n");
            w->f.a.SelectionneCellule(2, 1);
            w->feuille.Rafraichit();
        }
        QTest::keyClick(&parTouche.feuille, c.touche[0], c.mod);
        QPushButton* b = parBouton.panneau.findChild<QPushButton*>(c.bouton);
        ASSERT_NE(b, nullptr);
        b->click();
        for (int t = 0; t < 5; ++t) {
            EXPECT_EQ(parTouche.f.Points(t, 1), parBouton.f.Points(t, 1)) << t;
            EXPECT_EQ(parTouche.f.Code(t, 1), parBouton.f.Code(t, 1)) << t;
        }
        EXPECT_EQ(parTouche.f.a.tableCourante, parBouton.f.a.tableCourante);
    }
    // The keypad and the entry button type as the keys do.
    Fenetre w;
    w.f.a.SelectionneCellule(0, 1);
    w.feuille.Rafraichit();
    w.panneau.findChild<QPushButton*>("Button2")->click();
    w.panneau.findChild<QPushButton*>("Button0")->click();
    w.panneau.findChild<QPushButton*>("SpeedEntree")->click();
    EXPECT_EQ(w.f.Points(0, 1), 20);
}

TEST(FenetresFeuille, GrilleCumulTopEtLitige) {
    Fenetre w;
    w.f.Note(0, 1, "T");
    GrilleCumul g(w.f.a);
    g.Ouvre(0);
    EXPECT_TRUE(w.f.a.grilleCumulAffichee);
    g.setCurrentCell(0, 0);
    QTest::keyClicks(&g, "-");
    EXPECT_EQ(w.f.partie->tables[0].cumulReclame, 0);
    EXPECT_EQ(aspect::AspectGrilleCumul(*w.f.partie, 0, 0, w.f.a.MajLitige(0)).texte, "   TOP");
    // Table 2 claims 999: a dispute, drawn red from the model's flag.
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.currentColumn(), 1);
    QTest::keyClicks(&g, "999");
    EXPECT_EQ(w.f.partie->tables[1].cumulReclame, 999);
    EXPECT_TRUE(w.f.a.MajLitige(1));
    EXPECT_EQ(aspect::AspectGrilleCumul(*w.f.partie, 1, 0, w.f.a.MajLitige(1)).couleur, aspect::kRouge);
    // A click picks a table in play, never one out of play.
    w.f.partie->tables[3].decisions[0] = 100;
    g.resize(5 * 80, 30);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(3 * 80 + 10, 10));
    EXPECT_EQ(g.currentColumn(), 1);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(2 * 80 + 10, 10));
    EXPECT_EQ(g.currentColumn(), 2);
    EXPECT_EQ(w.f.a.tableCourante, 2);
    w.f.partie->tables[3].decisions[0] = 0;
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_FALSE(g.isVisible());
    EXPECT_FALSE(w.f.a.grilleCumulAffichee);

    // The menu command toggles the grid and swaps the decision bar for the information panel.
    QWidget fenetre;
    g.setParent(&fenetre);
    PanelInfo info(&fenetre);
    w.panneau.setParent(&fenetre);
    fenetre.show();
    ZoneCumuls zone(g, info, w.panneau);
    zone.CumulClick(0);
    EXPECT_TRUE(g.isVisible() && info.isVisible() && !w.panneau.isVisible());
    zone.CumulClick(1);  // the other mode: reopened in that mode
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(g.Mode(), 1);
    info.BFerme->click();
    EXPECT_TRUE(!g.isVisible() && !info.isVisible() && w.panneau.isVisible());
    zone.CumulClick(0);
    zone.CumulClick(0);  // the same command again closes
    EXPECT_FALSE(g.isVisible());
    g.setParent(nullptr);
    w.panneau.setParent(nullptr);
}

}  // namespace

namespace {

// Types into the open abandon/return dialog, then Enter (or Escape when `touches` is empty).
std::string Dialogue(int mode, Arbitrage* a, const char* touches) {
    essais_qt::PendantModal([touches] {
        TOptArbC* d = TOptArbC::OptArbC;
        ASSERT_NE(d, nullptr);
        auto* v = d->findChild<QLineEdit*>("Valeur");
        if (!*touches) {
            QTest::keyClick(v, Qt::Key_Escape);
            return;
        }
        QTest::keyClicks(v, touches);
        QTest::keyClick(v, Qt::Key_Return);
    });
    return DemandeTableOptArbC(nullptr, mode, a, false, "/nonexistent/essai.ini");
}

TEST(FenetresFeuille, AbandonEtRetourParLeDialogue) {
    essais_qt::Application();
    essais_qt::SonsEnregistres sons;
    Fenetre w;
    // The dialog: upper case letters and digits, anything else refused with a sound; Escape cancels.
    EXPECT_EQ(Dialogue(0, &w.f.a, "a1%"), "A1");
    EXPECT_EQ(sons.joues.size(), 1u);
    EXPECT_EQ(Dialogue(0, &w.f.a, ""), "");

    struct Cas {
        bool abandon;
        const char* touches;
        const char* message;  // "" none
    } cas[] = {
        {true, "9", "NUMÉRO de table INCONNU, recommencez !"},
        {true, "2", ""},
        {true, "2", "La TABLE est DÉJÀ VIDE !"},
        {false, "1", "La TABLE est DÉJÀ OCCUPÉE !"},
        {false, "2", ""},
        {true, "1", ""},
        {true, "2", ""},
        {true, "3", ""},
        {true, "4", ""},
        {true, "5", "Vous devez laisser AU MOINS UNE TABLE !"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.abandon ? "abandon " : "retour ") + c.touches);
        w.f.services.messages.clear();
        w.f.services.table = Dialogue(c.abandon ? 0 : 1, &w.f.a, c.touches);
        if (c.abandon) AbandonneClick(w.f.a, w.feuille);
        else RetourClick(w.f.a, w.feuille);
        EXPECT_EQ(w.f.services.DernierMessage(), c.message);
    }
    EXPECT_EQ(w.f.a.PremiereTableEnJeu(), 4);
    EXPECT_FALSE(EstHorsJeu(w.f.Code(4, 0)));
    EXPECT_TRUE(EstHorsJeu(w.f.Code(1, 0)));
}

}  // namespace
