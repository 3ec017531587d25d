#pragma once
// Definition files, word numbers and the mark-up of definition lines.
//
// The files of one edition lie in one folder ("Razuvir" below the install folder for the current
// edition). All integers are little-endian.
//
//   Razuvir.004 (complete list), Razuvir.010 (list without conjugated forms):
//     16-byte record per word number n, at offset 16 x n: four signed 32-bit definition numbers.
//     A definition number d (1-based) designates text d - 1; 0 is an empty slot. Slots are used
//     in order; a slot equal to the slot before it is read once.
//   Razuvir.003: signed 32-bit offsets into Razuvir.002, entry t at offset 4 x t. Text t is the
//     bytes from entry t up to (not including) entry t + 1: there are (size / 4) - 1 texts.
//   Razuvir.002: the texts end to end, no separator. A plain text is one Windows-1252 line of at
//     most 255 bytes with no byte below 0x20; text t is stored scrambled by
//     brouillage::EmbrouilleDefinition(t, seed of the edition).
//
// Damaged files never crash a reader: a word number outside the records, a definition number
// outside the offsets, a negative or reversed pair of offsets, an offset beyond the texts or a
// text over 255 bytes gives no text and an error code. Only regular files are opened: a folder,
// a named pipe (never waited on) or a device of a file's name, like a file the user may not read,
// is told apart from a missing file. French messages are UTF-8.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "outils/brouillage.h"
#include "outils/fichiers_installes.h"
#include "outils/graphe.h"

namespace definitions {

inline constexpr size_t kTailleFicheNumeros = 16;
inline constexpr int kNbCases = 4;
inline constexpr size_t kTailleMaxTexte = 255;
inline constexpr size_t kTailleTamponTexte = 256;
inline constexpr uint8_t kPremierOctetTexte = 0x20;  // no control byte in a plain text

inline constexpr const char* kDossierDefinitions = fichiers_installes::kDossierListes;
inline constexpr const char* kFichierTextes = fichiers_installes::kTextesDefinitions;
inline constexpr const char* kFichierOffsets = fichiers_installes::kPositionsDefinitions;
inline constexpr const char* kFichierNumerosComplet = fichiers_installes::kNumerosComplet;
inline constexpr const char* kFichierNumerosSansConjugaisons = fichiers_installes::kNumerosSansConjugaison;

using NumerosMot = std::array<int32_t, kNbCases>;
static_assert(sizeof(NumerosMot) == kTailleFicheNumeros, "one record of definition numbers");

// --- Word numbers.

// The library's searched-form buffer (22 bytes): NumeroMot copies into it the word it numbers,
// upper-cased, and the conjugation window reads it.
char* FormeChercheeRuriva();

// The 0-based rank of the word in graph order, or -1: fewer than 2 characters, more than 21, a
// first pair of letters that begins no word, or a word that is not in the list. A leading '#' is
// skipped; the word is upper-cased (a to z only) and copied into formeCherchee (22 bytes, may be
// null) before the search. The count starts at the pair's MotsAvant and adds the words of the
// subtrees that sort before the word, taken from `comptes` (the counts of the graph).
int32_t NumeroMot(const char* mot, graphe::ComptesMots& comptes, const graphe::IndexDeuxLettres& index,
                  char* formeCherchee);
// The same on the graph and index handed over by PasseVariable, copying into FormeChercheeRuriva().
int32_t NumeroMot(const char* mot);

// --- Reading.

enum class CodeDefinitions : int {
    Ok = 0,
    SansDefinitions = 1,        // a list kind other than 0 and 1
    FichierIntrouvable = 2,
    MotHorsFichier = 3,         // no record for this word number
    DefinitionEndommagee = 4,   // a definition number or offsets outside the files, or too long
    FichierIllisible = 5,       // there, but no regular file (a folder, a named pipe...) or unreadable
};
const char* MessageErreurDefinitions(CodeDefinitions code);

// What went wrong in a read, for the user: the result, the file concerned and why (UTF-8).
struct ProblemeDefinitions {
    CodeDefinitions code = CodeDefinitions::Ok;
    std::string fichier;  // the path as opened
    std::string raison;   // "c'est un dossier, pas un fichier", "accès refusé", what is damaged...
};
// Whether the user is told: a file that is there but cannot be read, or one that is damaged.
// A missing file is not (the definitions are then simply not shown), nor a list without them.
bool ProblemeADire(const ProblemeDefinitions& probleme);
// Keeps in `garde` (when given) the first problem worth telling of several reads: `trouve` when
// `garde` holds none yet and ProblemeADire(trouve).
void RetientProbleme(ProblemeDefinitions* garde, ProblemeDefinitions&& trouve);
// What a problem is told once by: a damaged file once, whatever damage later reads find in it
// (the first met is the one told); a file that cannot be read once for each cause. Empty when
// ProblemeADire is false.
std::string CleProbleme(const ProblemeDefinitions& probleme);
// "Le fichier <path> n'a pas pu être lu : <why>. ..." or "Le fichier <path> est endommagé :
// <what>. ...", the path made absolute; empty when ProblemeADire is false.
std::string MessageProbleme(const ProblemeDefinitions& probleme);

// Where the files of one edition lie, and the seed of their texts.
struct SourceDefinitions {
    std::string dossier = kDossierDefinitions;  // relative to the current folder by default
    uint32_t graine = brouillage::GraineDefinitions(brouillage::GroupeEdition::Edition8);

    // "<install folder>/Razuvir"; "Razuvir" (the current folder's) for an empty install folder.
    static SourceDefinitions DuDossierInstall(const std::string& dossierInstall);
    std::string Chemin(const char* fichier) const;
};

// Each reader fills `probleme` (when given) with the file and the cause of a result that is not Ok.

// Whether file `nom` of the edition opens as the readers open it, without reading it: Ok,
// FichierIntrouvable, or FichierIllisible (a folder, a named pipe never waited on, a file the user
// may not read) with its cause.
CodeDefinitions VerifieFichier(const SourceDefinitions& source, const char* nom, ProblemeDefinitions* probleme = nullptr);

// The four slots of a word (list kind 0: Razuvir.004, 1: Razuvir.010).
CodeDefinitions LitNumerosMot(const SourceDefinitions& source, int typeListe, int32_t numeroMot, NumerosMot& numeros,
                              ProblemeDefinitions* probleme = nullptr);
// Text number numeroDefinition (1-based), unscrambled.
CodeDefinitions LitTexteDefinition(const SourceDefinitions& source, int32_t numeroDefinition, std::string& texte,
                                   ProblemeDefinitions* probleme = nullptr);
// Number of texts, -1 when Razuvir.003 does not open.
int32_t NombreDefinitions(const SourceDefinitions& source, ProblemeDefinitions* probleme = nullptr);

struct LigneDefinition {
    int32_t numero = 0;  // definition number, 1-based
    std::string texte;
};
// The texts of a word's slots in order, empty slots and repeats of the slot before skipped. A
// damaged slot is left out and the others are read; the result is then DefinitionEndommagee
// (`probleme` telling the first damage).
CodeDefinitions LitDefinitionsMot(const SourceDefinitions& source, int typeListe, int32_t numeroMot,
                                  std::vector<LigneDefinition>& lignes, ProblemeDefinitions* probleme = nullptr);

// For readers holding Razuvir.002 and Razuvir.003 in memory: text number numeroDefinition.
bool DecodeTexte(const uint8_t* textes, size_t tailleTextes, const uint8_t* offsets, size_t tailleOffsets,
                 int32_t numeroDefinition, uint32_t graine, std::string& texte);

// --- Writing (the data builder). Writes Razuvir.002, .003, .004 and .010 into `dossier`, each
// through a temporary file renamed into place. numerosComplet[n] and numerosSansConjugaisons[n]
// are the slots of word n of each list; every number is 0 or a 1-based index into `textes`.
enum class CodeEcriture : int {
    Ok = 0,
    TexteTropLong = 1,
    TexteInvalide = 2,   // a byte below 0x20
    NumeroInvalide = 3,
    FichiersTropGrands = 4,
    ErreurEcriture = 5,
};
const char* MessageErreurEcriture(CodeEcriture code);
CodeEcriture EcritFichiersDefinitions(const std::string& dossier, const std::vector<std::string>& textes,
                                      const std::vector<NumerosMot>& numerosComplet,
                                      const std::vector<NumerosMot>& numerosSansConjugaisons, uint32_t graine);

// --- Mark-up of a definition line: '#' drop initial, '*' bold stretch (the first is the
// headword, a later one of digits the conjugation tables), '+' italic, '^' raised, '|' bar, '>'
// arrow before a cross-referenced word.

// A 'v' between a blank and a full stop (the abbreviation of verb).
bool EstLigneVerbe(const char* ligne);
// The digits inside bold stretches, in order across stretches (at most eight kept); inside a
// stretch, a character that is neither a digit nor a star ends the reading once a digit has been
// taken. Up to three digits: one table, the second 0; four or more: the first two digits and the
// next two. No digit: 0 and 0 (a defective verb).
void NumerosTablesConjugaison(const char* ligne, int32_t& premier, int32_t& second);
// Copies into verbe (22 bytes, at most 21 characters) the characters before the line's second
// '*', the stars left out. Returns 0 when the line has a second '*', else the line's length (verbe
// then holds the start of the whole line without its stars).
int32_t VerbeDeLaLigne(const char* ligne, char* verbe);
// The word after the first '>': blanks skipped before it, a leading '#' ignored, up to a '.', a
// blank or the '*' that closes a bold stretch; at most 21 characters, as written in the line.
std::string MotRenvoye(const char* ligne);

// The table numbers last read by ExtraitNumConj, which the conjugation window uses.
struct EtatTablesConjugaison {
    int32_t premier = 0;
    int32_t second = 0;
};
EtatTablesConjugaison& TablesConjugaisonRuriva();
// NumerosTablesConjugaison, also stored into TablesConjugaisonRuriva().
void ExtraitNumConj(const char* ligne, int32_t& premier, int32_t& second);

}  // namespace definitions
