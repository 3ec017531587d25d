// Wall time from the start of a program's process to the first frame of its main window, for
// each program of the suite and for an empty Qt main window that loads the same French Qt
// translations (the reference, "Vide"), and for that window with only a menu bar and a status
// line in the suite's font and style ("Menus": what any window with text pays). Each program is started in the install folder
// ($KB_REP_INSTALL) with KB_MESURE_DEMARRAGE naming its main window; it writes a line at its
// first frame and ends there.
//
// The starts alternate: each round starts every program once, the reference among them, in an
// order that turns by one place from round to round, so that a change of the machine's load
// touches them all alike. Then each program's benchmark reports its round times: "mediane_ms"
// the median start, "rapport" the median over the rounds of its start over the reference's start
// of the same round, "rapport_min" and "rapport_max" their spread. The benchmark's run-time
// folder is new, so the first round finds none of the files kept there between starts: it is
// run and left out.
//
//   demarrage_bench [--tours=N] [benchmark options]     N rounds (11 by default)
//   e.g. under tests/plateforme/qt/avec_openbox.sh (Xvfb with openbox), or on a desktop session.
//   The programs read a registry of the benchmark's own (KB_REGISTRE in a temporary folder) that
//   names $KB_REP_INSTALL.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "plateforme/registre.h"

extern char** environ;

namespace {

struct Programme {
    const char* nom;
    const char* chemin;
    const char* fenetre;  // object name of its main window
};

const Programme kProgrammes[] = {
    {"Vide", KB_FENETRE_VIDE, "Vide"},         {"Menus", KB_FENETRE_MENUS, "Menus"},
    {"Kalimbor", KB_KALIMBOR, "Ecran"},
    {"Vesperon7", KB_VESPERON, "Fenetre"},     {"Zozodurad", KB_ZOZODURAD, "Arbitre"},
    {"Ormaquine", KB_ORMAQUINE, "Fenetre"},    {"Pelorn", KB_PELORN, "Ecran"},
};

constexpr size_t kNbProgrammes = sizeof kProgrammes / sizeof kProgrammes[0];
// Seconds of each round's start, by program (kProgrammes' order; 0 is the reference), and the
// first failure met.
std::vector<double> g_temps[kNbProgrammes];
std::string g_erreur;

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Starts the program and returns the seconds until its line, or a negative value on failure.
double UnDemarrage(const Programme& p, const std::string& dossier, std::string& erreur) {
    int tube[2];
    if (pipe2(tube, O_CLOEXEC) != 0) {
        erreur = "pipe";
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "KB_MESURE_DEMARRAGE=", 20) != 0) env.emplace_back(*e);
    env.push_back(std::string("KB_MESURE_DEMARRAGE=") + p.fenetre);
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string chemin = p.chemin;
    char* argv[] = {chemin.data(), nullptr};

    // The program's current folder is the install folder, as the launcher starts it.
    const std::string ancien = std::getenv("PWD") ? std::getenv("PWD") : ".";
    if (chdir(dossier.c_str()) != 0) {
        erreur = "dossier d'installation introuvable";
        return -1;
    }
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int r = posix_spawn(&pid, chemin.c_str(), &actions, nullptr, argv, envp.data());
    (void)!chdir(ancien.c_str());
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    if (r != 0) {
        close(tube[0]);
        erreur = std::string("impossible de lancer ") + p.chemin;
        return -1;
    }
    char tampon[64];
    pollfd pf{tube[0], POLLIN, 0};
    double secondes = -1;
    if (poll(&pf, 1, 30000) > 0 && read(tube[0], tampon, sizeof tampon) > 0) {
        secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    } else {
        erreur = std::string(p.nom) + " n'a pas montré sa fenêtre en 30 s";
        kill(pid, SIGKILL);
    }
    close(tube[0]);
    int statut = 0;
    waitpid(pid, &statut, 0);
    return secondes;
}

// The rounds: every program once per round, the first of a round one place further each time;
// a first round, left out, fills the run-time folder. Stops at the first failure.
void Mesure(const char* dossier, int tours) {
    for (int tour = -1; tour < tours; ++tour) {
        for (size_t k = 0; k < kNbProgrammes; ++k) {
            const size_t i = (k + size_t(tour + 1)) % kNbProgrammes;
            const double s = UnDemarrage(kProgrammes[i], dossier, g_erreur);
            if (s < 0) return;
            if (tour >= 0) g_temps[i].push_back(s);
        }
    }
}

void Demarrage(benchmark::State& state, size_t indice) {
    if (!g_erreur.empty()) {
        state.SkipWithError(g_erreur.c_str());
        return;
    }
    const std::vector<double>& temps = g_temps[indice];
    const std::vector<double>& reference = g_temps[0];
    size_t n = 0;
    for (auto _ : state) state.SetIterationTime(temps[n++]);
    std::vector<double> rapports;
    for (size_t t = 0; t < temps.size() && t < reference.size(); ++t) rapports.push_back(temps[t] / reference[t]);
    state.counters["mediane_ms"] = Mediane(temps) * 1000;
    state.counters["rapport"] = Mediane(rapports);
    state.counters["rapport_min"] = *std::min_element(rapports.begin(), rapports.end());
    state.counters["rapport_max"] = *std::max_element(rapports.begin(), rapports.end());
}

}  // namespace

int main(int argc, char** argv) {
    // A registry of the benchmark's own naming the install folder, never the user's, and a
    // runtime folder of its own: the programs' named locks live there, so that a program of the
    // suite running elsewhere on the machine (holding the update lock, say) never stops a start.
    std::string propre;  // the benchmark's own folder, removed at the end
    if (const char* dossier = std::getenv("KB_REP_INSTALL")) {
        char modele[] = "/tmp/demarrage_bench_XXXXXX";
        if (mkdtemp(modele) != nullptr) {
            propre = modele;
            const std::string registre = std::string(modele) + "/registre.ini";
            ::setenv("KB_REGISTRE", registre.c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", modele, 1);
            plateforme::EcritValeurRegistre(plateforme::kValeurRepInstall, dossier);
        }
    }
    int tours = 11;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--tours=", 8) == 0) tours = std::max(1, std::atoi(argv[i] + 8));
    benchmark::Initialize(&argc, argv);
    if (const char* dossier = std::getenv("KB_REP_INSTALL")) Mesure(dossier, tours);
    else g_erreur = "KB_REP_INSTALL n'est pas défini";
    for (size_t i = 0; i < kNbProgrammes; ++i)
        benchmark::RegisterBenchmark((std::string("Demarrage/") + kProgrammes[i].nom).c_str(), Demarrage, i)
            ->UseManualTime()
            ->Iterations(g_erreur.empty() ? tours : 1)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!propre.empty()) std::filesystem::remove_all(propre);
    return 0;
}
