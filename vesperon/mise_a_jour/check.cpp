/*
 * Brings an installed suite in line with a published control list: it tests the connection, loads
 * the lists, applies deletions and renamings, finds the files that differ, downloads them and
 * records the publication stamp. TCheck's steps share the rows in lignes_, where VerifieFichiers
 * sets the flags that Telecharge then consumes, so verification has to run before download.
 * Maintenance and VerifieFichiers load the lists themselves when listesChargees_ is false;
 * Telecharge does not. Refusals and failures gathered on the way decide at the end whether
 * NoteDerniereVerif may write the stamp. A stop request travels through arret_ and abandon_, which
 * the loops test again after each Pompe.
 */
#include "vesperon/mise_a_jour/check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"
#include "plateforme/ini.h"
#include "plateforme/registre.h"
#include "plateforme/suite/routines.h"
#include "vesperon/mise_a_jour/chemins.h"
#include "vesperon/mise_a_jour/installation.h"
#include "vesperon/mise_a_jour/sha1.h"

namespace vesperon {

namespace fs = std::filesystem;

namespace {

// A program's file version as the server publishes it ("7.0.0.2"): numbers separated by dots.
// Anything else (a Wi-Fi login page, an error page with a success status) is no version to show.
bool EstVersion(std::string_view texte) {
    if (texte.empty() || texte.size() > 32 || texte.front() == '.' || texte.back() == '.') return false;
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '.' ? texte[i - 1] == '.' : (c < '0' || c > '9')) return false;
    }
    return true;
}

// Looks at the link itself and not at its target, so a symbolic link that points nowhere still
// counts as present. Maintenance relies on this to avoid renaming onto such a link.
bool Existe(const std::string& chemin) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(chemin, ec));
}

// The first ten lines of a message's list (the log has them all).
std::string ListeBornee(const std::vector<std::string>& lignes) {
    // Each entry starts with its own line break, so the result is appended straight after a
    // heading. With 13 lines, ten are shown, followed by "... et 3 autres."; an empty list gives
    // an empty string.
    std::string m;
    for (size_t i = 0; i < lignes.size() && i < 10; ++i) m += "\r\n" + lignes[i];
    if (lignes.size() > 10) m += "\r\n... et " + std::to_string(lignes.size() - 10) + " autres.";
    return m;
}

std::optional<int64_t> LitEntierSigne(std::string_view texte) {
    int64_t n = 0;
    const auto [fin, err] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
    // The whole text has to be a number: "12a", "" and "+5" give nullopt, and so does a value too
    // large for 64 bits. "-1" is accepted, which OctetDiffere makes use of.
    if (err != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
    return n;
}

}  // namespace

// Words an errno value already obtained by the caller. A missing folder, or a path that goes
// through something that is not a folder, gets the "not found" message; other causes are reported
// as a folder that exists but cannot be reached.
std::string ProblemeDossierInstallation(const std::string& rep, int erreur) {
    if (erreur == ENOENT || erreur == ENOTDIR) return routines::MessageRepInstallIntrouvable(rep);
    return "Le répertoire d'installation de Kalimbor 7 n'est pas accessible (" + plateforme::RaisonEchecEcriture(erreur) +
           ").\r\nRépertoire : " + rep;
}

// An empty result means that no problem was found. An empty path gives that result too, so it does
// not prove that an installation folder is known.
std::string ProblemeDossierInstallation(const std::string& rep) {
    if (rep.empty()) return {};
    struct stat st {};
    if (::stat(rep.c_str(), &st) != 0) return ProblemeDossierInstallation(rep, errno);
    // Tested before access(), because an ordinary file can also be readable and executable and
    // would otherwise pass for a folder.
    if (!S_ISDIR(st.st_mode))
        return "Le répertoire d'installation de Kalimbor 7 n'a pas été trouvé : ce chemin n'est pas un dossier.\r\n"
               "Répertoire : " + rep;
    // Reading lists the folder and the execute right lets paths go through it. Write permission is
    // not tested here: TelechargeVerifie finds that out for each target.
    if (::access(rep.c_str(), R_OK | X_OK) != 0) return ProblemeDossierInstallation(rep, errno);
    return {};
}

TCheck::TCheck(Transport& transport, Affichage& affichage, TLog* log, std::string repInstall)
    : transport_(transport), affichage_(affichage), log_(log) {
    while (repInstall.size() > 1 && (repInstall.back() == '/' || repInstall.back() == '\\')) repInstall.pop_back();
    // Trailing separators are gone by now, except when the path is a single "/". TelechargeVerifie
    // counts on this when it cuts the folder and one separator off a full path. An empty argument
    // leaves the cache empty, and the call below then reads the configured folder.
    cacheRepInstall_ = std::move(repInstall);
    LitRepInstall();
}

// A null log is allowed and drops the message. Ecrit returns 0 on success; after the first failure
// echecJournalSignale_ keeps later failures silent, so a full disk does not open one window per
// log line.
void TCheck::Journal(std::string_view message) {
    if (log_ == nullptr || log_->Ecrit(message) == 0 || echecJournalSignale_) return;
    // Said once: the update goes on without its log.
    echecJournalSignale_ = true;
    // The sentence saying that the update goes on is left out once abandon_ is set, since the work
    // is then being stopped.
    affichage_.Message(plateforme::MessageEchecEcriture(log_->Chemin(), log_->Erreur()) +
                           (abandon_ ? std::string() : "\nLa mise à jour continue sans journal."),
                       plateforme::kTitreEchecEcriture, Icone::Erreur);
}

// Shown before it is logged, so the user has the real message first even when the log write fails
// and Journal opens a message of its own.
void TCheck::Alerte(const std::string& message) {
    affichage_.Message(message, "", Icone::Aucune);
    Journal("Alerte : " + message);
}

// ---------------------------------------------------------------- rows

std::string TCheck::NomFichier(int l) const { return LigneValide(l) ? lignes_[l].nom : std::string(); }
// Like its neighbours, answers a row number out of range with a neutral value (0, false or an
// empty string), so the caller may pass a row without checking it.
int64_t TCheck::TailleServeur(int l) const { return LigneValide(l) ? lignes_[l].taille : 0; }
bool TCheck::AMettreAJour(int l) const { return LigneValide(l) && lignes_[l].aMettreAJour; }
bool TCheck::Selectionne(int l) const { return LigneValide(l) && lignes_[l].selectionne; }

// Whole division rounds down: 1536 gives "1 Ko" and 1023 stays "1023 octets". Both 0 and 1 take
// the singular "octet", as French does.
std::string TCheck::TailleTexte(int l) const {
    const int64_t t = TailleServeur(l);
    if (t >= 1024) return std::to_string(t / 1024) + " Ko";
    return std::to_string(t) + (t > 1 ? " octets" : " octet");
}

// Has no byte form, unlike TailleTexte: a selection of 1023 bytes reads "0 Ko".
std::string TCheck::TailleSelectionTexte() const { return std::to_string(tailleSelection_ / 1024) + " Ko"; }

// ---------------------------------------------------------------- selection

void TCheck::AjouteMaj(int l, bool avecGroupe) {
    // A row can be selected only while it is marked for update, so VerifieFichiers has to set
    // aMettreAJour before it calls this.
    if (!LigneValide(l) || !lignes_[l].aMettreAJour) return;
    lignes_[l].selectionne = true;
    const std::string& groupe = lignes_[l].groupe;
    // Files of one group go together when the caller asks for it. An empty group name means no
    // group; without that test, all the ungrouped rows would be selected at once.
    if (avecGroupe && !groupe.empty())
        for (LigneControle& autre : lignes_)
            if (autre.aMettreAJour && autre.groupe == groupe) autre.selectionne = true;
    RecompteSelection();
    affichage_.SelectionChangee();
}

void TCheck::EnleveMaj(int l, bool avecGroupe) {
    // Does not ask for aMettreAJour as AjouteMaj does: Telecharge clears that flag on an installed
    // row and then calls this to take the row out of the selection.
    if (!LigneValide(l)) return;
    lignes_[l].selectionne = false;
    const std::string& groupe = lignes_[l].groupe;
    if (avecGroupe && !groupe.empty())
        for (LigneControle& autre : lignes_)
            if (autre.aMettreAJour && autre.groupe == groupe) autre.selectionne = false;
    RecompteSelection();
    affichage_.SelectionChangee();
}

// Counts again from the rows instead of adjusting the totals, so they cannot drift from the flags.
// With three rows to update of 100, 200 and 300 bytes, the first and last selected, it gives 3, 2
// and 400. A row that is selected but not to update counts for nothing.
void TCheck::RecompteSelection() {
    nbAMettreAJour_ = 0;
    nbSelectionnes_ = 0;
    tailleSelection_ = 0;
    for (const LigneControle& l : lignes_) {
        if (!l.aMettreAJour) continue;
        ++nbAMettreAJour_;
        if (!l.selectionne) continue;
        ++nbSelectionnes_;
        tailleSelection_ += l.taille;
    }
}

// ---------------------------------------------------------------- registry

std::string TCheck::LitRepInstall() {
    // The folder stays the same for the life of the object once known. An empty answer is not kept
    // as a result: the next call reads it again.
    if (!cacheRepInstall_.empty()) return cacheRepInstall_;
    cacheRepInstall_ = routines::LitRepInstall();
    return cacheRepInstall_;
}

// Guards a step that writes files: on a problem it shows and logs the cause, and the caller has to
// stop when it gets false.
bool TCheck::DossierInstallationPresent() {
    const std::string probleme = ProblemeDossierInstallation(LitRepInstall());
    if (probleme.empty()) return true;
    const std::string m = probleme + "\r\nAucun fichier n'a été modifié.";
    affichage_.Message(m, "Erreur", Icone::Erreur);
    Journal("Erreur : " + m);
    return false;
}

// Looks in the cache, then in the stored value, then asks the system. A name obtained from the
// system is stored, so later runs find it at the second stage.
std::string TCheck::LitNomOrdinateur() {
    if (!cacheNomOrdinateur_.empty()) return cacheNomOrdinateur_;
    cacheNomOrdinateur_ = routines::LitRegistre(plateforme::kValeurNomOrdinateur);
    if (cacheNomOrdinateur_.empty()) {
        // The buffer is zeroed and one byte is held back from the call, so the name is terminated
        // even if the system cuts it without adding a zero.
        char nom[256] = {};
        // Keeps the first 15 characters: "poste-comptabilite-02" becomes "poste-comptabil".
        if (::gethostname(nom, sizeof nom - 1) == 0) cacheNomOrdinateur_ = std::string(nom).substr(0, 15);
        EcritRegistre(plateforme::kValeurNomOrdinateur, cacheNomOrdinateur_);
        Journal("Nom ordinateur : " + cacheNomOrdinateur_);
    }
    return cacheNomOrdinateur_;
}

void TCheck::EcritRegistre(std::string_view nom, std::string_view valeur) {
    // The key is opened without being created: only an installed suite gets the value.
    const std::string fichier = plateforme::FichierRegistre();
    if (fichier.empty() || !Existe(fichier)) return;
    plateforme::EcritValeurRegistre(nom, valeur);
}

// ---------------------------------------------------------------- server

std::string TCheck::MessageEchec(const ReponseServeur& r, const std::string& quoi) {
    // Turns a failed reply into a text for the user; quoi is the name or page to show. There is no
    // default case, so a compiler that warns about unhandled enumerators can point out a new kind
    // of failure.
    switch (r.echec) {
        case Echec::Aucun:
            // Echec::Aucun here means that the exchange itself worked but the status was not a
            // success, so the status is the cause to report.
            if (r.statut == 404) return "Le fichier n'a pas été trouvé sur le serveur :\r\n" + quoi;
            return "Erreur " + std::to_string(r.statut) + " : " + r.texteStatut;
        case Echec::ConnexionCoupee:
            return "Erreur lors de la tentative de téléchargement du fichier :\r\n" + quoi + "\r\n" +
                   "Il se peut qu'un logiciel antivirus empêche le téléchargement de ce fichier.\r\n" +
                   "Dans ce cas, vous pouvez le désactiver temporairement et relancer la mise à jour.";
        case Echec::HoteInconnu:
            return "Erreur lors de la connexion au serveur.\r\nlors de la tentative de téléchargement du fichier :\r\n" +
                   quoi;
        case Echec::Socket:
            return "Erreur Socket n°" + std::to_string(r.codeSocket);
        case Echec::FichierCible:
            // The file, its folder and the cause in words, as everywhere in the suite.
            if (!r.fichier.empty())
                return plateforme::MessageEchecEcriture(r.fichier, r.erreurFichier != 0 ? r.erreurFichier : EIO) +
                       "\r\nLe fichier installé n'a pas été modifié.";
            // Reached when the reply does not say which file failed.
            return "Erreur lors de la création du fichier cible.";
        case Echec::TropGrand:
            return "Le fichier envoyé par le serveur dépasse la taille prévue par la liste de contrôle :\r\n" + quoi +
                   "\r\nLe téléchargement a été arrêté.";
        case Echec::Delai:
            return "Le serveur met trop de temps à envoyer le fichier :\r\n" + quoi +
                   "\r\nLe téléchargement a été abandonné (délai dépassé).";
        case Echec::Annulee:
            return "Le téléchargement a été annulé :\r\n" + quoi;
        case Echec::Certificat:
            return "Le certificat de sécurité du serveur a été refusé : ce fichier n'a pas été téléchargé :\r\n" + quoi +
                   "\r\nLe serveur n'est peut-être pas celui qu'il prétend être.";
        case Echec::Autre:
            break;
    }
    return "Une erreur est survenue lors du téléchargement.";
}

// Receives the running count for the current file, not the size of the last piece.
void TCheck::Progression(int64_t recus, int64_t total) {
    affichage_.Barre(recus, total);
    if (barreTotale_ && recus >= dernierCompte_) {
        // Adds only the growth since the previous call: counts of 1000 then 2500 add 1000, then
        // 1500. A count that goes down adds nothing and just becomes the new starting point.
        // barreTotale_ is on only during Telecharge, so fetching the tool itself leaves the total
        // alone.
        totalBarre_ += recus - dernierCompte_;
        affichage_.BarreTotale(totalBarre_, tailleSelection_);
    }
    dernierCompte_ = recus;
    // Lets the window handle its events during a transfer, which is how a cancel request can
    // arrive before the file is complete.
    affichage_.Pompe();
}

// Writes to a temporary file, checks it, and only then puts it in place, so a failure during
// transfer or checking leaves the installed file as it was. For FichierCible, reponse is filled so
// that MessageEchec can name the file and cause. For NonConforme it still holds a successful
// reply, and the caller has to word that case itself.
TCheck::Installation TCheck::TelechargeVerifie(std::string_view cheminServeur, const std::string& cible,
                                               int64_t taille, const std::string& sha1, ReponseServeur& reponse) {
    // Used both before any transfer and after one, so it overwrites whatever kind of failure the
    // reply held. An error code of 0 becomes EIO.
    const auto echecCible = [&](int erreur) {
        reponse.echec = Echec::FichierCible;
        reponse.fichier = cible;
        reponse.erreurFichier = erreur != 0 ? erreur : EIO;
        return Installation::FichierCible;
    };
    // Tested first so that a target that cannot be written costs no download.
    if (plateforme::EcritureRefusee(cible)) {
        reponse = {};
        return echecCible(errno);
    }
    const std::string temporaire = CreeTemporaire(cible);
    if (temporaire.empty()) {
        reponse = {};
        return echecCible(errno);
    }
    // The count belongs to one file; starting from the previous file's value would lose the
    // beginning of this one from the total.
    dernierCompte_ = 0;
    // The listed size is also the most the server may send. A size of 0 means that the list gives
    // none, and the general limit kTailleMaxSansTaille applies.
    reponse = transport_.Telecharge(
        cheminServeur, temporaire, [this](int64_t recus, int64_t total) { Progression(recus, total); },
        taille != 0 ? taille : kTailleMaxSansTaille);
    if (!reponse.Reussie()) {
        ::unlink(temporaire.c_str());
        // A failure to write the temporary file is reported against the target path, the name the
        // user knows.
        return reponse.echec == Echec::FichierCible ? echecCible(reponse.erreurFichier) : Installation::EchecServeur;
    }
    const int64_t recu = TailleFichier(temporaire);
    const std::string empreinte = Sha1Fichier(temporaire);
    // With a listed size of 0 the digest alone decides. The digests are compared as text, so both
    // have to use the same letter case.
    if ((taille != 0 && recu != taille) || empreinte != sha1) {
        Journal("Fichier reçu non conforme : " + std::to_string(recu) + " octets, SHA1 " + empreinte);
        ::unlink(temporaire.c_str());
        return Installation::NonConforme;
    }
    // Cuts off the folder and its separator: with "/opt/k" (6 characters), "/opt/k/Bin/a.exe" is
    // cut at 7 and leaves "Bin/a.exe". The min keeps substr from throwing when the target is
    // shorter than that.
    const std::string relatif = cible.substr(std::min(cible.size(), LitRepInstall().size() + 1));
    if (!InstalleTemporaire(temporaire, cible, EstProgramme(relatif))) return echecCible(errno);
    return Installation::Installe;
}

int TCheck::TesteConnexion() {
    connecte_ = false;
    affichage_.Barre(10, 100);
    const std::string enCours = "Connexion en cours au serveur de la Vrel ...";
    affichage_.Etape(enCours, Couleur::Noir);
    Journal(enCours);
    affichage_.Pompe();
    const ReponseServeur r = transport_.Get(kPageOk, kTailleMaxPage);
    affichage_.Barre(100, 100);
    // The body has to be exactly "OK". A Wi-Fi login page sent with a success status therefore
    // counts as no connection.
    if (r.Reussie() && r.corps == "OK") {
        affichage_.Etape("Connexion établie !", Couleur::Noir);
        Journal("Connexion établie !");
        connecte_ = true;
        return kReussite;
    }
    std::string texte;
    Couleur couleur = Couleur::Noir;
    // In both cases something answered, but not with the expected page, so the text does not tell
    // the user to check the Internet connection.
    if (r.echec == Echec::Aucun || r.echec == Echec::TropGrand) {
        texte = "La connexion au serveur Vrel a échoué.";
    } else if (r.echec == Echec::Annulee) {
        texte = "La connexion au serveur a été annulée.";
    } else if (r.echec == Echec::Certificat) {
        texte = "La connexion au serveur Vrel a échoué :\r\nle certificat de sécurité du serveur a été refusé.";
        couleur = Couleur::Rouge;
    } else if (r.echec == Echec::Autre) {
        texte = "La connexion au serveur Vrel a échoué\r\nAssurez-vous d'être bien connecté à Internet.";
    } else {
        // Three kinds of failure have a fixed number and the remaining ones show the transport's
        // own code. A timeout thus reads "(Code erreur n°10060)".
        const int code = r.echec == Echec::HoteInconnu       ? 11001
                         : r.echec == Echec::ConnexionCoupee ? 10054
                         : r.echec == Echec::Delai           ? 10060
                                                             : r.codeSocket;
        texte = "La connexion au serveur a échoué.\r\nVérifiez que vous êtes bien connecté à Internet !\r\n\r\n"
                "(Code erreur n°" + std::to_string(code) + ")";
        couleur = Couleur::Rouge;
    }
    if (!r.erreur.empty()) Journal("Réseau : " + r.erreur);
    affichage_.Etape(texte, couleur);
    Journal(texte);
    connecte_ = false;
    // Goes back to the welcome page; the result other than kReussite tells the caller not to go
    // on.
    affichage_.AfficheAccueil();
    return kListeVide;
}

// ---------------------------------------------------------------- lists

int TCheck::ListeRefusee(const std::string& label, const std::string& message) {
    // Both lists are emptied so that no row of a refused list can be applied. listesChargees_ is
    // already false at this point, so a later step will ask for the lists again.
    lignes_.clear();
    maintenance_.clear();
    // The label is the short reason kept for display, while the message is the detailed one shown
    // at once. With an empty message no window opens and the label goes to the log instead.
    echecListe_ = label;
    if (!message.empty()) Alerte(message);
    else Journal(label);
    return kListeVide;
}

int TCheck::ListeControle() {
    // Becomes true only at the two successful ends below, so that any early return leaves the
    // lists marked as not loaded.
    listesChargees_ = false;
    maintenance_.clear();  // an earlier run's lines must never be applied again
    refus_.clear();
    refusMaintenance_ = 0;
    echecsMaintenance_ = 0;
    echecListe_.clear();
    tailleTotale_ = 0;
    tailleSelection_ = 0;
    nbAMettreAJour_ = 0;
    const bool web = SourceListe == kSourceWeb;
    const std::string tropGrande = "La liste de contrôle dépasse " + std::to_string(kTailleMaxListe / (1024 * 1024)) +
                                   " Mo : elle a été refusée.";
    const std::string refusee = "La liste de contrôle a été refusée : la mise à jour est impossible.";
    std::string texte;
    if (web) {
        Journal("Demande de la liste de contrôle au serveur Vrel ...");
        const ReponseServeur r = transport_.Get(kPageListe, kTailleMaxListe);
        // Tested before the general failure because it has its own text: the list was refused,
        // which is not the same as being out of reach.
        if (r.echec == Echec::TropGrand) return ListeRefusee(refusee, tropGrande);
        if (!r.Reussie())
            return ListeRefusee("La liste de contrôle n'a pas pu être obtenue du serveur.",
                                "La liste de contrôle n'a pas pu être obtenue du serveur.\r\n" +
                                    MessageEchec(r, std::string(kPageListe)));
        texte = r.corps;
    } else {
        Journal("Lecture du fichier Vesperon7_Check.txt ...");
        // A list that is not found, or cannot be read, leaves texte empty and ends at the
        // empty-list refusal below.
        const auto chemin = plateforme::TrouveFichier(SourceListe, kFichierListeMedia);
        if (chemin) {
            // Never a named pipe or a device: reading one could wait for ever.
            if (const std::string raison = plateforme::RaisonFichierNonOrdinaire(*chemin); !raison.empty())
                return ListeRefusee(refusee, "La liste de contrôle du média ne peut pas être lue :\r\n" + *chemin + "\r\n(" +
                                                 raison + ")\r\nLa mise à jour depuis ce média est impossible.");
            // The size is checked before reading, so an oversized file is never loaded into
            // memory.
            if (TailleFichier(*chemin) > kTailleMaxListe) return ListeRefusee(refusee, tropGrande);
            const auto octets = plateforme::LitFichier(*chemin);
            if (octets) texte.assign(octets->begin(), octets->end());
        }
    }
    if (texte.empty()) return ListeRefusee("La liste de contrôle est vide : la mise à jour est impossible.", "");
    ListeLue<LigneControle> liste = LitListeControle(texte);
    // One parsing error refuses the whole list; no part of it is used.
    if (!liste.Valide()) return ListeRefusee(refusee, liste.erreur);
    lignes_ = std::move(liste.lignes);
    for (const LigneControle& l : lignes_) tailleTotale_ += l.taille;

    // The updater's own row is recognised only in first place, whatever its letter case. It is
    // handled before the rest so that an outdated tool does not apply a newer list.
    if (web && !lignes_.empty() && plateforme::MinusculesUtf8(lignes_[0].nom) == plateforme::MinusculesUtf8(kOutilListe)) {
        // Any other result ends the load here, including when the new copy has started.
        // RemplaceOutil has by then set echecListe_ if something failed.
        if (RemplaceOutil(lignes_[0]) != kReussite) return kListeVide;
    }

    if (web) {
        const ReponseServeur r = transport_.Get(kPageMaintenance, kTailleMaxListe);
        const std::string maintenanceRefusee = "La liste de maintenance a été refusée : la mise à jour est impossible.";
        if (r.echec == Echec::TropGrand)
            return ListeRefusee(maintenanceRefusee, "La liste de maintenance dépasse " +
                                                        std::to_string(kTailleMaxListe / (1024 * 1024)) +
                                                        " Mo : elle a été refusée.");
        if (r.Reussie() && r.corps.empty()) {
            // No maintenance this time: the lists are loaded all the same, so that the steps
            // after this one do not ask the server for them again.
            Journal("Le serveur Vrel a renvoyé une réponse vide à la demande de liste de maintenance. "
                    "Aucune maintenance ne sera effectuée.");
            listesChargees_ = true;
            return kReussite;
        }
        if (!r.Reussie())
            return ListeRefusee("La liste de maintenance n'a pas pu être obtenue du serveur.",
                                "La liste de maintenance n'a pas pu être obtenue du serveur.\r\n" +
                                    MessageEchec(r, std::string(kPageMaintenance)));
        ListeLue<LigneMaintenance> m = LitListeMaintenance(r.corps);
        if (!m.Valide()) return ListeRefusee(maintenanceRefusee, m.erreur);
        maintenance_ = std::move(m.lignes);
    } else {
        // Maintenance lines come only from the server, so an update from media has none to apply.
        maintenance_.clear();
    }
    listesChargees_ = true;
    return kReussite;
}

// kReussite means carry on with this copy. kListeVide means stop, either because the replacement
// failed or because it worked and the new copy takes over.
int TCheck::RemplaceOutil(const LigneControle& ligneOutil) {
    const std::string rep = LitRepInstall();
    const std::string installe = plateforme::ResoutChemin(rep + "/" + std::string(kOutil));
    std::string local = Sha1Fichier(installe);
    const std::string& liste = ligneOutil.sha1;
    // Without a digest of the installed tool there is nothing to compare, so this branch downloads
    // nothing: it only tells the user when the published version differs, then lets the update
    // continue.
    if (local.empty()) {
        Journal("SHA1 local Vesperon7 = (vide)");
        Journal("SHA1 serveur Vesperon7 = " + liste);
        const ReponseServeur r = transport_.Get(kPageVersion, kTailleMaxPage);
        routines::Routines routines;
        const std::string version = routines.LitVersion(4);
        if (r.Reussie() && !r.corps.empty() && !EstVersion(r.corps)) {
            // Logs the length and not the text, which may be a whole web page.
            Journal("Réponse du serveur à la demande de version ignorée : ce n'est pas un numéro de version (" +
                    std::to_string(r.corps.size()) + " octets).");
        } else if (r.Reussie() && !r.corps.empty() && r.corps != version) {
            affichage_.Message("Votre version de Vesperon7 LXD 8 est : " + version + "\r\n" +
                                   "La version de la dernière mise à jour est : " + r.corps + "\r\n\r\n" +
                                   "Il faut mettre à jour Vesperon7 LXD 8 avant de poursuivre.\r\n" +
                                   "Le programme d'installation de Kalimbor peut être téléchargé\r\n" +
                                   "depuis le site de la Vrel, à la rubrique Kalimbor",
                               "Information", Icone::Information);
        }
        return kReussite;
    }
    if (local == liste) return kReussite;
    Journal("SHA1 local Vesperon7 = " + local);
    Journal("SHA1 serveur Vesperon7 = " + liste);
    if (Relance) {
        // The copy restarted after a replacement still differs: never loop on it.
        Journal("Vesperon7 vient d'être remplacé et diffère encore de la liste de contrôle : pas de nouveau remplacement.");
        return kReussite;
    }
    const std::string annonce =
        "Une mise à jour est disponible pour Vesperon7 LXD 8 !\r\nCliquez sur OK pour démarrer la mise à jour de Vesperon7 LXD 8.";
    affichage_.Message(annonce, "Information", Icone::Information);
    Journal(annonce);
    // The new tool goes under another name beside the installed one, so the program now running is
    // not overwritten.
    const std::string copie = plateforme::ResoutChemin(rep + "/" + std::string(kNouvelOutil));
    ReponseServeur r;
    const Installation resultat = TelechargeVerifie(kPageNouvelOutil, copie, ligneOutil.taille, liste, r);
    // Stays empty as long as all goes well; the steps below use that as their sign of success.
    std::string erreur;
    switch (resultat) {
        case Installation::Installe:
            break;
        case Installation::NonConforme:
            erreur = "Le fichier _Vesperon7.exe reçu du serveur ne correspond pas à la liste de contrôle.\r\n"
                     "Il n'a pas été lancé.";
            break;
        case Installation::FichierCible:
            erreur = MessageEchec(r, std::string(kNouvelOutil));
            break;
        case Installation::EchecServeur:
            if (r.echec == Echec::Aucun && r.statut == 404)
                erreur = "Le fichier _Vesperon7.exe n'a pas été trouvé sur le serveur";
            else if (r.echec == Echec::Aucun)
                erreur = "Erreur " + std::to_string(r.statut) + " : " + r.texteStatut;
            else if (r.echec == Echec::Autre)
                erreur = "Une erreur est survenue lors du téléchargement.";
            else if (r.echec == Echec::Annulee)
                erreur = "Le téléchargement de _Vesperon7.exe a été annulé.";
            else if (r.echec == Echec::Delai)
                erreur = "Le serveur met trop de temps à envoyer le fichier _Vesperon7.exe :\r\n"
                         "le téléchargement a été abandonné (délai dépassé).";
            else if (r.echec == Echec::TropGrand)
                erreur = "Le fichier _Vesperon7.exe envoyé par le serveur dépasse la taille prévue par la liste de "
                         "contrôle.\r\nIl n'a pas été lancé.";
            else
                erreur = "Erreur lors de la tentative de téléchargement du fichier _Vesperon7.exe\r\n"
                         "Assurez-vous que vous êtes bien connecté à Internet.";
            break;
    }
    if (erreur.empty()) {
        // The user's own arguments follow the fixed one, so the new copy resumes with the same
        // request.
        std::vector<std::string> arguments{"-waitmutex"};
        arguments.insert(arguments.end(), ArgumentsRelance.begin(), ArgumentsRelance.end());
        if (!affichage_.Demarre(copie, arguments)) erreur = "La nouvelle version de Vesperon7 n'a pas pu être démarrée.";
    }
    if (!erreur.empty()) {
        affichage_.Message(erreur, "Erreur", Icone::Avertissement);
        Journal(erreur);
        echecListe_ = "La nouvelle version de Vesperon7 n'a pas pu être installée : la mise à jour est impossible.";
        // The update stops rather than going on with a tool known to differ from the list.
        return kListeVide;
    }
    // Asks the window to close and lets it handle that request. The result is still kListeVide, so
    // this process applies nothing while the new copy takes over.
    affichage_.Quitte();
    affichage_.Pompe();
    return kListeVide;
}

// ---------------------------------------------------------------- maintenance and verification

int TCheck::Maintenance() {
    // The lists may not have been loaded yet, or a previous load may have failed; a new failure is
    // passed on unchanged.
    if (!listesChargees_) {
        const int r = ListeControle();
        if (r != kReussite) return r;
    }
    const std::string rep = LitRepInstall();
    const std::string texte = "Maintenance en cours (" + std::to_string(maintenance_.size()) + " opérations)";
    affichage_.Barre(0, static_cast<int64_t>(maintenance_.size()));
    affichage_.Etape(texte, Couleur::Noir);
    Journal(texte);
    int64_t position = 0;
    // Refused paths and failed operations are kept apart because they are reported differently.
    // Neither stops the loop, so one bad line does not block the others.
    std::vector<std::string> refuses, echecs;
    for (const LigneMaintenance& m : maintenance_) {
        affichage_.Barre(++position, static_cast<int64_t>(maintenance_.size()));
        affichage_.Detail(m.argument1);
        affichage_.Pompe();
        // Only the end of the program interrupts maintenance; a plain stop request is not looked
        // at here. What was gathered so far is still reported below.
        if (abandon_) break;
        if (m.operation == "DEL" && !m.argument1.empty()) {
            std::string raison;
            // Turns the listed name into a path inside the installation, or gives the reason why
            // it cannot.
            const auto chemin = CheminInstalle(rep, m.argument1, &raison);
            if (!chemin) {
                refuses.push_back("DEL " + TexteListeEnUtf8(m.argument1) + " (" + raison + ")");
                continue;
            }
            std::error_code ec;
            const fs::file_status etat = fs::symlink_status(*chemin, ec);
            // A file already gone is not an error, so the same list can be applied again. Folders
            // are left alone, but a link to a folder is not followed and is removed like a file.
            if (!fs::exists(etat) || fs::is_directory(etat)) continue;
            // A file that stays where it should have gone is said, with the cause.
            if (const int erreur = RetireSuivi(*chemin); erreur != 0) {
                echecs.push_back("DEL " + TexteListeEnUtf8(m.argument1) + " (" + plateforme::RaisonEchecEcriture(erreur) + ")");
                continue;
            }
            Journal("DEL " + TexteListeEnUtf8(m.argument1));
        } else if (m.operation == "REN") {
            std::string raison;
            const auto ancien = CheminInstalle(rep, m.argument1, &raison);
            // The second name is examined only if the first was accepted, so raison describes the
            // name that was actually refused.
            const auto nouveau = ancien ? CheminInstalle(rep, m.argument2, &raison) : std::nullopt;
            if (!ancien || !nouveau) {
                refuses.push_back("REN " + TexteListeEnUtf8(m.argument1) + " " + TexteListeEnUtf8(m.argument2) + " (" +
                                  raison + ")");
                continue;
            }
            // Never replaces a file that already has the new name. This also makes a second run
            // harmless: after a successful renaming the old name is gone.
            if (Existe(*nouveau) || !Existe(*ancien)) continue;
            const std::string operation = "REN " + TexteListeEnUtf8(m.argument1) + " " + TexteListeEnUtf8(m.argument2);
            // The new name may lie in a folder the installation does not have yet: it is made, as
            // a download makes the folders of its file (the path is inside the installation). A
            // renaming that fails takes back the folders it made, and only those.
            const std::string dossier = DossierDe(*nouveau);
            std::vector<std::string> crees;
            std::error_code ec;
            if (!fs::is_directory(dossier, ec)) {
                if (!plateforme::CreeDossiers(dossier, &crees)) {
                    // Saved before the folders are taken back, because that clean-up may change
                    // errno.
                    const int erreur = errno != 0 ? errno : EIO;
                    plateforme::RetireDossiersCrees(crees);
                    echecs.push_back(operation + " (le dossier « " + dossier + " » n'a pas pu être créé : " +
                                     (erreur == EEXIST || erreur == ENOTDIR
                                          ? std::string("Un fichier est à la place d'un de ses dossiers")
                                          : plateforme::RaisonEchecEcriture(erreur)) +
                                     ")");
                    continue;
                }
                Journal("Création du dossier " + dossier);
            }
            if (const int erreur = RenommeSuivi(*ancien, *nouveau); erreur != 0) {
                plateforme::RetireDossiersCrees(crees);
                echecs.push_back(operation + " (" + plateforme::RaisonEchecEcriture(erreur) + ")");
                continue;
            }
            Journal(operation);
        }
    }
    affichage_.Detail("");
    refusMaintenance_ = static_cast<int>(refuses.size());
    // Never done, and said: a line that would reach outside the installation.
    for (const std::string& r : refuses) Journal("Chemin refusé : " + r);
    if (!refuses.empty()) Alerte("Des opérations de maintenance ont été refusées :" + ListeBornee(refuses));
    // NoteDerniereVerif reads this count later and does not record the stamp while it is above
    // zero.
    echecsMaintenance_ = static_cast<int>(echecs.size());
    for (const std::string& e : echecs) Journal("Maintenance impossible : " + e);
    if (!echecs.empty())
        Alerte("Des opérations de maintenance n'ont pas pu être faites :" + ListeBornee(echecs) +
               "\r\nLa mise à jour reste incomplète : relancez-la une fois la cause corrigée.");
    affichage_.Etape("Maintenance terminée. Veuillez patienter ...", Couleur::Noir);
    Journal("Maintenance terminée. Veuillez patienter ...");
    return kReussite;
}

// Compares a single byte of the file with the one given by the list, a quick test that avoids
// reading the whole file.
bool TCheck::OctetDiffere(const std::string& chemin, const LigneControle& l) const {
    const int fd = plateforme::OuvreFichierOrdinaire(chemin);
    std::FILE* f = fd < 0 ? nullptr : ::fdopen(fd, "rb");
    if (f == nullptr) {  // a file that cannot be opened is not marked
        // When fdopen fails the descriptor still belongs to this method. After a success the
        // stream owns it, and fclose closes both.
        if (fd >= 0) ::close(fd);
        return false;
    }
    const std::optional<int64_t> position = LitEntierSigne(l.position);
    const std::optional<int64_t> valeur = LitEntierSigne(l.valeur);
    // Starts from "different", so an unreadable position or value, a negative position or a failed
    // seek marks the file for update.
    bool differe = true;
    if (position && *position >= 0 && valeur && ::fseeko(f, *position, SEEK_SET) == 0) {
        const int c = std::fgetc(f);
        // The list may write the byte as signed: "-1" & 0xFF gives 255 and matches a byte 0xFF. A
        // position past the end reads EOF and counts as different.
        differe = c == EOF || c != static_cast<int>(*valeur & 0xFF);
    }
    std::fclose(f);
    return differe;
}

int TCheck::VerifieFichiers() {
    if (!listesChargees_) {
        const int r = ListeControle();
        if (r != kReussite) return r;
    }
    // Results of an earlier verification are wiped, otherwise a file repaired since then would
    // still be marked.
    for (LigneControle& l : lignes_) l.aMettreAJour = l.selectionne = false;
    nbAMettreAJour_ = nbSelectionnes_ = 0;
    tailleSelection_ = 0;
    const std::string rep = LitRepInstall();
    const int64_t n = NombreFichiers();
    const std::string texte = std::string(Mode == "rapide" ? "Vérification en cours" : "Vérification complète en cours") +
                              " (" + std::to_string(n) + " fichiers)";
    affichage_.Barre(10, n);
    affichage_.Etape(texte, Couleur::Noir);
    Journal(texte);
    affichage_.Detail("");
    affichage_.Verification(true);
    // Forgets an earlier stop so that verification can be run again, but keeps the end of the
    // program, which nothing here cancels.
    arret_ = abandon_;
    for (int i = 0; i < NombreFichiers() && !arret_; ++i) {
        LigneControle& l = lignes_[i];
        affichage_.Barre(i + 1, n);
        affichage_.Detail(TexteListeEnUtf8(l.nom));
        affichage_.Pompe();
        // Pompe may have run the handler that sets arret_, so the flag is read again before the
        // file is opened.
        if (arret_) break;
        if (AttenteMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(AttenteMs));
        std::string raison;
        const auto chemin = CheminInstalle(rep, l.nom, &raison);
        if (!chemin) {
            // The row is skipped without being marked, so Telecharge will not try it; the refusal
            // is remembered for the alert below and for the stamp.
            NoteRefus(TexteListeEnUtf8(l.nom), raison);
            continue;
        }
        bool differe = false;
        // A listed size of 0 means unknown and proves no difference.
        const bool tailleDiffere = l.taille != 0 && TailleFichier(*chemin) != l.taille;
        // Outside the "rapide" mode every row is hashed, whatever its method. A size that already
        // differs spares the hash, and a row without a size is not hashed at all.
        if (l.methode == "SHA1" || Mode != "rapide") {
            // A large file takes seconds: the window lives between its chunks, and "Arrêter la
            // vérification" (or the end of the program) stops the hash there.
            differe = tailleDiffere || (l.taille != 0 && Sha1Fichier(*chemin, [this] {
                                                            affichage_.Pompe();
                                                            return !arret_;
                                                        }) != l.sha1);
            // An interrupted hash does not match the listed one, so leaving here prevents an
            // intact file from being marked.
            if (arret_) break;
        } else if (l.methode == "OCT") {
            // The size is compared first, so the byte is read only in a file of the expected
            // length.
            if (TailleFichier(*chemin) != l.taille) differe = true;
            else differe = OctetDiffere(*chemin, l);
        } else {
            // Any other method relies on the size alone in the "rapide" mode.
            differe = tailleDiffere;
        }
        if (differe) {
            l.aMettreAJour = true;
            // The flag has to be set before this call, which ignores unmarked rows. The group is
            // not followed: each member is selected on its own result.
            AjouteMaj(i, false);
        }
    }
    affichage_.Detail("");
    affichage_.Verification(false);
    affichage_.Telechargement(false);
    // After a stop the list of refusals is partial, so no alert is shown.
    if (!refus_.empty() && !arret_) {
        Alerte("Des chemins de la liste de contrôle ont été refusés : ces fichiers ne seront pas mis à jour." +
               ListeBornee(refus_));
    }
    return kReussite;
}

void TCheck::NoteRefus(const std::string& quoi, const std::string& raison) {
    const std::string texte = quoi + " (" + raison + ")";
    Journal("Chemin refusé : " + texte);
    refus_.push_back(texte);
}

// The flag ends the loops between files, while the call to the transport ends a transfer already
// under way.
void TCheck::Annule() {
    arret_ = true;
    transport_.Annule();
}

// Unlike arret_, abandon_ is not cleared by the next step: VerifieFichiers and Telecharge both
// start by copying it into arret_.
void TCheck::Abandonne() {
    abandon_ = true;
    Annule();
}

void TCheck::ArreteVerification() {
    // The verification loop sees this after its current Pompe, or between two chunks of a hash,
    // and leaves by itself.
    arret_ = true;
    nbAMettreAJour_ = 0;
    affichage_.Barre(0, -1);
    affichage_.Verification(false);
    affichage_.Detail("");
    affichage_.Etape("La vérification des fichiers a été interrompue.", Couleur::Noir);
    Journal("La vérification des fichiers a été interrompue.");
    affichage_.AfficheAccueil();
}

// ---------------------------------------------------------------- download

int TCheck::Telecharge() {
    // Its folders are created as rows need them: never the install folder itself.
    if (!DossierInstallationPresent()) return kErreurDossier;
    const std::string rep = LitRepInstall();
    affichage_.Etape("Téléchargement en cours ...", Couleur::Bleu);
    Journal("Téléchargement en cours ...");
    affichage_.Telechargement(true);
    affichage_.Barre(0, 100);
    barreTotale_ = true;
    totalBarre_ = 0;
    affichage_.BarreTotale(0, tailleSelection_);
    // Each exit from here on goes through this, so the total bar and the download display are put
    // back whatever the result.
    const auto fin = [this](int resultat) {
        barreTotale_ = false;
        affichage_.BarreTotale(0, -1);
        affichage_.Telechargement(false);
        return resultat;
    };
    const auto annule = [&](const std::string& nom) {
        Journal("Le téléchargement a été annulé" + (nom.empty() ? std::string(".") : " : " + nom));
        return fin(kAnnule);
    };
    arret_ = abandon_;
    for (int i = 0; i < NombreFichiers(); ++i) {
        const LigneControle& l = lignes_[i];
        // A row has to be both out of date and chosen by the user.
        if (!l.aMettreAJour || !l.selectionne) continue;
        const std::string nom = TexteListeEnUtf8(l.nom);
        affichage_.Detail(nom);
        Journal(nom);
        affichage_.Pompe();
        if (arret_) return annule("");
        std::string raison;
        const auto cible = CheminInstalle(rep, l.nom, &raison);
        if (!cible) {
            const std::string m = "Chemin refusé dans la liste de contrôle :\r\n" + nom + "\r\n(" + raison + ")";
            Alerte(m);
            Journal(m);
            // The first failure ends the whole download. Files installed before it stay in place
            // and are no longer marked, so a new attempt resumes with the rest.
            return fin(kListeVide);
        }
        // The folders made for this file are taken back when it is not installed.
        std::vector<std::string> crees;
        // crees receives only the folders that did not exist before, so taking them back leaves
        // older ones alone.
        if (!plateforme::CreeDossiers(DossierDe(*cible), &crees)) {
            plateforme::RetireDossiersCrees(crees);
            const std::string m = "Le dossier suivant n'a pas pu être créé :\r\n" + DossierDe(*cible) +
                                  "\r\nLe fichier " + nom + " n'a pas été installé.";
            Alerte(m);
            Journal(m);
            return fin(kErreurDossier);
        }
        ReponseServeur r;
        const Installation resultat = TelechargeVerifie(CheminServeurFichier(l.nom), *cible, l.taille, l.sha1, r);
        if (resultat != Installation::Installe) plateforme::RetireDossiersCrees(crees);
        // A stopped transfer may come back as another kind of network failure; with arret_ set it
        // is still reported as a cancellation and not as an error.
        if (resultat == Installation::EchecServeur && (r.echec == Echec::Annulee || arret_)) return annule(nom);
        if (resultat != Installation::Installe) {
            std::string m = resultat == Installation::NonConforme
                                ? "Le fichier reçu ne correspond pas à la liste de contrôle (taille ou SHA-1) :\r\n" + nom +
                                      "\r\nIl n'a pas été installé."
                                : MessageEchec(r, nom);
            // The usual text speaks of the size given by the list, and this row has none, so the
            // general limit is quoted instead.
            if (l.taille == 0 && resultat == Installation::EchecServeur && r.echec == Echec::TropGrand)
                m = "Le fichier envoyé par le serveur est trop gros : plus de " +
                    std::to_string(kTailleMaxSansTaille / (1024 * 1024)) + " Mo, plus qu'aucun fichier de Kalimbor :\r\n" +
                    nom + "\r\nLe téléchargement a été arrêté.";
            Alerte(m);
            Journal(m);
            return fin(kListeVide);
        }
        // Cleared before EnleveMaj, whose recount then leaves the row out of both the files to
        // update and the selected ones.
        lignes_[i].aMettreAJour = false;
        EnleveMaj(i, false);
    }
    return fin(kReussite);
}

void TCheck::NoteDerniereVerif() {
    // Keeping the old stamp while something is left undone lets the launcher offer this update
    // again. Both conditions are tested before the server is asked.
    if (!refus_.empty()) {
        Journal("La date de vérification n'est pas notée : des chemins des listes ont été refusés.");
        return;
    }
    if (echecsMaintenance_ > 0) {
        Journal("La date de vérification n'est pas notée : des opérations de maintenance n'ont pas pu être faites.");
        return;
    }
    const ReponseServeur r = transport_.Get(kPageTampon, kTailleMaxPage);
    // Without an answer the old stamp stays, with no message: the files are up to date and only
    // the reminder may come back.
    if (!r.Reussie()) return;
    // Only a stamp the launcher can compare: any other text kept there would hide every later
    // publication from it (an error page of 12 characters sorts after every date).
    if (!EstampilleValide(r.corps)) {
        // A wrong text of 12 characters could pass for a stamp, so it is logged for diagnosis;
        // other lengths are dropped silently.
        if (r.corps.size() == 12) Journal("Date de publication invalide, non notée : " + TexteListeEnUtf8(r.corps));
        return;
    }
    Journal("Mise à jour du fichier Kalimbor.ini : clé DerniereVerif de la section [Vesperon]");
    plateforme::FichierIni ini(FichierReglages(LitRepInstall()));
    ini.EcritChaine(kSectionVesperon, kCleDerniereVerif, r.corps);
    // The new value counts only once the settings file is saved. A failure here does not undo the
    // update, it only means that the launcher will offer it again.
    if (!ini.Enregistre())
        Alerte(plateforme::MessageEchecEcriture(ini.Chemin(), plateforme::DerniereErreurEcriture()) +
               "\nLe lanceur proposera de nouveau cette mise à jour.");
}

}  // namespace vesperon
