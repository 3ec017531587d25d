#include "arbitrage/modele/forme_graphe.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "outils/graphe.h"

namespace zozodurad {

namespace {

// The living forms by the address of their graph (the last one built for an address wins).
// Like the engine, it serves the program's main thread only.
std::unordered_map<const uint8_t*, const FormeGraphe*>& Registre() {
    static std::unordered_map<const uint8_t*, const FormeGraphe*> formes;
    return formes;
}

}  // namespace

FormeGraphe::~FormeGraphe() { Oublie(); }

void FormeGraphe::Oublie() {
    if (source_ == nullptr) return;
    auto& formes = Registre();
    const auto it = formes.find(source_);
    if (it != formes.end() && it->second == this) formes.erase(it);
}

const FormeGraphe* FormeGraphe::De(const uint8_t* graphe) {
    if (graphe == nullptr) return nullptr;
    const auto& formes = Registre();
    const auto it = formes.find(graphe);
    return it == formes.end() ? nullptr : it->second;
}

size_t FormeGraphe::NbNoeudsAtteints(const uint8_t* graphe) {
    if (graphe == nullptr) return 0;
    size_t nb = 0;
    std::vector<uint32_t> listes{0};
    std::vector<bool> vues(size_t(1) << 17);
    while (!listes.empty()) {
        uint32_t n = listes.back();
        listes.pop_back();
        if (vues[n]) continue;
        vues[n] = true;
        for (;; ++n) {
            nb = std::max(nb, size_t(n) + 1);
            const uint8_t* p = graphe::Noeud(graphe, n);
            if (graphe::Fils(p) != 0) listes.push_back(graphe::Fils(p));
            if (graphe::DernierFrere(p)) break;
        }
    }
    return nb;
}

void FormeGraphe::Construit(const uint8_t* graphe, size_t nbNoeuds) {
    Oublie();
    noeuds_.clear();
    source_ = graphe != nullptr && nbNoeuds != 0 ? graphe : nullptr;
    lettresRacine_ = 0;
    if (source_ == nullptr) return;
    auto dernier = [&](size_t n) { return n + 1 >= nbNoeuds || graphe::DernierFrere(graphe::Noeud(graphe, uint32_t(n))); };
    // The sibling lists in order of their first reach from the root, level by level: the lists
    // of short prefixes, which every walk goes through, lie together at the start and share few
    // cache lines. A list reached at one of its nodes other than the first (a list sharing its
    // end with another) becomes a list of its own from that node. The entries hold their node's
    // number until every list has its place (and serve as the queue of the lists to place).
    constexpr uint32_t kSansPlace = ~uint32_t(0);
    // (Reserved for the entries: it then holds what each list's ends are, below.)
    std::vector<uint32_t> place;  // of the list that starts at a node
    place.reserve(nbNoeuds + nbNoeuds / 8);
    place.assign(nbNoeuds, kSansPlace);
    noeuds_.reserve(nbNoeuds + nbNoeuds / 8);
    auto ajouteListe = [&](size_t n) {
        place[n] = uint32_t(noeuds_.size());
        for (;; ++n) {
            noeuds_.push_back(n);
            if (dernier(n)) return;
        }
    };
    ajouteListe(0);
    for (size_t q = 0; q < noeuds_.size(); ++q) {
        const uint32_t fils = graphe::Fils(graphe::Noeud(graphe, uint32_t(noeuds_[q])));
        if (fils != 0 && fils < nbNoeuds && place[fils] == kSansPlace) ajouteListe(fils);
    }
    // Each entry then gets its child's place and the letters of the child's list.
    auto lettresDe = [&](size_t n) {
        uint32_t lettres = 0;
        for (;; ++n) {
            lettres |= 1u << graphe::Lettre(graphe::Noeud(graphe, uint32_t(n)));
            if (dernier(n)) return lettres;
        }
    };
    for (uint64_t& e : noeuds_) {
        const uint8_t* p = graphe::Noeud(graphe, uint32_t(e));
        const uint32_t fils = graphe::Fils(p);
        e = graphe::FinDeMot(p) ? kFormeFinDeMot : 0;
        if (fils != 0 && fils < nbNoeuds) e |= place[fils] | uint64_t(lettresDe(fils)) << 32;
    }
    lettresRacine_ = lettresDe(0);
    // Then the lengths at which words end below each entry's node (bit j: j letters below, the
    // node itself at 0), from those of its children's list (one run of entries, as many as its
    // letters), each list worked out once.
    constexpr uint32_t kInconnue = ~uint32_t(0);
    std::vector<uint32_t>& finsListe = place;  // by the list's first entry
    finsListe.assign(noeuds_.size(), kInconnue);
    auto fins = [&](auto& soi, uint64_t e) -> uint32_t {
        const uint32_t lettres = uint32_t(e >> 32);
        uint32_t f = e & kFormeFinDeMot ? 1 : 0;
        if (lettres == 0) return f;
        const size_t premier = size_t(e & kFormeFils);
        if (finsListe[premier] == kInconnue) {
            uint32_t g = 0;
            for (size_t n = premier, fin = premier + size_t(std::popcount(lettres)); n < fin; ++n) g |= soi(soi, noeuds_[n]);
            finsListe[premier] = g & 0xffff;  // (no word of 17 letters or more fits a board)
        }
        return f | finsListe[premier] << 1;
    };
    for (uint64_t& e : noeuds_) {
        // (Every end from 9 letters below on in bit 8.)
        const uint32_t suites = fins(fins, e) >> 1;
        e |= uint64_t((suites & 0xff) | (suites > 0xff ? 0x100 : 0)) << 23;
    }
    Registre()[source_] = this;
}

}  // namespace zozodurad
