#pragma once
// Game-file paths as the arbiter's program handles them. Paths are UTF-8 file-system paths
// with '/' separators; a name is handled character by character (the '°' of a series name is
// one character, two bytes on disk). File names are compared without regard to case, as on the
// platform the saved games come from.
#include <string>
#include <string_view>
#include <vector>

namespace zozodurad::fichiers {

// The settings' default for a path that names no file yet: one non-breaking space.
inline constexpr std::string_view kEspaceInsecable = "\xC2\xA0";
inline constexpr char32_t kDegre = U'\u00B0';

// Characters of a UTF-8 text and back (a malformed byte stands for the Windows-1252 character
// of that byte).
std::u32string Caracteres(std::string_view utf8);
std::string Utf8(std::u32string_view caracteres);

// A path that names no game file: empty, or beginning with the non-breaking space, '?' or '*'.
bool NeNommeAucunFichier(std::string_view chemin);
// Begins with the non-breaking space (the settings' default).
bool EstCheminParDefaut(std::string_view chemin);

// The file name without folder; the folder ("" for a bare name).
std::string NomSansDossier(std::string_view chemin);
std::string DossierDe(std::string_view chemin);
// Without the last '.' of the file name and what follows; the extension without its dot.
std::string SansExtension(std::string_view chemin);
std::string Extension(std::string_view chemin);

// `chemin` made absolute against the program folder (a leading "./" dropped).
std::string Absolu(std::string_view dossierProgramme, std::string_view chemin);

// A name that stays in its folder: not empty, no separator, not "." or "..".
bool NomSansEvasion(std::string_view nom);

// Case-insensitive equality of two file names.
bool MemeNom(std::string_view a, std::string_view b);

// Names of the entries of `dossier` (regular files only), in UTF-8, sorted; empty when
// unreadable. A name that is not UTF-8 is read as Windows-1252: DansDossier finds its file.
std::vector<std::string> FichiersDuDossier(const std::string& dossier);

// The path of the file `nom` (one of FichiersDuDossier's names) in `dossier`, as it is on disk.
std::string DansDossier(const std::string& dossier, const std::string& nom);

// Whether `nom` is `modele` but for the series digit (the sixth character from the end): same
// length, every other character equal without regard to case. Literal: '*', '?' and '[' in a
// name are characters like any other.
bool MemeSerie(std::string_view nom, std::string_view modele);

// The series game digit of a path ending in "(N°k).ext": the sixth character from the end;
// 0 when the path is shorter. ChangeChiffreSerie replaces it (the path unchanged when too short).
char32_t ChiffreSerie(std::string_view chemin);
std::string ChangeChiffreSerie(std::string_view chemin, char32_t chiffre);

}  // namespace zozodurad::fichiers
