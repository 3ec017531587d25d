// Saving: names by type, the TRAP series suffix, save-as and copy, the restart on a blank club
// game, failed saves, and the series routines on a fixture of three games.
#include <sys/stat.h>

#include <filesystem>

#include "tests/arbitrage/setup/aides_fichiers.h"

using namespace essais_fichiers;

class Sauvegarde : public DossierProgramme {
protected:
    std::unique_ptr<Partie> Relit(const std::string& relatif) const {
        auto p = std::make_unique<Partie>();
        EXPECT_EQ(p->LitFichier(Chemin(relatif).c_str()), kPartieLue) << relatif;
        return p;
    }
};

TEST_F(Sauvegarde, NomsParType) {
    struct Cas {
        TypePartie type;
        std::string tape, identifiant, attendu;
    };
    const std::vector<Cas> cas = {
        {TypePartie::Club, "Parties/partie.txt", "", "Parties/partie.CLP"},
        {TypePartie::Pap, "Parties/Essai", "", "Parties/Essai.PAP"},
        {TypePartie::Homologue, "Parties/Open.v2", "", "Parties/Open.HOP"},
        {TypePartie::Interclubs, "Parties/Inter", "", "Parties/Inter.INP"},
        // A simultaneous game takes its identifier, whatever name was typed.
        {TypePartie::Simultane, "Parties/nimporte", "2026120301", "Parties/2026120301.SIP"},
        // An identifier that would leave its folder is not used.
        {TypePartie::Simultane, "Parties/Sim", "../../tmp/x", "Parties/Sim.SIP"},
        {TypePartie::Trap, "Parties/Open de mai", "", "Parties/Open de mai (N°1).TRP"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        partie->regles.type = c.type;
        partie->regles.numeroPartieSerie = 0;
        fichiers->identifiantPartie = c.identifiant;
        fichiers->cheminPartie = c.tape;
        fichiers->NommeFichierPartie();
        EXPECT_EQ(fichiers->cheminPartie, c.attendu);
    }
    EXPECT_EQ(fichiers->titrePartie, "Open de mai (N°1)");
}

// A new TRAP sends the older series of that name to the trash; a name holding wildcard
// characters matches only itself.
TEST_F(Sauvegarde, NouveauTrapEnvoieLAncienneSerieALaCorbeille) {
    const auto vieux = Jeu(TypePartie::Trap, 2, 1);
    for (const char* n : {"Open [mai]* (N°1).TRP", "Open [mai]* (N°2).TRP", "Open m (N°1).TRP", "Open [mai]*x (N°1).TRP",
                          "Open [mai]* (N°1).CLP"})
        EcritJeu(std::string("Parties/") + n, *vieux);
    partie->regles.type = TypePartie::Trap;
    fichiers->cheminPartie = Chemin("Parties/Open [mai]*");
    fichiers->NommeFichierPartie();
    EXPECT_EQ(fichiers->cheminPartie, Chemin("Parties/Open [mai]* (N°1).TRP"));
    EXPECT_EQ(partie->regles.numeroPartieSerie, 1);
    EXPECT_EQ(Corbeille(), (std::vector<std::string>{"Open [mai]* (N°1).TRP", "Open [mai]* (N°2).TRP"}));
    EXPECT_TRUE(Existe("Parties/Open m (N°1).TRP"));
    EXPECT_TRUE(Existe("Parties/Open [mai]*x (N°1).TRP"));
    EXPECT_TRUE(Existe("Parties/Open [mai]* (N°1).CLP"));
}

TEST_F(Sauvegarde, EnregistrerSurLeCheminParDefautDemarreUnePartieClub) {
    fichiers->cheminPartie = std::string(kEspaceInsecable);
    fichiers->Enregistre();
    EXPECT_EQ(fichiers->cheminPartie, Chemin("Parties/Partie de club.CLP"));
    EXPECT_EQ(Relit("Parties/Partie de club.CLP")->regles.type, TypePartie::Club);
    EXPECT_TRUE(Existe("Zozodurad.ini"));
    EXPECT_TRUE(services.boites.empty());
}

// The restart empties "Partie de club.CLP": a played club game is kept aside first.
TEST_F(Sauvegarde, LeRedemarrageGardeLaPartieClubJouee) {
    EcritJeu("Parties/Partie de club.CLP", *Jeu(TypePartie::Club, 4));
    fichiers->RedemarrePartieClub(true);
    EXPECT_EQ(Relit("Parties/Partie de club (précédente).CLP")->coupCourant, 4);
    EXPECT_EQ(Relit("Parties/Partie de club.CLP")->coupCourant, 0);
    // A blank one is simply replaced; the kept one stays.
    fichiers->RedemarrePartieClub(false);
    EXPECT_EQ(Relit("Parties/Partie de club (précédente).CLP")->coupCourant, 4);
    EXPECT_TRUE(Corbeille().empty());
    // A second played game takes its place; the older one goes to the trash.
    EcritJeu("Parties/Partie de club.CLP", *Jeu(TypePartie::Club, 6));
    fichiers->RedemarrePartieClub(true);
    EXPECT_EQ(Relit("Parties/Partie de club (précédente).CLP")->coupCourant, 6);
    EXPECT_EQ(Corbeille(), std::vector<std::string>{"Partie de club (précédente).CLP"});
    EXPECT_EQ(services.Textes().back(), kMessageIncoherence);
}

TEST_F(Sauvegarde, EnregistrerSousEtCopie) {
    // Save-as of game 3 of a TRAP under a new name makes it game 1 of a new series.
    partie->regles.type = TypePartie::Trap;
    partie->regles.numeroPartieSerie = 3;
    fichiers->cheminPartie = Chemin("Parties/Open (N°3).TRP");
    services.nomChoisi = Chemin("Parties/Coupe");
    fichiers->EnregistreSous(false);
    EXPECT_EQ(fichiers->cheminPartie, Chemin("Parties/Coupe (N°1).TRP"));
    EXPECT_EQ(partie->regles.numeroPartieSerie, 1);
    EXPECT_EQ(Relit("Parties/Coupe (N°1).TRP")->regles.numeroPartieSerie, 1);
    EXPECT_TRUE(Existe("Parties/Open (N°3).TRP")) << "saved under its own name first";

    // The copy leaves the current game's name and series place as they were.
    partie->regles.numeroPartieSerie = 2;
    fichiers->cheminPartie = Chemin("Parties/Coupe (N°2).TRP");
    services.nomChoisi = Chemin("Parties/Archive");
    fichiers->EnregistreSous(true);
    EXPECT_EQ(fichiers->cheminPartie, Chemin("Parties/Coupe (N°2).TRP"));
    EXPECT_EQ(partie->regles.numeroPartieSerie, 2);
    EXPECT_TRUE(Existe("Parties/Archive (N°1).TRP"));
    EXPECT_EQ(services.demandes.back(), std::make_pair(true, Chemin("Parties/Coupe (N°2).TRP")));
    EXPECT_FALSE(fichiers->sauvegardeCopie);

    // Cancelled: nothing changes.
    services.nomChoisi.reset();
    fichiers->EnregistreSous(false);
    EXPECT_EQ(fichiers->cheminPartie, Chemin("Parties/Coupe (N°2).TRP"));
}

TEST_F(Sauvegarde, ControleDuNomChoisi) {
    EXPECT_FALSE(RefusNomPartie("/x/Parties/Bonne partie", false, false));
    EXPECT_EQ(RefusNomPartie("/x/Parties/?mauvaise", false, false)->texte, "NOM de fichier INCORRECT");
    EXPECT_EQ(RefusNomPartie("/x/ partie", true, false)->titre, "ERREUR lors de l'ENREGISTREMENT d'une partie");
    EXPECT_EQ(RefusNomPartie("/media/cle/partie", false, true)->texte,
              "La partie ne doit pas être sauvegardée sur un disque amovible.\nVeuillez sélectionner un autre emplacement.");
    EXPECT_FALSE(RefusNomPartie("/media/cle/partie", true, true)) << "a copy may go to a removable drive";
}

// A save that cannot be written says so once, keeps the game in memory and the old file whole.
TEST_F(Sauvegarde, UneSauvegardeRateeEstSignalee) {
    fichiers->cheminPartie = Chemin("Parties/Ma partie.CLP");
    ASSERT_TRUE(fichiers->SauvePartie());
    const auto avant = Octets("Parties/Ma partie.CLP");
    partie->coupCourant = 1;
    fichiers->partieModifiee = true;
    // A folder in the place of the game's file: the write cannot happen.
    fichiers->cheminPartie = Chemin("Parties/Dossier.CLP");
    std::filesystem::create_directories(Chemin("Parties/Dossier.CLP"));
    EXPECT_FALSE(fichiers->SauvePartie());
    EXPECT_FALSE(fichiers->SauvePartie());
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_EQ(services.boites[0].texte,
              "La partie n'a pas pu être enregistrée dans le fichier Dossier.CLP (code erreur : 7).\nLa partie reste en mémoire.");
    EXPECT_TRUE(fichiers->partieModifiee);
    EXPECT_EQ(Octets("Parties/Ma partie.CLP"), avant);
}

// Three series games; the last one listed never had a move searched.
TEST_F(Sauvegarde, CompteEtPropageUneSerieDeTroisParties) {
    auto p1 = Jeu(TypePartie::Trap, 3, 1), p2 = Jeu(TypePartie::Trap, 5, 2), p3 = Jeu(TypePartie::Trap, 0, 3);
    p1->regles.nbPartiesSerie = p2->regles.nbPartiesSerie = p3->regles.nbPartiesSerie = 3;
    EcritJeu("Parties/Tour (N°1).TRP", *p1);
    EcritJeu("Parties/Tour (N°2).TRP", *p2);
    EcritJeu("Parties/Tour (N°3).TRP", *p3);
    EcritJeu("Parties/Tour (N°1).CLP", *p1);
    EcritJeu("Parties/Tours (N°1).TRP", *p1);
    fichiers->cheminPartie = Chemin("Parties/Tour (N°2).TRP");
    EXPECT_EQ(fichiers->CompteFichiersTrap(), 2);
    EXPECT_EQ(fichiers->CompteParties(), 3);

    // Game 2 is current: its results go into games 1 and 3.
    *partie = *p2;
    partie->tables[0].rangsSerie[1] = 4;
    partie->tables[0].scoresSerie[1] = 321;
    partie->tables[0].ordreSerie[1] = 5;
    partie->topsSerie[1] = 400;
    // Game 3 damaged: it is reported and left as it is.
    auto abime = Octets("Parties/Tour (N°3).TRP");
    abime.resize(100);
    EcritOctets("Parties/Tour (N°3).TRP", abime);
    fichiers->PropageTrap();
    EXPECT_EQ(services.classements, 1);
    const auto r1 = Relit("Parties/Tour (N°1).TRP");
    EXPECT_EQ(r1->tables[0].rangsSerie[1], 4);
    EXPECT_EQ(r1->tables[0].scoresSerie[1], 321);
    EXPECT_EQ(r1->tables[0].ordreSerie[1], 5);
    EXPECT_EQ(r1->topsSerie[1], 400);
    EXPECT_EQ(r1->coupCourant, 3) << "the rest of game 1 untouched";
    EXPECT_EQ(Octets("Parties/Tour (N°3).TRP"), abime);
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_EQ(services.boites[0].texte.find("La partie 3 du TRAP n'a pas pu être lue : elle n'est pas mise à jour."), 0u);

    // A missing game of the series is reported by its number.
    services.boites.clear();
    std::filesystem::remove(Chemin("Parties/Tour (N°1).TRP"));
    fichiers->identifiantPartie = "2026123001";
    fichiers->PropageTrap();
    EXPECT_EQ(services.boites.front().texte, "La partie 1 du TSAP est introuvable");
}

TEST_F(Sauvegarde, UneNouvellePartieDeSerieEstNumerotee) {
    auto p1 = Jeu(TypePartie::Trap, 3, 1);
    EcritJeu("Parties/Tour (N°1).TRP", *p1);
    params.FixeTypePartie(4);
    *partie = *p1;
    fichiers->cheminPartie = Chemin("Parties/Tour (N°1).TRP");
    fichiers->NouvellePartie(0);
    EXPECT_EQ(partie->regles.numeroPartieSerie, 2);
    EXPECT_EQ(fichiers->cheminPartie, Chemin("Parties/Tour (N°2).TRP"));
    EXPECT_EQ(partie->coupCourant, 0);
    EXPECT_EQ(partie->clesJoueur1[0], -1);

    // Loading (flag 1) or modifying a move never steps the series.
    fichiers->NouvellePartie(1);
    EXPECT_EQ(partie->regles.numeroPartieSerie, 2);
    partie->regles.numeroPartieSerie = 5;
    fichiers->NouvellePartie(0);
    EXPECT_EQ(services.Textes().back(), "Maximum 5 parties. Vous devez commencer un nouveau TRAP !");
}
