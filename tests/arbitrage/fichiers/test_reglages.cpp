// The settings file: defaults, the first start, the read-only [Testeur] section, the federation
// code, and the write order of the keys.
#include "plateforme/cp1252.h"
#include "plateforme/ini.h"
#include "tests/arbitrage/fichiers/aides_fichiers.h"

using namespace essais_fichiers;

// Checks how settings travel between Zozodurad.ini and memory. Some tests go through the program's
// own LitFichierIni and EcritFichierIni, others prepare a file and hand it to LitReglages, whose
// result depends on the file, on the values already in the structure and on the window size passed
// in. Keys that are missing or unusable fall back to defaults, except the federation code, which
// keeps its value in memory. Each test has its own structures, so nothing read earlier leaks into
// the next check.
class ReglagesFichier : public DossierProgramme {
protected:
    // Converts the raw bytes to UTF-8, so that accented keys can be searched for as written in
    // this source.
    std::string Texte() const {
        const auto o = Octets("Zozodurad.ini");
        return plateforme::VersUtf8(std::string(o.begin(), o.end()));
    }
};

TEST_F(ReglagesFichier, PremierDemarrageSansFichier) {
    fichiers->LitFichierIni();
    EXPECT_EQ(fichiers->cheminParametres, Chemin("Paramètres/LXD 8 Standard.KB7"));
    EXPECT_EQ(fichiers->repertoireTxt, "Fichiers TXT");
    // The last game is the non-breaking space: a blank club game, without a message.
    EXPECT_TRUE(services.boites.empty());
    EXPECT_EQ(fichiers->cheminPartie, Chemin("Parties/Partie de club.CLP"));
    EXPECT_TRUE(Existe("Parties/Partie de club.CLP"));
    const Reglages r = fichiers->reglages;
    // -999 stands for a position that was not read. The last two values are the size given to
    // LitReglages, as the 600 and 800 of the next test show.
    EXPECT_EQ(r.principale, (Rectangle{-999, -999, 0, 0}));
    EXPECT_EQ(r.chrono, (Rectangle{853, 25, 100, 170}));
    EXPECT_EQ(r.choix, (Rectangle{-1, -1, 450, 362}));
    EXPECT_TRUE(r.f2Fermeture && r.f12Fermeture && r.f5Automatique);
    EXPECT_FALSE(r.tirageAutoSimultane);
    EXPECT_EQ(r.serveur, kServeurParDefaut);
}

TEST_F(ReglagesFichier, MaximiseeNeLitPasLaPlace) {
    {
        // The inner block ends this object once it has saved; the checks then read the file again
        // through a new one.
        plateforme::FichierIni ini(Chemin("Zozodurad.ini"), plateforme::CodageIni::Utf8);
        ini.EcritBooleen("Fenêtre", "Principale.Maximized", true);
        ini.EcritEntier("Fenêtre", "Principale.Haut", 40);
        ini.EcritEntier("Fenêtre", "Chrono.Haut", 7);
        ini.EcritChaine("Fenêtre", "Choix.Haut", "abc");
        ASSERT_TRUE(ini.Enregistre());
    }
    Reglages r;
    LitReglages(plateforme::FichierIni(Chemin("Zozodurad.ini"), plateforme::CodageIni::Utf8), r, 600, 800);
    EXPECT_TRUE(r.principaleMaximisee);
    // The 40 in the file is ignored because the window is maximized. Chrono.Haut, which belongs to
    // another window, is still read.
    EXPECT_EQ(r.principale.haut, -999);
    EXPECT_EQ(r.chrono.haut, 7);
    EXPECT_EQ(r.choix.haut, -1) << "a value that is not a number reads as the default";
    Reglages sans;
    // With no file at all, the position stays at -999 and the size comes from the two arguments.
    LitReglages(plateforme::FichierIni(Chemin("absent.ini"), plateforme::CodageIni::Utf8), sans, 600, 800);
    EXPECT_EQ(sans.principale, (Rectangle{-999, -999, 600, 800}));
}

TEST_F(ReglagesFichier, LEcritureNeTouchePasAuTesteurEtGardeLeCode) {
    // Written in the file's own form: Windows-1252, backslashes.
    const std::string avant = "[Fichier]\r\nPartie Arbitr\xE9" "e=Parties\\Ma partie.CLP\r\n"
                              "[Testeur]\r\nServeur=http://essai.local\r\n"
                              "[F\xE9" "d\xE9" "ration]\r\nCode=FRA\r\n";
    EcritOctets("Zozodurad.ini", std::vector<uint8_t>(avant.begin(), avant.end()));
    Reglages r;
    r.codeFede = "BE";
    // UTF-8 is asked for although the bytes are Windows-1252. The accented section and key must
    // still be found, and the backslash in the path comes back as a slash.
    LitReglages(plateforme::FichierIni(Chemin("Zozodurad.ini"), plateforme::CodageIni::Utf8), r);
    EXPECT_EQ(r.cheminPartie, "Parties/Ma partie.CLP");
    EXPECT_EQ(r.serveur, "http://essai.local");
    // FRA from the file replaces BE and is cut to its first two letters.
    EXPECT_EQ(r.codeFede, "FR") << "the code holds two characters";

    // An empty code leaves the one in memory.
    Reglages vide;
    vide.codeFede = "CH";
    LitReglages(plateforme::FichierIni(Chemin("absent.ini")), vide);
    EXPECT_EQ(vide.codeFede, "CH");

    fichiers->cheminPartie = "Parties/Autre.CLP";
    // Saves over the hand-written file, so the [Testeur] server can be found afterwards only if
    // the save keeps what it does not write.
    ASSERT_TRUE(fichiers->EcritFichierIni());
    const std::string texte = Texte();
    EXPECT_NE(texte.find("Partie Arbitrée=Parties/Autre.CLP"), std::string::npos);
    EXPECT_NE(texte.find("Serveur=http://essai.local"), std::string::npos);
    EXPECT_EQ(texte.find("AutoriserTirageAutoSimultane"), std::string::npos) << "[Testeur] is never written";
    // The keys in the file's order.
    EXPECT_LT(texte.find("Principale.Haut"), texte.find("Principale.Maximized"));
    EXPECT_LT(texte.find("Aide en ligne.Haut"), texte.find("Chrono.Haut"));
    EXPECT_LT(texte.find("F12 Fermeture"), texte.find("SeptPlusUn.Haut"));
    EXPECT_NE(texte.find("F5 automatique=1"), std::string::npos);

    Reglages relu;
    LitReglages(plateforme::FichierIni(Chemin("Zozodurad.ini"), plateforme::CodageIni::Utf8), relu);
    Reglages attendu = fichiers->reglages;
    // The server is the one expected difference: it comes from the file's [Testeur] section, not
    // from the settings that were saved. Every other field has to survive the round trip.
    attendu.serveur = "http://essai.local";
    EXPECT_EQ(relu, attendu);
}
