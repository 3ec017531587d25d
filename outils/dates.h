#pragma once
// French date text and the version strings of the suite's files.
#include <ctime>
#include <string>

namespace dates {

inline constexpr size_t kTailleTexteDate = 35;  // the longest text, 34 characters, and its zero

// Writes "weekday day month year à hh:mm" in French (Windows-1252) into out (at least 35 bytes),
// as "Lundi  5 janvier 2015 à 09:05": the day keeps the leading blank of the C run time's fixed
// date text. Returns the number of characters written.
int EcritLaDate(const std::tm& moment, char* out);
// The same for the current local time (what the ChercheLaDate export writes).
int ChercheLaDate(char* out);

inline constexpr const char* kErreurVersion = "Erreur de n\xB0 de version";  // Windows-1252

// The version of the suite, compiled in. The product version (NumVersion) and the file version
// (NumFiles, the product version with a fourth number) are known only for the suite's own files:
// an existing file whose name is Zozodurad, Ormaquine, Pelorn, Vesperon7, Kalimbor or
// libRuriva.so (with or without its version suffix). Any other file, or a missing one, gives
// kErreurVersion.
std::string VersionProduit(const std::string& fichier);
std::string VersionFichier(const std::string& fichier);

}  // namespace dates
