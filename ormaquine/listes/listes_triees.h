#pragma once
// The sorted name lists of the word-list set and of the query run (list names, file paths):
// ASCII letters compared without regard to case, no item held twice.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ormaquine {

inline int CompareSansCasse(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Inserts at the sorted place; an item equal to one held (case aside) is not added again.
inline void InsereTrie(std::vector<std::string>& liste, const std::string& texte) {
    auto it = std::lower_bound(liste.begin(), liste.end(), texte, [](const std::string& a, const std::string& b) {
        return CompareSansCasse(a, b) < 0;
    });
    if (it != liste.end() && CompareSansCasse(*it, texte) == 0) return;
    liste.insert(it, texte);
}

}  // namespace ormaquine
