#pragma once
// What the dictionary command of the search program hands to the library: its own copy of the
// complete LXD8 word graph (independent of the word lists of its queries), the graph's two-letter
// index and the second graph Razuvir.021, held for the time the consultation window is open. The
// window side (messages, hand-over, the window itself) is fenetres::ConsulteLeDictionnaire.
#include <cstdint>
#include <string>
#include <vector>

#include "outils/fichiers_installes.h"
#include "outils/graphe.h"

namespace consultation {

inline constexpr const char* kFichierLXD8Complet = fichiers_installes::kCheminListeComplete.data();
inline constexpr const char* kFichierGrapheNouveaux = fichiers_installes::kCheminGrapheNouveaux.data();

struct GrapheConsultation {
    std::vector<uint8_t> graphe;      // "Razuvir/LXD8 Complet.dwl", unscrambled and checked
    graphe::IndexDeuxLettres index;   // of `graphe`
    std::vector<uint8_t> nouveaux;    // "Razuvir/Razuvir.021", stored plain, checked
};

enum CodeConsultation : int32_t {
    kConsultationOk = 0,
    kConsultationListeIllisible = -1,     // LXD8 graph missing or damaged
    kConsultationMemoire = -2,            // no memory for the LXD8 graph
    kConsultationNouveauxAbsents = -3,    // Razuvir.021 does not open, or no memory for it
    kConsultationNouveauxIllisibles = -4, // Razuvir.021 unreadable or damaged
};

// Loads the three pieces from below dossierInstall ("" = the current folder). On failure nothing
// is kept and `message` (UTF-8) holds the French text to show; the window is then not opened.
// Both graphs are checked: the window walks them.
int32_t ChargeConsultation(const std::string& dossierInstall, GrapheConsultation& consultation, std::string& message);

// The failures about Razuvir.021 are shown in a box titled "Erreur" with the warning icon; the
// others in a plain box.
inline bool MessageAvecTitreErreur(int32_t code) {
    return code == kConsultationNouveauxAbsents || code == kConsultationNouveauxIllisibles;
}

// Hands the graph and its index to the library (complete list, windows silent), as the command
// does right before opening the consultation window. The graph must outlive the window.
void PasseConsultation(const GrapheConsultation& consultation);

}  // namespace consultation
