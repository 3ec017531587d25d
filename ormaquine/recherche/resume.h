#pragma once
// The criteria summary of the search form ("Récapitulatif de votre recherche :"): every
// criterion in effect, in French, one line each, rebuilt from the form at every change.
#include <string>

#include "ormaquine/recherche/formulaire.h"
#include "ormaquine/recherche/reglages.h"

namespace ormaquine::recherche {

// The summary's text (UTF-8), each line ended by CR LF. With the option "Regrouper
// automatiquement" the form's grouping box is ticked, as the window does.
std::string TexteResume(FormulaireRecherche& f, const ReglagesOrmaquine& options);

}  // namespace ormaquine::recherche
