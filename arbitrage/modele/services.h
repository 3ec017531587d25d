#pragma once
// What the game model asks of the windows and of the other parts of the program. The logic
// calls these interfaces; the main window, the draw window and the display board implement
// them, and the tests answer them. Messages are UTF-8 (words inside them are plain A to Z).
#include <cstdint>
#include <string_view>

#include "arbitrage/modele/partie.h"

namespace zozodurad {

// Message boxes.
class ServicesDialogue {
public:
    enum class Icone { Information, Avertissement, Erreur };

    virtual ~ServicesDialogue() = default;
    // A Yes/No box with the question icon and No as the default button; true for Yes.
    virtual bool Question(std::string_view titre, std::string_view texte) = 0;
    // The same box with the warning icon, before a step that cannot be undone.
    virtual bool QuestionAvertissement(std::string_view titre, std::string_view texte) { return Question(titre, texte); }
    virtual void Message(std::string_view titre, std::string_view texte, Icone icone) = 0;
};

// The draw window's view of the bag: told of every letter that leaves or comes back, so the
// bag picture (animated mode) or the letter counters follow. Letter index 0 is the joker,
// 1..26 the letters A..Z. `silencieux`: the typed draw is left alone.
class ObservateurSac {
public:
    virtual ~ObservateurSac() = default;
    virtual void SacRempli() {}
    virtual void LettrePrise(int /*indexLettre*/, bool /*silencieux*/) {}
    virtual void LettreRendue(int /*indexLettre*/, bool /*silencieux*/) {}
    // Replay: the tile of a letter taken out of the bag is framed as drawn earlier.
    virtual void JetonRejete(int /*indexLettre*/) {}
};

// The display board shown on a second monitor (game set-up services). While it is hidden
// every call but Affiche() does nothing.
class ServicesTableau {
public:
    virtual ~ServicesTableau() = default;
    virtual bool Affiche() const = 0;          // the display board is shown
    virtual bool TopAutomatique() const = 0;   // its automatic top display is on
    // "Affichage du top sur le tableau": true for Yes (show it and play the move).
    virtual bool ConfirmeAffichageTop(const Solution& solution) = 0;
    virtual void AfficheCoupTableau(int numeroCoup, const Solution& solution) = 0;
    virtual void AfficheTirageTableau(const char* tirage, int nbGardees) = 0;
    virtual void AfficheFinPartieTableau() = 0;
};

// The move engine as the play and the replay need it: the search of one move and the marks of
// the words of the second graph. Implemented over the generator and the solution lists.
class ServicesMoteur {
public:
    virtual ~ServicesMoteur() = default;
    // Number of placements found for the move's rack (0: the rack plays nowhere).
    virtual int NbPlacements(int numeroCoup) const = 0;
    // Searches the solutions of the move again from the board and the rack (replay).
    virtual void RecalculeCoup(int numeroCoup, const char* tirage) = 0;
    // Marks the solutions of the move whose word is in the second graph.
    virtual void MarqueMotsGraphe2(int /*numeroCoup*/) {}
    // Prepares the search before the first move's draw is used.
    virtual void PrepareRechercheInitiale() {}
    // The move's list holds a top of tops (its play is not saved).
    virtual bool TopDesTopsAffiche() const { return false; }
};

// What the play of a move hands to the rest of the program.
class ServicesPartie {
public:
    virtual ~ServicesPartie() = default;
    // Definition mark of the word just played (definitions lookup); 0 when none.
    virtual uint8_t MarqueDefinition(const Solution& /*solution*/) { return 0; }
    // Saves the game (file services); called after each move played.
    virtual void SauvePartie() {}
    // The move was played: the score sheet, the move-choice window and the display board
    // follow (the current move has already advanced).
    virtual void CoupJoue(int /*numeroCoup*/, bool /*finPartie*/) {}
};

}  // namespace zozodurad
