// A new game on a real X display (Xvfb and openbox), as a referee starts one: a move played by
// keys leaves letters on the rack and a word framed on the board; "Débuter une nouvelle partie",
// from the menu (a club with the same tables) and then by Ctrl+D (a new TRAP in the original
// style), the real question boxes answered by keys. Each new game shows an empty board with no
// frame blinking, an empty ruler and empty status texts; F4 opens an empty, editable draw, the
// automatic draw takes seven letters from the full bag; after a real quit the saved game is
// decoded: move 1 drawn whole, nothing kept, 102 tiles in the game. A typed draw whose equal tops
// include one that keeps the joker: that top heads the choice with its notice, its equals are
// refused, it is played. A new game given up at its name leaves the parameters as they were; the
// type dialog's confirmations are questions answered by keys.
#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "arbitrage/modele/tops.h"
#include "arbitrage/session/fenetres/prolongements.h"
#include "outils/parametres.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/impression.h"
#include "plateforme/qt/places.h"
#include "tests/arbitrage/session/fenetres/deroulement_x11.h"
#include "tests/arbitrage/session/fenetres/invariants_routes.h"
#include "tests/arbitrage/session/fenetres/parcours_reel.h"
#include "tests/plateforme/qt/dialogues_essai.h"
#include "tests/plateforme/qt/fenetre_posee.h"

namespace {

using namespace essais_zozodurad_reel;
using essais_zozodurad::Touche;  // not the program's own

TEST_F(ProgrammeReel, RackSacEtPlateauVidesAChaqueNouvellePartie) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Club.CLP", TypePartie::Club));
    ASSERT_NO_FATAL_FAILURE(Lance());
    // The first game: one move played, letters left on the rack, a word framed on the board.
    JoueUnCoupAuClavier(false);
    ASSERT_EQ(P().coupCourant, 1);
    ASSERT_GT(S().SacDuJeu().chevalet.nbGardees, 0) << "le coup n'a laissé aucune lettre sur le chevalet";
    cumul = P().coups[0].topCumule;
    ASSERT_TRUE(F().Plateau()->Encadre());
    Capture(&F(), "nouvelle_partie_reel_avant");

    // A club game with the same tables, from the menu "Partie".
    {
        Reponses club([](QDialog* w) {
            ClicRadio(w, "RBClub");
            ClicRadio(w, "RBMeme");
        }, {"Suite club"});
        Commande(F(), "NewPartieItem");
        ASSERT_TRUE(RetourFenetrePrincipale(F()));
        ASSERT_GE(club.vues.size(), 4u) << club.Texte();
        EXPECT_NE(club.vues[0].find("PAS TERMINÉE"), std::string::npos);
        EXPECT_EQ(club.vues[1].rfind("TPartie", 0), 0u);
        EXPECT_EQ(club.vues[2].rfind("SaveDialogParties", 0), 0u);
        EXPECT_EQ(club.vues.back().rfind("SaisiT", 0), 0u);
    }
    EXPECT_EQ(P().nbTables, 3);  // the same tables
    VerifieEcranVide("nouvelle_partie_reel_club");
    VerifieInvariants(F(), S(), "nouvelle partie club, mêmes tables (menu)");

    // Its first move: the empty draw, seven letters from the full bag.
    JoueUnCoupAuClavier(true);
    const std::string club2 = S().Fichiers().cheminPartie;
    ASSERT_GT(S().SacDuJeu().chevalet.nbGardees, 0);
    cumul = P().coups[0].topCumule;

    // A new TRAP by Ctrl+D, new players, in the original style: its special rules are asked.
    {
        Reponses trap([](QDialog* w) {
            ClicRadio(w, "RBTrap");
            if (auto* nouveau = w->findChild<QRadioButton*>("RBNouveau"); nouveau != nullptr && nouveau->isVisible())
                ClicRadio(w, "RBNouveau");
            ClicRadio(w, "RBOrig");
        }, {"Essai TRAP"}, {"ORIGINALE"});
        Touche(Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(RetourFenetrePrincipale(F()));
        EXPECT_TRUE(trap.Vue("Règles spéciales")) << trap.Texte();
        EXPECT_TRUE(trap.Vue("SaisiT")) << trap.Texte();
    }
    EXPECT_EQ(P().regles.type, TypePartie::Trap);
    VerifieEcranVide("nouvelle_partie_reel_trap");
    VerifieInvariants(F(), S(), "nouvelle partie TRAP, nouveaux joueurs (Ctrl+D)");
    const std::string cheminTrap = S().Fichiers().cheminPartie;
    EXPECT_NE(cheminTrap.find("Essai TRAP"), std::string::npos) << cheminTrap;

    // A real quit through the close box's road, the question answered by Enter (OK).
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget* w) {
        ASSERT_TRUE(Active(w));
        ASSERT_NE(qobject_cast<QMessageBox*>(w), nullptr);
        Touche(Qt::Key_Return);
    });
    F().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F().isVisible(); }, 30000));
    const std::string dossier = d.Chemin() + "/";
    auto absolu = [&](const std::string& c) { return c.starts_with('/') ? c : dossier + c; };
    l.reset();

    // The saved club game decoded: move 1 drawn whole from the full bag, nothing kept.
    Partie relue;
    ASSERT_EQ(relue.LitFichier(absolu(club2).c_str()), 0) << club2;
    EXPECT_EQ(relue.coupCourant, 1);
    EXPECT_EQ(strnlen(relue.coups[0].tirage, kTailleTirage), 7u) << relue.coups[0].tirage;
    EXPECT_EQ(relue.coups[0].nbGardees, 0);
    EXPECT_EQ(relue.coups[0].reliquat[0], 0);
    EXPECT_EQ(relue.coups[0].topCumule, relue.coups[0].solution.score);
    const Comptes c = CompteJetons(relue);
    EXPECT_EQ(c.jeu, 102);
    EXPECT_EQ(c.sac, 102 - 7) << "jetons hors du sac : le coup 1 et son reliquat";
    // The TRAP, saved empty: no move, the whole bag.
    Partie trapLue;
    ASSERT_EQ(trapLue.LitFichier(absolu(cheminTrap).c_str()), 0) << cheminTrap;
    EXPECT_EQ(trapLue.coupCourant, 0);
    EXPECT_EQ(trapLue.coups[0].tirage[0], 0);
    EXPECT_EQ(CompteJetons(trapLue).sac, 102);
}

// The commands a referee reaches in a TRAP game once a move is played, each from its menu or its
// key on the real display, each window left as a screenshot: the text exports of the game and of
// the tops (files decoded), the display board's options (its menu is there with one screen), the
// environment options, the modification of an earlier move (Ctrl+F4), the players' follow-up
// sheet, the special rules of the original style, and the interclubs registration of a new game.
TEST_F(ProgrammeReel, LesCommandesDUnePartieSontAtteintes) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Tournoi (N°1).TRP", TypePartie::Trap));
    ASSERT_NO_FATAL_FAILURE(Lance());
    ASSERT_EQ(P().regles.type, TypePartie::Trap);
    JoueUnCoupAuClavier(false);
    ASSERT_EQ(P().coupCourant, 1);
    const std::string txt = S().Fichiers().Absolu(S().Fichiers().repertoireTxt);

    {
        SCOPED_TRACE("partie au format texte");
        Reponses r({}, {"partie"});
        Commande(F(), "FileSaveTextItem");
        ASSERT_TRUE(RetourFenetrePrincipale(F()));
        EXPECT_TRUE(r.Vue("Indication du sous-top ?"));
        const std::string partie = FichierCommencantPar(txt, "partie");
        EXPECT_NE(partie.find(" 1.\t"), std::string::npos) << partie;
        EXPECT_NE(partie.find(std::string(P().coups[0].solution.mot)), std::string::npos) << partie;
    }
    {
        SCOPED_TRACE("tops du coup");
        Reponses r({}, {"tops"});
        Commande(F(), "EnregTopItem");
        ASSERT_TRUE(RetourFenetrePrincipale(F()));
        const std::string tops = FichierCommencantPar(txt, "tops");
        EXPECT_EQ(tops.rfind("  1 ", 0), 0u) << tops;
    }
    struct Fenetre {
        const char* commande;  // menu item, or "" for the key
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        const char* titre;  // part of what the window or box says
    };
    for (const Fenetre& c : {Fenetre{"MOptions", Qt::Key_unknown, {}, ""},
                             Fenetre{"MEnvironItem", Qt::Key_unknown, {}, ""},
                             Fenetre{"", Qt::Key_F4, Qt::ControlModifier, "Modification d'un coup précédent"},
                             Fenetre{"FicheSuiviItem", Qt::Key_unknown, {}, "Fiche de suivi TRAP"}}) {
        SCOPED_TRACE(std::string(c.commande) + c.titre);
        Reponses r;
        if (*c.commande) Commande(F(), c.commande);
        else Touche(c.touche, c.modificateurs);
        ASSERT_TRUE(RetourFenetrePrincipale(F()));
        ASSERT_FALSE(r.vues.empty());
        EXPECT_TRUE(r.Vue(c.titre)) << r.Texte();
        EXPECT_EQ(P().coupCourant, 1) << "la partie n'a pas changé";
    }
    {
        SCOPED_TRACE("inscription d'interclubs");
        Reponses r([](QDialog* w) { ClicRadio(w, "RBInter"); }, {"Interclubs"});
        Commande(F(), "NewPartieItem");
        ASSERT_TRUE(RetourFenetrePrincipale(F()));
        EXPECT_TRUE(r.Vue("INTERCLUBS")) << r.Texte();
        EXPECT_EQ(P().regles.type, TypePartie::Interclubs);
        VerifieEcranVide("interclubs");
        VerifieInvariants(F(), S(), "nouvelle partie d'interclubs (menu)");
    }
    // The close: its questions (the points not all entered, the quit) answered by Enter.
    Reponses fin;
    F().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F().isVisible(); }, 30000)) << fin.Texte();
}

// The three tables' points of the move just played, typed on the sheet: the top for each.
void TopPourLesTroisTables(const Partie& p) {
    for (int i = 0; i < 3; ++i) Tape("t");
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.coups[p.coupAffiche].pointsComplets != 0; }, 30000));
}

// Two windows of a game in play, each reached as a referee reaches it: the game overview by F9,
// printed from it by its key "I" (to a PDF read back: the move's word is there), then closed by
// "F"; the about box from the menu "Aide ?", its version line, closed by its button.
TEST_F(ProgrammeReel, LApercuImprimeEtLAPropos) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Club.CLP", TypePartie::Club));
    ASSERT_NO_FATAL_FAILURE(Lance());
    JoueUnCoupAuClavier(false);
    ASSERT_EQ(P().coupCourant, 1);
    ASSERT_NO_FATAL_FAILURE(TopPourLesTroisTables(P()));
    const QString mot = QString::fromLatin1(P().coups[0].solution.mot).toUpper();
    const QString pdf = QStringLiteral(KB_CAPTURES) + "/apercu_imprime.pdf";
    QDir().mkpath(QStringLiteral(KB_CAPTURES));
    QFile::remove(pdf);
    plateforme::qt::FixeImpressionPdf(pdf);
    {
        Reponses r;
        bool imprime = false;
        r.gestes[QStringLiteral("Party")] = [&imprime](QWidget* w) {
            auto* liste = w->findChild<QListWidget*>("ListPartie");
            ASSERT_NE(liste, nullptr);
            ASSERT_EQ(Focus(), liste);
            CaptureEcran(QStringLiteral("apercu"));
            // The printout's windows (answered by the probe), then the overview again: closed by
            // its key.
            QuandOuverte([w] { return QApplication::activeModalWidget() != w ? QApplication::activeModalWidget() : nullptr; },
                         [&imprime, w](QWidget*) {
                             QuandOuverte([w] { return QApplication::activeModalWidget() == w ? w : nullptr; },
                                          [&imprime](QWidget* a) {
                                              ASSERT_TRUE(Active(a));
                                              imprime = true;
                                              Touche(Qt::Key_F);
                                          });
                         });
            Touche(Qt::Key_I);
        };
        r.gestes[QStringLiteral("ImprP")] = [](QWidget* w) { Clic(w->findChild<QPushButton*>("BImprimeP")); };
        r.gestes[QStringLiteral("Conf")] = [](QWidget* w) { Clic(w->findChild<QPushButton*>("BImprime")); };
        r.gestes[QStringLiteral("STitre")] = [](QWidget* w) {
            Clic(w->findChild<QLineEdit*>("EdiTitre"));
            Tape("Partie du club");
            Clic(w->findChild<QPushButton*>("BValide"));
        };
        Touche(Qt::Key_F9);
        ASSERT_TRUE(QTest::qWaitFor([&] { return imprime; }, 30000)) << r.Texte();
        ASSERT_TRUE(RetourFenetrePrincipale(F()));
        EXPECT_TRUE(r.Vue("Party")) << r.Texte();
    }
    plateforme::qt::FixeImpressionPdf({});
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess texte;
    texte.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(texte.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(texte.readAllStandardOutput()).contains(mot)) << mot.toStdString();

    {
        Reponses r;
        QString version;
        r.gestes[QStringLiteral("VAPropos")] = [&version](QWidget* w) {
            version = w->findChild<QLabel*>("LabVersion")->text();
            QTest::qWait(100);  // the window manager's frame
            CaptureEcran(QStringLiteral("a_propos"));
            Clic(w->findChild<QPushButton*>("BitBtn1"));  // "Fermer"
        };
        Commande(F(), "About");
        ASSERT_TRUE(RetourFenetrePrincipale(F()));
        EXPECT_TRUE(r.Vue("A Propos de Kalimbor")) << r.Texte();
        EXPECT_TRUE(version.startsWith(QString::fromUtf8("Version n° "))) << version.toStdString();
        EXPECT_FALSE(version.contains(QChar(0xFFFD))) << version.toStdString();  // every byte read right
    }
    // The close: its questions (the points not all entered, the quit) answered by Enter.
    Reponses fin;
    F().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F().isVisible(); }, 30000)) << fin.Texte();
}

// The benjamins and the extensions of the top, asked from the move choice by their keys "B" and
// "P", each window looked at and closed by Escape, then the top played by Enter.
TEST_F(ProgrammeReel, BenjaminsEtRallongesDepuisLeChoix) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Club.CLP", TypePartie::Club));
    ASSERT_NO_FATAL_FAILURE(Lance());
    // The first move played, so that the second has a word to lengthen.
    JoueUnCoupAuClavier(false);
    ASSERT_EQ(P().coupCourant, 1);
    ASSERT_NO_FATAL_FAILURE(TopPourLesTroisTables(P()));
    TProl* prol = F().Annexes().Prol();
    ASSERT_NE(prol, nullptr);
    std::vector<std::string> vues;
    bool joue = false;
    // One of the two windows by its key, looked at, closed by Escape; then `suite` on the choice.
    std::function<void(QWidget*, const char*, const char*, std::function<void(QWidget*)>)> demande =
        [&](QWidget* choix, const char* touche, const char* nom, std::function<void(QWidget*)> suite) {
            QuandOuverte([prol] { return QApplication::activeModalWidget() == prol ? prol : nullptr; },
                         [&, choix, nom, suite](QWidget* w) {
                             ASSERT_TRUE(Active(w));
                             vues.push_back(w->windowTitle().toStdString() + " | " + prol->titre->text().toStdString() +
                                            " | " + std::to_string(prol->listBenjaminTop->count()));
                             QTest::qWait(100);  // the window manager's frame
                             CaptureEcran(QString::fromLatin1(nom));
                             QuandOuverte([choix] { return QApplication::activeModalWidget() == choix ? choix : nullptr; },
                                          [suite](QWidget* c) {
                                              ASSERT_TRUE(Active(c));
                                              suite(c);
                                          });
                             Touche(Qt::Key_Escape);
                         });
            QTest::keyClick(Focus(), touche[0]);
        };
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
        ASSERT_TRUE(Active(w));
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
            ASSERT_TRUE(Active(c));
            demande(c, "b", "benjamins", [&](QWidget* c2) {
                demande(c2, "p", "rallonges", [&](QWidget*) {
                    joue = true;
                    Touche(Qt::Key_Return);  // the top
                });
            });
        });
        Touche(Qt::Key_Return);  // the automatic draw
        Touche(Qt::Key_Return);  // kept
    });
    Touche(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return joue && P().coupCourant == 2 && QApplication::activeWindow() == &F(); }, 30000));
    ASSERT_EQ(vues.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(TopPourLesTroisTables(P()));
    for (const std::string& v : vues) std::fprintf(stderr, "vu : %s\n", v.c_str());
    // The close: its questions (the points not all entered, the quit) answered by Enter.
    Reponses fin;
    F().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F().isVisible(); }, 30000)) << fin.Texte();
}

// The draw OR?MUOB (found among seeded automatic draws by the engine) has three tops at 22 on the
// first move: BROUM keeps the joker, BOOMeR and BOUMeR use it. Typed in the draw window by real X
// keys (xdotool), its choice ranks BROUM first, flagged "Ce coup GARDE LE JOKER", and its two
// equals after it with no value; Down to an equal hides the notice and Enter on it is refused with
// the rule's message, answered by Enter; Up and Enter play BROUM, the joker kept on the rack; the
// tables get the top.
TEST_F(ProgrammeReel, LeTopQuiGardeLeJokerPasseDevantSesEgaux) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Club.CLP", TypePartie::Club));
    ASSERT_NO_FATAL_FAILURE(Lance());
    ASSERT_EQ(P().regles.partieJoker, 0);
    auto touches = [](std::initializer_list<const char*> t) {
        std::vector<std::string> v{"key", "--delay", "80"};
        for (const char* x : t) v.push_back(x);
        return v;
    };
    auto choix = [] { return Ouverte<TChoix>() != nullptr && Ouverte<TChoix>()->isVisible(); };
    auto liste = [] { return Ouverte<TChoix>()->findChild<QListWidget*>("ListTop"); };
    auto notice = [] { return Ouverte<TChoix>()->findChild<QLabel*>("TextFini"); };
    auto refus = [] {
        auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return b != nullptr && b->isVisible() && b->text().startsWith(QString::fromUtf8("Vous ne POUVEZ PAS choisir cette solution !"));
    };
    // What the list and its notice show on a line, read when the step is reached.
    struct Vu {
        std::string mot;
        int score = -1;
        int valeur = -1;
        bool notice = false;
        QString texteNotice;
    };
    std::vector<Vu> lignes;
    auto lit = [&](int ligne) {
        Vu v;
        if (const Solution* s = S().SolutionDeLigne(ligne)) {
            v.mot = s->mot;
            v.score = s->score;
        }
        if (const EvaluationTop* e = S().EvaluationDeLigne(ligne)) v.valeur = e->valeur;
        v.notice = notice()->isVisible();
        v.texteNotice = notice()->text();
        return v;
    };
    std::deque<Etape> etapes = {
        {"01_tirage_F4", touches({"F4"}), [] { return Ouverte<TSac>() != nullptr && Ouverte<TSac>()->isVisible(); }},
        {"02_tirage_tape", {"type", "--delay", "80", "or?muob"},
         [] {
             auto* e = Ouverte<TSac>()->findChild<QLineEdit*>("SaisieTirage");
             return e != nullptr && e->text() == "OR?MUOB";
         }},
        {"03_choix", touches({"Return"}),
         [&] {
             if (!choix() || QApplication::activeWindow() != Ouverte<TChoix>() || liste()->currentRow() != 0) return false;
             for (int i = 0; i < 4; ++i) lignes.push_back(lit(i));
             return true;
         }},
        {"04_egal_selectionne", touches({"Down"}),
         [&] {
             if (liste()->currentRow() != 1) return false;
             lignes.push_back(lit(1));
             return true;
         }},
        {"05_egal_refuse", touches({"Return"}), refus},
        {"06_refus_lu", touches({"Return"}), [&] { return !refus() && QApplication::activeWindow() == Ouverte<TChoix>(); }},
        {"07_top_signale", touches({"Up"}),
         [&] {
             if (liste()->currentRow() != 0) return false;
             lignes.push_back(lit(0));
             return true;
         }},
        {"08_joue", touches({"Return"}), [&] { return P().coupCourant == 1 && !choix(); }},
        {"09_points", touches({"t", "t", "t"}), [&] { return P().coups[0].pointsComplets != 0; }},
    };
    Deroulement route(std::move(etapes), QStringLiteral("top_garde_joker_"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return route.Fini(); }, 120000));
    ASSERT_FALSE(route.Echec());
    ASSERT_EQ(lignes.size(), 6u);
    // The ranking: the top that keeps the joker first and flagged, its equals after it.
    const QString garde = QString::fromUtf8("Ce coup GARDE LE JOKER");
    EXPECT_EQ(lignes[0].mot, "BROUM");
    EXPECT_EQ(lignes[0].valeur, kValeurGardeJoker);
    EXPECT_TRUE(lignes[0].notice);
    EXPECT_EQ(lignes[0].texteNotice, garde);
    const std::set<std::string> egaux = {lignes[1].mot, lignes[2].mot};
    EXPECT_EQ(egaux, (std::set<std::string>{"BOOMeR", "BOUMeR"}));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lignes[size_t(i)].score, 22);
    }
    for (int i : {1, 2}) EXPECT_EQ(lignes[size_t(i)].valeur, 0) << i;
    EXPECT_LT(lignes[3].score, 22) << lignes[3].mot;
    // An equal selected: no notice; the flagged top again: the notice back.
    EXPECT_EQ(lignes[4].mot, lignes[1].mot);
    EXPECT_FALSE(lignes[4].notice);
    EXPECT_EQ(lignes[5].mot, "BROUM");
    EXPECT_TRUE(lignes[5].notice);
    EXPECT_EQ(lignes[5].texteNotice, garde);
    // BROUM played, the joker left on the rack.
    EXPECT_STREQ(P().coups[0].solution.mot, "BROUM");
    EXPECT_NE(std::string(P().coups[1].reliquat).find('?'), std::string::npos) << P().coups[1].reliquat;
    Reponses fin;
    F().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F().isVisible(); }, 30000)) << fin.Texte();
}

// Ctrl+D, PAP in pairs chosen and confirmed (OK by Tab and Space), then the new game's name given
// up by Escape: the game and its parameters stay as they were. The next Ctrl+D opens on the club game played individually, and the parameter
// file written at the close holds the club game.
TEST_F(ProgrammeReel, UnNomAbandonneLaisseLesParametres) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Club.CLP", TypePartie::Club));
    ASSERT_NO_FATAL_FAILURE(Lance());
    const parametres::ParametresPartie avant = S().Parametres();
    ASSERT_EQ(avant.TypePartie(), 2);
    ASSERT_EQ(avant.PartieEnPaires(), 0);
    const std::string chemin = S().Fichiers().cheminPartie;
    std::vector<std::string> vues;
    essais_qt::QuandModal<QDialog>([&](QDialog* type) {
        vues.push_back("TPartie");
        ClicRadio(type, "RBPap");
        ClicRadio(type, "RBPaire");
        essais_qt::QuandModal<QMessageBox>([&](QMessageBox* b) {
            vues.push_back(b->text().toStdString());
            essais_qt::QuandModal<QFileDialog>([&](QFileDialog*) {
                vues.push_back("SaveDialogParties");
                Touche(Qt::Key_Escape);
            }, "SaveDialogParties");
            QAbstractButton* ok = b->button(QMessageBox::Ok);
            ASSERT_NE(ok, nullptr);
            for (int i = 0; i < 4 && Focus() != ok; ++i) Touche(Qt::Key_Tab);
            ASSERT_EQ(Focus(), ok);
            Touche(Qt::Key_Space);
        });
        Clic(type->findChild<QPushButton*>("BFType"));
    }, "TPartie");
    Touche(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(RetourFenetrePrincipale(F()));
    ASSERT_EQ(vues.size(), 3u) << testing::PrintToString(vues);
    EXPECT_EQ(vues[1].rfind("Vous avez sélectionné une partie en PAIRES.", 0), 0u) << vues[1];
    EXPECT_EQ(vues[2], "SaveDialogParties");
    EXPECT_EQ(S().Fichiers().cheminPartie, chemin);
    EXPECT_EQ(P().regles.type, TypePartie::Club);
    EXPECT_EQ(S().Parametres().TypePartie(), 2);
    EXPECT_EQ(S().Parametres().PartieEnPaires(), 0);
    EXPECT_TRUE(std::ranges::equal(S().Parametres().Octets(), avant.Octets()));
    VerifieInvariants(F(), S(), "nouvelle partie abandonnée à son nom");

    // The next new game's dialog, given up by its "Abandon".
    bool vu = false;
    essais_qt::QuandModal<QDialog>([&](QDialog* w) {
        vu = true;
        EXPECT_TRUE(w->findChild<QRadioButton*>("RBClub")->isChecked());
        EXPECT_TRUE(w->findChild<QRadioButton*>("RBIndiv")->isChecked());
        Clic(w->findChild<QPushButton*>("BFAbandon"));
    }, "TPartie");
    Touche(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(RetourFenetrePrincipale(F()));
    EXPECT_TRUE(vu);

    const std::string parametresEcrits = S().Fichiers().Absolu(S().Fichiers().cheminParametres);
    Reponses fin;
    F().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F().isVisible(); }, 30000)) << fin.Texte();
    l.reset();
    const auto octets = plateforme::LitFichier(parametresEcrits);
    ASSERT_TRUE(octets.has_value()) << parametresEcrits;
    parametres::ParametresPartie lus;
    ASSERT_EQ(parametres::ValideParametres(*octets, lus), parametres::ErreurParametres::Aucune);
    EXPECT_EQ(lus.TypePartie(), 2);
    EXPECT_EQ(lus.PartieEnPaires(), 0);
}

// The type dialog's confirmation of "Oui" is a question titled "Confirmation" (question icon, OK
// and Cancel, Cancel by default), answered by keys. "Changer le Style de partie", the joker style
// chosen: "Continuer en partie JOKER." answered by Enter (Cancel) keeps the dialog open and the
// game's style; answered OK (Tab, Space), the game goes on in the joker style. Then Ctrl+D, the
// club game in that style: "Vous avez sélectionné une partie JOKER." answered by Enter keeps the
// dialog open, given up by its "Abandon".
TEST_F(ProgrammeReel, LesConfirmationsDuTypeSontDesQuestions) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Club.CLP", TypePartie::Club));
    ASSERT_NO_FATAL_FAILURE(Lance());
    ASSERT_EQ(S().Parametres().StylePartie(), 0);
    const std::string fin = "\n\r\r----- Confirmez-vous votre choix ? -----";
    std::vector<std::string> questions;
    auto verifie = [&](QMessageBox* b) {
        questions.push_back(b->text().toStdString());
        EXPECT_EQ(b->windowTitle(), "Confirmation");
        EXPECT_EQ(b->icon(), QMessageBox::Question);
        EXPECT_EQ(b->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(b->defaultButton(), b->button(QMessageBox::Cancel));
    };
    // Tab to the button, then Space.
    auto appuie = [](QAbstractButton* bouton) {
        ASSERT_NE(bouton, nullptr);
        for (int i = 0; i < 4 && Focus() != bouton; ++i) Touche(Qt::Key_Tab);
        ASSERT_EQ(Focus(), bouton);
        Touche(Qt::Key_Space);
    };
    bool resteOuvert = false;
    std::function<void(QDialog*)> oui = [&](QDialog* type) {
        ASSERT_TRUE(Active(type));
        ClicRadio(type, "RBJoker");
        essais_qt::QuandModal<QMessageBox>([&](QMessageBox* b) {
            verifie(b);
            if (questions.size() == 1) {
                essais_qt::QuandModal<QDialog>([&](QDialog* encore) {
                    resteOuvert = true;
                    EXPECT_EQ(S().Parametres().StylePartie(), 0);
                    oui(encore);
                }, "TPartie");
                Touche(Qt::Key_Return);  // the default answer
                return;
            }
            appuie(b->button(QMessageBox::Ok));
        });
        Clic(type->findChild<QPushButton*>("BFType"));
    };
    // "C'est possible mais DÉCONSEILLÉ": Yes.
    essais_qt::QuandModal<QMessageBox>([&](QMessageBox* b) {
        EXPECT_TRUE(b->text().startsWith(QString::fromUtf8("C'est possible mais DÉCONSEILLÉ"))) << b->text().toStdString();
        essais_qt::QuandModal<QDialog>([&](QDialog* type) { oui(type); }, "TPartie");
        appuie(b->button(QMessageBox::Yes));
    });
    Commande(F(), "ChangeStyleItem");
    ASSERT_TRUE(RetourFenetrePrincipale(F()));
    ASSERT_EQ(questions.size(), 2u);
    for (const std::string& q : questions) EXPECT_EQ(q, "    Continuer en partie JOKER." + fin);
    EXPECT_TRUE(resteOuvert);
    EXPECT_EQ(S().Parametres().StylePartie(), 1);
    EXPECT_EQ(P().regles.partieJoker, 1);
    VerifieInvariants(F(), S(), "style de partie changé");

    // A new club game in the joker style, its confirmation answered by Enter, then "Abandon".
    resteOuvert = false;
    essais_qt::QuandModal<QDialog>([&](QDialog* type) {
        ASSERT_TRUE(type->findChild<QRadioButton*>("RBJoker")->isChecked());
        essais_qt::QuandModal<QMessageBox>([&](QMessageBox* b) {
            verifie(b);
            essais_qt::QuandModal<QDialog>([&](QDialog* encore) {
                resteOuvert = true;
                Clic(encore->findChild<QPushButton*>("BFAbandon"));
            }, "TPartie");
            Touche(Qt::Key_Return);
        });
        Clic(type->findChild<QPushButton*>("BFType"));
    }, "TPartie");
    Touche(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(RetourFenetrePrincipale(F()));
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[2], "Vous avez sélectionné une partie JOKER." + fin);
    EXPECT_TRUE(resteOuvert);
    EXPECT_EQ(P().regles.type, TypePartie::Club);
    VerifieInvariants(F(), S(), "nouvelle partie abandonnée par « Abandon »");

    Reponses fermeture;
    F().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F().isVisible(); }, 30000)) << fermeture.Texte();
}

// "Enregistrer sous..." on the name of a game already saved: the question whether to replace it
// shows its whole title in the title bar under the window manager (the program's name, not the
// dialog's sentence), its French text, "Non" by default. Escape keeps the old file and the dialog
// on the name; the dialog given up by Escape leaves the game under its own name.
TEST_F(ProgrammeReel, LaQuestionDeRemplacementMontreSonTitreEntier) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Club.CLP", TypePartie::Club));
    const std::filesystem::path autre = d / "Parties/Autre.CLP";
    std::filesystem::copy_file(d / "Parties/Club.CLP", autre);
    const auto ancienne = std::filesystem::last_write_time(autre);
    const auto taille = std::filesystem::file_size(autre);
    ASSERT_NO_FATAL_FAILURE(Lance());
    JoueUnCoupAuClavier(false);
    const std::string chemin = S().Fichiers().cheminPartie;
    bool question = false, resteOuvert = false;
    QString titreDialogue;
    essais_qt::QuandModal<QFileDialog>([&](QFileDialog* dlg) {
        titreDialogue = dlg->windowTitle();
        essais_qt::QuandModal<QMessageBox>([&](QMessageBox* b) {
            question = true;
            EXPECT_TRUE(essais_qt::AttendsPosee(*b));
            CaptureEcran(QStringLiteral("question_remplacement"));
            EXPECT_EQ(b->windowTitle(), QGuiApplication::applicationDisplayName());
            EXPECT_GE(b->frameGeometry().width(), plateforme::qt::LargeurPourTitre(b))
                << "titre coupé : « " << b->windowTitle().toStdString() << " »";
            EXPECT_EQ(b->text(), QString::fromUtf8("Le fichier Autre.CLP existe déjà.\nVoulez-vous le remplacer ?"));
            EXPECT_EQ(b->defaultButton(), b->button(QMessageBox::No));
            essais_qt::VerifieQuestionEnFrancais(b);
            QTest::keyClick(b, Qt::Key_Escape);
        });
        essais_qt::TapeNomDeFichier(dlg, QStringLiteral("Autre"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return question && QApplication::activeModalWidget() == dlg; }, 30000));
        resteOuvert = dlg->isVisible();
        QTest::keyClick(dlg, Qt::Key_Escape);
    }, QStringLiteral("SaveDialogParties"));
    Commande(F(), "FileSaveAsItem");
    ASSERT_TRUE(RetourFenetrePrincipale(F()));
    EXPECT_EQ(titreDialogue, QString::fromUtf8("Donnez un nom (sans extension) à la partie"));
    EXPECT_TRUE(question);
    EXPECT_TRUE(resteOuvert);
    EXPECT_EQ(std::filesystem::last_write_time(autre), ancienne);
    EXPECT_EQ(std::filesystem::file_size(autre), taille);
    EXPECT_EQ(S().Fichiers().cheminPartie, chemin);
    VerifieInvariants(F(), S(), "enregistrement sous un nom pris, abandonné");
}

}  // namespace
