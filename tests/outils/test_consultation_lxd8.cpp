// The dictionary consultation hand-off: the complete LXD8 graph, its two-letter index and the
// second graph, with the messages of each missing or damaged piece.
#include "outils/consultation_lxd8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "aides_essais.h"
#include "outils/brouillage.h"
#include "outils/ruriva.h"

namespace {

using consultation::GrapheConsultation;

// Each test works on its own install folder, holding the complete list and a second graph whose
// only word, ZZ, is also in the list. Both files are valid, so a test that wants a failure has to
// spoil one of them itself.
class Consultation : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dossier_ / "Razuvir");
        std::vector<uint8_t> g = essais::ConstruitGraphe({"A", "AB", "ABC", "AC", "BA", "ZZ"});
        // The list goes to disk scrambled while the second graph is written as built. The word
        // comparisons in the first test therefore pass only if the load undoes this XOR on the
        // list and leaves the other file alone.
        brouillage::XorListe(brouillage::SchemaListe::Editions7et8, g.data(), g.size(), 0);
        essais::EcritFichier(dossier_ / "Razuvir/LXD8 Complet.dwl", g);
        essais::EcritFichier(dossier_ / "Razuvir/Razuvir.021", essais::ConstruitGraphe({"ZZ"}));
    }
    essais::DossierTemporaire dossier_;
};

TEST_F(Consultation, GrapheEtIndex) {
    GrapheConsultation c;
    std::string message;
    ASSERT_EQ(consultation::ChargeConsultation(dossier_.Chemin(), c, message), consultation::kConsultationOk) << message;
    EXPECT_EQ(essais::MotsDuGraphe(c.graphe), (std::vector<std::string>{"A", "AB", "ABC", "AC", "BA", "ZZ"}));
    EXPECT_EQ(essais::MotsDuGraphe(c.nouveaux), (std::vector<std::string>{"ZZ"}));
    struct Cas {
        const char* paire;
        int32_t motsAvant;
    };
    // The one-letter word A comes before every pair of A; the pair's own word does not count.
    for (const Cas& k : {Cas{"AB", 1}, Cas{"AC", 3}, Cas{"BA", 4}, Cas{"ZZ", 5}}) {
        // In order the words are A, AB, ABC, AC, BA and ZZ, numbered from 0. AC has A, AB and ABC
        // before it, hence 3, which is also its own number.
        const int p = graphe::IndexDeuxLettres::Paire(k.paire[0], k.paire[1]);
        EXPECT_EQ(c.index.MotsAvant[p], k.motsAvant) << k.paire;
        EXPECT_EQ(c.index.Noeud[p], 3 * c.index.NumeroNoeud[p]) << k.paire;
        // The indexed node carries the second letter of the pair, so a search that starts from it
        // has both letters behind it.
        EXPECT_EQ(graphe::LettreCar(graphe::Noeud(c.graphe.data(), c.index.NumeroNoeud[p])), k.paire[1]);
    }
    // No word begins with XY. MotsAvant alone could not tell this, because a pair that holds the
    // first word of the list may also have 0 words before it; the node entries have to be 0 too.
    const int vide = graphe::IndexDeuxLettres::Paire('X', 'Y');
    EXPECT_EQ(c.index.Noeud[vide], 0);
    EXPECT_EQ(c.index.MotsAvant[vide], 0);
    EXPECT_EQ(c.index.NumeroNoeud[vide], 0);

    // The hand-off passes the address of the graph held by c, not a copy, so c has to outlive
    // every use of it.
    consultation::PasseConsultation(c);
    EXPECT_EQ(graphe::GrapheRuriva(), c.graphe.data());
    EXPECT_EQ(graphe::TypeListeRuriva(), graphe::kListeComplete);
    EXPECT_TRUE(graphe::SansSonRuriva());
    EXPECT_EQ(graphe::IndexRuriva().MotsAvant, c.index.MotsAvant);
    // The shared state still points into c, which is destroyed when this test ends. Clearing it
    // here keeps later callers from following a pointer to freed memory.
    PasseVariable(nullptr, 0, nullptr, nullptr, nullptr, 0);
}

// Each failure names its own file: the second graph's failures are never reported under the
// list's name, and the list's under the second graph's.
TEST_F(Consultation, PiecesManquantesOuEndommagees) {
    const std::string install = dossier_.Chemin();
    const std::string liste = install + "/Razuvir/LXD8 Complet.dwl";
    const std::string nouveaux = install + "/Razuvir/Razuvir.021";
    // Scrambled like a proper list, so that after decoding it is refused for its number of words
    // and not as unreadable bytes.
    std::vector<uint8_t> immense = essais::GrapheDeListesPartagees(20);
    brouillage::XorListe(brouillage::SchemaListe::Editions7et8, immense.data(), immense.size(), 0);
    struct Cas {
        const char* nom;
        // These actions capture the local paths by reference, so they may run only inside this
        // test.
        std::function<void()> abime;
        int32_t code;
        std::string message;
    } cas[] = {
        {"sans 021", [&] { std::filesystem::remove(nouveaux); }, consultation::kConsultationNouveauxAbsents,
         "Mémoire insuffisante lors de l'allocation pour buffer_voc21."},
        {"021 endommagé", [&] { essais::EcritFichier(nouveaux, {1, 2, 3, 4}); },
         consultation::kConsultationNouveauxIllisibles, "La lecture du fichier " + nouveaux + " a échoué."},
        {"021 immense", [&] { std::filesystem::resize_file(nouveaux, uint64_t{1} << 40); },
         consultation::kConsultationNouveauxIllisibles, "La lecture du fichier " + nouveaux + " a échoué."},
        {"sans liste", [&] { std::filesystem::remove(liste); }, consultation::kConsultationListeIllisible,
         "Une erreur est survenue lors du chargement du fichier " + liste},
        {"liste de trop de mots", [&] { essais::EcritFichier(liste, immense); },
         consultation::kConsultationListeIllisible,
         "Une erreur est survenue lors du chargement du fichier " + liste + "\n" +
             graphe::MessageErreurGraphe(graphe::CodeGraphe::TropDeMots)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        // Writes both files again, because the previous row removed or damaged one and its damage
        // would otherwise carry over into this row.
        SetUp();
        k.abime();
        GrapheConsultation c;
        std::string message;
        EXPECT_EQ(consultation::ChargeConsultation(install, c, message), k.code);
        EXPECT_EQ(message, k.message);
        // The order of the codes matters: those up to kConsultationNouveauxAbsents get the error
        // title and the higher ones do not. A new code has to be placed on the proper side of that
        // limit.
        EXPECT_EQ(consultation::MessageAvecTitreErreur(k.code), k.code <= consultation::kConsultationNouveauxAbsents);
        // A failure on either file leaves both graphs empty, so the caller never sees one without
        // the other.
        EXPECT_TRUE(c.graphe.empty());
        EXPECT_TRUE(c.nouveaux.empty());
    }
}

}  // namespace
