// The solution framed on the board after every road that shows a move again, on the real display
// (Xvfb and openbox), every key and click a real X event (xdotool) to the window that has it. Two
// games: the first move drawn and searched but not played (its list shown, no solution chosen
// yet), reopened at start; and three moves played. After each road the same checks: the board as
// it stood before the move shown, the list's selected solution framed (solution 0 when none is
// selected) in the list's colour (white for the move's chosen solution, aqua otherwise), the frame
// blinking, the keys where the rule says. Each step leaves a picture of the desktop in the build
// folder (cadre_*.png).
#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "tests/plateforme/qt/fenetre_posee.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/parcours_reel.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <cstring>
#include <filesystem>
#include <functional>

#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/fichiers/fenetres/liste_parties.h"
#include "arbitrage/session/aspect.h"
#include "arbitrage/session/fenetres/apercu_partie.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "tests/arbitrage/session/fenetres/deroulement_x11.h"

namespace {

using namespace essais_zozodurad_reel;

QWidget* Modale() { return QApplication::activeModalWidget(); }
template <typename T>
bool Active() {
    T* w = Ouverte<T>();
    return w != nullptr && w->isVisible() && QApplication::activeWindow() == w;
}
// A click in a widget (its middle by default), where the window system shows it.
std::vector<std::string> CliqueSur(const QWidget* w, QPoint place = QPoint(-1, -1)) {
    const QPoint g = w->mapToGlobal(place.x() < 0 ? w->rect().center() : place);
    return {"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()), "click", "1"};
}

// The game the roads start from.
enum class Depart {
    ChoixAFaire,  // the first move drawn and searched, not played, the program started again on it
    ChoixAFaireSansF5,  // the same, "Affichage immédiat des solutions" off
    ChoixAFaireListeDifferee,  // the same, the word list loaded after the first frame as at a real start
    TroisCoups,   // three moves played, the keys on the sheet
};

class CadreReel : public ProgrammeReel {
public:
    using ProgrammeReel::F;
    using ProgrammeReel::P;
    using ProgrammeReel::S;

protected:
    bool Deroule(std::deque<Etape> etapes) {
        Deroulement x(std::move(etapes), QStringLiteral("cadre_"));
        return QTest::qWaitFor([&] { return x.Fini(); }, 120000) && !x.Echec();
    }
    bool Principale() { return Modale() == nullptr && QApplication::activeWindow() == &F(); }
    QListWidget* Liste() { return F().findChild<QListWidget*>("ArbList"); }

    void PrepareDepart(Depart depart) {
        EcritPartieDepart(d, kPartieEssai, TypePartie::Club, 3);
        ASSERT_NO_FATAL_FAILURE(Lance());
        if (depart != Depart::TroisCoups) {
            // The first rack drawn and kept (the game saved with it), then the program closed and
            // started again on that game: the move's list is shown, no solution chosen.
            ASSERT_TRUE(TireUnCoup(S()));
            S().FinTirage();
            S().Ferme();
            l.reset();
            if (depart == Depart::ChoixAFaireListeDifferee) {
                // As the program starts: the word list loaded once the window's first frame is
                // painted, the game replayed on it then.
                l = std::make_unique<Lancement>(d, false);
                l->chargeListe = false;
                ASSERT_EQ(l->Demarre(), 0);
                F().AutoSave().stop();
                AccesSession::ParametresDe(S()).FixeNomArbitre("Arbitre");
                F().show();
                ASSERT_TRUE(QTest::qWaitFor([&] { return !S().ListeEnAttente(); }, 30000)) << "la liste n'est pas chargée";
                ASSERT_TRUE(QTest::qWaitForWindowActive(&F(), 30000));
            } else {
                ASSERT_NO_FATAL_FAILURE(Lance());
            }
            // Another draw of this move gives another rack.
            S().ChoisitHorlogeTirage([] { return int64_t(4242); });
            ASSERT_EQ(P().coupCourant, 0);
            ASSERT_TRUE(P().coups[0].tire);
            ASSERT_GT(S().NbPlacements(0), 1);
            if (depart == Depart::ChoixAFaireSansF5) AccesSession::ReglagesDe(S()).f5Automatique = false;
        } else {
            for (int i = 0; i < 3; ++i) ASSERT_TRUE(JoueUnCoup(S()));
        }
        F().DonneClavier();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Principale(); }, 30000));
        // A copy of the game as it stands, for the road that opens a game file.
        ASSERT_TRUE(S().Sauve());
        std::filesystem::copy_file(d / kPartieEssai, d / "Parties/Autre.CLP");
    }

    // The checks after every road: the board before the move shown, the list's selected solution
    // (solution 0 when none) framed in the list's colour, blinking, the keys where the rule says.
    void VerifieCadre(const std::string& route) {
        SCOPED_TRACE(route);
        // What the road's last keys and clicks set off (the closing window's last events, the
        // work they post) is done before the main window is read.
        ASSERT_TRUE(essais_qt::XTraite(F()));
        const Partie& p = P();
        const int montre = S().CoupMontre();
        // The sheet's move, or the rack just drawn while the sheet stays on its row.
        if (montre != p.coupAffiche) {
            EXPECT_TRUE(montre == p.coupCourant && p.coups[montre].tire) << "la grille reste sur le coup d'une fenêtre fermée";
        }
        EXPECT_EQ(F().Plateau()->CoupAffiche(), montre) << "la grille n'est pas celle d'avant le coup montré";
        // The list: the move shown once searched, else the move before it.
        const int m = S().NbPlacements(montre) > 0 || montre == 0 ? montre : montre - 1;
        const LignesListe lignes = LignesListeSolutions(S().SolutionsDuCoup(m), S().NbPlacements(m), p.coups[m].indexChoisi);
        ASSERT_EQ(Liste()->count(), int(lignes.lignes.size())) << "la liste montre un autre coup";
        if (lignes.lignes.empty()) {
            EXPECT_FALSE(F().Plateau()->Encadre()) << "un mot est encadré sans liste";
            return;
        }
        const bool joue = p.coups[m].joue != 0;
        if (joue) {
            EXPECT_EQ(Liste()->currentRow(), lignes.selection) << "la ligne du mot choisi n'est pas sélectionnée";
        }
        const int ligne = std::max(0, Liste()->currentRow());
        ASSERT_LT(ligne, int(lignes.indexSolution.size()));
        const int index = lignes.indexSolution[size_t(ligne)];
        const Solution& attendue = S().SolutionsDuCoup(m)[index];
        // The selected solution framed, in the list's colour.
        ASSERT_TRUE(F().Plateau()->Encadre()) << "aucun mot encadré";
        const Solution& s = F().Plateau()->Surcouche()->SolutionEncadree();
        const std::string mot(s.mot, strnlen(s.mot, sizeof s.mot));
        EXPECT_TRUE(std::strncmp(s.mot, attendue.mot, sizeof s.mot) == 0 && s.ligne == attendue.ligne &&
                    s.colonne == attendue.colonne && s.direction == attendue.direction)
            << "encadré : " << mot << ", attendu la solution " << index << " : "
            << std::string(attendue.mot, strnlen(attendue.mot, sizeof attendue.mot));
        // A solution of the move shown and not played yet lays letters of its rack, the one on the
        // ruler: never a solution of a rack drawn before.
        if (m == montre && !joue) {
            std::string chevalet(p.coups[m].tirage, strnlen(p.coups[m].tirage, sizeof p.coups[m].tirage));
            const Grille& g = S().MoteurDuJeu().grille;
            for (size_t i = 0; i < mot.size(); ++i) {
                const int li = s.ligne + (s.direction == kHorizontal ? 0 : int(i));
                const int co = s.colonne + (s.direction == kHorizontal ? int(i) : 0);
                if (g(li, co).Occupee() && int8_t(g(li, co).NumCoup) >= 0 && int8_t(g(li, co).NumCoup) < montre) continue;
                const char lettre = mot[i] >= 'a' && mot[i] <= 'z' ? '?' : mot[i];
                const size_t k = chevalet.find(lettre);
                EXPECT_NE(k, std::string::npos) << mot << " n'est pas fait du tirage " << p.coups[m].tirage;
                if (k != std::string::npos) chevalet.erase(k, 1);
            }
        }
        const bool choisie = index == p.coups[m].indexChoisi;
        EXPECT_EQ(F().Plateau()->Surcouche()->Couleur(),
                  plateforme::qt::CouleurBGR(CouleurCadre(int(OrigineCadre::ListeArbitre), choisie)))
            << "la couleur n'est pas celle de la liste (" << (choisie ? "mot choisi" : "aucun mot choisi") << ")";
        // It blinks: the timer runs, and its beats (driven here) show and hide it in turn.
        QTimer& k = F().Klignote();
        EXPECT_TRUE(k.isActive()) << "le cadre ne clignote pas";
        QuiKli* cadre = F().Plateau()->Surcouche();
        int battements = 0, vus = 0;
        const int intervalle = k.interval();
        const bool actif = k.isActive();
        auto c = QObject::connect(&k, &QTimer::timeout, [&] {
            ++battements;
            if (cadre->isVisible()) ++vus;
        });
        k.setInterval(5);
        k.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return battements >= 6; }, 30000));
        QObject::disconnect(c);
        k.setInterval(intervalle);
        if (!actif) k.stop();
        EXPECT_TRUE(vus > 0 && vus < battements) << "le cadre ne clignote pas : vu " << vus << " fois sur " << battements;
        // The keys where the rule says.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Principale(); }, 30000));
        const Arbitrage& a = *S().Regles();
        QWidget* attendu = RegleDuClavier(p, a.modeListe, F().FeuilleScores()->isEnabled()) == DestinationClavier::Feuille
                               ? static_cast<QWidget*>(F().FeuilleScores())
                               : static_cast<QWidget*>(Liste());
        EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == attendu; }, 30000))
            << "le clavier est ailleurs : " << (Focus() ? Focus()->objectName().toStdString() : "aucun");
    }
};

// A road: the game it starts from and the referee's steps.
struct Route {
    const char* nom;
    Depart depart;
    std::function<std::deque<Etape>(CadreReel&)> etapes;
};

std::deque<Etape> Aucune(CadreReel&) { return {}; }

bool ChoixActif() { return Active<TChoix>(); }
bool TirageActif() { return Active<TSac>(); }
bool ApercuActif() { return Active<TParty>(); }
// The new game's type dialog, active.
bool TypeActif() {
    return Modale() != nullptr && Modale()->objectName() == "TPartie" && QApplication::activeWindow() == Modale();
}

// F5: the choice of the move opens, then `ferme` closes it.
std::deque<Etape> ChoixPuis(std::string nom, std::vector<std::string> ferme, std::function<bool()> fermee) {
    return {{nom + "_f5", Touches({"F5"}), ChoixActif}, {nom + "_ferme", std::move(ferme), std::move(fermee)}};
}

class RoutesCadre : public CadreReel, public ::testing::WithParamInterface<Route> {};

TEST_P(RoutesCadre, CadreDeLaListe) {
    const Route& r = GetParam();
    ASSERT_NO_FATAL_FAILURE(PrepareDepart(r.depart));
    ASSERT_TRUE(Deroule(r.etapes(*this))) << r.nom;
    VerifieCadre(r.nom);
}

bool FenetreFermee(CadreReel& t) {
    (void)t;
    return Modale() == nullptr && QApplication::activeWindow() != nullptr &&
           QApplication::activeWindow()->objectName() == "Arbitre";
}

const Route kRoutes[] = {
    // The last game reopened at start, its first move to choose.
    {"demarrage", Depart::ChoixAFaire, Aucune},
    {"demarrage_liste_differee", Depart::ChoixAFaireListeDifferee, Aucune},
    // The choice opened by F5 and closed without playing: by Escape, its "Fermer" button, the
    // window manager's close (Alt+F4); and after another line of the choice was selected.
    {"choix_echap", Depart::ChoixAFaire,
     [](CadreReel& t) { return ChoixPuis("echap", Touches({"Escape"}), [&t] { return FenetreFermee(t); }); }},
    {"choix_fermer", Depart::ChoixAFaire,
     [](CadreReel& t) {
         std::deque<Etape> e = ChoixPuis("fermer", {}, [&t] { return FenetreFermee(t); });
         e.back().calcul = [] { return CliqueSur(Ouverte<TChoix>()->findChild<QPushButton*>("BFerme")); };
         return e;
     }},
    {"choix_alt_f4", Depart::ChoixAFaire,
     [](CadreReel& t) { return ChoixPuis("alt_f4", Touches({"alt+F4"}), [&t] { return FenetreFermee(t); }); }},
    {"choix_autre_ligne", Depart::ChoixAFaire,
     [](CadreReel& t) {
         std::deque<Etape> e{{"autre_ligne_f5", Touches({"F5"}), ChoixActif},
                             {"autre_ligne_bas", Touches({"Down", "Down"}),
                              [] { return Ouverte<TChoix>()->findChild<QListWidget*>("ListTop")->currentRow() >= 2; }},
                             {"autre_ligne_echap", Touches({"Escape"}), [&t] { return FenetreFermee(t); }}};
         return e;
     }},
    // F4 on the drawn move: a new rack drawn and kept, the choice opened by itself, closed.
    {"f4_choix_ferme", Depart::ChoixAFaire,
     [](CadreReel& t) {
         return std::deque<Etape>{{"f4", Touches({"F4"}), TirageActif},
                                  {"f4_auto_garde", Touches({"Return", "Return"}), ChoixActif},
                                  {"f4_choix_echap", Touches({"Escape"}), [&t] { return FenetreFermee(t); }}};
     }},
    // F4 with "Affichage immédiat des solutions" off: a new rack kept, not searched yet.
    {"f4_sans_choix", Depart::ChoixAFaireSansF5,
     [](CadreReel& t) {
         return std::deque<Etape>{{"f4_seul", Touches({"F4"}), TirageActif},
                                  {"f4_seul_garde", Touches({"Return", "Return"}), [&t] { return FenetreFermee(t); }}};
     }},
    // F6: the bag's remainder shown in the draw window, closed by Escape.
    {"reliquat_f6", Depart::ChoixAFaire,
     [](CadreReel& t) {
         return std::deque<Etape>{{"f6", Touches({"F6"}), TirageActif},
                                  {"f6_echap", Touches({"Escape"}), [&t] { return FenetreFermee(t); }}};
     }},
    // F4, the draw abandoned by Escape: the move keeps its rack, whose choice opens again, closed.
    {"tirage_abandonne", Depart::ChoixAFaire,
     [](CadreReel& t) {
         return std::deque<Etape>{{"abandon_f4", Touches({"F4"}), TirageActif},
                                  {"abandon_echap", Touches({"Escape"}), ChoixActif},
                                  {"abandon_choix_echap", Touches({"Escape"}), [&t] { return FenetreFermee(t); }}};
     }},
    {"tirage_abandonne_3", Depart::TroisCoups,
     [](CadreReel& t) {
         return std::deque<Etape>{{"abandon3_f4", Touches({"F4"}), TirageActif},
                                  {"abandon3_echap", Touches({"Escape"}), [&t] { return FenetreFermee(t); }}};
     }},
    // At the fourth move: its rack drawn and kept (the points of the third are still to type, so
    // the choice waits for F5); then the choice opened by F5 and closed by Escape.
    {"f4_3", Depart::TroisCoups,
     [](CadreReel& t) {
         return std::deque<Etape>{{"f4_3", Touches({"F4"}), TirageActif},
                                  {"f4_3_garde", Touches({"Return", "Return"}), [&t] { return FenetreFermee(t); }}};
     }},
    {"f4_3_choix_echap", Depart::TroisCoups,
     [](CadreReel& t) {
         return std::deque<Etape>{{"f4_3c", Touches({"F4"}), TirageActif},
                                  {"f4_3c_garde", Touches({"Return", "Return"}), [&t] { return FenetreFermee(t); }},
                                  {"f4_3c_f5", Touches({"F5"}), ChoixActif},
                                  {"f4_3c_echap", Touches({"Escape"}), [&t] { return FenetreFermee(t); }}};
     }},
    // The same game opened from the open window (Ctrl+O, its line double-clicked).
    {"ouverture", Depart::ChoixAFaire,
     [](CadreReel& t) {
         auto ouverte = [] {
             TOuvre* o = essais_qt::FenetreMontree<TOuvre>();
             return o != nullptr && o->isVisible() && QApplication::activeWindow() == o;
         };
         auto ligne = []() -> std::vector<std::string> {
             auto* liste = essais_qt::FenetreMontree<TOuvre>()->findChild<QTreeWidget*>("ListOuvre");
             for (int i = 0; i < liste->topLevelItemCount(); ++i)
                 if (liste->topLevelItem(i)->text(0).contains("Autre")) {
                     liste->scrollToItem(liste->topLevelItem(i));
                     const QPoint g = liste->viewport()->mapToGlobal(liste->visualItemRect(liste->topLevelItem(i)).center());
                     return {"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()), "click", "--repeat", "2", "1"};
                 }
             ADD_FAILURE() << "Autre absente de la liste";
             return {};
         };
         return std::deque<Etape>{{"ctrl_o", Touches({"ctrl+o"}), ouverte},
                                  {"ouverte", {}, [&t] { return essais_qt::FenetreMontree<TOuvre>() == nullptr && FenetreFermee(t); }, ligne}};
     }},
    // A new game given up (Ctrl+D): at its type, by Escape; at its name, the save dialog closed by
    // Escape, the last game loaded again.
    {"nouvelle_partie_type_abandonnee", Depart::ChoixAFaire,
     [](CadreReel& t) {
         return std::deque<Etape>{{"nouvelle_ctrl_d", Touches({"ctrl+d"}), TypeActif},
                                  {"nouvelle_type_echap", Touches({"Escape"}), [&t] { return FenetreFermee(t); }}};
     }},
    {"nouvelle_partie_nom_abandonne", Depart::ChoixAFaire,
     [](CadreReel& t) {
         auto radio = [](const char* nom) {
             return [nom]() -> std::vector<std::string> {
                 auto* r = Modale()->findChild<QRadioButton*>(nom);
                 return CliqueSur(r, QPoint(8, r->height() / 2));
             };
         };
         auto coche = [](const char* nom) {
             return [nom] {
                 auto* r = Modale() != nullptr ? Modale()->findChild<QRadioButton*>(nom) : nullptr;
                 return r != nullptr && r->isChecked();
             };
         };
         return std::deque<Etape>{
             {"nom_ctrl_d", Touches({"ctrl+d"}), TypeActif},
             {"nom_club", {}, coche("RBClub"), radio("RBClub")},
             {"nom_memes_tables", {}, coche("RBMeme"), radio("RBMeme")},
             {"nom_oui", {}, [] { return Modale() != nullptr && Modale()->objectName() == "SaveDialogParties"; },
              [] { return CliqueSur(Modale()->findChild<QPushButton*>("BFType")); }},
             {"nom_echap", Touches({"Escape"}), [&t] { return FenetreFermee(t); }}};
     }},
    // The sheet's row of the first move clicked, then Down back to the last move's row.
    {"feuille_souris", Depart::TroisCoups,
     [](CadreReel& t) {
         return std::deque<Etape>{{"feuille_clic", {}, [&t] { return t.S().PartieEnCours().coupAffiche == 0; },
                                   [&t] {
                                       zozodurad::Feuille* f = t.F().FeuilleScores();
                                       return CliqueSur(f->viewport(), f->visualRect(f->model()->index(1, 3)).center());
                                   }}};
     }},
    {"feuille_fleches", Depart::TroisCoups,
     [](CadreReel& t) {
         return std::deque<Etape>{
             {"fleche_haut", Touches({"Up"}), [&t] { return t.S().PartieEnCours().coupAffiche == 1; }},
             {"fleche_haut_2", Touches({"Up"}), [&t] { return t.S().PartieEnCours().coupAffiche == 0; }},
             {"fleche_bas", Touches({"Down"}), [&t] { return t.S().PartieEnCours().coupAffiche == 1; }}};
     }},
    // The game overview (F9), another move selected in it, closed by Escape.
    {"apercu_ferme", Depart::TroisCoups,
     [](CadreReel& t) {
         return std::deque<Etape>{{"apercu_f9", Touches({"F9"}), ApercuActif},
                                  {"apercu_bas", Touches({"Down"}),
                                   [] { return Ouverte<TParty>()->findChild<QListWidget*>("ListPartie")->currentRow() == 1; }},
                                  {"apercu_echap", Touches({"Escape"}), [&t] { return FenetreFermee(t); }}};
     }},
};

INSTANTIATE_TEST_SUITE_P(Routes, RoutesCadre, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& i) { return std::string(i.param.nom); });

}  // namespace
