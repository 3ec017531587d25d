// The stamp that spares a build when nothing changed.
#include "donnees/empreinte.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/plateforme/dossier_temporaire.h"

namespace {

using namespace donnees;

// Small files in a temporary folder show when the stamp changes and when a build can be skipped.
// The stamp must be stable for unchanged inputs and differ with the version, the list of files, or
// a file's size, date or absence. Data are up to date only if the stored stamp is the expected one
// and each output exists.
class Empreinte : public DossierTemporaire {};

TEST_F(Empreinte, ChangeAvecLesEntreesEtLaVersion) {
    Ecrit("a.aff", "SET UTF-8\n");
    Ecrit("a.dic", "1\nmot\n");
    const std::vector<std::string> fichiers = {Chemin("a.aff"), Chemin("a.dic")};
    const std::string e = EmpreinteEntrees(fichiers, 1);
    EXPECT_EQ(e.size(), 16u);
    EXPECT_EQ(EmpreinteEntrees(fichiers, 1), e);
    EXPECT_NE(EmpreinteEntrees(fichiers, 2), e);
    EXPECT_NE(EmpreinteEntrees({Chemin("a.aff")}, 1), e);

    Ecrit("a.dic", "2\nmot\nmots\n");  // another size
    const std::string e2 = EmpreinteEntrees(fichiers, 1);
    EXPECT_NE(e2, e);
    auto t = std::filesystem::last_write_time(Chemin("a.dic"));
    // Only the date moves here, so the size cannot explain the new stamp.
    std::filesystem::last_write_time(Chemin("a.dic"), t - std::chrono::hours(1));  // same size, older
    EXPECT_NE(EmpreinteEntrees(fichiers, 1), e2);

    std::filesystem::remove(Chemin("a.dic"));
    // A missing input still gives a stamp, not an error.
    EXPECT_NE(EmpreinteEntrees(fichiers, 1), e2);
}

TEST_F(Empreinte, AJourSeulementAvecLaMemeEmpreinteEtToutesLesSorties) {
    const std::vector<std::string> sorties = {"LXD8 Complet.dwl", "Razuvir.002"};
    EXPECT_FALSE(DonneesAJour(dossier_, "0123456789abcdef", sorties));
    ASSERT_TRUE(EcritEmpreinte(dossier_, "0123456789abcdef"));
    EXPECT_FALSE(DonneesAJour(dossier_, "0123456789abcdef", sorties));  // outputs missing
    Ecrit("LXD8 Complet.dwl", "x");
    // An empty output is enough: presence counts, not content.
    Ecrit("Razuvir.002", "");
    EXPECT_TRUE(DonneesAJour(dossier_, "0123456789abcdef", sorties));
    EXPECT_FALSE(DonneesAJour(dossier_, "fedcba9876543210", sorties));
    std::filesystem::remove(Chemin("Razuvir.002"));
    EXPECT_FALSE(DonneesAJour(dossier_, "0123456789abcdef", sorties));
}

}  // namespace
