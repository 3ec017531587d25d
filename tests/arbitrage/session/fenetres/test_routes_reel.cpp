// The roads that lost the referee's keys or points, on the real display (Xvfb and openbox), every
// key a real X event (xdotool) to the window that has the focus: a real quit mid-entry and a new
// start, the points typed next; F4 while points are typed, the draw abandoned by Escape or by its
// button, the points typed next; a game opened through the file dialog, its name typed; the program itself killed once its autosave wrote a typed point, started again; the
// import of names through the players' menu; a solo given at the end of an entry, then taken back; the
// definitions panel with its texts' file a named pipe, then with its places' file damaged at two
// definitions; a new game given up at its type. Each step
// leaves a picture of the desktop in the build folder (routes_*.png); each road that ends on the
// main window is checked as the offscreen roads are (VerifieInvariants).
#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/parcours_reel.h"

#include <signal.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTreeWidget>

#include <fstream>
#include <memory>

#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/joueurs/fenetres/import_noms.h"
#include "arbitrage/fichiers/fenetres/liste_parties.h"
#include "arbitrage/fichiers/modification.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "tests/arbitrage/session/fenetres/deroulement_x11.h"
#include "tests/arbitrage/session/fenetres/invariants_routes.h"
#include "tests/outils/aides_essais.h"
#include "tests/plateforme/fichier_illisible.h"
#include "tests/plateforme/qt/dialogues_essai.h"
#include "tests/plateforme/qt/xdotool.h"

namespace {

using namespace essais_zozodurad_reel;

// Digits then a key, as the referee types them.
std::vector<std::string> Points(int32_t n, const char* puis) {
    std::vector<std::string> v{"type", "--delay", "80", std::to_string(n), "key", puis};
    return v;
}
QWidget* Modale() { return QApplication::activeModalWidget(); }
// The text of the message box open, empty without one.
QString TexteModale() {
    auto* m = qobject_cast<QMessageBox*>(Modale());
    return m != nullptr ? m->text() : QString();
}
// A click in the middle of a widget on the screen.
std::vector<std::string> CliqueSur(const QWidget* w, QPoint place = QPoint(-1, -1)) {
    const QPoint g = w->mapToGlobal(place.x() < 0 ? w->rect().center() : place);
    return {"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()), "click", "1"};
}

// The completion list of a field shown (a window of its own, popped up under the field).
bool ListeDeCompletion(const QLineEdit* champ) {
    const QCompleter* c = champ != nullptr ? champ->completer() : nullptr;
    return c != nullptr && c->popup() != nullptr && c->popup()->isVisible();
}

class RoutesReel : public ProgrammeReel {
protected:
    bool Deroule(std::deque<Etape> etapes) {
        Deroulement x(std::move(etapes), QStringLiteral("routes_"));
        return QTest::qWaitFor([&] { return x.Fini(); }, 120000) && !x.Echec();
    }
    bool Clavier() const { return QApplication::focusWidget() == l->Fenetre().FeuilleScores(); }
    void Depart(TypePartie type = TypePartie::Club);
    // The other game opened (its move 3, shown at 2): shown at its move, no word of the game left
    // framed, the keys on the sheet, the invariants.
    void VerifieOuverte(const std::string& route);
    int32_t top = 0;
};

// Three moves played, "Saisie obligatoire" off, the keys on the sheet.
void RoutesReel::Depart(TypePartie type) {
    // A homologated game's file bears its type's extension.
    EcritPartieDepart(d, type == TypePartie::Homologue ? "Parties/Essai.HOP" : kPartieEssai, type, 3);
    ASSERT_NO_FATAL_FAILURE(Lance());
    AccesSession::ParametresDe(S()).FixeSaisieObligatoire(0);  // the program quits with entries left to type
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(JoueUnCoup(S()));
    F().DonneClavier();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000));
    top = P().coups[2].solution.score;
}

void RoutesReel::VerifieOuverte(const std::string& route) {
    EXPECT_EQ(P().coupAffiche, 2);
    EXPECT_EQ(F().Plateau()->CoupAffiche(), 2) << "la partie ouverte n'est pas montrée à son coup";
    if (F().Plateau()->Encadre()) {
        EXPECT_STREQ(F().Plateau()->Surcouche()->SolutionEncadree().mot, P().coups[2].solution.mot)
            << "le mot de l'autre partie reste encadré";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000)) << "le clavier n'est pas sur la feuille";
    VerifieInvariants(F(), S(), route);
}

// Table 1's points typed (the top: the selection goes on to table 2 by itself), a real quit
// (Ctrl+Q, the question answered by Enter), a new start: the sheet on table 2 with the keys, the
// points typed next go to table 2.
TEST_F(RoutesReel, RelanceEnCoursDeSaisie) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    ASSERT_TRUE(Deroule({
        {"points_table_1", {"type", "--delay", "80", std::to_string(top)},
         [&] { return P().tables[0].points[2] == top && S().Regles()->tableCourante == 1; }},
        {"quitter", Touches({"ctrl+q"}), [] { return Modale() != nullptr; }},
        {"quitte", Touches({"Return"}), [&] { return !F().isVisible(); }},
    }));
    const PointsDesTables avant = PointsDe(P());
    l.reset();
    ASSERT_NO_FATAL_FAILURE(Lance());
    EXPECT_EQ(S().Regles()->tableCourante, 1) << "la feuille n'est pas sur la table laissée";
    EXPECT_EQ(P().coupAffiche, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000)) << "le clavier n'est pas sur la feuille au démarrage";
    VerifieInvariants(F(), S(), "relance", &avant);
    EXPECT_TRUE(Deroule({
        {"relance_points_table_2", Points(top, "Return"), [&] { return P().tables[1].points[2] == top; }},
    })) << "les points tapés après la relance sont perdus";
    EXPECT_EQ(P().tables[0].points[2], top) << "les points de la table 1 sont remplacés";
    VerifieInvariants(F(), S(), "relance, points tapés");
}

// F4 while table 2's points are typed, the draw abandoned by Escape: the board back on the sheet's
// move, the points typed next go to table 2.
TEST_F(RoutesReel, TirageAbandonnePuisPoints) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    ASSERT_TRUE(Deroule({
        {"abandon_points_table_1", {"type", "--delay", "80", std::to_string(top)},
         [&] { return P().tables[0].points[2] == top && S().Regles()->tableCourante == 1; }},
        {"tirage", Touches({"F4"}), [] { return Ouverte<TSac>() != nullptr && Ouverte<TSac>()->isVisible(); }},
        {"tirage_abandonne", Touches({"Escape"}), [&] { return Ouverte<TSac>() == nullptr && QApplication::activeWindow() == &F(); }},
    }));
    EXPECT_EQ(F().Plateau()->CoupAffiche(), P().coupAffiche) << "la grille montre un autre coup que la feuille";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000)) << "le clavier n'est pas sur la feuille";
    VerifieInvariants(F(), S(), "tirage abandonné par Échap");
    EXPECT_TRUE(Deroule({
        {"abandon_points_table_2", Points(top, "Return"), [&] { return P().tables[1].points[2] == top; }},
    })) << "les touches après l'abandon sont perdues";
    VerifieInvariants(F(), S(), "tirage abandonné, points tapés");
}

// The draw opened by F4 while table 2's points are typed, abandoned by its button "Abandon"
// clicked: nothing drawn, the board back on the sheet's move, the points typed next go to table 2.
TEST_F(RoutesReel, TirageAbandonneParSonBouton) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    auto sac = [] { return Ouverte<TSac>() != nullptr && Ouverte<TSac>()->isVisible() && QApplication::activeWindow() == Ouverte<TSac>(); };
    ASSERT_TRUE(Deroule({
        {"bouton_points_table_1", {"type", "--delay", "80", std::to_string(top)},
         [&] { return P().tables[0].points[2] == top && S().Regles()->tableCourante == 1; }},
        {"bouton_tirage", Touches({"F4"}), sac},
        {"bouton_abandon", {}, [&] { return Ouverte<TSac>() == nullptr && Modale() == nullptr && QApplication::activeWindow() == &F(); },
         [] { return CliqueSur(Ouverte<TSac>()->findChild<QPushButton*>("BAbandonTire")); }},
    }));
    EXPECT_FALSE(P().coups[3].tire) << "le tirage abandonné est gardé";
    EXPECT_EQ(F().Plateau()->CoupAffiche(), P().coupAffiche) << "la grille montre un autre coup que la feuille";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000)) << "le clavier n'est pas sur la feuille";
    VerifieInvariants(F(), S(), "tirage abandonné par son bouton");
    EXPECT_TRUE(Deroule({
        {"bouton_points_table_2", Points(top, "Return"), [&] { return P().tables[1].points[2] == top; }},
    })) << "les touches après l'abandon sont perdues";
    EXPECT_EQ(P().tables[0].points[2], top);
    VerifieInvariants(F(), S(), "tirage abandonné par son bouton, points tapés");
}

// Ctrl+O, "Ouvre le Gestionnaire de Fichiers" clicked, the game's name typed in the file dialog
// and Enter: the game opened at its own move, nothing of the other one on the board; the dialog
// in French.
TEST_F(RoutesReel, OuvertureParLeDialogueDeFichiers) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    ASSERT_TRUE(S().Sauve());
    std::filesystem::copy_file(d / kPartieEssai, d / "Parties/Autre.CLP");
    ASSERT_TRUE(JoueUnCoup(S()));  // a fourth move here: its word framed
    F().DonneClavier();
    auto ouvre = [] { return essais_qt::FenetreMontree<TOuvre>() != nullptr && essais_qt::FenetreMontree<TOuvre>()->isVisible() && QApplication::activeWindow() == essais_qt::FenetreMontree<TOuvre>(); };
    auto dialogue = [] { return qobject_cast<QFileDialog*>(Modale()); };
    auto nom = [dialogue] {
        auto* e = dialogue() != nullptr ? dialogue()->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        return e != nullptr && e->hasFocus() ? e : nullptr;
    };
    QStringList textesDialogue;
    ASSERT_TRUE(Deroule({
        {"dialogue_ctrl_o", Touches({"ctrl+o"}), ouvre},
        {"dialogue_ouvert", {}, [nom] { return nom() != nullptr; },
         [] { return CliqueSur(essais_qt::FenetreMontree<TOuvre>()->findChild<QPushButton*>("BGFichier")); }},
        {"dialogue_nom", {}, [nom] { return nom() != nullptr && nom()->text() == "Autre.CLP"; },
         [&, dialogue] {
             textesDialogue = essais_qt::TextesVisibles(dialogue());
             return std::vector<std::string>{"type", "--delay", "80", "Autre.CLP"};
         }},
        // The list of names the field completes may have popped up under it while the name was
        // typed (as soon as the folder is read): it would take the Enter. The referee, seeing it,
        // closes it by a click in the field; without it, there is nothing to do.
        {"dialogue_sans_liste", {},
         [nom] {
             return nom() != nullptr && nom()->text() == "Autre.CLP" && !ListeDeCompletion(nom()) &&
                    QApplication::activePopupWidget() == nullptr;
         },
         [nom] { return ListeDeCompletion(nom()) ? CliqueSur(nom()) : std::vector<std::string>{}; }},
        {"dialogue_valide", Touches({"Return"}),
         [&] {
             return essais_qt::FenetreMontree<TOuvre>() == nullptr && Modale() == nullptr && QApplication::activeWindow() == &F() &&
                    S().Fichiers().cheminPartie.ends_with("Autre.CLP");
         }},
    }));
    for (const QString& anglais : essais_qt::TextesAnglais())
        EXPECT_FALSE(textesDialogue.contains(anglais)) << anglais.toStdString();
    EXPECT_TRUE(textesDialogue.contains(QStringLiteral("Nom de fichier :"))) << textesDialogue.join('|').toStdString();
    EXPECT_EQ(P().coupCourant, 3);
    VerifieOuverte("ouverture par le dialogue de fichiers");
}

// The program itself (its executable) started on the game, a point typed by real keys, killed
// once its autosave has written it: started again, the point is there.
TEST_F(RoutesReel, PointGardeApresArretBrutal) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    PointsDesTables avant = PointsDe(P());
    avant[0][2] = top;  // the point typed in the program killed
    S().Ferme();
    l.reset();
    QProcess p;
    ASSERT_FALSE(DemarreExecutable(p, d.Chemin(), KB_ZOZODURAD).isEmpty());
    QProcess::execute("xdotool", {"type", "--delay", "80", QString::number(top)});
    // Killed once its autosave has written the point (its period is 10 s), whatever time the
    // machine takes to get there.
    const std::string fichier = d / kPartieEssai;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            Partie enregistree;
            return enregistree.LitFichier(fichier.c_str()) == kPartieLue && enregistree.tables[0].points[2] == top;
        },
        60000))
        << "l'enregistrement automatique n'a pas écrit le point";
    CaptureEcran("routes_arret_brutal");
    ::kill(pid_t(p.processId()), SIGKILL);
    p.waitForFinished(30000);
    ASSERT_NO_FATAL_FAILURE(Lance());
    EXPECT_EQ(P().tables[0].points[2], top) << "le point tapé avant l'arrêt est perdu";
    EXPECT_EQ(S().Regles()->tableCourante, 1) << "la feuille n'est pas sur la table laissée";
    VerifieInvariants(F(), S(), "relance après arrêt brutal", &avant);
}

// Ctrl+O, a game double-clicked in the list of games: on a game with a blinking word, the game
// opened shows at its own move, nothing of the other one framed; then on a game without tables or
// moves, nothing of the previous game stays (no frame, no status line, no labels).
TEST_F(RoutesReel, OuvertureParCtrlO) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    ASSERT_TRUE(S().Sauve());
    std::filesystem::copy_file(d / kPartieEssai, d / "Parties/Autre.CLP");
    {
        Partie vide;
        ASSERT_TRUE(AppliqueParametres(vide, parametres::ParametresParDefaut()));
        vide.regles.type = TypePartie::Club;
        ASSERT_EQ(vide.EcritFichier((d / "Parties/Vide.CLP").c_str()), 0);
    }
    ASSERT_TRUE(JoueUnCoup(S()));  // a fourth move here: its word blinks
    F().DonneClavier();
    // The line of a game in the open window, double-clicked.
    auto ligne = [](const char* nom) {
        return [nom]() -> std::vector<std::string> {
            auto* liste = essais_qt::FenetreMontree<TOuvre>()->findChild<QTreeWidget*>("ListOuvre");
            for (int i = 0; i < liste->topLevelItemCount(); ++i)
                if (liste->topLevelItem(i)->text(0).contains(nom)) {
                    liste->scrollToItem(liste->topLevelItem(i));
                    const QRect r = liste->visualItemRect(liste->topLevelItem(i));
                    const QPoint g = liste->viewport()->mapToGlobal(r.center());
                    return {"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()), "click", "--repeat", "2", "1"};
                }
            ADD_FAILURE() << nom << " absente de la liste";
            return {};
        };
    };
    auto ouverte = [] { return essais_qt::FenetreMontree<TOuvre>() != nullptr && essais_qt::FenetreMontree<TOuvre>()->isVisible() && QApplication::activeWindow() == essais_qt::FenetreMontree<TOuvre>(); };
    ASSERT_TRUE(Deroule({
        {"ctrl_o", Touches({"ctrl+o"}), ouverte},
        {"autre_ouverte", {}, [&] { return essais_qt::FenetreMontree<TOuvre>() == nullptr && QApplication::activeWindow() == &F() && P().coupCourant == 3; }, ligne("Autre")},
    }));
    VerifieOuverte("ouverture par Ctrl+O");
    ASSERT_TRUE(Deroule({
        {"ctrl_o_vide", Touches({"ctrl+o"}), ouverte},
        {"vide_ouverte", {}, [&] { return essais_qt::FenetreMontree<TOuvre>() == nullptr && QApplication::activeWindow() == &F() && P().nbTables == 0; }, ligne("Vide")},
    }));
    EXPECT_FALSE(F().Plateau()->Encadre()) << "le mot de la partie précédente reste encadré";
    EXPECT_FALSE(TextesBarres(F()).contains("Joueur")) << TextesBarres(F()).toStdString();
    auto* numCoup = F().findChild<QLabel*>("StaticNumCoup");
    EXPECT_TRUE(numCoup == nullptr || !numCoup->isVisible()) << "le repère de la partie précédente reste";
    VerifieInvariants(F(), S(), "ouverture d'une partie vide");
}

// The menus "Partie" and "Options" opened by Alt+P and Alt+O, before the first move and once a
// move has made the decisions "Pénal." and "sOlo" (the same letters) clickable: each time the
// menu opens; Escape puts it away.
TEST_F(RoutesReel, MenusParLeursLettres) {
    EcritPartieDepart(d, kPartieEssai, TypePartie::Club, 3);
    ASSERT_NO_FATAL_FAILURE(Lance());
    AccesSession::ParametresDe(S()).FixeRechercheSolos(1);
    AccesSession::ParametresDe(S()).FixeSoloMinTables(2);
    F().DonneClavier();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &F(); }, 30000));
    auto ouverts = [&] {
        std::deque<Etape> etapes;
        for (int fois = 0; fois < 2; ++fois)
            for (const auto& lettre : {std::pair{"alt+p", "MenuPartie"}, std::pair{"alt+o", "MenuOptions"}}) {
                const char* touche = lettre.first;
                const char* menu = lettre.second;
                const std::string nom = std::string(menu) + "_" + std::to_string(P().coupCourant) + "_" + std::to_string(fois);
                etapes.push_back({nom, Touches({touche}), [menu] {
                                      QWidget* p = QApplication::activePopupWidget();
                                      return p != nullptr && p->objectName() == menu;
                                  }});
                // Escape closes the menu, then leaves the menu bar when its title stays selected.
                etapes.push_back({nom + "_ferme", Touches({"Escape"}), [] { return QApplication::activePopupWidget() == nullptr; }});
                etapes.push_back({nom + "_barre", {}, [&] { return F().menuBar()->activeAction() == nullptr; },
                                  [&] { return F().menuBar()->activeAction() != nullptr ? Touches({"Escape"}) : std::vector<std::string>{}; }});
            }
        return etapes;
    };
    EXPECT_TRUE(Deroule(ouverts())) << "avant le premier coup";
    ASSERT_TRUE(JoueUnCoup(S()));
    F().DonneClavier();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000));
    for (const char* decision : {"SBAPenal", "SBASolo"}) {
        QPushButton* b = nullptr;
        for (auto* x : F().findChildren<QPushButton*>(decision))
            if (x->isVisible()) b = x;
        ASSERT_TRUE(b != nullptr && b->isEnabled()) << decision;
    }
    EXPECT_TRUE(Deroule(ouverts())) << "après un coup";
}

// "Importer les noms de joueurs" through the players' menu (Alt+U, a click on the item), the
// question over the registered tables answered by its OK button, the file's path typed in the file dialog,
// the first and last tables typed, "Importer les noms", then the window closed in two steps, the
// first putting the new players away: "Fermer" clicked twice, or Escape then Alt+F4 (the window
// manager's close). The main window on the four tables, the title, the status line and the keys
// of this game.
struct CasImport {
    const char* route;
    bool parLeClavier;  // Escape then Alt+F4, else the two "Fermer"
};
class RoutesReelImport : public RoutesReel, public ::testing::WithParamInterface<CasImport> {};
std::string NomImport(const ::testing::TestParamInfo<CasImport>& c) { return c.param.parLeClavier ? "EchapAltF4" : "Fermer"; }

TEST_P(RoutesReelImport, ImportDesNoms) {
    const bool clavier = GetParam().parLeClavier;
    ASSERT_NO_FATAL_FAILURE(Depart());
    const std::string fichier = d / "tables.txt";
    {
        std::ofstream f(fichier, std::ios::binary);
        f << "1,JOUEUR Un\r\n2,JOUEUR Deux\r\n4,JOUEUR Quatre\r\n";
    }
    QStringList textesDialogue;  // the labels and buttons of the file dialog
    auto imp = []() -> QWidget* { return essais_qt::FenetreMontree<TImp>() != nullptr && essais_qt::FenetreMontree<TImp>()->isVisible() ? essais_qt::FenetreMontree<TImp>() : nullptr; };
    auto dialogue = [] { return qobject_cast<QFileDialog*>(Modale()); };
    auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    auto champ = [imp](const char* nom) { return imp()->findChild<QLineEdit*>(nom); };
    // A field clicked, then typed into once it has the keys (typed with the click, the keys could
    // reach the field before on a busy display).
    auto clique = [champ](const char* nom) { return [champ, nom] { return CliqueSur(champ(nom)); }; };
    auto nouveaux = [imp] {
        auto* b = imp() != nullptr ? imp()->findChild<QPushButton*>("BitBtn1") : nullptr;
        return b != nullptr && b->isVisible() ? b : nullptr;
    };
    ASSERT_TRUE(Deroule({
        {"import_menu", Touches({"alt+u"}), [menu] { return menu() != nullptr; }},
        {"import_item", {}, [] { return Modale() != nullptr; },
         [menu] {
             for (QAction* a : menu()->actions())
                 if (a->objectName() == "ImportItem") return CliqueSur(menu(), menu()->actionGeometry(a).center());
             ADD_FAILURE() << "« Importer les noms de joueurs » absent du menu";
             return std::vector<std::string>{};
         }},
        // Tables already registered: the import over them is asked first.
        {"import_question", {}, [dialogue] { return dialogue() != nullptr; },
         [] {
             auto* m = qobject_cast<QMessageBox*>(Modale());
             return m != nullptr ? CliqueSur(m->button(QMessageBox::Ok)) : std::vector<std::string>{};
         }},
        // What the dialog says is read before the name is typed into it.
        {"import_chemin", {},
         [dialogue] {
             auto* e = dialogue() != nullptr ? dialogue()->findChild<QLineEdit*>("fileNameEdit") : nullptr;
             return e != nullptr && e->text().endsWith("tables.txt");
         },
         [&, dialogue, fichier] {
             textesDialogue = essais_qt::TextesVisibles(dialogue());
             return std::vector<std::string>{"type", "--delay", "40", fichier};
         }},
        {"import_fenetre", Touches({"Return"}), [imp] { return imp() != nullptr && QApplication::activeWindow() == imp(); }},
        {"import_premiere_clic", {}, [champ] { return champ("EditPrem")->hasFocus(); }, clique("EditPrem")},
        {"import_premiere", {"type", "1"}, [champ] { return champ("EditPrem")->text() == "1"; }},  // digits only
        {"import_derniere_clic", {}, [champ] { return champ("EditDer")->hasFocus(); }, clique("EditDer")},
        {"import_derniere", {"type", "4"}, [champ] { return champ("EditDer")->text() == "4"; }},
        {"import_noms", {}, [imp, nouveaux] { return !TexteModale().isEmpty() || nouveaux() != nullptr || imp() == nullptr; },
         [imp] { return CliqueSur(imp()->findChild<QPushButton*>("BEnreg")); }},
        {"import_message", {}, [imp, nouveaux] { return TexteModale().isEmpty() && (nouveaux() != nullptr || imp() == nullptr); },
         [] { return TexteModale().isEmpty() ? std::vector<std::string>{} : Touches({"Return"}); }},
        // The first close puts the new players away, the window stays; the second closes it.
        {"import_nouveaux_vus", {}, [imp, nouveaux] { return nouveaux() == nullptr && imp() != nullptr; },
         [nouveaux, clavier] {
             if (nouveaux() == nullptr) return std::vector<std::string>{};
             return clavier ? Touches({"Escape"}) : CliqueSur(nouveaux());
         }},
        {"import_ferme", {}, [&, imp] { return imp() == nullptr && QApplication::activeWindow() == &F(); },
         [imp, clavier] {
             if (imp() == nullptr) return std::vector<std::string>{};
             return clavier ? Touches({"alt+F4"}) : CliqueSur(imp()->findChild<QPushButton*>("BFermer"));
         }},
    }));
    // The file dialog in French, as the program shows it.
    for (const QString& anglais : essais_qt::TextesAnglais())
        EXPECT_FALSE(textesDialogue.contains(anglais)) << anglais.toStdString();
    EXPECT_TRUE(textesDialogue.contains(QStringLiteral("Nom de fichier :"))) << textesDialogue.join('|').toStdString();
    EXPECT_TRUE(textesDialogue.contains(QStringLiteral("Annuler"))) << textesDialogue.join('|').toStdString();
    EXPECT_EQ(P().nbTables, 4);
    EXPECT_TRUE(F().windowTitle().contains("3 joueurs")) << F().windowTitle().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000)) << "le clavier n'est pas sur la feuille";
    VerifieInvariants(F(), S(), GetParam().route);
}

INSTANTIATE_TEST_SUITE_P(RoutesReel, RoutesReelImport,
                         ::testing::Values(CasImport{"import des noms, « Fermer » deux fois", false},
                                           CasImport{"import des noms, Échap puis Alt+F4", true}),
                         NomImport);

// A solo given at the end of the entry, then taken back: table 1 alone at the top, tables 2 and
// 3 at a lower score typed by digits and Enter; the solo's message answered by Enter, its bonus
// given by "Oui"; table 3's
// cell clicked and given the top by "t": "La table n° 1 ne mérite plus de solo !" answered by
// Enter. Table 1's points and cumulative cells lose the bonus, and the window is as every road
// leaves it.
TEST_F(RoutesReel, SoloRetire) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    AccesSession::ParametresDe(S()).FixeRechercheSolos(1);
    AccesSession::ParametresDe(S()).FixeSoloMinTables(2);
    // A lower score of the move's own list, of two digits, not begun as the top is (the top's
    // digits are taken as the top at once).
    int32_t bas = 0;
    for (int i = 0; i < S().SolutionsDuCoup(2).nb && bas == 0; ++i) {
        const int32_t v = S().SolutionsDuCoup(2)[i].score;
        if (v >= 10 && v < top && std::to_string(v)[0] != std::to_string(top)[0]) bas = v;
    }
    ASSERT_GT(bas, 0);
    auto cellule = [&](int table) {
        zozodurad::Feuille* f = F().FeuilleScores();
        const int ligne = P().coupAffiche + 1, colonne = 3 + 3 * table;
        return CliqueSur(f->viewport(), QPoint(f->columnViewportPosition(colonne) + f->columnWidth(colonne) / 2,
                                               f->rowViewportPosition(ligne) + f->rowHeight(ligne) / 2));
    };
    ASSERT_TRUE(Deroule({
        {"solo_table_1", {"type", "--delay", "80", std::to_string(top)},
         [&] { return P().tables[0].points[2] == top && S().Regles()->tableCourante == 1; }},
        {"solo_table_2", Points(bas, "Return"), [&] { return P().tables[1].points[2] == bas; }},
        {"solo_table_3", Points(bas, "Return"), [] { return TexteModale().contains("mérite un SOLO"); }},
        {"solo_message", Touches({"Return"}), [] { return TexteModale().contains("attribuer la prime"); }},
        // The bonus given by its "Oui" button (the box's default is "Non").
        {"solo_donne", {}, [&] { return Modale() == nullptr && P().tables[0].solos[2] != 0; },
         [] { return CliqueSur(qobject_cast<QMessageBox*>(Modale())->button(QMessageBox::Yes)); }},
        {"solo_cellule_table_3", {}, [&] { return S().Regles()->tableCourante == 2; }, [&] { return cellule(2); }},
        {"solo_top_table_3", Touches({"t"}), [] { return TexteModale().contains("ne mérite plus de solo"); }},
        {"solo_retire", Touches({"Return"}), [&] { return Modale() == nullptr && P().tables[0].solos[2] == 0; }},
    }));
    EXPECT_EQ(P().tables[0].points[2], top);
    EXPECT_EQ(P().tables[2].points[2], top);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000)) << "le clavier n'est pas sur la feuille";
    VerifieInvariants(F(), S(), "solo retiré");
}

// Table 1's points typed, Ctrl+D, "La PARTIE n'est PAS TERMINÉE !" answered by its OK clicked, the
// game type's dialog closed by Escape: the board and the sheet back on move 3, table 2, the keys
// on the sheet, the points typed next go to table 2.
TEST_F(RoutesReel, NouvellePartieRefuseeAuType) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    auto type = [] { return Modale() != nullptr && Modale()->objectName() == "TPartie" && QApplication::activeWindow() == Modale(); };
    ASSERT_TRUE(Deroule({
        {"refus_points_table_1", {"type", "--delay", "80", std::to_string(top)},
         [&] { return P().tables[0].points[2] == top && S().Regles()->tableCourante == 1; }},
        {"refus_ctrl_d", Touches({"ctrl+d"}), [] { return TexteModale().contains("PAS TERMINÉE"); }},
        {"refus_question", {}, type, [] { return CliqueSur(qobject_cast<QMessageBox*>(Modale())->button(QMessageBox::Ok)); }},
        {"refus_type", Touches({"Escape"}), [&] { return Modale() == nullptr && QApplication::activeWindow() == &F(); }},
    }));
    EXPECT_EQ(P().coupAffiche, 2) << "la partie reprise n'est plus montrée au coup laissé";
    EXPECT_EQ(S().Regles()->tableCourante, 1) << "la feuille n'est plus sur la table laissée";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000)) << "le clavier n'est pas sur la feuille";
    VerifieInvariants(F(), S(), "nouvelle partie refusée au type");
    EXPECT_TRUE(Deroule({
        {"refus_points_table_2", Points(top, "Return"), [&] { return P().tables[1].points[2] == top; }},
    })) << "les points tapés ne vont pas à la table laissée";
    EXPECT_EQ(P().tables[0].points[0], -1) << "les points tapés vont au premier coup de la table 1";
    VerifieInvariants(F(), S(), "nouvelle partie refusée au type, points tapés");
}

// Every move's points typed and the next move drawn, not played: the mouse over its row on the
// sheet shows its draw on the board (the list hidden); the mouse then leaves the sheet for the
// board: the board, the list and the frame back on the sheet's move.
TEST_F(RoutesReel, RegardSurLeTirageQuitteLaFeuille) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    for (int m = 0; m < 3; ++m) Prepare().coups[m].pointsComplets = 1;
    ASSERT_TRUE(TireUnCoup(S()));
    S().FinTirage();
    S().Signale(kChangeCoup | kChangeCellules | kChangeTitre | kChangeMenus);
    ASSERT_TRUE(SaisiesCompletes(P()));
    ASSERT_TRUE(P().coups[3].tire && !P().coups[3].joue);
    auto* liste = F().findChild<QListWidget*>("ArbList");
    zozodurad::Feuille* f = F().FeuilleScores();
    ASSERT_TRUE(Deroule({
        {"regard_tirage", {}, [&] { return F().Plateau()->CoupAffiche() == 3 && !liste->isVisible(); },
         [f] {
             const QPoint g = f->viewport()->mapToGlobal(QPoint(f->columnViewportPosition(4), f->rowViewportPosition(4) + f->rowHeight(4) / 2));
             return std::vector<std::string>{"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y())};
         }},
    }));
    EXPECT_TRUE(Deroule({
        {"regard_quitte", {}, [&] { return F().Plateau()->CoupAffiche() == P().coupAffiche && liste->isVisible(); },
         [&] {
             const QPoint g = F().Plateau()->mapToGlobal(F().Plateau()->rect().center());
             return std::vector<std::string>{"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y())};
         }},
    })) << "la grille reste sur le tirage du coup suivant, la souris hors de la feuille";
    VerifieInvariants(F(), S(), "regard sur le tirage, souris hors de la feuille");
}

// The chronometer started by F11, then its buttons clicked again and again while the main window
// has the keys (Pause, Reprise, Arrêt, Marche, twice over): after each click the main window is
// the active one on the display and an arrow key typed next moves the sheet's selection, whenever
// the window manager activates the clicked window.
TEST_F(RoutesReel, ClicsSurLeChronoRendentLeClavier) {
    ASSERT_NO_FATAL_FAILURE(Depart());
    TKrono* k = F().Annexes().Krono();
    const QString principale = QString::number(F().winId());
    auto active = [&] {
        return QApplication::activeWindow() == &F() && Clavier() && essais_qt::Xdotool({"getactivewindow"}) == principale;
    };
    ASSERT_TRUE(Deroule({{"chrono_f11", Touches({"F11"}), [&] { return k->isVisible() && k->chrono.EnMarche() && active(); }}}));
    struct Cas {
        const char* nom;
        QPushButton* TKrono::*bouton;
        const char* apres;  // the button's caption after the click
    };
    const Cas cas[] = {{"pause", &TKrono::bPause, "Reprise"},
                       {"reprise", &TKrono::bPause, "Pause"},
                       {"arret", &TKrono::bMarche, "Marche"},
                       {"marche", &TKrono::bMarche, "Arrêt"}};
    std::deque<Etape> etapes;
    for (int tour = 0; tour < 2; ++tour)
        for (const Cas& c : cas) {
            const std::string nom = "chrono_" + std::string(c.nom) + "_" + std::to_string(tour);
            QPushButton* bouton = k->*c.bouton;
            const QString apres = QString::fromUtf8(c.apres);
            // Each click of a button aims beside the previous one: the pointer moves to it.
            const int dx = etapes.size() % 4 == 0 ? -8 : 8;
            etapes.push_back({nom, {}, [&, bouton, apres] { return bouton->text() == apres && active(); },
                              [k, bouton, dx] {
                                  // A second counted, so that the pause is taken (the test's clock).
                                  if (k->chrono.EnMarche()) k->TChronoTimer();
                                  return CliqueSur(bouton, bouton->rect().center() + QPoint(dx, 0));
                              }});
            // The arrow typed next goes to the sheet: right, then back left at the next click.
            const int vers = etapes.size() % 4 == 1 ? 1 : -1;
            auto table = std::make_shared<int>(-1);
            etapes.push_back({nom + "_fleche", {}, [&, table, vers] { return S().Regles()->tableCourante == *table + vers; },
                              [&, table, vers] {
                                  *table = S().Regles()->tableCourante;
                                  return Touches({vers > 0 ? "Right" : "Left"});
                              }});
        }
    EXPECT_TRUE(Deroule(std::move(etapes))) << "le clavier reste au chronomètre après un clic";
}

// An earlier move changed by real keys: Ctrl+F4 (its rack) or Ctrl+F5 (its word), the move chosen
// by Up (the second) or left on the last, validated by Tab and Space, every question of the road
// answered by a click on its "Oui"; then the draw of that move again (the automatic draw kept by
// Enter twice) and its choice, or its choice again, the top played by Enter. The window is as
// every road leaves it once the move is played again, and once its points are typed.
struct CasModifReel {
    const char* route;
    bool tirage;  // Ctrl+F4, else Ctrl+F5
    int haut;     // Up keys in the list: 0 the last move (the third), 1 the second
};
class RoutesReelModif : public RoutesReel, public ::testing::WithParamInterface<CasModifReel> {};
std::string NomModifReel(const ::testing::TestParamInfo<CasModifReel>& c) {
    return std::string(c.param.tirage ? "CtrlF4" : "CtrlF5") + (c.param.haut > 0 ? "CoupPrecedent" : "DernierCoup");
}

TEST_P(RoutesReelModif, CoupModifie) {
    const CasModifReel& c = GetParam();
    const int k = 3 - c.haut;  // the move changed, 1-based
    ASSERT_NO_FATAL_FAILURE(Depart());
    std::vector<QString> questions;
    // Each question box, when it comes, answered by a click on its "Oui" (its default is "Non").
    QPointer<QMessageBox> repondue;
    auto repond = [&] {
        auto* b = qobject_cast<QMessageBox*>(Modale());
        if (b == nullptr || b == repondue.data() || !b->isVisible() || QApplication::activeWindow() != b) return false;
        QAbstractButton* oui = b->button(QMessageBox::Yes) != nullptr ? b->button(QMessageBox::Yes) : b->button(QMessageBox::Ok);
        if (oui == nullptr) return false;
        repondue = b;
        questions.push_back(b->text());
        QStringList args;
        for (const std::string& a : CliqueSur(oui)) args << QString::fromStdString(a);
        QProcess::startDetached("xdotool", args);
        return true;
    };
    auto sac = [] { return Ouverte<TSac>() != nullptr && Ouverte<TSac>()->isVisible() && QApplication::activeWindow() == Ouverte<TSac>(); };
    auto choix = [] { return Ouverte<TChoix>() != nullptr && Ouverte<TChoix>()->isVisible() && QApplication::activeWindow() == Ouverte<TChoix>(); };
    auto modif = [] { return Modale() != nullptr && Modale()->objectName() == "Modif" && QApplication::activeWindow() == Modale(); };
    std::vector<std::string> coup = {"key", "--delay", "80"};
    for (int i = 0; i < c.haut; ++i) coup.push_back("Up");
    coup.push_back("Tab");
    std::deque<Etape> etapes = {
        {"modif_ouvre", Touches({c.tirage ? "ctrl+F4" : "ctrl+F5"}), modif},
        {"modif_coup", coup,
         [&] {
             auto* b = modif() ? Modale()->findChild<QPushButton*>("BValide") : nullptr;
             return b != nullptr && Focus() == b &&
                    b->text().toStdString() == (c.tirage ? "Modifie le tirage n° " : "Modifie le choix n° ") + std::to_string(k);
         }},
        // The questions answered as they come, until the move's draw or its choice is there.
        {"modif_valide", Touches({"space"}), [&] {
             repond();
             return c.tirage ? sac() : choix();
         }},
    };
    if (c.tirage) {
        etapes.push_back({"modif_tirage_auto", Touches({"Return"}), [&] {
                              auto* e = Ouverte<TSac>() != nullptr ? Ouverte<TSac>()->findChild<QLineEdit*>("SaisieTirage") : nullptr;
                              return e != nullptr && !e->text().isEmpty();
                          }});
        etapes.push_back({"modif_tirage_garde", Touches({"Return"}), [&] {
                              return Ouverte<TSac>() == nullptr && Modale() == nullptr && P().coupCourant == k - 1 && P().coups[k - 1].tire &&
                                     (choix() || QApplication::activeWindow() == &F());
                          }});
        // The choice opens by itself, or by F5.
        etapes.push_back({"modif_choix", {}, choix, [&]() -> std::vector<std::string> {
                              if (choix()) return {};
                              return Touches({"F5"});
                          }});
    }
    etapes.push_back({"modif_rejoue", Touches({"Return"}), [&] {
                          return Ouverte<TChoix>() == nullptr && Modale() == nullptr && QApplication::activeWindow() == &F() &&
                                 P().coupCourant == k;
                      }});
    ASSERT_TRUE(Deroule(std::move(etapes))) << questions.size();
    if (c.haut > 0) {
        ASSERT_FALSE(questions.empty());
        EXPECT_EQ(questions[0].toStdString(), zozodurad::fichiers::kQuestionModif);
    }
    EXPECT_EQ(P().coupAffiche, k - 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000)) << "le clavier n'est pas sur la feuille";
    VerifieInvariants(F(), S(), std::string(c.route) + ", rejoué");
    // The points of the move played again typed at once.
    const int32_t score = P().coups[k - 1].solution.score;
    const int table = S().Regles()->tableCourante;
    ASSERT_TRUE(Deroule({
        {"modif_points", Points(score, "Return"), [&] { return P().tables[table].points[k - 1] == score; }},
    })) << "les touches après la modification sont perdues";
    VerifieInvariants(F(), S(), std::string(c.route) + ", points tapés");
}

INSTANTIATE_TEST_SUITE_P(RoutesReel, RoutesReelModif,
                         ::testing::Values(CasModifReel{"Ctrl+F4, coup précédent", true, 1},
                                           CasModifReel{"Ctrl+F5, coup précédent", false, 1},
                                           CasModifReel{"Ctrl+F4, dernier coup", true, 0},
                                           CasModifReel{"Ctrl+F5, dernier coup", false, 0}),
                         NomModifReel);

// The cumulative grid of a homologated game opened from the players' menu (Alt+U, the item
// clicked), the sheet in its place or zoomed over the board: the claimed scores or the previous
// ones, the table label between the grid and the sheet covering neither, a score typed and Enter,
// then the grid closed
// by its panel's "Fermer" clicked or by Escape. Closed either way in either mode: the grid and its
// panel gone, the decision bar back, the menus as before, the sheet on the table it stood on with the
// keys, the score kept, the cumulative ranking offered once a previous score is typed; the same
// command then opens the grid again (the close left no mode behind), and Escape closes it. The
// window is as every road leaves it.
struct CasGrilleCumul {
    const char* route;
    int mode;     // 0 the claimed scores, 1 the previous ones
    bool fermer;  // the panel's "Fermer" clicked, else Escape
    bool zoom = false;  // the sheet zoomed first (Ctrl+Z): the bar and the sheet over the board
};
class RoutesReelGrilleCumul : public RoutesReel, public ::testing::WithParamInterface<CasGrilleCumul> {};
std::string NomGrilleCumul(const ::testing::TestParamInfo<CasGrilleCumul>& c) {
    return std::string(c.param.mode == 1 ? "Precedents" : "Revendiques") + (c.param.fermer ? "Fermer" : "Echap") +
           (c.param.zoom ? "PleinEcran" : "");
}

TEST_P(RoutesReelGrilleCumul, FermetureDeLaGrille) {
    const CasGrilleCumul& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Depart(TypePartie::Homologue));
    if (c.zoom) {
        auto* liste = F().findChild<QListWidget*>("ArbList");
        ASSERT_TRUE(Deroule({{"cumul_plein_ecran", Touches({"ctrl+z"}), [&] { return !liste->isVisible() && Clavier(); }}}));
    }
    const int table = S().Regles()->tableCourante;
    const char* item = c.mode == 1 ? "SaisieExItem" : "CumulItem";
    auto* grille = F().findChild<zozodurad::GrilleCumul*>();
    auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    auto ouverte = [&] {
        auto* g = F().findChild<zozodurad::GrilleCumul*>();
        return g != nullptr && g->isVisible() && g->hasFocus();
    };
    auto valeur = [&](int t) { return c.mode == 1 ? P().tables[t].cumulPrecedent : P().tables[t].cumulReclame; };
    // The item clicked; the second time beside the first click (a pointer already there would
    // not move, and xdotool waits for it to).
    int clics = 0;
    auto clicItem = [&, menu, item]() -> std::vector<std::string> {
        for (QAction* a : menu()->actions())
            if (a->objectName() == item) return CliqueSur(menu(), menu()->actionGeometry(a).center() + QPoint(12 * clics++, 0));
        ADD_FAILURE() << item << " absent du menu « Joueurs »";
        return {};
    };
    int colonne = -1;
    // The menus as the game offers them before the grid.
    std::vector<bool> menus;
    for (QAction* a : F().menuBar()->actions()) menus.push_back(a->isEnabled());
    auto fermee = [&] {
        return grille != nullptr && !grille->isVisible() && QApplication::activeWindow() == &F() && Clavier();
    };
    ASSERT_TRUE(Deroule({
        {"cumul_menu", Touches({"alt+u"}), [menu] { return menu() != nullptr; }},
        {"cumul_ouvre", {}, ouverte, clicItem},
    }));
    grille = F().findChild<zozodurad::GrilleCumul*>();
    colonne = grille->currentColumn();
    auto* panneau = F().findChild<zozodurad::PanelInfo*>();
    ASSERT_NE(panneau, nullptr);
    EXPECT_TRUE(panneau->isVisible()) << "le panneau d'information n'est pas montré";
    // The table label between the grid and the sheet, covering neither.
    auto* numTable = F().findChild<QLabel*>("StaticNumTable");
    ASSERT_NE(numTable, nullptr);
    EXPECT_TRUE(numTable->isVisible());
    EXPECT_EQ(SousLeRepere(F(), *numTable), QStringList()) << "le repère de la table couvre d'autres contrôles";
    ASSERT_TRUE(Deroule({
        {"cumul_saisie", Points(125, "Return"), [&] { return valeur(colonne) == 125; }},
        {"cumul_ferme", {}, fermee,
         [&]() -> std::vector<std::string> {
             return c.fermer ? CliqueSur(panneau->findChild<QPushButton*>("BFerme")) : Touches({"Escape"});
         }},
    })) << c.route;
    EXPECT_FALSE(panneau->isVisible()) << "le panneau d'information reste";
    EXPECT_TRUE(F().findChild<QWidget*>("PanneauSpeedArb")->isVisible()) << "la barre des décisions n'est pas revenue";
    for (int i = 0; i < int(menus.size()) && i < F().menuBar()->actions().size(); ++i)
        EXPECT_EQ(F().menuBar()->actions()[i]->isEnabled(), menus[i]) << F().menuBar()->actions()[i]->text().toStdString();
    EXPECT_EQ(S().Regles()->tableCourante, table) << "la feuille n'est pas revenue sur sa table";
    EXPECT_EQ(valeur(colonne), 125) << "le cumul tapé est perdu";
    auto* classement = F().findChild<QAction*>("ClassCumItem");
    ASSERT_NE(classement, nullptr);
    if (c.mode == 1) {
        EXPECT_TRUE(classement->isEnabled()) << "le classement cumulé n'est pas offert après les cumuls précédents";
    }
    VerifieInvariants(F(), S(), c.route);
    // The same command opens the grid again, Escape closes it.
    ASSERT_TRUE(Deroule({
        {"cumul_menu_encore", Touches({"alt+u"}), [menu] { return menu() != nullptr; }},
        {"cumul_ouvre_encore", {}, ouverte, clicItem},
        {"cumul_ferme_encore", Touches({"Escape"}), fermee},
    })) << "la grille ne s'ouvre plus après « " << c.route << " »";
    EXPECT_EQ(valeur(colonne), 125);
    VerifieInvariants(F(), S(), std::string(c.route) + ", ouverte et fermée encore");
}

INSTANTIATE_TEST_SUITE_P(RoutesReel, RoutesReelGrilleCumul,
                         ::testing::Values(CasGrilleCumul{"cumuls revendiqués, « Fermer »", 0, true},
                                           CasGrilleCumul{"cumuls revendiqués, Échap", 0, false},
                                           CasGrilleCumul{"cumuls précédents, « Fermer »", 1, true},
                                           CasGrilleCumul{"cumuls précédents, Échap", 1, false},
                                           CasGrilleCumul{"cumuls revendiqués, plein écran, Échap", 0, false, true}),
                         NomGrilleCumul);

// The message boxes the program shows, with their texts, for as long as it lives.
class BoitesMontrees : public QObject {
public:
    BoitesMontrees() { qApp->installEventFilter(this); }
    ~BoitesMontrees() override { qApp->removeEventFilter(this); }
    QStringList textes;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* boite = qobject_cast<QMessageBox*>(o)) textes << boite->text();
        return false;
    }
};

// The program folder's word lists and definitions, each a link to the installed file, but for
// `sauf`, left for the test to put there. Returns the folder.
std::filesystem::path RazuvirAPart(const DossierProgramme& d, const char* sauf) {
    namespace fs = std::filesystem;
    const fs::path razuvir = fs::path(d.Chemin()) / "Razuvir";
    const fs::path installe = fs::read_symlink(razuvir);
    fs::remove(razuvir);
    fs::create_directory(razuvir);
    for (const fs::directory_entry& e : fs::directory_iterator(installe))
        if (e.path().filename() != sauf) fs::create_symlink(e.path(), razuvir / e.path().filename());
    return razuvir;
}

// The definitions' texts a named pipe in the program folder (no file there): the definitions
// panel opened from the "Recherche" menu, a word typed and Enter. The arbiter is told once, in
// French, over the panel, which the pipe never holds: the box answered by Enter, the keys back in
// the word box, another word typed and Enter tells nothing more, Escape closes the panel; a move
// played next (its word's mark reads the same files) tells nothing more either, and the window is
// as every road leaves it.
TEST_F(RoutesReel, DefinitionsIllisibles) {
    EcritPartieDepart(d, kPartieEssai, TypePartie::Club, 3);
    const std::filesystem::path razuvir = RazuvirAPart(d, "Razuvir.002");
    essais::TubeGuette tube((razuvir / "Razuvir.002").string());
    ASSERT_TRUE(tube.Pose());
    BoitesMontrees boites;
    ASSERT_NO_FATAL_FAILURE(Lance());
    TDef* def = F().Annexes().Def();
    auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    auto saisie = [def] { return QApplication::activeWindow() == def && def->boxSaisie->hasFocus(); };
    ASSERT_TRUE(Deroule({
        {"definitions_menu", Touches({"alt+r"}), [menu] { return menu() != nullptr; }},
        {"definitions_ouvertes", {}, [def, saisie] { return def->isVisible() && saisie(); },
         [menu] {
             for (QAction* a : menu()->actions())
                 if (a->objectName() == "DefinitionsItem") return CliqueSur(menu(), menu()->actionGeometry(a).center());
             ADD_FAILURE() << "« Définitions » absent du menu « Recherche »";
             return std::vector<std::string>{};
         }},
        {"definitions_mot", {"type", "--delay", "80", "chat"}, [def] { return def->boxSaisie->currentText() == "CHAT"; }},
        {"definitions_dit", Touches({"Return"}), [] { return qobject_cast<QMessageBox*>(Modale()) != nullptr; }},
        {"definitions_dit_lu", Touches({"Return"}), [saisie] { return Modale() == nullptr && saisie(); }},
        {"definitions_autre_mot", {"type", "--delay", "80", "chien"}, [def] { return def->boxSaisie->currentText() == "CHIEN"; }},
        {"definitions_autre_valide", Touches({"Return"}), [def, saisie] { return def->boxSaisie->currentText().isEmpty() && saisie(); }},
        {"definitions_fermees", Touches({"Escape"}), [&, def] { return !def->isVisible() && QApplication::activeWindow() == &F(); }},
    })) << boites.textes.join(" | ").toStdString();
    ASSERT_EQ(boites.textes.size(), 1) << boites.textes.join(" | ").toStdString();
    const QString& dit = boites.textes[0];
    EXPECT_TRUE(dit.startsWith(QString::fromUtf8("Le fichier de définitions "))) << dit.toStdString();
    EXPECT_TRUE(dit.contains("Razuvir/Razuvir.002")) << dit.toStdString();
    EXPECT_TRUE(dit.contains(QString::fromUtf8("c'est un tube nommé (FIFO), pas un fichier"))) << dit.toStdString();
    JoueUnCoupAuClavier(false);
    EXPECT_EQ(P().coupCourant, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Clavier(); }, 30000)) << "le clavier n'est pas sur la feuille";
    EXPECT_EQ(boites.textes.size(), 1) << boites.textes.join(" | ").toStdString();
    EXPECT_FALSE(tube.Fin()) << "le tube nommé a été ouvert";
    VerifieInvariants(F(), S(), "définitions illisibles, un coup joué");
}

// The definitions' places (Razuvir.003, a copy of the installed file) damaged at the first
// definition of CHAT and at that of CHIEN: two damages of one file, each with its own text. The
// panel opened from the "Recherche" menu, CHAT typed and Enter: one box naming the file and the
// first damage, answered by Enter, the keys back in the word box; CHIEN typed and Enter tells
// nothing more; Escape closes the panel, and the window is as every road leaves it.
TEST_F(RoutesReel, DefinitionsEndommageesDeuxFois) {
    namespace fs = std::filesystem;
    EcritPartieDepart(d, kPartieEssai, TypePartie::Club, 3);
    const fs::path installe = fs::read_symlink(fs::path(d.Chemin()) / "Razuvir");
    const fs::path razuvir = RazuvirAPart(d, "Razuvir.003");
    fs::copy_file(installe / "Razuvir.003", razuvir / "Razuvir.003");
    BoitesMontrees boites;
    ASSERT_NO_FATAL_FAILURE(Lance());
    TDef* def = F().Annexes().Def();
    // The first definition of each word, in either list.
    DefinitionsArbitrage& defs = def->DefinitionsPretes();
    std::vector<int32_t> abimees;
    for (const char* mot : {"CHAT", "CHIEN"}) {
        const int32_t n = defs.NumeroMot(mot, false, true, true);
        ASSERT_GE(n, 0) << mot;
        for (const int liste : {graphe::kListeComplete, graphe::kListeSansConjugaisons}) {
            definitions::NumerosMot numeros;
            ASSERT_EQ(definitions::LitNumerosMot(defs.Source(), liste, n, numeros), definitions::CodeDefinitions::Ok) << mot;
            ASSERT_GT(numeros[0], 0) << mot;
            abimees.push_back(numeros[0]);
        }
    }
    ASSERT_NE(abimees[0], abimees[2]) << "CHAT et CHIEN ont la même définition";
    ASSERT_TRUE(essais::PlacesImpossibles((razuvir / "Razuvir.003").string(), abimees));
    auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    auto saisie = [def] { return QApplication::activeWindow() == def && def->boxSaisie->hasFocus(); };
    ASSERT_TRUE(Deroule({
        {"endommagees_menu", Touches({"alt+r"}), [menu] { return menu() != nullptr; }},
        {"endommagees_ouvertes", {}, [def, saisie] { return def->isVisible() && saisie(); },
         [menu] {
             for (QAction* a : menu()->actions())
                 if (a->objectName() == "DefinitionsItem") return CliqueSur(menu(), menu()->actionGeometry(a).center());
             ADD_FAILURE() << "« Définitions » absent du menu « Recherche »";
             return std::vector<std::string>{};
         }},
        {"endommagees_mot", {"type", "--delay", "80", "chat"}, [def] { return def->boxSaisie->currentText() == "CHAT"; }},
        {"endommagees_dit", Touches({"Return"}), [] { return qobject_cast<QMessageBox*>(Modale()) != nullptr; }},
        {"endommagees_dit_lu", Touches({"Return"}), [saisie] { return Modale() == nullptr && saisie(); }},
        {"endommagees_autre_mot", {"type", "--delay", "80", "chien"}, [def] { return def->boxSaisie->currentText() == "CHIEN"; }},
        {"endommagees_autre_valide", Touches({"Return"}),
         [def, saisie] { return def->boxSaisie->currentText().isEmpty() && saisie(); }},
        {"endommagees_fermees", Touches({"Escape"}), [&, def] { return !def->isVisible() && QApplication::activeWindow() == &F(); }},
    })) << boites.textes.join(" | ").toStdString();
    ASSERT_EQ(boites.textes.size(), 1) << boites.textes.join(" | ").toStdString();
    const QString& dit = boites.textes[0];
    EXPECT_TRUE(dit.startsWith(QString::fromUtf8("Le fichier de définitions "))) << dit.toStdString();
    EXPECT_TRUE(dit.contains("Razuvir/Razuvir.003")) << dit.toStdString();
    // CHAT's, the first damage met.
    const QString place = QString::fromUtf8("la place qu'il donne à la définition n° %1 est impossible");
    EXPECT_TRUE(dit.contains(place.arg(abimees[0])) || dit.contains(place.arg(abimees[1]))) << dit.toStdString();
    VerifieInvariants(F(), S(), "définitions endommagées deux fois");
}

}  // namespace
