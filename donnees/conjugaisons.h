#pragma once
// The conjugation tables of the install folder (Razuvir/Razuvir.005), built from the verb data
// of the Debian package verbiste: conjugation-fr.xml (the templates: a stem and the endings of
// every person) and verbs-fr.xml (every verb with its template).
//
// How the 160 tables are numbered:
// - the verbs that the library shows a table of their own for (renvoyer, s'enfuir, dissoudre…)
//   each get that table, at the number the library looks them up under;
// - 29 to 31 and 110 to 112 hold reciprocal verbs (s'entraider…): no je and no tu, their third
//   person reads "on s'…";
// - fixed models: 1 aimer, 2 finir, 11 lever (e → è), 12 céder (é → è), 24 payer (two forms),
//   63 être (never applied), 92 peindre (-aindre, -eindre), 93 joindre (-oindre), 95 absoudre,
//   96 résoudre (participles in -s, -te);
// - the other templates take the free numbers by how many verbs use them, most first (so 10 is
//   the -ger model); the numbers that the window does not offer by number (86, 113, 131) go to
//   the least used ones. Templates that conjugate alike share one table (see the .cpp).
//
// Titles read "Verbe " + the model's infinitive in upper case ("Verbe AIMER"); a pronominal
// table adds " (S')" before a vowel, " (SE)" otherwise ("Verbe ENFUIR (S')"). So a title holds
// a blank followed by its verb, as the window expects of a verb's own table, and a pronominal
// one a parenthesis.
//
// Inside a record, two accepted forms are joined by '_' ("paie_paye"), a missing person is "-",
// and the first participle line reads "aimé, e" (masculine, then the feminine mark: ", e",
// ", te" for dissous/dissoute, else the whole feminine). A table that is applied to other verbs
// keeps only the first form of each person, except 24 (the library rewrites both forms there).
// Every text is Windows-1252.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace donnees {

struct TablesVerbe {
    int premiere = 0;
    int seconde = 0;  // another spelling's table (assener / asséner), else 0
};

struct ResultatConjugaisons {
    // The plain (unscrambled) records, table n at index n - 1.
    std::vector<std::array<uint8_t, 1944>> fiches;
    // Every verb of verbs-fr.xml that has a table (lower case, accents kept), plus the verbs
    // of the tables of their own; a verb written with '-' or an apostrophe is also found
    // without them ("entre-tuer" and "entretuer").
    std::map<std::string, TablesVerbe> tables;
};

inline constexpr int kNbTablesConjugaison = 160;

// Reads <dossierVerbiste>/conjugation-fr.xml and verbs-fr.xml. None, with a French message in
// `erreur`, when a file is missing or malformed or lacks what the tables need.
std::optional<ResultatConjugaisons> ConstruitConjugaisons(const std::string& dossierVerbiste,
                                                          std::string& erreur);

// Writes the 160 records scrambled, as the library reads them, through a temporary file:
// the target keeps its old content on failure. False with a French message in `erreur`.
bool EcritRazuvir005(const std::string& chemin, const ResultatConjugaisons& r, std::string& erreur);

// For checks: every verb of verbs-fr.xml that has a table, as a record of its own (its own
// infinitive, its table's ending length, its forms with their second accepted form), keyed
// like ResultatConjugaisons::tables. A verb with a table of its own gets that table.
std::optional<std::map<std::string, std::array<uint8_t, 1944>>> FichesDesVerbes(
    const std::string& dossierVerbiste, std::string& erreur);

}  // namespace donnees
