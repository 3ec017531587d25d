// Sanity of the default data that the data builder wrote into the install folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "donnees/empreinte.h"
#include "donnees/selection.h"
#include "donnees/sorties.h"
#include "outils/conjugaison.h"
#include "outils/definitions.h"
#include "outils/graphe.h"
#include "ormaquine/listes/fiches.h"
#include "plateforme/fichiers.h"
#include "tests/plateforme/donnees_installees.h"

namespace {

using namespace donnees;

// The data files of the install folder are read with the programs' own readers and checked for
// plausible sizes, known words and agreement with one another. The link between them is the word's
// rank: the word at place n of a sorted list owns record n of that list's accent and definition
// files, so each case loads a list before it looks anything up. The last case follows a verb from
// its rank to its definition lines, then to its conjugation table. The fixture first makes sure
// that the folder is known and that the files are there.
class DonneesInstallees : public ::testing::Test {
protected:
    void SetUp() override {
        const char* install = std::getenv("KB_REP_INSTALL");
        // An empty variable counts as an undefined one.
        if (!install || !*install) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini");
        dossier_ = std::string(install) + "/Razuvir";
        // The names come from the builder's own table of outputs, so an output added there is also
        // required here. One absent file is enough to give up.
        for (const Sortie& s : Sorties()) {
            for (const std::string& f : s.fichiers) {
                if (!std::filesystem::exists(dossier_ + "/" + f)) KB_SANS_DONNEES_INSTALLEES("fichier absent : " << f);
            }
        }
    }

    // Words come out in the order of the graph walk, and the rank lookups rely on that order being
    // alphabetical. The node count is the byte size divided by the size of a node. A read error is
    // recorded without stopping the caller, which then receives an empty list.
    std::vector<std::string> Liste(const char* fichier, brouillage::SchemaListe schema, size_t* noeuds = nullptr) {
        std::vector<uint8_t> g;
        EXPECT_EQ(graphe::LitFichierGraphe(dossier_ + "/" + fichier, schema, g), graphe::CodeGraphe::Ok) << fichier;
        if (noeuds) *noeuds = g.size() / graphe::kTailleNoeud;
        std::vector<std::string> mots;
        if (g.empty()) return mots;
        graphe::ParcoursGraphe p(g.data(), g.size() / graphe::kTailleNoeud);
        while (p.MotSuivant()) mots.emplace_back(p.Chemin());
        return mots;
    }

    // Binary search is only valid on a sorted list, which the word-list case checks before it
    // calls this.
    static bool Contient(const std::vector<std::string>& mots, const std::string& m) {
        return std::binary_search(mots.begin(), mots.end(), m);
    }

    std::string dossier_;
};

TEST_F(DonneesInstallees, ListesDeMots) {
    size_t noeuds = 0;
    const auto complet = Liste(kFichierListeComplete, brouillage::SchemaListe::Editions7et8, &noeuds);
    const auto sans = Liste(kFichierListeSansConjugaison, brouillage::SchemaListe::Editions7et8);
    // The bounds leave room for changes in the dictionary, but losing or gaining a whole family of
    // forms would cross them.
    EXPECT_GT(complet.size(), 390000u);
    EXPECT_LT(complet.size(), 420000u);
    EXPECT_GT(sans.size(), 125000u);
    EXPECT_LT(sans.size(), 150000u);
    EXPECT_LE(noeuds, graphe::kMaxNoeuds);
    for (const auto* liste : {&complet, &sans}) {
        EXPECT_TRUE(std::is_sorted(liste->begin(), liste->end()));
        for (const std::string& m : *liste) {
            // ASSERT stops at the first word of a wrong length, where EXPECT could report hundreds
            // of thousands.
            ASSERT_GE(m.size(), kLongueurMinMot) << m;
            ASSERT_LE(m.size(), kLongueurMaxMot) << m;
        }
        for (const std::string& m : kMotsDeuxLettresJeunes) EXPECT_TRUE(Contient(*liste, m)) << m;
        // Symbols and abbreviations must stay out, and so must a plural built on one, such as PTS.
        for (const char* m : {"CD", "KM", "PH", "KG", "AE", "OE", "AV", "ED", "PTS", "AVR", "JANV"}) EXPECT_FALSE(Contient(*liste, m)) << m;
        for (const char* m : {"AIMER", "COEUR", "ETE", "ZYGOMATIQUE", "CHEVAUX"}) EXPECT_TRUE(Contient(*liste, m)) << m;
    }
    EXPECT_TRUE(Contient(complet, "AIMERAIENT"));
    EXPECT_FALSE(Contient(sans, "AIMERAIENT"));
    EXPECT_FALSE(Contient(sans, "AIMONS"));
    // The short list must be a subset of the full one, since each of its words also has a number
    // there.
    for (const std::string& m : sans) ASSERT_TRUE(Contient(complet, m)) << m;

    // This graph is read with no scrambling scheme. Even without words it keeps one node per first
    // letter, so the file is not empty.
    const auto nouveaux = Liste(kFichierGrapheNouveaux, brouillage::SchemaListe::Aucun, &noeuds);
    EXPECT_TRUE(nouveaux.empty());
    EXPECT_EQ(noeuds, static_cast<size_t>(graphe::kNbLettres));
}

TEST_F(DonneesInstallees, FichiersParNumeroDeMot) {
    const auto complet = Liste(kFichierListeComplete, brouillage::SchemaListe::Editions7et8);
    const auto sans = Liste(kFichierListeSansConjugaison, brouillage::SchemaListe::Editions7et8);
    auto taille = [&](const char* f) { return std::filesystem::file_size(dossier_ + "/" + f); };
    // Exact sizes prove that there is neither a header nor a gap: record n starts at byte 10 * n
    // for accents and 16 * n for definition numbers.
    EXPECT_EQ(taille(kFichierAccentsComplet), 10 * complet.size());
    EXPECT_EQ(taille(kFichierAccentsSansConjugaison), 10 * sans.size());
    EXPECT_EQ(taille(definitions::kFichierNumerosComplet), 16 * complet.size());
    EXPECT_EQ(taille(definitions::kFichierNumerosSansConjugaisons), 16 * sans.size());

    auto accents = plateforme::LitFichier(dossier_ + "/" + kFichierAccentsComplet);
    ASSERT_TRUE(accents);
    // The word must be in the list, because lower_bound would otherwise give the rank of its
    // neighbour. Rank 3, for example, reads bytes 30 to 39.
    auto accentue = [&](const std::string& mot) {
        size_t n = static_cast<size_t>(std::lower_bound(complet.begin(), complet.end(), mot) - complet.begin());
        ormaquine::AccentsMot a;
        std::copy_n(accents->begin() + static_cast<long>(10 * n), 10, a.octets.begin());
        return ormaquine::MotAccentue(mot, a);
    };
    // Accents can shorten a word: the letters O and E merge into the single byte 8C, so five
    // letters become four.
    EXPECT_EQ(accentue("COEUR"), "C\x8CUR");
    EXPECT_EQ(accentue("ELEVE"), "\xC9L\xC8VE");
    EXPECT_EQ(accentue("CHAT"), "CHAT");

    // AIMER's definition is a verb line with its tables, in both lists.
    definitions::SourceDefinitions source = definitions::SourceDefinitions::DuDossierInstall(std::getenv("KB_REP_INSTALL"));
    for (int type : {0, 1}) {
        const auto& liste = type == 0 ? complet : sans;
        // AIMER has a different rank in each list, so it is looked up again for each type.
        auto n = static_cast<int32_t>(std::lower_bound(liste.begin(), liste.end(), "AIMER") - liste.begin());
        std::vector<definitions::LigneDefinition> lignes;
        ASSERT_EQ(definitions::LitDefinitionsMot(source, type, n, lignes), definitions::CodeDefinitions::Ok);
        ASSERT_FALSE(lignes.empty());
        const std::string& ligne = lignes.back().texte;
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        EXPECT_EQ(ligne.rfind("*AIMER* v.", 0), 0u) << ligne;
        EXPECT_TRUE(definitions::EstLigneVerbe(ligne.c_str())) << ligne;
        int32_t premier = 0, second = 0;
        definitions::NumerosTablesConjugaison(ligne.c_str(), premier, second);
        EXPECT_GT(premier, 0) << ligne;
    }
    EXPECT_TRUE(std::filesystem::exists(dossier_ + "/" + kFichierEmpreinte));
}

// A verb whose participle never agrees says so in its line, so that its conjugation table shows
// the participle without a feminine; one whose participle agrees keeps it.
TEST_F(DonneesInstallees, ParticipesInvariablesDansLaFenetreDeConjugaison) {
    const auto complet = Liste(kFichierListeComplete, brouillage::SchemaListe::Editions7et8);
    const std::string install = std::getenv("KB_REP_INSTALL");
    const definitions::SourceDefinitions source = definitions::SourceDefinitions::DuDossierInstall(install);
    // Also serves as the callback through which the conjugation code fetches a verb's lines. The
    // equality test after lower_bound matters: an absent word gives no lines instead of those of
    // the next word.
    auto lignesDe = [&](std::string_view mot) {
        std::vector<std::string> textes;
        const auto it = std::lower_bound(complet.begin(), complet.end(), std::string(mot));
        if (it == complet.end() || *it != mot) return textes;
        std::vector<definitions::LigneDefinition> lues;
        EXPECT_EQ(definitions::LitDefinitionsMot(source, 0, static_cast<int32_t>(it - complet.begin()), lues),
                  definitions::CodeDefinitions::Ok);
        for (const auto& l : lues) textes.push_back(l.texte);
        return textes;
    };
    const struct {
        const char* verbe;
        bool variable;
    } cas[] = {{"SOURIRE", false}, {"COMPLAIRE", false}, {"DEPLAIRE", false}, {"RIRE", false},
               {"AIMER", true},    {"FINIR", true},      {"PRENDRE", true}};
    for (const auto& c : cas) {
        const std::vector<std::string> lignes = lignesDe(c.verbe);
        ASSERT_FALSE(lignes.empty()) << c.verbe;
        EXPECT_EQ(conjugaison::ParticipeVariable(lignes), c.variable) << c.verbe << " : " << lignes[0];
        // The table opened for the verb, as the dictionary window opens it.
        int32_t premier = 0, second = 0;
        // A word may have several lines; the first one that names a table decides, and later ones
        // are not parsed.
        for (const std::string& l : lignes)
            if (premier == 0) definitions::NumerosTablesConjugaison(l.c_str(), premier, second);
        ASSERT_GT(premier, 0) << c.verbe;
        conjugaison::EtatConjugaison etat;
        // The index returned here, not the table number read from the line, is what PrepareTableau
        // expects.
        const int32_t t = conjugaison::PrepareConjugue(etat, c.verbe, premier, false, lignesDe);
        const conjugaison::AffichageTableau a = conjugaison::PrepareTableau(etat, install, t, false, false, false, 0);
        ASSERT_TRUE(a.vue) << c.verbe;
        const std::string& participe = a.vue->temps[10][0].premier;
        // An invariable participle may contain no comma at all. For one that agrees, the first
        // comma has to be the one that opens the feminine ending ", e", so both searches must give
        // the same position.
        EXPECT_EQ(participe.find(','), c.variable ? participe.find(", e") : std::string::npos) << c.verbe << " : " << participe;
    }
}

}  // namespace
