// Pelorn.ini as a user may edit it: the level times read are always valid, the parameter path
// is never shorter than two characters, and what is written back reads the same.
#include "pelorn/entrainement/reglages.h"
#include "tests/fuzz/pelorn/entrainement/fichier_essai.h"

using namespace pelorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string chemin = fuzz_pelorn::Ecrit("Pelorn.ini", donnees, taille);
    const ReglagesPelorn r = LitReglages(chemin, "/prog", 600, 800);
    fuzz_pelorn::Verifie(TempsNiveauValides(r.tempsNiveau));
    fuzz_pelorn::Verifie(r.cheminParametres.size() > 1);
    const ReglagesListeScores s = LitParamScores(chemin);
    fuzz_pelorn::Verifie(s.pseudo.size() <= 15);
    if (!EcritReglages(chemin, r)) return 0;  // an unreadable file is never overwritten
    const ReglagesPelorn relu = LitReglages(chemin, "/prog", 600, 800);
    fuzz_pelorn::Verifie(relu.tempsNiveau == r.tempsNiveau && relu.listesDeroulees == r.listesDeroulees &&
                         relu.haut == r.haut && relu.largeur == r.largeur);
    return 0;
}
