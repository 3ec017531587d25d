#pragma once
// Building a word graph (the 3-byte node format of outils/graphe.h) from a word list: a minimal
// graph where every sibling list that occurs more than once is stored once, and a list that is
// the tail of a longer one is stored inside it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace donnees {

struct StatistiquesGraphe {
    uint32_t nbNoeuds = 0;
    uint32_t nbListes = 0;          // distinct sibling lists, the first-letter list included
    uint32_t nbListesIncluses = 0;  // of those, lists stored as the tail of another
};

// The nodes of the graph of `mots`, which must be sorted (byte order), distinct, and made of 1 to
// 21 letters A to Z. Nodes 0 to 25 are the first letters A to Z whether or not a word starts with
// them; every sibling list is in ascending letter order. Plain (not scrambled). False with a
// French message when the list breaks these rules or the graph would exceed 131,072 nodes.
bool ConstruitGraphe(const std::vector<std::string_view>& mots, std::vector<uint8_t>& noeuds, std::string& erreur,
                     StatistiquesGraphe* stats = nullptr);

// A graph without any word: the 26 first-letter nodes.
std::vector<uint8_t> GrapheSansMot();

}  // namespace donnees
