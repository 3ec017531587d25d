#pragma once
// The game record of the arbitration program: one duplicate game (moves, tables, rules, letter
// set, premium grid, draw rules, type and style). Plain data laid out for the program, not for
// the file: the saved-game module reads and writes it field by field (fichier_partie.h).
// Strings are Windows-1252 byte strings, zero-terminated inside their fixed-width field.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parametres {
class ParametresPartie;
}

namespace zozodurad {

// --- Limits
inline constexpr int kNbCoups = 37;             // move records 0..36; at most 36 moves played
inline constexpr int kNbCoupsJouables = 36;
inline constexpr int kNbTables = 100;
inline constexpr int kNbSolutionsCoup = 500;    // solutions kept per move
inline constexpr int kMaxLettresTirage = 10;    // letters of a rack
inline constexpr int kTailleTirage = 11;        // rack buffer, zero-terminated
inline constexpr int kNbLettres = 27;           // 0 = joker, 1..26 = A..Z
inline constexpr int kIndexJoker = 0;
inline constexpr int kTailleGrille = 15;
inline constexpr int kTailleMotSolution = 16;   // at most 15 letters + zero
inline constexpr int kNbPartiesSerie = 5;       // games of a TRAP / TSAP series
inline constexpr int kNbLignesEquipes = 16;     // interclubs registration lines
inline constexpr int kJetonsMaxSac = 102;       // tiles the bag picture can show
inline constexpr int kNbBonus = 3;
inline constexpr char kCarJoker = '?';
inline constexpr int kMultiplicateurMax = 3;    // highest letter or word multiplier of a square

// Game type; the saved file's extension follows it. A value read from a file may lie outside
// the enumerators: the byte is kept as is.
enum class TypePartie : uint8_t {
    Aucun = 0,
    Simultane = 1,   // .SIP
    Club = 2,        // .CLP
    Pap = 3,         // .PAP
    Trap = 4,        // .TRP (TRAP, or TSAP when the game has a 10-digit identifier)
    Homologue = 5,   // .HOP
    Interclubs = 6,  // .INP
};

enum class StylePartie : uint8_t {
    Normale = 0,      // "NORMALE"
    Joker = 1,        // "JOKER"
    SeptSurHuit = 2,  // "7 sur 8"
    Speciale = 3,     // "SPÉCIALE": rules of a non-standard parameter file
};

// ".SIP" .. ".INP"; empty for an unknown type.
std::string_view ExtensionPartie(TypePartie type);

// One placement of letters on the board.
struct Solution {
    uint8_t direction = 0;  // 0 across, 1 down
    uint8_t ligne = 0;      // 0..14, first letter
    uint8_t colonne = 0;    // 0..14, first letter
    char mot[kTailleMotSolution] = {};  // whole word laid; a letter played by a joker in lower case
    int32_t score = 0;      // -1 marks an empty slot of a solution list
    uint32_t masqueJoker = 0;  // bit k: k-th letter of the word is a joker
    uint8_t graphe2 = 0;    // word of the second graph
    uint8_t bonus = 0;      // a bonus for the number of letters placed was added
};

inline constexpr uint8_t kHorizontal = 0;
inline constexpr uint8_t kVertical = 1;

// One move.
struct Coup {
    Solution solution;          // placement played
    int32_t indexChoisi = -1;   // index in the move's solution list, -1 while none
    char tirage[kTailleTirage] = {};    // rack drawn, '?' for a joker, 0 = empty slot
    char reliquat[kTailleTirage] = {};  // letters kept from the previous rack: A..Z sorted, then '?'
    uint8_t nbGardees = 0;      // letters of the remainder
    uint8_t rejete = 0;         // the draw was rejected and returned to the bag
    int32_t topCumule = 0;      // sum of the chosen scores up to this move included
    uint8_t marqueDefinition = 0;
    uint8_t tire = 0;           // a rack is ready for this move
    uint8_t cherche = 0;        // solutions searched
    uint8_t joue = 0;           // solution played
    uint8_t pointsComplets = 0; // every table's points entered
    uint8_t horsNiveauJeune = 0;
    int32_t sousTop = -1;       // sub-top score given, -1 none
    int32_t moyenne = -1;       // average, -1 not computed
};

// One table (a player, or a pair).
struct Joueur {
    char nom[61] = {};
    char licence[8] = {};
    char serie[3] = {};
    char club[6] = {};
    char categorie[2] = {};
    char federation[3] = {};
    char libelleTable[5] = {};
    uint8_t tableFixe = 0;       // fixed table (simultaneous / TSAP: has paid)
    int32_t points[kNbCoups];    // -1 none
    uint8_t solos[kNbCoups] = {};
    uint8_t modifies[kNbCoups] = {};
    uint8_t decisions[kNbCoups] = {};  // CodeDecision
    int32_t cumuls[kNbCoups];    // -1 not computed
    uint8_t avertissements = 0;
    int8_t pointsAvertissements = 0;
    int32_t cumulReclame = -10000;     // -10000 none
    uint8_t litige = 0;
    uint8_t joueurOpen = 0;            // plays «open»: not ranked
    int32_t cumulPrecedent = -10000;   // -10000 none
    int8_t rangCumul = 0;
    uint8_t marqueImpression = 0;
    int32_t totalSerie = 0;
    int32_t rangsSerie[kNbPartiesSerie] = {};
    int32_t scoresSerie[kNbPartiesSerie] = {};
    int32_t ordreSerie[kNbPartiesSerie] = {};
    int32_t pointsSerie[kNbPartiesSerie] = {};
    char nomPartenaire[61] = {};
    char licencePartenaire[8] = {};
    char seriePartenaire[3] = {};
    char clubPartenaire[6] = {};
    char categoriePartenaire[2] = {};
    char federationPartenaire[3] = {};

    Joueur() {
        for (int i = 0; i < kNbCoups; ++i) points[i] = cumuls[i] = -1;
    }
};

struct Regles {
    uint8_t tailleTirage = 7;     // 2..10
    uint8_t maxPlacees = 7;       // most letters placed in one move
    uint8_t bonusActif[kNbBonus] = {1, 0, 0};
    uint8_t bonusLongueur[kNbBonus] = {7, 0, 0};  // letters placed earning the bonus
    int8_t bonusValeur[kNbBonus] = {50, 0, 0};
    TypePartie type = TypePartie::Aucun;
    StylePartie style = StylePartie::Normale;
    uint8_t partieJoker = 0;      // every draw takes a joker while the bag holds one
    uint8_t septSurHuit = 0;      // the last rack letter is not drawn
    uint8_t partiePaires = 0;
    uint8_t numeroPartieSerie = 0;  // 1..5 in a TRAP / TSAP series, 0 outside
    uint8_t nbPartiesSerie = 0;
    uint8_t debutSerie = 0;
};

// One letter of the set: entry 0 the joker, entry n the letter 'A' + n - 1.
struct TableLettres {
    uint8_t nombre = 0;     // tiles of the letter in the game
    uint8_t dansSac = 0;    // tiles still in the bag
    int8_t valeur = 0;      // points of one tile
    uint8_t reserve = 0;    // spare byte, kept
    int32_t complement = 0; // 32-bit value of the parameter entry, kept and saved
};

class Partie {
public:
    Partie();

    // Defaults of the record, the rules and the letter set; moves, tables and the second team
    // name are left as they are, like the spare byte of each letter entry.
    void Defauts();

    // Replaces the file name; returns it, or null for a null path.
    const char* NommeFichier(const char* chemin);
    bool ANomFichier() const { return nomFichier_.has_value(); }
    const std::string& NomFichier() const;  // "" when none

    // True when the file name without folder has 20 characters, the first 10 digits.
    bool EstNomIdentifiant() const;

    // Saved-game file (fichier_partie.cpp). Codes are those of the reader and writer.
    int LitFichier(const char* chemin);
    int EcritFichier(const char* chemin, int format = 3);
    int Ecrit();

    // Premium squares: the square of row r, column c takes pair r of group c.
    uint8_t MultiplicateurLettre(int ligne, int colonne) const { return primes[colonne][ligne][0]; }
    uint8_t MultiplicateurMot(int ligne, int colonne) const { return primes[colonne][ligne][1]; }

    int format = 0;                 // format of the file last read (1, 2 or 3)
    uint8_t chargee = 0;            // a saved game was read into the record
    Coup coups[kNbCoups];
    Joueur tables[kNbTables];       // index = table number - 1
    Regles regles;
    char nomArbitre[61] = {};
    int32_t clesJoueur1[kNbTables] = {};  // entry in the players table, -1 none
    int32_t clesJoueur2[kNbTables] = {};
    int32_t pageInscription = 0;
    int32_t nbTables = 0;           // tables in use
    int32_t nbInscrits = 0;         // registered entries
    uint8_t nbTablesFixes = 0;
    uint8_t nbTablesHorsJeu = 0;
    int32_t compteInscription = 0;
    int32_t compteClassement = 0;
    char codeClub1[6] = {};
    char codeClub2[6] = {};
    char nomEquipe1[25] = {};
    char nomEquipe2[25] = {};
    uint8_t equipeLignes[kNbLignesEquipes] = {};  // team (1 or 2) of each interclubs line
    uint8_t tailleEquipe = 0;       // players per interclubs team, 5..8
    int8_t coupCourant = 0;         // move being played = moves played
    int8_t tableFeuille = 0;
    int32_t colonneGaucheFeuille = 0;
    int32_t ligneHautFeuille = 0;
    int8_t coupAffiche = 0;
    uint8_t saisiesCompletes = 0;
    int32_t nbLitiges = 0;
    int32_t topsSerie[kNbPartiesSerie] = {};
    uint8_t finPartie = 0;
    int32_t numeroInscription = 0;
    uint8_t avertissementsGratuits = 3;
    uint8_t penaliteAvertissement = 5;
    uint8_t valeurSolo = 10;
    uint8_t typeListe = 0;          // 0 complete, 1 without conjugations, 2 other (no definitions)
    char nomListe[32] = {};         // file of folder Razuvir
    TableLettres lettres[kNbLettres];
    uint8_t primes[kTailleGrille][kTailleGrille][2];  // [group = column][pair = row][letter, word]
    uint8_t minVoyellesConsonnes = 2;
    uint8_t coupChangementMinimum = 15;  // from this move (0-based) one vowel and one consonant
    uint8_t modesParametres[5] = {1, 1, 1, 1, 1};  // [2] animated bag, [4] standard parameters
    uint8_t partieJeune = 0;
    uint8_t niveauJeune = 1;
    uint8_t blocJeune[15];

private:
    std::optional<std::string> nomFichier_;
};

// Prepares the record for a new game from the game parameters: rules, letter set, premium grid,
// draw rules, names and parameter modes copied; every move cleared; the sheet and the interclubs
// fields reset; the series fields kept only for a game of type 4. False, with the record left
// as it was, when the parameters hold a rack size, a number of tiles placed, a game type or
// style, a team size, a letter set or a premium multiplier that the game cannot use.
bool AppliqueParametres(Partie& partie, const parametres::ParametresPartie& p);

// Whether every played move has all its tables' points in, as the moves' own marks say now; before
// the first move, what the record holds. Read by whatever shows or acts on the completed entry (the
// sheet's check mark, the look at the next draw, the end of a draw), never a copy of it.
bool SaisiesCompletes(const Partie& partie);

// Letter entry e (0 the joker) of the parameters: tiles, in bag (never above the tiles), value
// and the 32-bit value; the spare byte too when `avecReserve`.
void CopieEntreeLettre(const parametres::ParametresPartie& p, int e, TableLettres& l, bool avecReserve);

}  // namespace zozodurad
