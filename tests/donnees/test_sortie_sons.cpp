/*
 * Checks the synthesised sounds first as bytes in memory, then as files in the son folder.
 * SonSynthetise is the reference for both: its header, length, level and repeatability are tested,
 * then EcritSons must write the same bytes to disk. The second test builds on its own earlier
 * calls: create, leave alone, repair, and last fail on an impossible folder.
 */
#include "donnees/sortie_sons.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "plateforme/fichiers.h"
#include "plateforme/qt/noms_sons.h"

namespace {

// Lowest byte first: 10 27 00 00 gives 0x2710, or 10000. The casts come before the shifts so that
// a high top byte does not land in the sign bit of an int. The caller ensures that p + 3 is inside
// o.
uint32_t Lit32(const std::vector<uint8_t>& o, size_t p) {
    return uint32_t(o[p]) | uint32_t(o[p + 1]) << 8 | uint32_t(o[p + 2]) << 16 | uint32_t(o[p + 3]) << 24;
}

TEST(SortieSons, ChaqueSonEstUneOndePcmDistincte) {
    std::vector<std::vector<uint8_t>> vus;
    for (const char* nom : plateforme::qt::kTousLesSons) {
        const auto o = donnees::SonSynthetise(nom);
        // Fatal, because the header reads below need these bytes and o.size() - 44 is unsigned and
        // would wrap.
        ASSERT_GT(o.size(), 44u) << nom;
        EXPECT_EQ(std::memcmp(o.data(), "RIFF", 4), 0) << nom;
        EXPECT_EQ(std::memcmp(o.data() + 8, "WAVEfmt ", 8), 0) << nom;
        EXPECT_EQ(Lit32(o, 4), o.size() - 8) << nom;
        EXPECT_EQ(Lit32(o, 24), donnees::kFrequenceSons) << nom;
        EXPECT_EQ(Lit32(o, 40), o.size() - 44) << nom;
        // Two bytes per sample on one channel, so one second takes 2 * kFrequenceSons bytes.
        const double secondes = static_cast<double>(o.size() - 44) / (2.0 * donnees::kFrequenceSons);
        EXPECT_GT(secondes, 0.03) << nom;
        EXPECT_LT(secondes, 2.0) << nom << ": a warning stays short";
        // Not silence, and no sample at the clipping limit.
        int16_t crete = 0;
        for (size_t p = 44; p + 1 < o.size(); p += 2) {
            const auto e = static_cast<int16_t>(o[p] | o[p + 1] << 8);
            crete = std::max<int16_t>(crete, static_cast<int16_t>(std::abs(e)));
        }
        EXPECT_GT(crete, 3000) << nom;
        EXPECT_LT(crete, 32767) << nom;
        EXPECT_EQ(donnees::SonSynthetise(nom), o) << nom << ": the same bytes at every build";
        for (const auto& autre : vus) EXPECT_NE(autre, o) << nom;
        vus.push_back(o);
    }
    EXPECT_TRUE(donnees::SonSynthetise("Inconnu.wav").empty());
}

TEST(SortieSons, EcritLeDossierSonEtNeReecritPasUnFichierAJour) {
    std::string modele = (std::filesystem::temp_directory_path() / "kb-sons-XXXXXX").string();
    // mkdtemp replaces the X's in place, so modele holds the real path from here on.
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    std::string erreur;
    ASSERT_TRUE(donnees::EcritSons(modele, erreur)) << erreur;
    for (const char* nom : plateforme::qt::kTousLesSons)
        EXPECT_EQ(plateforme::LitFichier(modele + "/son/" + nom), donnees::SonSynthetise(nom)) << nom;
    const std::string tick = modele + "/son/Tick.wav";
    struct stat avant {};
    ASSERT_EQ(::stat(tick.c_str(), &avant), 0);
    ASSERT_TRUE(donnees::EcritSons(modele, erreur)) << erreur;
    struct stat apres {};
    ASSERT_EQ(::stat(tick.c_str(), &apres), 0);
    // A file replaced through a rename would have another inode number.
    EXPECT_EQ(apres.st_ino, avant.st_ino) << "an up-to-date file is left alone";

    // A damaged sound is put right.
    plateforme::EcritFichierAtomique(modele + "/son/Perdu.wav", std::string("abc"));
    ASSERT_TRUE(donnees::EcritSons(modele, erreur));
    EXPECT_EQ(plateforme::LitFichier(modele + "/son/Perdu.wav"), donnees::SonSynthetise(plateforme::qt::kSonPerdu));

    // /proc takes no new folders, even from root, so the failure does not depend on the user's
    // rights.
    EXPECT_FALSE(donnees::EcritSons("/proc/pas-ici", erreur));
    EXPECT_NE(erreur.find("Impossible"), std::string::npos);
    std::filesystem::remove_all(modele);
}

}  // namespace
