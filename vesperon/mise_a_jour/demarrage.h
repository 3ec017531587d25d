#pragma once
// Start-up of the update tool: its command line, the refusals while another program of the
// suite runs, the wait for an ending copy of itself, and the last step of a self-replacement.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plateforme/mutex.h"

namespace vesperon {

inline constexpr std::string_view kMutexOutil = plateforme::kMutexMaj;

struct LigneCommande {
    bool attendMutex = false;   // "-waitmutex"
    bool majAuto = false;       // "-majauto"
    bool majManuelle = false;   // "-majmanuelle"
    bool relance = false;       // "-relance": restarted once after a self-replacement
    std::string lettreMedia;    // "-media=": the folder holding the medium folder
    std::string dossierMedia;   // "-mediarep=": the medium folder's name in it
    std::vector<std::string> arguments;  // every argument, in order
};
LigneCommande LitLigneCommande(const std::vector<std::string>& arguments);

// The arguments a restarted copy gets after "-waitmutex": these ones without "-waitmutex" and
// "-relance".
std::vector<std::string> ArgumentsATransmettre(const LigneCommande& ligne);

// The medium folder of "-media=" and "-mediarep=" (both must be given), else empty.
std::string DossierMediaCommande(const LigneCommande& ligne);

// Waits for `existe` to turn false: 20 probes 500 ms apart. False when it never did.
bool AttendFinMutex(const std::function<bool()>& existe, const std::function<void(int ms)>& dort);

// The message that refuses the start while another program of the suite runs (its mutex
// exists), probed in the order LANCEURKB7, PARAMETRAGEKB7, ENTRAINEMENTKB7, ARBITRAGEKB7,
// ORMAQUINEKB7, PELORNKB7; none when none runs.
std::optional<std::string> ModuleEnCours(const std::function<bool(std::string_view)>& existe);

inline constexpr std::string_view kMessageDejaLance = "Vesperon7 est encore en cours d'exécution.";
inline constexpr std::string_view kTitreModuleEnCours = "Module en cours d'exécution";

// The last step of a self-replacement. When the running program is the verified new copy
// "_Vesperon7" of the install folder (started by the old tool once its digest matched), it
// renames itself over "Vesperon7" and gives the path to restart from (with "-waitmutex
// -relance" and the forwarded arguments); none when the program is not that copy or the
// rename failed. A failed rename is said in `echec` (when given; French, naming the file and the
// cause): the copy then runs on as it is, as a restarted tool that never replaces itself again.
std::optional<std::string> FinitRemplacement(const std::string& cheminProgramme, const std::string& repInstall,
                                             std::string* echec = nullptr);

}  // namespace vesperon
