// Saving: names by type, the TRAP series suffix, save-as and copy, the restart on a blank club
// game, failed saves, and the series routines on a fixture of three games.
#include <sys/stat.h>

#include <filesystem>

#include "arbitrage/modele/jeu.h"
#include "tests/arbitrage/fichiers/aides_fichiers.h"
#include "tests/plateforme/echec_ecriture.h"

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

// Each file the file side writes, on a full disk: the failure is said once (the file and the
// cause) until that file is written again, the old file stays byte for byte, the game and the
// settings stay in memory; once the disk has room the same call writes them.
TEST_F(Sauvegarde, UneEcritureRateeEstSignaleeUneFoisEtNePerdRien) {
    fichiers->cheminPartie = Chemin("Parties/Ma partie.CLP");
    fichiers->cheminParametres = Chemin("Paramètres/LXD 8 Standard.KB7");
    ASSERT_TRUE(fichiers->SauvePartie());
    ASSERT_TRUE(fichiers->EcritParametresPartie());
    ASSERT_TRUE(fichiers->EcritFichierIni());
    const struct {
        const char* fichier;  // relative to the program folder
        std::function<bool()> ecrit;
        const char* suite;
    } cas[] = {
        {"Parties/Ma partie.CLP", [&] { return fichiers->SauvePartie(); }, kSuitePartieEnMemoire},
        {"Paramètres/LXD 8 Standard.KB7", [&] { return fichiers->EcritParametresPartie(); },
         "Les paramètres de la partie restent en mémoire."},
        {"Zozodurad.ini", [&] { return fichiers->EcritFichierIni(); }, "Les réglages restent en mémoire."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        services.boites.clear();
        const auto avant = Octets(c.fichier);
        // What the arbiter did since: a move played, a parameter changed, a folder chosen.
        partie->coupCourant = 3;
        fichiers->partieModifiee = false;
        params.FixeTypePartie(uint8_t(TypePartie::Pap));
        fichiers->repertoireTxt = "Exports";
        {
            essais::EchecEcriture disque(ENOSPC, std::filesystem::path(c.fichier).filename().string());
            EXPECT_FALSE(c.ecrit());
            EXPECT_FALSE(c.ecrit());
            EXPECT_FALSE(c.ecrit());
            ASSERT_EQ(services.boites.size(), 1u) << "said once, not at every try";
            EXPECT_EQ(services.boites[0].titre, "Enregistrement impossible");
            EXPECT_EQ(services.boites[0].texte, plateforme::MessageEchecEcriture(Chemin(c.fichier), ENOSPC) + "\n" + c.suite);
            EXPECT_NE(services.boites[0].texte.find("Le disque est plein"), std::string::npos);
            EXPECT_EQ(Octets(c.fichier), avant);
            EXPECT_EQ(partie->coupCourant, 3);
            EXPECT_EQ(params.TypePartie(), uint8_t(TypePartie::Pap));
            EXPECT_EQ(fichiers->repertoireTxt, "Exports");
            if (&c == &cas[0]) {
                EXPECT_TRUE(fichiers->partieModifiee) << "the autosave tries again";
                EXPECT_TRUE(fichiers->PartieNonEnregistree());
                EXPECT_EQ(fichiers->ErreurSauvegarde(), ENOSPC);
            }
            // Another cause is not told again while the file stays unwritten.
            disque.Change(EROFS);
            EXPECT_FALSE(c.ecrit());
            EXPECT_EQ(services.boites.size(), 1u);
        }
        EXPECT_TRUE(c.ecrit());
        EXPECT_NE(Octets(c.fichier), avant);
        if (&c == &cas[0]) {
            EXPECT_FALSE(fichiers->PartieNonEnregistree());
        }
        // Failing again after a write that succeeded is told again.
        essais::EchecEcriture disque(EACCES, std::filesystem::path(c.fichier).filename().string());
        EXPECT_FALSE(c.ecrit());
        ASSERT_EQ(services.boites.size(), 2u);
        EXPECT_NE(services.boites[1].texte.find("Accès refusé"), std::string::npos);
    }
    EXPECT_FALSE(fichiers->partieModifiee) << "only the game's own failure marks it";
    const auto relue = Relit("Parties/Ma partie.CLP");
    EXPECT_EQ(relue->coupCourant, 3);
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

// Game 2 seated by the ranking of game 1: each player's results of game 2 reach that player's
// table of game 1, not the table of the same number.
TEST_F(Sauvegarde, LaPropagationSuitLesJoueursReplacesParLeClassement) {
    auto p1 = Jeu(TypePartie::Trap, 3, 1);
    p1->regles.nbPartiesSerie = 2;
    p1->nbTables = 3;
    const char* noms[] = {"ALPHA", "BRAVO", "CHARLIE"};
    for (int t = 0; t < 3; ++t) {
        std::strcpy(p1->tables[t].nom, noms[t]);
        p1->clesJoueur1[t] = 10 + t;
    }
    EcritJeu("Parties/Place (N°1).TRP", *p1);
    *partie = *p1;
    partie->regles.numeroPartieSerie = 2;
    // Seated again: BRAVO, CHARLIE, ALPHA; the same player keys travel with them.
    for (int t = 0; t < 3; ++t) {
        const int de = (t + 1) % 3;
        std::strcpy(partie->tables[t].nom, noms[de]);
        partie->clesJoueur1[t] = 10 + de;
        partie->tables[t].scoresSerie[1] = 100 * (de + 1);
        partie->tables[t].rangsSerie[1] = partie->tables[t].ordreSerie[1] = int8_t(3 - de);
    }
    fichiers->cheminPartie = Chemin("Parties/Place (N°2).TRP");
    fichiers->PropageTrap();
    const auto r1 = Relit("Parties/Place (N°1).TRP");
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(noms[t]);
        EXPECT_EQ(r1->tables[t].scoresSerie[1], 100 * (t + 1));
        EXPECT_EQ(r1->tables[t].rangsSerie[1], 3 - t);
        EXPECT_EQ(r1->tables[t].ordreSerie[1], 3 - t);
    }
    EXPECT_TRUE(services.boites.empty());
}

// A game of a series left before any ranking ran (the last move's entry not closed, no ranking
// window opened), by each road that brings its series up to date: its results are ranked on the
// way and reach the next game, or the other game of the series that the close writes or that is
// opened. By hand, after 2 moves (top 21): ALPHA 21, BRAVO 20 less a 5-point penalty, CHARLIE 15.
TEST_F(Sauvegarde, LaSerieRecoitLesResultatsClassesDeLaPartieQuittee) {
    services.classe = true;
    struct Attendu {
        const char* nom;
        int32_t cumul;
        int8_t penalite;
        int32_t score, rang;
    };
    const Attendu attendus[] = {{"ALPHA", 21, 0, 21, 1}, {"BRAVO", 20, 5, 15, 2}, {"CHARLIE", 15, 0, 15, 2}};
    // Game `numero` of its series (the last one so far), 2 moves played, never ranked.
    auto jeu = [&](int numero) {
        auto p = Jeu(TypePartie::Trap, 2, numero);
        p->nbTables = p->nbInscrits = 3;
        for (int t = 0; t < 3; ++t) {
            Joueur& j = p->tables[t];
            std::strcpy(j.nom, attendus[t].nom);
            p->clesJoueur1[t] = 10 + t;
            j.points[0] = j.cumuls[0] = 5;
            j.points[1] = attendus[t].cumul - 5;
            j.cumuls[1] = attendus[t].cumul;
            j.pointsAvertissements = attendus[t].penalite;
        }
        EXPECT_EQ(p->coups[1].topCumule, 21);
        return p;
    };
    enum class Route { NouvellePartie, Fermeture, AutrePartie };
    struct Cas {
        Route route;
        const char* nom;
    };
    for (const Cas& c : {Cas{Route::NouvellePartie, "Suite"}, Cas{Route::Fermeture, "Fin"}, Cas{Route::AutrePartie, "Autre"}}) {
        SCOPED_TRACE(c.nom);
        services.boites.clear();
        const std::string serie = std::string("Parties/") + c.nom + " (N°";
        int g = 0;                       // the entry of the game left
        std::unique_ptr<Partie> lue;     // where its results are read back
        if (c.route == Route::NouvellePartie) {
            // Game 1 left for the next one: the new game keeps the tables and their series results.
            params.FixeTypePartie(4);
            *partie = *jeu(1);
            fichiers->cheminPartie = Chemin(serie + "1).TRP");
            fichiers->SauvePartie();
            fichiers->PropageTrap();
            fichiers->memesTables = true;
            fichiers->NouvellePartie(0);
            ASSERT_EQ(partie->regles.numeroPartieSerie, 2);
            lue = std::make_unique<Partie>(*partie);
        } else {
            // Game 2 left, by the close or for game 1 of its series.
            EcritJeu(serie + "1).TRP", *jeu(1));
            *partie = *jeu(2);
            fichiers->cheminPartie = Chemin(serie + "2).TRP");
            fichiers->Enregistre();
            fichiers->PropageTrap();
            g = 1;
            if (c.route == Route::Fermeture) {
                lue = Relit(serie + "1).TRP");
            } else {
                fichiers->cheminPartie = Chemin(serie + "1).TRP");
                fichiers->ChargeDernierePartie();
                ASSERT_EQ(partie->regles.numeroPartieSerie, 1);
                lue = std::make_unique<Partie>(*partie);
            }
        }
        EXPECT_EQ(lue->topsSerie[g], 21);
        for (int t = 0; t < 3; ++t) {
            SCOPED_TRACE(attendus[t].nom);
            ASSERT_STREQ(lue->tables[t].nom, attendus[t].nom);
            EXPECT_EQ(lue->tables[t].scoresSerie[g], attendus[t].score);
            EXPECT_EQ(lue->tables[t].rangsSerie[g], attendus[t].rang);
            EXPECT_EQ(lue->tables[t].ordreSerie[g], attendus[t].rang);
        }
        EXPECT_TRUE(services.boites.empty()) << services.boites.front().texte;
    }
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

// The next game of a series started by "Partie suivante" once the current game has been loaded
// again (the program started again, or the game reopened) and saved by the new-game command: the
// load's replay leaves its moves unmarked as searched, yet the game counts as saved and the next
// game goes to a new file. A new game never replaces a series file whose play has begun: past a
// gap in the numbers it takes the next number free; with none left, the game left keeps its file
// and the new one is named at its first save.
TEST_F(Sauvegarde, LaPartieSuivanteNEcraseJamaisUnePartieJouee) {
    struct Cas {
        const char* nom;
        std::vector<std::pair<int, int>> fichiers;  // game number, moves played
        int courante;
        std::string attendu;  // the new game's path, relative
        bool limite;          // the limit message
    };
    const std::vector<Cas> cas = {
        {"une partie, programme relancé", {{1, 1}}, 1, "Parties/Serie test (N°2).TRP", false},
        {"deux parties, la deuxième rouverte", {{1, 2}, {2, 1}}, 2, "Parties/Serie test (N°3).TRP", false},
        {"la deuxième partie supprimée", {{1, 2}, {3, 1}}, 3, "Parties/Serie test (N°4).TRP", false},
        {"la quatrième partie supprimée, la cinquième jouée", {{1, 1}, {2, 1}, {3, 1}, {5, 1}}, 5, "", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::filesystem::remove_all(Chemin("Parties"));
        std::filesystem::create_directories(Chemin("Parties"));
        services.boites.clear();
        auto nom = [](int k) { return "Parties/Serie test (N°" + std::to_string(k) + ").TRP"; };
        std::vector<std::unique_ptr<Partie>> jouees;
        for (const auto& [k, coups] : c.fichiers) {
            jouees.push_back(Jeu(TypePartie::Trap, coups, k));
            jouees.back()->regles.nbPartiesSerie = uint8_t(c.fichiers.size());
            EcritJeu(nom(k), *jouees.back());
        }
        // The current game loaded with the program's own replay, then saved by the new-game
        // command before the type dialog.
        params.FixeTypePartie(4);
        Sac sac(*partie);
        auto grille = std::make_unique<Grille>();
        zozodurad::Jeu jeu(*partie, sac, *grille);
        services.rejeu = [&jeu] { jeu.RejouePartie(); };
        fichiers->cheminPartie = Chemin(nom(c.courante));
        fichiers->ChargeDernierePartie();
        ASSERT_EQ(partie->regles.numeroPartieSerie, c.courante);
        ASSERT_EQ(partie->coups[0].cherche, 0) << "the load's replay as the program runs it";
        ASSERT_TRUE(fichiers->SauvePartie());
        EXPECT_EQ(fichiers->CompteFichiersTrap(), int(c.fichiers.size())) << "the games saved so far (the caption's count)";
        // "Partie suivante", the same tables: the new game numbered, named and written.
        fichiers->memesTables = true;
        fichiers->NouvellePartie(0);
        fichiers->NommeFichierPartie();
        fichiers->CreeFichierPartie();
        services.rejeu = nullptr;
        if (c.limite) {
            EXPECT_EQ(services.Textes().back(), "Maximum 5 parties. Vous devez commencer un nouveau TRAP !");
            EXPECT_TRUE(NeNommeAucunFichier(fichiers->cheminPartie)) << fichiers->cheminPartie;
        } else {
            EXPECT_EQ(fichiers->cheminPartie, Chemin(c.attendu));
            EXPECT_EQ(partie->regles.numeroPartieSerie, ChiffreSerie(c.attendu) - U'0');
            const auto nouvelle = Relit(c.attendu);
            EXPECT_EQ(nouvelle->coupCourant, 0);
            EXPECT_STREQ(nouvelle->tables[0].nom, "DUPONT") << "the tables kept";
        }
        // Every game played keeps its moves.
        for (size_t i = 0; i < c.fichiers.size(); ++i) {
            SCOPED_TRACE(nom(c.fichiers[i].first));
            const auto relue = Relit(nom(c.fichiers[i].first));
            EXPECT_EQ(relue->coupCourant, c.fichiers[i].second);
            EXPECT_EQ(relue->coups[0].joue, 1);
            EXPECT_STREQ(relue->coups[0].solution.mot, "BAC");
        }
    }
}
