#pragma once
// The query texts that the word search writes into its expert memo: the seven quick buttons,
// the expert tab's two templates and the search form's translation. Every text has one block
// name a line, "{" alone, one entry a line after one tab and ended by ";", "}" alone, each line
// ended by CR LF; a quoted argument is written as it stands. Texts are Windows-1252.
#include <span>
#include <string>
#include <string_view>

#include "ormaquine/recherche/formulaire.h"
#include "ormaquine/recherche/reglages.h"

namespace ormaquine::recherche {

// The source name of an item of a dictionary combo: 0 to 11 give LXD8 ... LXD3S; any other
// index ("Fichier texte", -1 for no selection) gives LXD8.
std::string NomSourceCombo(int index);
// The items of the quick tab's dictionary combo (13, the last "Fichier texte"); the search
// form's combo holds the first 12. UTF-8.
std::string_view LibelleSourceCombo(int index);
inline constexpr int kNbSourcesRapides = 13;
inline constexpr int kNbSourcesFormulaire = 12;

enum class BoutonRapide { Anagrammes, Benjamins, RallongesAvant, RallongesArriere, Plus1Lettre, PlusNLettres, MotLePlusLong };
inline constexpr int kNbBoutonsRapides = 7;

// What a quick button reads: the dictionary combo, the typed word or draw (Windows-1252) and
// the box "Ne chercher que les entrées".
struct SaisieRapide {
    int indexSource = 0;
    std::string mot;
    bool entrees = false;
};

// A quick button's query text; empty when the field holds fewer than 2 characters (the click
// then only highlights the button). The options give the limits of "+ N lettres" and
// "Mot le plus long".
std::string TexteRequeteRapide(BoutonRapide bouton, const SaisieRapide& saisie, const ReglagesOrmaquine& options);
// Whether a quick button's answers carry their support letters (the APP column).
bool BoutonAvecAppui(BoutonRapide bouton);

// A character the quick field lets through as it is typed: letters, "#", "$", "-", ".",
// Backspace, Enter, Ctrl+A and Ctrl+B.
bool CaractereRapideAccepte(char c);

// The expert memo's text at start (indents of blanks) and the "Réinitialiser" template, whose
// caret goes to kCurseurReinitialise, inside the MOT block.
std::string TexteRequeteInitiale();
std::string TexteRequeteReinitialisee();
inline constexpr int kCurseurReinitialise = 28;

// The search form's query text. With the option "Regrouper automatiquement" the form's
// grouping box is ticked first, as the window does.
std::string TraduitFormulaire(FormulaireRecherche& f, const ReglagesOrmaquine& options);

// Unticking "REGROUPER selon la même entrée" while "Regrouper automatiquement" is on is refused:
// the box stays ticked and this message is shown (title "Attention").
std::string MessageRegrouperImpose();

}  // namespace ormaquine::recherche

namespace ormaquine::recherche {

// The role text of a quick button, shown under the buttons: one line per item with its style
// (UTF-8; an empty line is an item too).
enum class StyleRole { Normal, Gras, Italique, GrasItalique };
struct LigneRole {
    std::string_view texte;
    StyleRole style;
};
std::span<const LigneRole> TexteRoleBouton(BoutonRapide bouton);
// The highlighted button after Down (+1, from the last back to the first) or Up (-1).
int BoutonSuivant(int index, int sens);

}  // namespace ormaquine::recherche
