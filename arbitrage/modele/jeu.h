#pragma once
// Playing a move and replaying a game: the chosen solution goes into the move record and onto
// the board, the letters left become the next move's remainder, the cumulated top grows and the
// end of the game is decided; a saved game is rebuilt move by move. The search itself is
// reached through ServicesMoteur.
#include <string>

#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/grille.h"
#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/sac.h"
#include "arbitrage/modele/services.h"

namespace zozodurad {

class Jeu {
public:
    // `graphe`: the word graph in service (node 0), for the cross-checks; may be null while no
    // list is loaded (the masks are then left as they are).
    Jeu(Partie& partie, Sac& sac, Grille& grille);

    void ChoisitGraphe(const uint8_t* graphe) { graphe_ = graphe; }
    void ChoisitServices(ServicesTableau* tableau, ServicesMoteur* moteur, ServicesPartie* partie) {
        tableau_ = tableau;
        moteur_ = moteur;
        services_ = partie;
    }
    // The display board alone (the main window hosts it; null while it has none).
    void ChoisitTableau(ServicesTableau* tableau) { tableau_ = tableau; }
    // The engine alone (null: a replay puts the tiles back without searching the moves).
    void ChoisitMoteur(ServicesMoteur* moteur) { moteur_ = moteur; }
    ServicesMoteur* MoteurEnService() const { return moteur_; }

    // The empty board: premium squares of the game, no tiles, every mask free.
    void VideGrille();

    // Plays a solution of the current move; `indexChoisi` is its index in the move's solution
    // list. False when nothing is played: no solution, the arbiter refused to show the top on
    // the display board, or the game has no move left.
    bool JoueCoup(const Solution* solution, int indexChoisi);

    // Puts the played solution's tiles on the board, taking them from the rack (or the bag).
    void PoseSolution(const Solution& solution);
    // Replay: puts a solution's tiles on the board with the given move number, from the bag.
    void PoseCoup(const Solution& solution, int numeroCoup);

    // Rebuilds the board, the bag, the rack and every move's solution list of the loaded game up
    // to its current move.
    void RejouePartie();

    // Title of the game: its file name without folder and extension; the whole path when it
    // begins with ' ', '?' or '*'; empty without a file.
    std::string TitrePartie() const;

private:
    void GardeReliquat();

    Partie& partie_;
    Sac& sac_;
    Grille& grille_;
    const uint8_t* graphe_ = nullptr;
    ServicesTableau* tableau_ = nullptr;
    ServicesMoteur* moteur_ = nullptr;
    ServicesPartie* services_ = nullptr;
};

// The move engine behind the play and the replay. The board the Jeu plays on must be the
// engine's own (moteur.grille), which the searches read and copy into the move history.
class MoteurDeJeu : public ServicesMoteur {
public:
    MoteurDeJeu(Moteur& moteur, Partie& partie) : moteur_(moteur), partie_(partie) {}
    // Word graphs and display option of the searches.
    void ChoisitContexte(const ContexteRecherche& contexte) { contexte_ = contexte; }

    int NbPlacements(int numeroCoup) const override;
    // Searches the move on the given rack (the move's remainder when it was never drawn).
    void RecalculeCoup(int numeroCoup, const char* tirage) override;
    void MarqueMotsGraphe2(int numeroCoup) override;
    bool TopDesTopsAffiche() const override { return moteur_.topDesTopsAffiche; }

private:
    Moteur& moteur_;
    Partie& partie_;
    ContexteRecherche contexte_;
};

// What the move-choice panel shows for the line selected in its list.
struct EntreeSelection {
    int indexListe = 0;            // selected line, 0 when none
    bool topDesTopsAffiche = false;
    bool enTopDesTops = false;
    int indexEvaluation = 0;       // solution index of the line's ranked-top entry
    int finEvaluation = 0;         // end value of that entry
    bool topsClasses = false;      // the ranked equal tops are shown
    bool listeAnnexe = false;      // the list shows a search for a given score
    bool coupJoue = false;         // the current move is already played
    const Solution* solution = nullptr;  // the solution at that place (second list or the move's)
    int scoreTop = 0;              // score of the move's first solution
};

struct Selection {
    int indexSolution = 0;  // chosen solution index
    bool encadre = false;   // frame the solution on the board (and blink)
    int couleur = 0;        // frame colour: 5 for the second list, 0 for the move's list
    bool reliquat = false;  // button BReliquat enabled
    const char* texteFin = nullptr;  // notice TextFini, null when hidden
};

inline constexpr int kFinPartieEvaluation = 65519;

Selection SelectionneSolution(const EntreeSelection& e);

}  // namespace zozodurad
