// The selective claim search as its window drives it: the reference field's key rules, the list
// texts, and searches by prefix, points and reference on a fixture board, which leave the game's
// placement counts and the move's own list as they were.
#include <gtest/gtest.h>

#include "arbitrage/feuille/listes_recherche.h"
#include "tests/arbitrage/modele/moteur_parties.h"

namespace moteur_essais {
namespace {

struct CasReference {
    const char* touches;   // typed in order; '<' a backspace, '~' the inverse button
    const char* refusees;  // the keys refused, in order
    const char* texte;
    int sens, ligne, colonne;
};

TEST(SaisieReference, ReglesDesTouches) {
    const CasReference cas[] = {
        {"H", "", "H", 0, 7, -1},
        {"H8", "", "H8", 0, 7, 7},
        {"8H", "", "8H", 1, 7, 7},
        {"8H~", "", "H8", 0, 7, 7},
        {"H8~", "", "8H", 1, 7, 7},
        {"H15", "5", "H1", 0, 7, 0},     // an across column stops at 14
        {"H14", "", "H14", 0, 7, 13},
        {"15", "", "15", 1, -1, 14},     // down, column 15
        {"12O", "O", "12", 1, -1, 11},   // after two digits only A to N
        {"12N", "", "12N", 1, 13, 11},
        {"H12<", "", "H1", 0, 7, 0},     // backspace keeps row H and column 1
        {"P0Z", "P0Z", "", 0, -1, -1},
        {"H8X", "X", "H8", 0, 7, 7},
        {"H8<<", "", "", 0, -1, -1},
    };
    for (const CasReference& c : cas) {
        SCOPED_TRACE(c.touches);
        SaisieReference s;
        std::string refusees;
        for (const char* p = c.touches; *p; ++p) {
            if (*p == '<') s.RetourArriere();
            else if (*p == '~') s.Inverse();
            else if (s.Touche(*p) == ToucheRef::Refusee) refusees += *p;
        }
        EXPECT_EQ(refusees, c.refusees);
        EXPECT_EQ(s.texte, c.texte);
        EXPECT_EQ(s.sens, c.sens);
        EXPECT_EQ(s.ligne, c.ligne);
        EXPECT_EQ(s.colonne, c.colonne);
    }
    SaisieReference trois;
    for (char k : std::string("H14")) trois.Touche(k);
    EXPECT_EQ(trois.Touche('2'), ToucheRef::SansEffet);
    EXPECT_EQ(trois.texte, "H14");
}

TEST(ListesRecherche, LignesEtComptes) {
    Solution s;
    std::snprintf(s.mot, sizeof s.mot, "ABACA");
    s.ligne = 7;
    s.colonne = 7;
    s.score = 24;
    EXPECT_EQ(LigneSolution("ABACA", s, 36, false, false), "ABACA           H 8  24 (- 12)");
    EXPECT_EQ(LigneSolution("ABACA", s, 24, false, false), "ABACA           H 8  24");
    EXPECT_EQ(LigneSolution("ABACA", s, 20, false, true), "ABACA           H 8  24 (+  4)");
    EXPECT_EQ(LigneSolution("ABACA", s, 20, true, false), "ABACA           H 8");
    s.direction = kVertical;
    s.colonne = 11;
    EXPECT_EQ(LigneSolution("ABACA", s, 24, false, false), "ABACA           12H  24");

    EXPECT_EQ(TexteCompte(TypeRecherche::Selective, 1, false), "1 seule possibilité trouvée");
    EXPECT_EQ(TexteCompte(TypeRecherche::Selective, 7, false), "7 possibilités trouvées");
    EXPECT_EQ(TexteCompte(TypeRecherche::Selective, 612, false), "612 possibilités trouvées - 500 affichées");
    EXPECT_EQ(TexteCompte(TypeRecherche::Selective, 1, true), "1 seul mot sur la grille");
    EXPECT_EQ(TexteCompte(TypeRecherche::Selective, 9, true), "Liste des 9 mots présents sur la grille");
    EXPECT_EQ(TexteCompte(TypeRecherche::Complete, 1, true), "1 seul emplacement possible sur la grille");
    EXPECT_EQ(TexteCompte(TypeRecherche::Complete, 4, true), "Liste des 4 emplacements possibles sur la grille");
}

class RechercheSelectiveEssai : public ::testing::Test {
protected:
    void SetUp() override {
        graphe_ = essais::ConstruitGraphe(ListeEssai());
        partie_ = NouvellePartie("", kSacEssai);
        moteur_ = CreeMoteur();
        Texte t = GrilleVide();
        t[7] = ".....SEL.......";
        PoseTexte(*moteur_, *partie_, t, G());
        partie_->coupCourant = 1;
        std::snprintf(partie_->coups[1].tirage, kTailleTirage, "%s", "EATRSEL");
        moteur_->RecalculeCoup(*partie_, 1, G());
        comptes_.Garde(*moteur_);
        liste_ = moteur_->resultats[1].solutions;
        ASSERT_GT(moteur_->resultats[1].nbPlacements, 0);
    }
    void TearDown() override {
        // Whatever ran, the game's placement counts and the move's list are as they were.
        for (int i = 0; i < kNbCoups; ++i) EXPECT_EQ(moteur_->resultats[size_t(i)].nbPlacements, comptes_.nb[size_t(i)]);
        for (int i = 0; i < kNbSolutionsCoup; ++i)
            EXPECT_EQ(DeSolution(moteur_->resultats[1].solutions[i]), DeSolution(liste_[i]));
    }
    const uint8_t* G() const { return graphe_.data(); }
    ContenuListe Liste(const RequeteSelective& q, bool rouge = false) {
        const int32_t nb = RechercheF2(*moteur_, *partie_, 1, q, G());
        EntreeListe e;
        e.nbTrouves = nb;
        e.scoreCible = q.scoreCible;
        e.champRouge = rouge;
        return RemplitListe(*moteur_, 1, e);
    }

    std::vector<uint8_t> graphe_;
    std::unique_ptr<Partie> partie_;
    std::unique_ptr<Moteur> moteur_;
    ComptesPlacements comptes_;
    ListeSolutions liste_;
};

TEST_F(RechercheSelectiveEssai, ParPrefixePointsEtReference) {
    // By prefix: every line is a word beginning with it, best first, the count in the label.
    RequeteSelective q;
    q.mot = "se";
    ContenuListe l = Liste(q);
    ASSERT_GT(l.nb, 0);
    EXPECT_TRUE(l.compteVisible);
    for (size_t i = 0; i < l.lignes.size(); ++i) EXPECT_EQ(l.lignes[i].substr(0, 2), "SE") << l.lignes[i];
    q.justeLeMot = true;
    q.mot = "SEL";
    l = Liste(q);
    ASSERT_GT(l.nb, 0);
    for (const std::string& x : l.lignes) EXPECT_EQ(x.substr(0, 4), "SEL ") << x;

    // By points: the move's best score lists exactly its placements, each line without a gap.
    q = {};
    const Solution top = moteur_->resultats[1].solutions[0];
    q.scoreCible = top.score;
    EXPECT_TRUE(ScoreAtteignable(*moteur_, 1, top.score));
    l = Liste(q);
    ASSERT_GT(l.nb, 0);
    for (int i = 0; i < l.nb; ++i) EXPECT_EQ(moteur_->listeAnnexe[i].score, top.score);
    EXPECT_EQ(l.lignes[0].find("(-"), std::string::npos);

    // By reference: the top's own square and direction find it.
    q = {};
    q.referenceDonnee = true;
    for (char k : TexteReference(top)) {
        if (k != ' ') q.reference.Touche(k);
    }
    l = Liste(q);
    ASSERT_GT(l.nb, 0);
    bool vu = false;
    for (int i = 0; i < l.nb; ++i) {
        const Solution& s = moteur_->listeAnnexe[i];
        EXPECT_TRUE(s.ligne == top.ligne && s.colonne == top.colonne && s.direction == top.direction);
        vu = vu || DeSolution(s) == DeSolution(top);
    }
    EXPECT_TRUE(vu);
}

TEST_F(RechercheSelectiveEssai, MessagesDeLaListe) {
    // An unknown prefix that matches nothing, shown red.
    RequeteSelective q;
    q.mot = "XQ";
    ContenuListe l = Liste(q, true);
    ASSERT_EQ(l.lignes.size(), 1u);
    EXPECT_EQ(l.lignes[0], kLigneMotInconnu);
    EXPECT_FALSE(l.compteVisible);
    // A known word the rack cannot lay.
    q.mot = "ETETEES";
    l = Liste(q);
    ASSERT_EQ(l.lignes.size(), 1u);
    EXPECT_EQ(l.lignes[0], kLigneImpossible);
    // Points out of reach: never searched.
    EXPECT_FALSE(ScoreAtteignable(*moteur_, 1, 1024));
    EXPECT_FALSE(ScoreAtteignable(*moteur_, 1, 1));
    EXPECT_TRUE(ScoreAtteignable(*moteur_, 1, 0));
    // Nothing typed: nothing searched, the count kept.
    moteur_->nbListeAnnexe = 5;
    EXPECT_EQ(RechercheF2(*moteur_, *partie_, 1, RequeteSelective{}, G()), -1);
    EXPECT_EQ(moteur_->nbListeAnnexe, 5);
    // Clearing shows the move's own list again.
    EntreeListe e;
    e.listeDuCoup = true;
    l = RemplitListe(*moteur_, 1, e);
    EXPECT_EQ(l.nb, moteur_->resultats[1].nbPlacements);
    EXPECT_EQ(l.lignes.size(), size_t(std::min(l.nb, kNbSolutionsCoup)));
}

TEST_F(RechercheSelectiveEssai, PointsZeroListeLesMotsDeLaGrille) {
    RequeteSelective q;
    q.scoreCible = 0;
    ContenuListe l = Liste(q);
    ASSERT_EQ(l.nb, 1);  // SEL
    EXPECT_EQ(l.compte, "1 seul mot sur la grille");
    EXPECT_EQ(l.lignes[0], "SEL             H 6");
}

TEST_F(RechercheSelectiveEssai, PlusDe500Lignes) {
    // The walk counts every placement, the list keeps 500.
    for (int i = 0; i < kNbSolutionsCoup; ++i) moteur_->listeAnnexe.slots[size_t(i)] = liste_[0];
    moteur_->nbListeAnnexe = 612;
    EntreeListe e;
    e.nbTrouves = 612;
    const ContenuListe l = RemplitListe(*moteur_, 1, e);
    EXPECT_EQ(l.lignes.size(), size_t(kNbSolutionsCoup));
    EXPECT_EQ(l.compte, "612 possibilités trouvées - 500 affichées");
}

}  // namespace
}  // namespace moteur_essais
