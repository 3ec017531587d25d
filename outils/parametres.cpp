/*
 * Keeps the settings of a game as one block of bytes of fixed size, and builds, saves, checks and
 * repairs such blocks. The accessors turn byte offsets into numbers, texts, letter entries and
 * board squares, and the rest of the code goes through them. ParametresParDefaut fills a block
 * from the default tables; both file writers save that block, CreeDefautDans after changing its
 * word list. When a block is read back, ValideParametres refuses the unusable ones, while Controle
 * finds the finer range errors and, on request, repairs them. The two C functions at the end run
 * the writers with an empty base folder and drop their results.
 */
#include "outils/parametres.h"

#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "plateforme/cp1252.h"
#include "outils/ruriva.h"
#include "plateforme/fichiers.h"

namespace parametres {

// --- Generic access --------------------------------------------------------------------------

int16_t ParametresPartie::Entier16(size_t d) const {
    // Low byte first. The bytes are joined as an unsigned value and only then made signed, so FE
    // FF gives 0xFFFE, which is -2. at() throws when either byte lies outside the block.
    return static_cast<int16_t>(static_cast<uint16_t>(octets_.at(d) | (octets_.at(d + 1) << 8)));
}

void ParametresPartie::FixeEntier16(size_t d, int16_t v) {
    // Made unsigned before the shift, so that a negative value splits into plain bytes: -2 becomes
    // 0xFFFE and is stored as FE FF, which Entier16 reads back as -2.
    const auto u = static_cast<uint16_t>(v);
    octets_.at(d) = static_cast<uint8_t>(u & 0xFF);
    octets_.at(d + 1) = static_cast<uint8_t>(u >> 8);
}

int32_t ParametresPartie::Entier32(size_t d) const {
    uint32_t u = 0;
    // Starts from the highest byte, at d + 3, and pushes it up 8 bits at each turn, so the byte at
    // d ends lowest: 96 00 00 00 gives 0x96, or 150.
    for (int i = 3; i >= 0; --i) u = (u << 8) | octets_.at(d + static_cast<size_t>(i));
    return static_cast<int32_t>(u);
}

void ParametresPartie::FixeEntier32(size_t d, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    // Writes the lowest byte first and shifts the next one down each time, the order Entier32
    // expects.
    for (size_t i = 0; i < 4; ++i, u >>= 8) octets_.at(d + i) = static_cast<uint8_t>(u & 0xFF);
}

// Stops at the first zero or at the full width. A result as long as `largeur` therefore means that
// the field has no terminating zero, which is how Controle detects it.
std::string ParametresPartie::Texte(size_t d, size_t largeur) const {
    std::string t;
    // The at() in the loop condition has already checked this index, so the plain [] in the body
    // cannot leave the block.
    for (size_t i = 0; i < largeur && octets_.at(d + i) != 0; ++i) t.push_back(static_cast<char>(octets_[d + i]));
    return t;
}

void ParametresPartie::FixeTexte(size_t d, size_t largeur, std::string_view texte) {
    // Without this, largeur - 1 would wrap round to a huge size.
    if (largeur == 0) return;
    // One byte is kept for the terminating zero, so a longer text is cut: "Quadrimo" needs a width
    // of at least 9 to be kept whole.
    const size_t n = std::min(texte.size(), largeur - 1);
    // Runs over the whole width, not just the text, so that nothing of a longer former text stays
    // behind the new one.
    for (size_t i = 0; i < largeur; ++i) octets_.at(d + i) = i < n ? static_cast<uint8_t>(texte[i]) : 0;
}

// A wrong index falls on the nearest valid one (-1 gives 0, 5 gives 2) instead of reaching into
// the neighbouring fields.
size_t ParametresPartie::Indice3(int i) { return static_cast<size_t>(std::clamp(i, 0, 2)); }
size_t ParametresPartie::Indice9(int i) { return static_cast<size_t>(std::clamp(i, 0, kNbColonnesClassement - 1)); }

// An index out of range reads the nearest entry. Within an entry, the count is at byte 0, the
// signed value at byte 2 and the colour from byte 4.
EntreeLettre ParametresPartie::Lettre(int entree) const {
    const size_t d = champ::kTableLettres + static_cast<size_t>(std::clamp(entree, 0, kNbEntreesLettres - 1)) * kTailleEntreeLettre;
    return {Octet(d), OctetSigne(d + 2), Couleur(d + 4)};
}

void ParametresPartie::FixeLettre(int entree, const EntreeLettre& e) {
    // Unlike the reading side, a wrong index is ignored rather than clamped: clamping would
    // overwrite the first or last entry.
    if (entree < 0 || entree >= kNbEntreesLettres) return;
    const size_t d = champ::kTableLettres + static_cast<size_t>(entree) * kTailleEntreeLettre;
    FixeOctet(d, e.nombre);
    // Bytes 1 and 3 are not read by Lettre; they are cleared so that no old content remains in the
    // entry.
    FixeOctet(d + 1, 0);
    FixeOctetSigne(d + 2, e.valeur);
    FixeOctet(d + 3, 0);
    FixeCouleur(d + 4, e.couleur);
}

// Adds the counts of all entries, the joker included. The default set gives 2 + 100 = 102.
int ParametresPartie::TotalJetons() const {
    int total = 0;
    for (int i = 0; i < kNbEntreesLettres; ++i) total += Lettre(i).nombre;
    return total;
}

namespace {
size_t DecalageCase(int colonne, int ligne) {
    // Squares are stored column by column, two bytes each. With a side of 15, column 2, row 3 lies
    // 2 x 30 + 3 x 2 = 66 bytes after the first square.
    return champ::kCasesPrimees + static_cast<size_t>(colonne) * kCotePlateau * 2 + static_cast<size_t>(ligne) * 2;
}
// Both coordinates need the test: a row equal to the side would otherwise land on row 0 of the
// next column.
bool DansPlateau(int c, int l) { return c >= 0 && c < kCotePlateau && l >= 0 && l < kCotePlateau; }
}  // namespace

CasePrimee ParametresPartie::Case(int colonne, int ligne) const {
    // The word multiplier 0 sets this answer apart from an ordinary square, which is {1, 1} by
    // default.
    if (!DansPlateau(colonne, ligne)) return {1, 0};  // off the board
    const size_t d = DecalageCase(colonne, ligne);
    return {Octet(d), Octet(d + 1)};
}

void ParametresPartie::FixeCase(int colonne, int ligne, CasePrimee c) {
    if (!DansPlateau(colonne, ligne)) return;
    const size_t d = DecalageCase(colonne, ligne);
    FixeOctet(d, c.multLettre);
    FixeOctet(d + 1, c.multMot);
}

void ParametresPartie::FixeCloches(int16_t a, int16_t b) {
    // The smaller value goes first whatever the order of the arguments. Controle relies on this to
    // repair an inverted pair by passing it back unchanged.
    FixeEntier16(champ::kPremiereCloche, std::min(a, b));
    FixeEntier16(champ::kSecondeCloche, std::max(a, b));
}

// --- Defaults --------------------------------------------------------------------------------

namespace {

// Red takes the low byte: Rgb(0, 80, 50) is 0x325000. Each component must stay within 0 to 255, or
// it spills into the next one.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

// Offset and value of one byte. Bytes set neither from this table nor by a later call in
// ParametresParDefaut stay as a new ParametresPartie has them.
struct OctetDefaut {
    size_t decalage;
    uint8_t valeur;
};

// Every single byte whose default is not 0.
constexpr OctetDefaut kOctetsDefaut[] = {
    {champ::kReserve000, 1}, {champ::kReserve001, 1}, {champ::kTirageAnime, 1}, {champ::kReserve003, 1},
    {champ::kStandard, 1}, {champ::kTailleTirage, 7}, {champ::kMaxPoses, 7},
    {champ::kBonusActif, 1}, {champ::kBonusNbPoses, 7}, {champ::kBonusPoints, 50},
    {champ::kTypePartie, 2}, {champ::kReserve012, 1},
    {champ::kJoueursParEquipe, 5}, {champ::kAvertissementsGratuits, 3}, {champ::kPenaliteAvertissement, 5},
    {champ::kBonusSolo, 10},
    {champ::kMinVoyellesConsonnes, 2}, {champ::kCoupMinimumUn, 15},
    {champ::kGuillemet, '"'}, {champ::kSeparateur, ','},
    {champ::kFeuilleLignesHorizontales, 1}, {champ::kFeuilleLignesVerticales, 1}, {champ::kFeuilleMotRetenu, 1},
    {champ::kFeuilleNomsComplets, 1}, {champ::kFeuillePointsTrouves, 1},
    {champ::kSolutionsDecalees, 1}, {champ::kDefinitionsMotsRares, 1}, {champ::kImpressionPartie, 1},
    {champ::kTroisPremiers, 1}, {champ::kImpressionAgrandie, 1}, {champ::kTitreSaisi, 1},
    {champ::kSpecialTailleTirage, 8}, {champ::kSpecialMaxPoses, 7},
    {champ::kSpecialBonusPoints, 50}, {champ::kSpecialBonusPoints + 1, 75}, {champ::kSpecialBonusPoints + 2, 100},
    {champ::kSpecialBonusNbPoses, 7}, {champ::kSpecialBonusNbPoses + 1, 8}, {champ::kSpecialBonusNbPoses + 2, 10},
    {champ::kSpecialBonusActif, 1},
    {champ::kPremiereClocheMuette, 1}, {champ::kSecondeClocheMuette, 1}, {champ::kChronoVisible, 1},
    {champ::kChronoRebours, 1},
    {champ::kQuadrimosEnRouge, 1}, {champ::kSurvolTop, 1}, {champ::kTopsAccentues, 1},
    {champ::kEtoileNouveauxMots, 1}, {champ::kTirageAutomatique, 1}, {champ::kAvertirPenalites, 1},
    {champ::kRechercheSolos, 1}, {champ::kSoloMinTables, 16}, {champ::kSaisieObligatoire, 1},
    {champ::kConfirmationModification, 1}, {champ::kOrdinateurSilencieux, 1}, {champ::kLongueurMaxBenjamins, 7},
    {champ::kAstucesSeptPlusUn, 1}, {champ::kMatiereJetons, 1}, {champ::kValeursSurJetons, 1},
    {champ::kRelief3D, 1}, {champ::kPoliceJokerGras, 1}, {champ::kTailleEcriture, 1},
    {champ::kTableauTopAuto, 1}, {champ::kTableauChrono, 1}, {champ::kTableauFinPartie, 1},
    {champ::kTableauReference, 1}, {champ::kTableauEncadrement, 1}, {champ::kTableauFondQuadrillage, 1},
    {champ::kTableauValeurLettres, 1}, {champ::kTableauRelief3DReference, 1}, {champ::kTableauMatiere, 2},
    {champ::kTableauTailleEcriture, 1},
};

constexpr uint8_t kColonnesClassementDefaut[kNbColonnesClassement] = {1, 0, 2, 3, 4, 0, 0, 0, 0};
constexpr uint8_t kReserve3E5Defaut[17] = {0, 1, 1, 0, 1, 1, 20, 20, 20, 10, 0, 0, 1, 0, 0, 0, 1};

// Count and value of A..Z.
constexpr struct {
    // Entry 0 here is A. The joker is not in this table, so the letter table of the settings is
    // shifted by one.
    uint8_t nombre;
    int8_t valeur;
} kLettresFrancaises[26] = {
    {9, 1}, {2, 3}, {2, 3}, {3, 2}, {15, 1}, {2, 4}, {2, 2}, {2, 4}, {8, 1}, {1, 8}, {1, 10}, {5, 1}, {3, 2},
    {6, 1}, {6, 1}, {2, 3}, {1, 8}, {6, 1}, {6, 1}, {6, 1}, {6, 1}, {2, 4}, {1, 10}, {1, 10}, {1, 10}, {1, 10},
};
constexpr uint32_t kCouleurJoker = Rgb(255, 0, 0);
constexpr uint32_t kCouleurLettres = Rgb(0, 80, 50);

// Column, then row, counted from 0, in the argument order of FixeCase.
struct Position {
    int c, l;
};
// The four bonus tables share no square, so the order in which they are applied does not matter.
// Together they cover 8 + 17 + 12 + 24 = 61 squares.
constexpr Position kMotTriple[] = {{0, 0}, {0, 7}, {0, 14}, {7, 0}, {7, 14}, {14, 0}, {14, 7}, {14, 14}};
constexpr Position kMotDouble[] = {{1, 1},   {1, 13},  {2, 2},  {2, 12}, {3, 3},   {3, 11},  {4, 4},   {4, 10}, {7, 7},
                                   {10, 4},  {10, 10}, {11, 3}, {11, 11}, {12, 2}, {12, 12}, {13, 1}, {13, 13}};
constexpr Position kLettreTriple[] = {{1, 5}, {1, 9}, {5, 1}, {5, 5},  {5, 9},  {5, 13},
                                      {9, 1}, {9, 5}, {9, 9}, {9, 13}, {13, 5}, {13, 9}};
constexpr Position kLettreDouble[] = {{0, 3},  {0, 11}, {2, 6},  {2, 8},  {3, 0},   {3, 7},  {3, 14}, {6, 2},
                                      {6, 6},  {6, 8},  {6, 12}, {7, 3},  {7, 11},  {8, 2},  {8, 6},  {8, 8},
                                      {8, 12}, {11, 0}, {11, 7}, {11, 14}, {12, 6}, {12, 8}, {14, 3}, {14, 11}};

void FixeLettresDefaut(ParametresPartie& p) {
    // Entry 0 is the joker: two tiles worth nothing. Letter i goes to entry i + 1, so E (i = 4)
    // fills entry 5 with 15 tiles of 1 point.
    p.FixeLettre(0, {2, 0, kCouleurJoker});
    for (int i = 0; i < 26; ++i) p.FixeLettre(i + 1, {kLettresFrancaises[i].nombre, kLettresFrancaises[i].valeur, kCouleurLettres});
}

}  // namespace

ParametresPartie ParametresParDefaut() {
    ParametresPartie p;
    for (const OctetDefaut& o : kOctetsDefaut) p.FixeOctet(o.decalage, o.valeur);
    p.FixeNomArbitre("????");
    p.FixeNomListe("LXD8 Complet.dwl");
    FixeLettresDefaut(p);
    // Every square is first made ordinary, with both multipliers at 1. This must come before the
    // bonus tables, which it would otherwise wipe out.
    for (int c = 0; c < kCotePlateau; ++c)
        for (int l = 0; l < kCotePlateau; ++l) p.FixeCase(c, l, {1, 1});
    // The letter multiplier comes first and the word multiplier second: {1, 3} triples the word,
    // {3, 1} the letter.
    for (Position q : kMotTriple) p.FixeCase(q.c, q.l, {1, 3});
    for (Position q : kMotDouble) p.FixeCase(q.c, q.l, {1, 2});
    for (Position q : kLettreTriple) p.FixeCase(q.c, q.l, {3, 1});
    for (Position q : kLettreDouble) p.FixeCase(q.c, q.l, {2, 1});
    p.FixeEntier32(champ::kPlaceGrille, 1);
    for (int i = 0; i < kNbColonnesClassement; ++i) {
        // Both rankings start with the same columns, but each keeps its own copy and can be
        // changed separately.
        p.FixeColonneClassementGeneral(i, kColonnesClassementDefaut[i]);
        p.FixeColonneClassementPartie(i, kColonnesClassementDefaut[i]);
    }
    p.FixeCleTriPrincipale(0);
    p.FixeCleTriSecondaire(1);
    p.FixeCodeClubAffiche("----");
    p.FixeCloches(150, 180);
    p.FixePoliceJetons("Quadrimo");
    p.FixePoliceJoker("Comic Sans MS");
    p.FixeCouleurLettreDouble(Rgb(62, 223, 236));
    p.FixeCouleurLettreTriple(Rgb(0, 0, 230));
    p.FixeCouleurMotDouble(Rgb(255, 117, 255));
    p.FixeCouleurMotTriple(Rgb(230, 0, 0));
    p.FixeCouleurCaseNormale(Rgb(225, 240, 225));
    p.FixeCouleurQuadrillage(Rgb(170, 210, 170));
    for (size_t i = 0; i < std::size(kReserve3E5Defaut); ++i) p.FixeOctet(champ::kReserve3E5 + i, kReserve3E5Defaut[i]);
    p.FixeTableauTailleChevalet(150);
    p.FixeTableauCouleurReference(Rgb(255, 0, 0));
    p.FixeTableauCouleurCadre(Rgb(255, 0, 0));
    p.FixeTableauCouleurFond(Rgb(170, 210, 170));
    p.FixeTableauCouleurFondChevalet(Rgb(192, 192, 255));
    p.FixeTableauCouleurCadreChevalet(Rgb(0, 0, 255));
    return p;
}

// --- Default files ---------------------------------------------------------------------------

namespace {
// One default file of the set that CreeDefaut makes sure exists.
struct FichierDefaut {
    // The list kind must agree with the fourth character of the list name: 0 or 1 when it is '8',
    // otherwise 2, the kind that ValideParametres imposes on reading.
    const char* nom;  // Windows-1252 (plain ASCII here)
    uint8_t genreListe;
    const char* nomListe;
};
constexpr FichierDefaut kFichiersDefaut[] = {
    {"LXD 6 Standard.KB7", 2, "LXD6 Complet.dwl"},
    {"LXD 6 Sans Conjugaison.KB7", 2, "LXD6 Sans Conjugaison.dwl"},
    {"LXD 7 Standard.KB7", 2, "LXD7 Complet.dwl"},
    {"LXD 7 Sans Conjugaison.KB7", 2, "LXD7 Sans Conjugaison.dwl"},
    {"LXD 8 Standard.KB7", 0, "LXD8 Complet.dwl"},
    {"LXD 8 Sans Conjugaison.KB7", 1, "LXD8 Sans Conjugaison.dwl"},
};

std::string Joint(const std::string& dossier, std::string_view nom) {
    // An empty folder gives the bare name, hence a path relative to the current folder. The
    // exported functions depend on this.
    if (dossier.empty()) return std::string(nom);
    return dossier.back() == '/' ? dossier + std::string(nom) : dossier + "/" + std::string(nom);
}

bool EstDossier(const std::string& chemin) {
    struct stat st;
    // stat follows symbolic links, so a link to a folder counts as one. A path that cannot be
    // examined counts as no folder.
    return ::stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder "Paramètres" of base as it is spelt on disk, created when missing; none on failure.
std::optional<std::string> DossierParametres(const std::string& base, bool cree) {
    // A plain file bearing the folder's name is not accepted. The path returned is the one found,
    // so an existing folder keeps its own spelling.
    if (auto trouve = plateforme::TrouveFichier(base, kDossierParametres); trouve && EstDossier(*trouve)) return trouve;
    if (!cree) return std::nullopt;
    const std::string dossier = Joint(base, kDossierParametres);
    if (!plateforme::CreeDossiers(dossier)) return std::nullopt;
    return dossier;
}
}  // namespace

bool EcritParametresDefaut(const std::string& base, const char* nomFichier) {
    if (nomFichier == nullptr || *nomFichier == 0) return false;
    // The folder is not created here: when it is missing nothing is written and the result is
    // false, unlike CreeDefautDans.
    const auto dossier = DossierParametres(base, false);
    if (!dossier) return false;
    const std::string nom = plateforme::VersUtf8(nomFichier);
    // An existing file of that name in another case is the one rewritten: the suite's file names
    // are found whatever their case.
    const std::string chemin = plateforme::TrouveFichier(*dossier, nom).value_or(Joint(*dossier, nom));
    // The whole content is replaced by the defaults, so settings already saved under that name are
    // lost.
    return plateforme::EcritFichierAtomique(chemin, ParametresParDefaut().Octets());
}

// Returns how many files were written. 0 can mean that all were already there as well as that the
// folder or the files could not be created.
int CreeDefautDans(const std::string& base) {
    const auto dossier = DossierParametres(base, true);
    if (!dossier) return 0;
    int ecrits = 0;
    for (const FichierDefaut& f : kFichiersDefaut) {
        // A file already present is left untouched, so changed settings survive and a later call
        // only fills the gaps.
        if (plateforme::TrouveFichier(*dossier, f.nom)) continue;
        ParametresPartie p = ParametresParDefaut();
        p.FixeGenreListe(f.genreListe);
        p.FixeNomListe(f.nomListe);
        // A failed write is just not counted, and the remaining files are still tried.
        if (plateforme::EcritFichierAtomique(Joint(*dossier, f.nom), p.Octets())) ++ecrits;
    }
    return ecrits;
}

// --- Reading back ----------------------------------------------------------------------------

ErreurParametres ValideParametres(std::span<const uint8_t> contenu, ParametresPartie& sortie) {
    // Checked before the copy, so a wrong size leaves `sortie` as it was. The later refusals come
    // after the copy: `sortie` then holds the refused settings.
    if (contenu.size() != kTailleParametres) return ErreurParametres::TailleIncorrecte;
    std::copy(contenu.begin(), contenu.end(), sortie.Octets().begin());
    // The kind stored in the file is overruled by the fourth character of the list name: "LXD7
    // Complet.dwl" gives 2 whatever was saved, while "LXD8 Complet.dwl" keeps its own.
    if (sortie.Octet(champ::kNomListe + 3) != '8') sortie.FixeGenreListe(2);
    if (sortie.TailleTirage() < 2 || sortie.TailleTirage() > 10) return ErreurParametres::TailleTirage;
    if (sortie.MaxPoses() == 0) return ErreurParametres::MaxPosesNul;
    // A zero first byte means an empty text, whatever follows it in the field.
    if (sortie.Octet(champ::kNomListe) == 0) return ErreurParametres::NomListeVide;
    return ErreurParametres::Aucune;
}

namespace {

// Both bounds are themselves allowed. `nom` is the label reported with the field.
struct BorneOctet {
    size_t decalage;
    const char* nom;
    uint8_t min, max;
};
constexpr BorneOctet kBornesOctets[] = {
    {champ::kTypePartie, "TypePartie", 1, 6},
    {champ::kStylePartie, "StylePartie", 0, 3},
    {champ::kJoueursParEquipe, "JoueursParEquipe", 5, 8},
    {champ::kGenreListe, "GenreListe", 0, 2},
    {champ::kLongueurMaxBenjamins, "LongueurMaxBenjamins", 1, 9},
    {champ::kTailleEcriture, "TailleEcriture", 0, 2},
    {champ::kTableauTailleEcriture, "TableauTailleEcriture", 0, 2},
};

struct BorneEntier32 {
    size_t decalage;
    const char* nom;
    int32_t min, max;
};
constexpr BorneEntier32 kBornesEntiers[] = {
    {champ::kCleTriPrincipale, "CleTriPrincipale", 0, 5},
    {champ::kCleTriSecondaire, "CleTriSecondaire", 0, 5},
    {champ::kTableauTailleChevalet, "TableauTailleChevalet", 100, 200},
};

// The accepted values do not form a range, so they are listed and searched one by one.
constexpr int32_t kPlacesGrille[] = {1, 2, 12, 14, 34, 100};

struct ChampTexte {
    // The width counts the terminating zero.
    size_t decalage, largeur;
    const char* nom;
};
constexpr ChampTexte kChampsTexte[] = {
    {champ::kNomArbitre, champ::kLargeurNomArbitre, "NomArbitre"},
    {champ::kNomListe, champ::kLargeurNomListe, "NomListe"},
    {champ::kCodeClubAffiche, champ::kLargeurCodeClub, "CodeClubAffiche"},
    {champ::kCodeClubCompte, champ::kLargeurCodeClub, "CodeClubCompte"},
    {champ::kCodeFederation, champ::kLargeurCodeClub, "CodeFederation"},
    {champ::kPoliceJetons, champ::kLargeurPolice, "PoliceJetons"},
    {champ::kPoliceJoker, champ::kLargeurPolice, "PoliceJoker"},
};

// Looks for the fields out of range; with `corrige`, brings each back as it goes.
std::vector<ChampHorsLimites> Controle(ParametresPartie& p, bool corrige) {
    // Source of the replacement values: most faulty fields take the default of the same offset, so
    // one bad field does not reset the others.
    const ParametresPartie defaut = ParametresParDefaut();
    std::vector<ChampHorsLimites> hors;
    // The value is recorded before the repair, so the list shows what was found. `repare` runs at
    // once or not at all, which lets the callers capture their local variables by reference.
    auto signale = [&](size_t d, const char* nom, int32_t v, auto&& repare) {
        hors.push_back({d, nom, v});
        if (corrige) repare();
    };
    for (const BorneOctet& b : kBornesOctets) {
        const uint8_t v = p.Octet(b.decalage);
        if (v < b.min || v > b.max)
            signale(b.decalage, b.nom, v, [&] { p.FixeOctet(b.decalage, defaut.Octet(b.decalage)); });
    }
    for (const BorneEntier32& b : kBornesEntiers) {
        const int32_t v = p.Entier32(b.decalage);
        if (v < b.min || v > b.max)
            signale(b.decalage, b.nom, v, [&] { p.FixeEntier32(b.decalage, defaut.Entier32(b.decalage)); });
    }
    const int32_t place = p.PlaceGrille();
    if (std::find(std::begin(kPlacesGrille), std::end(kPlacesGrille), place) == std::end(kPlacesGrille))
        signale(champ::kPlaceGrille, "PlaceGrille", place, [&] { p.FixePlaceGrille(defaut.PlaceGrille()); });
    for (size_t bloc : {champ::kColonnesClassementGeneral, champ::kColonnesClassementPartie}) {
        for (size_t i = 0; i < kNbColonnesClassement; ++i) {
            const uint8_t v = p.Octet(bloc + i);
            // Values 0 to kNbColonnesClassement are all accepted, the upper one included.
            if (v > kNbColonnesClassement)
                signale(bloc + i, bloc == champ::kColonnesClassementGeneral ? "ColonneClassementGeneral" : "ColonneClassementPartie",
                        v, [&] { p.FixeOctet(bloc + i, defaut.Octet(bloc + i)); });
        }
    }
    const int total = p.TotalJetons();
    // A total does not tell which entry is wrong, so the repair restores the whole table, and the
    // offset reported is that of its start.
    if (total < 1 || total > kJetonsStandard)
        signale(champ::kTableLettres, "TableLettres", total, [&] {
            for (int i = 0; i < kNbEntreesLettres; ++i) p.FixeLettre(i, defaut.Lettre(i));
        });
    if (p.PremiereCloche() > p.SecondeCloche())
        signale(champ::kPremiereCloche, "PremiereCloche", p.PremiereCloche(),
                [&] { p.FixeCloches(p.PremiereCloche(), p.SecondeCloche()); });
    for (const ChampTexte& t : kChampsTexte) {
        // Last byte of the field, the one that must be zero when the text fills all the others.
        const size_t fin = t.decalage + t.largeur - 1;
        // Only a field without a zero anywhere is reported. The repair clears its last byte, so
        // the text loses one character and keeps the rest.
        if (p.Texte(t.decalage, t.largeur).size() == t.largeur)
            signale(t.decalage, t.nom, p.Octet(fin), [&] { p.FixeOctet(fin, 0); });
    }
    return hors;
}

}  // namespace

std::vector<ChampHorsLimites> ChampsHorsLimites(const ParametresPartie& p) {
    // Controle takes a block it may change, hence the copy; with `corrige` false it reports
    // without repairing.
    ParametresPartie copie = p;
    return Controle(copie, false);
}

// The returned list gives the values found before the repair, so a caller can tell what was
// changed.
std::vector<ChampHorsLimites> RameneDansLimites(ParametresPartie& p) { return Controle(p, true); }

}  // namespace parametres

// --- Exports ---------------------------------------------------------------------------------

extern "C" void CreeDefaut() { parametres::CreeDefautDans(""); }

// The empty base means that the settings folder is looked for from the current folder. The result
// is dropped, so the caller is not told when nothing was written.
extern "C" void SpecialFrDLL(const char* fileName) { parametres::EcritParametresDefaut("", fileName); }
