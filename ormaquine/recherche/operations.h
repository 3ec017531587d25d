#pragma once
// The long operations of the search window and what the window shows around them. A query run
// (a quick search, the form's list or count, an expert query, a query file imported and run, with
// the load of the lists it names) and a spreadsheet save are long: the progress window shows
// while they work and holds the keys, and closing it stops them. Every road that starts one,
// ends one (done, stopped, failed) or closes the progress window goes through a command here;
// the window then shows or hides its progress window and gives the keyboard from this state
// alone, never from what its own widgets happen to show.
#include <optional>

namespace ormaquine::recherche {

enum class Operation { Aucune, Recherche, Export };
// How an operation ended: its work done, stopped by the progress window's close, or failed (an
// error of the query or of its lists, a file that could not be written).
enum class Issue { Faite, Arretee, Echouee };
// The window that holds the keys: the main window on the field that had them; the progress
// window; the main window in the query memo, whose text was refused and is mended there.
enum class Clavier { Principale, Progression, Requete };

struct EtatOperations {
    Operation enCours = Operation::Aucune;
    // The runs only count (the form's "Compter les mots (F5)", the menu's F5): a run that ends
    // with answers leaves the progress window on its count. The counting lasts while a count is
    // on the progress window: whatever takes the window away (its close, an error, a save that
    // used it) ends it, and the next runs show their lists.
    bool compteSeul = false;
    bool progressionVisible = false;
    // The progress window was closed while the operation worked: it stops at its next check.
    bool arretDemande = false;
    Clavier clavier = Clavier::Principale;
    // The program's close was asked while a workbook save wrote: it comes once the save is over
    // (done, or stopped by the progress window's close), not after a failed one, which is told.
    bool finDemandee = false;
};

class Operations {
public:
    const EtatOperations& Etat() const { return etat_; }
    bool EnCours() const { return etat_.enCours != Operation::Aucune; }
    // The progress window's buttons and the menu's F4 and F5 while it shows: the list, or a count
    // only, for the next runs.
    void DemandeListe(bool liste) { etat_.compteSeul = !liste; }
    // The form's buttons and the menu's F4 and F5 otherwise: the list, or a count only, for the run
    // they start. It is taken when that run starts (Commence); a road that starts none (a text
    // refused, a run under way, a tab that runs nothing) forgets it with OublieListeAttendue, and
    // nothing has changed.
    void ListePourLaRecherche(bool liste) { listeAttendue_ = liste; }
    void OublieListeAttendue() { listeAttendue_.reset(); }
    // An operation starts: the progress window shows and takes the keys; a run takes the list or
    // count asked for it. False, and nothing changes, while another one works. `duMemo`: the run's
    // text is the memo's as the user sees it ("Lancer la requête" with the expert tab in front),
    // not one the quick buttons, the form or a file imported from another tab wrote there.
    bool Commence(Operation operation, bool duMemo = false);
    // The operation under way ends. A run done with answers while counting stays on screen on
    // its count (with the keys); a run done without an answer leaves its "Aucune réponse !"
    // there too. Any other end takes the progress window away, ends the counting and gives the
    // keys back to the main window: into the memo when a run of the memo's text failed on that
    // text (`fauteDuTexte`: its syntax, its criteria, a list name that is none), where the user
    // mends it; else to the field that had them (a failed write keeps them on its button, from
    // which the save is asked again under another name: nothing in the window is at fault).
    void Termine(Issue issue, bool reponses, bool fauteDuTexte = false);
    // The memo's text refused before anything starts ("Lancer la requête" or its "Enregistrer" on
    // a character the query cannot hold): the keys go into the memo. Nothing changes while the
    // progress window shows (at work, or on a count), which keeps them.
    void RefuseTexteDuMemo();
    // The progress window closed by its user ("Fermer", Escape, its close box, "Afficher (F4)",
    // the main window's close): it goes, and the keys come back to the main window; an operation
    // at work is asked to stop and ends through Termine. Closed, a count ends the counting: the
    // next runs show their lists.
    void FermeProgression();
    // The program's close (the main window's close box, Alt+F4, the menu's "Quitter"): true when
    // the program may end now, a run under way being stopped by its caller. A workbook save under
    // way goes on to its end instead, whole (stopped, it would leave a workbook of its first rows
    // in the place of the file), and the close is noted for then.
    bool DemandeFin();

private:
    EtatOperations etat_;
    std::optional<bool> listeAttendue_;
    bool duMemo_ = false;  // the run under way is of the memo's text
};

}  // namespace ormaquine::recherche
