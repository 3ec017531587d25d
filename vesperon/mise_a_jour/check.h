#pragma once
// The update engine: the check list (from the publisher's server or a medium folder), the
// tool's self-replacement, the maintenance lines, the verification of every listed file, the
// selection for download (with groups) and the download itself.
//
// Everything installed is checked first: a downloaded file lands in a temporary file of its
// target folder and replaces the installed one only when its size and SHA-1 match its row; the
// tool's new copy is started only once its digest matches the tool's row; a medium's files are
// checked the same way (media.h); every path is made safe by CheminInstalle, and a refused row
// is shown to the user. No reply is read past its size limit. Sizes are 64-bit.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plateforme/suite/reglages_maj.h"
#include "vesperon/mise_a_jour/affichage.h"
#include "vesperon/mise_a_jour/journal.h"
#include "vesperon/mise_a_jour/liste.h"
#include "vesperon/mise_a_jour/transport.h"

namespace vesperon {

inline constexpr int kReussite = 0;
inline constexpr int kListeVide = -1;
inline constexpr int kErreurDossier = -2;
inline constexpr int kAnnule = -3;  // the user cancelled the download

// Size limits of what the server sends: a list (check or maintenance list, also the medium's
// check list), a short page (connection, version, stamp), a downloaded row listed with size 0
// (a row with a size is never read past it). A row without a size is held to what an honest
// file of the suite can be: at most kTailleMaxSansTaille bytes, in kDelaiMaxSansTailleMs at
// most, however steadily the server sends.
inline constexpr int64_t kTailleMaxListe = 8 * 1024 * 1024;
inline constexpr int64_t kTailleMaxPage = 64 * 1024;
inline constexpr int64_t kTailleMaxSansTaille = 32 * 1024 * 1024;
inline constexpr int kDelaiMaxSansTailleMs = 10 * 60 * 1000;

// Server pages.
inline constexpr std::string_view kPageOk = "/inet/ok.php";
inline constexpr std::string_view kPageListe = "/inet/vesperon7.lxd8_check.php";
inline constexpr std::string_view kPageVersion = "/inet/vesperon7.lxd8_check.php?src=vesperon";
inline constexpr std::string_view kPageTampon = "/inet/vesperon7.lxd8_check.php?src=lanceur";
inline constexpr std::string_view kPageMaintenance = "/inet/vesperon7_maintenance.php";
inline constexpr std::string_view kPageNouvelOutil = "/files/prive/kalimbor7.lxd8/_Vesperon7.exe";

inline constexpr std::string_view kSourceWeb = "web";

// Why the install folder named by the registry cannot be used, in French, naming it (missing, not
// a folder, out of reach); empty when it can, or when the registry names none (said elsewhere).
std::string ProblemeDossierInstallation(const std::string& repInstall);
// The same after a failure of the system on it (chdir...), its cause `erreur`.
std::string ProblemeDossierInstallation(const std::string& repInstall, int erreur);

class TCheck {
public:
    // `repInstall` empty: read from the registry (LitRepInstall).
    TCheck(Transport& transport, Affichage& affichage, TLog* log, std::string repInstall = {});

    // --- what the window tells the engine
    std::string Mode = "rapide";
    std::string SourceListe = std::string(kSourceWeb);
    // Path of the running program (the medium restart compares it with the installed paths).
    std::string CheminProgramme;
    // Arguments to hand to the tool's new copy (after "-waitmutex").
    std::vector<std::string> ArgumentsRelance;
    // True in the copy restarted after a self-replacement: it never replaces itself again.
    bool Relance = false;
    // Pause between verified rows so that the window stays responsive (0 in tests).
    int AttenteMs = 10;

    // --- the flows
    int TesteConnexion();
    int ListeControle();
    int Maintenance();
    int VerifieFichiers();
    int Telecharge();
    void ArreteVerification();
    // Cancels the download in progress (the request that waits and the rows after it).
    void Annule();
    // The program is ending: the flow in progress stops at its next step (verification,
    // maintenance, download, medium copy), and no flow runs any more.
    void Abandonne();
    bool Abandon() const { return abandon_; }
    // Writes the server's publication stamp into Kalimbor.ini when it is a stamp (EstampilleValide),
    // and only when no row of the check list was refused and every maintenance line could be done
    // (the installation is then not up to date).
    void NoteDerniereVerif();
    // Why the last ListeControle gave no list (French, for the step label); empty after a
    // success or when the tool is being replaced.
    const std::string& EchecListe() const { return echecListe_; }
    // The rows of the check list whose path was refused since the last ListeControle, each with
    // its reason (refused maintenance lines are shown and logged, never done).
    const std::vector<std::string>& Refus() const { return refus_; }
    // Those rows and the refused maintenance lines, since the last ListeControle.
    int NombreRefus() const { return static_cast<int>(refus_.size()) + refusMaintenance_; }
    // The maintenance lines that could not be done (a file that could not be deleted or renamed:
    // a read-only disk, a refused access; the folder of a new name that could not be made, as a
    // renaming makes it when the installation lacks it), since the last ListeControle: shown and
    // logged with their cause; the publication stamp is then not noted.
    int NombreEchecsMaintenance() const { return echecsMaintenance_; }

    // --- rows (out of range: the value in brackets of each accessor)
    int NombreFichiers() const { return static_cast<int>(lignes_.size()); }
    std::string NomFichier(int ligne) const;
    int64_t TailleServeur(int ligne) const;
    std::string TailleTexte(int ligne) const;
    bool AMettreAJour(int ligne) const;
    bool Selectionne(int ligne) const;
    const std::vector<LigneControle>& Lignes() const { return lignes_; }
    const std::vector<LigneMaintenance>& LignesMaintenance() const { return maintenance_; }

    // --- selection
    void AjouteMaj(int ligne, bool avecGroupe);
    void EnleveMaj(int ligne, bool avecGroupe);
    void RecompteSelection();
    int NbAMettreAJour() const { return nbAMettreAJour_; }
    int NbSelectionnes() const { return nbSelectionnes_; }
    int64_t TailleTotale() const { return tailleTotale_; }
    int64_t TailleSelection() const { return tailleSelection_; }
    std::string TailleSelectionTexte() const;
    bool Connecte() const { return connecte_; }
    bool Arret() const { return arret_; }

    // --- the install folder and the registry
    std::string LitRepInstall();
    // True when the install folder can be used. Otherwise says why in an error box, adds that
    // nothing was changed, logs it and gives false: no flow may then create that folder again
    // (a download or a medium would rebuild a part of it and call that an installation).
    bool DossierInstallationPresent();
    std::string LitNomOrdinateur();
    void EcritRegistre(std::string_view nom, std::string_view valeur);

    // --- what the medium copies use
    Transport& Serveur() { return transport_; }
    Affichage& Ecran() { return affichage_; }
    void Journal(std::string_view message);
    // Shows a plain message and logs "Alerte : " + message.
    void Alerte(const std::string& message);
    // The French message of a failed request for `quoi` (a row's path), by the download table.
    static std::string MessageEchec(const ReponseServeur& reponse, const std::string& quoi);

    // Downloads `cheminServeur` into a temporary file beside `cible` and, when the size (when
    // `taille` is not 0) and the SHA-1 match, renames it over `cible`. Nothing is installed
    // otherwise.
    enum class Installation { Installe, EchecServeur, FichierCible, NonConforme };
    Installation TelechargeVerifie(std::string_view cheminServeur, const std::string& cible, int64_t taille,
                                   const std::string& sha1, ReponseServeur& reponse);

private:
    bool LigneValide(int ligne) const { return ligne >= 0 && ligne < NombreFichiers(); }
    void Progression(int64_t recus, int64_t total);
    void NoteRefus(const std::string& quoi, const std::string& raison);
    int ListeRefusee(const std::string& label, const std::string& message);
    int RemplaceOutil(const LigneControle& ligneOutil);
    bool OctetDiffere(const std::string& chemin, const LigneControle& l) const;

    Transport& transport_;
    Affichage& affichage_;
    TLog* log_;
    bool echecJournalSignale_ = false;
    std::vector<LigneControle> lignes_;
    std::vector<LigneMaintenance> maintenance_;
    bool listesChargees_ = false;
    bool connecte_ = false;
    bool arret_ = false;
    bool abandon_ = false;
    int nbAMettreAJour_ = 0;
    int nbSelectionnes_ = 0;
    int64_t tailleTotale_ = 0;
    int64_t tailleSelection_ = 0;
    int64_t dernierCompte_ = 0;
    int64_t totalBarre_ = 0;
    bool barreTotale_ = false;
    std::string echecListe_;
    std::vector<std::string> refus_;
    int refusMaintenance_ = 0;
    int echecsMaintenance_ = 0;
    std::string cacheRepInstall_;
    std::string cacheNomOrdinateur_;
};

}  // namespace vesperon
