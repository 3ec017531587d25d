/*
 * Runs the selective claim search on a move and turns the engine's side list into the text lines,
 * count label and slot numbers a window shows. RechercheF2 loads the engine's criterion, leaves
 * its finds in moteur.listeAnnexe and returns a count; given to RemplitListe as
 * EntreeListe::nbTrouves, that count is weighed against the side list's own. RemplitListe may
 * itself overwrite the side list, so the slots it returns hold only until the next fill or search.
 * SaisieReference stands apart: it checks a board reference key by key and keeps its text,
 * direction and coordinates in step.
 */
#include "arbitrage/feuille/listes_recherche.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "arbitrage/modele/recherche_mot.h"
#include "outils/caracteres.h"

namespace zozodurad {

std::string TexteReference(const Solution& s) {
    char t[32];
    // The column takes two places either way, so references are equally wide and the scores after
    // them line up: row 7, column 11 (both from 0) gives "H12" or "12H".
    if (s.direction == kHorizontal) std::snprintf(t, sizeof t, "%c%2d", 'A' + s.ligne, s.colonne + 1);
    else std::snprintf(t, sizeof t, "%2d%c", s.colonne + 1, 'A' + s.ligne);
    return t;
}

std::string LigneSolution(const std::string& affichage, const Solution& s, int32_t top, bool referenceSeule,
                          bool avecExces) {
    char t[96];
    const std::string ref = TexteReference(s);
    if (referenceSeule) std::snprintf(t, sizeof t, "%-16s%s", affichage.c_str(), ref.c_str());
    else if (s.score == top || (s.score > top && !avecExces))
        std::snprintf(t, sizeof t, "%-16s%s %3d", affichage.c_str(), ref.c_str(), s.score);
    else if (s.score < top)
        std::snprintf(t, sizeof t, "%-16s%s %3d (-%3d)", affichage.c_str(), ref.c_str(), s.score, top - s.score);
    else
        std::snprintf(t, sizeof t, "%-16s%s %3d (+%3d)", affichage.c_str(), ref.c_str(), s.score, s.score - top);
    return t;
}

std::string TexteCompte(TypeRecherche type, int32_t nb, bool scoreZero) {
    char t[128];
    if (scoreZero && type == TypeRecherche::Selective) {
        if (nb == 1) std::snprintf(t, sizeof t, "1 seul mot sur la grille");
        else std::snprintf(t, sizeof t, "Liste des %d mots présents sur la grille", nb);
    } else if (scoreZero) {
        if (nb == 1) std::snprintf(t, sizeof t, "1 seul emplacement possible sur la grille");
        else std::snprintf(t, sizeof t, "Liste des %d emplacements possibles sur la grille", nb);
    } else if (nb == 1) {
        std::snprintf(t, sizeof t, "1 seule possibilité trouvée");
    } else {
        std::snprintf(t, sizeof t, "%d possibilités trouvées", nb);
    }
    std::string r = t;
    // The limit is written out in the text, so a change of kNbSolutionsCoup has to be made here
    // too.
    if (nb > kNbSolutionsCoup) r += " - 500 affichées";
    return r;
}

namespace {

void CopieListeDuCoup(Moteur& moteur, int m) {
    moteur.nbListeAnnexe = moteur.resultats[size_t(m)].nbPlacements;
    moteur.listeAnnexe = moteur.resultats[size_t(m)].solutions;
}

}  // namespace

ContenuListe RemplitListe(Moteur& moteur, int m, const EntreeListe& e, const std::vector<std::string>& affichage) {
    m = std::clamp(m, 0, kNbCoups - 1);
    ContenuListe r;
    int32_t total = 0;
    if (e.listeDuCoup) {
        CopieListeDuCoup(moteur, m);
        total = moteur.nbListeAnnexe;
    } else if (e.type == TypeRecherche::Complete && e.scoreCible > 0 && !e.motSaisi) {
        // Points alone: the move's own solutions of exactly those points.
        CopieListeDuCoup(moteur, m);
        const int n = std::min<int>(moteur.nbListeAnnexe, kNbSolutionsCoup);
        ListeSolutions gardees;
        for (int i = 0; i < n; ++i)
            if (moteur.listeAnnexe[i].score == e.scoreCible) gardees.slots[size_t(gardees.nb++)] = moteur.listeAnnexe[i];
        moteur.listeAnnexe = gardees;
        // No solution of those points gives -1, not 0, which leads to a message line below instead
        // of an empty list.
        moteur.nbListeAnnexe = gardees.nb > 0 ? gardees.nb : -1;
        total = moteur.nbListeAnnexe;
    } else {
        // The side list stops at 500 slots while the search's count goes on: 500 slots and 730
        // found give 730, and the label then adds the "500 affichées" ending. A count left at -1
        // gives way to the list's own.
        total = std::max(moteur.nbListeAnnexe, e.nbTrouves);
        if (e.type == TypeRecherche::Complete) {
            if (total == 0) total = -1;
        } else if (total == 0 && e.champRouge) {
            total = -1;
        }
        if (total < 0) moteur.nbListeAnnexe = -1;
    }
    r.nb = total;
    r.compteVisible = total >= 1;
    if (total < 0) {
        const bool inconnu = e.type == TypeRecherche::Selective || e.champRouge;
        r.lignes.push_back(inconnu ? kLigneMotInconnu : kLigneImpossible);
        r.slots.push_back(-1);
        return r;
    }
    if (total == 0) {
        r.lignes.push_back(kLigneImpossible);
        r.slots.push_back(-1);
        return r;
    }
    // With the move's own list on show, a target of 0 has no bearing on the lines, so it must not
    // change the label or hide the scores.
    const bool scoreZero = e.scoreCible == 0 && !e.listeDuCoup;
    r.compte = TexteCompte(e.type, total, scoreZero);
    // Gaps are measured against the first solution of the move, not of the side list, so a list of
    // weak placements still shows how far each one is from the move's top.
    const int32_t top = moteur.resultats[size_t(m)].solutions[0].score;
    const int n = std::min<int>(total, kNbSolutionsCoup);
    for (int i = 0; i < n; ++i) {
        const Solution& s = moteur.listeAnnexe[i];
        const std::string mot = size_t(i) < affichage.size() ? affichage[size_t(i)] : std::string(s.mot);
        r.lignes.push_back(LigneSolution(mot, s, top, scoreZero && e.type == TypeRecherche::Selective,
                                         e.type == TypeRecherche::Complete));
        r.slots.push_back(i);
    }
    return r;
}

bool ScoreAtteignable(const Moteur& moteur, int m, int32_t valeur) {
    // 0 passes because it is a request of its own: RechercheF2 answers it with the words on the
    // board.
    if (valeur <= 0) return true;
    if (valeur >= kScoreNonAtteignable) return false;
    return moteur.resultats[size_t(std::clamp(m, 0, kNbCoups - 1))].scores.Contient(valeur);
}

ToucheRef SaisieReference::Touche(char c) {
    const size_t n = texte.size();
    bool ok = false;
    if (n == 0) {
        // The first character fixes the direction for the whole entry, and every later test
        // depends on it. Typing 1, 2, H gives "12H": direction 1, column 0, then column 11, then
        // row 7.
        if (c >= 'A' && c <= 'O') {
            sens = 0;
            ok = true;
        } else if (c >= '1' && c <= '9') {
            sens = 1;
            ok = true;
        }
    } else if (n == 1) {
        if (sens == 0) ok = c >= '1' && c <= '9';
        else ok = (c >= 'A' && c <= 'O') || (texte[0] == '1' && c >= '0' && c <= '5');
    } else if (n == 2) {
        // Across: columns 10 to 14 after a 1; down: the row after a two-digit column.
        if (sens == 0) ok = texte[1] == '1' && c >= '0' && c <= '4';
        else ok = ligne == -1 && c >= 'A' && c <= 'N';
    } else {
        return ToucheRef::SansEffet;
    }
    if (!ok) return ToucheRef::Refusee;
    texte += c;
    Relit();
    return ToucheRef::Acceptee;
}

void SaisieReference::RetourArriere() {
    if (texte.empty()) return;
    const char c = texte.back();
    // The coordinate is unset first because Relit sets only what the last remaining character
    // tells. Taking H off "12H" would otherwise leave row 7 in place, and Complete() would stay
    // true.
    if (c >= '0' && c <= '9') colonne = -1;
    else ligne = -1;
    texte.pop_back();
    Relit();
}

// Relies on `sens` being set already, and past one character rewrites a single coordinate, keeping
// the other from the earlier keys. "H1" gives column 0, then "H12" gives column 11 with row 7
// untouched.
void SaisieReference::Relit() {
    const size_t n = texte.size();
    if (n == 0) {
        ligne = colonne = -1;
        return;
    }
    const char c = texte.back();
    if (n == 1) {
        if (sens == 0) {
            ligne = c - 'A';
            colonne = -1;
        } else {
            ligne = -1;
            colonne = c - '1';
        }
    } else if (n == 2) {
        if (sens == 0) colonne = c - '1';
        else if (c >= 'A' && c <= 'O') ligne = c - 'A';
        else colonne = std::atoi(texte.c_str()) - 1;
    } else {
        if (sens == 0) colonne = std::atoi(texte.c_str() + 1) - 1;
        else ligne = c - 'A';
    }
}

void SaisieReference::Inverse() {
    if (!Complete()) return;
    char t[32];
    if (sens == 1) std::snprintf(t, sizeof t, "%c%d", 'A' + ligne, colonne + 1);
    else std::snprintf(t, sizeof t, "%d%c", colonne + 1, 'A' + ligne);
    // The text was built from the old direction, so the switch comes after it and before Relit,
    // which reads by the new one. "12H" becomes "H12", with the same row and column.
    sens = 1 - sens;
    texte = t;
    Relit();
}

void ComptesPlacements::Garde(const Moteur& moteur) {
    for (int i = 0; i < kNbCoups; ++i) nb[size_t(i)] = moteur.resultats[size_t(i)].nbPlacements;
}

// Garde must have run before: a fresh object holds zeros and would wipe the counts of every move.
void ComptesPlacements::Rend(Moteur& moteur) const {
    for (int i = 0; i < kNbCoups; ++i) moteur.resultats[size_t(i)].nbPlacements = nb[size_t(i)];
}

int32_t RechercheF2(Moteur& moteur, Partie& partie, int m, const RequeteSelective& q, const uint8_t* graphe) {
    ComptesPlacements comptes;
    comptes.Garde(moteur);
    CritereSelectif& c = moteur.critere;
    // Starts from a blank criterion so that nothing of an earlier request narrows this search.
    c = CritereSelectif{};
    char plie[kTailleFiltreMot * 2] = {};
    static_assert(sizeof plie >= 2 * kTailleFiltreMot);
    const std::string mot = q.mot.substr(0, kTailleFiltreMot - 1);
    caracteres::RetireAccent(mot.c_str(), plie);
    // The folded text may be longer than the typed one, hence the double buffer; it is cut here so
    // that the copied prefix ends with a zero.
    plie[kTailleFiltreMot - 1] = 0;
    std::memcpy(c.prefixe, plie, kTailleFiltreMot);
    c.longueurPrefixe = int(std::strlen(c.prefixe));
    c.justeLeMot = q.justeLeMot;
    c.referenceDonnee = q.referenceDonnee;
    c.sensReference = q.reference.sens;
    c.ligneReference = q.reference.ligne;
    c.colonneReference = q.reference.colonne;
    moteur.scoreCible = q.scoreCible;
    bool cherche = true;
    if (q.scoreCible == 0 && c.longueurPrefixe == 0 && !q.referenceDonnee) {
        // Points 0: the words lying whole on the move's board. The word search reads the board in
        // hand and keeps it as the current move's copy, so both are put back afterwards.
        const int courant = std::clamp<int>(partie.coupCourant, 0, kNbCoups - 1);
        const Grille grille = moteur.grille;
        const Grille copie = moteur.historique[size_t(courant)];
        if (m > 0) moteur.grille = moteur.historique[size_t(std::clamp(m, 0, kNbCoups - 1))];
        else VideGrille(moteur.grille, partie);
        moteur.filtreMot[0] = 0;
        RechercheMot(moteur, partie, m, true, graphe);
        moteur.grille = grille;
        moteur.historique[size_t(courant)] = copie;
    } else {
        cherche = RechercheSelective(moteur, partie, m, graphe);
    }
    // Done after both branches, so the caller finds the counts as they were whichever search ran.
    comptes.Rend(moteur);
    return cherche ? moteur.nbListeAnnexe : -1;
}

}  // namespace zozodurad
