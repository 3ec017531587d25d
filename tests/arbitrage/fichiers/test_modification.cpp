// Cutting a game back to an earlier move: the window's lines, the moves emptied, the points
// question, the save and the reload.
#include "arbitrage/fichiers/modification.h"
#include "tests/arbitrage/fichiers/aides_fichiers.h"

using namespace essais_fichiers;

namespace {
// Records the calls AppliqueModif makes, so that a test can check which hooks ran and with what.
// RecompteAvertissements drops its argument and only counts, as the tests compare the total.
class ModifEnregistree : public ServicesModif {
public:
    void AvantModif(int coup) override { avant.push_back(coup); }
    void RecompteAvertissements(int) override { ++recomptes; }
    void ApresModif(ModeModif mode) override { apres.push_back(mode); }
    void ModifAnnulee() override { ++annulees; }
    std::vector<int> avant;
    std::vector<ModeModif> apres;
    int recomptes = 0, annulees = 0;
};
}  // namespace

class Modification : public DossierProgramme {
protected:
    // Saves a club game of the given length, which gives AppliqueModif a file to rewrite and
    // reload. The path must be set before the save. A failed ASSERT leaves only this method; the
    // test that called it goes on.
    void Prepare(int coups) {
        *partie = *Jeu(TypePartie::Club, coups);
        fichiers->cheminPartie = Chemin("Parties/Modif.CLP");
        ASSERT_TRUE(fichiers->SauvePartie());
    }
    ResultatsParCoup resultats;
    ModifEnregistree modif;
};

TEST_F(Modification, LignesDeLaFenetre) {
    Prepare(7);
    partie->coups[1].nbGardees = 2;
    partie->coups[2].rejete = 1;
    partie->coups[3].solution.direction = kVertical;
    partie->coups[4].solution.graphe2 = 1;
    const VueModif t = PrepareModif(*partie, ModeModif::Tirage, true);
    EXPECT_EQ(t.text1, "Actuellement 7 coups ont été joués");
    EXPECT_EQ(t.text2, "Choisissez le tirage à modifier");
    EXPECT_EQ(t.titreTirage, "Tirages saisis :");
    EXPECT_EQ(t.titreSoluce, "Solutions choisies :");
    ASSERT_EQ(t.tirages.size(), 7u);
    // The move number stands only in the column the arbiter chooses from: beside the racks in rack
    // mode, beside the solutions in word mode.
    EXPECT_EQ(t.tirages[0], " 1 ABCDEFG ");
    EXPECT_EQ(t.tirages[1], " 2 AB+CDEFG ");
    EXPECT_EQ(t.tirages[2], " 3 -ABCDEFG ");
    EXPECT_EQ(t.solutions[0], "   BAC             H 1  10");
    // Move 4 was turned vertical, so its column number comes before the row letter; a horizontal
    // word shows the row letter first.
    EXPECT_EQ(t.solutions[3], "   BAC              4H  13");
    EXPECT_EQ(t.solutions[4], "   BAC           * H 5  14");
    const VueModif m = PrepareModif(*partie, ModeModif::Mot, false);
    EXPECT_EQ(m.text2, "Choisissez la solution à modifier");
    EXPECT_EQ(m.solutions[0], " 1 BAC             H 1  10");
    EXPECT_EQ(m.tirages[0], "   ABCDEFG ");
    EXPECT_EQ(LegendeBoutonModif(ModeModif::Tirage, 7), "Modifie le tirage n° 7");
    EXPECT_EQ(LegendeBoutonModif(ModeModif::Mot, 3), "Modifie le choix n° 3");
    *partie = *Jeu(TypePartie::Club, 1);
    EXPECT_EQ(PrepareModif(*partie, ModeModif::Mot, false).text1, "Actuellement, un seul coup à été joué");
    EXPECT_EQ(PrepareModif(*partie, ModeModif::Mot, false).titreSoluce, "Solution choisie :");
}

// Move 3 of 7 with points entered: moves 3 to 7 emptied, the question with 3 and 7, the points
// cleared on Yes; the game saved and reloaded at move 3.
TEST_F(Modification, CoupTroisSurSeptAvecPoints) {
    Prepare(7);
    services.reponses = {true};
    // The move is passed counting from 1, whereas AvantModif receives 2 and coupCourant ends at 2,
    // both counting from 0.
    AppliqueModif(3, ModeModif::Mot, *partie, resultats, *fichiers, services, modif);
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0].titre, "R.A.Z. de l'arbitrage des coups 3 à 7 ?");
    EXPECT_EQ(services.questions[0].texte, "Voulez-vous effacer les points saisis pour les coups 3 à 7 ?");
    EXPECT_EQ(modif.avant, std::vector<int>{2});
    EXPECT_EQ(modif.apres, std::vector<ModeModif>{ModeModif::Mot});
    // Clearing the points brings one recount per table; answering No brings none.
    EXPECT_EQ(modif.recomptes, kNbTables);
    EXPECT_FALSE(fichiers->modificationEnCours);
    // The reloaded game.
    EXPECT_EQ(partie->coupCourant, 2);
    EXPECT_EQ(partie->coups[2].tire, 1);
    EXPECT_EQ(std::string(partie->coups[2].tirage), "ABCDEFG") << "word mode keeps the rack";
    EXPECT_EQ(partie->coups[2].joue, 0);
    EXPECT_EQ(partie->coups[3].tirage[0], 0);
    // The points of move 2 lie before the cut and stay; -1 marks those of move 3 as not entered.
    EXPECT_EQ(partie->tables[0].points[1], 5);
    EXPECT_EQ(partie->tables[0].points[2], -1);
    // Reading the file into a separate game shows that the cut reached the disk and not just
    // memory.
    Partie disque;
    ASSERT_EQ(disque.LitFichier(Chemin("Parties/Modif.CLP").c_str()), kPartieLue);
    EXPECT_EQ(disque.coupCourant, 2);
}

TEST_F(Modification, NonGardeLesPointsEtFermeAnnule) {
    // Move 4 of 4 is the last one, so the range holds a single move and the question takes its
    // singular form.
    Prepare(4);
    services.reponses = {false};
    AppliqueModif(4, ModeModif::Tirage, *partie, resultats, *fichiers, services, modif);
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0].titre, "R.A.Z. de l'arbitrage du coup 4 ?");
    EXPECT_EQ(services.questions[0].texte, "Voulez-vous effacer les points saisis pour le coup 4 ?");
    EXPECT_EQ(partie->tables[0].points[3], 5) << "No keeps the points";
    EXPECT_EQ(partie->coups[3].tire, 0) << "rack mode: the move is drawn again";
    EXPECT_EQ(modif.recomptes, 0);

    // Cancelled (k = -1): nothing changes.
    const auto avant = Octets("Parties/Modif.CLP");
    // This starts from the game left by the first cut: coupCourant must stay at 3 and the file
    // must keep the same bytes, with only ModifAnnulee telling of the cancel.
    AppliqueModif(-1, ModeModif::Tirage, *partie, resultats, *fichiers, services, modif);
    EXPECT_EQ(modif.annulees, 1);
    EXPECT_EQ(partie->coupCourant, 3);
    EXPECT_EQ(Octets("Parties/Modif.CLP"), avant);
}
