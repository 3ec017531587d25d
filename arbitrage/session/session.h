#pragma once
// The arbitration program's one game and everything that serves it, without windows: the game
// record and its parameters, the bag, the board and the engine, the word list, the settings
// file, and the steps of start-up, of a move (draw, search, choice) and of the close. The main
// window reads its views and sends it its commands; tests build their own.
//
// Paths: the program folder is made current at start-up, and every relative path (Paramètres/,
// Parties/, Razuvir/, son/, Fédé/) is read from it. Paths kept in the settings file are
// Windows-1252 there, UTF-8 here.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arbitrage/coups/arbitrage.h"
#include "arbitrage/feuille/reclamations.h"
#include "arbitrage/session/aspect.h"
#include "arbitrage/session/chrono.h"
#include "arbitrage/modele/chargement.h"
#include "arbitrage/modele/fichier_partie.h"
#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/jeu.h"
#include "arbitrage/modele/listes_sortie.h"
#include "arbitrage/modele/niveau_jeune.h"
#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/sac.h"
#include "arbitrage/modele/services.h"
#include "arbitrage/modele/tops.h"
#include "arbitrage/joueurs/classement.h"
#include "arbitrage/joueurs/entree_inscriptions.h"
#include "arbitrage/joueurs/fichier_joueurs.h"
#include "arbitrage/fichiers/fichiers_partie.h"
#include "arbitrage/fichiers/modification.h"
#include "outils/parametres.h"

namespace zozodurad::session {

// --- Start-up: the suite's locks

// Exit codes: a start refused by a lock, a start that failed.
inline constexpr int kCodeVerrou = 2;
inline constexpr int kCodeEchecDemarrage = 1;

enum class Verrou { Libre, MiseAJour, Parametrage, DejaLance };
struct MessageVerrou {
    const char* texte;
    const char* titre;
};
// The update tool's lock wins over the parameter editor's; a free start holds ARBITRAGEKB7.
MessageVerrou TexteVerrou(Verrou v);
// Checks the suite's locks in order and, when none stops the start, takes ARBITRAGEKB7 (kept in
// `pris` for the whole run).
Verrou PrendVerrous(std::unique_ptr<class VerrouProgramme>& pris);
// The lock held by the running program.
class VerrouProgramme {
public:
    virtual ~VerrouProgramme() = default;
};
// The program folder: the current folder when it holds the word lists, else the install folder
// that the registry records (a program started from elsewhere).
std::string DossierDuProgramme();
// What the start says of the registry: the program folder holds no word lists only when the
// install folder was asked of the registry; a registry file that could not be read is then told
// (the start goes on in the current folder, as without the value). Empty otherwise.
std::string AvisRegistre(const std::string& dossier);
inline constexpr const char* kMessageErreurDemarrage = "Une erreur est survenue lors du démarrage de l'Zozodurad.";
inline constexpr const char* kTitreErreurDemarrage = "Erreur au démarrage";

// --- The settings file of the program: the file side keeps it (window places, switches, paths)

using Reglages = fichiers::Reglages;
using RectangleSauve = fichiers::Rectangle;

// A refusal of a command: its text, title and icon.
struct Refus {
    std::string texte;
    ServicesDialogue::Icone icone = ServicesDialogue::Icone::Avertissement;
};

// What a command changed, said to the windows so that each part redraws itself from the state
// (a part never calls another part's redraw). One notice may name several changes.
enum Changement : unsigned {
    kChangeCoup = 1u << 0,      // the displayed move: board, ruler, list, captions, frame
    kChangeCellules = 1u << 1,  // the sheet's cells: points, decisions, cumuls, averages
    kChangeTable = 1u << 2,     // the current table: the sheet's selection, its labels, the status line
    kChangeTitre = 1u << 3,     // the window's title
    kChangeMenus = 1u << 4,     // the menus' state
    kChangeListe = 1u << 5,     // the solution list
    kChangeTables = 1u << 6,    // the registered tables: the sheet's columns and rows
    kChangePartie = 1u << 7,    // another game: nothing of the previous one stays in sight
    // The board, the ruler and the list on another move than the displayed one, while a window
    // shows it (the draw, the move choice, the game overview, the modification's preview, the
    // next draw under the mouse): CoupMontre(). The displayed move again is kChangeCoup.
    kChangeVue = 1u << 8,
    kChangeTout = 0x1FFu,
};
using Changements = unsigned;

// Where the keys go after a command or a closed window: the sheet once a move is played (on
// the current table's cell), unless the list has them (Tab) or the sheet is disabled; the
// solution list before the first move.
enum class DestinationClavier { Feuille, Liste };
DestinationClavier RegleDuClavier(const Partie& p, bool modeListe, bool feuilleActive);

// A move as the main window shows it: the one rule of every road that shows a move (the start on
// the last game, the sheet's selection by mouse or keys, F4, the move choice or the game overview
// closed, a draw abandoned, a game opened) and of the arbiter's pick in the solution list.
struct AffichageCoup {
    int coupGrille = 0;     // the board as it stood before this move, and this move's rack
    int coupListe = 0;      // the move whose solutions the list shows (the move before, while
                            // this one is not searched)
    int ligne = -1;         // the list's selected line: the line the arbiter picked, else the
                            // move's chosen solution; -1 while none is chosen
    int index = -1;         // the solution framed on the board, in coupListe's solutions: the
                            // selected line's, else the list's first line's; -1 for an empty list
    bool choisie = false;   // the framed solution is the move's chosen one (white, else aqua)
    bool clignote = false;  // the blink runs: a solution is framed
};

// The session's answer to a choice in the move-choice list.
enum class VerdictChoix { Jouer, Confirmer, Refuser, Rien };

class SessionArbitrage : public ServicesPartie {
    friend struct AccesSession;  // the tests' set-up of a game (tests/…/acces_session.h)

public:
    // `dossier`: the program folder (holds Razuvir/, Paramètres/, son/, Fédé/).
    explicit SessionArbitrage(std::string dossier);
    ~SessionArbitrage() override;

    // --- Start-up and close

    // The program initialisation: players file, default parameter files, then the file side:
    // the settings file, the parameter file with its checks, the last game (a blank club game
    // when it cannot be used) and its word list. False when the program cannot go on (the
    // messages were given to `dialogue`, which serves only during the call).
    bool Initialise(const std::string& fichierReglages, ServicesDialogue& dialogue);
    // Set before Initialise: the word list is not loaded there but left waiting for
    // ChargeListeEnAttente (the program calls it once its first screen is shown, or at the first
    // key or click before that). Meanwhile the game is replayed without its searches: the board,
    // the bag and the sheet are right, the moves' solution lists wait for the list.
    bool listeDifferee = false;
    bool ListeEnAttente() const { return listeEnAttente_; }
    // Loads the list left waiting and replays the game on it; false when it cannot be loaded
    // (the messages were given to `dialogue`). True at once when nothing waits.
    bool ChargeListeEnAttente(ServicesDialogue& dialogue);
    // The players files' load (a missing federation file stops the start); replaceable by tests.
    std::function<bool(ServicesDialogue&)> chargeJoueurs;
    // The end-of-entry gate of the close; true lets the close go on. The sheet's rules answer
    // it once they exist.
    std::function<bool()> confirmeFinSaisie = [this] { return !arbitrage || arbitrage->ConfirmeFinSaisie(); };
    // The close's writes, in order: the settings, the parameters, the game, the other games of
    // a TRAP series brought up to date, the settings again.
    void Ferme();
    // The saves made (file names without folder), in order, for the record of the close.
    std::vector<std::string> journal;

    // --- Files (through the file side, whose saves are atomic and whose failures are said)

    // The message boxes of the file side; the main window gives its own, null when none.
    void ChoisitDialogue(ServicesDialogue* dialogue) { dialogue_ = dialogue; }
    fichiers::FichiersPartie& Fichiers() { return *fichiers_; }
    // After every move played, as "Enregistrer" does without its questions: the parameters, the
    // game, then the settings, which name the game in service.
    void SauvePartie() override;
    // The uncommon-word mark of each word played, from the definitions the window holds.
    std::function<uint8_t(const Solution&)> marqueDefinition;
    uint8_t MarqueDefinition(const Solution& s) override { return marqueDefinition ? marqueDefinition(s) : 0; }
    // `ditParLAppelant`: a failure is told by the caller (the close's question), not by the file side.
    bool Sauve(bool ditParLAppelant = false);
    void CoupJoue(int numeroCoup, bool finPartie) override;
    bool EcritParametres();
    bool EcritFichierIni();
    // The autosave: writes only when the game changed (the file side's flag).
    bool AutoSave();
    // The close's save of a game changed since its last save, before anything else is written:
    // false when it could not be written (the window then asks what to do).
    bool SauveAvantFermeture();
    // The save before another game takes the place of this one in memory (a new game, a game
    // opened, an earlier move modified, which reloads the game from its file): always written,
    // its failure told by the caller; false when the game is only in memory (the window then asks
    // what to do, and nothing replaces it unless the arbiter says so).
    bool SauveAvantRemplacement();
    // Told after each save of the game whether its file holds it.
    std::function<void(bool enregistree)> apresSauvegarde;
    // A game loaded or restarted, a new game set up, a title to redo: said by notices (the
    // sheet's rules first put the sheet on the game's saved table and move). The save dialog, on
    // the files of game type `type` (the game's own, or the one chosen for a new game).
    std::function<std::optional<std::string>(bool copie, const std::string& nomInitial, int type)> demandeNomPartie;

    // --- Change notices
    // A listener is told each notice whose changes meet its mask, in the order the listeners
    // were given (the window gives them in the order of its redraws).
    void Ecoute(Changements masque, std::function<void(Changements)> ecouteur);
    void Signale(Changements c);
    void RetireEcouteurs() { ecouteurs_.clear(); }  // the window goes
    // The board shows move `n` while a window shows it (kChangeVue), until the displayed move is
    // shown again (kChangeCoup).
    void MontreCoup(int n);
    int CoupMontre() const;
    // The game differs from its file: the autosave writes it within its period.
    void MarqueModifiee();
    // The referee's place on the sheet: the current table, the displayed move, the first table
    // shown and the move rows folded away under the headings.
    struct PlaceSaisie {
        int table = 0, coup = 0, premiereTable = 0, premiereLigne = 0;
    };
    PlaceSaisie Place() const;
    // The sheet put back at `place` (a new game begun from this one and given up): the board and
    // the sheet follow it, and the game is marked changed, so that its file keeps it as well.
    void RetablitPlace(const PlaceSaisie& place);

    // --- A move

    // F4's refusals, in the order they are checked; none when the draw may run.
    std::optional<Refus> RefusTirage(bool rechercheReclamationOuverte = false) const;
    // F4 with an empty bag at a later move: the rack becomes the move's rack without a draw. In a
    // youth game no other rack can be drawn: the move is searched at once and its top, when
    // above the level, is marked so.
    bool TirageSansSac();
    // What the arbiter is told when F5 does not follow the rack taken without a draw (nothing
    // opens otherwise): the game's end, or that the rack is the letters left.
    Refus AvisTirageSansSac() const;
    // The draw window's start (the snapshot, the letters beyond the kept ones back to the bag).
    // False in a youth game, whose random draw is redrawn until its top is at the level
    // (TirageJeuneDuCoup) instead of being typed.
    bool DebutTirage();
    ResultatTirageJeune TirageJeuneDuCoup(Jauge* attente, ServicesTirageJeune* fenetres);
    // After the draw window: the move drawn is saved; whether F5 runs at once.
    bool FinTirage();
    // F5: the refusal, or the search; after it the lists of the choice are ready.
    std::optional<Refus> ChercheCoup();
    bool ListeChoixPrete() const { return listePrete_; }
    const ListeChoix& Choix() const { return choix_; }
    // The solution at a line of the choice list; null for a line that holds none.
    const Solution* SolutionDeLigne(int ligne) const;
    int IndexSolutionDeLigne(int ligne) const;
    // The ranked-top record a line of the choice list shows; null outside the move's list.
    const EvaluationTop* EvaluationDeLigne(int ligne) const;
    // The checks before a line is played, with the text of the refusal or the question.
    VerdictChoix VerifieChoix(int ligne, std::string& texte) const;
    bool JoueLigne(int ligne);
    // The top of tops on a portion of the board: the squares outside it are out of play for the
    // search only; the board and the move's saved board stay whole.
    void ChercheTopsZone(const Zone& zone, bool avecReliquat);
    // The top of tops on the whole board, with or without the remainder.
    void ChercheTopsEntiere(bool avecReliquat);
    // Called by the window after each move played.
    std::function<void(int coup, bool fin)> apresCoup;

    // The draw window's commands on the bag and the rack (the letter given or taken back is
    // said to the bag's observer, the draw window).
    void ObserveSac(ObservateurSac* o) { sac_.ChoisitObservateur(o); }
    // The draw's random source (the time by default; tests give a fixed one).
    void ChoisitHorlogeTirage(Sac::Horloge h) { sac_.ChoisitHorloge(std::move(h)); }
    bool PrendLettreTirage(char lettre) { return sac_.PrendLettre(lettre, false); }
    bool RendLettreTirage(char lettre) { return sac_.RendLettre(lettre, false); }
    // The letters typed from `position` on go back to the bag.
    void RejetteTirageDepuis(const std::string& saisie, int position) { sac_.RejetteDepuis(saisie.c_str(), position); }
    ResultatTirage TirageAuto() { return sac_.TirageAuto(); }
    // The rack typed checked; kept, it is the move's rack, not searched yet: the search of the
    // rack it replaces (a move drawn again) is forgotten, so that no list or frame shows it.
    ResultatVerification VerifieTirage(const std::string& saisie, ServicesDialogue& dialogue);
    void AbandonneTirage() { sac_.AbandonneTirage(); }

    // The searches the windows run on the current move; their results go to the engine's side
    // list (MoteurDuJeu().listeAnnexe), the game is not changed.
    ListeJouables Benjamins(const Solution& top, ResultatsProlongement& resultats);
    ListeJouables Prolongements(const Solution& top, ResultatsProlongement& resultats);
    ListeChoix PossibilitesDuMot(const std::string& mot, const OptionsChoix& options);
    // The words on the board (the completion list of the extensions window).
    std::vector<std::string> MotsDuPlateau();
    // The word filter of the move choice dropped: the move's own list again.
    void OublieFiltreMot();
    // The board and the move's list back after the tops of tops were shown.
    void FinTopDesTops();
    // The claim searches (F2, F12) of the sheet's windows: their answers go to the engine's side
    // list, the game is not changed.
    RecherchesReclamation& Reclamations() { return *reclamations_; }
    // The modification of an earlier move, once its window chose move `k` (1-based; -1: cancelled):
    // the game cut back to it, saved and reloaded, then said by a notice (its moves, sheet, title
    // and menus) before the window's follow-up (`fenetre.ApresModif`: F4 or F5 on that move).
    void ModifieCoupPrecedent(int k, fichiers::ModeModif mode, ServicesDialogue& dialogue, fichiers::ServicesModif& fenetre);

    // --- The game's parameters (the parameter file of the game in service)

    const parametres::ParametresPartie& Parametres() const { return params; }
    // The parameter dialogs of the file and print sides (the environment, the display board's
    // options, the game's type and its special rules, the printout's set-up and ranking order)
    // edit the parameters only within this command. No notice covers what they change (the aspect,
    // the display board's options): the dialog's window redraws it itself.
    void EditeParametres(const std::function<void(parametres::ParametresPartie&)>& edition);
    // The type and style the game dialog chose, applied: the type's own parameter file, the
    // game's rules and style (a style changed marks the game changed). Said: title and menus.
    void AppliqueTypeChoisi(bool changementStyle);
    // The sheet's switch between positive and negative points.
    void ChoisitFeuilleNegative(bool negatif);
    // The computer's sounds off or on: the switch is in the parameters, both files are written.
    void ChoisitSilence(bool silencieux);
    // The chronometer's settings kept in the parameters and written.
    void GardeReglagesChrono(const ReglagesChrono& r);
    // The printouts' title typed by the arbiter, or the automatic one again.
    void ChoisitTitreSaisi(bool saisi);

    // --- Views

    // The bag and the rack of the current move.
    const Sac& SacDuJeu() const { return sac_; }
    // The board, the moves' results and the side list of the last search run by a window.
    const Moteur& MoteurDuJeu() const { return *moteur_; }

    // The display spelling of a word of the list (accents from the list's side file); the word
    // itself (Windows-1252, jokers in lower case) when it has none.
    std::string GraphieAccentuee(const std::string& mot);
    // The lines of the game overview, its words with their accents.
    ResumePartie ResumeDeLaPartie();

    // Move `n` on the main window; `ligneChoisie`: the line the arbiter picked in the list that
    // shows it already (-1: none, the list filled again at the move).
    AffichageCoup AffichageDuCoup(int n, int ligneChoisie = -1) const;
    int NbPlacements(int coup) const;
    const ListeSolutions& SolutionsDuCoup(int coup) const;
    std::string Version() const { return version_; }
    std::string NomPartie() const;  // the title's game name
    bool PartieJoker() const { return partie->regles.partieJoker != 0; }
    bool Silencieux() const { return params.Octet(parametres::champ::kOrdinateurSilencieux) != 0; }
    bool GrapheCharge() const { return dico_.Graphe() != nullptr; }
    const std::string& Dossier() const { return dossier_; }

private:
    parametres::ParametresPartie params;  // the game's parameters: Parametres() and the commands below

public:
    // The game record: read by the windows here (the printouts and the ranking windows too),
    // changed by the session's commands; the registration editor edits it through
    // Inscriptions(), the type dialog through ChoisitType().
    const Partie& PartieEnCours() const { return *partie; }
    // The ranking computed into the record before a printout or a ranking window reads it: the
    // ranks, the series scores, totals and tops, the print marks (the file keeps them as they
    // were computed). No window shows them: nothing is said.
    void ClasseTables(Rangement r);
    // The official-players list's ticks applied to the record: each table that takes part plays
    // «open» exactly when its line is not ticked (the caller marks the game changed).
    void FixeOfficiels(const std::vector<bool>& coches);
    // The draw rejected whole (every letter typed back to the bag): the move is marked rejected.
    void RejetteTirageComplet(const std::string& saisie);
    // The tables in dispute, counted again and kept in the record (the print menu's count).
    int RecompteLitiges();
    // The type dialog and the youth-level window edit the game's rules on the record while they
    // are open (a new game, the style changed): `dialogue` runs on it and its answer is given back.
    template <class Dialogue>
    auto ChoisitType(Dialogue&& dialogue) {
        return dialogue(*partie);
    }
    // A new game of a TRAP series: true when it follows the series (the tables kept, reseated in
    // the order `ordre` gives when there is one); otherwise the series' count starts again.
    bool SuiteDeSerie(bool nouvelleSerie, const std::function<std::vector<int>()>& ordre);

private:
    std::unique_ptr<Partie> partie;
    std::unique_ptr<Moteur> moteur_;  // the board, the moves' results: read through MoteurDuJeu
    Sac sac_;  // the bag and the rack: read through SacDuJeu, changed by the draw's commands

public:
    // The word list of the game (its graph, its index): loaded by the session, read by the windows.
    const Dictionnaire& ListeDeMots() const { return dico_; }

private:
    Dictionnaire dico_;
    ClassementTops classement_;  // the ranked tops of the move's search
    ContexteRecherche contexte_;  // the searches' context: the word lists, the star option, the gauge
    ContexteTops contexteTops_;   // the tops of tops' context: the list, the wait panel

public:
    // The wait panel and gauge of the long searches (the main window's; null when it goes).
    void ChoisitAttente(Jauge* jauge, PanneauAttente* attente) {
        contexte_.jauge = jauge;
        contexteTops_.attente = attente;
    }
    // The option that marks the words of the second list with a star, as the searches apply it.
    bool EtoileNouveauxMots() const { return contexte_.etoile; }
    // Whether the move's search ranked its tops (the choice list shows where the ranking ends).
    bool TopSignale() const { return classement_.TopSignale(); }
    // The display board the game paints each move played on (null: none).
    void ChoisitTableau(ServicesTableau* tableau) { jeu_.ChoisitTableau(tableau); }

private:
    Jeu jeu_;  // the moves played on the board and the bag

public:
    // The registration editor's one entry: the players files, the record, the parameters and
    // the arbiter's players key, edited there (the only road that changes the registrations; its
    // caller says kChangeTables once it is closed). The printouts and the ranking windows read
    // PartieEnCours() and rank through ClasseTables().
    EntreeInscriptions Inscriptions() { return {joueurs, *partie, params, cleArbitre}; }

private:
    // The players files (federation and added players) and the arbiter's players key.
    FichiersJoueurs joueurs;
    int32_t cleArbitre = 0;

public:
    // The federation of the settings, "FR" while they hold none.
    std::string CodeFede() const;
    // The club block's member count, counted again in the players table for the club searched
    // (nothing while the table is not loaded or the block names no club).
    void RecompteJoueursClub();
    // The rules of the score sheet over the game and its parameters (themselves logic, with their
    // commands and notices): the windows reach them here, null until the main window gives them
    // their services (messages, dialogs, searches) by CreeArbitrage; it drops them before it goes.
    Arbitrage* Regles() { return arbitrage.get(); }
    const Arbitrage* Regles() const { return arbitrage.get(); }
    Arbitrage& CreeArbitrage(ServicesArbitrage& services);
    void OublieArbitrage() { arbitrage.reset(); }

private:
    std::unique_ptr<Arbitrage> arbitrage;

public:
    // The sheet on the game's saved table, at the move before the current one (a game loaded).
    void PrepareFeuille();

private:
    class ServicesSession;
    std::unique_ptr<ServicesSession> servicesFichiers_;
    std::unique_ptr<fichiers::FichiersPartie> fichiers_;
    ServicesDialogue* dialogue_ = nullptr;

    Reglages& reglages;  // the file side's: ReglagesDuProgramme() and the commands below

public:
    // --- The program's settings (the file side reads them at start and writes them at the close)

    const Reglages& ReglagesDuProgramme() const { return reglages; }
    // The windows whose frame the settings keep.
    enum class Cadre { Principale, Chrono, Choix, Partie, Prolongement, Aide, SeptPlusUn, Sac, F2, F12 };
    const RectangleSauve& CadreGarde(Cadre c) const;
    // A window's frame where it was left (written at the close).
    void GardeCadre(Cadre c, const RectangleSauve& r);
    // The main window at the close: maximized, else its frame.
    void GardeFenetrePrincipale(bool maximisee, const RectangleSauve& cadre);
    // "Affichage immédiat des solutions": F5 runs at once after the draw (the sheet's rules
    // follow it); the settings written at once.
    void ChoisitF5Automatique(bool automatique);
    // The claim searches close themselves after each entry (their "Fermer F2" switch).
    void ChoisitFermetureRecherche(bool automatique);
    // The federation the club record chose: kept in the settings, written at once.
    void ChoisitCodeFede(const std::string& code);

    // Loads the word list of the game and hands it to the engine.
    bool ChargeListe(ServicesDialogue& dialogue);
    // Rebuilds the move's list of lines (after a search, or a reload).
    void PrepareChoix();

private:
    void Relie();

    std::string dossier_;
    std::string version_;
    graphe::ComptesMots comptes_;
    std::unique_ptr<NiveauxVocabulaire> niveaux_;
    std::unique_ptr<ServicesMoteurJeu> servicesMoteur_;
    std::unique_ptr<ScoresDuMoteur> scoresMoteur_;
    std::unique_ptr<ReclamationsSurMoteur> reclamations_;
    ListeChoix choix_;
    std::vector<int> lignesChoix_;  // record of each line (-1 for the underscore line)
    std::vector<std::pair<Changements, std::function<void(Changements)>>> ecouteurs_;
    bool rejeuListe_ = false;  // the replay of the same game once its deferred list is loaded
    bool listePrete_ = false;
    bool listeEnAttente_ = false;
    int coupMontre_ = -1;  // the move a window shows on the board, -1: the displayed move
};

}  // namespace zozodurad::session
