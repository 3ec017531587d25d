/*
 * Drives the update engine from the check list to the installed files, against a table of canned
 * server replies, a screen that records what it is told, and an installation folder on disk. A
 * typical test poses local files, builds an engine with Prepare, publishes file contents, then
 * compares return codes, row flags, messages and contents. VerifieFichiers has to run before
 * Telecharge, because it marks and selects the rows that the download then fetches. Replies are
 * looked up when they are asked for, so a test may change one between two calls on the same
 * engine. The last test goes through ParcoursMaj, which turns the engine's results into what the
 * page shows.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string_view>

#include "plateforme/fichiers.h"
#include "plateforme/ini.h"
#include "plateforme/suite/routines.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/vesperon/essais_vesperon.h"
#include "vesperon/mise_a_jour/chemins.h"
#include "vesperon/mise_a_jour/demarrage.h"
#include "vesperon/mise_a_jour/parcours.h"
#include "vesperon/mise_a_jour/sha1.h"

namespace {

using namespace essais_vesperon;
using vesperon::TCheck;

class Moteur : public Installation {
protected:
    // Serves `liste` as the check list and an empty maintenance list.
    TCheck& Prepare(const std::string& liste, const std::string& maintenance = "") {
        // Only these three replies are replaced. Contents published earlier stay in the table, and
        // files installed by an earlier engine stay on disk, which matters to a test that calls
        // Prepare in a loop.
        serveur_.reponses[std::string(vesperon::kPageOk)] = Ok("OK");
        serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(liste);
        serveur_.reponses[std::string(vesperon::kPageMaintenance)] = Ok(maintenance);
        // Replacing check_ destroys the previous engine, so a reference returned by an earlier
        // Prepare must not be used after this line. The null pointer runs the engine without a
        // log.
        check_ = std::make_unique<TCheck>(serveur_, ecran_, nullptr, rep_);
        check_->AttenteMs = 0;
        return *check_;
    }
    // The key is the server path derived from the listed name, so a name with backslashes is
    // answered under its form with slashes. The check list is not touched: a test can publish
    // bytes that disagree with the size or digest of their row.
    void Publie(const std::string& nom, const std::string& contenu) {
        serveur_.reponses[vesperon::CheminServeurFichier(nom)] = Ok(contenu);
    }

    TransportTable serveur_;
    EcranEnregistre ecran_;
    // Declared after the server and the screen, hence destroyed before them: the engine goes on
    // using both after its construction.
    std::unique_ptr<TCheck> check_;
};

TEST_F(Moteur, VerificationParMethode) {
    std::string octets(100, 'x');
    octets[7] = 'Q';  // 81
    struct Cas {
        std::string nom, local, methode, position, valeur;
        int64_t taille;  // listed size (-1: the local file's)
        std::string sha1;  // listed digest ("": the local file's)
        bool marque;
    };
    // SHA1 compares size and digest, OCT the size and one byte counted from zero, LNG the size
    // alone. The digest "x" in the OCT rows and the digest of other bytes in "lng-egal" show that
    // these methods ignore it. A position outside the file, -1 or 500 for 100 bytes, marks the row
    // instead of failing the verification. A listed size of 0 leaves a SHA1 row unmarked even
    // though its digest differs.
    const Cas cas[] = {
        {"sha-egal", "abc", "SHA1", "0", "0", -1, "", false},
        {"sha-diff", "abd", "SHA1", "0", "0", -1, Sha1("abc"), true},
        {"sha-taille", "abcd", "SHA1", "0", "0", 3, Sha1("abc"), true},
        {"sha-absent", "", "SHA1", "0", "0", 3, Sha1("abc"), true},
        {"sha-zero", "abd", "SHA1", "0", "0", 0, Sha1("abc"), false},
        {"oct-egal", octets, "OCT", "7", "81", -1, "x", false},
        {"oct-bits", octets, "OCT", "7", "337", -1, "x", false},  // 337 & 0xFF == 81
        {"oct-diff", octets, "OCT", "7", "82", -1, "x", true},
        {"oct-moins1", octets, "OCT", "-1", "81", -1, "x", true},
        {"oct-loin", octets, "OCT", "500", "81", -1, "x", true},
        {"oct-taille", octets, "OCT", "7", "81", 99, "x", true},
        {"lng-egal", "abd", "LNG", "0", "0", 3, Sha1("abc"), false},
        {"lng-taille", "abcd", "LNG", "0", "0", 3, Sha1("abc"), true},
        {"autre-zero", "abcd", "XYZ", "0", "0", 0, "x", false},
    };
    std::string liste;
    for (const Cas& c : cas) {
        // The missing file is chosen by its name, not by its empty content: an empty file would
        // still exist.
        if (!c.nom.ends_with("absent")) Pose(c.nom, c.local);
        vesperon::LigneControle l;
        l.nom = c.nom;
        l.taille = c.taille < 0 ? static_cast<int64_t>(c.local.size()) : c.taille;
        l.sha1 = c.sha1.empty() ? Sha1(c.local) : c.sha1;
        l.methode = c.methode;
        l.position = c.position;
        l.valeur = c.valeur;
        liste += vesperon::EcritLigneControle(l) + "\r\n";
    }
    TCheck& check = Prepare(liste);
    ASSERT_EQ(check.VerifieFichiers(), 0);
    ASSERT_EQ(check.NombreFichiers(), static_cast<int>(std::size(cas)));
    int marques = 0;
    // The engine keeps the rows in list order, so row i is cas[i]. A marked row is also selected
    // from the start, which is why both flags are compared with the same value.
    for (int i = 0; i < check.NombreFichiers(); ++i) {
        EXPECT_EQ(check.AMettreAJour(i), cas[i].marque) << cas[i].nom;
        EXPECT_EQ(check.Selectionne(i), cas[i].marque) << cas[i].nom;
        marques += cas[i].marque;
    }
    // The table marks 8 of its 14 rows: three SHA1, four OCT and one LNG.
    EXPECT_EQ(check.NbAMettreAJour(), marques);
}

// A large file is hashed chunk by chunk with the window alive between chunks: the click on
// "Arrêter la vérification", or the end of the program, made during its hash stops the reading
// there, and the file is not marked.
TEST_F(Moteur, ArretPendantLeCalculDUnGrosFichier) {
    struct Cas {
        const char* nom;
        std::function<void(TCheck&)> clic;
    };
    const Cas cas[] = {
        {"arreter_verif", [](TCheck& c) { c.ArreteVerification(); }},
        {"quitter", [](TCheck& c) { c.Abandonne(); }},
    };
    // Five chunks leave several pauses after the click, so a hash that went on would be seen by
    // pompeApresLeClic.
    const std::string local(5 * vesperon::CSHA1::kTailleMorceau, 'l');
    std::string publie = local;
    // Same size, first byte different: the size cannot settle the row, and a hash carried to its
    // end would mark it. The unmarked row at the end therefore comes from the stop.
    publie[0] = 'p';
    Pose("a", "1");
    Pose("gros.bin", local);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The window: the first pump of the large file's row comes before its hash, the next
        // ones during it.
        struct Ecran : EcranEnregistre {
            std::function<void()> clic;
            bool pendantLeCalcul = false, clique = false, pompeApresLeClic = false;
            void Pompe() override {
                // Tested before the row filter, so that a pump after the click counts whatever row
                // is being shown.
                if (clique) pompeApresLeClic = true;
                // The last detail names the row under verification; pumps made for "a" are
                // ignored. The empty test comes first because back() on an empty list is
                // undefined.
                if (details.empty() || details.back() != "gros.bin") return;
                if (!pendantLeCalcul) {
                    pendantLeCalcul = true;
                    return;
                }
                clique = true;
                clic();
            }
        } ecran;
        // Called for its server replies only. The engine it builds is tied to ecran_, so a second
        // one is built below on the local screen.
        Prepare(Ligne("a", "1") + Ligne("gros.bin", publie));
        TCheck check(serveur_, ecran, nullptr, rep_);
        check.AttenteMs = 0;
        // Has to be set before VerifieFichiers: calling an empty std::function throws. It can only
        // be set here, since it captures the engine, which itself needs the screen.
        ecran.clic = [&] { c.clic(check); };
        // A stopped verification returns 0 like a complete one; Arret() is what tells them apart.
        ASSERT_EQ(check.VerifieFichiers(), 0);
        EXPECT_TRUE(ecran.clique) << "pas de pause pendant le calcul";
        EXPECT_TRUE(check.Arret());
        EXPECT_FALSE(ecran.pompeApresLeClic) << "le calcul continue après le clic";
        EXPECT_FALSE(check.AMettreAJour(1));
        EXPECT_EQ(check.NbAMettreAJour(), 0);
    }
}

// A file checked by one byte that this user may not read (refused as for anyone but root) is not
// marked; readable, the same byte differs and marks it.
TEST_F(Moteur, OctetIlliblePasMarque) {
    Pose("verrou", "abc");
    TCheck& check = Prepare(Ligne("verrou", "abc", "OCT", "1", "0"));
    {
        // The refusal lasts as long as this object, so the second verification, after the block,
        // reads the same file normally.
        essais::EchecLecture illisible(EACCES, "verrou");
        ASSERT_EQ(check.VerifieFichiers(), 0);
        EXPECT_FALSE(check.AMettreAJour(0));
        // Shows that a read was really attempted and refused. Without it, the row could be
        // unmarked simply because the file was never opened.
        EXPECT_FALSE(illisible.refuses.empty());
    }
    // A new verification on the same engine judges the row again and does not keep the earlier
    // result.
    ASSERT_EQ(check.VerifieFichiers(), 0);
    EXPECT_TRUE(check.AMettreAJour(0));
}

TEST_F(Moteur, GroupesEtTailles) {
    const std::string k2(2048, 'k');
    // The fourth argument is the group: a, b and c share G, d is alone in H and e has none. Only c
    // is posed, so the four others are missing and get marked.
    TCheck& check = Prepare(Ligne("a", "1", "SHA1", "G") + Ligne("b", "22", "SHA1", "G") + Ligne("c", k2, "SHA1", "G") +
                            Ligne("d", "4444", "SHA1", "H") + Ligne("e", "5", "SHA1", ""));
    Pose("c", k2);  // c is up to date: a group never selects it
    ASSERT_EQ(check.VerifieFichiers(), 0);
    EXPECT_EQ(check.NbAMettreAJour(), 4);
    // With true the change spreads to the whole group, so a and b both leave the selection. What
    // remains is d and e, 4 + 1 = 5 bytes.
    check.EnleveMaj(0, true);
    EXPECT_FALSE(check.Selectionne(0));
    EXPECT_FALSE(check.Selectionne(1));
    EXPECT_TRUE(check.Selectionne(3));
    EXPECT_EQ(check.NbSelectionnes(), 2);
    EXPECT_EQ(check.TailleSelection(), 5);
    check.AjouteMaj(1, true);
    EXPECT_TRUE(check.Selectionne(0));
    EXPECT_FALSE(check.Selectionne(2));
    // With false only row 3 changes. The selection is then a, b and e, hence the count of 3 below.
    check.EnleveMaj(3, false);
    check.AjouteMaj(4, true);  // no group: only itself
    EXPECT_EQ(check.NbSelectionnes(), 3);
    check.AjouteMaj(2, true);  // up to date: never selected
    EXPECT_FALSE(check.Selectionne(2));
    // An index past the last row must be tolerated. The readers do the same below: row 42 gives "0
    // octet" and an empty name.
    check.AjouteMaj(99, true);

    EXPECT_EQ(check.TailleTexte(0), "1 octet");
    EXPECT_EQ(check.TailleTexte(1), "2 octets");
    EXPECT_EQ(check.TailleTexte(2), "2 Ko");
    EXPECT_EQ(check.TailleTexte(42), "0 octet");
    EXPECT_EQ(check.NomFichier(42), "");
    // The selection is 1 + 2 + 1 = 4 bytes. Unlike the text of a single row, its total is given in
    // Ko even below one Ko, so it shows 0.
    EXPECT_EQ(check.TailleSelectionTexte(), "0 Ko");
}

TEST_F(Moteur, TelechargementVerifieAvantInstallation) {
    Pose("Razuvir/a.dwl", "ancien a");
    Pose("Razuvir/b.dwl", "ancien b");
    Pose("c.txt", "ancien c");
    TCheck& check = Prepare(Ligne("Razuvir\\a.dwl", "nouveau a") + Ligne("Razuvir\\b.dwl", "nouveau b") +
                            Ligne("c.txt", "nouveau c") + Ligne("Dossier neuf\\d \xE9t\xE9.txt", "d"));
    Publie("Razuvir\\a.dwl", "nouveau a");
    Publie("Razuvir\\b.dwl", "nouveau X");  // same size, other bytes
    Publie("c.txt", "nouveau c!");          // other size
    Publie("Dossier neuf\\d \xE9t\xE9.txt", "d");
    ASSERT_EQ(check.VerifieFichiers(), 0);
    ASSERT_EQ(check.NbAMettreAJour(), 4);
    // The download stops at its first failure and keeps what is already installed: a is replaced
    // and unmarked, b is refused. The single message below shows that c, whose reply is wrong too,
    // was not reached.
    EXPECT_EQ(check.Telecharge(), -1);
    EXPECT_EQ(Contenu("Razuvir/a.dwl"), "nouveau a");
    EXPECT_FALSE(check.AMettreAJour(0));
    EXPECT_EQ(Contenu("Razuvir/b.dwl"), "ancien b");
    EXPECT_TRUE(check.AMettreAJour(1));
    ASSERT_EQ(ecran_.messages.size(), 1u);
    EXPECT_EQ(ecran_.messages[0].texte,
              "Le fichier reçu ne correspond pas à la liste de contrôle (taille ou SHA-1) :\r\nRazuvir\\b.dwl\r\n"
              "Il n'a pas été installé.");

    // Taking the refused row out of the selection lets the next download go further: it now fails
    // on c, and once c is out as well it reaches d.
    check.EnleveMaj(1, false);
    EXPECT_EQ(check.Telecharge(), -1);
    EXPECT_EQ(Contenu("c.txt"), "ancien c");
    check.EnleveMaj(2, false);
    EXPECT_EQ(check.Telecharge(), 0);
    // The list writes é as the single byte E9, while the name on disk is UTF-8. The folder did not
    // exist and is created by the download.
    EXPECT_EQ(Contenu("Dossier neuf/d été.txt"), "d");
    // No temporary file is left behind.
    for (const auto& e : std::filesystem::recursive_directory_iterator(rep_))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}

TEST_F(Moteur, MessagesDesEchecsDeTelechargement) {
    struct Cas {
        vesperon::ReponseServeur reponse;
        std::string message;
    };
    const Cas cas[] = {
        {Statut(404, "Not Found"), "Le fichier n'a pas été trouvé sur le serveur :\r\nRazuvir\\a.dwl"},
        {Statut(500, "Erreur interne du serveur"), "Erreur 500 : Erreur interne du serveur"},
        {Coupure(vesperon::Echec::ConnexionCoupee),
         "Erreur lors de la tentative de téléchargement du fichier :\r\nRazuvir\\a.dwl\r\nIl se peut qu'un logiciel "
         "antivirus empêche le téléchargement de ce fichier.\r\nDans ce cas, vous pouvez le désactiver temporairement "
         "et relancer la mise à jour."},
        {Coupure(vesperon::Echec::HoteInconnu),
         "Erreur lors de la connexion au serveur.\r\nlors de la tentative de téléchargement du fichier :\r\nRazuvir\\a.dwl"},
        {Coupure(vesperon::Echec::Socket, 7), "Erreur Socket n°7"},
        // A full disk while the file came in: the file, its folder and the cause.
        {[] {
             // The cause shown to the user is drawn from erreurFichier, an errno kept apart from
             // the kind of failure: ENOSPC becomes "Le disque est plein."
             vesperon::ReponseServeur r = Coupure(vesperon::Echec::FichierCible);
             r.erreurFichier = ENOSPC;
             return r;
         }(),
         "Le fichier « a.dwl » n'a pas pu être enregistré dans le dossier « " + rep_ +
             "/Razuvir » :\nLe disque est plein.\r\nLe fichier installé n'a pas été modifié."},
        {Coupure(vesperon::Echec::Autre), "Une erreur est survenue lors du téléchargement."},
    };
    for (const Cas& c : cas) {
        // Cleared for each case, so that the message of this failure is the only one and sits at
        // index 0.
        ecran_.messages.clear();
        TCheck& check = Prepare(Ligne("Razuvir\\a.dwl", "a") + Ligne("b", "b") + Ligne("c", "c") + Ligne("d", "d"));
        // The first case installs b and c and they stay on disk. In the following cases the first
        // Telecharge has nothing selected, and it returns 0 for that too.
        Publie("b", "b");
        Publie("c", "c");
        serveur_.reponses[vesperon::CheminServeurFichier("Razuvir\\a.dwl")] = c.reponse;
        ASSERT_EQ(check.VerifieFichiers(), 0);
        // Order: b and c download, a fails, d is never asked.
        check.EnleveMaj(0, false);
        check.EnleveMaj(3, false);
        ASSERT_EQ(check.Telecharge(), 0);
        EXPECT_FALSE(check.AMettreAJour(1));
        EXPECT_FALSE(check.Selectionne(2));
        check.AjouteMaj(0, false);
        check.AjouteMaj(3, false);
        // Only the second download is counted. With a and d both selected, a single request shows
        // that nothing is asked after the failure of a.
        serveur_.demandes.clear();
        EXPECT_EQ(check.Telecharge(), -1);
        ASSERT_EQ(ecran_.messages.size(), 1u);
        EXPECT_EQ(ecran_.messages[0].texte, c.message);
        EXPECT_TRUE(check.AMettreAJour(0));
        EXPECT_TRUE(check.Selectionne(3));
        EXPECT_EQ(serveur_.demandes.size(), 1u);
        EXPECT_FALSE(Existe("Razuvir/a.dwl"));
    }
}

// A row without a size whose file passes what any file of the suite can be: stopped there and
// told as too big, the installed file kept.
TEST_F(Moteur, LigneSansTailleTropGrosse) {
    // One byte over the limit is enough to be refused.
    const std::string gros(vesperon::kTailleMaxSansTaille + 1, 'g');
    // The size 0 means that the row gives none, so it cannot bound the transfer itself. Its OCT
    // check wants byte 0 to be 103, 'g'; the installed "ancien" starts with 'a', 97, so the row is
    // marked. The digest is that of the whole content, which leaves the size as the only ground
    // for refusal.
    TCheck& check = Prepare("\"gros.bin\",0," + Sha1(gros) + ",OCT,,0,103\r\n");
    Pose("gros.bin", "ancien");
    serveur_.reponses[vesperon::CheminServeurFichier("gros.bin")] = Ok(gros);
    ASSERT_EQ(check.VerifieFichiers(), 0);
    ASSERT_TRUE(check.AMettreAJour(0));
    EXPECT_EQ(check.Telecharge(), -1);
    ASSERT_EQ(ecran_.messages.size(), 1u);
    EXPECT_EQ(ecran_.messages[0].texte,
              "Le fichier envoyé par le serveur est trop gros : plus de 32 Mo, plus qu'aucun fichier de Kalimbor :\r\n"
              "gros.bin\r\nLe téléchargement a été arrêté.");
    EXPECT_EQ(Contenu("gros.bin"), "ancien");
}

TEST_F(Moteur, DossierImpossibleDonneMoinsDeux) {
    Pose("bloque", "un fichier, pas un dossier");
    TCheck& check = Prepare(Ligne("bloque\\a.txt", "a"));
    Publie("bloque\\a.txt", "a");
    ASSERT_EQ(check.VerifieFichiers(), 0);
    // A plain file stands where the folder is needed. This gives -2, distinct from the -1 of a
    // file that fails to download.
    EXPECT_EQ(check.Telecharge(), -2);
}

TEST_F(Moteur, CheminsDangereuxJamaisTouches) {
    std::filesystem::create_directories(Chemin("dehors"));
    std::ofstream(Chemin("dehors/victime")) << "garde";
    Pose("a.txt", "a");
    Pose("b.txt", "b");
    // Lines that leave the folder are skipped without stopping the rest. The order of the valid
    // ones matters: b.txt becomes "c d.txt", whose renaming to a.txt is refused because a.txt
    // still exists, and only then is a.txt deleted.
    TCheck& check = Prepare(Ligne("..\\dehors\\victime", "pirate") + Ligne("C:\\victime", "pirate"),
                            "DEL ..\\dehors\\victime x\r\nDEL \"" + Chemin("dehors/victime") +
                                "\" x\r\nREN a.txt ..\\dehors\\a.txt\r\nREN ..\\dehors\\victime b2.txt\r\n"
                                "REN b.txt \"c d.txt\"\r\nREN \"c d.txt\" a.txt\r\nDEL a.txt x\r\n");
    // The server does have this content, so only the refusal of the path keeps the outside file
    // intact.
    Publie("..\\dehors\\victime", "pirate");
    ASSERT_EQ(check.ListeControle(), 0);
    // Runs the lines that ListeControle has just fetched, so it cannot come first.
    ASSERT_EQ(check.Maintenance(), 0);
    ASSERT_EQ(check.VerifieFichiers(), 0);
    // A row with a refused path is not marked and never enters the selection, so the download
    // below has nothing to do and returns 0.
    EXPECT_EQ(check.NbAMettreAJour(), 0);
    EXPECT_EQ(check.Telecharge(), 0);
    std::ifstream f(Chemin("dehors/victime"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "garde");
    EXPECT_FALSE(Existe("a.txt"));
    EXPECT_FALSE(Existe("b.txt"));
    EXPECT_EQ(Contenu("c d.txt"), "b");  // REN refuses an existing target
}

TEST_F(Moteur, LignesDeMaintenanceDUneListePrecedenteJamaisRejouees) {
    TCheck& check = Prepare("", "DEL a.txt x");
    // A real row replaces the empty list, because ListeControle returns -1 on an empty one.
    serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(Ligne("b.txt", "b"));
    ASSERT_EQ(check.ListeControle(), 0);
    EXPECT_EQ(check.LignesMaintenance().size(), 1u);
    serveur_.reponses[std::string(vesperon::kPageMaintenance)] = Ok("");
    // Created after the first list was read. If the second ListeControle added to the earlier
    // lines instead of replacing them, the old DEL would remove this file.
    Pose("a.txt", "a");
    ASSERT_EQ(check.ListeControle(), 0);
    ASSERT_EQ(check.Maintenance(), 0);
    EXPECT_TRUE(Existe("a.txt"));
}

TEST_F(Moteur, TamponEcritSeulementPourDouzeCaracteres) {
    // Twelve characters that are no date (an error page, a UTF-8 text) are not noted either: kept,
    // they would sort after every later date and hide it from the launcher.
    const std::pair<const char*, bool> cas[] = {
        {"20260101123", false}, {"202601011230", true}, {"2026010112300", false}, {"", false},
        {"Erreur 500 !", false}, {"2026-01-0112", false}, {"é00000000000", false},
    };
    for (const auto& [tampon, note] : cas) {
        // Without this, the stamp accepted by the second case would still be there and would pass
        // for one written by a later case.
        std::filesystem::remove(rep_ + "/Kalimbor.ini");
        TCheck& check = Prepare("");
        serveur_.reponses[std::string(vesperon::kPageTampon)] = Ok(tampon);
        check.NoteDerniereVerif();
        // Opened after the call, to read what is on disk. The default "absent" shows up only when
        // no stamp was written.
        plateforme::FichierIni ini(rep_ + "/Kalimbor.ini");
        EXPECT_EQ(ini.LitChaine("Vesperon", "DerniereVerif", "absent"), note ? tampon : "absent") << tampon;
    }
}

// The tool's writes on a full disk: the log says its failure once and the update goes on; the
// update stamp that cannot be written is said with its file and cause, Kalimbor.ini unchanged.
TEST_F(Moteur, EcrituresRateesDitesAvecLeurCause) {
    const std::string journal = rep_ + "/Vesperon7.log";
    vesperon::TLog log(journal);
    check_ = std::make_unique<TCheck>(serveur_, ecran_, &log, rep_);
    check_->Journal("avant");
    {
        // Both "un" and "deux" fail inside this block, yet one message is expected. Once the block
        // ends, "apres" is written: a failed write does not close the log for good.
        essais::EchecEcriture disque(ENOSPC, "Vesperon7.log");
        check_->Journal("un");
        check_->Journal("deux");
    }
    check_->Journal("apres");
    ASSERT_EQ(ecran_.messages.size(), 1u) << "said once";
    EXPECT_EQ(ecran_.messages[0].texte,
              plateforme::MessageEchecEcriture(journal, ENOSPC) + "\nLa mise à jour continue sans journal.");
    // The later success does not clear the error, so a caller can still learn at the end that
    // lines were lost.
    EXPECT_EQ(log.Erreur(), ENOSPC);
    const std::string lu = Lit("install/Vesperon7.log");
    EXPECT_NE(lu.find("avant"), std::string::npos);
    EXPECT_NE(lu.find("apres"), std::string::npos);
    // Lines lost during the failure are not kept to be written later.
    EXPECT_EQ(lu.find("deux"), std::string::npos);

    Pose("Kalimbor.ini", "[Vesperon]\r\nDerniereVerif=201001011200\r\n");
    serveur_.reponses[std::string(vesperon::kPageTampon)] = Ok("202601011230");
    {
        essais::EchecEcriture disque(EROFS, "Kalimbor.ini");
        check_->NoteDerniereVerif();
    }
    EXPECT_EQ(Lit("install/Kalimbor.ini"), "[Vesperon]\r\nDerniereVerif=201001011200\r\n");
    ASSERT_EQ(ecran_.messages.size(), 2u);
    // A position of 0 means that the message starts with the file and its cause; the words after
    // them are not compared.
    EXPECT_EQ(ecran_.messages[1].texte.find(plateforme::MessageEchecEcriture(rep_ + "/Kalimbor.ini", EROFS)), 0u);
}

TEST_F(Moteur, ListeVideOuMalFormee) {
    TCheck& check = Prepare("");
    // An empty list fails without a message, whereas the malformed one below is explained to the
    // user.
    EXPECT_EQ(check.ListeControle(), -1);
    EXPECT_TRUE(ecran_.messages.empty());
    // This call destroys the engine behind `check`, so the lines below go through check_.
    // VerifieFichiers is called directly and fetches the list itself.
    Prepare("a,1,2");
    EXPECT_EQ(check_->VerifieFichiers(), -1);
    ASSERT_EQ(ecran_.messages.size(), 1u);
    EXPECT_NE(ecran_.messages[0].texte.find("incomplète"), std::string::npos);
}

TEST_F(Moteur, TestDeConnexion) {
    TCheck& check = Prepare("");
    EXPECT_EQ(check.TesteConnexion(), 0);
    EXPECT_TRUE(check.Connecte());
    // The server answers, but not with the expected word. That is a failure with its own text,
    // while a broken connection also shows its error code.
    serveur_.reponses[std::string(vesperon::kPageOk)] = Ok("KO");
    EXPECT_EQ(check.TesteConnexion(), -1);
    EXPECT_EQ(ecran_.etapes.back(), "La connexion au serveur Vrel a échoué.");
    serveur_.reponses[std::string(vesperon::kPageOk)] = Coupure(vesperon::Echec::Socket, 111);
    EXPECT_EQ(check.TesteConnexion(), -1);
    EXPECT_EQ(ecran_.etapes.back(),
              "La connexion au serveur a échoué.\r\nVérifiez que vous êtes bien connecté à Internet !\r\n\r\n(Code erreur n°111)");
    // Connecte follows the latest test, so the earlier success does not survive.
    EXPECT_FALSE(check.Connecte());
}

// The old tool downloads its verified new copy and starts it; the copy takes its place and
// restarts once; the restarted tool finds itself current and updates the rest.
TEST_F(Moteur, RemplacementDeLOutilConverge) {
    const std::string ancien = "outil ancien";
    const std::string nouveau = "outil nouveau, plus long";
    Pose("Vesperon7", ancien);
    Pose("Razuvir/a.dwl", "vieux");
    // The list uses the name "Vesperon7.exe" for the tool that is installed here as "Vesperon7".
    const std::string liste = Ligne("Vesperon7.exe", nouveau) + Ligne("Razuvir\\a.dwl", "neuf");
    Publie("Razuvir\\a.dwl", "neuf");

    // A copy that does not match its row is never started.
    TCheck& check = Prepare(liste);
    // Same length as the listed content and a different last letter, so only the digest can refuse
    // it.
    serveur_.reponses[std::string(vesperon::kPageNouvelOutil)] = Ok("outil nouveau, plus lonG");
    EXPECT_EQ(check.ListeControle(), -1);
    EXPECT_TRUE(ecran_.demarres.empty());
    EXPECT_FALSE(ecran_.quitte);
    EXPECT_FALSE(Existe("_Vesperon7"));
    EXPECT_EQ(ecran_.messages.back().texte,
              "Le fichier _Vesperon7.exe reçu du serveur ne correspond pas à la liste de contrôle.\r\nIl n'a pas été lancé.");

    serveur_.reponses[std::string(vesperon::kPageNouvelOutil)] = Ok(nouveau);
    check.ArgumentsRelance = {"-majauto"};
    // The result is -1 here too, though the replacement succeeded: the update must not go on in
    // the old tool. ecran_.quitte tells this case from a failure.
    EXPECT_EQ(check.ListeControle(), -1);
    ASSERT_EQ(ecran_.demarres.size(), 1u);
    EXPECT_EQ(ecran_.demarres[0].first, rep_ + "/_Vesperon7");
    // The option that makes the copy wait is put before the caller's own arguments.
    EXPECT_EQ(ecran_.demarres[0].second, (std::vector<std::string>{"-waitmutex", "-majauto"}));
    EXPECT_TRUE(ecran_.quitte);
    EXPECT_EQ(Contenu("_Vesperon7"), nouveau);
    // A downloaded file has to be given the owner's execute permission, or it could not be
    // started.
    EXPECT_TRUE(std::filesystem::status(rep_ + "/_Vesperon7").permissions() != std::filesystem::perms::none &&
                (std::filesystem::status(rep_ + "/_Vesperon7").permissions() & std::filesystem::perms::owner_exec) !=
                    std::filesystem::perms::none);

    // The new copy, once the old one has ended, renames itself over the installed tool.
    EXPECT_FALSE(vesperon::FinitRemplacement(rep_ + "/Vesperon7", rep_));
    // Only the copy named _Vesperon7 finishes a replacement; the same call made for Vesperon7
    // gives nothing. The value returned is the path of the tool to restart.
    const auto relance = vesperon::FinitRemplacement(rep_ + "/_Vesperon7", rep_);
    ASSERT_TRUE(relance);
    EXPECT_EQ(*relance, std::filesystem::weakly_canonical(rep_ + "/Vesperon7").string());
    EXPECT_EQ(Contenu("Vesperon7"), nouveau);
    EXPECT_FALSE(Existe("_Vesperon7"));

    // The restarted tool goes on with the update and starts nothing more.
    ecran_ = EcranEnregistre();
    TCheck& suite = Prepare(liste);
    // Marks this engine as the one started after a replacement. The tool on disk now matches its
    // row, so only a.dwl is left to update.
    suite.Relance = true;
    ASSERT_EQ(suite.ListeControle(), 0);
    ASSERT_EQ(suite.VerifieFichiers(), 0);
    EXPECT_EQ(suite.NbAMettreAJour(), 1);
    ASSERT_EQ(suite.Telecharge(), 0);
    EXPECT_EQ(Contenu("Razuvir/a.dwl"), "neuf");
    EXPECT_TRUE(ecran_.demarres.empty());
    EXPECT_FALSE(ecran_.quitte);

    // Even a tool that still differs after its restart does not loop.
    Pose("Vesperon7", "autre chose");
    TCheck& encore = Prepare(liste);
    // The tool differs from its row again, which without this flag leads to a download and a new
    // start, as above. With it, ListeControle accepts the difference and returns 0.
    encore.Relance = true;
    EXPECT_EQ(encore.ListeControle(), 0);
    EXPECT_TRUE(ecran_.demarres.empty());
}

TEST_F(Moteur, OutilAbsentAnnonceLaVersion) {
    routines::FixeRessourceVersion(routines::RessourceVersion{true, "7.0", "7.0.0.1"});
    TCheck& check = Prepare(Ligne("Vesperon7.exe", "x"));
    serveur_.reponses[std::string(vesperon::kPageVersion)] = Ok("7.0.0.2");
    EXPECT_EQ(check.ListeControle(), 0);
    ASSERT_EQ(ecran_.messages.size(), 1u);
    EXPECT_EQ(ecran_.messages[0].titre, "Information");
    // 48 characters are exactly the first line with its CR LF; the rest of the text is left free.
    EXPECT_EQ(ecran_.messages[0].texte.substr(0, 48), "Votre version de Vesperon7 LXD 8 est : 7.0.0.1\r\n");
    // The same version, or a reply that is no version (the login page of a public Wi-Fi
    // network, an error page with a success status), shows nothing.
    for (const char* autre : {"7.0.0.1", "<html><body>Connectez-vous au Wi-Fi</body></html>", "7..0", "Erreur 500"}) {
        SCOPED_TRACE(autre);
        serveur_.reponses[std::string(vesperon::kPageVersion)] = Ok(autre);
        // The count stays at the one message shown earlier: none of these replies adds another.
        EXPECT_EQ(check.ListeControle(), 0);
        EXPECT_EQ(ecran_.messages.size(), 1u);
    }
    // The version is shared by the whole program, so it is given back for the tests that follow.
    routines::FixeRessourceVersion(std::nullopt);
}

}  // namespace

// The flows of the window, headless: what the page shows after the verification (up to date, or
// rows to update, or a stopped verification), after a download (done, failed), and each bottom
// action's word, distinct.
TEST_F(Moteur, ParcoursDisentCeQueMontreLaPage) {
    using vesperon::Action;
    Pose("a.txt", "a");
    TCheck& check = Prepare(Ligne("a.txt", "a"));
    vesperon::ParcoursMaj parcours(check);
    auto vue = parcours.Verifie(false);
    ASSERT_TRUE(vue);
    EXPECT_EQ(vue->texte, "Vérification terminée (1 fichiers)\r\nVotre version de Kalimbor est à jour !");
    EXPECT_TRUE(vue->aLaPlaceDeLaBarre);
    ASSERT_EQ(vue->boutons.size(), 2u);
    EXPECT_EQ(vue->boutons[0].action, Action::PrepareMedia);
    EXPECT_EQ(vue->boutons[1].action, Action::LancerKalimbor);
    EXPECT_EQ(vue->decalageBoutons, 48);

    // The engine under `parcours` ends here, so that object must not be used again. Each Prepare
    // in this test is followed by a new ParcoursMaj.
    Prepare(Ligne("a.txt", "a") + Ligne("b.txt", "b"));
    Publie("b.txt", "b");
    vesperon::ParcoursMaj offre(*check_);
    vue = offre.Verifie(false);
    ASSERT_TRUE(vue);
    EXPECT_EQ(vue->texte, "Vérification terminée (2 fichiers)\r\nMise à jour disponible pour 1 fichiers (0 Ko)");
    EXPECT_FALSE(vue->aLaPlaceDeLaBarre);
    ASSERT_EQ(vue->boutons.size(), 2u);
    EXPECT_EQ(vue->boutons[0].action, Action::MajComplete);
    EXPECT_FALSE(vue->boutons[0].garde);
    EXPECT_EQ(vue->boutons[1].action, Action::MajSelective);
    EXPECT_FALSE(vue->boutons[1].explication.empty());
    EXPECT_EQ(vue->journal, (std::vector<std::string>{vue->texte, "1 fichiers caducs"}));
    // Unticking everything changes only the selection, not the marks; AnnuleSelection can
    // therefore bring back the row that was selected after the verification.
    offre.CocheTout(false);
    EXPECT_EQ(check_->NbSelectionnes(), 0);
    offre.AnnuleSelection();
    EXPECT_EQ(check_->NbSelectionnes(), 1);

    // The argument picks the wording: true speaks of a selective update, false of a complete one.
    const vesperon::VuePage fin = offre.Telecharge(true);
    EXPECT_EQ(fin.texte, "La mise à jour sélective est terminée !\r\nKalimbor est maintenant à jour.");
    EXPECT_TRUE(fin.noteVerification);
    EXPECT_EQ(fin.decalageBoutons, 64);
    EXPECT_EQ(Contenu("b.txt"), "b");

    // A download that fails: the red line with its code, no button, nothing noted.
    Prepare(Ligne("c.txt", "c"));
    // c.txt is listed but never published, which makes its download fail.
    vesperon::ParcoursMaj echec(*check_);
    ASSERT_TRUE(echec.Verifie(false));
    const vesperon::VuePage rate = echec.Telecharge(false);
    EXPECT_EQ(rate.couleur, vesperon::Couleur::Rouge);
    EXPECT_TRUE(rate.boutons.empty());
    EXPECT_FALSE(rate.noteVerification);
    // rfind from position 0 tests a prefix, so the code in the message may change without breaking
    // this.
    EXPECT_EQ(rate.texte.rfind("Erreur lors de la mise à jour complète (code ", 0), 0u) << rate.texte;

    // A verification stopped by the user shows nothing more.
    check_->ArreteVerification();
    // The stop was asked before this call and still holds: the verification gives no view at all.
    EXPECT_FALSE(echec.Verifie(true));

    // A set drops duplicates, so two actions sharing a word would make it smaller than the number
    // of actions. The count relies on the actions being numbered from 0, Aucune, up to Terminer
    // without gaps.
    std::set<std::string_view> mots;
    for (int a = static_cast<int>(Action::Aucune); a <= static_cast<int>(Action::Terminer); ++a)
        mots.insert(vesperon::NomAction(static_cast<Action>(a)));
    EXPECT_EQ(mots.size(), static_cast<size_t>(Action::Terminer) + 1);
    EXPECT_EQ(vesperon::NomAction(Action::MajComplete), "maj_complete");
    EXPECT_EQ(vesperon::NomAction(Action::Aucune), "");
}
