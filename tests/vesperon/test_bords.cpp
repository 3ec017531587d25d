// The update flows at their edges: a kill at each file they put in place, a disk that refuses a
// write, a server that sends what it should not. One publication, one old installation, and a
// table of flows run against them, each checked by the same invariants:
// - every program and data file of the installation holds its old or its new content, whole,
//   never a part of one, never missing;
// - the publication stamp of Kalimbor.ini is noted only once every file is new;
// - nothing is written outside the installation;
// - a failure is told to the user, in French, and the flow does not call itself a success;
// - started again, the flow completes the update.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "plateforme/fichiers.h"
#include "plateforme/ini.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/vesperon/essais_vesperon.h"
#include "vesperon/mise_a_jour/chemins.h"
#include "vesperon/mise_a_jour/demarrage.h"
#include "vesperon/mise_a_jour/installation.h"
#include "vesperon/mise_a_jour/journal.h"
#include "vesperon/mise_a_jour/media.h"
#include "vesperon/mise_a_jour/parcours.h"

namespace {

namespace fs = std::filesystem;
using namespace essais_vesperon;
using vesperon::TCheck;

enum class Flux { Complete, Selective, Remplacement, Media };
const char* NomFlux(Flux f) {
    switch (f) {
        case Flux::Complete: return "mise à jour complète";
        case Flux::Selective: return "mise à jour sélective";
        case Flux::Remplacement: return "remplacement de l'outil puis mise à jour";
        case Flux::Media: return "installation depuis un média";
    }
    return "";
}
constexpr Flux kFlux[] = {Flux::Complete, Flux::Selective, Flux::Remplacement, Flux::Media};

constexpr const char* kTamponAncien = "201506010000";
// The maintenance renames a file into a folder the old installation does not have.
constexpr const char* kRenomme = "Nouveau/neuf.txt";
constexpr const char* kTamponNouveau = "202612121830";

// A file of the installation: its content before and after the update (nullopt: absent).
struct Fichier {
    std::string chemin;  // installed name
    std::optional<std::string> avant, apres;
};

// How a flow ended.
struct Fin {
    bool termine = false;  // the flow said the update is done
    bool rouge = false;    // the flow's last line says a failure
    std::string texte;     // that line
};

class Bords : public Installation {
protected:
    void SetUp() override {
        Installation::SetUp();
        media_ = Chemin("clef/Vesperon7.lxd8");
        dehors_ = Chemin("dehors");
        fs::create_directories(dehors_);
        Ecrit("dehors/garde", "garde");
    }

    // The old installation and the publication. `outilNeuf`: the server publishes a new tool.
    void Prepare(bool outilNeuf) {
        fichiers_ = {
            {"Vesperon7", "outil 1", outilNeuf ? "outil 2" : "outil 1"},
            {"Kalimbor", "lanceur 1", "lanceur 2"},
            {"Razuvir/LXD8 Complet.dwl", "liste 1", "liste 2 plus longue"},
            {"Paramètres/Standard.Trivo", std::nullopt, "paramètres"},
            {"obsolete.txt", "à supprimer", std::nullopt},
            {"vieux.txt", "à renommer", std::nullopt},
            {kRenomme, std::nullopt, "à renommer"},
        };
        for (const Fichier& f : fichiers_)
            if (f.avant) Pose(f.chemin, *f.avant);
        Pose("Kalimbor.ini", std::string("[Vesperon]\r\nDerniereVerif=") + kTamponAncien + "\r\n");
        liste_ = Ligne("Vesperon7.exe", *fichiers_[0].apres) + Ligne("Kalimbor.exe", *fichiers_[1].apres) +
                 Ligne("Razuvir\\LXD8 Complet.dwl", *fichiers_[2].apres, "LNG") +
                 Ligne("Param\xE8tres\\Standard.Trivo", *fichiers_[3].apres) + Ligne("Nouveau\\neuf.txt", "à renommer");
        maintenance_ = "REN vieux.txt Nouveau\\neuf.txt\r\nDEL,obsolete.txt,\r\n";
        Sert();
        // The medium holds the same publication, at the installed names.
        fs::create_directories(media_);
        const auto surMedia = [&](const std::string& relatif, const std::string& contenu) {
            fs::create_directories(fs::path(media_ + "/" + relatif).parent_path());
            std::ofstream(media_ + "/" + relatif, std::ios::binary) << contenu;
        };
        for (const Fichier& f : fichiers_)
            if (f.apres) surMedia(f.chemin, *f.apres);
        surMedia("Vesperon7_Check.txt", liste_);
    }
    void Sert() {
        serveur_.reponses.clear();
        serveur_.reponses[std::string(vesperon::kPageOk)] = Ok("OK");
        serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(liste_);
        serveur_.reponses[std::string(vesperon::kPageMaintenance)] = Ok(maintenance_);
        serveur_.reponses[std::string(vesperon::kPageTampon)] = Ok(kTamponNouveau);
        serveur_.reponses[std::string(vesperon::kPageNouvelOutil)] = Ok(*fichiers_[0].apres);
        serveur_.reponses[vesperon::CheminServeurFichier("Kalimbor.exe")] = Ok(*fichiers_[1].apres);
        serveur_.reponses[vesperon::CheminServeurFichier("Razuvir\\LXD8 Complet.dwl")] = Ok(*fichiers_[2].apres);
        serveur_.reponses[vesperon::CheminServeurFichier("Param\xE8tres\\Standard.Trivo")] = Ok(*fichiers_[3].apres);
    }

    // One run of the flow, as the window runs it: its start (the temporary files a killed run
    // left are removed), then its steps; the tool's new copy, when one is started, takes its
    // place and runs the flow again.
    Fin Deroule(Flux flux, EcranEnregistre& ecran, vesperon::TLog* log = nullptr) {
        vesperon::NettoieTemporaires(rep_);
        bool relance = false;
        for (int tour = 0; tour < 3; ++tour) {
            TCheck check(serveur_, ecran, log, rep_);
            check.AttenteMs = 0;
            check.Relance = relance;
            if (flux == Flux::Media) {
                const vesperon::ResultatCopie r = vesperon::CopieVersDisqueDur(check, media_, int64_t{1} << 30);
                return {r == vesperon::ResultatCopie::Terminee, r != vesperon::ResultatCopie::Terminee, ""};
            }
            vesperon::ParcoursMaj parcours(check);
            const size_t demarres = ecran.demarres.size();
            const std::optional<vesperon::VuePage> v = parcours.Verifie(false);
            if (ecran.demarres.size() > demarres) {
                // The old tool ended; its new copy finishes the replacement at its start, or says
                // why it cannot and goes on as a restarted tool (as the program's start does).
                std::string echec;
                if (!vesperon::FinitRemplacement(ecran.demarres.back().first, rep_, &echec)) {
                    if (echec.empty()) return {false, true, "relance"};
                    ecran.Message(echec, "Erreur", vesperon::Icone::Avertissement);
                }
                relance = true;
                continue;
            }
            if (!v) return {false, true, "arrêt"};
            const bool aTelecharger =
                std::any_of(v->boutons.begin(), v->boutons.end(),
                            [](const vesperon::BoutonPage& b) { return b.action == vesperon::Action::MajComplete; });
            if (!aTelecharger) return {v->couleur != vesperon::Couleur::Rouge, v->couleur == vesperon::Couleur::Rouge, v->texte};
            if (flux == Flux::Selective) parcours.CocheTout(true);
            const vesperon::VuePage fin = parcours.Telecharge(flux == Flux::Selective);
            if (fin.noteVerification) check.NoteDerniereVerif();
            return {fin.noteVerification, fin.couleur == vesperon::Couleur::Rouge, fin.texte};
        }
        return {false, true, "boucle"};
    }

    std::optional<std::string> Lu(const std::string& relatif) const {
        if (!fs::exists(fs::symlink_status(rep_ + "/" + relatif))) return std::nullopt;
        return Contenu(relatif);
    }
    std::string Tampon() const {
        return plateforme::FichierIni(rep_ + "/Kalimbor.ini").LitChaine("Vesperon", "DerniereVerif", "");
    }
    // The old installation has no empty folder: one found after a failed run was made by a step
    // that did not take it back.
    std::vector<std::string> DossiersVides() const {
        std::vector<std::string> vides;
        for (const auto& e : fs::recursive_directory_iterator(rep_))
            if (e.is_directory() && fs::is_empty(e.path())) vides.push_back(e.path().string());
        return vides;
    }
    std::vector<std::string> Temporaires() const {
        std::vector<std::string> t;
        for (const auto& e : fs::recursive_directory_iterator(dossier_))
            if (e.path().filename().string().front() == '.') t.push_back(e.path().string());
        return t;
    }

    // Whatever happened: each file old or new, the renamed file in one place, the stamp only
    // once everything is new, nothing outside.
    void VerifieEntreDeux(Flux flux) const {
        bool toutNeuf = true;
        const bool renommage = flux != Flux::Media;
        for (const Fichier& f : fichiers_) {
            if (renommage && (f.chemin == "vieux.txt" || f.chemin == kRenomme)) continue;
            const auto lu = Lu(f.chemin);
            EXPECT_TRUE(lu == f.avant || lu == f.apres) << f.chemin << " : " << lu.value_or("(absent)");
            toutNeuf = toutNeuf && lu == f.apres;
        }
        if (renommage) {
            EXPECT_NE(Lu("vieux.txt").has_value(), Lu(kRenomme).has_value()) << "le fichier renommé est à une place";
            EXPECT_EQ(Lu("vieux.txt").value_or(Lu(kRenomme).value_or("")), "à renommer");
            toutNeuf = toutNeuf && Lu(kRenomme).has_value();
        }
        const auto copie = Lu("_Vesperon7");
        EXPECT_TRUE(!copie || *copie == *fichiers_[0].apres) << "copie de l'outil entamée";
        const std::string tampon = Tampon();
        EXPECT_TRUE(tampon == kTamponAncien || tampon == kTamponNouveau) << tampon;
        if (tampon == kTamponNouveau) {
            EXPECT_TRUE(toutNeuf) << "date notée avant la fin de la mise à jour";
        }
        if (flux == Flux::Media) {
            EXPECT_EQ(tampon, kTamponAncien);
        }
        EXPECT_EQ(Lit("dehors/garde"), "garde");
        EXPECT_EQ(std::distance(fs::directory_iterator(dehors_), fs::directory_iterator()), 1);
    }
    // Once the flow has run to its end.
    void VerifieComplete(Flux flux) const {
        for (const Fichier& f : fichiers_) EXPECT_EQ(Lu(f.chemin), f.apres) << f.chemin;
        EXPECT_FALSE(Lu("_Vesperon7"));
        // From a medium there is no maintenance and no stamp.
        if (flux != Flux::Media) {
            EXPECT_EQ(Tampon(), kTamponNouveau);
        }
        for (const std::string& t : Temporaires()) ADD_FAILURE() << "fichier temporaire laissé : " << t;
    }

    std::string media_, dehors_, liste_, maintenance_;
    std::vector<Fichier> fichiers_;
    TransportTable serveur_;
};

// A medium carries no maintenance list: the files to delete or rename stay, and the renamed
// file's new name comes from the medium as any listed file.
void SansMaintenance(std::vector<Fichier>& fichiers) {
    for (Fichier& f : fichiers)
        if (f.chemin == "obsolete.txt" || f.chemin == "vieux.txt") f.apres = f.avant;
}

// Each flow killed (SIGKILL) at each step of each file it puts in place (its temporary file
// created, its content written, the file replaced, a file renamed or deleted, the stamp of
// Kalimbor.ini) and at each line of its log; then started again, it completes the update.
TEST_F(Bords, TueAChaqueEcriturePuisRelance) {
    for (const Flux flux : kFlux) {
        SCOPED_TRACE(NomFlux(flux));
        int tues = 0;
        for (int tuerA = 1; tuerA < 200; ++tuerA) {
            SCOPED_TRACE("tué à l'étape " + std::to_string(tuerA));
            fs::remove_all(rep_);
            fs::remove_all(Chemin("clef"));
            fs::create_directories(rep_);
            Prepare(flux == Flux::Remplacement);
            const pid_t enfant = ::fork();
            ASSERT_GE(enfant, 0);
            if (enfant == 0) {
                int vu = 0;
                const auto compte = [&] {
                    if (++vu == tuerA) ::raise(SIGKILL);
                };
                const std::string journal = rep_ + "/Vesperon7.log";
                plateforme::FixeTemoinEcriture([&](const std::string& chemin, plateforme::EtapeEcriture) {
                    if (chemin.rfind(rep_ + "/", 0) == 0) compte();
                });
                plateforme::InjecteEchecEcriture([&](const std::string& chemin) {
                    if (chemin == journal) compte();
                    return 0;
                });
                vesperon::TLog log(journal);
                EcranEnregistre ecran;
                ::_exit(Deroule(flux, ecran, &log).termine ? 0 : 1);
            }
            int statut = 0;
            ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
            if (flux == Flux::Media) SansMaintenance(fichiers_);
            if (WIFEXITED(statut)) {
                EXPECT_EQ(WEXITSTATUS(statut), 0);
                VerifieComplete(flux);
                break;  // no step left to be killed at
            }
            ASSERT_TRUE(WIFSIGNALED(statut));
            ++tues;
            VerifieEntreDeux(flux);
            // Started again.
            plateforme::RetireTemporairesOrphelins();
            EcranEnregistre ecran;
            const Fin fin = Deroule(flux, ecran);
            EXPECT_TRUE(fin.termine) << fin.texte;
            VerifieComplete(flux);
        }
        // Every file's steps, the renaming, the deletion, the stamp and the log were reached.
        EXPECT_GE(tues, flux == Flux::Media ? 8 : 16);
    }
}

// A disk that refuses the n-th write of a flow, for every n (read-only: EROFS): the failure is
// told with its cause, the flow does not end as a success, the stamp is not noted, the files
// are old or new; once the disk works again, the flow completes.
TEST_F(Bords, EcritureRefuseeAChaqueEtape) {
    const std::string cause = plateforme::RaisonEchecEcriture(EROFS);
    for (const Flux flux : kFlux) {
        SCOPED_TRACE(NomFlux(flux));
        int refuses = 0;
        for (int refuserA = 1; refuserA < 100; ++refuserA) {
            SCOPED_TRACE("écriture refusée : " + std::to_string(refuserA));
            fs::remove_all(rep_);
            fs::remove_all(Chemin("clef"));
            fs::create_directories(rep_);
            Prepare(flux == Flux::Remplacement);
            EcranEnregistre ecran;
            int vu = 0;
            std::string refuse;
            Fin fin;
            {
                essais::EchecEcriture disque(0);
                plateforme::InjecteEchecEcriture([&](const std::string& chemin) {
                    if (chemin.rfind(rep_ + "/", 0) != 0 || ++vu != refuserA) return 0;
                    refuse = chemin;
                    return EROFS;
                });
                fin = Deroule(flux, ecran);
            }
            if (flux == Flux::Media) SansMaintenance(fichiers_);
            if (vu < refuserA) {
                EXPECT_TRUE(fin.termine) << fin.texte;
                VerifieComplete(flux);
                break;
            }
            ++refuses;
            SCOPED_TRACE(refuse);
            VerifieEntreDeux(flux);
            for (const std::string& d : DossiersVides()) ADD_FAILURE() << "dossier vide laissé : " << d;
            // The stamp is written once the page says the update is done: its failure is told
            // after that line, and the launcher will offer the update again.
            if (refuse != rep_ + "/Kalimbor.ini") {
                EXPECT_FALSE(fin.termine) << fin.texte;
            }
            EXPECT_EQ(Tampon(), kTamponAncien);
            bool dite = false;
            for (const auto& m : ecran.messages) dite = dite || m.texte.find(cause) != std::string::npos;
            EXPECT_TRUE(dite) << "l'échec n'est pas dit";
            EcranEnregistre apres;
            const Fin reprise = Deroule(flux, apres);
            EXPECT_TRUE(reprise.termine) << reprise.texte;
            VerifieComplete(flux);
        }
        EXPECT_GE(refuses, flux == Flux::Media ? 1 : 3);
    }
}

// Maintenance lines that cannot be done: a file that cannot be deleted or renamed (a read-only
// disk, a refused access), a renaming whose new folder cannot be made (a file in its place or in
// the place of a folder above it). Each is told with its line and its cause, the page says the
// update is incomplete, the stamp is not noted, and the files stay where they are. (A renaming
// into a folder the installation lacks makes it: the flows of the table above do one.)
TEST_F(Bords, MaintenanceImpossibleDite) {
    struct Cas {
        const char* nom;
        std::string maintenance;
        int erreur;           // injected on the path written (0: none)
        const char* motif;    // the injected path contains this
        std::string attendu;  // the line of the message
        const char* occupe = nullptr;  // a file posed there first
        const char* dejaLa = nullptr;  // an empty folder made first: it stays
    };
    const std::string pasDeDossier = " n'a pas pu être créé : Un fichier est à la place d'un de ses dossiers)";
    const Cas cas[] = {
        {"suppression sur un disque en lecture seule", "DEL,obsolete.txt,\r\n", EROFS, "obsolete.txt",
         "DEL obsolete.txt (" + plateforme::RaisonEchecEcriture(EROFS) + ")"},
        {"renommage refusé", "REN vieux.txt neuf.txt\r\n", EACCES, "neuf.txt",
         "REN vieux.txt neuf.txt (" + plateforme::RaisonEchecEcriture(EACCES) + ")"},
        {"renommage refusé dans des dossiers à créer", "REN vieux.txt Nouveau\\Sous\\neuf.txt\r\n", EACCES, "neuf.txt",
         "REN vieux.txt Nouveau\\Sous\\neuf.txt (" + plateforme::RaisonEchecEcriture(EACCES) + ")"},
        {"renommage refusé sous un dossier vide déjà là", "REN vieux.txt Vide\\Sous\\neuf.txt\r\n", EROFS, "neuf.txt",
         "REN vieux.txt Vide\\Sous\\neuf.txt (" + plateforme::RaisonEchecEcriture(EROFS) + ")", nullptr, "Vide"},
        {"un fichier à la place du dossier du nouveau nom", "REN vieux.txt Occupe\\neuf.txt\r\n", 0, "",
         "REN vieux.txt Occupe\\neuf.txt (le dossier « " + rep_ + "/Occupe »" + pasDeDossier, "Occupe"},
        {"un fichier à la place d'un dossier au-dessus", "REN vieux.txt Occupe\\Sous\\neuf.txt\r\n", 0, "",
         "REN vieux.txt Occupe\\Sous\\neuf.txt (le dossier « " + rep_ + "/Occupe/Sous »" + pasDeDossier, "Occupe"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(rep_);
        fs::create_directories(rep_);
        Prepare(false);
        // Every listed file up to date: only the maintenance has work to do.
        for (const Fichier& f : fichiers_)
            if (f.apres && f.chemin != kRenomme) Pose(f.chemin, *f.apres);
        if (c.occupe != nullptr) Pose(c.occupe, "occupé");
        if (c.dejaLa != nullptr) fs::create_directories(rep_ + "/" + c.dejaLa);
        liste_ = Ligne("Vesperon7.exe", "outil 1") + Ligne("Kalimbor.exe", "lanceur 2");
        maintenance_ = c.maintenance;
        Sert();
        EcranEnregistre ecran;
        std::optional<vesperon::VuePage> v;
        {
            essais::EchecEcriture disque(c.erreur, c.motif);
            TCheck check(serveur_, ecran, nullptr, rep_);
            check.AttenteMs = 0;
            v = vesperon::ParcoursMaj(check).Verifie(false);
        }
        ASSERT_TRUE(v);
        EXPECT_EQ(v->couleur, vesperon::Couleur::Rouge);
        EXPECT_NE(v->texte.find("La mise à jour est incomplète : 1 opération(s) de maintenance n'ont pas pu être faites."),
                  std::string::npos)
            << v->texte;
        EXPECT_EQ(ecran.messages.size(), 1u);
        if (!ecran.messages.empty()) {
            EXPECT_EQ(ecran.messages[0].texte, "Des opérations de maintenance n'ont pas pu être faites :\r\n" + c.attendu +
                                                   "\r\nLa mise à jour reste incomplète : relancez-la une fois la cause corrigée.");
        }
        EXPECT_EQ(Tampon(), kTamponAncien);
        EXPECT_EQ(Lu("obsolete.txt"), "à supprimer");
        EXPECT_EQ(Lu("vieux.txt"), "à renommer");
        if (c.occupe != nullptr) {
            EXPECT_EQ(Lu(c.occupe), "occupé");
        }
        // The folders the renaming made are taken back with it; one that was there stays.
        std::vector<std::string> vides = DossiersVides();
        if (c.dejaLa != nullptr) {
            EXPECT_EQ(vides, std::vector<std::string>{rep_ + "/" + c.dejaLa});
            std::erase(vides, rep_ + "/" + c.dejaLa);
        }
        for (const std::string& d : vides) ADD_FAILURE() << "dossier vide laissé : " << d;
    }
}

// A server that sends what it should not, on each flow that asks it: each case is told in
// French, changes no installed file but to its new content, writes nothing outside, and the
// stamp is not noted as if the update had succeeded.
TEST_F(Bords, ServeurHostile) {
    struct Cas {
        const char* nom;
        std::function<void()> sert;
        const char* message;  // the start of one of the messages shown ("" : none, only the page)
        bool fichiersAJour = false;  // every file is updated; only the stamp is refused
    };
    const auto ligne = [this](const std::string& page, vesperon::ReponseServeur r) { serveur_.reponses[page] = r; };
    const std::string kalimbor = vesperon::CheminServeurFichier("Kalimbor.exe");
    const std::string parametres = vesperon::CheminServeurFichier("Param\xE8tres\\Standard.Trivo");
    const Cas cas[] = {
        {"corps tronqué", [&] { ligne(kalimbor, Ok("lanceur")); },
         "Le fichier reçu ne correspond pas à la liste de contrôle (taille ou SHA-1) :\r\nKalimbor.exe"},
        {"corps plus grand que la ligne", [&] { ligne(kalimbor, Ok(std::string(1 << 20, 'x'))); },
         "Le fichier envoyé par le serveur dépasse la taille prévue par la liste de contrôle :\r\nKalimbor.exe"},
        {"fichier d'un nouveau dossier tronqué", [&] { ligne(parametres, Ok("param")); },
         "Le fichier reçu ne correspond pas à la liste de contrôle (taille ou SHA-1) :\r\nParamètres\\Standard.Trivo"},
        {"fichier d'un nouveau dossier introuvable", [&] { ligne(parametres, Statut(404, "Introuvable")); }, ""},
        {"SHA-1 faux", [&] { ligne(kalimbor, Ok("lanceur 3")); },
         "Le fichier reçu ne correspond pas à la liste de contrôle (taille ou SHA-1) :\r\nKalimbor.exe"},
        {"délai dépassé", [&] { ligne(kalimbor, Coupure(vesperon::Echec::Delai)); },
         "Le serveur met trop de temps à envoyer le fichier :\r\nKalimbor.exe"},
        {"redirections sans fin", [&] { ligne(kalimbor, Statut(302, "Déplacé temporairement")); },
         "Erreur 302 : Déplacé temporairement"},
        {"liste aux champs manquants",
         [&] { ligne(std::string(vesperon::kPageListe), Ok(liste_ + "\"Kalimbor.exe\",9\r\n")); }, ""},
        {"liste de maintenance aux champs manquants",
         [&] { ligne(std::string(vesperon::kPageMaintenance), Ok("DEL\r\n")); }, ""},
        {"chemin qui remonte", [&] { ligne(std::string(vesperon::kPageListe), Ok(liste_ + Ligne("..\\..\\x", "x"))); },
         "Des chemins de la liste de contrôle ont été refusés"},
        {"chemin absolu", [&] { ligne(std::string(vesperon::kPageListe), Ok(liste_ + Ligne(dehors_ + "/x", "x"))); },
         "Des chemins de la liste de contrôle ont été refusés"},
        {"lecteur", [&] { ligne(std::string(vesperon::kPageListe), Ok(liste_ + Ligne("C:\\x", "x"))); },
         "Des chemins de la liste de contrôle ont été refusés"},
        {"maintenance qui sort",
         [&] {
             ligne(std::string(vesperon::kPageMaintenance),
                   Ok(maintenance_ + "DEL ..\\dehors\\garde x\r\nREN obsolete.txt " + dehors_ + "/vole\r\n"));
         },
         "Des opérations de maintenance ont été refusées"},
        {"fichier listé deux fois, décrit différemment",
         [&] { ligne(std::string(vesperon::kPageListe), Ok(liste_ + Ligne("kalimbor.exe", "lanceur 3"))); },
         "Le fichier kalimbor.exe figure deux fois dans la liste de contrôle, décrit différemment (lignes 2 et 6) : "
         "la liste est abîmée."},
        {"date de publication qui n'en est pas une",
         [&] { ligne(std::string(vesperon::kPageTampon), Ok("Erreur 500 !")); }, "", true},
        {"date de publication en UTF-8",
         [&] { ligne(std::string(vesperon::kPageTampon), Ok("2026\xE2\x80\x93" "12\xE2\x80\x93")); }, "", true},
    };
    for (const Flux flux : {Flux::Complete, Flux::Selective, Flux::Remplacement}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(NomFlux(flux)) + " : " + c.nom);
            fs::remove_all(rep_);
            fs::create_directories(rep_);
            Prepare(flux == Flux::Remplacement);
            c.sert();
            EcranEnregistre ecran;
            const Fin fin = Deroule(flux, ecran);
            VerifieEntreDeux(flux);
            EXPECT_EQ(Tampon(), kTamponAncien);
            if (c.fichiersAJour) {
                EXPECT_TRUE(fin.termine) << fin.texte;
                for (const Fichier& f : fichiers_) EXPECT_EQ(Lu(f.chemin), f.apres) << f.chemin;
            } else if (*c.message != '\0') {
                EXPECT_FALSE(fin.termine) << fin.texte;
                bool vu = false;
                for (const auto& m : ecran.messages) vu = vu || m.texte.rfind(c.message, 0) == 0;
                EXPECT_TRUE(vu) << "message attendu : " << c.message;
            } else {
                EXPECT_FALSE(fin.termine) << fin.texte;
                EXPECT_TRUE(fin.rouge || !ecran.messages.empty()) << fin.texte;
            }
            for (const std::string& t : Temporaires()) ADD_FAILURE() << "fichier temporaire laissé : " << t;
            for (const std::string& d : DossiersVides()) ADD_FAILURE() << "dossier vide laissé : " << d;
        }
    }
}

// A check list that names a file twice (its case aside), each time with another content: the
// file can never match both, and each run would fetch it again. The list is refused as damaged,
// on every flow and every run, and nothing is fetched nor installed. The same line repeated as it
// stands says nothing contrary: the update completes, and the next run fetches nothing.
TEST_F(Bords, FichierListeDeuxFois) {
    struct Cas {
        const char* nom;
        std::string ligne;  // added to the list, after the file's own line (line 3)
        bool refusee;
    };
    const Cas cas[] = {
        {"deux contenus", Ligne("razuvir\\lxd8 complet.dwl", "liste 3", "LNG"), true},
        {"deux tailles, un SHA-1", "\"Razuvir\\LXD8 Complet.dwl\",7," + Sha1("liste 2 plus longue") + ",LNG,\"\",0,0\r\n", true},
        {"ligne répétée", Ligne("Razuvir\\LXD8 Complet.dwl", "liste 2 plus longue", "LNG"), false},
    };
    for (const Flux flux : kFlux) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(NomFlux(flux)) + " : " + c.nom);
            fs::remove_all(rep_);
            fs::remove_all(Chemin("clef"));
            fs::create_directories(rep_);
            Prepare(flux == Flux::Remplacement);
            liste_ += c.ligne;
            Sert();
            // Each name of the file served with its own line's content, as a server would.
            serveur_.reponses[vesperon::CheminServeurFichier("razuvir\\lxd8 complet.dwl")] = Ok("liste 3");
            std::ofstream(media_ + "/Vesperon7_Check.txt", std::ios::binary) << liste_;
            if (flux == Flux::Media) SansMaintenance(fichiers_);
            for (int run = 1; run <= 2; ++run) {
                SCOPED_TRACE("passage " + std::to_string(run));
                serveur_.demandes.clear();
                EcranEnregistre ecran;
                const Fin fin = Deroule(flux, ecran);
                VerifieEntreDeux(flux);
                std::vector<std::string> fichiersDemandes;
                for (const std::string& d : serveur_.demandes)
                    if (d.rfind("/files/", 0) == 0 && d != vesperon::kPageNouvelOutil) fichiersDemandes.push_back(d);
                if (c.refusee) {
                    EXPECT_FALSE(fin.termine) << fin.texte;
                    bool dit = false;
                    for (const auto& m : ecran.messages)
                        dit = dit || m.texte.find(" figure deux fois dans la liste de contrôle, décrit différemment (lignes 3 et 6) : "
                                                  "la liste est abîmée.") != std::string::npos;
                    EXPECT_TRUE(dit) << "la liste abîmée n'est pas dite";
                    EXPECT_EQ(fichiersDemandes, std::vector<std::string>());
                    EXPECT_EQ(Lu("Razuvir/LXD8 Complet.dwl"), "liste 1");
                    EXPECT_EQ(Tampon(), kTamponAncien);
                } else {
                    EXPECT_TRUE(fin.termine) << fin.texte;
                    VerifieComplete(flux);
                    if (run == 2) {
                        EXPECT_EQ(fichiersDemandes, std::vector<std::string>()) << "à jour, et téléchargé de nouveau";
                    }
                }
            }
        }
    }
}

// The tool's new copy cannot take the old one's place (a read-only disk, a folder of its name):
// it says so, naming the file and the cause, and keeps both files whole.
TEST_F(Bords, RemplacementImpossibleDit) {
    struct Cas {
        const char* nom;
        int erreur;        // injected (0: a real failure)
        bool dossier;      // a folder in the tool's place
        int erreurDite;    // the cause told
    };
    const Cas cas[] = {
        {"disque en lecture seule", EROFS, false, EROFS},
        {"dossier à la place de l'outil", 0, true, EISDIR},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(rep_);
        fs::create_directories(rep_);
        Pose("_Vesperon7", "outil 2");
        if (c.dossier) Pose("Vesperon7/dedans", "x");
        else Pose("Vesperon7", "outil 1");
        std::string echec = "avant";
        {
            essais::EchecEcriture disque(c.erreur, "/Vesperon7");
            EXPECT_FALSE(vesperon::FinitRemplacement(rep_ + "/_Vesperon7", rep_, &echec));
        }
        const std::string installe = fs::weakly_canonical(rep_).string() + "/Vesperon7";
        EXPECT_EQ(echec, "La nouvelle version de Vesperon7 n'a pas pu prendre la place de l'ancienne.\r\n" +
                             plateforme::MessageEchecEcriture(installe, c.erreurDite) +
                             "\r\nLa mise à jour continue avec la nouvelle version, sans la remplacer de nouveau.");
        EXPECT_EQ(Lu("_Vesperon7"), "outil 2");
        EXPECT_EQ(Lu(c.dossier ? "Vesperon7/dedans" : "Vesperon7"), c.dossier ? "x" : "outil 1");
    }
    // Any other program: nothing to finish, nothing said.
    std::string echec = "avant";
    EXPECT_FALSE(vesperon::FinitRemplacement(rep_ + "/Vesperon7", rep_, &echec));
    EXPECT_EQ(echec, "");
}

// A check list written in UTF-8 where Windows-1252 is expected is read as UTF-8: its accented
// path is the same installed file.
TEST_F(Bords, ListeEnUtf8) {
    Prepare(false);
    liste_ = Ligne("Kalimbor.exe", "lanceur 2") + Ligne("Param\xC3\xA8tres\\Standard.Trivo", "paramètres");
    Sert();
    serveur_.reponses[vesperon::CheminServeurFichier("Param\xC3\xA8tres\\Standard.Trivo")] = Ok("paramètres");
    EcranEnregistre ecran;
    const Fin fin = Deroule(Flux::Complete, ecran);
    EXPECT_TRUE(fin.termine) << fin.texte;
    EXPECT_EQ(Lu("Paramètres/Standard.Trivo"), "paramètres");
    EXPECT_EQ(Tampon(), kTamponNouveau);
}

}  // namespace
