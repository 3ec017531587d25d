// Runs over the default word list compared with a plain filter of the same words.
#include "tests/plateforme/donnees_installees.h"
#include "tests/ormaquine/evaluation/evaluation_essais.h"

#include <filesystem>
#include <functional>
#include <unordered_set>

namespace {

// The suite shares one loaded Recherche and a set of its words, both static so the list is read
// once. Each test hands Compare a query and a predicate meant to select the same words.
class ListeComplete : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string install = essais::DossierInstall();
        // Leaving early, here or on a failed load, keeps both pointers null, and SetUp relies on
        // that.
        if (install.empty() || !std::filesystem::exists(essais::CheminListeParDefaut())) return;
        recherche_ = new ormaquine::Recherche(install);
        if (recherche_->ChargeSourcesDefaut() != ormaquine::kRechercheFaite) {
            delete recherche_;
            recherche_ = nullptr;
            return;
        }
        const auto& mots = recherche_->DicoCourant()->Mots();
        liste_ = new std::unordered_set<std::string>(mots.begin(), mots.end());
    }
    static void TearDownTestSuite() {
        delete recherche_;
        delete liste_;
        recherche_ = nullptr;
        liste_ = nullptr;
    }
    void SetUp() override {
        // The test bodies dereference recherche_ and liste_ unchecked, so a missing list has to be
        // caught before they run.
        if (recherche_ == nullptr) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL ne donne pas la liste par défaut");
    }
    // The accepted words of a run, and those of the filter over the words of the list.
    void Compare(const std::string& requete, const std::function<bool(const std::string&)>& garde) {
        ormaquine::ReponsesMemoire rep;
        essais::SuiviEssai suivi;
        ASSERT_EQ(recherche_->ExecuteRequete(requete, rep, suivi), ormaquine::kRechercheFaite) << requete;
        const auto& mots = recherche_->DicoCourant()->Mots();
        std::vector<std::string> obtenus, attendus;
        // The accepted words are indices into Mots(). Comparing vectors makes order and duplicates
        // count: the run must give the words in list order, once per entry.
        for (int32_t i : recherche_->MotsAcceptes()) obtenus.push_back(mots[static_cast<size_t>(i)]);
        for (const std::string& w : mots)
            if (garde(w)) attendus.push_back(w);
        // Without this check, a query and a filter that both select nothing would agree and prove
        // nothing.
        EXPECT_FALSE(attendus.empty()) << requete;
        EXPECT_EQ(obtenus, attendus) << requete;
    }
    static bool Liste(const std::string& w) { return liste_->count(w) != 0; }
    // The length bounds expected when a query sets none; the predicates with their own length test
    // don't use it.
    static bool Defaut(const std::string& w) { return w.size() >= 2 && w.size() <= 15; }

    static ormaquine::Recherche* recherche_;
    static std::unordered_set<std::string>* liste_;
};
ormaquine::Recherche* ListeComplete::recherche_ = nullptr;
std::unordered_set<std::string>* ListeComplete::liste_ = nullptr;

TEST_F(ListeComplete, LesCriteresDuMotDonnentLesMotsDuFiltre) {
    Compare("SRC{LXD8;}\nMOT{LG 7;\nLO \"Z\";}",
            [](const std::string& w) { return w.size() == 7 && w.find('Z') != std::string::npos; });
    // The program's default query: 2 to 8 letters, a Q never followed by a U.
    Compare("SRC\n{\n   LXD8;\n}\nMOT\n{\n   LONGUEUR 2-8;\n   LETTRES OBLIGATOIRES \"Q\";\n"
            "   SQUELETTE \"-*QU*\";\n   REGROUPER;\n}\nTRI\n{\n   ENT ASC;\n}\nDST\n{\n"
            "  TITRE \"Mots avec Q sans U\";\n  COLONNES ENT MOT DEF;\n}\n",
            [](const std::string& w) {
                // A final Q is enough here: CINQ has a Q and no QU.
                return w.size() >= 2 && w.size() <= 8 && w.find('Q') != std::string::npos &&
                       w.find("QU") == std::string::npos;
            });
    Compare("SRC{LXD8;}\nMOT{SQ \"*Z\";}", [](const std::string& w) { return Defaut(w) && w.back() == 'Z'; });
    Compare("SRC{LXD8;}\nMOT{SQ \"W?*\";}", [](const std::string& w) { return Defaut(w) && w[0] == 'W'; });
    Compare("SRC{LXD8;}\nMOT{REGEX \".*Q[^U].*\";}", [](const std::string& w) {
        // The expression needs a letter after the Q, so QATAR passes and CINQ does not. Writing k
        // + 1 < size avoids the wraparound of size - 1 on an empty word.
        for (size_t k = 0; k + 1 < w.size(); ++k)
            if (w[k] == 'Q' && w[k + 1] != 'U') return Defaut(w);
        return false;
    });
    Compare("SRC{LXD8;}\nMOT{LP \"ENRAGES?\";}", [](const std::string& w) {
        std::string reste = "ENRAGES";
        int jokers = 1;
        // Each letter uses up one tile, overwritten with a dot, or else the single joker. SERRES
        // takes S, E and R, spends the joker on the second R, takes the second E, then fails on
        // the last S.
        for (char c : w) {
            const size_t p = reste.find(c);
            if (p != std::string::npos) reste[p] = '.';
            else if (jokers-- <= 0) return false;
        }
        return Defaut(w);
    });
}

TEST_F(ListeComplete, LesVariantesDonnentLesMotsDuFiltre) {
    // The length bounds apply to w only, not to the longer prefixed form.
    Compare("SRC{LXD8;}\nVAR{PREFIXE \"RE\";}", [](const std::string& w) { return Defaut(w) && Liste("RE" + w); });
    // One letter inserted anywhere gives a word: the words that lose one letter of another word.
    std::unordered_set<std::string> racines;
    // RUSE without its S gives RUE. Many of these strings are not words, which is harmless because
    // Compare only tests words of the list.
    for (const std::string& x : *liste_)
        for (size_t k = 0; k < x.size(); ++k) racines.insert(x.substr(0, k) + x.substr(k + 1));
    Compare("SRC{LXD8;}\nVAR{INSERER \"?\";}",
            [&](const std::string& w) { return Defaut(w) && racines.count(w) != 0; });
}

}  // namespace
