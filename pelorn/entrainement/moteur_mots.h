#pragma once
// The trainer's word list in memory: the main word graph (one fixed block, reused by every load),
// the graph of the words new in the edition, the two-letter index, and the side files read by the
// definition lookup and the word marks. Walks and word numbers are the word-tools library's.
//
// Files, below the install folder:
//   Razuvir/LXD8 Complet.dwl (Base 0), Razuvir/LXD8 Sans conjugaison.dwl (Base 1): scrambled graphs
//   Razuvir/Razuvir.021: plain graph of the new words
//   Razuvir/Razuvir.004 (Base 0) or .010 (Base 1): 16-byte definition-number records
//   Razuvir/Razuvir.002, .003: definition texts and offsets
//   Razuvir/Razuvir.012: 48-byte definition records (invariable marks)
//   Razuvir/Razuvir.022: 16-byte records of definitions new in the edition
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "outils/definitions.h"
#include "outils/graphe.h"

namespace pelorn {

inline constexpr size_t kTailleBlocGraphe = 320289;  // the fixed block of the main graph
inline constexpr uint8_t kAucuneBase = 255;          // loaded base before the first load
inline constexpr uint8_t kBaseComplete = 0;
inline constexpr uint8_t kBaseReduite = 1;
inline constexpr size_t kTailleFicheDefinition = 48;  // Razuvir.012
inline constexpr size_t kOctetInvariable = 28;        // 8 or 16: invariable
inline constexpr size_t kOctetIntransitif = 14;       // bit 3
inline constexpr size_t kOctetDefectif = 15;          // bit 4

enum class CodeChargement {
    Ok,
    ListeIntrouvable,
    ListeEndommagee,
    ListeTropGrande,  // larger than the fixed block: refused, the list in memory stays
    NouveauxIntrouvables,
    NouveauxEndommages,
};
// French text (UTF-8) for the caller's message box.
const char* MessageChargement(CodeChargement code);

struct FermeFichier {
    void operator()(std::FILE* f) const {
        if (f != nullptr) std::fclose(f);
    }
};
using Fichier = std::unique_ptr<std::FILE, FermeFichier>;

// What the words through each node of a graph can hold: for node n, the most of each letter in
// one path from n down to a word end (n's own letter included), and the length of the longest
// such path (n counted). A walk that needs letters skips the subtrees that cannot hold them. Kept
// per sibling list (a node and its following siblings), each summed once, in 8 bytes a node:
// 2 bits a letter (3 standing for 3 or more), the length above them.
class LettresSousNoeuds {
public:
    // Children at or beyond nbNoeuds are treated as none, as the walk treats them.
    LettresSousNoeuds(const uint8_t* graphe, size_t nbNoeuds);
    // Whether some path from n down may hold `besoin[x]` of each letter x listed in `lettres`
    // (false only when none does).
    bool Contient(uint32_t n, const std::array<int8_t, 26>& besoin, const std::vector<int>& lettres) {
        const uint8_t* p = graphe::Noeud(graphe_, n);
        const uint32_t fils = Fils(p);
        const int lettre = graphe::Lettre(p);
        const uint64_t dessous = fils != 0 ? Suite(fils, 1) : 0;
        for (int x : lettres) {
            const int compte = static_cast<int>((dessous >> (2 * x)) & 3);
            if (compte < 3 && besoin[x] > compte + (x == lettre)) return false;
        }
        return true;
    }
    // Every node at once (a later walk then computes nothing).
    void CalculeTout() {
        if (complet_) return;
        for (uint32_t n = 0; n < nbNoeuds_; ++n) Suite(n, 0);
        complet_ = true;
    }
    int Hauteur(uint32_t n) {
        const uint32_t fils = Fils(graphe::Noeud(graphe_, n));
        return 1 + (fils != 0 ? static_cast<int>(Suite(fils, 1) >> kDecalageHauteur) : 0);
    }

private:
    static constexpr int kDecalageHauteur = 52;
    static constexpr uint64_t kBasDesComptes = 0x5555555555555ull;  // the low bit of each letter's 2 bits

    uint32_t Fils(const uint8_t* p) const {
        const uint32_t f = graphe::Fils(p);
        return f < nbNoeuds_ ? f : 0;
    }
    // Node n and its following siblings; `profondeur` bounds the descent in a damaged graph.
    uint64_t Suite(uint32_t n, int profondeur) {
        if (suite_[n] == 0) CalculeListe(n, profondeur);
        return suite_[n];
    }
    void CalculeListe(uint32_t n, int profondeur);

    const uint8_t* graphe_;
    size_t nbNoeuds_;
    std::vector<uint64_t> suite_;  // 0 until computed (a computed length is at least 1)
    bool complet_ = false;
};

class MoteurMots {
public:
    // dossier: the install folder (the program folder of the trainer).
    explicit MoteurMots(std::string dossier);
    // The word-tools library forgets the graph when it is this engine's.
    ~MoteurMots();
    MoteurMots(const MoteurMots&) = delete;
    MoteurMots& operator=(const MoteurMots&) = delete;

    // The whole load of one base: word list, new-words graph, two-letter index, and the hand-over
    // to the word-tools library. Reloading the base in memory reads nothing.
    CodeChargement Charge(uint8_t base);
    // Whether the files Charge reads for `base` are there, without opening them: Ok,
    // ListeIntrouvable or NouveauxIntrouvables (Charge tells what is wrong with one that is there).
    CodeChargement FichiersPresents(uint8_t base) const;
    CodeChargement LitDico(uint8_t base);
    CodeChargement LitGrapheNouveaux();
    // The French text (UTF-8) of a code that this engine gave: a damaged file is told with what is
    // wrong with it (a folder bearing its name, its size...), in the words of every program.
    std::string Message(CodeChargement code) const;
    void IndexeDeuxLettres();

    const std::string& Dossier() const { return dossier_; }
    uint8_t BaseChargee() const { return baseChargee_; }
    const uint8_t* Graphe() const { return graphe_.data(); }
    size_t NbNoeuds() const { return tailleGraphe_ / graphe::kTailleNoeud; }
    const graphe::IndexDeuxLettres& Index() const { return index_; }
    // The letters below the nodes of the main graph, computed at the first need after each load.
    LettresSousNoeuds& LettresSous() const;
    bool LettresSousEnPlace() const { return lettresSous_ != nullptr; }
    // All of them now, while nothing waits (the first walk that needs them then needs nothing more).
    void PrepareLettresSous() const { LettresSous().CalculeTout(); }
    // Word-list files read since construction (a reload of the same base reads none).
    int NbLecturesListe() const { return nbLectures_; }

    bool MotExiste(std::string_view mot) const;
    bool MotNouveau(std::string_view mot) const;
    // 0-based rank of the word in the list, -1 when it is not a word.
    int32_t NumeroMot(std::string_view mot) const;

    // The four definition numbers (1-based, 0 for an empty slot) of word `numero`; all 0 for -1, a
    // number outside the file, or no file. `probleme` (when given) tells a file that is there
    // but unusable (a folder, a named pipe, unreadable) or too short for the word, as the
    // word-tools library's reader says it; a missing file is no problem to tell.
    definitions::NumerosMot NumerosDefinitions(int32_t numero, definitions::ProblemeDefinitions* probleme = nullptr) const;
    // Whether the file of the words' definition numbers was opened with the list (missing or
    // unusable: nothing is known of any word's definitions).
    bool NumerosOuverts() const { return numeros_ != nullptr; }
    // Invariable marks of definition record n (1-based); false when unreadable. `probleme` (when
    // given) tells a file of records that is there but unusable (a folder, a named pipe,
    // unreadable), or damaged: a size that is no whole number of records, no record for a
    // definition of the list. A missing file is no problem to tell: the marks are then not shown.
    bool DefinitionInvariable(int32_t numeroDefinition, definitions::ProblemeDefinitions* probleme = nullptr) const;
    // Definition d (0-based) listed in Razuvir.022; `probleme` as above for that file.
    bool DefinitionNouvelle(int32_t definition, definitions::ProblemeDefinitions* probleme = nullptr) const;
    // Text of definition d (0-based), unscrambled; false when missing or damaged (`probleme` as
    // above, for the texts and their offsets).
    bool TexteDefinition(int32_t definition, std::string& texte, definitions::ProblemeDefinitions* probleme = nullptr) const;

private:
    std::string Chemin(const char* nom) const;
    void OuvreFichiersAnnexes(uint8_t base);

    std::string dossier_;
    std::vector<uint8_t> graphe_;  // kTailleBlocGraphe bytes once allocated
    size_t tailleGraphe_ = 0;
    uint8_t baseChargee_ = kAucuneBase;
    uint8_t baseIndexee_ = kAucuneBase;  // the base whose new words and index are built
    std::vector<uint8_t> nouveaux_;
    // What the last reads found wrong with the word list and the new-words graph.
    std::string listeLue_;
    graphe::CodeGraphe codeListe_ = graphe::CodeGraphe::Ok;
    graphe::CodeGraphe codeNouveaux_ = graphe::CodeGraphe::Ok;
    graphe::IndexDeuxLettres index_{};
    mutable graphe::ComptesMots comptes_;
    mutable std::unique_ptr<LettresSousNoeuds> lettresSous_;
    int nbLectures_ = 0;
    // Opened only when they are regular files (a named pipe is never waited on); for Razuvir.012
    // and Razuvir.022, why it is there and could not be opened (empty when missing or open).
    Fichier numeros_, fiches_, nouvellesDefinitions_;
    std::string raisonFiches_, raisonNouvelles_;
    uint64_t tailleFiches_ = 0;
    definitions::SourceDefinitions source_;
};

// The French text (UTF-8) telling the problem of the file of invariable marks that
// DefinitionInvariable met, its path made absolute: what is wrong with it, then what the player
// loses (the marks not shown); for the file of the words' definition numbers, the text every
// definition lookup gives. Empty when there is nothing to tell (definitions::ProblemeADire).
std::string MessageMarquesInvariables(const definitions::ProblemeDefinitions& probleme);

// The letters of a text: A to Z and '?' kept, accented capitals to their letter, Æ and Œ to two
// letters, every other byte dropped; a blank ends the text. At most 23 letters kept.
std::string NormaliseMot(std::string_view texte);
// Sorts the characters in increasing byte order ('?' before the letters).
void TriLettres(std::string& texte);

}  // namespace pelorn
