#pragma once
// The texts of the hint panel at the bottom of the trainer's window (UTF-8).
namespace pelorn {

// The hint shown with a tab (0 training to 5 help); null when the tab shows the default hint.
const char* IndicationOnglet(int onglet);
// The hint of the band at the bottom when nothing else shows there.
inline constexpr const char* kIndicationDefinitions =
    "D\xC3\xA9" "finition des mots par survol d'une solution ou par clic sur un mot d'une liste. F2 ouvre l'LXD.";
// The hint of the options panel, shown when the pointer passes over it.
inline constexpr const char* kIndicationOptions =
    "Tout changement de param\xC3\xA8tre marque la fin de la session. RAZ du score et enregistrement des tirages de "
    "la session (voir l'onglet \xC2\xAB" "Fichiers\xC2\xBB)";

}  // namespace pelorn
