#pragma once
// A stored word (capitals without accents, '#' markers) shown with its accents: the accent
// record of the word list applied over its letters. Windows-1252. The grid's drawing, the quick
// panel and the printout use it; it depends on none of them.
#include <string>
#include <string_view>

#include "ormaquine/listes/fiches.h"

namespace ormaquine::recherche {

// The 26 replacing characters of an accent record (Windows-1252): 0 to 23 single letters,
// 24 Æ and 25 Œ, ligatures standing for two stored letters.
inline constexpr std::string_view kTableAccents =
    "\xC7\xC4\xC5\xC9\xD6\xDC\xD1\xC1\xC2\xC0\xC3\xCA\xCB\xC8\xCD\xCE\xCF\xCC\xD3\xD4\xD2\xDA\xDB\xD9\xC6\x8C";

// How an output numbers the letters of a stored word:
// - Rapide (quick panel): positions in the word as the previous pairs left it;
// - Grille (grid) and Impression (printing): letters numbered over the characters that are not
//   '#' markers (kept in the text), positions not renumbered after a ligature.
// In every mode a ligature takes the place of its first letter and the second is dropped, so
// the three outputs show the same word. A position beyond the word, or a code outside the
// table, ends the record (a damaged data file cannot reach outside the word).
enum class ModeAccents { Rapide, Grille, Impression };
std::string RestaureAccents(std::string_view mot, const AccentsMot& accents, ModeAccents mode);

}  // namespace ormaquine::recherche
