// The trainer killed (SIGKILL) at steps of its saves spread over a whole session, then started
// again: each file it writes holds its last completed save (or, never saved, what it held before),
// whole; its lists and scores are read back; no temporary file is left once it has started again.
//
// Each session runs in a child process that kills itself at the save step the test picks
// (tests/plateforme/tue_aux_ecritures.h): where the kill lands never depends on the machine's speed.
#include <QLineEdit>
#include <QPushButton>

#include "pelorn/entrainement/fenetres/demarrage.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "pelorn/entrainement/scores.h"
#include "tests/pelorn/entrainement/fenetres/programme_pelorn.h"
#include "tests/plateforme/tue_aux_ecritures.h"

namespace {

using namespace pelorn;
using namespace essais_pelorn;

void Clic(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// A program folder of its own, its settings, registry, configuration and run-time folder in it.
struct Dossier {
    Dossier() {
        ::setenv("KB_REGISTRE", (f / "registre.ini").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (f / "config").c_str(), 1);
        std::filesystem::create_directories(f / "run");
        ::chmod((f / "run").c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", (f / "run").c_str(), 1);
        PrepareSeance(f, {"AEIMR", "AEIMR", "AEIMR"}, 4, 5, 5, {});
    }
    InstallFixture f;
    essais::TueAuxEcritures tueur{f.Dossier()};
};

// The trainer started on the folder, as its main() does.
struct Lance {
    explicit Lance(const InstallFixture& f) : courant(f.Dossier()) {
        EXPECT_EQ(demarrage.issue, IssueDemarrage::Lance);
        plateforme::qt::FixeFichierReglages(f / "Pelorn.ini");
        ecran = std::make_unique<TEcran>();
        ecran->resize(1024, 740);
        ecran->show();
        ecran->FinitDemarrage();
    }
    bool application = (essais_qt::Application(), true);
    essais_qt::DossierCourant courant;
    Demarrage demarrage = Demarre();
    essais_qt::SonsEnregistres sons;
    essais_qt::MessagesEnregistres messages;  // every box: OK
    essais_qt::GardeModale garde;
    std::unique_ptr<TEcran> ecran;
};

// The session: a draw found by typing its four words, the next one abandoned by Escape, the
// window closed.
void Session(const InstallFixture& f) {
    Lance l(f);
    auto* edit = l.ecran->findChild<QLineEdit*>("Edit");
    auto* cherche = l.ecran->findChild<QPushButton*>("BCherche");
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(cherche, nullptr);
    QTest::mouseClick(cherche, Qt::LeftButton);
    ASSERT_TRUE(l.ecran->Cycle().EnCours());
    for (const char* mot : {"maire", "aimer", "marie", "ramie"}) QTest::keyClicks(edit, QString::fromLatin1(mot));
    ASSERT_FALSE(l.ecran->Cycle().EnCours()) << "found";
    QTest::keyClick(edit, Qt::Key_Return);  // the next draw
    ASSERT_TRUE(l.ecran->Cycle().EnCours());
    QTest::keyClicks(edit, QStringLiteral("ai"));
    QTest::keyClick(edit, Qt::Key_Escape);
    // The last draw over, the session's score is kept under the name the player gives.
    essais_qt::PendantModal([] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        Clic(d->findChild<QPushButton*>("BOkNom"));
    });
    QTest::keyClick(edit, Qt::Key_Escape);  // abandoned
    ASSERT_FALSE(l.ecran->Cycle().EnCours());
    l.ecran->close();
    EXPECT_FALSE(l.ecran->isVisible());
}

// The trainer started again on the folder as the kill left it: its lists and scores are read.
void Redemarrage(const InstallFixture& f) {
    Lance l(f);
    ListeTirages travail;
    EXPECT_TRUE(LitListe(f / kFichierTravail, travail));
    if (std::filesystem::exists(f / kFichierScores)) {
        EXPECT_FALSE(LitScores(f / kFichierScores).empty());
    }
    // The session's record and its end go together: a record on disk, the session's words are
    // no longer in the block (the next missed draw would record them again).
    const size_t fiches = LitScores(f / kFichierScores).size();
    EXPECT_LE(fiches, 1u) << "recorded twice";
    if (fiches == 1) {
        EXPECT_EQ(l.ecran->Parametres().bloc.Entier(champ::MotsSession), 0) << "record without the session's end";
    }
}

TEST(TueEnSessionPelorn, ChaqueFichierGardeSaDerniereSauvegardeEtAucunTemporaireNeReste) {
    essais::EprouveTueries<Dossier>(
        10, kFichierTravail, [](Dossier& x) { Session(x.f); }, [](Dossier& x) { Redemarrage(x.f); });
}

}  // namespace
