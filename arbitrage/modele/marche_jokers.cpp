// The walk over the start-square lists with jokers on the rack: its own file, which optimised
// builds compile further than the walk without jokers (CMakeLists.txt).
#include "arbitrage/modele/marche_profondeur.h"

namespace zozodurad::marche {

void Marcheur::MarcheAvecJokers() { DescendForme<true>(0, lettresRacine_, 0, true); }

}  // namespace zozodurad::marche
