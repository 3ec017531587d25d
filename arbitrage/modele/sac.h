#pragma once
// The bag and the draws: the bag counters beside the in-bag counts of the game record's letter
// table, the rack of the current move, the primitives that move one letter between them, the
// random draw under the vowel and consonant rules, and the checks of a typed draw.
//
// A letter is a vowel when IsVoyelle says so; the joker '?' and 'Y' are neither ("others");
// every other letter is a consonant. Letter index 0 is the joker, 1..26 the letters A..Z.
#include <cstdint>
#include <functional>
#include <string>

#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/services.h"
#include "plateforme/alea.h"

namespace parametres {
class ParametresPartie;
}

namespace zozodurad {

enum class ClasseLettre { Voyelle, Consonne, Autre };
ClasseLettre Classe(char lettre);
// 0 for '?', 1..26 for 'A'..'Z' (either case), -1 otherwise.
int IndexLettre(char lettre);
char LettreDIndex(int index);

struct CompteursSac {
    uint8_t lettres = 0;
    uint8_t voyelles = 0;
    uint8_t consonnes = 0;
};

struct Composition {
    int8_t consonnes = 0;
    int8_t voyelles = 0;
    int8_t autres = 0;
};

// The rack of the current move: '?' for a joker, 0 for an empty slot; the kept count is the
// number of leading letters carried over from the previous move.
struct Chevalet {
    char lettres[kTailleTirage] = {};
    char copie[kTailleTirage] = {};
    uint8_t nbGardees = 0;
};

// Outcome of an automatic draw.
enum class ResultatTirage {
    Tire,        // the rack is complete and follows the rules
    FinPartie,   // no valid draw can be made: the game is over
    Impossible,  // the rules cannot be met with this rack size: the last draw stays on the rack
};

// Outcome of the check of a typed or clicked draw.
enum class ResultatVerification {
    Annule,   // window closed without validation: nothing done
    Refuse,   // the draw is refused; the draw window stays open
    Garde,    // the draw is the move's rack
};

class Sac {
public:
    // Seconds since the epoch, for the seed of each draw.
    using Horloge = std::function<int64_t()>;

    explicit Sac(Partie& partie);

    void ChoisitObservateur(ObservateurSac* o) { observateur_ = o; }
    void ChoisitHorloge(Horloge h) { horloge_ = std::move(h); }
    const Horloge& HorlogeTirage() const { return horloge_; }
    plateforme::GenerateurC& Generateur() { return generateur_; }

    // A new game: the 27 letter entries copied whole from the parameters, the bag full and the
    // rack empty (nothing of the previous game's last rack is kept).
    void PrepareSac(const parametres::ParametresPartie& parametres);
    // The bag full again from the game's own letter set (replay of a saved game).
    void PrepareSacRejeu();

    // One letter from the bag to the draw; false (nothing done) when the bag holds none.
    bool PrendLettre(char lettre, bool silencieux);
    // One letter back to the bag, only while fewer than its tiles are in it.
    bool RendLettre(char lettre, bool silencieux);
    // Replay: PrendLettre without the typed draw; the tile is marked as drawn earlier.
    bool PrendLettreRejeu(char lettre);

    // One random letter out of the bag ('?' for a joker), 0 when the bag is empty.
    char TireLettre();

    // Letters drawn for a rack: the rack size, less one in a 7-of-8 game.
    int LettresATirer() const;

    // Starts the draw of a move: the snapshot for an abandon, then (except in a youth game,
    // where the caller runs the youth redraw and false is returned) the seed and the return of
    // the letters drawn after the kept ones.
    bool NouveauTirage();
    // Puts back the snapshot taken by NouveauTirage (rack, kept count, rejected byte, the bag
    // counters and the 27 letter entries).
    void AbandonneTirage();

    // Completes the rack at random under the vowel and consonant rules.
    ResultatTirage TirageAuto();
    // Every rack letter back to the bag; with the mark the move is noted rejected.
    void RendTirage(bool marqueRejet);
    // Draw window: the letters of the typed draw (its '+' and '-' skipped) from `position` on
    // go back to the bag, the rack slots from there are emptied and the kept count becomes
    // `position`.
    void RejetteDepuis(const char* saisie, int position);

    // Whether a typed draw (with its '+' and '-' marks) follows the rules; fills the composition.
    bool TirageValide(const char* saisie);
    // The check run when the draw window closes: asks the questions of an incomplete or invalid
    // draw, and on a kept draw makes it the move's rack.
    ResultatVerification VerifieTirage(const char* saisie, bool annule, ServicesDialogue& dialogue);

    // Bag picture: the letter at a tile position (joker first, then A..Z, each as many times as
    // its tiles), 0 beyond the last tile; and the first position of a letter index.
    char LettreDuSac(int position) const;
    int PremierJetonLettre(int index) const;

    const CompteursSac& Compteurs() const { return compteurs_; }
    const Composition& CompositionTirage() const { return composition_; }
    // Joker game: the rack already held a joker when the last automatic draw started.
    bool JokerDejaDansTirage() const { return jokerDansTirage_; }
    // Letters available to a draw: the bag plus the kept letters, by class.
    Composition Disponibles() const;

    Chevalet chevalet;
    // Youth redraw: added to the seed at each try.
    uint32_t compteurJeune = 0;

private:
    struct Instantane {
        Chevalet chevalet;
        uint8_t rejete = 0;
        CompteursSac compteurs;
        TableLettres lettres[kNbLettres];
    };

    void Compte(char lettre, int sens);
    void CompteComposition(const char* lettres, int n);
    bool Accepte(int mode) const;
    bool Realisable(int mode, bool jokerImpose) const;
    int Mode(const Composition& d) const;
    int MinimumRegles() const { return partie_.minVoyellesConsonnes; }
    bool ApresChangementMinimum() const { return partie_.coupCourant >= partie_.coupChangementMinimum; }

    Partie& partie_;
    CompteursSac compteurs_;
    Composition composition_;
    Instantane instantane_;
    bool jokerDansTirage_ = false;
    ObservateurSac* observateur_ = nullptr;
    Horloge horloge_;
    plateforme::GenerateurC generateur_;
};

// Tries of the automatic draw before it gives up on a rule it cannot meet.
inline constexpr int kEssaisMaxTirage = 100000;

}  // namespace zozodurad
