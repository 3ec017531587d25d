// Wall time from the start of a program's process to the first frame of its main window, for
// each program of the suite and for an empty Qt main window (the reference, "Vide"). Each
// program is started in the install folder ($KB_REP_INSTALL) with KB_MESURE_DEMARRAGE naming its
// main window; it writes a line at its first frame and ends there. The counter "rapport" is the
// mean of a program's starts over the reference's mean measured first, "rapport_median" the same
// with the medians; "mediane_ms" is the median start itself. The benchmark's run-time folder is new, so
// the first start of each program finds none of the files kept there between starts: the median
// leaves that one start out, the mean keeps it.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" demarrage_bench --benchmark_repetitions=5
//   (or on a real desktop session). The programs read a registry of the benchmark's own
//   (KB_REGISTRE in a temporary folder) that names $KB_REP_INSTALL.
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
#include <numeric>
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
    {"Vide", KB_FENETRE_VIDE, "Vide"},         {"Kalimbor", KB_KALIMBOR, "Ecran"},
    {"Vesperon7", KB_VESPERON, "Fenetre"},     {"Zozodurad", KB_ZOZODURAD, "Arbitre"},
    {"Ormaquine", KB_ORMAQUINE, "Fenetre"},    {"Pelorn", KB_PELORN, "Ecran"},
};

double g_reference = 0;         // mean seconds of the empty window
double g_referenceMediane = 0;  // median seconds of the empty window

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

void Demarrage(benchmark::State& state, const Programme& p) {
    const char* dossier = std::getenv("KB_REP_INSTALL");
    if (dossier == nullptr) {
        state.SkipWithError("KB_REP_INSTALL n'est pas défini");
        return;
    }
    std::vector<double> temps;
    for (auto _ : state) {
        std::string erreur;
        const double s = UnDemarrage(p, dossier, erreur);
        if (s < 0) {
            state.SkipWithError(erreur.c_str());
            return;
        }
        state.SetIterationTime(s);
        temps.push_back(s);
    }
    if (temps.empty()) return;
    const double moyenne = std::accumulate(temps.begin(), temps.end(), 0.0) / double(temps.size());
    const double mediane = Mediane(temps);
    if (std::strcmp(p.nom, "Vide") == 0) {
        g_reference = moyenne;
        g_referenceMediane = mediane;
    }
    state.counters["mediane_ms"] = mediane * 1000;
    if (g_reference > 0) state.counters["rapport"] = moyenne / g_reference;
    if (g_referenceMediane > 0) state.counters["rapport_median"] = mediane / g_referenceMediane;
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
    for (const Programme& p : kProgrammes)
        benchmark::RegisterBenchmark((std::string("Demarrage/") + p.nom).c_str(), Demarrage, p)
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!propre.empty()) std::filesystem::remove_all(propre);
    return 0;
}
