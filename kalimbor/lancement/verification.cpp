/*
 * Decides whether the check at start is due, judges the server's replies and reads the notes kept
 * on disk. The settings give the last known stamp, or nothing when no check is to be made;
 * EchecVerification() sorts the reply and MiseAJourOfferte() compares it with that stamp. The
 * notes follow a like path through EchecNotes() and LitNotes(). Failures are handed back as text
 * for the caller to show.
 */
#include "kalimbor/lancement/verification.h"

#include "plateforme/fichiers.h"
#include "plateforme/ini.h"
#include "plateforme/rtf.h"
#include "plateforme/statuts_http.h"

namespace kalimbor {

namespace {
// The setting is compared with this exact word: "1" or "True" counts as unticked.
constexpr const char* kVrai = "true";
constexpr const char* kFaux = "false";

std::string Erreur(int statut) { return "Erreur " + std::to_string(statut) + " : " + plateforme::PhraseStatutHttp(statut); }
}  // namespace

std::optional<std::string> ReglagesLanceur::EstampilleAVerifier(std::string* illisible) const {
    // Both "no check wanted" and "file unreadable" return nothing; only a message left here tells
    // them apart, so an old one must be cleared.
    if (illisible != nullptr) illisible->clear();
    const plateforme::FichierIni ini(chemin_, plateforme::CodageIni::Utf8);
    if (!ini.Lisible()) {
        if (illisible != nullptr) *illisible = MessageReglagesIllisibles(ini.Chemin(), ini.RaisonIllisible());
        return std::nullopt;
    }
    if (!ini.CleExiste(kSectionVesperon, kCleVerifAuto)) return std::nullopt;
    if (ini.LitChaine(kSectionVesperon, kCleVerifAuto, "") != kVrai) return std::nullopt;
    std::string derniere = ini.LitChaine(kSectionVesperon, kCleDerniereVerif, kDerniereVerifParDefaut);
    // A stamp of another length stops the check. One of the right length that is not valid is
    // replaced by the default, and the check goes on.
    if (derniere.size() != kLongueurEstampille) return std::nullopt;
    if (!vesperon::EstampilleValide(derniere)) return std::string(kDerniereVerifParDefaut);
    return derniere;
}

bool ReglagesLanceur::VerifAutoAuMontrer(bool* ecritureRatee) const {
    if (ecritureRatee != nullptr) *ecritureRatee = false;
    plateforme::FichierIni ini(chemin_, plateforme::CodageIni::Utf8);
    // When the key exists nothing is written: opening the window leaves the file alone.
    if (ini.CleExiste(kSectionVesperon, kCleVerifAuto))
        return ini.LitChaine(kSectionVesperon, kCleVerifAuto, "") == kVrai;
    ini.EcritChaine(kSectionVesperon, kCleVerifAuto, kFaux);
    const bool ecrit = ini.Enregistre();
    if (ecritureRatee != nullptr) *ecritureRatee = !ecrit;
    // An absent key counts as unticked, whether or not the default could be saved.
    return false;
}

bool ReglagesLanceur::NoteVerifAuto(bool coche) const {
    plateforme::FichierIni ini(chemin_, plateforme::CodageIni::Utf8);
    ini.EcritChaine(kSectionVesperon, kCleVerifAuto, coche ? kVrai : kFaux);
    return ini.Enregistre();
}

std::string ReglagesLanceur::Serveur() const { return vesperon::AdresseServeur(chemin_); }

std::string MessageReglagesIllisibles(const std::string& chemin, const std::string& raison) {
    // "/a/b.ini" gives the name "b.ini" and the folder "/a"; "/b.ini" gives the folder "/", which
    // the plain cut would leave empty; "b.ini" has no folder, and that part of the sentence is
    // dropped.
    const size_t barre = chemin.rfind('/');
    const std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    std::string texte = "Le fichier de réglages « " + nom + " »";
    if (barre != std::string::npos) texte += " du dossier « " + (barre == 0 ? std::string("/") : chemin.substr(0, barre)) + " »";
    return texte + " n'a pas pu être lu : " + raison +
           ".\r\n\r\n"
           "La recherche automatique d'une mise à jour n'a donc pas été faite, et ce fichier n'a pas été modifié.\r\n"
           "Le bouton « Mise à jour » permet toujours de mettre Kalimbor 7 à jour.";
}

bool MiseAJourOfferte(std::string_view reponse, std::string_view derniere) {
    // Only a date (12 digits), as the update tool notes only a date: any other reply would offer
    // an update at every start. std::string_view compares as unsigned bytes.
    return vesperon::EstampilleValide(reponse) && reponse > derniere;
}

std::optional<MessageEchec> EchecVerification(const ResultatHttp& r) {
    if (r.reussie && vesperon::EstampilleValide(r.corps)) return std::nullopt;
    // Tested before the status: a reply that arrived but holds no stamp, or is too big, is not a
    // connection failure.
    if (r.reussie || r.tropGrand) return MessageEchec{IconeEchec::Information, kMessageEstampilleInattendue};
    if (r.statut == 0 && r.echecReseau)
        return MessageEchec{IconeEchec::Information,
                            "La recherche automatique d'une mise à jour a échoué.\r\n"
                            "Vérifiez que vous êtes bien connecté à Internet !"};
    if (r.statut == 404)
        return MessageEchec{IconeEchec::Erreur, "Le script de mise à jour n'a pas été trouvé sur le serveur"};
    // A status of 503 is told here with its number. A 200 whose transfer did not succeed, or a 0
    // without a network failure, falls to the last message.
    if (r.statut != 0 && (r.statut < 200 || r.statut >= 300)) return MessageEchec{IconeEchec::Erreur, Erreur(r.statut)};
    return MessageEchec{IconeEchec::Erreur, "Une erreur est survenue lors de la recherche d'une mise à jour."};
}

std::optional<std::string> EchecNotes(const ResultatHttp& r) {
    // The opening of an RTF file is required, so a web page sent with a success status is refused
    // before it can replace the notes.
    if (r.reussie && r.corps.starts_with("{\\rtf")) return std::nullopt;
    if (r.reussie || r.tropGrand) return std::string(kMessageNotesInattendues);
    // Here status 0 alone is told as a connection failure; `echecReseau` is not looked at, unlike
    // in EchecVerification().
    if (r.statut == 0)
        return std::string("Erreur lors de la connexion au serveur.\r\n"
                           "lors de la tentative de téléchargement du fichier Vesperon7.rtf\r\n");
    if (r.statut == 404) return std::string("Le fichier Vesperon7.rtf n'a pas été trouvé sur le serveur :\r\n");
    if (r.statut < 200 || r.statut >= 300) return Erreur(r.statut);
    return std::string("Une erreur est survenue lors du téléchargement.");
}

NotesLues LitNotes(const std::string& chemin) {
    const auto octets = plateforme::LitFichier(chemin, kTailleMaxNotes);
    if (!octets) return {std::nullopt, kMessageNotesIllisibles};
    // A file of exactly the limit is still accepted.
    if (octets->size() > kTailleMaxNotes) return {std::nullopt, kMessageNotesTropGrosses};
    // `echec` is null only on this path, where there is text; callers must test `texte` before
    // using it.
    return {plateforme::TexteRtf(std::string_view(reinterpret_cast<const char*>(octets->data()), octets->size())), nullptr};
}

}  // namespace kalimbor
