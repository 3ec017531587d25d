/*
 * Checks the registry kept as an INI file: where it is found, how values are written and read
 * back, and what happens when it cannot be read. Each test points KB_REGISTRE or XDG_CONFIG_HOME
 * into the fixture's temporary folder before its first registry call. The fixture takes both
 * variables' values beforehand and puts them back afterwards, since the environment is shared by
 * every test of the process.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <optional>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "dossier_temporaire.h"
#include "echec_ecriture.h"
#include "plateforme/registre.h"

namespace {

using namespace plateforme;

class Registre : public DossierTemporaire {
protected:
    void SetUp() override {
        DossierTemporaire::SetUp();
        if (const char* v = std::getenv("KB_REGISTRE")) ancien_ = v;
        if (const char* v = std::getenv("XDG_CONFIG_HOME")) ancienConfig_ = v;
    }
    void TearDown() override {
        Remet("KB_REGISTRE", ancien_);
        Remet("XDG_CONFIG_HOME", ancienConfig_);
        DossierTemporaire::TearDown();
    }
    // An empty optional means the variable was not set at all, so it is removed again; setting it
    // to "" would leave it present, which getenv tells apart.
    static void Remet(const char* nom, const std::optional<std::string>& v) {
        if (v) ::setenv(nom, v->c_str(), 1);
        else ::unsetenv(nom);
    }
    std::optional<std::string> ancien_, ancienConfig_;
};

TEST_F(Registre, ValeursDansLeFichierDesTests) {
    ::setenv("KB_REGISTRE", Chemin("registre.ini").c_str(), 1);
    EXPECT_EQ(FichierRegistre(), Chemin("registre.ini"));
    // The optional itself is tested here: a missing value is nullopt, while RepInstall() turns the
    // same absence into "".
    EXPECT_FALSE(LitValeurRegistre("RepInstall"));
    EXPECT_EQ(RepInstall(), "");

    ASSERT_TRUE(EcritValeurRegistre("RepInstall", "/opt/Kalimbor 7/"));
    ASSERT_TRUE(EcritValeurRegistre("NomOrdinateur", "poste-łódź"));
    ASSERT_TRUE(EcritValeurRegistre("Vide", ""));
    EXPECT_EQ(RepInstall(), "/opt/Kalimbor 7/");  // as held: the trailing separator stays
    EXPECT_EQ(LitValeurRegistre("nomordinateur"), "poste-łódź");
    EXPECT_EQ(LitValeurRegistre("Vide"), "");  // present, though empty
    EXPECT_FALSE(LitValeurRegistre("Absente"));
    // The whole file is compared, which fixes the section line, the CRLF ends, the order of
    // writing and the UTF-8 bytes kept as given.
    EXPECT_EQ(Lit("registre.ini"),
              "[SOFTWARE\\Vrel\\Kalimbor7.LXD8]\r\n"
              "RepInstall=/opt/Kalimbor 7/\r\n"
              "NomOrdinateur=poste-łódź\r\n"
              "Vide=\r\n");

    // Names match whatever their case: the value written under this spelling is the one read back
    // under the first.
    ASSERT_TRUE(EcritValeurRegistre("NOMORDINATEUR", "autre"));
    EXPECT_EQ(LitValeurRegistre("NomOrdinateur"), "autre");
}

TEST_F(Registre, FichierSousLeDossierDeConfiguration) {
    ::unsetenv("KB_REGISTRE");
    ::setenv("XDG_CONFIG_HOME", Chemin("config").c_str(), 1);
    EXPECT_EQ(FichierRegistre(), Chemin("config/Kalimbor7/registre.ini"));
    // Reading comes before any write, while the configuration folder does not exist yet.
    EXPECT_EQ(RepInstall(), "");
    ASSERT_TRUE(EcritValeurRegistre("RepInstall", "/opt/k7"));  // folders created
    EXPECT_EQ(RepInstall(), "/opt/k7");
}

// A registry file that is there but cannot be read reads as holding nothing, as a missing one
// does; what stands in its way is said, in the words of a failed read, and nothing is written
// over it.
TEST_F(Registre, FichierIllisibleDitPourquoi) {
    const std::string fichier = Chemin("registre.ini");
    ::setenv("KB_REGISTRE", fichier.c_str(), 1);
    struct Cas {
        const char* quoi;
        std::function<void()> pose;
        int refus;  // a read refused with this error (0: none)
        const char* raison;  // "" : readable (or missing)
    };
    const Cas cas[] = {
        {"absent", [] {}, 0, ""},
        {"lisible", [&] { Ecrit("registre.ini", "[SOFTWARE\\Vrel\\Kalimbor7.LXD8]\r\nRepInstall=/opt/k7\r\n"); }, 0, ""},
        {"dossier", [&] { std::filesystem::create_directory(fichier); }, 0, "c'est un dossier, pas un fichier"},
        {"tube", [&] { ASSERT_EQ(::mkfifo(fichier.c_str(), 0644), 0); }, 0, "c'est un tube nommé (FIFO), pas un fichier"},
        {"lecture refusée", [&] { Ecrit("registre.ini", "[SOFTWARE\\Vrel\\Kalimbor7.LXD8]\r\nRepInstall=/opt/k7\r\n"); },
         EACCES, "accès refusé"},
        {"disque en panne", [&] { Ecrit("registre.ini", "x"); }, EIO, "le disque ne répond pas (erreur d'entrée-sortie)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The previous case may have left a file, a folder or a FIFO under this name; mkfifo, for
        // one, fails on an existing path.
        std::filesystem::remove_all(fichier);
        c.pose();
        // Built after the file is laid down and alive until the end of the turn, so it spans the
        // reads and the write attempt below.
        essais::EchecLecture lecture(c.refus, "registre.ini");
        const std::string raison = RegistreIllisible();
        if (*c.raison == '\0') {
            EXPECT_EQ(raison, "");
            continue;
        }
        EXPECT_EQ(raison, "Le fichier du registre « " + fichier + " » n'a pas pu être lu : " + c.raison + ".");
        EXPECT_EQ(RepInstall(), "");
        // The type is compared as well as the size, so that a folder or FIFO replaced by a regular
        // file would show.
        const auto avant = std::filesystem::status(fichier).type();
        // file_size throws on a FIFO, hence the 0 for what is not a regular file; the "x" case
        // gives 1 before and after.
        const auto taille = std::filesystem::is_regular_file(fichier) ? std::filesystem::file_size(fichier) : 0;
        EXPECT_FALSE(EcritValeurRegistre("NomOrdinateur", "poste"));
        EXPECT_EQ(std::filesystem::status(fichier).type(), avant);
        if (std::filesystem::is_regular_file(fichier)) {
            EXPECT_EQ(std::filesystem::file_size(fichier), taille);
        }
    }
}

}  // namespace
