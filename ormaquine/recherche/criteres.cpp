/*
 * Holds the fixed lists behind the four pickers and the rules for what may be chosen in them.
 * Tables and texts are picked by a switch on the genre, and a Selecteur sizes its tick vectors
 * from those tables when it is built, so one index means the same item in the table and in the
 * ticks. ChangeCoche enforces the maximum, while the count, the label and Modifie are worked out
 * from the ticks on demand. Sauvegarde and Restaure copy the working choice to and from a second
 * set of fields.
 */
#include "ormaquine/recherche/criteres.h"

#include <charconv>

#include "plateforme/cp1252.h"
#include "plateforme/suite/routines.h"

namespace ormaquine::recherche {

namespace {

// An item is known by its position alone: IndexCoches returns indexes into this table, so moving
// or inserting a line changes what an index stands for. The order is kept by hand and is not
// strictly alphabetical (Beaux-arts follows Botanique), which rules out a binary search.
constexpr ElementSelecteur kRubriques[] = {
    {"Aéronautique", ""}, {"Afrique", ""}, {"Agriculture", ""}, {"Anatomie", ""}, {"Ancien", ""},
    {"Anthropologie", ""}, {"Antiquité", ""}, {"Antiquité grecque", ""}, {"Antiquité romaine", ""},
    {"Arboriculture", ""}, {"Architecture", ""}, {"Archéologie", ""}, {"Argot", ""},
    {"Astronomie", ""}, {"Belgique", ""}, {"Biochimie", ""}, {"Biologie", ""}, {"Botanique", ""},
    {"Beaux-arts", ""}, {"Cameroun", ""}, {"Chemin de fer", ""}, {"Chimie", ""}, {"Chirurgie", ""},
    {"Chorégraphie", ""}, {"Cinéma", ""}, {"Droit", ""}, {"Droit ancien", ""}, {"Droit féodal", ""},
    {"Droit romain", ""}, {"Economie", ""}, {"Electricité", ""}, {"Electronique", ""},
    {"Ethnologie", ""}, {"Familier", ""}, {"Féodalité", ""}, {"Finances", ""}, {"Géographie", ""},
    {"Géologie", ""}, {"Helvétisme", ""}, {"Héraldique", ""}, {"Hippisme", ""}, {"Histoire", ""},
    {"Imprimerie", ""}, {"Informatique", ""}, {"Ironique", ""}, {"Linguistique", ""},
    {"Littérature", ""}, {"Logique", ""}, {"Luxembourg", ""}, {"Marine", ""},
    {"Mathématiques", ""}, {"Mécanique", ""}, {"Médecine", ""}, {"Médiéval", ""},
    {"Métallurgie", ""}, {"Météorologie", ""}, {"Militaire", ""}, {"Mines", ""},
    {"Multimédia", ""}, {"Musique", ""}, {"Optique", ""}, {"Pathologie", ""}, {"Péjoratif", ""},
    {"Pharmacie", ""}, {"Philosophie", ""}, {"Phonétique", ""}, {"Photographie", ""},
    {"Physique", ""}, {"Physiologie", ""}, {"Poétique", ""}, {"Politique", ""}, {"Populaire", ""},
    {"Psychologie", ""}, {"Québec", ""}, {"Religion", ""}, {"Rhétorique", ""}, {"Sénégal", ""},
    {"Sport", ""}, {"Statistiques", ""}, {"Tauromachie", ""}, {"Technique", ""}, {"Textiles", ""},
    {"Vénerie", ""}, {"Vétérinaire", ""}, {"Vieux", ""}, {"Zoologie", ""},
};
// Stops the build when an entry is lost or added by accident. Only the number of entries is
// checked; two swapped lines pass.
static_assert(std::size(kRubriques) == 86);

// The codes cannot be computed from the captions ("Nom masculin ou féminin" has NMOUF), so both
// columns are edited together.
constexpr ElementSelecteur kNatures[] = {
    {"Adjectif", "ADJ"}, {"Adjectif démonstratif", "ADJDEM"}, {"Adjectif féminin", "ADJF"},
    {"Adjectif indéfini", "ADJINDEF"}, {"Adjectif masculin", "ADJM"},
    {"Adjectif num. cardinal", "ADJNUMCARD"}, {"Adjectif num. ordinal", "ADJNUMORD"},
    {"Adjectif possessif", "ADJPOSS"}, {"Adverbe", "ADV"}, {"Article", "ART"},
    {"Conjonction", "CONJ"}, {"Interjection", "INTERJ"}, {"Locution", "LOC"}, {"Nom", "N"},
    {"Nom féminin", "NF"}, {"Nom féminin pluriel", "NFPL"}, {"Nom masculin", "NM"},
    {"Nom masculin ou féminin", "NMOUF"}, {"Nom masculin pluriel", "NMPL"},
    {"Participe passé invariable", "PPINV"}, {"Pronom démonstratif", "PRDEM"},
    {"Pronom indéfini", "PRINDEF"}, {"Pronom interrogatif", "PRINT"},
    {"Pronom personnel", "PRPERS"}, {"Pronom possessif", "PRPOSS"}, {"Pronom relatif", "PRRELAT"},
    {"Préposition", "PREP"}, {"Verbe", "V"}, {"Verbe défectif", "VDEF"},
};
static_assert(std::size(kNatures) == 29);

constexpr ElementSelecteur kPluriels[] = {
    {"-A, -E", "-A-E"}, {"-AIL, -AUX", "-AIL-AUX"}, {"-AL(E), -ALS", "-AL-ALE-ALS"},
    {"-AL(E), -ALS ou -AUX", "-AL-ALE-ALS-AUX"}, {"-AL(E), -AUX", "-AL-ALE-AUX"},
    {"-AL, -S ou -AUX", "-AL-ALS-AUX"}, {"-AL, -AUX", "-AL-AUX"}, {"-E, -I", "-E-I"},
    {"-MAN, -MEN", "-MAN-MEN"}, {"-O, -I", "-O-I"}, {"-ON, -A", "-ON-A"}, {"-OS, -OI", "-OS-OI"},
    {"-UM, -A", "-UM-A"}, {"-US, -I", "-US-I"}, {"-Y, -IES", "-Y-IES"}, {"ajout de -A", "-A"},
    {"ajout de -E", "-E"}, {"ajout de -ER", "-ER"}, {"ajout de -ES", "-ES"}, {"ajout de -I", "-I"},
    {"ajout de -IM", "-IM"}, {"ajout de -M", "-M"}, {"ajout de -S ou -X", "-S-X"},
    {"ajout de -X", "-X"}, {"Pluriel unique", "UNIQUE"},
};
static_assert(std::size(kPluriels) == 25);

// A code identifies an item only together with its genre: UNIQUE stands both here and in
// kPluriels.
constexpr ElementSelecteur kFeminins[] = {
    {"-AIN, INE", "-AIN-INE"}, {"-C, CHE", "-C-CHE"}, {"-C, CQUE", "-C-CQUE"}, {"-C, QUE", "-CQUE"},
    {"-EAU, ELLE", "-EAU-ELLE"}, {"-EAU, EL(LE)", "-EAU-EL-ELLE"}, {"-EUR, EUSE", "-EUR-EUSE"},
    {"-EUR, EUSE / ERESSE", "-EUR-EUSE-ERESSE"}, {"-EUR, EUSE / RICE", "-EUR-EUSE-RICE"},
    {"-EUR, ERESSE", "-EUR-RESSE"}, {"-EUR, RICE", "-EUR-RICE"}, {"-EUX, EUSE", "-EUX-EUSE"},
    {"-F, VE", "-F-VE"}, {"-G, GUE", "-G-GUE"}, {"-IN, IGNE", "-IN-IGNE"}, {"-K, QUE", "-K-QUE"},
    {"-L, LLE", "-L-LLE"}, {"-N, N(N)E", "-N-NE-NNE"}, {"-N, NNE", "-N-NNE"}, {"-O, -A", "-O-A"},
    {"-OU, OLLE", "-OU-OLLE"}, {"-S, CHE", "-S-CHE"}, {"-S ou -X, CE", "-S-X-CE"},
    {"-US, A", "-US-A"}, {"-X, SSE", "-X-SSE"}, {"Ajout de -E ou -TE", "-ETE"},
    {"Ajout de -ESSE", "-ESSE"}, {"Ajout de -ETTE", "-ETTE"}, {"Ajout de -INE", "-INE"},
    {"Ajout de -SE", "-SE"}, {"Ajout de -SSE", "-SSE"}, {"Ajout de -TE", "-TE"},
    {"Féminin unique", "UNIQUE"},
};
static_assert(std::size(kFeminins) == 33);

// As with the list items, the position of a caption is the index that Particulier and
// ChangeParticulier take.
constexpr std::string_view kCasRubriques[] = {
    "Mots sans rubrique", "Mots à 2 rubriques", "Mots à 3 rubriques", "Lettrine", "Expression",
    "Graphies multiples", "Définitions multiples", "Phonétique spéciale"};
constexpr std::string_view kCasNatures[] = {
    "Défectif + tableau", "Défectif + Formes admises", "Seulement infinitif",
    "P.p.inv. mais féminin existe", "2 tableaux de conjugaison", "Mots sans nature ni définition",
    "Mots à plusieurs natures"};
constexpr std::string_view kCasPluriels[] = {
    "Mots inv. (suivis d'un butoir)", "Mots inv.  (adv., loc., etc.)", "Mots inv. mais -S possible"};

// singulier and pluriel begin with a space because TexteCompte puts them straight after the
// number. finMaximum closes the sentence of ChangeCoche, full stop included.
struct Textes {
    std::string_view singulier, pluriel, finMaximum;
};
Textes TextesDe(GenreSelecteur g) {
    switch (g) {
        case GenreSelecteur::Rubriques: return {" rubrique sélectionnée", " rubriques sélectionnées", " rubriques."};
        case GenreSelecteur::Natures: return {" nature sélectionnée", " natures sélectionnées", " natures."};
        case GenreSelecteur::Pluriels: return {" pluriel sélectionné", " pluriels sélectionnés", " pluriels."};
        // Leaves the switch for the return below it. With no default label, a compiler can still
        // warn when a new genre is not handled.
        case GenreSelecteur::Feminins: break;
    }
    return {" féminin sélectionné", " féminins sélectionnés", " féminins."};
}

}  // namespace

std::span<const ElementSelecteur> ElementsSelecteur(GenreSelecteur genre) {
    switch (genre) {
        case GenreSelecteur::Rubriques: return kRubriques;
        case GenreSelecteur::Natures: return kNatures;
        case GenreSelecteur::Pluriels: return kPluriels;
        case GenreSelecteur::Feminins: break;
    }
    return kFeminins;
}

std::span<const std::string_view> CasParticuliers(GenreSelecteur genre) {
    switch (genre) {
        case GenreSelecteur::Rubriques: return kCasRubriques;
        case GenreSelecteur::Natures: return kCasNatures;
        case GenreSelecteur::Pluriels: return kCasPluriels;
        case GenreSelecteur::Feminins: break;
    }
    // An empty span gives the feminine picker a zero-length particuliers_, so Particulier and
    // ChangeParticulier throw std::out_of_range there for any index.
    return {};
}

int MaximumSelecteur(GenreSelecteur genre) { return genre == GenreSelecteur::Rubriques ? 20 : 10; }

std::string CodeRubrique(std::string_view libelleUtf8) {
    return routines::Routines().NormaliseMot(plateforme::DepuisUtf8(libelleUtf8), 0);
}

// The whole text must be the number: "12" gives 12, while "12a" leaves p before fin and is
// refused. Surrounding spaces, 0, negative numbers and values too large for an int give nullopt as
// well.
std::optional<int> NumeroTableauValide(std::string_view texte) {
    int n = 0;
    const char* fin = texte.data() + texte.size();
    const char* debut = texte.data();
    // std::from_chars accepts no leading plus, so one is skipped here: "+7" gives 7. A lone "+"
    // leaves nothing to parse and is refused.
    if (debut != fin && *debut == '+') ++debut;
    auto [p, ec] = std::from_chars(debut, fin, n);
    if (texte.empty() || ec != std::errc() || p != fin || n < 1) return std::nullopt;
    return n;
}

// Members are initialised in the order the class declares them, so coches_ and particuliers_ must
// stay declared before their saved copies. Those copies start as an empty choice, which is what
// Restaure gives before any Sauvegarde.
Selecteur::Selecteur(GenreSelecteur genre)
    : genre_(genre),
      coches_(ElementsSelecteur(genre).size(), false),
      particuliers_(CasParticuliers(genre).size(), false),
      cochesSauvees_(coches_),
      particuliersSauves_(particuliers_) {}

std::optional<std::string> Selecteur::ChangeCoche(int i, bool coche) {
    // at() on a std::vector<bool> returns a proxy by value, which auto& could not bind; assigning
    // through c still writes the stored bit. A negative i becomes a huge size_t and throws.
    auto&& c = coches_.at(static_cast<size_t>(i));
    // The count is taken before the change, hence >=: with 20 rubrics ticked, the 21st is refused.
    // Unticking, or ticking an item already ticked, passes even at the maximum.
    if (coche && !c && NbCoches() >= MaximumSelecteur(genre_))
        return "Vous pouvez cocher au plus " + std::to_string(MaximumSelecteur(genre_)) +
               std::string(TextesDe(genre_).finMaximum);
    c = coche;
    return std::nullopt;
}

void Selecteur::Rafraichit() {
    // ChangeNumTableau stores the text unchecked, so an invalid one can stay until this runs. A
    // valid one is kept as typed: "+7" is not rewritten to "7".
    if (!numTableau_.empty() && !NumeroTableauValide(numTableau_)) numTableau_.clear();
}

int Selecteur::NbCoches() const {
    int n = 0;
    for (bool c : coches_) n += c;
    return n;
}

bool Selecteur::ParticulierChoisi() const {
    for (bool c : particuliers_)
        if (c) return true;
    // Validity is tested again here, so a bad number not yet emptied by Rafraichit does not count
    // as a choice.
    return genre_ == GenreSelecteur::Natures && NumeroTableauValide(numTableau_).has_value();
}

std::string Selecteur::TexteCompte() const {
    const int n = NbCoches();
    const Textes t = TextesDe(genre_);
    // Zero takes the singular, as French does.
    return std::to_string(n) + std::string(n <= 1 ? t.singulier : t.pluriel);
}

bool Selecteur::Modifie() const { return NbCoches() > 0 || ParticulierChoisi(); }

std::vector<int> Selecteur::IndexCoches() const {
    std::vector<int> v;
    for (size_t i = 0; i < coches_.size(); ++i)
        if (coches_[i]) v.push_back(static_cast<int>(i));
    return v;
}

void Selecteur::Sauvegarde() {
    cochesSauvees_ = coches_;
    particuliersSauves_ = particuliers_;
    // The number is copied as typed, valid or not.
    numTableauSauve_ = numTableau_;
}

void Selecteur::Restaure() {
    coches_ = cochesSauvees_;
    particuliers_ = particuliersSauves_;
    numTableau_ = numTableauSauve_;
    // The saved number may be invalid, since Sauvegarde does not check it, so it goes through the
    // same clean-up as a typed one.
    Rafraichit();
}

void Selecteur::ToutDecoche() {
    // Refills at the same length; clear() would leave no elements and make at() throw for each
    // index. The saved copies are not touched, so Restaure can still undo this.
    coches_.assign(coches_.size(), false);
    particuliers_.assign(particuliers_.size(), false);
    numTableau_.clear();
}

}  // namespace ormaquine::recherche
