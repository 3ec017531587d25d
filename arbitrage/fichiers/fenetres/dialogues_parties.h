#pragma once
// The file dialogs of games: the open dialog "Ouverture d'une ancienne partie." (its closing
// check selects the game type from the extension), the save dialog "Donnez un nom (sans
// extension) à la partie" (its closing check refuses bad names and removable drives for a
// save).
#include <optional>
#include <string>
#include <utility>

class QWidget;

namespace zozodurad::fichiers::fenetres {

// The filters of the game dialogs, in order ("Parties de club|*.CLP" …, then "Toutes les parties").
extern const char* const kFiltresParties[7];

// The chosen path and the game type selected (1..6). `filtre`: the filter shown first (1..7).
std::optional<std::pair<std::string, int>> ChoisitPartieAOuvrir(QWidget* parent, const std::string& dossier, int filtre);
// The chosen path, none when cancelled. `type`: the game type (its filter and extension).
std::optional<std::string> DemandeNomPartie(QWidget* parent, const std::string& dossier, int type, bool copie,
                                            const std::string& nomInitial);

// Whether a path lies on a removable drive (a mount point under /media or /run/media, or a
// device the system marks removable).
bool SurDisqueAmovible(const std::string& chemin);

}  // namespace zozodurad::fichiers::fenetres
