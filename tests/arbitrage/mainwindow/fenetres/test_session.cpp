// The session's rules of F4 without a window: the refusals in their order, the rack taken as it
// is once the bag is empty, the settings kept through the file side.
#include "arbitrage/mainwindow/fenetres/logique/session.h"

#include <gtest/gtest.h>

#include <cstring>

#include "plateforme/ini.h"
#include "tests/outils/aides_essais.h"

using namespace zozodurad;
using namespace zozodurad::fenetres;

namespace {

TEST(SessionSansFenetre, TirageRefusOuSansSac) {
    SessionArbitrage s("");
    s.sac.PrepareSac(s.params);
    EXPECT_EQ(s.RefusTirage()->texte, "Veuillez saisir le nom de vos joueurs !\n\r               ( Ctrl + I )\n\r");
    s.partie->nbTables = 2;
    EXPECT_FALSE(s.RefusTirage().has_value());
    // Every tile out of the bag before any move: a new game is asked for.
    for (int e = 0; e < kNbLettres; ++e)
        while (s.sac.PrendLettre(LettreDIndex(e), true)) {
        }
    ASSERT_EQ(s.sac.Compteurs().lettres, 0);
    EXPECT_EQ(s.RefusTirage()->texte, "Veuillez Démarrez une nouvelle partie !\n\r               ( Ctrl + D )\n\r");
    // At a later move the letters left on the rack become the move's rack without a draw.
    s.partie->coups[0].joue = 1;
    s.partie->coupCourant = s.partie->coupAffiche = 1;
    std::strcpy(s.sac.chevalet.lettres, "EIS");
    s.sac.chevalet.nbGardees = 3;
    EXPECT_FALSE(s.RefusTirage().has_value());
    ASSERT_TRUE(s.TirageSansSac());
    EXPECT_STREQ(s.partie->coups[1].tirage, "EIS");
    EXPECT_EQ(s.partie->coups[1].tire, 1);
    EXPECT_EQ(s.partie->coups[1].nbGardees, 3);
    s.partie->finPartie = 1;
    EXPECT_EQ(s.RefusTirage()->icone, ServicesDialogue::Icone::Information);
    EXPECT_FALSE(s.RefusTirage(true).has_value());  // a claim-search window open lets it go on
}

TEST(SessionSansFenetre, ReglagesGardesParLeFichierDesReglages) {
    essais::DossierTemporaire d;
    {
        SessionArbitrage s(d.Chemin());
        // Never placed yet: the main window centred, F5 at once.
        EXPECT_EQ(s.reglages.principale.haut, -999);
        EXPECT_TRUE(s.reglages.f5Automatique);
        s.Fichiers().fichierReglages = d / "Zozodurad.INI";
        s.Fichiers().cheminPartie = "Parties/Été.CLP";
        s.reglages.principaleMaximisee = true;
        s.reglages.choix = {5, 6, 7, 8};
        s.reglages.f5Automatique = false;
        ASSERT_TRUE(s.EcritFichierIni());
        EXPECT_EQ(s.journal, std::vector<std::string>{"Zozodurad.INI"});
    }
    Reglages lu;
    fichiers::LitReglages(plateforme::FichierIni(d / "Zozodurad.INI", plateforme::CodageIni::Utf8), lu);
    EXPECT_EQ(lu.cheminPartie, "Parties/Été.CLP");
    EXPECT_TRUE(lu.principaleMaximisee);
    EXPECT_EQ(lu.choix.largeur, 8);
    EXPECT_FALSE(lu.f5Automatique);
    // No settings file named: nothing is written.
    SessionArbitrage sans(d.Chemin());
    EXPECT_FALSE(sans.EcritFichierIni());
    EXPECT_TRUE(sans.journal.empty());
}

}  // namespace

#include <unistd.h>

#include <filesystem>

#include "plateforme/registre.h"

namespace {

TEST(SessionSansFenetre, DossierDuProgramme) {
    essais::DossierTemporaire d;
    const std::string courant = std::filesystem::current_path().string();
    std::filesystem::create_directories(d / "install/Razuvir");
    std::filesystem::create_directories(d / "ailleurs");
    ::setenv("KB_REGISTRE", (d / "registre.ini").c_str(), 1);
    ASSERT_TRUE(plateforme::EcritValeurRegistre(plateforme::kValeurRepInstall, d / "install"));
    // Started elsewhere: the install folder of the registry.
    ASSERT_EQ(::chdir((d / "ailleurs").c_str()), 0);
    EXPECT_EQ(DossierDuProgramme(), d / "install");
    // Started in a folder that holds the word lists: that folder.
    ASSERT_EQ(::chdir((d / "install").c_str()), 0);
    EXPECT_EQ(std::filesystem::path(DossierDuProgramme()), std::filesystem::current_path());
    ASSERT_EQ(::chdir(courant.c_str()), 0);
    ::unsetenv("KB_REGISTRE");
}

}  // namespace
