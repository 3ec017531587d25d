// The referee's program killed (SIGKILL) at every step of every save of a session, then started
// again: each file it writes holds its last completed save (or, never saved, what it held before),
// whole; the game is read back; no temporary file is left once the program has started again.
//
// Each session runs in a child process: two moves played by keys and the points of every table
// typed, then the window closed by its close box. The child kills itself at the save step the
// test picks, counted by the platform's write witness, so that where the kill lands never depends
// on the machine's speed. Each save the child completes is recorded first, before any kill.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QListWidget>
#include <QMessageBox>

#include <fstream>
#include <map>
#include <set>

#include "arbitrage/mainwindow/feuille/feuille.h"
#include "arbitrage/mainwindow/fenetres/choix.h"
#include "arbitrage/mainwindow/fenetres/tirage.h"
#include "plateforme/fichiers.h"
#include "tests/arbitrage/mainwindow/fenetres/aides_zozodurad.h"

namespace {

using namespace essais_zozodurad;
using essais_zozodurad::Touche;

using Contenus = std::map<std::string, std::vector<uint8_t>>;  // path relative to the folder: bytes

std::vector<uint8_t> Octets(const std::string& chemin) {
    auto o = plateforme::LitFichier(chemin);
    return o ? *o : std::vector<uint8_t>{};
}

// The regular files the program may write in its folder (the installed lists are links), and
// the hidden temporary files.
void Inventaire(const std::string& dossier, Contenus* fichiers, std::vector<std::string>* caches) {
    for (auto it = fs::recursive_directory_iterator(dossier); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_symlink()) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string relatif = fs::relative(it->path(), dossier).string();
        if (relatif == "run" || relatif == "releves") {  // the locks and journals; the test's records
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        if (it->path().filename().string().starts_with(".")) {
            if (caches) caches->push_back(relatif);
        } else if (fichiers) {
            (*fichiers)[relatif] = Octets(it->path().string());
        }
    }
}

// The failed checks of the test so far (a child process inherits its parent's).
int Echecs() {
    const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int n = 0;
    for (int i = 0; i < r->total_part_count(); ++i) n += r->GetTestPartResult(i).failed() ? 1 : 0;
    return n;
}

// The session of the child process, which kills itself at write step `tuerA` (1 for the first),
// never when 0. Ends the process: 0 when the session went through, 3 on a failed check.
[[noreturn]] void Session(const DossierProgramme& d, int tuerA) {
    const int echecs = Echecs();
    const std::string releves = d / "releves";
    int etape = 0;
    plateforme::FixeTemoinEcriture([&](const std::string& chemin, plateforme::EtapeEcriture e) {
        if (e == plateforme::EtapeEcriture::Remplace && chemin.starts_with(d.Chemin() + "/")) {
            // The save is complete: recorded under the file's relative path, slashes as '|'.
            std::string nom = chemin.substr(d.Chemin().size() + 1);
            std::replace(nom.begin(), nom.end(), '/', '|');
            const std::vector<uint8_t> o = Octets(chemin);
            std::ofstream(releves + "/" + nom, std::ios::binary).write(reinterpret_cast<const char*>(o.data()),
                                                                        static_cast<std::streamsize>(o.size()));
        }
        if (++etape == tuerA) ::raise(SIGKILL);
    });
    essais_qt::Application();
    essais_qt::MessagesEnregistres messages;  // "Quitter ?" and every other box: OK
    essais_qt::GardeModale garde;
    {
        Lancement l(d);
        EXPECT_EQ(l.code, 0);
        TArbitre& f = l.Fenetre();
        f.AutoSave().stop();  // the saves of the session are those of its moves
        l.Session().sac.ChoisitHorloge([&] { return int64_t(4242 + 17 * l.Session().partie->coupCourant); });
        f.show();
        EXPECT_TRUE(Active(&f));
        for (int m = 0; m < 2 && Echecs() == echecs; ++m) {
            bool choix = false;
            QuandOuverte([] { return static_cast<QWidget*>(FenetreSac); }, [&](QWidget* w) {
                ASSERT_TRUE(Active(w));
                QuandOuverte([] { return static_cast<QWidget*>(FenetreChoix); }, [&](QWidget* c) {
                    ASSERT_TRUE(Active(c));
                    choix = true;
                    Touche(Qt::Key_Return);  // the top
                });
                Touche(Qt::Key_Return);  // nothing typed: the automatic draw
                Touche(Qt::Key_Return);  // kept
            });
            Touche(m == 0 ? Qt::Key_F4 : Qt::Key_Return);
            EXPECT_TRUE(Active(&f));
            EXPECT_TRUE(choix);
            for (int t = 0; t < 3; ++t) {
                Tape("T");
                if (!l.Session().arbitrage->saisieAcceptee) Touche(Qt::Key_Return);
            }
            EXPECT_EQ(l.Session().partie->coups[m].pointsComplets, 1);
        }
        f.close();
        EXPECT_FALSE(f.isVisible());
    }
    std::ofstream(releves + "/etapes") << etape;
    std::fflush(nullptr);  // the child's failures, said
    std::_Exit(Echecs() != echecs ? 3 : 0);
}

// The program started again on the folder as the kill left it: the game read. Ends the process.
[[noreturn]] void Redemarrage(const DossierProgramme& d) {
    const int echecs = Echecs();
    essais_qt::MessagesEnregistres messages;
    {
        Lancement l(d);
        EXPECT_EQ(l.code, 0);
        auto relue = std::make_unique<Partie>();
        EXPECT_EQ(relue->LitFichier((d / kPartieEssai).c_str()), kPartieLue);
    }
    std::fflush(nullptr);  // the child's failures, said
    std::_Exit(Echecs() != echecs ? 3 : 0);
}

// Runs `enfant` in a child process; its wait status.
int Enfant(const std::function<void()>& enfant) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        enfant();
        std::_Exit(4);
    }
    int statut = -1;
    if (pid > 0) ::waitpid(pid, &statut, 0);
    return statut;
}

// A program folder of its own, with the registry and the configuration in it.
struct Dossier {
    Dossier() {
        ::setenv("KB_REGISTRE", (d / "registre.ini").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (d / "config").c_str(), 1);
        fs::create_directories(d / "releves");
    }
    DossierProgramme d;
};

TEST(TueEnSession, ChaqueFichierGardeSaDerniereSauvegardeEtAucunTemporaireNeReste) {
    // The steps of a whole session, counted by a session that runs to its end.
    int etapes = 0;
    {
        Dossier x;
        SANS_DONNEES_PASSE(x.d);
        const int statut = Enfant([&] { Session(x.d, 0); });
        ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
        std::ifstream(x.d / "releves/etapes") >> etapes;
        Contenus releves;
        Inventaire(x.d / "releves", &releves, nullptr);
        ASSERT_TRUE(releves.contains("Parties|Essai.CLP")) << "the game is saved during the session";
    }
    ASSERT_GE(etapes, 9);
    // Killed at steps spread over the whole session: the first, the last, and between them steps
    // of every kind (a save has three).
    constexpr int kTueries = 14;
    std::set<int> points;
    for (int i = 0; i < kTueries; ++i) points.insert(1 + i * (etapes - 1) / (kTueries - 1));
    for (const int k : points) {
        SCOPED_TRACE("tué à l'étape " + std::to_string(k) + " sur " + std::to_string(etapes));
        Dossier x;
        Contenus avant;
        Inventaire(x.d.Chemin(), &avant, nullptr);
        const int statut = Enfant([&] { Session(x.d, k); });
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << statut;
        Contenus apres, releves;
        Inventaire(x.d.Chemin(), &apres, nullptr);
        Inventaire(x.d / "releves", &releves, nullptr);
        for (const auto& [nom, octets] : apres) {
            std::string releve = nom;
            std::replace(releve.begin(), releve.end(), '/', '|');
            const auto r = releves.find(releve);
            const auto a = avant.find(nom);
            ASSERT_TRUE(r != releves.end() || a != avant.end()) << nom << " never completed";
            EXPECT_TRUE(octets == (r != releves.end() ? r->second : a->second)) << nom;
        }
        for (const auto& [releve, octets] : releves) {
            std::string nom = releve;
            std::replace(nom.begin(), nom.end(), '|', '/');
            EXPECT_TRUE(apres.contains(nom)) << nom;
        }
        const int redemarrage = Enfant([&] { Redemarrage(x.d); });
        EXPECT_TRUE(WIFEXITED(redemarrage) && WEXITSTATUS(redemarrage) == 0) << redemarrage;
        std::vector<std::string> caches;
        Inventaire(x.d.Chemin(), nullptr, &caches);
        EXPECT_EQ(caches, std::vector<std::string>{}) << "temporary files left";
    }
}

}  // namespace
