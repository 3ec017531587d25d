// Every road that changes the game, followed by the same checks of the main window (offscreen):
// one move shown (board, ruler, list, Top=, sheet agree), nothing framed but a solution of the
// displayed move, the position labels on the current cell, the title and the status line of this
// game, the sheet's columns for the registered tables, the cumulative cells equal to their sum,
// the keys where the rule says. Each road starts from the same game: three tables, three moves
// played, table 1's points typed at the last move, the selection left on table 2.
#include "tests/arbitrage/mainwindow/fenetres/parcours_reel.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <fstream>

#include "arbitrage/mainwindow/fenetres/arbitre_affichage.h"
#include "arbitrage/mainwindow/fenetres/listes.h"
#include "arbitrage/mainwindow/fenetres/logique/textes.h"
#include "arbitrage/mainwindow/feuille/feuille.h"
#include "arbitrage/players/fenetres/timp.h"
#include "plateforme/cp1252.h"

namespace {

using namespace essais_zozodurad;
using essais_zozodurad_reel::EcritPartieDepart;
using essais_zozodurad_reel::TextesBarres;
using essais_zozodurad::Touche;

// The letters a rack ruler shows, in order.
std::vector<int> Lettres(const Reglette& r) {
    std::vector<int> v;
    for (const PlaceReglette& p : r.lettres) v.push_back(p.indexLettre);
    return v;
}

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
        SCOPED_TRACE(route);
        Attend();
        const Partie& p = P();
        const int affiche = p.coupAffiche;
        // One move shown: the board, the ruler, the list, the captions and the sheet's row.
        EXPECT_EQ(F().Plateau()->CoupAffiche(), affiche) << "la grille montre un autre coup";
        EXPECT_EQ(Lettres(F().Reglette()->Vue()), Lettres(RegletteDuCoup(p, affiche, 22))) << "la réglette montre un autre coup";
        const int m = S().NbPlacements(affiche) > 0 || affiche == 0 ? affiche : affiche - 1;
        const LignesListe lignes =
            LignesListeSolutions(S().SolutionsDuCoup(m), S().NbPlacements(m), p.coups[std::clamp(m, 0, kNbCoups - 1)].indexChoisi);
        EXPECT_EQ(Liste()->count(), int(lignes.lignes.size())) << "la liste montre un autre coup";
        if (Liste()->count() > 0 && !lignes.lignes.empty()) {
            EXPECT_EQ(Liste()->item(0)->text(), plateforme::qt::DepuisCp1252(lignes.lignes[0]));
        }
        auto* top = F().centralWidget()->findChild<QPushButton*>("SBATop");
        auto* ctrlT = F().centralWidget()->findChild<QPushButton*>("SBACtrlT");
        auto* ctrlS = F().centralWidget()->findChild<QPushButton*>("SBACtrlS");
        auto* solo = F().centralWidget()->findChild<QPushButton*>("SBASolo");
        const CaptionsDecisions c = CaptionsDuCoup(p, affiche, {ctrlT->width(), ctrlS->width(), solo->width()},
                                                   S().params.Octet(parametres::champ::kSoloMinTables));
        EXPECT_EQ(top->text().toStdString(), c.top) << "Top= d'un autre coup";
        if (p.nbTables > 0) {
            EXPECT_EQ(Feuille()->currentRow(), affiche + 1) << "la feuille est sur un autre coup";
            EXPECT_EQ(Feuille()->currentColumn(), 3 + 3 * A().tableCourante) << "la feuille est sur une autre table";
        }
        // Nothing framed but a solution of the displayed move.
        if (F().Plateau()->Encadre()) {
            const Solution& s = F().Plateau()->Surcouche()->SolutionEncadree();
            bool trouvee = false;
            for (int i = 0; i < S().NbPlacements(m) && !trouvee; ++i) {
                const Solution& t = S().SolutionsDuCoup(m)[i];
                trouvee = std::strncmp(t.mot, s.mot, sizeof s.mot) == 0 && t.ligne == s.ligne && t.colonne == s.colonne;
            }
            EXPECT_TRUE(trouvee) << "un mot d'un autre coup est encadré : " << std::string(s.mot, strnlen(s.mot, sizeof s.mot));
        }
        // The position labels on the current cell, once a move is played.
        auto* numCoup = F().findChild<QLabel*>("StaticNumCoup");
        auto* numTable = F().findChild<QLabel*>("StaticNumTable");
        const bool reperes = p.coupCourant > 0 && p.nbTables > 0 && Feuille()->isVisible() && Feuille()->isEnabled();
        EXPECT_EQ(numCoup != nullptr && numCoup->isVisible(), reperes) << "repère du coup";
        if (reperes && numCoup != nullptr && numTable != nullptr) {
            EXPECT_EQ(numCoup->text(), QString::number(affiche + 1));
            const Joueur& j = p.tables[A().tableCourante];
            EXPECT_EQ(numTable->text().toStdString(), std::string(j.libelleTable, strnlen(j.libelleTable, sizeof j.libelleTable)));
        }
        // The title and the status line of this game.
        ContexteTitre titre;
        titre.version = plateforme::EstUtf8Valide(S().Version()) ? S().Version() : plateforme::VersUtf8(S().Version());
        titre.nomPartie = S().NomPartie();
        EXPECT_EQ(F().windowTitle().toStdString(), TitreFenetre(p, titre)) << "titre d'une autre partie";
        BarrePanneaux* barre = F().Barres()->Feuille();
        if (p.nbTables == 0) {
            for (int i = 0; i < barre->NbPanneaux(); ++i)
                EXPECT_TRUE(barre->Panneau_(i)->text().trimmed().isEmpty()) << "barre d'une autre partie : " << TextesBarres(F()).toStdString();
        } else if (p.coupCourant > 0) {
            const Joueur& j = p.tables[A().tableCourante];
            EXPECT_TRUE(barre->Panneau_(5)->text().contains(QString::fromLatin1(j.nom))) << TextesBarres(F()).toStdString();
        }
        // The sheet's columns: the registered tables.
        EXPECT_EQ(Feuille()->columnCount(), std::max(6, 3 * p.nbTables + 3)) << "colonnes de la feuille";
        // The cumulative cells: the sum of the points.
        for (int t = 0; t < p.nbTables; ++t) {
            int32_t somme = 0;
            for (int i = 0; i < p.coupCourant; ++i) {
                if (p.tables[t].points[i] < 0) continue;
                somme += p.tables[t].points[i];
                EXPECT_EQ(p.tables[t].cumuls[i], somme) << "cumul de la table " << t + 1 << " au coup " << i + 1;
            }
        }
        // The keys where the rule says, while the main window has them.
        if (QApplication::activeModalWidget() == nullptr && QApplication::activeWindow() == &F()) {
            const bool feuille =
                RegleDuClavier(p, A().modeListe, Feuille()->isEnabled()) == DestinationClavier::Feuille;
            EXPECT_EQ(Focus(), feuille ? static_cast<QWidget*>(Feuille()) : static_cast<QWidget*>(Liste()))
                << "le clavier est ailleurs : " << (Focus() ? Focus()->objectName().toStdString() : "aucun");
        }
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
    QuandOuverte([] { return static_cast<QWidget*>(FenetreSac); }, [](QWidget* w) {
        ASSERT_TRUE(Active(w));
        Touche(Qt::Key_Escape);
    });
    Commande("TirLettre");
    ASSERT_TRUE(QTest::qWaitFor([&] { return FenetreSac == nullptr; }, 5000));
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
