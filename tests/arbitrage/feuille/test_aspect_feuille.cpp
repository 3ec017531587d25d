// What the score sheet and the cumulative grid draw, from a small sheet played by hand.
#include <gtest/gtest.h>

#include "arbitrage/feuille/aspect_feuille.h"
#include "tests/arbitrage/coups/aides_arbitrage.h"

namespace {

using namespace zozodurad;
using namespace zozodurad::aspect;
using essais_arbitrage::Feuille;

// Checks the text and colours worked out for sheet cells, headings, move lines and the cumulative
// grid, then the saving of the sheet as a text file. Each test plays and scores a few moves
// through the Feuille helper, sometimes overwrites fields of the game record directly, and
// compares what the drawing functions return from that record. Table and move arguments count from
// 0, while the messages shown count moves from 1. The grid's dispute flag is worked out by
// MajLitige and passed in by the caller.
TEST(AspectFeuille, PointsDecisionsEtCumuls) {
    Feuille f(4);
    f.Joue(0, 30, {20, 30});
    f.partie->coups[0].sousTop = 20;
    f.Note(0, 0, "T");  // the top
    f.Note(1, 0, "20\n");
    f.Note(2, 0, "0\n");
    // A reference to the live record, not a copy: the decisions changed through f.partie below are
    // seen by the later calls on p.
    const Partie& p = *f.partie;
    struct Cas {
        int table;
        const char* texte;
        const char* negatif;
        uint32_t couleur;
    } cas[] = {{0, "  30", "  =", kVert}, {1, "  20", "- 10", kBleuMarine}, {2, "   0", "- 30", kRouge},
               {3, "  ?", "  ?", kArgent}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(AspectPoints(p, c.table, 0, false).texte, c.texte);
        // With the last argument true, the cell shows the gap to the top of 30: 20 gives "- 10", 0
        // gives "- 30", and the top itself "=".
        EXPECT_EQ(AspectPoints(p, c.table, 0, true).texte, c.negatif);
        EXPECT_EQ(AspectPoints(p, c.table, 0, false).couleur, c.couleur);
    }
    // A solo colours blue and marks "S"; a table out of play draws gray and no mark.
    f.partie->tables[1].decisions[0] = 10;
    // Table 1 still holds 20 points, so the decision code outranks the navy expected for that
    // score above.
    EXPECT_EQ(AspectPoints(p, 1, 0, false).couleur, kBleu);
    EXPECT_EQ(AspectDecision(p, 1, 0).texte, "S");
    f.partie->tables[1].decisions[0] = 22;  // average with a code that draws no mark
    EXPECT_EQ(AspectPoints(p, 1, 0, false).couleur, kPourpre);
    EXPECT_EQ(AspectDecision(p, 1, 0).texte, "");
    f.partie->tables[3].decisions[0] = 100;
    EXPECT_EQ(AspectPoints(p, 3, 0, false).texte, " ");
    EXPECT_EQ(AspectPoints(p, 3, 0, false).couleur, kGris);
    // Three identity columns come first, then three per table, so 3 + 3 * 3 = 12 is the points
    // column of table index 3. Row 0 holds the headings.
    EXPECT_EQ(FondCellule(p, 3 + 3 * 3, 1), kArgent);
    EXPECT_EQ(FondCellule(p, 3 + 3 * 3, 5), 0xA6A6A6u);  // every fifth row darker
    EXPECT_EQ(FondCellule(p, 3, 1), 0xDDFFFFu);
    EXPECT_EQ(FondCellule(p, 4, 1), 0xC5FFFFu);
    EXPECT_EQ(FondCellule(p, 1, 0), 0xAAFFFFu);

    // The heading spreads a label over the three cells of its table.
    const EnteteTable e = EnteteDeTable("1234");
    EXPECT_EQ(e.points, "1");
    EXPECT_EQ(e.decision, "2");
    EXPECT_EQ(e.cumul, "34");
    EXPECT_EQ(EnteteDeTable("ABCDE").points, "AB");
}

TEST(AspectFeuille, LigneDuCoupEtEntete) {
    Feuille f(2);
    EXPECT_EQ(EnteteCoups(*f.partie), "Partie en attente du 1e coup");
    EXPECT_EQ(AspectCoup(*f.partie, 0).message, "Tirez les lettres du coup n° 1");
    f.Joue(0, 30);
    f.Joue(1, 12);
    EXPECT_EQ(EnteteCoups(*f.partie), "Partie en cours...   2 coups.   42 points");
    LigneCoup l = AspectCoup(*f.partie, 1);
    EXPECT_FALSE(l.aJouer);
    EXPECT_EQ(l.mot, "MOT2");
    EXPECT_EQ(l.reference, "A 1  12");
    EXPECT_EQ(l.topCumule, "  42");
    // Move 3 drawn with the bag empty.
    for (auto& x : f.partie->lettres) x.dansSac = 0;
    // Index 2 is the move after the two played, hence "n° 3" in the message.
    l = AspectCoup(*f.partie, 2);
    EXPECT_TRUE(l.aJouer);
    EXPECT_EQ(l.message, "Plus de lettre. Choix du coup n° 3");
    EXPECT_EQ(l.aide, "( F5 )");
    f.partie->finPartie = 1;
    // The end of the game wins over the empty bag, which still holds here.
    EXPECT_EQ(AspectCoup(*f.partie, 2).message, "PARTIE TERMINÉE");
}

TEST(AspectFeuille, GrilleCumulTopEtLitige) {
    Feuille f(3);
    f.Joue(0, 30);
    f.Joue(1, 20);
    f.Note(0, 1, "T");
    f.Note(1, 1, "10\n");
    Partie& p = *f.partie;
    p.tables[0].cumulReclame = 0;  // typed "-": the top
    // Above the 30 + 20 = 50 that the tops add up to.
    p.tables[1].cumulReclame = 60;
    EXPECT_EQ(AspectGrilleCumul(p, 0, 0, f.a.MajLitige(0)).texte, "   TOP");
    EXPECT_EQ(AspectGrilleCumul(p, 2, 0, f.a.MajLitige(2)).texte, "      ?");
    const bool litige = f.a.MajLitige(1);
    // The colour has to follow the flag, whichever value MajLitige returns.
    EXPECT_EQ(AspectGrilleCumul(p, 1, 0, litige).couleur, litige ? kRouge : kNoir);
    EXPECT_EQ(AspectGrilleCumul(p, 1, 1, false).couleur, kGris);  // no previous score: "?" gray
}

}  // namespace

#include <filesystem>
#include <fstream>

#include "arbitrage/feuille/export_feuille.h"
#include "arbitrage/coups/feuille_texte.h"

namespace {

TEST(ExportFeuille, EcritEnUneFoisOuDitPourquoi) {
    essais_arbitrage::Feuille f(2);
    f.Joue(0, 30);
    const auto dossier = std::filesystem::temp_directory_path() / "export_feuille_essai";
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "feuille.txt").string();
    auto texte = [&](std::string& t) {
        t = zozodurad::TexteFeuille(*f.partie);
        return true;
    };
    zozodurad::ResultatExport r = zozodurad::EnregistreFeuilleTexte(chemin, texte);
    EXPECT_TRUE(r.ok) << r.message;
    std::ifstream lu(chemin);
    // The empty braces make the end iterator, so the whole file is read, blanks and line ends
    // included.
    std::string contenu((std::istreambuf_iterator<char>(lu)), {});
    EXPECT_EQ(contenu, zozodurad::TexteFeuille(*f.partie));
    // A folder that does not exist: reported, nothing claimed written.
    r = zozodurad::EnregistreFeuilleTexte((dossier / "absent" / "feuille.txt").string(), texte);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("Le fichier « feuille.txt » n'a pas pu être enregistré"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("Le dossier n'existe plus"), std::string::npos) << r.message;
    // A writer that fails leaves the old file whole.
    r = zozodurad::EnregistreFeuilleTexte(chemin, [](std::string& t) {
        t = "moitié";
        return false;
    });
    EXPECT_FALSE(r.ok);
    std::ifstream relu(chemin);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(relu)), {}), contenu);
    // The checks above are EXPECT, so a failed one still reaches this cleanup.
    std::filesystem::remove_all(dossier);
}

}  // namespace
