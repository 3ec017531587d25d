// The dictionary consultation hand-off: the complete LXD8 graph, its two-letter index and the
// second graph, with the messages of each missing piece.
#include <gtest/gtest.h>

#include <filesystem>

#include "ormaquine/wordlists/consultation.h"
#include "tests/ormaquine/wordlists/dico_essais.h"

namespace {

using ormaquine::GrapheConsultation;

// Loads the dictionary consultation data from a small install folder written anew for each test.
// SetUp writes a scrambled six-word main list and a plain one-word second graph. One test loads
// both, checks the words and the two-letter index, then hands them to the library and reads them
// back. The other removes or spoils the files step by step and checks the code and message of each
// failure.
class DicoConsultation : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dossier_ / "Razuvir");
        std::vector<uint8_t> g = essais::ConstruitGraphe({"A", "AB", "ABC", "AC", "BA", "ZZ"});
        // Scrambled in place before writing, so the words come back only if the loader undoes it.
        brouillage::XorListe(brouillage::SchemaListe::Editions7et8, g.data(), g.size(), 0);
        essais::EcritFichier(dossier_ / "Razuvir/LXD8 Complet.dwl", g);
        essais::EcritFichier(dossier_ / "Razuvir/Razuvir.021", essais::ConstruitGraphe({"ZZ"}));
    }
    essais::DossierTemporaire dossier_;
};

TEST_F(DicoConsultation, GrapheEtIndex) {
    GrapheConsultation c;
    std::string message;
    // Stops the test on failure, since the checks below read nodes of the loaded graph.
    ASSERT_EQ(ormaquine::ChargeConsultation(dossier_.Chemin(), c, message), ormaquine::kConsultationOk) << message;
    EXPECT_EQ(essais::MotsDuGraphe(c.graphe), (std::vector<std::string>{"A", "AB", "ABC", "AC", "BA", "ZZ"}));
    EXPECT_EQ(essais::MotsDuGraphe(c.nouveaux), (std::vector<std::string>{"ZZ"}));
    struct Cas {
        const char* paire;
        int32_t motsAvant;
    };
    // The one-letter word A comes before every pair of A; the pair's own word does not count.
    for (const Cas& k : {Cas{"AB", 1}, Cas{"AC", 3}, Cas{"BA", 4}, Cas{"ZZ", 5}}) {
        const int p = graphe::IndexDeuxLettres::Paire(k.paire[0], k.paire[1]);
        // Counts the words before the pair: A, AB and ABC precede AC, hence 3.
        EXPECT_EQ(c.index.MotsAvant[p], k.motsAvant) << k.paire;
        // Noeud is the node number times three, and that node carries the pair's second letter.
        EXPECT_EQ(c.index.Noeud[p], 3 * c.index.NumeroNoeud[p]) << k.paire;
        EXPECT_EQ(graphe::LettreCar(graphe::Noeud(c.graphe.data(), c.index.NumeroNoeud[p])), k.paire[1]);
    }
    // No word begins with XY, so its three entries stay at zero.
    const int vide = graphe::IndexDeuxLettres::Paire('X', 'Y');
    EXPECT_EQ(c.index.Noeud[vide], 0);
    EXPECT_EQ(c.index.MotsAvant[vide], 0);
    EXPECT_EQ(c.index.NumeroNoeud[vide], 0);

    ormaquine::PasseConsultation(c);
    // The library keeps the address of the graph, not a copy, so c must outlive its use.
    EXPECT_EQ(graphe::GrapheRuriva(), c.graphe.data());
    EXPECT_EQ(graphe::TypeListeRuriva(), graphe::kListeComplete);
    EXPECT_TRUE(graphe::SansSonRuriva());
    EXPECT_EQ(graphe::IndexRuriva().MotsAvant, c.index.MotsAvant);
}

TEST_F(DicoConsultation, PiecesManquantes) {
    GrapheConsultation c;
    std::string message;
    const std::string install = dossier_.Chemin();

    std::filesystem::remove(dossier_ / "Razuvir/Razuvir.021");
    EXPECT_EQ(ormaquine::ChargeConsultation(install, c, message), ormaquine::kConsultationNouveauxAbsents);
    EXPECT_EQ(message, "Mémoire insuffisante lors de l'allocation pour buffer_voc21.");
    EXPECT_TRUE(ormaquine::MessageAvecTitreErreur(ormaquine::kConsultationNouveauxAbsents));
    // The main list is still on disk, yet a failed load leaves no graph behind.
    EXPECT_TRUE(c.graphe.empty());

    essais::EcritFichier(dossier_ / "Razuvir/Razuvir.021", {1, 2, 3, 4});
    EXPECT_EQ(ormaquine::ChargeConsultation(install, c, message), ormaquine::kConsultationNouveauxIllisibles);
    EXPECT_EQ(message, "La lecture du fichier " + install + "/Razuvir/Razuvir.021 a échoué.");

    // The spoiled Razuvir.021 stays in place: the missing main list is reported ahead of it.
    std::filesystem::remove(dossier_ / "Razuvir/LXD8 Complet.dwl");
    EXPECT_EQ(ormaquine::ChargeConsultation(install, c, message), ormaquine::kConsultationListeIllisible);
    EXPECT_EQ(message, "Une erreur est survenue lors du chargement du fichier " + install + "/Razuvir/LXD8 Complet.dwl");
    EXPECT_FALSE(ormaquine::MessageAvecTitreErreur(ormaquine::kConsultationListeIllisible));
}

}  // namespace
