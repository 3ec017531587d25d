#pragma once
// The desktop trash (freedesktop trash, through Qt Core): a file sent there can be restored by
// the user. No Qt type in the interface, so logic without windows can use it.
#include <string>

namespace plateforme::qt {

// Sends a file to the user's trash (freedesktop layout, the trash made when missing); false when
// it cannot go there (the file then stays where it was).
bool EnvoieCorbeille(const std::string& chemin);

// Tests point the trash at a folder of their own: files are moved into it (a name already
// there gets " (2)", " (3)"… before its extension). "" restores the desktop trash.
void FixeDossierCorbeille(std::string dossier);
const std::string& DossierCorbeille();

}  // namespace plateforme::qt
