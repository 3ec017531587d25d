#pragma once
// The facts the diagnostic window shows.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vesperon {

struct FaitsSysteme {
    std::string systeme;      // the system's name and version
    std::string nomMachine;   // at most 15 characters
    int largeurEcran = 0, hauteurEcran = 0;
    int64_t ramTotale = 0, ramDisponible = 0;  // bytes
    std::string adresseIp, nomHote;
    std::string repInstall;
};

// The grid's eight rows, each "name = value" split at its first '='.
std::vector<std::pair<std::string, std::string>> LignesDiagnostic(const FaitsSysteme& faits);

}  // namespace vesperon
