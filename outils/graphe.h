#pragma once
// The word graph (GrapheMots): its 3-byte node, the walk in graph order, the two-letter index,
// the loading and checking of a graph file, and the graph state handed to the library.
//
// Node n lies at byte 3 x n of the graph:
//
//   byte | bits | meaning
//   -----+------+--------------------------------------------------------------
//     0  | 0..7 | first-child node number, bits 0 to 7
//     1  | 0..7 | first-child node number, bits 8 to 15
//     2  |  0   | first-child node number, bit 16 (0 for no child; node 0 is never a child)
//     2  | 1..5 | letter, 0 for A to 25 for Z
//     2  |  6   | end of word: the path from a first letter down to this node is a word
//     2  |  7   | last sibling: no further node in this sibling list
//
// The children of a node are the nodes from its first child up to and including the next node
// with the last-sibling bit. Nodes 0 to 25 are the first letters A to Z. Sibling lists are in
// ascending letter order, so graph order (a node's own word, then the words below it, then those
// of its next sibling) is alphabetical order; the 0-based rank of a word in it is its word number.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "outils/brouillage.h"

namespace graphe {

inline constexpr size_t kTailleNoeud = 3;
inline constexpr uint32_t kMaxNoeuds = 131072;   // 17-bit child numbers
inline constexpr int kLongueurMaxMot = 21;       // so no path is deeper than 21 nodes
inline constexpr size_t kTailleTamponMot = 22;   // 21 letters and the terminating zero
inline constexpr int kNbLettres = 26;
inline constexpr int kNbPaires = kNbLettres * kNbLettres;
// Words a graph may hold. The largest real lists hold about 400,000 words; a few hundred nodes of
// shared lists can stand for billions, which a reader that stores every word would try to hold.
inline constexpr uint32_t kMaxMots = 2'000'000;

inline constexpr uint8_t kBitFils16 = 0x01;          // byte 2
inline constexpr uint8_t kMasqueLettre = 0x3E;       // byte 2
inline constexpr int kDecalageLettre = 1;
inline constexpr uint8_t kBitFinDeMot = 0x40;        // byte 2
inline constexpr uint8_t kBitDernierFrere = 0x80;    // byte 2

// --- Node accessors (p points at the node's first byte).
inline uint32_t Fils(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2] & kBitFils16) << 16);
}
inline int Lettre(const uint8_t* p) { return (p[2] & kMasqueLettre) >> kDecalageLettre; }
inline char LettreCar(const uint8_t* p) { return static_cast<char>('A' + Lettre(p)); }
inline bool FinDeMot(const uint8_t* p) { return (p[2] & kBitFinDeMot) != 0; }
inline bool DernierFrere(const uint8_t* p) { return (p[2] & kBitDernierFrere) != 0; }
inline const uint8_t* Noeud(const uint8_t* graphe, uint32_t n) { return graphe + kTailleNoeud * n; }

// Writes one node (for the data builder and the tests). lettre: 0 for A to 25 for Z.
inline void EcritNoeud(uint8_t* p, uint32_t fils, int lettre, bool finDeMot, bool dernierFrere) {
    p[0] = static_cast<uint8_t>(fils & 0xFF);
    p[1] = static_cast<uint8_t>((fils >> 8) & 0xFF);
    p[2] = static_cast<uint8_t>(((fils >> 16) & kBitFils16) | ((lettre << kDecalageLettre) & kMasqueLettre) |
                                (finDeMot ? kBitFinDeMot : 0) | (dernierFrere ? kBitDernierFrere : 0));
}

// Whether the zero-terminated upper-case word is in the graph, the first letter being sought in
// the sibling list that starts at `depart` (the graph's node 0 for a whole word, a deeper node for
// the rest of a word below a known prefix); child numbers count from `base`. An empty word or one
// with a character outside A to Z is never found. The graph must be one that ValideGraphe accepts.
bool MotExistant(const char* mot, const uint8_t* depart, const uint8_t* base);

// --- Walk in graph order.
// Visits the nodes depth first in graph order; at each visited node the path (letters of depths 0
// to Profondeur()) is a word of the list when FinDeMot() is true. Allocates nothing.
class ParcoursGraphe {
public:
    static constexpr size_t kTailleInconnue = SIZE_MAX;
    static constexpr int kNbProfondeurs = kLongueurMaxMot + 1;  // depths 0 to 21

    // The whole graph from node 0. nbNoeuds bounds the child numbers followed (a child outside is
    // treated as no child); kTailleInconnue trusts the graph.
    explicit ParcoursGraphe(const uint8_t* graphe, size_t nbNoeuds = kTailleInconnue);

    // Restarts at `noeud`, of depth `profondeur`, below the path `prefixe` (its first `profondeur`
    // letters are those of depths 0 to profondeur - 1). With avecFreres the walk goes on to the
    // following siblings of `noeud`; `suivants`, when given, holds the pending node of each depth
    // 0 to profondeur - 1 (0: none), so the walk runs on past the start's own sibling list (the
    // first letters being nodes 0 to 25, the pending node after first letter X is X - 'A' + 1,
    // and 0 after Z).
    // Without both, the walk covers the start node and the words below it only.
    void Demarre(uint32_t noeud, int profondeur, const char* prefixe, bool avecFreres,
                 const uint32_t* suivants = nullptr);

    // Moves to the next node; false when the walk is over.
    bool Suivant();
    // Moves to the next word end; false when the walk is over.
    bool MotSuivant();
    // The words below the node just visited are not walked.
    void SauteSousArbre() { descendre_ = false; }
    // Ends the walk.
    void Arrete() { fini_ = true; }

    uint32_t NumeroCourant() const { return courant_; }
    const uint8_t* NoeudCourant() const { return Noeud(graphe_, courant_); }
    int Profondeur() const { return profondeur_; }
    bool EstFinDeMot() const { return FinDeMot(NoeudCourant()); }
    // Letters of depths 0 to Profondeur(), zero-terminated.
    const char* Chemin() const { return chemin_; }
    int LongueurChemin() const { return profondeur_ + 1; }
    // Word ends visited so far, the current node included.
    uint32_t MotsVus() const { return motsVus_; }

private:
    void Visite();

    const uint8_t* graphe_;
    size_t nbNoeuds_;
    uint32_t suivants_[kNbProfondeurs + 1] = {};
    char chemin_[kNbProfondeurs + 2] = {};
    uint32_t courant_ = 0;
    int profondeur_ = 0;
    int profondeurDepart_ = 0;
    uint32_t motsVus_ = 0;
    bool premier_ = true;
    bool descendre_ = false;
    bool fini_ = false;
    bool seulSousArbreDepart_ = false;
};

// --- Two-letter index: three 26 x 26 tables over the first two letters of a word, indexed by
// (first letter - 'A') x 26 + (second letter - 'A'). For the node N reached by the two letters:
// Noeud = byte offset of N from the start of the graph (3 x its node number; 0 when no word
// begins with the pair: N is at depth 1, so it is never node 0). Addresses do not fit the 4-byte
// entries that PasseVariable exchanges on a 64-bit platform, so the table keeps the offset and
// AdresseNoeud gives the address. MotsAvant = number of words before N in graph order (a one-letter
// word on the first letter counted, the pair's own two-letter word not); NumeroNoeud = N.
struct IndexDeuxLettres {
    std::array<int32_t, kNbPaires> Noeud{};
    std::array<int32_t, kNbPaires> MotsAvant{};
    std::array<int32_t, kNbPaires> NumeroNoeud{};

    // -1 when either character is not an upper-case letter A to Z.
    static int Paire(char premiere, char seconde);
    // Address of the pair's node in `graphe`, null when no word begins with the pair.
    const uint8_t* AdresseNoeud(const uint8_t* graphe, int paire) const;
};
static_assert(sizeof(IndexDeuxLettres) == 3 * 2704, "three tables of 676 four-byte entries");

// Word counts below the nodes of one graph (accepted by ValideGraphe), computed on demand and
// kept: they let the index and the word numbers skip whole subtrees instead of walking them.
class ComptesMots {
public:
    ComptesMots() = default;
    // nbNoeuds may be left unknown: node numbers are 17-bit, so the counts never index past
    // kMaxNoeuds. With the exact size, a graph whose children all lie after their parents is
    // counted in one backward pass at the first use.
    explicit ComptesMots(const uint8_t* graphe, size_t nbNoeuds = kMaxNoeuds) { Reinitialise(graphe, nbNoeuds); }
    // Another graph (or the same one changed): forgets every count.
    void Reinitialise(const uint8_t* graphe, size_t nbNoeuds = kMaxNoeuds);
    const uint8_t* Graphe() const { return graphe_; }

    // Words of the node's own subtree, its own word included.
    uint32_t SousNoeud(uint32_t n);
    // Words of the subtrees of the nodes from n to the end of n's sibling list.
    uint32_t Suite(uint32_t n);

private:
    static constexpr uint32_t kInconnu = UINT32_MAX;
    void Prepare();

    const uint8_t* graphe_ = nullptr;
    size_t nbNoeuds_ = 0;
    std::vector<uint32_t> suite_;  // per node, kInconnu until counted
};

// Builds the index of a graph that ValideGraphe accepts.
IndexDeuxLettres ConstruitIndexDeuxLettres(const uint8_t* graphe, size_t nbNoeuds);
// The same with counts the caller already holds for that graph (they are completed and kept).
IndexDeuxLettres ConstruitIndexDeuxLettres(ComptesMots& comptes, const uint8_t* graphe, size_t nbNoeuds);

// --- Loading and checking a graph file.
enum class CodeGraphe : int {
    Ok = 0,
    FichierIntrouvable = 1,
    ErreurLecture = 2,
    TailleInvalide = 3,      // empty, or not a whole number of nodes
    TropDeNoeuds = 4,
    RacineInvalide = 5,      // nodes 0 to 25 are not the letters A to Z of one sibling list
    LettreInvalide = 6,      // a letter beyond Z
    FilsHorsGraphe = 7,      // a child number beyond the last node
    OrdreInvalide = 8,       // a sibling list not in ascending letter order
    ListeNonTerminee = 9,    // the last node does not end its sibling list
    TropProfond = 10,        // a path of more than 21 nodes (or a loop)
    TropDeMots = 11,         // more than kMaxMots words
    Dossier = 12,            // a folder bears the file's name
    PasUnFichier = 13,       // a named pipe or a device bears it (never opened: it could wait forever)
};

// French text of a code (UTF-8), for the caller's message box, about "le fichier de la liste de
// mots".
const char* MessageErreurGraphe(CodeGraphe code);
// The same about a graph file named `fichier` as the message shows it ("Razuvir.021", a path):
// "Le fichier Razuvir.021 est endommagé : …", "Un dossier porte le nom du fichier Razuvir.021.",
// "Le fichier Razuvir.021 ne peut pas être lu : c'est un tube nommé (FIFO) ou un périphérique, pas
// un fichier."; empty for Ok. Every program tells a graph file it cannot use in these words.
std::string MessageFichierGraphe(std::string_view fichier, CodeGraphe code);

// Checks a graph held in memory: a whole number of nodes, at most 131,072, nodes 0 to 25 the
// letters A to Z with the last-sibling bit on node 25 only, every letter A to Z, every child
// number inside the graph, every sibling list ascending and ended inside the graph, no path deeper
// than 21 nodes, at most kMaxMots words. Only an accepted graph may be walked.
CodeGraphe ValideGraphe(const uint8_t* octets, size_t taille);

// Reads a graph file whole, unscrambles it with the list scheme and checks it. On success `graphe`
// holds the nodes; on failure it is left as it was, so a caller keeps its previous list.
CodeGraphe LitFichierGraphe(const std::string& chemin, brouillage::SchemaListe schema,
                            std::vector<uint8_t>& graphe);

// --- The graph handed to the library (PasseVariable). The library reads the caller's graph in
// place and never copies it; the index tables are its own copies.
inline constexpr int8_t kListeComplete = 0;          // definition numbers in Razuvir.004
inline constexpr int8_t kListeSansConjugaisons = 1;  // definition numbers in Razuvir.010

struct EtatGrapheRuriva {
    const uint8_t* graphe = nullptr;
    int8_t typeListe = 0;  // 0, 1, or any other value for a list without definitions
    IndexDeuxLettres index;
    uint8_t sansSon = 0;   // non-zero keeps the library's windows silent
};

// Replaces the whole state, as PasseVariable does (and forgets the word counts of the old graph).
void PasseGraphe(const uint8_t* graphe, int8_t typeListe, const int32_t* noeud, const int32_t* motsAvant,
                 const int32_t* numeroNoeud, uint8_t sansSon);
const EtatGrapheRuriva& EtatGraphe();
inline const uint8_t* GrapheRuriva() { return EtatGraphe().graphe; }
inline int8_t TypeListeRuriva() { return EtatGraphe().typeListe; }
inline const IndexDeuxLettres& IndexRuriva() { return EtatGraphe().index; }
inline bool SansSonRuriva() { return EtatGraphe().sansSon != 0; }
// The word counts of the graph handed over last (its size is unknown to the library).
ComptesMots& ComptesRuriva();

}  // namespace graphe
