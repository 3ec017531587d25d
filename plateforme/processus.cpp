#include "plateforme/processus.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace plateforme {

namespace {

ServiceProcessus* serviceInstalle = nullptr;

bool EstProgramme(const std::string& chemin) {
    struct stat etat {};
    return ::stat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) && ::access(chemin.c_str(), X_OK) == 0;
}

bool EstDossier(const std::string& chemin) {
    struct stat etat {};
    return ::stat(chemin.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode);
}

// A program of the PATH by its name; empty when none is found.
std::string CheminDansPath(std::string_view nom) {
    const char* path = std::getenv("PATH");
    std::string_view reste = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const size_t deuxPoints = reste.find(':');
        const std::string_view dossier = reste.substr(0, deuxPoints);
        if (!dossier.empty()) {
            std::string chemin = std::string(dossier) + "/" + std::string(nom);
            if (EstProgramme(chemin)) return chemin;
        }
        if (deuxPoints == std::string_view::npos) return {};
        reste.remove_prefix(deuxPoints + 1);
    }
}

void Signale(int tube, int erreur) {
    while (::write(tube, &erreur, sizeof erreur) < 0 && errno == EINTR) {
    }
}

}  // namespace

bool ProcessusSysteme::Demarre(const DemandeDemarrage& demande) {
    // A folder, or a file without the right to run it, would be refused by the system too, but
    // only after the fork: saying so here keeps the answer immediate.
    if (!EstProgramme(demande.programme)) return false;
    if (!demande.dossierTravail.empty() && !EstDossier(demande.dossierTravail)) return false;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(demande.programme.c_str()));
    for (const std::string& a : demande.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // The program is started by a short-lived intermediate process, so that it is never the
    // starter's child (no zombie left behind in a launcher that runs for hours) and lives in a
    // session of its own (a terminal's signals to the starter do not reach it). A pipe closed
    // by the exec tells whether the program really started.
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return false;
    const pid_t intermediaire = ::fork();
    if (intermediaire < 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        return false;
    }
    if (intermediaire == 0) {
        ::close(tube[0]);
        ::setsid();
        const pid_t programme = ::fork();
        if (programme < 0) {
            Signale(tube[1], errno);
            ::_exit(1);
        }
        if (programme == 0) {
            std::signal(SIGPIPE, SIG_DFL);
            if (!demande.dossierTravail.empty() && ::chdir(demande.dossierTravail.c_str()) != 0) {
                Signale(tube[1], errno);
                ::_exit(127);
            }
            ::execve(argv[0], argv.data(), environ);
            Signale(tube[1], errno);
            ::_exit(127);
        }
        ::_exit(0);
    }
    ::close(tube[1]);
    int statut = 0;
    while (::waitpid(intermediaire, &statut, 0) < 0 && errno == EINTR) {
    }
    int erreur = 0;
    ssize_t lus;
    while ((lus = ::read(tube[0], &erreur, sizeof erreur)) < 0 && errno == EINTR) {
    }
    ::close(tube[0]);
    return lus == 0;
}

bool ProcessusSysteme::OuvreAdresse(const std::string& adresse) {
    const std::string ouvreur = CheminDansPath("xdg-open");
    return !ouvreur.empty() && Demarre({ouvreur, {adresse}, {}});
}

ServiceProcessus& Processus() {
    static ProcessusSysteme reel;
    return serviceInstalle != nullptr ? *serviceInstalle : reel;
}

void FixeServiceProcessus(ServiceProcessus* service) { serviceInstalle = service; }

bool DemarreProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                      const std::string& dossierTravail) {
    return Processus().Demarre({programme, arguments, dossierTravail});
}

bool OuvreAdresse(const std::string& adresse) { return Processus().OuvreAdresse(adresse); }

}  // namespace plateforme
