#pragma once
// The launcher's start-up rules: the wait for the update tool asked by "-waitmutexvesperon",
// the refusal while the update tool runs, and the single instance.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kalimbor/lancement/modules.h"
#include "plateforme/mutex.h"
#include "plateforme/suite/routines.h"

namespace kalimbor {

inline constexpr std::string_view kOptionAttente = "-waitmutexvesperon";
inline constexpr int kSondesAttente = 20;
inline constexpr int kPauseSondeMs = 500;

inline constexpr const char* kTitreMajEnCours = "Mise à jour en cours";
inline constexpr const char* kMessageMajEnCours =
    "Vesperon est actuellement en cours d'exécution.\r\n"
    "Veuillez d'abord fermer Vesperon avant de pouvoir relancer Kalimbor.";

// The first "-waitmutexvesperon" of the parameters (the program name excluded) waits while
// the update tool's lock exists, probing it up to 20 times 500 ms apart. False when the 20
// probes all found it (the launcher is then to end).
bool AttenteOutilMaj(const std::vector<std::string>& parametres, const TesteModule& teste,
                     const std::function<void(int ms)>& pause);

enum class IssueDemarrage {
    Lance,        // the launcher runs, holding its lock
    MajEnCours,   // the update tool runs: error box, then end
    Termine,      // the wait ran out, the tool gone by now: end without a word
    DejaLance,    // another launcher runs: end without a word
};

struct Demarrage {
    IssueDemarrage issue = IssueDemarrage::Lance;
    std::unique_ptr<plateforme::MutexNomme> verrou;  // LANCEURKB7 while the launcher runs
};

// The whole start-up: the wait, the update tool's check, then the launcher's own lock.
Demarrage Demarre(const std::vector<std::string>& parametres, const TesteModule& teste,
                  const std::function<void(int ms)>& pause);

// The caption of the launcher window: "Kalimbor 7 - Lanceur " and the program's file version.
std::string LegendeLanceur();
// The file version of the running program: "Erreur de n° de version" when its version
// resource has no translation, empty when it has no file version.
std::string LitVersionFichier();

// The install folder from the registry's "RepInstall", final separators dropped; empty when
// the registry has none (shared with the update tool).
using routines::LitRepInstall;

// The errors of an unusable install folder, in the order they are shown (both for an empty
// value; only the registry's when its file cannot be read); empty when the folder exists. The
// launcher ends after them.
std::vector<std::string> ErreursInstallation(const std::string& dossier);

}  // namespace kalimbor
