// The arbitration program on a real X display (Xvfb and openbox), as a referee plays it: the
// program started on a saved game, moves played by keys, menu commands taken by the mouse and
// keys, the modal windows answered as they come, screenshots of the whole desktop.
#pragma once

#include <QBackingStore>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "arbitrage/feuille/aspect_feuille.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/session/fenetres/barres_etat.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "plateforme/qt/langue.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/plateforme/qt/xdotool.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"

namespace essais_zozodurad_reel {

using namespace essais_zozodurad;
using essais_zozodurad::Touche;  // not the program's own

// The tiles of the game, in the bag, on the board (the grid) and on the rack.
struct Comptes {
    int jeu = 0, sac = 0;
};
inline Comptes CompteJetons(const Partie& p) {
    Comptes c;
    for (const TableLettres& l : p.lettres) {
        c.jeu += l.nombre;
        c.sac += l.dansSac;
    }
    return c;
}

// The row of the move to play as the sheet shows it on screen (its picture in the window's backing
// store) is the one the game gives now (drawn afresh): a change the window was not told of leaves
// the old text on screen, such as a drawn move's row still asking for its draw.
inline void VerifieLigneAJouerPeinte(TArbitre& f, const Partie& p) {
    zozodurad::Feuille* feuille = f.FeuilleScores();
    const int ligne = p.coupCourant + 1;
    if (p.nbTables == 0 || !feuille->isVisible() || ligne >= feuille->rowCount()) return;
    QWidget* vue = feuille->viewport();
    const QRect cellule = feuille->visualRect(feuille->model()->index(ligne, 1)).intersected(vue->rect());
    if (cellule.isEmpty()) return;
    QPaintDevice* support = f.backingStore() != nullptr ? f.backingStore()->paintDevice() : nullptr;
    ASSERT_NE(support, nullptr);
    ASSERT_EQ(support->devType(), QInternal::Image);
    const auto* image = static_cast<const QImage*>(support);
    const qreal echelle = image->devicePixelRatio();
    const QRect dansFenetre(vue->mapTo(&f, cellule.topLeft()), cellule.size());
    const QImage attendue = vue->grab(cellule).toImage().convertToFormat(image->format());
    // A paint the window asked for may still wait in the event loop (the screen shown again once
    // a dialog closed): it comes by itself, whereas a change the window was not told of never
    // comes.
    auto peinte = [&] { return image->copy(QRect(dansFenetre.topLeft() * echelle, dansFenetre.size() * echelle)); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return peinte() == attendue; }, 30000)) << "la ligne du coup " << ligne << " de la feuille n'est pas redessinée : "
                                    << zozodurad::aspect::AspectCoup(p, p.coupCourant).message;
}

// The whole screen, window manager's frames included, in the build folder.
inline void CaptureEcran(const QString& nom) {
    QDir().mkpath(QStringLiteral(KB_CAPTURES));
    const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(ecran.save(QStringLiteral(KB_CAPTURES) + "/reel_" + nom + ".png")) << nom.toStdString();
}

// Every text of the three bars at the bottom of the main window.
inline QString TextesBarres(TArbitre& f) {
    QString t = f.Barres()->LigneEtat()->text();
    for (BarrePanneaux* b : {f.Barres()->Feuille(), f.Barres()->Grille()})
        for (int i = 0; i < b->NbPanneaux(); ++i) t += "|" + b->Panneau_(i)->text();
    return t;
}

// A click on a radio button's round, as a referee aims at it (the widget may be wider than its
// caption, and a click beside the caption does nothing).
inline void ClicRadio(QDialog* w, const char* nom) {
    auto* r = w->findChild<QRadioButton*>(nom);
    ASSERT_NE(r, nullptr) << nom;
    ASSERT_TRUE(r->isVisible() && r->isEnabled()) << nom;
    QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, QPoint(8, r->height() / 2));
    EXPECT_TRUE(r->isChecked()) << nom;
}

// A menu command as a referee takes it: a click on the menu's title in the menu bar, then Down
// until the item is highlighted, and Enter.
inline void Commande(TArbitre& f, const char* item) {
    QAction* a = f.findChild<QAction*>(item);
    ASSERT_NE(a, nullptr) << item;
    QMenuBar* barre = f.menuBar();
    QMenu* menu = nullptr;
    for (QMenu* m : f.findChildren<QMenu*>())
        if (m->actions().contains(a) && barre->actions().contains(m->menuAction())) menu = m;
    ASSERT_NE(menu, nullptr) << item;
    ASSERT_TRUE(menu->menuAction()->isVisible()) << item;
    QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, barre->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 30000)) << item;
    ASSERT_TRUE(a->isVisible() && a->isEnabled()) << item;
    for (int i = 0; i < 60 && menu->activeAction() != a; ++i) QTest::keyClick(menu, Qt::Key_Down);
    ASSERT_EQ(menu->activeAction(), a) << item;
    QTest::keyClick(menu, Qt::Key_Return);
}

// The first file of a folder whose name begins so, read whole ("" when none).
inline std::string FichierCommencantPar(const std::string& dossier, const std::string& debut) {
    std::error_code e;
    for (const auto& f : std::filesystem::directory_iterator(dossier, e))
        if (f.path().filename().string().rfind(debut, 0) == 0) {
            std::ifstream in(f.path(), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }
    return {};
}

// A saved game of `tables` registered tables (as the registration leaves them), and the settings
// that name it as the last game.
inline void EcritPartieDepart(const DossierProgramme& d, const std::string& nom, TypePartie type, int tables = 3) {
    Partie p;
    ASSERT_TRUE(AppliqueParametres(p, parametres::ParametresParDefaut()));
    p.regles.type = type;
    if (type == TypePartie::Trap) p.regles.numeroPartieSerie = p.regles.nbPartiesSerie = 1;
    p.nbTables = p.nbInscrits = tables;
    for (int t = 0; t < tables; ++t) {
        std::snprintf(p.tables[t].nom, sizeof p.tables[t].nom, "Joueur %d", t + 1);
        std::snprintf(p.tables[t].libelleTable, sizeof p.tables[t].libelleTable, "%s", std::to_string(t + 1).c_str());
        p.clesJoueur1[t] = t + 1;
    }
    std::strcpy(p.nomArbitre, "Arbitre");
    ASSERT_EQ(p.EcritFichier((d / nom).c_str()), 0);
    Reglages r;
    r.cheminPartie = nom;
    ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), r));
}

class ProgrammeReel : public ::testing::Test {
protected:
    void SetUp() override {
        if (!d.Pret()) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini");
        essais_qt::Application();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        // Qt's own texts (file dialogs, standard buttons) in French, loaded as the program loads
        // them at its start: the user's screen, not Qt's English.
        ASSERT_TRUE(plateforme::qt::InstalleFrancais()) << "qtbase_fr.qm absent de "
                                                        << plateforme::qt::DossierTraductionsQt().toStdString();
    }
    // The program started on the game its settings name.
    void Lance() {
        l = std::make_unique<Lancement>(d, false);
        ASSERT_EQ(l->Demarre(), 0);
        l->Fenetre().AutoSave().stop();
        AccesSession::ParametresDe(S()).FixeNomArbitre("Arbitre");  // the club's arbiter, identified before
        S().ChoisitHorlogeTirage([this] { return int64_t(777 + 31 * P().coupCourant); });
        F().show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&F(), 30000)) << "la fenêtre principale n'est pas active";
    }
    TArbitre& F() { return l->Fenetre(); }
    SessionArbitrage& S() { return l->Session(); }
    const Partie& P() { return l->Session().PartieEnCours(); }
    Partie& Prepare() { return AccesSession::PartieDe(l->Session()); }  // the game set up

    // F4, the automatic draw (Enter on the empty entry, then Enter to keep it), the choice
    // opened by itself (the sheet behind it showing the move's row as drawn) and its top played
    // with Enter. `entreeVide`: the entry must be empty
    // and editable when the draw window opens.
    void JoueUnCoupAuClavier(bool entreeVide) {
        bool tirage = false, choix = false;
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&, entreeVide](QWidget* w) {
            tirage = true;
            ASSERT_TRUE(Active(w));
            auto* saisie = w->findChild<QLineEdit*>("SaisieTirage");
            ASSERT_NE(saisie, nullptr);
            EXPECT_EQ(Focus(), saisie);
            if (entreeVide) {
                EXPECT_EQ(saisie->text(), "") << "le tirage commence avec des lettres d'une autre partie";
                EXPECT_FALSE(saisie->isReadOnly());
                EXPECT_TRUE(saisie->isEnabled());
                EXPECT_EQ(S().SacDuJeu().Compteurs().lettres, 102);
            }
            Capture(w, "nouvelle_partie_reel_tirage");
            QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
                choix = true;
                ASSERT_TRUE(Active(c));
                // The sheet behind the choice: the move's row, as painted, asks for its word.
                ASSERT_TRUE(essais_qt::EvenementsTraites());
                EXPECT_EQ(aspect::AspectCoup(P(), P().coupCourant).aide, "( F5 )");
                VerifieLigneAJouerPeinte(F(), P());
                Touche(Qt::Key_Return);  // the top played
            });
            Touche(Qt::Key_Return);  // nothing typed: the automatic draw
            if (entreeVide) {
                EXPECT_EQ(saisie->text().size(), 7) << saisie->text().toStdString();
                EXPECT_FALSE(saisie->text().contains('+')) << saisie->text().toStdString();
            }
            Touche(Qt::Key_Return);  // kept
        });
        Touche(Qt::Key_F4);
        ASSERT_TRUE(QTest::qWaitFor([&] { return choix && QApplication::activeWindow() == &F(); }, 30000));
        EXPECT_TRUE(tirage);
    }

    // The state of the main window right after a new game: empty board and ruler, no list, no
    // frame, and none coming back with the blink (its timer driven by the test), no text left
    // in the bars.
    void VerifieEcranVide(const char* capture) {
        SCOPED_TRACE(capture);
        EXPECT_EQ(P().coupCourant, 0);
        for (const Case& k : S().MoteurDuJeu().grille.cases) EXPECT_FALSE(k.Occupee());
        EXPECT_EQ(S().SacDuJeu().chevalet.lettres[0], 0);
        EXPECT_EQ(S().SacDuJeu().chevalet.nbGardees, 0);
        EXPECT_EQ(S().SacDuJeu().Compteurs().lettres, 102);
        EXPECT_TRUE(F().Reglette()->Vue().lettres.empty());
        EXPECT_EQ(F().findChild<QListWidget*>("ArbList")->count(), 0);
        EXPECT_FALSE(TextesBarres(F()).contains("Top")) << TextesBarres(F()).toStdString();
        EXPECT_FALSE(TextesBarres(F()).contains(QString::number(cumul))) << TextesBarres(F()).toStdString();
        QuiKli* cadre = F().Plateau()->Surcouche();
        EXPECT_FALSE(cadre->isVisible());
        int battements = 0, vus = 0;
        QTimer& k = F().Klignote();
        const int intervalle = k.interval();
        auto c = QObject::connect(&k, &QTimer::timeout, [&] {
            ++battements;
            if (cadre->isVisible()) ++vus;
        });
        k.setInterval(5);
        k.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return battements >= 4; }, 30000));
        QObject::disconnect(c);
        k.setInterval(intervalle);
        EXPECT_EQ(vus, 0) << "le mot de la partie précédente clignote";
        Capture(&F(), capture);
    }

    DossierProgramme d{true, 3};
    std::unique_ptr<Lancement> l;
    int cumul = -1;  // the previous game's cumulated top
};

// The modal windows, answered as a referee does while they come: the "not over" question by
// keys (Tab to OK, Space), any other question by Enter on its default answer, the type dialog
// by clicks, a file dialog by the name typed and Enter, any other window captured and closed
// by its close box. Records the text or the title of each.
class Reponses {
public:
    // `acceptees`: questions (part of their text) answered OK or Yes although their default
    // answer is the other one.
    explicit Reponses(std::function<void(QDialog*)> type = {}, std::vector<std::string> noms = {},
                      std::vector<std::string> acceptees = {})
        : type_(std::move(type)), noms_(std::move(noms)), acceptees_(std::move(acceptees)) {
        acceptees_.push_back("PAS TERMINÉE");
        QObject::connect(&sonde_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (w == nullptr || !w->isVisible()) return;
            // A window whose answer opened the windows just closed (a dialog and its set-up) is
            // answered once.
            if (gestes.count(w->objectName()) != 0 && repondues_.contains(w)) return;
            if (w == dernier_.data()) {
                // A window answered that stays (a refusal the test did not foresee): closed, so
                // that the test goes on and says so.
                if (depuis_.elapsed() > 30000) {
                    ADD_FAILURE() << "fenêtre restée ouverte : " << w->windowTitle().toStdString();
                    depuis_.restart();
                    w->close();
                }
                return;
            }
            dernier_ = w;
            repondues_.insert(w);
            depuis_.restart();
            // Answered from a timer of its own: the probe keeps running while the answer opens
            // the next window (a timer's handler is never entered twice).
            QTimer::singleShot(0, w, [this, w] { Reponds(w); });
        });
        sonde_.start(20);
    }
    std::vector<std::string> vues;
    // What the referee does in a window, by its object name, instead of closing it.
    std::map<QString, std::function<void(QWidget*)>> gestes;
    std::string Texte() const {
        std::string t;
        for (const std::string& v : vues) t += "[" + v + "] ";
        return t;
    }
    // A window met, by its text or title (part of it).
    bool Vue(const std::string& morceau) const {
        for (const std::string& v : vues)
            if (v.find(morceau) != std::string::npos) return true;
        return false;
    }

private:
    void Reponds(QWidget* w) {
        auto* message = qobject_cast<QMessageBox*>(w);
        std::fprintf(stderr, "fenêtre : %s « %s » %s\n", w->metaObject()->className(), qPrintable(w->windowTitle()),
                     message != nullptr ? qPrintable(message->text()) : "");
        if (vues.size() > 40) {  // the same windows again and again: the road loops
            ADD_FAILURE() << "trop de fenêtres : " << Texte();
            w->close();
            return;
        }
        ASSERT_TRUE(Active(w));
        if (auto* boite = qobject_cast<QMessageBox*>(w)) {
            vues.push_back(boite->text().toStdString());
            bool accepte = false;
            for (const std::string& a : acceptees_) accepte = accepte || boite->text().contains(QString::fromStdString(a));
            if (accepte) {
                // The default is the other answer: the referee goes to OK (or Yes) with Tab.
                QAbstractButton* oui = boite->button(QMessageBox::Ok) ? boite->button(QMessageBox::Ok) : boite->button(QMessageBox::Yes);
                ASSERT_NE(oui, nullptr);
                for (int i = 0; i < 4 && Focus() != oui; ++i) Touche(Qt::Key_Tab);
                ASSERT_EQ(Focus(), oui);
                Touche(Qt::Key_Space);
            } else {
                Touche(Qt::Key_Return);  // the default answer
            }
            return;
        }
        vues.push_back(w->objectName().toStdString() + " " + w->windowTitle().toStdString());
        if (auto g = gestes.find(w->objectName()); g != gestes.end()) {
            g->second(w);
        } else if (w->objectName() == "TPartie" && type_) {
            type_(static_cast<QDialog*>(w));
            Clic(w->findChild<QPushButton*>("BFType"));
        } else if (qobject_cast<QFileDialog*>(w) != nullptr && !noms_.empty()) {
            Tape(noms_.front());
            noms_.erase(noms_.begin());
            Touche(Qt::Key_Return);
        } else {
            QTest::qWait(100);  // the window manager's frame
            CaptureEcran(w->objectName().isEmpty() ? w->windowTitle() : w->objectName());
            w->close();
        }
    }
    std::function<void(QDialog*)> type_;
    std::vector<std::string> noms_;
    std::vector<std::string> acceptees_;
    QTimer sonde_;
    QElapsedTimer depuis_;
    QPointer<QWidget> dernier_;
    QSet<QWidget*> repondues_;
};

// After a new game's command: every window closed, the main window active again.
inline bool RetourFenetrePrincipale(TArbitre& f) {
    return QTest::qWaitFor(
        [&] { return QApplication::activeModalWidget() == nullptr && QApplication::activeWindow() == &f; }, 30000);
}

// The program itself (its executable `executable`, linked into the program folder `dossier`, where
// it reads the settings file beside it) started in `p` on the game the folder names: its main
// window's X id (the title names the game's type) once the windows it builds after its first frame
// (the chronometer) are there and it holds the keys; empty, with the failure told, when it does not
// come.
inline QString DemarreExecutable(QProcess& p, const std::string& dossier, const char* executable) {
    p.setWorkingDirectory(QString::fromStdString(dossier));
    p.start(QString::fromStdString(ExecutableDans(dossier, executable)), {});
    if (!p.waitForStarted(30000)) {
        ADD_FAILURE() << "le programme ne démarre pas";
        return {};
    }
    const QString fenetre = essais_qt::AttendFenetre("Partie normale", 60);
    if (fenetre.isEmpty()) {
        ADD_FAILURE() << "la fenêtre du programme n'est pas venue";
        return {};
    }
    EXPECT_FALSE(essais_qt::AttendFenetre("Sonneries", 60).isEmpty()) << "pas de chronomètre";
    if (!QTest::qWaitFor(
            [&] {
                QProcess::execute("xdotool", {"windowactivate", "--sync", fenetre});
                return essais_qt::Xdotool({"getactivewindow"}) == fenetre;
            },
            30000)) {
        ADD_FAILURE() << "la fenêtre du programme ne prend pas le clavier";
        return {};
    }
    return fenetre;
}

}  // namespace essais_zozodurad_reel
