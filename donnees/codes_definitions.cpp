/*
 * Turns the tags and inflected forms of the lexicon into numeric records. For one lemma,
 * FicheDuLemme takes a bit mask of natures from NaturesDuLemme, then either sets a verb's
 * conjugation tables or sorts the flexions by gender and number and passes them to CodePluriel and
 * CodeFeminin. Those two fold the words with Plie and compare endings through Suit against ordered
 * tables, so the order of the rows decides between rival formations. FichesDefinitions finds a
 * line's number by its text, and the first lemma to give a line settles its record.
 * DrapeauxEntrees works apart from this and marks headwords by word index.
 */
#include "donnees/codes_definitions.h"

#include <algorithm>
#include <unordered_map>

#include "donnees/selection.h"

namespace donnees {

namespace {

struct NatureChamp {
    std::string_view champ;
    int code;
};

// Fields whose nature does not depend on gender or number.
constexpr NatureChamp kNaturesChamps[] = {
    {"po:nb", kAdjNumCard},  {"po:det", kArt},        {"po:detdem", kAdjDem},   {"po:detpos", kAdjPoss},
    {"po:detind", kAdjIndef}, {"po:detneg", kAdjIndef}, {"po:detex", kAdjIndef}, {"po:adv", kAdv},
    {"po:advint", kAdv},     {"po:negadv", kAdv},     {"po:proadv", kAdv},      {"po:cj", kConj},
    {"po:cjco", kConj},      {"po:cjsub", kConj},     {"po:interj", kInterj},   {"po:prep", kPrep},
    {"po:prepv", kPrep},     {"po:prodem", kPrDem},   {"po:proind", kPrIndef},  {"po:proneg", kPrIndef},
    {"po:proint", kPrInt},   {"po:prorel", kPrRelat}, {"po:propersuj", kPrPers}, {"po:properobj", kPrPers},
};

// Codes start at 1, so 0 must not be passed: the shift would be negative. The highest code, 29,
// lands on bit 28 and still fits in 32 bits.
uint32_t Bit(int code) { return 1u << (code - 1); }

// A formation: the headword ends with `fin` (folded to A to Z) and the other form is the headword
// without that ending, followed by `forme`.
struct Terminaison {
    // Empty when the other form only adds letters to the headword.
    std::string_view fin;
    std::string_view forme;
    int code;
};

// Both words must already be folded. With {"AL", "AUX"}, CHEVAL leaves the base CHEV, and CHEVAUX
// matches as CHEV + AUX. The size test comes first, so that the second substr cannot start past
// the end of `autre`.
bool Suit(std::string_view tete, std::string_view autre, const Terminaison& t) {
    if (tete.size() < t.fin.size() || tete.substr(tete.size() - t.fin.size()) != t.fin) return false;
    const std::string_view base = tete.substr(0, tete.size() - t.fin.size());
    return autre.size() == base.size() + t.forme.size() && autre.substr(0, base.size()) == base &&
           autre.substr(base.size()) == t.forme;
}

// Irregular plurals, tested in this order; -AL-... and -S-X are settled apart.
constexpr Terminaison kPluriels[] = {
    {"A", "E", 1},    {"AIL", "AUX", 2}, {"E", "I", 8},    {"MAN", "MEN", 9}, {"O", "I", 10},
    {"ON", "A", 11},  {"OS", "OI", 12},  {"UM", "A", 13},  {"US", "I", 14},   {"Y", "IES", 15},
    {"", "A", 16},    {"", "E", 17},     {"", "ER", 18},   {"", "ES", 19},    {"", "I", 20},
    {"", "IM", 21},   {"", "M", 22},
};
// These two codes come from the exact spellings +s and +x, not from the table: bijou with only
// bijoux gives 24, and 23 if the +s plural is listed too.
constexpr int kPlurielSX = 23;
constexpr int kPlurielX = 24;
// Its code is not read: CodePluriel chooses 4 to 7 itself, from the other forms of the word.
constexpr Terminaison kAlAux = {"AL", "AUX", 0};

// Irregular feminines, tested in this order (a more particular ending before a general one).
constexpr Terminaison kFeminins[] = {
    {"AIN", "INE", 1},   {"C", "CHE", 2},    {"C", "CQUE", 3},  {"EAU", "ELLE", 5}, {"EUR", "EUSE", 7},
    {"EUR", "ERESSE", 10}, {"EUR", "RICE", 11}, {"EUX", "EUSE", 12}, {"F", "VE", 13}, {"G", "GUE", 14},
    {"IN", "IGNE", 15},  {"K", "QUE", 16},   {"L", "LLE", 17},  {"N", "NNE", 19},   {"O", "A", 20},
    {"OU", "OLLE", 21},  {"S", "CHE", 22},   {"X", "CE", 23},   {"S", "CE", 23},    {"US", "A", 24},
    {"X", "SSE", 25},    {"ET", "ETE", 26},  {"E", "ESSE", 27}, {"ET", "ETTE", 28}, {"", "INE", 29},
    {"", "SE", 30},      {"", "SSE", 31},    {"", "TE", 32},
};
// These four codes each need a second form beside the irregular feminine, which a single table row
// cannot express.
constexpr int kFemininEauEl = 6;
constexpr int kFemininEuseEresse = 8;
constexpr int kFemininEuseRice = 9;
constexpr int kFemininNeNne = 18;

// Gives an empty string when folding fails. An empty headword ends the search with code 0, and an
// empty other form matches no row, since each `forme` in the tables has at least one letter.
std::string Plie(std::string_view cp1252) {
    std::string mot;
    return PlieCp1252(cp1252, mot) ? mot : std::string();
}

bool Contient(const std::vector<int>& codes, int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

}  // namespace

uint32_t NaturesDuLemme(const Lexique& lexique, const Lemme& lemme) {
    const std::string_view m = lemme.morphologie;
    // Only the adjective branch uses these. An epicene flexion counts for both genders, so it
    // rules out both ADJM and ADJF.
    bool masculin = false, feminin = false;  // forms of each gender among the flexions
    for (const Flexion& f : lemme.flexions) {
        const std::string& a = lexique.morphologies[f.morphologie];
        masculin = masculin || AChamp(a, "is:mas") || AChamp(a, "is:epi");
        feminin = feminin || AChamp(a, "is:fem") || AChamp(a, "is:epi");
    }
    const bool pluriel = AChamp(m, "is:pl") && !AChamp(m, "is:sg");
    uint32_t natures = 0;
    if (AChamp(m, "po:nom")) {
        // The first tag that fits wins, so a noun entry tagged both is:mas and is:fem is taken as
        // masculine.
        if (AChamp(m, "is:mas")) natures |= Bit(pluriel ? kNMPl : kNM);
        else if (AChamp(m, "is:fem")) natures |= Bit(pluriel ? kNFPl : kNF);
        else if (AChamp(m, "is:epi")) natures |= Bit(kNMouF);
        else natures |= Bit(kN);
    }
    if (AChamp(m, "po:adj")) {
        if (AChamp(m, "is:mas") && !feminin) natures |= Bit(kAdjM);
        else if (AChamp(m, "is:fem") && !masculin) natures |= Bit(kAdjF);
        else natures |= Bit(kAdj);
    }
    if (EstVerbe(m)) natures |= Bit(kV);
    if (AChampDebutant(m, "po:loc.")) natures |= Bit(kLoc);
    for (const NatureChamp& n : kNaturesChamps)
        if (AChamp(m, n.champ)) natures |= Bit(n.code);
    return natures;
}

int32_t CodePluriel(std::string_view forme, const std::vector<std::string>& pluriels,
                    const std::vector<std::string>& feminins) {
    const std::string tete = Plie(forme);
    if (tete.empty()) return 0;
    bool s = false, x = false, aux = false;
    int irregulier = 0;
    size_t rang = std::size(kPluriels);
    for (const std::string& p : pluriels) {
        // Compared as spelt, before folding, and skipped at once so that a plain +s is not tried
        // against the irregular endings.
        if (p == std::string(forme) + "s") {
            s = true;
            continue;
        }
        if (p == std::string(forme) + "x") {
            x = true;
            continue;
        }
        const std::string autre = Plie(p);
        if (Suit(tete, autre, kAlAux)) {
            aux = true;
            continue;
        }
        // The bound `rang` lets a later plural replace the result only with an earlier row, so the
        // order of the plurals in the list does not matter.
        for (size_t i = 0; i < std::size(kPluriels) && i < rang; ++i) {
            if (Suit(tete, autre, kPluriels[i])) {
                rang = i;
                irregulier = kPluriels[i].code;
            }
        }
    }
    // Words in -AL depend on which plurals exist and on a feminine in +e. Final with finals,
    // finaux and finale gives 4; cheval with chevaux alone gives 7; banal with banals and banale
    // gives 3. Anything else goes on to the general rules.
    if (tete.size() >= 2 && tete.substr(tete.size() - 2) == "AL") {
        bool ale = false;
        for (const std::string& f : feminins) ale = ale || f == std::string(forme) + "e";
        if (aux && s) return ale ? 4 : 6;
        if (aux) return ale ? 5 : 7;
        if (s && ale) return 3;
    }
    // An irregular ending takes precedence over a plural in +x.
    if (irregulier != 0) return irregulier;
    if (x) return s ? kPlurielSX : kPlurielX;
    return 0;
}

int32_t CodeFeminin(std::string_view forme, const std::vector<std::string>& feminins,
                    const std::vector<std::string>& autresMasculins) {
    const std::string tete = Plie(forme);
    if (tete.empty()) return 0;
    bool regulier = false;
    std::vector<int> codes;
    size_t rang = std::size(kFeminins);
    for (const std::string& f : feminins) {
        if (f == std::string(forme) + "e") {
            regulier = true;
            continue;
        }
        const std::string autre = Plie(f);
        // A feminine contributes only its first matching row, while `rang` keeps the earliest row
        // over all feminines.
        for (size_t i = 0; i < std::size(kFeminins); ++i) {
            if (Suit(tete, autre, kFeminins[i])) {
                codes.push_back(kFeminins[i].code);
                rang = std::min(rang, i);
                break;
            }
        }
    }
    if (codes.empty()) return 0;
    // The pairs are tested before single codes, or one of the two feminines would be lost.
    // Chasseur with chasseuse (7) and chasseresse (10) gives 8.
    if (Contient(codes, 7) && Contient(codes, 10)) return kFemininEuseEresse;
    if (Contient(codes, 7) && Contient(codes, 11)) return kFemininEuseRice;
    if (Contient(codes, 19) && regulier) return kFemininNeNne;
    // Code 5 proves that the headword ends in EAU, so removing three letters is within bounds.
    // Beau with belle becomes 6 if bel is among the other masculines: B + EL.
    if (Contient(codes, 5)) {
        for (const std::string& m : autresMasculins)
            if (Plie(m) == tete.substr(0, tete.size() - 3) + "EL") return kFemininEauEl;
    }
    // `rang` is a row index, not a code; it is within the table because `codes` is not empty.
    return kFeminins[rang].code;
}

ormaquine::FicheDefinition FicheDuLemme(const Lexique& lexique, const Lemme& lemme, const TablesParVerbe* tables) {
    ormaquine::FicheDefinition fiche;
    const uint32_t natures = NaturesDuLemme(lexique, lemme);
    for (int code = 1; code <= ormaquine::kMaxCodeNature; ++code)
        if (natures & Bit(code)) fiche.MetNature(code);
    // `natures & (natures - 1)` clears the lowest set bit, so what remains is nonzero only with
    // two natures or more.
    if (natures == 0) fiche.MetMarquesNature(ormaquine::kNatureSansNatureDefinition);
    else if ((natures & (natures - 1)) != 0) fiche.MetMarquesNature(ormaquine::kNaturePlusieursNatures);

    const std::string_view m = lemme.morphologie;
    // A lemma with the verb nature stops here, even if it has others: it gets no plural, feminine
    // or invariable code.
    if (natures & Bit(kV)) {
        if (tables != nullptr) {
            auto it = tables->find(lemme.forme);
            if (it != tables->end() && it->second.premiere > 0) {
                fiche.MetTableaux(it->second.premiere, it->second.seconde);
                if (it->second.seconde > 0) fiche.MetMarquesVerbe(ormaquine::kVerbe2Tableaux);
            }
        }
        return fiche;
    }
    // The same forms as the definition line shows: feminine singular, plurals (masculine first).
    std::vector<std::string> feminins, plurielsMasculins, plurielsFeminins, masculins;
    for (const Flexion& f : lemme.flexions) {
        if (f.forme == lemme.forme) continue;
        const std::string& a = lexique.morphologies[f.morphologie];
        const bool fem = AChamp(a, "is:fem");
        // Plural is tested first, and a plural not tagged feminine, epicene ones included, goes
        // with the masculines.
        if (AChamp(a, "is:pl")) (fem ? plurielsFeminins : plurielsMasculins).push_back(f.forme);
        else if (fem && (AChamp(a, "is:sg") || AChamp(a, "is:inv"))) feminins.push_back(f.forme);
        else if (AChamp(a, "is:mas") && AChamp(a, "is:sg")) masculins.push_back(f.forme);
    }
    // A feminine headword's plurals carry its gender.
    const std::vector<std::string>& pluriels =
        plurielsMasculins.empty() && AChamp(m, "is:fem") ? plurielsFeminins : plurielsMasculins;
    fiche.MetPluriel(CodePluriel(lemme.forme, pluriels, feminins));
    fiche.MetFeminin(CodeFeminin(lemme.forme, feminins, masculins));
    if (AChamp(m, "is:inv") && plurielsMasculins.empty() && plurielsFeminins.empty())
        fiche.MetInvariable(ormaquine::kInvariableParNature);
    return fiche;
}

std::vector<ormaquine::FicheDefinition> FichesDefinitions(const Lexique& lexique, const DefinitionsConstruites& d,
                                                          const Thesaurus* thesaurus, const TablesParVerbe* tables) {
    // The keys are views into `d.textes`, which must not change while the map is in use. Numbers
    // start at 1, hence the - 1 when indexing the records.
    std::unordered_map<std::string_view, int32_t> numeroDuTexte;
    numeroDuTexte.reserve(d.textes.size());
    for (size_t i = 0; i < d.textes.size(); ++i) numeroDuTexte.emplace(d.textes[i], static_cast<int32_t>(i + 1));

    std::vector<ormaquine::FicheDefinition> fiches(d.textes.size());
    std::vector<bool> fait(d.textes.size(), false);
    // A lemma can be reached from several words; this avoids building its line again.
    std::vector<bool> lemmeVu(lexique.lemmes.size(), false);
    auto remplit = [&](const std::string& texte, const Lemme* lemme) {
        auto it = numeroDuTexte.find(texte);
        if (it == numeroDuTexte.end()) return;
        const size_t i = static_cast<size_t>(it->second - 1);
        // The first caller keeps the record; a later lemma with the same text changes nothing.
        if (fait[i]) return;
        fait[i] = true;
        if (lemme != nullptr) {
            fiches[i] = FicheDuLemme(lexique, *lemme, tables);
        } else {
            fiches[i].MetMarquesNature(ormaquine::kNatureSansNatureDefinition);
        }
    };
    // Words in word-number order, their readings in order: the order in which the lines were
    // numbered, so the first lemma of a shared line is the one that numbered it.
    for (const Mot& mot : lexique.mots) {
        if (mot.ajoute) remplit(LigneMotAjoute(mot), nullptr);
        for (const Lecture& l : mot.lectures) {
            if (lemmeVu[l.lemme]) continue;
            lemmeVu[l.lemme] = true;
            const Lemme& lemme = lexique.lemmes[l.lemme];
            remplit(LigneDuLemme(lexique, lemme, thesaurus, tables), &lemme);
        }
    }
    return fiches;
}

std::vector<uint8_t> DrapeauxEntrees(const Lexique& lexique) {
    std::vector<uint8_t> drapeaux(lexique.mots.size(), 0);
    std::string mot;
    for (const Lemme& l : lexique.lemmes) {
        if (!PlieCp1252(l.forme, mot)) continue;
        // The index is a pointer difference, so it relies on Cherche returning an element of
        // `lexique.mots`. Headwords that fold to the same word set the same flag.
        if (const Mot* m = lexique.Cherche(mot)) drapeaux[static_cast<size_t>(m - lexique.mots.data())] = 1;
    }
    return drapeaux;
}

}  // namespace donnees
