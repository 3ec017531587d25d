// The arbiter's secondary windows on a real X display under a window manager (Xvfb and openbox):
// where they stand and what they cover, what the splash says while the word list loads, the screen
// after a window that showed another move closes, the sheet's labels, the menus reached by their
// keys with the real questions answered, and the main window with large fonts. Screenshots go to
// the build folder.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "arbitrage/session/fenetres/apercu_partie.h"
#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/prolongements.h"
#include "arbitrage/session/fenetres/reglages_chrono.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/listes.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "plateforme/qt/dialogues_entiers.h"
#include "plateforme/qt/police_suite.h"
#include "tests/outils/graphe_essais.h"
#include "tests/plateforme/qt/fenetre_posee.h"
#include "tests/plateforme/qt/textes_coupes.h"

namespace {

using namespace essais_zozodurad;
using essais_zozodurad::Touche;  // not the program's own

// Waits with the event loop turning, `ms` at most on the wall clock.
bool Attends(const std::function<bool()>& condition, int ms) { return QTest::qWaitFor(condition, ms); }

// The window manager has placed the window: shown, framed, where the program asked, as the X
// server holds it; the test fails when it never is.
void Pose(QWidget* w) { EXPECT_TRUE(essais_qt::AttendsPosee(*w)); }

void CaptureEcran(QWidget* w, const QString& nom) {
    // The display server repaints what a closed window uncovered.
    QTest::qWait(300);
    QDir().mkpath(QStringLiteral(KB_CAPTURES));
    const QPixmap ecran = w->screen()->grabWindow(0);
    ASSERT_FALSE(ecran.isNull());
    EXPECT_TRUE(ecran.save(QStringLiteral(KB_CAPTURES) + "/" + nom + ".png"));
}

QRect SurLEcran(QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The definitions opened from the game overview (F9, a right click on a move) stand at the foot of
// the main window, at most 800 pixels wide, and leave the overview's buttons in sight.
TEST(EcranReelFenetres, LesDefinitionsLaissentVoirLesBoutonsDeLApercu) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TArbitre& f = l.Fenetre();
    f.AutoSave().stop();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, 30000));
    Pose(&f);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(JoueUnCoup(l.Session()));
    f.Affichage().RedessineAuCoup(l.Session().PartieEnCours().coupAffiche);
    ASSERT_TRUE(Active(&f));
    TDef* def = f.Annexes().Def();
    bool vu = false;
    QuandOuverte([&] { return static_cast<QWidget*>(f.Annexes().Party()); }, [&](QWidget* p) {
        vu = true;
        Pose(p);
        auto* liste = Controle<QListWidget>(p, "ListPartie");
        QTest::mouseClick(liste->viewport(), Qt::RightButton, Qt::NoModifier,
                          liste->visualItemRect(liste->item(0)).center());
        ASSERT_TRUE(Attends([&] { return def->isVisible(); }, 30000));
        Pose(def);
        ASSERT_TRUE(essais_qt::XTraite(*def));  // its place and size as the program leaves them
        EXPECT_LE(def->frameGeometry().width(), 800);
        EXPECT_EQ(essais_qt::TextesCoupes(def), QStringList());
        const QRect definitions = def->frameGeometry();
        for (const char* nom : {"BImprimer", "BEnregistrer", "BFermer"}) {
            QWidget* b = Controle<QWidget>(p, nom);
            EXPECT_FALSE(definitions.intersects(SurLEcran(b))) << nom;
        }
        EXPECT_TRUE(p->frameGeometry().bottom() < definitions.top());
        CaptureEcran(&f, "definitions_sous_apercu");
        // Its "Fermer" closes the definitions; the overview's closes the overview.
        Clic(def->bFermeDef);
        ASSERT_TRUE(Attends([&] { return !def->isVisible(); }, 30000));
        Clic(Controle<QPushButton>(p, "BFermer"));
    });
    QTest::keyClick(&f, Qt::Key_F9);
    EXPECT_TRUE(vu);
    EXPECT_FALSE(f.Annexes().Party()->isVisible());
}

// A game of three moves played, the fourth drawn: the program on screen, placed by the window
// manager, with the keys.
class TroisCoups : public ::testing::Test {
protected:
    void SetUp() override {
        SANS_DONNEES_PASSE(d);
        ASSERT_EQ(l.Demarre(), 0);
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        f().AutoSave().stop();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f(), 30000));
        Pose(&f());
        s().ChoisitHorlogeTirage([] { return int64_t(4242); });
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(JoueUnCoup(s()));
        ASSERT_TRUE(TireUnCoup(s()));
        s().FinTirage();
        f().Affichage().RedessineAuCoup(s().PartieEnCours().coupAffiche);
        ASSERT_TRUE(Active(&f()));
    }
    TArbitre& f() { return l.Fenetre(); }
    SessionArbitrage& s() { return l.Session(); }
    // The board, the ruler, the list and the decision captions are those of the move the sheet
    // shows.
    void UnSeulCoup() {
        const int n = s().PartieEnCours().coupAffiche;
        EXPECT_EQ(f().FeuilleScores()->currentRow(), n + 1);
        EXPECT_EQ(f().Plateau()->CoupAffiche(), n);
        const LignesListe attendu = LignesListeSolutions(s().SolutionsDuCoup(n), s().NbPlacements(n),
                                                         s().PartieEnCours().coups[n].indexChoisi);
        auto* liste = Controle<QListWidget>(&f(), "ArbList");
        ASSERT_GT(liste->count(), 0);
        EXPECT_EQ(plateforme::qt::VersCp1252(liste->item(0)->text()), attendu.lignes[0]);
        const Reglette attendue = RegletteDuCoup(s().PartieEnCours(), n, 20);
        const Reglette& vue = f().Reglette()->Vue();
        ASSERT_EQ(vue.lettres.size(), attendue.lettres.size());
        for (size_t i = 0; i < vue.lettres.size(); ++i) EXPECT_EQ(vue.lettres[i].indexLettre, attendue.lettres[i].indexLettre);
        const QString top = Controle<QPushButton>(&f(), "SBATop")->text().remove('&');
        EXPECT_EQ(top, QString::fromStdString("Top=" + std::to_string(s().PartieEnCours().coups[n].solution.score))) << top.toStdString();
    }
    DossierProgramme d;
    Lancement l{d, false};
};

// The choice of the fourth move closed without playing: the screen stays on the move the sheet
// shows (the list and the ruler of the fourth move came with the sheet, "Top=" and the frame of the
// third). The list of a typed word's placements draws the top's lines in red.
TEST_F(TroisCoups, LeChoixFermeSansJouerLaisseUnSeulCoup) {
    bool vu = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
        vu = true;
        Pose(c);
        ASSERT_TRUE(Active(c));
        auto* liste = Controle<QListWidget>(c, "ListTop");
        ASSERT_EQ(Focus(), liste);
        // The word of the move's top, typed in the word panel: its placements, the first in red.
        const Solution* top = s().SolutionDeLigne(0);
        ASSERT_NE(top, nullptr);
        Touche(Qt::Key_E);
        for (const char* x = top->mot; *x != 0; ++x) QTest::keyClick(Focus(), char(std::toupper(*x)));
        if (Controle<QComboBox>(c, "BoxSaisie")->currentText() != "") Touche(Qt::Key_Return);
        ASSERT_GT(liste->count(), 0);
        const QVariantList aspect = liste->item(0)->data(kRoleAspect).toList();
        EXPECT_TRUE(aspect.value(3).toBool()) << liste->item(0)->text().toStdString();
        CaptureEcran(c, "choix_mot_saisi");
        // Back to the move's list, then "Fermer" without playing.
        Touche(Qt::Key_Return);
        ASSERT_EQ(Focus(), liste);
        Touche(Qt::Key_F);
    });
    Touche(Qt::Key_F5);
    ASSERT_TRUE(vu);
    ASSERT_EQ(s().PartieEnCours().coups[3].joue, 0);
    UnSeulCoup();
    CaptureEcran(&f(), "choix_ferme_sans_jouer");
}

// The cumulative grid opened and closed: the two position labels stand again at the sheet's
// current cell; during the new-game dialogs the arbitration screen and its labels are away.
// The sheet writes its words with their accents.
TEST_F(TroisCoups, LesReperesSuiventLaFeuille) {
    zozodurad::Feuille* feuille = f().FeuilleScores();
    EXPECT_EQ(feuille->MotAffiche("ETE"), "\xC9T\xC9");
    QTest::keyClick(feuille, Qt::Key_Up);  // the sheet on the third move
    auto* numTable = f().findChild<QLabel*>("StaticNumTable");
    auto* numCoup = f().findChild<QLabel*>("StaticNumCoup");
    ASSERT_NE(numTable, nullptr);
    // What differs between the labels' places and the sheet's current cell; empty once they
    // stand there. Waited for, five seconds at most, then said.
    auto ecarts = [&] {
        const QModelIndex i = feuille->currentIndex();
        const QRect cellule(feuille->viewport()->mapToGlobal(feuille->visualRect(i).topLeft()), feuille->visualRect(i).size());
        QString e;
        if (!numTable->isVisible()) e += " numéro de table caché;";
        if (numTable->mapToGlobal(QPoint(0, 0)).x() != cellule.left())
            e += QString(" table en x=%1, cellule en x=%2;").arg(numTable->mapToGlobal(QPoint(0, 0)).x()).arg(cellule.left());
        const int basTable = numTable->mapToGlobal(QPoint(0, numTable->height())).y();
        // Right above the sheet, its frame's line left to the sheet.
        const int hautFeuille = feuille->mapToGlobal(QPoint(0, 0)).y();
        if (basTable != hautFeuille) e += QString(" bas de la table en y=%1, feuille en y=%2;").arg(basTable).arg(hautFeuille);
        const int milieuCoup = numCoup->mapToGlobal(QPoint(0, numCoup->height() / 2)).y();
        if (std::abs(milieuCoup - cellule.center().y()) > 1)
            e += QString(" coup en y=%1, cellule en y=%2;").arg(milieuCoup).arg(cellule.center().y());
        return e;
    };
    auto place = [&] {
        QString e;
        Attends([&] { return (e = ecarts()).isEmpty(); }, 30000);
        EXPECT_EQ(e.toStdString(), "");
    };
    place();
    for (QAction* a : f().findChildren<QAction*>())
        if (a->objectName() == "CumulItem") a->trigger();
    auto* grille = f().findChild<QWidget*>("GrilleCumul");
    ASSERT_TRUE(Attends([&] { return grille->isVisible(); }, 30000));
    CaptureEcran(&f(), "grille_cumuls");
    QTest::keyClick(Focus(), Qt::Key_Escape);
    ASSERT_TRUE(Attends([&] { return !grille->isVisible(); }, 30000));
    place();
    CaptureEcran(&f(), "grille_cumuls_fermee");
    // "Débuter une nouvelle partie" over a game in progress: its question, then the game type.
    bool labelsCaches = false;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        auto* question = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(question, nullptr);
        QuandOuverte([&] {
            QWidget* m = QApplication::activeModalWidget();
            return m != nullptr && qobject_cast<QMessageBox*>(m) == nullptr ? m : nullptr;
        }, [&](QWidget* type) {
            labelsCaches = !numTable->isVisible() && !numCoup->isVisible();
            Pose(type);
            CaptureEcran(type, "nouvelle_partie_type");
            QTest::keyClick(type, Qt::Key_Escape);
        });
        Clic(question->button(QMessageBox::Ok));
    });
    for (QAction* a : f().findChildren<QAction*>())
        if (a->objectName() == "NewPartieItem") a->trigger();
    EXPECT_TRUE(labelsCaches);
    place();
}

// The direct search on a draw (F7) writes the joker letters of its words in fuchsia.
TEST_F(TroisCoups, LaRechercheDirecteMontreLesJokersEnFuchsia) {
    bool vu = false;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        vu = true;
        Pose(w);
        ASSERT_TRUE(Active(w));
        auto* edit = Controle<QComboBox>(w, "SeptEdit");
        ASSERT_EQ(Focus(), edit);
        edit->lineEdit()->selectAll();
        QTest::keyClick(Focus(), Qt::Key_Delete);
        for (char c : std::string("ETAIS?")) QTest::keyClick(Focus(), c);
        QTest::keyClick(Focus(), Qt::Key_Return);
        auto* sec = Controle<QListWidget>(w, "ListSec");
        ASSERT_GT(sec->count(), 1);
        sec->clearSelection();
        sec->setCurrentRow(-1);
        // The list drawn again without its selection: both colours show once it is.
        int fuchsia = 0, marine = 0;
        (void)Attends([&] {
            const QImage image = sec->viewport()->grab().toImage();
            fuchsia = marine = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    fuchsia += c == QColor(Qt::magenta) ? 1 : 0;
                    marine += c == QColor(0x000080) ? 1 : 0;
                }
            return fuchsia > 0 && marine > 0;
        }, 30000);
        EXPECT_GT(fuchsia, 0);
        EXPECT_GT(marine, 0);
        CaptureEcran(w, "recherche_directe_jokers");
        QTest::keyClick(w, Qt::Key_Escape);
    });
    Touche(Qt::Key_F7);
    EXPECT_TRUE(vu);
}

// The splash names the word list's loading, which comes after the main window's first frame, and
// goes once the list is there.
TEST(EcranReelFenetres, LeSplashNommeLeChargementDuDictionnaire) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    struct Legendes : QObject {
        std::vector<QString> textes;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && o->objectName() == "LabSplash") {
                const QString t = static_cast<QLabel*>(o)->text();
                if (!t.isEmpty() && (textes.empty() || textes.back() != t)) textes.push_back(t);
            }
            return false;
        }
    } legendes;
    qApp->installEventFilter(&legendes);
    Lancement l(d, false);
    ASSERT_EQ(fenetres::Demarre(l.programme, d.Chemin(), d.Reglages_(), true), 0);
    ASSERT_TRUE(Attends([&] { return !l.Session().ListeEnAttente() && QApplication::topLevelWidgets().size() > 0; }, 30000));
    const bool parti = Attends([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Splash" && w->isVisible()) return false;
        return true;
    }, 30000);
    ASSERT_TRUE(parti);
    qApp->removeEventFilter(&legendes);
    EXPECT_TRUE(l.Session().GrapheCharge());
    EXPECT_NE(std::find(legendes.textes.begin(), legendes.textes.end(), QStringLiteral("Chargement du dictionnaire")),
              legendes.textes.end());
    EXPECT_EQ(legendes.textes.back(), QStringLiteral("Chargement du dictionnaire"));
}

// The resets of the sheet, reached from the menus by their keys, the real question answered with
// its OK button: "R.A.Z. du COUP" empties the displayed move's points, "R.A.Z. de la TABLE" the
// current table's.
TEST_F(TroisCoups, LesRemisesAZeroParLesMenus) {
    zozodurad::Feuille* feuille = f().FeuilleScores();
    const int coup = s().PartieEnCours().coupAffiche;
    ASSERT_EQ(coup, 2);
    // The current table's points of the third move, typed on the sheet.
    const int top = s().PartieEnCours().coups[coup].solution.score;
    auto tape = [&] {
        feuille->setFocus();
        const int t = s().Regles()->tableCourante;
        for (char c : std::to_string(top)) QTest::keyClick(feuille, c);
        QTest::keyClick(feuille, Qt::Key_Return);
        EXPECT_EQ(s().PartieEnCours().tables[t].points[coup], top);
        return t;
    };
    auto raz = [&](Qt::Key menu, const char* titre) {
        QString question;
        QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
            auto* boite = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(boite, nullptr);
            question = boite->windowTitle() + " | " + boite->text();
            CaptureEcran(w, QString("raz_") + QString::fromUtf8(titre).left(14).replace(' ', '_'));
            Clic(boite->button(QMessageBox::Ok));
        });
        // The menu by its key, as the referee's left hand does, then the item by its key.
        ASSERT_TRUE(Active(&f()));
        QTest::keyClick(Focus(), menu, Qt::AltModifier);
        ASSERT_TRUE(Attends([] { return QApplication::activePopupWidget() != nullptr; }, 30000));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Z);
        Attends([&] { return !question.isEmpty(); }, 30000);
        EXPECT_TRUE(question.startsWith(QString::fromUtf8(titre))) << question.toStdString();
        EXPECT_TRUE(question.endsWith(QString::fromUtf8("R.A.Z. IRRÉVERSIBLE : ÊTES-VOUS SÛR ?"))) << question.toStdString();
    };
    const int t1 = tape();
    raz(Qt::Key_B, "R.A.Z. du COUP n° 3");
    EXPECT_EQ(s().PartieEnCours().tables[t1].points[coup], -1);
    const int t2 = tape();
    QTest::keyClick(feuille, Qt::Key_Left);  // back on that table
    QTest::keyClick(feuille, Qt::Key_Left);
    QTest::keyClick(feuille, Qt::Key_Left);
    const int t = s().Regles()->tableCourante;
    raz(Qt::Key_U, "R.A.Z. de la TABLE n° ");
    for (int m = 0; m <= coup; ++m) EXPECT_EQ(s().PartieEnCours().tables[t].points[m], -1) << m;
    EXPECT_GE(t2, 0);
}

// From the move choice, "Prolonge" and "Benjamins" open the extensions window over it: a click on
// a line frames its word, a right click shows its definitions, "Fermer" closes it and gives the
// choice its keys back.
TEST_F(TroisCoups, LesProlongementsEtBenjaminsDepuisLeChoix) {
    int vus = 0;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
        Pose(c);
        ASSERT_TRUE(Active(c));
        for (Qt::Key k : {Qt::Key_P, Qt::Key_B}) {
            QuandOuverte([&] { return static_cast<QWidget*>(f().Annexes().Prol()); }, [&](QWidget* p) {
                ++vus;
                Pose(p);
                auto* liste = Controle<QListWidget>(p, "ListBenjaminTop");
                EXPECT_FALSE(Controle<QLabel>(p, "TitreBenjamin")->text().isEmpty());
                EXPECT_EQ(essais_qt::TextesCoupes(p), QStringList());
                if (liste->count() > 0 && !liste->item(0)->text().trimmed().isEmpty()) {
                    const QPoint ligne = liste->visualItemRect(liste->item(0)).center();
                    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, ligne);
                    QTest::mouseClick(liste->viewport(), Qt::RightButton, Qt::NoModifier, ligne);
                    Attends([&] { return f().Annexes().Def()->isVisible(); }, 30000);
                }
                CaptureEcran(p, k == Qt::Key_P ? "prolongements" : "benjamins");
                Clic(Controle<QPushButton>(p, "BBenjaminFerme"));
            });
            QTest::keyClick(Focus(), k);
            EXPECT_FALSE(f().Annexes().Prol()->isVisible());
            ASSERT_TRUE(Attends([&] { return QApplication::activeWindow() == c; }, 30000));
        }
        Touche(Qt::Key_F);
    });
    Touche(Qt::Key_F5);
    EXPECT_EQ(vus, 2);
}

// The side windows keep the width made for them (the move choice, the extensions, the overview:
// 362) and, once the definitions that shortened them close, the main window's height, also the
// choice closed before the definitions: it opens at that height next time.
TEST_F(TroisCoups, LesFenetresLateralesGardentLeurLargeurEtReprennentLaHauteur) {
    const int hauteur = std::max(450, f().height());
    int ouvertures = 0;
    int hauteurAvecDefinitions = 0;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
        ++ouvertures;
        Pose(c);
        ASSERT_TRUE(Active(c));
        EXPECT_EQ(c->width(), 362);
        EXPECT_EQ(c->height(), hauteur);
        QuandOuverte([&] { return static_cast<QWidget*>(f().Annexes().Prol()); }, [&](QWidget* p) {
            Pose(p);
            EXPECT_EQ(p->width(), 362);
            Clic(Controle<QPushButton>(p, "BBenjaminFerme"));
        });
        QTest::keyClick(Focus(), Qt::Key_P);
        ASSERT_TRUE(Attends([&] { return QApplication::activeWindow() == c; }, 30000));
        // A right click on the top: its definitions, the choice shortened above them.
        auto* liste = Controle<QListWidget>(c, "ListTop");
        ASSERT_GT(liste->count(), 0);
        QTest::mouseClick(liste->viewport(), Qt::RightButton, Qt::NoModifier, liste->visualItemRect(liste->item(0)).center());
        ASSERT_TRUE(Attends([&] { return f().Annexes().Def()->isVisible(); }, 30000));
        hauteurAvecDefinitions = c->height();
        CaptureEcran(c, "choix_et_definitions");
        Clic(Controle<QPushButton>(c, "BFerme"));  // the choice goes, then the definitions
    });
    Touche(Qt::Key_F5);
    ASSERT_EQ(ouvertures, 1);
    EXPECT_LT(hauteurAvecDefinitions, hauteur);
    EXPECT_FALSE(f().Annexes().Def()->isVisible());
    // Where the choice opens next: the main window's height again.
    EXPECT_EQ(s().ReglagesDuProgramme().choix.hauteur, hauteur);
    EXPECT_EQ(s().ReglagesDuProgramme().choix.largeur, 362);
}

// The words new in the list's last edition (its second graph, here the anagrams of ESARTIN): the
// first move, drawn by typing ESARTIN and played from the choice, lists its solutions in the main
// window, a magenta star before those whose word is new and before no other, in the list's model
// and on the screen's picture.
TEST(EcranReelFenetres, LesMotsNouveauxPortentLEtoile) {
    namespace fs = std::filesystem;
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    const fs::path razuvir = fs::path(d.Chemin()) / "Razuvir";
    const fs::path install = fs::read_symlink(razuvir);
    fs::remove(razuvir);
    fs::create_directory(razuvir);
    for (const auto& e : fs::directory_iterator(install))
        if (e.path().filename() != "Razuvir.021") fs::create_symlink(e.path(), razuvir / e.path().filename());
    const std::set<QString> nouveaux = {"ENTRAIS", "RETSINA", "SATINER", "TANISER", "TARINES", "TRANSIE", "ARSIN"};
    {
        std::vector<std::string> mots;
        for (const QString& m : nouveaux) mots.push_back(m.toStdString());
        const std::vector<uint8_t> g = essais::ConstruitGraphe(mots);
        std::ofstream(razuvir / "Razuvir.021", std::ios::binary).write(reinterpret_cast<const char*>(g.data()), std::streamsize(g.size()));
    }
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TArbitre& f = l.Fenetre();
    f.AutoSave().stop();
    AccesSession::ParametresDe(l.Session()).FixeEtoileNouveauxMots(1);  // "Mots LXD 8 suivis d'une étoile *"
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
    Pose(&f);
    bool joue = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&](QWidget* w) {
        ASSERT_TRUE(Active(w));
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
            ASSERT_TRUE(Active(c));
            Touche(Qt::Key_Return);  // the top played
            joue = true;
        });
        for (char c : std::string("esartin")) QTest::keyClick(Focus(), c);
        Touche(Qt::Key_Return);
        if (Ouverte<TSac>() != nullptr && Active(Ouverte<TSac>())) Touche(Qt::Key_Return);
    });
    Touche(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return joue && Active(&f); }, 30000));
    ASSERT_EQ(l.Session().PartieEnCours().coupCourant, 1);
    auto* liste = Controle<QListWidget>(&f, "ArbList");
    ASSERT_GT(liste->count(), 0);
    liste->scrollToTop();
    ASSERT_TRUE(essais_qt::XTraite(f));  // the list painted at its top on the screen
    const QRect vue(liste->viewport()->mapToGlobal(QPoint(0, 0)), liste->viewport()->size());
    const QImage image = f.screen()->grabWindow(0, vue.x(), vue.y(), vue.width(), vue.height()).toImage();
    ASSERT_FALSE(image.isNull());
    int etoilees = 0, vues = 0;
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem* item = liste->item(i);
        QString mot;
        for (const QString& x : item->text().split(' ', Qt::SkipEmptyParts))
            if (nouveaux.count(x.toUpper()) != 0) mot = x;
        const bool nouveau = !mot.isEmpty();
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_EQ(item->data(kRoleAspectArbitre).toList().value(3, false).toBool(), nouveau);
        etoilees += nouveau ? 1 : 0;
        // On the screen: the star's magenta in the line's first characters (the list runs in
        // columns).
        const QRect r = liste->visualItemRect(item);
        if (r.top() < 0 || r.left() < 0 || r.bottom() >= vue.height() || r.left() + 30 > vue.width()) continue;
        int magenta = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x < r.left() + 30; ++x)
                if (QColor(image.pixel(x, y)) == QColor(Qt::magenta)) ++magenta;
        EXPECT_EQ(magenta > 0, nouveau) << magenta;
        ++vues;
    }
    EXPECT_GT(etoilees, 0) << "aucun mot nouveau parmi les solutions";
    EXPECT_GT(vues, 0);
    CaptureEcran(&f, "mots_nouveaux_etoiles");
}

// The controls of a window that overlap one another or stand out of the window, as they are laid
// out on the display: "name / name" for each pair.
QStringList Chevauchements(QWidget* fenetre) {
    QList<QWidget*> controles;
    for (QWidget* w : fenetre->findChildren<QWidget*>())
        if (w->isVisibleTo(fenetre) && w->width() > 0 &&
            (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr ||
             qobject_cast<QAbstractSpinBox*>(w) != nullptr))
            controles << w;
    QStringList r;
    const QRect dedans(fenetre->mapToGlobal(QPoint(0, 0)), fenetre->size());
    for (int i = 0; i < controles.size(); ++i) {
        const QRect a(controles[i]->mapToGlobal(QPoint(0, 0)), controles[i]->size());
        if (!dedans.contains(a)) r << controles[i]->objectName() + " / " + fenetre->objectName();
        for (int j = i + 1; j < controles.size(); ++j) {
            if (controles[i]->isAncestorOf(controles[j]) || controles[j]->isAncestorOf(controles[i])) continue;
            if (a.intersects(QRect(controles[j]->mapToGlobal(QPoint(0, 0)), controles[j]->size())))
                r << controles[i]->objectName() + "(" + controles[i]->property("text").toString() + ") / " +
                         controles[j]->objectName() + "(" + controles[j]->property("text").toString() + ")";
        }
    }
    return r;
}

// The chronometer at large fonts too (run again on a display of 120 pixels per inch): F11 shows it
// running, its time and its three buttons whole, side by side, inside the window and the window on
// its monitor; its set-up, opened from the menu "Options", the same.
TEST_F(TroisCoups, GrandesPolicesChronometre) {
    plateforme::qt::GardeDialoguesEntiers();  // as the program does at its start
    TKrono* krono = f().Annexes().Krono();
    krono->hide();
    QTest::keyClick(Focus(), Qt::Key_F11);
    ASSERT_TRUE(Attends([krono] { return krono->isVisible(); }, 30000));
    Pose(krono);
    EXPECT_TRUE(krono->chrono.EnMarche());
    EXPECT_EQ(essais_qt::TextesCoupes(krono), QStringList());
    EXPECT_EQ(Chevauchements(krono), QStringList());
    // Its frame as the window system has it, whole on the main window's screen.
    const QRect cadre = krono->windowHandle()->frameGeometry();
    EXPECT_TRUE(f().screen()->availableGeometry().contains(cadre))
        << cadre.x() << "," << cadre.y() << " " << cadre.width() << "x" << cadre.height() << " dans "
        << f().screen()->availableGeometry().width() << "x" << f().screen()->availableGeometry().height();
    // The time's figures inside their label, measured with its font.
    const QFontMetrics m(krono->textKrono->font());
    EXPECT_LE(m.horizontalAdvance(krono->textKrono->text()), krono->textKrono->contentsRect().width());
    EXPECT_LE(m.height(), krono->textKrono->contentsRect().height());
    const bool grandes = !qEnvironmentVariableIsEmpty("KB_GRANDES_POLICES");
    CaptureEcran(krono, grandes ? "chrono_grandes_polices" : "chrono_polices_normales");
    bool vu = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TParChrono>()); }, [&](QWidget* w) {
        vu = true;
        Pose(w);
        EXPECT_EQ(essais_qt::TextesCoupes(w), QStringList());
        EXPECT_EQ(Chevauchements(w), QStringList());
        EXPECT_TRUE(f().screen()->availableGeometry().contains(w->windowHandle()->frameGeometry()));
        CaptureEcran(w, grandes ? "chrono_reglages_grandes_polices" : "chrono_reglages_polices_normales");
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // The menu by its key, then the item by a click.
    ASSERT_TRUE(Active(&f()));
    QTest::keyClick(Focus(), Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(Attends([] { return QApplication::activePopupWidget() != nullptr; }, 30000));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* reglages = f().findChild<QAction*>("ChronoItem");
    ASSERT_NE(reglages, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(reglages).center());
    EXPECT_TRUE(Attends([&vu] { return vu; }, 30000));
}

// Large fonts (a screen of more than 96 pixels per inch; the test is run a second time on a
// display of 120, KB_GRANDES_POLICES set): the sheet takes its smaller font and every text of the main window stays
// whole.
TEST_F(TroisCoups, GrandesPolices) {
    const bool grandes = plateforme::qt::GrandesPolices(&f());
    EXPECT_EQ(grandes, !qEnvironmentVariableIsEmpty("KB_GRANDES_POLICES"));
    zozodurad::Feuille* feuille = f().FeuilleScores();
    EXPECT_EQ(plateforme::qt::GrandesPolices(feuille->viewport()), grandes);
    // The words of the sheet fit their column: its move column is as wide as the designed one.
    const QRect mot = feuille->visualRect(feuille->model()->index(1, 1));
    QFont police = plateforme::qt::PoliceSuite("Arial", grandes ? 8 : 10);
    QFontMetrics m(police, feuille->viewport());
    EXPECT_LE(m.horizontalAdvance(QString::fromUtf8("Partie en cours...  3 coups.  151 points")), 2 * mot.width());
    EXPECT_EQ(essais_qt::TextesCoupes(&f()), QStringList());
    CaptureEcran(&f(), grandes ? "grandes_polices" : "polices_normales");
}

}  // namespace
