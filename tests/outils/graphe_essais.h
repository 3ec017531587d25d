#pragma once
// Small word graphs built from word lists, for the tests and the fuzz targets (no test framework
// needed).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "outils/graphe.h"

namespace essais {

// A plain trie in the node format: the first letters A to Z at nodes 0 to 25, then each sibling
// list laid out in breadth-first order. Words are upper case A to Z, in any order.
inline std::vector<uint8_t> ConstruitGraphe(std::vector<std::string> mots) {
    struct Sommet {
        std::map<char, int> enfants;
        bool fin = false;
    };
    std::vector<Sommet> trie(1);
    for (const std::string& mot : mots) {
        int s = 0;
        for (char c : mot) {
            auto it = trie[s].enfants.find(c);
            if (it == trie[s].enfants.end()) {
                trie.push_back({});
                it = trie[s].enfants.emplace(c, static_cast<int>(trie.size()) - 1).first;
            }
            s = it->second;
        }
        trie[s].fin = true;
    }
    for (char c = 'A'; c <= 'Z'; ++c)
        if (!trie[0].enfants.count(c)) {
            trie.push_back({});
            trie[0].enfants.emplace(c, static_cast<int>(trie.size()) - 1);
        }
    struct Place {
        int sommet;
        uint32_t noeud;
    };
    std::vector<Place> file;
    uint32_t prochain = 0;
    auto placeListe = [&](int parent) {
        const uint32_t debut = prochain;
        for (const auto& [lettre, enfant] : trie[parent].enfants) file.push_back({enfant, prochain++});
        return debut;
    };
    placeListe(0);
    std::vector<uint8_t> g;
    std::vector<uint32_t> filsDe(trie.size(), 0);
    for (size_t i = 0; i < file.size(); ++i) {
        const Place p = file[i];
        if (!trie[p.sommet].enfants.empty()) filsDe[p.sommet] = placeListe(p.sommet);
    }
    g.resize(prochain * graphe::kTailleNoeud);
    std::vector<int> sommetDuNoeud(prochain);
    for (const Place& p : file) sommetDuNoeud[p.noeud] = p.sommet;
    // Letters and last-sibling bits from the parents' lists.
    std::vector<char> lettre(prochain);
    std::vector<bool> dernier(prochain, false);
    auto marque = [&](int parent, uint32_t debut) {
        uint32_t n = debut;
        for (const auto& [l, enfant] : trie[parent].enfants) lettre[n++] = l;
        dernier[n - 1] = true;
    };
    marque(0, 0);
    for (size_t s = 0; s < trie.size(); ++s)
        if (!trie[s].enfants.empty() && s != 0) marque(static_cast<int>(s), filsDe[s]);
    for (uint32_t n = 0; n < prochain; ++n) {
        const int s = sommetDuNoeud[n];
        graphe::EcritNoeud(&g[n * graphe::kTailleNoeud], filsDe[s], lettre[n] - 'A', trie[s].fin, dernier[n]);
    }
    return g;
}

inline size_t NbNoeuds(const std::vector<uint8_t>& g) { return g.size() / graphe::kTailleNoeud; }

// A tiny graph that stands for a huge list: the 26 first letters point at one list of 26 word
// ends, each of which points at the next such list, `nbListes` lists in all; it holds
// 26^2 + ... + 26^(nbListes + 1) words in 26 x (nbListes + 1) nodes.
inline std::vector<uint8_t> GrapheDeListesPartagees(uint32_t nbListes) {
    std::vector<uint8_t> g((nbListes + 1) * 26 * graphe::kTailleNoeud);
    for (uint32_t liste = 0; liste <= nbListes; ++liste)
        for (uint32_t l = 0; l < 26; ++l) {
            const uint32_t fils = liste < nbListes ? (liste + 1) * 26 : 0;
            graphe::EcritNoeud(&g[(liste * 26 + l) * graphe::kTailleNoeud], fils, static_cast<int>(l), liste > 0,
                               l == 25);
        }
    return g;
}

}  // namespace essais
