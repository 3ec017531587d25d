#pragma once
// The parsed query: every table that the query grammar and its small sublanguages fill and that
// the query run reads. One object holds one query; VideRequete empties it before each parse.
// Texts are Windows-1252 byte strings. Every table has a fixed room (the k... constants, which
// the saved queries and the search form rely on): the parsers refuse what would not fit, with a
// French message, rather than cut it. The object is large (some 100 KB): keep it on the heap.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ormaquine {

inline constexpr int kMaxSources = 10;
inline constexpr int kLongueurMax = 50;            // lengths 1 to 50 can be asked for
inline constexpr int kMaxBlocsLettres = 20;        // blocks of a letter field
inline constexpr int kMaxGroupesBloc = 20;         // letter groups of one block
inline constexpr int kMaxTexteBloc = 199;          // letters of a block's Texte (char[200])
inline constexpr int kMaxParmiTexte = 199;         // letters of a pool (char[200])
inline constexpr int kNbComptesParmi = 27;         // A to Z, then jokers
inline constexpr int kIndexJoker = 26;
inline constexpr int kMaxSquelettes = 20;
inline constexpr int kMaxTexteSquelette = 99;      // char[100]
inline constexpr int kMaxRegex = 20;
inline constexpr int kMaxTexteRegex = 499;         // char[500]
inline constexpr int kMaxVariantes = 20;
inline constexpr int kMaxBlocsDefinition = 20;     // AND-blocks of CONTIENT and PHONETIQUE
inline constexpr int kMaxMotsBloc = 50;            // alternatives of one block
inline constexpr int kMaxTexteMot = 100;           // one alternative (char[101])
inline constexpr int kMaxSuffixes = 20;            // suffixes in brackets after one word
inline constexpr int kMaxClesTri = 10;
inline constexpr int kProfondeurTriMax = 20;
inline constexpr int kMaxColonnes = 20;            // the answers table has room for 20 keys
inline constexpr int kMaxTexteNom = 50;            // one rubric, nature, plural or feminine name
inline constexpr int kMaxCodesRubriques = 20;
inline constexpr int kMaxCodes = 10;               // natures, plurals, feminines
inline constexpr int kNbSpeciauxRubrique = 8;
inline constexpr int kNbSpeciauxNature = 7;
inline constexpr int kNbSpeciauxPluriel = 3;
inline constexpr int kMaxMessage = 999;            // MessageErreur (char[1000])

// Tiles of each letter A to Z in the full game set, then jokers (the search window's
// DistributionLettres); read by LETTRES PARMI TOUS.
using DistributionLettres = std::array<int32_t, kNbComptesParmi>;
inline constexpr DistributionLettres kDistributionLettresStandard = {
    9, 2, 2, 3, 15, 2, 2, 2, 8, 1, 1, 5, 3, 6, 6, 2, 1, 6, 6, 6, 6, 2, 1, 1, 1, 1, 2};

// Order of the flags of SpeciauxRubrique, SpeciauxNature and SpeciauxPluriel.
enum SpecialRubrique {
    kSansRubrique, k2Rubriques, k3Rubriques, kLettrine, kExpression, kGraphiesMultiples,
    kDefinitionsMultiples, kPhonetiqueSpeciale
};
enum SpecialNature {
    kSpecialVerbeDefectifTableau, kSpecialVerbeDefectifFormes, kSpecialVerbeDefectifInfinitif,
    kSpecialVerbePpiFeminin, k2Tableaux, kSansNatureDefinition, kPlusieursNatures
};
enum SpecialPluriel { kSpecialInvariableButoir, kSpecialInvariableNature, kSpecialInvariableS };

// One block (alternative) of a LETTRES OBLIGATOIRES or LETTRES INTERDITES field. Letters are
// indexed 0 (A) to 25 (Z); a bound of 0 means no bound.
struct BlocLettres {
    std::array<bool, 26> Presente{};
    std::array<int32_t, 26> Minimum{};
    std::array<int32_t, 26> Maximum{};
    std::string Texte;  // the letters named, one per mention, in the order written
    int32_t NbGroupes = 0;
    std::array<std::string, kMaxGroupesBloc> Groupes;  // letters of each group, A to Z order
    std::array<int32_t, kMaxGroupesBloc> GroupeMinimum{};
    std::array<int32_t, kMaxGroupesBloc> GroupeMaximum{};

    void Vide();
};

// A link of the variant criteria: (1-based variant number, index in the word list).
using LienVariante = std::pair<int32_t, int32_t>;
// Ordered by key; entries under equal keys keep their insertion order.
using TableLiens = std::multimap<std::string, LienVariante>;

struct EtatRequete {
    // --- Sources (SRC)
    int32_t NbSources = 0;
    std::array<std::string, kMaxSources> Sources;
    int32_t NbFichiersSources = 0;
    std::array<std::string, kMaxSources> FichiersSources;  // no declaration fills them

    // --- Word criteria (MOT)
    bool LongueurDonnee = false;
    std::array<bool, kLongueurMax + 1> Longueurs{};  // index = length; 0 unused
    bool ObligatoiresDonnees = false;
    bool ObligatoiresOu = false;
    bool ObligatoiresEt = false;
    int32_t NbBlocsObligatoires = 0;
    std::array<BlocLettres, kMaxBlocsLettres> BlocsObligatoires;
    bool InterditesDonnees = false;
    bool InterditesOu = false;
    bool InterditesEt = false;
    int32_t NbBlocsInterdites = 0;
    std::array<BlocLettres, kMaxBlocsLettres> BlocsInterdites;
    bool ParmiDonnees = false;
    bool ParmiTous = false;
    std::string ParmiTexte;  // letters A to Z and '?' for jokers
    std::array<int32_t, kNbComptesParmi> ParmiNombres{};
    bool SquelettesDonnes = false;
    int32_t NbSquelettes = 0;
    std::array<std::string, kMaxSquelettes> Squelettes;  // as written between the quotes
    bool RegexDonnees = false;
    int32_t NbRegex = 0;
    std::array<std::string, kMaxRegex> Regex;
    bool Palindrome = false;
    bool CritereEntree = false;
    bool Regrouper = false;

    // --- Variants (VAR). The fields of a variant that its form does not use keep whatever an
    // earlier query left there.
    bool Anacyclique = false;
    bool VariantesDonnees = false;
    int32_t NbVariantes = 0;
    std::array<std::string, kMaxVariantes> VarianteGenre;  // "PREFIXE", "SUFFIXE", ...
    std::array<std::string, kMaxVariantes> VarianteForme;  // "N,CH", "CH1,CH2", ...
    std::array<std::string, kMaxVariantes> VarianteChaine1;
    std::array<std::string, kMaxVariantes> VarianteChaine2;
    std::array<int32_t, kMaxVariantes> VariantePosition{};
    std::array<int32_t, kMaxVariantes> VarianteLongueur{};
    std::array<int32_t, kMaxVariantes> VarianteNombre{};
    std::array<bool, kMaxVariantes> VariantePositive{};

    // --- Definition criteria (DEF)
    bool ContientDonne = false;
    int32_t NbBlocsContient = 0;
    std::array<int32_t, kMaxBlocsDefinition> ContientNbMots{};
    std::array<std::array<std::string, kMaxMotsBloc>, kMaxBlocsDefinition> ContientMots;
    bool PhonetiqueDonnee = false;
    int32_t NbBlocsPhonetique = 0;
    std::array<int32_t, kMaxBlocsDefinition> PhonetiqueNbMots{};
    std::array<std::array<std::string, kMaxMotsBloc>, kMaxBlocsDefinition> PhonetiqueMots;
    bool RubriquesDonnees = false;
    std::vector<std::string> RubriquesDemandees;
    std::array<bool, kNbSpeciauxRubrique> SpeciauxRubrique{};
    int32_t NbCodesRubriques = 0;
    std::array<int32_t, kMaxCodesRubriques> CodesRubriques{};
    bool NaturesDonnees = false;
    std::vector<std::string> NaturesDemandees;
    std::array<bool, kNbSpeciauxNature> SpeciauxNature{};
    bool TableauDemande = false;
    int32_t NumeroTableau = 0;
    int32_t NbCodesNatures = 0;
    std::array<int32_t, kMaxCodes> CodesNatures{};
    bool FemininsDonnes = false;
    std::vector<std::string> FemininsDemandes;
    int32_t NbCodesFeminins = 0;
    std::array<int32_t, kMaxCodes> CodesFeminins{};
    bool PlurielsDonnes = false;
    std::vector<std::string> PlurielsDemandes;
    std::array<bool, kNbSpeciauxPluriel> SpeciauxPluriel{};
    int32_t NbCodesPluriels = 0;
    std::array<int32_t, kMaxCodes> CodesPluriels{};

    // --- Ordering and display (TRI, DST)
    int32_t NbClesTri = 0;
    std::array<std::string, kMaxClesTri> ClesTri;
    std::array<std::string, kMaxClesTri> SensTri;  // as typed: ASC or DESC in any case
    std::array<int32_t, kMaxClesTri> ProfondeurTri{};
    bool ColonnesDonnees = false;
    // The query's COLONNES keys in order; when ColonnesDonnees is set the search window makes
    // them the answers table's displayed columns.
    std::vector<std::string> Colonnes;
    bool ColonneAppui = false;  // an APP column was asked for (the window's support-letters flag)
    std::string Titre;
    std::string Onglet;  // "RAPIDE", "REPONSES", or empty until a query names a tab

    // --- Errors
    bool ErreurAnalyse = false;      // the parser ran out of stack
    bool ErreurSyntaxe = false;      // the text broke the grammar; the query must not run
    std::string MessageAnalyse;      // French message of either of the two above
    int32_t LigneErreur = 0;         // place of the syntax error, 1-based
    int32_t ColonneErreur = 0;
    bool ErreurSousLangage = false;  // a letter, variant, definition or phonetic text was refused
    std::string MessageErreur;       // its French message

    // --- Tables of the query run that VideRequete also empties
    int32_t NbVariantesMotifCH1 = 0;
    std::array<bool, kMaxVariantes> VarianteMotifCH1{};
    int32_t NbVariantesMotif = 0;
    std::array<bool, kMaxVariantes> VarianteMotif{};
    TableLiens LiensVariantes;
    TableLiens LiensRemplacer;
    TableLiens LiensRemplacerPosition;
};

// Empties the query before a parse. Left alone: Onglet (a query without a tab keeps the last one
// named), the sort keys (the run sets NbClesTri to 0 itself), the per-variant texts and numbers,
// the error state and the source texts themselves (only their counts go to 0). The search
// window's own lists (sources, accepted words) are the run's to empty.
void VideRequete(EtatRequete& etat);

// Records the first sublanguage error of a query: sets ErreurSousLangage and, unless an earlier
// error already stands, the message (Windows-1252).
void SignaleErreur(EtatRequete& etat, std::string message);

// 0 added or empty name; -1 ten sources already; -2 the name is already a source (exact).
int32_t AjouteSource(EtatRequete& etat, std::string_view nom, std::string_view chemin);

// 0 added; -1 ten keys already; -2 key already given (exact); -3 unknown key; -4 direction
// neither ASC nor DESC (any case).
int32_t AjouteCleTri(EtatRequete& etat, std::string_view cle, std::string_view sens,
                     int32_t nombre);

// 0 added; -1 the answers table has no such column; -2 twenty columns already.
int32_t AjouteColonne(EtatRequete& etat, std::string_view cle);

// Split a text at blanks and commas and append each name to its list. 0, or -1 when a name is
// longer than kMaxTexteNom (the sublanguage error is then set).
int32_t AjouteRubriques(EtatRequete& etat, std::string_view texte);
int32_t AjouteNatures(EtatRequete& etat, std::string_view texte);
int32_t AjouteFeminins(EtatRequete& etat, std::string_view texte);
int32_t AjoutePluriels(EtatRequete& etat, std::string_view texte);

// A readable UTF-8 account of everything the query sets, one item a line; fields left at their
// reset value are not listed. Meant for tests and diagnostics.
std::string DecritRequete(const EtatRequete& etat);

}  // namespace ormaquine
