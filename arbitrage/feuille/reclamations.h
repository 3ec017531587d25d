#pragma once
// What a claim-search window asks of the game: the searches of a move, answered in the engine's
// side list (read through MoteurDuJeu()), the list shown filled from it, and the placement counts
// given back at its close. The arbiter's session answers them: the window never holds the engine
// to change it.
#include <cstdint>
#include <functional>

#include "arbitrage/feuille/listes_recherche.h"
#include "arbitrage/feuille/recherche_complete.h"

namespace zozodurad {

class RecherchesReclamation {
public:
    virtual ~RecherchesReclamation() = default;
    virtual const Moteur& MoteurDuJeu() const = 0;
    // The selective search of move m: the count (-1 when there was nothing to search).
    virtual int32_t RechercheSelective(int m, const RequeteSelective& requete) = 0;
    // The complete search of move m.
    virtual void RechercheComplete(int m, const RequeteComplete& requete, ResultatComplet& resultat) = 0;
    // The list shown, from the side list (the move's own solutions copied into it first when asked).
    virtual ContenuListe ListeDeReclamation(int m, const EntreeListe& entree) = 0;
    // The placement counts kept at the window's opening, given back at its close.
    virtual void RendComptes(const ComptesPlacements& comptes) = 0;
    // The entry of `table` at move m emptied before the claim's answer is given to the sheet
    // again: its points and solo, its decision when asked; the move's and the game's entries are
    // no longer complete. `modifiee`: the cell is marked changed by a claim.
    virtual void EffaceSaisie(int table, int m, bool effaceDecision, bool modifiee) = 0;
};

// The searches over an engine and a game held by their owner (the session's, a test's); `graphe`
// gives the word list at the time of the search (null while none is loaded).
class ReclamationsSurMoteur final : public RecherchesReclamation {
public:
    ReclamationsSurMoteur(Moteur& moteur, Partie& partie, std::function<const uint8_t*()> graphe)
        : moteur_(moteur), partie_(partie), graphe_(std::move(graphe)) {}
    const Moteur& MoteurDuJeu() const override { return moteur_; }
    int32_t RechercheSelective(int m, const RequeteSelective& requete) override {
        return RechercheF2(moteur_, partie_, m, requete, graphe_());
    }
    void RechercheComplete(int m, const RequeteComplete& requete, ResultatComplet& resultat) override {
        RechercheF12(moteur_, partie_, m, requete, graphe_(), resultat);
    }
    ContenuListe ListeDeReclamation(int m, const EntreeListe& entree) override {
        return RemplitListe(moteur_, m, entree);
    }
    void RendComptes(const ComptesPlacements& comptes) override { comptes.Rend(moteur_); }
    void EffaceSaisie(int table, int m, bool effaceDecision, bool modifiee) override {
        Joueur& j = partie_.tables[table];
        if (modifiee) j.modifies[m] = 1;
        j.points[m] = -1;
        j.solos[m] = 0;
        if (effaceDecision) j.decisions[m] = 0;
        partie_.coups[m].pointsComplets = 0;
        partie_.saisiesCompletes = 0;
    }

private:
    Moteur& moteur_;
    Partie& partie_;
    std::function<const uint8_t*()> graphe_;
};

}  // namespace zozodurad
