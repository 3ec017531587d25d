#pragma once
// The rules that turn the spelling dictionary's forms into game words: which forms are ordinary
// words, how they fold to A to Z, which forms are conjugated verb forms, and the words the list
// always or never holds whatever the dictionary says.
//
// The dictionary's morphology is a list of blank-separated fields: "po:" gives a part of speech
// ("po:nom", "po:adj", "po:v1_it_q__a" for a verb), "is:" gender and number, and the verb
// rules add the tense ("po:infi", "po:ipre", "po:ppas" ...). Those names are the dictionary's.
#include <string>
#include <string_view>
#include <vector>

namespace donnees {

inline constexpr size_t kLongueurMinMot = 2;
inline constexpr size_t kLongueurMaxMot = 15;

// The 28 two-letter words that a youth game refuses unless every two-letter word is accepted;
// the list must hold them all, found in the dictionary or not.
extern const std::vector<std::string> kMotsDeuxLettresJeunes;

// Dictionary entries (stems, UTF-8) that the dictionary files as ordinary words although they
// are abbreviations or names of letters, found by eye among the short words of the result: their
// readings are dropped (a word that another entry gives stays).
extern const std::vector<std::string> kEntreesRefusees;

// Calls f on each blank-separated field of a morphology, in order, until f returns true; returns
// whether it stopped.
template <typename F>
bool ParcourtChamps(std::string_view morphologie, F&& f) {
    size_t i = 0;
    while (i < morphologie.size()) {
        while (i < morphologie.size() && (morphologie[i] == ' ' || morphologie[i] == '\t')) ++i;
        const size_t debut = i;
        while (i < morphologie.size() && morphologie[i] != ' ' && morphologie[i] != '\t') ++i;
        if (i > debut && f(morphologie.substr(debut, i - debut))) return true;
    }
    return false;
}

// True when the field list holds the field (exact match).
bool AChamp(std::string_view morphologie, std::string_view champ);
// True when one field starts with `debut`.
bool AChampDebutant(std::string_view morphologie, std::string_view debut);

// A dictionary entry (its morphology) names a part of speech that an ordinary word has: not only
// proper names, first names, titles, roman numerals, prefixes, suffixes, bits of locutions,
// punctuation, symbols or spelling errors.
bool NatureRetenue(std::string_view morphologieEntree);

// A verb entry: one "po:v" field followed by the verb's group digit.
bool EstVerbe(std::string_view morphologieEntree);

// A reading is a conjugated form when its entry is a verb and the affixes make of it an inflected
// form other than the infinitive ("po:infi"): tenses, persons and both participles. The verb
// rules tag every agreeing past participle "po:ppas po:adj" whatever the verb, so that tag does
// not make an adjective: a past participle used as an adjective or a noun is one that the
// dictionary lists as an entry of its own ("po:adj", "po:nom"), and that reading keeps the word
// out of the conjugated forms (a word is a conjugated form only when all its readings are).
bool LectureConjuguee(std::string_view morphologieEntree, std::string_view morphologieAffixes);

// The inverted first person ("aimè-je") exists only before its pronoun: no reading of its own.
bool LectureRetenue(std::string_view morphologieAffixes);

// Turns a form of the dictionary into its Windows-1252 spelling (lower case, accents kept) and
// its game word (A to Z: accents dropped, œ as OE, æ as AE, upper case). False when the form is
// no ordinary word: a capital, a digit, an apostrophe, a hyphen, a dot, or any character that
// does not reduce to a letter. The length is not checked.
bool PlieForme(std::u32string_view forme, std::string& cp1252, std::string& mot);

// The game word of a Windows-1252 lower-case spelling (same rule as PlieForme).
bool PlieCp1252(std::string_view cp1252, std::string& mot);

}  // namespace donnees
