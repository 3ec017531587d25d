#pragma once
// The federation's players file is not ours to ship: the set-up puts an empty one (no player)
// at <install>/Fédé/Joueurs.csv when there is none, so the arbitration program starts with an
// empty players table. An existing file, the real one installed by the arbiter, is never touched.
#include <string>

namespace donnees {

// True when the file exists afterwards (created or already there); false with a French message.
bool InstalleFichierJoueursVide(const std::string& dossierInstall, std::string& erreur);

}  // namespace donnees
