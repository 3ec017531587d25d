#pragma once
// The game-parameter record: 1,052 bytes stored whole, byte for byte, in a parameter file of
// folder "Paramètres" (".KB7" standard, ".NS7" non-standard). No header, no version: the size
// is the only mark. Integers little-endian; texts zero-terminated Windows-1252 in fixed
// fields (bytes after the zero mean nothing); flags 1 on, 0 off; colours 0x00BBGGRR.
//
// Byte map (hexadecimal offsets; single bytes unless a width is given):
//   000-001 reserved (1, 1)            002 animated draw           003 reserved (1)
//   004 standard set                   005 rack size 2..10         006 most tiles placed >= 1
//   007-009 bonus 1..3 in force        00A-00C bonus tiles placed  00D-00F bonus points (signed)
//   010 game type 1..6                 011 game style 0..3         012-013 reserved (1, 0)
//   014 joker game  015 "7 sur 8"      016 pairs                   017 arbiter's name (40)
//   03F players per team 5..8          040 free warnings  041 warning penalty  042 solo bonus
//   043 list kind 0..2                 044 word-list name (32)
//   064 letter table: 27 entries x 8 {count, 0 (bag), value signed, 0, colour (4)}; 0 = joker
//   13C premium squares: [column 15][row 15] x {letter multiplier, word multiplier}
//   2FE minimum vowels/consonants      2FF move from which the minimum drops to 1
//   300 quote byte  301 separator      302-312 print switches      313 reserved
//   314 printed grid place (i32)       318 enlarged print          319-321 general ranking columns
//   322-32A game ranking columns       32B reserved                32C/330 sort keys (i32)
//   334 title typed  335 print keys    336 club code shown (6)     33C club players (i32)
//   340 counted club code (6)          346 federation code (6)     34C club = federation  34D res.
//   34E-35A special rules: rack, most placed, joker, 7/8, points x3, tiles x3, in force x3
//   35B-35F chronometer switches (35F reserved)   360/362 first and second bell (i16)
//   364-376 display switches (36B solo tables, 36C-36D reserved, 372 benjamins length)
//   377 tile font (40)  39F italic  3A0 bold      3A1 joker-tile font (40)  3C9 italic  3CA bold
//   3CB lettering size 0..2            3CC-3E3 six square colours
//   3E4 reserved (0)                   3E5-3F5 reserved, written 0,1,1,0,1,1,20,20,20,10,0,0,1,0,0,0,1
//   3F6-400 display-board switches     401-403 reserved    404 rack percent 100..200 (i32)
//   408-41B five display-board colours
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parametres {

inline constexpr size_t kTailleParametres = 1052;
inline constexpr int kNbEntreesLettres = 27;   // entry 0 the joker, 1..26 A..Z
inline constexpr int kTailleEntreeLettre = 8;
inline constexpr int kCotePlateau = 15;
inline constexpr int kNbColonnesClassement = 9;
inline constexpr int kJetonsStandard = 102;   // tiles of the French distribution

// Offsets of the fields, named after their content.
namespace champ {
inline constexpr size_t kReserve000 = 0x000;
inline constexpr size_t kReserve001 = 0x001;
inline constexpr size_t kReserve003 = 0x003;
inline constexpr size_t kBonusActif = 0x007;     // 3 bytes
inline constexpr size_t kBonusNbPoses = 0x00A;   // 3 bytes
inline constexpr size_t kBonusPoints = 0x00D;    // 3 signed bytes
inline constexpr size_t kReserve012 = 0x012;
inline constexpr size_t kReserve013 = 0x013;
inline constexpr size_t kNomArbitre = 0x017;
inline constexpr size_t kLargeurNomArbitre = 40;
inline constexpr size_t kNomListe = 0x044;
inline constexpr size_t kLargeurNomListe = 32;
inline constexpr size_t kTableLettres = 0x064;
inline constexpr size_t kCasesPrimees = 0x13C;
inline constexpr size_t kReserve313 = 0x313;
inline constexpr size_t kColonnesClassementGeneral = 0x319;  // 9 bytes
inline constexpr size_t kColonnesClassementPartie = 0x322;   // 9 bytes
inline constexpr size_t kReserve32B = 0x32B;
inline constexpr size_t kCodeClubAffiche = 0x336;
inline constexpr size_t kCodeClubCompte = 0x340;
inline constexpr size_t kCodeFederation = 0x346;
inline constexpr size_t kLargeurCodeClub = 6;
inline constexpr size_t kReserve34D = 0x34D;
inline constexpr size_t kSpecialBonusPoints = 0x352;   // 3 signed bytes
inline constexpr size_t kSpecialBonusNbPoses = 0x355;  // 3 bytes
inline constexpr size_t kSpecialBonusActif = 0x358;    // 3 bytes
inline constexpr size_t kReserve35F = 0x35F;
inline constexpr size_t kReserve36C = 0x36C;           // 2 bytes
inline constexpr size_t kPoliceJetons = 0x377;
inline constexpr size_t kPoliceJoker = 0x3A1;
inline constexpr size_t kLargeurPolice = 40;
inline constexpr size_t kReserve3E4 = 0x3E4;
inline constexpr size_t kReserve3E5 = 0x3E5;           // 17 bytes
inline constexpr size_t kReserve401 = 0x401;           // 3 bytes
inline constexpr size_t kFin = 0x41C;
inline constexpr size_t kTirageAnime = 0x002;  // animated draw: the bag as tiles to click (1) or as letter counters (0)
inline constexpr size_t kStandard = 0x004;  // 1 standard set (.KB7), 0 non-standard (.NS7)
inline constexpr size_t kTailleTirage = 0x005;  // letters drawn for each move, 2 to 10
inline constexpr size_t kMaxPoses = 0x006;  // most tiles placed in one move, at least 1
inline constexpr size_t kTypePartie = 0x010;  // 1 simultaneous, 2 club, 3 PAP, 4 TRAP/TSAP, 5 approved tournament, 6 interclubs
inline constexpr size_t kStylePartie = 0x011;  // 0 normal, 1 joker, 2 "7 sur 8", 3 special
inline constexpr size_t kPartieJoker = 0x014;  // joker game
inline constexpr size_t kPartieSeptSurHuit = 0x015;  // "7 sur 8" game
inline constexpr size_t kPartieEnPaires = 0x016;  // game played in pairs
inline constexpr size_t kJoueursParEquipe = 0x03F;  // players per team in interclub games, 5 to 8
inline constexpr size_t kAvertissementsGratuits = 0x040;  // warnings given free before a penalty
inline constexpr size_t kPenaliteAvertissement = 0x041;  // penalty of a warning, points
inline constexpr size_t kBonusSolo = 0x042;  // solo bonus, points
inline constexpr size_t kGenreListe = 0x043;  // 0 complete list, 1 without conjugated forms, 2 without definitions
inline constexpr size_t kMinVoyellesConsonnes = 0x2FE;  // minimum vowels and minimum consonants in a draw
inline constexpr size_t kCoupMinimumUn = 0x2FF;  // move from which each minimum drops to 1
inline constexpr size_t kGuillemet = 0x300;  // quote enclosing text fields: '"' or 0 for none
inline constexpr size_t kSeparateur = 0x301;  // field separator: ',' or ';'
inline constexpr size_t kFeuilleLignesHorizontales = 0x302;  // arbitration sheet: lines between moves
inline constexpr size_t kFeuillePointsNegatifs = 0x303;  // arbitration sheet: points below the top
inline constexpr size_t kFeuilleLignesVerticales = 0x304;  // arbitration sheet: lines between players
inline constexpr size_t kFeuilleMotRetenu = 0x305;  // arbitration sheet column: word kept
inline constexpr size_t kFeuilleTirage = 0x306;  // arbitration sheet column: draw of the move
inline constexpr size_t kFeuilleAvertissements = 0x307;  // arbitration sheet: warnings and penalties
inline constexpr size_t kFeuilleLitiges = 0x308;  // arbitration sheet: disputes
inline constexpr size_t kFeuilleNomsComplets = 0x309;  // arbitration sheet: full names
inline constexpr size_t kFeuillePointsRevendiques = 0x30A;  // arbitration sheet: points claimed
inline constexpr size_t kFeuillePointsTrouves = 0x30B;  // arbitration sheet: points found
inline constexpr size_t kPaysage = 0x30C;  // orientation: 0 portrait, 1 landscape
inline constexpr size_t kImpressionGrille = 0x30D;  // game printout: the grid
inline constexpr size_t kSolutionsDecalees = 0x30E;  // game printout: solutions one line down
inline constexpr size_t kDefinitionsMotsRares = 0x30F;  // game printout: definitions of rare words
inline constexpr size_t kImpressionPartie = 0x310;  // game printout: the game
inline constexpr size_t kTroisPremiers = 0x311;  // game printout: names and scores of the first three
inline constexpr size_t kIndicationSousTop = 0x312;  // game printout: sub-top or iso-top
inline constexpr size_t kPlaceGrille = 0x314;  // printed grid: 1 right, 2 below, 100 full page, 34, 12 or 14 of a page
inline constexpr size_t kImpressionAgrandie = 0x318;  // 1 enlarged to the page width, 0 standard
inline constexpr size_t kCleTriPrincipale = 0x32C;  // primary sort key of the ranking printouts
inline constexpr size_t kCleTriSecondaire = 0x330;  // secondary sort key of the ranking printouts
inline constexpr size_t kTitreSaisi = 0x334;  // title typed at print time (1) or automatic (0)
inline constexpr size_t kIndicationClesTri = 0x335;  // print the sort keys used
inline constexpr size_t kNbJoueursClub = 0x33C;  // players of the counted club in the players file
inline constexpr size_t kClubEgalFederation = 0x34C;  // the club code equals the federation code
inline constexpr size_t kSpecialTailleTirage = 0x34E;  // special rules: rack size
inline constexpr size_t kSpecialMaxPoses = 0x34F;  // special rules: most tiles placed
inline constexpr size_t kSpecialJoker = 0x350;  // special rules: joker game
inline constexpr size_t kSpecialSeptSurHuit = 0x351;  // special rules: "7 sur 8" game
inline constexpr size_t kPremiereClocheMuette = 0x35B;  // first bell silenced
inline constexpr size_t kSecondeClocheMuette = 0x35C;  // second bell silenced
inline constexpr size_t kChronoVisible = 0x35D;  // chronometer visible and running
inline constexpr size_t kChronoRebours = 0x35E;  // counter shows the time left (1) or elapsed (0)
inline constexpr size_t kPremiereCloche = 0x360;  // first bell, seconds (never above the second)
inline constexpr size_t kSecondeCloche = 0x362;  // second bell, seconds
inline constexpr size_t kQuadrimosEnRouge = 0x364;  // display option
inline constexpr size_t kSurvolTop = 0x365;  // display option: extensions and phonetics on hover
inline constexpr size_t kTopsAccentues = 0x366;  // display option
inline constexpr size_t kEtoileNouveauxMots = 0x367;  // display option: new words of the list starred
inline constexpr size_t kTirageAutomatique = 0x368;  // display option
inline constexpr size_t kAvertirPenalites = 0x369;  // menu switch
inline constexpr size_t kRechercheSolos = 0x36A;  // menu switch
inline constexpr size_t kSoloMinTables = 0x36B;  // fewest tables for a solo
inline constexpr size_t kSaisieObligatoire = 0x36E;  // menu switch
inline constexpr size_t kConfirmationModification = 0x36F;  // menu switch
inline constexpr size_t kFeuilleNegative = 0x370;  // score sheet in negative mode
inline constexpr size_t kOrdinateurSilencieux = 0x371;  // no warning sounds
inline constexpr size_t kLongueurMaxBenjamins = 0x372;  // word length of the benjamins window, 1 to 9
inline constexpr size_t kAstucesSeptPlusUn = 0x373;  // the "7 + 1" window shows its tips
inline constexpr size_t kMatiereJetons = 0x374;  // 1 wood, 2 plastic
inline constexpr size_t kValeursSurJetons = 0x375;  // letter values shown on the tiles
inline constexpr size_t kRelief3D = 0x376;  // 3D look of the board squares
inline constexpr size_t kPoliceJetonsItalique = 0x39F;  // tile font italic
inline constexpr size_t kPoliceJetonsGras = 0x3A0;  // tile font bold
inline constexpr size_t kPoliceJokerItalique = 0x3C9;  // joker-tile font italic
inline constexpr size_t kPoliceJokerGras = 0x3CA;  // joker-tile font bold
inline constexpr size_t kTailleEcriture = 0x3CB;  // 0 small, 1 medium, 2 large
inline constexpr size_t kCouleurLettreDouble = 0x3CC;  // double-letter squares
inline constexpr size_t kCouleurLettreTriple = 0x3D0;  // triple-letter squares
inline constexpr size_t kCouleurMotDouble = 0x3D4;  // double-word squares
inline constexpr size_t kCouleurMotTriple = 0x3D8;  // triple-word squares
inline constexpr size_t kCouleurCaseNormale = 0x3DC;  // plain squares
inline constexpr size_t kCouleurQuadrillage = 0x3E0;  // grid lines
inline constexpr size_t kTableauTopAuto = 0x3F6;  // display board: top shown with the main screen
inline constexpr size_t kTableauChrono = 0x3F7;  // display board: 2 x chronometer + 4 x draw help
inline constexpr size_t kTableauFinPartie = 0x3F8;  // display board: the game at the end
inline constexpr size_t kTableauReference = 0x3F9;  // display board: reference of the last word highlighted
inline constexpr size_t kTableauEncadrement = 0x3FA;  // display board: last word framed
inline constexpr size_t kTableauFondQuadrillage = 0x3FB;  // display board: backdrop of the grid-line colour
inline constexpr size_t kTableauValeurLettres = 0x3FC;  // display board: letter values
inline constexpr size_t kTableauRelief3DReference = 0x3FD;  // display board: 3D reference zone
inline constexpr size_t kTableauRelief3DCases = 0x3FE;  // display board: 3D squares
inline constexpr size_t kTableauMatiere = 0x3FF;  // display board: 1 wood, 2 plastic
inline constexpr size_t kTableauTailleEcriture = 0x400;  // display board: 0 small, 1 medium, 2 large
inline constexpr size_t kTableauTailleChevalet = 0x404;  // display board: rack letters in percent of board letters, 100 to 200
inline constexpr size_t kTableauCouleurReference = 0x408;  // display board: last word's reference
inline constexpr size_t kTableauCouleurCadre = 0x40C;  // display board: last word's frame
inline constexpr size_t kTableauCouleurFond = 0x410;  // display board: backdrop
inline constexpr size_t kTableauCouleurFondChevalet = 0x414;  // display board: rack backdrop
inline constexpr size_t kTableauCouleurCadreChevalet = 0x418;  // display board: rack frame
}  // namespace champ

static_assert(champ::kFin == kTailleParametres);
static_assert(champ::kCasesPrimees - champ::kTableLettres == kNbEntreesLettres * kTailleEntreeLettre);
static_assert(champ::kMinVoyellesConsonnes - champ::kCasesPrimees == kCotePlateau * kCotePlateau * 2);

struct EntreeLettre {
    uint8_t nombre = 0;    // tiles of the letter
    int8_t valeur = 0;     // points
    uint32_t couleur = 0;  // 0x00BBGGRR
};

struct CasePrimee {
    uint8_t multLettre = 1;
    uint8_t multMot = 1;  // 0: the square is off the board
};

class ParametresPartie {
public:
    ParametresPartie() { octets_.fill(0); }  // all zero; see ParametresParDefaut()

    // The raw image, as stored in the file.
    std::span<const uint8_t, kTailleParametres> Octets() const { return octets_; }
    std::span<uint8_t, kTailleParametres> Octets() { return octets_; }
    bool operator==(const ParametresPartie&) const = default;

    // Generic access, little-endian, bounded to the record.
    uint8_t Octet(size_t d) const { return octets_.at(d); }
    void FixeOctet(size_t d, uint8_t v) { octets_.at(d) = v; }
    int8_t OctetSigne(size_t d) const { return static_cast<int8_t>(octets_.at(d)); }
    void FixeOctetSigne(size_t d, int8_t v) { octets_.at(d) = static_cast<uint8_t>(v); }
    int16_t Entier16(size_t d) const;
    void FixeEntier16(size_t d, int16_t v);
    int32_t Entier32(size_t d) const;
    void FixeEntier32(size_t d, int32_t v);
    uint32_t Couleur(size_t d) const { return static_cast<uint32_t>(Entier32(d)); }
    void FixeCouleur(size_t d, uint32_t v) { FixeEntier32(d, static_cast<int32_t>(v)); }
    // A text field of `largeur` bytes: read up to its zero, or cut at the width when it has none.
    std::string Texte(size_t d, size_t largeur) const;
    // Writes at most largeur - 1 bytes and a zero; the rest of the field is zeroed.
    void FixeTexte(size_t d, size_t largeur, std::string_view texte);

    // Rules and identity. Bonus index i is 0, 1 or 2.
    uint8_t TirageAnime() const { return Octet(champ::kTirageAnime); }
    void FixeTirageAnime(uint8_t v) { FixeOctet(champ::kTirageAnime, v); }
    uint8_t Standard() const { return Octet(champ::kStandard); }
    void FixeStandard(uint8_t v) { FixeOctet(champ::kStandard, v); }
    uint8_t TailleTirage() const { return Octet(champ::kTailleTirage); }
    void FixeTailleTirage(uint8_t v) { FixeOctet(champ::kTailleTirage, v); }
    uint8_t MaxPoses() const { return Octet(champ::kMaxPoses); }
    void FixeMaxPoses(uint8_t v) { FixeOctet(champ::kMaxPoses, v); }
    uint8_t TypePartie() const { return Octet(champ::kTypePartie); }
    void FixeTypePartie(uint8_t v) { FixeOctet(champ::kTypePartie, v); }
    uint8_t StylePartie() const { return Octet(champ::kStylePartie); }
    void FixeStylePartie(uint8_t v) { FixeOctet(champ::kStylePartie, v); }
    uint8_t PartieJoker() const { return Octet(champ::kPartieJoker); }
    void FixePartieJoker(uint8_t v) { FixeOctet(champ::kPartieJoker, v); }
    uint8_t PartieSeptSurHuit() const { return Octet(champ::kPartieSeptSurHuit); }
    void FixePartieSeptSurHuit(uint8_t v) { FixeOctet(champ::kPartieSeptSurHuit, v); }
    uint8_t PartieEnPaires() const { return Octet(champ::kPartieEnPaires); }
    void FixePartieEnPaires(uint8_t v) { FixeOctet(champ::kPartieEnPaires, v); }
    uint8_t JoueursParEquipe() const { return Octet(champ::kJoueursParEquipe); }
    void FixeJoueursParEquipe(uint8_t v) { FixeOctet(champ::kJoueursParEquipe, v); }
    uint8_t AvertissementsGratuits() const { return Octet(champ::kAvertissementsGratuits); }
    void FixeAvertissementsGratuits(uint8_t v) { FixeOctet(champ::kAvertissementsGratuits, v); }
    uint8_t PenaliteAvertissement() const { return Octet(champ::kPenaliteAvertissement); }
    void FixePenaliteAvertissement(uint8_t v) { FixeOctet(champ::kPenaliteAvertissement, v); }
    uint8_t BonusSolo() const { return Octet(champ::kBonusSolo); }
    void FixeBonusSolo(uint8_t v) { FixeOctet(champ::kBonusSolo, v); }
    uint8_t GenreListe() const { return Octet(champ::kGenreListe); }
    void FixeGenreListe(uint8_t v) { FixeOctet(champ::kGenreListe, v); }
    uint8_t MinVoyellesConsonnes() const { return Octet(champ::kMinVoyellesConsonnes); }
    void FixeMinVoyellesConsonnes(uint8_t v) { FixeOctet(champ::kMinVoyellesConsonnes, v); }
    uint8_t CoupMinimumUn() const { return Octet(champ::kCoupMinimumUn); }
    void FixeCoupMinimumUn(uint8_t v) { FixeOctet(champ::kCoupMinimumUn, v); }
    uint8_t Guillemet() const { return Octet(champ::kGuillemet); }
    void FixeGuillemet(uint8_t v) { FixeOctet(champ::kGuillemet, v); }
    uint8_t Separateur() const { return Octet(champ::kSeparateur); }
    void FixeSeparateur(uint8_t v) { FixeOctet(champ::kSeparateur, v); }
    uint8_t FeuilleLignesHorizontales() const { return Octet(champ::kFeuilleLignesHorizontales); }
    void FixeFeuilleLignesHorizontales(uint8_t v) { FixeOctet(champ::kFeuilleLignesHorizontales, v); }
    uint8_t FeuillePointsNegatifs() const { return Octet(champ::kFeuillePointsNegatifs); }
    void FixeFeuillePointsNegatifs(uint8_t v) { FixeOctet(champ::kFeuillePointsNegatifs, v); }
    uint8_t FeuilleLignesVerticales() const { return Octet(champ::kFeuilleLignesVerticales); }
    void FixeFeuilleLignesVerticales(uint8_t v) { FixeOctet(champ::kFeuilleLignesVerticales, v); }
    uint8_t FeuilleMotRetenu() const { return Octet(champ::kFeuilleMotRetenu); }
    void FixeFeuilleMotRetenu(uint8_t v) { FixeOctet(champ::kFeuilleMotRetenu, v); }
    uint8_t FeuilleTirage() const { return Octet(champ::kFeuilleTirage); }
    void FixeFeuilleTirage(uint8_t v) { FixeOctet(champ::kFeuilleTirage, v); }
    uint8_t FeuilleAvertissements() const { return Octet(champ::kFeuilleAvertissements); }
    void FixeFeuilleAvertissements(uint8_t v) { FixeOctet(champ::kFeuilleAvertissements, v); }
    uint8_t FeuilleLitiges() const { return Octet(champ::kFeuilleLitiges); }
    void FixeFeuilleLitiges(uint8_t v) { FixeOctet(champ::kFeuilleLitiges, v); }
    uint8_t FeuilleNomsComplets() const { return Octet(champ::kFeuilleNomsComplets); }
    void FixeFeuilleNomsComplets(uint8_t v) { FixeOctet(champ::kFeuilleNomsComplets, v); }
    uint8_t FeuillePointsRevendiques() const { return Octet(champ::kFeuillePointsRevendiques); }
    void FixeFeuillePointsRevendiques(uint8_t v) { FixeOctet(champ::kFeuillePointsRevendiques, v); }
    uint8_t FeuillePointsTrouves() const { return Octet(champ::kFeuillePointsTrouves); }
    void FixeFeuillePointsTrouves(uint8_t v) { FixeOctet(champ::kFeuillePointsTrouves, v); }
    uint8_t Paysage() const { return Octet(champ::kPaysage); }
    void FixePaysage(uint8_t v) { FixeOctet(champ::kPaysage, v); }
    uint8_t ImpressionGrille() const { return Octet(champ::kImpressionGrille); }
    void FixeImpressionGrille(uint8_t v) { FixeOctet(champ::kImpressionGrille, v); }
    uint8_t SolutionsDecalees() const { return Octet(champ::kSolutionsDecalees); }
    void FixeSolutionsDecalees(uint8_t v) { FixeOctet(champ::kSolutionsDecalees, v); }
    uint8_t DefinitionsMotsRares() const { return Octet(champ::kDefinitionsMotsRares); }
    void FixeDefinitionsMotsRares(uint8_t v) { FixeOctet(champ::kDefinitionsMotsRares, v); }
    uint8_t ImpressionPartie() const { return Octet(champ::kImpressionPartie); }
    void FixeImpressionPartie(uint8_t v) { FixeOctet(champ::kImpressionPartie, v); }
    uint8_t TroisPremiers() const { return Octet(champ::kTroisPremiers); }
    void FixeTroisPremiers(uint8_t v) { FixeOctet(champ::kTroisPremiers, v); }
    uint8_t IndicationSousTop() const { return Octet(champ::kIndicationSousTop); }
    void FixeIndicationSousTop(uint8_t v) { FixeOctet(champ::kIndicationSousTop, v); }
    int32_t PlaceGrille() const { return Entier32(champ::kPlaceGrille); }
    void FixePlaceGrille(int32_t v) { FixeEntier32(champ::kPlaceGrille, v); }
    uint8_t ImpressionAgrandie() const { return Octet(champ::kImpressionAgrandie); }
    void FixeImpressionAgrandie(uint8_t v) { FixeOctet(champ::kImpressionAgrandie, v); }
    int32_t CleTriPrincipale() const { return Entier32(champ::kCleTriPrincipale); }
    void FixeCleTriPrincipale(int32_t v) { FixeEntier32(champ::kCleTriPrincipale, v); }
    int32_t CleTriSecondaire() const { return Entier32(champ::kCleTriSecondaire); }
    void FixeCleTriSecondaire(int32_t v) { FixeEntier32(champ::kCleTriSecondaire, v); }
    uint8_t TitreSaisi() const { return Octet(champ::kTitreSaisi); }
    void FixeTitreSaisi(uint8_t v) { FixeOctet(champ::kTitreSaisi, v); }
    uint8_t IndicationClesTri() const { return Octet(champ::kIndicationClesTri); }
    void FixeIndicationClesTri(uint8_t v) { FixeOctet(champ::kIndicationClesTri, v); }
    int32_t NbJoueursClub() const { return Entier32(champ::kNbJoueursClub); }
    void FixeNbJoueursClub(int32_t v) { FixeEntier32(champ::kNbJoueursClub, v); }
    uint8_t ClubEgalFederation() const { return Octet(champ::kClubEgalFederation); }
    void FixeClubEgalFederation(uint8_t v) { FixeOctet(champ::kClubEgalFederation, v); }
    uint8_t SpecialTailleTirage() const { return Octet(champ::kSpecialTailleTirage); }
    void FixeSpecialTailleTirage(uint8_t v) { FixeOctet(champ::kSpecialTailleTirage, v); }
    uint8_t SpecialMaxPoses() const { return Octet(champ::kSpecialMaxPoses); }
    void FixeSpecialMaxPoses(uint8_t v) { FixeOctet(champ::kSpecialMaxPoses, v); }
    uint8_t SpecialJoker() const { return Octet(champ::kSpecialJoker); }
    void FixeSpecialJoker(uint8_t v) { FixeOctet(champ::kSpecialJoker, v); }
    uint8_t SpecialSeptSurHuit() const { return Octet(champ::kSpecialSeptSurHuit); }
    void FixeSpecialSeptSurHuit(uint8_t v) { FixeOctet(champ::kSpecialSeptSurHuit, v); }
    uint8_t PremiereClocheMuette() const { return Octet(champ::kPremiereClocheMuette); }
    uint8_t SecondeClocheMuette() const { return Octet(champ::kSecondeClocheMuette); }
    uint8_t ChronoVisible() const { return Octet(champ::kChronoVisible); }
    void FixeChronoVisible(uint8_t v) { FixeOctet(champ::kChronoVisible, v); }
    uint8_t ChronoRebours() const { return Octet(champ::kChronoRebours); }
    void FixeChronoRebours(uint8_t v) { FixeOctet(champ::kChronoRebours, v); }
    int16_t PremiereCloche() const { return Entier16(champ::kPremiereCloche); }
    int16_t SecondeCloche() const { return Entier16(champ::kSecondeCloche); }
    uint8_t QuadrimosEnRouge() const { return Octet(champ::kQuadrimosEnRouge); }
    void FixeQuadrimosEnRouge(uint8_t v) { FixeOctet(champ::kQuadrimosEnRouge, v); }
    uint8_t SurvolTop() const { return Octet(champ::kSurvolTop); }
    void FixeSurvolTop(uint8_t v) { FixeOctet(champ::kSurvolTop, v); }
    uint8_t TopsAccentues() const { return Octet(champ::kTopsAccentues); }
    void FixeTopsAccentues(uint8_t v) { FixeOctet(champ::kTopsAccentues, v); }
    uint8_t EtoileNouveauxMots() const { return Octet(champ::kEtoileNouveauxMots); }
    void FixeEtoileNouveauxMots(uint8_t v) { FixeOctet(champ::kEtoileNouveauxMots, v); }
    uint8_t TirageAutomatique() const { return Octet(champ::kTirageAutomatique); }
    void FixeTirageAutomatique(uint8_t v) { FixeOctet(champ::kTirageAutomatique, v); }
    uint8_t AvertirPenalites() const { return Octet(champ::kAvertirPenalites); }
    void FixeAvertirPenalites(uint8_t v) { FixeOctet(champ::kAvertirPenalites, v); }
    uint8_t RechercheSolos() const { return Octet(champ::kRechercheSolos); }
    void FixeRechercheSolos(uint8_t v) { FixeOctet(champ::kRechercheSolos, v); }
    uint8_t SoloMinTables() const { return Octet(champ::kSoloMinTables); }
    void FixeSoloMinTables(uint8_t v) { FixeOctet(champ::kSoloMinTables, v); }
    uint8_t SaisieObligatoire() const { return Octet(champ::kSaisieObligatoire); }
    void FixeSaisieObligatoire(uint8_t v) { FixeOctet(champ::kSaisieObligatoire, v); }
    uint8_t ConfirmationModification() const { return Octet(champ::kConfirmationModification); }
    void FixeConfirmationModification(uint8_t v) { FixeOctet(champ::kConfirmationModification, v); }
    uint8_t FeuilleNegative() const { return Octet(champ::kFeuilleNegative); }
    void FixeFeuilleNegative(uint8_t v) { FixeOctet(champ::kFeuilleNegative, v); }
    uint8_t OrdinateurSilencieux() const { return Octet(champ::kOrdinateurSilencieux); }
    void FixeOrdinateurSilencieux(uint8_t v) { FixeOctet(champ::kOrdinateurSilencieux, v); }
    uint8_t LongueurMaxBenjamins() const { return Octet(champ::kLongueurMaxBenjamins); }
    void FixeLongueurMaxBenjamins(uint8_t v) { FixeOctet(champ::kLongueurMaxBenjamins, v); }
    uint8_t AstucesSeptPlusUn() const { return Octet(champ::kAstucesSeptPlusUn); }
    void FixeAstucesSeptPlusUn(uint8_t v) { FixeOctet(champ::kAstucesSeptPlusUn, v); }
    uint8_t MatiereJetons() const { return Octet(champ::kMatiereJetons); }
    void FixeMatiereJetons(uint8_t v) { FixeOctet(champ::kMatiereJetons, v); }
    uint8_t ValeursSurJetons() const { return Octet(champ::kValeursSurJetons); }
    void FixeValeursSurJetons(uint8_t v) { FixeOctet(champ::kValeursSurJetons, v); }
    uint8_t Relief3D() const { return Octet(champ::kRelief3D); }
    void FixeRelief3D(uint8_t v) { FixeOctet(champ::kRelief3D, v); }
    uint8_t PoliceJetonsItalique() const { return Octet(champ::kPoliceJetonsItalique); }
    void FixePoliceJetonsItalique(uint8_t v) { FixeOctet(champ::kPoliceJetonsItalique, v); }
    uint8_t PoliceJetonsGras() const { return Octet(champ::kPoliceJetonsGras); }
    void FixePoliceJetonsGras(uint8_t v) { FixeOctet(champ::kPoliceJetonsGras, v); }
    uint8_t PoliceJokerItalique() const { return Octet(champ::kPoliceJokerItalique); }
    void FixePoliceJokerItalique(uint8_t v) { FixeOctet(champ::kPoliceJokerItalique, v); }
    uint8_t PoliceJokerGras() const { return Octet(champ::kPoliceJokerGras); }
    void FixePoliceJokerGras(uint8_t v) { FixeOctet(champ::kPoliceJokerGras, v); }
    uint8_t TailleEcriture() const { return Octet(champ::kTailleEcriture); }
    void FixeTailleEcriture(uint8_t v) { FixeOctet(champ::kTailleEcriture, v); }
    uint32_t CouleurLettreDouble() const { return Couleur(champ::kCouleurLettreDouble); }
    void FixeCouleurLettreDouble(uint32_t v) { FixeCouleur(champ::kCouleurLettreDouble, v); }
    uint32_t CouleurLettreTriple() const { return Couleur(champ::kCouleurLettreTriple); }
    void FixeCouleurLettreTriple(uint32_t v) { FixeCouleur(champ::kCouleurLettreTriple, v); }
    uint32_t CouleurMotDouble() const { return Couleur(champ::kCouleurMotDouble); }
    void FixeCouleurMotDouble(uint32_t v) { FixeCouleur(champ::kCouleurMotDouble, v); }
    uint32_t CouleurMotTriple() const { return Couleur(champ::kCouleurMotTriple); }
    void FixeCouleurMotTriple(uint32_t v) { FixeCouleur(champ::kCouleurMotTriple, v); }
    uint32_t CouleurCaseNormale() const { return Couleur(champ::kCouleurCaseNormale); }
    void FixeCouleurCaseNormale(uint32_t v) { FixeCouleur(champ::kCouleurCaseNormale, v); }
    uint32_t CouleurQuadrillage() const { return Couleur(champ::kCouleurQuadrillage); }
    void FixeCouleurQuadrillage(uint32_t v) { FixeCouleur(champ::kCouleurQuadrillage, v); }
    uint8_t TableauTopAuto() const { return Octet(champ::kTableauTopAuto); }
    void FixeTableauTopAuto(uint8_t v) { FixeOctet(champ::kTableauTopAuto, v); }
    uint8_t TableauChrono() const { return Octet(champ::kTableauChrono); }
    void FixeTableauChrono(uint8_t v) { FixeOctet(champ::kTableauChrono, v); }
    uint8_t TableauFinPartie() const { return Octet(champ::kTableauFinPartie); }
    void FixeTableauFinPartie(uint8_t v) { FixeOctet(champ::kTableauFinPartie, v); }
    uint8_t TableauReference() const { return Octet(champ::kTableauReference); }
    void FixeTableauReference(uint8_t v) { FixeOctet(champ::kTableauReference, v); }
    uint8_t TableauEncadrement() const { return Octet(champ::kTableauEncadrement); }
    void FixeTableauEncadrement(uint8_t v) { FixeOctet(champ::kTableauEncadrement, v); }
    uint8_t TableauFondQuadrillage() const { return Octet(champ::kTableauFondQuadrillage); }
    void FixeTableauFondQuadrillage(uint8_t v) { FixeOctet(champ::kTableauFondQuadrillage, v); }
    uint8_t TableauValeurLettres() const { return Octet(champ::kTableauValeurLettres); }
    void FixeTableauValeurLettres(uint8_t v) { FixeOctet(champ::kTableauValeurLettres, v); }
    uint8_t TableauRelief3DReference() const { return Octet(champ::kTableauRelief3DReference); }
    void FixeTableauRelief3DReference(uint8_t v) { FixeOctet(champ::kTableauRelief3DReference, v); }
    uint8_t TableauRelief3DCases() const { return Octet(champ::kTableauRelief3DCases); }
    void FixeTableauRelief3DCases(uint8_t v) { FixeOctet(champ::kTableauRelief3DCases, v); }
    uint8_t TableauMatiere() const { return Octet(champ::kTableauMatiere); }
    void FixeTableauMatiere(uint8_t v) { FixeOctet(champ::kTableauMatiere, v); }
    uint8_t TableauTailleEcriture() const { return Octet(champ::kTableauTailleEcriture); }
    void FixeTableauTailleEcriture(uint8_t v) { FixeOctet(champ::kTableauTailleEcriture, v); }
    int32_t TableauTailleChevalet() const { return Entier32(champ::kTableauTailleChevalet); }
    void FixeTableauTailleChevalet(int32_t v) { FixeEntier32(champ::kTableauTailleChevalet, v); }
    uint32_t TableauCouleurReference() const { return Couleur(champ::kTableauCouleurReference); }
    void FixeTableauCouleurReference(uint32_t v) { FixeCouleur(champ::kTableauCouleurReference, v); }
    uint32_t TableauCouleurCadre() const { return Couleur(champ::kTableauCouleurCadre); }
    void FixeTableauCouleurCadre(uint32_t v) { FixeCouleur(champ::kTableauCouleurCadre, v); }
    uint32_t TableauCouleurFond() const { return Couleur(champ::kTableauCouleurFond); }
    void FixeTableauCouleurFond(uint32_t v) { FixeCouleur(champ::kTableauCouleurFond, v); }
    uint32_t TableauCouleurFondChevalet() const { return Couleur(champ::kTableauCouleurFondChevalet); }
    void FixeTableauCouleurFondChevalet(uint32_t v) { FixeCouleur(champ::kTableauCouleurFondChevalet, v); }
    uint32_t TableauCouleurCadreChevalet() const { return Couleur(champ::kTableauCouleurCadreChevalet); }
    void FixeTableauCouleurCadreChevalet(uint32_t v) { FixeCouleur(champ::kTableauCouleurCadreChevalet, v); }


    bool BonusActif(int i) const { return Octet(champ::kBonusActif + Indice3(i)) != 0; }
    void FixeBonusActif(int i, bool v) { FixeOctet(champ::kBonusActif + Indice3(i), v ? 1 : 0); }
    uint8_t BonusNbPoses(int i) const { return Octet(champ::kBonusNbPoses + Indice3(i)); }
    void FixeBonusNbPoses(int i, uint8_t v) { FixeOctet(champ::kBonusNbPoses + Indice3(i), v); }
    int8_t BonusPoints(int i) const { return OctetSigne(champ::kBonusPoints + Indice3(i)); }
    void FixeBonusPoints(int i, int8_t v) { FixeOctetSigne(champ::kBonusPoints + Indice3(i), v); }

    bool SpecialBonusActif(int i) const { return Octet(champ::kSpecialBonusActif + Indice3(i)) != 0; }
    void FixeSpecialBonusActif(int i, bool v) { FixeOctet(champ::kSpecialBonusActif + Indice3(i), v ? 1 : 0); }
    uint8_t SpecialBonusNbPoses(int i) const { return Octet(champ::kSpecialBonusNbPoses + Indice3(i)); }
    void FixeSpecialBonusNbPoses(int i, uint8_t v) { FixeOctet(champ::kSpecialBonusNbPoses + Indice3(i), v); }
    int8_t SpecialBonusPoints(int i) const { return OctetSigne(champ::kSpecialBonusPoints + Indice3(i)); }
    void FixeSpecialBonusPoints(int i, int8_t v) { FixeOctetSigne(champ::kSpecialBonusPoints + Indice3(i), v); }

    std::string NomArbitre() const { return Texte(champ::kNomArbitre, champ::kLargeurNomArbitre); }
    void FixeNomArbitre(std::string_view t) { FixeTexte(champ::kNomArbitre, champ::kLargeurNomArbitre, t); }
    std::string NomListe() const { return Texte(champ::kNomListe, champ::kLargeurNomListe); }
    void FixeNomListe(std::string_view t) { FixeTexte(champ::kNomListe, champ::kLargeurNomListe, t); }
    std::string CodeClubAffiche() const { return Texte(champ::kCodeClubAffiche, champ::kLargeurCodeClub); }
    void FixeCodeClubAffiche(std::string_view t) { FixeTexte(champ::kCodeClubAffiche, champ::kLargeurCodeClub, t); }
    std::string CodeClubCompte() const { return Texte(champ::kCodeClubCompte, champ::kLargeurCodeClub); }
    void FixeCodeClubCompte(std::string_view t) { FixeTexte(champ::kCodeClubCompte, champ::kLargeurCodeClub, t); }
    std::string CodeFederation() const { return Texte(champ::kCodeFederation, champ::kLargeurCodeClub); }
    void FixeCodeFederation(std::string_view t) { FixeTexte(champ::kCodeFederation, champ::kLargeurCodeClub, t); }
    std::string PoliceJetons() const { return Texte(champ::kPoliceJetons, champ::kLargeurPolice); }
    void FixePoliceJetons(std::string_view t) { FixeTexte(champ::kPoliceJetons, champ::kLargeurPolice, t); }
    std::string PoliceJoker() const { return Texte(champ::kPoliceJoker, champ::kLargeurPolice); }
    void FixePoliceJoker(std::string_view t) { FixeTexte(champ::kPoliceJoker, champ::kLargeurPolice, t); }

    // Letter table: entry 0 the joker, 1..26 the letters A..Z. The bag byte of each entry is
    // written 0 here; the game record keeps its own count.
    EntreeLettre Lettre(int entree) const;
    void FixeLettre(int entree, const EntreeLettre& e);
    int TotalJetons() const;

    // Premium squares, column first: [colonne][ligne], both 0..14.
    CasePrimee Case(int colonne, int ligne) const;
    void FixeCase(int colonne, int ligne, CasePrimee c);

    // Ranking printouts: the printed column of field i (0..8), 0 = not printed.
    uint8_t ColonneClassementGeneral(int i) const { return Octet(champ::kColonnesClassementGeneral + Indice9(i)); }
    void FixeColonneClassementGeneral(int i, uint8_t v) { FixeOctet(champ::kColonnesClassementGeneral + Indice9(i), v); }
    uint8_t ColonneClassementPartie(int i) const { return Octet(champ::kColonnesClassementPartie + Indice9(i)); }
    void FixeColonneClassementPartie(int i, uint8_t v) { FixeOctet(champ::kColonnesClassementPartie + Indice9(i), v); }

    // The two bells, stored in order: the smaller time first.
    void FixeCloches(int16_t a, int16_t b);

private:
    static size_t Indice3(int i);
    static size_t Indice9(int i);
    std::array<uint8_t, kTailleParametres> octets_;
};

static_assert(sizeof(std::array<uint8_t, kTailleParametres>) == 1052);

// Every default of the record (the standard board, 102 tiles, "LXD8 Complet.dwl", list kind 0).
ParametresPartie ParametresParDefaut();

// --- Default files -------------------------------------------------------------------------

inline constexpr std::string_view kDossierParametres = "Paramètres";  // UTF-8 on disk

// Writes the defaults to <base>/Paramètres/<nomFichier>, base "" being the current folder and
// nomFichier a Windows-1252 name. The file is replaced atomically: a failure leaves the former
// file, never a truncated one. A null name writes nothing. False when nothing was written.
bool EcritParametresDefaut(const std::string& base, const char* nomFichier);

// Creates <base>/Paramètres when missing, then each missing default file, in table order, with
// its list kind and word-list name. A file already there under that name (whatever its case and
// content) is left untouched. Returns the number of files written.
int CreeDefautDans(const std::string& base);

// --- Reading back ---------------------------------------------------------------------------

enum class ErreurParametres : int {
    Aucune = 0,
    TailleIncorrecte = 1,  // not exactly 1,052 bytes: nothing is copied
    TailleTirage = 2,      // rack size outside 2..10
    MaxPosesNul = 3,       // most tiles placed is 0
    NomListeVide = 4,      // empty word-list name
};

// Copies a file's content into `sortie` and checks the invariants every reader relies on. The
// list kind becomes 2 when the fourth character of the word-list name is not '8' (lists before
// the eighth edition have no definitions). `sortie` holds the bytes read whenever the size is
// right, even when an invariant fails.
ErreurParametres ValideParametres(std::span<const uint8_t> contenu, ParametresPartie& sortie);

// A field that a reader would use as an index or a size, found outside its range. Ranges:
//   010 game type 1..6 (extension and filter tables)   011 style 0..3
//   03F players per team 5..8 (team tables)           043 list kind 0..2 (definition files)
//   064 letter table: 1 to 102 tiles in all (the bag picture holds 102 tiles)
//   314 printed grid place: 1, 2, 12, 14, 34 or 100
//   319/322 ranking columns 0..9 each                  32C/330 sort keys 0..5
//   372 benjamins length 1..9                           3CB/400 lettering size 0..2
//   404 rack percent 100..200                           360/362 first bell <= second bell
//   text fields (arbiter, list name, club codes, fonts) ended by a zero inside their width
struct ChampHorsLimites {
    size_t decalage;
    const char* nom;
    int32_t valeur;
};
std::vector<ChampHorsLimites> ChampsHorsLimites(const ParametresPartie& p);

// Brings every field listed above back into range: the field takes its default (the letter
// table all its defaults, an unended text is cut at its width, the bells are swapped). Returns
// the fields that were changed; the rest of the record is kept as read.
std::vector<ChampHorsLimites> RameneDansLimites(ParametresPartie& p);

}  // namespace parametres
