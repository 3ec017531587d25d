#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <optional>

#include "dossier_temporaire.h"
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
    static void Remet(const char* nom, const std::optional<std::string>& v) {
        if (v) ::setenv(nom, v->c_str(), 1);
        else ::unsetenv(nom);
    }
    std::optional<std::string> ancien_, ancienConfig_;
};

TEST_F(Registre, ValeursDansLeFichierDesTests) {
    ::setenv("KB_REGISTRE", Chemin("registre.ini").c_str(), 1);
    EXPECT_EQ(FichierRegistre(), Chemin("registre.ini"));
    EXPECT_FALSE(LitValeurRegistre("RepInstall"));
    EXPECT_EQ(RepInstall(), "");

    ASSERT_TRUE(EcritValeurRegistre("RepInstall", "/opt/Kalimbor 7/"));
    ASSERT_TRUE(EcritValeurRegistre("NomOrdinateur", "poste-łódź"));
    ASSERT_TRUE(EcritValeurRegistre("Vide", ""));
    EXPECT_EQ(RepInstall(), "/opt/Kalimbor 7/");  // as held: the trailing separator stays
    EXPECT_EQ(LitValeurRegistre("nomordinateur"), "poste-łódź");
    EXPECT_EQ(LitValeurRegistre("Vide"), "");  // present, though empty
    EXPECT_FALSE(LitValeurRegistre("Absente"));
    EXPECT_EQ(Lit("registre.ini"),
              "[SOFTWARE\\Vrel\\Kalimbor7.LXD8]\r\n"
              "RepInstall=/opt/Kalimbor 7/\r\n"
              "NomOrdinateur=poste-łódź\r\n"
              "Vide=\r\n");

    ASSERT_TRUE(EcritValeurRegistre("NOMORDINATEUR", "autre"));
    EXPECT_EQ(LitValeurRegistre("NomOrdinateur"), "autre");
}

TEST_F(Registre, FichierSousLeDossierDeConfiguration) {
    ::unsetenv("KB_REGISTRE");
    ::setenv("XDG_CONFIG_HOME", Chemin("config").c_str(), 1);
    EXPECT_EQ(FichierRegistre(), Chemin("config/Kalimbor7/registre.ini"));
    EXPECT_EQ(RepInstall(), "");
    ASSERT_TRUE(EcritValeurRegistre("RepInstall", "/opt/k7"));  // folders created
    EXPECT_EQ(RepInstall(), "/opt/k7");
}

}  // namespace
