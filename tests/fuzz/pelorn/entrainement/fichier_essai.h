#pragma once
// The input of a fuzz target written to a file of the target's own temporary folder.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include "tests/fuzz/fuzz_commun.h"

namespace fuzz_pelorn {

inline std::string Dossier() { return fuzz::Dossier("pelorn"); }

inline std::string Ecrit(const char* nom, const uint8_t* donnees, size_t taille) {
    const std::string chemin = Dossier() + "/" + nom;
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    return chemin;
}

inline void Verifie(bool condition) {
    if (!condition) std::abort();
}

}  // namespace fuzz_pelorn
