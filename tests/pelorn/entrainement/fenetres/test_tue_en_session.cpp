// The trainer killed (SIGKILL) at steps of its saves spread over a whole session, then started
// again: each file it writes holds its last completed save (or, never saved, what it held before),
// whole; its lists and scores are read back; no temporary file is left once it has started again.
//
// Each session runs in a child process that kills itself at the save step the test picks
// (tests/plateforme/tue_aux_ecritures.h): where the kill lands never depends on the machine's speed.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "pelorn/entrainement/fenetres/demarrage.h"
#include "pelorn/entrainement/fenetres/options_nouvelle_liste.h"
#include "pelorn/entrainement/fenetres/ouvre.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "pelorn/entrainement/reglages.h"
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

namespace {

// The two personal files: the one chosen when the program starts, and the one the player picks.
const ListeTirages kPersoAvant = {"AEIMR"};
const ListeTirages kPersoChoisi = {"ADEIR", "AEEMR"};

// Draws of 5 letters from the personal file utf8.txt, none searched yet, as a normal close left them.
void PrepareFichiersPerso(const InstallFixture& f) {
    PrepareSeance(f, kPersoAvant, 4, 5, 5, [](BlocParametres& b) {
        b.FixeOctet(champ::Source, static_cast<uint8_t>(SourceTirages::Perso));
        b.FixeEntier(champ::NbCherches, 0);
    });
    std::filesystem::create_directories(f / "Trivo/Perso");
    ASSERT_TRUE(pelorn::EcritListe(f / "Trivo/Perso/utf8.txt", kPersoAvant));
    ASSERT_TRUE(pelorn::EcritListe(f / "Trivo/Perso/mots2.txt", kPersoChoisi));
    ReglagesPelorn r = LitReglages(f / "Pelorn.ini", f.Dossier(), 740, 1024);
    r.repertoirePerso = f / "Trivo/Perso";
    r.fichierPerso = f / "Trivo/Perso/utf8.txt";
    ASSERT_TRUE(EcritReglages(f / "Pelorn.ini", r));
}

// "Choisir/modifier...", mots2.txt opened, "OUI" and "OUI (valide et ferme)"; a draw asked or not;
// then the process killed, nothing closed.
void ChoisitPuisTue(const InstallFixture& f, bool tirage) {
    Lance l(f);
    ASSERT_EQ(l.ecran->Listes().travail, kPersoAvant);
    essais_qt::PendantModal([] {
        auto* ouvre = qobject_cast<TFichiersPerso*>(QApplication::activeModalWidget());
        ASSERT_NE(ouvre, nullptr);
        auto* liste = ouvre->findChild<QTreeWidget*>("ListOuvre");
        const QList<QTreeWidgetItem*> mots2 = liste->findItems(QStringLiteral("mots2"), Qt::MatchStartsWith);
        ASSERT_EQ(mots2.size(), 1);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(mots2[0]).center());
        Clic(ouvre->findChild<QPushButton*>("BOuvre"));
    });
    Clic(l.ecran->findChild<QPushButton*>("SBPerso"));
    ASSERT_EQ(l.ecran->findChild<QLabel*>("STFichierPerso")->text(), "mots2");
    essais_qt::QuandModal<TOKDeb>([](TOKDeb* d) { Clic(d->SBFerme); });
    Clic(l.ecran->OKDlg()->OKBtn);
    ASSERT_EQ(l.ecran->Listes().travail, kPersoChoisi);
    if (tirage) {
        Clic(l.ecran->findChild<QPushButton*>("BCherche"));
        ASSERT_TRUE(l.ecran->Cycle().EnCours());
    }
    ::raise(SIGKILL);
}

}  // namespace

// A personal file chosen and confirmed, then the program killed, with a draw asked since or
// none: started again, the settings name the file chosen, the panel shows it, and the draws to
// search are its own (read back, or prepared again from it).
TEST(TueEnSessionPelorn, FichierPersonnelChoisiPuisTue) {
    for (const bool tirage : {true, false}) {
        SCOPED_TRACE(tirage ? "un tirage demandé" : "aucun tirage");
        Dossier x;
        PrepareFichiersPerso(x.f);
        if (HasFatalFailure()) return;
        const int statut = x.tueur.Seance([&] { ChoisitPuisTue(x.f, tirage); }, 0);
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << statut;
        const int redemarrage = x.tueur.Redemarrage([&] {
            Lance l(x.f);
            EXPECT_EQ(std::filesystem::path(LitReglages(x.f / "Pelorn.ini", x.f.Dossier(), 740, 1024).fichierPerso),
                      std::filesystem::path(x.f / "Trivo/Perso/mots2.txt"));
            EXPECT_EQ(l.ecran->findChild<QLabel*>("STFichierPerso")->text(), "mots2");
            const ListeTirages& travail = l.ecran->Listes().travail;
            EXPECT_FALSE(travail.empty());
            for (const std::string& t : travail)
                EXPECT_NE(std::find(kPersoChoisi.begin(), kPersoChoisi.end(), t), kPersoChoisi.end()) << t;
        });
        EXPECT_TRUE(WIFEXITED(redemarrage) && WEXITSTATUS(redemarrage) == 0) << redemarrage;
    }
}

namespace {

// A folder whose list holds a draw to find (AEIMR) then one to miss (AEEMR); the saved lists
// hold neither.
struct DossierDeuxTirages {
    DossierDeuxTirages() {
        ::setenv("KB_REGISTRE", (f / "registre.ini").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (f / "config").c_str(), 1);
        std::filesystem::create_directories(f / "run");
        ::chmod((f / "run").c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", (f / "run").c_str(), 1);
        PrepareSeance(f, {"AEIMR", "AEEMR"}, 4, 5, 5, [](BlocParametres& b) { b.FixeEntier(champ::NbPossibles, 2); });
        EXPECT_TRUE(pelorn::EcritListe(f / kFichierRates, {"ADEIR"}));
        EXPECT_TRUE(pelorn::EcritListe(f / kFichierTrouves, {"AEIM"}));
    }
    InstallFixture f;
    essais::TueAuxEcritures tueur{f.Dossier()};
};

}  // namespace

// The session of the first test over two different draws, found then missed, killed at steps of
// its saves spread over it: started again, each file holds each draw once at most, and every draw
// whose end the run had kept on disk (its last record of the draws waiting) is in the file its
// source sends it to.
TEST(TueEnSessionPelorn, TiragesTrouvesEtRatesGardesUneFois) {
    essais::EprouveTueries<DossierDeuxTirages>(
        12, kFichierSessionEnAttente, [](DossierDeuxTirages& x) { Session(x.f); },
        [](DossierDeuxTirages& x) {
            bool garde = false;
            const std::vector<uint8_t> octets = x.tueur.Releve(kFichierSessionEnAttente, &garde);
            const std::optional<SessionEnAttente> attente =
                garde ? SessionEnAttente::Decode(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()))
                      : std::nullopt;
            EXPECT_EQ(garde, attente.has_value()) << "un enregistrement des tirages en attente abîmé";
            Lance l(x.f);
            ListeTirages rates, trouves;
            LitListe(x.f / kFichierRates, rates);
            LitListe(x.f / kFichierTrouves, trouves);
            for (const ListeTirages* liste : {&rates, &trouves})
                for (const std::string& d : *liste)
                    EXPECT_EQ(std::count(liste->begin(), liste->end(), d), 1) << d << " deux fois";
            auto contient = [](const ListeTirages& liste, const char* d) { return std::find(liste.begin(), liste.end(), d) != liste.end(); };
            EXPECT_TRUE(contient(rates, "ADEIR") && contient(trouves, "AEIM")) << "les listes d'avant perdues";
            if (attente) {
                for (const std::string& d : attente->trouves) EXPECT_TRUE(contient(trouves, d.c_str())) << d << " perdu";
                for (const std::string& d : attente->rates) EXPECT_TRUE(contient(rates, d.c_str())) << d << " perdu";
            }
            EXPECT_FALSE(std::filesystem::exists(x.f / kFichierSessionEnAttente)) << "des tirages attendent encore";
        });
}

// A draw in play, one of its words found, the program killed (SIGKILL) once the save of the draw's
// start is on disk: started again, the draw is still to search in its place, the counters of the
// list and the session's words as they stood before it, the found and missed files untouched.
TEST(TueEnSessionPelorn, TirageEnJeuTueResteAChercher) {
    DossierDeuxTirages x;
    const int statut = x.tueur.Seance([&] {
        Lance l(x.f);
        auto* edit = l.ecran->findChild<QLineEdit*>("Edit");
        ASSERT_NE(edit, nullptr);
        Clic(l.ecran->findChild<QPushButton*>("BCherche"));
        ASSERT_TRUE(l.ecran->Cycle().EnCours());
        ASSERT_EQ(l.ecran->Cycle().Tirage(), "AEIMR");
        QTest::keyClicks(edit, QStringLiteral("maire"));
        ASSERT_EQ(l.ecran->Cycle().NbTrouvees(), 1);
        // The save of the draw's start (the list is short), done once the draw is painted: the
        // block, written last.
        bool ecrit = false;
        QElapsedTimer duree;
        duree.start();
        while (!ecrit && duree.elapsed() < 30000) {
            QTest::qWait(20);
            x.tueur.Releve("Param\xC3\xA8tres/Standard.Trivo", &ecrit);
        }
        ASSERT_TRUE(ecrit) << "pas de sauvegarde au début du tirage";
        ASSERT_TRUE(l.ecran->Cycle().EnCours());
        ::raise(SIGKILL);
    }, 0);
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << statut;
    const int redemarrage = x.tueur.Redemarrage([&] {
        Lance l(x.f);
        EXPECT_EQ(l.ecran->Listes().travail, (ListeTirages{"AEIMR", "AEEMR"})) << "le tirage en jeu perdu";
        const BlocParametres& b = l.ecran->Parametres().bloc;
        EXPECT_EQ(b.Entier(champ::NbRestants), 2);
        EXPECT_EQ(b.Entier(champ::NbCherches), 1);
        EXPECT_EQ(b.Entier(champ::MotsSession), 0) << "le mot du tirage en jeu compté";
        EXPECT_EQ(l.ecran->Listes().rates.lignes, ListeTirages{"ADEIR"});
        EXPECT_EQ(l.ecran->Listes().trouves.lignes, ListeTirages{"AEIM"});
        EXPECT_FALSE(std::filesystem::exists(x.f / kFichierTirageEnJeu));
    });
    EXPECT_TRUE(WIFEXITED(redemarrage) && WEXITSTATUS(redemarrage) == 0) << redemarrage;
}
