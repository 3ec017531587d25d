/*
 * Checks the text of a saved research line by line, down to padding, tabs, stars and counts. Each
 * layout case fills a DonneesRecherche by hand, starts from options with the four list sections
 * off, calls LignesRecherche and compares what follows the header. The first test covers the
 * solutions table; the second covers the sections below it, in columns and as a listing, then the
 * file writing and the identification line. Trailing spaces in the expected strings are part of
 * the check.
 */
#include <gtest/gtest.h>

#include "pelorn/recherche/sauvegarde_recherche.h"
#include "tests/outils/aides_essais.h"

using namespace pelorn;
using Lignes = std::vector<std::string>;

namespace {

// MARIE gains a star below, while MARIES, which merely begins with it, does not.
const EstNouveau kNouveau = [](std::string_view m) { return m == "MARIE" || m == "AIMERS"; };
const std::string kTirets(100, '-');

// Cousins, epentheses and grasListes keep their defaults here. The contained-words case never sets
// grasListes yet strips six header lines, so it relies on that default being on.
OptionsRecherche Aucune() {
    OptionsRecherche o;
    o.origines = o.contenus = o.descDirectes = o.descIndirectes = false;
    return o;
}

// Lines after the header (identification, draw, optional star line, blank, titles, blank).
Lignes Corps(const Lignes& l, bool gras) { return Lignes(l.begin() + (gras ? 6 : 5), l.end()); }

}  // namespace

TEST(SauvegardeRecherche, SolutionsCousinsEtEpentheses) {
    DonneesRecherche d;
    d.tirage = "AIMER";
    d.solutions = {"AIMER", "MAIRE", "MARIE"};
    d.cousins = {{"AIDER", "AIMEE"}, {}, {}};
    d.epentheses = {{}, {}, {"MARIES"}};
    OptionsRecherche o = Aucune();
    o.cousins = o.epentheses = false;
    o.grasListes = false;
    const Lignes sans = LignesRecherche(d, o, "ID", false, kNouveau);
    EXPECT_EQ(sans[0], "ID");
    EXPECT_EQ(sans[1], essais::W("Recherche des possibilités pour le tirage : AIMER"));
    EXPECT_EQ(sans[3], essais::W("    Solution        \tCousin          \tÉpenthèse"));
    // The flag given to Corps must match grasListes: when off, there is no star line and five
    // header lines go. With both searches off, "non cherché" appears on the first solution only,
    // and no blank line separates the solutions.
    EXPECT_EQ(Corps(sans, false),
              (Lignes{essais::W(" 1. AIMER           \tnon cherché     \tnon cherché"), " 2. MAIRE           ",
                      " 3. MARIE           "}));

    o.cousins = true;
    // One search is enough to add a separator after each solution. AIMER has two cousins, so the
    // second takes a continuation row whose first cell is 20 spaces: 4 for the number, 16 for the
    // word.
    EXPECT_EQ(Corps(LignesRecherche(d, o, "ID", false, kNouveau), false),
              (Lignes{essais::W(" 1. AIMER           \tAIDER           \tnon cherché"),
                      "                    \tAIMEE           \t                ", " ", " 2. MAIRE           ", " ",
                      " 3. MARIE           ", " "}));

    o.epentheses = true;
    o.grasListes = true;
    const Lignes gras = LignesRecherche(d, o, "ID", false, kNouveau);
    EXPECT_EQ(gras[2], essais::W("Les mots nouveaux (LXD 8) sont suivis d'une étoile *"));
    // A search that ran but found nothing gives a blank cell, not "non cherché". The star uses one
    // of the padding spaces, so MARIE* still fills 16 characters. MARIES lands on the third row
    // because epentheses are indexed like solutions.
    EXPECT_EQ(Corps(gras, true),
              (Lignes{" 1. AIMER           \tAIDER           \t                ",
                      "                    \tAIMEE           \t                ", " ", " 2. MAIRE           ",
                      " ", " 3. MARIE*          \t                \tMARIES          ", " "}));
}

TEST(SauvegardeRecherche, ListingEtColonnes) {
    DonneesRecherche d;
    d.tirage = "AIMERSTUVWXYZAB";  // 15 letters
    d.contenus = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"};
    OptionsRecherche o = Aucune();
    o.contenus = true;
    o.cousins = o.epentheses = false;
    // Columns: w = 15 + 1 + 2 = 18, five columns, straight filling.
    const Lignes col = Corps(LignesRecherche(d, o, "ID", true, kNouveau), true);
    const std::string c18 = "A1 " + std::string(15, ' ');
    ASSERT_EQ(col.size(), 7u);
    EXPECT_EQ(col[0], " ");
    EXPECT_EQ(col[1], kTirets);
    EXPECT_EQ(col[2], "Mots contenus : 9");
    auto cellule = [](const std::string& t, size_t w) { return t + std::string(w - t.size(), ' '); };
    // The width follows the 15-letter draw, not the two-character words. Nine words in five
    // columns need two rows, filled downwards: A1 A2, A3 A4, and so on, with A9 alone in the last
    // column, whose cell is one wider.
    EXPECT_EQ(col[4], cellule("A1 ", 18) + "\t" + cellule("A3 ", 18) + "\t" + cellule("A5 ", 18) + "\t" +
                          cellule("A7 ", 18) + "\t" + cellule("A9 ", 19));
    EXPECT_EQ(col[5], cellule("A2 ", 18) + "\t" + cellule("A4 ", 18) + "\t" + cellule("A6 ", 18) + "\t" +
                          cellule("A8 ", 18) + "\t" + std::string(19, ' '));
    // A row of blank cells closes the section, which makes seven lines: four of head, two of words
    // and this one.
    EXPECT_EQ(col[6], std::string(18, ' ') + "\t" + std::string(18, ' ') + "\t" + std::string(18, ' ') + "\t" +
                          std::string(18, ' ') + "\t" + std::string(19, ' '));

    // Origins in four columns: ten groups placed 3, 3, 2 and 2.
    DonneesRecherche o2;
    o2.tirage = "X";
    for (int g = 0; g < 10; ++g) o2.origines.push_back({"ORIGINEXXXXX" + std::to_string(g) + " + ABCD", true});
    OptionsRecherche oo = Aucune();
    oo.origines = true;
    oo.cousins = oo.epentheses = false;
    oo.grasListes = false;  // w = 20 + 2 = 22: four columns
    const Lignes orig = Corps(LignesRecherche(o2, oo, "ID", true, kNouveau), false);
    // Four lines of head, three rows for the tallest column and the closing row.
    ASSERT_EQ(orig.size(), 4u + 4u);
    EXPECT_EQ(orig[2], essais::W("Origines : 10 possibilités"));
    // The groups are flagged true, yet no star shows: in columns grasListes decides. Reading down,
    // the columns hold 0-2, 3-5, 6-7 and 8-9, so the first row shows 0, 3, 6 and 8.
    EXPECT_EQ(orig[4].substr(0, 22), "ORIGINEXXXXX0 + ABCD  ");
    EXPECT_NE(orig[4].find("ORIGINEXXXXX3 + ABCD"), std::string::npos);
    EXPECT_NE(orig[4].find("ORIGINEXXXXX6 + ABCD"), std::string::npos);
    EXPECT_NE(orig[4].find("ORIGINEXXXXX8 + ABCD"), std::string::npos);
    EXPECT_NE(orig[6].find("ORIGINEXXXXX2 + ABCD"), std::string::npos);
    EXPECT_NE(orig[6].find("ORIGINEXXXXX5"), std::string::npos);
    EXPECT_EQ(orig[6].find("ORIGINEXXXXX7"), std::string::npos) << "the last two columns hold two groups";
    EXPECT_EQ(orig[6].substr(0, 22), "ORIGINEXXXXX2 + ABCD  ");

    // Listing: stars after new words whatever GrasListes says; singular count line.
    DonneesRecherche l;
    l.tirage = "AIMER";
    l.origines = {{"MARIE + S", true}, {"RAMIE", false}};
    l.descDirectes = {{" + S : AIMERS", true}, {"     MARIES", false}};
    l.contenus = {"MARIE"};
    OptionsRecherche ol = Aucune();
    ol.origines = ol.contenus = ol.descDirectes = true;
    // Turning this off still removes the star line from the header, hence the false given to
    // Corps, although the listing itself keeps its stars.
    ol.grasListes = false;
    ol.cousins = ol.epentheses = false;
    const Lignes listing = Corps(LignesRecherche(l, ol, "ID", false, kNouveau), false);
    // Sections come out in a fixed order, each opened by a blank line, a rule, its count and
    // another blank. The star goes right after the word, before the " + " part, and the entry
    // without a prefix is indented two more spaces.
    EXPECT_EQ(listing, (Lignes{" ", kTirets, essais::W("Origines : 2 possibilités"), " ", "MARIE* +  S", "RAMIE ", " ",
                               kTirets, "Mot contenu : 1", " ", "MARIE*", " ", kTirets,
                               "Descendances directes : 2 mots", " ", " + S : AIMERS*", "       MARIES"}));

    // An empty list whose option is on: its head with 0.
    const Lignes vide = Corps(LignesRecherche(DonneesRecherche{}, ol, "ID", true, kNouveau), false);
    // Zero takes the singular, as one does.
    EXPECT_EQ(vide[2], essais::W("Origine : 0 possibilité"));
    essais::DossierTemporaire dt;
    ASSERT_TRUE(EcritFichierRecherche(dt / "r.txt", {"a", "b"}));
    // Six bytes: each one-letter line is followed by a two-byte line ending, the last one
    // included.
    EXPECT_EQ(essais::LitFichier(dt / "r.txt").size(), 6u);
    EXPECT_EQ(LigneIdentification("7.0.0", "Lundi  5 janvier 2015 \xE0 09:05"),
              "Pelorn 7.0.0. * Lundi  5 janvier 2015 \xE0 09:05 *");
}
