// The road of a move: F4 and the draw window (typing, bag clicks, rejects, automatic draw, the
// sounds), F5 and the move-choice window, a move below the top played after its confirmation;
// then the board, the ruler and the bag follow.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "arbitrage/modele/definitions_arbitrage.h"
#include "arbitrage/modele/fichier_partie.h"
#include "arbitrage/modele/niveau_jeune.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "plateforme/qt/noms_sons.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"

namespace {

using namespace essais_zozodurad;
using CoupComplet = ProgrammeLance;
using essais_zozodurad::Touche;  // not the program's own

void Tape(QLineEdit* e, const QString& texte) {
    for (QChar c : texte) QTest::keyClick(e, c.toLatin1());
}

bool Joue(const std::vector<std::string>& sons, const char* nom) {
    return std::find(sons.begin(), sons.end(), nom) != sons.end();
}

TEST_F(CoupComplet, TirageChoixSousLeTopEtSuivi) {
    essais_qt::SonsEnregistres sons;
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    s.ChoisitHorlogeTirage([] { return int64_t(20240); });
    AccesSession::ParametresDe(s).FixeOctet(parametres::champ::kOrdinateurSilencieux, 0);  // the warning sounds are heard
    ASSERT_EQ(s.SacDuJeu().Compteurs().lettres, 102);
    std::string tirageVu;
    int indexJoue = -1, scoreJoue = -1, top = -1;

    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
        TFrSac* fr = Ouverte<TSac>()->Frame();
        ASSERT_TRUE(fr->VueTuiles());
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Tirage des lettres du coup N°  1"));
        QLineEdit* e = Controle<QLineEdit>(w, "SaisieTirage");
        Tape(e, "kk");  // one K in the bag: the second is refused
        EXPECT_EQ(e->text(), "K");
        EXPECT_TRUE(Joue(sons.joues, plateforme::qt::kSonLettreEpuisee));
        EXPECT_EQ(s.PartieEnCours().lettres[11].dansSac, 0);
        QTest::keyClick(e, Qt::Key_Backspace);
        EXPECT_EQ(e->text(), "");
        EXPECT_EQ(s.PartieEnCours().lettres[11].dansSac, 1);
        // A click on a tile of the bag takes its letter; a second click gives it back.
        JetonSac* jeton = Controle<JetonSac>(w, "Let1");  // the first joker
        jeton->click();
        EXPECT_EQ(e->text(), "?");
        EXPECT_TRUE(Joue(sons.joues, plateforme::qt::kSonPrendUneLettre));
        const int posJoker = s.SacDuJeu().PremierJetonLettre(0) + s.PartieEnCours().lettres[0].dansSac;
        EXPECT_TRUE(fr->Jeton(posJoker)->Pris());
        fr->Jeton(posJoker)->click();
        EXPECT_EQ(e->text(), "");
        EXPECT_EQ(s.PartieEnCours().lettres[0].dansSac, 2);
        Tape(e, "ESARTIN");
        EXPECT_EQ(e->text(), "ESARTIN");
        EXPECT_EQ(s.SacDuJeu().Compteurs().lettres, 95);
        Tape(e, "O");  // the rack is full
        EXPECT_TRUE(Joue(sons.joues, plateforme::qt::kSonAttention2));
        EXPECT_EQ(e->text(), "ESARTIN");
        // A complete rejection gives everything back and marks the move.
        Controle<QPushButton>(w, "BRejetComplet")->click();
        EXPECT_EQ(e->text(), "-");
        EXPECT_EQ(s.SacDuJeu().Compteurs().lettres, 102);
        EXPECT_EQ(s.PartieEnCours().coups[0].rejete, 1);
        // The automatic draw completes the rack.
        Controle<QPushButton>(w, "BTirAuto")->click();
        EXPECT_EQ(e->text().size(), 8);
        EXPECT_TRUE(e->text().startsWith('-'));
        EXPECT_EQ(s.SacDuJeu().Compteurs().lettres, 95);
        EXPECT_EQ(fr->findChild<QLabel*>("Label1")->text(), "Reste 95 lettres, dont 2 Jokers, 1 Y,");
        tirageVu = e->text().mid(1).toStdString();
        Controle<QPushButton>(w, "BValideTire")->click();
        // F5 runs at once on the first move: the move-choice window follows.
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
            auto* liste = Controle<QListWidget>(c, "ListTop");
            ASSERT_GT(liste->count(), 2);
            top = s.SolutionDeLigne(0)->score;
            int ligne = -1;
            for (int i = 0; i < liste->count() && ligne < 0; ++i)
                if (s.SolutionDeLigne(i) != nullptr && s.SolutionDeLigne(i)->score < top) ligne = i;
            ASSERT_GE(ligne, 0);
            liste->setCurrentRow(ligne);
            EXPECT_TRUE(f.Plateau()->Surcouche()->isVisible());  // the solution is framed
            indexJoue = s.IndexSolutionDeLigne(ligne);
            scoreJoue = s.SolutionDeLigne(ligne)->score;
            // Refused once, then confirmed.
            messages.reponses = {QMessageBox::Cancel};
            Controle<QPushButton>(c, "BJoue")->click();
            EXPECT_TRUE(c->isVisible());
            EXPECT_EQ(s.PartieEnCours().coupCourant, 0);
            messages.reponses = {QMessageBox::Ok};
            Controle<QPushButton>(c, "BJoue")->click();
        });
    });
    f.Coups().TirLettreClick();
    ASSERT_FALSE(HasFailure());

    // The confirmation asked twice, with its text.
    int confirmations = 0;
    for (const auto& m : messages.demandes)
        if (m.texte == QString::fromUtf8("Le coup sélectionné est inférieur au top !\n\r  (OK = Choisir malgré tout) ")) {
            ++confirmations;
            EXPECT_EQ(m.titre, "ATTENTION");
            EXPECT_EQ(m.defaut, QMessageBox::Cancel);
        }
    EXPECT_EQ(confirmations, 2);
    // The move is played below the top.
    const Coup& c0 = s.PartieEnCours().coups[0];
    EXPECT_EQ(s.PartieEnCours().coupCourant, 1);
    EXPECT_EQ(c0.joue, 1);
    EXPECT_EQ(c0.indexChoisi, indexJoue);
    EXPECT_EQ(c0.solution.score, scoreJoue);
    EXPECT_LT(scoreJoue, top);
    EXPECT_EQ(c0.tirage, tirageVu);
    // The board shows the word, the ruler the letters left, the bag did not change.
    const int longueur = int(std::strlen(c0.solution.mot));
    int tuiles = 0;
    for (const Case& k : s.MoteurDuJeu().grille.cases) tuiles += k.Occupee() ? 1 : 0;
    EXPECT_EQ(tuiles, longueur);
    // The board as it stood before the move, the word played framed on it; the ruler shows
    // the move's rack.
    EXPECT_EQ(f.Plateau()->CoupAffiche(), 0);
    EXPECT_EQ(int(f.Reglette()->Vue().lettres.size()), 7);
    EXPECT_EQ(s.SacDuJeu().Compteurs().lettres, 95);
    auto* arbList = f.findChild<QListWidget*>("ArbList");
    ASSERT_NE(arbList->currentItem(), nullptr);
    EXPECT_TRUE(arbList->currentItem()->text().startsWith(QString::fromLatin1(c0.solution.mot)));
    // The game was saved with the move.
    Partie relue;
    ASSERT_EQ(relue.LitFichier((d / kPartieEssai).c_str()), 0);
    EXPECT_EQ(relue.coupCourant, 1);
    EXPECT_EQ(relue.coups[0].solution.score, scoreJoue);
}

TEST_F(CoupComplet, AbandonRendLeSacCommeAvantEtVueDesCompteurs) {
    essais_qt::SonsEnregistres sons;
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    AccesSession::PartieDe(s).modesParametres[2] = 0;  // the letter counters
    AccesSession::ReglagesDe(s).f5Automatique = false;
    std::vector<int> dansSac;
    for (const TableLettres& x : s.PartieEnCours().lettres) dansSac.push_back(x.dansSac);
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
        EXPECT_FALSE(Ouverte<TSac>()->Frame()->VueTuiles());
        QLineEdit* e = Controle<QLineEdit>(w, "SaisieTirage2");
        Tape(e, "ZZ");
        EXPECT_EQ(e->text(), "Z");
        EXPECT_FALSE(Controle<QLabel>(w, "TextNbZ")->isVisibleTo(w));  // no Z left
        EXPECT_EQ(Controle<QLabel>(w, "TextNbE")->text(), "15");
        Tape(e, "E");
        EXPECT_EQ(Controle<QLabel>(w, "TextNbE")->text(), "14");
        Controle<QPushButton>(w, "BRejetComplet2")->click();
        Controle<QPushButton>(w, "BTirAuto2")->click();
        Controle<QPushButton>(w, "BAbandonTire2")->click();
    });
    l.Fenetre().Coups().TirLettreClick();
    for (int i = 0; i < kNbLettres; ++i) EXPECT_EQ(s.PartieEnCours().lettres[i].dansSac, dansSac[size_t(i)]) << i;
    EXPECT_EQ(s.SacDuJeu().Compteurs().lettres, 102);
    EXPECT_EQ(s.PartieEnCours().coups[0].rejete, 0);
    EXPECT_EQ(s.PartieEnCours().coups[0].tire, 0);
}

TEST_F(CoupComplet, ExistenceDUnMotDansLeChoix) {
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    s.ChoisitHorlogeTirage([] { return int64_t(77); });
    ASSERT_TRUE(TireUnCoup(s));
    s.FinTirage();
    bool ferme = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
        auto* liste = Controle<QListWidget>(c, "ListTop");
        const int lignes = liste->count();
        QTest::keyClick(liste, Qt::Key_E);  // "Existence", whatever the case
        QWidget* panneau = Controle<QWidget>(c, "PanneauDico");
        EXPECT_TRUE(panneau->isVisible());
        auto* boite = Controle<QComboBox>(c, "BoxSaisie");
        boite->setEditText("QXWKQ");
        // Closing while the panel is open validates the word and keeps the window.
        Ouverte<TChoix>()->reject();
        EXPECT_TRUE(c->isVisible());
        EXPECT_EQ(Controle<QLabel>(c, "TitreTop")->text(), "Mot INCONNU");
        // An empty box closes the panel and gives the move's list back; then the window closes.
        boite->setEditText("");
        Controle<QPushButton>(c, "BValideDico")->click();
        EXPECT_FALSE(panneau->isVisible());
        EXPECT_EQ(liste->count(), lignes);
        Controle<QPushButton>(c, "BFerme")->click();
        ferme = !c->isVisible();
    });
    l.Fenetre().Coups().ChoixMotClick();
    EXPECT_TRUE(ferme);
    EXPECT_EQ(s.PartieEnCours().coups[s.PartieEnCours().coupCourant].joue, 0);
}

// The remainder of a solution, opened from the choice window by its button and closed by
// "Fermer" or Escape: the keys go back to the solution list, whose arrows and Enter play a move.
TEST_F(CoupComplet, ApresLeReliquatLaListeDuChoixGardeLeClavier) {
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    s.ChoisitHorlogeTirage([] { return int64_t(77); });
    TArbitre& f = l.Fenetre();
    struct Cas {
        const char* nom;
        bool parEchap;
        std::vector<Qt::Key> fleches;
        int ligneJouee;
    };
    for (const Cas& cas : {Cas{"Fermer", false, {Qt::Key_Down}, 1}, Cas{"Echap", true, {Qt::Key_Down, Qt::Key_Up}, 0}}) {
        SCOPED_TRACE(cas.nom);
        ASSERT_TRUE(TireUnCoup(s));
        s.FinTirage();
        const int coup = s.PartieEnCours().coupCourant;
        bool reliquat = false;
        int indexJoue = -1;
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
            ASSERT_TRUE(Active(c));
            auto* liste = Controle<QListWidget>(c, "ListTop");
            ASSERT_GT(liste->count(), 2);
            EXPECT_EQ(liste->currentRow(), 0);
            QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
                reliquat = true;
                ASSERT_TRUE(Active(w));
                EXPECT_EQ(w->windowTitle(), "Consultation du reliquat des lettres");
                if (cas.parEchap) Touche(Qt::Key_Escape);
                else Clic(Controle<QPushButton>(w, "BFermeReliquat"));
            });
            Clic(Controle<QPushButton>(c, "BReliquat"));
            ASSERT_TRUE(reliquat);
            ASSERT_TRUE(Active(c));  // the window manager gives the choice window back its keys
            EXPECT_EQ(Focus(), liste);
            for (Qt::Key k : cas.fleches) Touche(k);
            EXPECT_EQ(liste->currentRow(), cas.ligneJouee);
            indexJoue = s.IndexSolutionDeLigne(cas.ligneJouee);
            messages.reponses = {QMessageBox::Ok};  // a move below the top confirmed
            Touche(Qt::Key_Return);
            if (c->isVisible()) Controle<QPushButton>(c, "BFerme")->click();  // never left open
        });
        QApplication::setActiveWindow(&f);
        Touche(Qt::Key_F5);
        ASSERT_FALSE(HasFailure());
        const Partie& p = s.PartieEnCours();
        ASSERT_EQ(p.coupCourant, coup + 1) << "Enter did not play the selected line";
        EXPECT_EQ(p.coups[coup].indexChoisi, indexJoue);
    }
}

TEST_F(CoupComplet, PartieJeuneTireSansFenetreDeTirage) {
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    s.ChoisitHorlogeTirage([] { return int64_t(5); });
    AccesSession::PartieDe(s).partieJeune = 1;
    AccesSession::PartieDe(s).blocJeune[0] = 1;  // category 1, no verb form of a level
    bool choix = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
        choix = true;
        EXPECT_EQ(Ouverte<TSac>(), nullptr);  // no typing: the draw is random
        Controle<QPushButton>(c, "BFerme")->click();
    });
    l.Fenetre().Coups().TirLettreClick();
    EXPECT_TRUE(choix);
    const Coup& c0 = s.PartieEnCours().coups[0];
    EXPECT_EQ(c0.tire, 1);
    EXPECT_EQ(c0.cherche, 1);
    EXPECT_EQ(std::strlen(c0.tirage), 7u);
    EXPECT_EQ(s.SacDuJeu().Compteurs().lettres, 95);
}

// A youth game (category 1, only the category's two-letter words) played through the session
// with the real-display test's clock and choices: move 1 the first uncommon word of its list, then
// each top. The bag runs out at move 21; move 22's rack can only be the letters left, and its top
// is a two-letter word the level refuses. F4 on the empty bag opens no draw window: with
// "F5 automatique" off the arbiter is told the rack is the letters left (the old F4 said nothing),
// and the top is marked above the level at once, no other rack being possible (the old F4 left
// it unmarked, so the printed game had no "+" for it). F5 opens the choice and the top played
// ends the game.
TEST_F(CoupComplet, PartieJeuneAuSacVideLeTopEstMarqueEtLArbitrePrevenu) {
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    Partie& p = AccesSession::PartieDe(s);
    p.partieJeune = 1;
    ChoixNiveauJeune niveau;
    ChoisitCategorie(niveau, 1);
    ValideChoixNiveau(niveau, p);
    s.ChoisitHorlogeTirage([&p] { return int64_t(777 + 31 * p.coupCourant); });
    AccesSession::ReglagesDe(s).f5Automatique = false;
    while (s.SacDuJeu().Compteurs().lettres > 0) {
        const int m = p.coupCourant;
        SCOPED_TRACE("coup " + std::to_string(m + 1));
        ASSERT_LT(m, kNbCoupsJouables);
        ASSERT_FALSE(s.RefusTirage().has_value());
        ASSERT_FALSE(s.DebutTirage());
        s.TirageJeuneDuCoup(nullptr, nullptr);
        ASSERT_EQ(p.coups[m].tire, 1);
        s.FinTirage();
        ASSERT_FALSE(s.ChercheCoup().has_value());
        int ligne = 0;
        if (m == 0) {
            DefinitionsArbitrage& definitions = l.Fenetre().Annexes().Def()->DefinitionsPretes();
            const ListeSolutions& solutions = s.SolutionsDuCoup(0);
            while (ligne < solutions.nb &&
                   !definitions.MarqueMotJoue(std::string_view(solutions[ligne].mot, sizeof solutions[ligne].mot)))
                ++ligne;
        }
        ASSERT_TRUE(s.JoueLigne(ligne));
        ASSERT_FALSE(p.finPartie);
    }
    const int m = p.coupCourant;
    ASSERT_EQ(p.coups[m].tire, 1) << "the rack is the letters left";
    const std::string reste(p.coups[m].tirage, strnlen(p.coups[m].tirage, kTailleTirage));

    messages.demandes.clear();
    TArbitre& f = l.Fenetre();
    QApplication::setActiveWindow(&f);
    Touche(Qt::Key_F4);
    EXPECT_EQ(Ouverte<TSac>(), nullptr);
    EXPECT_EQ(messages.Textes(), std::vector<QString>{QString::fromUtf8(
                                     "Le sac est vide : les lettres restantes sont le tirage du coup.\n\rChoix du mot ( F5 ).")});
    EXPECT_EQ(std::string(p.coups[m].tirage, strnlen(p.coups[m].tirage, kTailleTirage)), reste);
    EXPECT_EQ(p.coups[m].horsNiveauJeune, 1) << "the top of " << reste << " is not marked above the level";

    std::string top;
    bool choix = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
        choix = true;
        ASSERT_TRUE(Active(c));
        top = s.SolutionDeLigne(0)->mot;
        Touche(Qt::Key_Return);  // the top played
    });
    QApplication::setActiveWindow(&f);
    Touche(Qt::Key_F5);
    ASSERT_TRUE(choix);
    // This game's last top: a refused two-letter word.
    EXPECT_TRUE(EstDeuxLettresRefuse(top)) << top;
    EXPECT_EQ(p.coups[m].joue, 1);
    EXPECT_EQ(p.finPartie, 1);
}

TEST(RefusDesCommandes, HorsDeLeurOrdre) {
    DossierProgramme d(true, 0);
    SANS_DONNEES_PASSE(d);
    essais_qt::MessagesEnregistres messages;
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    f.Coups().TirLettreClick();  // no table registered
    f.Coups().ChoixMotClick();   // nothing drawn
    AccesSession::PartieDe(s).nbTables = 2;
    AccesSession::PartieDe(s).finPartie = 1;
    f.Coups().TirLettreClick();
    f.Coups().ChoixMotClick();
    const std::vector<QString> attendu = {
        QString::fromUtf8("Veuillez saisir le nom de vos joueurs !\n\r               ( Ctrl + I )\n\r"),
        QString::fromUtf8("Faites d'abord le tirage des lettres ( F4 ) !"),
        QString::fromUtf8("La partie est TERMINÉE !"), QString::fromUtf8("La partie est TERMINÉE !")};
    EXPECT_EQ(messages.Textes(), attendu);
    EXPECT_EQ(messages.demandes[2].icone, plateforme::qt::IconeMessage::Information);
}

// A move played: the sheet goes to the first table, whose points come next, and the saved game
// says so. The play saved the game while the sheet still stood on the last table of the move
// before: a program stopped before the next save started again on that table, where the
// referee's points for the first table went.
TEST_F(CoupComplet, LaFeuilleSurLaPremiereTableEstEnregistreeApresLeCoup) {
    TArbitre& f = l.Fenetre();
    essais_qt::GardeModale garde;
    f.show();
    ASSERT_TRUE(Active(&f));
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m + 1);
        bool choix = false;
        TirageAutomatiqueEtTop(choix);
        // The first draw by F4, the next one by the Enter that ends the entry of the move before.
        if (m == 0) Touche(Qt::Key_F4);
        else Touche(Qt::Key_Return);
        ASSERT_TRUE(Active(&f));
        ASSERT_TRUE(choix);
        ASSERT_EQ(l.Session().PartieEnCours().coups[m].joue, 1);
        ASSERT_EQ(l.Session().Regles()->tableCourante, 0);
        auto relue = std::make_unique<Partie>();
        ASSERT_EQ(relue->LitFichier((d / kPartieEssai).c_str()), kPartieLue);
        EXPECT_EQ(relue->coupCourant, m + 1);
        EXPECT_EQ(relue->tableFeuille, 0) << "la feuille relue n'est pas sur la première table";
        for (int t = 0; t < 3; ++t) {
            essais_zozodurad::Tape("T");
            if (!l.Session().Regles()->saisieAcceptee) Touche(Qt::Key_Return);
        }
        ASSERT_EQ(l.Session().PartieEnCours().coups[m].pointsComplets, 1);
    }
}

}  // namespace
