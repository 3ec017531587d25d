#pragma once
// Starting another program of the suite without waiting for it (the shell's "open" on the
// original platform): the update tool starts its new copy and the launcher, the launcher starts
// the modules.
#include <string>
#include <vector>

namespace plateforme {

// Starts `programme` with `arguments` in folder `dossier` ("" = the current folder), detached
// from the caller. False when it could not be started (missing, not executable).
bool DemarreProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                      const std::string& dossier = {});

}  // namespace plateforme
