// The games folder full (or refused: no permission), on a real X display with a window manager (Xvfb and openbox), the real
// message boxes answered by keys: a move and its points typed, the failure said once over the
// window the referee works in, the status bar telling the game is not saved; Alt+F4 and
// "Quitter ?" OK leave the program open on the failure's question until the referee saves the
// game elsewhere; the next start takes the game up from there, the old file untouched.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "plateforme/fichiers.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/plateforme/echec_ecriture.h"

namespace {

using namespace essais_zozodurad;
using essais_zozodurad::Touche;
using essais_qt::QuandModal;

bool Attends(const std::function<bool()>& condition, int ms = 20000) {
    for (int t = 0; t < ms; t += 20) {
        if (condition()) return true;
        QTest::qWait(20);
    }
    return condition();
}

std::vector<uint8_t> Octets(const std::string& chemin) {
    auto o = plateforme::LitFichier(chemin);
    return o ? *o : std::vector<uint8_t>{};
}

// The message box of a failed write, whenever it comes: its text and the window it opened over
// kept, answered by Enter once it has the keys.
class BoitesEchec : public QObject {
public:
    BoitesEchec() {
        connect(&minuterie_, &QTimer::timeout, this, [this] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (b == nullptr || b->windowTitle() != QString::fromUtf8(plateforme::kTitreEchecEcriture) ||
                !b->isVisible() || !b->isActiveWindow())
                return;
            textes.push_back(b->text());
            au_dessus.push_back(b->parentWidget() != nullptr ? b->parentWidget()->window() : nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        minuterie_.start(10);
    }
    std::vector<QString> textes;
    std::vector<QWidget*> au_dessus;

private:
    QTimer minuterie_;
};

// A real key pressed on the display, as the referee's keyboard sends it to the window manager.
void ToucheX(const char* touches) { ASSERT_EQ(QProcess::execute("xdotool", {"key", touches}), 0); }

// `erreur`: why the games folder takes no write, `raison` what the referee reads of it.
void EnregistreeAilleursAvantLaFermeture(int erreur, const char* raison) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    essais_qt::GardeModale garde;
    const std::string jeu = d / kPartieEssai;
    const std::string secours = d / "Secours/Partie sauvee.CLP";
    fs::create_directories(d / "Secours");
    const std::vector<uint8_t> ancien = Octets(jeu);
    ASSERT_FALSE(ancien.empty());
    {
        Lancement l(d);
        ASSERT_EQ(l.code, 0);
        TArbitre& f = l.Fenetre();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, 10000));
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 10000));
        auto* nonEnregistree = f.statusBar()->findChild<QLabel*>("PartieNonEnregistree");
        ASSERT_NE(nonEnregistree, nullptr);
        EXPECT_FALSE(nonEnregistree->isVisible());

        // From here on the games folder has no room left.
        essais::EchecEcriture disque(erreur, "/Parties/");
        BoitesEchec echecs;
        // The move: F4, the automatic draw kept, F5 by itself, the top played by Enter.
        bool choix = false;
        TirageAutomatiqueEtTop(choix);
        Touche(Qt::Key_F4);
        ASSERT_TRUE(Attends([&] { return choix && l.Session().PartieEnCours().coups[0].joue == 1; }));
        ASSERT_TRUE(Attends([&] { return f.isActiveWindow() && Focus() == f.FeuilleScores(); }));
        // The points of the three tables: each has the top.
        for (int t = 0; t < 3; ++t) {
            Tape("T");
            if (!l.Session().Regles()->saisieAcceptee) Touche(Qt::Key_Return);
        }
        SessionArbitrage& s = l.Session();
        ASSERT_EQ(s.PartieEnCours().coups[0].pointsComplets, 1);
        const int32_t top = s.PartieEnCours().coups[0].solution.score;
        for (int t = 0; t < 3; ++t) EXPECT_EQ(s.PartieEnCours().tables[t].points[0], top);
        // The autosave, its clock driven by the test, tries again and again without a word.
        f.AutoSave().setInterval(20);
        const size_t essais = disque.refuses.size();
        ASSERT_TRUE(Attends([&] { return disque.refuses.size() >= essais + 5; }));
        ASSERT_EQ(echecs.textes.size(), 1u) << "said once";
        EXPECT_TRUE(echecs.textes[0].contains(QString::fromUtf8("« Essai.CLP »")));
        EXPECT_TRUE(echecs.textes[0].contains(QString::fromUtf8(raison)));
        ASSERT_NE(echecs.au_dessus[0], nullptr);
        EXPECT_TRUE(echecs.au_dessus[0]->isVisible()) << "over a window the referee sees";
        EXPECT_TRUE(nonEnregistree->isVisible());
        EXPECT_EQ(nonEnregistree->text(), QString::fromUtf8("Partie NON enregistrée"));
        f.AutoSave().setInterval(10000);

        // Alt+F4, "Quitter ?" OK, then the failure's question: Enter tries again (the disk is
        // still full), the question comes back; "Enregistrer ailleurs..." opens the save dialog,
        // where the referee types the new file's path.
        std::vector<QString> questions;
        bool ouvertePendantLaQuestion = true, dialogue = false;
        QuandModal<QMessageBox>([&](QMessageBox* quitter) {
            questions.push_back(quitter->text());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QuandModal<QMessageBox>([&](QMessageBox* q1) {
                questions.push_back(q1->text());
                ouvertePendantLaQuestion = ouvertePendantLaQuestion && f.isVisible();
                // The whole screen, the question over the main window and its status bar.
                QDir().mkpath(QStringLiteral(KB_CAPTURES));
                q1->screen()->grabWindow(0).save(QStringLiteral(KB_CAPTURES) + "/echec_ecriture_fermeture.png");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Réessayer
                QuandModal<QMessageBox>([&](QMessageBox* q2) {
                    questions.push_back(q2->text());
                    ouvertePendantLaQuestion = ouvertePendantLaQuestion && f.isVisible();
                    QAbstractButton* ailleurs = q2->button(QMessageBox::Save);
                    ASSERT_NE(ailleurs, nullptr);
                    EXPECT_EQ(ailleurs->text(), QString::fromUtf8("Enregistrer ailleurs..."));
                    QuandModal<QFileDialog>([&](QFileDialog* fd) {
                        dialogue = true;
                        ASSERT_NE(qobject_cast<QLineEdit*>(Focus()), nullptr);
                        qobject_cast<QLineEdit*>(Focus())->clear();
                        Tape(secours);
                        Touche(Qt::Key_Return);
                        (void)fd;
                    }, "SaveDialogParties");
                    Clic(ailleurs);
                });
            });
        });
        ToucheX("alt+F4");
        ASSERT_TRUE(Attends([&] { return !f.isVisible(); }, 60000)) << "the program stays open";
        ASSERT_EQ(questions.size(), 3u);
        EXPECT_EQ(questions[0], "Quitter l'Zozodurad ?");
        for (size_t i = 1; i < questions.size(); ++i) {
            EXPECT_TRUE(questions[i].contains(QString::fromUtf8("« Essai.CLP »"))) << questions[i].toStdString();
            EXPECT_TRUE(questions[i].contains(QString::fromUtf8(raison)));
        }
        EXPECT_TRUE(ouvertePendantLaQuestion);
        EXPECT_TRUE(dialogue);
        EXPECT_EQ(echecs.textes.size(), 1u);
    }
    // The old file untouched, the game in the new one, and the next start takes it up.
    EXPECT_EQ(Octets(jeu), ancien);
    ASSERT_TRUE(fs::exists(secours));
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    const Partie& p = l.Session().PartieEnCours();
    EXPECT_EQ(l.Session().Fichiers().cheminPartie.substr(l.Session().Fichiers().cheminPartie.rfind('/') + 1), "Partie sauvee.CLP");
    EXPECT_EQ(p.coups[0].joue, 1);
    EXPECT_EQ(p.coups[0].pointsComplets, 1);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(p.tables[t].points[0], p.coups[0].solution.score);
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget* w) {
        if (auto* b = qobject_cast<QMessageBox*>(w)) b->button(QMessageBox::Ok)->click();
    });
    l.Fenetre().close();
    EXPECT_TRUE(Attends([&] { return !l.Fenetre().isVisible(); }, 5000));
}

// The games folder full, or one the referee may not write to (no permission, which a test run as
// root cannot make with the folder's rights: the write is refused the same way).
TEST(EcranReelEchecEcriture, DisquePleinLaPartieEstEnregistreeAilleursAvantLaFermeture) {
    EnregistreeAilleursAvantLaFermeture(ENOSPC, "Le disque est plein");
}

TEST(EcranReelEchecEcriture, SansPermissionLaPartieEstEnregistreeAilleursAvantLaFermeture) {
    EnregistreeAilleursAvantLaFermeture(EACCES, "Accès refusé");
}

}  // namespace
