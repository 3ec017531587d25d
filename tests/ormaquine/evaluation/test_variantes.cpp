// The variant criteria: the forms each kind builds, plain and pattern arguments, the sign, the
// related words of the rows, and the second pass, against a plain enumeration of the fixture.
#include "tests/ormaquine/evaluation/evaluation_essais.h"

#include <functional>
#include <regex>
#include <set>

namespace {

using essais::ListeFixture;
using essais::RechercheEssai;

const std::vector<std::string> kMots = {
    "AAAS", "ALE",   "ALLE",   "ARE",    "ARME",  "AS",     "ATON",  "BAL",    "BALS",   "CHAT",   "CHATN",
    "CHATO", "CHATON", "CON",  "DIRE",   "FAIRE", "LEON",   "LIRE",  "LMNO",   "LMNOXY", "LMNXYO", "LMXY",
    "LMXYO", "LXYMNO", "LXYO", "MARE",   "MARES", "MER",    "MIRE",  "MUER",   "NOEL",   "PAE",    "POAE",
    "PORTE", "REDIRE", "REFAIRE", "RUE", "RUES",  "RUSE",   "SEL",   "SOL",    "XY",     "XYLMNO", "XYNO"};

bool Liste(const std::string& w) { return std::find(kMots.begin(), kMots.end(), w) != kMots.end(); }

class Variantes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ListeFixture l;
        l.Mots(kMots);
        essai_ = new RechercheEssai(l);
    }
    static void TearDownTestSuite() {
        delete essai_;
        essai_ = nullptr;
    }
    static RechercheEssai* essai_;
};
RechercheEssai* Variantes::essai_ = nullptr;

// The form each plain argument builds from one word: the word is restricted with a skeleton and
// its related word read from the row.
TEST_F(Variantes, LesFormesDesArgumentsLitteraux) {
    struct Cas {
        const char* mot;
        const char* variante;
        const char* liee;  // "?" when the word gives no row
    };
    const std::vector<Cas> cas = {
        {"LMNO", "INSERER \"1,XY\"", "XYLMNO"},    {"LMNO", "INSERER \"2,XY\"", "LXYMNO"},
        {"LMNO", "INSERER \"4,XY\"", "LMNXYO"},    {"LMNO", "INSERER \"-1,XY\"", "LMNOXY"},
        {"LMNO", "INSERER \"-2,XY\"", "LMNXYO"},   {"LMNO", "INSERER \"-4,XY\"", "LXYMNO"},
        {"LMNO", "INSERER \"-5,XY\"", "XYLMNO"},   {"LMNO", "INSERER \"5,XY\"", "?"},
        {"LMNO", "INSERER \"-6,XY\"", "?"},        {"LMNO", "INSERER \"!-6,XY\"", "?"},
        {"LMNO", "REMPLACER \"2,XY\"", "XYNO"},    {"LMNO", "REMPLACER \"-2,XY\"", "LMXY"},
        {"LMNO", "REMPLACER \"4,XY\"", "XY"},      {"LMNO", "REMPLACER \"-4,XY\"", "XY"},
        {"LMNO", "REMPLACER \"2,2,XY\"", "LXYO"},  {"LMNO", "REMPLACER \"3,2,XY\"", "LMXY"},
        {"LMNO", "REMPLACER \"1,4,XY\"", "XY"},    {"LMNO", "REMPLACER \"-2,1,XY\"", "LMXYO"},
        {"LMNO", "REMPLACER \"-2,2,XY\"", "LMXY"}, {"LMNO", "REMPLACER \"-2,3,XY\"", "LMXY"},
        {"PORTE", "REMPLACER \"-3,2,A\"", "POAE"}, {"PORTE", "REMPLACER \"2,3,A\"", "PAE"},
        // A replacement that gives the word back fails, negated or not.
        {"LMNO", "REMPLACER \"2,LM\"", "?"},       {"LMNO", "REMPLACER \"!2,LM\"", "?"},
        {"CHATON", "SUPPRIMER \"2\"", "ATON"},     {"CHATON", "SUPPRIMER \"-1\"", "CHATO"},
        {"CHATON", "SUPPRIMER \"2,3\"", "CON"},    {"CHATON", "SUPPRIMER \"-2,1\"", "CHATN"},
        {"CHATON", "SUPPRIMER \"5,3\"", "CHAT"},   {"CHATON", "SUPPRIMER \"E\"", "?"},
        {"CHATON", "SUPPRIMER \"!E\"", "?"},       {"AAAS", "SUPPRIMER \"AA\"", "AS"},
        {"RUE", "INSERER \"S\"", "RUSE"},          {"RUE", "INSERER \"-1,S\"", "RUES"},
        {"RUE", "INSERER \"-2,S\"", "RUSE"},       {"RUE", "INSERER \"1,S\"", "?"},
        {"RUE", "INSERER \"!1,S\"", ""},           {"FAIRE", "PREFIXE \"RE\"", "REFAIRE"},
        {"FAIRE", "PREFIXE \"!RE\"", "?"},         {"LIRE", "PREFIXE \"!RE\"", ""},
        {"BAL", "SUFFIXE \"S\"", "BALS"},          {"MARE", "REMPLACER \"A,I\"", "MIRE"},
        {"MARE", "REMPLACER \"A,A\"", "?"},        {"MARE", "REMPLACER \"!A,A\"", ""},
        {"MARE", "REMPLACER \"O,I\"", "?"},        {"MARE", "REMPLACER \"!O,I\"", "?"},
        // A pattern CH1 with a plain CH2 is decided on the word: a vowel (group 0, quoted so that
        // it is no count) by O or U.
        {"SEL", "REMPLACER \"\"0\",O\"", "SOL"},     {"MER", "REMPLACER \"\"0\",U\"", "?"},
        {"MIRE", "REMPLACER \"[AEI],U\"", "?"},
        {"SEL", "REMPLACER \"[AEIO],O\"", "SOL"},  {"SOL", "REMPLACER \"[AEIO],E\"", "SEL"},
        // An empty text makes the word its own variant.
        {"BAL", "SUFFIXE \"\"", "BAL"},
    };
    for (const Cas& c : cas) {
        essai_->Lance(std::string("MOT{SQ \"") + c.mot + "\";}\nVAR{\n" + c.variante + ";\n}");
        EXPECT_EQ(essai_->Variantes(c.mot), c.liee) << c.mot << " " << c.variante << "\n" << essai_->Messages();
    }
    // The quoted group is read as CH1, a pattern, and not as a count of 0.
    essai_->Lance("VAR{\nREMPLACER \"\"0\",U\";\n}");
    EXPECT_EQ(essai_->R().Etat().VarianteForme[0], "CH1,CH2");
    EXPECT_TRUE(essai_->R().Etat().VarianteMotifCH1[0]);
    EXPECT_FALSE(essai_->R().Etat().VarianteMotif[0]);
}

// Plain enumerations of the related words.
using Relation = std::function<std::vector<std::string>(const std::string&)>;
std::vector<std::string> Listes(std::vector<std::string> v) {
    std::vector<std::string> r;
    for (auto& x : v)
        if (Liste(x) && std::find(r.begin(), r.end(), x) == r.end()) r.push_back(x);
    std::sort(r.begin(), r.end());
    return r;
}
const std::string kLettres = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
std::vector<std::string> Insertions(const std::string& w) {
    std::vector<std::string> v;
    for (size_t k = 0; k <= w.size(); ++k)
        for (char c : kLettres) v.push_back(w.substr(0, k) + c + w.substr(k));
    return Listes(v);
}
std::vector<std::string> Suppressions(const std::string& w) {
    std::vector<std::string> v;
    for (size_t k = 0; k < w.size(); ++k) v.push_back(w.substr(0, k) + w.substr(k + 1));
    return Listes(v);
}
std::vector<std::string> RemplacementsDeE(const std::string& w, const std::string& par) {
    std::vector<std::string> v;
    for (size_t k = 0; k < w.size(); ++k)
        if (w[k] == 'E')
            for (char c : par)
                if (c != 'E') v.push_back(w.substr(0, k) + c + w.substr(k + 1));
    return Listes(v);
}
// The first listed word, in list order, whose letters differ from w's only at position k.
std::vector<std::string> PremierRemplacement(const std::string& w, size_t k) {
    if (k >= w.size()) return {};
    for (const std::string& x : kMots)
        if (x.size() == w.size() && x != w && x.substr(0, k) == w.substr(0, k) && x.substr(k + 1) == w.substr(k + 1))
            return {x};
    return {};
}

// Pattern arguments against the enumeration: the accepted words and their related words.
TEST_F(Variantes, LesArgumentsEnMotifDonnentLesMotsDeLEnumeration) {
    struct Cas {
        const char* variante;
        Relation relation;
        bool positive;
        std::function<bool(const std::string&)> applicable = [](auto&) { return true; };
    };
    const std::vector<Cas> cas = {
        {"INSERER \"?\"", Insertions, true},
        {"INSERER \"!?\"", Insertions, false},
        {"SUPPRIMER \"?\"", Suppressions, true},
        {"SUPPRIMER \"!?\"", Suppressions, false},
        {"PREFIXE \"??\"", [](auto& w) {
             std::vector<std::string> v;
             for (char a : kLettres)
                 for (char b : kLettres) v.push_back(std::string{a, b} + w);
             return Listes(v);
         }, true},
        {"SUFFIXE \"[SY]\"", [](auto& w) { return Listes({w + "S", w + "Y"}); }, true},
        {"REMPLACER \"E,?\"", [](auto& w) { return RemplacementsDeE(w, kLettres); }, true,
         [](auto& w) { return w.find('E') != std::string::npos; }},
        // Negated, on a word without E: the variant cannot apply and the word fails.
        {"REMPLACER \"!E,[AIOU]\"", [](auto& w) { return RemplacementsDeE(w, "AIOU"); }, false,
         [](auto& w) { return w.find('E') != std::string::npos; }},
        {"REMPLACER \"-1,?\"", [](auto& w) { return PremierRemplacement(w, w.size() - 1); }, true},
        {"REMPLACER \"2,1,?\"", [](auto& w) { return PremierRemplacement(w, 1); }, true},
        {"REMPLACER \"-2,1,?\"", [](auto& w) { return PremierRemplacement(w, w.size() - 2); }, true},
    };
    for (const Cas& c : cas) {
        essai_->Lance(std::string("VAR{\n") + c.variante + ";\n}");
        EXPECT_EQ(essai_->R().NbPasses(), 2) << c.variante;
        std::map<std::string, std::string> obtenus, attendus;
        for (const auto& l : essai_->reponses.lignes) obtenus[l.mot] = essai_->Variantes(l.mot);
        for (const std::string& w : kMots) {
            if (w.size() < 2 || !c.applicable(w)) continue;
            const std::vector<std::string> liees = c.relation(w);
            if (liees.empty() == c.positive) continue;
            std::string t;
            for (const std::string& x : c.positive ? liees : std::vector<std::string>{}) t += (t.empty() ? "" : ",") + x;
            attendus[w] = t;
        }
        EXPECT_EQ(obtenus, attendus) << c.variante;
    }
}

// REMPLACER with a pattern replacement, positive and negated, against a plain enumeration: the
// runs of the word that the argument names (its "holes"), and for each the listed words other than
// the word that fill it with a text the pattern matches wholly. A word's own pieces never count: a
// negated slot keeps the words that have holes and no such variant.
struct Trou {
    std::string avant, apres;
};
using Trous = std::function<std::vector<Trou>(const std::string&)>;
bool VariantePar(const std::string& w, const std::vector<Trou>& trous, const std::string& motif) {
    const std::regex r(motif);
    for (const std::string& x : kMots)
        for (const Trou& t : trous)
            if (x != w && x.size() > t.avant.size() + t.apres.size() && x.starts_with(t.avant) && x.ends_with(t.apres) &&
                std::regex_match(x.substr(t.avant.size(), x.size() - t.avant.size() - t.apres.size()), r))
                return true;
    return false;
}
// "CH1,CH2": every piece of the word that CH1 (here an expression) matches wholly.
Trous PiecesDe(const std::string& ch1) {
    return [ch1](const std::string& w) {
        const std::regex r(ch1);
        std::vector<Trou> t;
        for (size_t b = 0; b < w.size(); ++b)
            for (size_t m = 1; b + m <= w.size(); ++m)
                if (std::regex_match(w.substr(b, m), r)) t.push_back({w.substr(0, b), w.substr(b + m)});
        return t;
    };
}
// "N,CH" (the word's length at least |N|, shorter ones kept away by the length criterion).
Trous Bout(int n) {
    return [n](const std::string& w) -> std::vector<Trou> {
        const size_t k = static_cast<size_t>(std::abs(n));
        if (w.size() < k) return {};
        return {n > 0 ? Trou{"", w.substr(k)} : Trou{w.substr(0, w.size() - k), ""}};
    };
}
// "POS,LG,CH".
Trous Position(int pos, int lg) {
    return [pos, lg](const std::string& w) -> std::vector<Trou> {
        const int l = static_cast<int>(w.size());
        if (pos > 0) {
            if (l < pos + lg - 1) return {};
            return {Trou{w.substr(0, static_cast<size_t>(pos - 1)), w.substr(static_cast<size_t>(pos - 1 + lg))}};
        }
        if (l < -pos) return {};
        const size_t debut = static_cast<size_t>(l + pos);
        return {Trou{w.substr(0, debut), w.substr(debut + static_cast<size_t>(std::min(lg, -pos)))}};
    };
}

TEST_F(Variantes, RemplacerParUnMotifPositifOuNieSelonLEnumeration) {
    struct Cas {
        const char* argument;  // without its sign
        Trous trous;
        const char* motif;  // CH or CH2 as an expression
    };
    const std::vector<Cas> cas = {
        {"?,?", PiecesDe("[A-Z]"), "[A-Z]"},       {"E,?", PiecesDe("E"), "[A-Z]"},
        {"E,[AIOU]", PiecesDe("E"), "[AIOU]"},      {"[AEIO],??", PiecesDe("[AEIO]"), "[A-Z]{2}"},
        {"1,?", Bout(1), "[A-Z]"},                  {"-1,?", Bout(-1), "[A-Z]"},
        {"2,??", Bout(2), "[A-Z]{2}"},              {"-2,[AEIOU]", Bout(-2), "[AEIOU]"},
        {"2,1,?", Position(2, 1), "[A-Z]"},         {"-2,1,?", Position(-2, 1), "[A-Z]"},
        {"2,2,??", Position(2, 2), "[A-Z]{2}"},     {"-2,3,?", Position(-2, 3), "[A-Z]"},
    };
    for (const Cas& c : cas)
        for (const bool positive : {true, false}) {
            const std::string argument = (positive ? "" : "!") + std::string(c.argument);
            std::vector<std::string> attendus;
            for (const std::string& w : kMots) {
                const std::vector<Trou> trous = c.trous(w);
                if (!trous.empty() && VariantePar(w, trous, c.motif) == positive) attendus.push_back(w);
            }
            EXPECT_EQ(essai_->MotsTries("VAR{REMPLACER \"" + argument + "\";}"), attendus) << argument;
        }
}

// The word alone in its family: its own keys do not make it fail a negated slot.
TEST(VariantesRemplacer, UnMotSansVoisinTientLaVarianteNiee) {
    ListeFixture l;
    l.Mots({"ZONA", "ZONE", "ZOOM", "ZOOS", "ZOZO", "ZOUK", "ZOUC"});
    RechercheEssai essai(l);
    EXPECT_EQ(essai.MotsTries("MOT{LONGUEUR 4; SQ \"ZO*\";}\nVAR{REMPLACER \"!?,?\";}"), (std::vector<std::string>{"ZOZO"}));
    EXPECT_EQ(essai.MotsTries("MOT{LONGUEUR 4; SQ \"ZO*\";}\nVAR{REMPLACER \"?,?\";}"),
              (std::vector<std::string>{"ZONA", "ZONE", "ZOOM", "ZOOS", "ZOUC", "ZOUK"}));
}

TEST_F(Variantes, UneVarianteEnMotifVoitToutLaListeMaisLesCriteresSeulementLaPlageDuSquelette) {
    // MARES lies outside the skeleton's stretch and is still found as the variant of MARE.
    EXPECT_EQ(essai_->Mots("MOT{SQ \"MA*\";\nLG 4;}\nVAR{SUFFIXE \"?\";}"), (std::vector<std::string>{"MARE"}));
    EXPECT_EQ(essai_->Variantes("MARE"), "MARES");
    // A literal variant keeps the narrowed loop: one pass.
    essai_->Lance("MOT{SQ \"MA*\";}\nVAR{SUFFIXE \"S\";}");
    EXPECT_EQ(essai_->R().NbPasses(), 1);
    EXPECT_EQ(ormaquine::TexteReponsesRecherche(essai_->R()), "1 réponse trouvée");
}

TEST_F(Variantes, LeLienAnacycliqueNeCompteJamaisPourUneVarianteDeLaRequete) {
    // LEON and NOEL are each other's reverse; removing one letter gives no word for either. With
    // ANACYCLIQUE, the negated pattern variant 1 must still keep them.
    EXPECT_EQ(essai_->MotsTries("VAR{\nANACYCLIQUE;\nSUPPRIMER \"!?\";\n}"), (std::vector<std::string>{"LEON", "NOEL"}));
    EXPECT_EQ(essai_->Variantes("LEON"), "NOEL");
    EXPECT_TRUE(essai_->MotsTries("VAR{\nANACYCLIQUE;\nSUPPRIMER \"?\";\n}").empty());
}

TEST_F(Variantes, PlusieursVariantesEtLeursLiens) {
    // Both hold: the related words of both variants in the row.
    EXPECT_EQ(essai_->Mots("MOT{SQ \"DIRE\";}\nVAR{\nPREFIXE \"RE\";\nREMPLACER \"D,L\";\n}"),
              (std::vector<std::string>{"DIRE"}));
    EXPECT_EQ(essai_->Variantes("DIRE"), "LIRE,REDIRE");
    EXPECT_EQ(essai_->reponses.lignes[0].nbVariantes, 2);
    // A literal variant with a REMPLACER pattern variant.
    EXPECT_EQ(essai_->MotsTries("VAR{\nSUFFIXE \"S\";\nREMPLACER \"-1,?\";\n}"), (std::vector<std::string>{}));
    EXPECT_EQ(essai_->MotsTries("VAR{\nPREFIXE \"RE\";\nREMPLACER \"1,?\";\n}"), (std::vector<std::string>{"DIRE"}));
    // The shortest words a count allows: SUPPRIMER 2 keeps lengths 4 to 15.
    for (const std::string& w : essai_->Mots("VAR{SUPPRIMER \"!2\";}")) EXPECT_GE(w.size(), 4u) << w;
}

}  // namespace
