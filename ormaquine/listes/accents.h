#pragma once
// Accent folding of Windows-1252 text for comparisons that ignore accents (definition searches,
// rubric and nature names).
#include <string>

namespace ormaquine {

// In place: every accented letter of either case becomes its upper-case base letter (À..Å and
// à..å give A, Ç ç C, È..Ë è..ë E, Ì..Ï ì..ï I, Ñ ñ N, Ò Ó Ô Ö ò ó ô ö O, Ù..Ü ù..ü U); the two
// upper-case ligatures Æ and Œ become æ and œ, so that a later a-z upper-casing leaves both
// cases of a ligature in one form. Every other byte (Õ õ Ý ý ÿ included) is kept.
void EnleveAccents(char* texte);
void EnleveAccents(std::string& texte);

}  // namespace ormaquine
