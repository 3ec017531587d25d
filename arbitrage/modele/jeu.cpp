#include "arbitrage/modele/jeu.h"

#include <cstring>

#include "arbitrage/modele/provisoires.h"

namespace zozodurad {

namespace {
bool EstMajuscule(char c) { return c >= 'A' && c <= 'Z'; }
char Majuscule(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

Jeu::Jeu(Partie& partie, Sac& sac, Grille& grille) : partie_(partie), sac_(sac), grille_(grille) {}

void Jeu::VideGrille() { zozodurad::VideGrille(grille_, partie_); }

namespace {
// Calls f(k, row, column, letter, letter index) for each letter k of the word that lands on an
// empty square; never past the last row or column.
template <class F>
void PourChaqueCaseLibre(const Grille& grille, const Solution& s, F f) {
    const int dl = s.direction == kHorizontal ? 0 : 1;
    const int dc = s.direction == kHorizontal ? 1 : 0;
    int l = s.ligne, c = s.colonne;
    for (int k = 0; k < kTailleMotSolution && s.mot[k] && l < kTailleGrille && c < kTailleGrille;
         ++k, l += dl, c += dc) {
        if (grille(l, c).Occupee()) continue;
        const char lettre = Majuscule(s.mot[k]);
        const int index = IndexLettre(lettre);
        if (index >= 1) f(k, l, c, lettre, index);  // anything but a letter lays nothing
    }
}
}  // namespace

void Jeu::PoseSolution(const Solution& s) {
    const bool partieJoker = partie_.regles.partieJoker != 0;
    Chevalet& ch = sac_.chevalet;
    PourChaqueCaseLibre(grille_, s, [&](int k, int l, int c, char lettre, int index) {
        int8_t valeur = partie_.lettres[index].valeur;
        char jeton = lettre;
        if (s.masqueJoker & (1u << k)) {
            jeton = kCarJoker;
            // Joker game: a joker written as its letter is exchanged for that letter from the bag.
            if (partieJoker && EstMajuscule(s.mot[k]) && partie_.lettres[index].dansSac > 0) {
                sac_.RendLettre(kCarJoker, true);
                sac_.PrendLettre(lettre, true);
            } else {
                valeur = 0;
            }
        }
        PoseTuile(grille_, l, c, lettre, valeur, static_cast<uint8_t>(partie_.coupCourant));
        for (char& slot : ch.lettres)
            if (slot == jeton) {
                slot = 0;
                return;
            }
        sac_.PrendLettre(jeton, true);  // not on the rack (7-of-8 letter): from the bag
    });
    if (graphe_) MajMasques(grille_, s, graphe_);
}

void Jeu::PoseCoup(const Solution& s, int numeroCoup) {
    const bool partieJoker = partie_.regles.partieJoker != 0;
    PourChaqueCaseLibre(grille_, s, [&](int k, int l, int c, char lettre, int index) {
        int8_t valeur = partie_.lettres[index].valeur;
        if ((s.masqueJoker & (1u << k)) && !(partieJoker && EstMajuscule(s.mot[k]))) {
            valeur = 0;
            sac_.PrendLettreRejeu(kCarJoker);
        } else {
            sac_.PrendLettreRejeu(lettre);
        }
        PoseTuile(grille_, l, c, lettre, valeur, static_cast<uint8_t>(numeroCoup));
    });
    if (graphe_) MajMasques(grille_, s, graphe_);
}

// The letters left on the rack, A to Z in order and the jokers last, become the rack.
void Jeu::GardeReliquat() {
    Chevalet& ch = sac_.chevalet;
    char reste[kTailleTirage] = {};
    int n = 0;
    for (char x = 'A'; x <= 'Z'; ++x)
        for (int i = 0; i < kMaxLettresTirage; ++i)
            if (ch.lettres[i] == x) reste[n++] = x;
    for (int i = 0; i < kMaxLettresTirage; ++i)
        if (ch.lettres[i] == kCarJoker) reste[n++] = kCarJoker;
    std::memcpy(ch.lettres, reste, sizeof ch.lettres);
    ch.nbGardees = static_cast<uint8_t>(n);
}

bool Jeu::JoueCoup(const Solution* solution, int indexChoisi) {
    if (solution == nullptr) return false;
    // The 37th record only receives the remainder of the 36th move: nothing is played on it.
    if (partie_.coupCourant < 0 || partie_.coupCourant >= kNbCoupsJouables) return false;
    if (tableau_ && tableau_->Affiche() && !tableau_->TopAutomatique() && !tableau_->ConfirmeAffichageTop(*solution))
        return false;

    const int cc = partie_.coupCourant;
    Coup& coup = partie_.coups[cc];
    Chevalet& ch = sac_.chevalet;
    const bool placements = moteur_ ? moteur_->NbPlacements(cc) > 0 : solution->mot[0] != 0;
    if (!placements) {
        // The rack plays nowhere: the board stays, the whole rack is carried over.
        if (sac_.Compteurs().lettres == 0) partie_.finPartie = 1;
        GardeReliquat();
    } else {
        coup.solution = *solution;
        std::memcpy(coup.tirage, ch.lettres, sizeof coup.tirage);
        coup.indexChoisi = indexChoisi;
        PoseSolution(*solution);
        GardeReliquat();
        const Composition d = sac_.Disponibles();  // bag plus the remainder, now the kept letters
        if (cc >= kNbCoupsJouables - 1 || ((d.consonnes == 0 || d.voyelles == 0) && d.autres == 0) ||
            d.consonnes + d.voyelles + d.autres == 1)
            partie_.finPartie = 1;
    }

    Coup& suivant = partie_.coups[cc + 1];
    std::memcpy(suivant.reliquat, ch.lettres, sizeof suivant.reliquat);
    suivant.nbGardees = ch.nbGardees;

    if (coup.solution.mot[0] != 0 && services_) coup.marqueDefinition = services_->MarqueDefinition(coup.solution);
    coup.topCumule = (cc == 0 ? 0 : partie_.coups[cc - 1].topCumule) + coup.solution.score;
    coup.joue = 1;
    if (tableau_ && tableau_->Affiche()) tableau_->AfficheCoupTableau(cc, coup.solution);

    partie_.coupCourant = static_cast<int8_t>(cc + 1);
    suivant.cherche = suivant.joue = suivant.pointsComplets = 0;
    // While the bag holds letters the remainder alone is no draw: the next move waits for F4.
    // Once the bag is empty nothing can be drawn: the remainder is the whole rack.
    if (sac_.Compteurs().lettres == 0) {
        suivant.tire = 1;
        std::memcpy(suivant.tirage, ch.lettres, sizeof suivant.tirage);
    } else {
        suivant.tire = 0;
    }
    if (tableau_ && tableau_->Affiche()) tableau_->AfficheTirageTableau(ch.lettres, ch.nbGardees);

    const int serie = partie_.regles.numeroPartieSerie;
    partie_.topsSerie[serie >= 1 && serie <= kNbPartiesSerie ? serie - 1 : 0] = coup.topCumule;

    if (services_) {
        if (!(moteur_ && moteur_->TopDesTopsAffiche())) services_->SauvePartie();
        services_->CoupJoue(cc, partie_.finPartie != 0);
    }
    if (partie_.finPartie && tableau_ && tableau_->Affiche()) tableau_->AfficheFinPartieTableau();
    return true;
}

void Jeu::RejouePartie() {
    const int m = partie_.coupCourant;
    sac_.PrepareSacRejeu();
    VideGrille();
    Chevalet& ch = sac_.chevalet;
    const int n = partie_.regles.tailleTirage < kMaxLettresTirage ? partie_.regles.tailleTirage : kMaxLettresTirage;
    for (int i = 0; i <= m && i < kNbCoups; ++i) {
        Coup& coup = partie_.coups[i];
        partie_.coupCourant = static_cast<int8_t>(i);
        coup.cherche = 0;
        ch.nbGardees = coup.nbGardees;
        std::memcpy(ch.lettres, coup.tire ? coup.tirage : coup.reliquat, sizeof ch.lettres);
        ch.lettres[kTailleTirage - 1] = 0;
        if (moteur_) {
            // The move was searched with its rack out of the bag: the bag decides the letters a
            // "7 sur 8" search tries and how a joker-game word writes its jokers.
            std::string sortis;
            for (int k = 0; k < n; ++k)
                if (ch.lettres[k] && sac_.PrendLettre(ch.lettres[k], true)) sortis += ch.lettres[k];
            moteur_->RecalculeCoup(i, ch.lettres);
            moteur_->MarqueMotsGraphe2(i);
            for (char c : sortis) sac_.RendLettre(c, true);
        }
        PoseCoup(coup.solution, i);
    }
    for (int i = 0; i < n; ++i)
        if (ch.lettres[i]) sac_.PrendLettreRejeu(ch.lettres[i]);
    partie_.coupCourant = static_cast<int8_t>(m);
}

std::string Jeu::TitrePartie() const {
    const std::string& chemin = partie_.NomFichier();
    if (chemin.empty()) return {};
    if (chemin[0] == ' ' || chemin[0] == '?' || chemin[0] == '*') return chemin;
    std::string t = chemin;
    const size_t sep = t.find_last_of("/\\");
    if (sep != std::string::npos) t.erase(0, sep + 1);
    const size_t point = t.rfind('.');
    if (point != std::string::npos) t.erase(point);
    return t;
}

int MoteurDeJeu::NbPlacements(int numeroCoup) const {
    if (numeroCoup < 0 || numeroCoup >= kNbCoups) return 0;
    return moteur_.resultats[size_t(numeroCoup)].nbPlacements;
}

void MoteurDeJeu::RecalculeCoup(int numeroCoup, const char* tirage) {
    if (numeroCoup < 0 || numeroCoup >= kNbCoups || contexte_.graphe == nullptr) return;
    // The engine reads the rack from the move record; a move never drawn searches its remainder.
    Coup& coup = partie_.coups[numeroCoup];
    char garde[kTailleTirage];
    std::memcpy(garde, coup.tirage, sizeof garde);
    std::memset(coup.tirage, 0, sizeof coup.tirage);
    if (tirage) std::memcpy(coup.tirage, tirage, strnlen(tirage, kMaxLettresTirage));
    moteur_.RecalculeCoup(partie_, numeroCoup, contexte_.graphe);
    std::memcpy(coup.tirage, garde, sizeof garde);
}

void MoteurDeJeu::MarqueMotsGraphe2(int numeroCoup) {
    if (numeroCoup < 0 || numeroCoup >= kNbCoups) return;
    const bool actif = contexte_.etoile && contexte_.graphe2 != nullptr && partie_.typeListe <= 1;
    zozodurad::MarqueMotsGraphe2(moteur_.grille, moteur_.resultats[size_t(numeroCoup)].solutions, actif,
                                 contexte_.graphe2);
}

Selection SelectionneSolution(const EntreeSelection& e) {
    Selection s;
    s.indexSolution = e.topDesTopsAffiche ? e.indexListe : e.indexEvaluation;
    if (e.coupJoue && !e.enTopDesTops) return s;
    if (e.solution == nullptr || e.solution->score <= 0) return s;
    s.encadre = true;
    s.couleur = e.listeAnnexe ? 5 : 0;
    s.reliquat = e.solution->score >= e.scoreTop && e.indexListe < kNbSolutionsCoup;
    if (e.topsClasses && e.finEvaluation >= kFinPartieEvaluation)
        s.texteFin = e.finEvaluation == kFinPartieEvaluation ? "Ce coup FINIT LA PARTIE" : "Ce coup GARDE LE JOKER";
    return s;
}

}  // namespace zozodurad
