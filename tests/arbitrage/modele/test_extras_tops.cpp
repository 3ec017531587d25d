// Ranking of equal tops on hand-built positions: the first-move column weights, the joker and
// end-of-game marks, the order among equal values, the extension groups, and the state left.
#include "arbitrage/modele/tops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/arbitrage/modele/moteur_aides.h"
#include "tests/outils/aides_essais.h"

using namespace zozodurad;

namespace {

// A game, its engine and the ranking, on a graph of the given words.
struct Banc {
    Banc(std::vector<std::string> mots, const std::string& tirage, const std::map<char, int>& sac)
        : graphe(essais::ConstruitGraphe(std::move(mots))), partie(moteur_essais::NouvellePartie(tirage, sac)),
          moteur(CreeMoteur()) {
        moteur_essais::PrimesNeutres(*partie);
        VideGrille(moteur->grille, *partie);
        contexte.graphe = graphe.data();
        contexte.optimiseTops = [this](Moteur& m, Partie& p) { classement.OptimiseTops(m, p, Tops()); };
    }
    ContexteTops Tops() const {
        ContexteTops t;
        t.graphe = graphe.data();
        return t;
    }
    // The current move searched (its equal tops ranked).
    void Cherche() { ASSERT_TRUE(moteur->RechercheCoup(*partie, contexte)); }
    const Solution& Top(int i) const { return moteur->resultats[size_t(partie->coupCourant)].solutions[classement[i].index]; }

    std::vector<uint8_t> graphe;
    std::unique_ptr<Partie> partie;
    std::unique_ptr<Moteur> moteur;
    ClassementTops classement;
    ContexteRecherche contexte;
};

// Ranked in descending value, equal values in reverse weighing order, the rest at their places.
void VerifieOrdre(const ClassementTops& c) {
    for (int i = 0; i + 1 < c.NbTops(); ++i) {
        ASSERT_GE(c[i].valeur, c[i + 1].valeur) << i;
        if (c[i].valeur == c[i + 1].valeur) {
            ASSERT_GT(c[i].index, c[i + 1].index) << i;
        }
    }
    for (int i = c.NbTops(); i < kNbSolutionsCoup; ++i) ASSERT_EQ(c[i].index, i);
}

TEST(OptimiseTops, PremierCoupPoidsDesColonnes) {
    struct Cas {
        const char* nom;
        std::vector<std::string> mots;
        std::map<char, int> sac;
        std::map<int, int32_t> valeurParColonne;
    };
    const Cas cas[] = {
        // No extension: the column alone; column 7 is -50, raised to 0.
        {"sans prolongement", {"ABCDEFG"}, {{'Z', 40}}, {{1, 0}, {2, 100}, {3, 90}, {4, 70}, {5, 50}, {6, 30}, {7, 0}}},
        // X in front: +30 in column 1, +40 for the one-letter front extension, +1 for the X the
        // square before the word takes; column 7 is -50 + 40 + 1, raised to 0.
        {"un X devant", {"ABCDEFG", "XABCDEFG"}, {{'X', 1}, {'Z', 40}},
         {{1, 141}, {2, 141}, {3, 131}, {4, 111}, {5, 91}, {6, 71}, {7, 0}}},
        // Letters behind as well: +50 per one-letter back extension, +40 for both sides, +1 + 40/2
        // for the Z the square after the word takes, and column 7 +30 per one-letter back extension.
        {"devant et derriere", {"ABCDEFG", "XABCDEFG", "ABCDEFGZ"}, {{'X', 1}, {'Z', 40}},
         {{1, 141 + 50 + 40 + 21}, {2, 141 + 50 + 40 + 21}, {3, 131 + 50 + 40 + 21}, {4, 111 + 50 + 40 + 21},
          {5, 91 + 50 + 40 + 21}, {6, 71 + 50 + 40 + 21}, {7, -50 + 30 + 40 + 50 + 40 + 1 + 21}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b(c.mots, "ABCDEFG", c.sac);
        b.Cherche();
        ASSERT_EQ(b.classement.NbTops(), 7);
        std::map<int, int32_t> obtenu;
        for (int i = 0; i < 7; ++i) {
            ASSERT_EQ(b.Top(i).ligne, 7);
            obtenu[b.Top(i).colonne] = b.classement[i].valeur;
        }
        EXPECT_EQ(obtenu, c.valeurParColonne);
        VerifieOrdre(b.classement);
        EXPECT_FALSE(b.classement.TopSignale());
    }
}

TEST(OptimiseTops, ColonneSeptAvecLettreDerriere) {
    // Column 7 gets -50 + 30 per one-letter back extension + 50 each; nothing in front there.
    Banc b({"ABC", "ABCZ"}, "ABC", {{'Z', 40}});
    b.Cherche();
    ASSERT_EQ(b.classement.NbTops(), 3);
    std::map<int, int32_t> obtenu;
    for (int i = 0; i < 3; ++i) obtenu[b.Top(i).colonne] = b.classement[i].valeur;
    // Z behind: opening +1 + 40/2 at the square after the word.
    EXPECT_EQ(obtenu, (std::map<int, int32_t>{{5, 50 + 50 + 21}, {6, 30 + 50 + 21}, {7, -50 + 30 + 50 + 21}}));
    EXPECT_EQ(b.classement[0].nbApres[0], 1);
    EXPECT_STREQ(b.classement[0].apres[0][0].texte, "Z");
    EXPECT_EQ(b.classement[0].lettresApres, 1u << ('Z' - 'A'));
}

TEST(OptimiseTops, JokerGardeEnTeteEtFinDePartie) {
    // ABC keeps the joker, ABCx uses it for the same 7 points: the first rank, the second 0.
    Banc b({"ABC", "ABCX"}, "ABC?", {{'Z', 40}});
    b.Cherche();
    ASSERT_EQ(b.classement.NbTops(), 7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(b.Top(i).mot, "ABC") << i;
        EXPECT_EQ(b.classement[i].valeur, kValeurGardeJoker) << i;
    }
    for (int i = 3; i < 7; ++i) {
        EXPECT_STREQ(b.Top(i).mot, "ABCx") << i;
        EXPECT_EQ(b.classement[i].valeur, 0) << i;
    }
    // The weighed tops later first; those left out after them in list order.
    EXPECT_GT(b.classement[0].index, b.classement[1].index);
    EXPECT_GT(b.classement[1].index, b.classement[2].index);
    EXPECT_LT(b.classement[3].index, b.classement[4].index);
    EXPECT_LT(b.classement[5].index, b.classement[6].index);
    EXPECT_TRUE(b.classement.TopSignale());
    EXPECT_EQ(b.classement.IndexPremier(), b.classement[0].index);

    // End of game: after ABC neither the remainder nor the bag can give a vowel (or a consonant),
    // jokers and Y standing for both.
    struct Cas {
        const char* nom;
        std::map<char, int> sac;
        bool fin;
    };
    const Cas cas[] = {
        {"sac vide", {{'Z', 0}}, true},
        {"consonnes seules", {{'B', 2}}, true},
        {"voyelles seules", {{'E', 3}}, true},
        {"un Y au sac", {{'B', 2}, {'Y', 1}}, false},
        {"un joker au sac", {{'B', 2}, {'?', 1}}, false},
        {"voyelles et consonnes", {{'B', 2}, {'E', 2}}, false},
        {"trente lettres", {{'B', 30}}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc f({"ABC"}, "ABC", c.sac);
        f.Cherche();
        for (int i = 0; i < f.classement.NbTops(); ++i) EXPECT_EQ(f.classement[i].valeur == kValeurFinPartie, c.fin);
        EXPECT_EQ(f.classement.TopSignale(), c.fin);
    }
    // A remainder that still holds a vowel is no end of game.
    Banc r({"BC"}, "ABC", {{'B', 2}});
    r.Cherche();
    EXPECT_STREQ(r.classement[0].reliquat, "A");
    EXPECT_NE(r.classement[0].valeur, kValeurFinPartie);
}

// The state a ranking may not change: board, bag, the move's count and list.
struct Etat {
    explicit Etat(const Banc& b) : grille(b.moteur->grille), resultats(b.moteur->resultats[size_t(b.partie->coupCourant)]) {
        for (int x = 0; x < kNbLettres; ++x) sac[x] = b.partie->lettres[x].dansSac;
    }
    void Compare(const Banc& b) const {
        const Grille& g = b.moteur->grille;
        for (int i = 0; i < kNbCases; ++i) {
            const Case &x = grille[i], &y = g[i];
            ASSERT_TRUE(x.Lettre == y.Lettre && x.Valeur == y.Valeur && x.MultLettre == y.MultLettre &&
                        x.MultMot == y.MultMot && x.NumCoup == y.NumCoup)
                << "case " << i;
            for (int d = 0; d < 2; ++d) ASSERT_EQ(x.sens[d].Masque, y.sens[d].Masque) << "case " << i;
        }
        for (int x = 0; x < kNbLettres; ++x) ASSERT_EQ(b.partie->lettres[x].dansSac, sac[x]) << x;
        const ResultatsCoup& r = b.moteur->resultats[size_t(b.partie->coupCourant)];
        ASSERT_EQ(r.nbPlacements, resultats.nbPlacements);
        ASSERT_EQ(r.solutions.nb, resultats.solutions.nb);
        for (int i = 0; i < kNbSolutionsCoup; ++i) {
            ASSERT_STREQ(r.solutions[i].mot, resultats.solutions[i].mot) << i;
            ASSERT_EQ(r.solutions[i].score, resultats.solutions[i].score) << i;
        }
        for (int32_t s = 0; s <= resultats.scores.Borne(); ++s) ASSERT_EQ(r.scores.Contient(s), resultats.scores.Contient(s));
    }
    Grille grille;
    ResultatsCoup resultats;
    uint8_t sac[kNbLettres] = {};
};

TEST(OptimiseTops, MilieuDePartieGroupesPlafonnesEtEtatRendu) {
    // AB lies on the board; CD makes ABCD, the single top. Thirty two-letter fronts exist.
    std::vector<std::string> mots = {"AB", "ABCD"};
    const std::string lettres = "EFGHIJ";
    for (char x : lettres)
        for (char y : lettres)
            if (mots.size() < 32) mots.push_back(std::string{x, y} + "ABCD");
    std::map<char, int> sac;
    for (char x : lettres) sac[x] = 6;
    Banc b(mots, "", sac);
    moteur_essais::Texte t = moteur_essais::GrilleVide();
    t[7].replace(7, 2, "AB");
    moteur_essais::PoseTexte(*b.moteur, *b.partie, t, b.graphe.data());
    b.partie->coupCourant = 1;
    std::snprintf(b.partie->coups[1].tirage, kTailleTirage, "CD");
    b.Cherche();
    ASSERT_EQ(b.classement.NbTops(), 1);
    const EvaluationTop& e = b.classement[0];
    EXPECT_EQ(e.index, 0);
    EXPECT_STREQ(b.Top(0).mot, "ABCD");
    EXPECT_EQ(e.nbAvant[1], kEntreesGroupe);  // thirty found, twenty-six kept
    EXPECT_STREQ(e.avant[1][0].texte, "EE");
    EXPECT_EQ(e.avant[1][0].poids, 10);
    EXPECT_EQ(e.nbAvant[0], 0);
    EXPECT_EQ(e.nbApres[0], 0);
    EXPECT_GT(e.valeur, 26 * 10);
    VerifieOrdre(b.classement);

    // Ranking again changes nothing it was given.
    const Etat avant(b);
    b.classement.OptimiseTops(*b.moteur, *b.partie, b.Tops());
    avant.Compare(b);
    EXPECT_EQ(b.classement[0].valeur, e.valeur);
}

TEST(OptimiseTops, EtatRenduAuPremierCoup) {
    Banc b({"ABCDEFG", "XABCDEFG", "ABCDEFGZ"}, "ABCDEFG", {{'X', 1}, {'Z', 40}});
    b.Cherche();
    const Etat avant(b);
    b.classement.OptimiseTops(*b.moteur, *b.partie, b.Tops());
    avant.Compare(b);
}

TEST(OptimiseTops, PanneauDAttenteAPartirDeVingtTops) {
    class Attente : public PanneauAttente {
    public:
        void Montre(const std::vector<std::string>& l, int total) override {
            lignes = l;
            maximum = total;
        }
        void Position(int v) override { positions.push_back(v); }
        void Cache() override { ++caches; }
        std::vector<std::string> lignes;
        int maximum = 0, caches = 0;
        std::vector<int> positions;
    };
    // Every order of ABCD is a word: 24 words at four columns each, all of the same score.
    std::vector<std::string> mots;
    std::string m = "ABCD";
    do mots.push_back(m);
    while (std::next_permutation(m.begin(), m.end()));
    Banc b(mots, "ABCD", {{'Z', 40}});
    Attente attente;
    b.contexte.optimiseTops = [&](Moteur& moteur, Partie& p) {
        ContexteTops t = b.Tops();
        t.attente = &attente;
        b.classement.OptimiseTops(moteur, p, t);
    };
    b.Cherche();
    ASSERT_GE(b.classement.NbTops(), kTopsAvecAttente);
    EXPECT_EQ(attente.maximum, b.classement.NbTops());
    EXPECT_EQ(int(attente.positions.size()), b.classement.NbTops());
    EXPECT_EQ(attente.caches, 1);
    EXPECT_EQ(attente.lignes, LignesAttenteTops());
    EXPECT_EQ(attente.lignes.front(), "Patientez...");
}

TEST(OptimiseTops, TableDesPrimesExposeesEtRangs) {
    const PrimeExposee a = TablePrimesExposees(0, 1);
    EXPECT_EQ((std::vector<int>{a.p1, a.p2, a.w2, a.w1, a.w0}), (std::vector<int>{0, 7, 127, 50, 5}));
    const PrimeExposee b = TablePrimesExposees(14, 0);  // the exception of line 14
    EXPECT_EQ((std::vector<int>{b.p1, b.p2, b.w2, b.w1, b.w0}), (std::vector<int>{7, -1, 10, 5, 5}));
    const PrimeExposee c = TablePrimesExposees(14, 14);  // line 14 is line 0
    EXPECT_EQ((std::vector<int>{c.p1, c.p2, c.w2, c.w1, c.w0}), (std::vector<int>{7, -1, 10, 5, 1}));
    const PrimeExposee d = TablePrimesExposees(9, 4);  // line 9 is line 5
    EXPECT_EQ((std::vector<int>{d.p1, d.p2, d.w2, d.w1, d.w0}), (std::vector<int>{1, 5, 5, 2, 1}));
    const PrimeExposee e = TablePrimesExposees(7, 7);
    EXPECT_EQ((std::vector<int>{e.p1, e.p2}), (std::vector<int>{-1, -1}));
    EXPECT_EQ(RangLettre('Q'), 0);
    EXPECT_EQ(RangLettre('E'), 25);
    EXPECT_EQ(RangLettre('?'), 26);
    EXPECT_EQ(RangLettre('e'), 25);
}

}  // namespace
