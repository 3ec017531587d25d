#pragma once
// The move generator: every legal placement of a rack on the board, with every way of using the
// jokers, scored and recorded in the move's results (count, reachable scores, 500 best).
//
// One depth-first walk of the word graph tries each prefix at once against every start square of
// both directions (TableAncres), so that a prefix that fits nowhere is dropped early.
//
// Order of discovery, which decides the order of equal scores in the lists: prefixes in graph
// order (alphabetical), depth first; for each prefix, across before down; within a direction the
// start squares whose first constraint is a tile at this depth (letter lists), then the squares
// still alive from the shorter prefix (current lists), then those whose first constraint is an
// empty cross-checked square at this depth (length lists); inside a list, chain order. A freshly
// built list holds the squares of the last line first, each line's squares from its start
// onwards; squares carried to the next depth are appended at the end.
// The same order seen per square: at depth i, within a direction, it depends only on the square
// and i, not on how the walk keeps its squares. First the squares whose first constraint is a
// tile at depth i; then those whose first constraint is a tile at an earlier depth, deepest
// first; then those whose first constraint is an empty square at depth b and whose first tile,
// at depth c, is at or before i, by c ascending, then b descending; last those with no tile up
// to depth i, by b descending; in each group, in the order of the list the square was built in.
// (A walk that kept its squares otherwise, say as masks per line, would keep the order of equal
// scores by laying each prefix's words in that order.)
//
// The first move (the empty board with only its centre mark, as PrepareRecherche leaves it) builds
// no start-square lists: the walk goes through the rack's words alone and lays each word at every
// column of the centre row that puts it over the centre, from left to right, which is the order
// and the set the lists give there.
//
// Jokers, for one placement: the arrangement the walk found (jokers on the last new tiles of the
// letters the rack lacks) comes first; then those jokers moved back onto earlier new tiles of
// their letters; then, for a word found without joker, a joker on each new tile in turn (one
// joker on the rack) or on each pair of new tiles (two or more); then every other arrangement
// the rack allows, fewest jokers first and in order of positions. The searches for extensions and
// the top of tops keep the arrangements with the walk's number of jokers only.
//
// A search of extensions (or benjamins) along a word: AncragesDuMot, the rack counts, then
// OuvreEnregistrement with a ModeRecherche naming the kind, the receiver and, for the ranking of
// equal tops, the limit square; ParcoursGraphe, FermeEnregistrement. The mode belongs to that
// one session: the next search starts from its own.
//
// All the engine's state lives in one Moteur (up to about 1 MB, most of it per move and made when
// a move first reaches it: allocate it on the heap). Functions take
// the game record and the search context as arguments.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "arbitrage/modele/forme_graphe.h"
#include "arbitrage/modele/grille.h"
#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/points.h"
#include "arbitrage/modele/services.h"

namespace zozodurad {

// The wait panel's gauge, shown during a "7 sur 8" search (one step per letter kind of the bag).
class Jauge {
public:
    virtual ~Jauge() = default;
    virtual void Montre(int maximum) = 0;
    virtual void Position(int valeur) = 0;
    virtual void Cache() = 0;
};

// Letter counts of the walk: index 0 the joker, 1..26 A..Z. `utilise` counts the letters of the
// current prefix, board letters included.
struct ComptesRack {
    uint8_t dispo[kNbLettres] = {};
    uint8_t utilise[kNbLettres] = {};

    void Vide();
    // 'A'..'Z', or '?' for a joker; anything else is ignored.
    void Ajoute(char lettre, int nombre = 1);
    // The first n places of a rack (a zero ends it early).
    void AjouteTirage(const char* tirage, int n);
};

// Filters of the claim search on a typed prefix.
struct CritereSelectif {
    char prefixe[kTailleFiltreMot] = {};  // upper case
    int longueurPrefixe = 0;
    bool justeLeMot = false;              // only words of exactly longueurPrefixe letters
    bool referenceDonnee = false;
    int sensReference = 0;                // 0 across, 1 down
    int ligneReference = -1;              // -1: any
    int colonneReference = -1;            // -1: any
};

class Moteur;

// Receives the placements of an extension or benjamin search instead of the lists. Returns true
// when the placement must still go through the ordinary recording.
class ReceveurProlongements {
public:
    virtual ~ReceveurProlongements() = default;
    virtual bool Recoit(const Solution& solution, int nbPosees) = 0;
};

// The kind of search a recording session serves. Each session gets its own (an ordinary search
// of a move by default), so no search inherits what an earlier one set.
struct ModeRecherche {
    bool benjamins = false;      // letters in front of a word already on the board
    bool prolongements = false;  // letters in front of it, behind it or both
    bool topDesTops = false;     // rack plus bag: the walk's number of jokers only
    bool avecReliquat = false;   // top of tops: no more bag letters than the rack has room for
    int caseLimite = -1;         // square index; a word is laid only when it ends after it
    ReceveurProlongements* receveur = nullptr;  // takes the placements of an extension search
    // Generation alone, the reference of the engine's benchmarks: every placement is found and
    // scored, then only counted and its score summed in Moteur::generationBrute; the move's
    // results (count, list, reachable scores) are left as they were, and no duplicate is
    // dropped. A search of a move (Cible::Coup) only.
    bool brut = false;
};

struct ContexteRecherche {
    const uint8_t* graphe = nullptr;   // node 0 of the word graph
    const uint8_t* graphe2 = nullptr;  // node 0 of the second graph (new words), may be null
    bool etoile = false;               // display option: mark the words of the second graph
    Jauge* jauge = nullptr;
    // Ranks the equal tops once a move's search has found placements (may be empty).
    std::function<void(Moteur&, Partie&)> optimiseTops;
};

class Moteur {
public:
    Moteur();
    ~Moteur();

    // --- Searches of a move

    // Searches the current move: fills its results, then ranks the equal tops and marks the words
    // of the second graph. Nothing when the move is already marked searched. Returns whether the
    // move has placements; with none the move stays unsearched.
    bool RechercheCoup(Partie& partie, const ContexteRecherche& contexte);

    // Searches the current move with the rack plus every tile left in the bag. The move's own
    // results (list, count and reachable scores) are kept aside until RestaureApresTopDesTops.
    void TopDesTops(Partie& partie, const ContexteRecherche& contexte);
    // The choice window closed: the move gets back its own results.
    void RestaureApresTopDesTops();

    // Searches one move again during the replay of a saved game (no ranking, no marks), with
    // the move's rack or the letters given.
    void RecalculeCoup(Partie& partie, int coup, const uint8_t* graphe, const char* tirage = nullptr);

    // What the walks of a session in ModeRecherche::brut found.
    struct GenerationBrute {
        int64_t placements = 0;
        int64_t sommeScores = 0;
    };
    // The generation alone of the search of a move, the reference of the engine's benchmarks:
    // the start squares, rack counts and walks of RecalculeCoup (of TopDesTops with
    // `topDesTops`), every placement scored and nothing recorded (ModeRecherche::brut). The
    // move's results are left as they were.
    GenerationBrute GenereSeulement(Partie& partie, int coup, const uint8_t* graphe, bool topDesTops = false);

    // Marks the solutions of a move whose word, or a word they form across, is in the second
    // graph (when the context's option is on, outside a top of tops and a ranking of equal tops,
    // for a list with definitions).
    void MarqueMotsGraphe2(const Partie& partie, int coup, const ContexteRecherche& contexte);

    // --- The walk, for the searches built on it (word, score, claim, extensions)

    enum class Cible { Coup, Annexe };
    // Opens a recording session: the placements of the following walks go to the move's results
    // (Cible::Coup) or to the second list, with the filters set in this object and the given
    // mode. `tirage`: the rack, for the top-of-tops remainder test.
    void OuvreEnregistrement(Cible cible, int coup, const ReglesScore& regles, const char* tirage = nullptr,
                             const ModeRecherche& mode = {});
    // One walk over the current board, start squares and rack counts.
    void ParcoursGraphe(const uint8_t* graphe);
    // Closes the session: the lists get their final order.
    void FermeEnregistrement();

    // --- State
    Grille grille;
    HistoriqueGrilles historique;
    TableAncres ancres;
    ComptesRack comptes;
    ParCoup<ResultatsCoup> resultats;

    ListeSolutions listeAnnexe;
    int32_t nbListeAnnexe = -1;      // -1 while no word/score/claim search has run
    int32_t scoreCible = -1;         // >= 0: record in the second list only this score
    char filtreMot[kTailleFiltreMot] = {};  // set: only this word (any case) is scored
    bool rechercheSelective = false; // claim search on a typed prefix (critere)
    CritereSelectif critere;
    bool enTopDesTops = false;       // a top of tops has run on the move (the choice window reads it)
    bool avecReliquat = false;       // option of the next top of tops: "AVEC le reliquat"
    bool topDesTopsAffiche = false;  // the move's list holds a top of tops
    GenerationBrute generationBrute;  // found by the last session in ModeRecherche::brut

    // Results of the move kept aside while a top of tops replaces them.
    ResultatsCoup sauvegardeTop;
    int coupSauve = -1;

    struct Session;  // recording state of the current session (enregistrement.h)

private:
    // Empties the move's count and reachable scores and has the next session replace its list
    // (not for a generation alone), sets the centre rule on the empty board, builds the start
    // squares. True for the empty board free of marks, whose walks need no
    // start squares (none are built): the caller marks its session so.
    bool PrepareCoup(int coup, const ReglesScore& regles, bool brut = false);
    // Steps shared by the searches of a move; true when the gauge was shown.
    bool ChercheCoup(Partie& partie, int coup, const uint8_t* graphe, Jauge* jauge, const char* tirage,
                     const ModeRecherche& mode = {});
    // The rack counts of a top of tops: the rack plus every tile left in the bag.
    void RemplitComptesTopDesTops(const Partie& partie, int coup, const ReglesScore& regles);

    std::unique_ptr<Session> session_;
    // The form of the graph last walked, built here when nobody had built one: kept for the next
    // walks of that graph (a graph loaded with its list has its form already).
    std::unique_ptr<FormeGraphe> formeGardee_;
    // Set by PrepareCoup: the session opened next replaces the move's list, whose earlier
    // placements it does not take in.
    bool remplaceListe_ = false;
};

// The engine's state for one game, allocated on the heap.
std::unique_ptr<Moteur> CreeMoteur();

// The engine as the play and the replay of a move reach it.
class ServicesMoteurJeu : public ServicesMoteur {
public:
    ServicesMoteurJeu(Moteur& moteur, Partie& partie, const ContexteRecherche& contexte)
        : moteur_(moteur), partie_(partie), contexte_(contexte) {}

    int NbPlacements(int numeroCoup) const override;
    void RecalculeCoup(int numeroCoup, const char* tirage) override;
    void MarqueMotsGraphe2(int numeroCoup) override;
    void PrepareRechercheInitiale() override;
    bool TopDesTopsAffiche() const override { return moteur_.topDesTopsAffiche; }

private:
    Moteur& moteur_;
    Partie& partie_;
    const ContexteRecherche& contexte_;
};

}  // namespace zozodurad
