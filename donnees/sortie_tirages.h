#pragma once
// The trainer's installed data: the prepared draw files of both word lists (every selection and
// length 2 to 15, lines "DRAW,n" with the draw's anagram count), the default parameter block and
// the four draw-list files. Built from the word lists already written in <install>/Razuvir.
//
// Selections, for a draw of L letters (letters sorted, '?' a joker):
//   Tirages          every draw that makes at least one word
//   Jokers Uniques   L - 1 letters and one joker, exactly one word in all
//   Mots+ Uniques    the same, the L - 1 letters being themselves a word
//   Mots++ Uniques   L - 2 letters forming a word and two jokers, exactly one word in all
//   Solitaires       exactly one word, and no word of L + 1 letters holds all its letters
//   Indécomposables  at least one word, and no word of L - 1 letters is made of its letters
//                    less one (the word cannot be built by adding a letter to a shorter one)
//   Voyelles         at least one word, more vowels (A E I O U Y) than consonants
//   Consonnes        at least one word, more than twice as many consonants as vowels
//   LXD8             the draws of the words new in the edition (Razuvir.021)
#include <string>

namespace donnees {

struct RapportTirages {
    bool dejaAJour = false;
    size_t nbFichiers = 0;
    size_t nbLignes = 0;
};

// With `forcer` the stamp (Trivo/construire_donnees.empreinte) is not looked at. False with a
// French message.
bool EcritDonneesPelorn(const std::string& dossierInstall, bool forcer, RapportTirages& rapport, std::string& erreur);

// The selection rules, on a sorted draw (for the tests).
bool RicheEnVoyelles(const std::string& tirage);
bool RicheEnConsonnes(const std::string& tirage);

}  // namespace donnees
