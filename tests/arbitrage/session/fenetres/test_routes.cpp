// Every road that changes the game, followed by the same checks of the main window (offscreen):
// one move shown (board, ruler, list, Top=, sheet agree), nothing framed but a solution of the
// displayed move, the position labels on the current cell, the title and the status line of this
// game, the sheet's columns for the registered tables, the cumulative cells equal to their sum,
// the keys where the rule says. Each road starts from the same game: three tables, three moves
// played, table 1's points typed at the last move, the selection left on table 2.
//
// The roads: a restart (after a quit, after a kill), a draw abandoned, another game opened (by
// the file side, by its dialog, an empty one), the import of names, the cumulative grid (claims
// typed, closed by Escape or by a layout), the zoom, the window made lower, the wheel, Down and
// points on an older move of a long game, a new game (same tables, new players, or given up at its
// type or its name), an earlier move
// modified (Ctrl+F4, Ctrl+F5), the registration closed, a draw and its choice (typed, clicked,
// automatic, rejected, the choice closed), the tops of tops, a point deleted, the permutation and
// the resets, the abandon and return of a player, the results export, the negative display.
#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/invariants_routes.h"
#include "tests/arbitrage/session/fenetres/parcours_reel.h"
#include "tests/plateforme/qt/textes_coupes.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include <fstream>
#include <functional>

#include "arbitrage/session/fenetres/arbitre_affichage.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "arbitrage/modele/sac.h"
#include "arbitrage/session/fenetres/listes.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/fichiers/modification.h"
#include "arbitrage/fichiers/fenetres/liste_parties.h"
#include "arbitrage/joueurs/fenetres/import_noms.h"
#include "plateforme/cp1252.h"

namespace {

using namespace essais_zozodurad;
using essais_zozodurad_reel::EcritPartieDepart;
using essais_zozodurad_reel::TextesBarres;
using essais_zozodurad::Touche;

class Routes : public ::testing::Test {
protected:
    void SetUp() override {
        if (!d.Pret()) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini");
        std::filesystem::create_directories(d / "Parties");
        EcritPartieDepart(d, kPartieEssai, TypePartie::Club, 3);
        ASSERT_NO_FATAL_FAILURE(Lance());
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(JoueUnCoup(S()));
        F().DonneClavier();
        ASSERT_EQ(Focus(), Feuille()) << (Focus() ? Focus()->objectName().toStdString() : "aucun") << " coup "
                                       << int(P().coupCourant) << " tables " << P().nbTables << " actif "
                                       << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "aucune")
                                       << " liste " << A().modeListe << " active " << Feuille()->isEnabled();
        ASSERT_EQ(A().tableCourante, 0);
        top_ = P().coups[2].solution.score;
        Tape(std::to_string(top_));  // the top's points: kept, the selection on table 2
        ASSERT_EQ(P().tables[0].points[2], top_);
        ASSERT_EQ(A().tableCourante, 1);
    }
    void TearDown() override { l.reset(); }

    void Lance() {
        l = std::make_unique<Lancement>(d, false);
        ASSERT_EQ(l->Demarre(), 0);
        l->Fenetre().AutoSave().stop();
        AccesSession::ParametresDe(S()).FixeNomArbitre("Arbitre");  // the referee known: no identification first
        F().show();
        // The windows built after the first frame (the chronometer shows itself), then the main
        // window active, as the referee leaves it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return F().Annexes().KronoConstruit() != nullptr; }, 30000));
        Attend();
        F().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&F(), 30000));
        Attend();
    }
    // The program stopped and started again in its folder: closed as the referee quits
    // (`ferme`), or killed after its last autosave.
    void Relance(bool ferme) {
        pointsAvant_ = PointsDe(P());
        if (ferme) S().Ferme();
        else S().AutoSave();
        l.reset();
        ASSERT_NO_FATAL_FAILURE(Lance());
    }
    // The main window active again once the windows of a road are closed, as the window manager
    // gives it back.
    void RevientALaFenetre() {
        F().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&F(), 30000));
        Attend();
    }
    static void Attend() {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    TArbitre& F() { return l->Fenetre(); }
    SessionArbitrage& S() { return l->Session(); }
    const Partie& P() { return S().PartieEnCours(); }
    Arbitrage& A() { return *S().Regles(); }
    zozodurad::Feuille* Feuille() { return F().FeuilleScores(); }
    QListWidget* Liste() { return F().findChild<QListWidget*>("ArbList"); }

    // The checks after every road.
    void Invariants(const std::string& route, const PointsDesTables* pointsAvant = nullptr) {
        Attend();
        VerifieInvariants(F(), S(), route, pointsAvant);
    }
    // A menu command by its action, as its key does.
    void Commande(const char* nom) {
        QAction* a = F().findChild<QAction*>(nom);
        ASSERT_NE(a, nullptr) << nom;
        a->trigger();
        Attend();
    }
    // A game of `tables` tables and no move, saved under `nom`.
    void EcritPartieVide(const std::string& nom, int tables) {
        Partie v;
        ASSERT_TRUE(AppliqueParametres(v, parametres::ParametresParDefaut()));
        v.regles.type = TypePartie::Club;
        v.nbTables = v.nbInscrits = tables;
        ASSERT_EQ(v.EcritFichier((d / nom).c_str()), 0);
    }
    // The file side's open, as the open dialog runs it once a game is chosen.
    void Ouvre(const std::string& nom) {
        S().Fichiers().cheminPartie = nom;
        S().Fichiers().ChargeDernierePartie();
        F().DonneClavier();
        Attend();
    }

    DossierProgramme d{true, 0};
    essais_qt::MessagesEnregistres messages;
    std::unique_ptr<Lancement> l;
    int32_t top_ = 0;
    PointsDesTables pointsAvant_;  // every table's points before the last restart
};

TEST_F(Routes, Depart) { Invariants("départ"); }

// Quit mid-entry, started again: the sheet on the table left, the keys on it, the points typed
// next go to that table.
TEST_F(Routes, RelanceEnCoursDeSaisie) {
    ASSERT_NO_FATAL_FAILURE(Relance(true));
    Invariants("relance", &pointsAvant_);
    EXPECT_EQ(A().tableCourante, 1) << "la feuille n'est pas sur la table laissée";
    EXPECT_EQ(P().coupAffiche, 2);
    Tape(std::to_string(top_));
    Touche(Qt::Key_Return);
    EXPECT_EQ(P().tables[1].points[2], top_) << "les points tapés sont perdus";
    EXPECT_EQ(P().tables[0].points[2], top_) << "les points de la table 1 sont remplacés";
    Invariants("relance, points tapés");
}

// Killed after the autosave that follows a typed point: the point is in the file.
TEST_F(Routes, RelanceApresArretBrutal) {
    ASSERT_NO_FATAL_FAILURE(Relance(false));
    EXPECT_EQ(P().tables[0].points[2], top_) << "le point tapé n'a pas été sauvegardé";
    Invariants("relance après arrêt brutal", &pointsAvant_);
}

// F4 while points are typed, the draw abandoned by Escape: the screen on the displayed move,
// the keys on the sheet.
TEST_F(Routes, TirageAbandonne) {
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [](QWidget* w) {
        ASSERT_TRUE(Active(w));
        Touche(Qt::Key_Escape);
    });
    Commande("TirLettre");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ouverte<TSac>() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    EXPECT_FALSE(P().coups[3].tire);
    Invariants("tirage abandonné");
    // The next points typed go to the table.
    Tape(std::to_string(top_));
    Touche(Qt::Key_Return);
    EXPECT_EQ(P().tables[1].points[2], top_) << "les touches après l'abandon sont perdues";
}

// Another game opened: nothing of this one stays in sight, the opened game at its move.
TEST_F(Routes, OuvertureAutrePartie) {
    // The same game saved at its second move, then a move more here.
    ASSERT_TRUE(S().Sauve());
    std::filesystem::copy_file(d / kPartieEssai, d / "Parties/Autre.CLP");
    ASSERT_TRUE(JoueUnCoup(S()));
    F().DonneClavier();
    Invariants("un coup de plus");
    Ouvre("Parties/Autre.CLP");
    EXPECT_EQ(P().coupCourant, 3);
    EXPECT_EQ(P().coupAffiche, 2) << "la partie ouverte n'est pas montrée à son coup";
    Invariants("ouverture");
}

TEST_F(Routes, OuverturePartieVide) {
    EcritPartieVide("Parties/Vide.CLP", 0);
    Ouvre("Parties/Vide.CLP");
    EXPECT_EQ(P().nbTables, 0);
    EXPECT_FALSE(F().Plateau()->Encadre()) << "le mot de la partie précédente reste encadré";
    Invariants("ouverture d'une partie vide");
}

// A score clicked on the sheet, then "Ouvrir une ancienne partie" (Ctrl+O) on a game without
// players: its sheet on table 1, move 1, whose cell shows what the program shows there when it
// starts on that game, nothing of the score clicked before.
TEST_F(Routes, OuvertureParLeDialogueOublieLaCelluleCliquee) {
    EcritPartieVide("Parties/Vide.CLP", 0);
    zozodurad::Feuille* feuille = Feuille();
    const QRect cellule = feuille->visualRect(feuille->model()->index(3, 3));  // table 1, move 3
    QTest::mouseClick(feuille->viewport(), Qt::LeftButton, Qt::NoModifier, cellule.center());
    ASSERT_EQ(A().tableCourante, 0);
    ASSERT_EQ(A().texteCellule, std::to_string(top_));
    bool ouverte = false;
    QuandOuverte([] { return static_cast<QWidget*>(essais_qt::FenetreMontree<TOuvre>()); }, [&](QWidget* w) {
        ASSERT_TRUE(Active(w));
        auto* liste = w->findChild<QTreeWidget*>("ListOuvre");
        ASSERT_NE(liste, nullptr);
        ASSERT_EQ(liste->topLevelItemCount(), 1);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                          liste->visualItemRect(liste->topLevelItem(0)).center());
        Touche(Qt::Key_O, Qt::AltModifier);  // "&Ouvre la partie sélectionnée"
        ouverte = true;
    });
    Touche(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(ouverte);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    ASSERT_TRUE(S().Fichiers().cheminPartie.ends_with("Vide.CLP"));
    EXPECT_EQ(P().nbTables, 0);
    EXPECT_EQ(feuille->currentRow(), 1);
    EXPECT_EQ(feuille->currentColumn(), 3);
    Invariants("ouverture par le dialogue");
    auto image = [this] {
        zozodurad::Feuille* f = Feuille();
        return f->viewport()->grab(f->visualRect(f->model()->index(1, 3))).toImage();
    };
    const QImage ouverte1 = image();
    ASSERT_NO_FATAL_FAILURE(Relance(true));
    EXPECT_TRUE(ouverte1 == image()) << "la cellule garde les points cliqués dans la partie précédente";
}

// "Importer les noms de joueurs": a file of three names for tables 1, 2 and 4, the question
// answered OK, the tables chosen, "Importer les noms", "Fermer" twice. The sheet, the title and
// the status line follow the tables imported.
TEST_F(Routes, ImportDesNoms) {
    const std::string fichier = d / "tables.txt";
    {
        std::ofstream f(fichier, std::ios::binary);
        f << "1,JOUEUR Un\r\n2,JOUEUR Deux\r\n4,JOUEUR Quatre\r\n";
    }
    bool importe = false;
    QuandOuverte([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }, [&](QWidget* w) {
        auto* dialogue = static_cast<QFileDialog*>(w);
        QuandOuverte([] { return static_cast<QWidget*>(essais_qt::FenetreMontree<TImp>()); }, [&](QWidget* imp) {
            for (auto [nom, texte] : {std::pair{"EditPrem", "1"}, std::pair{"EditDer", "4"}}) {
                auto* e = imp->findChild<QLineEdit*>(nom);
                ASSERT_NE(e, nullptr) << nom;
                e->clear();
                QTest::keyClicks(e, texte);
            }
            Clic(imp->findChild<QPushButton*>("BEnreg"));
            if (auto* b = imp->findChild<QPushButton*>("BitBtn1"); b != nullptr && b->isVisible()) Clic(b);
            // The second "Fermer" (the window's own, or its close box while it is hidden).
            if (auto* b = imp->findChild<QPushButton*>("BFermer"); b != nullptr && b->isVisible()) Clic(b);
            else if (imp->isVisible()) imp->close();
            importe = true;
        });
        dialogue->selectFile(QString::fromStdString(fichier));
        QMetaObject::invokeMethod(dialogue, "accept");
    });
    Commande("ImportItem");
    ASSERT_TRUE(QTest::qWaitFor([&] { return importe && QApplication::activeModalWidget() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    EXPECT_EQ(P().nbTables, 4);
    EXPECT_TRUE(F().windowTitle().contains("3 joueurs")) << F().windowTitle().toStdString();
    Invariants("import des noms");
}

// The cumulative grid closed: the sheet back on the table it was on.
// The claims typed in the cumulative grid (table 2 the top by "-", table 3 a score), the grid
// closed by Escape: the sheet back on table 2, the claims in the game, which is marked changed, so
// that the autosave writes them and a program stopped then keeps them.
TEST_F(Routes, GrilleCumulsFermee) {
    ASSERT_TRUE(S().Sauve());
    ASSERT_FALSE(S().Fichiers().partieModifiee);
    Commande("CumulItem");
    Tape("-");
    Touche(Qt::Key_Right);
    Tape("812");
    Touche(Qt::Key_Escape);
    Attend();
    EXPECT_EQ(A().tableCourante, 1) << "la feuille reste sur la dernière colonne de la grille";
    EXPECT_EQ(P().tables[1].cumulReclame, 0);
    EXPECT_EQ(P().tables[2].cumulReclame, 812);
    Invariants("grille des cumuls fermée");
    EXPECT_TRUE(S().Fichiers().partieModifiee) << "les cumuls revendiqués ne seront pas enregistrés";
    ASSERT_NO_FATAL_FAILURE(Relance(false));
    EXPECT_EQ(P().tables[1].cumulReclame, 0);
    EXPECT_EQ(P().tables[2].cumulReclame, 812) << "le cumul revendiqué est perdu à l'arrêt du programme";
    Invariants("relance après les cumuls revendiqués");
}

// A layout while the cumulative grid is open (the window made smaller) closes the grid first:
// the decision bar, the menus and the keys come back, the sheet on the table it stood on.
TEST_F(Routes, GrilleCumulsFermeeParLaMiseEnPage) {
    Commande("CumulItem");
    auto* grille = F().findChild<zozodurad::GrilleCumul*>("GrilleCumul");
    ASSERT_TRUE(grille != nullptr && grille->isVisible());
    Touche(Qt::Key_Right);
    F().resize(F().width() - 80, F().height() - 40);
    Attend();
    EXPECT_FALSE(grille->isVisible()) << "la grille reste ouverte sur l'ancienne mise en page";
    EXPECT_FALSE(F().findChild<QWidget*>("PanelInfo")->isVisible());
    EXPECT_FALSE(A().grilleCumulAffichee);
    EXPECT_TRUE(F().findChild<QAction*>("ExportItem")->isEnabled()) << "les menus restent bloqués";
    EXPECT_EQ(A().tableCourante, 1);
    Invariants("grille des cumuls fermée par la mise en page");
}

TEST_F(Routes, Zoom) {
    Commande("ZoomItem");
    Invariants("zoom");
    Commande("ZoomItem");
    Invariants("zoom refermé");
}

// A game longer than the sheet holds (moves played until the sheet folds rows away), the keys on
// the sheet at table 1 of the last move.
class RoutesLonguePartie : public Routes {
protected:
    void Allonge() {
        zozodurad::Feuille* f = Feuille();
        const int tenues = f->viewport()->height() / f->rowHeight(0);
        ASSERT_GT(tenues, 4);
        while (P().coupCourant < tenues + 4) ASSERT_TRUE(JoueUnCoup(S())) << "coup " << P().coupCourant + 1;
        S().Signale(kChangeCellules);
        F().DonneClavier();
        Touche(Qt::Key_Home);
        Attend();
        ASSERT_EQ(P().coupAffiche, P().coupCourant - 1);
        ASSERT_GT(LignesPliees(*f), 0) << "the sheet holds every move: the test's game is too short";
        Invariants("longue partie");
    }
    // The wheel over the sheet's moves, `crans` notches away from the user (towards the user when
    // negative).
    void Molette(int crans) {
        zozodurad::Feuille* f = Feuille();
        const QPoint ici(f->columnViewportPosition(3) + 10, f->viewport()->height() / 2);
        QWheelEvent e(ici, f->viewport()->mapToGlobal(ici), {}, QPoint(0, 120 * crans), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(f->viewport(), &e);
        Attend();
    }
    // The labels beside the current cell, whatever else the window shows (the cumulative grid).
    void Reperes(const std::string& route) {
        SCOPED_TRACE(route);
        Attend();
        auto* numCoup = F().findChild<QLabel*>("StaticNumCoup");
        auto* numTable = F().findChild<QLabel*>("StaticNumTable");
        ASSERT_TRUE(numCoup != nullptr && numTable != nullptr);
        VerifieReperes(*Feuille(), *numCoup, *numTable, P().coupAffiche + 1, 3 + 3 * A().tableCourante);
    }
};

// The wheel turned up until the current row is out of view below the rows shown, then down to
// the last row: the move label stays in the sheet's view, at the bottom edge while its row is out
// of view, then on its row again.
TEST_F(RoutesLonguePartie, MoletteLaLigneCouranteHorsDeVue) {
    ASSERT_NO_FATAL_FAILURE(Allonge());
    const int courante = Feuille()->currentRow();
    Molette(2);
    ASSERT_GT(Feuille()->rowViewportPosition(courante) + Feuille()->rowHeight(courante), Feuille()->viewport()->height())
        << "the current row is still in view";
    Invariants("molette vers le haut");
    Molette(20);
    ASSERT_EQ(LignesPliees(*Feuille()), 0);
    Invariants("molette tout en haut");
    Molette(-20);
    Invariants("molette tout en bas");
}

// Up to the first move, then Down: once the selection comes to the second-last row shown, each
// Down folds one more row away, so that two rows stay in view under it until the last row shows;
// Down on the last move played folds nothing past the last row at the bottom.
TEST_F(RoutesLonguePartie, FlecheBasAuBordDesLignesMontrees) {
    ASSERT_NO_FATAL_FAILURE(Allonge());
    zozodurad::Feuille* f = Feuille();
    const int dernier = P().coupAffiche;
    for (int i = 0; i < dernier; ++i) Touche(Qt::Key_Up);
    ASSERT_EQ(P().coupAffiche, 0);
    ASSERT_EQ(LignesPliees(*f), 0);
    const int n = f->viewport()->height() / f->rowHeight(0) - 1;  // move rows wholly shown
    for (int coup = 1; coup <= dernier; ++coup) {
        Touche(Qt::Key_Down);
        ASSERT_EQ(P().coupAffiche, coup);
        const int ligne = coup + 1;
        const int attendu = std::min(std::max(0, ligne - (n - 2)), f->rowCount() - (n + 1));
        EXPECT_EQ(LignesPliees(*f), attendu) << "Down to row " << ligne << " (" << n << " rows shown)";
        EXPECT_EQ(P().ligneHautFeuille, 1 + LignesPliees(*f));
    }
    Invariants("flèche bas jusqu'au dernier coup");
    // The row of the move to play shows under the last move played.
    const int aJouer = f->rowCount() - 1;
    EXPECT_LE(f->rowViewportPosition(aJouer) + f->rowHeight(aJouer), f->viewport()->height())
        << "the row of the move to play is out of view";
}

// The game over, points typed on an older move whose row is the second-last shown: the selection
// goes on to the next table and one more row is folded away, as after Down.
TEST_F(RoutesLonguePartie, SaisieSurUnAncienCoupDUnePartieFinie) {
    ASSERT_NO_FATAL_FAILURE(Allonge());
    AccesSession::PartieDe(S()).finPartie = 1;
    S().Signale(kChangeCellules | kChangeTitre | kChangeMenus);
    Attend();
    zozodurad::Feuille* f = Feuille();
    const int n = f->viewport()->height() / f->rowHeight(0) - 1;  // move rows wholly shown
    const int pli = LignesPliees(*f);
    while (f->currentRow() > pli + n - 1) Touche(Qt::Key_Up);
    ASSERT_EQ(f->currentRow(), pli + n - 1);
    ASSERT_EQ(LignesPliees(*f), pli);
    const int m = P().coupAffiche;
    ASSERT_LT(m, P().coupCourant - 1);
    Tape(std::to_string(P().coups[m].solution.score));
    ASSERT_EQ(P().tables[0].points[m], P().coups[m].solution.score);
    ASSERT_EQ(A().tableCourante, 1);
    EXPECT_EQ(LignesPliees(*f), pli + 1) << "the rows after the selection stay out of view";
    Invariants("points d'un ancien coup d'une partie finie");
}

// The cumulative grid opened from its menu while the current row stands at the bottom of the
// sheet: the grid stands in the keypad's row and its panel over the decision bar, so that the
// sheet keeps its height, its rows folded away and the current row with its label in view; the
// place the game keeps for the sheet is not touched, nor is the game marked changed. Closed by
// Escape, the same; the sheet on the table it stood on.
TEST_F(RoutesLonguePartie, GrilleDesCumulsSurLaLigneDuBas) {
    ASSERT_NO_FATAL_FAILURE(Allonge());
    zozodurad::Feuille* f = Feuille();
    const int courante = f->currentRow();
    ASSERT_GT(f->rowViewportPosition(courante) + 2 * f->rowHeight(courante), f->viewport()->height())
        << "the current row is not at the bottom of the sheet";
    ASSERT_TRUE(S().Sauve());
    const QRect cadre = f->geometry();
    const int pli = LignesPliees(*f);
    const int32_t ligneHaut = P().ligneHautFeuille;
    Commande("CumulItem");
    auto* grille = F().findChild<zozodurad::GrilleCumul*>("GrilleCumul");
    ASSERT_TRUE(grille != nullptr && grille->isVisible());
    Attend();
    EXPECT_EQ(f->geometry(), cadre) << "the grid took rows of the sheet";
    EXPECT_EQ(LignesPliees(*f), pli) << "the grid folded the sheet's rows";
    EXPECT_EQ(P().ligneHautFeuille, ligneHaut) << "the grid moved the sheet's place kept by the game";
    EXPECT_LE(f->rowViewportPosition(courante) + f->rowHeight(courante), f->viewport()->height())
        << "the current row went out of view under the grid";
    // The grid's first column over the first table's points, the panel wholly on screen over
    // the decision bar's place, its texts whole.
    auto* info = F().findChild<QWidget*>("PanelInfo");
    ASSERT_TRUE(info != nullptr && info->isVisible());
    EXPECT_EQ(grille->viewport()->mapToGlobal(QPoint(grille->columnViewportPosition(0), 0)).x(),
              f->viewport()->mapToGlobal(QPoint(f->columnViewportPosition(3), 0)).x());
    const QRect infoDansCentre(info->mapTo(F().centralWidget(), QPoint(0, 0)), info->size());
    EXPECT_TRUE(F().centralWidget()->rect().contains(infoDansCentre));
    EXPECT_FALSE(infoDansCentre.intersects(QRect(f->mapTo(F().centralWidget(), QPoint(0, 0)), f->size())))
        << "the panel hides the sheet";
    EXPECT_TRUE(essais_qt::TextesCoupes(info).isEmpty()) << essais_qt::TextesCoupes(info).join(" | ").toStdString();
    Capture(&F(), "routes_grille_cumuls_ouverte");
    Reperes("grille des cumuls ouverte");
    Touche(Qt::Key_Escape);
    Attend();
    ASSERT_FALSE(grille->isVisible());
    EXPECT_EQ(f->geometry(), cadre);
    EXPECT_EQ(LignesPliees(*f), pli);
    EXPECT_EQ(P().ligneHautFeuille, ligneHaut);
    EXPECT_FALSE(S().Fichiers().partieModifiee) << "the grid opened and closed marked the game changed";
    Invariants("grille des cumuls fermée");
}

// The main window made lower (a layout) while the current row stands at the bottom of the sheet:
// one more row folded away for each row the sheet loses, so that the current row and its label stay
// in view; its height back, the sheet keeps the game's place (no empty rows under the last one).
TEST_F(RoutesLonguePartie, FenetreMoinsHauteGardeLaLigneCouranteEnVue) {
    ASSERT_NO_FATAL_FAILURE(Allonge());
    zozodurad::Feuille* f = Feuille();
    const int courante = f->currentRow();
    auto bas = [&] { return f->rowViewportPosition(courante) + f->rowHeight(courante); };
    ASSERT_LE(bas(), f->viewport()->height());
    ASSERT_GT(bas() + 2 * f->rowHeight(courante), f->viewport()->height()) << "the current row is not at the bottom of the sheet";
    const QSize taille = F().size();
    const int hauteur = f->viewport()->height();
    F().resize(taille.width(), std::max(F().minimumHeight(), taille.height() - 4 * f->rowHeight(0)));
    Attend();
    ASSERT_LT(f->viewport()->height(), hauteur - f->rowHeight(0)) << "the sheet kept its height";
    EXPECT_LE(bas(), f->viewport()->height()) << "the current row went out of view under the sheet's bottom";
    Invariants("fenêtre moins haute");
    F().resize(taille);
    Attend();
    EXPECT_LE(bas(), f->viewport()->height());
    Invariants("fenêtre à sa hauteur");
}

// A new game (Ctrl+D) from the first move and table, their row folded away by the wheel: the
// game put away keeps its sheet on column 3, row 1, as the next opening shows it.
TEST_F(RoutesLonguePartie, NouvellePartieRangeLaFeuilleEnHaut) {
    ASSERT_NO_FATAL_FAILURE(Allonge());
    for (int i = P().coupAffiche; i > 0; --i) Touche(Qt::Key_Up);
    ASSERT_EQ(P().coupAffiche, 0);
    ASSERT_EQ(A().tableCourante, 0);
    Molette(-2);
    ASSERT_GT(LignesPliees(*Feuille()), 0);
    std::vector<std::string> fenetres;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        RepondNouvellePartie(w, "Nouvelle", &fenetres, [](QWidget* inscription) { inscription->close(); });
    });
    Touche(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    ASSERT_NE(S().Fichiers().cheminPartie.find("Nouvelle"), std::string::npos) << S().Fichiers().cheminPartie;
    Partie rangee;
    ASSERT_EQ(rangee.LitFichier((d / kPartieEssai).c_str()), kPartieLue);
    EXPECT_EQ(rangee.ligneHautFeuille, 1) << "la partie rangée garde des lignes repliées";
    EXPECT_EQ(rangee.colonneGaucheFeuille, 3);
    EXPECT_EQ(rangee.tableFeuille, 0);
    Invariants("nouvelle partie");
}

// A new game from the game in progress, by Ctrl+D or the toolbar's "Débuter": the question
// answered OK, the club type with the same tables, the game's name typed, the registration
// closed by its close box.
struct CasNouvellePartie {
    const char* route;
    bool parLaTouche;   // Ctrl+D typed, else the toolbar's "Débuter"
};

class RoutesNouvellePartie : public Routes, public ::testing::WithParamInterface<CasNouvellePartie> {};
// The cases' names in the test list (letters only, the same from one build to the next).
std::string NomNouvellePartie(const ::testing::TestParamInfo<CasNouvellePartie>& c) {
    return c.param.parLaTouche ? "CtrlD" : "Debuter";
}

TEST_P(RoutesNouvellePartie, EcranDeLaNouvellePartie) {
    const CasNouvellePartie& c = GetParam();
    std::vector<std::string> fenetres;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        RepondNouvellePartie(w, "Nouvelle", &fenetres, [](QWidget* inscription) { inscription->close(); });
    });
    if (c.parLaTouche) {
        Touche(Qt::Key_D, Qt::ControlModifier);
    } else {
        Commande("TBDebut");
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    ASSERT_EQ(fenetres.size(), 3u);
    EXPECT_EQ(fenetres[2], "SaisiT");
    EXPECT_EQ(P().coupCourant, 0);
    EXPECT_EQ(P().nbTables, 3);
    EXPECT_NE(S().Fichiers().cheminPartie.find("Nouvelle"), std::string::npos) << S().Fichiers().cheminPartie;
    EXPECT_FALSE(F().Plateau()->Encadre()) << "le mot de la partie précédente reste encadré";
    Invariants(c.route);
}

INSTANTIATE_TEST_SUITE_P(Routes, RoutesNouvellePartie,
                         ::testing::Values(CasNouvellePartie{"Ctrl+D", true},
                                           CasNouvellePartie{"Débuter", false}),
                         NomNouvellePartie);

// A new game begun from the game in progress (Ctrl+D, the question answered OK) and given up: its
// type's dialog closed by Escape, or the club type chosen and the name's dialog closed by Escape.
// The game goes on where the referee left it: the board and the sheet on move 3, table 2; the
// points typed next go there, and a restart finds them and the sheet's place again.
struct CasNouvellePartieAbandonnee {
    const char* route;
    bool typeChoisi;  // the type chosen, the name's dialog closed; else the type's dialog closed
};

class RoutesNouvellePartieAbandonnee : public Routes, public ::testing::WithParamInterface<CasNouvellePartieAbandonnee> {};
std::string NomNouvellePartieAbandonnee(const ::testing::TestParamInfo<CasNouvellePartieAbandonnee>& c) {
    return c.param.typeChoisi ? "NomRefuse" : "TypeRefuse";
}

TEST_P(RoutesNouvellePartieAbandonnee, LaSaisieRestePlacee) {
    const CasNouvellePartieAbandonnee& c = GetParam();
    const std::string chemin = S().Fichiers().cheminPartie;
    std::vector<std::string> fenetres;
    std::function<void(QWidget*)> repond = [&](QWidget* w) {
        ASSERT_TRUE(Active(w));
        fenetres.push_back(w->objectName().toStdString());
        if (w->objectName() == "TPartie" && c.typeChoisi) {
            Clic(w->findChild<QRadioButton*>("RBClub"));
            Clic(w->findChild<QRadioButton*>("RBMeme"));
            QuandOuverte([] { return QApplication::activeModalWidget(); }, repond);
            Clic(w->findChild<QPushButton*>("BFType"));
            return;
        }
        Touche(Qt::Key_Escape);
        if (w->isVisible()) w->close();  // its close box
    };
    QuandOuverte([] { return QApplication::activeModalWidget(); }, repond);
    Touche(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    ASSERT_EQ(fenetres.back(), c.typeChoisi ? "SaveDialogParties" : "TPartie");
    EXPECT_EQ(S().Fichiers().cheminPartie, chemin);
    EXPECT_EQ(P().coupCourant, 3);
    EXPECT_EQ(P().coupAffiche, 2) << "la partie reprise n'est plus montrée au coup laissé";
    EXPECT_EQ(A().tableCourante, 1) << "la feuille n'est plus sur la table laissée";
    Invariants(c.route);
    Tape(std::to_string(top_));
    Touche(Qt::Key_Return);
    EXPECT_EQ(P().tables[1].points[2], top_) << "les points tapés ne vont pas à la table laissée";
    EXPECT_EQ(P().tables[0].points[0], -1) << "les points tapés vont au premier coup de la table 1";
    Invariants(std::string(c.route) + ", points tapés");
    ASSERT_NO_FATAL_FAILURE(Relance(false));
    EXPECT_EQ(P().coupAffiche, 2);
    EXPECT_EQ(A().tableCourante, 2) << "la feuille n'est pas sur la table laissée";
    Invariants(std::string(c.route) + ", relance", &pointsAvant_);
}

INSTANTIATE_TEST_SUITE_P(Routes, RoutesNouvellePartieAbandonnee,
                         ::testing::Values(CasNouvellePartieAbandonnee{"nouvelle partie, type refusé", false},
                                           CasNouvellePartieAbandonnee{"nouvelle partie, nom refusé", true}),
                         NomNouvellePartieAbandonnee);

// A new game with NEW players, as a referee starts one: Ctrl+D, the club type and "Vous arbitrez
// de NOUVEAUX joueurs", the game's name, the assisted entry; on the registration form the
// referee's name changed (a click on it, a name typed and taken by Enter), three players' names
// typed each taken by Enter, the form closed by Escape. The sheet, the title and the status line
// are the new game's: its three tables, no trace of the previous game's.
TEST_F(Routes, NouvellePartieNouveauxJoueurs) {
    {
        std::ofstream f(d / "Fédé/Joueurs.csv", std::ios::binary | std::ios::trunc);
        f << "NOM;PRENOM;LICENCE;X;SERIE;CLUB;S;FEDE\r\n"
             "BRUN;Bob;2000001;;5A;A10;F;FR\r\nCARON;Cid;2000002;;5A;A10;F;FR\r\n"
             "DUPONT;Dan;2000003;;5A;A10;F;FR\r\nEVRARD;Eve;2000004;;5A;A10;F;FR\r\n";
    }
    ASSERT_NO_FATAL_FAILURE(Relance(true));  // the players file is read at start
    std::vector<std::string> fenetres;
    bool inscrits = false;
    auto inscription = [&](QWidget* w) {
        ASSERT_EQ(w->objectName(), "SaisiT");
        // The referee's name: a click on it, the name typed over it, Enter.
        Clic(w->findChild<QWidget*>("TArbitre"));
        auto* entree = w->findChild<QLineEdit*>("EditN");
        ASSERT_NE(entree, nullptr);
        ASSERT_EQ(Focus(), entree);
        entree->selectAll();
        Tape("brun");
        Touche(Qt::Key_Return);
        EXPECT_STREQ(P().nomArbitre, "BRUN Bob");
        // The players, each taken by Enter on the next free table.
        for (const char* nom : {"caron", "dupont", "evrard"}) {
            ASSERT_EQ(Focus(), entree) << nom;
            Tape(nom);
            Touche(Qt::Key_Return);
        }
        inscrits = true;
        Touche(Qt::Key_Escape);
        if (w->isVisible()) w->close();  // its close box
    };
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        RepondNouvellePartie(w, "Nouveaux", &fenetres, inscription, true);
    });
    Touche(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return inscrits && QApplication::activeModalWidget() == nullptr; }, 30000))
        << (fenetres.empty() ? "aucune" : fenetres.back());
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    EXPECT_EQ(fenetres.back(), "SaisiT");
    EXPECT_EQ(P().coupCourant, 0);
    EXPECT_EQ(P().nbInscrits, 3);
    EXPECT_STREQ(P().tables[0].nom, "CARON Cid");
    EXPECT_STREQ(P().tables[2].nom, "EVRARD Eve");
    EXPECT_NE(S().Fichiers().cheminPartie.find("Nouveaux"), std::string::npos) << S().Fichiers().cheminPartie;
    EXPECT_TRUE(F().windowTitle().contains("3 joueurs")) << F().windowTitle().toStdString();
    EXPECT_FALSE(F().Plateau()->Encadre()) << "le mot de la partie précédente reste encadré";
    Invariants("nouvelle partie, nouveaux joueurs");
}

// A move changed by its keys, as a referee does it: Ctrl+F4 (its rack) or Ctrl+F5 (its word), the
// move chosen by Up (the second) or left on the last, validated by Tab and Space, the question
// answered Yes (the modification of an earlier move confirmed, or the last move's points cleared);
// then the draw of that move again (the automatic draw kept) and its choice, or its choice again,
// the top played by Enter each time. The screen follows the game cut back, then the move played
// again, and the points typed next go to the sheet.
struct CasModif {
    const char* route;
    bool tirage;  // Ctrl+F4, else Ctrl+F5
    int haut;     // Up keys in the list: 0 the last move (the third), 1 the second
};

class RoutesModif : public Routes, public ::testing::WithParamInterface<CasModif> {};
std::string NomModif(const ::testing::TestParamInfo<CasModif>& c) {
    return std::string(c.param.tirage ? "CtrlF4" : "CtrlF5") + (c.param.haut > 0 ? "CoupPrecedent" : "DernierCoup");
}

TEST_P(RoutesModif, CoupModifie) {
    const CasModif& c = GetParam();
    const int k = 3 - c.haut;  // the move changed, 1-based
    messages.reponses = {QMessageBox::Yes};
    bool choisi = false;
    // The choice window of the move again: its top played by Enter.
    auto choix = [&choisi] {
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&choisi](QWidget* w) {
            ASSERT_TRUE(Active(w));
            Touche(Qt::Key_Return);
            choisi = true;
        });
    };
    bool modifie = false;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        ASSERT_TRUE(Active(w));
        ASSERT_EQ(w->objectName(), "Modif");
        for (int i = 0; i < c.haut; ++i) Touche(Qt::Key_Up);
        Touche(Qt::Key_Tab);
        ASSERT_EQ(Focus(), w->findChild<QPushButton*>("BValide"));
        EXPECT_EQ(Focus()->property("text").toString().toStdString(),
                  (c.tirage ? "Modifie le tirage n° " : "Modifie le choix n° ") + std::to_string(k))
            << "le coup validé n'est pas celui choisi par les flèches";
        if (c.tirage) {
            // F4 on the move cut back: the draw window, the automatic draw kept.
            QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [](QWidget* sac) {
                ASSERT_TRUE(Active(sac));
                Touche(Qt::Key_Return);
                if (Ouverte<TSac>() != nullptr) Touche(Qt::Key_Return);
            });
        } else {
            choix();
        }
        modifie = true;
        Touche(Qt::Key_Space);
    });
    Touche(c.tirage ? Qt::Key_F4 : Qt::Key_F5, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return modifie && QApplication::activeModalWidget() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    ASSERT_FALSE(messages.Textes().empty());
    if (c.haut > 0) {
        EXPECT_EQ(messages.Textes()[0].toStdString(), zozodurad::fichiers::kQuestionModif);
    } else {
        EXPECT_EQ(P().tables[0].points[2], -1) << "les points du coup modifié restent";
    }
    if (c.tirage) {
        EXPECT_EQ(P().coupCourant, k - 1);
        EXPECT_TRUE(P().coups[k - 1].tire);
        Invariants(std::string(c.route) + ", tiré à nouveau");
        choix();
        Touche(Qt::Key_F5);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return choisi && QApplication::activeModalWidget() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    EXPECT_EQ(P().coupCourant, k);
    EXPECT_EQ(P().coupAffiche, k - 1);
    Invariants(std::string(c.route) + ", rejoué");
    // The points of the move played again typed at once.
    const int32_t top = P().coups[k - 1].solution.score;
    Tape(std::to_string(top));
    Touche(Qt::Key_Return);
    EXPECT_EQ(P().tables[A().tableCourante == 0 ? 0 : A().tableCourante - 1].points[k - 1], top)
        << "les touches après la modification sont perdues";
    Invariants(std::string(c.route) + ", points tapés");
}

INSTANTIATE_TEST_SUITE_P(Routes, RoutesModif,
                         ::testing::Values(CasModif{"Ctrl+F4, coup précédent", true, 1},
                                           CasModif{"Ctrl+F5, coup précédent", false, 1},
                                           CasModif{"Ctrl+F4, dernier coup", true, 0},
                                           CasModif{"Ctrl+F5, dernier coup", false, 0}),
                         NomModif);

// The registration window opened by Ctrl+I and closed by Escape: the sheet, the title and the
// status line as before, the keys back on the sheet.
TEST_F(Routes, InscriptionsFermees) {
    std::vector<std::string> fenetres;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        ASSERT_TRUE(Active(w));
        fenetres.push_back(w->objectName().toStdString());
        Touche(Qt::Key_Escape);
        if (w->isVisible()) w->close();  // its close box
    });
    Touche(Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenetres.empty() && QApplication::activeModalWidget() == nullptr; }, 30000))
        << (fenetres.empty() ? "aucune" : fenetres.back()) << " "
        << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName().toStdString() : "");
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    EXPECT_EQ(P().nbTables, 3);
    EXPECT_EQ(A().tableCourante, 1) << "la feuille n'est plus sur la table laissée";
    Invariants("inscriptions fermées");
}

// The draw of the next move, by each of its roads, then its choice: the screen on the move drawn,
// then on the move played (or back on the displayed move when the choice is closed).
enum class Saisie { Tapee, Cliquee, Automatique, Rejetee };
struct CasTirage {
    const char* route;
    Saisie saisie;
    bool joue;  // the top played in the choice window (Enter), else the window closed (Escape)
};

class RoutesTirage : public Routes, public ::testing::WithParamInterface<CasTirage> {};
std::string NomTirage(const ::testing::TestParamInfo<CasTirage>& c) {
    static const char* const kNomsCas[] = {"Tape", "Clique", "Automatique", "Rejete", "ChoixFermeSansJouer"};
    return kNomsCas[c.index];
}

TEST_P(RoutesTirage, TirageEtChoix) {
    const CasTirage& c = GetParam();
    const int coup = P().coupCourant;
    bool tire = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
        ASSERT_TRUE(Active(w));
        TFrSac* fr = Ouverte<TSac>()->Frame();
        if (c.saisie == Saisie::Rejetee) Tape("-");  // the whole rack back in the bag
        // A rack the check keeps (vowels and consonants both), with the kept letters: each slot
        // the kind the rack lacks most, a letter still in the bag.
        const Chevalet& ch = S().SacDuJeu().chevalet;
        const std::string gardees = c.saisie == Saisie::Rejetee ? "" : std::string(ch.lettres, size_t(ch.nbGardees));
        auto voyelle = [](char x) { return std::strchr("AEIOUY", x) != nullptr; };
        int voyelles = int(std::count_if(gardees.begin(), gardees.end(), voyelle));
        int consonnes = int(gardees.size()) - voyelles;
        std::vector<int> dansSac(kNbLettres);
        for (int i = 0; i < kNbLettres; ++i) dansSac[size_t(i)] = P().lettres[i].dansSac;
        auto suivante = [&]() -> char {
            const char* ordre = voyelles <= consonnes ? "EAIOU" : "SRTNLCDMP";
            for (const char* x = ordre; *x != 0; ++x)
                if (dansSac[size_t(IndexLettre(*x))] > 0) {
                    --dansSac[size_t(IndexLettre(*x))];
                    (voyelle(*x) ? voyelles : consonnes) += 1;
                    return *x;
                }
            return 0;
        };
        auto prend = [&](const std::function<void()>& geste) {
            const int avant = fr->NbTapees();
            geste();
            return fr->NbTapees() > avant;
        };
        if (c.saisie == Saisie::Tapee || c.saisie == Saisie::Cliquee) {
            for (char lettre = suivante(); lettre != 0; lettre = suivante()) {
                bool pris = false;
                if (c.saisie == Saisie::Tapee) {
                    pris = prend([&] { Tape(std::string(1, lettre)); });
                } else {
                    // The bag's tile of that letter, found by its hint.
                    const QString bulle = QString("Prend un %1 ").arg(QChar(lettre));
                    for (int i = 0; i < kJetonsMaxSac && !pris; ++i) {
                        JetonSac* j = fr->Jeton(i);
                        if (j == nullptr || !j->isVisible() || j->Pris() || j->toolTip() != bulle) continue;
                        pris = prend([&] { Clic(j); });
                    }
                }
                if (!pris) break;  // the rack is full
            }
        }
        Touche(Qt::Key_Return);  // typed: kept; nothing typed: the automatic draw
        if (Ouverte<TSac>() != nullptr) Touche(Qt::Key_Return);  // kept
        if (Ouverte<TSac>() != nullptr) {
            ADD_FAILURE() << "le tirage n'est pas gardé : " << fr->findChild<QLineEdit*>("SaisieTirage")->text().toStdString();
            Clic(w->findChild<QPushButton*>("BAbandonTire"));
        }
        tire = true;
    });
    Commande("TirLettre");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tire && Ouverte<TSac>() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    ASSERT_TRUE(P().coups[coup].tire) << c.route;
    if (c.saisie == Saisie::Rejetee) {
        EXPECT_NE(P().coups[coup].rejete, 0);
    }
    Invariants(std::string(c.route) + ", tiré");

    // The choice: the top played by Enter, or the window closed by Escape.
    bool choisi = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* w) {
        ASSERT_TRUE(Active(w));
        Touche(c.joue ? Qt::Key_Return : Qt::Key_Escape);
        choisi = true;
    });
    Commande("ChoixMot");
    ASSERT_TRUE(QTest::qWaitFor([&] { return choisi && Ouverte<TChoix>() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    EXPECT_EQ(P().coupCourant, c.joue ? coup + 1 : coup);
    Invariants(std::string(c.route) + (c.joue ? ", joué" : ", choix fermé"));
    if (!c.joue) return;
    // The points of the move just played typed at once for the table left.
    const int32_t top = P().coups[coup].solution.score;
    Tape(std::to_string(top));
    Touche(Qt::Key_Return);
    EXPECT_EQ(P().tables[A().tableCourante == 0 ? 0 : A().tableCourante - 1].points[coup], top)
        << "les touches après le coup joué sont perdues";
    Invariants(std::string(c.route) + ", points tapés");
}

INSTANTIATE_TEST_SUITE_P(Routes, RoutesTirage,
                         ::testing::Values(CasTirage{"tirage tapé", Saisie::Tapee, true},
                                           CasTirage{"tirage cliqué", Saisie::Cliquee, true},
                                           CasTirage{"tirage automatique", Saisie::Automatique, true},
                                           CasTirage{"tirage rejeté", Saisie::Rejetee, true},
                                           CasTirage{"choix fermé sans jouer", Saisie::Automatique, false}),
                         NomTirage);

// The draw abandoned by its button, while entries are missing and once they are all typed (the
// kept letters then stay off the screen: no search of them alone).
class RoutesAbandon : public Routes, public ::testing::WithParamInterface<bool> {};
std::string NomAbandon(const ::testing::TestParamInfo<bool>& c) { return c.param ? "ToutSaisi" : "SaisiesManquantes"; }

TEST_P(RoutesAbandon, TirageAbandonneParSonBouton) {
    const bool complet = GetParam();
    bool abandonne = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
        ASSERT_TRUE(Active(w));
        Clic(w->findChild<QPushButton*>("BAbandonTire"));
        abandonne = true;
    });
    if (complet) {
        // Tables 2 and 3 typed: the last Enter may open the draw by itself.
        for (int t = 1; t < 3; ++t) {
            Tape(std::to_string(top_));
            Touche(Qt::Key_Return);
        }
        for (int t = 0; t < 3; ++t) ASSERT_EQ(P().tables[t].points[2], top_) << t;
    }
    if (!abandonne) Commande("TirLettre");
    ASSERT_TRUE(QTest::qWaitFor([&] { return abandonne && Ouverte<TSac>() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    EXPECT_FALSE(P().coups[3].tire);
    Invariants(complet ? "tirage abandonné, saisies complètes" : "tirage abandonné par son bouton");
    if (complet) {
        // Nothing left to type on move 3: F5 refuses, the points of a table taken back by hand.
        return;
    }
    Tape(std::to_string(top_));
    Touche(Qt::Key_Return);
    EXPECT_EQ(P().tables[1].points[2], top_) << "les touches après l'abandon sont perdues";
    Invariants("tirage abandonné, points tapés");
}

INSTANTIATE_TEST_SUITE_P(Routes, RoutesAbandon, ::testing::Bool(),
                         NomAbandon);

// The tops of tops of a drawn move, on the whole board with and without the remainder: the
// choice window closed, the screen back on the displayed move.
TEST_F(Routes, TopDesTops) {
    ASSERT_TRUE(TireUnCoup(S()));
    S().FinTirage();
    S().Signale(kChangeCoup | kChangeTitre | kChangeMenus);
    F().DonneClavier();
    Invariants("tiré pour les tops des tops");
    for (const char* nom : {"TopTopEA", "TopTopES"}) {
        bool ferme = false;
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* w) {
            ASSERT_TRUE(Active(w));
            Touche(Qt::Key_Escape);
            ferme = true;
        });
        Commande(nom);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ferme && Ouverte<TChoix>() == nullptr; }, 30000));
        ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
        Invariants(nom);
    }
}

// The sheet's commands that take entries back or move them: a point deleted (Delete on the cell),
// the reset of the current table and of the move (each asked and answered OK), the permutation
// of tables 1 and 2 (typed in its dialog).
TEST_F(Routes, EffacementRazEtPermutation) {
    // The point of table 1 deleted on its cell.
    Touche(Qt::Key_Left);
    ASSERT_EQ(A().tableCourante, 0);
    Touche(Qt::Key_Delete);
    EXPECT_EQ(P().tables[0].points[2], -1);
    Invariants("point effacé");
    Tape(std::to_string(top_));
    Touche(Qt::Key_Return);
    ASSERT_EQ(P().tables[0].points[2], top_);
    Invariants("point retapé");

    // The permutation of tables 1 and 2 by its dialog.
    const std::string nom1 = P().tables[0].nom;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget* w) {
        ASSERT_TRUE(Active(w));
        for (auto [champ, texte] : {std::pair{"Valeur1", "1"}, std::pair{"Valeur2", "2"}}) {
            auto* e = w->findChild<QLineEdit*>(champ);
            ASSERT_NE(e, nullptr) << champ;
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, texte);
        }
        Touche(Qt::Key_Return);
    });
    Commande("PermuteItem");
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    EXPECT_EQ(std::string(P().tables[1].nom), nom1) << "les tables ne sont pas permutées";
    Invariants("permutation");

    // The reset of the current table, then of the move.
    messages.reponses = {QMessageBox::Ok};
    const int table = A().tableCourante;
    Commande("PurgeJoueurItem");
    EXPECT_EQ(P().tables[table].points[2], -1);
    Invariants("R.A.Z. de la table");
    messages.reponses = {QMessageBox::Ok};
    Commande("PurgeCoupItem");
    for (int t = 0; t < 3; ++t) EXPECT_EQ(P().tables[t].points[2], -1) << t;
    Invariants("R.A.Z. du coup");
}

// "Abandon d'un joueur" then "Retour d'un joueur" (menu Joueurs), the table typed in their dialog:
// table 2, the current one, leaves (drawn out of play, the sheet goes on to table 3), then comes
// back.
TEST_F(Routes, AbandonEtRetourDUnJoueur) {
    auto tableTapee = [](const char* libelle) {
        QuandOuverte([] { return QApplication::activeModalWidget(); }, [libelle](QWidget* w) {
            ASSERT_TRUE(Active(w));
            auto* valeur = w->findChild<QLineEdit*>("Valeur");
            ASSERT_NE(valeur, nullptr);
            valeur->setFocus();
            Tape(libelle);
            Touche(Qt::Key_Return);
        });
    };
    ASSERT_EQ(A().tableCourante, 1);
    tableTapee("2");
    Commande("AbandonneItem");
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    EXPECT_GE(P().tables[1].decisions[0], zozodurad::kCoucheHorsJeu) << "la table 2 n'est pas sortie";
    EXPECT_EQ(A().tableCourante, 2);
    Invariants("abandon d'un joueur");
    tableTapee("2");
    Commande("RetourItem");
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    EXPECT_LT(P().tables[1].decisions[0], zozodurad::kCoucheHorsJeu) << "la table 2 n'est pas revenue";
    Invariants("retour d'un joueur");
}

// "Exporter les résultats dans un fichier": the command completes the move's entry and ranks the
// tables before it writes; the export window's "Enregistrer le fichier" clicked, the file's path
// typed in the save dialog.
TEST_F(Routes, ExportDesResultats) {
    const std::string chemin = d / "Export.TXT";
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&chemin](QWidget* w) {
        ASSERT_EQ(w->objectName(), "Exporte");
        ASSERT_TRUE(Active(w));
        QuandOuverte([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr ? QApplication::activeModalWidget() : nullptr; },
                     [&chemin](QWidget* dialogue) {
                         ASSERT_TRUE(Active(dialogue));
                         auto* champ = qobject_cast<QLineEdit*>(Focus());
                         ASSERT_NE(champ, nullptr);
                         champ->clear();
                         Tape(chemin);
                         Touche(Qt::Key_Return);
                     });
        Clic(w->findChild<QPushButton*>("BEnreg"));
    });
    Commande("ExportItem");
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    ASSERT_NO_FATAL_FAILURE(RevientALaFenetre());
    EXPECT_TRUE(std::filesystem::exists(chemin)) << "l'export n'est pas écrit";
    Invariants("export des résultats");
}

// Ctrl+N twice: the sheet in negative display, then back.
TEST_F(Routes, NegatifPositif) {
    Touche(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Feuille()->Negatif());
    Invariants("affichage négatif");
    Touche(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(Feuille()->Negatif());
    Invariants("affichage positif");
}

// An entry accepted marks the game changed: the autosave writes it.
TEST_F(Routes, SaisieMarqueLaPartieModifiee) {
    S().Sauve();
    EXPECT_FALSE(S().Fichiers().partieModifiee);
    Tape(std::to_string(top_));
    Touche(Qt::Key_Return);
    EXPECT_TRUE(S().Fichiers().partieModifiee);
    EXPECT_TRUE(S().AutoSave());
}


}  // namespace
