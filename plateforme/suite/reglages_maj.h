#pragma once
// The update settings: section [Vesperon] of "Kalimbor.ini". The update tool reads and writes
// it in the install folder, the launcher in its current folder (the install folder when it is
// started by the suite). Qt-free, so that the launcher's rules link it without the engine.
#include <string>
#include <cstdint>
#include <string_view>

namespace vesperon {

inline constexpr std::string_view kFichierReglages = "Kalimbor.ini";
inline constexpr std::string_view kSectionVesperon = "Vesperon";
// The publication stamp of the last update (12 characters), written by the tool.
inline constexpr std::string_view kCleDerniereVerif = "DerniereVerif";
// A publication stamp as the server gives it: 12 digits, year (4), month, day, hour and minute.
inline bool EstampilleValide(std::string_view texte) {
    if (texte.size() != 12) return false;
    for (const char c : texte)
        if (c < '0' || c > '9') return false;
    return true;
}
// The largest update notes ("Vesperon7.rtf") kept by the launcher and shown by the tool's history:
// no larger file is one of their copies, and none is ever held in memory whole.
inline constexpr uint64_t kTailleMaxNotes = uint64_t{16} << 20;

// The publisher's server, and the address used when the key is absent or empty.
inline constexpr std::string_view kCleServeur = "Serveur";
inline constexpr std::string_view kServeurParDefaut = "https://www.vrel.example";

// The settings file of a folder.
std::string FichierReglages(const std::string& dossier);

// The server's base address named by settings file `fichier` (its final '/' dropped); the
// default when the file, the section or the key is missing or empty.
std::string AdresseServeur(const std::string& fichier);

// The publisher's page that the about boxes and the launcher's link open: the server's base
// address (https:// in front of a bare host name, no final '/') followed by "/kalimbor.php";
// the default server's page for an empty address.
inline constexpr std::string_view kPageSite = "/kalimbor.php";
std::string AdresseSite(std::string_view serveur);

}  // namespace vesperon
