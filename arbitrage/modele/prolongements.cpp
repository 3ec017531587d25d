/*
 * Searches for longer words that contain a base word already on the board, and offers helpers that
 * work on a solution's squares. RechercheProlongement fills the engine's letter counts with the
 * rack and the bag, then opens a recording session whose receiver is a Receveur and walks the word
 * graph. Each placement handed to Recoit is either dropped or stored in the caller's results, and
 * none is passed on to the move's own list. The helpers write a solution's letters on the board,
 * tell which premiums it covers and work out what stays on the rack.
 */
#include "arbitrage/modele/prolongements.h"

#include <algorithm>
#include <cstring>

#include "arbitrage/modele/mots_fixes.h"
#include "arbitrage/modele/sac.h"

namespace zozodurad {

namespace {

using namespace mots;

// Receives the placements of an extension search: those that hold the base word where it lies.
class Receveur : public ReceveurProlongements {
public:
    // Keeps references to the board, the base word and the output, so all three must outlive the
    // receiver.
    Receveur(const Grille& grille, const Solution& base, SorteProlongement sorte, ResultatsProlongement& sortie)
        : grille_(grille), base_(base), sorte_(sorte), sortie_(sortie),
          longueurBase_(Longueur(base.mot, kTailleMotSolution)) {}

    // The return value is false even for a placement that was stored: it tells the session to
    // record nothing itself.
    bool Recoit(const Solution& s, int nbPosees) override {
        if (nbPosees <= 0 || s.direction != base_.direction) return false;
        if (s.direction == kHorizontal ? s.ligne != base_.ligne : s.colonne != base_.colonne) return false;
        // The base word lies on the board: its place in the word is told by the squares, which
        // also finds it in a word that holds it twice.
        const int decalage = PositionDans(base_) - PositionDans(s);
        const int longueur = Longueur(s.mot, kTailleMotSolution);
        if (decalage < 0 || decalage + longueurBase_ > longueur) return false;
        // Compared in upper case, since a joker letter may be written in lower case.
        for (int i = 0; i < longueurBase_; ++i)
            if (Majuscule(s.mot[decalage + i]) != Majuscule(base_.mot[i])) return false;
        // Benjamins accepts letters added in front only, so the base word must end the candidate.
        if (sorte_ == SorteProlongement::Benjamins && decalage + longueurBase_ < longueur) return false;
        // nb counts every match, even those past the capacity of resultats: a reader must bound
        // its loop by kNbResultatsProlongement as well.
        ++sortie_.nb;
        if (sortie_.nb <= kNbResultatsProlongement) {
            ResultatProlongement& r = sortie_.resultats[size_t(sortie_.nb - 1)];
            r.direction = s.direction;
            r.ligne = s.ligne;
            r.colonne = s.colonne;
            std::memset(r.mot, 0, sizeof r.mot);
            std::memcpy(r.mot, s.mot, size_t(longueur));
            r.primes = PrimesSousPose(grille_, s);
            r.position = uint8_t(decalage);
        }
        // Nothing goes on to the move's own results.
        return false;
    }

private:
    const Grille& grille_;
    const Solution& base_;
    SorteProlongement sorte_;
    ResultatsProlongement& sortie_;
    int longueurBase_;
};

}  // namespace

// Fills only Lettre and Valeur of the free squares and leaves NumCoup alone, so ReliquatCoup still
// counts these tiles as coming from the rack. A joker is given the value 0.
void EcritLettresTop(Grille& grille, const Partie& partie, const Solution& top) {
    const int pas = PasDuSens(top.direction);
    const int depart = IndiceCase(top.ligne, top.colonne);
    const int n = std::min(Longueur(top.mot, kTailleMotSolution), kTailleGrille - PositionDans(top));
    for (int i = 0; i < n; ++i) {
        Case& k = grille[depart + i * pas];
        if (k.Occupee()) continue;
        const char c = Majuscule(top.mot[i]);
        if (c < 'A' || c > 'Z') break;
        k.Lettre = c;
        k.Valeur = ((top.masqueJoker >> i) & 1) ? 0 : partie.lettres[c - 'A' + 1].valeur;
    }
}

// Must run before the solution's tiles are written on the board: occupied squares are skipped, and
// their premiums would be missed.
PrimesCouvertes PrimesSousPose(const Grille& grille, const Solution& solution) {
    PrimesCouvertes p;
    const int pas = PasDuSens(solution.direction);
    const int depart = IndiceCase(solution.ligne, solution.colonne);
    const int n = std::min(Longueur(solution.mot, kTailleMotSolution), kTailleGrille - PositionDans(solution));
    for (int i = 0; i < n; ++i) {
        const Case& k = grille[depart + i * pas];
        if (k.Occupee()) continue;
        if (k.MultLettre == 2) p.lettreDouble = true;
        if (k.MultLettre == 3) p.lettreTriple = true;
        if (k.MultMot == 2) p.motDouble = true;
        if (k.MultMot == 3) p.motTriple = true;
    }
    return p;
}

void RechercheProlongement(Moteur& moteur, Partie& partie, const Solution& base, const char* lettres,
                           SorteProlongement sorte, ResultatsProlongement& sortie, const uint8_t* graphe,
                           int caseLimite) {
    // Set before the test on graphe, so that without a graph the caller still gets the base word
    // and a count of zero.
    sortie.nb = 0;
    std::memset(sortie.motBase, 0, sizeof sortie.motBase);
    std::memcpy(sortie.motBase, base.mot, size_t(Longueur(base.mot, kTailleMotSolution)));
    if (graphe == nullptr) return;
    const int m = CoupCourant(partie);
    const ReglesScore regles = ReglesDe(partie);
    AncragesDuMot(moteur.grille, moteur.ancres, base, regles.tailleTirage);
    moteur.comptes.Vide();
    // Without lettres, the search draws on the bag alone.
    if (lettres != nullptr) moteur.comptes.AjouteTirage(lettres, std::min(regles.LettresDuTirage(), kMaxLettresTirage));
    for (int x = 0; x < kNbLettres; ++x)
        moteur.comptes.dispo[x] = uint8_t(std::min(255, moteur.comptes.dispo[x] + partie.lettres[x].dansSac));

    ResultatsCoup& r = moteur.resultats[size_t(m)];
    // The move's placement count is set aside during this search and put back after the session
    // closes, so extensions do not alter it.
    const int32_t nbPlacements = r.nbPlacements;
    r.nbPlacements = 0;
    Receveur receveur(moteur.grille, base, sorte, sortie);
    ModeRecherche mode;
    mode.benjamins = sorte == SorteProlongement::Benjamins;
    mode.prolongements = sorte == SorteProlongement::Prolongements;
    mode.caseLimite = caseLimite;
    // The session uses a pointer to this local object, so it has to be closed before the function
    // returns.
    mode.receveur = &receveur;
    moteur.OuvreEnregistrement(Moteur::Cible::Coup, m, regles, nullptr, mode);
    moteur.ParcoursGraphe(graphe);
    moteur.FermeEnregistrement();
    r.nbPlacements = nbPlacements;
}

// Takes the tiles the solution lays away from the rack of the current move. From A, A, E, R and a
// joker, laying A and E leaves A, R and the joker.
std::string ReliquatCoup(const Partie& partie, const Grille& grille, const Solution& solution) {
    const int m = CoupCourant(partie);
    const Regles& regles = partie.regles;
    int compte[kNbLettres] = {};
    for (int i = 0; i < std::min<int>(regles.tailleTirage, kMaxLettresTirage); ++i) {
        const int x = IndexLettre(partie.coups[m].tirage[i]);
        if (x >= 0) ++compte[x];
    }
    const int pas = PasDuSens(solution.direction);
    const int depart = IndiceCase(solution.ligne, solution.colonne);
    const int n = std::min(Longueur(solution.mot, kTailleMotSolution), kTailleGrille - PositionDans(solution));
    for (int i = 0; i < n; ++i) {
        // A square with a move number already had its tile, which costs the rack nothing.
        if (grille[depart + i * pas].NumCoup != kAucunCoup) continue;
        const int x = ((solution.masqueJoker >> i) & 1) ? kIndexJoker : IndexLettre(Majuscule(solution.mot[i]));
        // A count stops at zero: a negative one would become a huge length in the append below.
        if (x >= 0 && compte[x] > 0) --compte[x];
    }
    std::string reste;
    // Letters come out in alphabetical order; the joker, although at index 0, is added last.
    for (int x = 1; x < kNbLettres; ++x) reste.append(size_t(compte[x]), char('A' + x - 1));
    reste.append(size_t(compte[kIndexJoker]), kCarJoker);
    return reste;
}

}  // namespace zozodurad
