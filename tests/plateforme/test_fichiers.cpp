#include <gtest/gtest.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <set>

#include "dossier_temporaire.h"
#include "echec_ecriture.h"
#include "plateforme/fichiers.h"

namespace {

using namespace plateforme;
namespace fs = std::filesystem;

using Fichiers = DossierTemporaire;

TEST_F(Fichiers, TrouveFichierSansEgardALaCasse) {
    Ecrit("Kalimbor.ini", "");
    Ecrit("a.txt", "");
    Ecrit("A.TXT", "");
    Ecrit("R\xE9sum\xE9.txt", "");  // a name written in Windows-1252 on disk
    fs::create_directory(Chemin("Fédé"));
    fs::create_directory(Chemin("Œuvres"));

    struct Cas {
        const char* cherche;
        const char* trouve;  // nullptr: none
    } const cas[] = {
        {"Kalimbor.ini", "Kalimbor.ini"},
        {"KALIMBOR.INI", "Kalimbor.ini"},
        {"kalimbor.Ini", "Kalimbor.ini"},
        {"a.txt", "a.txt"},  // the exact name wins
        {"A.TXT", "A.TXT"},
        {"a.TXT", "A.TXT"},  // else the first match in byte order
        {"FÉDÉ", "Fédé"},
        {"fédé", "Fédé"},
        {"œuvres", "Œuvres"},
        {"RÉSUMÉ.TXT", "R\xE9sum\xE9.txt"},
        {"Fede", nullptr},  // accents are not dropped
        {"Kalimbor", nullptr},
        {"", nullptr},
        {"Fédé/x", nullptr},
    };
    for (const auto& c : cas) {
        const auto r = TrouveFichier(dossier_, c.cherche);
        if (c.trouve) EXPECT_EQ(r, Chemin(c.trouve)) << c.cherche;
        else EXPECT_FALSE(r) << c.cherche;
    }
    EXPECT_FALSE(TrouveFichier(Chemin("absent"), "x"));
}

TEST_F(Fichiers, ResoutCheminComposantParComposant) {
    fs::create_directories(Chemin("Fédé/Données"));
    Ecrit("Fédé/Joueurs.csv", "");
    EXPECT_EQ(ResoutChemin(Chemin("FÉDÉ/JOUEURS.CSV")), Chemin("Fédé/Joueurs.csv"));
    EXPECT_EQ(ResoutChemin(Chemin("fédé/données/")), Chemin("Fédé/Données/"));
    // From the first missing component on, the path is kept as given.
    EXPECT_EQ(ResoutChemin(Chemin("fédé/Nouveau/JOUEURS.CSV")), Chemin("Fédé/Nouveau/JOUEURS.CSV"));
    EXPECT_EQ(ResoutChemin(Chemin("fédé/../FÉDÉ/joueurs.csv")), Chemin("Fédé/../Fédé/Joueurs.csv"));

    const fs::path ici = fs::current_path();
    fs::current_path(dossier_);
    EXPECT_EQ(ResoutChemin("fédé/joueurs.csv"), "Fédé/Joueurs.csv");
    fs::current_path(ici);
}

TEST_F(Fichiers, LitFichierEntier) {
    const std::string contenu("a\0b\r\n\xFF", 6);
    Ecrit("f.bin", contenu);
    const auto lu = LitFichier(Chemin("f.bin"));
    ASSERT_TRUE(lu);
    EXPECT_EQ(std::string(lu->begin(), lu->end()), contenu);
    Ecrit("vide", "");
    ASSERT_TRUE(LitFichier(Chemin("vide")));
    EXPECT_TRUE(LitFichier(Chemin("vide"))->empty());
    EXPECT_FALSE(LitFichier(Chemin("absent")));
    EXPECT_FALSE(LitFichier(dossier_));  // a folder is not a file
}

// What is not a regular file is refused at once, with its reason, never waited on: a named pipe
// without a writer (opening it for reading would wait for one), a device that never ends, a
// socket, a folder; a link is followed to what it names.
TEST_F(Fichiers, FichierOrdinaireSeulementEtSansAttente) {
    Ecrit("ordinaire", "abc");
    ASSERT_EQ(::mkfifo(Chemin("tube").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", Chemin("zero").c_str()), 0);
    std::filesystem::create_directory(Chemin("dossier"));
    struct Cas {
        const char* nom;
        const char* raison;  // empty: opened
    };
    const Cas cas[] = {
        {"ordinaire", ""},
        {"tube", "c'est un tube nommé (FIFO), pas un fichier"},
        {"zero", "c'est un périphérique, pas un fichier"},
        {"dossier", "c'est un dossier, pas un fichier"},
        {"absent", "le fichier n'existe pas"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string raison;
        const int fd = OuvreFichierOrdinaire(Chemin(c.nom), &raison);
        EXPECT_EQ(raison, c.raison);
        EXPECT_EQ(fd >= 0, *c.raison == '\0');
        if (fd >= 0) {
            EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);  // reads as usual once known
            ::close(fd);
        }
        EXPECT_EQ(RaisonFichierNonOrdinaire(Chemin(c.nom)), c.raison);
        EXPECT_EQ(LitFichier(Chemin(c.nom)).has_value(), *c.raison == '\0');
        // The same as a stream: a folder told by EISDIR, the other things that are no file by EINVAL.
        std::string raisonFlux;
        errno = 0;
        std::FILE* f = OuvreFluxOrdinaire(Chemin(c.nom), &raisonFlux);
        EXPECT_EQ(raisonFlux, c.raison);
        EXPECT_EQ(f != nullptr, *c.raison == '\0');
        if (f != nullptr) {
            char octets[4] = {};
            EXPECT_EQ(std::fread(octets, 1, sizeof octets, f), 3u);
            std::fclose(f);
        } else if (std::string_view(c.nom) != "absent") {
            EXPECT_EQ(errno, std::string_view(c.nom) == "dossier" ? EISDIR : EINVAL);
        }
    }
}

// A save whose target is a named pipe (no reader at its other end), a socket or a folder, by each
// road of the saves (the whole file at once; a temporary file for a writer of its own, then put in
// place): never opened, so never waited on; refused before anything is written, with the cause
// named by what stands there, never as a refused access; the thing stays as it was and no
// temporary file is left.
TEST_F(Fichiers, EcritureSurUnTubeUnePriseOuUnDossierDitCeQuiPorteLeNom) {
    ASSERT_EQ(::mkfifo(Chemin("Tube.txt").c_str(), 0644), 0);
    const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(prise, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string cheminPrise = Chemin("Prise.txt");
    ASSERT_LT(cheminPrise.size(), sizeof adresse.sun_path);
    std::copy(cheminPrise.begin(), cheminPrise.end(), adresse.sun_path);
    ASSERT_EQ(::bind(prise, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    fs::create_directory(Chemin("Dossier.txt"));
    const struct {
        const char* nom;
        int erreur;
        const char* raison;
    } cas[] = {
        {"Tube.txt", EINVAL, "Un tube nommé (FIFO) porte déjà ce nom"},
        {"Prise.txt", EINVAL, "Une prise de communication (socket) porte déjà ce nom"},
        {"Dossier.txt", EISDIR, "Un dossier porte déjà ce nom"},
    };
    const auto genre = [](const std::string& chemin) { return fs::symlink_status(chemin).type(); };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = Chemin(c.nom);
        const fs::file_type avant = genre(chemin);
        // On a thread, so that a save that opened the pipe (and waited there for a reader) fails
        // the test rather than holding it.
        auto ecriture = std::async(std::launch::async, [&] {
            std::vector<int> erreurs;
            erreurs.push_back(EcritFichierAtomique(chemin, std::string_view("nouveau")) ? 0 : DerniereErreurEcriture());
            const std::optional<std::string> temporaire = CreeTemporaireDe(chemin);
            erreurs.push_back(temporaire ? 0 : DerniereErreurEcriture());
            if (temporaire) ::unlink(temporaire->c_str());
            return erreurs;
        });
        if (ecriture.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << "l'écriture attend sur " << c.nom;
            const int lecteur = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // lets it go
            ecriture.wait();
            if (lecteur >= 0) ::close(lecteur);
            continue;
        }
        EXPECT_EQ(ecriture.get(), (std::vector<int>{c.erreur, c.erreur}));
        // A temporary file written by its own writer, then refused its place, is removed.
        Ecrit("ailleurs", "contenu");
        EXPECT_FALSE(RemplaceParTemporaire(Chemin("ailleurs"), chemin));
        EXPECT_EQ(DerniereErreurEcriture(), c.erreur);
        EXPECT_FALSE(fs::exists(Chemin("ailleurs")));
        EXPECT_EQ(RaisonEchecEcriture(chemin, c.erreur), c.raison);
        EXPECT_EQ(MessageEchecEcriture(chemin, c.erreur), "Le fichier « " + std::string(c.nom) +
                                                              " » n'a pas pu être enregistré dans le dossier « " + dossier_ +
                                                              " » :\n" + c.raison + ".");
        EXPECT_EQ(genre(chemin), avant);
    }
    ::close(prise);
    std::set<std::string> restes;
    for (const auto& e : fs::directory_iterator(dossier_)) restes.insert(e.path().filename().string());
    EXPECT_EQ(restes, (std::set<std::string>{"Tube.txt", "Prise.txt", "Dossier.txt"}));
    // A cause that is not the thing at that path is said as itself.
    EXPECT_EQ(RaisonEchecEcriture(Chemin("Tube.txt"), ENOSPC), "Le disque est plein");
}

TEST_F(Fichiers, EcritureAtomiqueRemplaceEtNeLaisseRienTrainer) {
    const std::string cible = Chemin("Partie.CLP");
    ASSERT_TRUE(EcritFichierAtomique(cible, std::string_view("premier")));
    EXPECT_EQ(Lit("Partie.CLP"), "premier");

    ::chmod(cible.c_str(), 0640);
    ASSERT_TRUE(EcritFichierAtomique(cible, std::string_view("second, plus long")));
    EXPECT_EQ(Lit("Partie.CLP"), "second, plus long");
    struct stat st;
    ASSERT_EQ(::stat(cible.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    const std::vector<uint8_t> octets = {0, 1, 2, 0xFF};
    ASSERT_TRUE(EcritFichierAtomique(cible, octets));
    EXPECT_EQ(*LitFichier(cible), octets);

    // Failures: missing folder, target that is a folder.
    EXPECT_FALSE(EcritFichierAtomique(Chemin("absent/x"), std::string_view("x")));
    fs::create_directory(Chemin("dossier"));
    EXPECT_FALSE(EcritFichierAtomique(Chemin("dossier"), std::string_view("x")));
    EXPECT_TRUE(fs::is_directory(Chemin("dossier")));

    int entrees = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dossier_)) ++entrees;
    EXPECT_EQ(entrees, 2);  // the target and the folder: no temporary file left behind
}

// A save killed half-way leaves its hidden temporary file; the next save of that file removes
// it, and nothing else: not the file, not another file's, not one a live writer holds.
TEST_F(Fichiers, EcritureRetireLesTemporairesAbandonnes) {
    const auto vieux = [&](const std::string& nom) {
        Ecrit(nom, "moitie");
        const struct timespec t[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, Chemin(nom).c_str(), t, 0), 0);
    };
    Ecrit("Partie.CLP", "ancien");
    vieux(".Partie.CLP.Ab12Cd");  // killed saves of Partie.CLP
    vieux(".Partie.CLP.zz99YY");
    vieux(".Partie.CLP.Xy34Zt");  // held by a writer at work
    vieux(".Autre.CLP.Ab12Cd");   // another file's
    vieux(".Partie.CLP.Ab12C");   // not a temporary name
    vieux(".Partie.CLP.Ab1-Cd");
    Ecrit(".Partie.CLP.Qr56St", "en cours");  // just created, not yet locked
    const int vivant = ::open(Chemin(".Partie.CLP.Xy34Zt").c_str(), O_RDONLY);
    ASSERT_GE(vivant, 0);
    ASSERT_EQ(::flock(vivant, LOCK_EX), 0);

    ASSERT_TRUE(EcritFichierAtomique(Chemin("Partie.CLP"), std::string_view("nouveau")));
    ::close(vivant);
    EXPECT_EQ(Lit("Partie.CLP"), "nouveau");
    std::set<std::string> restes;
    for (const auto& e : fs::directory_iterator(dossier_)) restes.insert(e.path().filename().string());
    EXPECT_EQ(restes, (std::set<std::string>{"Partie.CLP", ".Partie.CLP.Xy34Zt", ".Autre.CLP.Ab12Cd", ".Partie.CLP.Ab12C",
                                             ".Partie.CLP.Ab1-Cd", ".Partie.CLP.Qr56St"}));
}

// A program killed (SIGKILL) at each step of a save: the target keeps its old content until the
// rename, then has the new one whole; the next start of a program removes the killed writer's
// temporary file wherever it is, and never the temporary file of a writer still at work.
TEST_F(Fichiers, TemporairesDUnProgrammeTueRetiresAuDemarrageSuivant) {
    const std::string run = Chemin("run");
    ASSERT_EQ(::mkdir(run.c_str(), 0700), 0);
    ASSERT_EQ(::setenv("XDG_RUNTIME_DIR", run.c_str(), 1), 0);
    fs::create_directory(Chemin("a"));
    Ecrit("a/Partie.CLP", "ancien");
    const auto temporaires = [&] {
        std::set<std::string> t;
        for (const auto& e : fs::recursive_directory_iterator(dossier_)) {
            const std::string nom = e.path().filename().string();
            if (nom.starts_with(".")) t.insert(fs::relative(e.path(), dossier_).string());
        }
        return t;
    };
    // A writer kept at work: stopped at its first step until the pipe is closed.
    int attente[2];
    ASSERT_EQ(::pipe(attente), 0);
    const pid_t vivant = ::fork();
    ASSERT_GE(vivant, 0);
    if (vivant == 0) {
        ::close(attente[1]);
        FixeTemoinEcriture([&](const std::string&, EtapeEcriture e) {
            char c;
            if (e == EtapeEcriture::TemporaireCree) (void)!::read(attente[0], &c, 1);
        });
        std::_Exit(EcritFichierAtomique(Chemin("Autre.txt"), std::string_view("vivant")) ? 0 : 1);
    }
    ::close(attente[0]);
    // Its temporary file is there (bounded by the wall clock, far above what a busy machine needs).
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (temporaires().empty() && std::chrono::steady_clock::now() < limite) ::usleep(1000);
    if (temporaires().empty()) {
        ::close(attente[1]);  // the writer let go before the test stops
        ::waitpid(vivant, nullptr, 0);
        FAIL() << "le fichier temporaire de l'écrivain n'est pas apparu";
    }
    const std::set<std::string> duVivant = temporaires();

    const struct {
        EtapeEcriture etape;
        const char* contenu;  // of the target after the kill
    } cas[] = {
        {EtapeEcriture::TemporaireCree, "ancien"},
        {EtapeEcriture::ContenuEcrit, "ancien"},
        {EtapeEcriture::Remplace, "nouveau"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.etape));
        Ecrit("a/Partie.CLP", "ancien");
        const pid_t tue = ::fork();
        ASSERT_GE(tue, 0);
        if (tue == 0) {
            // Run from another folder: the journal keeps the whole path.
            if (::chdir(Chemin("a").c_str()) != 0) std::_Exit(2);
            FixeTemoinEcriture([&](const std::string&, EtapeEcriture e) {
                if (e == c.etape) ::raise(SIGKILL);
            });
            EcritFichierAtomique("Partie.CLP", std::string_view("nouveau"));
            std::_Exit(0);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(tue, &statut, 0), tue);
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);
        EXPECT_EQ(Lit("a/Partie.CLP"), c.contenu);
        RetireTemporairesOrphelins();
        EXPECT_EQ(temporaires(), duVivant);
    }
    ::close(attente[1]);
    int statut = 0;
    ASSERT_EQ(::waitpid(vivant, &statut, 0), vivant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    EXPECT_EQ(Lit("Autre.txt"), "vivant");
    RetireTemporairesOrphelins();
    EXPECT_TRUE(temporaires().empty());
    ::unsetenv("XDG_RUNTIME_DIR");
}

// A folder where this user may not write (refused for every file of it, as for anyone but root):
// the old file stays whole, no temporary file is left, the cause is told; once the folder is
// writable again the same write goes through.
TEST_F(Fichiers, EcritureRefuseeLaisseLAncienContenu) {
    Ecrit("Kalimbor.ini", "ancien");
    essais::EchecEcriture dossierRefuse(EACCES, dossier_ + "/");
    EXPECT_FALSE(EcritFichierAtomique(Chemin("Kalimbor.ini"), std::string_view("nouveau")));
    EXPECT_EQ(DerniereErreurEcriture(), EACCES);
    EXPECT_EQ(RaisonEchecEcriture(DerniereErreurEcriture()), "Accès refusé");
    EXPECT_FALSE(EcritFichierAtomique(Chemin("Nouveau.ini"), std::string_view("nouveau")));
    EXPECT_EQ(dossierRefuse.refuses, (std::vector<std::string>{Chemin("Kalimbor.ini"), Chemin("Nouveau.ini")}));
    EXPECT_EQ(Lit("Kalimbor.ini"), "ancien");
    EXPECT_FALSE(std::filesystem::exists(Chemin("Nouveau.ini")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier_), std::filesystem::directory_iterator()), 1);
    dossierRefuse.Change(0);
    EXPECT_TRUE(EcritFichierAtomique(Chemin("Kalimbor.ini"), std::string_view("nouveau")));
    EXPECT_EQ(Lit("Kalimbor.ini"), "nouveau");
}

// Each cause of a failed write gets its words, the injected ones as the real ones; the file
// keeps its old content and no temporary file is left.
TEST_F(Fichiers, EcritureEchoueeDitSaCauseEtGardeLAncienFichier) {
    const struct {
        int erreur;
        const char* raison;
    } cas[] = {
        {ENOSPC, "Le disque est plein"},        {EDQUOT, "Le disque est plein"},
        {EROFS, "Le dossier est en lecture seule"}, {EACCES, "Accès refusé"},
        {EPERM, "Accès refusé"},                {ENOENT, "Le dossier n'existe plus"},
        {EIO, "Le disque ne répond pas (erreur d'entrée-sortie)"}, {12345, "Erreur du système n° 12345"},
    };
    Ecrit("Partie.CLP", "ancien");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.raison);
        essais::EchecEcriture disque(c.erreur, "Partie.CLP");
        EXPECT_FALSE(EcritFichierAtomique(Chemin("Partie.CLP"), std::string_view("nouveau")));
        EXPECT_EQ(errno, c.erreur);
        EXPECT_EQ(DerniereErreurEcriture(), c.erreur);
        EXPECT_EQ(RaisonEchecEcriture(c.erreur), c.raison);
        EXPECT_EQ(Lit("Partie.CLP"), "ancien");
        // Another file of the same folder is written.
        EXPECT_TRUE(EcritFichierAtomique(Chemin("Autre.txt"), std::string_view("x")));
        EXPECT_EQ(disque.refuses, std::vector<std::string>{Chemin("Partie.CLP")});
    }
    EXPECT_TRUE(EcritFichierAtomique(Chemin("Partie.CLP"), std::string_view("nouveau")));
    EXPECT_EQ(Lit("Partie.CLP"), "nouveau");

    // Real failures: the folder gone, a folder in the file's place.
    EXPECT_FALSE(EcritFichierAtomique(Chemin("absent/x"), std::string_view("x")));
    EXPECT_EQ(DerniereErreurEcriture(), ENOENT);
    fs::create_directory(Chemin("dossier"));
    EXPECT_FALSE(EcritFichierAtomique(Chemin("dossier"), std::string_view("x")));
    EXPECT_EQ(DerniereErreurEcriture(), EISDIR);
    std::set<std::string> restes;
    for (const auto& e : fs::directory_iterator(dossier_)) restes.insert(e.path().filename().string());
    EXPECT_EQ(restes, (std::set<std::string>{"Partie.CLP", "Autre.txt", "dossier"}));

    EXPECT_EQ(MessageEchecEcriture("/jeux/Parties/Partie de club.CLP", ENOSPC),
              "Le fichier « Partie de club.CLP » n'a pas pu être enregistré dans le dossier « /jeux/Parties » :\n"
              "Le disque est plein.");
    EXPECT_EQ(MessageEchecEcriture("Zozodurad.INI", EROFS),
              "Le fichier « Zozodurad.INI » n'a pas pu être enregistré :\nLe dossier est en lecture seule.");
    // A named pipe where the file should be: its read is refused (EINVAL), and so its save.
    ASSERT_EQ(::mkfifo(Chemin("Tube.ini").c_str(), 0644), 0);
    EXPECT_EQ(MessageEchecEcriture(Chemin("Tube.ini"), EINVAL),
              "Le fichier « Tube.ini » n'a pas pu être enregistré dans le dossier « " + dossier_ + " » :\n"
              "Un tube nommé (FIFO) porte déjà ce nom.");
    EXPECT_EQ(MessageEchecEcriture(Chemin("Partie.CLP"), EINVAL),
              "Le fichier « Partie.CLP » n'a pas pu être enregistré dans le dossier « " + dossier_ + " » :\n"
              "Erreur du système n° " + std::to_string(EINVAL) + ".");
    EXPECT_EQ(MessageEchecCreationDossier("/media/clef/Vesperon7.lxd8", EROFS),
              "Le dossier « /media/clef/Vesperon7.lxd8 » n'a pas pu être créé :\nLe dossier est en lecture seule.");
}

// Sets an environment variable for one test and puts back the former value.
class Environnement {
public:
    Environnement(const char* nom, const char* valeur) : nom_(nom) {
        if (const char* v = std::getenv(nom)) ancienne_ = v;
        if (valeur) ::setenv(nom, valeur, 1);
        else ::unsetenv(nom);
    }
    ~Environnement() {
        if (ancienne_) ::setenv(nom_, ancienne_->c_str(), 1);
        else ::unsetenv(nom_);
    }

private:
    const char* nom_;
    std::optional<std::string> ancienne_;
};

TEST_F(Fichiers, DossierDeConfiguration) {
    {
        Environnement xdg("XDG_CONFIG_HOME", "/chemin/config");
        EXPECT_EQ(DossierConfiguration(), "/chemin/config");
    }
    Environnement maison("HOME", dossier_.c_str());
    Environnement relatif("XDG_CONFIG_HOME", "relatif");  // not absolute: ignored
    EXPECT_EQ(DossierConfiguration(), dossier_ + "/.config");
}

TEST_F(Fichiers, DossierDExecutionPrive) {
    Environnement xdg("XDG_RUNTIME_DIR", dossier_.c_str());
    const auto rep = DossierExecution();
    ASSERT_TRUE(rep);
    EXPECT_EQ(*rep, Chemin("kalimbor7"));
    struct stat st;
    ASSERT_EQ(::stat(rep->c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    ::chmod(rep->c_str(), 0755);  // a looser mode of our own folder is tightened
    ASSERT_TRUE(DossierExecution());
    ASSERT_EQ(::stat(rep->c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A link in its place is refused (the folder could lie anywhere): the fallback serves.
    fs::remove(*rep);
    fs::create_directory(Chemin("ailleurs"));
    fs::create_directory_symlink(Chemin("ailleurs"), *rep);
    const std::string repli = "/tmp/kalimbor7-" + std::to_string(::geteuid());
    EXPECT_EQ(DossierExecution(), repli);
    Environnement sansXdg("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(DossierExecution(), repli);
}

}  // namespace
