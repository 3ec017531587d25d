#pragma once
// The update flows as the window runs them: the actions of its four bottom buttons, and the
// flows of the automatic update (connection, lists, maintenance, verification) and of the
// complete and selective downloads, each ending with what the page shows (VuePage): the result
// line and its colour, whether it takes the bar's place, the buttons with their actions and the
// explanations beside them. The window only draws what the flow says.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vesperon/mise_a_jour/affichage.h"

namespace vesperon {

class TCheck;

// What a bottom button does when it is clicked.
enum class Action {
    Aucune,
    ArreterVerif,
    CopieVersDisqueDur,
    CopieVersMedia,
    PrepareMedia,
    MajComplete,
    MajSelection,
    MajSelective,
    ToutCocher,
    ToutDecocher,
    AnnulerMajSelective,
    ActualiserListeDisques,
    LancerKalimbor,
    Terminer,
};
// The action's word, as the log names it ("maj_complete"...); empty for Aucune.
std::string_view NomAction(Action action);

// A bottom button of a page: its caption, its action, whether the action stays after a click
// (else it runs once), and the explanation beside it (none: the button is narrower).
struct BoutonPage {
    std::string texte;
    Action action = Action::Aucune;
    bool garde = false;
    std::string explication;
};

// What the page shows at the end of a flow.
struct VuePage {
    std::string texte;  // the result line
    Couleur couleur = Couleur::Violet;
    // Nothing more runs: the bar goes, the line takes its place and the home rows come back.
    bool aLaPlaceDeLaBarre = false;
    // The buttons, one under the other from this many pixels below the bar's top.
    std::vector<BoutonPage> boutons;
    int decalageBoutons = 0;
    // Logged once the line is shown.
    std::vector<std::string> journal;
    // The publication stamp is noted once the line is shown (a download that went through).
    bool noteVerification = false;
};

class ParcoursMaj {
public:
    explicit ParcoursMaj(TCheck& check) : check_(check) {}

    // The automatic update up to the verification's result: the connection, then (unless
    // `sansRelecture`, which keeps the rows as they stand) the lists, the maintenance and the
    // verification. Nothing when the flow stopped with what the engine has shown (a failed
    // connection, an empty list said nowhere else, a verification stopped by the user).
    std::optional<VuePage> Verifie(bool sansRelecture);
    // Downloads every selected row: the complete update, or the selection of the selective page.
    VuePage Telecharge(bool selective);
    // "Tout cocher" / "Tout décocher": every row to update, with its group.
    void CocheTout(bool cocher);
    // "Annuler" of the selective page: every row to update selected again.
    void AnnuleSelection();

private:
    TCheck& check_;
};

}  // namespace vesperon
