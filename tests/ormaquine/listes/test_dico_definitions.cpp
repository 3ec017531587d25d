// Definition lookup: a definition unscrambled and split into entry, phonetic part and definition;
// accent folding; the record formats of the side files.
#include <gtest/gtest.h>

#include "ormaquine/listes/dico.h"
#include "tests/ormaquine/listes/dico_essais.h"

namespace {

using essais::W;
using ormaquine::Dico;

struct Decoupe {
    std::string texte;
    std::string entree;
    std::string phonetique;
    std::string definition;
};

const std::vector<Decoupe>& CasDeDecoupe() {
    static const std::vector<Decoupe> cas = {
        {"*ABACA* [abaka] n.m. Bananier.", "ABACA", "[abaka]", "n.m. Bananier."},
        {"*MOT* n.m. Sans phonétique.", "MOT", "", "n.m. Sans phonétique."},
        {"Ni étoile ni crochet.", "", "", "Ni étoile ni crochet."},
        {"Sans étoile [fonetik] mais crochets.", "", "[fonetik]", "Sans étoile mais crochets."},
        {"*AIMER* [eme] v. *1* Chérir.", "AIMER", "[eme]", "v. *1* Chérir."},
        {W("*ÉTÉ* [ete] n.m. Saison chaude."), W("ÉTÉ"), "[ete]", "n.m. Saison chaude."},
        // A '(' in the brackets: the phonetic part stops before it and the rest stays in the text.
        {"*OS* [os (pl. o)] n.m. Squelette.", "OS", "[os ", "(pl. o)] n.m. Squelette."},
        // A star ending the text ends the walk.
        {"*SEUL*", "SEUL", "", ""},
        // The last ']' closes the phonetic part.
        {"*A* [a] b] fin", "A", "[a] b]", "fin"},
        // A ']' before the '[' is no phonetic part.
        {"*B* x] y [z", "B", "", "x] y [z"},
        // The character after the bracket is dropped even at the end of the text.
        {"*C* [se]", "C", "[se]", ""},
        // A phonetic part is cut to 39 characters.
        {"*D* [" + std::string(50, 'x') + "] d.", "D", "[" + std::string(38, 'x'), "d."},
    };
    return cas;
}

class DicoDefinitions : public ::testing::Test {
protected:
    void SetUp() override {
        essais::ListeEssai l;
        l.nom = "LXD8";
        l.mots = {"MOT"};
        for (const Decoupe& c : CasDeDecoupe()) l.definitions.push_back(c.texte);
        l.numeros = {{1, 2, 3, 4}};
        ASSERT_NO_FATAL_FAILURE(essais::EcritListe(dossier_.Chemin(), l));
        ASSERT_EQ(dico_.AjouteListe("LXD8", ""), 0);
        ASSERT_EQ(dico_.ChargeListes(), 0) << dico_.MessageErreur();
    }

    void ExpectVide() {
        EXPECT_EQ(dico_.Entree(), "");
        EXPECT_EQ(dico_.Phonetique(), "");
        EXPECT_EQ(dico_.Definition(), "");
    }

    essais::DossierTemporaire dossier_;
    Dico dico_{dossier_.Chemin()};
};

TEST_F(DicoDefinitions, DecoupeEntreePhonetiqueDefinition) {
    const auto& cas = CasDeDecoupe();
    for (size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(cas[i].texte);
        ASSERT_TRUE(dico_.LitDefinition(static_cast<int32_t>(i + 1)));
        EXPECT_EQ(dico_.Entree(), cas[i].entree);
        EXPECT_EQ(dico_.Phonetique(), cas[i].phonetique);
        EXPECT_EQ(dico_.Definition(), cas[i].definition);
    }
}

TEST_F(DicoDefinitions, NumerosRefuses) {
    const int32_t dernier = static_cast<int32_t>(CasDeDecoupe().size());
    EXPECT_EQ(dico_.NbDefinitions(), dernier);
    for (int32_t n : {0, -1, dernier + 1, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(dico_.LitDefinition(1));
        EXPECT_FALSE(dico_.LitDefinition(n));
        ExpectVide();
    }
    EXPECT_TRUE(dico_.LitDefinition(dernier));
}

// Offsets that point outside the texts, or a stored text over 255 bytes, give no definition.
TEST_F(DicoDefinitions, PositionsEndommagees) {
    const std::string dossier = dossier_.Chemin() + "/Razuvir";
    std::vector<uint8_t> positions = essais::LitFichier(dossier + "/Razuvir.003");
    const size_t nbTextes = positions.size() / 4 - 1;
    ormaquine::EcritU32(&positions[4], 0xFFFFFF00u);   // end of text 1 far away, start of text 2 negative
    ormaquine::EcritU32(&positions[4 * nbTextes], 0);  // last text ends before it starts
    essais::EcritFichier(dossier + "/Razuvir.003", positions);
    std::vector<uint8_t> textes(300, 'a');
    essais::EcritFichier(dossier + "/Razuvir.002", textes);
    Dico d(dossier_.Chemin());
    ASSERT_EQ(d.AjouteListe("LXD8", ""), 0);
    ASSERT_EQ(d.ChargeListes(), 0);
    EXPECT_FALSE(d.LitDefinition(1));
    EXPECT_FALSE(d.LitDefinition(2));
    EXPECT_FALSE(d.LitDefinition(static_cast<int32_t>(nbTextes)));
    ormaquine::EcritU32(&positions[0], 0);
    ormaquine::EcritU32(&positions[4], 256);
    essais::EcritFichier(dossier + "/Razuvir.003", positions);
    ASSERT_EQ(d.ChargeListes(), 0);
    EXPECT_FALSE(d.LitDefinition(1));
}

TEST(DicoAccents, EnleveAccents) {
    struct Cas {
        std::string texte;
        std::string attendu;
    };
    const Cas cas[] = {
        {W("É"), "E"},
        {W("è"), "E"},
        {"e", "e"},
        {"", ""},
        {W("Élève à Noël, garçon"), "ElEve A NoEl, garCon"},
        {W("ÀÁÂÃÄÅàáâãäå"), "AAAAAAAAAAAA"},
        {W("ÌÍÎÏìíîïÑñÒÓÔÖòóôöÙÚÛÜùúûü"), "IIIIIIIINNOOOOOOOOUUUUUUUU"},
        {W("ÆæŒœ"), W("ææœœ")},
        {W("ÕõÝýÿ"), W("ÕõÝýÿ")},
    };
    for (const Cas& c : cas) {
        std::string s = c.texte;
        Dico::EnleveAccents(s);
        EXPECT_EQ(s, c.attendu);
        std::string z = c.texte;
        Dico::EnleveAccents(z.data());
        EXPECT_EQ(z, c.attendu);
    }
}

TEST(DicoFiches, MotAccentue) {
    using ormaquine::AccentsMot;
    struct Cas {
        const char* mot;
        std::vector<std::pair<int, int>> marques;  // (position, code)
        std::string attendu;
    };
    const Cas cas[] = {
        {"ETE", {}, "ETE"},
        {"ETE", {{1, 3}, {3, 3}}, W("ÉTÉ")},
        {"OEUVRE", {{1, 25}}, W("ŒUVRE")},                 // a ligature takes two letters
        {"CAECUM", {{2, 24}, {1, 0}}, W("ÇÆCUM")},
        {"NOEL", {{2, 24}, {3, 1}}, W("NÆÄ")},             // positions count the word as changed
        {"AIGUE", {{5, 3}, {2, 16}}, W("AÏGUÉ")},
        {"ABC", {{4, 3}}, "ABC"},                          // outside the word: ignored
        {"ABC", {{1, 26}, {2, 3}}, "ABC"},                 // unknown code: the reading ends
        {"ABC", {{0, 3}, {2, 3}}, "ABC"},                  // position 0 ends the marks
        {"AE", {{2, 24}}, W("AÆ")},                        // a ligature at the last letter
    };
    for (const Cas& c : cas) {
        AccentsMot a;
        for (size_t j = 0; j < c.marques.size(); ++j) a.Met(static_cast<int>(j), c.marques[j].first, c.marques[j].second);
        EXPECT_EQ(ormaquine::MotAccentue(c.mot, a), c.attendu) << c.mot;
    }
}

TEST(DicoFiches, ChampsDeLaFicheDefinition) {
    ormaquine::FicheDefinition f;
    EXPECT_TRUE(f.SansRubrique());
    f.MetRubrique(1);
    f.MetRubrique(33);
    f.MetRubrique(86);
    f.MetNature(29);
    f.MetPluriel(7);
    f.MetFeminin(33);
    f.MetMarquesRubrique(ormaquine::kMarqueLettrine | 0x100);
    f.MetMarquesVerbe(ormaquine::kVerbe2Tableaux);
    f.MetMarquesNature(ormaquine::kNaturePlusieursNatures);
    f.MetInvariable(ormaquine::kInvariableS);
    f.MetTableaux(34, 1);
    const uint8_t attendu[48] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0x20, 0,  0, 0, 0, 0x10, 7, 0, 0, 0, 33, 0, 0, 0,
                                 8, 1, 0x10, 2, 0x20, 0, 0, 0, 34, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(f.octets.begin(), f.octets.end(), attendu));
    EXPECT_FALSE(f.SansRubrique());
    EXPECT_TRUE(f.ARubrique(33));
    EXPECT_TRUE(f.ARubrique(86));
    EXPECT_FALSE(f.ARubrique(2));
    EXPECT_FALSE(f.ARubrique(0));
    EXPECT_TRUE(f.ANature(29));
    EXPECT_EQ(f.Pluriel(), 7);
    EXPECT_EQ(f.Feminin(), 33);
    EXPECT_EQ(f.MarquesRubrique(), 0x108);
    EXPECT_EQ(f.Tableau1(), 34);
    EXPECT_EQ(f.Tableau2(), 1);
}

}  // namespace
