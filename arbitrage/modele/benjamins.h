#pragma once
// Benjamins and extensions of a word, straight from the word graph, whatever the board and the
// rack: a benjamin of W is a word made of 1 to n letters followed by W (REFAIRE for FAIRE); an
// extension is any word that holds W with at most n letters added in front, behind or both. The
// window (TBenj) offers the words of the board, takes a typed word and shows the lines built here.
//
// Lines are Windows-1252 (A to Z here); titles are UTF-8.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/partie.h"

namespace zozodurad {

class DefinitionsArbitrage;

inline constexpr int kLongueurBenjaminsDefaut = 7;  // LongueurMaxBenjamins of the display settings
inline constexpr int kLongueurBenjaminsMax = 9;
inline constexpr int kMaxMotBenjamin = 10;          // letters of the typed word

// Benjamins of `mot` (upper case A to Z) with prefixes of 1 to n letters: "%10s-%s" lines
// (prefix right-aligned), sorted, so the shortest prefixes come first.
std::vector<std::string> ListeBenjamins(const uint8_t* graphe, std::string_view mot, int n);

// Extensions of `mot` with at most n letters added, in graph order, each split at the first
// occurrence of the word: "%9s-%s-%s", "%9s-%s" or ten blanks then "%s-%s"; the word itself is
// never listed. The word always starts in column 11.
std::vector<std::string> ListeProlongements(const uint8_t* graphe, std::string_view mot, int n);

// "Benjamins de 1 à 7 lettres de FAIRE : 12 solutions " and its singular forms.
std::string TitreBenjamins(std::string_view mot, int n, int32_t nb);
// "Prolongements de FAIRE : 30 solutions " and its singular forms.
std::string TitreProlongements(std::string_view mot, int32_t nb);

// The search buttons are enabled from two letters on.
inline bool RechercheBenjaminsPossible(std::string_view mot) { return mot.size() >= 2; }

// Keys of the word box and of the length field.
enum class ToucheBenjamins {
    Acceptee,   // typed (a letter into the word box in upper case, a digit 1 to 9 into the length)
    Effacement, // Backspace: the last character goes
    Recherche,  // Enter in the word box: the benjamins are searched
    Ferme,      // Escape in the word box: the window closes
    VersMot,    // Enter or Escape in the length field: the focus goes to the word box
    Refusee,    // "son/Attention 1.wav", played even when the computer is silent
};
ToucheBenjamins ToucheMotBenjamins(char touche);
ToucheBenjamins ToucheLongueurBenjamins(char touche);
// The length typed: its value, or `actuelle` for an empty or bad field.
int LongueurSaisie(std::string_view texte, int actuelle);

// The words offered by the combo box: every word lying whole on the current board (its words
// search), then the base word of the last playable search when there is one; sorted. The engine's
// second list holds the board's words afterwards, as the search leaves it.
std::vector<std::string> MotsDeLaGrille(Moteur& moteur, Partie& partie, const char* motBase, const uint8_t* graphe);

// The first definition line of the word of a result line (its blanks and '-' dropped); empty
// for a list without definitions.
std::string DefinitionBenjamin(DefinitionsArbitrage& definitions, uint8_t typeListe, std::string_view ligne);

}  // namespace zozodurad
