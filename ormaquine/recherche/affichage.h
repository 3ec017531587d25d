#pragma once
// What the search window shows around its answers, decided here so the window only paints it:
// the words with their accents restored, the answer-count labels, the progress window's export
// line, the grid's keyboard moves, the sort keys edited by a header click and the re-sort, the
// cell hints and the arithmetic of the printed pages. Words are Windows-1252; texts shown are
// UTF-8 unless said otherwise.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ormaquine/recherche/accents_affiches.h"
#include "ormaquine/recherche/requetes.h"
#include "ormaquine/listes/fiches.h"
#include "ormaquine/listes/requete.h"

namespace ormaquine {
class Dico;
class Recherche;
}

namespace ormaquine::recherche {

class Reponses;

// The answer count of the "Réponses" tab: "[title : ]1 réponse", "N réponses", and past the
// grid's limit " (liste restreinte à 32000)"; "Aucune réponse ..." for none.
std::string TexteNombreReponses(std::string_view titreUtf8, size_t n);
// The quick tab's label after a quick search of word W; profondeur is the depth text
// (" (profondeur 3)") or empty.
std::string TexteReponsesRapides(BoutonRapide bouton, std::string_view motUtf8, size_t n, std::string_view profondeur);
// The depth text of a quick button, from the options.
std::string TexteProfondeur(BoutonRapide bouton, const ReglagesOrmaquine& options);
// One line of the quick panel: "+APP = WORD" for the two support-letter buttons, else the word.
std::string LigneRapide(BoutonRapide bouton, std::string_view appui, std::string_view mot);
// The quick panel after a quick search: one line for every answer in display order (all of
// them, past the grid's limit too), the word with its accents restored. A line is made when it
// is asked for (the panel asks for those it draws), from the answers table and the accent
// records as they are then: a run that changes the table and leaves the panel as it was must
// make them all first (Fige). `accents` fills the accent record of a row's word, false when the
// list has none.
class LignesRapides {
public:
    using Accents = std::function<bool(int32_t ligne, AccentsMot& accents)>;
    LignesRapides() = default;
    LignesRapides(BoutonRapide bouton, const Reponses& reponses, std::vector<int32_t> ordre, Accents accents);
    size_t Nb() const { return reponses_ != nullptr ? ordre_.size() : lignes_.size(); }
    // Line i (Windows-1252), empty past the last.
    std::string Ligne(size_t i) const;
    // Every line made now: the lines no longer read the table nor the lists.
    void Fige();
    bool Figee() const { return reponses_ == nullptr; }

private:
    BoutonRapide bouton_ = BoutonRapide::Anagrammes;
    const Reponses* reponses_ = nullptr;
    std::vector<int32_t> ordre_;
    Accents accents_;
    std::vector<std::string> lignes_;
};
// Rows the grid holds (the title row included) for n answers.
int LignesGrille(size_t n);

// The progress window's answer line during a spreadsheet export, before row `ecrites`.
std::string TexteExportEnCours(int32_t ecrites, size_t nbReponses);

// --- Grid navigation. The scroll bar carries the position; its position is the top row.
enum class ToucheGrille { Bas, Haut, PageBas, PageHaut, Fin, Debut, Autre };
struct PositionGrille {
    int ligne = 1;     // current row (1 is the first answer)
    int defilement = 1;  // the scroll bar's position
};
// Applies a key with m answer rows shown and page p; true when the key is consumed.
bool ToucheNavigation(ToucheGrille touche, int m, int p, PositionGrille& pos);

// --- Sorting by a header click.
// Edits the query's sort keys for a click on the column of `cle`: the main key changes
// direction; another held key comes first, ascending; a new key comes first, ascending, the
// others move down (with ten keys held, the last is dropped).
void CliqueTri(EtatRequete& etat, std::string_view cle);
// The message box's text when the column cannot be sorted ("Tri impossible"), none otherwise.
std::optional<std::string> RefusTri(std::string_view cle, bool regrouper);
// Sorts the display order by the query's sort keys over the table's values: LNG and NBV as
// numbers, MOT and TIR as texts, APP by length then text, ENT by the normalised entries.
void TrieReponses(std::vector<int32_t>& ordre, const Reponses& reponses, const EtatRequete& etat);
// The click on the header of the column of `cle`, the one command of the sort by a header: the
// search's sort keys edited (CliqueTri) and its display order sorted by them over the table's
// values. The refusal's text when the column cannot be sorted (nothing changes), else none.
// Nothing happens while a query runs.
std::optional<std::string> TrieParEntete(Recherche& recherche, const Reponses& reponses, std::string_view cle);

// --- Definitions of an answer row.
// The definition numbers that an answer row shows in its ENT and DEF cells and their hints, in
// slot order: with REGROUPER the row's one number; else those of its four slots that hold one (a
// slot that a DEF criterion dropped holds 0), as the saved answers list its entries. `numeros`
// is Dico::NumerosDefinitionsReponses.
std::vector<int32_t> DefinitionsLigne(std::span<const int32_t> numeros, size_t n, bool regrouper);

// --- Hints of the grid's cells.
struct Bulle {
    std::string texte;     // Windows-1252; empty: no hint
    bool immediate = false;  // several lines (words, definitions, variants): shown at once
};
// The hint of the cell of key `cle` for answer row n. `dico` may be null (no definition text).
Bulle TexteBulle(std::string_view cle, size_t n, const Reponses& reponses, Dico* dico, bool regrouper);

// Whether a hint of one line is shown: over a DEF cell narrower than the definition drawn in
// it, or when the text is wider than the column plus 10 pixels. A hint of several lines is
// always shown, at once.
bool BulleAffichee(const Bulle& b, std::string_view cle, int largeurColonne, int largeurDefinitionDessinee, int largeurTexte);

// --- Printing.
struct ColonneImprimee {
    int x = 0;
    int premiere = 0;  // first row (index in the display order)
    int fin = 0;       // end row, not included
};
// The page geometry of a printout, from the printer's resolutions (pixels per inch) and its
// page height in the chosen orientation.
struct GeometrieImpression {
    int hauteurEntete = 0, taillePolice = 8, hauteurLigne = 0, largeurCar = 0;
    int lignesParColonne = 0, nbColonnesPage = 0, nbLignes = 0, nbPages = 0;
};
GeometrieImpression CalculeGeometrie(size_t nbReponses, bool agrandie, bool paysage, int resolutionX,
                                     int resolutionY, int hauteurPage);
// The printed range from the two page boxes (1-based texts): pages counted from 0, swapped
// when reversed, the last page bounded by the page count.
struct PagesImprimees {
    int de = 0, a = 0;
};
PagesImprimees BornesPages(std::string_view de, std::string_view a, int nbPages);
// The title proposed in the print set-up: "[title : ]1 réponse" or "N réponses" (all answers).
std::string TitreImpressionPropose(std::string_view titreUtf8, size_t nbReponses);

// Pages of a printout of nbLignes rows (at least one row per column).
int NbPagesImpression(int nbLignes, int lignesParColonne, int nbColonnesPage);
// The columns of page p, with W the column width.
std::vector<ColonneImprimee> ColonnesPage(int p, int nbLignes, int lignesParColonne, int nbColonnesPage, int largeurColonne);
// A row of the words layout: the word with its accents, after its support letters ("+ES = ")
// or, when the first sort key is APP and they repeat the row above, as many blanks plus 4.
// At most 63 characters.
std::string LigneImpressionMots(std::string_view mot, const AccentsMot* accents, std::string_view appui,
                                std::string& appuiPrecedent, bool triParAppui);
// A row of the entries layout: a comma keeps no blank after it; '#' removed.
std::string LigneImpressionEntree(std::string_view entree);
// The first header line: "Ormaquine <version> * <date> *"; the printout names the program's
// version as kVersionImpression.
inline constexpr std::string_view kVersionImpression = "7.8";
std::string EnteteImpression(std::string_view version, std::string_view date);
// The room of a printed row: it is drawn half a character cell right of its column's left line
// and must end before the right one.
int LargeurTexteImprime(int largeurColonne, int largeurCar);

}  // namespace ormaquine::recherche
