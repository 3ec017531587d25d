// A new game on a real X display (Xvfb and openbox), as a referee starts one: a move played by
// keys leaves letters on the rack and a word framed on the board; "Débuter une nouvelle partie",
// from the menu (a club with the same tables) and then by Ctrl+D (a new TRAP in the original
// style), the real question boxes answered by keys. Each new game shows an empty board with no
// frame blinking, an empty ruler and empty status texts; F4 opens an empty, editable draw, the
// automatic draw takes seven letters from the full bag; after a real quit the saved game is
// decoded: move 1 drawn whole, nothing kept, 102 tiles in the game.
#include "tests/arbitrage/mainwindow/fenetres/parcours_reel.h"

namespace {

using namespace essais_zozodurad_reel;
using essais_zozodurad::Touche;  // not the program's own

TEST_F(ProgrammeReel, RackSacEtPlateauVidesAChaqueNouvellePartie) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Club.CLP", TypePartie::Club));
    ASSERT_NO_FATAL_FAILURE(Lance());
    // The first game: one move played, letters left on the rack, a word framed on the board.
    JoueUnCoupAuClavier(false);
    ASSERT_EQ(P().coupCourant, 1);
    ASSERT_GT(S().sac.chevalet.nbGardees, 0) << "le coup n'a laissé aucune lettre sur le chevalet";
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

    // Its first move: the empty draw, seven letters from the full bag.
    JoueUnCoupAuClavier(true);
    const std::string club2 = S().Fichiers().cheminPartie;
    ASSERT_GT(S().sac.chevalet.nbGardees, 0);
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
    const std::string cheminTrap = S().Fichiers().cheminPartie;
    EXPECT_NE(cheminTrap.find("Essai TRAP"), std::string::npos) << cheminTrap;

    // A real quit through the close box's road, the question answered by Enter (OK).
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget* w) {
        ASSERT_TRUE(Active(w));
        ASSERT_NE(qobject_cast<QMessageBox*>(w), nullptr);
        Touche(Qt::Key_Return);
    });
    F().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F().isVisible(); }, 5000));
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
    }
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget* w) {
        ASSERT_TRUE(Active(w));
        Touche(Qt::Key_Return);
    });
    F().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F().isVisible(); }, 5000));
}

}  // namespace
