#pragma once
// The file side of the arbiter's program: the game-parameter file, the settings file, saving
// and loading games, file names by game type, the numbered games of a tournament series and
// the restart on a blank club game. Plain C++: the main window implements ServicesFichiers
// (message boxes, its own refreshes, the word list, the save dialog) and owns one
// FichiersPartie over its game record and parameter image.
//
// Paths are UTF-8 with '/' separators; a relative path is taken from the program folder (the
// process's current folder is never changed). Messages are UTF-8.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/services.h"
#include "arbitrage/fichiers/chemins.h"
#include "arbitrage/fichiers/reglages.h"
#include "outils/parametres.h"

namespace zozodurad::fichiers {

inline constexpr const char* kNomParametresStandard = "LXD 8 Standard.KB7";
inline constexpr const char* kCheminParametresStandard = "Paramètres/LXD 8 Standard.KB7";
inline constexpr const char* kDossierParties = "Parties";
inline constexpr const char* kCheminPartieClub = "Parties/Partie de club.CLP";
// Where a restart on a blank club game keeps the club game it replaces.
inline constexpr const char* kCheminPartieClubPrecedente = "Parties/Partie de club (précédente).CLP";

inline constexpr const char* kTitreAttention = "Attention !";
inline constexpr const char* kSuitePartieEnMemoire =
    "La partie reste en mémoire : son enregistrement est retenté toutes les 10 secondes.";
// What a write that fails at the close loses.
inline constexpr const char* kSuiteReglagesPerdus =
    "Les réglages de cette séance (places des fenêtres, options) ne seront pas retrouvés au prochain démarrage.";
inline constexpr const char* kSuiteParametresPerdus =
    "Les paramètres de la partie changés pendant cette séance ne seront pas retrouvés au prochain démarrage.";
inline constexpr const char* kSuitePartieFermee = "Le fichier de la partie garde son dernier enregistrement.";
inline constexpr const char* kTitreReinitialisation = "Réinitialisation";
inline constexpr const char* kMessageIncoherence =
    "Incohérence détectée dans le nom de la dernière partie jouée\n\rKalimbor redémarre sur une nouvelle partie «CLUB» par défaut";
inline constexpr const char* kMessageAmovible =
    "La partie ne doit pas être sauvegardée sur un disque amovible.\nVeuillez sélectionner un autre emplacement.";
inline constexpr const char* kMessagePartieClubVierge = "Kalimbor va démarrer sur une partie Club vierge.";

// What the file side asks of the main window. Every hook but the dialogue has a default: neutral
// but for the ranking, which runs.
class ServicesFichiers : public ServicesDialogue {
public:
    // A plain message (the application's title, OK).
    virtual void MessageSimple(std::string_view texte) { Message({}, texte, Icone::Information); }
    // The window's part of a new game (after the record was reset).
    virtual void ApresNouvellePartie(int /*drapeau*/) {}
    // The game type was chosen: the game dialogs take its filter and extension.
    virtual void TypeChoisi(TypePartie /*type*/) {}
    virtual void AfficheTitre() {}
    // The parameter image was (re)read: the board pictures follow (when drawn), the club's
    // member count is recounted.
    virtual void ParametresLus() {}
    // Loads the game's word list when it differs from the loaded one.
    virtual void ChargeDico() {}
    // Replays the loaded game onto the board (redrawn when it has been drawn already).
    virtual void RejouePartie() {}
    // Ranks the tables of the game record (its series results) before they are copied into the
    // other games of its series. The default runs the program's ranking: a window has nothing to
    // add, and a series must never be brought up to date from results that were not ranked.
    virtual void CalculeClassement(Partie& partie);
    // The save dialog of games ("Donnez un nom (sans extension) à la partie"), its closing
    // checks included (RefusNomPartie); the path chosen, none when cancelled.
    virtual std::optional<std::string> DemandeNomPartie(bool /*copie*/, const std::string& /*nomInitial*/) {
        return std::nullopt;
    }
    // The main window comes back to the loaded game: solution frame, sheet position, board and
    // rack ruler at the current move, sheet state and focus.
    virtual void RestaureFenetre() {}
    // The window places and switches, into the settings before they are written.
    virtual void ActualiseReglages(Reglages& /*r*/) {}
    // After each save of the game: whether the game file now holds the game.
    virtual void EtatEnregistrement(bool /*enregistree*/) {}
};

// The message of a read result of the saved-game reader; `nom` the file name without folder.
std::string MessageLecture(int code, std::string_view nom);

// The save dialog's closing check: the message that keeps it open, none when the name will do.
// `amovible`: the chosen folder lies on a removable drive.
struct RefusNom {
    std::string texte, titre;
};
std::optional<RefusNom> RefusNomPartie(std::string_view nomChoisi, bool copie, bool amovible);

// The open dialog's closing check: the game type that the chosen name's extension selects
// (".SIP" .. ".INP", tested in that order, without regard to case), or the refusal.
struct ChoixOuverture {
    bool ferme = false;         // the dialog closes
    TypePartie type = TypePartie::Aucun;
    std::optional<RefusNom> refus;
};
ChoixOuverture VerifieOuverture(std::string_view nomChoisi, bool existe);

class FichiersPartie {
public:
    FichiersPartie(std::string dossierProgramme, Partie& partie, parametres::ParametresPartie& params,
                   ServicesFichiers& services);

    // --- Program-wide values
    std::string cheminParametres{kEspaceInsecable};
    std::string cheminPartie{kEspaceInsecable};
    std::string repertoireTxt = "Fichiers TXT";
    std::string identifiantPartie;
    std::string titrePartie;
    std::string nomFichierParametres;
    bool partieModifiee = false;
    bool sauvegardeCopie = false;
    bool memesTables = false;          // the next new game keeps the registrations
    bool modificationEnCours = false;  // an earlier move is being modified
    int coupModifie = -1;              // the move being modified (1-based), -1 otherwise
    std::string cheminImport = "-";    // the names-import file of this registration (without extension), "-" for none
    bool feuilleImprimee = false;      // the whole arbitration sheet was printed since the game began
    Reglages reglages;
    std::string fichierReglages;       // the settings file

    const std::string& Dossier() const { return dossier_; }
    const parametres::ParametresPartie& Parametres() const { return params_; }
    const Partie& PartieCourante() const { return partie_; }
    std::string Absolu(std::string_view chemin) const;

    // --- Game-parameter file
    // Reads the file named by cheminParametres; every failure ends on the rebuilt standard file
    // and a blank club game, and the rebuild runs at most once per start.
    void LitParametresPartie();
    // Writes the image whole (atomically). False when it cannot be written.
    bool EcritParametresPartie();
    // Puts back an image and its file as they were before a command that changed them was given
    // up (nothing read or written); the game dialogs follow its type.
    void RetablitParametres(const parametres::ParametresPartie& image, const std::string& chemin);

    // --- Settings file
    void LitFichierIni();
    bool EcritFichierIni();

    // --- Saving
    // Writes the game to cheminPartie (nothing for a path naming no file). A failure is
    // reported once until a save succeeds again; false then. `ditParLAppelant`: the caller tells
    // the failure itself (the close's question), so it is not told again here, nor after.
    bool SauvePartie(bool ditParLAppelant = false);
    // The last save of the game failed: the game is only in memory.
    bool PartieNonEnregistree() const { return partieNonEnregistree_; }
    // Why the last save of the game failed (an errno value), 0 after a save that succeeded.
    int ErreurSauvegarde() const { return erreurSauvegarde_; }
    // The program closes: a write that fails from now on says what the close loses, instead of
    // what stays in memory.
    void EntreEnFermeture() { fermeture_ = true; }
    // While the close is asked for (before the close's own question on a game not written): a
    // failed save of the game is not told, and stays to be told if the close is given up.
    void TaitEchecsPartie(bool taire) { echecsPartieTus_ = taire; }
    // File > "Enregistrer".
    void Enregistre();
    // "Enregistrer" chosen by the arbiter: as Enregistre, and a write that fails is told again even
    // when it was already told (the autosave and the moves tell a failure once).
    void EnregistreALaDemande();
    void RepartSurPartieClub(bool silencieux);
    void RedemarrePartieClub(bool silencieux);
    void CreePartieClubVierge();
    void NommeFichierPartie();
    bool CreeFichierPartie();
    // "Enregistrer sous..." (copie false) and "Enregistrer une copie sous ..." (copie true).
    void EnregistreSous(bool copie);
    // The record reset of a new game (flag 1: a file is about to be read into it); numbers the
    // next game of a series.
    void NouvellePartie(int drapeau);
    void ChoisitType(TypePartie type);

    // --- Series
    // `base`: a path without extension and game number.
    bool SerieTrapExiste(std::string_view base) const;
    // Sends every file of that series to the trash (the name matched literally); the count sent.
    int SupprimeSerieTrap(std::string_view base);
    // The games of the series saved so far: its files, less the last one listed when its play
    // has not begun.
    int CompteFichiersTrap() const;
    int CompteParties() const;
    // The number of the series' next game: the games saved so far plus one, or the first number
    // after it whose file holds no game begun (a new game never replaces one); 0 when none is left.
    int NumeroPartieSuivante() const;
    // Whether `chemin` names a file of a game begun, or a file that cannot be read as a game.
    bool FichierSerieEntame(std::string_view chemin) const;
    void PropageTrap();

    // --- Loading
    // False when the game could not be read (the current game then stays in service).
    bool ChargePartie();
    void ChargeDernierePartie();
    // A game its file does not hold, put back in service as ChargeDernierePartie puts a file's:
    // `gardee` is the record as the failed save would have written it (before a command that was
    // to put another game in its place was given up, or once an earlier move was cut back). Its
    // file, older, is not read; the game stays only in memory.
    void ReprendPartie(const Partie& gardee);
    void NomIdentifiantSimultane();
    void NomIdentifiantTsap();

private:
    // What follows the load of the last game: the identifier from the name, the window's state.
    void MontrePartieChargee();
    void RecupereParametres(bool ouvertureImpossible);
    void ApresLectureParametres();
    void GardePartieClubPrecedente();
    // A file of the program that could not be written: said once (the file, the cause, `suite`)
    // until that file is written again.
    void SignaleEchecEcriture(const std::string& chemin, std::string_view suite);
    bool NoteEcriture(const std::string& chemin, bool ecrit, std::string_view suite, bool ditParLAppelant = false);

    std::string dossier_;
    Partie& partie_;
    parametres::ParametresPartie& params_;
    ServicesFichiers& services_;
    bool recuperationFaite_ = false;
    int profondeurLecture_ = 0;
    bool partieNonEnregistree_ = false;
    int erreurSauvegarde_ = 0;
    std::set<std::string> echecsSignales_;
    bool fermeture_ = false;
    bool echecsPartieTus_ = false;
};

}  // namespace zozodurad::fichiers
