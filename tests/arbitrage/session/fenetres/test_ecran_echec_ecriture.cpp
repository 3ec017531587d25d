// The games folder full (or refused: no permission), on a real X display with a window manager (Xvfb and openbox), the real
// message boxes answered by keys: a move and its points typed, the failure said once over the
// window the referee works in, the status bar telling the game is not saved; Alt+F4 and
// "Quitter ?" OK leave the program open on the failure's question until the referee saves the
// game elsewhere; the next start takes the game up from there, the old file untouched. A new game
// or another game opened over the game only in memory asks the same question first; an earlier
// move modified works on the game in memory. The results export onto a disk that refuses it says
// so, leaves the file in place as it was, and stays open for another try; the export written
// at once beside names imported from a read-only folder says so too and opens the export window.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTreeWidget>
#include <QScreen>
#include <QStatusBar>

#include <fstream>

#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "arbitrage/fichiers/fenetres/liste_parties.h"
#include "arbitrage/fichiers/modification.h"
#include "arbitrage/joueurs/fenetres/export_resultats.h"
#include "plateforme/fichiers.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/arbitrage/session/fenetres/invariants_routes.h"
#include "tests/plateforme/echec_ecriture.h"

namespace {

using namespace essais_zozodurad;
using essais_zozodurad::Touche;
using essais_qt::QuandModal;

// Waits with the event loop turning, `ms` at most on the wall clock.
bool Attends(const std::function<bool()>& condition, int ms = 30000) { return QTest::qWaitFor(condition, ms); }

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
            noms_dessus.push_back(au_dessus.back() != nullptr ? au_dessus.back()->objectName() : QString());
            if (!capture.isEmpty()) {
                QDir().mkpath(QStringLiteral(KB_CAPTURES));
                b->screen()->grabWindow(0).save(QStringLiteral(KB_CAPTURES) + "/" + capture + ".png");
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        minuterie_.start(10);
    }
    std::vector<QString> textes;
    std::vector<QWidget*> au_dessus;
    std::vector<QString> noms_dessus;  // their object names (the window may be gone since)
    QString capture;  // when given, the whole screen pictured under that name as the box shows

private:
    QTimer minuterie_;
};

// A real key pressed on the display, as the referee's keyboard sends it to the window manager.
void ToucheX(const char* touches) { ASSERT_EQ(QProcess::execute("xdotool", {"key", touches}), 0); }

// Move `n` (0-based) by keys: F4, the automatic draw kept, F5 by itself, the top played by Enter;
// then the points of the three tables typed on the sheet, the top for each.
void CoupEtPoints(Lancement& l, int n) {
    TArbitre& f = l.Fenetre();
    bool choix = false;
    TirageAutomatiqueEtTop(choix);
    Touche(Qt::Key_F4);
    ASSERT_TRUE(Attends([&] { return choix && l.Session().PartieEnCours().coups[n].joue == 1; }));
    ASSERT_TRUE(Attends([&] { return f.isActiveWindow() && Focus() == f.FeuilleScores(); }));
    for (int t = 0; t < 3; ++t) {
        Tape("T");
        if (!l.Session().Regles()->saisieAcceptee) Touche(Qt::Key_Return);
    }
    const Partie& p = l.Session().PartieEnCours();
    ASSERT_EQ(p.coups[n].pointsComplets, 1);
    for (int t = 0; t < 3; ++t) ASSERT_EQ(p.tables[t].points[n], p.coups[n].solution.score);
}

void PremierCoupEtPoints(Lancement& l) { CoupEtPoints(l, 0); }

// The main window on screen and active, the keys going to it.
void MontreeEtActive(TArbitre& f) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, 30000));
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
}

// A game holding the first move with the top for the three tables.
void VerifiePremierCoup(const Partie& p) {
    EXPECT_EQ(p.coups[0].joue, 1);
    EXPECT_EQ(p.coups[0].pointsComplets, 1);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(p.tables[t].points[0], p.coups[0].solution.score) << "table " << t + 1;
}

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
        ASSERT_NO_FATAL_FAILURE(MontreeEtActive(f));
        auto* nonEnregistree = f.statusBar()->findChild<QLabel*>("PartieNonEnregistree");
        ASSERT_NE(nonEnregistree, nullptr);
        EXPECT_FALSE(nonEnregistree->isVisible());

        // From here on the games folder has no room left.
        essais::EchecEcriture disque(erreur, "/Parties/");
        BoitesEchec echecs;
        ASSERT_NO_FATAL_FAILURE(PremierCoupEtPoints(l));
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

        // "Enregistrer" chosen in the menu by keys (Alt+F, E): the arbiter asked, he is answered,
        // though the failure was told already. (Each time a box has just closed, the keys come
        // back to the main window first.)
        auto clesAuPrincipal = [&] {
            return Attends([&] { return QApplication::activeModalWidget() == nullptr && f.isActiveWindow() && Focus() != nullptr; });
        };
        ASSERT_TRUE(clesAuPrincipal());
        ToucheX("alt+f");
        ASSERT_TRUE(Attends([&] { return f.menuBar()->activeAction() != nullptr && QApplication::activePopupWidget() != nullptr; }));
        ToucheX("e");
        ASSERT_TRUE(Attends([&] { return echecs.textes.size() == 2u; })) << "the arbiter's save failed without a word";
        EXPECT_TRUE(echecs.textes[1].contains(QString::fromUtf8(raison)));

        // The list of games to delete (Ctrl+P) opened and closed by Escape: the game is still
        // only in memory, and the autosave goes on trying.
        bool purger = false;
        QuandModal<QDialog>([&](QDialog*) {
            purger = true;
            ToucheX("Escape");  // (through the display: the list may not have the keys yet)
        }, "Purger");
        ASSERT_TRUE(clesAuPrincipal());
        ToucheX("ctrl+p");
        ASSERT_TRUE(Attends([&] { return purger && QApplication::activeModalWidget() == nullptr; }));
        EXPECT_TRUE(nonEnregistree->isVisible());
        f.AutoSave().setInterval(20);
        const size_t apresPurger = disque.refuses.size();
        EXPECT_TRUE(Attends([&] { return disque.refuses.size() >= apresPurger + 3; })) << "autosave stopped";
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
        EXPECT_EQ(echecs.textes.size(), 2u);
    }
    // The old file untouched, the game in the new one, and the next start takes it up.
    EXPECT_EQ(Octets(jeu), ancien);
    ASSERT_TRUE(fs::exists(secours));
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    const Partie& p = l.Session().PartieEnCours();
    EXPECT_EQ(l.Session().Fichiers().cheminPartie.substr(l.Session().Fichiers().cheminPartie.rfind('/') + 1), "Partie sauvee.CLP");
    VerifiePremierCoup(p);
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget* w) {
        if (auto* b = qobject_cast<QMessageBox*>(w)) b->button(QMessageBox::Ok)->click();
    });
    l.Fenetre().close();
    EXPECT_TRUE(Attends([&] { return !l.Fenetre().isVisible(); }, 30000));
}

// The games folder full, or one the referee may not write to (no permission, which a test run as
// root cannot make with the folder's rights: the write is refused the same way).
TEST(EcranReelEchecEcriture, DisquePleinLaPartieEstEnregistreeAilleursAvantLaFermeture) {
    EnregistreeAilleursAvantLaFermeture(ENOSPC, "Le disque est plein");
}

TEST(EcranReelEchecEcriture, SansPermissionLaPartieEstEnregistreeAilleursAvantLaFermeture) {
    EnregistreeAilleursAvantLaFermeture(EACCES, "Accès refusé");
}

// The roads that put another game in the place of one the games folder could not take: a new game
// (Ctrl+D) named or whose name is given up, another game opened (Ctrl+O). Each asks first what to
// do with the game only in memory, as the close does; the real windows answered by keys as they
// come: "Annuler" keeps the game as it is and the road is given up; "Réessayer" once the disk has
// room writes it and the road goes on; "Continuer sans enregistrer" (confirmed) lets it go, and the
// status bar then speaks of the game opened. A new game whose name is given up after "Continuer
// sans enregistrer" replaces nothing: the game stays as it was, only in memory, and once the disk
// has room the close saves it and the next start shows it.
enum class Route { NouvelleNommee, NouvelleSansNom, Ouverture };
enum class Reponse { Annuler, Reessayer, Continuer };

// Every window of the road, answered once as it comes (the failure's box is BoitesEchec's).
class ReponsesRoute : public QObject {
public:
    ReponsesRoute(Route route, Reponse reponse, essais::EchecEcriture& disque) : route_(route), reponse_(reponse), disque_(disque) {
        connect(&minuterie_, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (w == nullptr || !w->isVisible() || !w->isActiveWindow()) return;
            if (retourOuvre_ && w->objectName() == "Ouvre") {
                // Back in the open window after "Annuler": the referee closes it.
                retourOuvre_ = false;
                ouvreRevue = true;
                QTimer::singleShot(0, w, [] { Touche(Qt::Key_Escape); });
                return;
            }
            if (repondues_.contains(w)) return;
            if (w->windowTitle() == QString::fromUtf8(plateforme::kTitreEchecEcriture)) return;
            repondues_.insert(w);
            QTimer::singleShot(0, w, [this, w] { Reponds(w); });
        });
        minuterie_.start(10);
    }
    std::vector<QString> questions;  // the questions over the game only in memory
    QString continuer;               // the caption of their third answer
    std::vector<std::string> fenetres;
    bool ouvreRevue = false;  // the open window came back after "Annuler"

private:
    // Tab until `b` has the keys, then Space: a button that is not the default one.
    static void Appuie(QAbstractButton* b) {
        ASSERT_NE(b, nullptr);
        for (int i = 0; i < 8 && Focus() != b; ++i) Touche(Qt::Key_Tab);
        ASSERT_EQ(Focus(), b);
        Touche(Qt::Key_Space);
    }
    void Reponds(QWidget* w) {
        fenetres.push_back(w->objectName().toStdString() + " " + w->windowTitle().toStdString());
        if (auto* b = qobject_cast<QMessageBox*>(w)) {
            if (b->text().contains(QString::fromUtf8("n'est qu'en mémoire"))) {
                questions.push_back(b->text());
                if (QAbstractButton* d = b->button(QMessageBox::Discard)) continuer = d->text();
                if (reponse_ == Reponse::Annuler) {
                    retourOuvre_ = route_ == Route::Ouverture;
                    Touche(Qt::Key_Escape);
                }
                else if (reponse_ == Reponse::Continuer) Appuie(b->button(QMessageBox::Discard));
                else {
                    disque_.Change(0);
                    Touche(Qt::Key_Return);  // Réessayer, the default
                }
            } else if (b->text().contains(QString::fromUtf8("PAS TERMINÉE")) ||
                       b->text().startsWith(QString::fromUtf8("Continuer sans enregistrer")) ||
                       b->text() == QString::fromUtf8(zozodurad::fichiers::kQuestionModif)) {
                Appuie(b->button(QMessageBox::Ok) != nullptr ? b->button(QMessageBox::Ok) : b->button(QMessageBox::Yes));
            } else {
                Touche(Qt::Key_Return);
            }
        } else if (w->objectName() == "TPartie") {
            Clic(w->findChild<QRadioButton*>("RBClub"));
            Clic(w->findChild<QRadioButton*>("RBMeme"));
            Clic(w->findChild<QPushButton*>("BFType"));
        } else if (w->objectName() == "SaveDialogParties") {
            if (route_ == Route::NouvelleSansNom) {
                Touche(Qt::Key_Escape);
                return;
            }
            Touche(Qt::Key_A, Qt::ControlModifier);
            Tape("Nouvelle");
            Touche(Qt::Key_Return);
        } else if (w->objectName() == "Modif") {
            // The move before the last chosen by Up, validated by Tab and Space.
            Touche(Qt::Key_Up);
            Touche(Qt::Key_Tab);
            Touche(Qt::Key_Space);
        } else if (w->objectName() == "Ouvre") {
            auto* liste = w->findChild<QTreeWidget*>("ListOuvre");
            ASSERT_NE(liste, nullptr);
            for (int i = 0; i < liste->topLevelItemCount(); ++i)
                if (liste->topLevelItem(i)->text(0).contains("Autre")) {
                    const QRect r = liste->visualItemRect(liste->topLevelItem(i));
                    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                }
            Clic(w->findChild<QPushButton*>("BOuvre"));
        } else {
            w->close();  // the registration of the new game's tables
        }
    }
    Route route_;
    Reponse reponse_;
    essais::EchecEcriture& disque_;
    QTimer minuterie_;
    QSet<QWidget*> repondues_;
    bool retourOuvre_ = false;
};

TEST(EcranReelEchecEcriture, UnePartieNonEnregistreeNEstRemplaceeQueSurLeMotDeLArbitre) {
    const struct {
        const char* nom;
        Route route;
        Reponse reponse;
    } cas[] = {
        {"Ctrl+D, Annuler", Route::NouvelleNommee, Reponse::Annuler},
        {"Ctrl+D, Réessayer, partie nommée", Route::NouvelleNommee, Reponse::Reessayer},
        {"Ctrl+D, Réessayer, nom abandonné", Route::NouvelleSansNom, Reponse::Reessayer},
        {"Ctrl+O, Annuler", Route::Ouverture, Reponse::Annuler},
        {"Ctrl+O, Réessayer", Route::Ouverture, Reponse::Reessayer},
        {"Ctrl+O, Continuer sans enregistrer", Route::Ouverture, Reponse::Continuer},
        {"Ctrl+D, Continuer sans enregistrer, nom abandonné", Route::NouvelleSansNom, Reponse::Continuer},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierProgramme d;
        SANS_DONNEES_PASSE(d);
        essais_qt::Application();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        essais_qt::GardeModale garde;
        const std::string jeu = d / kPartieEssai;
        fs::copy_file(jeu, d / "Parties/Autre.CLP");
        const std::vector<uint8_t> ancien = Octets(jeu);
        auto lancement = std::make_unique<Lancement>(d);
        Lancement& l = *lancement;
        ASSERT_EQ(l.code, 0);
        TArbitre& f = l.Fenetre();
        f.AutoSave().stop();
        // The club's arbiter, identified before: the new game's registration asks nobody's name,
        // whatever the install folder's settings hold.
        zozodurad::session::AccesSession::ParametresDe(l.Session()).FixeNomArbitre("Arbitre");
        ASSERT_NO_FATAL_FAILURE(MontreeEtActive(f));
        auto* nonEnregistree = f.statusBar()->findChild<QLabel*>("PartieNonEnregistree");
        ASSERT_NE(nonEnregistree, nullptr);

        essais::EchecEcriture disque(ENOSPC, "/Parties/");
        BoitesEchec echecs;
        ASSERT_NO_FATAL_FAILURE(PremierCoupEtPoints(l));
        ASSERT_TRUE(l.Session().Fichiers().PartieNonEnregistree());
        ASSERT_EQ(echecs.textes.size(), 1u);
        ASSERT_TRUE(nonEnregistree->isVisible());
        // In its colours from its first show on (its sheet waits for that show).
        EXPECT_EQ(nonEnregistree->grab().toImage().pixelColor(1, 1), QColor(0xC0, 0x00, 0x00));
        EXPECT_TRUE(nonEnregistree->font().bold());
        const std::string chemin = l.Session().Fichiers().cheminPartie;

        auto reponses = std::make_unique<ReponsesRoute>(c.route, c.reponse, disque);
        ReponsesRoute& route = *reponses;
        Touche(c.route == Route::Ouverture ? Qt::Key_O : Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(Attends([&] { return QApplication::activeModalWidget() == nullptr && f.isActiveWindow(); }))
            << testing::PrintToString(route.fenetres);
        ASSERT_TRUE(essais_qt::EvenementsTraites());  // a question too many would be in by now

        ASSERT_EQ(route.questions.size(), 1u) << "the game only in memory put away without a word";
        EXPECT_TRUE(route.questions[0].contains(QString::fromUtf8("« Essai.CLP »"))) << route.questions[0].toStdString();
        EXPECT_TRUE(route.questions[0].contains(QString::fromUtf8("Le disque est plein")));
        EXPECT_EQ(route.continuer, QString::fromUtf8("Continuer sans enregistrer"));
        EXPECT_EQ(echecs.textes.size(), 1u);
        const Partie& p = l.Session().PartieEnCours();
        const std::string cheminApres = l.Session().Fichiers().cheminPartie;
        switch (c.reponse) {
            case Reponse::Annuler:
                // The game as it was, still only in memory, and said so.
                EXPECT_EQ(cheminApres, chemin);
                VerifiePremierCoup(p);
                EXPECT_TRUE(l.Session().Fichiers().PartieNonEnregistree());
                EXPECT_TRUE(nonEnregistree->isVisible());
                EXPECT_EQ(Octets(jeu), ancien);
                EXPECT_EQ(route.ouvreRevue, c.route == Route::Ouverture) << "the open window stays open";
                break;
            case Reponse::Reessayer: {
                auto relue = std::make_unique<Partie>();
                ASSERT_EQ(relue->LitFichier(jeu.c_str()), kPartieLue);
                VerifiePremierCoup(*relue);
                EXPECT_FALSE(nonEnregistree->isVisible());
                if (c.route == Route::NouvelleNommee) {
                    EXPECT_NE(cheminApres.find("Nouvelle"), std::string::npos) << cheminApres;
                    EXPECT_EQ(p.coupCourant, 0);
                } else if (c.route == Route::NouvelleSansNom) {
                    EXPECT_EQ(cheminApres, chemin);
                    VerifiePremierCoup(p);
                } else {
                    EXPECT_NE(cheminApres.find("Autre.CLP"), std::string::npos) << cheminApres;
                }
                break;
            }
            case Reponse::Continuer:
                if (c.route == Route::Ouverture) {
                    // The other game, which its file holds: nothing says it is not saved.
                    EXPECT_NE(cheminApres.find("Autre.CLP"), std::string::npos) << cheminApres;
                    EXPECT_EQ(p.coupCourant, 0);
                    EXPECT_FALSE(l.Session().Fichiers().PartieNonEnregistree());
                    EXPECT_FALSE(nonEnregistree->isVisible());
                } else {
                    // No game took its place: the game as it was, not its older file, still only
                    // in memory and said so; the window shows it as every road leaves it.
                    EXPECT_EQ(cheminApres, chemin);
                    VerifiePremierCoup(p);
                    EXPECT_EQ(p.coupCourant, 1);
                    EXPECT_TRUE(l.Session().Fichiers().PartieNonEnregistree());
                    EXPECT_TRUE(nonEnregistree->isVisible());
                    VerifieInvariants(f, l.Session(), c.nom);
                }
                EXPECT_EQ(Octets(jeu), ancien);
                break;
        }
        reponses.reset();
        disque.Change(0);
        QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget* w) {
            if (auto* b = qobject_cast<QMessageBox*>(w)) b->button(QMessageBox::Ok)->click();
        });
        f.close();
        EXPECT_TRUE(Attends([&] { return !f.isVisible(); }, 30000));
        lancement.reset();
        if (c.reponse == Reponse::Continuer && c.route == Route::NouvelleSansNom) {
            // The disk with room again at the close: the next start takes the game up as it was.
            Lancement relance(d);
            ASSERT_EQ(relance.code, 0);
            EXPECT_EQ(relance.Session().Fichiers().cheminPartie, chemin);
            VerifiePremierCoup(relance.Session().PartieEnCours());
            EXPECT_FALSE(relance.Session().Fichiers().PartieNonEnregistree());
            QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget* w) {
                if (auto* b = qobject_cast<QMessageBox*>(w)) b->button(QMessageBox::Ok)->click();
            });
            relance.Fenetre().close();
            EXPECT_TRUE(Attends([&] { return !relance.Fenetre().isVisible(); }, 30000));
        }
    }
}

// An earlier move modified while the game is only in memory, after "Continuer sans enregistrer" at
// a new game whose name was given up: the game cut back is the one in memory, not its older file.
// Move 1 saved, moves 2 and 3 played once the games folder is full; Ctrl+F5, move 2 chosen by Up
// and confirmed, its points kept (the question's default, No), its top played again by Enter.
// Moves 1 and 2 stay with their words and every table's points, move 3 is emptied; the game is
// still only in memory and said so, nothing more is asked of it, its file untouched; once the disk
// has room the close saves it and the next start shows it.
TEST(EcranReelEchecEcriture, UnCoupPrecedentSeModifieSurLaPartieEnMemoire) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    essais_qt::GardeModale garde;
    const std::string jeu = d / kPartieEssai;
    auto lancement = std::make_unique<Lancement>(d);
    Lancement& l = *lancement;
    ASSERT_EQ(l.code, 0);
    TArbitre& f = l.Fenetre();
    f.AutoSave().stop();
    zozodurad::session::AccesSession::ParametresDe(l.Session()).FixeNomArbitre("Arbitre");
    ASSERT_NO_FATAL_FAILURE(MontreeEtActive(f));
    auto* nonEnregistree = f.statusBar()->findChild<QLabel*>("PartieNonEnregistree");
    ASSERT_NE(nonEnregistree, nullptr);
    const Partie& p = l.Session().PartieEnCours();
    const std::string chemin = l.Session().Fichiers().cheminPartie;

    ASSERT_NO_FATAL_FAILURE(PremierCoupEtPoints(l));
    ASSERT_FALSE(l.Session().Fichiers().PartieNonEnregistree());
    const std::vector<uint8_t> sauve = Octets(jeu);  // move 1 and its points
    essais::EchecEcriture disque(ENOSPC, "/Parties/");
    BoitesEchec echecs;
    ASSERT_NO_FATAL_FAILURE(CoupEtPoints(l, 1));
    ASSERT_NO_FATAL_FAILURE(CoupEtPoints(l, 2));
    ASSERT_TRUE(l.Session().Fichiers().PartieNonEnregistree());
    ASSERT_EQ(echecs.textes.size(), 1u);
    const Solution mot1 = p.coups[0].solution, mot2 = p.coups[1].solution;
    ASSERT_EQ(p.coupCourant, 3);

    // Ctrl+D, "Continuer sans enregistrer", the new game's name given up: the game stays in memory.
    ReponsesRoute route(Route::NouvelleSansNom, Reponse::Continuer, disque);
    Touche(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(Attends([&] { return QApplication::activeModalWidget() == nullptr && f.isActiveWindow(); }))
        << testing::PrintToString(route.fenetres);
    ASSERT_TRUE(essais_qt::EvenementsTraites());  // a question too many would be in by now
    ASSERT_EQ(route.questions.size(), 1u);
    ASSERT_EQ(p.coupCourant, 3);
    ASSERT_TRUE(l.Session().Fichiers().PartieNonEnregistree());

    // Ctrl+F5 on move 2; the choice of its word again, the top by Enter.
    bool choix = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&choix](QWidget* c) {
        ASSERT_TRUE(Active(c));
        choix = true;
        Touche(Qt::Key_Return);
    });
    const size_t avant = route.fenetres.size();
    Touche(Qt::Key_F5, Qt::ControlModifier);
    ASSERT_TRUE(Attends([&] { return choix && QApplication::activeModalWidget() == nullptr && f.isActiveWindow(); }))
        << testing::PrintToString(route.fenetres);
    ASSERT_TRUE(essais_qt::EvenementsTraites());  // a question too many would be in by now
    const std::vector<std::string> modif(route.fenetres.begin() + std::ptrdiff_t(avant), route.fenetres.end());
    ASSERT_GE(modif.size(), 3u) << testing::PrintToString(modif);
    EXPECT_EQ(modif[0].rfind("Modif ", 0), 0u) << "asked before the modification: " << modif[0];
    EXPECT_EQ(route.questions.size(), 1u) << "the game in memory said to be lost by the modification";

    // Moves 1 and 2 as they were played, every table's points kept; move 3 emptied.
    EXPECT_EQ(p.coupCourant, 2);
    for (const auto& [i, mot] : {std::pair{0, mot1}, std::pair{1, mot2}}) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(p.coups[i].joue, 1);
        EXPECT_STREQ(p.coups[i].solution.mot, mot.mot);
        EXPECT_EQ(p.coups[i].solution.score, mot.score);
        for (int t = 0; t < 3; ++t) EXPECT_EQ(p.tables[t].points[i], mot.score) << "table " << t + 1;
    }
    EXPECT_EQ(p.coups[2].joue, 0);
    EXPECT_EQ(p.coups[2].tirage[0], 0);
    // Still only in memory, and said so; the file as move 1 left it.
    EXPECT_TRUE(l.Session().Fichiers().PartieNonEnregistree());
    EXPECT_TRUE(nonEnregistree->isVisible());
    EXPECT_EQ(Octets(jeu), sauve);
    EXPECT_EQ(echecs.textes.size(), 1u);
    VerifieInvariants(f, l.Session(), "modification en mémoire");

    // The disk with room again at the close: the next start takes the modified game up.
    disque.Change(0);
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget* w) {
        if (auto* b = qobject_cast<QMessageBox*>(w)) b->button(QMessageBox::Ok)->click();
    });
    f.close();
    EXPECT_TRUE(Attends([&] { return !f.isVisible(); }, 30000));
    lancement.reset();
    Lancement relance(d);
    ASSERT_EQ(relance.code, 0);
    const Partie& r = relance.Session().PartieEnCours();
    EXPECT_EQ(relance.Session().Fichiers().cheminPartie, chemin);
    EXPECT_EQ(r.coupCourant, 2);
    EXPECT_STREQ(r.coups[1].solution.mot, mot2.mot);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(r.tables[t].points[1], mot2.score) << "table " << t + 1;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget* w) {
        if (auto* b = qobject_cast<QMessageBox*>(w)) b->button(QMessageBox::Ok)->click();
    });
    relance.Fenetre().close();
    EXPECT_TRUE(Attends([&] { return !relance.Fenetre().isVisible(); }, 30000));
}

// "Exporter les résultats dans un fichier" (menu Partie by Alt+P, the item clicked), onto a
// removable disk that takes no write: full, read-only, or refused. The real windows answered as
// they come: the advice to print the sheet first by Enter, "Enregistrer le fichier" clicked, the
// export's path typed in the save dialog, "Oui" to replace the export already there. The failure
// is said in French over the export window, which stays open; the export already on the disk is
// as it was, no part of a file is left beside it, the points typed stay in the game and in its
// file. The disk writable again, "Enregistrer le fichier" once more writes the export and closes
// the window.
TEST(EcranReelEchecEcriture, ExportDesResultatsSurUnDisqueQuiRefuseLEcriture) {
    const struct {
        int erreur;
        const char* raison;
    } cas[] = {
        {ENOSPC, "Le disque est plein"},
        {EROFS, "Le dossier est en lecture seule"},
        {EACCES, "Accès refusé"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.raison);
        DossierProgramme d;
        SANS_DONNEES_PASSE(d);
        essais_qt::Application();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        essais_qt::GardeModale garde;
        const std::string cle = d / "Cle";
        const std::string exporte = cle + "/Resultats.TXT";
        fs::create_directories(cle);
        {
            std::ofstream f(exporte, std::ios::binary);
            f << "\"0\",\"Top\",\"12\"\r\n";
        }
        const std::vector<uint8_t> ancien = Octets(exporte);
        auto lancement = std::make_unique<Lancement>(d);
        Lancement& l = *lancement;
        ASSERT_EQ(l.code, 0);
        TArbitre& f = l.Fenetre();
        f.AutoSave().stop();
        ASSERT_NO_FATAL_FAILURE(MontreeEtActive(f));
        ASSERT_NO_FATAL_FAILURE(PremierCoupEtPoints(l));
        ASSERT_FALSE(l.Session().Fichiers().PartieNonEnregistree());

        essais::EchecEcriture disque(c.erreur, "/Cle/");
        BoitesEchec echecs;
        echecs.capture = QStringLiteral("export_echec_ecran_%1").arg(c.erreur);
        // Every window of the road, answered once as it comes (the failure's box is BoitesEchec's);
        // the export window each time it is to be saved from.
        int enregistrements = 0;
        bool ouverteApresEchec = false;
        std::vector<std::string> fenetres;
        QTimer reponses;
        QObject::connect(&reponses, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (w == nullptr || !w->isVisible() || !w->isActiveWindow()) return;
            if (w->windowTitle() == QString::fromUtf8(plateforme::kTitreEchecEcriture)) return;
            if (w->objectName() == "Exporte") {
                // First shown, then back after the failure (the disk then takes writes again).
                const bool apresEchec = enregistrements == 1 && echecs.textes.size() == 1;
                if (enregistrements != 0 && !apresEchec) return;
                ++enregistrements;
                fenetres.push_back("Exporte");
                QTimer::singleShot(0, w, [&, w, apresEchec] {
                    if (apresEchec) {
                        ouverteApresEchec = true;
                        Capture(w, QStringLiteral("export_echec_%1").arg(c.erreur));
                        disque.Change(0);
                    }
                    Clic(w->findChild<QPushButton*>("BEnreg"));
                });
                return;
            }
            if (w->property("repondue").toBool()) return;
            w->setProperty("repondue", true);
            fenetres.push_back(w->objectName().toStdString() + " " + w->windowTitle().toStdString());
            QTimer::singleShot(0, w, [w, &exporte] {
                if (auto* b = qobject_cast<QMessageBox*>(w)) {
                    if (QAbstractButton* oui = b->button(QMessageBox::Yes)) {
                        // Replace the export already there: "Oui", not the default button.
                        for (int i = 0; i < 8 && Focus() != oui; ++i) Touche(Qt::Key_Tab);
                        ASSERT_EQ(Focus(), oui);
                        Touche(Qt::Key_Space);
                    } else {
                        Touche(Qt::Key_Return);
                    }
                } else if (qobject_cast<QFileDialog*>(w) != nullptr) {
                    auto* champ = qobject_cast<QLineEdit*>(Focus());
                    ASSERT_NE(champ, nullptr);
                    champ->clear();
                    Tape(exporte);
                    Touche(Qt::Key_Return);
                } else {
                    w->close();
                }
            });
        });
        reponses.start(10);
        ASSERT_TRUE(Attends([&] { return QApplication::activeModalWidget() == nullptr && f.isActiveWindow() && Focus() != nullptr; }));
        ToucheX("alt+p");
        QMenu* menu = nullptr;
        ASSERT_TRUE(Attends([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr && menu->isVisible();
        }));
        QAction* item = f.findChild<QAction*>("ExportItem");
        ASSERT_NE(item, nullptr);
        const QPoint ici = menu->mapToGlobal(menu->actionGeometry(item).center());
        ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(ici.x()), QString::number(ici.y()), "click", "1"}), 0);
        ASSERT_TRUE(Attends([&] { return enregistrements == 2 && QApplication::activeModalWidget() == nullptr && f.isActiveWindow(); }, 60000))
            << testing::PrintToString(fenetres) << " " << echecs.textes.size();
        reponses.stop();

        // Said once, in French, over the export window.
        ASSERT_EQ(echecs.textes.size(), 1u) << testing::PrintToString(fenetres);
        EXPECT_TRUE(echecs.textes[0].contains(QString::fromUtf8("« Resultats.TXT »"))) << echecs.textes[0].toStdString();
        EXPECT_TRUE(echecs.textes[0].contains(QString::fromUtf8(c.raison))) << echecs.textes[0].toStdString();
        EXPECT_TRUE(echecs.textes[0].contains(QString::fromUtf8("Aucun fichier n'a été remplacé"))) << echecs.textes[0].toStdString();
        EXPECT_EQ(echecs.noms_dessus[0], "Exporte");
        EXPECT_TRUE(ouverteApresEchec) << "the export window closed on the failure";
        ASSERT_FALSE(disque.refuses.empty());
        EXPECT_NE(disque.refuses[0].find("/Cle/"), std::string::npos);
        // The points typed, in the game and in its file.
        VerifiePremierCoup(l.Session().PartieEnCours());
        {
            auto relue = std::make_unique<Partie>();
            ASSERT_EQ(relue->LitFichier((d / kPartieEssai).c_str()), kPartieLue);
            VerifiePremierCoup(*relue);
        }
        // Once the disk took the write, the export in place of the old one, nothing beside it.
        const std::vector<uint8_t> nouveau = Octets(exporte);
        const std::string texte(nouveau.begin(), nouveau.end());
        EXPECT_NE(nouveau, ancien);
        EXPECT_EQ(texte.rfind("\"0\",\"Top\",", 0), 0u) << texte;
        EXPECT_NE(texte.find("Joueur 3"), std::string::npos) << texte;
        std::vector<std::string> dossier;
        for (const auto& e : fs::directory_iterator(cle)) dossier.push_back(e.path().filename().string());
        EXPECT_EQ(dossier, std::vector<std::string>{"Resultats.TXT"});
        EXPECT_EQ(essais_qt::FenetreMontree<TExporte>(), nullptr);

        QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget* w) {
            if (auto* b = qobject_cast<QMessageBox*>(w)) b->button(QMessageBox::Ok)->click();
        });
        f.close();
        EXPECT_TRUE(Attends([&] { return !f.isVisible(); }));
    }
}

// The results export after names imported from a file on a removable disk: "Exporter les résultats
// dans un fichier" (menu Partie by Alt+P, the item clicked) opens the save dialog at once on the
// export beside the imported names, without the export window. The disk's folder is read-only: the
// export already there is to be replaced ("Oui" by Tab and Space) and the write is refused. Every
// box answered by real keys. The failure is said once, in French; the export already there is as it
// was, nothing is left beside it; the points typed stay in the game and in its file; the export
// window then opens for another place, where "Enregistrer le fichier" writes the export.
TEST(EcranReelEchecEcriture, ExportAcoteDesNomsImportesSurUnDossierEnLectureSeule) {
    DossierProgramme d;
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    essais_qt::GardeModale garde;
    const std::string cle = d / "Cle";
    const std::string ailleurs = d / "Ailleurs";
    fs::create_directories(cle);
    fs::create_directories(ailleurs);
    {
        std::ofstream f(cle + "/noms.txt", std::ios::binary);
        f << "1,Joueur 1\r\n2,Joueur 2\r\n3,Joueur 3\r\n";
    }
    const std::string exporte = cle + "/noms - Tables 1 à 3.TXT";
    {
        std::ofstream f(exporte, std::ios::binary);
        f << "\"0\",\"Top\",\"12\"\r\n";
    }
    const std::vector<uint8_t> ancien = Octets(exporte);
    // Three tables registered, labelled 1 to 3.
    ASSERT_NO_FATAL_FAILURE(essais_zozodurad_reel::EcritPartieDepart(d, kPartieEssai, TypePartie::Club, 3));
    auto lancement = std::make_unique<Lancement>(d);
    Lancement& l = *lancement;
    ASSERT_EQ(l.code, 0);
    TArbitre& f = l.Fenetre();
    f.AutoSave().stop();
    ASSERT_NO_FATAL_FAILURE(MontreeEtActive(f));
    ASSERT_NO_FATAL_FAILURE(PremierCoupEtPoints(l));
    // The names came from the disk's file (the import records its path without extension).
    l.Session().Fichiers().cheminImport = cle + "/noms";
    // The disk's folder read-only: its writes refused as the system refuses them (root included).
    fs::permissions(cle, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    essais::EchecEcriture disque(EROFS, "/Cle/");
    BoitesEchec echecs;  // the failure's box, answered by Enter
    echecs.capture = QStringLiteral("export_imports_echec_ecran");
    // Every other window answered once, by real keys, as it comes.
    std::vector<std::string> fenetres;
    QString nomPropose;
    bool exporteOuverte = false;
    QTimer reponses;
    QObject::connect(&reponses, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible() || !w->isActiveWindow() || w->property("repondue").toBool()) return;
        if (w->windowTitle() == QString::fromUtf8(plateforme::kTitreEchecEcriture)) return;
        w->setProperty("repondue", true);
        fenetres.push_back(w->objectName().toStdString() + " " + w->windowTitle().toStdString());
        QTimer::singleShot(0, w, [&, w] {
            QTest::qWait(100);  // the window manager's frame
            essais_zozodurad_reel::CaptureEcran(QStringLiteral("export_imports_%1").arg(fenetres.size()));
            if (auto* b = qobject_cast<QMessageBox*>(w)) {
                if (QAbstractButton* oui = b->button(QMessageBox::Yes)) {
                    // Replace the export already there: "Oui", not the default button.
                    for (int i = 0; i < 8 && Focus() != oui; ++i) {
                        QWidget* avant = Focus();
                        ToucheX("Tab");
                        ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() != avant; }, 30000));
                    }
                    ASSERT_EQ(Focus(), oui);
                    ToucheX("space");
                } else {
                    ToucheX("Return");
                }
            } else if (auto* dialogue = qobject_cast<QFileDialog*>(w)) {
                auto* champ = qobject_cast<QLineEdit*>(Focus());
                ASSERT_NE(champ, nullptr);
                if (!exporteOuverte) {
                    // Beside the imported names: the proposed name taken as it stands.
                    nomPropose = QDir(dialogue->directory()).filePath(champ->text());
                } else {
                    ToucheX("ctrl+a");
                    ASSERT_EQ(QProcess::execute("xdotool", {"type", "--delay", "20", QString::fromStdString(ailleurs + "/Resultats.TXT")}), 0);
                    ASSERT_TRUE(QTest::qWaitFor([&] { return champ->text().endsWith("Resultats.TXT"); }, 30000));
                }
                ToucheX("Return");
            } else if (w->objectName() == "Exporte") {
                // After the failure: another place.
                exporteOuverte = true;
                Capture(w, QStringLiteral("export_imports_fenetre"));
                auto* enreg = w->findChild<QPushButton*>("BEnreg");
                const QPoint g = enreg->mapToGlobal(enreg->rect().center());
                ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(g.x()), QString::number(g.y()), "click", "1"}), 0);
            } else {
                w->close();
            }
        });
    });
    reponses.start(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr && f.isActiveWindow() && Focus() != nullptr; }, 30000));
    ToucheX("alt+p");
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr && menu->isVisible();
    }, 30000));
    QAction* item = f.findChild<QAction*>("ExportItem");
    ASSERT_NE(item, nullptr);
    const QPoint ici = menu->mapToGlobal(menu->actionGeometry(item).center());
    ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(ici.x()), QString::number(ici.y()), "click", "1"}), 0);
    const std::string ecrit = ailleurs + "/Resultats.TXT";
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(ecrit) && QApplication::activeModalWidget() == nullptr && f.isActiveWindow(); }, 60000))
        << testing::PrintToString(fenetres) << " " << echecs.textes.size();
    reponses.stop();
    fs::permissions(cle, fs::perms::owner_write, fs::perm_options::add);

    // The save dialog at once on the export beside the imported names.
    ASSERT_GE(fenetres.size(), 2u) << testing::PrintToString(fenetres);
    EXPECT_EQ(fenetres[0].find("Exporte"), std::string::npos) << "la fenêtre d'export avant la première écriture";
    EXPECT_EQ(nomPropose.toStdString(), exporte);
    // Said once, in French, then the export window for another place.
    ASSERT_EQ(echecs.textes.size(), 1u) << testing::PrintToString(fenetres);
    EXPECT_TRUE(echecs.textes[0].contains(QString::fromUtf8("« noms - Tables 1 à 3.TXT »"))) << echecs.textes[0].toStdString();
    EXPECT_TRUE(echecs.textes[0].contains(QString::fromUtf8("Le dossier est en lecture seule"))) << echecs.textes[0].toStdString();
    EXPECT_TRUE(echecs.textes[0].contains(QString::fromUtf8("Aucun fichier n'a été remplacé"))) << echecs.textes[0].toStdString();
    EXPECT_TRUE(exporteOuverte) << "pas de fenêtre d'export après l'échec : " << testing::PrintToString(fenetres);
    ASSERT_FALSE(disque.refuses.empty());
    // The export already on the disk as it was, nothing beside it.
    EXPECT_EQ(Octets(exporte), ancien);
    std::vector<std::string> dossier;
    for (const auto& e : fs::directory_iterator(cle)) dossier.push_back(e.path().filename().string());
    std::sort(dossier.begin(), dossier.end());
    EXPECT_EQ(dossier, (std::vector<std::string>{"noms - Tables 1 à 3.TXT", "noms.txt"}));
    // Nothing lost: the points typed in the game and in its file, the export written elsewhere.
    VerifiePremierCoup(l.Session().PartieEnCours());
    {
        auto relue = std::make_unique<Partie>();
        ASSERT_EQ(relue->LitFichier((d / kPartieEssai).c_str()), kPartieLue);
        VerifiePremierCoup(*relue);
    }
    const std::vector<uint8_t> nouveau = Octets(ecrit);
    const std::string texte(nouveau.begin(), nouveau.end());
    EXPECT_EQ(texte.rfind("\"0\",\"Top\",", 0), 0u) << texte;
    EXPECT_NE(texte.find("Joueur 3"), std::string::npos) << texte;
    EXPECT_EQ(essais_qt::FenetreMontree<TExporte>(), nullptr);
    VerifieInvariants(f, l.Session(), "export à côté des noms importés refusé");

    QuandOuverte([] { return QApplication::activeModalWidget(); }, [](QWidget* w) {
        if (auto* b = qobject_cast<QMessageBox*>(w)) b->button(QMessageBox::Ok)->click();
    });
    f.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 30000));
}

}  // namespace
