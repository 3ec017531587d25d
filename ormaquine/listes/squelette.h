#pragma once
// The skeleton (SQUELETTE) notation: letters stand for themselves, '?' for one letter, '*' for
// any run, a digit for a predefined letter group, [..] for a letter set, (..) for a part whose
// text can be looked up in the word list. SqueletteVersRegex turns it into a Perl-syntax
// regular expression for Boost.Regex.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ormaquine {

// Entry 0: the number of capture groups; entry k (1 to 9): the flag of the k-th group in order
// of its closing parenthesis.
using DrapeauxGroupes = std::array<int32_t, 10>;
inline constexpr int kMaxGroupesCapture = 9;
inline constexpr int32_t kGroupeLibre = 0;
inline constexpr int32_t kGroupeMotDeLaListe = 1;   // ")+": the captured text must be a word
inline constexpr int32_t kGroupeHorsListe = 2;      // ")-": it must not be

// Anchoring switch of SqueletteVersRegex.
inline constexpr int kMotEntier = 1;  // the expression must cover the whole word
inline constexpr int kDansLeMot = 0;  // it may match inside a word

// The expression text, or an empty text when the skeleton is not valid (including when
// Boost.Regex rejects the expression built). The flags are always rewritten.
std::string SqueletteVersRegex(std::string_view squelette, DrapeauxGroupes& drapeaux, int ancrage);

// The letters of predefined group '0' to '7' (Y is in both 0 and 1); empty for any other
// character.
std::string_view GroupeLettres(char chiffre);

// The letter set of the text between a pair of brackets: its letters in alphabetical order,
// with '^' in front when negated by a leading '-'; empty when the text is not valid.
std::string EnsembleLettres(std::string_view texte);

}  // namespace ormaquine
