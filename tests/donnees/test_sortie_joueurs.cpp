/*
 * Checks that the installer creates an empty Fédé/Joueurs.csv in a new folder, and that a second
 * call succeeds while leaving a file filled in meanwhile byte for byte as it was.
 */
#include "donnees/sortie_joueurs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace fs = std::filesystem;

TEST(FichierJoueursVide, CreeQuandAbsentJamaisEcrase) {
    // The process number keeps parallel runs apart; leftovers under a reused number are cleared
    // next.
    const fs::path d = fs::temp_directory_path() / ("kb_fede_" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    std::string erreur;
    ASSERT_TRUE(donnees::InstalleFichierJoueursVide(d.string(), erreur)) << erreur;
    const fs::path f = d / "Fédé" / "Joueurs.csv";
    ASSERT_TRUE(fs::exists(f));
    EXPECT_EQ(fs::file_size(f), 0u);
    // The arbiter's real file stays as it is.
    std::ofstream(f, std::ios::binary) << "DUPONT;Luc;1;;7;A01;H;FR\r\n";
    ASSERT_TRUE(donnees::InstalleFichierJoueursVide(d.string(), erreur));
    std::ifstream lu(f, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "DUPONT;Luc;1;;7;A01;H;FR\r\n");
    fs::remove_all(d);
}
