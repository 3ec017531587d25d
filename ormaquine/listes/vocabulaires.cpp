/*
 * Translates the rubric, nature, plural and feminine names of a query into numeric codes through
 * four constant tables. The Convertit... functions each hand a name list, its table and the result
 * fields of EtatRequete to the template Convertit, which normalises every name, looks it up with
 * Code and collects the codes without repeats. The Code... functions go straight to the lookup.
 * Nothing is shared between calls except the constant tables, so the four conversions can run in
 * any order, but each result must be checked for -1.
 */
#include "ormaquine/listes/vocabulaires.h"

#include <algorithm>
#include <vector>

#include "ormaquine/listes/accents.h"
#include "plateforme/cp1252.h"

namespace ormaquine {

namespace {

// One accepted spelling and its code. Several spellings may share a code: MATH, MATHS,
// MATHEMATIQUE and MATHEMATIQUES all give 50. The code is independent of the row's place, as IRON
// with 86 between 44 and 45 shows, so never derive it from the index.
struct Entree {
    std::string_view nom;
    int32_t code;
};

// Abbreviations and full names side by side; the full names have no blanks because the name
// lists are split at blanks.
constexpr Entree kRubriques[] = {
    {"AERON", 1}, {"AERONAUTIQUE", 1}, {"AFR", 2}, {"AFRIQUE", 2}, {"AFRICANISME", 2},
    {"AGR", 3}, {"AGRICULTURE", 3}, {"ANAT", 4}, {"ANATOMIE", 4}, {"ANC", 5}, {"ANCIEN", 5},
    {"ANCIENNEMENT", 5}, {"ANTHR", 6}, {"ANTHROPOLOGIE", 6}, {"ANTIQ", 7}, {"ANTIQUITE", 7},
    {"ANTIQGR", 8}, {"ANTIQUITEGRECQUE", 8}, {"ANTIQROM", 9}, {"ANTIQUITEROMAINE", 9},
    {"ARB", 10}, {"ARBORICULTURE", 10}, {"ARCH", 11}, {"ARCHITECTURE", 11}, {"ARCHEOL", 12},
    {"ARCHEOLOGIE", 12}, {"ARG", 13}, {"ARGOT", 13}, {"ARGOTIQUE", 13}, {"ASTR", 14},
    {"ASTRONOMIE", 14}, {"BELG", 15}, {"BELGIQUE", 15}, {"BELGICISME", 15}, {"BIOCHIM", 16},
    {"BIOCHIMIE", 16}, {"BIOL", 17}, {"BIOLOGIE", 17}, {"BOT", 18}, {"BOTANIQUE", 18},
    {"BXARTS", 19}, {"BEAUXARTS", 19}, {"CAM", 20}, {"CAMEROUN", 20}, {"CHDEF", 21},
    {"CHEMINDEFER", 21}, {"CHEMINSDEFER", 21}, {"CHIM", 22}, {"CHIMIE", 22}, {"CHIR", 23},
    {"CHIRURGIE", 23}, {"CHOR", 24}, {"CHOREGRAPHIE", 24}, {"CIN", 25}, {"CINEMA", 25},
    {"DR", 26}, {"DROIT", 26}, {"DRANC", 27}, {"DROITANCIEN", 27}, {"DRFEOD", 28},
    {"DROITFEODAL", 28}, {"DRROM", 29}, {"DROITROMAIN", 29}, {"ECON", 30}, {"ECONOMIE", 30},
    {"ELECTR", 31}, {"ELECTRICITE", 31}, {"ELECTRON", 32}, {"ELECTRONIQUE", 32}, {"ETHN", 33},
    {"ETHNOLOGIE", 33}, {"FAM", 34}, {"FAMILIER", 34}, {"FAMILLE", 34}, {"FEOD", 35},
    {"FEODAL", 35}, {"FEODALITE", 35}, {"FIN", 36}, {"FINANCE", 36}, {"FINANCES", 36},
    {"GEOGR", 37}, {"GEOGRAPHIE", 37}, {"GEOL", 38}, {"GEOLOGIE", 38}, {"HELV", 39},
    {"HELVETISME", 39}, {"SUISSE", 39}, {"HER", 40}, {"HERALDIQUE", 40}, {"HIPP", 41},
    {"HIPPISME", 41}, {"EQUITATION", 41}, {"HIST", 42}, {"HISTOIRE", 42}, {"IMPR", 43},
    {"IMPRIMERIE", 43}, {"INF", 44}, {"INFORMATIQUE", 44}, {"IRON", 86}, {"IRONIQUE", 86},
    {"LING", 45}, {"LINGUISTIQUE", 45}, {"LITT", 46}, {"LITTERATURE", 46}, {"LITTERAIRE", 46},
    {"LOG", 47}, {"LOGIQUE", 47}, {"LUXEMB", 48}, {"LUXEMBOURG", 48}, {"MAR", 49},
    {"MARINE", 49}, {"MARITIME", 49}, {"MATH", 50}, {"MATHS", 50}, {"MATHEMATIQUE", 50},
    {"MATHEMATIQUES", 50}, {"MEC", 51}, {"MECANIQUE", 51}, {"MED", 52}, {"MEDECINE", 52},
    {"MEDIEV", 53}, {"MEDIEVAL", 53}, {"MOYENAGE", 53}, {"MET", 54}, {"METALLURGIE", 54},
    {"METEO", 55}, {"METEOR", 55}, {"METEOROLOGIE", 55}, {"MIL", 56}, {"MILITAIRE", 56},
    {"MIN", 57}, {"MINES", 57}, {"MULTIM", 58}, {"MULTIMEDIA", 58}, {"MUS", 59},
    {"MUSIQUE", 59}, {"OPT", 60}, {"OPTIQUE", 60}, {"PATHOL", 61}, {"PATHOLOGIE", 61},
    {"PEJ", 62}, {"PEJORATIF", 62}, {"PHARM", 63}, {"PHARMACIE", 63}, {"PHILO", 64},
    {"PHILOS", 64}, {"PHILOSOPHIE", 64}, {"PHON", 65}, {"PHONETIQUE", 65}, {"PHOT", 66},
    {"PHOTO", 66}, {"PHOTOGRAPHIE", 66}, {"PHYS", 67}, {"PHYSIQUE", 67}, {"PHYSIOL", 68},
    {"PHYSIOLOGIE", 68}, {"POET", 69}, {"POETIQUE", 69}, {"POESIE", 69}, {"POL", 70},
    {"POLITIQUE", 70}, {"POP", 71}, {"POPULAIRE", 71}, {"PSYCH", 72}, {"PSYCHOLOGIE", 72},
    {"PSYCHANALYSE", 72}, {"QUEB", 73}, {"QUEBEC", 73}, {"QUEBECISME", 73}, {"REL", 74},
    {"RELIGION", 74}, {"RHET", 75}, {"RHETORIQUE", 75}, {"SEN", 76}, {"SENEGAL", 76},
    {"SP", 77}, {"SPORT", 77}, {"SPORTS", 77}, {"STAT", 78}, {"STATS", 78},
    {"STATISTIQUE", 78}, {"STATISTIQUES", 78}, {"TAUR", 79}, {"TAUROMACHIE", 79},
    {"TECHN", 80}, {"TECHNIQUE", 80}, {"TECHNOLOGIE", 80}, {"TEXT", 81}, {"TEXTILE", 81},
    {"TEXTILES", 81}, {"VEN", 82}, {"VENERIE", 82}, {"VET", 83}, {"VETO", 83},
    {"VETERINAIRE", 83}, {"VX", 84}, {"VIEUX", 84}, {"VIEILLI", 84}, {"ZOOL", 85},
    {"ZOOLOGIE", 85},
};

// One spelling per code here, unlike the rubrics.
constexpr Entree kNatures[] = {
    {"ADJ", 1}, {"ADJDEM", 2}, {"ADJF", 3}, {"ADJINDEF", 4}, {"ADJM", 5}, {"ADJNUMCARD", 6},
    {"ADJNUMORD", 7}, {"ADJPOSS", 8}, {"ADV", 9}, {"ART", 10}, {"CONJ", 11}, {"INTERJ", 12},
    {"LOC", 13}, {"N", 14}, {"NF", 15}, {"NFPL", 16}, {"NM", 17}, {"NMOUF", 18}, {"NMPL", 19},
    {"PPINV", 20}, {"PRDEM", 21}, {"PRINDEF", 22}, {"PRINT", 23}, {"PRPERS", 24},
    {"PRPOSS", 25}, {"PRRELAT", 26}, {"PREP", 27}, {"V", 28}, {"VDEF", 29},
};

// The hyphens are part of the key: "AL-AUX" without the leading one is not found.
constexpr Entree kPluriels[] = {
    {"-A-E", 1}, {"-AIL-AUX", 2}, {"-AL-ALE-ALS", 3}, {"-AL-ALE-ALS-AUX", 4},
    {"-AL-ALE-AUX", 5}, {"-AL-ALS-AUX", 6}, {"-AL-AUX", 7}, {"-E-I", 8}, {"-MAN-MEN", 9},
    {"-O-I", 10}, {"-ON-A", 11}, {"-OS-OI", 12}, {"-UM-A", 13}, {"-US-I", 14},
    {"-Y-IES", 15}, {"-A", 16}, {"-E", 17}, {"-ER", 18}, {"-ES", 19}, {"-I", 20},
    {"-IM", 21}, {"-M", 22}, {"-S-X", 23}, {"-X", 24}, {"UNIQUE", 25},
};

// UNIQUE is also a plural name, with code 25 there and 33 here, so a code means nothing without
// its vocabulary.
constexpr Entree kFeminins[] = {
    {"-AIN-INE", 1}, {"-C-CHE", 2}, {"-C-CQUE", 3}, {"-CQUE", 4}, {"-EAU-ELLE", 5},
    {"-EAU-EL-ELLE", 6}, {"-EUR-EUSE", 7}, {"-EUR-EUSE-ERESSE", 8}, {"-EUR-EUSE-RICE", 9},
    {"-EUR-RESSE", 10}, {"-EUR-RICE", 11}, {"-EUX-EUSE", 12}, {"-F-VE", 13}, {"-G-GUE", 14},
    {"-IN-IGNE", 15}, {"-K-QUE", 16}, {"-L-LLE", 17}, {"-N-NE-NNE", 18}, {"-N-NNE", 19},
    {"-O-A", 20}, {"-OU-OLLE", 21}, {"-S-CHE", 22}, {"-S-X-CE", 23}, {"-US-A", 24},
    {"-X-SSE", 25}, {"-ETE", 26}, {"-ESSE", 27}, {"-ETTE", 28}, {"-INE", 29}, {"-SE", 30},
    {"-SSE", 31}, {"-TE", 32}, {"UNIQUE", 33},
};

// These counts catch a row lost or added by accident and must be changed along with the tables.
// They do not check the codes or look for repeated names.
static_assert(std::size(kRubriques) == 200);
static_assert(std::size(kNatures) == 29);
static_assert(std::size(kPluriels) == 25);
static_assert(std::size(kFeminins) == 33);

// Linear search for an exact match. Codes start at 1 in all four tables, which leaves 0 free to
// mean "not found"; a new entry must not use 0 or a negative code, since Convertit treats those as
// unknown.
template <size_t N>
int32_t Code(const Entree (&vocabulaire)[N], std::string_view nom) {
    for (const Entree& e : vocabulaire)
        if (e.nom == nom) return e.code;
    return 0;
}

// The names are compared as the vocabularies spell them: accents removed, a-z upper-cased.
constexpr size_t kMaxNomConverti = 99;

// M, the capacity of the result array, is deduced from the field passed in, so the limit follows
// its declaration. An empty name list returns 0. On failure codes and nb keep what was converted
// before the unknown name, so the caller must go by the result, not by nb.
template <size_t N, size_t M>
int32_t Convertit(const std::vector<std::string>& noms, const Entree (&vocabulaire)[N],
                  std::array<int32_t, M>& codes, int32_t& nb, const char* genre, std::string& message) {
    nb = 0;
    for (const std::string& nom : noms) {
        // Works on a copy, so the query keeps the name as typed. The cut at 99 characters cannot
        // hide a valid name, as every vocabulary entry is far shorter.
        std::string cle = nom.substr(0, kMaxNomConverti);
        EnleveAccents(cle);
        // Only a-z is handled, so accents have to be gone by now: an accented letter left in the
        // key would match no entry.
        for (char& c : cle)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        const int32_t code = Code(vocabulaire, cle);
        if (code <= 0) {
            // Quotes the name as given, not the shortened upper-case key. Only the fixed parts go
            // through DepuisUtf8; nom is inserted unchanged.
            message = plateforme::DepuisUtf8(genre) + " \"" + nom + "\" " +
                      plateforme::DepuisUtf8("n'existe pas.");
            return -1;
        }
        // Repeats are found by code, not by spelling: AFR followed by AFRIQUE yields a single 2.
        // The search stops at nb because the places after it may hold codes of an earlier
        // conversion.
        if (std::find(codes.begin(), codes.begin() + nb, code) != codes.begin() + nb) continue;
        // A code beyond the capacity is dropped without an error, but the loop goes on, so an
        // unknown name further down the list still returns -1.
        if (nb < static_cast<int32_t>(M)) codes[nb++] = code;
    }
    return nb;
}

}  // namespace

// These lookups skip the key preparation of Convertit: "math" gives 0 here, but 50 through
// ConvertitRubriques.
int32_t CodeRubrique(std::string_view nom) { return Code(kRubriques, nom); }
int32_t CodeNature(std::string_view nom) { return Code(kNatures, nom); }
int32_t CodePluriel(std::string_view nom) { return Code(kPluriels, nom); }
int32_t CodeFeminin(std::string_view nom) { return Code(kFeminins, nom); }

int32_t ConvertitRubriques(EtatRequete& e, std::string& message) {
    return Convertit(e.RubriquesDemandees, kRubriques, e.CodesRubriques, e.NbCodesRubriques,
                     "La rubrique", message);
}
int32_t ConvertitNatures(EtatRequete& e, std::string& message) {
    return Convertit(e.NaturesDemandees, kNatures, e.CodesNatures, e.NbCodesNatures, "La nature", message);
}
int32_t ConvertitPluriels(EtatRequete& e, std::string& message) {
    return Convertit(e.PlurielsDemandes, kPluriels, e.CodesPluriels, e.NbCodesPluriels,
                     "Le pluriel", message);
}
// The label holds an accented letter in UTF-8; Convertit converts it when it builds the message.
int32_t ConvertitFeminins(EtatRequete& e, std::string& message) {
    return Convertit(e.FemininsDemandes, kFeminins, e.CodesFeminins, e.NbCodesFeminins,
                     "Le féminin", message);
}

}  // namespace ormaquine
