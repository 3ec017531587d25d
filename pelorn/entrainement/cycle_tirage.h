#pragma once
// The draw cycle of the training tab without its window: next draw, per-word countdown, typed
// answers against the rack and the solutions, found and missed draws, and the help by position
// or by letter with its lock. The window's two timers call TicChrono (1 s) and TicAide (90 ms);
// tests call them as their clock. Sounds and what the panels show are read from the state.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "pelorn/entrainement/anagrammes.h"
#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "pelorn/entrainement/scores.h"

namespace pelorn {

inline constexpr int kTicsAide = 30;
inline constexpr int kNbPlacesSolutions = 21;
inline constexpr int kMaxTuiles = 15;

enum class Son { Attention, TicTac, Perdu, HighScore };

struct ContexteCycle {
    MoteurMots& moteur;
    ParametresPelorn& parametres;
    ListesPelorn& listes;
    ScoreSession& score;
    std::array<int32_t, 5> tempsNiveau = {40, 25, 18, 12, 6};
    std::string cheminScores{};
    // The pseudo dialog at the end of a session: a pseudo to record, or none (cancelled).
    std::function<std::optional<std::string>()> demandePseudo = [] { return std::nullopt; };
    // Seed of the random order of the draws, asked once for the session: the window gives a
    // fine clock (nanoseconds), a test a fixed value.
    std::function<uint64_t()> graine = [] { return uint64_t{1}; };
    // Runs work that may wait until the new draw is on screen (the periodic save of the list of
    // draws to search, whose synced write can take longer than a frame). The window runs it once
    // its event loop turns; without a window it runs at once.
    std::function<void(std::function<void()>)> differe = [](std::function<void()> travail) { travail(); };
    // A draw's end has been written (EcritFinTirage): the window writes what it keeps of the
    // session beside the block (the session's last draw, for its record).
    std::function<void()> finTirageEcrite = [] {};
    // Whether found draws leave the missed draws' file when the missed draws are practised (the
    // program-wide choice of the further-options dialog): the run's draws waiting to be merged
    // are kept on disk with it.
    std::function<bool()> gestionAutoRates = [] { return true; };
    // A file that a draw's start read and found unusable (the invariable marks): its French text
    // (UTF-8), for the window to tell once the draw has ended, and what it is told once by
    // (definitions::CleProbleme). Each draw meets it again.
    std::function<void(const std::string& message, const std::string& cle)> signaleFichier = [](const std::string&,
                                                                                                 const std::string&) {};
};

// Draws of exactly two anagrams shown in word order (OrdreAlpha off): one word becomes the rack
// and the other the only solution; the new word when one is new, else `hasard` % 2 picks.
// False, nothing changed, for any other number of solutions.
bool PresenteDeuxAnagrammes(SolutionsTirage& s, std::string& tirage, int hasard);

// At start, once the block is read and before the list of draws to search is: a draw that a stop
// (a crash, a kill) caught in play, its record on disk (ListesPelorn::EcritTirageEnJeu), is still
// to search in the list; the block's counters go back as they stood before it was taken (the
// draws searched and left, the session's words and seconds), written at once. The record goes,
// whatever it held, unless that write fails.
void ReprendTirageEnJeu(ListesPelorn& listes, ParametresPelorn& parametres);

class CycleTirage {
public:
    // At rest before the first draw, the clock shows the time a word of the level will have.
    explicit CycleTirage(ContexteCycle c) : c_(std::move(c)), alea_(c_.graine()) { OptionsChangees(); }

    // --- Next draw: false, nothing changed, when no draw is left.
    bool NouveauTirage();
    void TicChrono();
    // A typed key (a letter, a digit, '\b' backspace, 127 Delete, 27 Escape) with the caret of
    // the answer box (its end when not given): a letter goes in at the caret, Backspace removes
    // the character before it, Delete the one at it. Keys are refused during the help lock and
    // when no draw is running.
    void Touche(char touche, size_t curseur = std::string::npos);
    void Abandon();
    // Ends the session as a missed draw does (the draw in course missed, else the pseudo asked
    // and the record written for the session's words); the record and the session's end (the
    // block with its counters at 0) reach the disk as one step (fin_session.h). A change of
    // level, of the countdown mode or of the options calls it before it changes the block. With
    // sansInfo the draw in course ends as if the draw's information were off (InfosFinTirage).
    void FinSession(bool sansInfo = false);
    // The session's last draw as its record tells it: the draw in course or last ended in this
    // run, else the one the session's previous run left (ReprendDernierTirage); empty when the
    // session has none.
    struct DernierTirage {
        std::string tirage;
        int trouvees = 0, solutions = 0;
    };
    DernierTirage DernierTirageSession() const;
    // At start, for a session that goes on across a restart: its last draw of the previous run,
    // which the record of the session carries until a draw of this run replaces it.
    void ReprendDernierTirage(DernierTirage d);
    // A new list of draws is to be prepared ("OUI" to an option change): the save counter
    // restarts and no draw is shown.
    void NouvelleListe();
    // The options changed between draws (a level, the countdown mode, the options of the draws):
    // the clock shows the time a word of the level the next draw starts from. Nothing while a
    // draw runs.
    void OptionsChangees();
    // The favourite button of the draw shown (in play or ended): the draw joins the favourites, or
    // leaves them with `retire` (the favourites practised), once per draw. Refused, nothing
    // written, when no draw is shown (none taken yet, the list of draws played out, a new list
    // to prepare) or when the draw has had its turn.
    bool Favori(bool retire);
    bool FavoriPossible() const { return !tirage_.empty() && !favoriFait_; }

    // --- Help.
    void AideParNumero(int n);
    // Draws of 10 letters or more: the digit 1 asks for the two-digit position window, which
    // calls AideParNumero with the typed number. True once per request.
    bool PrendDemandeNumeroAide() { return std::exchange(demandeNumeroAide_, false); }
    // Digits of a two-digit position (draws of 10 letters or more): whether the digit may be
    // typed after `saisi`, the number typed so far.
    static bool ChiffreAideAccepte(int longueurTirage, char chiffre);
    void AideParLettre(char lettre);
    void TicAide();

    // --- State.
    const std::string& Tirage() const { return tirage_; }
    const SolutionsTirage& Solutions() const { return solutions_; }
    int NbTrouvees() const { return nbTrouvees_; }
    bool ChronoActif() const { return chronoActif_; }
    bool VerrouActif() const { return verrou_; }
    bool EnCours() const { return enCours_; }
    // Whether the last draw to end is followed by its information (origins, descendants) in
    // place of the options: the block's choice when it ended, never for a draw ended by an
    // option change.
    bool InfosFinTirage() const { return infosFin_; }
    const std::string& TexteChrono() const { return texteChrono_; }
    bool ChronoRouge() const { return chronoRouge_; }
    const std::string& TexteAide() const { return texteAide_; }
    const std::string& Reponse() const { return reponse_; }
    // Where the caret of the answer box stands after the last key.
    size_t Curseur() const { return std::min(curseur_, reponse_.size()); }
    bool TuileLibre(int i) const { return tuileLibre_[i]; }
    // What a solution place shows: the found or revealed word, the help letters ('.' elsewhere),
    // or nothing.
    const std::string& Place(int p) const { return places_[p]; }
    // Sounds asked since the last call.
    std::vector<Son> PrendSons() { return std::exchange(sons_, {}); }
    int EcrituresTravail() const { return ecrituresTravail_; }

private:
    BlocParametres& Bloc() { return c_.parametres.bloc; }
    void Joue(Son s);
    void LanceChrono();
    void FinTirage(bool trouve);
    // What a draw's end changed, on disk (after the run's draws waiting to be merged): the list of
    // draws to search, then the block with the session's counters.
    void EcritFinTirage();
    void EnregistreSession();
    void VideReponse();
    void VerifieReponse();
    void Verrouille();
    // Locks, then shows in the places of the solutions not found their letters that `montre`
    // picks (position, letter).
    void MontreAides(const std::function<bool(size_t, char)>& montre);
    void EffaceAides();

    ContexteCycle c_;
    // The random order: every line of the list equally likely whatever its length (a 64-bit
    // generator, never the C run time's 15 bits, which would leave lines past 32,767 out).
    std::mt19937_64 alea_;
    std::string tirage_;
    SolutionsTirage solutions_;
    int nbTrouvees_ = 0;
    int chronoAlloue_ = 0, chronoEcoule_ = 0;
    bool chronoActif_ = false, enCours_ = false, chronoRouge_ = false;
    bool infosFin_ = false, sansInfo_ = false;
    std::string texteChrono_ = "00:00";
    int ticsAide_ = 0;
    bool verrou_ = false;
    std::string texteAide_ = "03:00";
    std::string reponse_;
    size_t curseur_ = 0;
    std::array<bool, kMaxTuiles> tuileLibre_{};
    std::array<std::string, kNbPlacesSolutions> places_;
    std::vector<Son> sons_;
    int compteurSauvegarde_ = 0;
    int ecrituresTravail_ = 0;
    // The draw in course as the list of draws to search held it when it was taken.
    TirageTermine termine_;
    // Draws taken in this run: the save of a draw's start keeps it to search only while it is in play.
    uint64_t numeroTirage_ = 0;
    bool demandeNumeroAide_ = false;
    bool favoriFait_ = false;
    DernierTirage repris_;
};

}  // namespace pelorn
