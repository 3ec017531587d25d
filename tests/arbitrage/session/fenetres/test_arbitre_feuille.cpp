// The score sheet's commands on the main window's menus, through the real window: abandon and
// return with their refusals, the reset of a move, the exchange of two tables, the switches and
// values, Ctrl+N, the cumulative grid (menus held, claims relative to the top, the fifth digit
// refused with its sound), the solution list's score for Enter, the frame after a claim search
// closed, and the registration of a newcomer at an empty table.
// First: the value dialogs' header declares a namespace the program's helpers would clash with.
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/feuille/aspect_feuille.h"
#include "arbitrage/feuille/fenetres/commandes_feuille.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/feuille/fenetres/recherches.h"
#include "arbitrage/joueurs/fenetres/inscriptions_tables.h"
#include "outils/fenetres/saisie_valeur.h"
#include "outils/fenetres/echange_tables.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "plateforme/fichiers.h"
#include "plateforme/ini.h"
#include "plateforme/qt/places.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"

namespace {

using namespace essais_zozodurad;

class ArbitreFeuille : public ProgrammeLance {
protected:
    // Three tables labelled as the registration labels them; the warning sounds heard.
    void SetUp() override {
        ProgrammeLance::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (int t = 0; t < 3; ++t) std::snprintf(Prepare().tables[t].libelleTable, sizeof Prepare().tables[t].libelleTable, "%d", t + 1);
        AccesSession::ParametresDe(S()).FixeOctet(parametres::champ::kOrdinateurSilencieux, 0);
        F().DimensionneFeuille();
    }
    TArbitre& F() { return l.Fenetre(); }
    SessionArbitrage& S() { return l.Session(); }
    const Partie& P() { return l.Session().PartieEnCours(); }
    Partie& Prepare() { return AccesSession::PartieDe(l.Session()); }  // the game set up
    QAction* Action(const char* nom) { return Controle<QAction>(&F(), nom); }
    // The menu's captions and states as it shows them when it opens.
    void OuvreMenus() {
        for (QMenu* m : F().menuBar()->findChildren<QMenu*>()) Q_EMIT m->aboutToShow();
    }
    // The abandon (0) or return (1) dialog answered with `libelle`.
    void AbandonOuRetour(int mode, const char* libelle) {
        essais_qt::PendantModal([libelle] {
            zozodurad::TOptArbC* opt = zozodurad::TOptArbC::OptArbC;
            ASSERT_NE(opt, nullptr);
            opt->findChild<QLineEdit*>("Valeur")->setText(libelle);
            opt->BValideClick();
        });
        Action(mode == 0 ? "AbandonneItem" : "RetourItem")->trigger();
    }
    bool Montre(const char* texte) const {
        for (const QString& t : messages.Textes())
            if (t == QString::fromUtf8(texte)) return true;
        return false;
    }
    bool HorsJeu(int t) { return P().tables[t].decisions[0] >= 100; }
};

TEST_F(ArbitreFeuille, AbandonEtRetourAvecLeursRefus) {
    essais_qt::GardeModale garde;
    essais_qt::SonsEnregistres sons;
    ASSERT_TRUE(JoueUnCoup(S()));
    struct Cas {
        int mode;
        const char* table;
        const char* refus;  // null: accepted
        bool horsJeu1, horsJeu2, horsJeu3;
    };
    const Cas cas[] = {
        {0, "9", "NUMÉRO de table INCONNU, recommencez !", false, false, false},
        {1, "1", "La TABLE est DÉJÀ OCCUPÉE !", false, false, false},
        {0, "2", nullptr, false, true, false},
        {0, "2", "La TABLE est DÉJÀ VIDE !", false, true, false},
        {1, "1", "La TABLE est DÉJÀ OCCUPÉE !", false, true, false},
        {0, "1", nullptr, true, true, false},
        {0, "3", "Vous devez laisser AU MOINS UNE TABLE !", true, true, false},
        {1, "2", nullptr, true, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.mode == 0 ? "abandon " : "retour ") + c.table);
        messages.demandes.clear();
        sons.joues.clear();
        QAction* item = Action(c.mode == 0 ? "AbandonneItem" : "RetourItem");
        if (item->isEnabled()) {
            AbandonOuRetour(c.mode, c.table);
        } else {
            // The menu does not offer it (every table in play, or only one left): the rule
            // still refuses it when it is asked.
            const char* libelle = c.table;
            essais_qt::PendantModal([libelle] {
                zozodurad::TOptArbC* opt = zozodurad::TOptArbC::OptArbC;
                ASSERT_NE(opt, nullptr);
                opt->findChild<QLineEdit*>("Valeur")->setText(libelle);
                opt->BValideClick();
            });
            if (c.mode == 0) zozodurad::AbandonneClick(*S().Regles(), *F().FeuilleScores());
            else zozodurad::RetourClick(*S().Regles(), *F().FeuilleScores());
        }
        if (c.refus != nullptr) {
            EXPECT_TRUE(Montre(c.refus));
            EXPECT_EQ(sons.joues, std::vector<std::string>{plateforme::qt::kSonAttention1});
        } else {
            EXPECT_TRUE(messages.demandes.empty());
        }
        EXPECT_EQ(HorsJeu(0), c.horsJeu1);
        EXPECT_EQ(HorsJeu(1), c.horsJeu2);
        EXPECT_EQ(HorsJeu(2), c.horsJeu3);
        // The title counts the players in play; the menu offers what can be done next.
        const int enJeu = 3 - c.horsJeu1 - c.horsJeu2 - c.horsJeu3;
        EXPECT_TRUE(F().windowTitle().endsWith(QString::number(enJeu) + (enJeu > 1 ? " joueurs." : " joueur.")))
            << F().windowTitle().toStdString();
        OuvreMenus();
        EXPECT_EQ(Action("AbandonneItem")->isEnabled(), enJeu > 1);
        EXPECT_EQ(Action("RetourItem")->isEnabled(), enJeu < 3);
        // The sheet never stands on a table out of play.
        EXPECT_FALSE(HorsJeu(S().Regles()->tableCourante));
    }
}

TEST_F(ArbitreFeuille, RetourSurUneTableVideInscritLeNouveauVenu) {
    essais_qt::GardeModale garde;
    ASSERT_TRUE(JoueUnCoup(S()));
    // Tables 1 and 3 hold registered players; table 2 nobody.
    Prepare().clesJoueur1[0] = 1;
    Prepare().clesJoueur1[2] = 3;
    Joueur& vide = Prepare().tables[1];
    vide.nom[0] = 0;
    for (uint8_t& decision : vide.decisions) decision = 100;
    // The question is answered OK: the individual registration form opens on table 2's row; it
    // closes with nobody registered, so the question comes again and is cancelled.
    messages.reponses = {QMessageBox::Ok, QMessageBox::Cancel};
    int ligneDeLaTable = -1;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        auto* form = dynamic_cast<TSaisiT*>(w);
        ASSERT_NE(form, nullptr);
        ligneDeLaTable = form->Session().SlotDeLigne(form->Session().LigneCourante());
        form->reject();
    });
    bool resteOuvert = false;
    essais_qt::PendantModal([&] {
        zozodurad::TOptArbC* opt = zozodurad::TOptArbC::OptArbC;
        ASSERT_NE(opt, nullptr);
        opt->findChild<QLineEdit*>("Valeur")->setText("2");
        opt->BValideClick();
        resteOuvert = opt->isVisible();
        opt->BAbandonClick();
    });
    OuvreMenus();
    Action("RetourItem")->trigger();
    EXPECT_EQ(ligneDeLaTable, 1);
    EXPECT_TRUE(resteOuvert);
    ASSERT_EQ(messages.demandes.size(), 2u);
    EXPECT_TRUE(messages.demandes[0].texte.startsWith(QString::fromUtf8("La table 2 est actuellement inoccupée.")));
    EXPECT_TRUE(HorsJeu(1));
}

TEST_F(ArbitreFeuille, RazDuCoupEtPermutationParLesMenus) {
    essais_qt::GardeModale garde;
    ASSERT_TRUE(JoueUnCoup(S()));
    zozodurad::Arbitrage& a = *S().Regles();
    a.SelectionneCellule(0, 0);
    const int32_t top = P().coups[0].solution.score;
    // The list keeps the best placements only: its last one.
    const int gardees = std::min<int>(S().NbPlacements(0), S().SolutionsDuCoup(0).nb);
    const int32_t moins = S().SolutionsDuCoup(0)[gardees - 1].score;
    ASSERT_NE(moins, top);
    for (int t = 0; t < 2; ++t) {
        zozodurad::Feuille& f = *F().FeuilleScores();
        for (char c : std::to_string(t == 0 ? top : moins)) f.ToucheSimulee(c);
        if (a.tableCourante == t) f.ToucheSimulee(zozodurad::kToucheEntree);
    }
    ASSERT_EQ(P().tables[0].points[0], top);
    ASSERT_EQ(P().tables[1].points[0], moins);
    Prepare().coupAffiche = 0;
    OuvreMenus();
    EXPECT_EQ(Action("PurgeCoupItem")->text(), QString::fromUtf8("R.A.&Z. du COUP n° 1"));
    EXPECT_TRUE(Action("PurgeCoupItem")->isEnabled());
    EXPECT_EQ(Action("PremTabItem")->text(), QString::fromUtf8("&Première table : 1"));

    // The exchange: refusals first, then tables 1 and 2 swap players and points, not labels.
    struct Cas {
        const char* premiere;
        const char* seconde;
        const char* refus;
    };
    const Cas cas[] = {
        {"2", "2", "Tables de départ et d'arrivée identiques !"},
        {"1", "77", "NUMÉROS de tables INCOHÉRENTS, recommencez..."},
        {"1", "2", nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.premiere) + ";" + c.seconde);
        messages.demandes.clear();
        essais_qt::PendantModal([c] {
            auto* permutation = essais_qt::FenetreOuverte<TOptArb2C>();
            ASSERT_NE(permutation, nullptr);
            permutation->findChild<QLineEdit*>("Valeur1")->setText(c.premiere);
            permutation->findChild<QLineEdit*>("Valeur2")->setText(c.seconde);
            permutation->BValideClick();
        });
        Action("PermuteItem")->trigger();
        if (c.refus != nullptr) {
            EXPECT_TRUE(Montre(c.refus));
        }
    }
    EXPECT_EQ(P().tables[0].points[0], moins);
    EXPECT_EQ(P().tables[1].points[0], top);
    EXPECT_STREQ(P().tables[0].nom, "Joueur 2");
    EXPECT_EQ(P().tables[0].libelleTable[0], '1');

    // The reset of the current table, named in its caption: only that table loses its entries.
    a.SelectionneCellule(0, 0);
    OuvreMenus();
    EXPECT_EQ(Action("PurgeJoueurItem")->text(), QString::fromUtf8("R.A.&Z. de la TABLE n° 1"));
    messages.reponses = {QMessageBox::Ok};
    messages.demandes.clear();
    Action("PurgeJoueurItem")->trigger();
    ASSERT_FALSE(messages.demandes.empty());
    EXPECT_EQ(messages.demandes[0].titre, QString::fromUtf8("R.A.Z. de la TABLE n° 1"));
    EXPECT_EQ(P().tables[0].points[0], -1);
    EXPECT_EQ(P().tables[1].points[0], top);
    EXPECT_FALSE(P().coups[0].pointsComplets);

    // The reset of the move: cancelled, nothing changes; confirmed, every entry is gone.
    messages.reponses = {QMessageBox::Cancel};
    Action("PurgeCoupItem")->trigger();
    EXPECT_EQ(P().tables[1].points[0], top);
    messages.reponses = {QMessageBox::Ok};
    messages.demandes.clear();
    Action("PurgeCoupItem")->trigger();
    ASSERT_FALSE(messages.demandes.empty());
    EXPECT_EQ(messages.demandes[0].titre, QString::fromUtf8("R.A.Z. du COUP n° 1"));
    for (int t = 0; t < 3; ++t) EXPECT_EQ(P().tables[t].points[0], -1);
    OuvreMenus();
    EXPECT_FALSE(Action("PurgeCoupItem")->isEnabled());
}

TEST_F(ArbitreFeuille, InterrupteursEtValeurs) {
    essais_qt::GardeModale garde;
    const parametres::ParametresPartie& r = S().Parametres();
    struct Cas {
        const char* item;
        std::function<bool()> valeur;
    };
    const Cas cas[] = {
        {"SaisieObligItem", [&] { return r.SaisieObligatoire() != 0; }},
        {"ConfirmeItem", [&] { return r.ConfirmationModification() != 0; }},
        {"PrevenirItem", [&] { return r.AvertirPenalites() != 0; }},
        {"ChercheSoloItem", [&] { return r.RechercheSolos() != 0; }},
        {"MAutoF5", [&] { return S().ReglagesDuProgramme().f5Automatique; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.item);
        const bool avant = c.valeur();
        OuvreMenus();
        EXPECT_EQ(Action(c.item)->isChecked(), avant);
        Action(c.item)->trigger();
        EXPECT_EQ(c.valeur(), !avant);
        OuvreMenus();
        EXPECT_EQ(Action(c.item)->isChecked(), !avant);
        // Written to the settings the next start reads.
        if (std::string(c.item) == "MAutoF5") {
            EXPECT_EQ(LitReglagesEssai(d.Reglages_()).f5Automatique, !avant);
        }
    }

    // A value typed in the value dialog becomes the game's and its caption.
    struct Valeur {
        const char* item;
        const char* chiffres;
        std::function<int()> valeur;
        const char* legende;
    };
    const Valeur valeurs[] = {
        {"PenalItem", "8", [&] { return int(P().penaliteAvertissement); }, "&Pénalité : 8 points"},
        {"GratuitItem", "4", [&] { return int(P().avertissementsGratuits); }, "&Avertissements gratuits : 4"},
        {"ValSoloItem", "12", [&] { return int(P().valeurSolo); }, "&Solo : 12 points"},
        {"NbSoloItem", "9", [&] { return int(r.SoloMinTables()); }, "S&olo à partir de : 9 joueurs"},
    };
    for (const Valeur& v : valeurs) {
        SCOPED_TRACE(v.item);
        essais_qt::PendantModal([&v] {
            auto* valeur = essais_qt::FenetreOuverte<TOptArb>();
            ASSERT_NE(valeur, nullptr);
            for (const char* c = v.chiffres; *c; ++c) valeur->ChiffreClick(*c);
            valeur->BValideClick();
        });
        Action(v.item)->trigger();
        EXPECT_EQ(v.valeur(), std::atoi(v.chiffres));
        OuvreMenus();
        EXPECT_EQ(Action(v.item)->text(), QString::fromUtf8(v.legende));
    }
}

// A value dialog keeps its place in the settings file as it closes: on a full disk that place is
// told once over the arbiter's window, with the file and the cause, and the file loses nothing.
TEST_F(ArbitreFeuille, LaPlaceDUnDialogueNonEcriteEstDiteUneFois) {
    plateforme::qt::FixeFichierReglages(d.Reglages_());
    struct Remet {
        ~Remet() { plateforme::qt::FixeFichierReglages(""); }
    } remet;
    const auto avant = plateforme::LitFichier(d.Reglages_());
    ASSERT_TRUE(avant);
    auto penalite = [this] {
        essais_qt::PendantModal([] {
            auto* valeur = essais_qt::FenetreOuverte<TOptArb>();
            ASSERT_NE(valeur, nullptr);
            QTest::keyClick(valeur->findChild<QLineEdit*>("Valeur"), Qt::Key_Escape);
        });
        Action("PenalItem")->trigger();
    };
    auto echecs = [this] {
        std::vector<plateforme::qt::DemandeMessage> t;
        for (const auto& m : messages.demandes)
            if (m.titre == QString::fromUtf8(plateforme::kTitreEchecEcriture)) t.push_back(m);
        return t;
    };
    {
        essais::EchecEcriture disque(ENOSPC, "Zozodurad.INI");
        penalite();
        penalite();
        EXPECT_EQ(disque.refuses.size(), 2u);
    }
    const auto dits = echecs();
    ASSERT_EQ(dits.size(), 1u) << "told once";
    const QString& texte = dits[0].texte;
    EXPECT_TRUE(texte.contains("Zozodurad.INI")) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Le disque est plein"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8(plateforme::qt::kSuiteEchecPlace)));
    EXPECT_EQ(dits[0].parent, &F()) << "over the arbiter's window";
    EXPECT_EQ(plateforme::LitFichier(d.Reglages_()), avant) << "the settings file as it was";
    // The disk has room again: the place is kept, with the file's other settings.
    penalite();
    EXPECT_EQ(echecs().size(), 1u);
    EXPECT_NE(plateforme::qt::LitPlace(plateforme::FichierIni(d.Reglages_()), "ValeurPenal").haut, -1);
    EXPECT_EQ(LitReglagesEssai(d.Reglages_()).cheminPartie, kPartieEssai);
}

TEST_F(ArbitreFeuille, CtrlNBasculeLAffichageNegatif) {
    essais_qt::GardeModale garde;
    F().show();
    // The shortcut reaches only the active window: wait until the platform has made it so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&F(), 30000));
    ASSERT_TRUE(JoueUnCoup(S()));
    zozodurad::Feuille& f = *F().FeuilleScores();
    QAction* item = Action("NegatifItem");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(item->text(), QString::fromUtf8("Positif->Négatif"));
    // Typed on the sheet, or from the menu: the switch of the display settings, the sheet's
    // drawing and the caption follow together.
    // The top for table 1, two points less for table 2: shown against the top.
    zozodurad::Arbitrage& a = *S().Regles();
    a.SelectionneCellule(0, 0);
    const int32_t top = P().coups[0].solution.score;
    const int gardees = std::min<int>(S().NbPlacements(0), S().SolutionsDuCoup(0).nb);
    const int32_t moins = S().SolutionsDuCoup(0)[gardees - 1].score;
    for (int t = 0; t < 2; ++t) {
        for (char c : std::to_string(t == 0 ? top : moins)) f.ToucheSimulee(c);
        if (a.tableCourante == t) f.ToucheSimulee(zozodurad::kToucheEntree);
    }
    ASSERT_EQ(P().tables[1].points[0], moins);
    QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(f.Negatif());
    EXPECT_EQ(S().Parametres().FeuilleNegative(), 1);
    EXPECT_EQ(item->text(), QString::fromUtf8("Négatif->Positif"));
    EXPECT_EQ(zozodurad::aspect::AspectPoints(P(), 0, 0, f.Negatif()).texte, "  =");
    char attendu[8];
    std::snprintf(attendu, sizeof attendu, "-%3d", top - moins);
    EXPECT_EQ(zozodurad::aspect::AspectPoints(P(), 1, 0, f.Negatif()).texte, attendu);
    Capture(&F(), "arbitre_feuille_negative");
    item->trigger();
    EXPECT_FALSE(f.Negatif());
    EXPECT_EQ(S().Parametres().FeuilleNegative(), 0);
    EXPECT_EQ(item->text(), QString::fromUtf8("Positif->Négatif"));
    // Only while the sheet is enabled.
    f.setEnabled(false);
    item->trigger();
    EXPECT_FALSE(f.Negatif());
    f.setEnabled(true);
}

TEST_F(ArbitreFeuille, CtrlZDonneLaFenetreALaFeuilleEtLaRend) {
    essais_qt::GardeModale garde;
    F().resize(1000, 700);
    F().show();
    ASSERT_TRUE(JoueUnCoup(S()));
    QAction* item = Action("ZoomItem");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QWidget* feuille = Controle<QWidget>(&F(), "Feuille");
    QWidget* liste = Controle<QWidget>(&F(), "ArbList");
    QWidget* barre = Controle<QWidget>(&F(), "PanneauSpeedArb");
    const QRect avant = feuille->geometry();
    ASSERT_TRUE(liste->isVisible());

    QTest::keyClick(F().FeuilleScores(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(F().CommandesFeuille().Zoomee());
    EXPECT_FALSE(liste->isVisible());
    EXPECT_EQ(barre->y(), 0);
    EXPECT_EQ(feuille->y(), barre->height());
    EXPECT_GT(feuille->height(), avant.height());
    EXPECT_EQ(item->text(), QString::fromUtf8("Réduire"));
    Capture(&F(), "arbitre_feuille_zoom");

    item->trigger();
    EXPECT_FALSE(F().CommandesFeuille().Zoomee());
    EXPECT_TRUE(liste->isVisible());
    EXPECT_EQ(feuille->geometry(), avant);
    EXPECT_EQ(item->text(), QString::fromUtf8("Plein écran"));
    // Only while the sheet is enabled.
    F().FeuilleScores()->setEnabled(false);
    item->trigger();
    EXPECT_FALSE(F().CommandesFeuille().Zoomee());
    F().FeuilleScores()->setEnabled(true);
}

TEST_F(ArbitreFeuille, GrilleDesCumulsParLeMenu) {
    essais_qt::GardeModale garde;
    essais_qt::SonsEnregistres sons;
    F().resize(1000, 700);
    F().show();
    ASSERT_TRUE(JoueUnCoup(S()));
    zozodurad::Arbitrage& a = *S().Regles();
    a.SelectionneCellule(0, 0);
    QAction* fichier = F().menuBar()->findChild<QMenu*>("MenuFichier")->menuAction();
    // The grid is built by its first command.
    EXPECT_EQ(F().findChild<zozodurad::GrilleCumul*>("GrilleCumul"), nullptr);
    Action("CumulItem")->trigger();
    auto* grille = Controle<zozodurad::GrilleCumul>(&F(), "GrilleCumul");
    ASSERT_TRUE(grille->isVisible());
    EXPECT_EQ(grille->Mode(), 0);
    EXPECT_FALSE(fichier->isEnabled());
    ASSERT_FALSE(Action("NegatifItem")->shortcut().isEmpty());
    EXPECT_FALSE(Action("NegatifItem")->isEnabled()) << "the menus' keys are held with them";
    // A claim relative to the top keeps its sign; a fifth digit is refused with its sound.
    QTest::keyClicks(grille, "-12");
    EXPECT_EQ(P().tables[0].cumulReclame, -12);
    EXPECT_TRUE(sons.joues.empty());
    QTest::keyClick(grille, Qt::Key_Return);
    QTest::keyClicks(grille, "1234");
    EXPECT_EQ(P().tables[1].cumulReclame, 1234);
    QTest::keyClicks(grille, "5");
    EXPECT_EQ(P().tables[1].cumulReclame, 1234);
    EXPECT_EQ(sons.joues, std::vector<std::string>{plateforme::qt::kSonAttention1});
    QTest::keyClicks(grille, "x");
    EXPECT_EQ(sons.joues.size(), 2u);
    // Silent computer: refused without a sound.
    AccesSession::ParametresDe(S()).FixeOctet(parametres::champ::kOrdinateurSilencieux, 1);
    QTest::keyClicks(grille, "6");
    EXPECT_EQ(sons.joues.size(), 2u);
    AccesSession::ParametresDe(S()).FixeOctet(parametres::champ::kOrdinateurSilencieux, 0);
    QTest::keyClick(grille, Qt::Key_Backspace);
    EXPECT_EQ(P().tables[1].cumulReclame, 123);
    Capture(&F(), "arbitre_grille_cumuls");
    // Escape closes it and gives the menus back.
    QTest::keyClick(grille, Qt::Key_Escape);
    EXPECT_FALSE(grille->isVisible());
    EXPECT_TRUE(fichier->isEnabled());
    EXPECT_TRUE(Action("NegatifItem")->isEnabled());
    // The sheet back on the table it stood on when the grid opened, not on the grid's last one.
    EXPECT_EQ(a.tableCourante, 0);
    // The command again: open on that table, then closed by the same command.
    Action("CumulItem")->trigger();
    EXPECT_TRUE(grille->isVisible());
    EXPECT_EQ(grille->currentColumn(), 0);
    Action("CumulItem")->trigger();
    EXPECT_FALSE(grille->isVisible());
    EXPECT_TRUE(fichier->isEnabled());
}

TEST_F(ArbitreFeuille, EntreeSansSaisiePrendLeScoreDeLaListe) {
    essais_qt::GardeModale garde;
    ASSERT_TRUE(JoueUnCoup(S()));
    ASSERT_GT(S().NbPlacements(0), 2);
    F().Affichage().RemplitListeSolutions(0);
    auto* liste = Controle<QListWidget>(&F(), "ArbList");
    liste->setCurrentRow(2);
    const LignesListe lignes = LignesListeSolutions(S().SolutionsDuCoup(0), S().NbPlacements(0), P().coups[0].indexChoisi);
    const int32_t attendu = S().SolutionsDuCoup(0)[lignes.indexSolution[2]].score;
    EXPECT_EQ(F().Services().ScoreSelectionListe(0), attendu);
    // A list showing another move gives nothing.
    EXPECT_EQ(F().Services().ScoreSelectionListe(1), -1);
    zozodurad::Arbitrage& a = *S().Regles();
    a.SelectionneCellule(0, 0);
    QTest::keyClick(F().FeuilleScores(), Qt::Key_Return);
    EXPECT_EQ(P().tables[0].points[0], attendu);
    // A double click on another line gives its score to the next table.
    ASSERT_EQ(a.tableCourante, 1);
    F().resize(1000, 700);
    F().show();
    QListWidgetItem* item = liste->item(3);
    const int32_t autre = S().SolutionsDuCoup(0)[lignes.indexSolution[3]].score;
    const QPoint ou = liste->visualItemRect(item).center();
    QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, ou);
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, ou);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, ou);
    EXPECT_EQ(liste->currentRow(), 3);
    EXPECT_EQ(F().Services().ScoreSelectionListe(0), autre);
    EXPECT_EQ(P().tables[1].points[0], autre);
}

TEST_F(ArbitreFeuille, FermerLaRechercheEncadreLaLigneDeLaListe) {
    essais_qt::GardeModale garde;
    F().resize(1000, 700);
    F().show();
    ASSERT_TRUE(JoueUnCoup(S()));
    ASSERT_GT(S().NbPlacements(0), 1);
    QuiKli* cadre = F().Plateau()->Surcouche();
    const Solution autre = S().SolutionsDuCoup(0)[1];
    const QColor reclamation = plateforme::qt::CouleurBGR(CouleurCadre(int(OrigineCadre::Reclamation), false));
    // Escape or "Fermer" frame the list's line again; the system close leaves the claim's frame.
    for (bool parBouton : {true, false}) {
        SCOPED_TRACE(parBouton ? "Fermer" : "fermeture du système");
        ASSERT_TRUE(F().Affichage().Encadre(autre, int(OrigineCadre::Reclamation), false));
        // The claim's frame as the search window leaves it (its own list may have framed a line).
        Solution avant = autre;
        QuandOuverte([] { return static_cast<QWidget*>(zozodurad::TEfRecherche::Ouverte()); }, [&](QWidget* w) {
            auto* r = static_cast<zozodurad::TEfRecherche*>(w);
            avant = cadre->SolutionEncadree();
            if (parBouton) r->Ferme();
            else r->FermeSysteme();
        });
        Action("RechercheF2")->trigger();
        // What the closed window leaves behind (activation, focus) is handled before looking.
        QCoreApplication::processEvents();
        if (parBouton) {
            EXPECT_NE(cadre->Couleur(), reclamation);
            const int ligne = Controle<QListWidget>(&F(), "ArbList")->currentRow();
            const LignesListe lignes = LignesListeSolutions(S().SolutionsDuCoup(0), S().NbPlacements(0), P().coups[0].indexChoisi);
            ASSERT_GE(ligne, 0);
            EXPECT_STREQ(cadre->SolutionEncadree().mot, S().SolutionsDuCoup(0)[lignes.indexSolution[size_t(ligne)]].mot);
        } else {
            EXPECT_EQ(cadre->Couleur(), reclamation);
            EXPECT_STREQ(cadre->SolutionEncadree().mot, avant.mot);
        }
    }
}

}  // namespace
