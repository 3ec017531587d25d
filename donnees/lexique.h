#pragma once
// The lexicon model that every output of the data builder reads: the game words (A to Z), each
// with its readings (the dictionary entries it comes from, its accented spelling, its
// morphology), whether it is a conjugated form, and its word numbers in the complete list and in
// the list without conjugated forms. Word numbers are ranks in alphabetical order, which is the
// word graph's order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "donnees/affixes.h"

namespace donnees {

// One form of a lemma: its spelling and the morphology of the affixes that made it.
struct Flexion {
    std::string forme;              // Windows-1252, lower case, accents kept
    uint32_t morphologie = 0;       // index into Lexique::morphologies
};

// One dictionary entry that gives at least one word of the list.
struct Lemme {
    std::string forme;              // Windows-1252, lower case, accents kept (its "st:" field if any)
    std::string morphologie;        // the entry's fields ("po:nom is:mas"), UTF-8 as written
    int ligne = 0;                  // line of the entry in the .dic file
    std::vector<Flexion> flexions;  // every ordinary-word form it gives, whatever its length
};

struct Lecture {
    uint32_t lemme = 0;             // index into Lexique::lemmes
    uint32_t morphologie = 0;       // index into Lexique::morphologies (the affixes' fields)
    std::string forme;              // Windows-1252, lower case, accents kept
    bool conjuguee = false;
};

struct Mot {
    std::string mot;                // A to Z
    // Non-conjugated readings first, then dictionary order (entry line, then rule order).
    std::vector<Lecture> lectures;
    bool ajoute = false;            // put in by the list's rules, no reading
    bool conjugue = false;          // every reading is a conjugated form
    int32_t numeroComplet = -1;
    int32_t numeroSansConjugaison = -1;  // -1 for a conjugated form

    // The spelling with accents: the first reading's, or the word itself in lower case.
    std::string FormeAccentuee() const;
};

struct Lexique {
    std::vector<Lemme> lemmes;
    std::vector<std::string> morphologies;  // affix morphologies, [0] = "" (the stem itself)
    std::vector<Mot> mots;                  // in word-number order of the complete list
    std::vector<uint32_t> sansConjugaison;  // indexes into mots, in word-number order of that list

    // The word, or null.
    const Mot* Cherche(std::string_view mot) const;
};

// What goes into the list besides the dictionary's own choice.
struct ReglesListe {
    std::vector<std::string> ajouts = {};   // always in the list (A to Z)
    std::vector<std::string> refus = {};    // never in the list
    std::vector<std::string> entreesRefusees = {};  // dictionary stems (UTF-8) whose readings are dropped
    size_t longueurMin = 2;
    size_t longueurMax = 15;
};

// The rules of the default list: the youth two-letter words added, the entries checked to be
// abbreviations refused, 2 to 15 letters.
ReglesListe ReglesParDefaut();

// Builds the lexicon from the expanded dictionary. Readings come from entries whose part of
// speech is an ordinary word's (NatureRetenue) and that do not carry the keep-case or
// no-suggestion flag (the dictionary's mark of symbols and abbreviations); forms of forbidden
// entries are taken out. False with a French message when no word is left.
bool ConstruitLexique(const Affixes& affixes, const std::vector<EntreeDico>& entrees, const ReglesListe& regles,
                      Lexique& lexique, std::string& erreur);

}  // namespace donnees
