#include <algorithm>
#include <cstdint>
#include <string>

#include "pelorn/entrainement/listes_tirages.h"
#include "tests/fuzz/pelorn/entrainement/fichier_essai.h"

// The saved lists (favourites, missed, found) and the list of draws to search as a crash, another
// editor or a damaged disk may leave them: every draw read is 1 to 15 letters or jokers, and the
// list written back reads the same.
using namespace pelorn;

namespace {
bool Tirage(const std::string& t) {
    return !t.empty() && t.size() <= 15 && std::all_of(t.begin(), t.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '?'; });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string chemin = fuzz_pelorn::Ecrit("favoris.txt", donnees, taille);
    ListeSauvee liste;
    liste.chemin = chemin;
    liste.Lit();
    fuzz_pelorn::Verifie(liste.presente);
    for (const std::string& t : liste.lignes) fuzz_pelorn::Verifie(Tirage(t));
    const CompteurLongueurs compte = CompteParLongueurs(liste.lignes);
    fuzz_pelorn::Verifie(liste.compteurs == compte);
    // Written back (when it holds draws: an empty list leaves its file alone) and read again.
    const ListeTirages lues = liste.lignes;
    if (!lues.empty()) {
        fuzz_pelorn::Verifie(EcritListe(chemin, lues));
        liste.Lit();
        fuzz_pelorn::Verifie(liste.lignes == lues);
    }
    return 0;
}
