#pragma once
// The update check of the launcher: its settings in "Kalimbor.ini" of the current folder
// (section "Vesperon", shared with the update tool), the comparison of the publication stamp
// with the last update's, and the messages of a failed check or notes download.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plateforme/suite/reglages_maj.h"

namespace kalimbor {

// The file, its section, the stamp of the last update and the server are the update tool's
// settings (vesperon/mise_a_jour/reglages.h); "VerifAuto" is the launcher's own.
using vesperon::kCleDerniereVerif;
using vesperon::kSectionVesperon;
inline constexpr const char* kCleVerifAuto = "VerifAuto";
inline constexpr const char* kDerniereVerifParDefaut = "201506010000";
inline constexpr size_t kLongueurEstampille = 12;

// Server pages, after the server's base address.
inline constexpr const char* kPageEstampille = "/inet/vesperon7_check.php?src=lanceur";
inline constexpr const char* kPageNotes = "/files/prive/kalimbor7/Vesperon7.rtf";
inline constexpr const char* kFichierNotes = "Vesperon7.rtf";

// The launcher's settings file. Each call reads the file afresh (the update tool writes it
// too) and each write saves it at once.
class ReglagesLanceur {
public:
    explicit ReglagesLanceur(std::string chemin) : chemin_(std::move(chemin)) {}

    // The stamp of the last update when the check at start is to run: "VerifAuto" exactly
    // "true" and "DerniereVerif" (default "201506010000") exactly 12 characters long. Twelve
    // characters that are no date (an error page noted by an earlier update tool) count as the
    // default: kept, they would sort after every publication and hide it for good.
    // A file that is there but cannot be read (a folder or a named pipe of that name, a refused
    // read) holds a choice nobody can know: no check, and `illisible` (when given) receives the
    // message that tells the user so (MessageReglagesIllisibles); it is emptied otherwise.
    std::optional<std::string> EstampilleAVerifier(std::string* illisible = nullptr) const;

    // The check box of the update window when it is shown: ticked exactly when "VerifAuto" is
    // "true"; when the key is absent it is unticked and "false" is written. `ecritureRatee`
    // (when given) tells whether that write failed (the cause in plateforme::DerniereErreurEcriture).
    bool VerifAutoAuMontrer(bool* ecritureRatee = nullptr) const;
    // Writes "VerifAuto" from the check box. False when the file cannot be saved.
    bool NoteVerifAuto(bool coche) const;

    // The server's base address (no final '/'): vesperon::AdresseServeur of this file.
    std::string Serveur() const;

    const std::string& Chemin() const { return chemin_; }

private:
    std::string chemin_;
};

// The settings file `chemin` could not be read for `raison` (the platform's words of a failed
// read): the check at start was not made, nothing was written, the update can still be asked for.
std::string MessageReglagesIllisibles(const std::string& chemin, const std::string& raison);

// True when the server's reply offers an update: a date of 12 digits greater, byte by byte,
// than the stamp of the last update.
bool MiseAJourOfferte(std::string_view reponse, std::string_view derniere);

// What the launcher learns of an HTTP request.
struct ResultatHttp {
    bool reussie = false;
    int statut = 0;  // 0: no HTTP reply (connection failed, timed out)
    std::string corps;
    // Without an HTTP reply: the network failed (no connection, unknown host, refused, silence,
    // a reply cut or too slow); false for another cause (a refused certificate, a reply too big).
    bool echecReseau = true;
    // The body passed the size the request allowed: no reply the launcher asks for is that big.
    bool tropGrand = false;
};

enum class IconeEchec { Information, Erreur };
struct MessageEchec {
    IconeEchec icone;
    std::string texte;  // UTF-8
};

inline constexpr const char* kQuestionMiseAJour =
    "Une mise à jour est disponible !\r\n"
    "\r\n"
    "Cliquez sur OK pour effectuer la mise à jour.\r\n"
    "Cliquez sur Annuler pour ignorer cette mise à jour et poursuivre.";

// The largest reply taken for the stamp (a date of 12 bytes): a page sent instead (the login page
// of a Wi-Fi network, an error page dressed as a success) is refused before it is read whole.
inline constexpr int64_t kTailleMaxEstampille = 4096;
// A reply that is no date: most often a public Wi-Fi network that answers every address with its
// login page until the user has signed in.
inline constexpr const char* kMessageEstampilleInattendue =
    "La recherche automatique d'une mise à jour a échoué :\r\n"
    "le serveur a répondu par autre chose que la date attendue.\r\n"
    "\r\n"
    "Si vous passez par un réseau Wi-Fi public, ouvrez d'abord\r\n"
    "sa page de connexion dans votre navigateur,\r\n"
    "puis relancez Kalimbor.";
inline constexpr const char* kMessageNotesInattendues =
    "Le serveur a répondu par autre chose que les notes\r\n"
    "de la mise à jour (Vesperon7.rtf) : elles n'ont pas été\r\n"
    "enregistrées, et les notes reçues auparavant sont gardées.\r\n"
    "\r\n"
    "Si vous passez par un réseau Wi-Fi public, ouvrez d'abord\r\n"
    "sa page de connexion dans votre navigateur.";

// The message of a failed check at start; none when the request succeeded with a date of 12
// digits (offered or not). The network failing is told as such (information), and so is a reply
// that is no date or is too big for one; any other failure without a reply is an error.
std::optional<MessageEchec> EchecVerification(const ResultatHttp& r);

// The message of a failed download of the notes; none when it succeeded with a rich-text
// document ("{\rtf" first), the only reply to be kept as the notes.
std::optional<std::string> EchecNotes(const ResultatHttp& r);
// Shown when no notes file can be read at all (no download ever succeeded).
inline constexpr const char* kMessageNotesIllisibles =
    "Les notes de la mise à jour n'ont pas pu être lues :\r\n"
    "le fichier Vesperon7.rtf est absent ou illisible.";
// The largest notes file read, the download's own limit: no larger file is one of its copies.
inline constexpr uint64_t kTailleMaxNotes = vesperon::kTailleMaxNotes;
inline constexpr const char* kMessageNotesTropGrosses =
    "Les notes de la mise à jour n'ont pas pu être lues :\r\n"
    "le fichier Vesperon7.rtf est bien trop gros pour des notes (plus de 16 Mo).";

// The notes kept at `chemin`, as the text to show; `echec` (kMessageNotesIllisibles or
// kMessageNotesTropGrosses) when there is none. A far larger file than any download is never held
// in memory, and no file is waited on (a named pipe of that name).
struct NotesLues {
    std::optional<std::string> texte;  // UTF-8
    const char* echec = nullptr;
};
NotesLues LitNotes(const std::string& chemin);

}  // namespace kalimbor
