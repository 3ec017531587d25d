#pragma once
// The word graph in the form the move engine walks, and the forms known by their graph.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zozodurad {

constexpr uint64_t kFormeFils = 0x3fffff;      // entry of FormeGraphe: first-child number
constexpr uint64_t kFormeFinDeMot = 1u << 22;  // entry of FormeGraphe: end of word

// The lengths at which words end below an entry's node (FormeGraphe): bit j set when a word ends
// j + 1 letters below it, for j up to 7, and bit 8 when one ends 9 letters below or more.
inline uint32_t SuitesDe(uint64_t e) { return uint32_t(e) >> 23; }

// The word graph as the walk reads it: one 64-bit entry per node, built once when a list loads.
// Bits 0..21 the first-child number, bit 22 the end of word, bits 23..31 the lengths at which
// words end below the node (SuitesDe), bits 32..57 the letters of the node's children. A node's
// children that may follow are then found from its own entry (which child letters the board and
// rack allow), and each child is reached at once, its place among its siblings being the number
// of child letters before its own; a start square goes on below a node only when a word below
// may end within its reach. About 1 MB for a large list. (Kept on the usual pages: copied to
// huge pages, the searches took as long, 0.97-1.02 times.) (Its lists by first reach, level by
// level. Measured and not kept: the lists below depth 2, 3 or 5 placed depth first instead, each
// list followed by its children's subtrees, for the walks down one square past the rack, whose
// loads of the next entry take a tenth of a search without jokers, 1.00-1.01 times as long.)
// (A form of the words' prefixes reversed, for a walk both ways from the start squares'
// constraints, is not built: its size and load time against its gain, at ProfondeurForme.)
//
// A form built from a graph is known by that graph's address for as long as it lives (De): the
// engine walks a graph through its form without being told of it. Whoever changes a graph in
// place, or loads another list where one was, builds its form again (the list loader does).
class FormeGraphe {
public:
    FormeGraphe() = default;
    // The form of the graph at `graphe` (nbNoeuds nodes, as ValideGraphe accepts them); a child
    // number outside the graph counts as no child.
    FormeGraphe(const uint8_t* graphe, size_t nbNoeuds) { Construit(graphe, nbNoeuds); }
    ~FormeGraphe();
    FormeGraphe(const FormeGraphe&) = delete;
    FormeGraphe& operator=(const FormeGraphe&) = delete;
    void Construit(const uint8_t* graphe, size_t nbNoeuds);
    // The nodes of a graph as far as node 0 reaches (for a graph given without its size).
    static size_t NbNoeudsAtteints(const uint8_t* graphe);
    // The form last built from the graph at `graphe` that still lives; null when there is none.
    static const FormeGraphe* De(const uint8_t* graphe);

    // The graph it was built from (null when empty).
    const uint8_t* Source() const { return source_; }
    const uint64_t* Noeuds() const { return noeuds_.data(); }
    size_t NbEntrees() const { return noeuds_.size(); }
    // The letters of node 0's sibling list (the first letters of the words).
    uint32_t LettresRacine() const { return lettresRacine_; }

private:
    void Oublie();  // no longer known by its graph's address

    const uint8_t* source_ = nullptr;
    std::vector<uint64_t> noeuds_;
    uint32_t lettresRacine_ = 0;
};

}  // namespace zozodurad
