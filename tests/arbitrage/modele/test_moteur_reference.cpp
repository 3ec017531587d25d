// The move engine against the brute-force reference, on positions reached by playing whole games
// with random draws: every placement, its score, the count, the reachable scores and the list.
#include <gtest/gtest.h>

#include "tests/plateforme/donnees_installees.h"
#include "tests/arbitrage/modele/moteur_parties.h"

namespace moteur_essais {
namespace {

class MoteurContreReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() { graphe_ = new std::vector<uint8_t>(essais::ConstruitGraphe(ListeEssai())); }
    static void TearDownTestSuite() {
        delete graphe_;
        graphe_ = nullptr;
    }
    static const uint8_t* G() { return graphe_->data(); }
    static std::vector<uint8_t>* graphe_;
};
std::vector<uint8_t>* MoteurContreReference::graphe_ = nullptr;

TEST_F(MoteurContreReference, PartiesAleatoiresSurUnePetiteListe) {
    Options o;
    o.parties = 6;
    o.graine = 7;
    EXPECT_GT(JoueParties(G(), o), 200);
}

TEST_F(MoteurContreReference, SeptSurHuit) {
    Options o;
    o.septSurHuit = true;
    o.variantesJokers = false;
    o.parties = 3;
    o.graine = 11;
    EXPECT_GT(JoueParties(G(), o), 30);
}

TEST_F(MoteurContreReference, ReglesSpecialesMaxPoseesEtBonusDeMemeLongueur) {
    Options o;
    o.reglesSpeciales = true;
    o.parties = 2;
    o.graine = 5;
    EXPECT_GT(JoueParties(G(), o), 50);
}

TEST_F(MoteurContreReference, PremiersCoupsDeToutesTaillesEtPrimes) {
    // The empty board: racks of 2 to 10 letters, each also with one and two of its letters made
    // jokers, fewer tiles placed than the rack holds, "7 sur 8", a centre row with other
    // premiums (a square outside the playing area, a triple letter, a triple word), and bonuses
    // that put some scores above 511 and others below 0 among thousands of placements. Without
    // joker, equal scores come word after word in alphabetical order, each word from its
    // leftmost column.
    struct Cas {
        const char* nom;
        int taille;
        int maxPlacees;
        bool septSurHuit;
        bool autresPrimes;
        bool scoresEloignes = false;  // an E worth 120 points, and -100 for 2 tiles placed
    };
    const Cas cas[] = {{"ordinaire", 7, 7, false, false},   {"deux lettres", 2, 2, false, false},
                       {"dix lettres", 10, 10, false, true}, {"six posées au plus", 8, 6, false, false},
                       {"7 sur 8", 7, 7, true, false},       {"autres primes", 9, 9, false, true},
                       {"scores hors de 0..511", 10, 10, false, false, true}};
    plateforme::GenerateurC g(17);
    for (const Cas& c : cas) {
        for (int essai = 0; essai < 5; ++essai) {
            auto partie = NouvellePartie("", kSacEssai);
            partie->regles.tailleTirage = uint8_t(c.taille);
            partie->regles.maxPlacees = uint8_t(c.maxPlacees);
            partie->regles.septSurHuit = c.septSurHuit ? 1 : 0;
            if (c.autresPrimes) {
                partie->primes[2][7][1] = 0;
                partie->primes[5][7][0] = 3;
                partie->primes[9][7][1] = 3;
            }
            if (c.scoresEloignes) {
                partie->lettres['E' - 'A' + 1].valeur = 120;
                partie->regles.bonusActif[1] = 1;
                partie->regles.bonusLongueur[1] = 2;
                partie->regles.bonusValeur[1] = -100;
            }
            auto moteur = CreeMoteur();
            VideGrille(moteur->grille, *partie);
            partie->coupCourant = 0;
            std::string tirage;
            while (int(tirage.size()) < c.taille) {
                const char x = TireLettre(*partie, g);
                if (x != '?') tirage += x;
            }
            for (int jokers = 0; jokers <= 2; ++jokers) {
                std::string essaye = tirage;
                for (int k = 0; k < jokers; ++k) essaye[size_t(k)] = '?';
                std::snprintf(partie->coups[0].tirage, kTailleTirage, "%s", essaye.c_str());
                const std::string contexte = std::string(c.nom) + " tirage " + essaye;
                const std::set<Trouvee> ref = Verifie(*moteur, *partie, G(), contexte);
                if (HasFatalFailure()) return;
                if (jokers > 0 || c.septSurHuit) continue;
                std::vector<Trouvee> attendu(ref.begin(), ref.end());
                std::stable_sort(attendu.begin(), attendu.end(), [](const Trouvee& x, const Trouvee& y) {
                    if (x.score != y.score) return x.score > y.score;
                    if (x.mot != y.mot) return x.mot < y.mot;
                    return x.colonne < y.colonne;
                });
                attendu.resize(std::min<size_t>(attendu.size(), kNbSolutionsCoup));
                std::vector<Trouvee> liste;
                for (int i = 0; i < moteur->resultats[0].solutions.nb; ++i)
                    liste.push_back(DeSolution(moteur->resultats[0].solutions[i]));
                EXPECT_EQ(liste, attendu) << contexte;
            }
        }
    }
}

TEST_F(MoteurContreReference, PremiersCoupsSuccessifsSurLeMemeMoteur) {
    // One engine searches the empty board for rack after rack, with and without jokers, with a
    // word product of 1 or a bonus that moves every score: each search finds its own
    // placements, count and reachable scores, and nothing of the one before.
    struct Cas {
        const char* tirage;
        int bonus;  // for 2 tiles placed
    };
    const Cas cas[] = {{"EAUTIRS", 0}, {"BEKWXZU", 0}, {"EAUTIRS", 300}, {"LUREAMO", 0},
                       {"ELOUTS?", 0}, {"EAUTIRS", -40}, {"NSERTIA", 0}};
    auto partie = NouvellePartie("", kSacEssai);
    auto moteur = CreeMoteur();
    VideGrille(moteur->grille, *partie);
    partie->coupCourant = 0;
    for (const Cas& c : cas) {
        partie->regles.bonusActif[1] = c.bonus != 0 ? 1 : 0;
        partie->regles.bonusLongueur[1] = 2;
        partie->regles.bonusValeur[1] = c.bonus;
        std::snprintf(partie->coups[0].tirage, kTailleTirage, "%s", c.tirage);
        Verifie(*moteur, *partie, G(), std::string("bonus ") + std::to_string(c.bonus));
        if (HasFatalFailure()) return;
    }
}

TEST(MoteurListeParDefaut, PartiesAleatoires) {
    const std::vector<uint8_t> g = ListeParDefaut();
    if (g.empty()) KB_SANS_DONNEES_INSTALLEES("liste par défaut absente (KB_REP_INSTALL)");
    Options o;
    o.sacParDefaut = true;
    o.parties = 1;
    o.coupsMax = 12;
    o.graine = 3;
    EXPECT_GT(JoueParties(g.data(), o), 20);
}

TEST(MoteurListeParDefaut, PremierCoupDeDixLettresSansJokerAuxMilliersDePlacements) {
    // Far more placements than the list keeps, all found without joker: the list is still the
    // 500 best of the reference, in its order.
    const std::vector<uint8_t> g = ListeParDefaut();
    if (g.empty()) KB_SANS_DONNEES_INSTALLEES("liste par défaut absente (KB_REP_INSTALL)");
    auto partie = NouvellePartie("", {});
    partie->regles.tailleTirage = 10;
    partie->regles.maxPlacees = 10;
    auto moteur = CreeMoteur();
    VideGrille(moteur->grille, *partie);
    partie->coupCourant = 0;
    std::snprintf(partie->coups[0].tirage, kTailleTirage, "%s", "AEEILNRSTU");
    const std::set<Trouvee> ref = Verifie(*moteur, *partie, g.data(), "dix lettres");
    EXPECT_GT(ref.size(), 5000u);
}

TEST(MoteurListeParDefaut, SeptSurHuit) {
    const std::vector<uint8_t> g = ListeParDefaut();
    if (g.empty()) KB_SANS_DONNEES_INSTALLEES("liste par défaut absente (KB_REP_INSTALL)");
    Options o;
    o.sacParDefaut = true;
    o.septSurHuit = true;
    o.variantesJokers = false;
    o.coupsMax = 4;
    o.graine = 9;
    EXPECT_GT(JoueParties(g.data(), o), 3);
}

}  // namespace
}  // namespace moteur_essais
