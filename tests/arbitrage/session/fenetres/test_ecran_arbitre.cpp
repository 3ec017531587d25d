// The referee's scenario on the real window system: Xvfb with openbox, one wide screen split into
// two monitors (avec_openbox.sh --deux-ecrans), the display board on the second one. Every key and
// click is a real X event (xdotool) to the window that has the focus; message boxes are the real
// ones, answered by keys; windows are moved by their title bars (the choice window and the help
// among them). Then a real quit (Ctrl+Q and the question answered) and a new start of the program
// in the same folder: each window comes back where the referee left it, frame and title bar
// included, and the settings keep the places.
// Each step leaves a picture of the desktop in the build folder (arbitre_*.png).
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <QCursor>
#include <QScreen>

#include <functional>
#include <iostream>
#include <map>
#include <memory>

#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/fichiers/fenetres/tableau.h"
#include "arbitrage/feuille/fenetres/recherches.h"
#include "arbitrage/fichiers/fenetres/options_tableau.h"
#include "arbitrage/session/fenetres/a_propos.h"
#include "arbitrage/session/fenetres/aide_en_ligne.h"
#include "arbitrage/session/fenetres/apercu_partie.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/prolongements.h"
#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/session/fenetres/recherche_directe.h"
#include "arbitrage/session/fenetres/reglages_chrono.h"
#include "arbitrage/session/fenetres/reliquat.h"
#include "arbitrage/session/fenetres/arbitre_tableau.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "outils/fenetres/dictionnaire.h"
#include "plateforme/qt/places.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/arbitrage/session/fenetres/deroulement_x11.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "tests/plateforme/qt/pile_x11.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"

namespace {

using namespace essais_zozodurad;

std::vector<std::string> Tape(const std::string& t) { return {"type", "--delay", "80", t}; }

// The frame's top-left corner: where the referee sees the window.
QPoint Coin(const QWidget* w) { return plateforme::qt::CadreDe(w).topLeft(); }
// On screen with its frame.
bool Encadree(const QWidget* w) { return plateforme::qt::Encadree(w->windowHandle()); }

// A drag of the window by the middle of its title bar, by (60, 40).
constexpr QPoint kDeplacement(60, 40);
std::vector<std::string> Glisse(const QWidget* w, QPoint deplacement = kDeplacement) {
    const QRect c = w->windowHandle()->frameGeometry();
    const int x = c.center().x(), y = c.top() + w->windowHandle()->frameMargins().top() / 2;
    // The window manager takes a press for a drag once the window is settled, and the moves
    // one by one.
    return {"sleep", "0.3", "mousemove", "--sync", std::to_string(x), std::to_string(y), "mousedown", "1",
            "sleep", "0.1", "mousemove_relative", "--sync", "5", "5", "sleep", "0.1", "mousemove_relative", "--sync", "--",
            std::to_string(deplacement.x() - 5), std::to_string(deplacement.y() - 5), "sleep", "0.1", "mouseup", "1"};
}

// A point of a widget on the desktop, as the window system places its window.
QPoint Global(const QWidget* w, QPoint p) {
    const QWidget* fenetre = w->window();
    const QPoint g = fenetre->windowHandle()->mapToGlobal(w->mapTo(fenetre, p));
    return g;
}
// A left click at a point of the desktop, or of a widget.
std::vector<std::string> Clique(QPoint g) {
    return {"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()), "click", "1"};
}
std::vector<std::string> Clique(const QWidget* w, QPoint p) { return Clique(Global(w, p)); }
bool Visible(const QWidget* w) { return w != nullptr && w->isVisible(); }

QWidget* Modale() { return QApplication::activeModalWidget(); }
QMessageBox* Boite(const char* texte) {
    auto* b = qobject_cast<QMessageBox*>(Modale());
    return b != nullptr && b->isVisible() && b->text() == QString::fromUtf8(texte) ? b : nullptr;
}
QWidget* Recherche() {
    QWidget* w = zozodurad::TEfRecherche::Ouverte();
    return w != nullptr && w->isVisible() && QApplication::activeWindow() == w ? w : nullptr;
}
bool Active(const QWidget* w) { return w != nullptr && w->isVisible() && QApplication::activeWindow() == w; }
bool Tirage() { return Ouverte<TSac>() != nullptr && Ouverte<TSac>()->isVisible(); }
bool Choix() { return Ouverte<TChoix>() != nullptr && Ouverte<TChoix>()->isVisible(); }
QWidget* Annonce() { return Modale() != nullptr && Modale()->objectName() == "AideTableau" ? Modale() : nullptr; }
// The choice window on screen with its frame, at `place`.
bool ChoixA(QPoint place) { return Choix() && Encadree(Ouverte<TChoix>()) && Coin(Ouverte<TChoix>()) == place; }
QWidget* AideOuverte() { return Active(Ouverte<THelp>()) ? static_cast<QWidget*>(Ouverte<THelp>()) : nullptr; }

// A window that the referee opens, moves, closes and opens again: it opens again where it was
// left. `ouvre`: the keys that open it; `fenetre`: the window once open and active.
void OuvreDeplaceRouvre(std::deque<Etape>& etapes, const std::string& nom, std::vector<std::string> ouvre,
                        std::function<QWidget*()> fenetre, std::map<std::string, QPoint>& places,
                        TArbitre& f) {
    auto coin = std::make_shared<QPoint>();
    etapes.push_back({nom + "_ouverte", ouvre, [fenetre, coin] {
                          QWidget* w = fenetre();
                          if (w == nullptr || !Encadree(w)) return false;
                          *coin = Coin(w);
                          return true;
                      }});
    etapes.push_back({nom + "_deplacee", {}, [fenetre, coin, nom, &places] {
                          QWidget* w = fenetre();
                          if (w == nullptr || Coin(w) != *coin + kDeplacement) return false;
                          places[nom] = Coin(w);
                          return true;
                      },
                      [fenetre] { return Glisse(fenetre()); }});
    etapes.push_back({nom + "_fermee", Touches({"Escape"}), [fenetre, &f] { return fenetre() == nullptr && Active(&f); }});
    etapes.push_back({nom + "_rouverte", ouvre, [fenetre, nom, &places] {
                          QWidget* w = fenetre();
                          return w != nullptr && Encadree(w) && Coin(w) == places[nom];
                      }});
    etapes.push_back({nom + "_refermee", Touches({"Escape"}), [fenetre, &f] { return fenetre() == nullptr && Active(&f); }});
}

// A command of the main window's menu bar by the mouse: the menu's title clicked, then the item.
std::vector<Etape> ParLeMenu(TArbitre& f, const char* menu, const char* commande, const std::string& etapeMenu,
                             const std::string& etape, std::function<bool()> atteinte) {
    return {{etapeMenu, {}, [&f, menu] { return Visible(f.findChild<QMenu*>(menu)); },
             [&f, menu] {
                 auto* barre = f.menuBar();
                 return Clique(barre, barre->actionGeometry(f.findChild<QMenu*>(menu)->menuAction()).center());
             }},
            {etape, {}, std::move(atteinte), [&f, menu, commande] {
                 auto* m = f.findChild<QMenu*>(menu);
                 return Clique(m, m->actionGeometry(f.findChild<QAction*>(commande)).center());
             }}};
}

// The display board shown on the second monitor by the menu "Tableau électronique": its title
// clicked in the menu bar, then "Afficher le tableau".
std::vector<Etape> AfficheTableau(TArbitre& f, const std::string& menu, const std::string& tableau) {
    return ParLeMenu(f, "MTableau", "MTabAffiche", menu, tableau, [&f] { return f.HoteDuTableau().Affiche() && Active(&f); });
}

// Quits by Ctrl+Q, the real question answered by Enter (its default button, OK).
void Quitte(std::deque<Etape>& etapes, TArbitre& f) {
    etapes.push_back({"quitter", Touches({"ctrl+q"}), [] { return Boite("Quitter l'Zozodurad ?") != nullptr; }});
    etapes.push_back({"quitte", Touches({"Return"}), [&f] { return !f.isVisible(); }});
}

bool Deroule(std::deque<Etape> etapes, const QString& prefixe) {
    Deroulement deroulement(std::move(etapes), prefixe);
    (void)QTest::qWaitFor([&] { return deroulement.Fini(); }, 180000);
    EXPECT_FALSE(deroulement.Echec());
    EXPECT_TRUE(deroulement.Fini());
    return deroulement.Fini() && !deroulement.Echec();
}

TEST(EcranArbitre, UnePartieSurDeuxEcransPuisUnNouveauDemarrage) {
    DossierProgramme d(true, 4);
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "deux moniteurs attendus (avec_openbox.sh --deux-ecrans)";
    std::map<std::string, QPoint> places;
    {
        // The help's place as the referee left it before (its very first opening fills the screen).
        Reglages r = LitReglagesEssai(d.Reglages_());
        r.aide = {200, 150, 500, 700};
        ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), r));
    }
    {
        Lancement l(d);
        ASSERT_EQ(l.code, 0);
        TArbitre& f = l.Fenetre();
        SessionArbitrage& s = l.Session();
        const Partie& p = s.PartieEnCours();
        s.ChoisitHorlogeTirage([&s] { return int64_t(4242 + 17 * s.PartieEnCours().coupCourant); });
        Joueur* tables = AccesSession::PartieDe(s).tables;
        for (int t = 0; t < 4; ++t) std::snprintf(tables[t].libelleTable, sizeof tables[t].libelleTable, "%d", t + 1);
        // The display board helps the announcement of each draw (its draw mode 6).
        AccesSession::ParametresDe(s).FixeTableauChrono(6);
        f.DimensionneFeuille();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
        auto tirage = Tirage;
        auto choix = Choix;
        auto annonce = Annonce;
        auto top = [&p] { return p.coups[0].solution.score; };
        TKrono* krono = f.Annexes().Krono();
        // A score of the first move typed by the referee: two digits, not the top.
        int tape = -1;
        int ligne = -1;  // the line double-clicked
        QWidget* feuille = f.FeuilleScores();
        std::deque<Etape> etapes = {
            {"01_debut", {}, [] { return true; }},
            {"03_tirage", Touches({"F4"}), tirage},
            {"04_tirage_tape", Tape("esartin"),
             [] {
                 auto* e = Ouverte<TSac>() != nullptr ? Ouverte<TSac>()->findChild<QLineEdit*>("SaisieTirage") : nullptr;
                 return e != nullptr && e->text() == "ESARTIN";
             }},
            {"05_annonce", Touches({"Return"}), [annonce] { return annonce() != nullptr; }},
            // "Démarrage du Chrono" starts the chronometer.
            {"06_chrono_demarre", Touches({"Return"}), [krono, choix] {
                 return krono->chrono.EnMarche() && choix() && Encadree(Ouverte<TChoix>());
             }},
            // The choice window moved by the referee.
            {"06_choix_deplace", {}, [&places] {
                 if (!ChoixA(places["choix"] + kDeplacement)) return false;
                 places["choix"] += kDeplacement;
                 return true;
             },
             [&places] {
                 places["choix"] = Coin(Ouverte<TChoix>());
                 return Glisse(Ouverte<TChoix>());
             }},
            {"07_coup1_joue", Touches({"Return"}), [&p, choix] { return p.coupCourant == 1 && !choix(); }},
            // Table 1: a double-click on the line under the move played; its score, and the keys
            // back on the sheet for table 2's top.
            {"08_double_clic", {},
             [&p, &f, &s, &ligne] {
                 return p.tables[0].points[0] >= 0 && p.tables[0].points[0] == f.Services().ScoreSelectionListe(0) &&
                        f.findChild<QListWidget*>("ArbList")->currentRow() == ligne && s.Regles()->tableCourante == 1;
             },
             [&f, &ligne] {
                 auto* liste = f.findChild<QListWidget*>("ArbList");
                 ligne = liste->currentRow() + 1;
                 const QPoint g = Global(liste->viewport(), liste->visualItemRect(liste->item(ligne)).center());
                 return std::vector<std::string>{"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()),
                                                 "click", "--repeat", "2", "--delay", "80", "1"};
             }},
            {"09_top_table2", Touches({"t"}), [&p, top, feuille] {
                 return p.tables[1].points[0] == top() && QApplication::focusWidget() == feuille;
             }},
        };
        {
            // The display board on the second monitor.
            const std::vector<Etape> tableau = AfficheTableau(f, "02_menu_tableau", "03_tableau");
            etapes.insert(etapes.begin() + 1, tableau.begin(), tableau.end());
        }
        // Table 3: the claim windows, moved and opened again, then its points typed.
        OuvreDeplaceRouvre(etapes, "F12", Touches({"F12"}), Recherche, places, f);
        OuvreDeplaceRouvre(etapes, "F2", Touches({"F2"}), Recherche, places, f);
        etapes.push_back({"10_points_table3", {}, [&p, &tape] { return tape >= 0 && p.tables[2].points[0] == tape; },
                          [&s, &p, &tape] {
                              const ListeSolutions& solutions = s.SolutionsDuCoup(0);
                              for (int i = 0; i < solutions.nb && tape < 0; ++i)
                                  if (solutions[i].score >= 10 && solutions[i].score < 100 && solutions[i].score != p.coups[0].solution.score)
                                      tape = solutions[i].score;
                              return Tape(std::to_string(tape));
                          }});
        // The dictionary, closed by its button: Enter and the keys work at once on the sheet.
        etapes.push_back({"11_dico", Touches({"F8"}), [] { return Active(essais_qt::FenetreOuverte<TDicLXD>()); }});
        etapes.push_back({"12_dico_ferme", {}, [&f, feuille] { return essais_qt::FenetreOuverte<TDicLXD>() == nullptr && Active(&f) && QApplication::focusWidget() == feuille; },
                          [] {
                              auto* b = essais_qt::FenetreOuverte<TDicLXD>()->findChild<QPushButton*>("BFermeDef");
                              return Clique(b, b->rect().center());
                          }});
        etapes.push_back({"13_top_table4", Touches({"t"}), [&p, top] { return p.tables[3].points[0] == top() && p.coups[0].pointsComplets; }});
        // Enter draws the next move; the announcement, closed, starts the running chronometer
        // again from 0, never stops it.
        etapes.push_back({"14_tirage2", Touches({"Return"}), tirage});
        etapes.push_back({"15_tirage2_auto", Touches({"Return"}), [&s] {
                              return Ouverte<TSac>() != nullptr && strnlen(s.SacDuJeu().chevalet.lettres, kTailleTirage) == 7;
                          }});
        etapes.push_back({"16_annonce2", Touches({"Return"}), [annonce, krono] { return annonce() != nullptr && krono->chrono.EnMarche(); }});
        etapes.push_back({"17_chrono_repart", Touches({"Return"}), [krono, &places] {
                              return ChoixA(places["choix"]) && krono->chrono.EnMarche() && krono->chrono.Compteur() < 5;
                          }});
        etapes.push_back({"18_coup2_joue", Touches({"Return"}), [&p, choix] { return p.coupCourant == 2 && !choix(); }});
        OuvreDeplaceRouvre(etapes, "F7", Touches({"F7"}), [] { return Active(Ouverte<TSept>()) ? static_cast<QWidget*>(Ouverte<TSept>()) : nullptr; }, places, f);
        // The chronometer, still running, moved beside the main window.
        etapes.push_back({"19_chrono_deplace", {}, [krono, &places] {
                              const QPoint avant = places.count("chrono") ? places["chrono"] : QPoint();
                              if (Coin(krono) != avant + kDeplacement) return false;
                              places["chrono"] = Coin(krono);
                              return true;
                          },
                          [krono, &places] {
                              places["chrono"] = Coin(krono);
                              return Glisse(krono);
                          }});
        // The window manager gave the keys to the chronometer moved: a click on the main
        // window's title bar gives them back.
        etapes.push_back({"20_principale", {}, [&f] { return Active(&f); }, [&f] {
                              const QRect c = f.windowHandle()->frameGeometry();
                              return Clique(QPoint(c.left() + 40, c.top() + f.windowHandle()->frameMargins().top() / 2));
                          }});
        // The points of move 2, so that the program may close.
        etapes.push_back({"21_points_coup2", Touches({"t", "t", "t", "t"}), [&p] { return p.coups[1].pointsComplets != 0; }});
        OuvreDeplaceRouvre(etapes, "aide", Touches({"ctrl+F1"}), AideOuverte, places, f);
        Quitte(etapes, f);
        ASSERT_TRUE(Deroule(std::move(etapes), QStringLiteral("arbitre_1_")));
    }
    // The settings keep the places where the windows were left, none at -1.
    auto verifieReglages = [&d, &places](const char* quand) {
        SCOPED_TRACE(quand);
        const Reglages r = LitReglagesEssai(d.Reglages_());
        EXPECT_EQ(QPoint(r.f12.gauche, r.f12.haut), places["F12"]);
        EXPECT_EQ(QPoint(r.f2.gauche, r.f2.haut), places["F2"]);
        EXPECT_EQ(QPoint(r.septPlusUn.gauche, r.septPlusUn.haut), places["F7"]);
        EXPECT_EQ(QPoint(r.chrono.gauche, r.chrono.haut), places["chrono"]);
        EXPECT_EQ(QPoint(r.choix.gauche, r.choix.haut), places["choix"]);
        EXPECT_EQ(QPoint(r.aide.gauche, r.aide.haut), places["aide"]);
        EXPECT_EQ(QSize(r.aide.largeur, r.aide.hauteur), QSize(700, 500));
        EXPECT_TRUE(r.f2Fermeture);
    };
    verifieReglages("premier arrêt");
    {
        // A new start: every window where the referee left it, F2 without its one-time help.
        Lancement l(d);
        ASSERT_EQ(l.code, 0);
        TArbitre& f = l.Fenetre();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
        TKrono* krono = f.Annexes().Krono();
        std::deque<Etape> etapes = {
            // F11 shows the chronometer when it is hidden (else stops it): where it was left.
            {"01_chrono", Touches({"F11"}), [krono, &places] { return krono->isVisible() && Coin(krono) == places["chrono"]; }},
            {"02_F7", Touches({"F7"}), [&places] { return Active(Ouverte<TSept>()) && Coin(Ouverte<TSept>()) == places["F7"]; }},
            {"03_F7_fermee", Touches({"Escape"}), [&f] { return Ouverte<TSept>() == nullptr && Active(&f); }},
            {"04_F12", Touches({"F12"}), [&places] { return Recherche() != nullptr && Coin(Recherche()) == places["F12"]; }},
            {"05_F12_fermee", Touches({"Escape"}), [&f] { return Recherche() == nullptr && Active(&f); }},
            {"06_F2", Touches({"F2"}), [&places] {
                 QWidget* w = Recherche();
                 return w != nullptr && Coin(w) == places["F2"] && !w->findChild<QWidget*>("PanelInfo")->isVisible();
             }},
            {"07_F2_fermee", Touches({"Escape"}), [&f] { return Recherche() == nullptr && Active(&f); }},
            {"08_aide", Touches({"ctrl+F1"}), [&places] {
                 QWidget* w = AideOuverte();
                 return w != nullptr && Encadree(w) && Coin(w) == places["aide"];
             }},
            {"09_aide_fermee", Touches({"Escape"}), [&f] { return Ouverte<THelp>() == nullptr && Active(&f); }},
            // The next move drawn: its choice window where it was left.
            {"10_tirage3", Touches({"F4"}), Tirage},
            {"11_tirage3_auto", Touches({"Return"}), [&l] {
                 return Ouverte<TSac>() != nullptr && strnlen(l.Session().SacDuJeu().chevalet.lettres, kTailleTirage) == 7;
             }},
            {"12_annonce_ou_choix", Touches({"Return"}), [] { return Annonce() != nullptr || Choix(); }},
            {"13_choix", {}, [&places] { return ChoixA(places["choix"]); },
             [] { return Annonce() != nullptr ? Touches({"Return"}) : std::vector<std::string>{}; }},
            {"14_choix_ferme", Touches({"Escape"}), [&f] { return !Choix() && Active(&f); }},
        };
        Quitte(etapes, f);
        ASSERT_TRUE(Deroule(std::move(etapes), QStringLiteral("arbitre_2_")));
    }
    verifieReglages("second arrêt");
}

// The remainder window of the top under the pointer, with the display board on the right monitor:
// the choice window left by the referee against the right edge of the main window's monitor, the
// remainder window opens on its left, whole on that monitor, never on the display board's. Its
// place is read from the window system and its colour from a real picture of the desktop.
TEST(EcranArbitre, LeReliquatAGaucheDuChoixQuandLeTableauOccupeLaDroite) {
    DossierProgramme d(true, 4);
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "deux moniteurs attendus (avec_openbox.sh --deux-ecrans)";
    const QRect principal = QGuiApplication::screens()[0]->geometry();
    {
        // The choice window where the referee left it: against the right edge of the first monitor.
        Reglages r = LitReglagesEssai(d.Reglages_());
        r.choix = {principal.right() - 380, 200, 450, 362};
        ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), r));
    }
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    AccesSession::ParametresDe(s).FixeSurvolTop(1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
    TReliqA* reliquat = f.Annexes().ReliqA();
    auto listeTops = [] { return Ouverte<TChoix>()->findChild<QListWidget*>("ListTop"); };
    std::deque<Etape> etapes = {
        {"03_tirage", Touches({"F4"}), Tirage},
        // A draw without a seven-letter word: every top leaves letters on the rack.
        {"04_tirage_tape", Tape("wxyzaeo"),
         [] {
             auto* e = Ouverte<TSac>() != nullptr ? Ouverte<TSac>()->findChild<QLineEdit*>("SaisieTirage") : nullptr;
             return e != nullptr && e->text() == "WXYZAEO";
         }},
        {"05_annonce_ou_choix", Touches({"Return"}), [] { return Annonce() != nullptr || Choix(); }},
        {"06_choix", {}, [listeTops] { return Choix() && Encadree(Ouverte<TChoix>()) && listeTops()->count() > 0; },
         [] { return Annonce() != nullptr ? Touches({"Return"}) : std::vector<std::string>{}; }},
        // The pointer over the first top (no click).
        {"07_reliquat", {}, [reliquat] { return Visible(reliquat) && !reliquat->textReliq->text().isEmpty(); },
         [listeTops] {
             QListWidget* tops = listeTops();
             const QPoint g = Global(tops->viewport(), tops->visualItemRect(tops->item(0)).center());
             return std::vector<std::string>{"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()), "sleep",
                                             "0.2", "mousemove_relative", "--sync", "0", "1"};
         }},
    };
    {
        const std::vector<Etape> tableau = AfficheTableau(f, "01_menu_tableau", "02_tableau");
        etapes.insert(etapes.begin(), tableau.begin(), tableau.end());
    }
    // Read while the choice window is open (its modal loop runs the steps).
    etapes.push_back({"08_places_lues", {}, [&f, reliquat, principal] {
                          auto* tableauFenetre = Ouverte<::TTableau>();
                          EXPECT_NE(tableauFenetre, nullptr);
                          if (tableauFenetre == nullptr) return true;
                          const QRect choix = plateforme::qt::CadreDe(Ouverte<TChoix>());
                          const QRect reste = plateforme::qt::CadreDe(reliquat);
                          SCOPED_TRACE(QStringLiteral("choix %1,%2 %3x%4, reliquat %5,%6 %7x%8")
                                           .arg(choix.x()).arg(choix.y()).arg(choix.width()).arg(choix.height())
                                           .arg(reste.x()).arg(reste.y()).arg(reste.width()).arg(reste.height()).toStdString());
                          EXPECT_TRUE(principal.contains(choix));
                          EXPECT_FALSE(principal.contains(plateforme::qt::CadreDe(tableauFenetre).center()))
                              << "le tableau sur le second moniteur";
                          EXPECT_LE(reste.right(), choix.left()) << "le reliquat à gauche du choix";
                          EXPECT_TRUE(principal.contains(reste)) << "le reliquat entier sur le moniteur principal";
                          // On the desktop's picture, the remainder window's pale yellow where the
                          // window says it is.
                          const QPoint coin = reliquat->textReliq->mapToGlobal(QPoint(2, 2));
                          const QImage bureau = QGuiApplication::primaryScreen()->grabWindow(0, coin.x(), coin.y(), 1, 1).toImage();
                          EXPECT_FALSE(bureau.isNull());
                          if (!bureau.isNull()) {
                              EXPECT_EQ(QColor(bureau.pixel(0, 0)), QColor(0xFF, 0xFF, 0xC0));
                          }
                          return Active(Ouverte<TChoix>());
                      }});
    etapes.push_back({"09_choix_ferme", Touches({"Escape"}), [&f, reliquat] { return !Choix() && !Visible(reliquat) && Active(&f); }});
    Quitte(etapes, f);
    EXPECT_TRUE(Deroule(std::move(etapes), QStringLiteral("reliquat_")));
}

// The windows that keep their frame (the draw, the move choice, the extensions, the overview, the
// definitions, the chronometer) on two monitors with the display board, by road: a place kept on
// the board's monitor, a place kept on a monitor that is gone, the board moved to the other
// monitor, the board shown over an open window, a drag by the title bar; the chronometer shown at
// the start by its setting, or by F11 after the main window's first frame. Each case is a row of a
// table: where the window lands (its frame as the window system places it), on the monitors, off
// the board's monitor (the extensions may be dragged there) and so in the referee's sight (the
// window manager's stack: the board, above its layer, over no part of it), over the solution list
// when it is a side window refused its place; the chronometer leaves the keys to the main window; then the
// settings after a real quit keep the place where it landed.

// The monitor that holds the display board's window; empty while the board is hidden.
QRect MoniteurTableau() {
    auto* t = Ouverte<::TTableau>();
    if (t == nullptr || !t->isVisible()) return {};
    for (const QScreen* e : QGuiApplication::screens())
        if (e->geometry().contains(t->geometry().center())) return e->geometry();
    return {};
}
QRect CadreReel(const QWidget* w) { return w->windowHandle()->frameGeometry(); }
// The window that has the keys (a check only: nothing is activated).
bool EnAvant(const QWidget* w) { return w != nullptr && w->isVisible() && QApplication::activeWindow() == w; }
// Whether the window lies under the display board where the two meet (the board stays above
// the windows of its layer): out of the referee's sight. Read from the window manager's stack.
bool SousLeTableau(const QWidget* w) {
    auto* t = Ouverte<::TTableau>();
    if (t == nullptr || !t->isVisible() || !CadreReel(w).intersects(t->frameGeometry())) return false;
    const std::vector<WId> pile = essais_qt::Pile();
    return essais_qt::Rang(pile, w) < essais_qt::Rang(pile, t);
}

// Whether the window, framed, has kept its frame's place for a few turns of the steps (the window
// manager's and the program's last moves done).
struct Repos {
    QPoint place;
    int tours = 0;
    bool operator()(const QWidget* w) {
        if (w == nullptr || !w->isVisible() || !Encadree(w)) return false;
        const QPoint p = CadreReel(w).topLeft();
        if (p != place) {
            place = p;
            tours = 0;
            return false;
        }
        return ++tours >= 4;
    }
};

// Where a window lands: off the board's monitor in the normal layer (a drag there refused: where
// it was; `Revenue`: dragged back off it), or dragged onto it, in sight above the board.
enum class Attendu { HorsTableau, SurTableau, Revenue };
// Where a window refused its place lands: a side window over the solution list, the others (the
// chronometer, the help) centred on a monitor, the main one unless the board holds it.
enum class Refuge { Aucun, Liste, Centre };

// Whether the frame is centred on the free area of one of the monitors.
bool AuCentreDUnMoniteur(const QRect& cadre) {
    for (const QScreen* e : QGuiApplication::screens()) {
        const QPoint d = cadre.center() - e->availableGeometry().center();
        if (std::abs(d.x()) <= 2 && std::abs(d.y()) <= 2) return true;
    }
    return false;
}

struct Ligne {
    std::string fenetre, route;
    QRect cadre, tableau;
    bool surMoniteurs, horsTableau, auRefuge, enVue, auDessus;
};

class TableHorsTableau {
public:
    explicit TableHorsTableau(TArbitre& f) : f_(f) {}
    // The steps of one case: `ouvre` (keys, or a drag computed when the step comes) brings
    // `fenetre` on screen or moves it; once it rests, the checks. `refuge`: where the window lands,
    // refused its place.
    void Cas(std::deque<Etape>& etapes, const std::string& nomFenetre, const std::string& route,
             std::function<QWidget*()> fenetre, std::vector<std::string> touches,
             std::function<std::vector<std::string>()> calcul = nullptr, Refuge refuge = Refuge::Aucun,
             Attendu attendu = Attendu::HorsTableau, std::shared_ptr<QPoint> laissee = nullptr) {
        auto repos = std::make_shared<Repos>();
        const std::string nom = route + "_" + nomFenetre;
        etapes.push_back({nom, std::move(touches), [fenetre, repos] { return (*repos)(fenetre()); }, std::move(calcul)});
        etapes.push_back({nom + "_verifiee", {}, [this, fenetre, nomFenetre, route, refuge, attendu, laissee] {
                              Verifie(fenetre(), nomFenetre, route, refuge, attendu);
                              if (laissee && fenetre() != nullptr && !MoniteurTableau().isNull()) {
                                  EXPECT_EQ(CadreReel(fenetre()).topLeft(), *laissee)
                                      << nomFenetre << " / " << route << " : un glissement refusé la laisse où elle était";
                              }
                              return true;
                          }});
    }
    // A drag of the window by its title bar by (dx, 0), ended when the pointer has moved once
    // more after the button's release.
    void Glissement(std::deque<Etape>& etapes, const std::string& nomFenetre, const std::string& route,
                    std::function<QWidget*()> fenetre, int dx, Attendu attendu = Attendu::HorsTableau) {
        auto fin = std::make_shared<QPoint>();
        auto avant = std::make_shared<QPoint>();
        etapes.push_back({route + "_" + nomFenetre + "_glisse", {}, [fin] { return QCursor::pos() == *fin; },
                          [fenetre, fin, avant, dx] {
                              std::vector<std::string> v = Glisse(fenetre(), QPoint(dx, 0));
                              const QRect c = CadreReel(fenetre());
                              *avant = c.topLeft();
                              *fin = QPoint(c.center().x() + dx, c.top() + fenetre()->windowHandle()->frameMargins().top() / 2 + 1);
                              for (const char* x : {"mousemove_relative", "--sync", "0", "1"}) v.push_back(x);
                              return v;
                          }});
        // Refused while the board shows: the window stays where it was (checked then).
        Cas(etapes, nomFenetre, route, fenetre, {}, nullptr, Refuge::Aucun, attendu,
            attendu == Attendu::HorsTableau ? avant : nullptr);
    }
    void Verifie(QWidget* w, const std::string& nomFenetre, const std::string& route, Refuge refuge, Attendu attendu) {
        SCOPED_TRACE(nomFenetre + " / " + route);
        EXPECT_NE(w, nullptr);
        if (w == nullptr) return;
        const QRect c = CadreReel(w), tableau = MoniteurTableau();
        const QPoint coin = f_.ListeSolutionsEcran().topLeft();
        Ligne l{nomFenetre, route, c, tableau, QGuiApplication::primaryScreen()->virtualGeometry().contains(c),
                !c.intersects(tableau), refuge == Refuge::Centre ? AuCentreDUnMoniteur(c) : c.topLeft() == coin,
                !SousLeTableau(w), essais_qt::AuDessus(w)};
        EXPECT_TRUE(l.surMoniteurs) << "hors des moniteurs";
        EXPECT_TRUE(l.enVue) << "sous le tableau, hors de la vue de l'arbitre";
        if (attendu == Attendu::SurTableau) {
            EXPECT_FALSE(l.horsTableau) << "le glissement vers le tableau refusé";
            EXPECT_TRUE(l.auDessus) << "pas au-dessus des fenêtres ordinaires sur le moniteur du tableau";
        } else {
            EXPECT_TRUE(l.horsTableau) << "sur le moniteur du tableau";
            EXPECT_FALSE(l.auDessus) << "restée au-dessus des fenêtres ordinaires hors du tableau";
        }
        if (refuge == Refuge::Liste) {
            EXPECT_TRUE(l.auRefuge) << "pas sur la liste des solutions";
        } else if (refuge == Refuge::Centre) {
            EXPECT_TRUE(l.auRefuge) << "pas au centre d'un moniteur";
        }
        lignes_.push_back(l);
        places_[nomFenetre] = c.topLeft();
    }
    // The table, for the person who reads the test's output.
    void Montre() const {
        for (const Ligne& l : lignes_)
            std::cout << l.route << " | " << l.fenetre << " | cadre " << l.cadre.x() << "," << l.cadre.y() << " "
                      << l.cadre.width() << "x" << l.cadre.height() << " | tableau " << l.tableau.x() << "," << l.tableau.y()
                      << " | sur les moniteurs " << l.surMoniteurs << " | hors du tableau " << l.horsTableau
                      << " | au refuge " << l.auRefuge << " | en vue " << l.enVue << " | au-dessus " << l.auDessus << "\n";
    }
    // The places kept in the settings after the quit: where each window was last seen.
    void VerifieReglages(const DossierProgramme& d, std::initializer_list<const char*> fenetres) const {
        const Reglages r = LitReglagesEssai(d.Reglages_());
        const std::map<std::string, zozodurad::fichiers::Rectangle> gardes{
            {"tirage", r.sac}, {"choix", r.choix}, {"partie", r.partie}, {"prolongements", r.prolongement},
            {"chrono", r.chrono}, {"aide", r.aide}};
        for (const char* n : fenetres) {
            SCOPED_TRACE(n);
            ASSERT_TRUE(places_.count(n));
            const zozodurad::fichiers::Rectangle& g = gardes.at(n);
            EXPECT_EQ(QPoint(g.gauche, g.haut), places_.at(n)) << "place gardée dans les réglages";
        }
    }
    std::map<std::string, QPoint> places_;

private:
    TArbitre& f_;
    std::vector<Ligne> lignes_;
};

QWidget* Fenetre(QWidget* w) { return w != nullptr && w->isVisible() ? w : nullptr; }
QWidget* FenetreTirage() { return Fenetre(Ouverte<TSac>()); }
QWidget* FenetreChoix() { return Fenetre(Ouverte<TChoix>()); }
QWidget* FenetreProl() { return Fenetre(Ouverte<TProl>()); }
QWidget* FenetrePartie() { return Fenetre(Ouverte<TParty>()); }
QWidget* FenetreChrono() { return Fenetre(Ouverte<TKrono>()); }

// The main window at a place of its own (not maximized, on the first monitor), the kept places
// of the detached windows as a road wants them.
Reglages ReglagesRoute(const DossierProgramme& d, zozodurad::fichiers::Rectangle sac, zozodurad::fichiers::Rectangle choix, zozodurad::fichiers::Rectangle partie, zozodurad::fichiers::Rectangle prol) {
    Reglages r = LitReglagesEssai(d.Reglages_());
    r.principaleMaximisee = false;
    r.principale = {60, 40, 820, 1100};
    r.sac = sac;
    r.choix = choix;
    r.partie = partie;
    r.prolongement = prol;
    return r;
}

// The chronometer on a road (brought on screen by `touches`, or on screen already), its kept place
// refused: a row of the table; it never takes the keys from the main window.
void CasChrono(std::deque<Etape>& etapes, TableHorsTableau& table, const std::string& route, TArbitre& f,
               std::vector<std::string> touches = {}, std::function<std::vector<std::string>()> calcul = nullptr) {
    table.Cas(etapes, "chrono", route, FenetreChrono, std::move(touches), std::move(calcul), Refuge::Centre);
    etapes.push_back({route + "_chrono_clavier", {}, [&f] { return EnAvant(&f); }});
}

// The chronometer hidden at the start, as its setting "Chronomètre visible (et actif)" unticked
// says (set before the main window's first frame builds it).
void ChronoCacheAuDemarrage(Lancement& l) {
    ASSERT_EQ(l.Fenetre().Annexes().KronoConstruit(), nullptr);
    zozodurad::session::ReglagesChrono r = zozodurad::session::ReglagesChrono::De(l.Session().Parametres());
    r.visible = false;
    l.Session().GardeReglagesChrono(r);
}

// The windows of one move, each a case of the road: the draw (F4), the choice, the extensions
// from it (P), the move played with every table's points, the overview (F9).
void TourDesFenetres(std::deque<Etape>& etapes, TableHorsTableau& table, const std::string& route, TArbitre& f,
                     const Partie& p) {
    table.Cas(etapes, "tirage", route, FenetreTirage, Touches({"F4"}));
    etapes.push_back({route + "_tirage_tape", Tape("esartin"), [] {
                          auto* e = Ouverte<TSac>() != nullptr ? Ouverte<TSac>()->findChild<QLineEdit*>("SaisieTirage") : nullptr;
                          return e != nullptr && e->text() == "ESARTIN";
                      }});
    etapes.push_back({route + "_annonce_ou_choix", Touches({"Return"}), [] { return Annonce() != nullptr || Choix(); }});
    table.Cas(etapes, "choix", route, FenetreChoix, {},
              [] { return Annonce() != nullptr ? Touches({"Return"}) : std::vector<std::string>{}; }, Refuge::Liste);
    table.Cas(etapes, "prolongements", route, FenetreProl, Touches({"p"}), nullptr, Refuge::Liste);
    etapes.push_back({route + "_prolongements_fermee", Touches({"Escape"}), [] { return FenetreProl() == nullptr && EnAvant(Ouverte<TChoix>()); }});
    // Opened again (the same window), its kept place on the board's monitor refused: over the
    // solution list, in the normal layer.
    table.Cas(etapes, "prolongements", "rouverte", FenetreProl, Touches({"p"}), nullptr, Refuge::Liste);
    etapes.push_back({route + "_prolongements_refermee", Touches({"Escape"}), [] { return FenetreProl() == nullptr && EnAvant(Ouverte<TChoix>()); }});
    etapes.push_back({route + "_coup_joue", Touches({"Return"}), [&p] { return p.coupCourant == 1 && !Choix(); }});
    etapes.push_back({route + "_points", Touches({"t", "t", "t", "t"}), [&p] { return p.coups[0].pointsComplets != 0; }});
    table.Cas(etapes, "partie", route, FenetrePartie, Touches({"F9"}), nullptr, Refuge::Liste);
    etapes.push_back({route + "_partie_fermee", Touches({"Escape"}), [&f] { return FenetrePartie() == nullptr && EnAvant(&f); }});
}

// Places kept on the display board's monitor (the right one): each window opens on the main
// monitor, the side windows over the solution list; the settings keep that place after a real
// quit, and a new start opens the overview there again.
TEST(EcranArbitre, FenetresGardeesSurLeMoniteurDuTableau) {
    DossierProgramme d(true, 4);
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "deux moniteurs attendus (avec_openbox.sh --deux-ecrans)";
    {
        // The chronometer hidden, at a place on the board's monitor.
        Reglages r = ReglagesRoute(d, {1700, 300, -1, -1}, {1500, 100, 450, 362}, {1600, 120, 450, 362},
                                   {1550, 140, 450, 362});
        r.chrono = {1650, 600, 120, 230};
        ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), r));
    }
    std::map<std::string, QPoint> places;
    {
        Lancement l(d);
        ASSERT_EQ(l.code, 0);
        ChronoCacheAuDemarrage(l);
        TArbitre& f = l.Fenetre();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
        TableHorsTableau table(f);
        std::deque<Etape> etapes;
        for (Etape& e : AfficheTableau(f, "menu_tableau", "tableau")) etapes.push_back(std::move(e));
        CasChrono(etapes, table, "place_sur_tableau_F11", f, Touches({"F11"}));
        TourDesFenetres(etapes, table, "place_sur_tableau", f, l.Session().PartieEnCours());
        Quitte(etapes, f);
        EXPECT_TRUE(Deroule(std::move(etapes), QStringLiteral("hors_tableau_1_")));
        table.Montre();
        table.VerifieReglages(d, {"tirage", "choix", "partie", "prolongements", "chrono"});
        places = table.places_;
    }
    {
        // A new start: the overview where it landed, the board shown again.
        Lancement l(d);
        ASSERT_EQ(l.code, 0);
        TArbitre& f = l.Fenetre();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
        std::deque<Etape> etapes;
        for (Etape& e : AfficheTableau(f, "menu_tableau", "tableau")) etapes.push_back(std::move(e));
        auto repos = std::make_shared<Repos>();
        etapes.push_back({"partie", Touches({"F9"}), [repos, &places] {
                              return (*repos)(FenetrePartie()) && CadreReel(FenetrePartie()).topLeft() == places["partie"];
                          }});
        etapes.push_back({"partie_fermee", Touches({"Escape"}), [&f] { return FenetrePartie() == nullptr && EnAvant(&f); }});
        Quitte(etapes, f);
        EXPECT_TRUE(Deroule(std::move(etapes), QStringLiteral("hors_tableau_1b_")));
    }
}

// Places kept on a monitor that is gone (beyond the right edge of the desktop), the board hidden:
// each window opens on the monitors, the side windows over the solution list. The chronometer,
// kept there too, shown at the start by its setting, then (the program started again with it
// hidden) by F11 after the main window's first frame, then by its set-up opened from the menu; and
// the online help, kept there too, centred.
TEST(EcranArbitre, FenetresGardeesSurUnMoniteurDisparu) {
    DossierProgramme d(true, 4);
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "deux moniteurs attendus (avec_openbox.sh --deux-ecrans)";
    const zozodurad::fichiers::Rectangle chronoDisparu{2900, 200, 120, 230};
    {
        Reglages r = ReglagesRoute(d, {2900, 300, -1, -1}, {2700, 100, 450, 362}, {3000, 120, 450, 362},
                                   {2650, 140, 450, 362});
        r.chrono = chronoDisparu;
        r.aide = {2900, 150, 500, 700};
        ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), r));
    }
    {
        Lancement l(d);
        ASSERT_EQ(l.code, 0);
        TArbitre& f = l.Fenetre();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
        TableHorsTableau table(f);
        std::deque<Etape> etapes;
        CasChrono(etapes, table, "moniteur_disparu_demarrage", f);
        TourDesFenetres(etapes, table, "moniteur_disparu", f, l.Session().PartieEnCours());
        // The online help too, though it is no detached window (and may go onto the board's monitor).
        table.Cas(etapes, "aide", "moniteur_disparu", [] { return Fenetre(Ouverte<THelp>()); }, Touches({"ctrl+F1"}),
                  nullptr, Refuge::Centre);
        etapes.push_back({"moniteur_disparu_aide_fermee", Touches({"Escape"}), [&f] { return Ouverte<THelp>() == nullptr && EnAvant(&f); }});
        Quitte(etapes, f);
        EXPECT_TRUE(Deroule(std::move(etapes), QStringLiteral("hors_tableau_2_")));
        table.Montre();
        table.VerifieReglages(d, {"tirage", "choix", "partie", "prolongements", "chrono"});
    }
    // Started again, the chronometer's place on the monitor that is gone, the chronometer hidden
    // at the start: `montre` shows it once the main window is drawn.
    const auto relance = [&d, &chronoDisparu](const QString& prefixe,
                                              const std::function<void(std::deque<Etape>&, TableHorsTableau&, TArbitre&)>& montre) {
        Reglages r = LitReglagesEssai(d.Reglages_());
        r.chrono = chronoDisparu;
        ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), r));
        Lancement l(d);
        ASSERT_EQ(l.code, 0);
        ChronoCacheAuDemarrage(l);
        TArbitre& f = l.Fenetre();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
        TableHorsTableau table(f);
        std::deque<Etape> etapes;
        montre(etapes, table, f);
        Quitte(etapes, f);
        EXPECT_TRUE(Deroule(std::move(etapes), prefixe));
        table.Montre();
        table.VerifieReglages(d, {"chrono"});
    };
    // By F11.
    relance(QStringLiteral("hors_tableau_2b_"), [](std::deque<Etape>& etapes, TableHorsTableau& table, TArbitre& f) {
        CasChrono(etapes, table, "moniteur_disparu_F11", f, Touches({"F11"}));
    });
    if (HasFatalFailure()) return;
    // By its set-up: the menu "Options", "Configurer le Chronomètre", "Chronomètre visible (et
    // actif)" ticked, "Fermeture".
    relance(QStringLiteral("hors_tableau_2c_"), [](std::deque<Etape>& etapes, TableHorsTableau& table, TArbitre& f) {
        auto reglage = [] { return Active(Ouverte<TParChrono>()) ? Ouverte<TParChrono>() : nullptr; };
        for (Etape& e : ParLeMenu(f, "MenuOptions", "ChronoItem", "menu_options", "configuration",
                                  [reglage] { return reglage() != nullptr; }))
            etapes.push_back(std::move(e));
        etapes.push_back({"visible_coche", {}, [reglage] {
                              return reglage() != nullptr && reglage()->findChild<QCheckBox*>("CheckChrVisible")->isChecked();
                          },
                          [reglage] {
                              auto* c = reglage()->findChild<QCheckBox*>("CheckChrVisible");
                              return Clique(c, QPoint(8, c->height() / 2));
                          }});
        CasChrono(etapes, table, "moniteur_disparu_menu", f, {}, [reglage] {
            auto* b = reglage()->findChild<QPushButton*>("BoutonFerme");
            return Clique(b, b->rect().center());
        });
    });
}

// The board moved to the other monitor: shown on the right one, hidden, the main window dragged
// onto the right monitor, shown again (now on the left one, where the windows' places are kept):
// each window opens off it, the side windows over the solution list.
TEST(EcranArbitre, FenetresApresLeTableauDeplace) {
    DossierProgramme d(true, 4);
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "deux moniteurs attendus (avec_openbox.sh --deux-ecrans)";
    {
        Reglages r = ReglagesRoute(d, {700, 500, -1, -1}, {800, 100, 450, 362}, {850, 120, 450, 362},
                                   {820, 140, 450, 362});
        r.chrono = {750, 600, 120, 230};  // shown at the start by its setting, on the left monitor
        ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), r));
    }
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    TArbitre& f = l.Fenetre();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
    const QRect gauche = QGuiApplication::screens()[0]->geometry();
    TableHorsTableau table(f);
    std::deque<Etape> etapes;
    for (Etape& e : AfficheTableau(f, "menu_tableau", "tableau_a_droite")) etapes.push_back(std::move(e));
    for (Etape& e : ParLeMenu(f, "MTableau", "MTabCache", "menu_cache", "tableau_cache",
                              [&f] { return !f.HoteDuTableau().Affiche() && EnAvant(&f); }))
        etapes.push_back(std::move(e));
    etapes.push_back({"principale_a_droite", {}, [&f, gauche] { return Encadree(&f) && CadreReel(&f).left() >= gauche.right(); },
                      [&f] { return Glisse(&f, QPoint(1300, 0)); }});
    for (Etape& e : AfficheTableau(f, "menu_tableau2", "tableau_a_gauche")) etapes.push_back(std::move(e));
    etapes.push_back({"tableau_sur_la_gauche", {}, [gauche] { return MoniteurTableau() == gauche; }});
    CasChrono(etapes, table, "tableau_deplace", f);
    TourDesFenetres(etapes, table, "tableau_deplace", f, l.Session().PartieEnCours());
    Quitte(etapes, f);
    EXPECT_TRUE(Deroule(std::move(etapes), QStringLiteral("hors_tableau_3_")));
    table.Montre();
    table.VerifieReglages(d, {"tirage", "choix", "partie", "prolongements", "chrono"});
}

// Drags by the title bar onto the board's monitor: refused for the draw, the choice, the overview
// and the definitions (each stays off it), allowed for the extensions, which then show above the
// board, go back to the normal layer dragged off its monitor and above it again dragged there once
// more (Escape still closes them: they keep the keys), and opened again off it in the normal layer.
// Then the definitions,
// dragged onto the right monitor while the board is hidden, leave it when the board is shown.
TEST(EcranArbitre, FenetresGlisseesVersLeTableau) {
    DossierProgramme d(true, 4);
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "deux moniteurs attendus (avec_openbox.sh --deux-ecrans)";
    ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), ReglagesRoute(d, {-1, -1, -1, -1}, {-1, -1, 450, 362},
                                                               {-1, -1, 450, 362}, {-1, -1, 450, 362})));
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    TArbitre& f = l.Fenetre();
    const Partie& p = l.Session().PartieEnCours();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
    TableHorsTableau table(f);
    std::deque<Etape> etapes;
    const std::string route = "glisse";
    for (Etape& e : AfficheTableau(f, "menu_tableau", "tableau")) etapes.push_back(std::move(e));
    table.Cas(etapes, "tirage", "ouverte", FenetreTirage, Touches({"F4"}));
    table.Glissement(etapes, "tirage", route, FenetreTirage, 1300);
    etapes.push_back({route + "_tirage_tape", Tape("esartin"), [] {
                          auto* e = Ouverte<TSac>() != nullptr ? Ouverte<TSac>()->findChild<QLineEdit*>("SaisieTirage") : nullptr;
                          return e != nullptr && e->text() == "ESARTIN";
                      }});
    etapes.push_back({route + "_annonce_ou_choix", Touches({"Return"}), [] { return Annonce() != nullptr || Choix(); }});
    table.Cas(etapes, "choix", "ouverte", FenetreChoix, {},
              [] { return Annonce() != nullptr ? Touches({"Return"}) : std::vector<std::string>{}; });
    table.Glissement(etapes, "choix", route, FenetreChoix, 1300);
    table.Cas(etapes, "prolongements", "ouverte", FenetreProl, Touches({"p"}));
    table.Glissement(etapes, "prolongements", route, FenetreProl, 1300, Attendu::SurTableau);
    table.Glissement(etapes, "prolongements", "retour", FenetreProl, -1300, Attendu::Revenue);
    table.Glissement(etapes, "prolongements", "glisse_encore", FenetreProl, 1300, Attendu::SurTableau);
    etapes.push_back({route + "_prolongements_fermee", Touches({"Escape"}), [] { return FenetreProl() == nullptr && EnAvant(Ouverte<TChoix>()); }});
    // Opened again (the same window), its kept place on the board's monitor refused: over the
    // solution list, in the normal layer.
    table.Cas(etapes, "prolongements", "rouverte", FenetreProl, Touches({"p"}), nullptr, Refuge::Liste);
    etapes.push_back({route + "_prolongements_refermee", Touches({"Escape"}), [] { return FenetreProl() == nullptr && EnAvant(Ouverte<TChoix>()); }});
    etapes.push_back({route + "_coup_joue", Touches({"Return"}), [&p] { return p.coupCourant == 1 && !Choix(); }});
    etapes.push_back({route + "_points", Touches({"t", "t", "t", "t"}), [&p] { return p.coups[0].pointsComplets != 0; }});
    table.Cas(etapes, "partie", "ouverte", FenetrePartie, Touches({"F9"}));
    table.Glissement(etapes, "partie", route, FenetrePartie, 1300);
    etapes.push_back({route + "_partie_fermee", Touches({"Escape"}), [&f] { return FenetrePartie() == nullptr && EnAvant(&f); }});
    // The definitions, opened by their menu while the board is hidden, dragged onto the right
    // monitor; the board shown over them; then dragged towards it again.
    auto definitions = [] { return Fenetre(Ouverte<TDef>()); };
    for (Etape& e : ParLeMenu(f, "MTableau", "MTabCache", "menu_cache", "tableau_cache",
                              [&f] { return !f.HoteDuTableau().Affiche() && EnAvant(&f); }))
        etapes.push_back(std::move(e));
    for (Etape& e : ParLeMenu(f, "MenuRecherche", "DefinitionsItem", "menu_recherche", "definitions",
                              [definitions] { return definitions() != nullptr && Encadree(definitions()); }))
        etapes.push_back(std::move(e));
    table.Glissement(etapes, "definitions", "tableau_cache", definitions, 1300);
    etapes.push_back({"definitions_sur_la_droite", {}, [definitions] {
                          return CadreReel(definitions()).intersects(QGuiApplication::screens()[1]->geometry());
                      }});
    for (Etape& e : AfficheTableau(f, "menu_tableau2", "tableau2")) etapes.push_back(std::move(e));
    table.Cas(etapes, "definitions", "tableau_affiche_sur_la_fenetre", definitions, {});
    table.Glissement(etapes, "definitions", route, definitions, 1300);
    etapes.push_back({"definitions_fermees", {}, [definitions] { return definitions() == nullptr; }, [definitions] {
                          auto* b = definitions()->findChild<QPushButton*>("BFermeDef");
                          return Clique(b, b->rect().center());
                      }});
    Quitte(etapes, f);
    EXPECT_TRUE(Deroule(std::move(etapes), QStringLiteral("hors_tableau_4_")));
    table.Montre();
    table.VerifieReglages(d, {"choix", "partie", "prolongements"});
}

// The windows the referee opens while the display board shows, on its monitor's side too: the
// online help, kept on the board's monitor, opened by Ctrl+F1 with the pointer over the board, then
// dragged there (the help may go there: it shows above the board), dragged back off it (the normal
// layer again) and there once more, closed by Escape and opened again by its menu; the about box, the
// definitions, the board's options and the chronometer's set-up by their menus; the announcement
// of a draw and the quit question by keys, the pointer over the board. Each opens on the monitors,
// off the board's monitor and in the referee's sight (the board, which stays above its layer, over
// none of them); the help's kept place is where it opened last.
TEST(EcranArbitre, FenetresOuvertesPendantLeTableau) {
    DossierProgramme d(true, 4);
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "deux moniteurs attendus (avec_openbox.sh --deux-ecrans)";
    {
        Reglages r = ReglagesRoute(d, {-1, -1, -1, -1}, {-1, -1, 450, 362}, {-1, -1, 450, 362}, {-1, -1, 450, 362});
        r.aide = {1500, 150, 500, 700};  // on the board's monitor
        ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), r));
    }
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    TArbitre& f = l.Fenetre();
    // The display board helps the announcement of each draw (its draw mode 6).
    AccesSession::ParametresDe(l.Session()).FixeTableauChrono(6);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
    TableHorsTableau table(f);
    std::deque<Etape> etapes;
    for (Etape& e : AfficheTableau(f, "menu_tableau", "tableau")) etapes.push_back(std::move(e));
    // The pointer over the middle of the board (a window with no place of its own may open on the
    // monitor of the pointer).
    const auto pointeurSurTableau = [](const std::string& nom) {
        return Etape{nom, {}, [] { return MoniteurTableau().contains(QCursor::pos()); }, [] {
                         const QPoint c = MoniteurTableau().center();
                         return std::vector<std::string>{"mousemove", "--sync", std::to_string(c.x()), std::to_string(c.y())};
                     }};
    };
    auto aide = [] { return Fenetre(Ouverte<THelp>()); };
    auto aideFermee = [&f](const std::string& nom) {
        return Etape{nom, Touches({"Escape"}), [&f] { return Ouverte<THelp>() == nullptr && EnAvant(&f); }};
    };
    etapes.push_back(pointeurSurTableau("pointeur_sur_tableau"));
    table.Cas(etapes, "aide", "place_sur_tableau_ctrlF1", aide, Touches({"ctrl+F1"}), nullptr, Refuge::Centre);
    table.Glissement(etapes, "aide", "glisse", aide, 1300, Attendu::SurTableau);
    table.Glissement(etapes, "aide", "retour", aide, -1300, Attendu::Revenue);
    table.Glissement(etapes, "aide", "glisse_encore", aide, 1300, Attendu::SurTableau);
    etapes.push_back(aideFermee("aide_fermee_sur_tableau"));
    for (Etape& e : ParLeMenu(f, "MenuAide", "AideItem", "menu_aide", "aide_par_menu", [aide] { return aide() != nullptr; }))
        etapes.push_back(std::move(e));
    table.Cas(etapes, "aide", "place_sur_tableau_menu", aide, {}, nullptr, Refuge::Centre);
    etapes.push_back(aideFermee("aide_fermee"));
    // The about box, closed by Escape.
    auto aPropos = [] { return Fenetre(Ouverte<TVAPropos>()); };
    for (Etape& e : ParLeMenu(f, "MenuAide", "About", "menu_aide2", "a_propos_par_menu", [aPropos] { return aPropos() != nullptr; }))
        etapes.push_back(std::move(e));
    table.Cas(etapes, "a_propos", "menu", aPropos, {});
    etapes.push_back({"a_propos_ferme", Touches({"Escape"}), [&f] { return Ouverte<TVAPropos>() == nullptr && EnAvant(&f); }});
    // The definitions, closed by their button.
    auto definitions = [] { return Fenetre(Ouverte<TDef>()); };
    for (Etape& e : ParLeMenu(f, "MenuRecherche", "DefinitionsItem", "menu_recherche", "definitions_par_menu",
                              [definitions] { return definitions() != nullptr; }))
        etapes.push_back(std::move(e));
    table.Cas(etapes, "definitions", "menu", definitions, {});
    etapes.push_back({"definitions_fermees", {}, [definitions] { return definitions() == nullptr; }, [definitions] {
                          auto* b = definitions()->findChild<QPushButton*>("BFermeDef");
                          return Clique(b, b->rect().center());
                      }});
    // The board's options and the chronometer's set-up, closed by Escape.
    auto optionsTableau = [] { return Fenetre(Ouverte<TOptTab>()); };
    for (Etape& e : ParLeMenu(f, "MTableau", "MOptions", "menu_tableau2", "options_tableau_par_menu",
                              [optionsTableau] { return optionsTableau() != nullptr; }))
        etapes.push_back(std::move(e));
    table.Cas(etapes, "options_tableau", "menu", optionsTableau, {});
    etapes.push_back({"options_tableau_fermees", Touches({"Escape"}), [&f] { return Ouverte<TOptTab>() == nullptr && EnAvant(&f); }});
    auto reglageChrono = [] { return Fenetre(Ouverte<TParChrono>()); };
    for (Etape& e : ParLeMenu(f, "MenuOptions", "ChronoItem", "menu_options", "reglage_chrono_par_menu",
                              [reglageChrono] { return reglageChrono() != nullptr; }))
        etapes.push_back(std::move(e));
    table.Cas(etapes, "reglage_chrono", "menu", reglageChrono, {});
    etapes.push_back({"reglage_chrono_ferme", Touches({"Escape"}), [&f] { return Ouverte<TParChrono>() == nullptr && EnAvant(&f); }});
    // The announcement of a draw typed with the pointer over the board, its "Démarrage du Chrono"
    // by Enter; the choice closed.
    etapes.push_back(pointeurSurTableau("pointeur_sur_tableau2"));
    etapes.push_back({"tirage", Touches({"F4"}), Tirage});
    etapes.push_back({"tirage_tape", Tape("esartin"), [] {
                          auto* e = Ouverte<TSac>() != nullptr ? Ouverte<TSac>()->findChild<QLineEdit*>("SaisieTirage") : nullptr;
                          return e != nullptr && e->text() == "ESARTIN";
                      }});
    table.Cas(etapes, "annonce", "tirage_valide", Annonce, Touches({"Return"}));
    etapes.push_back({"choix", Touches({"Return"}), [] { return Choix() && Annonce() == nullptr; }});
    etapes.push_back({"choix_ferme", Touches({"Escape"}), [&f] { return !Choix() && EnAvant(&f); }});
    // The quit question, declined by Escape.
    auto question = [] { return Fenetre(Boite("Quitter l'Zozodurad ?")); };
    table.Cas(etapes, "question", "ctrl_q", question, Touches({"ctrl+q"}));
    etapes.push_back({"question_refusee", Touches({"Escape"}), [&f] { return Modale() == nullptr && EnAvant(&f); }});
    Quitte(etapes, f);
    EXPECT_TRUE(Deroule(std::move(etapes), QStringLiteral("hors_tableau_5_")));
    table.Montre();
    table.VerifieReglages(d, {"aide"});
}

}  // namespace
