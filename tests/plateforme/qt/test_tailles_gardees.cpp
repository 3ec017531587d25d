// Kept sizes: read back only as they were kept, with the fingerprint and the key they were kept
// with; a damaged or foreign file, or sizes out of bounds, give nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plateforme/qt/tailles_gardees.h"
#include "tests/plateforme/dossier_temporaire.h"

namespace {

namespace fs = std::filesystem;
using namespace plateforme::qt;

using TaillesGardees = DossierTemporaire;

// Four sizes, a count the damaged cases below rely on. Both limits are included: {0, 0} and a side
// of exactly kCoteMaxTaille have to survive the round trip.
const std::vector<QSize> kTailles = {{579, 138}, {481, 138}, {0, 0}, {kCoteMaxTaille, 91}};

TEST_F(TaillesGardees, ReluesTellesQuellesAvecLeurEmpreinteEtLeurCleSeulement) {
    const std::string chemin = Chemin("pages.tailles");
    EXPECT_FALSE(LitTaillesGardees(chemin, "e1", "k1"));  // nothing kept yet
    ASSERT_TRUE(GardeTailles(chemin, "e1", "k1", kTailles));
    EXPECT_EQ(LitTaillesGardees(chemin, "e1", "k1"), kTailles);
    EXPECT_FALSE(LitTaillesGardees(chemin, "e2", "k1"));
    EXPECT_FALSE(LitTaillesGardees(chemin, "e1", "k2"));
    // An empty key is compared like any other and does not match every key.
    EXPECT_FALSE(LitTaillesGardees(chemin, "e1", ""));
    // Kept again: replaced whole.
    ASSERT_TRUE(GardeTailles(chemin, "e1", "k2", {{1, 2}}));
    EXPECT_EQ(LitTaillesGardees(chemin, "e1", "k2"), std::vector<QSize>{QSize(1, 2)});
    EXPECT_FALSE(LitTaillesGardees(chemin, "e1", "k1"));
    // Failure is reported by the return value: an empty path is refused, and so is a path whose
    // folder does not exist.
    EXPECT_FALSE(GardeTailles("", "e1", "k1", kTailles));
    EXPECT_FALSE(GardeTailles(Chemin("absent/pages.tailles"), "e1", "k1", kTailles));
}

TEST_F(TaillesGardees, FichierAbimeOuEtrangerIgnore) {
    const std::string bonnes = CodeTailles("e1", "k1", kTailles);
    ASSERT_FALSE(bonnes.empty());
    std::string horsBornes = bonnes;
    // The last byte is the high byte of the last height, stored low byte first: 91 becomes
    // 0x0100005B, or 16777307, far above the bound, while the length stays right.
    horsBornes[bonnes.size() - 1] = '\x01';  // a height of 16 M pixels
    std::string nombreFaux = bonnes;
    // Offset 20 is the low byte of the count: 8 bytes of heading, then a 4-byte field and "e1",
    // then a 4-byte field and "k1". The sum holds only while the fingerprint and the key are two
    // characters each.
    nombreFaux[8 + 4 + 2 + 4 + 2] = 5;  // five sizes announced, four given
    std::string tropDeTailles = CodeTailles("e1", "k1", std::vector<QSize>(kNombreMaxTailles, QSize(1, 1)));
    // Starts from the largest list that can be coded, announces one size more and adds its 8 bytes
    // below, so length and count agree and only the limit on the number can refuse it. Only the
    // low byte is written, which holds as long as adding one does not carry into the next byte.
    tropDeTailles[8 + 4 + 2 + 4 + 2] = char(kNombreMaxTailles + 1);
    tropDeTailles += std::string(8, '\0');
    struct Cas {
        const char* nom;
        std::string octets;
    };
    const Cas cas[] = {
        {"vide", ""},
        {"en-tête seul", "KBTAILL1"},
        {"autre en-tête", "KBIMAGE1" + bonnes.substr(8)},
        {"coupé", bonnes.substr(0, bonnes.size() - 1)},
        {"octet en trop", bonnes + '\0'},
        {"hors bornes", horsBornes},
        {"nombre faux", nombreFaux},
        {"trop de tailles", tropDeTailles},
        {"texte", "Pelorn\n"},
    };
    const std::string chemin = Chemin("pages.tailles");
    // Each case goes through both the decoder and the file reader, so a refusal must come out the
    // same whether the bytes are in memory or on disk.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_FALSE(DecodeTailles(c.octets, "e1", "k1"));
        Ecrit("pages.tailles", c.octets);
        EXPECT_FALSE(LitTaillesGardees(chemin, "e1", "k1"));
    }
    // A folder under the name, and a file far too large, are not read.
    EXPECT_FALSE(LitTaillesGardees(dossier_, "e1", "k1"));
    Ecrit("pages.tailles", bonnes + std::string(1 << 20, '\0'));
    EXPECT_FALSE(LitTaillesGardees(chemin, "e1", "k1"));
}

TEST_F(TaillesGardees, RienNEstGardeHorsDesBornes) {
    // A refusal to code is an empty string. Each line here breaks a single bound: a negative side,
    // a side one too large, one size too many, then a fingerprint and a key that are too long.
    EXPECT_TRUE(CodeTailles("e", "k", {{-1, 3}}).empty());
    EXPECT_TRUE(CodeTailles("e", "k", {{3, kCoteMaxTaille + 1}}).empty());
    EXPECT_TRUE(CodeTailles("e", "k", std::vector<QSize>(kNombreMaxTailles + 1, QSize(1, 1))).empty());
    EXPECT_TRUE(CodeTailles(std::string(300, 'e'), "k", kTailles).empty());
    EXPECT_TRUE(CodeTailles("e", std::string(300, 'k'), kTailles).empty());
    // An empty list is not a refusal: it is coded, and decodes to a vector that is there but holds
    // nothing.
    EXPECT_EQ(DecodeTailles(CodeTailles("e", "k", {}), "e", "k"), std::vector<QSize>{});
}

TEST_F(TaillesGardees, IdentiteDuProgramme) {
    const std::string identite = IdentiteProgramme();
    // The link resolves to the path of the running executable, which must appear somewhere in the
    // identity; a second call must give the same string.
    EXPECT_NE(identite.find(fs::read_symlink("/proc/self/exe").string()), std::string::npos);
    EXPECT_EQ(IdentiteProgramme(), identite);
}

}  // namespace
