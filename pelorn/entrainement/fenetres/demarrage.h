#pragma once
// Start-up of the trainer: refused while the update tool runs (with its message), silent when
// another trainer already runs; otherwise the trainer's mutex is held for the whole run.
#include <memory>
#include <string_view>

#include "plateforme/fichiers.h"
#include "plateforme/mutex.h"

namespace pelorn {

inline constexpr std::string_view kMutexPelorn = "PELORNKB7";
inline constexpr std::string_view kMutexMiseAJour = "MAJKB7";
inline constexpr const char* kTitreMiseAJour = "Mise \xC3\xA0 jour en cours";
inline constexpr const char* kMessageMiseAJour =
    "Vesperon est actuellement en cours d'ex\xC3\xA9" "cution.\nVeuillez d'abord fermer Vesperon avant de pouvoir relancer Pelorn.";

enum class IssueDemarrage { Lance, MiseAJourEnCours, DejaLance };

struct Demarrage {
    IssueDemarrage issue = IssueDemarrage::Lance;
    std::unique_ptr<plateforme::MutexNomme> verrou;
};

// The update tool's test comes first: its message shows even beside another trainer.
inline Demarrage Demarre() {
    // The temporary files of a save cut short by a kill, of this program or another of the suite.
    plateforme::RetireTemporairesOrphelins();
    Demarrage d;
    if (plateforme::MutexExiste(kMutexMiseAJour)) {
        d.issue = IssueDemarrage::MiseAJourEnCours;
        return d;
    }
    bool dejaPris = false;
    d.verrou = plateforme::MutexNomme::Cree(kMutexPelorn, dejaPris);
    if (d.verrou == nullptr && dejaPris) d.issue = IssueDemarrage::DejaLance;
    return d;
}

}  // namespace pelorn
