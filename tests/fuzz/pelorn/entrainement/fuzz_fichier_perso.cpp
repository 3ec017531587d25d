#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

#include "pelorn/entrainement/listes_tirages.h"
#include "tests/fuzz/pelorn/entrainement/fichier_essai.h"

// Personal files as the player or another program writes them (any encoding, any line ends, any
// bytes): the file is read, every personal draw is 2 to 15 letters or jokers in increasing byte
// order, and the counters by length add up to the draws.
using namespace pelorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string chemin = fuzz_pelorn::Ecrit("perso.txt", donnees, taille);
    ListesPelorn listes(fuzz_pelorn::Dossier());
    fuzz_pelorn::Verifie(listes.ChargeFichierPerso(chemin));
    for (const std::string& t : listes.perso) {
        fuzz_pelorn::Verifie(t.size() >= 2 && t.size() <= 15);
        fuzz_pelorn::Verifie(std::all_of(t.begin(), t.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '?'; }));
        fuzz_pelorn::Verifie(std::is_sorted(t.begin(), t.end()));
    }
    fuzz_pelorn::Verifie(std::accumulate(listes.compteursPerso.begin(), listes.compteursPerso.end(), size_t{0}) == listes.perso.size());
    // Read again, the same draws.
    const ListeTirages perso = listes.perso;
    fuzz_pelorn::Verifie(listes.ChargeFichierPerso(chemin) && listes.perso == perso);
    return 0;
}
