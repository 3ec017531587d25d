#include <gtest/gtest.h>

#include "donnees/sortie_tirages.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "pelorn/entrainement/preparation_tirages.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"

using Lignes = std::vector<std::string>;

namespace {

Lignes Lit(const essais_pelorn::InstallFixture& f, uint8_t base, bool lxd8, uint8_t selection, int lg) {
    Lignes l;
    EXPECT_TRUE(pelorn::LitListe(f / pelorn::NomFichierPrepare(base, lxd8, selection, lg), l))
        << pelorn::NomFichierPrepare(base, lxd8, selection, lg);
    return l;
}

}  // namespace

TEST(SortieTirages, SelectionsDuPetitLexique) {
    // AI AIDER AIMEE AIMER AIMERA AIMERS AMIE ARMEE MAIRE MAIRES MARIE MARIEES MARIER MARIES MI MIRE
    // RAME RAMIE RAMIES RE REMARIE REMARIER RIME; new word: RAMIE.
    essais_pelorn::InstallFixture f;
    donnees::RapportTirages r;
    std::string erreur;
    ASSERT_TRUE(donnees::EcritDonneesPelorn(f.Dossier(), false, r, erreur)) << erreur;
    EXPECT_EQ(r.nbFichiers, 2u * 9u * 14u);
    EXPECT_EQ(Lit(f, 0, false, 0, 5), (Lignes{"ADEIR,1", "AEEIM,1", "AEEMR,1", "AEIMR,4"}));
    EXPECT_EQ(Lit(f, 0, false, 0, 2), (Lignes{"AI,1", "ER,1", "IM,1"}));
    // One joker, one word in all.
    const Lignes jokers = Lit(f, 0, false, 1, 5);
    EXPECT_NE(std::find(jokers.begin(), jokers.end(), "?ADER,1"), jokers.end());
    EXPECT_EQ(std::find(jokers.begin(), jokers.end(), "?AEMR,1"), jokers.end()) << "AEMR+? makes five words";
    // Word plus joker: the four letters must be a word (AEMR is RAME, AEIM is AMIE, EIMR is MIRE/RIME).
    const Lignes motPlus = Lit(f, 0, false, 2, 5);
    for (const std::string& l : motPlus) EXPECT_TRUE(l == "?AEIM,1" || l == "?EIMR,1" || l == "?AEMR,1") << l;
    // Solitaire: one word, no word one letter longer holds it: AIDER (no 6-letter word with ADEIR).
    const Lignes solitaires = Lit(f, 0, false, 4, 5);
    EXPECT_NE(std::find(solitaires.begin(), solitaires.end(), "ADEIR,1"), solitaires.end());
    EXPECT_EQ(std::find(solitaires.begin(), solitaires.end(), "AEIMR,4"), solitaires.end()) << "four words";
    // Indecomposable: AIDER (no 4-letter word under it); AIMER is AMIE + R.
    const Lignes indec = Lit(f, 0, false, 5, 5);
    EXPECT_NE(std::find(indec.begin(), indec.end(), "ADEIR,1"), indec.end());
    EXPECT_EQ(std::find(indec.begin(), indec.end(), "AEIMR,4"), indec.end());
    EXPECT_EQ(Lit(f, 0, true, 0, 5), Lignes{"AEIMR,4"}) << "the new word RAMIE with its anagram count";
    // The list without conjugated forms has no AIMERA nor AIMERS.
    EXPECT_EQ(Lit(f, 1, false, 0, 6), (Lignes{"AEIMRR,1", "AEIMRS,3"}));
    // Default block and empty draw lists; a second run does nothing.
    EXPECT_EQ(essais::LitFichier(f / "Param\xC3\xA8tres/Standard.Trivo").size(), pelorn::kTailleBloc);
    EXPECT_TRUE(std::filesystem::exists(f / pelorn::kFichierTravail));
    donnees::RapportTirages r2;
    ASSERT_TRUE(donnees::EcritDonneesPelorn(f.Dossier(), false, r2, erreur));
    EXPECT_TRUE(r2.dejaAJour);
}

TEST(SortieTirages, VoyellesEtConsonnes) {
    const struct {
        const char* tirage;
        bool voyelles, consonnes;
    } cas[] = {{"AEIRS", true, false}, {"AEIRST", false, false}, {"ABCDEFG", false, true},
               {"ABCDEF", false, false}, {"BCDFGHY", false, true}, {"AEIOUY", true, false}};
    for (const auto& c : cas) {
        EXPECT_EQ(donnees::RicheEnVoyelles(c.tirage), c.voyelles) << c.tirage;
        EXPECT_EQ(donnees::RicheEnConsonnes(c.tirage), c.consonnes) << c.tirage;
    }
}
