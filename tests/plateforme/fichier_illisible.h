#pragma once
// A file that is there but cannot be read as one: a folder or a named pipe bearing its name, with
// the cause the platform gives for each. The start of every program is checked against both.
#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace essais {

struct FichierIllisible {
    const char* quoi;
    bool tube;           // a named pipe; otherwise a folder
    const char* raison;  // the cause named to the user
};

inline constexpr FichierIllisible kFichiersIllisibles[] = {
    {"dossier", false, "c'est un dossier, pas un fichier"},
    {"tube", true, "c'est un tube nommé (FIFO), pas un fichier"},
};

// Puts that folder or pipe at `chemin`, in place of whatever stood there; false if it could not.
inline bool PoseFichierIllisible(const std::string& chemin, const FichierIllisible& c) {
    std::error_code ec;
    std::filesystem::remove_all(chemin, ec);
    if (c.tube) return ::mkfifo(chemin.c_str(), 0644) == 0;
    return std::filesystem::create_directory(chemin, ec);
}

}  // namespace essais
