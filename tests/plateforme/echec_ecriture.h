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

template <void (*Injecte)(plateforme::EchecInjecte), int kErreurParDefaut>
class EchecDisque {
public:
    explicit EchecDisque(int erreur = kErreurParDefaut, std::string motif = "") : erreur_(erreur), motif_(std::move(motif)) {
        Injecte([this](const std::string& chemin) {
            if (erreur_ == 0 || chemin.find(motif_) == std::string::npos) return 0;
            refuses.push_back(chemin);
            return erreur_;
        });
    }
    ~EchecDisque() { Injecte({}); }
    EchecDisque(const EchecDisque&) = delete;
    EchecDisque& operator=(const EchecDisque&) = delete;

    // The disk works again (0) or fails another way.
    void Change(int erreur) { erreur_ = erreur; }

    std::vector<std::string> refuses;  // the paths whose write (or read) failed, in order

private:
    int erreur_;
    std::string motif_;
};

using EchecEcriture = EchecDisque<plateforme::InjecteEchecEcriture, ENOSPC>;
using EchecLecture = EchecDisque<plateforme::InjecteEchecLecture, EACCES>;

}  // namespace essais
