#pragma once
// Texts of the announcement help: the rack spelled one letter a line with a word of the
// spelling alphabet (repeated letters counted) and the time allowed. UTF-8.
#include <string>
#include <vector>

namespace zozodurad {

inline constexpr int kMaxLignesAnnonce = 10;

// Word of the spelling alphabet of a letter index (0 the joker, 1..26 A..Z); null otherwise.
const char* MotEpellation(int indexLettre);

// One line per different letter, in rack order, of the first `lettresATirer` letters of the
// rack: the word alone, or "<word> <n> fois" for a letter present n times; at most ten lines.
std::vector<std::string> LignesAnnonce(const char* tirage, int lettresATirer);

// "3 minutes", "1 minute 30", "1 minute" from the second bell in seconds.
std::string TexteTempsAnnonce(int secondes);

}  // namespace zozodurad
