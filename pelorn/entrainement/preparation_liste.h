#pragma once
// The whole preparation of a new list of draws, as the confirmation dialog and the start-up run
// it: the run's draws merged into the saved lists, the word list of the chosen base loaded, the
// draws filtered, then the list, its counters and the session renewed and the records reloaded.
#include "pelorn/entrainement/cycle_tirage.h"
#include "pelorn/entrainement/preparation_tirages.h"

namespace pelorn {

// e: the training's engine, parameters, lists, score, level times and score file. The run's
// draws are merged first by `sourceJouee`, the source they were played on (not the block's
// source, which an option change may have changed already). With compterSeulement the draws are
// only counted (the count goes to the dialog): nothing is merged and the session is left as it
// is. A word list that cannot be loaded ends the preparation after the merge, with its message.
ResultatPreparation PrepareListe(const ContexteCycle& e, uint8_t sourceJouee, bool gestionAutoRates, bool compterSeulement);

}  // namespace pelorn
