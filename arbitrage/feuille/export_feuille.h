#pragma once
// The sheet saved as a text file: the writer builds the text, which is written in one piece
// (never half a file); a file that cannot be written is reported, never taken for done.
#include <functional>
#include <string>

namespace zozodurad {

struct ResultatExport {
    bool ok = false;
    std::string message;  // UTF-8, for the arbiter
};

// `ecrit` fills the text (Windows-1252) and returns false when it could not.
ResultatExport EnregistreFeuilleTexte(const std::string& chemin, const std::function<bool(std::string&)>& ecrit);

}  // namespace zozodurad
