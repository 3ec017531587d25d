// Start and close of the program: the suite's locks, a missing players file, the board sized
// from the window, a key pressed before the first frame, the close's question and its ordered
// writes, the club record of a first start, the window's picture at its place and size.
#include <QBackingStore>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/session/fenetres/recherche_directe.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "plateforme/mutex.h"
#include "plateforme/qt/places.h"
#include "tests/plateforme/fichier_illisible.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"

namespace {

using namespace essais_zozodurad;
using FenetrePrincipale = ProgrammeLance;
using Fermeture = ProgrammeLance;

TEST(Demarrage, VerrousDeLaSuite) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    struct Cas {
        std::vector<const char*> tenus;
        const char* titre;
    } cas[] = {
        {{"MAJKB7", "PARAMETRAGEKB7"}, "Mise à jour en cours"},  // the update tool wins
        {{"PARAMETRAGEKB7"}, "Paramétrage en cours"},
        {{"ARBITRAGEKB7"}, "Zozodurad en cours"},  // a second start while the first runs
    };
    for (const Cas& c : cas) {
        std::vector<std::unique_ptr<plateforme::MutexNomme>> tenus;
        for (const char* n : c.tenus) {
            bool deja = false;
            tenus.push_back(plateforme::MutexNomme::Cree(n, deja));
            ASSERT_NE(tenus.back(), nullptr) << n;
        }
        essais_qt::MessagesEnregistres messages;
        Lancement l(d);
        EXPECT_EQ(l.code, kCodeVerrou) << c.titre;
        ASSERT_EQ(messages.demandes.size(), 1u) << c.titre;
        EXPECT_EQ(messages.demandes[0].titre, QString::fromUtf8(c.titre));
        EXPECT_EQ(messages.demandes[0].icone, plateforme::qt::IconeMessage::Erreur);
        EXPECT_EQ(l.programme.fenetre, nullptr);
    }
    // The first program keeps its lock: nothing of it was touched.
    bool deja = false;
    auto premier = plateforme::MutexNomme::Cree("ARBITRAGEKB7", deja);
    ASSERT_NE(premier, nullptr);
    essais_qt::MessagesEnregistres messages;
    Lancement second(d);
    EXPECT_EQ(second.code, kCodeVerrou);
    EXPECT_TRUE(plateforme::MutexExiste("ARBITRAGEKB7"));
}

// Each test's program folder has its own lock space, as a second user of the machine would: an
// arbiter another test runs at the same time (its lock held in its own space) refuses nobody's
// start, and the program started here holds its lock in this test's space only.
TEST(Demarrage, LeVerrouDUnAutreEssaiNeGenePas) {
    DossierProgramme autre;
    SANS_DONNEES_PASSE(autre);
    bool deja = false;
    auto autreArbitre = plateforme::MutexNomme::Cree("ARBITRAGEKB7", deja);
    ASSERT_NE(autreArbitre, nullptr);
    DossierProgramme d;
    EXPECT_FALSE(plateforme::MutexExiste("ARBITRAGEKB7"));
    essais_qt::MessagesEnregistres messages;
    Lancement l(d);
    EXPECT_EQ(l.code, 0);
    EXPECT_TRUE(messages.demandes.empty()) << messages.demandes[0].titre.toStdString();
    EXPECT_TRUE(plateforme::MutexExiste("ARBITRAGEKB7"));
    EXPECT_NE(l.programme.fenetre, nullptr);
}

TEST(Demarrage, SansFichierDesJoueursLeProgrammeSArreteEnErreur) {
    DossierProgramme d(false);
    SANS_DONNEES_PASSE(d);
    essais_qt::MessagesEnregistres messages;
    Lancement l(d);
    EXPECT_NE(l.code, 0);
    EXPECT_EQ(l.code, kCodeEchecDemarrage);
    ASSERT_EQ(messages.demandes.size(), 2u);
    EXPECT_EQ(messages.demandes[0].texte, QString::fromUtf8("Aucun fichier « Joueurs.csv » trouvé !\n\r\rVeuillez faire une mise à jour"));
    EXPECT_EQ(messages.demandes[1].texte, QString::fromUtf8(kMessageErreurDemarrage));
    EXPECT_EQ(messages.demandes[1].titre, QString::fromUtf8("Erreur au démarrage"));
    EXPECT_EQ(l.programme.fenetre, nullptr);
    // The lock is given back with the failed start.
    EXPECT_FALSE(plateforme::MutexExiste("ARBITRAGEKB7"));
}

TEST_F(FenetrePrincipale, PlateauDimensionneParLaFenetre) {
    EXPECT_TRUE(messages.demandes.empty()) << messages.demandes[0].texte.toStdString();
    TArbitre& f = l.Fenetre();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(l.Session().GrapheCharge());
    EXPECT_TRUE(plateforme::MutexExiste("ARBITRAGEKB7"));
    // A client area of 1000 x 700 (status line included) in a window between 720 and 816 high.
    QWidget* centre = f.centralWidget();
    const int extra = f.height() - centre->height();
    f.resize(1000, 700 - f.statusBar()->height() + extra);
    QApplication::processEvents();
    ASSERT_GE(f.height(), 720);
    ASSERT_LE(f.height(), 816);
    EXPECT_EQ(f.Plateau()->Geo().tailleCase, 22);
    EXPECT_EQ(f.Plateau()->width(), 337);
    EXPECT_EQ(f.Plateau()->Geo().cadre, 11);
    EXPECT_EQ(f.Reglette()->Vue().largeur, 8 * 23 + 1);
    EXPECT_NE(f.findChild<QWidget*>("Feuille"), nullptr);
    EXPECT_NE(f.findChild<QWidget*>("PanneauSpeedArb"), nullptr);
    EXPECT_TRUE(f.windowTitle().startsWith("Zozodurad ")) << f.windowTitle().toStdString();
    EXPECT_TRUE(f.windowTitle().endsWith(" - 3 joueurs.")) << f.windowTitle().toStdString();
    // The menus off and on again, the working controls hidden and shown again.
    f.Menus().BloqueMenus();
    EXPECT_FALSE(f.menuBar()->findChild<QMenu*>("MenuJeu")->menuAction()->isEnabled());
    f.Menus().DebloqueMenus();
    EXPECT_TRUE(f.menuBar()->findChild<QMenu*>("MenuJeu")->menuAction()->isEnabled());
    f.Menus().MasqueEcranArbitrage();
    EXPECT_FALSE(f.Plateau()->isVisible());
    f.Menus().MontreEcranArbitrage();
    EXPECT_TRUE(f.Plateau()->isVisible());
    // A bigger window, bigger squares; the board always 16 squares less the overlaps.
    f.resize(1600, 1100);
    QApplication::processEvents();
    EXPECT_GT(f.Plateau()->Geo().tailleCase, 22);
    EXPECT_EQ(f.Plateau()->width(), 16 * f.Plateau()->Geo().tailleCase - 15);
}

// The windows the first screen does not show are built after its first frame; F4 pressed before
// that frame opens the draw window with its tiles all the same, Escape gives the letters back.
TEST_F(FenetrePrincipale, ToucheAvantLaPremiereImage) {
    TArbitre& f = l.Fenetre();
    const char* differees[] = {"Sac", "Choix", "Party", "Prol", "Def"};
    for (const char* n : differees) EXPECT_EQ(f.findChild<QDialog*>(n), nullptr) << n;
    QApplication::setActiveWindow(&f);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    const int dansLeSac = l.Session().SacDuJeu().Compteurs().lettres;
    bool ouverte = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
        ouverte = true;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Tirage des lettres du coup N°  1"));
        for (size_t e = 0; e < f.Images().tirage.size(); ++e) EXPECT_FALSE(f.Images().tirage[e].isNull()) << e;
        QApplication::setActiveWindow(w);
        QTest::keyClick(QApplication::focusWidget(), 'E');
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(Ouverte<TSac>(), nullptr);
    EXPECT_EQ(l.Session().SacDuJeu().Compteurs().lettres, dansLeSac);
    // Once the event loop has run, every secondary window is there.
    (void)QTest::qWaitFor([&] { return f.findChild<QDialog*>("Def") != nullptr; }, 30000);
    for (const char* n : differees) EXPECT_NE(f.findChild<QDialog*>(n), nullptr) << n;
}

namespace {

// The middle of a tile as painted on a widget (its letter; the edges may carry a frame).
QImage MilieuTuile(const QImage& image, int x, int y, int cote) {
    return image.copy(x + cote / 4, y + cote / 4, cote / 2, cote / 2).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The tiles are drawn when first shown: none for an empty board, the joker set only once a
// joker shows. A move with a joker played by keys and clicks is framed with the joker's tile;
// the game started again shows it on the board from the first frame.
TEST(Demarrage, LesTuilesSontDessineesQuandEllesSeMontrent) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    essais_qt::MessagesEnregistres messages;
    essais_qt::GardeModale garde;
    Solution jouee;
    int place = -1, index = 0;
    {
        Lancement l(d);
        ASSERT_EQ(l.code, 0);
        TArbitre& f = l.Fenetre();
        f.AutoSave().stop();
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        for (size_t i = 0; i < kNbLettres; ++i) {
            EXPECT_FALSE(f.Images().grille.Dessinee(i)) << i;
            EXPECT_FALSE(f.Images().joker.Dessinee(i)) << i;
        }
        SessionArbitrage& s = l.Session();
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
            QLineEdit* e = Controle<QLineEdit>(w, "SaisieTirage");
            for (char c : std::string("?ESARTI")) QTest::keyClick(e, c);
            ASSERT_EQ(e->text(), "?ESARTI");
            QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
                auto* liste = Controle<QListWidget>(c, "ListTop");
                int ligne = -1;
                for (int i = 0; i < liste->count() && ligne < 0; ++i) {
                    const Solution* sol = s.SolutionDeLigne(i);
                    for (int k = 0; sol != nullptr && sol->mot[k] != 0 && ligne < 0; ++k)
                        if (TuileDeLettre(sol->mot[k]).joker) {
                            ligne = i;
                            place = k;
                            index = TuileDeLettre(sol->mot[k]).index;
                            jouee = *sol;
                        }
                }
                ASSERT_GE(ligne, 0);
                liste->setCurrentRow(ligne);
                messages.reponses = {QMessageBox::Ok};  // a move below the top is confirmed
                Controle<QPushButton>(c, "BJoue")->click();
            });
            Controle<QPushButton>(w, "BValideTire")->click();
        });
        QApplication::setActiveWindow(&f);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        ASSERT_FALSE(HasFailure());
        ASSERT_EQ(s.PartieEnCours().coupCourant, 1);
        // The word played, framed on the board: its joker in the joker's style.
        QWidget* cadre = f.Plateau()->Surcouche();
        ASSERT_TRUE(cadre->isVisible());
        const int cote = f.Plateau()->Geo().tailleCase;
        const int x = jouee.direction == kHorizontal ? place * (cote - 1) : 0;
        const int y = jouee.direction == kHorizontal ? 0 : place * (cote - 1);
        const QImage vu = MilieuTuile(cadre->grab().toImage(), x, y, cote);
        EXPECT_EQ(vu, MilieuTuile(f.Images().joker[size_t(index)].toImage(), 0, 0, cote));
        EXPECT_NE(vu, MilieuTuile(f.Images().grille[size_t(index)].toImage(), 0, 0, cote));
        for (size_t i = 0; i < kNbLettres; ++i) {
            if (int(i) != index) {
                EXPECT_FALSE(f.Images().joker.Dessinee(i)) << i;
            }
        }
    }
    // Started again on that game, the next draw opened and given up: the screen is back on the
    // displayed move, the word played framed with the joker's tile.
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    TArbitre& f = l.Fenetre();
    f.AutoSave().stop();
    ASSERT_EQ(l.Session().PartieEnCours().coupCourant, 1);
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
        QApplication::setActiveWindow(w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QApplication::setActiveWindow(&f);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    ASSERT_EQ(l.Session().PartieEnCours().coupAffiche, 0);
    ASSERT_EQ(f.Plateau()->CoupAffiche(), 0);
    QWidget* cadre = f.Plateau()->Surcouche();
    ASSERT_TRUE(cadre->isVisible());
    const int cote = f.Plateau()->Geo().tailleCase;
    const int x = jouee.direction == kHorizontal ? place * (cote - 1) : 0;
    const int y = jouee.direction == kHorizontal ? 0 : place * (cote - 1);
    EXPECT_EQ(MilieuTuile(cadre->grab().toImage(), x, y, cote),
              MilieuTuile(f.Images().joker[size_t(index)].toImage(), 0, 0, cote));
}

// The word list is loaded just after the first frame. A key pressed before (F7, a search on
// the list) loads it first, then acts on it; left alone, the program loads it by itself.
TEST(Demarrage, ListeChargeeApresLaPremiereImage) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    essais_qt::MessagesEnregistres messages;
    {
        Lancement l(d, false);
        l.chargeListe = false;
        ASSERT_EQ(l.Demarre(), 0);
        TArbitre& f = l.Fenetre();
        f.AutoSave().stop();
        EXPECT_TRUE(l.Session().ListeEnAttente());
        EXPECT_FALSE(l.Session().GrapheCharge());
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.windowTitle().endsWith(" - 3 joueurs.")) << f.windowTitle().toStdString();
        QApplication::setActiveWindow(&f);
        ASSERT_NE(Focus(), nullptr);
        bool vu = false;
        int trouves = 0;
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSept>()); }, [&](QWidget* w) {
            vu = true;
            Active(w);
            essais_zozodurad::Touche(Qt::Key_A, Qt::ControlModifier);
            essais_zozodurad::Touche(Qt::Key_Backspace);
            essais_zozodurad::Tape("aeinrst");
            essais_zozodurad::Touche(Qt::Key_Return);
            trouves = Ouverte<TSept>()->listSec->count();
            essais_zozodurad::Touche(Qt::Key_Escape);
        });
        essais_zozodurad::Touche(Qt::Key_F7);
        EXPECT_TRUE(vu);
        EXPECT_GT(trouves, 0);
        EXPECT_FALSE(l.Session().ListeEnAttente());
        EXPECT_TRUE(l.Session().GrapheCharge());
    }
    {
        Lancement l(d, false);
        l.chargeListe = false;
        ASSERT_EQ(l.Demarre(), 0);
        l.Fenetre().AutoSave().stop();
        EXPECT_FALSE(l.Session().GrapheCharge());
        (void)QTest::qWaitFor([&] { return !l.Session().ListeEnAttente(); }, 30000);
        EXPECT_TRUE(l.Session().GrapheCharge());
    }
    EXPECT_TRUE(messages.demandes.empty()) << messages.demandes[0].texte.toStdString();
}

// The chronometer is a window of its own, built and shown just after the main window's first
// frame, at its saved place. F11 pressed before that frame builds it, shows it and starts it.
// (Its saved place one that the test's 800 x 600 screen holds: the default one lies past its
// right edge, and a place off the monitors is brought onto them.)
TEST(Demarrage, LeChronometreVientApresLaPremiereImage) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    Reglages reglages = LitReglagesEssai(d.Reglages_());
    reglages.chrono.gauche = 500;
    reglages.chrono.haut = 25;
    ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), reglages));
    essais_qt::MessagesEnregistres messages;
    for (const bool f11 : {false, true}) {
        Lancement l(d, false);
        l.chargeListe = false;
        ASSERT_EQ(l.Demarre(), 0);
        TArbitre& f = l.Fenetre();
        f.AutoSave().stop();
        EXPECT_EQ(f.findChild<QWidget*>("Krono"), nullptr) << f11;
        if (f11) {
            QApplication::setActiveWindow(&f);
            ASSERT_NE(Focus(), nullptr);
            essais_zozodurad::Touche(Qt::Key_F11);
        } else {
            (void)QTest::qWaitFor([&] { return f.findChild<QWidget*>("Krono") != nullptr; }, 30000);
        }
        auto* k = dynamic_cast<TKrono*>(f.findChild<QWidget*>("Krono"));
        ASSERT_NE(k, nullptr) << f11;
        ASSERT_TRUE(k->chrono.reglages.visible);  // the default settings show it
        EXPECT_TRUE(k->isVisible()) << f11;
        EXPECT_EQ(k->chrono.EnMarche(), f11);
        const RectangleSauve& r = l.Session().ReglagesDuProgramme().chrono;  // its saved place
        ASSERT_GE(r.haut, 0);
        EXPECT_EQ(plateforme::qt::CadreDe(k).topLeft(), QPoint(r.gauche, r.haut)) << f11;  // its frame
    }
    EXPECT_TRUE(messages.demandes.empty()) << messages.demandes[0].texte.toStdString();
}

// The splash stays over the main window until the window's first frame, then goes at once, before
// the club record of a first start opens; a main window closed before that frame takes the splash
// with it.
TEST(Demarrage, LeSplashPartApresLaPremiereImage) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    essais_qt::MessagesEnregistres messages;
    essais_qt::GardeModale garde;
    const auto splash = []() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Splash") return w;
        return nullptr;
    };
    struct Ordre : QObject {
        std::vector<std::string> vus;  // the main window's first paint, the splash's hiding, the club record
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && o->objectName() == "Arbitre" && std::ranges::count(vus, "Arbitre peinte") == 0)
                vus.push_back("Arbitre peinte");
            if (e->type() == QEvent::Hide && o->objectName() == "Splash") vus.push_back("Splash cache");
            if (e->type() == QEvent::Show && o->objectName() == "FicheClub") vus.push_back("FicheClub");
            return false;
        }
    };
    enum class Cas { Peinte, FermeeAvant, PremierDemarrage };
    for (const Cas c : {Cas::Peinte, Cas::FermeeAvant, Cas::PremierDemarrage}) {
        SCOPED_TRACE(int(c));
        if (c == Cas::PremierDemarrage) {
            plateforme::FichierIni ini(d.Reglages_(), plateforme::CodageIni::Utf8);
            ini.EcritChaine("Fédération", "Code", "");
            ASSERT_TRUE(ini.Enregistre());
        }
        Ordre ordre;
        Lancement l(d, false);
        qApp->installEventFilter(&ordre);
        bool fiche = false;
        if (c == Cas::PremierDemarrage)
            QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
                fiche = w->objectName() == "FicheClub";
                Active(w);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
        ASSERT_EQ(fenetres::Demarre(l.programme, d.Chemin(), d.Reglages_(), true), 0);
        TArbitre& f = l.Fenetre();
        f.AutoSave().stop();
        ASSERT_NE(splash(), nullptr);
        EXPECT_TRUE(splash()->isVisible());
        EXPECT_TRUE(f.isVisible());
        if (c == Cas::FermeeAvant) {
            messages.reponses = {QMessageBox::Ok};  // "Quitter l'Zozodurad ?"
            f.close();
            EXPECT_FALSE(f.isVisible());
        }
        (void)QTest::qWaitFor([&] { return splash() == nullptr && (c != Cas::PremierDemarrage || fiche); }, 30000);
        qApp->removeEventFilter(&ordre);
        EXPECT_EQ(splash(), nullptr);
        std::vector<std::string> attendu{"Arbitre peinte", "Splash cache"};
        if (c == Cas::FermeeAvant) attendu = {"Splash cache"};
        if (c == Cas::PremierDemarrage) attendu.push_back("FicheClub");
        EXPECT_EQ(ordre.vus, attendu);
    }
}

TEST(Demarrage, PlaceDeLaFenetrePrincipale) {
    struct Cas {
        bool maximisee;
        int haut, gauche;
    } cas[] = {{false, 120, 100}, {false, -999, -999}, {true, 120, 100}, {false, 120, 99999}, {false, -5000, -5000}};
    for (const Cas& c : cas) {
        DossierProgramme d;
        SANS_DONNEES_PASSE(d);
        Reglages r = LitReglagesEssai(d.Reglages_());
        r.principaleMaximisee = c.maximisee;
        r.principale = {c.gauche, c.haut, 700, 950};
        ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), r));
        essais_qt::MessagesEnregistres messages;
        Lancement l(d);
        ASSERT_EQ(l.code, 0);
        TArbitre& f = l.Fenetre();
        EXPECT_EQ(f.isMaximized(), c.maximisee);
        // At the saved place and size, not centred, when the monitor holds them (the offscreen
        // screen of the tests, 800 x 800, does not: the window then comes back on it, below).
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect cadre = f.frameGeometry();
        const bool tient = cadre.width() <= ecran.width() && cadre.height() <= ecran.height();
        if (!c.maximisee && c.haut == 120 && c.gauche == 100 && ecran.contains(QRect(100, 120, 950, 700))) {
            EXPECT_EQ(f.pos(), QPoint(100, 120));
            EXPECT_EQ(f.width(), 950);
        }
        // A saved place that no monitor holds (a damaged settings file) never opens it out of
        // sight: on the main monitor, wholly when it fits there, else its middle.
        EXPECT_TRUE(ecran.contains(cadre.center())) << c.gauche << ", " << c.haut;
        if (!c.maximisee && tient) {
            EXPECT_TRUE(ecran.contains(cadre)) << c.gauche << ", " << c.haut;
        }
        // Its picture, prepared on a thread while the window was shown, is the whole window at
        // its size, and holds what the window draws.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, 30000));
        f.repaint();
        QPaintDevice* support = f.backingStore()->paintDevice();
        ASSERT_EQ(support->devType(), QInternal::Image);
        const auto* image = static_cast<const QImage*>(support);
        EXPECT_EQ(image->size(), f.size() * image->devicePixelRatio());
        EXPECT_EQ(image->copy(QRect(QPoint(), f.size())), f.grab().toImage().convertToFormat(image->format()));
    }
}

TEST_F(Fermeture, QuestionPuisEcrituresDansLOrdre) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    // Cancel: everything stays as it was, the blink timer on.
    messages.reponses.push_back(QMessageBox::Cancel);
    s.journal.clear();
    f.QuitteClick();
    ASSERT_EQ(messages.demandes.size(), 1u);
    EXPECT_EQ(messages.demandes[0].texte, "Quitter l'Zozodurad ?");
    EXPECT_EQ(messages.demandes[0].titre, QString::fromUtf8("ARRÊT"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.Klignote().isActive());
    EXPECT_TRUE(s.journal.empty());
    // A refusing end-of-entry gate keeps the program open too.
    s.confirmeFinSaisie = [] { return false; };
    f.QuitteClick();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(s.journal.empty());
    // OK: the settings, then the parameters and the game, then the settings again.
    s.confirmeFinSaisie = [] { return true; };
    AccesSession::PartieDe(s).coups[0].tire = 1;
    std::strcpy(AccesSession::PartieDe(s).coups[0].tirage, "ABCDEFG");
    f.QuitteClick();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.FermetureEnCours());
    EXPECT_FALSE(f.Klignote().isActive());
    const std::vector<std::string> attendu = {"Zozodurad.INI", "LXD 8 Standard.KB7", "Essai.CLP", "Zozodurad.INI"};
    EXPECT_EQ(s.journal, attendu);
    Partie relue;
    ASSERT_EQ(relue.LitFichier((d / kPartieEssai).c_str()), 0);
    EXPECT_STREQ(relue.coups[0].tirage, "ABCDEFG");
    EXPECT_EQ(LitReglagesEssai(d.Reglages_()).cheminPartie, kPartieEssai);
}

// Started from a folder without the word lists, the program asks the registry for its install
// folder; a registry file that cannot be read (a folder or a named pipe of that name) is told,
// naming the file and why, and the start goes on in the current folder as without the value.
// The file is left as it stands.
TEST(Demarrage, RegistreIllisibleDitEtLeDemarrageContinue) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    fs::remove(fs::path(d.Chemin()) / "Razuvir");
    const std::string registre = (fs::path(d.Chemin()) / "registre.ini").string();
    ::setenv("KB_REGISTRE", registre.c_str(), 1);
    for (const essais::FichierIllisible& c : essais::kFichiersIllisibles) {
        SCOPED_TRACE(c.quoi);
        ASSERT_TRUE(essais::PoseFichierIllisible(registre, c));
        essais_qt::MessagesEnregistres messages;
        Lancement l(d, false);
        l.chargeListe = false;
        EXPECT_EQ(l.Demarre(), 0);
        ASSERT_FALSE(messages.demandes.empty());
        EXPECT_EQ(messages.demandes[0].texte, QString::fromStdString("Le fichier du registre « " + registre +
                                                                     " » n'a pas pu être lu : " + c.raison + "."));
        EXPECT_EQ(messages.demandes[0].icone, plateforme::qt::IconeMessage::Avertissement);
        EXPECT_NE(l.programme.fenetre, nullptr);
        EXPECT_EQ(fs::is_fifo(registre), c.tube);
        EXPECT_EQ(fs::is_directory(registre), !c.tube);
    }
    // Started from the folder of the word lists, the registry is not asked: nothing is said.
    fs::create_symlink(fs::path(essais::DossierInstall()) / "Razuvir", fs::path(d.Chemin()) / "Razuvir");
    essais_qt::MessagesEnregistres messages;
    Lancement l(d);
    EXPECT_EQ(l.code, 0);
    EXPECT_TRUE(messages.demandes.empty());
    ::unsetenv("KB_REGISTRE");
}

TEST(Demarrage, PartieIntrouvableRepartSurUnePartieClubVierge) {
    DossierProgramme d(true, 0);
    SANS_DONNEES_PASSE(d);
    Reglages r;
    r.cheminPartie = "Parties/Disparue.CLP";
    ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), r));
    essais_qt::MessagesEnregistres messages;
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    ASSERT_EQ(messages.demandes.size(), 2u);
    EXPECT_EQ(messages.demandes[0].texte, "Le fichier Parties/Disparue.CLP est introuvable.");
    EXPECT_EQ(messages.demandes[1].texte, QString::fromUtf8("Kalimbor va démarrer sur une partie Club vierge."));
    // The blank game has a file of its own, and a full bag.
    EXPECT_EQ(l.Session().Fichiers().cheminPartie, d / "Parties/Partie de club.CLP");
    EXPECT_TRUE(fs::exists(d / "Parties/Partie de club.CLP"));
    EXPECT_EQ(l.Session().SacDuJeu().Compteurs().lettres, 102);
    EXPECT_EQ(l.Session().PartieEnCours().regles.type, TypePartie::Club);
}

TEST(Demarrage, PartieEndommageeSignaleeSansRienPerdre) {
    DossierProgramme d(true, 0);
    SANS_DONNEES_PASSE(d);
    fs::create_directories(d / "Parties");
    const std::string abimee = "Parties/Abimee.CLP";
    std::ofstream(d / abimee) << "pas une partie";
    Reglages r;
    r.cheminPartie = abimee;
    ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), r));
    essais_qt::MessagesEnregistres messages;
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    ASSERT_FALSE(messages.demandes.empty());
    EXPECT_EQ(messages.demandes[0].texte, "Le fichier Abimee.CLP n'est pas une sauvegarde Zozodurad");
    // The damaged file is left as it was; the program goes on with a game of its own.
    EXPECT_EQ(essais::LitFichier(d / abimee).size(), std::string("pas une partie").size());
    EXPECT_FALSE(l.Session().Fichiers().cheminPartie.ends_with(abimee));
}

}  // namespace

namespace {

// A first start (no federation in the settings): the club record opens over the main window,
// on France with the cursor in the club code; the code typed and Enter record the club, and the
// federation goes to the settings file at once. The next start asks nothing. So also with the
// empty players file of a fresh installation, which flags no federation as having club codes.
TEST(Demarrage, FicheDuClubSansFederation) {
    struct Cas {
        const char* joueurs;
        int trouves;
    } const cas[] = {{"NOM;PRENOM;LICENCE;X;SERIE;CLUB;S;FEDE\r\nLEBRUN;ALICE;1234567;X;4A;A01;F;FR\r\n"
                      "DUPONT;Luc;1000001;;5B;A01;H;FR\r\nMARTIN;Jo;1000002;;6C;B02;H;FR\r\n"
                      "PEETERS;Anne;1000003;;5A;BLE;F;BE\r\n",
                      2},
                     {"", 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.trouves);
        DossierProgramme d;
        SANS_DONNEES_PASSE(d);
        std::ofstream(d / "Fédé/Joueurs.csv", std::ios::binary | std::ios::trunc) << c.joueurs;
        {
            plateforme::FichierIni ini(d.Reglages_(), plateforme::CodageIni::Utf8);
            ini.EcritChaine("Fédération", "Code", "");
            ASSERT_TRUE(ini.Enregistre());
        }
        essais_qt::Application();  // the timers below need it
        essais_qt::MessagesEnregistres messages;
        essais_qt::GardeModale garde;
        bool vue = false, principaleVisible = false, france = false;
        QString focus, club;
        // The record opens once the main window's first frame is on screen.
        QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* modale) {
            auto* w = qobject_cast<QDialog*>(modale);
            ASSERT_NE(w, nullptr);
            ASSERT_EQ(w->objectName(), QStringLiteral("FicheClub"));
            // Without a window manager the main window, shown just before, may keep the activation.
            ASSERT_TRUE(Active(w));
            vue = true;
            principaleVisible = w->parentWidget() != nullptr && w->parentWidget()->isVisible();
            france = Controle<QRadioButton>(w, "RB_France")->isChecked();
            QWidget* saisie = QApplication::focusWidget();
            ASSERT_NE(saisie, nullptr);
            focus = saisie->objectName();
            QTest::keyClicks(saisie, "a01");
            club = Controle<QLineEdit>(w, "EditClub")->text();
            EXPECT_TRUE(Controle<QPushButton>(w, "BValider")->isEnabled());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the count box answered
            if (w->isVisible()) {
                ADD_FAILURE() << "la fiche du club est restée ouverte";
                w->reject();
            }
        });
        {
            Lancement l(d);
            ASSERT_EQ(l.code, 0);
            EXPECT_FALSE(vue);
            (void)QTest::qWaitFor([&] { return vue; }, 30000);
            EXPECT_TRUE(vue);
            EXPECT_TRUE(principaleVisible);
            EXPECT_TRUE(france);
            EXPECT_EQ(focus, "EditClub");
            EXPECT_EQ(club, "A01");
            const std::vector<QString> textes = messages.Textes();
            for (const auto& m : messages.demandes) EXPECT_NE(m.titre, QStringLiteral("Code incorrect"));
            EXPECT_NE(std::find(textes.begin(), textes.end(),
                                QString::fromUtf8("Joueur(s) trouvé(s) : %1").arg(c.trouves)),
                      textes.end());
            EXPECT_EQ(l.Session().Parametres().CodeClubAffiche(), "A01");
            EXPECT_EQ(l.Session().Parametres().CodeFederation(), "A");
            EXPECT_EQ(LitReglagesEssai(d.Reglages_()).codeFede, "FR");
        }
        // The club block reached the parameter file, and the next start opens no window.
        QString ouverte;
        essais_qt::PendantModal([&] {
            if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ouverte = w->objectName();
                w->reject();
            }
        });
        Lancement l(d);
        ASSERT_EQ(l.code, 0);
        // Past the first frame (its deferred windows are built), still nothing asked.
        (void)QTest::qWaitFor([&] { return l.Fenetre().findChild<QDialog*>("Def") != nullptr; }, 30000);
        ASSERT_NE(l.Fenetre().findChild<QDialog*>("Def"), nullptr);
        QApplication::processEvents();
        EXPECT_EQ(ouverte, QString());
        EXPECT_EQ(l.Session().Parametres().CodeClubAffiche(), "A01");
        EXPECT_EQ(l.Session().Parametres().NbJoueursClub(), c.trouves);
    }
}

}  // namespace
