// The games of a TRAP series and the draw rules of the tournament games, on a real X display
// (Xvfb and openbox), as a referee plays them: game 1 played by keys, the next game started by
// Ctrl+D with the tables seated by the cumulative ranking, game 2 played, then the program closed
// by the window manager (Alt+F4, the close box's road) with the real question answered by Enter.
// Game 1's file, decoded, holds game 2's results for the same players; a series game gone from
// its folder is said at the close. A game left for the next one before any ranking keeps its
// results in the series. The automatic draw of a simultaneous game and of a TSAP is
// offered only with the tester's setting. An interclubs registration typed in its form, the
// saved game decoded. A youth game printed to PDF from the print menu: the mark of a top above the
// level asked for, its legend, and the definitions of the uncommon words; a youth game played
// by keys to its end, its marks put by the program itself, printed the same way.
#include <QGroupBox>
#include <QCheckBox>
#include <QProcess>
#include <QRegularExpression>

#include <set>

#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/fichiers/reglages.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/impression/textes.h"
#include "arbitrage/modele/definitions_arbitrage.h"
#include "arbitrage/modele/niveau_jeune.h"
#include "plateforme/ini.h"
#include "plateforme/qt/impression.h"
#include "tests/arbitrage/session/fenetres/parcours_reel.h"

namespace {

using namespace essais_zozodurad_reel;
using essais_zozodurad::Touche;  // not the program's own

class TournoisReels : public ProgrammeReel {
protected:
    // The points of the sheet's move for each table in turn, as the referee types them: "t" for
    // the top, else the digits of a score.
    void TapePoints(const std::vector<std::string>& points) {
        for (size_t t = 0; t < points.size(); ++t) {
            SCOPED_TRACE("table " + std::to_string(t + 1));
            ASSERT_EQ(Focus(), static_cast<QWidget*>(F().FeuilleScores()));
            ASSERT_EQ(S().Regles()->tableCourante, int(t));
            Tape(points[t]);
            const int attendu = points[t] == "t" ? P().coups[P().coupAffiche].solution.score : std::stoi(points[t]);
            ASSERT_TRUE(QTest::qWaitFor([&] { return P().tables[t].points[P().coupAffiche] == attendu; }, 30000));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return P().coups[P().coupAffiche].pointsComplets != 0; }, 30000));
    }
    // A score of the move played that a table may get and that no longer score begins with
    // (typed, it is taken at once), neither the top nor 0.
    std::string ScoreMoyen() {
        const int coup = P().coupAffiche;
        const ListeSolutions& solutions = S().SolutionsDuCoup(coup);
        std::set<int> scores;
        for (int i = 0; i < solutions.nb; ++i) scores.insert(solutions[i].score);
        for (int s : scores) {
            if (s < 10 || s > 99 || s == P().coups[coup].solution.score) continue;
            if (scores.lower_bound(s * 10) == scores.lower_bound(s * 10 + 10)) return std::to_string(s);
        }
        ADD_FAILURE() << "aucun score à deux chiffres";
        return "0";
    }
    // The program closed by the window manager, as by its close box, every question answered by
    // its default answer; the windows met.
    std::vector<std::string> FermeParLaCaseDeFermeture() {
        Reponses r;
        EXPECT_TRUE(QProcess::execute("xdotool", {"key", "--clearmodifiers", "alt+F4"}) == 0);
        if (!QTest::qWaitFor([&] { return !F().isVisible(); }, 30000)) {
            CaptureEcran(QStringLiteral("fermeture_refusee"));
            ADD_FAILURE() << "le programme ne s'est pas fermé : " << r.Texte();
        }
        l.reset();
        return r.vues;
    }
    std::string Absolu(const std::string& c) const { return c.starts_with('/') ? c : d.Chemin() + "/" + c; }
    // The move choice of move 1, active: Down to the first word of its list marked uncommon, and
    // Enter. Below the top the question's default is "Annuler": the referee goes to OK by Tab and
    // answers by Space. `mot`: the word chosen.
    void JoueLePremierMotPeuCourant(QWidget* choix, std::string& mot) {
        auto* liste = choix->findChild<QListWidget*>("ListTop");
        ASSERT_NE(liste, nullptr);
        ASSERT_EQ(Focus(), liste);
        DefinitionsArbitrage& definitions = F().Annexes().Def()->DefinitionsPretes();
        const ListeSolutions& solutions = S().SolutionsDuCoup(0);
        const int n = std::min(S().NbPlacements(0), liste->count());
        int i = 0;
        while (i < n && !definitions.MarqueMotJoue(std::string_view(solutions[i].mot, sizeof solutions[i].mot))) ++i;
        ASSERT_LT(i, n) << "aucun mot peu courant dans la liste";
        mot = solutions[i].mot;
        while (liste->currentRow() < i) Touche(Qt::Key_Down);
        ASSERT_EQ(liste->currentRow(), i);
        if (solutions[i].score < solutions[0].score)
            QuandOuverte([] { return static_cast<QWidget*>(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); },
                         [](QWidget* b) {
                             QAbstractButton* ok = static_cast<QMessageBox*>(b)->button(QMessageBox::Ok);
                             ASSERT_NE(ok, nullptr) << static_cast<QMessageBox*>(b)->text().toStdString();
                             ASSERT_TRUE(Active(b));
                             ASSERT_TRUE(QTest::qWaitFor([b] { return b->isAncestorOf(Focus()); }, 30000));
                             for (int k = 0; k < 4 && Focus() != ok; ++k) Touche(Qt::Key_Tab);
                             ASSERT_EQ(Focus(), ok);
                             Touche(Qt::Key_Space);
                         });
        Touche(Qt::Key_Return);
    }
    // The game printed from the print menu with the definitions of the uncommon words (titled
    // "Partie des jeunes") to a PDF in the build folder, its first page as a PNG beside it; the
    // text pdftotext reads in it. A youth game's printout carries the legend of its marks.
    void ImprimeAvecDefinitions(const QString& nom, QString& imprime) {
        const QString pdf = QStringLiteral(KB_CAPTURES) + "/" + nom + ".pdf";
        QDir().mkpath(QStringLiteral(KB_CAPTURES));
        QFile::remove(pdf);
        plateforme::qt::FixeImpressionPdf(pdf);
        {
            Reponses r;
            r.gestes[QStringLiteral("ImprP")] = [](QWidget* w) {
                auto* def = w->findChild<QCheckBox*>("ParDef");
                ASSERT_NE(def, nullptr);
                if (!def->isChecked()) Clic(def);
                EXPECT_TRUE(def->isChecked());
                Clic(w->findChild<QPushButton*>("BImprimeP"));
            };
            r.gestes[QStringLiteral("Conf")] = [](QWidget* w) { Clic(w->findChild<QPushButton*>("BImprime")); };
            r.gestes[QStringLiteral("STitre")] = [](QWidget* w) {
                Clic(w->findChild<QLineEdit*>("EdiTitre"));
                Tape("Partie des jeunes");
                Clic(w->findChild<QPushButton*>("BValide"));
            };
            Commande(F(), "PrintPartieItem");
            ASSERT_TRUE(RetourFenetrePrincipale(F()));
            EXPECT_TRUE(r.Vue("ImprP")) << r.Texte();
        }
        plateforme::qt::FixeImpressionPdf({});
        ASSERT_TRUE(QFile::exists(pdf));
        QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf,
                                       QStringLiteral(KB_CAPTURES) + "/" + nom});
        QProcess texte;
        texte.start("pdftotext", {"-layout", pdf, "-"});
        ASSERT_TRUE(texte.waitForFinished(30000));
        imprime = QString::fromUtf8(texte.readAllStandardOutput());
        EXPECT_TRUE(imprime.contains(QString::fromUtf8("+ Les mots suivis de + sont d'un niveau supérieur à la demande.")))
            << imprime.toStdString();
    }
};

// The table of a game that holds a player.
const Joueur& TableDe(const Partie& p, const char* nom) {
    for (int t = 0; t < p.nbTables; ++t)
        if (std::strcmp(p.tables[t].nom, nom) == 0) return p.tables[t];
    ADD_FAILURE() << nom << " absent";
    return p.tables[0];
}

TEST_F(TournoisReels, LaPartieSuivanteSuitLeClassementEtLaFermetureMetLaSerieAJour) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Serie (N°1).TRP", TypePartie::Trap));
    ASSERT_NO_FATAL_FAILURE(Lance());
    // Game 1: Joueur 2 the top, Joueur 1 less, Joueur 3 nothing.
    JoueUnCoupAuClavier(false);
    ASSERT_EQ(P().coupCourant, 1);
    ASSERT_NO_FATAL_FAILURE(TapePoints({ScoreMoyen(), "t", "0"}));
    const std::string chemin1 = Absolu(S().Fichiers().cheminPartie);

    // The next game of the series by Ctrl+D, the tables numbered after the ranking.
    {
        Reponses suivante([](QDialog* w) {
            ClicRadio(w, "RBTrap");  // the parameter file still names a club game
            ClicRadio(w, "RBSuivante");
            ClicRadio(w, "RBTabClass");
        });
        Touche(Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(RetourFenetrePrincipale(F()));
        EXPECT_TRUE(suivante.Vue("TPartie")) << suivante.Texte();
        EXPECT_FALSE(suivante.Vue("SaveDialogParties")) << "la partie suivante garde le nom de la série";
    }
    EXPECT_EQ(P().regles.numeroPartieSerie, 2);
    EXPECT_NE(S().Fichiers().cheminPartie.find("Serie (N°2).TRP"), std::string::npos) << S().Fichiers().cheminPartie;
    ASSERT_EQ(P().nbTables, 3);
    EXPECT_STREQ(P().tables[0].nom, "Joueur 2");
    EXPECT_STREQ(P().tables[1].nom, "Joueur 1");
    EXPECT_STREQ(P().tables[2].nom, "Joueur 3");
    EXPECT_TRUE(TextesBarres(F()).contains("Joueur 2")) << "table 1 : " << TextesBarres(F()).toStdString();
    Capture(&F(), "serie_partie2_places");

    // Game 2: Joueur 2 (table 1) nothing, the two others the top; then the close.
    JoueUnCoupAuClavier(true);
    ASSERT_NO_FATAL_FAILURE(TapePoints({"0", "t", "t"}));
    const int top2 = P().coups[0].solution.score;
    const std::string chemin2 = Absolu(S().Fichiers().cheminPartie);
    const std::vector<std::string> vues = FermeParLaCaseDeFermeture();
    ASSERT_FALSE(vues.empty());
    EXPECT_EQ(vues.front(), "Quitter l'Zozodurad ?");

    // Game 1's file, decoded: game 2's results, each for its player, whatever table it had.
    Partie p1, p2;
    ASSERT_EQ(p1.LitFichier(chemin1.c_str()), 0) << chemin1;
    ASSERT_EQ(p2.LitFichier(chemin2.c_str()), 0) << chemin2;
    EXPECT_EQ(p1.coupCourant, 1) << "game 1 kept as played";
    EXPECT_EQ(p1.topsSerie[1], top2);
    struct Attendu {
        const char* nom;
        int score, rang;
    };
    for (const Attendu& a : {Attendu{"Joueur 1", top2, 1}, Attendu{"Joueur 2", 0, 3}, Attendu{"Joueur 3", top2, 1}}) {
        SCOPED_TRACE(a.nom);
        EXPECT_EQ(TableDe(p1, a.nom).scoresSerie[1], a.score);
        EXPECT_EQ(TableDe(p1, a.nom).rangsSerie[1], a.rang);
        EXPECT_EQ(TableDe(p1, a.nom).scoresSerie[1], TableDe(p2, a.nom).scoresSerie[1]);
        EXPECT_EQ(TableDe(p1, a.nom).ordreSerie[1], TableDe(p2, a.nom).ordreSerie[1]);
    }

    // Game 1 gone from the folder: the next close says so, and writes nothing in its place.
    std::filesystem::rename(chemin1, d.Chemin() + "/Serie 1 de côté.TRP");
    ASSERT_NO_FATAL_FAILURE(Lance());
    EXPECT_EQ(P().regles.numeroPartieSerie, 2);
    const std::vector<std::string> vues2 = FermeParLaCaseDeFermeture();
    EXPECT_NE(std::find(vues2.begin(), vues2.end(), "La partie 1 du TRAP est introuvable"), vues2.end());
    EXPECT_FALSE(std::filesystem::exists(chemin1));
}

// Game 1 of a series left for the next one by Ctrl+D before any ranking was asked for (its move's
// entry still open, the tables kept in their places): game 2 starts with game 1's results ranked,
// which the general ranking adds up, and its file keeps them after the close.
TEST_F(TournoisReels, LaPartieSuivanteGardeLesPointsDeLaPartieQuitteeSansClassement) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Manches (N°1).TRP", TypePartie::Trap));
    ASSERT_NO_FATAL_FAILURE(Lance());
    JoueUnCoupAuClavier(false);
    ASSERT_EQ(P().coupCourant, 1);
    const std::string moyen = ScoreMoyen();
    ASSERT_NO_FATAL_FAILURE(TapePoints({moyen, "t", "0"}));
    const int top1 = P().coups[0].solution.score;
    {
        Reponses suivante([](QDialog* w) {
            ClicRadio(w, "RBTrap");
            ClicRadio(w, "RBSuivante");
        });
        Touche(Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(RetourFenetrePrincipale(F()));
        EXPECT_TRUE(suivante.Vue("TPartie")) << suivante.Texte();
    }
    ASSERT_EQ(P().regles.numeroPartieSerie, 2);
    const std::string chemin2 = Absolu(S().Fichiers().cheminPartie);
    // By hand: Joueur 2 the top, Joueur 1 less, Joueur 3 nothing.
    struct Attendu {
        const char* nom;
        int score, rang;
    };
    const Attendu attendus[] = {{"Joueur 1", std::stoi(moyen), 2}, {"Joueur 2", top1, 1}, {"Joueur 3", 0, 3}};
    auto verifie = [&](const Partie& p) {
        EXPECT_EQ(p.topsSerie[0], top1);
        for (const Attendu& a : attendus) {
            SCOPED_TRACE(a.nom);
            EXPECT_EQ(TableDe(p, a.nom).scoresSerie[0], a.score);
            EXPECT_EQ(TableDe(p, a.nom).rangsSerie[0], a.rang);
        }
    };
    verifie(P());
    FermeParLaCaseDeFermeture();
    Partie p2;
    ASSERT_EQ(p2.LitFichier(chemin2.c_str()), 0) << chemin2;
    verifie(p2);
}

// F4 in a simultaneous game and in a TSAP (a series named by its 10-digit identifier): the
// automatic draw is offered only with the tester's setting; otherwise Enter on the empty entry
// draws nothing. A TRAP offers it (the series test above draws with it).
TEST_F(TournoisReels, LeTirageAutomatiqueDesPartiesSimultaneesEtDesTsap) {
    struct Cas {
        const char* fichier;
        TypePartie type;
        bool testeur;
    };
    // The setting, once written, stays in the settings file: the cases without it come first.
    for (const Cas& c : {Cas{"Parties/0123453789.SIP", TypePartie::Simultane, false},
                         Cas{"Parties/0123453789 (N°1).TRP", TypePartie::Trap, false},
                         Cas{"Parties/0123453789.SIP", TypePartie::Simultane, true},
                         Cas{"Parties/0123453789 (N°1).TRP", TypePartie::Trap, true}}) {
        SCOPED_TRACE(std::string(c.fichier) + (c.testeur ? " avec le réglage du testeur" : ""));
        ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, c.fichier, c.type));
        if (c.testeur) {
            plateforme::FichierIni ini(d.Reglages_(), plateforme::CodageIni::Utf8);
            ini.EcritEntier("Testeur", "AutoriserTirageAutoSimultane", 1);
            ASSERT_TRUE(ini.Enregistre());
        }
        ASSERT_NO_FATAL_FAILURE(Lance());
        ASSERT_EQ(P().regles.type, c.type);
        EXPECT_EQ(S().Fichiers().identifiantPartie, "0123453789");
        // The title names the game's kind, the TSAP too once the program starts again on it.
        const QString type = c.type == TypePartie::Trap ? QStringLiteral(" - TSAP. ") : QString::fromUtf8(" - Simultané. ");
        EXPECT_TRUE(F().windowTitle().contains(type)) << F().windowTitle().toStdString();
        bool vu = false;
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
            vu = true;
            ASSERT_TRUE(Active(w));
            bool offert = false;
            for (QPushButton* b : w->findChildren<QPushButton*>("BTirAuto")) offert = offert || b->isVisible();
            EXPECT_EQ(offert, c.testeur);
            auto* saisie = w->findChild<QLineEdit*>("SaisieTirage");
            ASSERT_NE(saisie, nullptr);
            Touche(Qt::Key_Return);  // nothing typed
            EXPECT_EQ(saisie->text().size(), c.testeur ? 7 : 0) << saisie->text().toStdString();
            CaptureEcran(QString("tirage_auto_%1_%2").arg(int(c.type)).arg(c.testeur));
            Touche(Qt::Key_Escape);  // "Abandon": the letters back into the bag
        });
        Touche(Qt::Key_F4);
        ASSERT_TRUE(QTest::qWaitFor([&] { return vu && QApplication::activeWindow() == &F(); }, 30000));
        EXPECT_EQ(P().coupCourant, 0);
        FermeParLaCaseDeFermeture();
        EXPECT_EQ(LitReglagesEssai(d.Reglages_()).tirageAutoSimultane, c.testeur) << "the tester's setting kept at the close";
    }
}

// Ctrl+I in an interclubs game: the registration typed in its form as a referee does, the first
// table confirmed by Enter, the two clubs and teams, then each player found by the first letters
// of the name and taken by Enter, and "Oui". The players land on their club's side; after the
// close by the window manager the saved game holds the ten tables, their licences and sides, the
// clubs and the teams.
TEST_F(TournoisReels, UneInscriptionDInterclubsSaisieAuClavier) {
    struct Inscrit {
        const char* tape;  // the first letters typed
        const char* nom;
        int licence;
        int equipe;
    };
    const std::vector<Inscrit> inscrits = {
        {"alb", "ALBA Ana", 2000001, 1},   {"bazin", "BAZIN Jean", 2000006, 2}, {"arn", "ARNAUD Luc", 2000002, 1},
        {"aub", "AUBRY Lea", 2000003, 1},  {"bert", "BERTIN Marc", 2000007, 2}, {"aze", "AZEMA Paul", 2000004, 1},
        {"abel", "ABEL Rose", 2000005, 1}, {"blanc", "BLANC Eve", 2000008, 2},  {"borel", "BOREL Tom", 2000009, 2},
        {"brun", "BRUN Ida", 2000010, 2}};
    std::string csv = "NOM;PRENOM;LICENCE;X;SERIE;CLUB;S;FEDE\r\n";
    for (const Inscrit& i : inscrits) {
        const std::string n(i.nom);
        const size_t e = n.find(' ');
        csv += n.substr(0, e) + ";" + n.substr(e + 1) + ";" + std::to_string(i.licence) + ";;5A;" +
               (i.equipe == 1 ? "A10" : "B20") + ";F;FR\r\n";
    }
    {
        std::ofstream f(d.Chemin() + "/Fédé/Joueurs.csv", std::ios::binary | std::ios::trunc);
        f << csv;
    }
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Rencontre.INP", TypePartie::Interclubs, 0));
    ASSERT_NO_FATAL_FAILURE(Lance());
    ASSERT_EQ(P().regles.type, TypePartie::Interclubs);

    bool saisie = false;
    {
        Reponses r;
        r.gestes[QStringLiteral("SaisiI")] = [&](QWidget* w) {
            saisie = true;
            auto controle = [w](const char* nom) {
                QWidget* c = w->findChild<QWidget*>(nom);
                EXPECT_NE(c, nullptr) << nom;
                return c;
            };
            ASSERT_TRUE(Active(w));
            Clic(controle("Edit1"));
            Touche(Qt::Key_Return);  // the first table, 1, confirmed
            ASSERT_EQ(Focus(), controle("EditClub1"));
            Tape("a10");
            Clic(controle("EditNom1"));
            Tape("Les Aigles");
            Clic(controle("EditClub2"));
            Tape("b20");
            Clic(controle("EditNom2"));
            Tape("Les Buses");
            ASSERT_TRUE(controle("GroupJoueurs")->isEnabled());
            Clic(controle("TextNom1"));
            for (const Inscrit& i : inscrits) {
                SCOPED_TRACE(i.nom);
                ASSERT_EQ(Focus(), controle("EditN"));
                Tape(i.tape);
                Touche(Qt::Key_Return);
            }
            EXPECT_EQ(static_cast<QLabel*>(controle("Controle1"))->text(), "5");
            EXPECT_EQ(static_cast<QLabel*>(controle("Controle2"))->text(), "5");
            QTest::qWait(100);
            CaptureEcran(QStringLiteral("interclubs_inscription"));
            Clic(controle("BOk"));
        };
        Touche(Qt::Key_I, Qt::ControlModifier);
        ASSERT_TRUE(RetourFenetrePrincipale(F()));
        EXPECT_TRUE(saisie) << r.Texte();
        EXPECT_FALSE(r.Vue("incomplète")) << r.Texte();
    }
    EXPECT_EQ(P().nbTables, 10);
    Capture(&F(), "interclubs_feuille");
    const std::string chemin = Absolu(S().Fichiers().cheminPartie);
    FermeParLaCaseDeFermeture();

    Partie lue;
    ASSERT_EQ(lue.LitFichier(chemin.c_str()), 0) << chemin;
    EXPECT_EQ(lue.nbTables, 10);
    EXPECT_EQ(lue.nbInscrits, 10);
    EXPECT_STREQ(lue.codeClub1, "A10");
    EXPECT_STREQ(lue.codeClub2, "B20");
    EXPECT_STREQ(lue.nomEquipe1, "Les Aigles");
    EXPECT_STREQ(lue.nomEquipe2, "Les Buses");
    EXPECT_EQ(lue.tailleEquipe, 5);
    for (size_t t = 0; t < inscrits.size(); ++t) {
        SCOPED_TRACE(inscrits[t].nom);
        EXPECT_STREQ(lue.tables[t].nom, inscrits[t].nom);
        EXPECT_EQ(lue.clesJoueur1[t], inscrits[t].licence);
        EXPECT_EQ(std::string(lue.tables[t].licence), std::to_string(inscrits[t].licence));
        EXPECT_EQ(lue.equipeLignes[t], inscrits[t].equipe);
        EXPECT_STREQ(lue.tables[t].libelleTable, std::to_string(t + 1).c_str());
    }
}

// A youth game printed from the menu "Imprimer" with "Définition des mots peu courants." ticked,
// to a PDF read back. In the choice of move 1 the referee plays, below the top, a word that the
// definitions mark uncommon (Down to its line, Enter, the question answered OK). The youth redraw
// marks a move above the level asked for only when a hundred racks miss it or the bag runs out,
// so that mark is put in the saved game and the program started again on it. The printout: the
// word, its number "(1)" and the "+" of the mark, the legend under the table, the word's
// definitions numbered after it.
TEST_F(TournoisReels, UnePartieJeuneImprimeeAvecSaMarqueEtSesDefinitions) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Jeunes.CLP", TypePartie::Club));
    ASSERT_NO_FATAL_FAILURE(Lance());
    std::string choisi;
    bool joue = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
        ASSERT_TRUE(Active(w));
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
            ASSERT_TRUE(Active(c));
            ASSERT_NO_FATAL_FAILURE(JoueLePremierMotPeuCourant(c, choisi));
            joue = true;
        });
        Touche(Qt::Key_Return);  // the automatic draw
        Touche(Qt::Key_Return);  // kept
    });
    Touche(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return joue && P().coupCourant == 1 && QApplication::activeWindow() == &F(); }, 30000));
    ASSERT_EQ(std::string(P().coups[0].solution.mot), choisi);
    EXPECT_EQ(P().coups[0].marqueDefinition, 1);
    ASSERT_NO_FATAL_FAILURE(TapePoints({"0", "0", "0"}));
    const std::string chemin = Absolu(S().Fichiers().cheminPartie);
    FermeParLaCaseDeFermeture();
    {
        Partie p;
        ASSERT_EQ(p.LitFichier(chemin.c_str()), 0);
        EXPECT_EQ(p.coups[0].marqueDefinition, 1) << "the mark saved with the move";
        p.partieJeune = 1;
        p.coups[0].horsNiveauJeune = 1;
        ASSERT_EQ(p.EcritFichier(chemin.c_str()), 0);
    }
    ASSERT_NO_FATAL_FAILURE(Lance());
    ASSERT_EQ(P().partieJeune, 1);

    QString imprime;
    ASSERT_NO_FATAL_FAILURE(ImprimeAvecDefinitions(QStringLiteral("partie_jeune"), imprime));
    // The word, its definition number, then the mark, as the legend says; the definitions after
    // the table.
    const QString ligne = QStringLiteral("\\n\\s*%1\\s+\\(1\\)\\s+\\+").arg(QString::fromStdString(choisi));
    EXPECT_TRUE(QRegularExpression(ligne).match(imprime).hasMatch()) << imprime.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\n\\s*1: %1 ").arg(QString::fromStdString(choisi))).match(imprime).hasMatch())
        << imprime.toStdString();
    FermeParLaCaseDeFermeture();
}

// A youth game played by keys from its first move to its end, then printed: category 1 without a
// verb form and only the category's two-letter words. Each F4 draws until the top is at the level
// (no draw window), the choice opens, Enter plays the top (move 1: the referee plays an uncommon
// word below it), "t" gives each table the top. With these draws the bag runs out at move 21:
// F4 at move 22 takes the letters left and opens the choice all the same, and their top, a
// two-letter word of the refused ones, is marked above the level by the program itself (no other
// rack could be drawn). Its play ends the game. The printout shows a "+" after the word of each
// marked move and only of those, the legend, and the uncommon word's definitions numbered after it.
TEST_F(TournoisReels, UnePartieJeuneJoueeJusquAuBoutPuisImprimee) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Jeunes.CLP", TypePartie::Club));
    {
        // The game as the game-type dialog leaves it once "Partie «jeune»" and its level are set.
        Partie p;
        ASSERT_EQ(p.LitFichier((d / "Parties/Jeunes.CLP").c_str()), 0);
        p.partieJeune = 1;
        ChoixNiveauJeune niveau;
        ChoisitCategorie(niveau, 1);
        ValideChoixNiveau(niveau, p);
        ASSERT_EQ(p.EcritFichier((d / "Parties/Jeunes.CLP").c_str()), 0);
    }
    ASSERT_NO_FATAL_FAILURE(Lance());
    ASSERT_EQ(P().partieJeune, 1);
    ASSERT_EQ(P().niveauJeune, 0);
    std::string peuCourant;
    std::vector<QString> messages;
    int sacVide = -1;  // the first move drawn from an empty bag
    for (int coup = 0; coup < kNbCoupsJouables && !P().finPartie; ++coup) {
        SCOPED_TRACE("coup " + std::to_string(coup + 1));
        if (sacVide < 0 && S().SacDuJeu().Compteurs().lettres == 0) sacVide = coup;
        bool vu = false, joue = false;
        QuandOuverte([] {
            if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return static_cast<QWidget*>(b);
            return static_cast<QWidget*>(Ouverte<TChoix>());
        }, [&](QWidget* w) {
            vu = true;
            ASSERT_EQ(Ouverte<TSac>(), nullptr) << "un tirage tapé dans une partie jeune";
            if (auto* b = qobject_cast<QMessageBox*>(w)) {
                messages.push_back(b->text());
                Touche(Qt::Key_Return);
                return;
            }
            ASSERT_TRUE(Active(w));
            if (coup == sacVide) CaptureEcran(QStringLiteral("partie_jeune_sac_vide"));
            if (coup == 0) {
                ASSERT_NO_FATAL_FAILURE(JoueLePremierMotPeuCourant(w, peuCourant));
            } else {
                ASSERT_EQ(Focus(), w->findChild<QListWidget*>("ListTop"));
                Touche(Qt::Key_Return);
            }
            joue = true;
        }, 300000);  // the youth draw searches up to a hundred racks first
        Touche(Qt::Key_F4);
        // A hundred searches at most for one draw.
        ASSERT_TRUE(QTest::qWaitFor([&] { return vu && QApplication::activeModalWidget() == nullptr && QApplication::activeWindow() == &F(); }, 300000))
            << "F4 n'a rien ouvert";
        ASSERT_TRUE(joue) << (messages.empty() ? std::string() : messages.back().toStdString());
        ASSERT_EQ(P().coupCourant, coup + 1);
        ASSERT_NO_FATAL_FAILURE(TapePoints({"t", "t", "t"}));
    }
    ASSERT_TRUE(P().finPartie) << "la partie ne s'est pas terminée";
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    ASSERT_FALSE(peuCourant.empty());
    EXPECT_EQ(P().coups[0].marqueDefinition, 1);
    const int n = P().coupCourant;
    EXPECT_GE(n, 15);
    // These draws empty the bag before the end; the rack left then could not be drawn again.
    ASSERT_GT(sacVide, 0) << "le sac ne s'est pas vidé";
    EXPECT_EQ(P().coups[sacVide].horsNiveauJeune, 1) << "le dernier tirage, sans autre tirage possible, n'est pas marqué";
    std::vector<int> marques;
    for (int m = 0; m < n; ++m)
        if (P().coups[m].horsNiveauJeune) marques.push_back(m);
    CaptureEcran(QStringLiteral("partie_jeune_finie"));

    QString imprime;
    ASSERT_NO_FATAL_FAILURE(ImprimeAvecDefinitions(QStringLiteral("partie_jeune_jouee"), imprime));
    // A "+" between the word (and its definition number) and the reference of each marked move,
    // none elsewhere.
    const QRegularExpression marque(QStringLiteral("\\+\\s+([A-O]\\s?\\d{1,2}|\\d{1,2}\\s?[A-O])\\s"));
    int vues = 0;
    for (auto it = marque.globalMatch(imprime); it.hasNext(); it.next()) ++vues;
    EXPECT_EQ(vues, int(marques.size())) << imprime.toStdString();
    for (int m : marques) {
        const Solution& s = P().coups[m].solution;
        const QString mot = QString::fromLatin1(s.mot, int(strnlen(s.mot, sizeof s.mot))).toUpper();
        const QString ref = QRegularExpression::escape(QString::fromStdString(impression::Reference(s)).trimmed())
                                .replace(QStringLiteral("\\ "), QStringLiteral("\\s*"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\\b%1(\\s+\\(\\d+\\))?\\s*\\+\\s+%2\\s").arg(QRegularExpression::escape(mot), ref))
                        .match(imprime).hasMatch())
            << "coup " << m + 1 << " " << mot.toStdString() << " " << ref.toStdString() << "\n" << imprime.toStdString();
    }
    // The uncommon word of move 1 with its number (on the row of its rack, or of the next rack when
    // the solutions are shifted), and its definitions after the table.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\n\\s*\\d+\\s+\\S+\\s+%1\\s+\\(1\\)").arg(QString::fromStdString(peuCourant)))
                    .match(imprime).hasMatch()) << imprime.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\n\\s*1: %1 ").arg(QString::fromStdString(peuCourant))).match(imprime).hasMatch())
        << imprime.toStdString();
    FermeParLaCaseDeFermeture();
}

}  // namespace
