#pragma once
// Ranking of equal tops: when several placements share the best score of a move, each is played
// on a copy of the board and weighed by the extensions it opens in front and behind, the letters
// it leaves on the rack, the squares it opens beside premium squares, the long lanes it leaves
// and a few letter rules; the records come out in descending value (among equal values the top
// weighed later first). A top that keeps the joker while another uses it gets 0xffff and ranks
// first; one after which the game cannot go on gets 0xffef. The move's solution list itself is
// not reordered, and the board, the bag, the move's placement count and list are left as found.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/prolongements.h"

namespace zozodurad {

inline constexpr int32_t kValeurGardeJoker = 0xffff;  // the top keeps the joker
inline constexpr int32_t kValeurFinPartie = 0xffef;   // the top ends the game
inline constexpr int kNbGroupesProlongement = 7;      // 1 to 7 letters added
inline constexpr int kEntreesGroupe = 26;
inline constexpr int kTopsAvecAttente = 20;           // from this many equal tops the wait panel shows
inline constexpr int kSacFinDePartie = 30;            // below this many tiles the end-game watch runs

// Rank of a letter in "QWKXYZJVFHBMGPDCLTNUORSAIE?" (Q = 0, the joker 26).
extern const char kOrdreLettres[];
int RangLettre(char lettre);

// Exposure of premium squares: for a new tile at position pos of its perpendicular line `ligne`,
// the squares at positions p1 and p2 of that line are looked at, weighed w2 (both empty or the
// only one empty), w1 (one empty, or the only one occupied) and w0 (none empty). -1: no square.
struct PrimeExposee {
    int8_t p1, p2, w2, w1, w0;
};
PrimeExposee TablePrimesExposees(int ligne, int pos);

struct EntreeProlongement {
    char texte[8] = {};   // the added letters
    int32_t poids = 0;
};

// One equal top, weighed.
struct EvaluationTop {
    int32_t index = 0;    // position in the move's solution list
    int32_t valeur = 0;
    char reliquat[12] = {};  // letters left: A to Z in order, then '?'
    EntreeProlongement avant[kNbGroupesProlongement][kEntreesGroupe];
    EntreeProlongement apres[kNbGroupesProlongement][kEntreesGroupe];
    uint8_t nbAvant[kNbGroupesProlongement] = {};
    uint8_t nbApres[kNbGroupesProlongement] = {};
    uint32_t lettresAvant = 0;  // bit k: letter k (with tiles in the bag) fits just before the word
    uint32_t lettresApres = 0;  // ... just after it
};

// The main window's wait panel BoxAttente with its gauge.
class PanneauAttente {
public:
    virtual ~PanneauAttente() = default;
    virtual void Montre(const std::vector<std::string>& lignes, int maximum) = 0;
    virtual void Position(int valeur) = 0;
    virtual void Cache() = 0;
};
// "Patientez..." and the four lines of the panel (UTF-8).
const std::vector<std::string>& LignesAttenteTops();

struct ContexteTops {
    const uint8_t* graphe = nullptr;
    PanneauAttente* attente = nullptr;
    // The level test of a youth game (the top's word accepted); empty outside a youth game.
    std::function<bool(const char* mot)> motAuNiveau;
};

class ClassementTops {
public:
    ClassementTops();

    // Ranks the equal tops of the current move (its search has just filled its list).
    void OptimiseTops(Moteur& moteur, Partie& partie, const ContexteTops& contexte);

    // The 500 records: the ranked tops first, then one per remaining slot at its own position.
    const EvaluationTop& operator[](int i) const { return Evaluations()[size_t(i)]; }
    int NbTops() const { return nbTops_; }
    // Some top got 0xffff or 0xffef.
    bool TopSignale() const { return topSignale_; }
    // Solution index of the head of the ranking (0 before any ranking).
    int IndexPremier() const { return Evaluations()[0].index; }

private:
    // The records, made at their first use (they are big: the program's start does without).
    std::vector<EvaluationTop>& Evaluations() const;

    void Prolongements(Moteur& moteur, Partie& partie, const Solution& top, EvaluationTop& e, bool avant,
                       const uint8_t* graphe);
    void Evalue(Moteur& moteur, Partie& partie, const Solution& top, EvaluationTop& e, const uint8_t* graphe);
    int64_t ExpositionPrimes(const Grille& grille, const Solution& top, const EvaluationTop& e) const;
    int64_t PoseTopEvalue(Moteur& moteur, Partie& partie, const Solution& top, EvaluationTop& e,
                          const uint8_t* graphe) const;
    int64_t OuverturesCase(const Grille& grille, const Partie& partie, int ligne, int colonne, int sorte,
                           int sensTop, EvaluationTop& e, const uint8_t* graphe) const;
    int64_t CouloirsLongs(const Grille& grille, const Partie& partie) const;
    void ValeurReliquat(const Partie& partie, const Solution& top, const EvaluationTop& e, int64_t& valeur);
    void Insere(const EvaluationTop& e, int nbClasses);

    mutable std::vector<EvaluationTop> evaluations_;
    EvaluationTop travail_;
    std::unique_ptr<ResultatsProlongement> resultats_;
    int nbTops_ = 0;
    bool topSignale_ = false;
    int comptesTirage_[kNbLettres] = {};
    bool unTopGardeJoker_ = false;
    bool unTopUtiliseJoker_ = false;
};

}  // namespace zozodurad
