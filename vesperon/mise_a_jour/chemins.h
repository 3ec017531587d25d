#pragma once
// Paths of the publisher's lists against this suite's installed files.
//
// The lists name files as the publisher's own platform does ('\' between folders, program
// names ending in ".exe"); NomsInstalles is the one table that maps those names to ours. Every
// path from a list, a maintenance line or a medium goes through CheminInstalle before anything
// is read, written, renamed or deleted: it must be relative, without "..", root or drive, and
// must resolve inside the install folder (symbolic links included).
#include <optional>
#include <string>
#include <string_view>

namespace vesperon {

struct NomInstalle {
    std::string_view liste;     // as the lists write it (case ignored)
    std::string_view installe;  // our file, relative to the install folder
};
// The table (see the README): programs and the tool's own files.
extern const NomInstalle kNomsInstalles[];
extern const size_t kNombreNomsInstalles;

// The tool itself and its published new copy, as named in the lists and installed here.
inline constexpr std::string_view kOutilListe = "Vesperon7.exe";
inline constexpr std::string_view kNouvelOutilListe = "_Vesperon7.exe";
inline constexpr std::string_view kOutil = "Vesperon7";
inline constexpr std::string_view kNouvelOutil = "_Vesperon7";
inline constexpr std::string_view kLanceur = "Kalimbor";
inline constexpr std::string_view kFichierListeMedia = "Vesperon7_Check.txt";
inline constexpr std::string_view kDossierMediaDefaut = "Vesperon7.lxd8";

// The list's path (Windows-1252 or UTF-8 bytes) as a relative UTF-8 path with '/', the table
// applied; none when it is empty, absolute, has a drive, a ".." component or a control byte,
// and then `raison` (when given) says why, in French.
std::optional<std::string> CheminRelatif(std::string_view cheminListe, std::string* raison = nullptr);

// The installed file of a list's path inside `dossier` (absolute, no final '/'): the relative
// path joined to the folder, existing components found without regard to case; none when the
// path is refused by CheminRelatif, when a folder of it is a link to nothing, or when, once
// links are followed, it leaves the folder; then `raison` (when given) says why, naming the
// folder as `quelDossier` does ("dossier d'installation", "dossier du média").
inline constexpr std::string_view kDossierInstallation = "dossier d'installation";
inline constexpr std::string_view kDossierMedia = "dossier du média";
std::optional<std::string> CheminInstalle(const std::string& dossier, std::string_view cheminListe,
                                          std::string* raison = nullptr,
                                          std::string_view quelDossier = kDossierInstallation);

// True when `chemin` lies inside `dossier` once both are made canonical (links followed for
// the part that exists).
bool EstDansDossier(const std::string& dossier, const std::string& chemin);

// The server path of a row's file: "/files/prive/kalimbor7.lxd8/" + the list's path with '/'
// (UTF-8; the HTTP layer encodes it).
std::string CheminServeurFichier(std::string_view cheminListe);

// The list's text as UTF-8 (the publisher writes Windows-1252; a UTF-8 text is kept).
std::string TexteListeEnUtf8(std::string_view texte);

// Last component of a path ('/' separated).
std::string NomDeFichier(std::string_view chemin);
// Folder part of a path, "" when there is none.
std::string DossierDe(std::string_view chemin);

}  // namespace vesperon
