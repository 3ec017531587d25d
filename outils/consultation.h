#pragma once
// What the dictionary window shows, without the window: the completions of a typed prefix drawn
// from the word graph, the definition lines of a word with its cross-references, the pages of
// definition texts in file order, and the state of the conjugation buttons for a line (which
// every window showing definitions with those buttons can use).
// Texts are Windows-1252 byte strings, except the button captions (UTF-8, for the window).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "outils/definitions.h"
#include "outils/graphe.h"

namespace consultation {

inline constexpr int kHauteurLigne = 25;       // fixed item height of the definition list
inline constexpr int kTaillePageMax = 200;
inline constexpr int kTaillePageMin = 2;       // so that paging always moves on
inline constexpr size_t kMaxLignesMot = 5;     // lines kept for a looked-up word
inline constexpr size_t kMaxPrefixe = 21;

// Definition lines that fit in a list of that height: height / item height - 1, at most 200
// (and at least 2, so that two consecutive pages never stay on one text).
int TaillePage(int hauteurListe);

// Up to `maximum` words of the graph that begin with the prefix (upper case A to Z), in graph
// order. The walk starts at the pair of the prefix's first two letters (for one letter: the
// letter and A, or U and B for U), runs on past that pair into the following pairs and first
// letters, and stops at the first word that does not match once one did. A pair that begins no
// word lists nothing.
std::vector<std::string> Completions(const uint8_t* graphe, const graphe::IndexDeuxLettres& index,
                                     std::string_view prefixe, size_t maximum);

struct LigneConsultee {
    int32_t texte = 0;       // 0-based text number in Razuvir.002/.003
    std::string ligne;       // with its mark-up
    bool verbe = false;      // a verb line (the conjugation buttons may follow it)
};

// The lines of word number `numero`: its definitions (Razuvir.004 for list kind 0, Razuvir.010
// for kind 1, nothing for other kinds), each followed, for a line that holds a cross-reference
// ('>'), by the one definition of the referenced word that names it in upper case with its
// accents (or by all the definitions read when none does). Slots of the word itself, of the
// previous cross-reference and repeats are not read again. At most five lines.
// `numerote` gives the word number of an upper-case word without accents (-1: none).
// `probleme` (when given) receives the first file that could not be read or was found damaged
// (definitions::ProblemeADire), for the window to tell; it is left as it was otherwise.
std::vector<LigneConsultee> DefinitionsDuMot(const definitions::SourceDefinitions& source, int typeListe,
                                             int32_t numero,
                                             const std::function<int32_t(const char*)>& numerote,
                                             definitions::ProblemeDefinitions* probleme = nullptr);

// Number of texts (0 when Razuvir.003 cannot be opened), the file's problem noted as above.
int32_t NombreTextes(const definitions::SourceDefinitions& source, definitions::ProblemeDefinitions* probleme = nullptr);

// The texts debut to debut + taille - 1 (debut below 0 counts as 0), stopping at the last text
// or at the first text that cannot be read (its problem noted as above).
std::vector<LigneConsultee> PageDeTextes(const definitions::SourceDefinitions& source, int32_t debut,
                                         int32_t taille, int32_t nbTextes,
                                         definitions::ProblemeDefinitions* probleme = nullptr);

// The conjugation buttons for a selected line. A caption left empty keeps the button's caption.
struct BoutonsConjugaison {
    std::optional<std::string> legende1;   // UTF-8
    bool actif1 = false;
    std::string legende2;                  // UTF-8
    bool actif2 = false;
    std::string verbe;                     // Windows-1252, at most 21 characters
    int32_t tableau1 = 0;
    int32_t tableau2 = 0;
};
inline constexpr const char* kLegendeTableau = "Tableau de conjugaison";
BoutonsConjugaison BoutonsPourLigne(const std::string& ligne);

}  // namespace consultation
