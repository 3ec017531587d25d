// The main window with the display board on a desktop of two offscreen screens: the board
// follows F4 and F5 through the draw window, the chronometer and the move played; the end of
// the game and its list; the question before a top; the option and set-up menu items with the
// bytes their dialogs write; the detached windows kept off the board's screen.
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <fstream>
#include <iterator>

#include "arbitrage/session/fenetres/aide_en_ligne.h"
#include "arbitrage/session/fenetres/apercu_partie.h"
#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/session/fenetres/prolongements.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/arbitre_tableau.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "arbitrage/fichiers/fenetres/modification.h"
#include "arbitrage/fichiers/fenetres/environnement.h"
#include "arbitrage/fichiers/fenetres/options_tableau.h"
#include "arbitrage/fichiers/fenetres/regles_speciales.h"
#include "arbitrage/fichiers/fenetres/titre_impression.h"
#include "arbitrage/fichiers/fenetres/tableau.h"
#include "arbitrage/fichiers/fenetres/type_partie.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "plateforme/qt/places.h"
#include "tests/plateforme/qt/deux_ecrans.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"

namespace {

using namespace essais_zozodurad;
using essais_zozodurad::Touche;  // not the program's own


// The desktop as the arbiter and the players see it: the main window on the first screen, the
// board on the second.
void CaptureBureau(QWidget* principale, const QString& nom) {
    QCoreApplication::processEvents();
    QPixmap bureau(3200, 1080);
    bureau.fill(Qt::darkGray);
    QPainter g(&bureau);
    g.drawPixmap(principale->geometry().topLeft(), principale->grab());
    if (essais_qt::FenetreOuverte<TTableau>() != nullptr) g.drawPixmap(essais_qt::FenetreOuverte<TTableau>()->geometry().topLeft(), essais_qt::FenetreOuverte<TTableau>()->grab());
    g.end();
    QDir().mkpath(QStringLiteral(KB_CAPTURES));
    EXPECT_TRUE(bureau.save(QStringLiteral(KB_CAPTURES "/") + nom + QStringLiteral(".png")));
}

class ArbitreTableau : public ::testing::Test {
protected:
    void SetUp() override {
        if (!d.Pret()) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini");
        ASSERT_EQ(l.Demarre(), 0);
        // The test drives the clock: the ten-second auto-save must not save (and clear the
        // "modified" mark) in the middle of a slow run.
        l.Fenetre().AutoSave().stop();
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        l.Fenetre().setGeometry(40, 40, 1100, 720);
        l.Fenetre().show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        if (d.Pret() && l.programme.fenetre) l.Fenetre().HoteDuTableau().MTabCacheClick();
    }
    QAction* Action(const char* nom) {
        auto* a = l.Fenetre().findChild<QAction*>(QString::fromUtf8(nom));
        EXPECT_NE(a, nullptr) << nom;
        return a;
    }
    std::string ParametresSurDisque() {
        SessionArbitrage& s = l.Session();
        std::ifstream f(s.Fichiers().Absolu(s.Fichiers().cheminParametres), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // The offsets where two images of the parameter file differ.
    static std::vector<size_t> Differences(const std::string& a, const std::string& b) {
        std::vector<size_t> d;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) d.push_back(i);
        return d;
    }

    struct Ecrans {
        Ecrans() { essais_qt::DeuxEcransHorsEcran(); }  // before the application
    } ecrans;
    DossierProgramme d;
    essais_qt::MessagesEnregistres messages;
    essais_qt::SonsEnregistres sons;
    Lancement l{d, false};
};

TEST(SuiteDuTirage, ParModeDuChrono) {
    const std::pair<int, SuiteTirage> cas[] = {{0, SuiteTirage::Rien}, {1, SuiteTirage::Aide}, {2, SuiteTirage::Chrono},
                                               {3, SuiteTirage::Rien}, {4, SuiteTirage::Aide}, {6, SuiteTirage::Aide}};
    for (auto [mode, suite] : cas) EXPECT_EQ(SuiteDuTirage(uint8_t(mode)), suite) << mode;
}

TEST_F(ArbitreTableau, LeTableauSuitLeTirageLeChronoEtLeCoup) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    s.ChoisitHorlogeTirage([] { return int64_t(4242); });
    AccesSession::ParametresDe(s).FixeTableauChrono(2);  // the chronometer starts at each draw

    // The menu shows on a desktop of two screens; the board opens full screen on the other one.
    EXPECT_TRUE(Action("MTableauAction")->isVisible());
    EXPECT_FALSE(Action("MTabCache")->isEnabled());
    Action("MTabAffiche")->trigger();
    ASSERT_NE(essais_qt::FenetreOuverte<TTableau>(), nullptr);
    EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>()->geometry(), QRect(1280, 0, 1920, 1080));
    EXPECT_FALSE(Action("MTabAffiche")->isEnabled());
    EXPECT_TRUE(Action("MTabCache")->isEnabled());
    Capture(essais_qt::FenetreOuverte<TTableau>(), "arbitre_tableau_0_ouvert");

    std::string rack;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
        Controle<QPushButton>(w, "BTirAuto")->click();
        Controle<QPushButton>(w, "BValideTire")->click();
        // The draw is on the board and its chronometer runs before the move-choice window.
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
            rack = s.PartieEnCours().coups[0].tirage;
            EXPECT_TRUE(essais_qt::FenetreOuverte<TTableau>()->imChevalet->isVisible());
            EXPECT_TRUE(f.Annexes().Krono()->chrono.EnMarche());
            EXPECT_TRUE(essais_qt::FenetreOuverte<TTableau>()->PanChrono->isVisible());
            f.Annexes().Krono()->TChronoTimer();
            f.Annexes().Krono()->TChronoTimer();
            EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>()->TextTemps->text(), QStringLiteral("0:02"));
            Capture(essais_qt::FenetreOuverte<TTableau>(), "arbitre_tableau_1_tirage");
            CaptureBureau(&f, "arbitre_tableau_1_bureau");
            Controle<QListWidget>(c, "ListTop")->setCurrentRow(0);
            Controle<QPushButton>(c, "BJoue")->click();
        });
    });
    f.Coups().TirLettreClick();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(s.PartieEnCours().coupCourant, 1);
    EXPECT_FALSE(rack.empty());
    // The move played: its frame round the word on the board.
    const Solution& joue = s.PartieEnCours().coups[0].solution;
    const tableau::Rect cadre = tableau::RectCadre(f.HoteDuTableau().Tableau().Disposition(), joue);
    EXPECT_TRUE(essais_qt::FenetreOuverte<TTableau>()->RectSelect->isVisible());
    EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>()->RectSelect->geometry(), QRect(cadre.gauche, cadre.haut, cadre.Largeur(), cadre.Hauteur()));
    CaptureBureau(&f, "arbitre_tableau_2_bureau");

    // The end of the game: the list of the moves; a click frames the move on the main board,
    // another button opens its definitions.
    AccesSession::PartieDe(s).finPartie = 1;
    f.HoteDuTableau().Tableau().AfficheFinPartieTableau();
    ASSERT_TRUE(essais_qt::FenetreOuverte<TTableau>()->PanPartie->isVisible());
    QListWidget* liste = essais_qt::FenetreOuverte<TTableau>()->ListPartie;
    ASSERT_EQ(liste->count(), 2);
    EXPECT_FALSE(f.Annexes().Krono()->chrono.EnMarche());  // the end stops the chronometer
    f.Plateau()->Surcouche()->hide();
    Q_EMIT liste->itemClicked(liste->item(0));
    EXPECT_TRUE(f.Plateau()->Surcouche()->isVisible());
    Q_EMIT liste->customContextMenuRequested(liste->visualItemRect(liste->item(0)).center());
    EXPECT_TRUE(f.Annexes().Def()->isVisible());
    f.Annexes().Def()->hide();
    Capture(essais_qt::FenetreOuverte<TTableau>(), "arbitre_tableau_3_fin");

    // Hidden: the menu offers it again.
    Action("MTabCache")->trigger();
    EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>(), nullptr);
    EXPECT_TRUE(Action("MTabAffiche")->isEnabled());
}

TEST_F(ArbitreTableau, SansTopAutomatiqueLeCoupAttendLaReponse) {
    SessionArbitrage& s = l.Session();
    AccesSession::ParametresDe(s).FixeTableauTopAuto(0);
    Action("MTabAffiche")->trigger();
    ASSERT_TRUE(l.Fenetre().HoteDuTableau().Affiche());
    ASSERT_TRUE(TireUnCoup(s));
    s.FinTirage();
    ASSERT_FALSE(s.ChercheCoup());
    messages.reponses = {QMessageBox::No};
    EXPECT_FALSE(s.JoueLigne(0));
    EXPECT_EQ(s.PartieEnCours().coupCourant, 0);
    ASSERT_FALSE(messages.demandes.empty());
    EXPECT_EQ(messages.demandes.back().titre, QStringLiteral("Affichage du top sur le tableau"));
    messages.reponses = {QMessageBox::Yes};
    EXPECT_TRUE(s.JoueLigne(0));
    EXPECT_EQ(s.PartieEnCours().coupCourant, 1);
}

TEST_F(ArbitreTableau, LesOptionsEcriventLeursOctetsEtRedessinent) {
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    Action("MTabAffiche")->trigger();
    ASSERT_NE(essais_qt::FenetreOuverte<TTableau>(), nullptr);
    ASSERT_TRUE(TireUnCoup(s));
    s.FinTirage();
    ASSERT_FALSE(s.ChercheCoup());
    ASSERT_TRUE(s.JoueLigne(0));
    ASSERT_TRUE(essais_qt::FenetreOuverte<TTableau>()->RectSelect->isVisible());

    // "Options du tableau": the frame off, written at once, the board repainted without it.
    const std::string avant = ParametresSurDisque();
    ASSERT_EQ(avant.size(), 1052u);
    essais_qt::PendantModal([&] {
        ASSERT_NE(essais_qt::FenetreMontree<TOptTab>(), nullptr);
        essais_qt::FenetreMontree<TOptTab>()->CBCadre->setChecked(false);
        EXPECT_FALSE(essais_qt::FenetreOuverte<TTableau>()->RectSelect->isVisible());
        essais_qt::FenetreMontree<TOptTab>()->BFerme->click();
    });
    Action("MOptions")->trigger();
    const std::string apres = ParametresSurDisque();
    // The chronometer mode 1 of the standard file ("both") is stored as 2 + 4 by any change.
    EXPECT_EQ(Differences(avant, apres), (std::vector<size_t>{0x3F7, 0x3FA}));
    EXPECT_EQ(apres[0x3F7], 6);

    // "Environnement": the letter values off; "Ferme" writes the file.
    essais_qt::PendantModal([&] {
        ASSERT_NE(essais_qt::FenetreMontree<TOpt>(), nullptr);
        essais_qt::FenetreMontree<TOpt>()->CBValeur->setChecked(!essais_qt::FenetreMontree<TOpt>()->CBValeur->isChecked());
        essais_qt::FenetreMontree<TOpt>()->BFerme->click();
    });
    Action("MEnvironItem")->trigger();
    EXPECT_EQ(Differences(apres, ParametresSurDisque()), std::vector<size_t>{0x375});
    EXPECT_TRUE(s.Fichiers().partieModifiee);
    Capture(&l.Fenetre(), "arbitre_tableau_options_principale");
}

TEST_F(ArbitreTableau, ChangementDeStyleParLeDialogueDuType) {
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    ASSERT_EQ(s.Parametres().StylePartie(), 0);
    // Refused at the question: nothing opens.
    messages.reponses = {QMessageBox::No};
    Action("ChangeStyleItem")->trigger();
    EXPECT_EQ(s.Parametres().StylePartie(), 0);
    EXPECT_TRUE(messages.demandes.back().texte.startsWith(QString::fromUtf8("C'est possible mais DÉCONSEILLÉ")));
    // Yes, then the joker style in the dialog.
    messages.reponses = {QMessageBox::Yes};
    bool ouvert = false;
    essais_qt::PendantModal([&] {
        ASSERT_NE(essais_qt::FenetreMontree<TTPartie>(), nullptr);
        ouvert = true;
        essais_qt::FenetreMontree<TTPartie>()->RBJoker->click();
        essais_qt::FenetreMontree<TTPartie>()->BFType->click();
    });
    Action("ChangeStyleItem")->trigger();
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(s.Parametres().StylePartie(), 1);
    EXPECT_EQ(s.PartieEnCours().regles.partieJoker, 1);
    EXPECT_EQ(s.Parametres().PartieJoker(), 1);
    EXPECT_EQ(ParametresSurDisque()[0x11], 1);  // the parameter file written
}

// The original style chosen for a running game opens "Règles spéciales" as a new game does: the
// joker chosen there reaches the game, the block the parameters.
TEST_F(ArbitreTableau, ChangementDeStyleOriginalOuvreLesReglesSpeciales) {
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    ASSERT_TRUE(JoueUnCoup(s));
    ASSERT_EQ(s.PartieEnCours().regles.partieJoker, 0);
    messages.reponses = {QMessageBox::Yes, QMessageBox::Ok};  // the warning, then "Continuer en partie ORIGINALE."
    std::vector<QString> vues;
    QuandOuverte([] { return static_cast<QWidget*>(essais_qt::FenetreMontree<TTPartie>()); }, [&](QWidget* w) {
        vues.push_back(w->objectName());
        QuandOuverte([] { return static_cast<QWidget*>(essais_qt::FenetreMontree<TOriginale>()); }, [&](QWidget* o) {
            vues.push_back(o->objectName());
            essais_qt::FenetreMontree<TOriginale>()->RBJoker->click();
            essais_qt::FenetreMontree<TOriginale>()->BValide->click();
        });
        essais_qt::FenetreMontree<TTPartie>()->RBOrig->click();
        essais_qt::FenetreMontree<TTPartie>()->BFType->click();
    });
    Action("ChangeStyleItem")->trigger();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(vues, (std::vector<QString>{"TPartie", "Originale"}));
    EXPECT_EQ(messages.demandes.back().texte.left(33), QString::fromUtf8("   Continuer en partie ORIGINALE."));
    EXPECT_EQ(s.Parametres().StylePartie(), 2);
    EXPECT_EQ(s.PartieEnCours().regles.style, StylePartie::SeptSurHuit);
    EXPECT_EQ(s.Parametres().SpecialJoker(), 1);
    EXPECT_EQ(s.Parametres().TailleTirage(), s.Parametres().SpecialTailleTirage());
    EXPECT_EQ(s.PartieEnCours().regles.partieJoker, 1);
    EXPECT_EQ(ParametresSurDisque()[0x350], 1);  // the parameter file written
}

TEST_F(ArbitreTableau, NouvellePartieAbandonneeRendLEcran) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    const std::string chemin = l.Session().Fichiers().cheminPartie;
    // A game in progress asks first; Cancel stops there.
    ASSERT_TRUE(JoueUnCoup(l.Session()));
    messages.reponses = {QMessageBox::Cancel};
    Action("NewPartieItem")->trigger();
    EXPECT_EQ(messages.demandes.back().titre, QStringLiteral("Nouvelle partie"));
    EXPECT_EQ(l.Session().PartieEnCours().coupCourant, 1);
    messages.reponses = {QMessageBox::Ok};
    l.Session().Regles()->SelectionneCellule(1, 0);
    ASSERT_EQ(l.Session().Regles()->tableCourante, 1);
    essais_qt::PendantModal([&] {
        ASSERT_NE(essais_qt::FenetreMontree<TTPartie>(), nullptr);
        EXPECT_FALSE(f.Plateau()->isVisible());  // the arbitration screen is hidden meanwhile
        // The sheet back on its first table and move, the board's frame put away.
        EXPECT_EQ(l.Session().Regles()->tableCourante, 0);
        EXPECT_FALSE(f.Plateau()->Surcouche()->isVisible());
        essais_qt::FenetreMontree<TTPartie>()->BFAbandon->click();
    });
    Action("NewPartieItem")->trigger();
    EXPECT_TRUE(f.Plateau()->isVisible());
    EXPECT_EQ(l.Session().Fichiers().cheminPartie, chemin);
    EXPECT_EQ(l.Session().PartieEnCours().coupCourant, 1);
}

TEST_F(ArbitreTableau, LesFenetresDetacheesRestentHorsDuTableau) {
    TArbitre& f = l.Fenetre();
    TKrono* krono = f.Annexes().Krono();
    krono->show();
    krono->move(300, 300);
    QCoreApplication::processEvents();
    const QPoint place = krono->pos();
    Action("MTabAffiche")->trigger();
    ASSERT_TRUE(f.HoteDuTableau().Affiche());

    // Registered by showing, nothing else: the chronometer and a window made later.
    QDialog tardive(&f);
    tardive.setGeometry(200, 200, 240, 160);
    tardive.show();
    QCoreApplication::processEvents();
    const QPoint placeTardive = tardive.pos();
    for (QWidget* w : {static_cast<QWidget*>(krono), static_cast<QWidget*>(&tardive)}) {
        w->move(1500, 200);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(krono->pos(), place);
    EXPECT_EQ(tardive.pos(), placeTardive);
    // Moves that stay on the main screen go through.
    krono->move(500, 320);
    QCoreApplication::processEvents();
    EXPECT_EQ(krono->pos(), QPoint(500, 320));
    // The board hidden, the rule lets go.
    Action("MTabCache")->trigger();
    tardive.move(1500, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(tardive.pos(), QPoint(1500, 200));
}

// The extensions window and the online help may be dragged onto the board's screen; the
// overview and the chronometer keep off it.
TEST_F(ArbitreTableau, LesProlongementsEtLAidePeuventAllerSurLeTableau) {
    TArbitre& f = l.Fenetre();
    Action("MTabAffiche")->trigger();
    ASSERT_TRUE(f.HoteDuTableau().Affiche());
    THelp aide(&f, "");
    const struct {
        QWidget* fenetre;
        bool permise;
    } cas[] = {{f.Annexes().Prol(), true}, {&aide, true}, {f.Annexes().Party(), false}, {f.Annexes().Krono(), false}};
    for (const auto& c : cas) {
        c.fenetre->show();
        c.fenetre->move(300, 200);
        QCoreApplication::processEvents();
        const QPoint avant = c.fenetre->pos();
        c.fenetre->move(1500, 200);
        QCoreApplication::processEvents();
        EXPECT_EQ(c.fenetre->pos(), c.permise ? QPoint(1500, 200) : avant) << c.fenetre->objectName().toStdString();
        c.fenetre->hide();
    }
}

// A new club game: the type dialog, the file name, the registration; the board is emptied.
TEST_F(ArbitreTableau, NouvellePartieDeClubVideLeTableau) {
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    AccesSession::ParametresDe(s).FixeNomArbitre("Arbitre");  // known: no identification before the registration
    Action("MTabAffiche")->trigger();
    ASSERT_TRUE(JoueUnCoup(s));
    AccesSession::PartieDe(s).finPartie = 1;  // over: no question first
    ASSERT_TRUE(essais_qt::FenetreOuverte<TTableau>()->RectSelect->isVisible());
    std::vector<QString> vues;
    auto suivante = [&](auto&& self) -> void {
        QuandOuverte([] { return QApplication::activeModalWidget(); }, [&, self](QWidget* w) {
            vues.push_back(w->inherits("QFileDialog") ? QStringLiteral("QFileDialog") : w->objectName());
            if (w == essais_qt::FenetreMontree<TTPartie>()) {
                essais_qt::FenetreMontree<TTPartie>()->BFType->click();
                self(self);
            } else if (auto* dlg = qobject_cast<QFileDialog*>(w)) {
                dlg->selectFile(QString::fromStdString(d / "Parties/Nouvelle"));
                static_cast<QDialog*>(dlg)->accept();
                self(self);
            } else if (w->objectName() == QStringLiteral("TSaisie")) {
                // Wide enough for its whole title in a window manager's title bar.
                EXPECT_GE(w->width(), plateforme::qt::LargeurPourTitre(w));
                static_cast<QDialog*>(w)->accept();  // the style of the names' entry
                self(self);
            } else {
                static_cast<QDialog*>(w)->reject();  // the registration form
            }
        });
    };
    suivante(suivante);
    messages.reponses = {QMessageBox::Ok, QMessageBox::No};  // confirmed; no name import
    Action("NewPartieItem")->trigger();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(vues, (std::vector<QString>{"TPartie", "QFileDialog", "TSaisie", "SaisiT"}));
    EXPECT_EQ(s.Fichiers().cheminPartie, d / "Parties/Nouvelle.CLP");
    EXPECT_TRUE(fs::exists(d / "Parties/Nouvelle.CLP"));
    EXPECT_EQ(s.PartieEnCours().coupCourant, 0);
    EXPECT_EQ(s.PartieEnCours().finPartie, 0);
    EXPECT_FALSE(essais_qt::FenetreOuverte<TTableau>()->RectSelect->isVisible());
    EXPECT_TRUE(l.Fenetre().Plateau()->isVisible());
}

// The ranking window is kept off the board's screen like every other window, with no code of
// its own.
TEST_F(ArbitreTableau, LeClassementResteHorsDuTableau) {
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    ASSERT_TRUE(JoueUnCoup(s));
    Action("MTabAffiche")->trigger();
    QString nom;
    QPoint avant, apres;
    essais_qt::PendantModal([&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        nom = w->objectName();
        avant = w->pos();
        w->move(1700, 150);
        QCoreApplication::processEvents();
        apres = w->pos();
        static_cast<QDialog*>(w)->reject();
    });
    Action("ClassActItem")->trigger();
    EXPECT_EQ(nom, QStringLiteral("Classemt"));
    EXPECT_EQ(apres, avant);
}

// The print title: asked only while the print set-up wants a typed title; kept for the run.
TEST_F(ArbitreTableau, TitreDeLImpression) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    AccesSession::ParametresDe(f.Session()).FixeTitreSaisi(0);
    EXPECT_FALSE(f.Options().DemandeTitreImpression());
    AccesSession::ParametresDe(f.Session()).FixeTitreSaisi(1);
    essais_qt::PendantModal([] {
        ASSERT_NE(essais_qt::FenetreOuverte<TSTitre>(), nullptr);
        essais_qt::FenetreOuverte<TSTitre>()->EdiTitre->setText(QStringLiteral("Finale régionale"));
        essais_qt::FenetreOuverte<TSTitre>()->BValide->click();
    });
    EXPECT_TRUE(f.Options().DemandeTitreImpression());
    EXPECT_EQ(f.Options().TitreImpression(), plateforme::qt::VersCp1252(QStringLiteral("Finale régionale")));
}

// The close of the main window closes the board too (else its window would keep the program
// running).
TEST_F(ArbitreTableau, LaFermetureFermeLeTableau) {
    Action("MTabAffiche")->trigger();
    ASSERT_NE(essais_qt::FenetreOuverte<TTableau>(), nullptr);
    messages.reponses = {QMessageBox::Ok};  // "Quitter ?"
    EXPECT_TRUE(l.Fenetre().close());
    EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>(), nullptr);
    EXPECT_FALSE(l.Fenetre().HoteDuTableau().Affiche());
}

// A modification of an earlier move given up: the board shows the game at the current move.
TEST_F(ArbitreTableau, ModificationAbandonneeRedessineLeTableau) {
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    Action("MTabAffiche")->trigger();
    ASSERT_TRUE(JoueUnCoup(s));
    const Solution& joue = s.PartieEnCours().coups[0].solution;
    const tableau::Disposition& dispo = l.Fenetre().HoteDuTableau().Tableau().Disposition();
    const tableau::Point p = tableau::PositionCase(dispo, joue.ligne, joue.colonne);
    auto pixel = [&] { return essais_qt::FenetreOuverte<TTableau>()->imTableau->image.toImage().pixel(p.x + dispo.S / 2, p.y + dispo.S / 4); };
    const QRgb tuile = pixel();
    l.Fenetre().HoteDuTableau().Tableau().EffaceTableau();
    ASSERT_NE(pixel(), tuile);
    essais_qt::PendantModal([] {
        ASSERT_NE(essais_qt::FenetreMontree<TModif>(), nullptr);
        essais_qt::FenetreMontree<TModif>()->BFermeClick();
    });
    Action("ModifMot")->trigger();
    EXPECT_EQ(pixel(), tuile);
}

// "Ferme" or Escape in the modification of an earlier move: the board as the players saw it, the
// last word framed and its coordinates in red.
TEST_F(ArbitreTableau, ModificationFermeeGardeLeCadreDuDernierMot) {
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    Action("MTabAffiche")->trigger();
    ASSERT_TRUE(JoueUnCoup(s));
    l.Fenetre().Menus().MajMenus();
    TTableau* t = essais_qt::FenetreOuverte<TTableau>();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->RectSelect->isVisible());
    const QRect cadre = t->RectSelect->geometry();
    const QImage avant = t->imTableau->image.toImage();
    for (const bool echap : {false, true}) {
        SCOPED_TRACE(echap ? "Echap" : "Ferme");
        bool fermee = false;
        QuandOuverte([] { return static_cast<QWidget*>(essais_qt::FenetreMontree<TModif>()); }, [&](QWidget* w) {
            ASSERT_TRUE(Active(w));
            if (echap) Touche(Qt::Key_Escape);
            else Clic(w->findChild<QPushButton*>("BFerme"));
            fermee = true;
        });
        QApplication::setActiveWindow(&l.Fenetre());
        l.Fenetre().DonneClavier();
        Touche(Qt::Key_F5, Qt::ControlModifier);
        ASSERT_TRUE(fermee);
        EXPECT_EQ(s.PartieEnCours().coupCourant, 1);
        EXPECT_TRUE(t->RectSelect->isVisible()) << "le cadre du dernier mot a disparu";
        EXPECT_EQ(t->RectSelect->geometry(), cadre);
        EXPECT_TRUE(t->imTableau->image.toImage() == avant) << "le tableau n'est plus celui que voyaient les joueurs";
    }
}

// An earlier move modified and played again (Ctrl+F5 on its word, Ctrl+F4 on its rack, the top
// shown at the question): the board shows the move as after any other, its word framed and its
// coordinates in red, the very picture of the board shown afresh at that move.
TEST_F(ArbitreTableau, CoupModifieRejoueGardeLeCadreDuDernierMot) {
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    ASSERT_TRUE(JoueUnCoup(s));
    AccesSession::ParametresDe(s).FixeTableauTopAuto(0);  // the question before the top
    AccesSession::ParametresDe(s).FixeTableauChrono(0);   // no announcement help after the draw
    Action("MTabAffiche")->trigger();
    for (const Qt::Key touche : {Qt::Key_F5, Qt::Key_F4}) {
        SCOPED_TRACE(touche == Qt::Key_F5 ? "Ctrl+F5" : "Ctrl+F4");
        l.Fenetre().Menus().MajMenus();
        bool choix = false;
        QuandOuverte([] { return static_cast<QWidget*>(essais_qt::FenetreMontree<TModif>()); }, [&](QWidget* w) {
            ASSERT_TRUE(Active(w));
            if (touche == Qt::Key_F4) {
                TirageAutomatiqueEtTop(choix);  // a new rack drawn, then its top
            } else {
                QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&choix](QWidget* c) {
                    ASSERT_TRUE(Active(c));
                    choix = true;
                    Touche(Qt::Key_Return);  // the top
                });
            }
            Clic(w->findChild<QPushButton*>("BValide"));  // "Modifie le ... n° 1"
        });
        messages.reponses = {QMessageBox::Yes};  // "Affichage du top sur le tableau"
        QApplication::setActiveWindow(&l.Fenetre());
        l.Fenetre().DonneClavier();
        Touche(touche, Qt::ControlModifier);
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(choix);
        ASSERT_EQ(s.PartieEnCours().coupCourant, 1);
        ASSERT_FALSE(messages.demandes.empty());
        EXPECT_EQ(messages.demandes.back().titre, QStringLiteral("Affichage du top sur le tableau"));
        TTableau* t = essais_qt::FenetreOuverte<TTableau>();
        ASSERT_NE(t, nullptr);
        const bool cadre = t->RectSelect->isVisible();
        const QRect place = t->RectSelect->geometry();
        const QImage vu = t->imTableau->image.toImage();
        // The board hidden and shown again: painted from the game as it stands.
        Action("MTabCache")->trigger();
        Action("MTabAffiche")->trigger();
        t = essais_qt::FenetreOuverte<TTableau>();
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->RectSelect->isVisible());
        EXPECT_TRUE(cadre) << "le cadre du dernier mot a disparu";
        EXPECT_EQ(place, t->RectSelect->geometry());
        EXPECT_TRUE(vu == t->imTableau->image.toImage()) << "les coordonnées du mot joué ne sont plus en rouge";
    }
}

// The next game of a TRAP with the tables seated by the ranking: the players are kept, best
// first, and the game is the series' second.
TEST_F(ArbitreTableau, PartieSuivanteDuTrapPlaceLesTablesDApresLeClassement) {
    essais_qt::GardeModale garde;
    SessionArbitrage& s = l.Session();
    Partie& p = AccesSession::PartieDe(s);
    AccesSession::ParametresDe(s).FixeNomArbitre("Arbitre");
    ASSERT_TRUE(JoueUnCoup(s));  // a game of the series counts once played
    AccesSession::ParametresDe(s).FixeTypePartie(4);
    p.regles.type = TypePartie::Trap;
    p.regles.numeroPartieSerie = p.regles.nbPartiesSerie = 1;
    p.finPartie = 1;
    ASSERT_EQ(p.nbTables, 3);
    const int totaux[] = {100, 300, 200};
    for (int t = 0; t < 3; ++t) {
        p.tables[t].totalSerie = totaux[t];
        p.clesJoueur1[t] = t + 1;  // registered players
    }
    s.Fichiers().cheminPartie = d / "Parties/Serie (N°1).TRP";
    s.Fichiers().NommeFichierPartie();
    ASSERT_TRUE(s.Fichiers().SauvePartie());
    std::vector<QString> vues;
    auto suivante = [&](auto&& self) -> void {
        QuandOuverte([] { return QApplication::activeModalWidget(); }, [&, self](QWidget* w) {
            vues.push_back(w->objectName());
            if (w == essais_qt::FenetreMontree<TTPartie>()) {
                EXPECT_TRUE(essais_qt::FenetreMontree<TTPartie>()->RBSuivante->isChecked());
                essais_qt::FenetreMontree<TTPartie>()->RBTabClass->click();
                essais_qt::FenetreMontree<TTPartie>()->BFType->click();
                self(self);
            } else if (w->objectName() == QStringLiteral("TSaisie")) {
                static_cast<QDialog*>(w)->accept();
                self(self);
            } else {
                static_cast<QDialog*>(w)->reject();
            }
        });
    };
    suivante(suivante);
    Action("NewPartieItem")->trigger();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(vues.front(), QStringLiteral("TPartie"));
    EXPECT_EQ(std::count(vues.begin(), vues.end(), QStringLiteral("SaveDialogParties")), 0);  // no name asked
    EXPECT_EQ(p.regles.numeroPartieSerie, 2);
    EXPECT_NE(s.Fichiers().cheminPartie.find("(N°2)"), std::string::npos);
    ASSERT_EQ(p.nbTables, 3);
    EXPECT_STREQ(p.tables[0].nom, "Joueur 2");
    EXPECT_STREQ(p.tables[1].nom, "Joueur 3");
    EXPECT_STREQ(p.tables[2].nom, "Joueur 1");
}

// With the draw help on, a kept draw opens the announcement help; its close starts the
// chronometer.
TEST_F(ArbitreTableau, LAideDuTirageLanceLeChrono) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    AccesSession::ParametresDe(s).FixeTableauChrono(6);
    Action("MTabAffiche")->trigger();
    ASSERT_TRUE(TireUnCoup(s));
    QString vue;
    essais_qt::PendantModal([&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        vue = w->objectName();
        EXPECT_FALSE(f.Annexes().Krono()->chrono.EnMarche());
        w->close();
    });
    f.HoteDuTableau().ApresTirage();
    EXPECT_EQ(vue, QStringLiteral("AideTableau"));
    EXPECT_TRUE(f.Annexes().Krono()->chrono.EnMarche());
    EXPECT_TRUE(essais_qt::FenetreOuverte<TTableau>()->PanChrono->isVisible());
    f.Annexes().Krono()->BasculeChrono();
}

}  // namespace
