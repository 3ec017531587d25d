// The referee's road through the real main window, as a referee plays it: only keys sent to the
// widget that has the focus, clicks on visible widgets and windows closed by their close box.
// A club game of 6 tables, 12 moves drawn by keys and by clicks, one played below the top, the
// points of every table typed with every decision, a Delete, an exchange of tables, the
// cumulative grid, the claim searches F2 and F12, then a new game with the same tables. After
// each move the sheet's row, the board, the captions and the bag are checked; the final sheet and
// ranking are compared with a file checked by hand.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include <fstream>
#include <sstream>

#include "arbitrage/feuille/aspect_feuille.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/feuille/fenetres/recherches.h"
#include "arbitrage/coups/feuille_texte.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "plateforme/qt/places.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"

namespace {

using namespace essais_zozodurad;
using essais_zozodurad::Touche;  // not the program's own

// A menu command as the referee picks it: a click on the menu's title in the menu bar, then a
// click on the item in the menu that drops down.
void Menu(QMainWindow& f, const char* menu, const char* item) {
    QMenuBar* barre = f.menuBar();
    QMenu* m = barre->findChild<QMenu*>(menu);
    ASSERT_NE(m, nullptr) << menu;
    QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, barre->actionGeometry(m->menuAction()).center());
    (void)QTest::qWaitFor([m] { return m->isVisible(); }, 30000);
    ASSERT_TRUE(m->isVisible()) << menu;
    QAction* a = nullptr;
    for (QAction* x : m->actions())
        if (x->objectName() == item) a = x;
    ASSERT_NE(a, nullptr) << item;
    ASSERT_TRUE(a->isEnabled()) << item;
    QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
}

std::string LitFichier(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// What the referee does with a table's cell.
struct Saisie {
    std::string touches;  // decision letters and digits, as typed
    bool entree = false;  // Enter after them (when the value still waits)
};

class ScenarioArbitre : public ::testing::Test {
protected:
    void SetUp() override {
        if (!d.Pret()) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini");
        l = std::make_unique<Lancement>(d, false);
        ASSERT_EQ(l->Demarre(), 0);
        S().ChoisitHorlogeTirage([this] { return int64_t(4242 + 17 * P().coupCourant); });
        // A solo from 6 registered players, looked for by the program.
        AccesSession::ParametresDe(S()).FixeSoloMinTables(6);
        AccesSession::ParametresDe(S()).FixeNomArbitre("Arbitre");  // the program knows who referees
        for (int t = 0; t < 6; ++t) std::snprintf(Prepare().tables[t].libelleTable, sizeof Prepare().tables[t].libelleTable, "%d", t + 1);
        F().DimensionneFeuille();
        F().show();
        F().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&F(), 30000));
    }
    TArbitre& F() { return l->Fenetre(); }
    SessionArbitrage& S() { return l->Session(); }
    const Partie& P() { return l->Session().PartieEnCours(); }
    Partie& Prepare() { return AccesSession::PartieDe(l->Session()); }  // the game set up
    zozodurad::Arbitrage& A() { return *l->Session().Regles(); }
    zozodurad::Feuille& Feuille() { return *F().FeuilleScores(); }

    // F4 (or Enter on a complete sheet), the draw typed (`lettres`) or automatic (empty), then
    // F5 by itself; the top played, or the first solution below it.
    void JoueCoup(int m, const std::string& lettres, bool clicJeton, bool sousLeTop) {
        bool tirage = false, choix = false;
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&, m](QWidget* w) {
            tirage = true;
            ASSERT_TRUE(Active(w));
            EXPECT_EQ(w->windowTitle(), QString::asprintf("Tirage des lettres du coup N°%3d", m + 1));
            EXPECT_EQ(Focus(), w->findChild<QLineEdit*>("SaisieTirage")) << (Focus() ? Focus()->objectName().toStdString() + " " + Focus()->metaObject()->className() : "");
            QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&, m](QWidget* c) {
                choix = true;
                ASSERT_TRUE(Active(c));
                auto* liste = c->findChild<QListWidget*>("ListTop");
                ASSERT_NE(liste, nullptr);
                EXPECT_EQ(Focus(), liste);
                if (sousLeTop) {
                    const int32_t top = S().SolutionDeLigne(0)->score;
                    for (int i = 0; i < 20 && (S().SolutionDeLigne(liste->currentRow()) == nullptr ||
                                               S().SolutionDeLigne(liste->currentRow())->score >= top);
                         ++i)
                        Touche(Qt::Key_Down);
                    ASSERT_LT(S().SolutionDeLigne(liste->currentRow())->score, top);
                }
                Touche(Qt::Key_Return);  // played; below the top the confirmation is answered OK
                EXPECT_FALSE(c->isVisible());
                (void)m;
            });
            if (clicJeton) {
                // A click on a tile of the bag, then the automatic draw completes the rack.
                TFrSac* fr = Ouverte<TSac>()->Frame();
                Clic(fr->Jeton(S().SacDuJeu().PremierJetonLettre(5)));  // an E
                Clic(w->findChild<QPushButton*>("BTirAuto"));
                Clic(w->findChild<QPushButton*>("BValideTire"));
            } else if (lettres.empty()) {
                Touche(Qt::Key_Return);  // nothing typed: the automatic draw
                Touche(Qt::Key_Return);  // kept
            } else {
                Tape(lettres);
                Touche(Qt::Key_Return);
            }
        });
        if (m == 0) Touche(Qt::Key_F4);
        else Touche(Qt::Key_Return);  // the entry is complete: Enter leads to the draw
        ASSERT_TRUE(Active(&F()));  // the windows closed, the main window has the focus again
        EXPECT_TRUE(tirage) << "coup " << m + 1;
        EXPECT_TRUE(choix) << "coup " << m + 1;
    }

    // The sheet, the board, the list and the captions on the move just played.
    void VerifieApresCoup(int m) {
        SCOPED_TRACE("après le coup " + std::to_string(m + 1));
        EXPECT_EQ(P().coupCourant, m + 1);
        EXPECT_EQ(P().coups[m].joue, 1);
        EXPECT_EQ(A().Coup(), m);
        EXPECT_EQ(Feuille().currentRow(), m + 1);
        EXPECT_EQ(Feuille().currentColumn(), 3);
        EXPECT_EQ(Focus(), &Feuille());
        EXPECT_EQ(F().Plateau()->CoupAffiche(), m);
        auto* top = F().findChild<QPushButton*>("SBATop");
        EXPECT_EQ(top->text(), QString("&Top=%1").arg(P().coups[m].solution.score));
        // The next move is not drawn while the bag holds letters: its row asks for F4.
        EXPECT_EQ(P().coups[m + 1].tire, S().SacDuJeu().Compteurs().lettres == 0 ? 1 : 0);
        const zozodurad::aspect::LigneCoup suivant = zozodurad::aspect::AspectCoup(P(), m + 1);
        if (!P().finPartie) {
            EXPECT_EQ(suivant.aide, "( F4 )");
        }
        // The bag: 102 tiles less those on the board and on the next rack.
        int tuiles = 0;
        for (const Case& k : S().MoteurDuJeu().grille.cases) tuiles += k.Occupee() ? 1 : 0;
        EXPECT_EQ(S().SacDuJeu().Compteurs().lettres + tuiles + int(strnlen(S().SacDuJeu().chevalet.lettres, kTailleTirage)), 102);
        auto* arbList = F().findChild<QListWidget*>("ArbList");
        ASSERT_NE(arbList->currentItem(), nullptr);
        EXPECT_TRUE(arbList->currentItem()->text().startsWith(QString::fromLatin1(P().coups[m].solution.mot)));
    }

    // One table's cell: keys typed on the focused sheet, Enter when the value still waits.
    void SaisitTable(int t, const Saisie& s) {
        SCOPED_TRACE("table " + std::to_string(t + 1));
        ASSERT_EQ(Focus(), &Feuille());
        ASSERT_EQ(A().tableCourante, t);
        ASSERT_EQ(Feuille().currentColumn(), 3 + 3 * t);
        Tape(s.touches);
        if (s.entree || !A().saisieAcceptee) Touche(Qt::Key_Return);
    }

    // The score of the solution of that rank (or the last one).
    int32_t Score(int m, int rang) {
        const ListeSolutions& liste = S().SolutionsDuCoup(m);
        return liste[std::min(rang, std::min(liste.nb, S().NbPlacements(m)) - 1)].score;
    }

    DossierProgramme d{true, 6};
    essais_qt::MessagesEnregistres messages;
    essais_qt::SonsEnregistres sons;
    std::unique_ptr<Lancement> l;
};

std::string Chiffres(int32_t v) { return std::to_string(v); }

TEST_F(ScenarioArbitre, UnePartieArbitreeAuClavierEtALaSouris) {
    essais_qt::GardeModale garde;
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE("coup " + std::to_string(m + 1));
        const std::string lettres = m == 0 ? "ESARTIN" : "";
        JoueCoup(m, lettres, m == 3, m == 2);
        if (HasFatalFailure()) return;
        VerifieApresCoup(m);
        const int32_t top = P().coups[m].solution.score;
        const int32_t moins = Score(m, 3);
        // Every table of the move, with the decisions spread over the moves.
        SaisitTable(0, {"T"});
        SaisitTable(1, {Chiffres(moins)});
        if (m == 4) {
            // A Delete on the value just typed: the stored points go too.
            Touche(Qt::Key_Left);
            EXPECT_EQ(A().tableCourante, 1);
            Touche(Qt::Key_Delete);
            EXPECT_EQ(P().tables[1].points[m], -1);
            EXPECT_EQ(A().texteCellule, "");
            SaisitTable(1, {Chiffres(moins)});
        }
        // Move 8: table 1 alone has the top (a solo); move 9: table 2's points through F12.
        const bool solo = m == 7;
        if (m == 8) {
            int32_t score = -1;
            QuandOuverte([] { return static_cast<QWidget*>(zozodurad::TEfRecherche::Ouverte()); }, [&](QWidget* w) {
                ASSERT_TRUE(Active(w));
                // Two lines down with the arrows, and the line's score given to the table by
                // Enter; the window closes itself.
                auto* liste = zozodurad::TEfRecherche::Ouverte()->Liste();
                const int avant = liste->currentRow();
                Touche(Qt::Key_Down);
                Touche(Qt::Key_Down);
                EXPECT_NE(liste->currentRow(), avant);
                score = zozodurad::TEfRecherche::Ouverte()->ScoreSelection();
                Touche(Qt::Key_Return);
                EXPECT_FALSE(w->isVisible());
            });
            Touche(Qt::Key_F12);
            ASSERT_TRUE(Active(&F()));
            EXPECT_GT(score, 0);
            EXPECT_EQ(P().tables[2].points[m], score);
            EXPECT_EQ(A().tableCourante, 3);
        } else {
            SaisitTable(2, {m == 1 ? "A" + Chiffres(top) : Chiffres(solo ? moins : top)});
        }
        if (m == 6) {
            // The average of the table that had a zero: asked once the others are typed.
            Tape("M");
            EXPECT_EQ(A().tableCourante, 4);
        } else {
            SaisitTable(3, {"0"});
        }
        SaisitTable(4, {m == 5 ? "P" + Chiffres(moins) : Chiffres(solo ? moins : top)});
        if (solo) messages.reponses = {QMessageBox::Ok, QMessageBox::Yes};  // the solo and its bonus
        SaisitTable(5, {Chiffres(moins)});
        if (HasFatalFailure()) return;
        if (m == 6) {
            EXPECT_EQ(messages.Textes().back(), QString::fromUtf8("Saisie OBLIGATOIRE des points de la MOYENNE"));
            EXPECT_EQ(A().tableCourante, 3);
            EXPECT_EQ(Feuille().currentColumn(), 3 + 3 * 3);
            // Any value up to the move's score is taken as typed: the next Enter draws.
            Tape(Chiffres(P().coups[m].moyenne));
            EXPECT_EQ(P().tables[3].points[m], P().coups[m].moyenne);
        }
        if (solo) {
            EXPECT_EQ(P().tables[0].solos[m], 1);
            EXPECT_EQ(P().tables[0].points[m], top + P().valeurSolo);
        }
        EXPECT_EQ(P().coups[m].pointsComplets, 1) << "coup " << m + 1;
        if (m == 7) {
            // The solo was given on table 1, where the sheet stands. Tables 1 and 6 exchanged
            // from the menu: the current cell shows the record now in its place.
            ASSERT_EQ(A().tableCourante, 0);
            QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
                ASSERT_TRUE(Active(w));
                Tape("1");
                Touche(Qt::Key_Tab);
                Tape("6");
                Clic(w->findChild<QPushButton*>("BValide"));
            });
            Menu(F(), "MenuTableur", "PermuteItem");
            ASSERT_TRUE(Active(&F()));
            EXPECT_STREQ(P().tables[5].nom, "Joueur 1");
            EXPECT_STREQ(P().tables[0].nom, "Joueur 6");
            EXPECT_EQ(A().tableCourante, 0);
            EXPECT_EQ(A().texteCellule, std::to_string(P().tables[0].points[m]));
            EXPECT_EQ(P().tables[0].points[m], moins);
            EXPECT_EQ(Focus(), &Feuille());
        }
        if (m == 9) {
            // The claimed totals typed in the cumulative grid; Escape closes it, the sheet back on
            // the table it stood on.
            const int avant = A().tableCourante;
            Menu(F(), "MenuJoueur", "CumulItem");
            QWidget* grille = F().findChild<QWidget*>("GrilleCumul");
            ASSERT_TRUE(grille->isVisible());
            EXPECT_EQ(Focus(), grille);
            Touche(Qt::Key_Home);
            for (int t = 0; t < 6; ++t) {
                Tape(Chiffres(P().tables[t].cumuls[m] + (t == 1 ? 10 : 0)));  // table 2 claims 10 too many
                if (t < 4) Touche(Qt::Key_Return);
            }
            Touche(Qt::Key_Escape);
            EXPECT_FALSE(grille->isVisible());
            EXPECT_EQ(A().tableCourante, avant);
            EXPECT_EQ(A().texteCellule, std::to_string(P().tables[avant].points[m]));
            EXPECT_EQ(Focus(), &Feuille());
        }
        if (m == 10) {
            // F12 moved, then closed by Escape from one of its buttons: its new place is kept in
            // the settings (written to the file at the close of the program).
            plateforme::qt::PlaceFenetre place;
            QuandOuverte([] { return static_cast<QWidget*>(zozodurad::TEfRecherche::Ouverte()); }, [&](QWidget* w) {
                ASSERT_TRUE(Active(w));
                w->move(w->pos() + QPoint(40, 30));  // dragged by its title bar
                place = plateforme::qt::PlaceDe(w);
                Clic(w->findChild<QPushButton*>("SpeedButtonLesDeux"));
                ASSERT_EQ(Focus(), w->findChild<QPushButton*>("SpeedButtonLesDeux"));
                Touche(Qt::Key_Escape);
                EXPECT_FALSE(w->isVisible());
            });
            Touche(Qt::Key_F12);
            ASSERT_TRUE(Active(&F()));
            EXPECT_EQ(zozodurad::TEfRecherche::Ouverte(), nullptr);
            const auto& f12 = S().ReglagesDuProgramme().f12;
            EXPECT_EQ(QPoint(f12.gauche, f12.haut), QPoint(place.gauche, place.haut));
            // F2 opened and closed by Escape in its box.
            bool f2 = false;
            QuandOuverte([] { return static_cast<QWidget*>(zozodurad::TEfRecherche::Ouverte()); }, [&](QWidget* w) {
                ASSERT_TRUE(Active(w));
                f2 = dynamic_cast<zozodurad::TEf2*>(w) != nullptr;
                Touche(Qt::Key_Escape);
            });
            Touche(Qt::Key_F2);
            ASSERT_TRUE(Active(&F()));
            EXPECT_TRUE(f2);
            EXPECT_EQ(zozodurad::TEfRecherche::Ouverte(), nullptr);
        }
    }
    // The ranking (F10), its window closed by its close box.
    bool classement = false;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        ASSERT_TRUE(Active(w));
        classement = true;
        Capture(w, "scenario_classement");
        w->close();
    });
    Touche(Qt::Key_F10);
    ASSERT_TRUE(Active(&F()));
    EXPECT_TRUE(classement);
    const std::string texte = zozodurad::TexteFeuille(P());
    const QString dossier = QStringLiteral(KB_CAPTURES);
    QDir().mkpath(dossier);
    std::ofstream(dossier.toStdString() + "/scenario_feuille.txt") << texte;
    Capture(&F(), "scenario_fin");
    EXPECT_EQ(texte, LitFichier(KB_ATTENDUS "/scenario_feuille.txt"));

    // A new game with the same tables (Ctrl+D): the game is not over, OK; the club type and
    // "Vous conservez les MÊMES tables"; the game's name typed; the registration, where the
    // six tables stand without any points, closed by its close box.
    auto sansPoints = [](const Partie& p) {
        for (int t = 0; t < kNbTables; ++t) {
            EXPECT_EQ(p.tables[t].points[0], -1) << t;
            EXPECT_EQ(p.tables[t].points[11], -1) << t;
            EXPECT_EQ(p.tables[t].cumuls[0], -1) << t;
            EXPECT_EQ(p.tables[t].solos[7], 0) << t;
            EXPECT_EQ(p.tables[t].avertissements, 0) << t;
            EXPECT_EQ(p.tables[t].decisions[6] % 100, 0) << t;
        }
        EXPECT_EQ(p.coupCourant, 0);
    };
    std::vector<std::string> fenetres;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* fenetre) {
        RepondNouvellePartie(fenetre, "Seconde", &fenetres, [&](QWidget* w) {
            EXPECT_EQ(P().nbTables, 6);
            EXPECT_STREQ(P().tables[5].nom, "Joueur 1");
            for (int t = 0; t < 6; ++t) EXPECT_EQ(P().tables[t].decisions[0], 0) << t;
            sansPoints(P());
            // Nothing framed on the empty board, no list, the status bars there.
            EXPECT_FALSE(F().Plateau()->Surcouche()->isVisible());
            EXPECT_EQ(F().findChild<QListWidget*>("ArbList")->count(), 0);
            EXPECT_TRUE(F().statusBar()->isVisible());
            Capture(&F(), "scenario_nouvelle_partie");
            w->close();
        });
    });
    Touche(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(Active(&F()));
    ASSERT_EQ(fenetres.size(), 3u);
    EXPECT_EQ(fenetres[0], "TPartie");
    EXPECT_EQ(fenetres[1], "SaveDialogParties");
    EXPECT_EQ(fenetres[2], "SaisiT");
    sansPoints(P());
    // After a restart the new game is read back without points too.
    const std::string chemin = S().Fichiers().cheminPartie;
    EXPECT_NE(chemin.find("Seconde"), std::string::npos) << chemin;
    l.reset();
    Partie relue;
    ASSERT_EQ(relue.LitFichier(chemin.c_str()), 0) << chemin;
    sansPoints(relue);
}

}  // namespace
