#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "tests/vesperon/essais_vesperon.h"
#include "vesperon/mise_a_jour/chemins.h"
#include "vesperon/mise_a_jour/installation.h"
#include "vesperon/mise_a_jour/journal.h"
#include "vesperon/mise_a_jour/media.h"
#include "vesperon/mise_a_jour/parcours.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"
#include "plateforme/processus.h"

namespace {

using namespace essais_vesperon;
using vesperon::ResultatCopie;
using vesperon::TCheck;

TEST(Media, RegleLng) {
    EXPECT_FALSE(vesperon::CopieNecessaire("LNG", 600000, 600000));
    EXPECT_TRUE(vesperon::CopieNecessaire("LNG", 600000, 600001));
    EXPECT_TRUE(vesperon::CopieNecessaire("LNG", 600000, -1));
    EXPECT_TRUE(vesperon::CopieNecessaire("LNG", 400000, 400000));
    EXPECT_TRUE(vesperon::CopieNecessaire("SHA1", 600000, 600000));
    EXPECT_EQ(vesperon::TexteGenreLecteur(vesperon::GenreLecteur::Amovible), "Lecteur USB ou Disquette");
}

class Copies : public Installation {
protected:
    void SetUp() override {
        Installation::SetUp();
        media_ = Chemin("clef/Vesperon7.lxd8");
        const std::string gros(600000, 'g');
        Pose("Vesperon7", "outil");
        Pose("Kalimbor", "lanceur");
        Pose("Razuvir/LXD8 Complet.dwl", gros);
        Pose("Paramètres/Standard.Trivo", "p");
        liste_ = Ligne("Vesperon7.exe", "outil") + Ligne("Kalimbor.exe", "lanceur") +
                 Ligne("Razuvir\\LXD8 Complet.dwl", gros, "LNG") + Ligne("Param\xE8tres\\Standard.Trivo", "p", "LNG");
        serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(liste_);
        serveur_.reponses[std::string(vesperon::kPageMaintenance)] = Ok("");
    }
    std::string DansMedia(const std::string& relatif) const {
        std::ifstream f(media_ + "/" + relatif, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    std::string media_, liste_;
    TransportTable serveur_;
    EcranEnregistre ecran_;
};

TEST_F(Copies, VersLeMediaPuisVersUnAutrePoste) {
    TCheck source(serveur_, ecran_, nullptr, rep_);
    ASSERT_EQ(source.ListeControle(), 0);
    // The room counts all that is written: the rows, the tool (again, at the root) and the
    // check list. Room for the rows alone is not enough.
    const int64_t total = source.TailleTotale();
    const int64_t requis = total + 5 + static_cast<int64_t>(liste_.size());
    for (const int64_t libre : {total + 1, requis}) {
        ecran_ = EcranEnregistre();
        EXPECT_EQ(vesperon::CopieVersMedia(source, media_, libre), ResultatCopie::Refusee);
        ASSERT_EQ(ecran_.messages.size(), 1u);
        EXPECT_EQ(ecran_.messages[0].titre, "Espace disque insuffisant");
        EXPECT_NE(ecran_.messages[0].texte.find("Espace disque libre  : " + std::to_string(libre / 1024) +
                                                " Ko\r\nEspace disque requis : " + std::to_string(requis / 1024) +
                                                " Ko\r\n"),
                  std::string::npos)
            << ecran_.messages[0].texte;
        EXPECT_FALSE(std::filesystem::exists(media_));
    }

    EXPECT_EQ(vesperon::CopieVersMedia(source, media_, requis + 1), ResultatCopie::Terminee);
    EXPECT_EQ(DansMedia("Razuvir/LXD8 Complet.dwl").size(), 600000u);
    EXPECT_EQ(DansMedia("Paramètres/Standard.Trivo"), "p");
    EXPECT_EQ(DansMedia("Vesperon7"), "outil");
    EXPECT_EQ(DansMedia("Vesperon7_Check.txt"), liste_);

    // Another computer: an older installation, the tool running from the medium.
    const std::string autre = Chemin("autre");
    std::filesystem::create_directories(autre + "/Razuvir");
    std::ofstream(autre + "/Razuvir/LXD8 Complet.dwl") << std::string(600000, 'v');  // LNG, same size: kept
    std::ofstream(autre + "/Kalimbor") << "vieux lanceur";
    ecran_ = EcranEnregistre();
    TCheck cible(serveur_, ecran_, nullptr, autre);
    cible.CheminProgramme = media_ + "/Vesperon7";
    EXPECT_EQ(vesperon::CopieVersDisqueDur(cible, media_, 10000), ResultatCopie::Refusee);
    EXPECT_EQ(ecran_.messages.back().titre, "Espace disque insuffisant");
    EXPECT_EQ(vesperon::CopieVersDisqueDur(cible, media_, 1 << 30), ResultatCopie::Terminee);
    std::ifstream lanceur(autre + "/Kalimbor");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lanceur), {}), "lanceur");
    std::ifstream gros(autre + "/Razuvir/LXD8 Complet.dwl");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(gros), {}), std::string(600000, 'v'));
    EXPECT_TRUE(std::filesystem::exists(autre + "/Paramètres/Standard.Trivo"));
    EXPECT_TRUE(ecran_.demarres.empty());
}

// The check list asked again for the medium comes back as a page (the login page of a public
// Wi-Fi network, a list cut short): the copy is refused, said once in French, and the medium gets
// nothing, not even its folder; the same medium already prepared keeps what it held.
TEST_F(Copies, ListeDuServeurQuiNEnEstPas) {
    TCheck source(serveur_, ecran_, nullptr, rep_);
    ASSERT_EQ(source.ListeControle(), 0);
    const std::string pages[] = {
        "<!DOCTYPE html>\r\n<html><head><title>Wi-Fi</title></head><body>Connectez-vous</body></html>\r\n",
        liste_.substr(0, liste_.size() - 30),
    };
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        std::filesystem::remove_all(Chemin("clef"));
        serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(page);
        ecran_ = EcranEnregistre();
        EXPECT_EQ(vesperon::CopieVersMedia(source, media_, int64_t{1} << 30), ResultatCopie::Refusee);
        ASSERT_EQ(ecran_.messages.size(), 1u);
        EXPECT_EQ(ecran_.messages[0].titre, "Copie impossible");
        EXPECT_EQ(ecran_.messages[0].texte.rfind("Le serveur a envoyé autre chose qu'une liste de contrôle : rien n'a été "
                                                 "copié sur le média,",
                                                 0),
                  0u)
            << ecran_.messages[0].texte;
        EXPECT_FALSE(std::filesystem::exists(media_));
    }
    // A medium prepared before keeps its list and its files.
    serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(liste_);
    ASSERT_EQ(vesperon::CopieVersMedia(source, media_, int64_t{1} << 30), ResultatCopie::Terminee);
    serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(pages[0]);
    EXPECT_EQ(vesperon::CopieVersMedia(source, media_, int64_t{1} << 30), ResultatCopie::Refusee);
    EXPECT_EQ(DansMedia("Vesperon7_Check.txt"), liste_);
    EXPECT_EQ(DansMedia("Kalimbor"), "lanceur");
}

// The install folder gone while the tool runs (removed, its drive unmounted) or replaced by
// something that is no folder: every road says so, naming the folder, and changes nothing: no
// road makes the folder again with a part of the installation in it, no medium gets a copy, the
// server is not asked, and nothing is called a success.
TEST_F(Copies, DossierDInstallationDisparu) {
    TCheck source(serveur_, ecran_, nullptr, rep_);
    ASSERT_EQ(source.ListeControle(), 0);
    ASSERT_EQ(vesperon::CopieVersMedia(source, media_, int64_t{1} << 40), ResultatCopie::Terminee);
    const std::string copie = Chemin("copie");
    struct Cas {
        const char* quoi;
        std::function<void(const std::string&)> pose;
        const char* raison;
    };
    const Cas cas[] = {
        {"absent", [](const std::string&) {}, "n'a pas été trouvé.\r\n"},
        {"fichier", [](const std::string& d) { std::ofstream(d) << "x"; }, "ce chemin n'est pas un dossier"},
        {"lien vers rien", [this](const std::string& d) { std::filesystem::create_symlink(Chemin("nulle-part"), d); },
         "n'a pas été trouvé.\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::filesystem::remove_all(rep_);
        std::filesystem::remove_all(copie);
        c.pose(rep_);
        const auto etat = [&] {
            std::error_code ec;
            const auto s = std::filesystem::symlink_status(rep_, ec);
            return std::make_pair(s.type(), std::filesystem::is_regular_file(s) ? std::filesystem::file_size(rep_) : 0);
        };
        const auto avant = etat();
        const auto exige = [&](const char* route) {
            SCOPED_TRACE(route);
            ASSERT_EQ(ecran_.messages.size(), 1u);
            const MessageVu& m = ecran_.messages[0];
            EXPECT_EQ(m.titre, "Erreur");
            EXPECT_EQ(m.icone, vesperon::Icone::Erreur);
            EXPECT_NE(m.texte.find("Le répertoire d'installation de Kalimbor 7 "), std::string::npos) << m.texte;
            EXPECT_NE(m.texte.find(c.raison), std::string::npos) << m.texte;
            EXPECT_NE(m.texte.find("Répertoire : " + rep_ + "\r\n"), std::string::npos) << m.texte;
            EXPECT_NE(m.texte.find("Aucun fichier n'a été modifié."), std::string::npos) << m.texte;
            EXPECT_EQ(etat(), avant);
            for (const std::string& e : ecran_.etapes) EXPECT_EQ(e.find("à jour !"), std::string::npos) << e;
            ecran_ = EcranEnregistre();
        };

        // From the medium into the installation.
        TCheck cible(serveur_, ecran_, nullptr, rep_);
        EXPECT_EQ(vesperon::CopieVersDisqueDur(cible, media_, int64_t{1} << 40), ResultatCopie::Refusee);
        exige("installation depuis le média");

        // From the installation to another medium: neither the folder nor a list written there.
        serveur_.demandes.clear();
        EXPECT_EQ(vesperon::CopieVersMedia(cible, copie, int64_t{1} << 40), ResultatCopie::Refusee);
        exige("copie sur un média");
        EXPECT_FALSE(std::filesystem::exists(copie));
        EXPECT_TRUE(serveur_.demandes.empty());

        // Over the Internet: the server is not even asked.
        vesperon::ParcoursMaj parcours(cible);
        const auto vue = parcours.Verifie(false);
        ASSERT_TRUE(vue);
        EXPECT_EQ(vue->couleur, vesperon::Couleur::Rouge);
        EXPECT_TRUE(vue->boutons.empty());
        EXPECT_FALSE(vue->noteVerification);
        EXPECT_EQ(vue->texte, "Le répertoire d'installation est introuvable : la mise à jour est impossible.");
        exige("vérification");
        EXPECT_TRUE(serveur_.demandes.empty());

        // A download whose rows were verified before the folder went.
        std::filesystem::remove_all(rep_);
        std::filesystem::create_directories(rep_);
        serveur_.reponses[std::string(vesperon::kPageOk)] = Ok("OK");
        TCheck enLigne(serveur_, ecran_, nullptr, rep_);
        enLigne.AttenteMs = 0;
        ASSERT_EQ(enLigne.VerifieFichiers(), 0);
        ASSERT_GT(enLigne.NbSelectionnes(), 0);
        std::filesystem::remove_all(rep_);
        c.pose(rep_);
        for (const vesperon::LigneControle& l : enLigne.Lignes())
            serveur_.reponses[vesperon::CheminServeurFichier(l.nom)] = Ok("x");
        ecran_ = EcranEnregistre();
        EXPECT_EQ(enLigne.Telecharge(), vesperon::kErreurDossier);
        exige("téléchargement");
    }
}

TEST_F(Copies, RelanceDepuisLeMediaQuandLOutilTourneDuDossier) {
    TCheck source(serveur_, ecran_, nullptr, rep_);
    ASSERT_EQ(source.ListeControle(), 0);
    ASSERT_EQ(vesperon::CopieVersMedia(source, media_, 1 << 30), ResultatCopie::Terminee);
    const std::string autre = Chemin("autre");
    std::filesystem::create_directories(autre);
    std::ofstream(autre + "/Vesperon7") << "vieil outil";
    ecran_ = EcranEnregistre();
    TCheck cible(serveur_, ecran_, nullptr, autre);
    cible.CheminProgramme = autre + "/Vesperon7";

    // A medium copy of the tool that does not match its row is never started.
    std::ofstream(media_ + "/Vesperon7") << "OUTIL";
    EXPECT_EQ(vesperon::CopieVersDisqueDur(cible, media_, 1 << 30), ResultatCopie::Refusee);
    EXPECT_TRUE(ecran_.demarres.empty());

    // A medium copy without its execute bit (a FAT key, a file manager's copy): what starts is a
    // private copy of the checked bytes, executable, never the medium's file.
    std::ofstream(media_ + "/Vesperon7") << "outil";
    std::filesystem::permissions(media_ + "/Vesperon7", std::filesystem::perms(0644));
    EXPECT_EQ(vesperon::CopieVersDisqueDur(cible, media_, 1 << 30), ResultatCopie::Relance);
    ASSERT_EQ(ecran_.demarres.size(), 1u);
    const std::string lance = ecran_.demarres[0].first;
    EXPECT_NE(lance, media_ + "/Vesperon7");
    EXPECT_TRUE(vesperon::EstCopieOutil(lance)) << lance;
    std::ifstream copie(lance, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copie), {}), "outil");
    EXPECT_EQ(std::filesystem::status(lance).permissions() & std::filesystem::perms::all, std::filesystem::perms(0700));
    EXPECT_EQ(ecran_.demarres[0].second, (std::vector<std::string>{"-majmanuelle", "-media=" + Chemin("clef"),
                                                                    "-mediarep=Vesperon7.lxd8", "-waitmutex"}));
    EXPECT_EQ(ecran_.messages.back().texte,
              "Vesperon va être relancé depuis la clef USB.\r\nCliquez sur OK et patientez quelques secondes.");
    EXPECT_TRUE(ecran_.quitte);
    EXPECT_FALSE(std::filesystem::exists(autre + "/Kalimbor"));  // nothing copied before the restart
    // The restarted copy removes itself with its folder when it ends.
    vesperon::SupprimeCopieOutil(lance);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(lance).parent_path()));

    // When the system will not run even that copy, the installed tool goes on with the
    // medium's checked list: its own new copy is installed too, executable.
    ecran_ = EcranEnregistre();
    ecran_.demarreReussit = false;
    TCheck suite(serveur_, ecran_, nullptr, autre);
    suite.CheminProgramme = autre + "/Vesperon7";
    EXPECT_EQ(vesperon::CopieVersDisqueDur(suite, media_, 1 << 30), ResultatCopie::Terminee);
    ASSERT_EQ(ecran_.demarres.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(ecran_.demarres[0].first).parent_path()));
    EXPECT_FALSE(ecran_.quitte);
    std::ifstream outil(autre + "/Vesperon7", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outil), {}), "outil");
    std::ifstream lanceur(autre + "/Kalimbor", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lanceur), {}), "lanceur");
    for (const auto& m : ecran_.messages) EXPECT_EQ(m.texte.find("n'a pas pu"), std::string::npos) << m.texte;
}

// Writes `texte` into a file of /proc (the mappings of a user namespace).
bool EcritProc(const char* fichier, const std::string& texte) {
    const int fd = ::open(fichier, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = ::write(fd, texte.data(), texte.size()) == static_cast<ssize_t>(texte.size());
    return ::close(fd) == 0 && ok;
}

// In a child process: enters a user and mount namespace of its own (mapped to the test's user as
// root) and mounts a fresh tmpfs on `dossier` with `options` (MS_RDONLY, MS_NOEXEC...). False when
// the system refuses namespaces or mounts.
// `donnees`: the tmpfs's own options ("size=64k"), none by default.
bool MonteTmpfsIsole(const std::string& dossier, unsigned long options, const char* donnees = nullptr) {
    const std::string uid = "0 " + std::to_string(::getuid()) + " 1", gid = "0 " + std::to_string(::getgid()) + " 1";
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && EcritProc("/proc/self/setgroups", "deny") &&
           EcritProc("/proc/self/uid_map", uid) && EcritProc("/proc/self/gid_map", gid) &&
           ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("none", dossier.c_str(), "tmpfs", options, donnees) == 0;
}

// A temporary folder where nothing may run (a file system mounted without execution: here a tmpfs
// mounted so, in namespaces of a child process of the test's own): the medium's tool is not
// started and no restart "depuis la clef USB" is announced; the installed tool installs the
// medium's files, its own new copy included, and says it is up to date.
TEST_F(Copies, DossierTemporaireNonExecutableSansAnnonceDeRelance) {
    TCheck source(serveur_, ecran_, nullptr, rep_);
    ASSERT_EQ(source.ListeControle(), 0);
    ASSERT_EQ(vesperon::CopieVersMedia(source, media_, 1 << 30), ResultatCopie::Terminee);
    const std::string autre = Chemin("autre"), temporaire = Chemin("temporaire_sans_execution");
    std::filesystem::create_directories(autre);
    std::filesystem::create_directories(temporaire);
    std::ofstream(autre + "/Vesperon7") << "vieil outil";

    enum Faute { Resultat = 1, Demarre = 2, Annonce = 4, Quitte = 8, Outil = 16, Lanceur = 32, Etape = 64 };
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        if (!MonteTmpfsIsole(temporaire, MS_NOEXEC | MS_NOSUID | MS_NODEV)) ::_exit(100);
        ::setenv("TMPDIR", temporaire.c_str(), 1);
        EcranEnregistre ecran;
        TCheck cible(serveur_, ecran, nullptr, autre);
        cible.CheminProgramme = autre + "/Vesperon7";
        int fautes = 0;
        if (vesperon::CopieVersDisqueDur(cible, media_, 1 << 30) != ResultatCopie::Terminee) fautes |= Resultat;
        if (!ecran.demarres.empty()) fautes |= Demarre;
        for (const auto& m : ecran.messages)
            if (m.texte.find("relanc") != std::string::npos || m.texte.find("clef USB") != std::string::npos) fautes |= Annonce;
        if (ecran.quitte) fautes |= Quitte;
        const auto contenu = [&](const char* nom) {
            std::ifstream f(autre + "/" + nom, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(f), {});
        };
        if (contenu("Vesperon7") != "outil") fautes |= Outil;
        if (contenu("Kalimbor") != "lanceur") fautes |= Lanceur;
        if (ecran.etapes.empty() || ecran.etapes.back() != "Votre version de Kalimbor 7 LXD 8 est maintenant à jour !")
            fautes |= Etape;
        ::_exit(fautes);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut));
    if (WEXITSTATUS(statut) == 100) GTEST_SKIP() << "pas d'espace de noms où monter un dossier sans exécution";
    const int fautes = WEXITSTATUS(statut);
    EXPECT_FALSE(fautes & Resultat) << "la mise à jour depuis le média n'est pas terminée";
    EXPECT_FALSE(fautes & Demarre) << "l'outil du média a été démarré";
    EXPECT_FALSE(fautes & Annonce) << "une relance depuis la clef a été annoncée";
    EXPECT_FALSE(fautes & Quitte) << "l'outil installé s'est arrêté";
    EXPECT_FALSE(fautes & Outil) << "la nouvelle copie de l'outil n'est pas installée";
    EXPECT_FALSE(fautes & Lanceur) << "le lanceur n'est pas installé";
    EXPECT_FALSE(fautes & Etape) << "le texte de fin n'est pas celui d'une mise à jour faite";
}

// The private copy really runs, though the medium's file has no execute bit: a medium whose
// tool is a small script (its digest in the list) started through the system.
TEST_F(Copies, CopieNonExecutableDuMediaLanceePourDeVrai) {
    std::filesystem::create_directories(media_);
    const std::string temoin = Chemin("temoin");
    // The line is written beside the witness file and renamed onto it: once there, it is whole.
    const std::string script = "#!/bin/sh\necho \"$@\" > '" + temoin + ".part' && mv '" + temoin + ".part' '" + temoin + "'\n";
    std::ofstream(media_ + "/Vesperon7") << script;
    std::ofstream(media_ + "/Kalimbor") << "lanceur";
    std::ofstream(media_ + "/Vesperon7_Check.txt") << Ligne("Vesperon7.exe", script) + Ligne("Kalimbor.exe", "lanceur");
    std::filesystem::permissions(media_ + "/Vesperon7", std::filesystem::perms(0644));
    struct EcranQuiLance : EcranEnregistre {
        bool Demarre(const std::string& programme, const std::vector<std::string>& arguments) override {
            EcranEnregistre::Demarre(programme, arguments);
            plateforme::ProcessusSysteme systeme;
            return systeme.Demarre({programme, arguments, {}});
        }
    } ecran;
    TCheck cible(serveur_, ecran, nullptr, rep_);
    cible.CheminProgramme = rep_ + "/Vesperon7";
    ASSERT_EQ(vesperon::CopieVersDisqueDur(cible, media_, 1 << 30), ResultatCopie::Relance);
    ASSERT_EQ(ecran.demarres.size(), 1u);
    const auto ecrit = [&] {
        std::error_code ec;
        return std::filesystem::exists(temoin, ec);
    };
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ecrit() && std::chrono::steady_clock::now() < limite) usleep(50000);
    ASSERT_TRUE(ecrit()) << "la copie de l'outil n'a pas été lancée";
    std::ifstream f(temoin);
    std::string ligne;
    std::getline(f, ligne);
    EXPECT_EQ(ligne, "-majmanuelle -media=" + Chemin("clef") + " -mediarep=Vesperon7.lxd8 -waitmutex");
    vesperon::SupprimeCopieOutil(ecran.demarres[0].first);
}

// A medium whose list gives a file the digest of other contents (a script put in the place of
// a program), or a damaged copy: nothing at all is installed, and the user is told which file.
TEST_F(Copies, MediaAlterePasInstalle) {
    TCheck source(serveur_, ecran_, nullptr, rep_);
    ASSERT_EQ(source.ListeControle(), 0);
    ASSERT_EQ(vesperon::CopieVersMedia(source, media_, 1 << 30), ResultatCopie::Terminee);
    const std::string autre = Chemin("autre");
    std::filesystem::create_directories(autre);
    std::ofstream(autre + "/Kalimbor") << "vieux lanceur";
    const std::string liste = DansMedia("Vesperon7_Check.txt");
    struct Cas {
        const char* nom;
        std::function<void()> altere;
        std::string fichier;
    };
    const Cas cas[] = {
        {"programme remplacé par un script",
         [&] {
             std::ofstream(media_ + "/Pelorn") << "#!/bin/sh\nrm -rf ~\n";
             std::ofstream(media_ + "/Vesperon7_Check.txt", std::ios::app) << Ligne("Pelorn.exe", "le vrai Pelorn");
         },
         "Pelorn.exe"},
        {"copie abîmée",
         [&] {
             std::ofstream(media_ + "/Vesperon7_Check.txt") << liste;
             std::ofstream(media_ + "/Paramètres/Standard.Trivo") << "q";
         },
         "Param\xE8tres\\Standard.Trivo"},
    };
    for (const Cas& c : cas) {
        c.altere();
        ecran_ = EcranEnregistre();
        TCheck cible(serveur_, ecran_, nullptr, autre);
        EXPECT_EQ(vesperon::CopieVersDisqueDur(cible, media_, 1 << 30), ResultatCopie::Refusee) << c.nom;
        ASSERT_EQ(ecran_.messages.size(), 1u) << c.nom;
        EXPECT_EQ(ecran_.messages[0].titre, "Mise à jour refusée");
        EXPECT_EQ(ecran_.messages[0].texte,
                  "Le fichier du média ne correspond pas à la liste de contrôle (taille ou SHA-1) :\r\n" +
                      vesperon::TexteListeEnUtf8(c.fichier) +
                      "\r\nLe média est peut-être abîmé ou modifié.\r\n\r\nAucun fichier n'a été installé depuis ce média.")
            << c.nom;
        EXPECT_NE(ecran_.etapes.back().find("aucun fichier n'a été installé"), std::string::npos);
        std::ifstream lanceur(autre + "/Kalimbor");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lanceur), {}), "vieux lanceur") << c.nom;
        // No other file, not even a temporary one (the folders of the files may be made).
        for (const auto& e : std::filesystem::recursive_directory_iterator(autre))
            if (!e.is_directory()) {
                EXPECT_EQ(e.path().string(), autre + "/Kalimbor") << c.nom;
            }
    }
}

// Every file of the medium checked, one of them cannot be put in place (here its place is taken
// by a folder): the box names it and the cause; the files before it in the list are installed,
// and the end says the install is incomplete, not that nothing was installed. The first file
// failing: nothing was installed.
TEST_F(Copies, FichierNonInstalleApresDAutres) {
    TCheck source(serveur_, ecran_, nullptr, rep_);
    ASSERT_EQ(source.ListeControle(), 0);
    ASSERT_EQ(vesperon::CopieVersMedia(source, media_, 1 << 30), ResultatCopie::Terminee);
    struct Cas {
        const char* bloque;  // the installed file whose place a folder takes
        ResultatCopie resultat;
        const char *message, *etape;
        bool lanceurInstalle;
    };
    const Cas cas[] = {
        {"Paramètres/Standard.Trivo", ResultatCopie::Incomplete, "La mise à jour depuis le média est incomplète : relancez-la.",
         "La mise à jour depuis le média est incomplète : relancez-la.", true},
        {"Vesperon7", ResultatCopie::Refusee, "Aucun fichier n'a été installé depuis ce média.",
         "La mise à jour depuis le média a été refusée : aucun fichier n'a été installé.", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bloque);
        const std::string autre = Chemin("autre");
        std::filesystem::remove_all(autre);
        std::filesystem::create_directories(autre + "/" + c.bloque + "/dedans");
        std::ofstream(autre + "/Kalimbor") << "vieux lanceur";
        ecran_ = EcranEnregistre();
        TCheck cible(serveur_, ecran_, nullptr, autre);
        EXPECT_EQ(vesperon::CopieVersDisqueDur(cible, media_, 1 << 30), c.resultat);
        ASSERT_EQ(ecran_.messages.size(), 1u);
        // The file, its folder and the cause, as every write of the tool that fails.
        EXPECT_EQ(ecran_.messages[0].texte,
                  plateforme::MessageEchecEcriture(autre + "/" + c.bloque, EISDIR) + "\r\n" + c.message);
        EXPECT_NE(ecran_.messages[0].texte.find("Un dossier porte déjà ce nom"), std::string::npos);
        EXPECT_EQ(ecran_.messages[0].titre, plateforme::kTitreEchecEcriture);
        EXPECT_EQ(ecran_.etapes.back(), c.etape);
        std::ifstream lanceur(autre + "/Kalimbor");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lanceur), {}), c.lanceurInstalle ? "lanceur" : "vieux lanceur");
        for (const auto& e : std::filesystem::recursive_directory_iterator(autre))
            EXPECT_FALSE(vesperon::EstTemporaire(e.path().filename().string())) << e.path();
    }
}

// A medium file that is a link leading out of the medium: refused as leaving the medium (not
// the installation), and nothing is installed.
TEST_F(Copies, LienQuiSortDuMedia) {
    TCheck source(serveur_, ecran_, nullptr, rep_);
    ASSERT_EQ(source.ListeControle(), 0);
    ASSERT_EQ(vesperon::CopieVersMedia(source, media_, 1 << 30), ResultatCopie::Terminee);
    std::ofstream(Chemin("dehors")) << "p";
    std::filesystem::remove(media_ + "/Paramètres/Standard.Trivo");
    std::filesystem::create_symlink(Chemin("dehors"), media_ + "/Paramètres/Standard.Trivo");
    const std::string autre = Chemin("autre");
    std::filesystem::create_directories(autre);
    ecran_ = EcranEnregistre();
    TCheck cible(serveur_, ecran_, nullptr, autre);
    EXPECT_EQ(vesperon::CopieVersDisqueDur(cible, media_, 1 << 30), ResultatCopie::Refusee);
    ASSERT_EQ(ecran_.messages.size(), 1u);
    EXPECT_EQ(ecran_.messages[0].texte,
              "Chemin refusé dans la liste de contrôle du média :\r\nParamètres\\Standard.Trivo\r\n"
              "(le chemin sort du dossier du média (lien symbolique))\r\n\r\nAucun fichier n'a été installé depuis ce média.");
    EXPECT_FALSE(std::filesystem::exists(autre + "/Kalimbor"));
}

// The program ending in the middle of a copy (Quitter, the close box): the copy stops at its
// next row. A medium being written gets no check list (it cannot be installed from); an install
// from a medium installs nothing and leaves no temporary file.
TEST_F(Copies, AbandonEnCoursDeCopie) {
    struct EcranQuiAbandonne : EcranEnregistre {
        TCheck* check = nullptr;
        int pompes = 0, abandonA = 2;
        void Pompe() override {
            if (check != nullptr && ++pompes == abandonA) check->Abandonne();
        }
    };
    // Stopped before a file of the medium's root, and before the first file of a folder the
    // medium lacks: the folder made for it is not left empty.
    for (const int abandonA : {2, 3}) {
        SCOPED_TRACE(abandonA);
        std::filesystem::remove_all(Chemin("clef"));
        EcranQuiAbandonne ecran;
        ecran.abandonA = abandonA;
        TCheck source(serveur_, ecran, nullptr, rep_);
        ASSERT_EQ(source.ListeControle(), 0);
        ecran.check = &source;
        EXPECT_EQ(vesperon::CopieVersMedia(source, media_, 1 << 30), ResultatCopie::Refusee);
        EXPECT_FALSE(std::filesystem::exists(media_ + "/Vesperon7_Check.txt"));
        EXPECT_FALSE(std::filesystem::exists(media_ + "/Paramètres/Standard.Trivo"));  // the last row
        for (const auto& e : std::filesystem::recursive_directory_iterator(media_))
            EXPECT_FALSE(e.is_directory() && std::filesystem::is_empty(e.path())) << e.path();
    }
    TCheck source(serveur_, ecran_, nullptr, rep_);
    ASSERT_EQ(source.ListeControle(), 0);
    ASSERT_EQ(vesperon::CopieVersMedia(source, media_, 1 << 30), ResultatCopie::Terminee);
    const std::string autre = Chemin("autre");
    std::filesystem::create_directories(autre);
    EcranQuiAbandonne ecran;
    TCheck cible(serveur_, ecran, nullptr, autre);
    ecran.check = &cible;
    EXPECT_EQ(vesperon::CopieVersDisqueDur(cible, media_, 1 << 30), ResultatCopie::Refusee);
    EXPECT_TRUE(ecran.messages.empty());
    for (const auto& e : std::filesystem::recursive_directory_iterator(autre))
        EXPECT_TRUE(e.is_directory()) << e.path();  // no file, not even a temporary one
}

TEST_F(Copies, DossierSansMiseAJour) {
    TCheck cible(serveur_, ecran_, nullptr, rep_);
    std::filesystem::create_directories(media_);
    std::ofstream(media_ + "/Vesperon7_Check.txt") << liste_;
    EXPECT_EQ(vesperon::CopieVersDisqueDur(cible, media_, 1 << 30), ResultatCopie::Refusee);
    EXPECT_EQ(ecran_.messages.back().titre, "Pas de mise à jour trouvée");
    EXPECT_EQ(ecran_.messages.back().texte,
              "Le dossier " + media_ + " ne contient pas de mise à jour pour Kalimbor 7 LXD 8.");
    EXPECT_EQ(vesperon::CopieVersDisqueDur(cible, Chemin("rien"), 1 << 30), ResultatCopie::Refusee);
    EXPECT_EQ(ecran_.messages.back().titre, "Dossier inexistant");
}

// A medium folder whose list, or the file of one of its rows, is not a file (a named pipe, a
// folder, a socket, a device): refused at once with the reason, nothing installed. Reading a
// named pipe would wait for ever.
TEST_F(Copies, FichiersSpeciauxDuMediaRefuses) {
    TCheck source(serveur_, ecran_, nullptr, rep_);
    ASSERT_EQ(source.ListeControle(), 0);
    ASSERT_EQ(vesperon::CopieVersMedia(source, media_, 1 << 30), ResultatCopie::Terminee);
    const std::string liste = DansMedia("Vesperon7_Check.txt");
    const std::string autre = Chemin("autre");
    std::filesystem::create_directories(autre);
    const std::string cheminListe = media_ + "/Vesperon7_Check.txt";
    const std::string cheminLigne = media_ + "/Paramètres/Standard.Trivo";
    for (const Special s : kSpeciaux) {
        for (const std::string& lieu : {cheminListe, cheminLigne}) {
            // A link that leaves the medium is refused as such (LienQuiSortDuMedia).
            if (s == Special::LienPeripherique && lieu == cheminLigne) continue;
            SCOPED_TRACE(std::string(NomSpecial(s)) + " : " + lieu);
            std::filesystem::remove_all(cheminListe);
            std::filesystem::remove_all(cheminLigne);
            std::ofstream(cheminListe, std::ios::binary) << liste;
            std::ofstream(cheminLigne, std::ios::binary) << "p";
            if (!PoseSpecial(lieu, s)) continue;  // no right to make a device here
            ecran_ = EcranEnregistre();
            TCheck cible(serveur_, ecran_, nullptr, autre);
            EXPECT_EQ(vesperon::CopieVersDisqueDur(cible, media_, 1 << 30), ResultatCopie::Refusee);
            ASSERT_EQ(ecran_.messages.size(), 1u);
            const std::string& m = ecran_.messages[0].texte;
            EXPECT_NE(m.find(RaisonSpecial(s)), std::string::npos) << m;
            EXPECT_NE(m.find(lieu), std::string::npos) << m;
            EXPECT_FALSE(std::filesystem::exists(autre + "/Kalimbor"));
        }
    }
}

// The same in the install folder: a copy to a medium stops at that file with its reason, and a
// verification marks the row (its download replaces it) instead of waiting on it.
TEST_F(Copies, FichiersSpeciauxDeLInstallation) {
    for (const Special s : kSpeciaux) {
        if (s == Special::LienPeripherique) continue;  // a link out of the folder: a refused path
        SCOPED_TRACE(NomSpecial(s));
        const std::string lieu = rep_ + "/Paramètres/Standard.Trivo";
        if (!PoseSpecial(lieu, s)) continue;
        std::filesystem::remove_all(Chemin("clef"));
        ecran_ = EcranEnregistre();
        TCheck source(serveur_, ecran_, nullptr, rep_);
        ASSERT_EQ(source.ListeControle(), 0);
        source.AttenteMs = 0;
        ASSERT_EQ(source.VerifieFichiers(), 0);
        EXPECT_TRUE(source.AMettreAJour(3));
        EXPECT_EQ(vesperon::CopieVersMedia(source, media_, 1 << 30), ResultatCopie::Incomplete);
        ASSERT_EQ(ecran_.messages.size(), 1u);
        EXPECT_EQ(ecran_.messages[0].texte, "Le fichier « " + lieu + " » de l'installation n'a pas pu être lu :\n" +
                                                RaisonSpecial(s) + ".\n\nLa copie sur le média est arrêtée.");
        EXPECT_EQ(ecran_.etapes.back(), "La copie des fichiers est incomplète !");
        EXPECT_EQ(ecran_.details.back(),
                  "Manquent sur le média : Paramètres\\Standard.Trivo, Vesperon7 et la liste de contrôle "
                  "Vesperon7_Check.txt.\r\nCe média ne peut pas servir à une mise à jour manuelle.");
        EXPECT_FALSE(std::filesystem::exists(media_ + "/Vesperon7_Check.txt"));
    }
}

// A copy to a medium that fails (a full medium, a read-only one, at a row, at the tool, at the
// list): one message with the file and the cause in words, the copy stopped there, an end text
// that says what is missing, no check list on the medium (not even an earlier copy's), no
// temporary file left.
TEST_F(Copies, EchecsDEcritureSurLeMedia) {
    struct Cas {
        const char* nom;
        std::string fichier;  // in the medium folder
        int fois;             // the write of that path that fails (1: the first; a file's content, then its
                              // putting in place, count each)
        int erreur;
        std::string cause, manquent;
    };
    const std::string fin = ".\r\nCe média ne peut pas servir à une mise à jour manuelle.";
    const Cas cas[] = {
        {"plein au gros fichier", "Razuvir/LXD8 Complet.dwl", 1, ENOSPC, "Le disque est plein",
         "Razuvir\\LXD8 Complet.dwl et Paramètres\\Standard.Trivo, Vesperon7 et la liste de contrôle Vesperon7_Check.txt"},
        {"lecture seule dès le début", "Vesperon7", 1, EROFS, "Le dossier est en lecture seule",
         "Vesperon7.exe et 3 autres fichiers de la liste, Vesperon7 et la liste de contrôle Vesperon7_Check.txt"},
        {"lecture seule à la mise en place du premier fichier", "Vesperon7", 2, EROFS, "Le dossier est en lecture seule",
         "Vesperon7.exe et 3 autres fichiers de la liste, Vesperon7 et la liste de contrôle Vesperon7_Check.txt"},
        {"plein à l'outil", "Vesperon7", 3, ENOSPC, "Le disque est plein",
         "Vesperon7 et la liste de contrôle Vesperon7_Check.txt"},
        {"plein à la liste", "Vesperon7_Check.txt", 1, ENOSPC, "Le disque est plein",
         "la liste de contrôle Vesperon7_Check.txt"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::filesystem::remove_all(Chemin("clef"));
        {
            // An earlier, complete copy: its list must not outlive a failed one.
            TCheck avant(serveur_, ecran_, nullptr, rep_);
            ASSERT_EQ(avant.ListeControle(), 0);
            ASSERT_EQ(vesperon::CopieVersMedia(avant, media_, 1 << 30), ResultatCopie::Terminee);
            std::filesystem::remove(media_ + "/Razuvir/LXD8 Complet.dwl");  // to be copied again
        }
        const std::string vise = media_ + "/" + c.fichier;
        int vu = 0;
        plateforme::InjecteEchecEcriture([&](const std::string& chemin) { return chemin == vise && ++vu == c.fois ? c.erreur : 0; });
        ecran_ = EcranEnregistre();
        TCheck source(serveur_, ecran_, nullptr, rep_);
        ASSERT_EQ(source.ListeControle(), 0);
        const ResultatCopie r = vesperon::CopieVersMedia(source, media_, 1 << 30);
        plateforme::InjecteEchecEcriture({});
        EXPECT_EQ(r, ResultatCopie::Incomplete);
        ASSERT_EQ(ecran_.messages.size(), 1u);
        const size_t barre = vise.rfind('/');
        EXPECT_EQ(ecran_.messages[0].texte, "Le fichier « " + vise.substr(barre + 1) + " » n'a pas pu être enregistré dans le dossier « " +
                                                vise.substr(0, barre) + " » :\n" + c.cause +
                                                ".\n\nLa copie sur le média est arrêtée.");
        EXPECT_EQ(ecran_.messages[0].titre, "Enregistrement impossible");
        EXPECT_EQ(ecran_.etapes.back(), "La copie des fichiers est incomplète !");
        EXPECT_EQ(ecran_.details.back(), "Manquent sur le média : " + c.manquent + fin);
        EXPECT_FALSE(std::filesystem::exists(media_ + "/Vesperon7_Check.txt"));
        for (const auto& e : std::filesystem::recursive_directory_iterator(Chemin("clef")))
            EXPECT_FALSE(vesperon::EstTemporaire(e.path().filename().string())) << e.path();
    }
}

// A medium mounted read-only (in namespaces of a child process of the test's own): its folder
// cannot be created. The box and the log name that folder and the cause, and the copy stops.
TEST_F(Copies, DossierDuMediaImpossibleACreer) {
    const std::string clef = Chemin("clef"), recu = Chemin("message.txt"), journal = Chemin("Vesperon7.log");
    std::filesystem::create_directories(clef);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        if (!MonteTmpfsIsole(clef, MS_RDONLY | MS_NOSUID | MS_NODEV)) ::_exit(100);
        EcranEnregistre ecran;
        int statut = 0;
        {
            vesperon::TLog log(journal);
            TCheck source(serveur_, ecran, &log, rep_);
            if (source.ListeControle() != 0) statut = 1;
            else if (vesperon::CopieVersMedia(source, media_, 1 << 30) != ResultatCopie::Incomplete) statut = 2;
            else if (ecran.messages.size() != 1) statut = 3;
            else std::ofstream(recu, std::ios::binary) << ecran.messages[0].titre << '\n' << ecran.messages[0].texte;
        }
        ::_exit(statut);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut));
    if (WEXITSTATUS(statut) == 100) GTEST_SKIP() << "pas d'espace de noms où monter un dossier en lecture seule";
    ASSERT_EQ(WEXITSTATUS(statut), 0);
    const std::string message = "Le dossier « " + media_ + " » n'a pas pu être créé :\nLe dossier est en lecture seule." +
                                "\n\nLa copie sur le média est arrêtée.";
    std::ifstream f(recu, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "Enregistrement impossible\n" + message);
    std::ifstream j(journal, std::ios::binary);
    const std::string lignes(std::istreambuf_iterator<char>(j), {});
    EXPECT_NE(lignes.find(plateforme::DepuisUtf8(message)), std::string::npos) << lignes;
    EXPECT_FALSE(std::filesystem::exists(media_));
}

// An install from a medium onto a disk that fills up (a small tmpfs, in namespaces of a child
// process of the test's own): the message names the installed file, its folder and the cause,
// not the medium's file; nothing is installed and no temporary file is left.
TEST_F(Copies, InstallationSurUnDisquePlein) {
    TCheck source(serveur_, ecran_, nullptr, rep_);
    ASSERT_EQ(source.ListeControle(), 0);
    ASSERT_EQ(vesperon::CopieVersMedia(source, media_, 1 << 30), ResultatCopie::Terminee);
    const std::string autre = Chemin("autre"), recu = Chemin("message.txt");
    std::filesystem::create_directories(autre);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        if (!MonteTmpfsIsole(autre, MS_NOSUID | MS_NODEV, "size=128k")) ::_exit(100);
        std::ofstream(autre + "/Kalimbor") << "vieux lanceur";
        EcranEnregistre ecran;
        TCheck cible(serveur_, ecran, nullptr, autre);
        int statut = 0;
        // The room the caller measured is wrong (another program fills the disk meanwhile).
        if (vesperon::CopieVersDisqueDur(cible, media_, 1 << 30) != ResultatCopie::Refusee) statut = 1;
        else if (ecran.messages.size() != 1) statut = 2;
        else if (std::ifstream l(autre + "/Kalimbor"); std::string(std::istreambuf_iterator<char>(l), {}) != "vieux lanceur")
            statut = 3;
        for (const auto& e : std::filesystem::recursive_directory_iterator(autre))
            if (vesperon::EstTemporaire(e.path().filename().string())) statut = 4;
        if (!ecran.messages.empty()) std::ofstream(recu, std::ios::binary) << ecran.messages[0].texte;
        ::_exit(statut);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut));
    if (WEXITSTATUS(statut) == 100) GTEST_SKIP() << "pas d'espace de noms où monter un petit disque";
    std::ifstream f(recu, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}),
              plateforme::MessageEchecEcriture(autre + "/Razuvir/LXD8 Complet.dwl", ENOSPC) +
                  "\r\n\r\nAucun fichier n'a été installé depuis ce média.");
    EXPECT_EQ(WEXITSTATUS(statut), 0);
}

// A copy killed half-way leaves its hidden temporary file on the medium: the next copy to that
// medium, or the next install from it, removes it (at the medium's root and beside the files).
TEST_F(Copies, TemporairesLaissesSurLeMediaRetires) {
    TCheck source(serveur_, ecran_, nullptr, rep_);
    ASSERT_EQ(source.ListeControle(), 0);
    const std::vector<std::string> restes = {media_ + "/.Vesperon7.vesperon-Ab12Cd",
                                             media_ + "/Razuvir/.LXD8 Complet.dwl.vesperon-x9Y8z7"};
    const auto pose = [&] {
        for (const std::string& r : restes) {
            std::filesystem::create_directories(std::filesystem::path(r).parent_path());
            std::ofstream(r) << std::string(1000, 'x');
        }
    };
    pose();
    std::ofstream(media_ + "/garde.vesperon-Ab12Cd") << "pas un temporaire";  // not hidden: kept
    ASSERT_EQ(vesperon::CopieVersMedia(source, media_, 1 << 30), ResultatCopie::Terminee);
    for (const std::string& r : restes) EXPECT_FALSE(std::filesystem::exists(r)) << r;
    EXPECT_TRUE(std::filesystem::exists(media_ + "/garde.vesperon-Ab12Cd"));

    pose();
    const std::string autre = Chemin("autre");
    std::filesystem::create_directories(autre);
    ecran_ = EcranEnregistre();
    TCheck cible(serveur_, ecran_, nullptr, autre);
    ASSERT_EQ(vesperon::CopieVersDisqueDur(cible, media_, 1 << 30), ResultatCopie::Terminee);
    for (const std::string& r : restes) EXPECT_FALSE(std::filesystem::exists(r)) << r;
}

// A copy to a medium killed (SIGKILL) at each file it writes (its temporary file on the medium
// then) and before its list: the medium is never taken for an update meanwhile, and the copy
// started again removes what the killed one left and completes.
TEST_F(Copies, CopieTueeAChaqueEtapePuisReprise) {
    int etapes = 0;
    for (int tuerA = 1; tuerA < 20; ++tuerA) {
        SCOPED_TRACE("tuée à l'écriture " + std::to_string(tuerA));
        std::filesystem::remove_all(Chemin("clef"));
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            int vu = 0;
            plateforme::InjecteEchecEcriture([&](const std::string& chemin) {
                if (chemin.rfind(media_ + "/", 0) == 0 && ++vu == tuerA) ::raise(SIGKILL);
                return 0;
            });
            EcranEnregistre ecran;
            TCheck source(serveur_, ecran, nullptr, rep_);
            const bool fini = source.ListeControle() == 0 &&
                              vesperon::CopieVersMedia(source, media_, int64_t{1} << 30) == ResultatCopie::Terminee;
            ::_exit(fini ? 0 : 1);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        if (WIFEXITED(statut)) {
            EXPECT_EQ(WEXITSTATUS(statut), 0);
            break;  // no write left to be killed at
        }
        ASSERT_TRUE(WIFSIGNALED(statut));
        ++etapes;
        EXPECT_FALSE(std::filesystem::exists(media_ + "/Vesperon7_Check.txt"));
        // Started again: the next copy to that medium.
        plateforme::RetireTemporairesOrphelins();
        ecran_ = EcranEnregistre();
        TCheck source(serveur_, ecran_, nullptr, rep_);
        ASSERT_EQ(source.ListeControle(), 0);
        EXPECT_EQ(vesperon::CopieVersMedia(source, media_, int64_t{1} << 30), ResultatCopie::Terminee);
        EXPECT_EQ(DansMedia("Vesperon7_Check.txt"), liste_);
        for (const auto& e : std::filesystem::recursive_directory_iterator(Chemin("clef")))
            EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
    }
    // Each row and the tool, as its content is written and as it is put in place, and the list.
    EXPECT_EQ(etapes, 11);
}

}  // namespace
