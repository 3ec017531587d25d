#pragma once
// The whole preparation of a new list of draws, as the confirmation dialog and the start-up run
// it: the run's draws merged into the saved lists, the word list of the chosen base loaded, the
// draws filtered, then the list, its counters and the session renewed and the records reloaded.
#include <array>
#include <string>

#include "pelorn/training/cycle_tirage.h"
#include "pelorn/training/preparation_tirages.h"

namespace pelorn {

struct Entrainement {
    MoteurMots& moteur;
    ParametresPelorn& parametres;
    ListesPelorn& listes;
    ScoreSession& score;
    std::array<int32_t, 5> tempsNiveau = {40, 25, 18, 12, 6};
    std::string cheminScores;
    bool gestionAutoRates = false;
};

// With compterSeulement the draws are only counted (the count goes to the dialog). A word list
// that cannot be loaded gives its message and changes nothing else.
ResultatPreparation PrepareListe(Entrainement& e, bool compterSeulement);

}  // namespace pelorn
