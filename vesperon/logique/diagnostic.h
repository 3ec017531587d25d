#pragma once
// The facts the diagnostic window shows, and the history file's rich text as plain paragraphs.
#include <cstdint>
#include <string>
#include <string_view>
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

// The text of a rich-text (RTF) file: control words dropped, paragraphs as line breaks, hexadecimal
// and Unicode escapes decoded (Windows-1252 for the former); the font, colour and style tables and
// other destinations skipped. UTF-8 out. Malformed input gives what could be read.
std::string TexteRtf(std::string_view rtf);

}  // namespace vesperon
