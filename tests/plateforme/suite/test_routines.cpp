/*
 * Checks word normalisation, version strings with their fallbacks, the installation folder read
 * from the registry, and bounds-checked line access. The version tests inject a resource through a
 * free function rather than through the object, so a Routines built earlier sees each change and
 * the injection has to be undone at the end. The registry tests point KB_REGISTRE at a file under
 * the fixture's temporary folder and put the variable back afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>

#include "../../plateforme/dossier_temporaire.h"
#include "plateforme/registre.h"
#include "plateforme/suite/routines.h"

namespace {

using routines::Routines;

TEST(NormaliseMot, Cas) {
    struct Cas {
        const char* texte;  // Windows-1252
        // Nonzero keeps punctuation and letters without a rule, such as Õ; a comma ends the word
        // either way.
        unsigned char garder;
        const char* attendu;
    };
    const Cas cas[] = {
        {"\xC9T\xC9", 0, "ETE"},        // ÉTÉ
        {"\xE9t\xE9", 0, "ETE"},        // été
        {"\x8Cuvre", 0, "OEUVRE"},      // Œuvre
        {"c\xE6" "cum", 0, "CAECUM"},   // cæcum
        {"RUE,VOIE", 0, "RUE"},
        {"RUE,VOIE", 1, "RUE"},
        {"L'\xCELE", 0, "LILE"},        // L'ÎLE
        {"L'\xCELE", 1, "L'ILE"},
        {"P\xD5" "E", 0, "PE"},         // PÕE: Õ has no rule
        {"P\xD5" "E", 1, "P\xD5" "E"},
        {"", 0, ""},
        {"a-b?c*1", 0, "ABC"},
        {"a-b?c*1", 1, "A-B?C*1"},
        {"\xC7\xD1\xDC\xFF", 0, "CNU"},  // Ç Ñ Ü kept as letters, ÿ dropped
    };
    Routines r;
    // The cast prints the flag as a number; an unsigned char would be streamed as a raw character.
    for (const Cas& c : cas) EXPECT_EQ(r.NormaliseMot(c.texte, c.garder), c.attendu) << c.texte << " " << int(c.garder);
}

TEST(NormaliseMot, CentCaracteresAuPlus) {
    Routines r;
    EXPECT_EQ(r.NormaliseMot(std::string(150, 'a'), 0), std::string(100, 'A'));
    // Ligatures expand past the buffer: the result is cut at 100 characters.
    EXPECT_EQ(r.NormaliseMot(std::string(80, '\x9C'), 0).size(), 100u);
    // Only the first 100 characters are read.
    EXPECT_EQ(r.NormaliseMot(std::string(100, '-') + "ABC", 0), "");
}

TEST(LitVersion, ValeursEtReplis) {
    Routines r;
    EXPECT_EQ(r.VersionProduit, "7.x");
    EXPECT_EQ(r.VersionFichier, "7.x.x.x");
    EXPECT_EQ(r.LitVersion(2), KB_VERSION_ATTENDUE);
    EXPECT_EQ(r.LitVersion(4), KB_VERSION_ATTENDUE ".0");

    // With only the second string present, LitVersion(4) returns it while LitVersion(2) falls back
    // to "7.x".
    routines::FixeRessourceVersion(routines::RessourceVersion{true, std::nullopt, "7.0.3.1"});
    EXPECT_EQ(r.LitVersion(4), "7.0.3.1");
    EXPECT_EQ(r.LitVersion(2), "7.x");
    routines::FixeRessourceVersion(routines::RessourceVersion{true, "7.0.3", std::nullopt});
    EXPECT_EQ(r.LitVersion(4), "7.x.x;x");  // a semicolon, as the resource reader writes it
    EXPECT_EQ(r.VersionFichier, "7.x.x;x");
    routines::FixeRessourceVersion(routines::RessourceVersion{false, "7.0.3", "7.0.3.1"});
    // A marker value: it shows that a false first field makes LitVersion(4) return the short
    // fallback without writing VersionFichier.
    r.VersionFichier = "inchangé";
    EXPECT_EQ(r.LitVersion(4), "7.x");
    EXPECT_EQ(r.VersionFichier, "inchangé");
    routines::FixeRessourceVersion(std::nullopt);
}

class RegistreDesTests : public DossierTemporaire {
protected:
    void SetUp() override {
        DossierTemporaire::SetUp();
        // Copied into a string before setenv, which may invalidate the pointer getenv returned.
        if (const char* v = std::getenv("KB_REGISTRE")) ancien_ = v;
        ::setenv("KB_REGISTRE", Chemin("registre.ini").c_str(), 1);
    }
    void TearDown() override {
        if (ancien_) ::setenv("KB_REGISTRE", ancien_->c_str(), 1);
        else ::unsetenv("KB_REGISTRE");
        DossierTemporaire::TearDown();
    }
    // Empty when the variable was not set, so that TearDown removes it instead of leaving it
    // defined as an empty string.
    std::optional<std::string> ancien_;
};

TEST_F(RegistreDesTests, DossierDInstallationLuUneFoisTrouve) {
    Routines r;
    EXPECT_EQ(routines::LitRegistre("RepInstall"), "");
    EXPECT_EQ(r.RepertoireInstallation(), "");  // absent: read again next time
    ASSERT_TRUE(plateforme::EcritValeurRegistre("RepInstall", "/opt/Kalimbor 7/"));
    EXPECT_EQ(r.RepertoireInstallation(), "/opt/Kalimbor 7/");  // as held, trailing separator kept
    ASSERT_TRUE(plateforme::EcritValeurRegistre("RepInstall", "/ailleurs"));
    EXPECT_EQ(r.RepertoireInstallation(), "/opt/Kalimbor 7/");  // kept once found
    EXPECT_EQ(routines::LitRegistre("RepInstall"), "/ailleurs");
}

TEST(LitLigne, CopieEtIndiceHorsLimites) {
    const std::vector<std::string> liste{"ABAT", "ABATS"};
    EXPECT_EQ(routines::LitLigne(liste, 1), "ABATS");
    EXPECT_THROW(routines::LitLigne(liste, 2), std::out_of_range);
    // The index is signed: with two lines only 0 and 1 are valid, and -1 must throw like 2.
    EXPECT_THROW(routines::LitLigne(liste, -1), std::out_of_range);
}

}  // namespace
