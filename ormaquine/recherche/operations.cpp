#include "ormaquine/recherche/operations.h"

namespace ormaquine::recherche {

bool Operations::Commence(Operation operation, bool duMemo) {
    if (EnCours() || operation == Operation::Aucune) return false;
    duMemo_ = operation == Operation::Recherche && duMemo;
    if (operation == Operation::Recherche && listeAttendue_) etat_.compteSeul = !*listeAttendue_;
    listeAttendue_.reset();
    etat_.enCours = operation;
    etat_.arretDemande = false;
    etat_.progressionVisible = true;
    etat_.clavier = Clavier::Progression;
    return true;
}

void Operations::Termine(Issue issue, bool reponses, bool fauteDuTexte) {
    if (!EnCours()) return;
    const bool recherche = etat_.enCours == Operation::Recherche;
    etat_.enCours = Operation::Aucune;
    etat_.arretDemande = false;
    // A run that found nothing stays on its "Aucune réponse !", one that counted on its count:
    // the progress window is then all that tells the result, and it keeps the keys until closed.
    const bool resteSurLeCompte =
        recherche && issue == Issue::Faite && etat_.progressionVisible && (etat_.compteSeul || !reponses);
    etat_.progressionVisible = resteSurLeCompte;
    if (resteSurLeCompte) etat_.clavier = Clavier::Progression;
    else if (recherche && issue == Issue::Echouee && fauteDuTexte && duMemo_) etat_.clavier = Clavier::Requete;
    else etat_.clavier = Clavier::Principale;
    duMemo_ = false;
    // The counting lasts while a count is on the progress window: an end that takes the window
    // away (an error, a save that used it) ends it as a close does.
    if (!resteSurLeCompte) etat_.compteSeul = false;
    // A save that failed is told, and the program stays with its answers to save elsewhere.
    if (issue == Issue::Echouee) etat_.finDemandee = false;
}

void Operations::RefuseTexteDuMemo() {
    // The progress window, at work or on a count, holds the keys while it shows.
    if (!etat_.progressionVisible) etat_.clavier = Clavier::Requete;
}

bool Operations::DemandeFin() {
    if (etat_.enCours != Operation::Export) return true;
    etat_.finDemandee = true;
    return false;
}

void Operations::FermeProgression() {
    // The window goes at once, and the keys come back to the main window; an operation at work
    // stops at its next check (its end finds the window gone and leaves it so). Closed, a count
    // ends the counting: the next runs show their lists.
    if (EnCours()) etat_.arretDemande = true;
    etat_.compteSeul = false;
    etat_.progressionVisible = false;
    etat_.clavier = Clavier::Principale;
}

}  // namespace ormaquine::recherche
