#include <gtest/gtest.h>

#include "arbitrage/printing/partie_imprimee.h"
#include "partie_essai.h"

using namespace impression;
using namespace essais_impression;
using namespace parametres::champ;

namespace {

struct Jeu {
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    PageEnregistree page;
    EtatImpression etat;
    Jeu() {
        etat.m = MesureMetriques(page, 8);
        p.FixeOctet(kImpressionGrille, 0);
    }
};

}  // namespace

TEST(PartieImprimee, SolutionsDecaleesEtCumul) {
    for (int decale : {0, 1}) {
        Jeu j;
        j.p.FixeOctet(kSolutionsDecalees, static_cast<uint8_t>(decale));
        auto partie = PartieEssai(3, 1);
        ImprimePartie(j.page, *partie, j.p, j.etat, {"Mardi", ""});
        // One move: with the shift its solution is on row 1 with its running total; without, the
        // first row holding a solution leaves the total out.
        EXPECT_EQ(j.page.Cherche("  10") != nullptr, true);
        int totaux = 0;
        for (const auto& t : j.page.Textes())
            if (t == "  10") ++totaux;
        EXPECT_EQ(totaux, decale ? 2 : 1) << decale;  // points, and the total when shifted
        EXPECT_TRUE(j.page.Cherche("S(A)LUER"));
        EXPECT_TRUE(j.page.Cherche("Partie NORMALE de CLUB -  Nom : Mardi"));
    }
}

TEST(PartieImprimee, SousTops) {
    Jeu j;
    j.p.FixeOctet(kIndicationSousTop, 1);
    j.p.FixeOctet(kSolutionsDecalees, 0);
    auto partie = PartieEssai(3, 3);
    std::vector<std::vector<zozodurad::Solution>> listes(3);
    zozodurad::Solution autre;
    std::snprintf(autre.mot, sizeof autre.mot, "LAINES");
    autre.score = 10;  // equal to move 1's top
    listes[0] = {partie->coups[0].solution, autre};
    autre.score = 5;
    listes[1] = {partie->coups[1].solution, autre};
    // Move 3: no other word.
    listes[2] = {partie->coups[2].solution};
    partie->coups[0].indexChoisi = 0;
    partie->coups[1].indexChoisi = 0;
    partie->coups[2].indexChoisi = 0;
    ImprimePartie(j.page, *partie, j.p, j.etat, {"", ""}, listes);
    EXPECT_TRUE(j.page.Cherche(" "));
    EXPECT_TRUE(j.page.Cherche(" -  6"));   // 11 - 5
    EXPECT_TRUE(j.page.Cherche(" - 12"));   // no other word: the full score
    EXPECT_TRUE(j.page.Cherche(" en "));
    EXPECT_TRUE(j.page.Cherche("LAINES en A 1"));
    EXPECT_EQ(BordsPartie(10, 7, true)[8], 3 + 620);
    EXPECT_EQ(BordsPartie(10, 7, false)[8], 3 + 420);
}

TEST(PartieImprimee, TroisPremiers) {
    auto partie = PartieEssai(5, 2);
    // Tables 1 to 4 tied, 40 points above the top.
    for (int t = 0; t < 4; ++t) {
        partie->tables[t].cumuls[1] = partie->coups[1].topCumule + 40;
    }
    auto lignes = TroisPremiers(*partie);
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes[0], "  1.  4 joueurs ex-\xE6quo \xE0 61 pts ( +40 )");
    // Pairs: the two names joined by a tilde, shortened past 32 characters.
    auto paires = PartieEssai(3, 2);
    paires->regles.partiePaires = 1;
    std::snprintf(paires->tables[0].nom, 61, "DUPONT-MARTIN Jean-Charles");
    std::snprintf(paires->tables[0].nomPartenaire, 61, "DURAND Paul");
    lignes = TroisPremiers(*paires);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0], "  1.  DUPONT-MARTIN J-C ~ DURAND P : 21 pts ( TOP )");
    EXPECT_EQ(lignes[1], "  2.  JOUEUR 2 : 19 pts ( -2 )");  // no partner named: no dangling tilde
}

TEST(PartieImprimee, GrilleSeuleEtOptions) {
    Jeu j;
    auto partie = PartieEssai(2, 0);
    j.p.FixeOctet(kImpressionGrille, 0);
    PrepareOptionsPartie(j.p, *partie);
    EXPECT_EQ(j.p.Octet(kImpressionGrille), 1);
    EXPECT_EQ(j.p.Octet(kImpressionPartie), 0);
    EXPECT_EQ(j.p.Octet(kPlaceGrille), 100);
    ImprimePartie(j.page, *partie, j.p, j.etat, {"", ""});
    EXPECT_FALSE(j.page.Contient("Kalimbor"));  // no page line before the first move
    EXPECT_TRUE(j.page.Cherche("A"));
    // Landscape: no grid below the game.
    auto jouee = PartieEssai(2, 3);
    j.p.FixeOctet(kImpressionPartie, 1);
    j.p.FixeOctet(kPlaceGrille, 2);
    j.p.FixeOctet(kPaysage, 1);
    PrepareOptionsPartie(j.p, *jouee);
    EXPECT_EQ(j.p.Octet(kPlaceGrille), 1);
    BasculeImpressionGrille(j.p);
    EXPECT_EQ(j.p.Octet(kImpressionGrille), 0);
    EXPECT_EQ(j.p.Octet(kImpressionPartie), 1);
}

TEST(PartieImprimee, DefinitionsDesMotsPeuCourants) {
    Jeu j;
    j.p.FixeOctet(kDefinitionsMotsRares, 1);
    auto partie = PartieEssai(2, 4);
    partie->coups[1].marqueDefinition = 1;
    partie->coups[3].marqueDefinition = 1;
    // 200 lines for the second word: they cannot follow the first on the page.
    auto definitions = [](const zozodurad::Coup& c, int numero) {
        std::vector<std::string> l = {Format("%3d: %s d\xE9" "finition", numero, c.solution.mot)};
        if (numero == 2) l.resize(200, "     suite");
        return l;
    };
    ImprimePartie(j.page, *partie, j.p, j.etat, {"", ""}, {}, definitions);
    EXPECT_TRUE(j.page.Cherche("(1)"));
    EXPECT_TRUE(j.page.Cherche("(2)"));
    EXPECT_TRUE(j.page.Contient("  1: RAISONS", 0));
    EXPECT_TRUE(j.page.Contient("  2: RAISONS", 1));
    EXPECT_EQ(j.page.NbPages(), 2);
}
