// What the walk does with one placement once it is laid: its bonuses, count, reachable score and
// the list it may enter, by the kind of search (the session that keeps them: enregistrement_session.cpp).
#include "arbitrage/modele/enregistrement.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "arbitrage/modele/marcheur.h"

namespace zozodurad {

namespace marche {

namespace {

// The placement that goes to a list, its word written with the jokers' case (every field written).
void Ecrit(Solution& s, const Pose& p, int32_t score, bool bonus, const ReglesScore& regles, bool toujoursMinuscule) {
    s.direction = static_cast<uint8_t>(p.sens);
    s.ligne = static_cast<uint8_t>(p.ligne);
    s.colonne = static_cast<uint8_t>(p.colonne);
    CopieMot(s.mot, p.mot, p.longueur);
    EcritMotJokersEnLigne(s.mot, p.longueur, p.jokers, regles, toujoursMinuscule);
    s.score = score;
    s.masqueJoker = p.jokers;
    s.graphe2 = 0;
    s.bonus = bonus ? 1 : 0;
}

Solution Construit(const Pose& p, int32_t score, bool bonus, const ReglesScore& regles, bool toujoursMinuscule) {
    Solution s;
    Ecrit(s, p, score, bonus, regles, toujoursMinuscule);
    return s;
}

}  // namespace

// (Inlined into both: the usual recording makes one call.)
inline void Marcheur::EcritOrdinaireMasque(uint32_t masque, int32_t score) {
    // (Every field as Ecrit writes them, the head and the last eight bytes in one store each.)
    Solution& sol = s_.Ajoute();
    EcritTete(sol, pose_.sens, caseDePose_);
    CopieMot(sol.mot, mot_, pose_.longueur);
    EcritMotJokersEnLigne(sol.mot, pose_.longueur, masque, s_.regles, false);
    sol.score = score;
    EcritQueue(sol, avecBonus_[pose_.nbPosees]);
    sol.masqueJoker = masque;
    s_.Range(score);
}

void Marcheur::EcritOrdinaire(uint32_t jokers, int32_t score) { EcritOrdinaireMasque(JokersDuMot(jokers), score); }

void Marcheur::EcritOrdinaireEnPlace(uint32_t masque, int32_t score) { EcritOrdinaireMasque(masque, score); }

// What the scoring does with one placement once its total is known: the bonuses, the count, the
// reachable score and the lists, by the kind of search.
void Marcheur::Enregistre(const Pose& p) {
    using Mode = Moteur::Session::Mode;
    const ReglesScore& r = s_.regles;
    if (p.nbPosees == 0) {
        // A word lying whole on the board: only the board-words search keeps it, at 0 points.
        if (s_.mode == Mode::Score && m_.scoreCible == 0) {
            const Solution sol = Construit(p, 0, false, r, false);
            if (s_.dedoublonne && s_.DejaVu(sol)) return;
            ++*s_.compteur;
            if (s_.Admet(0)) s_.Garde(sol);
        }
        return;
    }
    // (nbPosees is at most the length of the word.)
    const int32_t score = Borne32(p.total + bonus_[p.nbPosees]);
    const bool bonus = avecBonus_[p.nbPosees];
    switch (s_.mode) {
    case Mode::Mot:
    case Mode::Selective: {
        if (s_.mode == Mode::Selective && !m_.critere.referenceDonnee && m_.scoreCible >= 0 && score != m_.scoreCible)
            return;
        const Solution sol = Construit(p, score, bonus, r, true);
        if (s_.dedoublonne && s_.DejaVu(sol)) return;
        ++*s_.compteur;
        if (s_.Admet(score)) s_.Garde(sol);
        return;
    }
    case Mode::Score: {
        if (score != m_.scoreCible) return;
        const Solution sol = Construit(p, score, bonus, r, false);
        if (s_.dedoublonne && s_.DejaVu(sol)) return;
        ++*s_.compteur;
        if (s_.Admet(score)) s_.Garde(sol);
        return;
    }
    case Mode::Coup:
        break;
    }
    if (brut_) {
        ++nbBrut_;
        sommeBrute_ += score;
        return;
    }
    if (simple_) {
        // An ordinary search of the move: the placement is written in place when it may enter
        // (in "7 sur 8", first, to be compared with those already recorded).
        if (s_.dedoublonne) {
            Solution& sol = s_.Ajoute();
            Ecrit(sol, p, score, bonus, r, false);
            if (s_.DejaVu(sol)) return;
            ++*s_.compteur;
            s_.scores->Marque(score);
            if (s_.Admet(score)) s_.Range(score);
            return;
        }
        // (Counted and marked by the walker, as without joker.)
        if (!CompteOrdinaire(score)) return;
        Ecrit(s_.Ajoute(), p, score, bonus, r, false);
        s_.Range(score);
        return;
    }
    // A search of the move.
    const ModeRecherche& recherche = s_.recherche;
    const bool aConstruire = s_.dedoublonne || s_.direct || recherche.receveur || s_.Admet(score);
    Solution sol;
    if (aConstruire) {
        sol = Construit(p, score, bonus, r, false);
        if (s_.dedoublonne && s_.DejaVu(sol)) return;
    }
    ++*s_.compteur;
    if (s_.testReliquat && recherche.topDesTops && recherche.avecReliquat) {
        // Takes no more letters from the bag than the rack has free places.
        int reste[kNbLettres];
        std::memcpy(reste, s_.tirageCompte, sizeof reste);
        const int pas = PasDuSens(p.sens);
        const int depart = IndiceCase(p.ligne, p.colonne);
        int posees = 0;
        for (int j = 0; j < p.longueur; ++j) {
            if (g_[depart + j * pas].Occupee()) continue;
            ++posees;
            const int x = ((p.jokers >> j) & 1) ? 0 : p.mot[j] - 'A' + 1;
            if (reste[x] > 0) --reste[x];
        }
        int lettresRestantes = 0;
        for (int x = 0; x < kNbLettres; ++x) lettresRestantes += reste[x];
        if (r.tailleTirage - posees < lettresRestantes) return;
    }
    if ((recherche.benjamins || recherche.prolongements) && recherche.receveur) {
        if (!recherche.receveur->Recoit(sol, p.nbPosees)) return;
    }
    s_.scores->Marque(score);
    if (s_.direct) {
        // Ranking of equal tops: only while the list has a free slot, at a marker score.
        if (s_.liste->Pleine()) return;
        sol.score = 0xffff;
        s_.liste->Insere(sol);
        return;
    }
    if (s_.Admet(score)) s_.Garde(sol);
}

}  // namespace marche

}  // namespace zozodurad
