// Every road that changes the game, followed by the same checks of the main window (offscreen):
// one move shown (board, ruler, list, Top=, sheet agree), nothing framed but a solution of the
// displayed move, the position labels on the current cell, the title and the status line of this
// game, the sheet's columns for the registered tables, the cumulative cells equal to their sum,
// the keys where the rule says. Each road starts from the same game: three tables, three moves
// played, table 1's points typed at the last move, the selection left on table 2.
#include "tests/arbitrage/session/fenetres/invariants_routes.h"
#include "tests/arbitrage/session/fenetres/parcours_reel.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <fstream>

#include "arbitrage/session/fenetres/arbitre_affichage.h"
#include "arbitrage/session/fenetres/listes.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/feuille/fenetres/feuille.h"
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
        F().show();
        // The windows built after the first frame (the chronometer shows itself), then the main
        // window active, as the referee leaves it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return F().Annexes().KronoConstruit() != nullptr; }, 10000));
        Attend();
        F().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));
        Attend();
    }
    // The program stopped and started again in its folder: closed as the referee quits
    // (`ferme`), or killed after its last autosave.
    void Relance(bool ferme) {
        if (ferme) S().Ferme();
        else S().AutoSave();
        l.reset();
        ASSERT_NO_FATAL_FAILURE(Lance());
    }
    static void Attend() {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    TArbitre& F() { return l->Fenetre(); }
    SessionArbitrage& S() { return l->Session(); }
    Partie& P() { return *S().partie; }
    Arbitrage& A() { return *S().arbitrage; }
    zozodurad::Feuille* Feuille() { return F().FeuilleScores(); }
    QListWidget* Liste() { return F().findChild<QListWidget*>("ArbList"); }

    // The checks after every road.
    void Invariants(const std::string& route) {
        Attend();
        VerifieInvariants(F(), S(), route);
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
};

TEST_F(Routes, Depart) { Invariants("départ"); }

// Quit mid-entry, started again: the sheet on the table left, the keys on it, the points typed
// next go to that table.
TEST_F(Routes, RelanceEnCoursDeSaisie) {
    ASSERT_NO_FATAL_FAILURE(Relance(true));
    Invariants("relance");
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
    Invariants("relance après arrêt brutal");
}

// F4 while points are typed, the draw abandoned by Escape: the screen on the displayed move,
// the keys on the sheet.
TEST_F(Routes, TirageAbandonne) {
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [](QWidget* w) {
        ASSERT_TRUE(Active(w));
        Touche(Qt::Key_Escape);
    });
    Commande("TirLettre");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ouverte<TSac>() == nullptr; }, 5000));
    F().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));
    Attend();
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
        QuandOuverte([] { return static_cast<QWidget*>(Imp); }, [&](QWidget* imp) {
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return importe && QApplication::activeModalWidget() == nullptr; }, 10000));
    F().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&F()));
    Attend();
    EXPECT_EQ(P().nbTables, 4);
    EXPECT_TRUE(F().windowTitle().contains("3 joueurs")) << F().windowTitle().toStdString();
    Invariants("import des noms");
}

// The cumulative grid closed: the sheet back on the table it was on.
TEST_F(Routes, GrilleCumulsFermee) {
    Commande("CumulItem");
    Touche(Qt::Key_Right);
    Touche(Qt::Key_Escape);
    Attend();
    EXPECT_EQ(A().tableCourante, 1) << "la feuille reste sur la dernière colonne de la grille";
    Invariants("grille des cumuls fermée");
}

TEST_F(Routes, Zoom) {
    Commande("ZoomItem");
    Invariants("zoom");
    Commande("ZoomItem");
    Invariants("zoom refermé");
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
