/*
 * Exercises the launcher's decisions: which modules are running, whether start-up may go on, where
 * the product is installed, and whether an update is offered or its failure explained. Probes and
 * pauses are passed in as functions, so a test can script when a mutex disappears and count the
 * waits without sleeping. The lock test instead probes real named mutexes, while the settings
 * tests work on a real ini file in a temporary folder. HTTP results are built by hand and go
 * straight to the functions that turn them into messages. Tables of cases drive most tests, each
 * row starting from fresh counters or a fresh file.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "kalimbor/lancement/demarrage.h"
#include "kalimbor/lancement/modules.h"
#include "kalimbor/lancement/verification.h"
#include "plateforme/cp1252.h"
#include "plateforme/registre.h"
#include "plateforme/suite/routines.h"
#include "tests/kalimbor/environnement_lanceur.h"
#include "tests/plateforme/echec_ecriture.h"

namespace {

using namespace kalimbor;

// Builds a probe that answers true for the given mutex names alone. The set is moved into the
// lambda, so the probe stays valid after this call returns. The lookup needs a std::string because
// a plain std::set<std::string> can't be searched with a string_view.
TesteModule Detenus(std::set<std::string> noms) {
    return [noms = std::move(noms)](std::string_view n) { return noms.count(std::string(n)) > 0; };
}

TEST(ModulesLanceur, TableDansLOrdreDuSondage) {
    const char* mutex[] = {"ARBITRAGEKB7", "ENTRAINEMENTKB7", "PARAMETRAGEKB7", "PELORNKB7", "ORMAQUINEKB7"};
    const char* programmes[] = {"Zozodurad", "Zazoduzazivi", "Vivevazizir", "Pelorn", "Ormaquine"};
    // Row numbers matter beyond this test: PremierModuleEnCours returns one and
    // MessageModuleEnCours takes one, so reordering the table changes which module is named.
    for (int i = 0; i < kNbModules; ++i) {
        EXPECT_STREQ(Modules()[i].mutex, mutex[i]);
        EXPECT_STREQ(Modules()[i].programme, programmes[i]);
        EXPECT_LE(std::string(Modules()[i].mutex).size(), 15u);
    }
    // The flags follow the table, not the order of the names given: ARBITRAGEKB7 is row 0 and
    // PELORNKB7 row 3, hence true at 0 and 3.
    EXPECT_EQ(ModulesEnCours(Detenus({"PELORNKB7", "ARBITRAGEKB7"})),
              (std::array<bool, kNbModules>{true, false, false, true, false}));
}

TEST(ModulesLanceur, PremierModuleEnCoursAvantUneMiseAJour) {
    EXPECT_EQ(PremierModuleEnCours(Detenus({})), std::nullopt);
    // Pelorn and Ormaquine both run: Pelorn, the earlier row, is named.
    const auto premier = PremierModuleEnCours(Detenus({"ORMAQUINEKB7", "PELORNKB7"}));
    // Stops the test here if no row came back, since the next line dereferences the optional.
    ASSERT_EQ(premier, 3);
    EXPECT_EQ(MessageModuleEnCours(*premier),
              "Le module Pelorn est actuellement en cours d'exécution.\r\n"
              "Veuillez fermer ce module avant de poursuivre.");
    // Row 1 has the program name Zazoduzazivi, yet the message says Entraînement: the text shown
    // to the user isn't always the program name.
    EXPECT_TRUE(MessageModuleEnCours(1).starts_with("Le module Entraînement est"));
}

TEST(ModulesLanceur, SurvolMontreChaquePanneauUneFois) {
    // Each Sur... call returns true only when the state changes, which tells the caller whether
    // there is a new panel to show. A fresh object is already on the background, so the first
    // SurFond returns false.
    Survol s;
    EXPECT_FALSE(s.SurFond());
    EXPECT_TRUE(s.SurBouton(2));
    // Button 2 is held as state 3, one above its index.
    EXPECT_EQ(s.Etat(), 3);
    EXPECT_FALSE(s.SurBouton(2));
    EXPECT_TRUE(s.SurBouton(0));
    EXPECT_TRUE(s.SurLien());
    EXPECT_FALSE(s.SurLien());
    EXPECT_EQ(s.Etat(), Survol::kLien);
    EXPECT_TRUE(s.SurFond());
    EXPECT_EQ(s.Etat(), Survol::kAucun);
}

// --- start-up -------------------------------------------------------------------------------

class DemarrageLanceur : public EnvironnementLanceur {};

// The wait probes first and pauses only between probes, so 20 probes cost 19 pauses of 500 ms,
// 9500 ms in all. Where the option is absent or misspelt the tool is set never to end: a success
// with no pause can then only mean that no wait took place.
TEST_F(DemarrageLanceur, AttenteDeLOutilDeMiseAJour) {
    struct Cas {
        std::vector<std::string> parametres;
        int sondesAvantFin;  // probes that still find the tool; -1: it never ends
        bool reussie;
        int pauses;
    };
    const Cas cas[] = {
        {{}, -1, true, 0},                                              // no option: no wait
        {{"-autre"}, -1, true, 0},
        {{"-waitmutexvesperon"}, 0, true, 0},                           // tool already gone
        {{"-waitmutexvesperon"}, 3, true, 3},
        {{"-waitmutexvesperon"}, -1, false, 19},                        // 20 probes, 19 pauses
        {{"-x", "-waitmutexvesperon", "-waitmutexvesperon"}, -1, false, 19},  // the first only
        {{"-WAITMUTEXVESPERON"}, -1, true, 0},                          // exact spelling only
    };
    for (const auto& c : cas) {
        int sondes = 0, pauses = 0, totalMs = 0;
        const TesteModule teste = [&](std::string_view nom) {
            EXPECT_EQ(nom, "MAJKB7");
            // A negative count means the tool is always found. With 3, probes 1 to 3 find it and
            // the fourth does not, which gives three pauses and a success.
            return c.sondesAvantFin < 0 || sondes++ < c.sondesAvantFin;
        };
        const bool r = AttenteOutilMaj(c.parametres, teste, [&](int ms) { ++pauses; totalMs += ms; });
        EXPECT_EQ(r, c.reussie) << c.parametres.size();
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(totalMs, c.pauses * 500);
    }
}

TEST_F(DemarrageLanceur, VerrousAuDemarrage) {
    // Does nothing, so that a wait which runs out takes no real time; with true pauses it would
    // last 9.5 seconds.
    const auto pause = [](int) {};
    const TesteModule reel = [](std::string_view n) { return plateforme::MutexExiste(n); };
    {
        bool pris = false;
        // Held until the end of this block. The later calls need it released, or the real probe
        // would keep reporting an update in progress.
        auto maj = plateforme::MutexNomme::Cree("MAJKB7", pris);
        ASSERT_TRUE(maj);
        EXPECT_EQ(Demarre({}, reel, pause).issue, IssueDemarrage::MajEnCours);
        EXPECT_EQ(Demarre({"-waitmutexvesperon"}, reel, pause).issue, IssueDemarrage::MajEnCours);
        // A start that gives up must not leave the launcher's own mutex behind, or the next start
        // would be taken for a second instance.
        EXPECT_FALSE(plateforme::MutexExiste(kMutexLanceur));
    }
    // The tool was there for all 20 probes and left just after: the launcher still ends.
    int sondes = 0;
    // Probes 1 to 20 answer true and the 21st false. The expired wait alone decides that the
    // launcher ends; the tool's later absence only changes the outcome from MajEnCours to Termine.
    const TesteModule partiTard = [&](std::string_view) { return ++sondes <= 20; };
    EXPECT_EQ(Demarre({"-waitmutexvesperon"}, partiTard, pause).issue, IssueDemarrage::Termine);

    // The result is kept in a variable because its verrou member owns the launcher's mutex: while
    // it lives a second start gets DejaLance, and resetting it frees the name at once.
    auto premier = Demarre({}, reel, pause);
    ASSERT_EQ(premier.issue, IssueDemarrage::Lance);
    ASSERT_TRUE(premier.verrou);
    EXPECT_TRUE(plateforme::MutexExiste("LANCEURKB7"));
    EXPECT_EQ(Demarre({}, reel, pause).issue, IssueDemarrage::DejaLance);
    premier.verrou.reset();
    EXPECT_FALSE(plateforme::MutexExiste("LANCEURKB7"));
    EXPECT_EQ(Demarre({}, reel, pause).issue, IssueDemarrage::Lance);
}

TEST_F(DemarrageLanceur, DossierDInstallation) {
    // Relies on the test starting with no RepInstall value. A missing value reads as an empty
    // string, which then yields both messages: no key, and no directory.
    EXPECT_EQ(LitRepInstall(), "");
    const auto erreurs = ErreursInstallation("");
    ASSERT_EQ(erreurs.size(), 2u);  // both, one after the other
    EXPECT_EQ(erreurs[0], "Kalimbor 7 n'a pas été correctement installé.\r\n"
                          "La clé RepInstall n'a pas été trouvée dans le registre.");
    EXPECT_EQ(erreurs[1], "Le répertoire d'installation de Kalimbor 7 n'a pas été trouvé.\r\nRépertoire : ");

    // With a value present but no such directory, only the second message remains. The trailing
    // slash is dropped on reading, so the path in the message has none.
    ASSERT_TRUE(plateforme::EcritValeurRegistre("RepInstall", dossier_ + "/absent/"));
    EXPECT_EQ(LitRepInstall(), dossier_ + "/absent");
    EXPECT_EQ(ErreursInstallation(LitRepInstall()),
              std::vector<std::string>{"Le répertoire d'installation de Kalimbor 7 n'a pas été trouvé.\r\n"
                                       "Répertoire : " + dossier_ + "/absent"});
    // The C++ literal ends in one slash and one backslash; both are stripped, leaving the existing
    // folder and no error.
    ASSERT_TRUE(plateforme::EcritValeurRegistre("RepInstall", dossier_ + "/\\"));
    EXPECT_EQ(LitRepInstall(), dossier_);
    EXPECT_TRUE(ErreursInstallation(LitRepInstall()).empty());
}

TEST(VersionLanceur, LegendeEtReplis) {
    routines::FixeRessourceVersion(routines::RessourceVersion{true, "7.2", "7.2.0.5"});
    EXPECT_EQ(LegendeLanceur(), "Kalimbor 7 - Lanceur 7.2.0.5");
    routines::FixeRessourceVersion(routines::RessourceVersion{true, "7.2", std::nullopt});
    EXPECT_EQ(LitVersionFichier(), "");
    routines::FixeRessourceVersion(routines::RessourceVersion{false, std::nullopt, std::nullopt});
    EXPECT_EQ(LitVersionFichier(), "Erreur de n° de version");
    routines::FixeRessourceVersion(std::nullopt);
}

// --- update check ---------------------------------------------------------------------------

TEST(VerificationMaj, TableDesEstampilles) {
    struct Cas {
        const char* reponse;
        const char* derniere;
        bool offerte;
    };
    // An offer needs three things at once: exactly 12 characters, a date, and a stamp strictly
    // later than the last one. The row ending in a newline has an earlier last stamp on purpose,
    // so only its 13th character can refuse it. "Maintenance!" and "2026-12-1212" have the right
    // length and sort after the last stamp, so only the date test stops them.
    const Cas cas[] = {
        {"201506010001", "201506010000", true},   // any later stamp of 12 characters
        {"202612121200", "201506010000", true},
        {"201506010000", "201506010000", false},  // equal
        {"20150601000", "201506010000", false},   // 11 characters
        {"2026121212000", "201506010000", false}, // 13
        {"201506010000\n", "201505010000", false},
        {"201412312359", "201506010000", false},  // earlier
        // Twelve characters that are no date: the update tool would not note them, and the
        // update would be offered at every start.
        {"\xE9\x30\x30\x30\x30\x30\x30\x30\x30\x30\x30\x30", "201506010000", false},
        {"Maintenance!", "201506010000", false},
        {"2026-12-1212", "201506010000", false},
    };
    for (const auto& c : cas) EXPECT_EQ(MiseAJourOfferte(c.reponse, c.derniere), c.offerte) << c.reponse;
}

class ReglagesVerif : public DossierTemporaire {};

// An empty result means no check at start-up. Section and key names match in any case, but the
// value must be exactly "true". A stamp of the wrong length, such as the 11 characters of
// 20190101000, turns the check off, whereas 12 characters that are no date fall back to the
// default stamp.
TEST_F(ReglagesVerif, VerifAutoEtDerniereVerif) {
    struct Cas {
        const char* contenu;  // nullptr: no file
        std::optional<std::string> estampille;
    };
    const Cas cas[] = {
        {nullptr, std::nullopt},
        {"[Vesperon]\r\nDerniereVerif=201901010000\r\n", std::nullopt},  // VerifAuto absent
        {"[Vesperon]\r\nVerifAuto=false\r\n", std::nullopt},
        {"[Vesperon]\r\nVerifAuto=True\r\n", std::nullopt},              // exactly "true"
        {"[Vesperon]\r\nVerifAuto=true\r\n", "201506010000"},            // default stamp
        {"[vesperon]\r\nverifauto=true\r\nDerniereVerif=201901010000\r\n", "201901010000"},
        {"[Vesperon]\r\nVerifAuto=true\r\nDerniereVerif=20190101000\r\n", std::nullopt},
        // Twelve characters that are no date (noted by an earlier update tool): the default, so
        // that the next publication is still offered.
        {"[Vesperon]\r\nVerifAuto=true\r\nDerniereVerif=Erreur 500 !\r\n", "201506010000"},
    };
    for (const auto& c : cas) {
        // Keeps rows independent: a row without a file must not read the one left by the row
        // before.
        std::filesystem::remove(Chemin("Kalimbor.ini"));
        if (c.contenu) Ecrit("Kalimbor.ini", c.contenu);
        EXPECT_EQ(ReglagesLanceur(Chemin("Kalimbor.ini")).EstampilleAVerifier(), c.estampille)
            << (c.contenu ? c.contenu : "(absent)");
    }
}

TEST_F(ReglagesVerif, LaFenetreDeMiseAJourEcritVerifAuto) {
    // Created before the file exists and used across every rewrite below: the settings are read
    // from disk at each call, not kept from construction.
    const ReglagesLanceur r(Chemin("Kalimbor.ini"));
    Ecrit("Kalimbor.ini", "[Vesperon]\r\nDerniereVerif=201901010000\r\n");
    EXPECT_FALSE(r.VerifAutoAuMontrer());  // absent: unticked, "false" written
    EXPECT_EQ(Lit("Kalimbor.ini"), "[Vesperon]\r\nDerniereVerif=201901010000\r\nVerifAuto=false\r\n");
    // This time the key is there, and the "false" written by the first call is what gets read.
    EXPECT_FALSE(r.VerifAutoAuMontrer());
    ASSERT_TRUE(r.NoteVerifAuto(true));
    EXPECT_TRUE(r.VerifAutoAuMontrer());
    EXPECT_EQ(r.EstampilleAVerifier(), "201901010000");  // the next start checks
    ASSERT_TRUE(r.NoteVerifAuto(false));
    EXPECT_EQ(r.EstampilleAVerifier(), std::nullopt);

    EXPECT_EQ(r.Serveur(), vesperon::kServeurParDefaut);
    // Both trailing slashes are removed from the server address.
    Ecrit("Kalimbor.ini", "[Vesperon]\r\nServeur=http://127.0.0.1:8080//\r\n");
    EXPECT_EQ(r.Serveur(), "http://127.0.0.1:8080");
}

// The write of "VerifAuto=false" when the update window shows: its failure is reported to the
// window, never lost; nothing is written (nor reported) when the key is there.
TEST_F(ReglagesVerif, EcritureRateeDeVerifAutoSignalee) {
    const ReglagesLanceur r(Chemin("Kalimbor.ini"));
    struct Cas {
        const char* quoi;
        std::function<void()> prepare;
        int erreur;  // the disk refuses writes with it (0: it does not)
        bool ratee;
        int cause;
    };
    // In the row where the key is present the disk refuses writes as well, so a result without
    // failure shows that no write was tried. The folder row needs no simulated error: a directory
    // bearing the ini file's name makes the write fail with EISDIR.
    const Cas cas[] = {
        {"absent", [] {}, 0, false, 0},
        {"clé présente", [this] { Ecrit("Kalimbor.ini", "[Vesperon]\r\nVerifAuto=true\r\n"); }, ENOSPC, false, 0},
        {"dossier du même nom", [this] { std::filesystem::create_directory(Chemin("Kalimbor.ini")); }, 0, true, EISDIR},
        {"disque plein", [] {}, ENOSPC, true, ENOSPC},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // remove_all rather than remove, since one row puts a directory at this path.
        std::filesystem::remove_all(Chemin("Kalimbor.ini"));
        c.prepare();
        // Set up after prepare, which may itself have to write the same file, and in force until
        // the end of the row.
        essais::EchecEcriture disque(c.erreur, "Kalimbor.ini");
        // Starts at the opposite of the expected value, so the row passes only if the call sets
        // the flag, on success as well as on failure.
        bool ratee = !c.ratee;
        r.VerifAutoAuMontrer(&ratee);
        EXPECT_EQ(ratee, c.ratee);
        if (c.ratee) {
            EXPECT_EQ(plateforme::DerniereErreurEcriture(), c.cause);
        }
    }
}

// Each result is judged twice, as the answer to the stamp request and as the answer to the notes
// request, so a reply that is right for one is unexpected for the other. The flags count as much
// as the status: a failed 200 gives the general error, but the same 200 marked as too big gives
// the unexpected-content message.
TEST(VerificationMaj, MessagesDEchec) {
    struct Cas {
        // An empty icone means the check did not fail, and an empty notes means the notes did not;
        // verification is then left unread.
        ResultatHttp r;
        std::optional<IconeEchec> icone;
        std::string verification;
        std::string notes;
    };
    const std::string dateInattendue = kMessageEstampilleInattendue, notesInattendues = kMessageNotesInattendues;
    const Cas cas[] = {
        // A reply of the expected kind: a date for the check, rich text for the notes.
        {{true, 200, "201506010000"}, std::nullopt, "", notesInattendues},
        {{true, 200, "{\\rtf1 Notes}"}, IconeEchec::Information, dateInattendue, ""},
        // A page in its place (a Wi-Fi login page), or one too big to be either.
        {{true, 200, "<html>Wi-Fi</html>"}, IconeEchec::Information, dateInattendue, notesInattendues},
        {{true, 200, ""}, IconeEchec::Information, dateInattendue, notesInattendues},
        {{false, 200, "", false, true}, IconeEchec::Information, dateInattendue, notesInattendues},
        {{false, 404, ""}, IconeEchec::Erreur, "Le script de mise à jour n'a pas été trouvé sur le serveur",
         "Le fichier Vesperon7.rtf n'a pas été trouvé sur le serveur :\r\n"},
        {{false, 500, ""}, IconeEchec::Erreur, "Erreur 500 : Erreur interne du serveur", "Erreur 500 : Erreur interne du serveur"},
        {{false, 0, ""}, IconeEchec::Information,
         "La recherche automatique d'une mise à jour a échoué.\r\nVérifiez que vous êtes bien connecté à Internet !",
         "Erreur lors de la connexion au serveur.\r\nlors de la tentative de téléchargement du fichier Vesperon7.rtf\r\n"},
        {{false, 200, ""}, IconeEchec::Erreur, "Une erreur est survenue lors de la recherche d'une mise à jour.",
         "Une erreur est survenue lors du téléchargement."},
        // No reply, not for the network (a refused certificate).
        {{false, 0, "", false}, IconeEchec::Erreur, "Une erreur est survenue lors de la recherche d'une mise à jour.",
         "Erreur lors de la connexion au serveur.\r\nlors de la tentative de téléchargement du fichier Vesperon7.rtf\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.r.statut) + " " + c.r.corps);
        const auto v = EchecVerification(c.r);
        const auto n = EchecNotes(c.r);
        ASSERT_EQ(v.has_value(), c.icone.has_value());
        ASSERT_EQ(n.has_value(), !c.notes.empty());
        if (n) {
            EXPECT_EQ(*n, c.notes);
        }
        // With no failure there is no icon or text to compare, and both optionals below would be
        // empty.
        if (!v) continue;
        EXPECT_EQ(v->icone, *c.icone);
        EXPECT_EQ(v->texte, c.verification);
    }
}

}  // namespace
