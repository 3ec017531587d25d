#pragma once
// The program folder of the trainer's window benchmarks: a temporary folder over the installed
// data (KB_REP_INSTALL), made current, with its own settings file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "plateforme/qt/places.h"

namespace bancs_pelorn {

// The folder made (the word lists, prepared draws and sounds linked), or an empty path, with the
// reason on stderr, when the installed data is missing.
inline std::filesystem::path DossierBanc(const std::string& nom, std::filesystem::path& install) {
    namespace fs = std::filesystem;
    const char* rep = std::getenv("KB_REP_INSTALL");
    if (rep == nullptr || !fs::exists(fs::path(rep) / "Razuvir")) {
        std::fprintf(stderr, "KB_REP_INSTALL ne contient pas de liste : rien \xC3\xA0 mesurer.\n");
        return {};
    }
    install = rep;
    const fs::path programme = fs::temp_directory_path() / (nom + "-" + std::to_string(::getpid()));
    fs::create_directories(programme / "Trivo");
    fs::create_directories(programme / "Param\xC3\xA8tres");
    fs::create_directory_symlink(install / "Razuvir", programme / "Razuvir");
    for (const char* d : {"LXD8 Complet", "LXD8 R\xC3\xA9" "duit"})
        if (fs::exists(install / "Trivo" / d)) fs::create_directory_symlink(install / "Trivo" / d, programme / "Trivo" / d);
    if (fs::exists(install / "son")) fs::create_directory_symlink(install / "son", programme / "son");
    fs::current_path(programme);
    plateforme::qt::FixeFichierReglages((programme / "Pelorn.ini").string());
    return programme;
}

// Every 100th draw of the installed 7-letter file (lines "DRAW,count"), 200 of them: the draws of
// the benchmarks that ask for draw after draw. (Not the install folder's own list of draws to
// search, which is the player's, and empty in a new install.)
inline pelorn::ListeTirages TiragesInstalles(const std::filesystem::path& install) {
    pelorn::ListeTirages preparees, liste;
    pelorn::LitListe((install / "Trivo/LXD8 Complet/Complet Tirages 7 lettres.txt").string(), preparees);
    for (size_t i = 0; i < preparees.size() && liste.size() < 200; i += 100)
        liste.push_back(preparees[i].substr(0, preparees[i].find(',')));
    return liste;
}

// A session going on over `liste` in order (one draw searched already): the block and the list of
// draws to search written in the folder.
inline void SessionEnOrdre(const std::filesystem::path& programme, const pelorn::ListeTirages& liste) {
    using namespace pelorn;
    ParametresPelorn p((programme / "Param\xC3\xA8tres/Standard.Trivo").string());
    p.Lit();
    EcritListe((programme / kFichierTravail).string(), liste);
    const int32_t nb = static_cast<int32_t>(liste.size());
    p.bloc.FixeOctet(champ::OrdreSequentiel, 1);  // the same draws at each run
    p.bloc.FixeEntier(champ::NbPossibles, nb);
    p.bloc.FixeEntier(champ::NbCherches, 1);
    p.bloc.FixeEntier(champ::NbRestants, nb);
    p.Ecrit();
}

// Runs the benchmarks registered, then removes the folder.
inline int LanceEtNettoie(int& argc, char** argv, const std::filesystem::path& programme) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(programme);
    return 0;
}

}  // namespace bancs_pelorn
