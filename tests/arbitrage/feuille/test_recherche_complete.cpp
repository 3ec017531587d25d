// The complete claim search against the brute-force reference of the engine's tests, on positions
// reached by playing games with random draws: for every word the reference finds and for words
// that fit nowhere, the same placements with the same scores; plus what only this search lists
// (invalid cross words, a word already on the board) and its order and cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "arbitrage/feuille/recherche_complete.h"
#include "tests/arbitrage/modele/moteur_parties.h"

namespace moteur_essais {
namespace {

class RechercheCompleteEssai : public ::testing::Test {
protected:
    static void SetUpTestSuite() { graphe_ = new std::vector<uint8_t>(essais::ConstruitGraphe(ListeEssai())); }
    static void TearDownTestSuite() {
        delete graphe_;
        graphe_ = nullptr;
    }
    static const uint8_t* G() { return graphe_->data(); }
    static std::vector<uint8_t>* graphe_;
};
std::vector<uint8_t>* RechercheCompleteEssai::graphe_ = nullptr;

std::string Majuscules(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

int NbPosees(const Grille& g, const Solution& s) {
    int n = 0;
    for (int i = 0; s.mot[i]; ++i)
        if (!g(s.ligne + (s.direction ? i : 0), s.colonne + (s.direction ? 0 : i)).Occupee()) ++n;
    return n;
}

// Runs the search for one word and checks the list's own invariants; returns the placements that
// the engine would accept (valid, at least one tile, no more than the rules allow).
std::set<Trouvee> Valides(Moteur& moteur, const Partie& partie, int m, const std::string& mot, const uint8_t* g,
                          ResultatComplet& r) {
    RequeteComplete q;
    std::snprintf(q.mot, sizeof q.mot, "%s", mot.c_str());
    RechercheF12(moteur, partie, m, q, g, r);
    const Grille avant = m == 0 ? Grille{} : moteur.historique[size_t(m)];
    std::set<Trouvee> out;
    EXPECT_EQ(moteur.nbListeAnnexe, std::min(r.nbTrouves, kNbSolutionsCoup));
    for (int i = 0; i < moteur.nbListeAnnexe; ++i) {
        const Solution& s = moteur.listeAnnexe[i];
        const Validite& v = r.validites[size_t(i)];
        EXPECT_TRUE(v.direction == s.direction && v.ligne == s.ligne && v.colonne == s.colonne && v.score == s.score &&
                    v.masque == s.masqueJoker);
        if (i > 0) {
            EXPECT_FALSE(CompareEmplacements(s, moteur.listeAnnexe[i - 1])) << "ordre, rang " << i;
        }
        EXPECT_EQ(Majuscules(s.mot), mot);
        const int k = NbPosees(avant, s);
        if (v.valide && k >= 1 && k <= partie.regles.maxPlacees) out.insert(DeSolution(s));
    }
    return out;
}

// Plays games as the engine's tests do and compares every word of each position's reference list.
TEST_F(RechercheCompleteEssai, MemesPlacementsQueLaReferencePourChaqueMot) {
    plateforme::GenerateurC alea(19);
    int mots = 0;
    for (int partieNo = 0; partieNo < 2; ++partieNo) {
        auto partie = NouvellePartie("", kSacEssai);
        auto moteur = CreeMoteur();
        VideGrille(moteur->grille, *partie);
        std::string reliquat;
        for (int m = 0; m < 10; ++m) {
            partie->coupCourant = int8_t(m);
            std::string tirage = reliquat;
            while (int(tirage.size()) < 7 && TotalSac(*partie) > 0) tirage += TireLettre(*partie, alea);
            if (m == 2) tirage[0] = '?';  // a joker in play
            std::snprintf(partie->coups[m].tirage, kTailleTirage, "%s", tirage.c_str());
            moteur->historique[size_t(m)] = moteur->grille;
            const std::set<Trouvee> ref = PlacementsDeReference(*moteur, *partie, G());
            std::map<std::string, std::set<Trouvee>> parMot;
            for (const Trouvee& t : ref) parMot[Majuscules(t.mot)].insert(t);
            for (const char* absent : {"ETETEES", "ZA", "QI"})
                if (!parMot.count(absent)) parMot[absent];
            for (const auto& [mot, attendus] : parMot) {
                SCOPED_TRACE("partie " + std::to_string(partieNo) + " coup " + std::to_string(m) + " tirage " + tirage +
                             " mot " + mot);
                ResultatComplet r;
                const std::set<Trouvee> trouvees = Valides(*moteur, *partie, m, mot, G(), r);
                ASSERT_LE(r.nbTrouves, kNbSolutionsCoup);
                ASSERT_EQ(trouvees, attendus);
                ++mots;
            }
            if (ref.empty()) break;
            // Plays the best placement of the reference.
            const Trouvee choix = *std::max_element(ref.begin(), ref.end(),
                                                   [](const Trouvee& a, const Trouvee& b) { return a.score < b.score; });
            const std::string reste = JoueTrouvee(*moteur, *partie, choix, tirage, m, G());
            reliquat = reste;
        }
    }
    EXPECT_GT(mots, 100);
}

// What only the complete search lists, on a small fixture: a placement whose cross word is not a
// word (invalid, its cross word still scored), a cross word of jokers only (worth 0, still
// invalid), the word standing whole on the board, and the filters of direction and points.
TEST_F(RechercheCompleteEssai, CroisementsInvalidesMotDejaPoseEtFiltres) {
    auto partie = NouvellePartie("", kSacEssai);
    PrimesNeutres(*partie);
    auto moteur = CreeMoteur();
    Texte t = GrilleVide();
    t[7] = ".......SEL.....";
    t[4] = "..........z....";  // two jokers down: a cross word of jokers only below them
    t[5] = "..........z....";
    PoseTexte(*moteur, *partie, t, G());
    moteur->historique[1] = moteur->grille;
    std::snprintf(partie->coups[1].tirage, kTailleTirage, "%s", "SELTEAZ");
    const int vS = partie->lettres['S' - 'A' + 1].valeur, vE = partie->lettres['E' - 'A' + 1].valeur,
              vL = partie->lettres['L' - 'A' + 1].valeur;

    ResultatComplet r;
    RequeteComplete q;
    std::snprintf(q.mot, sizeof q.mot, "sel");
    RechercheF12(*moteur, *partie, 1, q, G(), r);
    ASSERT_TRUE(r.motConnu);
    bool dejaPose = false, invalideCroise = false;
    for (int i = 0; i < moteur->nbListeAnnexe; ++i) {
        const Solution& s = moteur->listeAnnexe[i];
        const Validite& v = r.validites[size_t(i)];
        if (s.direction == 0 && s.ligne == 7 && s.colonne == 7) {
            dejaPose = true;  // no tile laid: the sum of its tiles
            EXPECT_EQ(s.score, vS + vE + vL);
            EXPECT_TRUE(v.valide);
        }
        // SEL across on row 6 from column 7: every letter stacks on SEL (SS, EE, LL are no words).
        if (s.direction == 0 && s.ligne == 6 && s.colonne == 7 && s.masqueJoker == 0) {
            invalideCroise = true;
            EXPECT_FALSE(v.valide);
            EXPECT_EQ(s.score, 2 * (vS + vE + vL) + (vS + vE + vL));
        }
    }
    EXPECT_TRUE(dejaPose);
    EXPECT_TRUE(invalideCroise);

    // A joker laid under the two jokers of row 5 forms "ZZZ" down, jokers only: worth 0, and still
    // not a word.
    const MotCroise x = ScoreMotCroise(moteur->grille, 6, 10, kHorizontal, 'Z', true, ReglesDe(*partie), G());
    EXPECT_TRUE(x.present);
    EXPECT_EQ(x.score, 0);
    EXPECT_FALSE(x.valide);
    const MotCroise aucun = ScoreMotCroise(moteur->grille, 0, 0, kHorizontal, 'A', false, ReglesDe(*partie), G());
    EXPECT_FALSE(aucun.present);
    EXPECT_TRUE(aucun.valide);

    // Direction filter and points filter.
    q.sens = FiltreSens::Vertical;
    RechercheF12(*moteur, *partie, 1, q, G(), r);
    for (int i = 0; i < moteur->nbListeAnnexe; ++i) EXPECT_EQ(moteur->listeAnnexe[i].direction, kVertical);
    EXPECT_GT(moteur->nbListeAnnexe, 0);
    q.sens = FiltreSens::LesDeux;
    q.scoreCible = vS + vE + vL;
    RechercheF12(*moteur, *partie, 1, q, G(), r);
    ASSERT_GT(moteur->nbListeAnnexe, 0);
    for (int i = 0; i < moteur->nbListeAnnexe; ++i) EXPECT_EQ(moteur->listeAnnexe[i].score, q.scoreCible);

    // An unknown word lists nothing; an empty one leaves the count as it was.
    std::snprintf(q.mot, sizeof q.mot, "SXL");
    RechercheF12(*moteur, *partie, 1, q, G(), r);
    EXPECT_FALSE(r.motConnu);
    EXPECT_EQ(moteur->nbListeAnnexe, 0);
    moteur->nbListeAnnexe = 7;
    q.mot[0] = 0;
    RechercheF12(*moteur, *partie, 1, q, G(), r);
    EXPECT_EQ(moteur->nbListeAnnexe, 7);
}

// Move 0: across through the centre only; the vertical filter finds nothing.
TEST_F(RechercheCompleteEssai, PremierCoupHorizontalParLeCentre) {
    auto partie = NouvellePartie("SELTEAZ", kSacEssai);
    auto moteur = CreeMoteur();
    ResultatComplet r;
    RequeteComplete q;
    std::snprintf(q.mot, sizeof q.mot, "SEL");
    RechercheF12(*moteur, *partie, 0, q, G(), r);
    ASSERT_EQ(moteur->nbListeAnnexe, 3);
    for (int i = 0; i < 3; ++i) {
        const Solution& s = moteur->listeAnnexe[i];
        EXPECT_EQ(s.direction, kHorizontal);
        EXPECT_EQ(s.ligne, 7);
        EXPECT_TRUE(s.colonne >= 5 && s.colonne <= 7);
    }
    q.sens = FiltreSens::Vertical;
    RechercheF12(*moteur, *partie, 0, q, G(), r);
    EXPECT_EQ(moteur->nbListeAnnexe, 0);
}

// More than 500 placements: 500 recorded, every one counted.
TEST_F(RechercheCompleteEssai, PlafondDe500) {
    auto partie = NouvellePartie("", kSacEssai);
    PrimesNeutres(*partie);
    auto moteur = CreeMoteur();
    Texte t = GrilleVide();
    for (int l = 0; l < kTailleGrille; l += 2) t[size_t(l)] = "E.E.E.E.E.E.E.E";
    PoseTexte(*moteur, *partie, t, G());
    moteur->historique[3] = moteur->grille;
    std::snprintf(partie->coups[3].tirage, kTailleTirage, "%s", "??EEEEE");
    ResultatComplet r;
    RequeteComplete q;
    std::snprintf(q.mot, sizeof q.mot, "EEE");
    RechercheF12(*moteur, *partie, 3, q, G(), r);
    EXPECT_GT(r.nbTrouves, kNbSolutionsCoup);
    EXPECT_EQ(moteur->nbListeAnnexe, kNbSolutionsCoup);
    for (int i = 1; i < kNbSolutionsCoup; ++i)
        ASSERT_FALSE(CompareEmplacements(moteur->listeAnnexe[i], moteur->listeAnnexe[i - 1]));
}

TEST(CompareEmplacements, ClesDansLOrdre) {
    auto s = [](int score, int sens, int l, int c, uint32_t masque) {
        Solution x;
        x.score = score;
        x.direction = uint8_t(sens);
        x.ligne = uint8_t(l);
        x.colonne = uint8_t(c);
        x.masqueJoker = masque;
        return x;
    };
    const Solution ordre[] = {s(30, 1, 0, 0, 0), s(20, 0, 9, 9, 9), s(20, 1, 0, 0, 0), s(20, 1, 1, 0, 0),
                              s(20, 1, 1, 2, 0), s(20, 1, 1, 2, 1), s(20, 1, 1, 2, 0x80000000u)};
    for (size_t i = 0; i + 1 < std::size(ordre); ++i) {
        EXPECT_TRUE(CompareEmplacements(ordre[i], ordre[i + 1])) << i;
        EXPECT_FALSE(CompareEmplacements(ordre[i + 1], ordre[i])) << i;
    }
    EXPECT_FALSE(CompareEmplacements(ordre[0], ordre[0]));
}

}  // namespace
}  // namespace moteur_essais
