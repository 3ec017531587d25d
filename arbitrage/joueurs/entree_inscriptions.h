#pragma once
// The players windows' one entry into the game (the registration editor, the players lists, the
// names import, the rankings and results): the players files, the record whose registrations and
// rankings they edit, the game's parameters and the arbiter's players key. The session fills it;
// the windows hold it only while they are open.
#include <cstdint>

#include "arbitrage/joueurs/fichier_joueurs.h"
#include "arbitrage/modele/partie.h"

namespace parametres {
class ParametresPartie;
}

namespace zozodurad {

struct EntreeInscriptions {
    FichiersJoueurs& fichiers;
    Partie& partie;
    parametres::ParametresPartie& parametres;
    int32_t& cleArbitre;
};

}  // namespace zozodurad
