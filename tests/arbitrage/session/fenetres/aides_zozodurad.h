#pragma once
// Helpers of the arbitration program's window tests: a program folder of its own (the default
// word lists, sounds and parameter files of $KB_REP_INSTALL, a players file, a game with tables),
// its own lock folder, and the start of the program as a user would.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "arbitrage/session/fenetres/arbitre.h"
#include "arbitrage/session/fenetres/arbitre_feuille.h"
#include "arbitrage/session/fenetres/arbitre_fichiers.h"
#include "arbitrage/session/fenetres/arbitre_impression.h"
#include "arbitrage/session/fenetres/arbitre_joueurs.h"
#include "arbitrage/session/fenetres/arbitre_options.h"
#include "arbitrage/session/fenetres/arbitre_recherches.h"
#include "arbitrage/session/fenetres/arbitre_services.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "arbitrage/session/fenetres/programme.h"
#include "plateforme/qt/langue.h"
#include "plateforme/ini.h"
#include "plateforme/qt/textes.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/outils/aides_essais.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace essais_zozodurad {

namespace fs = std::filesystem;
using namespace zozodurad;
using namespace zozodurad::fenetres;

inline constexpr const char* kPartieEssai = "Parties/Essai.CLP";

// The settings file as the file side keeps it. Without a federation the program asks for the
// club record at start: the tests that do not look at it start as a French club.
inline bool EcritReglagesEssai(const std::string& fichier, const Reglages& r) {
    plateforme::FichierIni ini(fichier, plateforme::CodageIni::Utf8);
    Reglages avecFede = r;
    if (avecFede.codeFede.empty()) avecFede.codeFede = "FR";
    fichiers::EcritReglages(ini, avecFede);
    return ini.Enregistre();
}
inline Reglages LitReglagesEssai(const std::string& fichier) {
    Reglages r;
    fichiers::LitReglages(plateforme::FichierIni(fichier, plateforme::CodageIni::Utf8), r);
    return r;
}

class DossierProgramme {
public:
    // `joueurs`: with the players file; `tables`: a saved club game with that many tables.
    explicit DossierProgramme(bool joueurs = true, int tables = 3) {
        const std::string install = essais::DossierInstall();
        if (install.empty()) return;
        const fs::path d = tmp_.Chemin();
        fs::create_symlink(fs::path(install) / "Razuvir", d / "Razuvir");
        fs::create_symlink(fs::path(install) / "son", d / "son");
        // The help pages as the data builder installs them (a copy of donnees/aide).
        fs::create_directories(d / "Aide");
        fs::create_symlink(fs::path(KB_SOURCES) / "donnees/aide", d / "Aide/Html");
        fs::copy(fs::path(install) / "Paramètres", d / "Paramètres", fs::copy_options::recursive);
        if (joueurs) {
            fs::create_directories(d / "Fédé");
            tmp_.Ecrit("Fédé/Joueurs.csv", "");
        }
        // The suite's locks of this test only.
        const fs::path run = d / "run";
        fs::create_directories(run);
        ::chmod(run.c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
        if (tables > 0) {
            fs::create_directories(d / "Parties");
            Partie p;
            EXPECT_TRUE(AppliqueParametres(p, parametres::ParametresParDefaut()));
            p.regles.type = TypePartie::Club;
            p.nbTables = p.nbInscrits = tables;
            for (int t = 0; t < tables; ++t) std::snprintf(p.tables[t].nom, sizeof p.tables[t].nom, "Joueur %d", t + 1);
            std::strcpy(p.nomArbitre, "Arbitre");
            EXPECT_EQ(p.EcritFichier((d / kPartieEssai).c_str()), 0);
            Reglages r;
            r.cheminPartie = kPartieEssai;
            EXPECT_TRUE(EcritReglagesEssai(Reglages_(), r));
        } else {
            plateforme::FichierIni ini(Reglages_(), plateforme::CodageIni::Utf8);
            ini.EcritChaine("Fédération", "Code", "FR");
            EXPECT_TRUE(ini.Enregistre());
        }
    }
    bool Pret() const { return !essais::DossierInstall().empty(); }
    std::string Chemin() const { return tmp_.Chemin(); }
    std::string Reglages_() const { return tmp_ / "Zozodurad.INI"; }
    std::string operator/(const std::string& n) const { return tmp_ / n; }

private:
    essais::DossierTemporaire tmp_;
};

// The program's executable in the test's program folder (a hard link, else a copy), where the
// suite installs it: the program keeps its settings file beside itself, and run from the build
// folder it would read the one a former run left there (its last game in a folder gone).
inline std::string ExecutableDans(const std::string& dossier, const char* executable) {
    const fs::path programme = fs::path(dossier) / fs::path(executable).filename();
    std::error_code e;
    fs::create_hard_link(executable, programme, e);
    if (e) fs::copy_file(executable, programme, fs::copy_options::overwrite_existing);
    return programme.string();
}

// The clock that seeds a test's draws: the same second at every run, one second more at each
// draw, as draws made a few seconds apart are (a rack drawn again differs from the one refused).
inline Sac::Horloge HorlogeEssai(int64_t depart = 1800000000) {
    auto seconde = std::make_shared<int64_t>(depart);
    return [seconde] { return (*seconde)++; };
}

// Starts the program in its folder; the current folder comes back at the end of the test.
struct Lancement {
    // `demarre`: start at once (else with Demarre()).
    explicit Lancement(const DossierProgramme& d, bool demarre = true)
        : courant(fs::current_path().string()), dossier(d) {
        essais_qt::Application();
        // Qt's own dialogs (files, printers) in French, as the program installs them.
        plateforme::qt::InstalleFrancais();
        if (demarre) Demarre();
    }
    // The word list, left waiting by the start for after the first frame, is loaded at once
    // unless `chargeListe` is false (the test then sends its keys before).
    // The draws are seeded by the test's own clock (HorlogeEssai), never by the wall clock: a
    // random rack could lack what the test needs (a solution below the top, a two-digit score).
    int Demarre() {
        code = fenetres::Demarre(programme, dossier.Chemin(), dossier.Reglages_(), false);
        if (code == 0) programme.session->ChoisitHorlogeTirage(HorlogeEssai());
        if (code == 0 && chargeListe) programme.fenetre->ChargeListeDifferee();
        return code;
    }
    bool chargeListe = true;
    ~Lancement() {
        programme.fenetre.reset();
        programme.session.reset();
        programme.verrou.reset();
        std::error_code e;
        fs::current_path(courant, e);
    }
    TArbitre& Fenetre() { return *programme.fenetre; }
    SessionArbitrage& Session() { return *programme.session; }

    std::string courant;
    const DossierProgramme& dossier;
    Programme programme;
    int code = -1;
};

// Runs `action` once the window `ouverte()` returns is up (polls, so nested modal windows
// opened one after the other are found in turn). The bound, `ms` on the wall clock, is far above
// what a slow, busy machine needs: it only turns a window that never comes into a failure.
inline void QuandOuverteAvant(std::function<QWidget*()> ouverte, std::function<void(QWidget*)> action,
                              QDeadlineTimer limite) {
    QTimer::singleShot(5, [ouverte, action, limite] {
        if (QWidget* w = ouverte(); w != nullptr && w->isVisible()) {
            action(w);
            return;
        }
        if (!limite.hasExpired()) {
            QuandOuverteAvant(ouverte, action, limite);
            return;
        }
        // The window a modal one holds up is closed: the test ends instead of hanging.
        ADD_FAILURE() << "la fenêtre attendue ne s'est pas ouverte ; " << essais_qt::DecritModale();
        essais_qt::FermeModales();
    });
}
inline void QuandOuverte(std::function<QWidget*()> ouverte, std::function<void(QWidget*)> action, int ms = 60000) {
    QuandOuverteAvant(std::move(ouverte), std::move(action), QDeadlineTimer(ms));
}

template <typename T>
T* Controle(QWidget* parent, const char* nom) {
    T* c = parent->findChild<T*>(QString::fromUtf8(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

inline void Capture(QWidget* fenetre, const QString& nom) {
    const QString dossier = QStringLiteral(KB_CAPTURES);
    QDir().mkpath(dossier);
    const QPixmap image = fenetre->grab();
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"))) << nom.toStdString();
}

// The user's hands: keys on the widget that has the focus, clicks on visible widgets.
inline QWidget* Focus() { return QApplication::focusWidget(); }
// The window of type T the program shows (a modal window opened by a command), found through
// Qt; null while none is shown.
template <typename T>
T* Ouverte() {
    return essais_qt::FenetreMontree<T>();
}

// A key on the widget that has the focus.
inline void Touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* w = Focus();
    ASSERT_NE(w, nullptr) << "aucun contrôle n'a le focus";
    QTest::keyClick(w, k, m);
}
inline void Tape(const std::string& texte) {
    for (char c : texte) {
        QWidget* w = Focus();
        ASSERT_NE(w, nullptr) << "aucun contrôle n'a le focus";
        QTest::keyClick(w, c);
    }
}
// A window just opened gets the focus, as the window manager gives it (the offscreen platform
// activates nothing by itself).
inline bool Active(QWidget* w) {
    w->activateWindow();
    // A window manager gives the keys when it gets to it (a busy machine: seconds); the offscreen
    // platform never does by itself.
    const int ms = QGuiApplication::platformName() == QLatin1String("xcb") ? 30000 : 500;
    (void)QTest::qWaitFor([w] { return QApplication::activeWindow() == w->window(); }, ms);
    if (QApplication::activeWindow() != w->window()) QApplication::setActiveWindow(w->window());
    return QApplication::activeWindow() == w->window();
}
inline void Clic(QWidget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// The windows of a move, answered by keys once each has them: the draw window by the automatic
// draw kept, then the choice window by Enter (the top played). Set up before the F4 (or the
// Enter) that opens them; `choix` becomes true once the choice window has been answered.
inline void TirageAutomatiqueEtTop(bool& choix) {
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSac>()); }, [&choix](QWidget* w) {
        ASSERT_TRUE(Active(w));
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&choix](QWidget* c) {
            ASSERT_TRUE(Active(c));
            choix = true;
            Touche(Qt::Key_Return);  // the top
        });
        Touche(Qt::Key_Return);  // nothing typed: the automatic draw
        Touche(Qt::Key_Return);  // kept
    });
}

// The windows of a new game (Ctrl+D), answered as each opens: the club type and "Vous conservez
// les MÊMES tables" (or, `nouveaux`, "Vous arbitrez de NOUVEAUX joueurs" and then the assisted
// entry of the names), the game's name `nom` typed, then `inscription` on the registration
// window. Each window's name goes to `fenetres`. Set up before the key.
inline void RepondNouvellePartie(QWidget* w, const std::string& nom, std::vector<std::string>* fenetres,
                                 const std::function<void(QWidget*)>& inscription, bool nouveaux = false) {
    ASSERT_TRUE(Active(w));
    fenetres->push_back(w->objectName().toStdString());
    auto suivante = [nom, fenetres, inscription, nouveaux] {
        QuandOuverte([] { return QApplication::activeModalWidget(); }, [nom, fenetres, inscription, nouveaux](QWidget* x) {
            RepondNouvellePartie(x, nom, fenetres, inscription, nouveaux);
        });
    };
    if (w->objectName() == "TPartie") {
        Clic(w->findChild<QRadioButton*>("RBClub"));
        Clic(w->findChild<QRadioButton*>(nouveaux ? "RBNew" : "RBMeme"));
        suivante();
        Clic(w->findChild<QPushButton*>("BFType"));
    } else if (w->objectName() == "SaveDialogParties") {
        suivante();
        Tape(nom);
        Touche(Qt::Key_Return);
    } else if (w->objectName() == "TSaisie") {
        // The style of the names' entry: assisted (the players file), as it is offered.
        suivante();
        Clic(w->findChild<QRadioButton*>("RBAssistee"));
        Clic(w->findChild<QPushButton*>("BValide"));
    } else {
        inscription(w);
    }
}

// A test on the program started in a folder of its own (skipped without the default data),
// its message boxes recorded.
class ProgrammeLance : public ::testing::Test {
protected:
    void SetUp() override {
        if (!d.Pret()) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini");
        ASSERT_EQ(l.Demarre(), 0);
        // The test drives the clock: the ten-second auto-save must not save (and clear the
        // "modified" mark) in the middle of a slow run.
        l.Fenetre().AutoSave().stop();
    }
    DossierProgramme d;
    essais_qt::MessagesEnregistres messages;
    Lancement l{d, false};
};

#define SANS_DONNEES_PASSE(d)                                                                   \
    if (!(d).Pret()) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini")

}  // namespace essais_zozodurad

namespace essais_zozodurad {

// A whole move played through the session (automatic draw, search, the top played).
class DialogueOui : public ServicesDialogue {
public:
    bool Question(std::string_view, std::string_view) override { return true; }
    void Message(std::string_view, std::string_view, Icone) override {}
};
// The next rack drawn at random and kept, not searched.
inline bool TireUnCoup(SessionArbitrage& s) {
    s.DebutTirage();
    if (s.TirageAuto() != ResultatTirage::Tire) return false;
    DialogueOui oui;
    const std::string rack(s.SacDuJeu().chevalet.lettres, strnlen(s.SacDuJeu().chevalet.lettres, kTailleTirage));
    return s.VerifieTirage(rack, oui) == ResultatVerification::Garde;
}
inline bool JoueUnCoup(SessionArbitrage& s, int ligne = 0) {
    if (!TireUnCoup(s)) return false;
    s.FinTirage();
    if (s.ChercheCoup()) return false;
    return s.JoueLigne(ligne);
}

}  // namespace essais_zozodurad
