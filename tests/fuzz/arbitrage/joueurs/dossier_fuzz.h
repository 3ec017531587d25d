#pragma once
// A program folder of the fuzz targets, made once per process, with a one-player federation
// file (the added file is written by each run).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include "tests/fuzz/fuzz_commun.h"

inline std::string DossierProgrammeFuzz() {
    static const std::string dossier = [] {
        const std::string modele = fuzz::Dossier("joueurs");
        const std::string fede = modele + "/Fédé";
        ::mkdir(fede.c_str(), 0700);
        std::ofstream(fede + "/Joueurs.csv", std::ios::binary) << "DUPONT;Luc;1000001;;7;A01;H;FR\r\n";
        return modele;
    }();
    return dossier;
}
