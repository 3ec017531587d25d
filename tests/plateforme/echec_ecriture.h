#pragma once
// A disk that refuses writes, for the tests of every program: while an EchecEcriture lives, each
// write of the platform to a path that contains `motif` ("" = every path) fails with `erreur`
// (ENOSPC: a full disk), as it would on a real disk, root or not. EchecLecture does the same for
// reads (EACCES: a file the user may not read, which root could always read).
#include <cerrno>
#include <string>
#include <vector>

#include "plateforme/fichiers.h"

namespace essais {

class EchecEcriture {
public:
    explicit EchecEcriture(int erreur = ENOSPC, std::string motif = "") : erreur_(erreur), motif_(std::move(motif)) {
        plateforme::InjecteEchecEcriture([this](const std::string& chemin) {
            if (erreur_ == 0 || chemin.find(motif_) == std::string::npos) return 0;
            refuses.push_back(chemin);
            return erreur_;
        });
    }
    ~EchecEcriture() { plateforme::InjecteEchecEcriture({}); }
    EchecEcriture(const EchecEcriture&) = delete;
    EchecEcriture& operator=(const EchecEcriture&) = delete;

    // The disk works again (0) or fails another way.
    void Change(int erreur) { erreur_ = erreur; }

    std::vector<std::string> refuses;  // the paths whose write failed, in order

private:
    int erreur_;
    std::string motif_;
};

class EchecLecture {
public:
    explicit EchecLecture(int erreur = EACCES, std::string motif = "") : erreur_(erreur), motif_(std::move(motif)) {
        plateforme::InjecteEchecLecture([this](const std::string& chemin) {
            if (erreur_ == 0 || chemin.find(motif_) == std::string::npos) return 0;
            refuses.push_back(chemin);
            return erreur_;
        });
    }
    ~EchecLecture() { plateforme::InjecteEchecLecture({}); }
    EchecLecture(const EchecLecture&) = delete;
    EchecLecture& operator=(const EchecLecture&) = delete;

    std::vector<std::string> refuses;  // the paths whose read failed, in order

private:
    int erreur_;
    std::string motif_;
};

}  // namespace essais
