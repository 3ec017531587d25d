#include "arbitrage/joueurs/fichier_joueurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "aides_joueurs.h"
#include "plateforme/fichiers.h"
#include "tests/plateforme/echec_ecriture.h"

using namespace zozodurad;
using essais_joueurs::DossierProgramme;
using essais_joueurs::W;

namespace {

std::vector<std::string> Noms(const FichiersJoueurs& f, const std::vector<int>& entrees) {
    std::vector<std::string> n;
    for (int i : entrees) n.push_back(plateforme::VersUtf8(Champ(f.Entree(i).nom)));
    return n;
}

std::vector<std::string> TousLesNoms(const FichiersJoueurs& f) {
    std::vector<int> tout(size_t(f.NbLicencies()));
    for (int i = 0; i < f.NbLicencies(); ++i) tout[size_t(i)] = i;
    return Noms(f, tout);
}

struct Charge {
    DossierProgramme dossier;
    FichiersJoueurs f{dossier.Chemin()};
    explicit Charge(const std::string& ajoutes = "", bool avecAjoutes = true) {
        dossier.Federal(essais_joueurs::FichierEssai());
        if (avecAjoutes) dossier.Ajoutes(ajoutes);
        EXPECT_TRUE(f.ChargeFichierJoueurs().ok);
    }
};

}  // namespace

TEST(FichierJoueurs, LignesAccepteesEtRefusees) {
    Charge c;
    // Header of capitals accepted; lower-case, accented, quoted, digit-first and short lines not.
    EXPECT_EQ(c.f.NbOfficiels(), 18);
    EXPECT_EQ(c.f.NbAjoutes(), 0);
    const auto noms = TousLesNoms(c.f);
    EXPECT_EQ(noms.front(), "BAUD Lou");
    for (const char* refuse : {"éLOI Tom", "élodie Jo", "ÉTIENNE Léa", "lambert Rose", "\"QUOTE\" Q"})
        EXPECT_EQ(std::count(noms.begin(), noms.end(), refuse), 0) << refuse;
    EXPECT_NE(std::find(noms.begin(), noms.end(), "NOM PRENOM"), noms.end());
    // Sorted on the whole line, case and accents aside: DUPOND < DUPONT < DUPONTEL < DUPONTI.
    auto pos = [&](const char* n) { return std::find(noms.begin(), noms.end(), n) - noms.begin(); };
    EXPECT_LT(pos("DUPOND Jean"), pos("DUPONT Luc"));
    EXPECT_LT(pos("DUPONT Luc"), pos("DUPONTEL Marie"));
    EXPECT_LT(pos("DUPONTEL Marie"), pos("DUPONTI Paul"));
    EXPECT_LT(pos("MARTIN Pierre"), pos("MÜLLER Hans"));
    EXPECT_LT(pos("MÜLLER Hans"), pos("MUSSET Anne"));
}

TEST(FichierJoueurs, DecoupageDesChamps) {
    Licencie l;
    DecoupeLigneJoueur("LEBRUN;ALICE;1234567;X;4A;A01;F;FR", l);
    EXPECT_EQ(Champ(l.nom), "LEBRUN ALICE");
    EXPECT_EQ(Champ(l.licence), "1234567");
    EXPECT_EQ(Champ(l.serie), "4A");
    EXPECT_EQ(Champ(l.club), "A01");
    EXPECT_EQ(Champ(l.champ7), "F");
    EXPECT_EQ(Champ(l.fede), "FR");
    // Missing fields stay empty, over-long ones are cut to their width, extra ones ignored.
    Licencie c;
    DecoupeLigneJoueur("BAUD;Lou;1000016", c);
    EXPECT_EQ(Champ(c.licence), "1000016");
    EXPECT_EQ(Champ(c.club), "");
    EXPECT_EQ(Champ(c.fede), "");
    Licencie t;
    DecoupeLigneJoueur(std::string(80, 'N') + ";P;123456789012;;SERIE;CLUBTROPLONG;XY;FRA;plus", t);
    EXPECT_EQ(Champ(t.nom).size(), 60u);
    EXPECT_EQ(Champ(t.licence), "1234567");
    EXPECT_EQ(Champ(t.serie), "SE");
    EXPECT_EQ(Champ(t.club), "CLUBT");
    EXPECT_EQ(Champ(t.champ7), "X");
    EXPECT_EQ(Champ(t.fede), "FR");
}

TEST(FichierJoueurs, IndexInitialesAvecTrous) {
    Charge c;
    const FichiersJoueurs& f = c.f;
    EXPECT_EQ(f.IndexInitiale('A'), 0);       // no A: keeps 0, and B starts at 0 too
    EXPECT_EQ(f.IndexInitiale('B'), 0);
    EXPECT_EQ(f.IndexInitiale('Q'), f.IndexInitiale('R'));
    EXPECT_EQ(f.IndexInitiale('X'), f.IndexInitiale('Z'));
    EXPECT_EQ(Champ(f.Entree(f.IndexInitiale('Z')).nom), W("ZOLA Émile"));
    for (char c2 = 'A'; c2 < 'Z'; ++c2) EXPECT_LE(f.IndexInitiale(c2), f.IndexInitiale(char(c2 + 1)));
    for (char c2 = 'A'; c2 <= 'Z'; ++c2) {
        const auto [d, fin] = f.Plage(std::string(1, c2));
        for (int i = d; i < fin; ++i) EXPECT_EQ(f.FormeNom(i)[0], c2);
    }
    // A typed start with Q lists nothing.
    EXPECT_TRUE(f.ListeJoueurs(Appelant::Identification, "Q", {}).entrees.empty());

    FichiersJoueurs vide;
    vide.ChargeDepuisTextes("", "");
    for (int v : vide.IndexInitiales()) EXPECT_EQ(v, 0);
}

TEST(FichierJoueurs, FichierFederalAbsent) {
    DossierProgramme d;
    FichiersJoueurs f(d.Chemin());
    const ResultatChargement r = f.ChargeFichierJoueurs();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Aucun fichier « Joueurs.csv » trouvé !\n\r\rVeuillez faire une mise à jour");
    EXPECT_FALSE(f.FichierJoueursPresent());
}

// A players file that exists but cannot be read (a refused read, as for a user without the
// right) is never taken for a missing one: nothing is written over it, the message says it
// exists, and without the added file the official players are still there.
TEST(FichierJoueurs, FichierIllisibleNiRemplaceNiDitAbsent) {
    const std::string ajoutes = "CIBLE;;9000001;;7;-;;-\r\n";
    const std::string raison = plateforme::RaisonEchecEcriture(EACCES);
    {
        Charge c(ajoutes);
        const int officiels = c.f.NbLicencies() - 1;
        essais::EchecLecture lecture(EACCES, "Joueurs ajout");
        const ResultatChargement r = c.f.ChargeFichierJoueurs();
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.message, "Le fichier « Joueurs ajoutés.csv » existe mais ne peut pas être lu : " + raison +
                                 ".\nLes joueurs ajoutés ne sont pas chargés, et aucun joueur ne peut y être ajouté ni supprimé.");
        EXPECT_EQ(c.f.NbLicencies(), officiels);
        const ResultatChargement ajout = c.f.EcritJoueurAjoute("MARTIN Jo", 9000002, "7", "-", "-");
        EXPECT_FALSE(ajout.ok);
        EXPECT_EQ(ajout.message, "Le fichier « Joueurs ajoutés.csv » existe mais ne peut pas être lu : " + raison +
                                     ".\nLe joueur n'est pas ajouté.");
        EXPECT_FALSE(c.f.SupprimeJoueurAjoute("9000001").ok);
        lecture.Change(0);
        EXPECT_EQ(c.dossier.LitAjoutes(), ajoutes);
    }
    {
        Charge c(ajoutes);
        essais::EchecLecture lecture(EACCES, "Joueurs.csv");
        const ResultatChargement r = c.f.ChargeFichierJoueurs();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, "Le fichier « Joueurs.csv » existe mais ne peut pas être lu : " + raison + ".");
        lecture.Change(0);
        EXPECT_EQ(c.dossier.LitAjoutes(), ajoutes);
    }
    {
        // Nor is a candidate that cannot be read installed as an empty players file.
        Charge c(ajoutes);
        const std::string federal = essais_joueurs::LitBrut(c.dossier.Fede("Joueurs.csv"));
        essais_joueurs::EcritBrut(c.dossier / "candidat.csv", essais_joueurs::FichierEssai());
        essais::EchecLecture lecture(EACCES, "candidat");
        EXPECT_FALSE(c.f.InstalleFichierFederal((c.dossier / "candidat.csv").string()).ok);
        EXPECT_EQ(essais_joueurs::LitBrut(c.dossier.Fede("Joueurs.csv")), federal);
    }
}

TEST(FichierJoueurs, FichierAjoutesCreeEtLicencesProvisoires) {
    {
        Charge c("", false);
        EXPECT_TRUE(std::filesystem::exists(c.dossier.Fede("Joueurs ajoutés.csv")));
        EXPECT_EQ(c.f.ProchaineLicence(), 9000001);
    }
    struct Cas { std::string ajoutes; int prochaine; };
    for (const Cas& cas : std::vector<Cas>{{"", 9000001},
                                           {"ALPHA;;9000007;;7;-;;-\r\nBETA;;9000003;;7;-;;-\r\n", 9000008},
                                           {"ALPHA;;1234;;7;-;;-\r\nBETA;;8999999;;7;-;;-\r\n", 9000001},
                                           {"ALPHA;;abc;;7;-;;-\r\n", 9000001}}) {
        Charge c(cas.ajoutes);
        EXPECT_EQ(c.f.ProchaineLicence(), cas.prochaine) << cas.ajoutes;
    }
}

TEST(FichierJoueurs, AjoutPuisRechargement) {
    Charge c("OMEGA;;9000004;;7;-;;-\r\n");
    ASSERT_EQ(c.f.ProchaineLicence(), 9000005);
    ASSERT_TRUE(c.f.EcritJoueurAjoute("MARTIN ALICE", c.f.ProchaineLicence(), "7", "-", "-").ok);
    EXPECT_EQ(c.f.ProchaineLicence(), 9000006);
    EXPECT_EQ(c.dossier.LitAjoutes(), "OMEGA;;9000004;;7;-;;-\r\nMARTIN ALICE;;9000005;;7;-;;-\r\n");
    ASSERT_TRUE(c.f.ChargeFichierJoueurs().ok);
    EXPECT_EQ(c.f.NbAjoutes(), 2);
    const int i = c.f.ChercheLicencie("MARTIN ALICE");
    ASSERT_GE(i, 0);
    const Licencie& e = c.f.Entree(i);
    EXPECT_EQ(Champ(e.nom), "MARTIN ALICE ");   // the empty first-name field leaves a blank
    EXPECT_EQ(Champ(e.licence), "9000005");
    EXPECT_EQ(Champ(e.club), "-");
    EXPECT_EQ(Champ(e.fede), "-");
    EXPECT_EQ(c.f.ProchaineLicence(), 9000006);
}

TEST(FichierJoueurs, AjoutRefuseUnPointVirgule) {
    Charge c;
    const ResultatChargement r = c.f.EcritJoueurAjoute("DUPONT;Jean", 9000001, "7", "-", "-");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("point-virgule"), std::string::npos);
    EXPECT_EQ(c.dossier.LitAjoutes(), "");
    EXPECT_EQ(c.f.ProchaineLicence(), 9000001);
    // A name that the loading would skip is refused too.
    EXPECT_FALSE(c.f.EcritJoueurAjoute("martin Jo", 9000001, "7", "-", "-").ok);
    EXPECT_EQ(c.dossier.LitAjoutes(), "");
    // So is a control byte: the loading would refuse the whole file, every added player with it.
    const ResultatChargement controle = c.f.EcritJoueurAjoute("MARTIN\x0EJo", 9000001, "7", "-", "-");
    EXPECT_FALSE(controle.ok);
    EXPECT_NE(controle.message.find("contrôle"), std::string::npos);
    EXPECT_EQ(c.dossier.LitAjoutes(), "");
}

TEST(FichierJoueurs, NomAccentueAjouteRetrouve) {
    // The import may add a name starting with an accented capital: it must be found afterwards.
    Charge c;
    ASSERT_TRUE(c.f.EcritJoueurAjoute(W("ÉLODIE Rose"), 9000001, "7", "----", "--").ok);
    ASSERT_TRUE(c.f.ChargeFichierJoueurs().ok);
    EXPECT_GE(c.f.ChercheLicencie(W("ÉLODIE Rose")), 0);
    EXPECT_EQ(Noms(c.f, c.f.ListeJoueurs(Appelant::Identification, "EL", {}).entrees),
              std::vector<std::string>{"ÉLODIE Rose "});
}

TEST(FichierJoueurs, SuppressionParLicenceExacte) {
    // The first line merely containing the text is not the one deleted.
    Charge c("X9000001X;;9000002;;7;-;;-\r\nCIBLE;;9000001;;7;-;;-\r\nAUTRE;;9000003;;7;-;;-\r\n");
    EXPECT_TRUE(c.f.SupprimeJoueurAjoute("9000001").ok);
    EXPECT_EQ(c.dossier.LitAjoutes(), "X9000001X;;9000002;;7;-;;-\r\nAUTRE;;9000003;;7;-;;-\r\n");
    EXPECT_FALSE(c.f.SupprimeJoueurAjoute("900000").ok);
    EXPECT_FALSE(c.f.SupprimeJoueurAjoute("").ok);
}

TEST(FichierJoueurs, Recherche) {
    Charge c;
    const FichiersJoueurs& f = c.f;
    ContexteRechercheJoueurs club{.filtreClub = "A01", .codeFede = "FR", .codeComite = "A", .typePartie = 2};
    struct Cas { const char* texte; ContexteRechercheJoueurs ctx; std::vector<std::string> attendus; };
    ContexteRechercheJoueurs trap = club;
    trap.filtreClub = "A";
    trap.typePartie = 4;
    ContexteRechercheJoueurs trapB = trap;
    trapB.filtreClub = "B";
    const std::vector<Cas> cas = {
        // mu: the range of M, Ü compared as U.
        {"mu", {}, {"MÜLLER Hans", "MUSSET Anne"}},
        // 5 letters keep the club filter; 6 letters drop it.
        {"DUPON", club, {"DUPOND Jean", "DUPONT Luc"}},
        {"DUPONT", club, {"DUPONT Luc", "DUPONTEL Marie", "DUPONTI Paul"}},
        // at most 5 characters ending with a space drop it too.
        {"DUPONT ", club, {"DUPONT Luc"}},
        // a club game with nobody of the club widens to the committee, then to the whole file.
        {"MUS", club, {"MUSSET Anne"}},
        {"MAR", club, {"MARTIN Pierre"}},
        // a TRAP starts at the committee and widens directly to the whole file.
        {"DUR", trap, {"DURAND Zoé", "DURIEUX Marc"}},
        {"MAR", trap, {"MARTIN Pierre"}},
        {"DUPON", trapB, {"DUPONTI Paul"}},
        // the federation test: a Belgian player is left out of a French club search...
        {"M", club, {"MUSSET Anne"}},
        // an empty key with a filter lists the club's players from the start of the table.
        {"", club, {"CARON Noé", "DUPOND Jean", "DUPONT Luc", "DURIEUX Marc", "KLEIN Ida", "LEBRUN ALICE", "RENARD Eve"}},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(Noms(f, f.ListeJoueurs(Appelant::Individuel, W(k.texte), k.ctx).entrees), k.attendus) << k.texte;
    // Without a filter the first 20 entries; the row limit holds for longer lists.
    EXPECT_EQ(f.ListeJoueurs(Appelant::Identification, "", {}).entrees.size(), 18u);
    ContexteRechercheJoueurs liste{.filtreClub = "A01", .codeFede = "FR", .codeComite = "", .nbJoueursClub = 2};
    EXPECT_EQ(f.ListeJoueurs(Appelant::ListeClub, "", liste).entrees.size(), 2u);
}

TEST(FichierJoueurs, BoutonAjouter) {
    Charge c;
    ContexteRechercheJoueurs ctx;
    ctx.editModifie = true;
    struct Cas { const char* texte; bool modifie; bool actif; };
    for (const Cas& k : std::vector<Cas>{{"NOUVEAU Jo", true, true}, {"NOUVEAU ", true, false},
                                         {"NOUVEAU", true, false}, {"NOUVEAU Jo", false, false}}) {
        ctx.editModifie = k.modifie;
        const ResultatRecherche r = c.f.ListeJoueurs(Appelant::Paires, k.texte, ctx);
        EXPECT_EQ(r.boutonNouveau, k.actif) << k.texte;
        EXPECT_EQ(r.texteBouton, k.actif ? "Ajouter\nNOUVEAU Jo\nau fichier" : "Ajouter\n \nau fichier");
    }
    ctx.inscriptionsFigees = true;
    EXPECT_TRUE(c.f.ListeJoueurs(Appelant::Individuel, "DU", ctx).ignoree);
    EXPECT_FALSE(c.f.ListeJoueurs(Appelant::ListeFichier, "DU", ctx).ignoree);
}

TEST(FichierJoueurs, ListesEtLegendes) {
    Charge c("MARTIN ALICE;;9000001;;7;-;;-\r\nMAUVE Lia;;9000002;;7;-;;-\r\n");
    const FichiersJoueurs& f = c.f;
    ContexteRechercheJoueurs tout;
    tout.filtreClub = "*";
    ResultatRecherche r = f.ListeJoueurs(Appelant::ListeFichier, "", tout);
    EXPECT_EQ(r.entrees.size(), 20u);   // official and added entries
    EXPECT_EQ(r.legende, "Liste complète des 18 joueurs du fichier officiel");
    tout.fenetreVisible = true;   // cleared search field of the shown window: the A's
    r = f.ListeJoueurs(Appelant::ListeFichier, "", tout);
    EXPECT_TRUE(r.entrees.empty());
    EXPECT_EQ(r.legende, "Liste partielle du fichier officiel. 0 nom commençant par « A »");
    r = f.ListeJoueurs(Appelant::ListeFichier, "DUPONT", tout);
    EXPECT_EQ(r.legende, "Liste partielle du fichier officiel des 3 noms commençant par « DUPONT »");

    ContexteRechercheJoueurs ajoutes;
    ajoutes.filtreClub = "-";
    r = f.ListeJoueurs(Appelant::ListeClub, "", ajoutes);
    EXPECT_EQ(Noms(f, r.entrees), (std::vector<std::string>{"MARTIN ALICE ", "MAUVE Lia "}));
    EXPECT_EQ(r.legende, "Liste complète des 2 joueurs ajoutés");
    r = f.ListeJoueurs(Appelant::ListeClub, "MA", ajoutes);
    EXPECT_EQ(r.entrees.size(), 2u);   // MARTIN Pierre of the federation file is not listed
    EXPECT_EQ(r.legende, "Liste partielle des 2 joueurs ajoutés commençant par « MA »");
    r = f.ListeJoueurs(Appelant::ListeClub, "MAU", ajoutes);
    EXPECT_EQ(r.legende, "Liste partielle du fichier des joueurs ajoutés. 1 nom commençant par « MAU »");
}

TEST(FichierJoueurs, CompteJoueursClubEtFederations) {
    Charge c;
    EXPECT_EQ(c.f.CompteJoueursClub("A01", "FR"), 7);
    EXPECT_EQ(c.f.CompteJoueursClub("a01", "fr"), 7);
    EXPECT_EQ(c.f.CompteJoueursClub("BLE", "BE"), 1);
    EXPECT_EQ(c.f.CompteJoueursClub("SN", "SN"), 1);     // two characters: the whole federation
    EXPECT_EQ(c.f.CompteJoueursClub("FR", "FR"), 13);
    EXPECT_TRUE(c.f.FedeAvecCodeClub("FR"));
    EXPECT_TRUE(c.f.FedeAvecCodeClub("BE"));
    EXPECT_FALSE(c.f.FedeAvecCodeClub("SN"));
    EXPECT_FALSE(c.f.FedeAvecCodeClub("CH"));   // club GE has 2 characters
    FichiersJoueurs sansFede;
    sansFede.ChargeDepuisTextes("", "AA;;9000001;;7;-;;-\r\nBB;;9000002;;7;-;;XX\r\n", false);
    EXPECT_EQ(sansFede.CompteJoueursClub("-", "FR"), 2);   // only the club is compared
}

TEST(FichierJoueurs, InstallationDuFichierFederal) {
    struct Cas { std::string candidat; bool accepte; const char* message; };
    const std::string bon = "NOM;PRENOM;LIC;X;SERIE;CLUB;S;FEDE\r\n\r\nZED;Al;1;;7;A01;H;FR\n\nYAN;Bo;2;;7;A01;H;FR";
    const std::vector<Cas> cas = {
        {bon, true, "Le fichier a été transféré avec succés !"},
        {"12;entete\r\nZED;Al;1;;7;A01;H\r\n", false, "Le fichier n'est pas au format attendu !"},          // 6
        {"ZED;Al;1;;7;A01;H;FR;X\r\n", false, "Le fichier n'est pas au format attendu !"},                  // 8
        {"12;34\r\n\"x\";y\r\n", false, "Le fichier ne contient aucun joueur : le fichier actuel est conservé."},
        {"ZED;Al;1;;7;A01;H;" + std::string(120, 'F') + "\r\n", false, nullptr},
    };
    for (const Cas& k : cas) {
        Charge c;
        essais_joueurs::EcritBrut(c.dossier / "candidat.csv", k.candidat);
        const ResultatChargement r = c.f.InstalleFichierFederal((c.dossier / "candidat.csv").string());
        EXPECT_EQ(r.ok, k.accepte) << k.candidat;
        if (k.message) {
            EXPECT_EQ(r.message, k.message);
        }
        const std::string installe = essais_joueurs::LitBrut(c.dossier.Fede("Joueurs.csv"));
        if (k.accepte) {
            EXPECT_EQ(installe, "NOM;PRENOM;LIC;X;SERIE;CLUB;S;FEDE\r\nZED;Al;1;;7;A01;H;FR\nYAN;Bo;2;;7;A01;H;FR");
            EXPECT_EQ(c.f.NbOfficiels(), 3);
        } else {
            EXPECT_EQ(installe, essais_joueurs::FichierEssai());
            EXPECT_EQ(c.f.NbOfficiels(), 18);
        }
    }
    Charge c;
    EXPECT_FALSE(c.f.InstalleFichierFederal((c.dossier / "absent.csv").string()).ok);
}

TEST(FichierJoueurs, TableBorneeA32000) {
    std::string federal;
    for (int i = 0; i < kMaxLicencies + 5; ++i) federal += "NOM" + std::to_string(i) + ";P;1;;7;A01;H;FR\n";
    FichiersJoueurs f;
    const ResultatChargement r = f.ChargeDepuisTextes(federal, "AJOUT;;9000001;;7;-;;-\n");
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(f.NbLicencies(), kMaxLicencies);
}

// Players files saved by a UTF-8 editor: read as the characters they hold, installed and added
// to in Windows-1252, so that no name is ever shown or stored garbled.
TEST(FichierJoueurs, FichiersUtf8Convertis) {
    Charge c("MARTIN Zoé;;9000004;;7;-;;-\r\n");  // the added file, written by hand in UTF-8
    const std::vector<std::string> noms = TousLesNoms(c.f);
    EXPECT_NE(std::find(noms.begin(), noms.end(), "MARTIN Zoé "), noms.end());
    EXPECT_EQ(c.f.ProchaineLicence(), 9000005);
    // An addition keeps the whole file in one encoding.
    ASSERT_TRUE(c.f.EcritJoueurAjoute(W("DURAND Chloé"), 9000005, "7", "-", "-").ok);
    EXPECT_EQ(c.dossier.LitAjoutes(), W("MARTIN Zoé;;9000004;;7;-;;-\r\nDURAND Chloé;;9000005;;7;-;;-\r\n"));
    ASSERT_TRUE(c.f.ChargeFichierJoueurs().ok);
    EXPECT_GE(c.f.ChercheLicencie(W("DURAND Chloé")), 0);

    // A federation file in UTF-8 (with its byte order mark) is installed in Windows-1252.
    essais_joueurs::EcritBrut(c.dossier / "candidat.csv", "\xEF\xBB\xBF" "DURAND;Élodie;1;;7;A01;H;FR\r\nŒUVRE;Zoë;2;;7;A01;H;FR\r\n");
    const ResultatChargement r = c.f.InstalleFichierFederal((c.dossier / "candidat.csv").string());
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(essais_joueurs::LitBrut(c.dossier.Fede("Joueurs.csv")), W("DURAND;Élodie;1;;7;A01;H;FR\r\nŒUVRE;Zoë;2;;7;A01;H;FR\r\n"));
    EXPECT_GE(c.f.ChercheLicencie(W("DURAND Élodie")), 0);
}

// The added-players file kept in Windows-1252, one line appended by a UTF-8 editor: each line is
// read in its own encoding, and the next addition leaves the whole file in Windows-1252.
TEST(FichierJoueurs, EncodagesMelangesDecidesLigneParLigne) {
    Charge c(W("AJOUTÉ Zoé;;9000004;;7;-;;-\r\n") + "AJOUTÉ UTF Noémie;;9000005;;7;-;;-\r\n");
    const std::vector<std::string> noms = TousLesNoms(c.f);
    for (const char* nom : {"AJOUTÉ Zoé ", "AJOUTÉ UTF Noémie "})
        EXPECT_NE(std::find(noms.begin(), noms.end(), nom), noms.end()) << nom;
    EXPECT_EQ(c.f.ProchaineLicence(), 9000006);
    ASSERT_TRUE(c.f.EcritJoueurAjoute(W("DURAND Chloé"), 9000006, "7", "-", "-").ok);
    EXPECT_EQ(c.dossier.LitAjoutes(), W("AJOUTÉ Zoé;;9000004;;7;-;;-\r\nAJOUTÉ UTF Noémie;;9000005;;7;-;;-\r\n"
                                        "DURAND Chloé;;9000006;;7;-;;-\r\n"));
}

// Files that are no players file: too large, not text, or one endless line. Refused with a
// message; at an installation the current file stays; at a load nothing of them is taken.
TEST(FichierJoueurs, FichiersHostilesRefuses) {
    std::string aleatoire;
    uint32_t x = 12345;
    for (int i = 0; i < 200000; ++i) {
        x = x * 1103515245u + 12345u;
        aleatoire += static_cast<char>(x >> 24);
    }
    const std::string longue = "DURAND;" + std::string(100000, 'A') + ";1;;7;A01;H;FR\r\n";
    for (const std::string& candidat : {aleatoire, longue}) {
        Charge c;
        essais_joueurs::EcritBrut(c.dossier / "candidat.csv", candidat);
        const ResultatChargement r = c.f.InstalleFichierFederal((c.dossier / "candidat.csv").string());
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find("le fichier actuel est conservé"), std::string::npos) << r.message;
        EXPECT_EQ(essais_joueurs::LitBrut(c.dossier.Fede("Joueurs.csv")), essais_joueurs::FichierEssai());
        EXPECT_EQ(c.f.NbOfficiels(), 18);

        // The same bytes as the file in place: no junk player, a message.
        FichiersJoueurs f;
        const ResultatChargement l = f.ChargeDepuisTextes(candidat, "");
        EXPECT_TRUE(l.ok);
        EXPECT_EQ(f.NbLicencies(), 0);
        EXPECT_NE(l.message.find("n'est pas un fichier de joueurs"), std::string::npos) << l.message;
    }
    // Far larger than any players file: refused before it is read.
    {
        Charge c;
        essais_joueurs::EcritBrut(c.dossier / "candidat.csv", std::string(17u << 20, 'A'));
        const ResultatChargement r = c.f.InstalleFichierFederal((c.dossier / "candidat.csv").string());
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find("trop grand"), std::string::npos) << r.message;
    }
    // More players than the table takes: installed, and the arbiter is told both things.
    {
        Charge c;
        std::string grand;
        for (int i = 0; i < kMaxLicencies + 5; ++i) grand += "NOM" + std::to_string(i) + ";P;1;;7;A01;H;FR\n";
        essais_joueurs::EcritBrut(c.dossier / "candidat.csv", grand);
        const ResultatChargement r = c.f.InstalleFichierFederal((c.dossier / "candidat.csv").string());
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.message.rfind("Le fichier a été transféré avec succés !", 0), 0u);
        EXPECT_NE(r.message.find("seuls les 32000 premiers sont chargés"), std::string::npos) << r.message;
    }
}

// The players files on a full disk: each write says the file and the cause, and both files stay
// byte for byte as they were.
TEST(FichierJoueurs, EcrituresRateesDisentLeFichierEtGardentLAncien) {
    const std::string ajoutes = "CIBLE;;9000001;;7;-;;-\r\n";
    const struct {
        const char* fichier;
        std::function<ResultatChargement(Charge&)> ecrit;
        const char* suite;
    } cas[] = {
        {"Joueurs ajoutés.csv", [](Charge& c) { return c.f.EcritJoueurAjoute("MARTIN Jo", 9000002, "7", "-", "-"); },
         "\nLe joueur n'est pas ajouté."},
        {"Joueurs ajoutés.csv", [](Charge& c) { return c.f.SupprimeJoueurAjoute("9000001"); }, "\nLe joueur n'est pas supprimé."},
        {"Joueurs.csv", [](Charge& c) {
             essais_joueurs::EcritBrut(c.dossier / "candidat.csv", essais_joueurs::FichierEssai());
             return c.f.InstalleFichierFederal((c.dossier / "candidat.csv").string());
         },
         "\nLe fichier actuel est conservé."},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.fichier);
        Charge c(ajoutes);
        const std::string federal = essais_joueurs::LitBrut(c.dossier.Fede("Joueurs.csv"));
        essais::EchecEcriture disque(ENOSPC, k.fichier);
        const ResultatChargement r = k.ecrit(c);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, plateforme::MessageEchecEcriture(c.dossier.Fede(k.fichier).string(), ENOSPC) + k.suite);
        EXPECT_EQ(c.dossier.LitAjoutes(), ajoutes);
        EXPECT_EQ(essais_joueurs::LitBrut(c.dossier.Fede("Joueurs.csv")), federal);
    }
}
