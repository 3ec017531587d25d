// The word search killed (SIGKILL) at steps of its saves spread over a whole session, then
// started again: each file it writes (answers as text and as a workbook, personal list, query,
// settings by the options and at the close) holds its last completed save (or, never saved, what
// it held before), whole; no temporary file is left once the program has started again through
// its own start.
//
// Each session runs in a child process that kills itself at the save step the test picks
// (tests/plateforme/tue_aux_ecritures.h): where the kill lands never depends on the machine's speed.
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ormaquine/recherche/demarrage.h"
#include "ormaquine/recherche/fenetres/a_propos.h"
#include "ormaquine/recherche/fenetres/fenetre.h"
#include "tests/ormaquine/recherche/fenetres/fenetres_ouvertes.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "ormaquine/recherche/fenetres/ormaquine.h"
#include "ormaquine/recherche/fichiers_requete.h"
#include "tests/ormaquine/recherche/fenetres/installation_essai.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/tue_aux_ecritures.h"

namespace {

// The program's windows, found through Qt as a person finds them: the program keeps no
// pointer to them that a test could read.
using essais_ormaquine::Principale;
using essais_ormaquine::Splash;

namespace fs = std::filesystem;

std::string Installation() {
    const char* d = std::getenv("KB_REP_INSTALL");
    return d != nullptr ? std::string(d) : std::string();
}

// A program folder of its own: the settings (written to the current folder), the registry, the
// run-time folder of the named locks, and an install folder whose lists link to the default data
// (the files the program writes there, such as its queries, stay in the folder).
struct Dossier {
    Dossier() {
        fs::create_directories(chemin / "run");
        ::chmod((chemin / "run").c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", (chemin / "run").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (chemin / "config").c_str(), 1);
        essais_ormaquine::CopieInstallation(chemin, Installation());
    }
    ~Dossier() { fs::remove_all(chemin); }
    // Made afresh for each session (the records of the one before, with it, gone).
    fs::path chemin = fs::temp_directory_path() / ("ormaquine_tue_" + std::to_string(::getpid()));
    bool vide = (fs::remove_all(chemin), true);
    essais::TueAuxEcritures tueur{chemin.string()};
};

void Clic(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// The session: the anagrams of a word found and saved as a table and as a workbook, then as a
// personal list, the options saved, a query typed and saved, the window closed (its place kept in
// the settings).
void Session(const Dossier& x) {
    essais_qt::Application();
    essais_qt::DossierCourant courant(x.chemin.string());
    essais_qt::MessagesEnregistres messages;
    essais_qt::SonsEnregistres sons;
    ASSERT_TRUE(CreeFormulaires());
    // The file dialogs answered with the names the user types.
    QString nom;
    Principale()->DemandeFichier = [&](bool, const QString&, const QString&, const QString&, QString*) { return nom; };
    Clic(Principale()->OngletRapide()->EditRapideMot);
    QTest::keyClicks(Principale()->OngletRapide()->EditRapideMot, QStringLiteral("ruinerai"));
    Clic(Principale()->OngletRapide()->BoutonsRapides[0]);
    ASSERT_EQ(Principale()->OrdreReponses().size(), 4u);
    nom = QString::fromStdString((x.chemin / "anagrammes.csv").string());
    Clic(Principale()->findChild<QPushButton*>("BitBtnReponsesEnregistrer"));
    nom = QString::fromStdString((x.chemin / "anagrammes.xlsx").string());
    Clic(Principale()->findChild<QPushButton*>("BitBtnReponsesEnregistrer"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !Principale()->EtatDesOperations().progressionVisible; }, 60000));
    nom = QString::fromStdString((x.chemin / "perso.txt").string());
    Clic(Principale()->findChild<QPushButton*>("BitBtnReponsesExportPelorn"));
    // The options saved by their button (the settings file, written again at the close).
    QTimer::singleShot(0, [] { Clic(essais_ormaquine::Options()->findChild<QPushButton*>("BoutonEnregistrer")); });
    Principale()->OptionsClick();
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    Clic(Principale()->OngletExpert()->MemoRequete);
    QTest::keyClick(Principale()->OngletExpert()->MemoRequete, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Principale()->OngletExpert()->MemoRequete, Qt::Key_Delete);
    QTest::keyClicks(Principale()->OngletExpert()->MemoRequete, QStringLiteral("MOT"));
    QTest::keyClick(Principale()->OngletExpert()->MemoRequete, Qt::Key_Return);
    QTest::keyClicks(Principale()->OngletExpert()->MemoRequete, QStringLiteral("{ LONGUEUR 3; }"));
    nom = QString::fromStdString((x.chemin / "requete.txt").string());
    Clic(Principale()->findChild<QPushButton*>("BitBtn6"));  // "Enregistrer"
    Principale()->close();
    EXPECT_FALSE(Principale()->isVisible());
    LibereFormulaires();
}

// The folder of the program started again.
const Dossier* gRelance = nullptr;

// The program started again through its own start on the folder as the kill left it: once its
// window is up, before any save of its own (whose first one would sweep as well), no temporary
// file is left; then its close box. The query, when saved, reads back.
void Redemarrage(const Dossier& x) {
    essais_qt::DossierCourant courant(x.chemin.string());
    essais_qt::MessagesEnregistres messages;
    essais_qt::SonsEnregistres sons;
    gRelance = &x;
    // Once the window is up (the start over, the splash gone).
    qAddPreRoutine([] {
        auto attend = std::make_shared<std::function<void()>>();
        *attend = [attend] {
            if (Principale() != nullptr && Splash() == nullptr && Principale()->isVisible()) {
                EXPECT_EQ(gRelance->tueur.Temporaires(), std::vector<std::string>{}) << "left at the start";
                Principale()->close();
                *attend = nullptr;
                return;
            }
            QTimer::singleShot(0, *attend);
        };
        QTimer::singleShot(0, *attend);
    });
    char programme[] = "Ormaquine";
    char* argv[] = {programme, nullptr};
    EXPECT_EQ(LanceOrmaquine(1, argv), 0);
    const fs::path requete = x.chemin / "requete.txt";
    if (fs::exists(requete)) {
        EXPECT_TRUE(ormaquine::recherche::ChargeRequete(requete.string()).ok);
    }
}

TEST(TueEnSessionOrmaquine, ChaqueFichierGardeSaDerniereSauvegardeEtAucunTemporaireNeReste) {
    if (Installation().empty()) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini");
    // Killed at each of the session's steps (three a save: 20 in all).
    essais::EprouveTueries<Dossier>(
        20, "requete.txt", [](Dossier& x) { Session(x); }, [](Dossier& x) { Redemarrage(x); });
}

}  // namespace
