// Loading a game: the error table, the current game kept in service, the type/extension check,
// the last game at start, identifiers from names and the open dialog's extension check.
#include <filesystem>

#include "tests/arbitrage/fichiers/aides_fichiers.h"

using namespace essais_fichiers;

class Chargement : public DossierProgramme {};

TEST_F(Chargement, ErreursDeLectureEtPartieEnService) {
    // The game in service.
    auto courante = Jeu(TypePartie::Club, 6);
    EcritJeu("Parties/Courante.CLP", *courante);
    fichiers->cheminPartie = "Parties/Courante.CLP";
    ASSERT_TRUE(fichiers->ChargePartie());
    ASSERT_EQ(partie->coupCourant, 6);

    auto image = ImagePartie(*Jeu(TypePartie::Club, 2));
    auto recente = image;
    recente[8] = 99;  // version of a newer program
    auto tronquee = image;
    tronquee.resize(5000);
    struct Cas {
        std::string nom;
        std::vector<uint8_t> octets;
        bool dossier;
        std::string message;
        // Stretched to this size without being written (a sparse file): a file far larger than
        // memory, chosen by mistake.
        uint64_t etireA = 0;
    };
    const std::vector<Cas> cas = {
        {"Texte.CLP", {'b', 'o', 'n', 'j', 'o', 'u', 'r'}, false, "Le fichier Texte.CLP n'est pas une sauvegarde Zozodurad"},
        {"Tronquee.CLP", tronquee, false, "Le fichier Tronquee.CLP n'est pas une sauvegarde Zozodurad"},
        {"Recente.CLP", recente, false,
         "Le format du fichier Recente.CLP n'est pas géré par cette version de Kalimbor, faites une mise à jour !"},
        {"Vide.CLP", {}, false, "Le fichier Vide.CLP est vide (taille 0 octet)"},
        // A folder named as a game is there, but cannot be opened.
        {"Dossier.CLP", {}, true, "Le fichier Dossier.CLP n'a pas pu être ouvert"},
        {"Enorme.CLP", image, false, "Le fichier Enorme.CLP n'est pas une sauvegarde Zozodurad", uint64_t{1} << 41},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        services.boites.clear();
        if (c.dossier)
            std::filesystem::create_directories(Chemin("Parties/" + c.nom));
        else
            EcritOctets("Parties/" + c.nom, c.octets);
        if (c.etireA != 0) std::filesystem::resize_file(Chemin("Parties/" + c.nom), c.etireA);
        fichiers->cheminPartie = "Parties/" + c.nom;
        fichiers->ChoisitType(TypePartie::Pap);  // as the open dialog would for another extension
        EXPECT_FALSE(fichiers->ChargePartie());
        EXPECT_EQ(params.TypePartie(), 2) << "the type goes back to the game in service";
        ASSERT_EQ(services.boites.size(), 1u);
        EXPECT_EQ(services.boites[0].texte, c.message);
        EXPECT_EQ(services.boites[0].titre, "Attention !");
        // The game in service stays, with its own file name.
        EXPECT_EQ(partie->coupCourant, 6);
        EXPECT_EQ(fichiers->cheminPartie, Chemin("Parties/Courante.CLP"));
        if (c.dossier)
            EXPECT_TRUE(std::filesystem::is_directory(Chemin("Parties/" + c.nom)));
        else if (c.etireA != 0)
            EXPECT_EQ(std::filesystem::file_size(Chemin("Parties/" + c.nom)), c.etireA);
        else
            EXPECT_EQ(Octets("Parties/" + c.nom), c.octets) << "the unreadable file is never written over";
    }
    // The messages of the other codes.
    EXPECT_EQ(MessageLecture(kPartieIntrouvable, "A.CLP"), "Le fichier A.CLP n'existe pas");
    EXPECT_EQ(MessageLecture(kOuvertureImpossible, "A.CLP"), "Le fichier A.CLP n'a pas pu être ouvert");
    EXPECT_EQ(MessageLecture(kMemoireInsuffisante, ""), "Erreur lors de la lecture du fichier (sans nom) ! (code erreur : 4)");
    EXPECT_EQ(MessageLecture(kSansNomFichier, "B"), "Erreur lors de la lecture du fichier B ! (code erreur : 6)");
}

// At start there is no other game: a file that does not read gives its message, then a blank
// club game (the file left alone).
TEST_F(Chargement, AuDemarrageUnFichierIlisibleDonneUnePartieClub) {
    EcritOctets("Parties/Vide.CLP", {});
    fichiers->cheminPartie = "Parties/Vide.CLP";
    EXPECT_FALSE(fichiers->ChargePartie());
    EXPECT_EQ(services.Textes(), std::vector<std::string>{"Le fichier Vide.CLP est vide (taille 0 octet)"});
    EXPECT_EQ(fichiers->cheminPartie, Chemin("Parties/Partie de club.CLP"));
    EXPECT_TRUE(Existe("Parties/Vide.CLP"));
}

TEST_F(Chargement, TypeEtExtensionDiscordantsDonnentUnePartieClubVierge) {
    EcritJeu("Parties/Club.PAP", *Jeu(TypePartie::Club, 3));
    // The open dialog selects PAP from the extension; the record says club.
    const auto choix = VerifieOuverture(Chemin("Parties/Club.PAP"), true);
    EXPECT_EQ(choix.type, TypePartie::Pap);
    fichiers->cheminPartie = Chemin("Parties/Club.PAP");
    EXPECT_TRUE(fichiers->ChargePartie());
    EXPECT_EQ(services.Textes(), std::vector<std::string>{kMessageIncoherence});
    EXPECT_EQ(fichiers->cheminPartie, Chemin("Parties/Partie de club.CLP"));
    EXPECT_EQ(partie->coupCourant, 0);
    EXPECT_EQ(partie->regles.type, TypePartie::Club);
    EXPECT_TRUE(Existe("Parties/Club.PAP"));
}

// The last game of the settings a folder: there, but it cannot be opened; a blank club game.
TEST_F(Chargement, DernierePartieDossierNonOuvrable) {
    std::filesystem::create_directories(Chemin("Parties/Dossier.CLP"));
    fichiers->cheminPartie = Chemin("Parties/Dossier.CLP");
    fichiers->ChargeDernierePartie();
    EXPECT_EQ(services.Textes(), std::vector<std::string>{"Le fichier Dossier.CLP n'a pas pu être ouvert"});
    EXPECT_EQ(fichiers->cheminPartie, Chemin("Parties/Partie de club.CLP"));
    EXPECT_TRUE(std::filesystem::is_directory(Chemin("Parties/Dossier.CLP")));
}

TEST_F(Chargement, DernierePartieIntrouvable) {
    fichiers->cheminPartie = Chemin("Parties/Partie perdue.CLP");
    fichiers->ChargeDernierePartie();
    ASSERT_GE(services.boites.size(), 2u);
    EXPECT_EQ(services.boites[0].texte, "Le fichier " + Chemin("Parties/Partie perdue.CLP") + " est introuvable.");
    EXPECT_EQ(services.boites[1].texte, kMessagePartieClubVierge);
    EXPECT_EQ(services.boites[1].titre, "Réinitialisation");
    EXPECT_EQ(fichiers->cheminPartie, Chemin("Parties/Partie de club.CLP"));
    EXPECT_TRUE(Existe("Parties/Partie de club.CLP"));
}

TEST_F(Chargement, IdentifiantsTiresDuNom) {
    struct Cas {
        std::string chemin, simultane, tsap;
    };
    const std::vector<Cas> cas = {
        {"Parties/2026120301.SIP", "2026120301", ""},
        {"Parties/s/ab.SIP", "rties/s/ab", ""},  // short name: folder characters included
        {"Parties/2026123001 (N°2).TRP", "3001 (N°2)", "2026123001"},
        {"Parties/2026121001 (N°2).TRP", "1001 (N°2)", ""},  // seventh digit not 3
        {"Parties/Open (N°1).TRP", "Open (N°1)", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        fichiers->cheminPartie = c.chemin;
        fichiers->NomIdentifiantSimultane();
        EXPECT_EQ(fichiers->identifiantPartie, c.simultane);
        fichiers->NomIdentifiantTsap();
        EXPECT_EQ(fichiers->identifiantPartie, c.tsap);
    }
}

TEST_F(Chargement, ControleDeLaBoiteDOuverture) {
    const std::vector<std::pair<std::string, TypePartie>> cas = {
        {"a.sip", TypePartie::Simultane}, {"b.Clp", TypePartie::Club},   {"c.PAP", TypePartie::Pap},
        {"d.trp", TypePartie::Trap},      {"e.HOP", TypePartie::Homologue}, {"f.inp", TypePartie::Interclubs},
        {"x.sip.clp", TypePartie::Simultane},
    };
    for (const auto& [nom, type] : cas) {
        const auto c = VerifieOuverture(nom, true);
        EXPECT_TRUE(c.ferme) << nom;
        EXPECT_EQ(c.type, type) << nom;
    }
    const auto refus = VerifieOuverture("partie.txt", true);
    EXPECT_FALSE(refus.ferme);
    EXPECT_EQ(refus.refus->texte, "L'EXTENSION du fichier DOIT ÊTRE : .SIP, .CLP, .PAP, .TRP, INP ou .HOP");
    EXPECT_EQ(refus.refus->titre, "ERREUR lors de l'OUVERTURE d'une partie");
    const auto absent = VerifieOuverture("absent.CLP", false);
    EXPECT_FALSE(absent.ferme);
    EXPECT_FALSE(absent.refus);
}
