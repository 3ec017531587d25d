#pragma once
// An option change of the training tab, from its first change to its "OUI" or its "Annuler", as
// commands of the logic. The state before the change (the block as played: its source of draws,
// its session) is what the session's end and the merge of the run's draws follow; the state after
// (the block as changed) is what the new list is prepared from. Each command writes every file it
// changes itself, in an order that loses nothing if the program stops between two of them; the
// confirmation window calls them and draws the result.
#include <cstdint>
#include <functional>

#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/cycle_tirage.h"
#include "pelorn/entrainement/preparation_tirages.h"

namespace pelorn {

// What every change of options shows once its session has ended, whatever the road (the options
// panel and its confirmation window, the settings tab's level and countdown mode): no rank, and
// the clock at the time a word of the level the next draw starts from. The window then shows the
// score box and the clock again.
void MontreOptionsChangees(CycleTirage& cycle, ScoreSession& score, const BlocParametres& b);

// A level chosen on the settings tab: the session ends at the old level (its record carries it),
// the block takes the new level, the level's records are read. `ecrire`: the block is written with
// it (not while an option change waits for "OUI", whose options stay off the disk until then).
void ChangeNiveau(CycleTirage& cycle, const ContexteCycle& c, int niveau, bool ecrire);
// The countdown mode changed (the block holds the new one): the session ends and the records are
// read again; the block is written as for a level.
void ChangeModeChrono(CycleTirage& cycle, const ContexteCycle& c, bool ecrire);

class ChangementOptions {
public:
    struct Ecritures {
        // The settings file (the personal file chosen among them), written with the rest when the
        // change opens, and with the block on "OUI".
        std::function<void()> reglages;
        // Called once the session has ended (its pseudo given), before the run's draws are
        // merged, and once they are, before the other files are written: the saving window
        // shows, then its caption follows.
        std::function<void()> avantFusion, apresFusion;
    };

    // True from the first change to its "OUI" or "Annuler".
    bool Ouvert() const { return ouvert_; }
    // The block as played, its session ended (what "Annuler" puts back).

    // A change of options. The first one of a change first closes what was played: the draw in
    // course ends missed, its information left out of view, and the session ends (its pseudo asked
    // when it has words; its record and its end written as one step; its score then shown as a
    // session to come), the run's draws are merged into the saved lists by the source
    // played, then the block as played, the settings, the list of draws to search and the
    // favourites are written. `change` is then applied to the block in memory only: the file
    // keeps the options played until "OUI".
    void Modifie(CycleTirage& cycle, const ContexteCycle& c, bool gestionAutoRates, const Ecritures& ecritures,
                 const std::function<void(BlocParametres&)>& change);
    // The possible draws of the block as changed, for the confirmation window (nothing written).
    static ResultatPreparation Compte(const ContexteCycle& c, bool gestionAutoRates);
    // "OUI": the new list prepared from the block as changed (any of the run's draws still
    // unmerged, when a write failed, merged first by the source played), then the block and the
    // settings written: a stop that follows finds the list, the block and the personal file chosen
    // in agreement.
    ResultatPreparation Valide(const ContexteCycle& c, bool gestionAutoRates, const Ecritures& ecritures = {});
    // "Annuler": the options of the change as played; the counters (the session stays ended) and
    // the settings tab's options, changed meanwhile or not, as they stand.
    void Annule(BlocParametres& b);

private:
    bool ouvert_ = false;
    BlocParametres avant_;
};

}  // namespace pelorn
