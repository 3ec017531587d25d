// The sheet, the decision bar and the cumulative grid through the real widgets (offscreen):
// typing moves through the tables and skips those out of play, a decision by key and by button
// gives one record, the grid shows a "-" claim as the top and a dispute in red.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <QLineEdit>
#include <QScrollBar>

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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feuille));
    f.a.SelectionneCellule(0, 11);
    feuille.DimensionneFeuille();
    feuille.Rafraichit();
    const Partie& p = *f.partie;
    auto vue = [&] { return std::pair{feuille.PremiereTable(), feuille.verticalScrollBar()->value()}; };
    // The last move in view: the rows scrolled, kept by the game.
    ASSERT_GT(feuille.verticalScrollBar()->value(), 0);
    EXPECT_EQ(p.ligneHautFeuille, 1 + feuille.verticalScrollBar()->value());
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
    EXPECT_EQ(f.a.tableCourante, 3);
    for (int c = 3; c < 3 + 3 * 2; ++c) EXPECT_TRUE(feuille.isColumnHidden(c)) << c;
    EXPECT_FALSE(feuille.isColumnHidden(3 + 3 * 2));
    // The first game again: its place again.
    *f.partie = autre;
    f.partie->colonneGaucheFeuille = 3 + 3 * gardee.first;
    f.partie->ligneHautFeuille = 1 + gardee.second;
    feuille.DimensionneFeuille();
    EXPECT_EQ(vue(), gardee);
    // A new game: the first table, at the top.
    ASSERT_TRUE(AppliqueParametres(*f.partie, f.reglages));
    feuille.DimensionneFeuille();
    EXPECT_EQ(vue(), std::pair(0, 0));
    EXPECT_FALSE(feuille.isColumnHidden(3));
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
    ZoneCumuls zone(g, info, w.panneau, w.feuille);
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
