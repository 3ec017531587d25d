#pragma once
// The definition lines we can honestly write without a free French dictionary: for each lemma
// its headword, its grammatical nature, its feminine and plural forms, for a verb its
// conjugation tables (and "p.p.inv." when its past participle never agrees), and synonyms from
// the thesaurus as cross-references. One Windows-1252 line of at most 255 bytes in the programs'
// mark-up:
//
//   *AIMER* v. tr. et intr. (conj. *1*). +Syn. >adorer ; >chérir.+
//   *SOURIRE* v. intr., p.p.inv. (conj. *61*).
//   *CHEVAL* n.m. +Plur.+ chevaux.
//   *BEAU* adj. +Fém.+ belle. +Plur.+ beaux, belles.
//
// The headword is the first bold stretch (no phonetic part: we have none); the table numbers
// stand in a later bold stretch of digits (two tables as two two-digit numbers); synonyms are
// separated by " ; " because a cross-reference runs up to the next blank. Outside bold and
// italics a line holds no capital, digit, '>' or '=' and no colon inside italics: the programs'
// uncommon-word test reads those as the marks of a rare word, and nothing in our sources says
// that a word is rare.
#include <map>
#include <string>
#include <vector>

#include "donnees/conjugaisons.h"
#include "donnees/lexique.h"
#include "donnees/thesaurus.h"
#include "outils/definitions.h"

namespace donnees {

using TablesParVerbe = std::map<std::string, TablesVerbe>;

inline constexpr size_t kMaxSynonymes = 8;

// The line of one lemma. thesaurus and tables may be null.
std::string LigneDuLemme(const Lexique& lexique, const Lemme& lemme, const Thesaurus* thesaurus,
                         const TablesParVerbe* tables);

// A verb whose past participle is invariable: the affixes give it a participle marked invariable
// and no feminine one (souri, complu, déplu).
bool ParticipeInvariable(const Lexique& lexique, const Lemme& lemme);

// The line of a word that the list's rules put in without a dictionary entry.
std::string LigneMotAjoute(const Mot& mot);

// The bold stretch of a verb's table numbers ("*6*", "*0612*" for 6 and 12); empty without a
// table. A second table is written only when both fit two digits.
std::string EtirementTables(const TablesVerbe& t);

struct DefinitionsConstruites {
    std::vector<std::string> textes;                        // plain lines; number d is textes[d - 1]
    std::vector<definitions::NumerosMot> complet;           // by word number of the complete list
    std::vector<definitions::NumerosMot> sansConjugaison;   // by word number of the other list
};

// Each word points at the lines of its readings' lemmas, in reading order, at most four; a word of
// the list without conjugated forms has the same slots as in the complete list. A line is written
// once however many words share it, numbered in the order the words first need it.
DefinitionsConstruites ConstruitDefinitions(const Lexique& lexique, const Thesaurus* thesaurus,
                                            const TablesParVerbe* tables);

}  // namespace donnees
