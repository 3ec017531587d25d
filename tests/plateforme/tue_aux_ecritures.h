#pragma once
// A program killed (SIGKILL) in the middle of a session, at a step of its saves that the test
// picks, then started again, for the tests of every program. The session runs in a child
// process whose write witness (plateforme::FixeTemoinEcriture) counts the steps of every save
// and kills the process at the chosen one, so that where the kill lands never depends on the
// machine's speed. Each save that the child completes is recorded first, before any kill: after
// the kill every file of the program's folder must hold its last completed save, or what it held
// before the session when it was never saved; after the start that follows, no temporary file is
// left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "plateforme/fichiers.h"

namespace essais {

class TueAuxEcritures {
public:
    // `dossier`: the program's folder, where every file the session writes is (its registry
    // and configuration included); the records go to a folder of its own beside it.
    explicit TueAuxEcritures(std::string dossier) : dossier_(std::move(dossier)), releves_(dossier_ + "/.releves-essai") {
        std::filesystem::create_directories(releves_);
    }

    // Runs `seance` in a child process, killed at write step `tuerA` (1 for the first; 0: never).
    // `seance` returns normally once the session is over. The child's wait status.
    int Seance(const std::function<void()>& seance, int tuerA) {
        return Enfant([&] {
            int etape = 0;
            plateforme::FixeTemoinEcriture([&](const std::string& ecrit, plateforme::EtapeEcriture e) {
                const std::string chemin = ecrit.starts_with('/') ? ecrit : std::filesystem::absolute(ecrit).string();
                if (e == plateforme::EtapeEcriture::Remplace && chemin.starts_with(dossier_ + "/")) {
                    const std::vector<uint8_t> o = Octets(chemin);
                    std::ofstream(releves_ + "/" + Releve(chemin.substr(dossier_.size() + 1)), std::ios::binary)
                        .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
                }
                if (++etape == tuerA) ::raise(SIGKILL);
            });
            seance();
            std::ofstream(releves_ + "/etapes") << etape;
        });
    }
    // The steps of the last session that ran to its end.
    int Etapes() const {
        int n = 0;
        std::ifstream(releves_ + "/etapes") >> n;
        return n;
    }
    // Runs `redemarrage` (the program started again) in a child process; its wait status.
    int Redemarrage(const std::function<void()>& redemarrage) { return Enfant(redemarrage); }

    // The files of the folder now, to compare with after a kill.
    std::map<std::string, std::vector<uint8_t>> Fichiers() const {
        std::map<std::string, std::vector<uint8_t>> f;
        Inventaire(&f, nullptr);
        return f;
    }
    // The hidden temporary files of the folder.
    std::vector<std::string> Temporaires() const {
        std::vector<std::string> t;
        Inventaire(nullptr, &t);
        return t;
    }
    std::vector<uint8_t> Releve(const std::string& relatif, bool* trouve) const {
        const std::string chemin = releves_ + "/" + Releve(relatif);
        *trouve = std::filesystem::exists(chemin);
        return Octets(chemin);
    }

    // After a kill: each file holds its last completed save, or what it held `avant` the session
    // when it was never saved; each file saved is there.
    void VerifieFichiers(const std::map<std::string, std::vector<uint8_t>>& avant) const {
        const auto apres = Fichiers();
        for (const auto& [nom, octets] : apres) {
            bool sauve = false;
            const std::vector<uint8_t> releve = Releve(nom, &sauve);
            const auto a = avant.find(nom);
            EXPECT_TRUE(sauve || a != avant.end()) << nom << " : écrit sans enregistrement terminé";
            if (sauve) {
                EXPECT_TRUE(octets == releve) << nom << " : pas son dernier enregistrement";
            } else if (a != avant.end()) {
                EXPECT_TRUE(octets == a->second) << nom << " : changé sans enregistrement";
            }
        }
        for (const auto& e : std::filesystem::directory_iterator(releves_)) {
            std::string nom = e.path().filename().string();
            if (nom == "etapes") continue;
            std::replace(nom.begin(), nom.end(), '|', '/');
            // A hidden file (a journal) is the program's own business: it goes once carried out.
            if (std::filesystem::path(nom).filename().string().starts_with(".")) continue;
            EXPECT_TRUE(apres.contains(nom)) << nom << " : enregistré puis perdu";
        }
    }
    // Empties the records, for the next session.
    void OublieReleves() const {
        for (const auto& e : std::filesystem::directory_iterator(releves_)) std::filesystem::remove(e.path());
    }

    // The failed checks of the running test so far (a child process inherits its parent's).
    static int Echecs() {
        const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        int n = 0;
        for (int i = 0; i < r->total_part_count(); ++i) n += r->GetTestPartResult(i).failed() ? 1 : 0;
        return n;
    }

    // Steps spread over a whole session of `etapes` steps: the first, the last, and `nombre`
    // in all, of every kind (a save has three steps).
    static std::set<int> Points(int etapes, int nombre) {
        std::set<int> p;
        for (int i = 0; i < nombre; ++i) p.insert(1 + i * (etapes - 1) / std::max(1, nombre - 1));
        return p;
    }

private:
    // Runs `enfant` in a child process, which ends with 0 when its checks held, 3 otherwise.
    static int Enfant(const std::function<void()>& enfant) {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int echecs = Echecs();
            enfant();
            std::fflush(nullptr);  // the child's failures, said
            std::_Exit(Echecs() != echecs ? 3 : 0);
        }
        int statut = -1;
        if (pid > 0) ::waitpid(pid, &statut, 0);
        return statut;
    }

    static std::string Releve(std::string relatif) {
        std::replace(relatif.begin(), relatif.end(), '/', '|');
        return relatif;
    }
    static std::vector<uint8_t> Octets(const std::string& chemin) {
        auto o = plateforme::LitFichier(chemin);
        return o ? *o : std::vector<uint8_t>{};
    }

    // The regular files of the folder (links, such as installed lists, left out), and the hidden
    // ones; the suite's run-time folder and the records are not the program's.
    void Inventaire(std::map<std::string, std::vector<uint8_t>>* fichiers, std::vector<std::string>* caches) const {
        namespace fs = std::filesystem;
        for (auto it = fs::recursive_directory_iterator(dossier_); it != fs::recursive_directory_iterator(); ++it) {
            const std::string relatif = fs::relative(it->path(), dossier_).string();
            if (it->is_symlink() || it->path() == releves_ || relatif == "run") {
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

    std::string dossier_;
    std::string releves_;
};

// The whole proof: a session run to its end counts its steps (and must save `sauve`, a path
// relative to the folder), then a session killed at each of `nombre` steps spread over it, each
// in a fresh folder (a `Dossier`, whose member `tueur` is its TueAuxEcritures), its files
// checked, the program started again and no temporary file left.
template <class Dossier>
void EprouveTueries(int nombre, const std::string& sauve, const std::function<void(Dossier&)>& seance,
                    const std::function<void(Dossier&)>& redemarrage) {
    int etapes = 0;
    {
        Dossier x;
        const int statut = x.tueur.Seance([&] { seance(x); }, 0);
        ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
        etapes = x.tueur.Etapes();
        bool sauve_ = false;
        x.tueur.Releve(sauve, &sauve_);
        ASSERT_TRUE(sauve_) << sauve << " is saved during the session";
    }
    ASSERT_GE(etapes, 9);
    for (const int k : TueAuxEcritures::Points(etapes, nombre)) {
        SCOPED_TRACE("tué à l'étape " + std::to_string(k) + " sur " + std::to_string(etapes));
        Dossier x;
        const auto avant = x.tueur.Fichiers();
        const int statut = x.tueur.Seance([&] { seance(x); }, k);
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << statut;
        x.tueur.VerifieFichiers(avant);
        const int relance = x.tueur.Redemarrage([&] { redemarrage(x); });
        EXPECT_TRUE(WIFEXITED(relance) && WEXITSTATUS(relance) == 0) << relance;
        EXPECT_EQ(x.tueur.Temporaires(), std::vector<std::string>{}) << "temporary files left";
    }
}

}  // namespace essais
