// The definition criteria and the rows grouped by definition.
#include "tests/ormaquine/evaluation/evaluation_essais.h"

namespace {

using essais::DefinitionEssai;
using essais::ListeFixture;
using essais::RechercheEssai;
using essais::W;
using ormaquine::FicheDefinition;

FicheDefinition Fiche(int nature, int32_t tableau1 = 0, int32_t tableau2 = 0, int rubrique = 0, uint8_t invariable = 0) {
    FicheDefinition f;
    if (nature != 0) f.MetNature(nature);
    f.MetTableaux(tableau1, tableau2);
    if (rubrique != 0) f.MetRubrique(rubrique);
    f.MetInvariable(invariable);
    return f;
}
constexpr int kV = 28, kNm = 17, kAdv = 9, kZool = 85;

class Definitions : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ListeFixture l;
        l.Mot("CHANTER", {{"*CHANTER* [Sate] emettre des sons", Fiche(kV, 3)},
                          {"*CHANTER* [Sate] le chat dort", Fiche(kNm)}});
        l.Mot("FAIRE", {{"*FAIRE* [fER] creer", Fiche(kV, 3)}, {"*FAIRE* [fER] agir", Fiche(kV, 5)}});
        l.Mot("DIRE", {{"*DIRE* [diR] parler", Fiche(kV, 5)}});
        l.Mot("BAL", {{"*BAL* [bal] chatte et chat", Fiche(kNm)}});
        l.Mot("CHAT", {{"*CHAT* [Sa] chat noir", Fiche(kNm, 0, 0, kZool)}, {"*CHAT* [Sa] petit felin", Fiche(kNm)}});
        l.Mot("MARE", {{"*MARE* [maR] noir chat", Fiche(kNm)}});
        l.Mot("ELEVE", {{W("*ÉLÈVE* [elEv] une élève"), Fiche(kNm)}});
        l.Mot("ICI", {{"*ICI* [isi] en ce lieu", Fiche(kAdv, 0, 0, 0, 0x18)}});
        l.Mot("LA", {{"*LA* [la] en ce lieu-la", Fiche(kAdv, 0, 0, 0, 0x08)}});
        l.Mot("NOTE", {{"*NOTE* [nOt] un son", Fiche(kNm)}});
        l.Partage("NOTE", 2, 13);  // slot 2 holds slot 0's definition again
        l.Partage("TON", 0, 13);   // and TON shares it
        l.Mots({"RIEN"});
        essai_ = new RechercheEssai(l);
    }
    static void TearDownTestSuite() {
        delete essai_;
        essai_ = nullptr;
    }
    static const ormaquine::LigneReponse& Ligne(const std::string& mot) {
        for (const auto& l : essai_->reponses.lignes)
            if (l.Ouvrant() == mot) return l;
        static ormaquine::LigneReponse aucune;
        ADD_FAILURE() << mot;
        return aucune;
    }
    static RechercheEssai* essai_;
};
RechercheEssai* Definitions::essai_ = nullptr;

TEST_F(Definitions, NaturesEtTableauGardentLesDefinitionsQuiSatisfont) {
    EXPECT_EQ(essai_->MotsTries("DEF{NATURES \"V\";\nTABLEAU 3;}"), (std::vector<std::string>{"CHANTER", "FAIRE"}));
    // Only the definitions that met every part stay with the word.
    EXPECT_EQ(Ligne("CHANTER").numeros, (ormaquine::NumerosDefinitions{1, 0, 0, 0}));
    EXPECT_EQ(Ligne("FAIRE").numeros, (ormaquine::NumerosDefinitions{3, 0, 0, 0}));
    EXPECT_TRUE(essai_->MotsTries("DEF{TABLEAU 7;}").empty());
    // Without a definition criterion every slot goes with the word.
    essai_->Lance("MOT{SQ \"FAIRE\";}");
    EXPECT_EQ(Ligne("FAIRE").numeros, (ormaquine::NumerosDefinitions{3, 4, 0, 0}));
}

TEST_F(Definitions, ContientSurMotEntierEtAccents) {
    struct Cas {
        std::string requete;
        bool motEntier, accents;
        std::vector<std::string> attendus;
    };
    const std::vector<Cas> cas = {
        // Only the first occurrence counts: BAL's first CHAT is inside CHATTE.
        {"DEF{CONTIENT \"chat\";}", true, true, {"CHANTER", "CHAT", "MARE"}},
        {"DEF{CONTIENT \"chat\";}", false, true, {"BAL", "CHANTER", "CHAT", "MARE"}},
        // Both blocks in one same definition.
        {"DEF{CONTIENT \"chat & noir\";}", true, true, {"CHAT", "MARE"}},
        {"DEF{CONTIENT \"chat & sons\";}", true, true, {}},
        {"DEF{CONTIENT \"chat felin\";}", true, true, {"CHANTER", "CHAT", "MARE"}},
        {W("DEF{CONTIENT \"élève\";}"), true, true, {"ELEVE"}},
        {W("DEF{CONTIENT \"ÉLÈVE\";}"), true, true, {}},
        {W("DEF{CONTIENT \"ÉLÈVE\";}"), true, false, {"ELEVE"}},
        {"DEF{CONTIENT \"eleve\";}", true, false, {"ELEVE"}},
        {"DEF{PHONETIQUE \"Sa\";}", true, true, {"CHANTER", "CHAT"}},
        {"DEF{CONTIENT \"chat\";\nPHONETIQUE \"ma\";}", true, true, {"MARE"}},
    };
    for (const Cas& c : cas) {
        ormaquine::OptionsRecherche o;
        o.motEntier = c.motEntier;
        o.accentsDefinitions = c.accents;
        EXPECT_EQ(essai_->MotsTries(c.requete, o), c.attendus) << c.requete << " " << c.motEntier << c.accents;
    }
    essai_->Lance("DEF{CONTIENT \"chat\";}");
    EXPECT_EQ(Ligne("CHANTER").numeros, (ormaquine::NumerosDefinitions{0, 2, 0, 0}));
}

TEST_F(Definitions, RubriquesPuisSansRubriqueEtPluriels) {
    essai_->Lance("DEF{RUBRIQUES \"zoologie\";\nSANS RUBRIQUE;}");
    // CHAT keeps its zoology definition only; the others keep those without rubric.
    EXPECT_EQ(Ligne("CHAT").numeros, (ormaquine::NumerosDefinitions{7, 0, 0, 0}));
    EXPECT_EQ(Ligne("FAIRE").numeros, (ormaquine::NumerosDefinitions{3, 4, 0, 0}));
    EXPECT_EQ(essai_->MotsTries("DEF{RUBRIQUES \"ZOOL\";}"), (std::vector<std::string>{"CHAT"}));
    // The plural class is a value, not a set of bits.
    EXPECT_EQ(essai_->MotsTries("DEF{INVARIABLE PAR NATURE;}"), (std::vector<std::string>{"LA"}));
    // A word without definitions fails every definition criterion.
    EXPECT_TRUE(essai_->MotsTries("MOT{SQ \"RIEN\";}\nDEF{SANS RUBRIQUE;}").empty());
}

TEST_F(Definitions, RegrouperUneLigneParDefinition) {
    essai_->Lance("MOT{SQ \"[NRT]*\";\nREGROUPER;}");
    ASSERT_EQ(essai_->reponses.lignes.size(), 1u);
    // NOTE brings definition 13 twice (slots 0 and 2), TON joins it; RIEN has none: no row.
    const auto& l = essai_->reponses.lignes[0];
    EXPECT_EQ(l.mot, "NOTE,NOTE,TON");
    EXPECT_EQ(l.Ouvrant(), "NOTE");
    EXPECT_EQ(l.slot, 0);
    EXPECT_EQ(essai_->R().DicoCourant()->NumerosDefinitionsReponses, (std::vector<int32_t>{13}));
    // A word with two definitions opens two rows.
    essai_->Lance("MOT{SQ \"FAIRE\";\nREGROUPER;}");
    ASSERT_EQ(essai_->reponses.lignes.size(), 2u);
    EXPECT_EQ(essai_->reponses.lignes[1].slot, 1);
    EXPECT_EQ(essai_->R().DicoCourant()->NumerosDefinitionsReponses, (std::vector<int32_t>{3, 4}));
    // Without REGROUPER: four numbers a row.
    essai_->Lance("MOT{SQ \"FAIRE\";}");
    EXPECT_EQ(essai_->R().DicoCourant()->NumerosDefinitionsReponses, (std::vector<int32_t>{3, 4, 0, 0}));
}

TEST_F(Definitions, TriParEntree) {
    // ENT: the entries of the row's definitions, accents and case folded.
    EXPECT_EQ(essai_->Mots("MOT{SQ \"[CEM]*\";}\nTRI{ENT DESC;}"), (std::vector<std::string>{"MARE", "ELEVE", "CHAT", "CHANTER"}));
}

}  // namespace
