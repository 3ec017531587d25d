// Benjamins and extensions of a word straight from the word graph, and the window's keys.
#include "arbitrage/modele/benjamins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arbitrage/modele/generateur.h"
#include "tests/arbitrage/modele/moteur_aides.h"
#include "tests/outils/aides_essais.h"

using namespace zozodurad;
using Lignes = std::vector<std::string>;

namespace {

// Built once and kept for the whole run, so the data pointers handed out by the tests stay valid.
// The words form two families: FAIRE with prefixes and endings, and TE, which can occur twice in a
// word.
const std::vector<uint8_t>& Graphe() {
    static const std::vector<uint8_t> g = essais::ConstruitGraphe({
        "FAIRE", "AFAIRE", "SFAIRE", "REFAIRE", "DEFAIRE", "SURFAIRE", "FAIRES", "DEFAIRES", "FAIREZ",
        "TE", "TETE", "ETETE", "TETES", "ETE",
    });
    return g;
}

// A benjamin adds letters in front only, so FAIRES and DEFAIRES do not appear. The added letters
// are set flush right in 10 columns, and since a blank sorts before a letter, shorter prefixes
// come first.
TEST(Benjamins, DeFaireAvecDeuxLettres) {
    // Sorted: the one-letter prefixes (more blanks) first, then the two-letter ones.
    EXPECT_EQ(ListeBenjamins(Graphe().data(), "FAIRE", 2),
              (Lignes{"         A-FAIRE", "         S-FAIRE", "        DE-FAIRE", "        RE-FAIRE"}));
    EXPECT_EQ(ListeBenjamins(Graphe().data(), "FAIRE", 1), (Lignes{"         A-FAIRE", "         S-FAIRE"}));
    // SUR has the fewest blanks before it and so sorts last.
    EXPECT_EQ(ListeBenjamins(Graphe().data(), "FAIRE", 3).back(), "       SUR-FAIRE");
    EXPECT_TRUE(ListeBenjamins(Graphe().data(), "ZZ", 7).empty());
}

TEST(Benjamins, ProlongementsCoupesALaPremiereOccurrence) {
    // Here the order is that of the whole words, AFAIRE, DEFAIRE, DEFAIRES, FAIRES, and not that
    // of the padded lines. DEFAIRES adds 2 letters in front and 1 behind, which just reaches the
    // limit of 3.
    EXPECT_EQ(ListeProlongements(Graphe().data(), "FAIRE", 3),
              (Lignes{"        A-FAIRE", "       DE-FAIRE", "       DE-FAIRE-S", "          FAIRE-S",
                      "          FAIRE-Z", "       RE-FAIRE", "        S-FAIRE", "      SUR-FAIRE"}));
    // TETE holds TE twice: split at the first; ETETE likewise. The word itself is never listed.
    EXPECT_EQ(ListeProlongements(Graphe().data(), "TE", 3),
              (Lignes{"        E-TE", "        E-TE-TE", "          TE-TE", "          TE-TES"}));
    // At most n letters added in all.
    EXPECT_EQ(ListeProlongements(Graphe().data(), "TE", 1), (Lignes{"        E-TE"}));
}

TEST(Benjamins, Titres) {
    // "Benjamins" and "solutions" follow the number found, "lettres" the greatest length. The
    // blank at the end is part of the title.
    EXPECT_EQ(TitreBenjamins("FAIRE", 2, 4), "Benjamins de 1 \xC3\xA0 2 lettres de FAIRE : 4 solutions ");
    EXPECT_EQ(TitreBenjamins("FAIRE", 1, 1), "Benjamin de 1 lettre de FAIRE : 1 solution ");
    // Zero solutions take the singular, while "lettres" stays plural because of the 7.
    EXPECT_EQ(TitreBenjamins("ZZ", 7, 0), "Benjamin de 1 \xC3\xA0 7 lettres de ZZ : 0 solution ");
    EXPECT_EQ(TitreProlongements("FAIRE", 8), "Prolongements de FAIRE : 8 solutions ");
    EXPECT_EQ(TitreProlongements("ZZ", 0), "Prolongement de ZZ : 0 solution ");
}

TEST(Benjamins, Touches) {
    EXPECT_EQ(ToucheMotBenjamins('a'), ToucheBenjamins::Acceptee);
    EXPECT_EQ(ToucheMotBenjamins('Q'), ToucheBenjamins::Acceptee);
    EXPECT_EQ(ToucheMotBenjamins('\b'), ToucheBenjamins::Effacement);
    EXPECT_EQ(ToucheMotBenjamins('\r'), ToucheBenjamins::Recherche);
    // 27 is the code of the Escape key.
    EXPECT_EQ(ToucheMotBenjamins(27), ToucheBenjamins::Ferme);
    EXPECT_EQ(ToucheMotBenjamins('1'), ToucheBenjamins::Refusee);
    EXPECT_EQ(ToucheLongueurBenjamins('0'), ToucheBenjamins::Refusee);
    EXPECT_EQ(ToucheLongueurBenjamins('9'), ToucheBenjamins::Acceptee);
    // Enter in the length field moves on to the word; in the word field it starts the search.
    EXPECT_EQ(ToucheLongueurBenjamins('\r'), ToucheBenjamins::VersMot);
    EXPECT_EQ(ToucheLongueurBenjamins('a'), ToucheBenjamins::Refusee);
    EXPECT_EQ(LongueurSaisie("", 5), 5);  // an empty field keeps the previous length
    EXPECT_EQ(LongueurSaisie("3", 5), 3);
    // Zero is no valid length and is treated like an empty field.
    EXPECT_EQ(LongueurSaisie("0", 5), 5);
    EXPECT_FALSE(RechercheBenjaminsPossible("F"));
    EXPECT_TRUE(RechercheBenjaminsPossible("FA"));
}

TEST(Benjamins, MotsDeLaGrille) {
    auto moteur = CreeMoteur();
    auto partie = moteur_essais::NouvellePartie("", {{'Z', 10}});
    moteur_essais::Texte t = moteur_essais::GrilleVide();
    // Each replacement puts in as many characters as it takes out, which keeps the width of the
    // text row.
    t[7].replace(6, 5, "FAIRE");
    t[3].replace(9, 2, "TE");
    moteur_essais::PoseTexte(*moteur, *partie, t, Graphe().data());
    partie->coupCourant = 2;
    // Sets a filter beforehand to show that the search neither obeys it nor leaves it changed.
    std::snprintf(moteur->filtreMot, kTailleFiltreMot, "ETE");
    // The word passed in is listed along with those of the grid. FAIRE comes before TE although TE
    // is on an earlier row.
    EXPECT_EQ(MotsDeLaGrille(*moteur, *partie, "DEFAIRE", Graphe().data()), (Lignes{"DEFAIRE", "FAIRE", "TE"}));
    EXPECT_STREQ(moteur->filtreMot, "ETE");
    EXPECT_EQ(moteur->scoreCible, -1);
}

}  // namespace
