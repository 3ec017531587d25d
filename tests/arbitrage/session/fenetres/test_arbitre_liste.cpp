// The main window as the arbiter uses it around the sheet: the solution list's drawing, keys and
// focus (Tab, Enter), the decision bar with the cumulative grid, the average and the warning
// counter, the dictionary (F8), the top of tops on the whole board, the silent switch, the
// help and about windows, the game overview's keys, the selective claim search closed by
// Escape from a button, the automatic-draw button and the count view's full rack, the close of
// a TRAP game and the splash. Keys go to the focused widget, clicks to visible controls.
// First: the value dialogs' header declares a namespace the program's helpers would clash with.
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include <fstream>
#include <iterator>

#include "arbitrage/session/fenetres/aide_en_ligne.h"
#include "arbitrage/session/fenetres/apercu_partie.h"
#include "arbitrage/session/fenetres/attente.h"
#include "arbitrage/session/fenetres/ecran_accueil.h"
#include "arbitrage/session/fenetres/reliquat.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/listes.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/feuille/fenetres/recherches.h"
#include "outils/fenetres/dictionnaire.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/image_gardee.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/places.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"

namespace {

using namespace essais_zozodurad;

class ArbitreListe : public ProgrammeLance {
protected:
    void SetUp() override {
        ProgrammeLance::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (int t = 0; t < 3; ++t) std::snprintf(Prepare().tables[t].libelleTable, sizeof Prepare().tables[t].libelleTable, "%d", t + 1);
        F().DimensionneFeuille();
        F().show();
        F().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&F(), 30000));
    }
    TArbitre& F() { return l.Fenetre(); }
    SessionArbitrage& S() { return l.Session(); }
    const Partie& P() { return l.Session().PartieEnCours(); }
    Partie& Prepare() { return AccesSession::PartieDe(l.Session()); }  // the game set up
    QAction* Action(const char* nom) { return Controle<QAction>(&F(), nom); }
    QListWidget* Liste() { return Controle<QListWidget>(&F(), "ArbList"); }
    zozodurad::Feuille* Feuille() { return F().FeuilleScores(); }
    // The window's own decision bar (the sheet's bar keeps only its keypad on screen).
    QWidget* Barre() { return F().centralWidget()->findChild<QWidget*>("PanneauSpeedArb", Qt::FindDirectChildrenOnly); }
    QPushButton* BoutonVisible(const char* nom) {
        for (QPushButton* b : F().findChildren<QPushButton*>(nom))
            if (b->isVisible()) return b;
        ADD_FAILURE() << nom;
        return nullptr;
    }
    // A window just opened takes the keyboard as it does on the desktop.
    static void Active(QWidget* w) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, 30000));
    }
    // After a modal window: the main window is active again (the window manager's part).
    void Revient() { Active(&F()); }
    static void Touche(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();

        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, Qt::Key(k), m);
    }
    static void Texte(const char* t) {
        for (const char* c = t; *c; ++c) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            QTest::keyClick(w, *c);
        }
    }
    // A move drawn and played by the session, the sheet on its first table, the keyboard on it.
    void UnCoupJoue(int ligne = 0) {
        ASSERT_TRUE(JoueUnCoup(S(), ligne));
        F().RafraichitFeuille();
        // A click on the sheet: the window manager activates the main window first.
        Active(&F());
        QTest::mouseClick(Feuille()->viewport(), Qt::LeftButton, {},
                          Feuille()->visualRect(Feuille()->model()->index(1, 3)).center());
        ASSERT_EQ(QApplication::focusWidget(), Feuille());
    }
};

// The list draws each line itself: the tops in red, ">>" before the chosen solution; its picture
// is saved for a look.
TEST_F(ArbitreListe, ListeDesSolutionsDessinee) {
    essais_qt::GardeModale garde;
    // A solution below the top is played, so that the list holds both kinds of line. The rack is
    // typed, not drawn: a random one (two jokers) can fill the 500 kept solutions with the top.
    ASSERT_TRUE(S().DebutTirage());
    DialogueOui oui;
    ASSERT_EQ(S().VerifieTirage("ELASTRE", oui), ResultatVerification::Garde);
    S().FinTirage();
    ASSERT_FALSE(S().ChercheCoup());
    const ListeSolutions& sol = S().SolutionsDuCoup(0);
    int ligne = -1;
    for (int i = 0; i < sol.nb && ligne < 0; ++i)
        if (sol[i].score < sol[0].score) ligne = i;
    ASSERT_GE(ligne, 0);
    int ligneChoix = -1;
    for (int i = 0; i < 600 && ligneChoix < 0; ++i)
        if (S().IndexSolutionDeLigne(i) == ligne) ligneChoix = i;
    ASSERT_GE(ligneChoix, 0);
    ASSERT_TRUE(S().JoueLigne(ligneChoix));
    F().RafraichitFeuille();
    QListWidget* liste = Liste();
    ASSERT_GT(liste->count(), 1);
    const int32_t top = sol[0].score;
    int choisies = 0;
    for (int i = 0; i < liste->count(); ++i) {
        const QVariantList v = liste->item(i)->data(kRoleAspectArbitre).toList();
        ASSERT_EQ(v.size(), 4);
        const bool rouge = v[1].toBool(), choisie = v[2].toBool();
        EXPECT_EQ(rouge, liste->item(i)->text().endsWith(QString::number(top).rightJustified(3))) << i;
        if (choisie) {
            ++choisies;
            EXPECT_EQ(i, liste->currentRow());
            EXPECT_FALSE(rouge);
        }
    }
    EXPECT_EQ(choisies, 1);
    // On the picture: red letters in the first line (a top), none in the chosen one.
    liste->scrollToItem(liste->item(0));
    const QImage image = liste->viewport()->grab().toImage();
    Capture(liste, "liste_solutions");
    auto rougeDans = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90) return true;
            }
        return false;
    };
    const qreal echelle = image.devicePixelRatio();
    auto rect = [&](int i) {
        const QRect r = liste->visualItemRect(liste->item(i));
        return QRect(int(r.left() * echelle), int(r.top() * echelle), int(r.width() * echelle), int(r.height() * echelle));
    };
    EXPECT_TRUE(rougeDans(rect(0)));
    EXPECT_EQ(liste->visualItemRect(liste->item(0)).height(), kHauteurLigneArbitre);
    Capture(&F(), "arbitre_liste");
}

// Tab gives the keyboard to the list and back; Enter in the list is the sheet's Enter (the
// selected line's score for the current table); the focus stays where Tab put it.
TEST_F(ArbitreListe, TabEtEntreeDansLaListe) {
    essais_qt::GardeModale garde;
    UnCoupJoue();
    QListWidget* liste = Liste();
    Touche(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), liste);
    EXPECT_TRUE(S().Regles()->modeListe);
    Touche(Qt::Key_Down);
    const int ligne = liste->currentRow();
    ASSERT_GE(ligne, 1);
    const int32_t score = liste->item(ligne)->text().right(3).trimmed().toInt();
    // A letter typed in the list does nothing.
    Touche(Qt::Key_T);
    EXPECT_EQ(P().tables[0].points[0], -1);
    Touche(Qt::Key_Return);
    EXPECT_EQ(P().tables[0].points[0], score);
    EXPECT_EQ(S().Regles()->tableCourante, 1);
    EXPECT_EQ(QApplication::focusWidget(), liste);
    // A click on a line frames it and, while the list keeps the keyboard, leaves it there.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    EXPECT_EQ(QApplication::focusWidget(), liste);
    Touche(Qt::Key_Tab);
    EXPECT_FALSE(S().Regles()->modeListe);
    EXPECT_EQ(QApplication::focusWidget(), Feuille());
    // Without the list mode a click on the list gives the keyboard back to the sheet.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    EXPECT_EQ(QApplication::focusWidget(), Feuille());
}

// Before the first move, Enter in the list draws (F4), and once drawn chooses (F5).
TEST_F(ArbitreListe, EntreeDansLaListeAvantLePremierCoup) {
    essais_qt::GardeModale garde;
    QListWidget* liste = Liste();
    Active(&F());
    liste->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), liste);
    bool sac = false;
    essais_qt::PendantModal([&] {
        sac = Ouverte<TSac>() != nullptr && Ouverte<TSac>()->isVisible();
        if (Ouverte<TSac>()) Ouverte<TSac>()->Frame()->findChild<QPushButton*>(Ouverte<TSac>()->Frame()->VueTuiles() ? "BAbandonTire" : "BAbandonTire2")->click();
    });
    Touche(Qt::Key_Return);
    EXPECT_TRUE(sac);
    EXPECT_FALSE(P().coups[0].tire);
    Revient();
    ASSERT_TRUE(TireUnCoup(S()));
    S().FinTirage();
    liste->setFocus();
    QString titre;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* w) {
        titre = w->windowTitle();
        w->findChild<QPushButton*>("BFerme")->click();
    });
    Touche(Qt::Key_Return);
    EXPECT_EQ(titre, QString::fromUtf8("Choix du mot pour le coup n° 1"));
}

// The cumulative grid takes the decision bar's place; Escape gives it back with the keyboard
// on the sheet.
TEST_F(ArbitreListe, GrilleCumulCacheLaBarreDeDecisions) {
    essais_qt::GardeModale garde;
    UnCoupJoue();
    ASSERT_NE(Barre(), nullptr);
    EXPECT_TRUE(Barre()->isVisible());
    Action("CumulItem")->trigger();
    auto* grille = Controle<zozodurad::GrilleCumul>(&F(), "GrilleCumul");
    ASSERT_TRUE(grille->isVisible());
    EXPECT_FALSE(Barre()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), grille);
    Capture(&F(), "grille_cumul");
    Touche(Qt::Key_Escape);
    EXPECT_FALSE(grille->isVisible());
    EXPECT_TRUE(Barre()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Feuille());
}

// The average button follows the points typed; the warning counter of the current table shows
// in the bar with its colours.
TEST_F(ArbitreListe, MoyenneEtCompteurDAvertissements) {
    essais_qt::GardeModale garde;
    UnCoupJoue();
    const int32_t top = P().coups[0].solution.score;
    EXPECT_EQ(BoutonVisible("SBAMoy")->text(), "&Moy= ?");
    Touche(Qt::Key_T);  // the top for table 1
    EXPECT_EQ(BoutonVisible("SBAMoy")->text(), QString("&Moy=%1").arg(top));
    Touche(Qt::Key_0);  // zero for table 2
    EXPECT_EQ(BoutonVisible("SBAMoy")->text(), QString("&Moy=%1").arg(top / 2));
    auto* totAv = Controle<QLabel>(&F(), "TotAv");
    ASSERT_TRUE(totAv->isVisible());
    EXPECT_TRUE(Barre()->isAncestorOf(totAv));
    EXPECT_EQ(totAv->text(), "0");
    EXPECT_EQ(totAv->palette().color(QPalette::Window), plateforme::qt::CouleurBGR(0xC0DCC0));
    Touche(Qt::Key_A);  // a warning for table 3
    EXPECT_EQ(totAv->text(), "1");
    EXPECT_TRUE(totAv->font().bold());
    EXPECT_EQ(totAv->palette().color(QPalette::Window), plateforme::qt::CouleurBGR(0xFFFF));
}

// F8 and the toolbar's "LXD F8" open the dictionary window of the word tools, from the program
// folder.
TEST_F(ArbitreListe, ConsulterLeDictionnaire) {
    essais_qt::GardeModale garde;
    UnCoupJoue();
    for (int fois = 0; fois < 2; ++fois) {
        std::filesystem::current_path("/");
        bool ouverte = false;
        std::string dossier;
        essais_qt::PendantModal([&] {
            auto* dictionnaire = essais_qt::FenetreOuverte<TDicLXD>();
            ouverte = dictionnaire != nullptr && dictionnaire->isVisible();
            dossier = std::filesystem::current_path().string();
            if (dictionnaire != nullptr) dictionnaire->close();
        });
        if (fois == 0) {
            Touche(Qt::Key_F8);
        } else {
            auto* barre = Controle<QToolBar>(&F(), "ToolBar");
            QToolButton* b = qobject_cast<QToolButton*>(barre->widgetForAction(Action("TBConsult")));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), "LXD F8");
            QTest::mouseClick(b, Qt::LeftButton);
        }
        EXPECT_TRUE(ouverte) << fois;
        EXPECT_EQ(std::filesystem::canonical(dossier), std::filesystem::canonical(d.Chemin()));
        EXPECT_EQ(essais_qt::FenetreOuverte<TDicLXD>(), nullptr);
        Revient();
    }
    EXPECT_EQ(QApplication::focusWidget(), Feuille());
}

// The boxes the first screen does not show take their look when they first show: the draw box
// over the sheet under the mouse, the remainder beside the top under the mouse in the move
// choice, the banner of a zone search, the wait panel of many equal tops.
TEST_F(ArbitreListe, LesBoitesCacheesPrennentLeurAspectEnSeMontrant) {
    essais_qt::GardeModale garde;
    const auto couleur = [](QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p).rgb() & 0xFFFFFFu; };
    const QRgb marine = 0x000080, jaune = 0xFFFFE1;
    // Draws known in advance: the second move's top keeps a remainder.
    S().ChoisitHorlogeTirage([] { return int64_t(123); });
    UnCoupJoue();
    // The draw box: the mouse over the first move's row of the sheet.
    QMouseEvent survol(QEvent::MouseMove, QPointF(20, Feuille()->rowViewportPosition(1) + 3),
                       QPointF(Feuille()->viewport()->mapToGlobal(QPoint(20, Feuille()->rowViewportPosition(1) + 3))),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Feuille()->viewport(), &survol);
    auto* boite = F().findChild<QWidget*>("BoxTirage");
    ASSERT_TRUE(boite->isVisible());
    EXPECT_EQ(couleur(boite, {0, boite->height() - 1}), marine);
    EXPECT_EQ(couleur(boite, {2, boite->height() - 3}), jaune);
    // The remainder beside the top, in the move choice (F5).
    ASSERT_TRUE(TireUnCoup(S()));
    F().Affichage().RedessineAuCoup(P().coupCourant);
    AccesSession::ParametresDe(S()).FixeOctet(parametres::champ::kSurvolTop, 1);
    bool reliquat = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* w) {
        auto* liste = w->findChild<QListWidget*>("ListTop");
        const QPoint p = liste->visualItemRect(liste->item(0)).center();
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(liste->viewport()->mapToGlobal(p)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(liste->viewport(), &e);
        TReliqA* r = F().Annexes().ReliqA();
        reliquat = r->isVisible();
        if (reliquat) {
            EXPECT_EQ(couleur(r->textReliq, {1, 1}), 0xFFFFC0u);
        }
        w->findChild<QPushButton*>("BFerme")->click();
    });
    Active(&F());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(reliquat);
    // The banner of a zone search.
    Action("TopTopRA")->trigger();
    auto* banniere = F().findChild<QLabel*>("StaticTextSelect");
    ASSERT_TRUE(banniere->isVisible());
    EXPECT_EQ(couleur(banniere, {0, 0}), marine);
    EXPECT_EQ(couleur(banniere, {2, 2}), jaune);
    // The wait panel, as the tops search shows it.
    auto* attente = static_cast<TAttente*>(AccesSession::AttenteDe(S()));
    attente->Montre(zozodurad::LignesAttenteTops(), 30);
    EXPECT_TRUE(attente->isVisible());
    EXPECT_EQ(couleur(attente, {0, 0}), marine);
    EXPECT_EQ(couleur(attente, {3, 3}), jaune);
    EXPECT_EQ(attente->lignes->font().pixelSize(), 13);
    attente->Cache();
}

// "Top des tops sur la grille ENTIÈRE", with and without the remainder: the move-choice window
// shows the tops of tops; the move's own list comes back once it closes.
TEST_F(ArbitreListe, TopDesTopsSurLaGrilleEntiere) {
    essais_qt::GardeModale garde;
    UnCoupJoue();
    ASSERT_TRUE(TireUnCoup(S()));
    S().FinTirage();
    ASSERT_FALSE(S().ChercheCoup());
    const int placements = S().NbPlacements(1);
    for (const char* nom : {"TopTopEA", "TopTopES"}) {
        SCOPED_TRACE(nom);
        QString titre;
        int lignes = 0;
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* w) {
            titre = w->windowTitle();
            lignes = w->findChild<QListWidget*>("ListTop")->count();
            w->findChild<QPushButton*>("BFerme")->click();
        });
        Action(nom)->trigger();
        EXPECT_EQ(titre, QString::fromUtf8("TOP des TOPS pour le coup n° 2"));
        EXPECT_GT(lignes, 0);
        EXPECT_EQ(S().MoteurDuJeu().avecReliquat, std::string(nom) == "TopTopEA");
        EXPECT_EQ(S().NbPlacements(1), placements);
    }
}

// The silent switch is written at once: the parameter file holds it.
TEST_F(ArbitreListe, OrdinateurSilencieuxEcrit) {
    const std::string chemin = plateforme::ResoutChemin(S().Fichiers().Absolu(S().Fichiers().cheminParametres));
    auto octet = [&] {
        std::ifstream f(chemin, std::ios::binary);
        const std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        return s.size() > parametres::champ::kOrdinateurSilencieux ? int(uint8_t(s[parametres::champ::kOrdinateurSilencieux])) : -1;
    };
    const bool avant = S().Silencieux();
    Action("ChronoSilentItem")->trigger();
    EXPECT_NE(S().Silencieux(), avant);
    EXPECT_EQ(octet(), avant ? 0 : 1);
    Action("ChronoSilentItem")->trigger();
    EXPECT_EQ(octet(), avant ? 1 : 0);
}

// The help opens maximized the first time, on the program's page; later at the place it was
// left.
TEST_F(ArbitreListe, AidePremiereOuverture) {
    essais_qt::GardeModale garde;
    bool maximisee = false;
    QString page;
    essais_qt::PendantModal([&] {
        ASSERT_NE(Ouverte<THelp>(), nullptr);
        maximisee = Ouverte<THelp>()->isMaximized();
        page = Ouverte<THelp>()->browser->source().toLocalFile() + Ouverte<THelp>()->browser->toPlainText();
        Ouverte<THelp>()->showNormal();
        Ouverte<THelp>()->setGeometry(40, 50, 600, 400);
        QTest::mouseClick(Ouverte<THelp>()->findChild<QPushButton*>("SBFerme"), Qt::LeftButton);
    });
    Action("AideItem")->trigger();
    EXPECT_TRUE(maximisee);
    EXPECT_TRUE(page.contains("/Aide/Html/Zozodurad.html")) << page.toStdString();
    QRect place;
    essais_qt::PendantModal([&] {
        ASSERT_NE(Ouverte<THelp>(), nullptr);
        maximisee = Ouverte<THelp>()->isMaximized();
        place = Ouverte<THelp>()->geometry();
        QTest::mouseClick(Ouverte<THelp>()->findChild<QPushButton*>("SBFerme"), Qt::LeftButton);
    });
    Action("AideItem")->trigger();
    EXPECT_FALSE(maximisee);
    EXPECT_EQ(place.size(), QSize(600, 400));

}

// The game overview's keys: "S" saves as text (its dialog), "F" closes; the legend's columns
// stand over the lines' characters.
TEST_F(ArbitreListe, ApercuDeLaPartieAuClavier) {
    essais_qt::GardeModale garde;
    UnCoupJoue();
    bool dialogue = false;
    int ecartLegende = -1;
    essais_qt::PendantModal([&] {
        TParty* party = F().Annexes().Party();
        ASSERT_TRUE(party->isVisible());
        Active(party);
        Capture(party, "apercu_partie");
        // The word's column of the legend over the first letter of the word played.
        QListWidget* liste = party->listPartie;
        auto* legende = static_cast<LegendeListe*>(party->legendePartie);
        const int pas = QFontMetrics(liste->font()).horizontalAdvance('R') + 1;
        const int mot = LegendePartie(7)[2].caractere;
        const QString ligne = liste->item(0)->text();
        ASSERT_GT(ligne.size(), mot);
        ASSERT_TRUE(ligne[mot - 1] == ' ' && ligne[mot] != ' ') << ligne.toStdString();
        const int xLigne = liste->viewport()->mapTo(party, liste->visualItemRect(liste->item(0)).topLeft()).x() + 5 + mot * pas;
        const int xLegende = legende->mapTo(party, QPoint(legende->XCaractere(mot), 0)).x();
        ecartLegende = std::abs(xLigne - xLegende);
        ASSERT_EQ(QApplication::focusWidget(), liste);
        QuandOuverte([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                     [&](QWidget* w) {
                         dialogue = true;
                         static_cast<QDialog*>(w)->reject();
                     });
        Touche(Qt::Key_S);
        Active(party);
        Touche(Qt::Key_F);
    });
    Touche(Qt::Key_Tab);  // the keyboard to the solution list, then F9
    ASSERT_TRUE(S().Regles()->modeListe);
    Touche(Qt::Key_F9);
    EXPECT_TRUE(dialogue);
    EXPECT_EQ(ecartLegende, 0);
    EXPECT_FALSE(F().Annexes().Party()->isVisible());
    // Closed, it gives the keyboard back to the list, which had it.
    Revient();
    EXPECT_EQ(QApplication::focusWidget(), Liste());
}

// Escape on a button of the selective claim search closes it by its own close: the place kept,
// the keyboard back on the sheet. Its label shows no "&".
TEST_F(ArbitreListe, RechercheSelectiveFermeeParEchapDepuisUnBouton) {
    essais_qt::GardeModale garde;
    UnCoupJoue();
    QString juste;
    essais_qt::PendantModal([&] {
        auto* f2 = zozodurad::TEfRecherche::Ouverte();
        ASSERT_NE(f2, nullptr);
        Active(f2);
        juste = f2->findChild<QLabel*>("LabelJuste")->text();
        QPushButton* effacer = f2->findChild<QPushButton*>("BEffacer");
        QTest::mouseClick(effacer, Qt::LeftButton);
        effacer->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), effacer);
        f2->move(30, 40);
        Touche(Qt::Key_Escape);
    });
    Touche(Qt::Key_F2);
    EXPECT_EQ(zozodurad::TEfRecherche::Ouverte(), nullptr);
    EXPECT_FALSE(juste.contains("&J"));
    EXPECT_EQ(S().ReglagesDuProgramme().f2.haut, 40);  // kept in the settings, written at the close
    EXPECT_EQ(S().ReglagesDuProgramme().f2.gauche, 30);
    Revient();
    EXPECT_EQ(QApplication::focusWidget(), Feuille());
}

// The automatic-draw button of a simultaneous game waits for the tester's setting; the count
// view says at once that the rack is full.
TEST_F(ArbitreListe, TirageAutomatiqueEtChevaletPlein) {
    essais_qt::GardeModale garde;
    essais_qt::SonsEnregistres sons;
    AccesSession::ParametresDe(S()).FixeOctet(parametres::champ::kOrdinateurSilencieux, 0);
    AccesSession::ParametresDe(S()).FixeOctet(parametres::champ::kTirageAutomatique, 1);
    Prepare().modesParametres[2] = 0;  // the count view
    for (bool autorise : {false, true}) {
        SCOPED_TRACE(autorise);
        Prepare().regles.type = TypePartie::Simultane;
        AccesSession::ReglagesDe(S()).tirageAutoSimultane = autorise;
        bool visible = !autorise;
        std::vector<std::string> joues;
        essais_qt::PendantModal([&] {
            ASSERT_NE(Ouverte<TSac>(), nullptr);
            Active(Ouverte<TSac>());
            visible = Ouverte<TSac>()->findChild<QPushButton*>("BTirAuto2")->isVisible();
            sons.joues.clear();
            Texte("EEAASSI");
            joues = sons.joues;
            Ouverte<TSac>()->findChild<QPushButton*>("BAbandonTire2")->click();
        });
        Action("TirLettre")->trigger();
        EXPECT_EQ(visible, autorise);
        ASSERT_FALSE(joues.empty());
        EXPECT_EQ(joues.back(), plateforme::qt::kSonAttention2);
        EXPECT_EQ(std::count(joues.begin(), joues.end(), std::string(plateforme::qt::kSonAttention2)), 1);
    }
}

// The move-choice list's hint follows the kind of the list in service.
TEST_F(ArbitreListe, IndiceDeLaListeDuChoix) {
    auto* liste = F().Annexes().Choix()->findChild<QListWidget*>("ListTop");
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->toolTip(), QString::fromUtf8("Clic gauche pour sélectionner. Clic droit pour la définition."));
    EXPECT_EQ(liste->statusTip(),
              QString::fromUtf8("Clic gauche pour sélectionner une solution. Clic droit pour la définition du mot survolé."));
}

// Closing a TRAP game brings the other game of its series up to date.
TEST(ArbitreFermeture, LaFermeturePropageLaSerieTrap) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    essais_qt::MessagesEnregistres messages;
    essais_qt::GardeModale garde;
    // The second game of the series, as the first game's close finds it.
    Partie autre;
    ASSERT_TRUE(AppliqueParametres(autre, parametres::ParametresParDefaut()));
    autre.regles.type = TypePartie::Trap;
    autre.regles.numeroPartieSerie = 2;
    autre.regles.nbPartiesSerie = 2;
    autre.nbTables = autre.nbInscrits = 3;
    ASSERT_EQ(autre.EcritFichier((d / "Parties/Tour (N°2).TRP").c_str()), 0);
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    Partie& p = AccesSession::PartieDe(l.Session());
    p.regles.type = TypePartie::Trap;
    p.regles.numeroPartieSerie = 1;
    p.regles.nbPartiesSerie = 2;
    p.topsSerie[0] = 777;
    l.Session().Fichiers().cheminPartie = d / "Parties/Tour (N°1).TRP";
    ASSERT_TRUE(JoueUnCoup(l.Session()));
    p.topsSerie[0] = 777;
    // "Quitter l'Zozodurad ?" answered OK; the end of entry lets it go (every table noted).
    for (int t = 0; t < 3; ++t) p.tables[t].points[0] = p.coups[0].solution.score;
    p.coups[0].pointsComplets = 1;
    messages.reponses = {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    l.Fenetre().close();
    Partie relue;
    ASSERT_EQ(relue.LitFichier((d / "Parties/Tour (N°2).TRP").c_str()), kPartieLue);
    EXPECT_EQ(relue.topsSerie[0], p.topsSerie[0]);
    EXPECT_NE(relue.topsSerie[0], 0);
}

// The splash names the steps of the start it stands for: the graphics, then the last game.
TEST(ArbitreDemarrage, LeSplashAnnonceSesEtapes) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    struct Etapes : QObject {
        std::vector<QString> textes;
        int peints = 0, peintSansImage = 0;  // paints of the splash, those before its picture was drawn
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && o->objectName() == "Splash") {
                bool image = false;
                for (const QLabel* l : static_cast<QWidget*>(o)->findChildren<QLabel*>())
                    image = image || !l->pixmap().isNull();
                ++peints;
                peintSansImage += image ? 0 : 1;
            }
            if (e->type() == QEvent::Paint && o->objectName() == "LabSplash") {
                const QString t = static_cast<QLabel*>(o)->text();
                if (!t.isEmpty() && (textes.empty() || textes.back() != t)) textes.push_back(t);
            }
            return false;
        }
    } etapes;
    qApp->installEventFilter(&etapes);
    Lancement l(d, false);
    ASSERT_EQ(fenetres::Demarre(l.programme, d.Chemin(), d.Reglages_(), true), 0);
    qApp->removeEventFilter(&etapes);
    // The word list is loaded after the main window's first frame, once the splash is gone: the
    // splash names only the steps it stands for.
    const std::vector<QString> attendu{"Chargement des graphismes", QString::fromUtf8("Chargement de la dernière partie")};
    EXPECT_EQ(etapes.textes, attendu);
    EXPECT_GT(etapes.peints, 0);
    EXPECT_EQ(etapes.peintSansImage, 0);
    EXPECT_TRUE(l.Session().ListeEnAttente());
    EXPECT_TRUE(l.programme.fenetre->ChargeListeDifferee());
    EXPECT_TRUE(l.Session().GrapheCharge());
}

// The splash's picture is drawn at the session's first start and kept: the next starts show the
// kept picture, unless what decides the drawing of texts changed since or the file is damaged.
TEST(ArbitreDemarrage, LImageDuSplashEstGardeePourLesDemarragesSuivants) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    struct ImageVue : QObject {
        QImage image;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && o->objectName() == "Splash")
                for (const QLabel* l : static_cast<QWidget*>(o)->findChildren<QLabel*>())
                    if (!l->pixmap().isNull()) image = l->pixmap().toImage();
            return false;
        }
    } vue;
    const auto demarre = [&] {
        vue.image = QImage();
        qApp->installEventFilter(&vue);
        Lancement l(d, false);
        const int code = fenetres::Demarre(l.programme, d.Chemin(), d.Reglages_(), true);
        qApp->removeEventFilter(&vue);
        return code == 0 ? vue.image : QImage();
    };
    using plateforme::qt::EmpreinteRenduTexte;
    using plateforme::qt::LitImageGardee;
    const std::string chemin = plateforme::qt::CheminImageGardee(fenetres::kImageSplash);
    ASSERT_FALSE(chemin.empty());
    ASSERT_FALSE(fs::exists(chemin));
    const QImage dessinee = demarre();
    ASSERT_EQ(dessinee.size(), QSize(390, 387));
    EXPECT_EQ(LitImageGardee(chemin, EmpreinteRenduTexte()), dessinee);
    // The next start shows the kept picture: a mark put in the file shows.
    QImage marquee = dessinee;
    marquee.setPixel(0, 0, qRgb(255, 0, 0));
    ASSERT_TRUE(plateforme::qt::GardeImage(chemin, EmpreinteRenduTexte(), marquee));
    EXPECT_EQ(demarre(), marquee);
    // Another desktop (its text settings): drawn again, and kept for the starts after it.
    const char* avant = std::getenv("XDG_CURRENT_DESKTOP");
    const std::string bureau = avant != nullptr ? avant : "";
    ::setenv("XDG_CURRENT_DESKTOP", "AutreBureau", 1);
    EXPECT_EQ(demarre(), dessinee);
    EXPECT_EQ(LitImageGardee(chemin, EmpreinteRenduTexte()), dessinee);
    if (avant != nullptr) ::setenv("XDG_CURRENT_DESKTOP", bureau.c_str(), 1);
    else ::unsetenv("XDG_CURRENT_DESKTOP");
    // A damaged file: drawn again.
    ASSERT_TRUE(plateforme::qt::GardeImage(chemin, EmpreinteRenduTexte(), marquee));
    fs::resize_file(chemin, fs::file_size(chemin) - 1);
    EXPECT_EQ(demarre(), dessinee);
    EXPECT_EQ(LitImageGardee(chemin, EmpreinteRenduTexte()), dessinee);
    // Each caption's strip is kept as the screen showed it: the splash's picture under its text.
    for (const char* texte : {"Chargement des graphismes", "Chargement de la dernière partie"}) {
        SCOPED_TRACE(texte);
        const QImage bande = LitImageGardee(fenetres::CheminLegendeSplash(QString::fromUtf8(texte)), EmpreinteRenduTexte());
        ASSERT_EQ(bande.size(), QSize(390, 24));
        EXPECT_EQ(bande.pixel(0, 0), dessinee.pixel(0, 387 - 28));
        EXPECT_NE(bande, dessinee.copy(0, 387 - 28, 390, 24).convertToFormat(bande.format()));  // its text shows
    }
}

// A caption whose strip was kept shows the kept strip, in place of its text drawn again.
TEST(ArbitreDemarrage, LaLegendeDuSplashMontreSaBandeGardee) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    const QString texte = QString::fromUtf8("Chargement de la dernière partie");
    const auto bandeMontree = [&] {
        fenetres::TSplash splash;
        splash.Ecrit(texte);
        EXPECT_EQ(splash.labSplash->text(), texte);
        return splash.labSplash->grab().toImage();
    };
    bandeMontree();
    const std::string chemin = fenetres::CheminLegendeSplash(texte);
    QImage marquee = plateforme::qt::LitImageGardee(chemin, plateforme::qt::EmpreinteRenduTexte());
    ASSERT_EQ(marquee.size(), QSize(390, 24));
    marquee.fill(Qt::red);
    ASSERT_TRUE(plateforme::qt::GardeImage(chemin, plateforme::qt::EmpreinteRenduTexte(), marquee));
    EXPECT_EQ(bandeMontree().convertToFormat(marquee.format()), marquee);
}

}  // namespace
