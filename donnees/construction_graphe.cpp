#include "donnees/construction_graphe.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "outils/graphe.h"

namespace donnees {

namespace {

// One node before layout: its letter, its end-of-word bit and the id of its child list (0: none).
struct Arc {
    uint8_t lettre;
    bool fin;
    uint32_t enfant;
};

// A sibling list as a string of 5 bytes per arc, the key under which equal lists meet.
std::string Cle(const Arc* arcs, size_t n) {
    std::string cle(n * 5, '\0');
    for (size_t i = 0; i < n; ++i) {
        cle[5 * i] = static_cast<char>(arcs[i].lettre | (arcs[i].fin ? 0x80 : 0));
        for (int k = 0; k < 4; ++k) cle[5 * i + 1 + k] = static_cast<char>((arcs[i].enfant >> (8 * k)) & 0xFF);
    }
    return cle;
}

}  // namespace

bool ConstruitGraphe(const std::vector<std::string_view>& mots, std::vector<uint8_t>& noeuds, std::string& erreur,
                     StatistiquesGraphe* stats) {
    // Distinct lists by id (id 0 = no list); a list is registered once all its children are.
    std::vector<std::vector<Arc>> listes(1);
    std::unordered_map<std::string, uint32_t> registre;
    auto enregistre = [&](const std::vector<Arc>& liste) {
        auto [it, nouvelle] = registre.try_emplace(Cle(liste.data(), liste.size()), static_cast<uint32_t>(listes.size()));
        if (nouvelle) listes.push_back(liste);
        return it->second;
    };

    // pile[d]: the sibling list of depth d along the last word, not yet registered.
    std::vector<std::vector<Arc>> pile(graphe::kLongueurMaxMot + 1);
    std::string_view precedent;
    auto ferme = [&](size_t jusqua, size_t depuis) {  // registers depths depuis-1 down to jusqua+1
        for (size_t d = depuis; d-- > jusqua + 1;) {
            if (pile[d].empty()) continue;
            pile[d - 1].back().enfant = enregistre(pile[d]);
            pile[d].clear();
        }
    };
    for (size_t i = 0; i < mots.size(); ++i) {
        std::string_view w = mots[i];
        if (w.empty() || w.size() > static_cast<size_t>(graphe::kLongueurMaxMot) ||
            !std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
            erreur = "Mot invalide pour le graphe : « " + std::string(w) + " ».";
            return false;
        }
        if (i > 0 && !(precedent < w)) {
            erreur = "Liste de mots non triée ou en double : « " + std::string(w) + " ».";
            return false;
        }
        size_t p = 0;
        while (p < precedent.size() && p < w.size() && precedent[p] == w[p]) ++p;
        ferme(p, precedent.size());
        for (size_t d = p; d < w.size(); ++d)
            pile[d].push_back(Arc{static_cast<uint8_t>(w[d] - 'A'), d + 1 == w.size(), 0});
        precedent = w;
    }
    ferme(0, precedent.size());

    // The first-letter list holds all 26 letters.
    std::vector<Arc> racine;
    for (uint8_t l = 0; l < graphe::kNbLettres; ++l) {
        auto it = std::find_if(pile[0].begin(), pile[0].end(), [&](const Arc& a) { return a.lettre == l; });
        racine.push_back(it != pile[0].end() ? *it : Arc{l, false, 0});
    }

    // Layout: the first-letter list at node 0, then the other lists longest first, so that a list
    // equal to the tail of a longer one is found among the tails already laid out.
    std::vector<uint32_t> position(listes.size(), 0);
    std::unordered_map<std::string, uint32_t> queues;
    auto noteQueues = [&](const std::vector<Arc>& l, uint32_t pos) {
        for (size_t k = 1; k < l.size(); ++k) queues.try_emplace(Cle(l.data() + k, l.size() - k), pos + static_cast<uint32_t>(k));
    };
    noteQueues(racine, 0);
    std::vector<uint32_t> ordre(listes.size() - 1);
    std::iota(ordre.begin(), ordre.end(), 1u);
    std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t a, uint32_t b) { return listes[a].size() > listes[b].size(); });
    uint64_t suivant = graphe::kNbLettres;
    uint32_t incluses = 0;
    std::vector<uint32_t> posees;  // lists that own their nodes
    for (uint32_t id : ordre) {
        const auto& l = listes[id];
        auto it = queues.find(Cle(l.data(), l.size()));
        if (it != queues.end()) {
            position[id] = it->second;
            ++incluses;
            continue;
        }
        position[id] = static_cast<uint32_t>(std::min<uint64_t>(suivant, UINT32_MAX));
        noteQueues(l, position[id]);
        posees.push_back(id);
        suivant += l.size();
    }
    if (suivant > graphe::kMaxNoeuds) {
        erreur = "Le graphe de mots dépasse " + std::to_string(graphe::kMaxNoeuds) + " nœuds (" +
                 std::to_string(suivant) + ").";
        return false;
    }

    noeuds.assign(suivant * graphe::kTailleNoeud, 0);
    auto ecrit = [&](const std::vector<Arc>& l, uint32_t pos) {
        for (size_t k = 0; k < l.size(); ++k)
            graphe::EcritNoeud(&noeuds[(pos + k) * graphe::kTailleNoeud], position[l[k].enfant], l[k].lettre, l[k].fin,
                               k + 1 == l.size());
    };
    ecrit(racine, 0);
    for (uint32_t id : posees) ecrit(listes[id], position[id]);
    if (stats) {
        stats->nbNoeuds = static_cast<uint32_t>(suivant);
        stats->nbListes = static_cast<uint32_t>(listes.size());  // the first-letter list stands for id 0
        stats->nbListesIncluses = incluses;
    }
    return true;
}

std::vector<uint8_t> GrapheSansMot() {
    std::vector<uint8_t> noeuds(graphe::kNbLettres * graphe::kTailleNoeud);
    for (int l = 0; l < graphe::kNbLettres; ++l)
        graphe::EcritNoeud(&noeuds[l * graphe::kTailleNoeud], 0, l, false, l + 1 == graphe::kNbLettres);
    return noeuds;
}

}  // namespace donnees
