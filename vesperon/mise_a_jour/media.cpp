#include "vesperon/mise_a_jour/media.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <vector>

#include "plateforme/fichiers.h"
#include "vesperon/mise_a_jour/chemins.h"
#include "vesperon/mise_a_jour/installation.h"
#include "vesperon/mise_a_jour/liste.h"
#include "vesperon/mise_a_jour/sha1.h"

namespace vesperon {

namespace fs = std::filesystem;

namespace {

constexpr int64_t kSeuilLng = 512000;

bool MemeFichier(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

// What an incomplete copy left off the medium, for the end text.
std::string TexteManquants(const std::vector<std::string>& fichiers, bool outilManque, bool listeManque) {
    std::vector<std::string> parties;
    if (!fichiers.empty()) {
        std::string p = fichiers.front();
        if (fichiers.size() == 2) p += " et " + fichiers[1];
        if (fichiers.size() > 2) p += " et " + std::to_string(fichiers.size() - 1) + " autres fichiers de la liste";
        parties.push_back(p);
    }
    if (outilManque) parties.push_back(std::string(kOutil));
    if (listeManque) parties.push_back("la liste de contrôle " + std::string(kFichierListeMedia));
    std::string texte = "Manquent sur le média : ";
    for (size_t i = 0; i < parties.size(); ++i)
        texte += (i == 0 ? "" : i + 1 == parties.size() ? " et " : ", ") + parties[i];
    return texte + ".\r\nCe média ne peut pas servir à une mise à jour manuelle.";
}

// Removes the temporary files that a killed copy to or from this medium folder left: at its
// root and in the folders of the list's paths (never a walk through the whole medium).
void NettoieMedia(TCheck& check, const std::string& dossierMedia) {
    std::set<std::string> dossiers{dossierMedia};
    for (const LigneControle& l : check.Lignes())
        if (const auto chemin = CheminInstalle(dossierMedia, l.nom, nullptr, kDossierMedia)) dossiers.insert(DossierDe(*chemin));
    for (const std::string& dossier : dossiers)
        for (const std::string& reste : NettoieTemporaires(dossier, false))
            check.Journal("Fichier temporaire supprimé : " + reste);
}

// How an install from a medium ended: every file in place, nothing changed (refused or
// abandoned before the first file was put in place), or stopped between two files.
enum class FinInstallation { Installee, RienInstalle, Incomplete };

// Installs the medium's files in two steps, so that a medium whose list or files do not match
// installs nothing: every file to copy goes first into a temporary file beside its target and
// must have the size (when listed) and the SHA-1 of its row, as a download must; only then do
// the temporary files replace the installed ones. A file that cannot be put in place stops the
// install there: the files before it stay installed (Incomplete). Every failure is told first.
FinInstallation InstalleDepuisMedia(TCheck& check, const std::string& dossierMedia, const std::string& rep) {
    Affichage& ecran = check.Ecran();
    struct Pret {
        std::string temporaire, cible;
        bool executable;
    };
    std::vector<Pret> prets;
    // The folders made for the files to come: taken back when none of them is installed.
    std::vector<std::string> crees;
    const auto refuse = [&](const std::string& message) {
        for (const Pret& p : prets) ::unlink(p.temporaire.c_str());
        plateforme::RetireDossiersCrees(crees);
        const std::string m = message + "\r\n\r\nAucun fichier n'a été installé depuis ce média.";
        ecran.Message(m, "Mise à jour refusée", Icone::Erreur);
        check.Journal(m);
        return FinInstallation::RienInstalle;
    };
    const int64_t n = check.NombreFichiers();
    ecran.Barre(0, n);
    for (int64_t i = 0; i < n; ++i) {
        const LigneControle& l = check.Lignes()[i];
        const std::string nom = TexteListeEnUtf8(l.nom);
        std::string raison;
        const auto source = CheminInstalle(dossierMedia, l.nom, &raison, kDossierMedia);
        const auto cible = source ? CheminInstalle(rep, l.nom, &raison) : std::nullopt;
        if (!source || !cible) return refuse("Chemin refusé dans la liste de contrôle du média :\r\n" + nom + "\r\n(" + raison + ")");
        check.Journal("Fichier source : " + *source);
        check.Journal("Fichier cible : " + *cible);
        if (!plateforme::CreeDossiers(DossierDe(*cible), &crees))
            check.Journal("ForceDirectories (ExtractFileDir(" + *cible + ")) a échoué.");
        std::error_code ec;
        const bool existe = fs::exists(*cible, ec);
        check.Journal((existe ? "Ouverture en écriture de " : "Création de ") + *cible);
        ecran.Detail("Copie de   : " + *source + "\r\nCopie vers : " + *cible);
        ecran.Barre(i + 1, n);
        ecran.Pompe();
        if (check.Abandon()) {
            // The program is ending: nothing has been installed yet, nothing will be.
            for (const Pret& p : prets) ::unlink(p.temporaire.c_str());
            plateforme::RetireDossiersCrees(crees);
            check.Journal("Installation depuis le média abandonnée : aucun fichier n'a été installé.");
            return FinInstallation::RienInstalle;
        }
        if (!CopieNecessaire(l.methode, TailleFichier(*source), existe ? TailleFichier(*cible) : -1)) {
            check.Journal("pas de copie nécessaire (tailles identiques)");
            continue;
        }
        check.Journal("copie ...");
        const std::string temporaire = CreeTemporaire(*cible);
        if (temporaire.empty()) return refuse("Une erreur est survenue lors de la création du fichier :\r\n" + *cible);
        prets.push_back({temporaire, *cible, EstProgramme(*CheminRelatif(l.nom))});
        EchecCopie echec;
        if (!CopieDansTemporaire(*source, temporaire, *cible, &echec)) {
            // A disk that is full or read-only is told as such, with the installed file: the
            // medium is not to blame.
            if (!echec.source) return refuse(plateforme::MessageEchecEcriture(*cible, echec.erreur != 0 ? echec.erreur : EIO));
            return refuse("Une erreur est survenue lors de l'ouverture du fichier :\r\n" + *source +
                          (echec.raison.empty() ? std::string() : "\r\n(" + echec.raison + ")"));
        }
        const int64_t taille = TailleFichier(temporaire);
        const std::string empreinte = Sha1Fichier(temporaire);
        if ((l.taille != 0 && taille != l.taille) || empreinte != l.sha1) {
            check.Journal("Fichier du média non conforme : " + *source + " : " + std::to_string(taille) + " octets, SHA1 " +
                          empreinte);
            return refuse("Le fichier du média ne correspond pas à la liste de contrôle (taille ou SHA-1) :\r\n" + nom +
                          "\r\nLe média est peut-être abîmé ou modifié.");
        }
    }
    for (size_t k = 0; k < prets.size(); ++k) {
        if (InstalleTemporaire(prets[k].temporaire, prets[k].cible, prets[k].executable)) continue;
        const int erreur = errno != 0 ? errno : EIO;
        for (size_t j = k + 1; j < prets.size(); ++j) ::unlink(prets[j].temporaire.c_str());
        plateforme::RetireDossiersCrees(crees);  // those of the files installed are not empty
        // The file, its folder and the cause (a read-only folder, a refused access, a folder in
        // its place), as every write of the tool that fails.
        const std::string m = plateforme::MessageEchecEcriture(prets[k].cible, erreur) +
                              (k == 0 ? "\r\nAucun fichier n'a été installé depuis ce média."
                                      : "\r\nLa mise à jour depuis le média est incomplète : relancez-la.");
        ecran.Message(m, plateforme::kTitreEchecEcriture, Icone::Erreur);
        check.Journal(m);
        return k == 0 ? FinInstallation::RienInstalle : FinInstallation::Incomplete;
    }
    return FinInstallation::Installee;
}

}  // namespace

std::string TexteGenreLecteur(GenreLecteur genre) {
    switch (genre) {
        case GenreLecteur::Amovible: return "Lecteur USB ou Disquette";
        case GenreLecteur::Fixe: return "Disque dur";
        case GenreLecteur::Reseau: return "Disque réseau";
        case GenreLecteur::CdRom: return "Lecteur CD ou DVD";
        case GenreLecteur::Ram: return "Ramdisk";
        case GenreLecteur::Inconnu: break;
    }
    return "type inconnu";
}

bool CopieNecessaire(const std::string& methode, int64_t tailleSource, int64_t tailleCible) {
    if (methode != "LNG") return true;
    return tailleSource < kSeuilLng || tailleSource != tailleCible;
}

ResultatCopie CopieVersMedia(TCheck& check, const std::string& dossierMedia, int64_t espaceLibre) {
    Affichage& ecran = check.Ecran();
    if (dossierMedia.empty()) {
        const std::string m = "Veuillez sélectionner un dossier.";
        ecran.Message(m, "Avertissement", Icone::Avertissement);
        check.Journal(m);
        return ResultatCopie::Refusee;
    }
    // The copy reads the installation: without it the medium would get a list and no files.
    if (!check.DossierInstallationPresent()) return ResultatCopie::Refusee;
    const std::string rep = check.LitRepInstall();
    std::error_code ec;
    if (fs::is_directory(dossierMedia, ec)) NettoieMedia(check, dossierMedia);

    // The check list first: a medium is an update only with it, and it takes room too.
    const ReponseServeur liste = check.Serveur().Get(kPageListe, kTailleMaxListe);
    if (!liste.Reussie() || liste.corps.empty()) {
        std::string m = "La liste de contrôle n'a pas pu être obtenue du serveur : rien n'a été copié sur le média,\r\n"
                        "qui ne pourrait pas servir à une mise à jour sans elle.";
        if (!liste.Reussie()) m += "\r\n\r\n" + TCheck::MessageEchec(liste, std::string(kPageListe));
        ecran.Message(m, "Copie impossible", Icone::Erreur);
        check.Journal(m);
        return ResultatCopie::Refusee;
    }
    // A page sent in its place (the login page of a public Wi-Fi network, an error page with a
    // success status) would make a medium that every computer refuses: nothing is copied.
    if (const ListeLue<LigneControle> lue = LitListeControle(liste.corps); !lue.Valide()) {
        const std::string m =
            "Le serveur a envoyé autre chose qu'une liste de contrôle : rien n'a été copié sur le média,\r\n"
            "qui ne pourrait pas servir à une mise à jour sans elle.\r\n(" + lue.erreur +
            ")\r\n\r\nSi vous passez par un réseau Wi-Fi public, ouvrez d'abord sa page de connexion dans votre "
            "navigateur.";
        ecran.Message(m, "Copie impossible", Icone::Erreur);
        check.Journal(m);
        return ResultatCopie::Refusee;
    }

    // Everything the copy writes, and the room it needs: what each file adds to the medium, and
    // room for the largest temporary file that sits beside the file it replaces.
    struct AEcrire {
        std::string nom, source, cible;
        bool programme = false;
    };
    std::vector<AEcrire> fichiers;
    std::vector<std::string> refuses;
    int64_t ajoute = 0, temporaireMax = 0;
    const auto compte = [&](int64_t nouvelle, int64_t ancienne) {
        ajoute += std::max<int64_t>(0, nouvelle - ancienne);
        temporaireMax = std::max(temporaireMax, std::min(nouvelle, ancienne));
    };
    for (const LigneControle& l : check.Lignes()) {
        const std::string nom = TexteListeEnUtf8(l.nom);
        std::string raison;
        const auto source = CheminInstalle(rep, l.nom, &raison);
        const auto cible = source ? CheminInstalle(dossierMedia, l.nom, &raison, kDossierMedia) : std::nullopt;
        if (!source || !cible) {
            check.Journal("Chemin refusé : " + nom + " (" + raison + ")");
            refuses.push_back(nom);
            continue;
        }
        const int64_t taille = TailleFichier(*source);
        const int64_t existante = fs::exists(fs::symlink_status(*cible, ec)) ? TailleFichier(*cible) : -1;
        if (!CopieNecessaire(l.methode, taille, existante)) continue;
        compte(taille, std::max<int64_t>(0, existante));
        fichiers.push_back({nom, *source, *cible, EstProgramme(*CheminRelatif(l.nom))});
    }
    const std::string outil = plateforme::ResoutChemin(rep + "/" + std::string(kOutil));
    const std::string outilMedia = dossierMedia + "/" + std::string(kOutil);
    const std::string cheminListe = dossierMedia + "/" + std::string(kFichierListeMedia);
    compte(TailleFichier(outil), TailleFichier(outilMedia));
    compte(static_cast<int64_t>(liste.corps.size()), TailleFichier(cheminListe));
    const int64_t requis = ajoute + temporaireMax;
    if (espaceLibre <= requis) {
        const std::string m =
            "Il n'y a pas assez de place sur ce disque pour enregistrer la mise à jour.\r\n"
            "Veuillez d'abord libérer de la place ou sélectionner un autre disque.\r\n\r\n"
            "Espace disque libre  : " + std::to_string(espaceLibre / 1024) + " Ko\r\n" +
            "Espace disque requis : " + std::to_string(requis / 1024) + " Ko\r\n" +
            "Veuillez libérer " + std::to_string((requis - espaceLibre) / 1024) + " Ko.";
        ecran.Message(m, "Espace disque insuffisant", Icone::Erreur);
        check.Journal(m);
        return ResultatCopie::Refusee;
    }

    // From here on, the first failure stops the copy: it is told once, with its file and its
    // cause, and the end text says what the medium lacks.
    const size_t nombre = fichiers.size();
    size_t copies = 0;
    bool outilCopie = false, listeEcrite = false;
    const auto incomplete = [&](const std::string& message, const std::string& titre) {
        ecran.Barre(0, -1);
        ecran.Message(message, titre, Icone::Erreur);
        check.Journal(message);
        std::vector<std::string> manquants = refuses;
        for (size_t k = copies; k < nombre; ++k) manquants.push_back(fichiers[k].nom);
        const std::string fin = "La copie des fichiers est incomplète !";
        ecran.Etape(fin, Couleur::Rouge);
        check.Journal(fin);
        const std::string detail = TexteManquants(manquants, !outilCopie, !listeEcrite);
        ecran.Detail(detail);
        check.Journal(detail);
        return ResultatCopie::Incomplete;
    };
    const auto arretee = [&](const std::string& message) {
        return incomplete(message + "\n\nLa copie sur le média est arrêtée.", plateforme::kTitreEchecEcriture);
    };
    const auto echecEcriture = [&](const std::string& chemin, int erreur) {
        return arretee(plateforme::MessageEchecEcriture(chemin, erreur));
    };
    const auto echecCopie = [&](const std::string& source, const std::string& cible, const EchecCopie& e) {
        if (!e.source) return echecEcriture(cible, e.erreur);
        return incomplete("Le fichier « " + source + " » de l'installation n'a pas pu être lu :\n" + e.raison +
                              ".\n\nLa copie sur le média est arrêtée.",
                          "Copie impossible");
    };

    if (!fs::is_directory(dossierMedia, ec)) {
        if (!plateforme::CreeDossiers(dossierMedia))
            return arretee(plateforme::MessageEchecCreationDossier(dossierMedia, errno != 0 ? errno : EIO));
        check.Journal("Création forcée du répertoire " + dossierMedia);
    }
    // An earlier copy's list goes first: until the new one is written, the medium is never
    // taken for an update whose files do not match it.
    if (::unlink(cheminListe.c_str()) != 0 && errno != ENOENT) return echecEcriture(cheminListe, errno);
    ecran.Etape("Copie des fichiers en cours ...", Couleur::Noir);
    check.Journal("Copie des fichiers en cours ...");
    ecran.Barre(0, static_cast<int64_t>(nombre));
    for (; copies < nombre; ++copies) {
        const AEcrire& f = fichiers[copies];
        check.Journal("Fichier source : " + f.source);
        check.Journal("Fichier cible : " + f.cible);
        // The folders made for this file, taken back when the copy stops before it.
        std::vector<std::string> crees;
        if (!plateforme::CreeDossiers(DossierDe(f.cible), &crees)) return echecEcriture(f.cible, errno != 0 ? errno : EIO);
        check.Journal(fs::exists(f.cible, ec) ? "ouverture du fichier cible existant ..." : "création du fichier cible ...");
        ecran.Detail("Copie de   : " + f.source + "\r\nCopie vers : " + f.cible);
        ecran.Barre(static_cast<int64_t>(copies) + 1, static_cast<int64_t>(nombre));
        ecran.Pompe();
        if (check.Abandon()) {
            plateforme::RetireDossiersCrees(crees);
            check.Journal("Copie sur le média abandonnée.");
            return ResultatCopie::Refusee;
        }
        check.Journal("copie ...");
        EchecCopie e;
        if (!CopieFichier(f.source, f.cible, f.programme, &e)) return echecCopie(f.source, f.cible, e);
    }

    check.Journal((fs::exists(outilMedia, ec) ? "Ouverture en écriture de " : "Création de ") + outilMedia);
    check.Journal("Copie de " + outil + " vers " + outilMedia);
    EchecCopie e;
    if (!CopieFichier(outil, outilMedia, true, &e)) return echecCopie(outil, outilMedia, e);
    outilCopie = true;

    check.Journal("Création de " + cheminListe);
    if (!plateforme::EcritFichierAtomique(cheminListe, liste.corps)) {
        check.Journal("ERREUR : Ecriture impossible dans le fichier (f=NULL).");
        return echecEcriture(cheminListe, plateforme::DerniereErreurEcriture());
    }
    listeEcrite = true;
    if (!refuses.empty())
        return incomplete("Des chemins de la liste de contrôle ont été refusés : ces fichiers n'ont pas été copiés.",
                          "Copie incomplète");
    ecran.Barre(0, -1);
    ecran.Etape("La copie des fichiers est terminée !", Couleur::Noir);
    check.Journal("La copie des fichiers est terminée !");
    const std::string suite =
        "Vous pouvez maintenant procéder à une mise à jour manuelle\r\nsur les postes ne disposant pas d'une connexion à Internet.";
    ecran.Detail(suite);
    check.Journal(suite);
    return ResultatCopie::Terminee;
}

ResultatCopie CopieVersDisqueDur(TCheck& check, const std::string& dossierMedia, int64_t espaceLibre) {
    Affichage& ecran = check.Ecran();
    const auto refuse = [&](const std::string& m, const std::string& titre, Icone icone) {
        ecran.Message(m, titre, icone);
        check.Journal(m);
        return ResultatCopie::Refusee;
    };
    if (dossierMedia.empty()) return refuse("Veuillez d'abord sélectionner un dossier.", "", Icone::Aucune);
    // The medium's files go into the installation, never into a folder made again in its place.
    if (!check.DossierInstallationPresent()) return ResultatCopie::Refusee;
    std::error_code ec;
    if (!fs::is_directory(dossierMedia, ec))
        return refuse("Le dossier " + dossierMedia + " a été supprimé. Veuillez sélectionner un autre dossier.",
                      "Dossier inexistant", Icone::Erreur);
    const auto lanceur = plateforme::TrouveFichier(dossierMedia, kLanceur);
    if (!plateforme::TrouveFichier(dossierMedia, kFichierListeMedia) || !lanceur)
        return refuse("Le dossier " + dossierMedia + " ne contient pas de mise à jour pour Kalimbor 7 LXD 8.",
                      "Pas de mise à jour trouvée", Icone::Erreur);
    if (const std::string raison = plateforme::RaisonFichierNonOrdinaire(*lanceur); !raison.empty())
        return refuse("Le dossier " + dossierMedia + " ne contient pas de mise à jour pour Kalimbor 7 LXD 8 :\r\n" +
                          *lanceur + " : " + raison + ".",
                      "Pas de mise à jour trouvée", Icone::Erreur);
    check.SourceListe = dossierMedia;
    if (check.ListeControle() != kReussite) return ResultatCopie::Refusee;
    // What a copy killed on this medium left (a copy to it, or an install from it).
    NettoieMedia(check, dossierMedia);
    if (espaceLibre <= check.TailleTotale())
        return refuse("Il n'y a pas assez de place sur le disque de destination pour effectuer la mise à jour.\r\n"
                      "Veuillez d'abord libérer de la place.",
                      "Espace disque insuffisant", Icone::Erreur);

    const std::string rep = check.LitRepInstall();
    const int64_t n = check.NombreFichiers();
    for (int64_t i = 0; i < n && !check.CheminProgramme.empty(); ++i) {
        const LigneControle& l = check.Lignes()[i];
        const auto installe = CheminInstalle(rep, l.nom);
        if (!installe || !MemeFichier(*installe, check.CheminProgramme)) continue;
        // The running program is about to be replaced: hand over to the medium's copy, but only
        // to a copy that is the one the medium's list describes, run from a private copy of
        // those checked bytes (the medium may give it no execute bit, or change it meanwhile).
        const auto source = CheminInstalle(dossierMedia, l.nom);
        const std::string copie = source ? CopieOutilVerifiee(*source, l.taille, l.sha1) : std::string();
        if (copie.empty())
            return refuse("La copie de Vesperon7 présente sur le média ne correspond pas à sa liste de contrôle.\r\n"
                          "La mise à jour depuis ce média est impossible.",
                          "Erreur", Icone::Erreur);
        // A temporary folder where nothing may run (mounted without execution): no restart is
        // announced, the installed tool goes on (below).
        const bool lancable = CopieOutilLancable(copie);
        if (lancable) {
            const std::string m = "Vesperon va être relancé depuis la clef USB.\r\nCliquez sur OK et patientez quelques secondes.";
            ecran.Message(m, "Avertissement", Icone::Avertissement);
            check.Journal(m);
        }
        const fs::path dossier = fs::path(dossierMedia).lexically_normal();
        const fs::path nomDossier = dossier.has_filename() ? dossier.filename() : dossier.parent_path().filename();
        const fs::path parent = dossier.has_filename() ? dossier.parent_path() : dossier.parent_path().parent_path();
        if (lancable && ecran.Demarre(copie, {"-majmanuelle", "-media=" + parent.string(), "-mediarep=" + nomDossier.string(),
                                  "-waitmutex"})) {
            ecran.Quitte();
            return ResultatCopie::Relance;
        }
        // The system would not run it (a temporary folder without execution): this tool goes
        // on with the medium's list, whose files it checks before installing any, its own
        // new copy included (replacing a running program's file is allowed here).
        SupprimeCopieOutil(copie);
        check.Journal("La copie vérifiée de Vesperon7 n'a pas pu être lancée : l'outil installé poursuit la mise à jour.");
        break;
    }

    ecran.InstallationMedia();
    ecran.Etape("Copie des fichiers en cours ...", Couleur::Noir);
    check.Journal("Copie des fichiers en cours ...");
    const FinInstallation fin = InstalleDepuisMedia(check, dossierMedia, rep);
    if (fin != FinInstallation::Installee) {
        ecran.Barre(0, -1);
        ecran.Detail("");
        const bool rien = fin == FinInstallation::RienInstalle;
        const std::string m = rien ? "La mise à jour depuis le média a été refusée : aucun fichier n'a été installé."
                                   : "La mise à jour depuis le média est incomplète : relancez-la.";
        ecran.Etape(m, Couleur::Rouge);
        check.Journal(m);
        return rien ? ResultatCopie::Refusee : ResultatCopie::Incomplete;
    }
    ecran.Barre(0, -1);
    ecran.Detail("");
    ecran.Etape("Votre version de Kalimbor 7 LXD 8 est maintenant à jour !", Couleur::Noir);
    check.Journal("Votre version de Kalimbor 7 LXD 8 est maintenant à jour !");
    return ResultatCopie::Terminee;
}

}  // namespace vesperon
