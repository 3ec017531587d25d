// The dictionary window's logic, without the window.
#include "outils/consultation.h"

#include "jeu_essai.h"

namespace {

using essais::W;
using essais_fenetres::JeuEssai;

class Consultation : public JeuEssai {
protected:
    std::vector<std::string> Completions(const std::string& prefixe, size_t maximum = 20) const {
        return consultation::Completions(graphe_.data(), index_, prefixe, maximum);
    }
    std::vector<int32_t> Textes(int32_t mot) const {
        std::vector<int32_t> t;
        for (const auto& l : consultation::DefinitionsDuMot(definitions::SourceDefinitions(), 0, mot, [](const char* m) {
                 return definitions::NumeroMot(m);
             }))
            t.push_back(l.texte);
        return t;
    }
};

TEST_F(Consultation, CompletionsDepuisLeGraphe) {
    struct Cas {
        std::string prefixe;
        size_t maximum;
        std::vector<std::string> attendus;
    } cas[] = {
        {"AL", 20, {"ALLER", "ALLEZ", "ALLONS"}},
        {"A", 20, {}},                                    // one letter starts at the pair A A: no such word here
        {"U", 20, {"UBAC", "UBIQUITE", "ULTRA", "UN"}},   // but one U starts at U B
        {"U", 2, {"UBAC", "UBIQUITE"}},                   // a page at most
        {"BOUTE", 20, {"BOUTE", "BOUTER"}},
        {"ALLONS", 20, {"ALLONS"}},
        {"Z", 20, {}},                                    // no word begins with Z A
        {"ZY", 20, {"ZYTHUM"}},
        {"LEZ", 20, {}},                                  // the walk runs to the end of the list
        {"QU", 20, {}},                                   // a pair that begins no word
        {"", 20, {}},
        {"al", 20, {}},
    };
    for (const Cas& c : cas) EXPECT_EQ(Completions(c.prefixe, c.maximum), c.attendus) << c.prefixe;
}

TEST_F(Consultation, DefinitionsEtRenvois) {
    struct Cas {
        const char* mot;
        std::vector<int32_t> textes;  // 0-based text numbers
    } cas[] = {
        {"ALLER", {11, 0}},   // its own two texts, no cross-reference
        {"ALLEZ", {1, 0}},    // the idiom of ALLER does not name it and is dropped
        {"ETE", {9, 10}},     // a cross-reference written with accents in lower case
        {"BOUT", {4}},
        {"SEMER", {}},        // a word without definitions
    };
    for (const Cas& c : cas) EXPECT_EQ(Textes(definitions::NumeroMot(c.mot)), c.textes) << c.mot;

    // A list kind without definitions shows nothing.
    EXPECT_TRUE(consultation::DefinitionsDuMot(definitions::SourceDefinitions(), 2, 0, [](const char*) { return 0; }).empty());
}

// B refers to C and C to B: each new line brings the other back (only the previous reference's
// texts are skipped), so the lines stop at five.
TEST_F(Consultation, RenvoisEnBoucleBornes) {
    const std::vector<std::string> textes = {"*A* >b.", "*B* >c.", "*C* >b."};
    const std::vector<definitions::NumerosMot> numeros = {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}};
    ASSERT_EQ(definitions::EcritFichiersDefinitions("Razuvir", textes, numeros, numeros,
                                                    definitions::SourceDefinitions().graine),
              definitions::CodeEcriture::Ok);
    int appels = 0;
    const auto lignes = consultation::DefinitionsDuMot(definitions::SourceDefinitions(), 0, 0, [&](const char* m) {
        ++appels;
        return m[0] - 'A';
    });
    EXPECT_EQ(lignes.size(), consultation::kMaxLignesMot);
    EXPECT_LT(appels, 10);
}

TEST_F(Consultation, PagesEtTailleDePage) {
    const definitions::SourceDefinitions source;
    EXPECT_EQ(consultation::NombreTextes(source), essais_fenetres::kNbTextes);
    const auto page = consultation::PageDeTextes(source, -3, 5, essais_fenetres::kNbTextes);
    ASSERT_EQ(page.size(), 5u);
    EXPECT_EQ(page.front().texte, 0);
    EXPECT_TRUE(page.front().verbe);
    EXPECT_FALSE(page[1].verbe);
    EXPECT_EQ(consultation::PageDeTextes(source, 68, 5, essais_fenetres::kNbTextes).size(), 2u) << "past the last text";
    EXPECT_EQ(consultation::NombreTextes(definitions::SourceDefinitions::DuDossierInstall("/absent")), 0);
    EXPECT_TRUE(consultation::PageDeTextes(definitions::SourceDefinitions::DuDossierInstall("/absent"), 0, 5, 70).empty());

    struct {
        int hauteur, taille;
    } tailles[] = {{550, 21}, {25 * 300, 200}, {10, 2}, {0, 2}};
    for (const auto& t : tailles) EXPECT_EQ(consultation::TaillePage(t.hauteur), t.taille) << t.hauteur;
}

TEST(BoutonsConjugaison, SuiventLaLigne) {
    struct Cas {
        std::string ligne;
        std::optional<std::string> legende1;
        bool actif1;
        std::string legende2;
        bool actif2;
        std::string verbe;
    } cas[] = {
        {W("*BOUT* n.m. Extrémité."), "Tableau de conjugaison", false, "Tableau de conjugaison", false, ""},
        {"*LEVER* v. Mettre plus haut. *10*", "&Tableau n° : 10", true, "Tableau de conjugaison", false, "LEVER"},
        {"*BOUTER* v. Chasser. *1234*", "&Tableau n° : 12", true, "T&ableau n° : 34", true, "BOUTER"},
        {"*FALLOIR* v. Manquer.", std::nullopt, false, "Tableau de conjugaison", false, "FALLOIR"},  // defective
    };
    for (const Cas& c : cas) {
        const auto b = consultation::BoutonsPourLigne(c.ligne);
        EXPECT_EQ(b.legende1, c.legende1) << c.ligne;
        EXPECT_EQ(b.actif1, c.actif1) << c.ligne;
        EXPECT_EQ(b.legende2, c.legende2) << c.ligne;
        EXPECT_EQ(b.actif2, c.actif2) << c.ligne;
        if (c.actif1 || !c.legende1) {
            EXPECT_EQ(b.verbe, c.verbe) << c.ligne;
        }
    }
}

}  // namespace
