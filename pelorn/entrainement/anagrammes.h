#pragma once
// The one walk of the word graph with a multiset of letters (and jokers '?'): the anagrams of
// a draw at one length, the words it contains at any length, and the training solution table.
//
// Each letter of a word is taken from its own count first and from the jokers only when its own
// count is exhausted, so a word is met once whatever the jokers. Words come in graph order
// (alphabetical). Every result table has its capacity: a full table keeps its first words, the
// walk goes on counting (`trouves`), and `plein` tells the caller to say the list is partial.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pelorn/entrainement/moteur_mots.h"

namespace pelorn {

// Kinds of result tables, and their capacities.
enum class Genre : int {
    Solutions = 0,
    OriginesEntrainement = 1,
    DescDirectesEntrainement = 2,
    DescIndirectesEntrainement = 3,
    SolutionsRecherche = 4,
    OriginesRecherche = 5,
    DescDirectesRecherche = 6,
    DescIndirectesRecherche = 7,
    TirageListe = 8,
};
inline constexpr std::array<size_t, 9> kCapacites = {21, 200, 300, 800, 20, 200, 300, 800, 20};
inline constexpr size_t Capacite(Genre g) { return kCapacites[static_cast<int>(g)]; }
inline constexpr size_t kMaxSolutions = 21;
inline constexpr int kLongueurMaxRecherche = 21;

// 27 pairs (available, used): pair 0 the jokers, 1 to 26 the letters A to Z.
struct CompteLettres {
    std::array<int8_t, 27> dispo{};
    std::array<int8_t, 27> utilise{};

    // Counts the draw: '?' a joker, 'A' to 'Z' a letter, anything else ignored.
    static CompteLettres De(std::string_view tirage);
    void AjouteJoker() { ++dispo[0]; }
    int Jokers() const { return dispo[0]; }
};

struct ResultatMots {
    std::vector<std::string> mots;  // at most the capacity
    int trouves = 0;                // every word met (the training search stops at its capacity)
    bool plein = false;             // more words met than the table holds
};

// Words of exactly `longueur` letters spelled with the letters of `compte` (its used counts must be
// 0, and are 0 again on return). Genre Solutions stops at 21 words; the others store up to their
// capacity and count the rest.
ResultatMots ChercheAnagrammes(const MoteurMots& moteur, CompteLettres& compte, int longueur, Genre genre);
// The words of the shortest length from `longueurMin` to `longueurMax` that hold every letter A
// to Z of `lettres` (other characters are left out), in graph order, stored up to the capacity of
// `genre` and counted; that length in `longueur`, 0 when no length has any. The same words as
// ChercheAnagrammes with one more joker at each length until some are found, each length walked
// without the subtrees that cannot hold the letters still needed (with many jokers, the joker
// walk goes through most of the list).
ResultatMots ChercheMotsContenant(const MoteurMots& moteur, std::string_view lettres, int longueurMin, int longueurMax,
                                  Genre genre, int& longueur);
// Every word, of any length, spelled with the letters of `compte`, in graph order.
std::vector<std::string> ChercheMotsContenus(const MoteurMots& moteur, CompteLettres& compte);

// One entry of the training solution table.
struct Solution {
    std::string mot;
    bool nouveau = false;     // in the new-words graph (and the mark is on)
    bool invariable = true;   // every definition invariable (or the mark off)
    uint8_t place = 0;        // 0 while not shown, else 1 + its place 0 to 20
    int32_t numero = -1;      // word number
};

struct SolutionsTirage {
    std::vector<Solution> solutions;  // at most 21
    int nbJokers = 0;
};

// The solutions of a training draw (upper-case letters and '?').
SolutionsTirage PrepareSolutions(const MoteurMots& moteur, std::string_view tirage);
void MarqueNouveautes(const MoteurMots& moteur, SolutionsTirage& s, bool infoNouveautes);
// `probleme` (when given) receives the first problem of the file of invariable marks that the
// user is to be told (MoteurMots::DefinitionInvariable); the marks that could be read are set.
void MarqueInvariables(MoteurMots& moteur, SolutionsTirage& s, bool infoInvariables,
                       definitions::ProblemeDefinitions* probleme = nullptr);
// One word: word number, then the invariable test of its definitions.
bool MotInvariable(MoteurMots& moteur, std::string_view mot, bool infoInvariables, int32_t& numero,
                   definitions::ProblemeDefinitions* probleme = nullptr);

}  // namespace pelorn
