// The walk over the start-square lists with jokers on the rack: its own file, which optimised
// builds compile further than the walk without jokers (CMakeLists.txt).
#include "arbitrage/modele/marche_profondeur.h"

namespace zozodurad::marche {

void Marcheur::MarcheAvecJokers() {
    ProfilsDesLongueurs();
    DescendForme<true>(0, lettresRacine_, 0, true);
}

uint32_t Marcheur::ProfilLongueur(int d, int s) const {
    const int pas = PasDuSens(d);
    const uint32_t fins = finsCase_[d][s];
    const int longMax = longMax_[d][s];
    uint32_t pose = 0;
    for (int j = 0; j < kNbProfondeurs; ++j)
        if ((j >= longMax - 1 || ((fins >> j) & 1)) && LimiteOk(s + j * pas)) pose |= 1u << j;
    return fins | pose << kProfilPose;
}

// The length lists built from the board, their entries given their squares' profiles.
void Marcheur::ProfilsDesLongueurs() {
    for (int d = 0; d < 2; ++d)
        for (int j = 0; j < kNbProfondeurs; ++j) {
            Vivante* v = longueursBase_[d][j];
            for (Vivante* const fin = v + nbLongueursBase_[d][j]; v != fin; ++v) v->croisees = ProfilLongueur(d, v->s);
        }
}

}  // namespace zozodurad::marche
