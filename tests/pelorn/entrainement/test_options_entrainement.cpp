/*
 * Checks the rules behind the training options: paired minimum and maximum bounds, selections,
 * letter filters, list captions, questions asked before a preparation, and tab hints. The option
 * tests start from a default BlocParametres, write single bytes into it, call one rule function,
 * then compare the returned value, the bytes left in the block, or both. MajOptionsComposition and
 * AppliqueSelection can rewrite the block they receive, so the order of calls within a test
 * matters. The letter filter and the tab hints work without a block and are checked on plain
 * arguments.
 */
#include <gtest/gtest.h>

#include "pelorn/entrainement/indications.h"
#include "pelorn/entrainement/options_entrainement.h"

using namespace pelorn;

TEST(OptionsEntrainement, BornesQuiNeSeCroisentJamais) {
    struct Cas {
        PaireBornes p;
        // True when the minimum is the bound being edited, false for the maximum.
        bool de;
        int spin;
        // The first two are bytes as stored in the block. The last is FixeBorne's return value:
        // what the other bound's spin edit must now show, or -1 if that bound did not move. It is
        // on the spin scale, so a partner stored as 20 comes back as 16.
        int deAttendu, aAttendu, partenaire;
    };
    // Defaults: lengths 7 to 7, counts 1 to 1.
    const Cas cas[] = {
        {kBornesLongueur, false, 5, 5, 5, 5},   // the maximum below the minimum drags it down
        {kBornesLongueur, true, 9, 9, 9, 9},    // and conversely
        {kBornesLongueur, false, 9, 7, 9, -1},  // no crossing: the partner stays
        {kBornesNbAna, false, 16, 1, 20, -1},   // 16 on the spin edit stores "more than 15"
        {kBornesNbAna, true, 16, 20, 20, 16},   // the maximum follows as ">15"
        {kBornesVal10, true, 3, 3, 3, 3},
        {kBornesVal4, false, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        // A fresh block for each case, since the expected values count on the default partner
        // bound.
        BlocParametres b = BlocParametres::Defaut();
        EXPECT_EQ(FixeBorne(b, c.p, c.de, c.spin), c.partenaire) << c.p.de << " " << c.spin;
        EXPECT_EQ(b.Octet(c.p.de), c.deAttendu);
        EXPECT_EQ(b.Octet(c.p.a), c.aAttendu);
    }
    // The way back from stored value to spin edit: 20 becomes 16, while 15 is unchanged.
    EXPECT_EQ(SpinDepuisNbAna(20), 16);
    EXPECT_EQ(SpinDepuisNbAna(15), 15);
}

TEST(OptionsEntrainement, SelectionEtCompteDAnagrammes) {
    BlocParametres b = BlocParametres::Defaut();
    b.FixeOctet(champ::NbAnaMin, 3);
    b.FixeOctet(champ::NbAnaMax, 20);
    b.FixeOctet(champ::NbAnaLibre, 1);
    EXPECT_TRUE(MajOptionsComposition(b).plusDe15Visible);
    // "Tirage joker à solution unique" after "Libre": fixed at 1 to 1, its controls off.
    AppliqueSelection(b, 1);
    EXPECT_EQ(b.Octet(champ::Selection), 1);
    EXPECT_EQ(b.Octet(champ::NbAnaMin), 1);
    EXPECT_EQ(b.Octet(champ::NbAnaMax), 1);
    EXPECT_EQ(b.Octet(champ::NbAnaLibre), 0);
    // The returned state is a snapshot, so it has to be asked for again after a selection has
    // changed the block.
    EtatOptions e = MajOptionsComposition(b);
    EXPECT_FALSE(e.libreNbActif);
    EXPECT_FALSE(e.nbAnaActifs);
    EXPECT_FALSE(e.plusDe15Visible);
    // "Indécomposable" afterwards ticks "Libre" again.
    AppliqueSelection(b, 5);
    EXPECT_EQ(b.Octet(champ::NbAnaLibre), 1);
    e = MajOptionsComposition(b);
    EXPECT_TRUE(e.libreNbActif);
    EXPECT_FALSE(e.nbAnaActifs);
    AppliqueSelection(b, 8);  // no such selection: nothing changes
    EXPECT_EQ(b.Octet(champ::Selection), 5);
}

// Selections stay available only in the row with source 0 and no novelties filter; in the others
// the stored selection falls back to 0.
TEST(OptionsEntrainement, SourceEtNouveautesRamenentLaSelection) {
    struct Cas {
        uint8_t source, nouveautes;
        bool selections, nouveautesActif, perso;
    };
    const Cas cas[] = {{0, 0, true, true, false}, {0, 1, false, true, false}, {1, 0, false, false, false},
                       {2, 1, false, false, false}, {3, 0, false, false, false}, {4, 0, false, false, true}};
    for (const Cas& c : cas) {
        BlocParametres b = BlocParametres::Defaut();
        b.FixeOctet(champ::Source, c.source);
        b.FixeOctet(champ::NouveautesSeules, c.nouveautes);
        // A non-zero selection set beforehand, so that a reset to 0 can be told from a byte left
        // alone.
        b.FixeOctet(champ::Selection, 6);
        const EtatOptions e = MajOptionsComposition(b);
        EXPECT_EQ(e.selectionsActives, c.selections) << int(c.source);
        EXPECT_EQ(b.Octet(champ::Selection), c.selections ? 6 : 0) << int(c.source);
        EXPECT_EQ(e.nouveautesActif, c.nouveautesActif);
        // The box shows ticked only if it is also enabled: with source 2 the byte is 1, yet the
        // state says unticked.
        EXPECT_EQ(e.nouveautesCoche, c.nouveautesActif && c.nouveautes);
        EXPECT_EQ(e.persoActif, c.perso);
    }
}

TEST(OptionsEntrainement, FiltreDesLettresAvecEtSans) {
    // The second argument is the field being typed in, the third the opposite field; the flag is
    // true when typing the required letters. It decides which refusal a letter found in the
    // opposite field gets: Interdite if true, Obligatoire if false.
    EXPECT_EQ(FiltreLettre('E', "AE", "Z", true), RefusLettre::DejaSaisie);
    EXPECT_EQ(FiltreLettre('Z', "AE", "Z", true), RefusLettre::Interdite);
    EXPECT_EQ(FiltreLettre('A', "Z", "AE", false), RefusLettre::Obligatoire);
    EXPECT_EQ(FiltreLettre('B', "Z", "AE", false), RefusLettre::Aucun);
    EXPECT_STREQ(MessageRefus(RefusLettre::Obligatoire), "Cette lettre fait partie des lettres obligatoires !");
    EXPECT_STREQ(MessageRefus(RefusLettre::Interdite), "Cette lettre fait partie des lettres interdites !");
    EXPECT_STREQ(MessageRefus(RefusLettre::DejaSaisie), "Cette lettre est d\xC3\xA9j\xC3\xA0 saisie !");
    // A pasted text: letters only, once each, nine at most.
    EXPECT_EQ(LettresFiltre("E1-EZ"), "EZ");
    EXPECT_EQ(LettresFiltre("ABCDEFGHIJKL"), "ABCDEFGHI");
}

TEST(OptionsEntrainement, LegendesDesListes) {
    BlocParametres b = BlocParametres::Defaut();
    b.FixeOctet(champ::LongueurMin, 7);
    b.FixeOctet(champ::LongueurMax, 8);
    CompteurLongueurs c{};
    c[7] = 3, c[8] = 2, c[9] = 4;
    // Only lengths 7 to 8 are counted, 3 + 2 = 5; the 4 draws of length 9 stay out. The total is
    // the last argument, not a sum of the table, and both numbers are padded to five characters.
    EXPECT_EQ(LegendeListeSauvee(b, 1, c, 9), "(    5 tirages sur     9)");
    CompteurLongueurs un{};
    un[8] = 1;
    EXPECT_EQ(LegendeListeSauvee(b, 3, un, 4), "(    1 tirage sur     4)");
    EXPECT_EQ(LegendeListeSauvee(b, 3, {}, 4), "(    0 tirage sur     4)");
    EXPECT_EQ(LegendeListeSauvee(b, 2, {}, 0), "( fichier vide )");
    b.FixeOctet(champ::Source, 2);
    EXPECT_EQ(LegendeListeSauvee(b, 2, c, 9), "* AVEC conjugaisons *");
    b.FixeOctet(champ::Base, 1);
    EXPECT_EQ(LegendeListeSauvee(b, 2, c, 9), "* SANS conjugaison *");
    EXPECT_EQ(LegendePerso(b, c, 12), "(    5 MOTS sur    12)");
    // The literal is cut after \xA9 because a hex escape takes in every hex digit that follows,
    // and the "f" of "fini" is one.
    EXPECT_EQ(LegendePerso(b, {}, 0), "( fichier vide ou ind\xC3\xA9" "fini )");
    b.FixeOctet(champ::LongueurMin, 9);
    b.FixeOctet(champ::LongueurMax, 9);
    EXPECT_EQ(CompteEntreLongueurs(c, 9, 9), 4);
}

TEST(OptionsEntrainement, QuestionsAvantLaPreparation) {
    BlocParametres b = BlocParametres::Defaut();
    EXPECT_TRUE(QuestionsAvantPreparation(b).Aucune());
    b.FixeOctet(champ::NbAnaMin, 2);
    b.FixeOctet(champ::NbAnaMax, 2);
    b.FixeOctet(champ::NbAnaLibre, 0);
    QuestionsOKDeb q = QuestionsAvantPreparation(b);
    EXPECT_TRUE(q.binome);
    EXPECT_FALSE(q.base);
    // The counts stay at 2 to 2, so it is "Libre" that makes the binome question go away.
    b.FixeOctet(champ::NbAnaLibre, 1);
    b.FixeOctet(champ::Source, 2);
    q = QuestionsAvantPreparation(b);
    EXPECT_FALSE(q.binome);
    EXPECT_TRUE(q.base);
    EXPECT_TRUE(q.rates);
}

TEST(OptionsEntrainement, IndicationsParOnglet) {
    for (int onglet : {0, 1, 5}) EXPECT_EQ(IndicationOnglet(onglet), nullptr) << onglet;
    EXPECT_STREQ(IndicationOnglet(2), "Le changement de niveau remettra votre score \xC3\xA0 z\xC3\xA9ro. Les temps de recherche "
                                      "par niveau se trouvent dans le fichier \xC2\xABPelorn.ini\xC2\xBB");
    // Indexing needs a non-null text here, unlike tabs 0, 1 and 5, which return a null pointer.
    EXPECT_EQ(IndicationOnglet(4)[0], ' ');
}
