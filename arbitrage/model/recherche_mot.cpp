/*
 * Runs the searches that fill the engine's second list, for a word, a target score or a set of
 * criteria, and reads words back off the board. Both searches save the engine's board, work on the
 * position of the wanted move, empty the list, run the graph walks between opening and closing the
 * recording, then restore the board. The outcome travels through nbListeAnnexe, set to 0 just
 * before the walks.
 */
#include "arbitrage/model/recherche_mot.h"

#include <algorithm>
#include <cstring>

#include "outils/graphe.h"

namespace zozodurad {

namespace {

int LettresEnSac(const Partie& partie) {
    int n = 0;
    for (int x = 0; x < kNbLettres; ++x) n += partie.lettres[x].dansSac;
    return n;
}

// The board as it stood before move n: its copy, or the empty board for the first move.
void PrendGrilleDuCoup(Moteur& moteur, const Partie& partie, int n) {
    if (n > 0) {
        moteur.grille = moteur.historique[size_t(n)];
    } else {
        VideGrille(moteur.grille, partie);
        VideAncres(moteur.ancres);
        PrepareRecherche(moteur.grille, moteur.ancres, partie.regles.tailleTirage);
    }
}

// Runs the walks of a search of the second list: once, or once per letter kind of the bag in a
// "7 sur 8" game (the rack's first letters less one, and one tile of that kind).
void ParcourtAnnexe(Moteur& moteur, Partie& partie, int coup, bool sansTirage, const uint8_t* graphe) {
    const ReglesScore regles = ReglesDe(partie);
    if (EstVide(moteur.grille))
        PrepareRecherche(moteur.grille, moteur.ancres, regles.tailleTirage);
    CalculeAncrages(moteur.grille, moteur.ancres, regles.tailleTirage);
    moteur.OuvreEnregistrement(Moteur::Cible::Annexe, coup, regles);
    const char* tirage = partie.coups[coup].tirage;
    // With tailleTirage at 8, each walk gets the first 7 rack letters plus one tile of a kind the
    // bag still holds, joker included. Once the bag is empty, a single walk takes the whole rack.
    if (regles.septSurHuit && LettresEnSac(partie) > 0) {
        for (int x = 0; x < kNbLettres; ++x) {
            if (partie.lettres[x].dansSac == 0) continue;
            moteur.comptes.Vide();
            if (!sansTirage) moteur.comptes.AjouteTirage(tirage, std::min(regles.tailleTirage - 1, kMaxLettresTirage));
            ++moteur.comptes.dispo[x];
            moteur.ParcoursGraphe(graphe);
        }
    } else {
        moteur.comptes.Vide();
        if (!sansTirage) moteur.comptes.AjouteTirage(tirage, std::min(regles.tailleTirage, kMaxLettresTirage));
        moteur.ParcoursGraphe(graphe);
    }
    moteur.FermeEnregistrement();
}

}  // namespace

// With garde, the board is searched as it stands and stored as the current move's copy; passed on
// as sansTirage, it also leaves the rack's letters out of the walks. A target score of 0 forces
// it.
ResultatRechercheMot RechercheMot(Moteur& moteur, Partie& partie, int n, bool garde, const uint8_t* graphe) {
    const int m = std::clamp<int>(partie.coupCourant, 0, kNbCoups - 1);
    n = std::clamp(n, 0, kNbCoups - 1);
    const Grille copie = moteur.grille;
    if (moteur.scoreCible == 0) garde = true;
    if (garde) moteur.historique[size_t(m)] = moteur.grille;
    else PrendGrilleDuCoup(moteur, partie, n);
    moteur.listeAnnexe.Efface();
    // Still -1 at the end, it means that no search ran, which the result reports as MotInconnu
    // rather than AucunePossibilite.
    moteur.nbListeAnnexe = -1;
    moteur.rechercheSelective = false;

    // Without a word to find, a target score of 0 or more is enough to search; with one, only its
    // presence in the graph decides.
    bool aChercher = moteur.scoreCible >= 0 && moteur.filtreMot[0] == 0;
    if (moteur.filtreMot[0]) {
        char mot[kTailleFiltreMot];
        size_t i = 0;
        for (; i + 1 < sizeof mot && moteur.filtreMot[i]; ++i) {
            const char c = moteur.filtreMot[i];
            mot[i] = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
        }
        mot[i] = 0;
        aChercher = graphe != nullptr && graphe::MotExistant(mot, graphe, graphe);
    }
    if (aChercher) {
        moteur.nbListeAnnexe = 0;
        ParcourtAnnexe(moteur, partie, n, garde, graphe);
    }
    moteur.grille = copie;
    if (moteur.nbListeAnnexe < 0) return ResultatRechercheMot::MotInconnu;
    return moteur.nbListeAnnexe == 0 ? ResultatRechercheMot::AucunePossibilite : ResultatRechercheMot::Possibilites;
}

bool RechercheSelective(Moteur& moteur, Partie& partie, int m, const uint8_t* graphe) {
    m = std::clamp(m, 0, kNbCoups - 1);
    const Grille copie = moteur.grille;
    PrendGrilleDuCoup(moteur, partie, m);
    moteur.listeAnnexe.Efface();
    const bool aChercher =
        moteur.critere.longueurPrefixe > 0 || moteur.scoreCible >= 0 || moteur.critere.referenceDonnee;
    if (aChercher) {
        moteur.nbListeAnnexe = 0;
        // A word left by an earlier search is cleared, and the flag is up only during the walks.
        moteur.filtreMot[0] = 0;
        moteur.rechercheSelective = true;
        ParcourtAnnexe(moteur, partie, m, false, graphe);
        moteur.rechercheSelective = false;
    }
    moteur.grille = copie;
    // True means that a search ran, even if it recorded nothing.
    return aChercher;
}

namespace {

// Reads the run through a square; `premier` receives the index of its first square.
int LitRun(const Grille& grille, int sens, int ligne, int colonne, char* mot, int& premier, bool& provisoire) {
    const int dl = sens == kHorizontal ? 0 : 1, dc = 1 - dl;
    int l = ligne, c = colonne;
    // Both squares must hold a tile, so an empty start stays put and yields length 0. From the
    // last of three tiles in columns 4 to 6 it steps back twice: premier is the square in column
    // 4, the length 3.
    while (l - dl >= 0 && c - dc >= 0 && grille(l - dl, c - dc).Occupee() && grille(l, c).Occupee()) {
        l -= dl;
        c -= dc;
    }
    premier = IndiceCase(l, c);
    int n = 0;
    provisoire = false;
    while (l < kTailleGrille && c < kTailleGrille && grille(l, c).Occupee() && n < kTailleFiltreMot - 1) {
        mot[n++] = grille(l, c).Lettre;
        if (grille(l, c).NumCoup == kCoupProvisoire) provisoire = true;
        l += dl;
        c += dc;
    }
    mot[n] = 0;
    return n;
}

// The run through a square when it has 2 letters or more and `garde` (first square, holds a
// provisional tile) accepts it; otherwise an empty text.
template <typename Garde>
bool LitMot(const Grille& grille, int sens, int ligne, int colonne, char* mot, Garde garde) {
    // Emptied first, so that every refusal leaves an empty text.
    mot[0] = 0;
    if (ligne < 0 || ligne >= kTailleGrille || colonne < 0 || colonne >= kTailleGrille) return false;
    int premier = 0;
    bool provisoire = false;
    char texte[kTailleFiltreMot];
    const int n = LitRun(grille, sens, ligne, colonne, texte, premier, provisoire);
    if (n < 2 || !garde(premier, provisoire)) return false;
    std::memcpy(mot, texte, size_t(n) + 1);
    return true;
}

}  // namespace

// Only the first tile's move is compared: when it is 3, coup 5 accepts the run and coup 2 does
// not, whatever moves the other tiles came from.
bool MotDeLaCase(const Grille& grille, int sens, int ligne, int colonne, int coup, char* mot) {
    return LitMot(grille, sens, ligne, colonne, mot, [&](int premier, bool) { return coup >= grille[premier].NumCoup; });
}

// One provisional tile anywhere in the run is enough.
bool MotProvisoireDeLaCase(const Grille& grille, int sens, int ligne, int colonne, char* mot) {
    return LitMot(grille, sens, ligne, colonne, mot, [](int, bool provisoire) { return provisoire; });
}

}  // namespace zozodurad
