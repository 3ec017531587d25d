/*
 * Fills the engine's second list with the placements that meet a word, score or other criterion,
 * on the current board or on the one kept for an earlier move. Both searches save the board, put
 * the wanted one in its place, run the shared walk and then restore the board. The criteria are
 * read from the engine's fields, so the caller sets them beforehand.
 */
#include "arbitrage/modele/recherche_mot.h"

#include <algorithm>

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
        // A move's entry holds the board before that move was played, so move 0 needs none and
        // starts from a cleared board.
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
    // The recording must be opened before the first walk and closed after the last, so that the
    // passes of a "7 sur 8" game fill a single list.
    const ReglesScore regles = ReglesDe(partie);
    if (EstVide(moteur.grille))
        PrepareRecherche(moteur.grille, moteur.ancres, regles.tailleTirage);
    CalculeAncrages(moteur.grille, moteur.ancres, regles.tailleTirage);
    moteur.OuvreEnregistrement(Moteur::Cible::Annexe, coup, regles);
    const char* tirage = partie.coups[coup].tirage;
    if (regles.septSurHuit && LettresEnSac(partie) > 0) {
        for (int x = 0; x < kNbLettres; ++x) {
            if (partie.lettres[x].dansSac == 0) continue;
            // The counts are emptied for each kind, otherwise the tile of the previous pass would
            // stay in hand. With a rack size of 8, each pass holds the first 7 letters plus one
            // tile from the bag.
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

ResultatRechercheMot RechercheMot(Moteur& moteur, Partie& partie, int n, bool garde, const uint8_t* graphe) {
    const int m = std::clamp<int>(partie.coupCourant, 0, kNbCoups - 1);
    n = std::clamp(n, 0, kNbCoups - 1);
    const Grille copie = moteur.grille;
    // A target score of 0 forces the search on the board as it stands, without the rack's letters.
    // This also overwrites the copy kept for the current move, which is not put back afterwards.
    if (moteur.scoreCible == 0) garde = true;
    if (garde) moteur.historique[size_t(m)] = moteur.grille;
    else PrendGrilleDuCoup(moteur, partie, n);
    moteur.listeAnnexe.Efface();
    // The value -1 means that no walk took place and is reported as an unknown word; it becomes 0
    // just before the walk, so that 0 afterwards means no placement.
    moteur.nbListeAnnexe = -1;
    moteur.rechercheSelective = false;

    bool aChercher = moteur.scoreCible >= 0 && moteur.filtreMot[0] == 0;
    if (moteur.filtreMot[0]) {
        char mot[kTailleFiltreMot];
        size_t i = 0;
        for (; i + 1 < sizeof mot && moteur.filtreMot[i]; ++i) {
            const char c = moteur.filtreMot[i];
            // The filter may hold lower-case letters, and the word is looked up in upper case. A
            // word absent from the graph skips the walk.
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
    // At least one criterion is required. Without one, the list is left empty and the result is
    // false; true means that a search ran, not that it found something.
    const bool aChercher =
        moteur.critere.longueurPrefixe > 0 || moteur.scoreCible >= 0 || moteur.critere.referenceDonnee;
    if (aChercher) {
        moteur.nbListeAnnexe = 0;
        // The word filter is emptied for good, so a later word search must set it again. The
        // selective flag, on the other hand, is raised only for the length of the walk.
        moteur.filtreMot[0] = 0;
        moteur.rechercheSelective = true;
        ParcourtAnnexe(moteur, partie, m, false, graphe);
        moteur.rechercheSelective = false;
    }
    moteur.grille = copie;
    return aChercher;
}

}  // namespace zozodurad
