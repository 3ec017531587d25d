#pragma once
// A program folder for the file-side targets: created once per process (default parameter
// files, Parties/), the trash pointed inside it; services that answer nothing.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "arbitrage/fichiers/fichiers_partie.h"
#include "plateforme/qt/corbeille.h"
#include "tests/fuzz/fuzz_commun.h"

namespace fuzz_fichiers {

class Muets : public zozodurad::fichiers::ServicesFichiers {
public:
    bool Question(std::string_view, std::string_view) override { return false; }
    void Message(std::string_view, std::string_view, Icone) override { ++messages; }
    int messages = 0;
};

inline const std::string& Dossier() {
    static const std::string dossier = [] {
        const std::string modele = fuzz::Dossier("fichiers");
        std::filesystem::create_directories(modele + "/Parties");
        parametres::CreeDefautDans(modele);
        plateforme::qt::FixeDossierCorbeille(modele + "/corbeille");
        return modele;
    }();
    return dossier;
}

inline void Ecrit(const std::string& chemin, const uint8_t* donnees, size_t taille) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(donnees), std::streamsize(taille));
}

}  // namespace fuzz_fichiers
