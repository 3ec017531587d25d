// Word graph files as a disk or another program may leave them (after unscrambling): any bytes
// must be refused or accepted without a fault, and an accepted graph must number its words as
// its walk ranks them, through the two-letter index and the word counts.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "outils/definitions.h"
#include "outils/graphe.h"

namespace {
// Words checked by number per input: the bound keeps a run fast on graphs of many words.
constexpr uint32_t kMotsVerifies = 20000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (graphe::ValideGraphe(donnees, taille) != graphe::CodeGraphe::Ok) return 0;
    // A copy of the exact size, so that a read past the graph is a sanitizer report.
    const std::vector<uint8_t> g(donnees, donnees + taille);
    const size_t n = g.size() / graphe::kTailleNoeud;
    const graphe::IndexDeuxLettres index = graphe::ConstruitIndexDeuxLettres(g.data(), n);
    graphe::ComptesMots comptes(g.data(), n);
    graphe::ComptesMots comptesADemande(g.data());
    const uint32_t total = comptes.Suite(0);
    if (total > graphe::kMaxMots || comptesADemande.Suite(0) != total) std::abort();

    graphe::ParcoursGraphe parcours(g.data(), n);
    uint32_t rang = 0;
    std::string precedent;
    while (rang < kMotsVerifies && parcours.MotSuivant()) {
        const std::string mot = parcours.Chemin();
        if (!precedent.empty() && !(precedent < mot)) std::abort();  // graph order is alphabetical
        if (!graphe::MotExistant(mot.c_str(), g.data(), g.data())) std::abort();
        const int32_t attendu = mot.size() >= 2 ? static_cast<int32_t>(rang) : -1;
        if (definitions::NumeroMot(mot.c_str(), comptes, index, nullptr) != attendu) std::abort();
        if (definitions::NumeroMot(mot.c_str(), comptesADemande, index, nullptr) != attendu) std::abort();
        precedent = mot;
        ++rang;
    }
    if (rang < kMotsVerifies && rang != total) std::abort();
    return 0;
}
