#pragma once
// The suite's registry values (current user, key "SOFTWARE\Vrel\Kalimbor7.LXD8"): `RepInstall`,
// the install folder, and `NomOrdinateur`, the computer name the update tool keeps. They live
// in an ini file whose section is named after the key: $KB_REGISTRE when set, else
// <configuration folder>/Kalimbor7/registre.ini. Values are UTF-8, like the paths they hold.
#include <optional>
#include <string>
#include <string_view>

namespace plateforme {

inline constexpr std::string_view kCleRegistre = "SOFTWARE\\Vrel\\Kalimbor7.LXD8";
inline constexpr std::string_view kValeurRepInstall = "RepInstall";
inline constexpr std::string_view kValeurNomOrdinateur = "NomOrdinateur";

// The file that stands for the registry key; empty when no configuration folder is known.
std::string FichierRegistre();

// The value, read afresh from the file; none when the file or the value is missing.
std::optional<std::string> LitValeurRegistre(std::string_view nom);

// When the file exists but cannot be read (a folder or a named pipe of that name, a refused
// read), every value reads as missing: this says so, in French, naming the file and the cause
// ("Le fichier du registre « … » n'a pas pu être lu : c'est un dossier, pas un fichier.").
// Empty when the file can be read or does not exist.
std::string RegistreIllisible();

// Stores the value (the file and its folder created when missing). False on failure.
bool EcritValeurRegistre(std::string_view nom, std::string_view valeur);

// The install folder as the registry holds it; empty when it is not recorded.
std::string RepInstall();

}  // namespace plateforme
