#pragma once
// Research on a draw: origins (the longest shorter words its letters hold), direct and indirect
// descendants (the shortest longer words holding all its letters), cousins (one letter changed)
// and epentheses (one letter inserted) of its solutions, and the tree lines the tabs show.
// Two words that share a positive definition number are never each other's cousin or epenthesis.
#include <string>
#include <string_view>
#include <vector>

#include "pelorn/entrainement/anagrammes.h"

namespace pelorn {

inline constexpr size_t kMaxListesSolutions = 20;  // solutions that get cousin and epenthesis lists

// A tree in node order: each group head followed by the nodes under it.
struct NoeudArbre {
    std::string texte;
    bool tete = false;
    bool operator==(const NoeudArbre&) const = default;
};
using Arbre = std::vector<NoeudArbre>;

struct ResultatRelations {
    ResultatMots table;               // the words found (bounded by the kind's capacity)
    std::vector<std::string> extras;  // per stored word: letters left over (origins) or added
    int ecart = 0;                    // letters left over or added
    Arbre arbre;
};

// Genre OriginesEntrainement or OriginesRecherche.
ResultatRelations ChercheOrigines(const MoteurMots& moteur, std::string_view tirage, Genre genre);
// Genre DescDirectes* and DescIndirectes*.
ResultatRelations DescendancesDirectes(const MoteurMots& moteur, std::string_view tirage, Genre genre);
ResultatRelations DescendancesIndirectes(const MoteurMots& moteur, std::string_view tirage, Genre genre);

// No positive definition number in common (a word that is not in the list has none).
bool SansDefinitionCommune(const MoteurMots& moteur, std::string_view a, std::string_view b);
// Same, once the numbers are known.
bool SansDefinitionCommune(const definitions::NumerosMot& a, const definitions::NumerosMot& b);

// Cousins of each of the first 20 solutions, each list sorted.
std::vector<std::vector<std::string>> ChercheCousins(const MoteurMots& moteur, const std::vector<std::string>& solutions);
// Epentheses of each of the first 20 solutions among the research direct descendants.
std::vector<std::vector<std::string>> ChercheEpentheses(const MoteurMots& moteur,
                                                        const std::vector<std::string>& solutions,
                                                        const ResultatRelations& descDirectes);
// Anagrams of a listed draw (printing of draw lists).
ResultatMots ChercheSolutionsListe(const MoteurMots& moteur, std::string_view tirage);

}  // namespace pelorn
