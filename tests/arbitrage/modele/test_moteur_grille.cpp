// The board: start squares (which squares can start a word, at which depth) and cross-checks.
#include <gtest/gtest.h>

#include "tests/arbitrage/modele/moteur_aides.h"

namespace moteur_essais {
namespace {

struct Depart {
    int sens, ligne, colonne;
    bool lettre;  // in a letter list (first constraint a tile), else a length list
    int profondeur;
    auto Cle() const { return std::tie(sens, ligne, colonne, lettre, profondeur); }
    bool operator<(const Depart& o) const { return Cle() < o.Cle(); }
    bool operator==(const Depart& o) const { return Cle() == o.Cle(); }
};

std::set<Depart> Departs(const TableAncres& a) {
    std::set<Depart> v;
    for (int d = 0; d < 2; ++d)
        for (int p = 0; p < kNbProfondeurs; ++p) {
            for (int l = 0; l < 26; ++l)
                for (uint8_t s = a.AncresLettre[d][p][l]; s != kAucuneCase; s = a.Suivant[d][p][s])
                    v.insert({d, LigneDe(s), ColonneDe(s), true, p});
            for (uint8_t s = a.AncresLongueur[d][p]; s != kAucuneCase; s = a.Suivant[d][p][s])
                v.insert({d, LigneDe(s), ColonneDe(s), false, p});
        }
    return v;
}

TEST(MoteurGrille, GrilleVideSeulementAuCentreEnHorizontal) {
    Banc b({"AS"});
    PrepareRecherche(b.moteur->grille, b.moteur->ancres, 7);
    CalculeAncrages(b.moteur->grille, b.moteur->ancres, 7);
    std::set<Depart> attendu;
    for (int c = 1; c <= 7; ++c) attendu.insert({0, 7, c, false, 7 - c});
    EXPECT_EQ(Departs(b.moteur->ancres), attendu);
    EXPECT_EQ(b.moteur->ancres.ProfondeurMax, 6);
}

TEST(MoteurGrille, EtatDeLaGrilleLitChaqueCase) {
    // The empty board, then one square changed, at every square: a tile anywhere makes the board
    // occupied; a mask other than free anywhere (the centre's across mark aside), or a cross
    // word along the centre row, makes it marked.
    struct Cas {
        const char* nom;
        void (*change)(Case&);
        EtatGrille ailleurs, rangeeCentre, centre;
    };
    const Cas cas[] = {
        {"tuile", [](Case& k) { k.Lettre = 'E'; }, EtatGrille::Occupee, EtatGrille::Occupee, EtatGrille::Occupee},
        {"masque horizontal", [](Case& k) { k.sens[kHorizontal].Masque = 1; }, EtatGrille::VideMarquee,
         EtatGrille::VideMarquee, EtatGrille::VideMarquee},
        {"masque vertical", [](Case& k) { k.sens[kVertical].Masque = kMasqueLibre - 1; }, EtatGrille::VideMarquee,
         EtatGrille::VideMarquee, EtatGrille::VideMarquee},
        {"marque du centre", [](Case& k) { k.sens[kHorizontal].Masque = kMasqueCentre; }, EtatGrille::VideMarquee,
         EtatGrille::VideMarquee, EtatGrille::VideLibre},
        {"mot transversal", [](Case& k) { k.sens[kHorizontal].Transverse = 1; }, EtatGrille::VideLibre,
         EtatGrille::VideMarquee, EtatGrille::VideMarquee},
    };
    Banc b({"AS"});
    const Grille vide = b.moteur->grille;
    ASSERT_EQ(EtatDe(vide), EtatGrille::VideLibre);
    for (const Cas& c : cas)
        for (int t = 0; t < kNbCases; ++t) {
            Grille g = vide;
            c.change(g[t]);
            const EtatGrille attendu = t == kCaseCentre ? c.centre : LigneDe(t) == LigneDe(kCaseCentre) ? c.rangeeCentre : c.ailleurs;
            EXPECT_EQ(EtatDe(g), attendu) << c.nom << " en " << LigneDe(t) << "," << ColonneDe(t);
        }
}

TEST(MoteurGrille, DepartsDUneLigne) {
    // One tile A at (5,10) and, in one case, a Q above (5,8) that no two-letter word takes.
    struct Cas {
        const char* nom;
        Texte plateau;
        int tirage;
        std::set<int> colonnesLettre;  // across starts of row 5 in the letter lists (depth 10 - col)
    } cas[] = {
        {"tuile seule", Plateau({{5, 10, true, "A"}}), 7, {3, 4, 5, 6, 7, 8, 9, 10}},
        {"case sans lettre possible", Plateau({{5, 10, true, "A"}, {4, 8, true, "Q"}}), 7, {9, 10}},
        {"tirage de 3", Plateau({{5, 10, true, "A"}}), 3, {7, 8, 9, 10}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b({"AS", "SA"});
        b.Pose(c.plateau);
        CalculeAncrages(b.moteur->grille, b.moteur->ancres, c.tirage);
        std::set<int> colonnes;
        for (const Depart& d : Departs(b.moteur->ancres)) {
            if (d.sens != 0 || d.ligne != 5) continue;
            EXPECT_TRUE(d.lettre);
            EXPECT_EQ(d.profondeur, 10 - d.colonne);
            colonnes.insert(d.colonne);
        }
        // Exactly rack-size squares before the tile is a start; one more is not; nothing after it.
        EXPECT_EQ(colonnes, c.colonnesLettre);
    }
}

TEST(MoteurGrille, PasDeDepartApresUneTuile) {
    // Tiles R,A,S at (5,4..6): only the first tile of the run starts there, at depth 0 under its
    // letter; the squares just after a tile never start a word.
    Banc b({"RAS"});
    b.Pose(Plateau({{5, 4, true, "RAS"}}));
    CalculeAncrages(b.moteur->grille, b.moteur->ancres, 7);
    const auto departs = Departs(b.moteur->ancres);
    EXPECT_TRUE(departs.count({0, 5, 4, true, 0}));
    EXPECT_EQ(b.moteur->ancres.AncresLettre[0][0]['R' - 'A'], IndiceCase(5, 4));
    for (const Depart& d : departs) {
        if (d.sens == 0 && d.ligne == 5) {
            EXPECT_FALSE(d.colonne >= 5 && d.colonne <= 7) << d.colonne;
        }
    }
}

TEST(MoteurGrille, LongueurMaxCompteLesTuiles) {
    Banc b({"AS"});
    b.Pose(Plateau({{2, 1, true, "AB"}, {2, 5, true, "CDEF"}}));
    // From (2,0) the empty squares are columns 0, 3, 4 and 9 onwards: the 8th (13) is left out.
    EXPECT_EQ(LongueurMax(b.moteur->grille, IndiceCase(2, 0), 0, 7), 13);
    EXPECT_EQ(LongueurMax(b.moteur->grille, IndiceCase(2, 9), 0, 7), 6);
    EXPECT_EQ(LongueurMax(b.moteur->grille, IndiceCase(0, 0), 1, 7), 7);
}

TEST(MoteurGrille, MasquesEtCasesHorsGrille) {
    Banc b({"AS", "AT", "SA"});
    b.Pose(Plateau({{5, 5, true, "A"}}));
    Grille& g = b.moteur->grille;
    // Below the A: AS and AT down; to its right: AS and AT across; to its left: SA.
    EXPECT_EQ(g(6, 5).sens[0].Masque, (1u << ('S' - 'A')) | (1u << ('T' - 'A')));
    EXPECT_EQ(g(5, 6).sens[1].Masque, (1u << ('S' - 'A')) | (1u << ('T' - 'A')));
    EXPECT_EQ(g(5, 4).sens[1].Masque, 1u << ('S' - 'A'));
    EXPECT_EQ(g(6, 5).sens[1].Masque, kMasqueLibre);
    EXPECT_EQ(g(6, 5).sens[0].SommeTransverse, b.partie->lettres['A' - 'A' + 1].valeur);
    g(5, 5).sens[0].Masque = 12345;  // an occupied square's masks are not read; left alone
    const Grille avant = g;
    CalculeMasque(g, 5, 5, b.G());
    CalculeMasque(g, -1, 3, b.G());
    CalculeMasque(g, 3, 15, b.G());
    for (int i = 0; i < kNbCases; ++i)
        for (int d = 0; d < 2; ++d) {
            EXPECT_EQ(avant[i].sens[d].Masque, g[i].sens[d].Masque);
            EXPECT_EQ(avant[i].sens[d].SommeTransverse, g[i].sens[d].SommeTransverse);
        }
}

TEST(MoteurGrille, MotTransversalAcceptantToutesLesLettres) {
    // Every letter followed by B is a word: the square above a B still touches the board, and
    // a word through it scores the cross word.
    std::vector<std::string> mots = {"XY"};
    for (char c = 'A'; c <= 'Z'; ++c) mots.push_back(std::string{c, 'B'});
    Banc b(mots, "XY");
    PrimesNeutres(*b.partie);
    b.Pose(Plateau({{8, 5, true, "B"}}));
    EXPECT_EQ(b.moteur->grille(7, 5).sens[0].Masque, kMasqueCentre);
    b.Cherche();
    const int x = b.partie->lettres['X' - 'A' + 1].valeur, y = b.partie->lettres['Y' - 'A' + 1].valeur;
    const int bv = b.partie->lettres['B' - 'A' + 1].valeur;
    EXPECT_TRUE(Contient(b.Liste(), {0, 7, 5, "XY", x + y + (x + bv)}));
    CompareAvecReference(b.moteur->resultats[0], PlacementsDeReference(*b.moteur, *b.partie, b.G()), "26 lettres");
}

TEST(MoteurGrille, MajMasquesAutourDUnMotPose) {
    // Masks refreshed around a word put on the board equal masks computed from scratch.
    Banc b({"AS", "SA", "ASA", "RA", "RAS", "ARS", "TA", "AT"});
    b.Pose(Plateau({{7, 6, true, "RAS"}}));
    Solution s{};
    s.direction = 1;
    s.ligne = 5;
    s.colonne = 7;
    std::snprintf(s.mot, kTailleMotSolution, "TAA");
    PoseTuile(b.moteur->grille, 5, 7, 'T', 1, 1);
    PoseTuile(b.moteur->grille, 6, 7, 'A', 1, 1);
    MajMasques(b.moteur->grille, s, b.G());
    Grille calculee = b.moteur->grille;
    RecalculeTousMasques(calculee, b.G());
    for (int i = 0; i < kNbCases; ++i) {
        if (calculee[i].Occupee()) continue;
        for (int d = 0; d < 2; ++d) {
            EXPECT_EQ(b.moteur->grille[i].sens[d].Masque, calculee[i].sens[d].Masque) << i << " " << d;
            EXPECT_EQ(b.moteur->grille[i].sens[d].SommeTransverse, calculee[i].sens[d].SommeTransverse);
        }
    }
}

}  // namespace
}  // namespace moteur_essais
