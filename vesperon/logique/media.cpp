/*
 * Copies the installed files to a removable medium, and updates an installation from such a
 * medium. Both directions walk the rows of the control list held by TCheck, and report to the
 * window and to the journal. Towards the medium, a row that fails is reported and the next one
 * follows. From the medium, the list is loaded first, the running tool may hand over to a checked
 * copy of itself, and each file to copy is verified before the first replacement.
 */
#include "vesperon/logique/media.h"

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "plateforme/fichiers.h"
#include "vesperon/logique/chemins.h"
#include "vesperon/logique/installation.h"
#include "vesperon/logique/sha1.h"

namespace vesperon {

namespace fs = std::filesystem;

namespace {

constexpr int64_t kSeuilLng = 512000;

// equivalent compares the files themselves, not their spelling, so a path through a link still
// matches. A missing file gives an error, which counts as different.
bool MemeFichier(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

// Copies one row from `depuis` to `vers`; logs and reports a failure, then goes on.
void CopieLigne(TCheck& check, const LigneControle& l, const std::string& depuis, const std::string& vers,
                int64_t numero, int64_t total, bool versMedia) {
    const auto source = CheminInstalle(depuis, l.nom);
    const auto cible = CheminInstalle(vers, l.nom);
    const std::string nom = TexteListeEnUtf8(l.nom);
    if (!source || !cible) {
        check.Journal("Chemin refusé : " + nom);
        return;
    }
    check.Journal("Fichier source : " + *source);
    check.Journal("Fichier cible : " + *cible);
    // A folder that could not be created does not end the row: if it is still missing,
    // CopieFichier cannot make its temporary file there, and the failure is reported below.
    if (!plateforme::CreeDossiers(DossierDe(*cible)) && !versMedia)
        check.Journal("ForceDirectories (ExtractFileDir(" + *cible + ")) a échoué.");
    std::error_code ec;
    const bool existe = fs::exists(*cible, ec);
    if (versMedia) check.Journal(existe ? "ouverture du fichier cible existant ..." : "création du fichier cible ...");
    else check.Journal((existe ? "Ouverture en écriture de " : "Création de ") + *cible);
    Affichage& ecran = check.Ecran();
    ecran.Detail("Copie de   : " + *source + "\r\nCopie vers : " + *cible);
    // Rows are numbered from 0, so the bar shows 1 for the first and `total` for the last.
    ecran.Barre(numero + 1, total);
    ecran.Pompe();
    // An absent target is passed as size -1, which no real file size equals, so an absent file is
    // not taken for an identical one.
    if (!CopieNecessaire(l.methode, TailleFichier(*source), existe ? TailleFichier(*cible) : -1)) {
        check.Journal("pas de copie nécessaire (tailles identiques)");
        return;
    }
    check.Journal("copie ...");
    if (!CopieFichier(*source, *cible, EstProgramme(*CheminRelatif(l.nom)))) {
        const std::string m = "Une erreur est survenue lors de l'ouverture du fichier :\r\n" + *cible;
        ecran.Message(m, "", Icone::Aucune);
        check.Journal(m);
    }
}

// Installs the medium's files in two steps, so that a medium whose list or files do not match
// installs nothing: every file to copy goes first into a temporary file beside its target and
// must have the size (when listed) and the SHA-1 of its row, as a download must; only then do
// the temporary files replace the installed ones. False after a message saying why.
bool InstalleDepuisMedia(TCheck& check, const std::string& dossierMedia, const std::string& rep) {
    Affichage& ecran = check.Ecran();
    struct Pret {
        std::string temporaire, cible;
        bool executable;
    };
    // Temporaries filled or being filled, in row order. This function owns them until
    // InstalleTemporaire takes each one, so every exit before that has to unlink them.
    std::vector<Pret> prets;
    // Captures `prets` by reference and so deletes whatever has been gathered when it is called.
    // It returns false so that a caller can write `return refuse(...)`.
    const auto refuse = [&](const std::string& message) {
        for (const Pret& p : prets) ::unlink(p.temporaire.c_str());
        const std::string m = message + "\r\n\r\nAucun fichier n'a été installé depuis ce média.";
        ecran.Message(m, "Mise à jour refusée", Icone::Erreur);
        check.Journal(m);
        return false;
    };
    const int64_t n = check.NombreFichiers();
    ecran.Barre(0, n);
    for (int64_t i = 0; i < n; ++i) {
        const LigneControle& l = check.Lignes()[i];
        const std::string nom = TexteListeEnUtf8(l.nom);
        std::string raison;
        const auto source = CheminInstalle(dossierMedia, l.nom, &raison, kDossierMedia);
        // The target is worked out only if the source was accepted, so `raison` still holds the
        // explanation of the side that failed.
        const auto cible = source ? CheminInstalle(rep, l.nom, &raison) : std::nullopt;
        if (!source || !cible) return refuse("Chemin refusé dans la liste de contrôle du média :\r\n" + nom + "\r\n(" + raison + ")");
        check.Journal("Fichier source : " + *source);
        check.Journal("Fichier cible : " + *cible);
        // The folder is needed already in this first pass, because the temporary file is created
        // beside its target. A failure is only logged here; if the folder is still missing,
        // CreeTemporaire fails and the whole medium is refused.
        if (!plateforme::CreeDossiers(DossierDe(*cible)))
            check.Journal("ForceDirectories (ExtractFileDir(" + *cible + ")) a échoué.");
        std::error_code ec;
        const bool existe = fs::exists(*cible, ec);
        check.Journal((existe ? "Ouverture en écriture de " : "Création de ") + *cible);
        ecran.Detail("Copie de   : " + *source + "\r\nCopie vers : " + *cible);
        ecran.Barre(i + 1, n);
        ecran.Pompe();
        // Tested right after Pompe, since the window events it lets run are where the user can ask
        // to stop.
        if (check.Abandon()) {
            // The program is ending: nothing has been installed yet, nothing will be.
            for (const Pret& p : prets) ::unlink(p.temporaire.c_str());
            check.Journal("Installation depuis le média abandonnée : aucun fichier n'a été installé.");
            return false;
        }
        // A row skipped here is not hashed either: for a large LNG file, equal sizes are enough.
        if (!CopieNecessaire(l.methode, TailleFichier(*source), existe ? TailleFichier(*cible) : -1)) {
            check.Journal("pas de copie nécessaire (tailles identiques)");
            continue;
        }
        check.Journal("copie ...");
        const std::string temporaire = CreeTemporaire(*cible);
        if (temporaire.empty()) return refuse("Une erreur est survenue lors de la création du fichier :\r\n" + *cible);
        // Recorded before the copy starts, so that `refuse` also removes this temporary when the
        // copy or the check below fails.
        prets.push_back({temporaire, *cible, EstProgramme(*CheminRelatif(l.nom))});
        if (!CopieOctets(*source, temporaire))
            return refuse("Une erreur est survenue lors de l'ouverture du fichier :\r\n" + *source);
        // Measured on the temporary file rather than on the medium: these are the bytes that will
        // be installed, even if the medium changes after the copy.
        const int64_t taille = TailleFichier(temporaire);
        const std::string empreinte = Sha1Fichier(temporaire);
        // A listed size of 0 means that no size was given; the SHA-1 alone then decides.
        if ((l.taille != 0 && taille != l.taille) || empreinte != l.sha1) {
            check.Journal("Fichier du média non conforme : " + *source + " : " + std::to_string(taille) + " octets, SHA1 " +
                          empreinte);
            return refuse("Le fichier du média ne correspond pas à la liste de contrôle (taille ou SHA-1) :\r\n" + nom +
                          "\r\nLe média est peut-être abîmé ou modifié.");
        }
    }
    // Second pass, reached only when every row has been accepted. If file k = 2 of 5 fails, files
    // 0 and 1 stay installed, InstalleTemporaire has already removed temporary 2, and the inner
    // loop removes 3 and 4.
    for (size_t k = 0; k < prets.size(); ++k) {
        if (InstalleTemporaire(prets[k].temporaire, prets[k].cible, prets[k].executable)) continue;
        for (size_t j = k + 1; j < prets.size(); ++j) ::unlink(prets[j].temporaire.c_str());
        const std::string m = "Une erreur est survenue lors de l'installation du fichier :\r\n" + prets[k].cible +
                              "\r\nLa mise à jour depuis le média est incomplète : relancez-la.";
        ecran.Message(m, "Erreur", Icone::Erreur);
        check.Journal(m);
        return false;
    }
    return true;
}

}  // namespace

// The switch has no default, which lets the compiler warn when a new kind is added without a text.
// Inconnu, or a value outside the enumeration, reaches the final return.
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

// Only LNG rows can be skipped, and only from kSeuilLng bytes up. With 600000 bytes on both sides
// the answer is false; with 400000 on both sides it is true, as small files are copied again
// whatever the sizes; 600000 against -1 (no target) is true as well.
bool CopieNecessaire(const std::string& methode, int64_t tailleSource, int64_t tailleCible) {
    if (methode != "LNG") return true;
    return tailleSource < kSeuilLng || tailleSource != tailleCible;
}

// `check` must already hold its control list: the total size and the rows are read from it, and
// nothing here loads it. `espaceLibre` is in bytes.
ResultatCopie CopieVersMedia(TCheck& check, const std::string& dossierMedia, int64_t espaceLibre) {
    Affichage& ecran = check.Ecran();
    if (dossierMedia.empty()) {
        const std::string m = "Veuillez sélectionner un dossier.";
        ecran.Message(m, "Avertissement", Icone::Avertissement);
        check.Journal(m);
        return ResultatCopie::Refusee;
    }
    const int64_t total = check.TailleTotale();
    // Equality is refused too, so some room has to remain beyond the listed files. The message
    // divides by 1024 and rounds down: 1000000 bytes free against 3000000 required shows 976, 2929
    // and 1953 Ko.
    if (espaceLibre <= total) {
        const std::string m =
            "Il n'y a pas assez de place sur ce disque pour enregistrer la mise à jour.\r\n"
            "Veuillez d'abord libérer de la place ou sélectionner un autre disque.\r\n\r\n"
            "Espace disque libre  : " + std::to_string(espaceLibre / 1024) + " Ko\r\n" +
            "Espace disque requis : " + std::to_string(total / 1024) + " Ko\r\n" +
            "Veuillez libérer " + std::to_string((total - espaceLibre) / 1024) + " Ko.";
        ecran.Message(m, "Espace disque insuffisant", Icone::Erreur);
        check.Journal(m);
        return ResultatCopie::Refusee;
    }
    std::error_code ec;
    if (!fs::is_directory(dossierMedia, ec)) {
        // The result is not tested here: if the folder cannot be made, each row that needs copying
        // reports its own failure.
        plateforme::CreeDossiers(dossierMedia);
        check.Journal("Création forcée du répertoire " + dossierMedia);
    }
    ecran.Etape("Copie des fichiers en cours ...", Couleur::Noir);
    check.Journal("Copie des fichiers en cours ...");
    const std::string rep = check.LitRepInstall();
    const int64_t n = check.NombreFichiers();
    ecran.Barre(0, n);
    for (int64_t i = 0; i < n; ++i) {
        CopieLigne(check, check.Lignes()[i], rep, dossierMedia, i, n, true);
        // CopieLigne lets window events run, so a request to stop is seen between two rows. The
        // files already copied stay on the medium, but the tool and the list have not been written
        // yet.
        if (check.Abandon()) {
            check.Journal("Copie sur le média abandonnée.");
            return ResultatCopie::Refusee;
        }
    }

    // The tool goes to the top of the medium under its own name, apart from the rows. A failure is
    // shown and logged, and the list is still fetched.
    const std::string outil = plateforme::ResoutChemin(rep + "/" + std::string(kOutil));
    const std::string outilMedia = dossierMedia + "/" + std::string(kOutil);
    check.Journal((fs::exists(outilMedia, ec) ? "Ouverture en écriture de " : "Création de ") + outilMedia);
    check.Journal("Copie de " + outil + " vers " + outilMedia);
    if (!CopieFichier(outil, outilMedia, true)) {
        const std::string m = "Une erreur est survenue lors de l'ouverture du fichier :\r\n" + outilMedia;
        ecran.Message(m, "", Icone::Aucune);
        check.Journal(m);
    }

    // The list comes from the server after the copies, so an abandoned copy writes no new one. An
    // empty body is treated like a failed request, and the atomic write avoids a half-written list
    // on the medium.
    const ReponseServeur liste = check.Serveur().Get(kPageListe, kTailleMaxListe);
    const std::string cheminListe = dossierMedia + "/" + std::string(kFichierListeMedia);
    check.Journal("Création de " + cheminListe);
    if (!liste.Reussie() || liste.corps.empty()) {
        // A medium without its check list could not be installed from: say so.
        check.Alerte("La liste de contrôle n'a pas pu être obtenue du serveur : le média ne pourra pas servir à une mise à jour.");
    } else if (!plateforme::EcritFichierAtomique(cheminListe, liste.corps)) {
        check.Journal("ERREUR : Ecriture impossible dans le fichier (f=NULL).");
    }
    ecran.Barre(0, -1);
    ecran.Etape("La copie des fichiers est terminée !", Couleur::Noir);
    check.Journal("La copie des fichiers est terminée !");
    const std::string suite =
        "Vous pouvez maintenant procéder à une mise à jour manuelle\r\nsur les postes ne disposant pas d'une connexion à Internet.";
    ecran.Detail(suite);
    check.Journal(suite);
    // Failures of single rows, of the tool or of the list have been reported by now and do not
    // change this result: Terminee means that the run went to its end.
    return ResultatCopie::Terminee;
}

ResultatCopie CopieVersDisqueDur(TCheck& check, const std::string& dossierMedia, int64_t espaceLibre) {
    Affichage& ecran = check.Ecran();
    // Shows and logs the same text, then returns Refusee, so that each check below can leave in
    // one statement.
    const auto refuse = [&](const std::string& m, const std::string& titre, Icone icone) {
        ecran.Message(m, titre, icone);
        check.Journal(m);
        return ResultatCopie::Refusee;
    };
    if (dossierMedia.empty()) return refuse("Veuillez d'abord sélectionner un dossier.", "", Icone::Aucune);
    std::error_code ec;
    if (!fs::is_directory(dossierMedia, ec))
        return refuse("Le dossier " + dossierMedia + " a été supprimé. Veuillez sélectionner un autre dossier.",
                      "Dossier inexistant", Icone::Erreur);
    // The medium needs both its control list and the launcher; one without the other is not
    // accepted as an update.
    if (!plateforme::TrouveFichier(dossierMedia, kFichierListeMedia) || !plateforme::TrouveFichier(dossierMedia, kLanceur))
        return refuse("Le dossier " + dossierMedia + " ne contient pas de mise à jour pour Kalimbor 7 LXD 8.",
                      "Pas de mise à jour trouvée", Icone::Erreur);
    // SourceListe must be set before ListeControle runs. The total size, the row count and the
    // rows used from here on are those that this call leaves in `check`, which is why the space
    // test comes after it.
    check.SourceListe = dossierMedia;
    if (check.ListeControle() != kReussite) return ResultatCopie::Refusee;
    if (espaceLibre <= check.TailleTotale())
        return refuse("Il n'y a pas assez de place sur le disque de destination pour effectuer la mise à jour.\r\n"
                      "Veuillez d'abord libérer de la place.",
                      "Espace disque insuffisant", Icone::Erreur);

    const std::string rep = check.LitRepInstall();
    const int64_t n = check.NombreFichiers();
    // Looks for the row whose installed file is the running program; an empty CheminProgramme
    // skips the search. A tool running from its temporary copy is no row's installed file, so it
    // passes through without relaunching again.
    for (int64_t i = 0; i < n && !check.CheminProgramme.empty(); ++i) {
        const LigneControle& l = check.Lignes()[i];
        const auto installe = CheminInstalle(rep, l.nom);
        if (!installe || !MemeFichier(*installe, check.CheminProgramme)) continue;
        // The running program is about to be replaced: hand over to the medium's copy, but only
        // to a copy that is the one the medium's list describes, run from a private copy of
        // those checked bytes (the medium may give it no execute bit, or change it meanwhile).
        const auto source = CheminInstalle(dossierMedia, l.nom);
        // A refused source path gives an empty string, like a failed copy or a mismatch, so one
        // test covers the three cases.
        const std::string copie = source ? CopieOutilVerifiee(*source, l.taille, l.sha1) : std::string();
        if (copie.empty())
            return refuse("La copie de Vesperon7 présente sur le média ne correspond pas à sa liste de contrôle.\r\n"
                          "La mise à jour depuis ce média est impossible.",
                          "Erreur", Icone::Erreur);
        const std::string m = "Vesperon va être relancé depuis la clef USB.\r\nCliquez sur OK et patientez quelques secondes.";
        ecran.Message(m, "Avertissement", Icone::Avertissement);
        check.Journal(m);
        const fs::path dossier = fs::path(dossierMedia).lexically_normal();
        // A trailing slash leaves a path without a file name, so the name is then taken one level
        // up. "/media/cle/maj" and "/media/cle/maj/" both give the parent "/media/cle" and the
        // name "maj".
        const fs::path nomDossier = dossier.has_filename() ? dossier.filename() : dossier.parent_path().filename();
        const fs::path parent = dossier.has_filename() ? dossier.parent_path() : dossier.parent_path().parent_path();
        // Demarre does not wait, so this process asks to end only once the copy has really been
        // started. The copy and its folder must stay, since the new process runs from them.
        if (ecran.Demarre(copie, {"-majmanuelle", "-media=" + parent.string(), "-mediarep=" + nomDossier.string(),
                                  "-waitmutex"})) {
            ecran.Quitte();
            return ResultatCopie::Relance;
        }
        // The system would not run it (a temporary folder without execution): this tool goes
        // on with the medium's list, whose files it checks before installing any, its own
        // new copy included (replacing a running program's file is allowed here).
        SupprimeCopieOutil(copie);
        check.Journal("La copie vérifiée de Vesperon7 n'a pas pu être lancée : l'outil installé poursuit la mise à jour.");
        // The search is over, and control goes on to the installation below, in this process.
        break;
    }

    ecran.Etape("Copie des fichiers en cours ...", Couleur::Noir);
    check.Journal("Copie des fichiers en cours ...");
    if (!InstalleDepuisMedia(check, dossierMedia, rep)) {
        ecran.Barre(0, -1);
        ecran.Detail("");
        const std::string m = "La mise à jour depuis le média a été refusée : aucun fichier n'a été installé.";
        ecran.Etape(m, Couleur::Rouge);
        check.Journal(m);
        return ResultatCopie::Refusee;
    }
    ecran.Barre(0, -1);
    ecran.Detail("");
    ecran.Etape("Votre version de Kalimbor 7 LXD 8 est maintenant à jour !", Couleur::Noir);
    check.Journal("Votre version de Kalimbor 7 LXD 8 est maintenant à jour !");
    return ResultatCopie::Terminee;
}

}  // namespace vesperon
