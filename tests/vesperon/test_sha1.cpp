/*
 * Checks the SHA-1 class against known digests, then its report formats, then its file reading.
 * Digest hashes a string held in memory, and the file tests use it as the reference for the same
 * bytes read from disk. An object goes through Reinitialise, Ajoute or HacheFichier, then Termine,
 * before Rapport is asked for the text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/plateforme/dossier_temporaire.h"
#include "vesperon/mise_a_jour/sha1.h"

namespace {

using vesperon::CSHA1;

std::string Digest(const std::string& octets) {
    CSHA1 sha;
    sha.Reinitialise();
    sha.Ajoute(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
    sha.Termine();
    std::string r;
    sha.Rapport(&r, CSHA1::kHexa);
    return r;
}

TEST(Sha1, VecteursPublies) {
    EXPECT_EQ(Digest(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    EXPECT_EQ(Digest("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // These 56 bytes leave no room in a 64-byte block for the padding byte and the 8-byte length,
    // so a second block is needed.
    EXPECT_EQ(Digest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983E441C3BD26EBAAE4AA1F95129E5E54670F1");
    EXPECT_EQ(Digest(std::string(1000000, 'a')), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F");
}

TEST(Sha1, RapportsEtTypeInconnu) {
    CSHA1 sha;
    sha.Reinitialise();
    sha.Ajoute(reinterpret_cast<const uint8_t*>("abc"), 3);
    sha.Termine();
    std::string r;
    ASSERT_TRUE(sha.Rapport(&r, CSHA1::kHexaSepare));
    EXPECT_EQ(r, "A9 99 3E 36 47 06 81 6A BA 3E 25 71 78 50 C2 6C 9C D0 D8 9D");
    ASSERT_TRUE(sha.Rapport(&r, CSHA1::kDecimal));
    // 0x36 is 54: the twelve characters compared stop after its first digit.
    EXPECT_EQ(r.substr(0, 12), "169 153 62 5");
    EXPECT_FALSE(sha.Rapport(&r, 3));
    EXPECT_FALSE(sha.Rapport(nullptr, CSHA1::kHexa));
}

class Sha1Fichiers : public DossierTemporaire {};

TEST_F(Sha1Fichiers, LuParMorceauxDe32000Octets) {
    struct Cas {
        size_t taille;
        int lectures;
    };
    // The sizes sit around multiples of 32000: 64001 bytes take two full reads and one of a single
    // byte, and an empty file counts none.
    for (const Cas c : {Cas{0, 0}, Cas{31999, 1}, Cas{32000, 1}, Cas{32001, 2}, Cas{64001, 3}}) {
        std::string octets(c.taille, '\0');
        // The i / 251 term keeps the blocks different: i * 7 alone repeats every 256 bytes, and
        // 32000 is a multiple of 256.
        for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<char>(i * 7 + i / 251);
        Ecrit("f.bin", octets);
        CSHA1 sha;
        sha.Reinitialise();
        EXPECT_TRUE(sha.HacheFichier(Chemin("f.bin")));
        EXPECT_EQ(sha.LecturesFaites(), c.lectures) << c.taille;
        sha.Termine();
        std::string r;
        sha.Rapport(&r, CSHA1::kHexa);
        EXPECT_EQ(r, Digest(octets)) << c.taille;
        EXPECT_EQ(vesperon::Sha1Fichier(Chemin("f.bin")), r);
        EXPECT_EQ(vesperon::TailleFichier(Chemin("f.bin")), static_cast<int64_t>(c.taille));
    }
}

TEST_F(Sha1Fichiers, FichierAbsent) {
    EXPECT_EQ(vesperon::Sha1Fichier(Chemin("absent")), "");
    // Size 0 is also what an empty file gives; the empty digest is what tells an absent file
    // apart.
    EXPECT_EQ(vesperon::TailleFichier(Chemin("absent")), 0);
    CSHA1 sha;
    EXPECT_FALSE(sha.HacheFichier(Chemin("absent")));
}

}  // namespace
