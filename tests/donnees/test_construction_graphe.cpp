// The word-graph builder: the graph holds exactly the list, in order, with as few nodes as the
// sharing of sibling lists allows.
#include "donnees/construction_graphe.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "outils/graphe.h"
#include "plateforme/alea.h"

namespace {

using donnees::ConstruitGraphe;
using donnees::StatistiquesGraphe;

std::vector<std::string> Parcourt(const std::vector<uint8_t>& g) {
    std::vector<std::string> mots;
    graphe::ParcoursGraphe p(g.data(), g.size() / graphe::kTailleNoeud);
    while (p.MotSuivant()) mots.emplace_back(p.Chemin());
    return mots;
}

std::vector<uint8_t> Construit(const std::vector<std::string>& mots, StatistiquesGraphe* stats = nullptr) {
    std::vector<std::string_view> v(mots.begin(), mots.end());
    std::vector<uint8_t> g;
    std::string erreur;
    EXPECT_TRUE(ConstruitGraphe(v, g, erreur, stats)) << erreur;
    return g;
}

TEST(ConstructionGraphe, NombreDeNoeudsMinimal) {
    struct Cas {
        std::vector<std::string> mots;
        uint32_t noeuds;
    };
    const Cas cas[] = {
        // A and C share the list [B] below them, and [S] below B.
        {{"AB", "ABS", "CB", "CBS"}, 26 + 2},
        // B's list [Y] is the tail of A's [X, Y] and is stored inside it.
        {{"AX", "AY", "BY"}, 26 + 2},
        // [C, D] is no tail of [C, D, E]: both are stored, each below its own B.
        {{"ABC", "ABD", "XBC", "XBD", "XBE"}, 26 + 1 + 2 + 1 + 3},
        // A one-letter word only sets the end-of-word bit of its first-letter node.
        {{"A", "Z"}, 26},
        {{}, 26},
    };
    for (const Cas& c : cas) {
        StatistiquesGraphe s;
        auto g = Construit(c.mots, &s);
        EXPECT_EQ(s.nbNoeuds, c.noeuds) << c.mots.size();
        EXPECT_EQ(g.size(), c.noeuds * graphe::kTailleNoeud);
        EXPECT_EQ(graphe::ValideGraphe(g.data(), g.size()), graphe::CodeGraphe::Ok);
        EXPECT_EQ(Parcourt(g), c.mots);
    }
}

// Distinct sibling lists of the trie of `mots`, counted by another road: every subtree written out
// in full, equal texts being equal lists.
size_t ListesDistinctes(const std::set<std::string>& mots) {
    std::set<std::string> listes;
    std::function<std::string(const std::string&)> liste = [&](const std::string& prefixe) {
        std::string texte;
        for (char c = 'A'; c <= 'Z'; ++c) {
            std::string p = prefixe + c;
            auto it = mots.lower_bound(p);
            if (it == mots.end() || it->compare(0, p.size(), p) != 0) continue;
            texte += c;
            if (*it == p) texte += '!';
            texte += "(" + liste(p) + ")";
        }
        if (!texte.empty() && !prefixe.empty()) listes.insert(texte);
        return texte;
    };
    liste("");
    return listes.size();
}

TEST(ConstructionGraphe, ListeAuHasardRelueMotAMot) {
    plateforme::GenerateurC g(2024);
    std::set<std::string> ensemble;
    const std::string terminaisons[] = {"", "S", "ER", "ES", "ONS", "ENT", "AIT"};
    while (ensemble.size() < 4000) {
        std::string m;
        int n = 1 + g.rand() % 8;
        for (int i = 0; i < n; ++i) m += static_cast<char>('A' + g.rand() % 6 + (i % 2) * 10);
        m += terminaisons[g.rand() % 7];
        ensemble.insert(m);
    }
    std::vector<std::string> mots(ensemble.begin(), ensemble.end());
    StatistiquesGraphe s;
    auto graphe = Construit(mots, &s);
    ASSERT_EQ(graphe::ValideGraphe(graphe.data(), graphe.size()), graphe::CodeGraphe::Ok);
    EXPECT_EQ(Parcourt(graphe), mots);
    for (const std::string& m : mots) {
        EXPECT_TRUE(graphe::MotExistant(m.c_str(), graphe.data(), graphe.data())) << m;
        std::string plus = m + "Q";
        EXPECT_FALSE(graphe::MotExistant(plus.c_str(), graphe.data(), graphe.data())) << plus;
    }
    EXPECT_EQ(s.nbListes - 1, ListesDistinctes(ensemble));
    EXPECT_GT(s.nbListesIncluses, 0u);
}

TEST(ConstructionGraphe, RefuseLesListesInvalides) {
    const std::vector<std::vector<std::string>> cas = {
        {"B", "A"}, {"AB", "AB"}, {"AÉ"}, {"ab"}, {""}, {std::string(22, 'A')},
    };
    for (const auto& mots : cas) {
        std::vector<std::string_view> v(mots.begin(), mots.end());
        std::vector<uint8_t> g;
        std::string erreur;
        EXPECT_FALSE(ConstruitGraphe(v, g, erreur)) << mots.front();
        EXPECT_FALSE(erreur.empty());
    }
    std::vector<std::string_view> v{std::string_view("ABCDEFGHIJKLMNOPQRSTU")};
    std::vector<uint8_t> g;
    std::string erreur;
    EXPECT_TRUE(ConstruitGraphe(v, g, erreur)) << erreur;  // 21 letters is the deepest path
}

TEST(ConstructionGraphe, GrapheSansMot) {
    auto g = donnees::GrapheSansMot();
    ASSERT_EQ(g.size(), 26 * graphe::kTailleNoeud);
    EXPECT_EQ(graphe::ValideGraphe(g.data(), g.size()), graphe::CodeGraphe::Ok);
    EXPECT_TRUE(Parcourt(g).empty());
    EXPECT_FALSE(graphe::MotExistant("A", g.data(), g.data()));
    EXPECT_FALSE(graphe::MotExistant("KA", g.data(), g.data()));
}

}  // namespace
