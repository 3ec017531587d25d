#pragma once
// What the definition records (Razuvir.012) and the entry flags (Razuvir.006, Razuvir.023) say of
// the lexicon: the nature, plural and feminine codes of the query language derived from the
// dictionary's tags and forms, and the conjugation tables of a verb. We have no source for
// rubrics, so a record never names one.
//
// Natures, from the entry's "po:" fields:
//   po:nom                      NM / NF / NMOUF by the entry's is:mas / is:fem / is:epi, NMPL or
//                               NFPL for a plural-only entry (is:pl without is:sg), else N
//   po:adj                      ADJM (entry is:mas, no feminine form), ADJF (entry is:fem, no
//                               masculine form), else ADJ
//   po:nb                       ADJNUMCARD       po:det          ART
//   po:detdem                   ADJDEM           po:detpos       ADJPOSS
//   po:detind, detneg, detex    ADJINDEF         po:adv, advint, negadv, proadv   ADV
//   po:cj, cjco, cjsub          CONJ             po:interj       INTERJ
//   po:prep, prepv              PREP             po:prodem       PRDEM
//   po:proind, proneg           PRINDEF          po:proint       PRINT
//   po:prorel                   PRRELAT          po:propersuj, properobj         PRPERS
//   po:loc.*                    LOC              po:v<digit>...  V
// Plural and feminine codes name an irregular formation ("-AL-AUX": cheval, chevaux); a regular
// one (+S, +E) has code 0. They are found by comparing the headword with the entry's plural and
// feminine forms, accents folded (see the .cpp for the table of endings).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "donnees/lexique.h"
#include "donnees/textes_definitions.h"
#include "ormaquine/listes/fiches.h"

namespace donnees {

// The nature codes, as the query language numbers them.
enum CodeNature : int {
    kAdj = 1, kAdjDem = 2, kAdjF = 3, kAdjIndef = 4, kAdjM = 5, kAdjNumCard = 6, kAdjNumOrd = 7,
    kAdjPoss = 8, kAdv = 9, kArt = 10, kConj = 11, kInterj = 12, kLoc = 13, kN = 14, kNF = 15,
    kNFPl = 16, kNM = 17, kNMouF = 18, kNMPl = 19, kPpInv = 20, kPrDem = 21, kPrIndef = 22,
    kPrInt = 23, kPrPers = 24, kPrPoss = 25, kPrRelat = 26, kPrep = 27, kV = 28, kVDef = 29,
};

// Bit (code - 1) for each nature of the lemma.
uint32_t NaturesDuLemme(const Lexique& lexique, const Lemme& lemme);

// Plural code (1 to 25, 0 for a regular or unknown formation) of a headword, given its masculine
// plural forms and its feminine singular forms (all Windows-1252, lower case).
int32_t CodePluriel(std::string_view forme, const std::vector<std::string>& pluriels,
                    const std::vector<std::string>& feminins);
// Feminine code (1 to 33, 0 for a regular or unknown formation), given the feminine singular forms
// and the other masculine singular forms ("bel" beside "beau").
int32_t CodeFeminin(std::string_view forme, const std::vector<std::string>& feminins,
                    const std::vector<std::string>& autresMasculins);

// The record of a lemma's definition: natures (with the several-natures mark), plural and
// feminine codes, the invariable-by-nature class for a noun or adjective without a plural form of
// its own, and for a verb its conjugation tables (with the two-tables mark).
ormaquine::FicheDefinition FicheDuLemme(const Lexique& lexique, const Lemme& lemme, const TablesParVerbe* tables);

// The records of every definition number, in the numbering of ConstruitDefinitions: number d is
// the line of the lemma that first gave it (a line shared by two lemmas is the same line), and the
// line of a word that the list's rules put in has no nature (the no-nature mark).
std::vector<ormaquine::FicheDefinition> FichesDefinitions(const Lexique& lexique, const DefinitionsConstruites& d,
                                                          const Thesaurus* thesaurus, const TablesParVerbe* tables);

// The entry flags of the complete list (by word number): 1 for a word that is a lemma's headword.
std::vector<uint8_t> DrapeauxEntrees(const Lexique& lexique);

}  // namespace donnees
