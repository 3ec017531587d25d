#pragma once
// The values of the answer columns that the run sorts by and the answers table shows, computed
// one way for both (Windows-1252 texts).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ormaquine {

class Dico;
using NumerosDefinitions = std::array<int32_t, 4>;

// TIR: the letters A to Z of the text in alphabetical order (other characters left out).
std::string TexteTirage(std::string_view mot);

// APP: the letters of the word that the support letters do not cover (each support letter covers
// one equal letter of the word, left to right), in alphabetical order, A to Z only.
std::string TexteAppui(std::string_view mot, std::string_view lettresAppui);

// ENT: the entries of the definitions of the taken slots (slot -1: the four; 0 to 3: that one),
// slots numbered 0 or less skipped; a leading '#' dropped; separated by "\n" (the separator stays
// when a definition cannot be read). Reads through Dico::LitDefinition.
std::string TexteEntrees(Dico& dico, const NumerosDefinitions& numeros, int32_t slot);

// IDE: the numbers of the same slots, joined by ",".
std::string TexteIdentifiants(const NumerosDefinitions& numeros, int32_t slot);

// DEF: the number of the row's slot, or for slot -1 the first non-zero one (0 when all are).
int32_t DefinitionAffichee(const NumerosDefinitions& numeros, int32_t slot);

// A typed or stored text brought to A to Z: a to z upper-cased, accented letters to their base
// letter, Æ and Œ to two letters; a comma ends the text; any other character is kept when
// `garde` and dropped otherwise. At most 100 characters.
std::string NormaliseMot(std::string_view texte, bool garde);

}  // namespace ormaquine
