/*
 * Ranks the solutions that share the best score of the current move, the most interesting first.
 * OptimiseTops weighs them one by one: it finds the extensions in front and behind, adds up
 * exposure, openings and the value of the letters left, then inserts the record into evaluations_
 * in falling order of value. The engine's board and the bag counts serve as working space during
 * the weighing and are put back afterwards. The letter counts of the draw and the two joker flags
 * are filled before the loop, because each top is judged against the others.
 */
#include "arbitrage/modele/tops.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "arbitrage/modele/sac.h"
#include "arbitrage/modele/mots_fixes.h"
#include "outils/graphe.h"

namespace zozodurad {

// The position in this string is the letter's rank, from Q at 0 to E at 25 and the joker at 26.
// RangLettre depends on the order.
const char kOrdreLettres[] = "QWKXYZJVFHBMGPDCLTNUORSAIE?";

namespace {

using mots::Majuscule;
// In a solution's word, lower case is taken as a letter played with a joker.
inline bool Minuscule(char c) { return c >= 'a' && c <= 'z'; }

// Bounded, since a word may fill its array without a terminating zero.
int Longueur(const Solution& s) { return int(strnlen(s.mot, kTailleMotSolution)); }

// Exposure of premium squares by line (0 to 7) and position; lines 8 to 14 are lines 6 to 0.
constexpr PrimeExposee kPrimesExposees[8][kTailleGrille] = {
    {{7, -1, 10, 5, 1}, {0, 7, 127, 50, 5}, {0, 7, 127, 50, 5}, {0, 7, 127, 50, 5}, {0, 7, 127, 50, 5}, {0, 7, 127, 50, 5}, {0, 7, 127, 50, 5}, {0, 14, 10, 5, 5},
     {7, 14, 127, 50, 5}, {7, 14, 127, 50, 5}, {7, 14, 127, 50, 5}, {7, 14, 127, 50, 5}, {7, 14, 127, 50, 5}, {7, 14, 127, 50, 5}, {7, -1, 10, 5, 1}},
    {{1, 5, 10, 5, 5}, {5, -1, 6, 3, 1}, {1, 5, 20, 5, 1}, {1, 5, 20, 5, 1}, {1, 5, 20, 5, 1}, {1, 9, 10, 5, 1}, {1, 5, 20, 5, 1}, {1, 5, 20, 5, 1},
     {9, 13, 20, 5, 1}, {5, 13, 10, 5, 1}, {9, 13, 20, 5, 1}, {9, 13, 20, 5, 1}, {9, 13, 20, 5, 1}, {9, -1, 6, 3, 1}, {9, 13, 10, 5, 5}},
    {{2, 6, 10, 5, 5}, {2, 6, 10, 5, 1}, {6, 8, 6, 3, 1}, {2, 6, 10, 5, 1}, {2, 6, 10, 5, 1}, {2, 6, 10, 5, 1}, {2, 8, 10, 5, 1}, {2, 6, 10, 5, 1},
     {6, 12, 10, 5, 1}, {8, 12, 10, 5, 1}, {8, 12, 10, 5, 1}, {8, 12, 10, 5, 1}, {6, 8, 6, 3, 1}, {8, 12, 10, 5, 1}, {8, 12, 10, 5, 5}},
    {{3, 7, 10, 5, 5}, {0, 3, 10, 5, 1}, {0, 3, 10, 5, 1}, {0, 7, 6, 3, 1}, {3, 7, 10, 5, 1}, {3, 7, 10, 5, 1}, {3, 7, 10, 5, 1}, {3, 11, 10, 5, 1},
     {7, 11, 10, 5, 1}, {7, 11, 10, 5, 1}, {7, 11, 10, 5, 1}, {7, 14, 6, 3, 1}, {11, 14, 10, 5, 1}, {11, 14, 10, 5, 1}, {7, 11, 10, 5, 5}},
    {{4, -1, 10, 5, 5}, {4, -1, 10, 5, 1}, {4, 10, 10, 5, 1}, {4, 10, 30, 15, 1}, {10, -1, 6, 1, 1}, {4, 10, 30, 15, 1}, {4, 10, 30, 15, 1}, {4, 10, 30, 15, 1},
     {4, 10, 30, 15, 1}, {4, 10, 30, 15, 1}, {4, -1, 6, 1, 1}, {4, 10, 30, 15, 1}, {4, 10, 10, 5, 1}, {10, -1, 10, 5, 1}, {10, -1, 10, 5, 5}},
    {{1, 5, 10, 5, 5}, {5, -1, 10, 5, 1}, {1, 5, 5, 2, 1}, {1, 5, 5, 2, 1}, {1, 5, 5, 2, 1}, {1, 9, 6, 3, 1}, {5, 9, 5, 2, 1}, {5, 9, 5, 2, 1},
     {5, 9, 5, 2, 1}, {5, 13, 6, 3, 1}, {9, 13, 5, 2, 1}, {9, 13, 5, 2, 1}, {9, 13, 5, 2, 1}, {9, -1, 10, 5, 1}, {9, 13, 10, 5, 5}},
    {{2, 6, 10, 5, 5}, {2, 6, 6, 3, 1}, {6, 8, 5, 2, 1}, {2, 6, 5, 2, 1}, {2, 6, 5, 2, 1}, {2, 6, 5, 2, 1}, {2, 8, 5, 2, 1}, {6, 8, 5, 2, 1},
     {6, 12, 5, 2, 1}, {8, 12, 5, 2, 1}, {8, 12, 5, 2, 1}, {8, 12, 5, 2, 1}, {6, 8, 5, 2, 1}, {8, 12, 6, 3, 1}, {8, 12, 10, 5, 5}},
    {{3, -1, 10, 5, 5}, {0, 3, 15, 5, 1}, {0, 3, 15, 5, 1}, {0, -1, 10, 1, 1}, {0, 3, 5, 2, 1}, {0, 3, 5, 2, 1}, {0, 3, 5, 2, 1}, {-1, -1, 1, 1, 1},
     {11, 14, 5, 2, 1}, {11, 14, 5, 2, 1}, {11, 14, 5, 2, 1}, {14, -1, 10, 1, 1}, {11, 14, 15, 5, 1}, {11, 14, 15, 5, 1}, {11, -1, 10, 5, 5}},
};

// Weights of the extensions by letters added (index n - 1) with and without a word premium under
// their new tiles; one letter is weighed by the bag instead.
constexpr int kPoidsAvantPrime[kNbGroupesProlongement] = {0, 32, 32, 22, 12, 6, 4};
constexpr int kPoidsAvantSimple[kNbGroupesProlongement] = {0, 10, 10, 7, 5, 4, 3};
// From two letters on, an extension behind weighs a little less than the same one in front: three
// letters with a word premium give 30 here against 32.
constexpr int kPoidsApresPrime[kNbGroupesProlongement] = {0, 30, 30, 20, 10, 4, 2};
constexpr int kPoidsApresSimple[kNbGroupesProlongement] = {0, 8, 8, 5, 3, 2, 1};

// One letter in front, by the tiles of that letter left in the bag (1 to 4; any other number 310).
int PoidsUneLettreAvant(int dansSac) {
    switch (dansSac) {
    case 1: return 102;
    case 2: return 154;
    case 3: return 206;
    case 4: return 258;
    default: return 310;
    }
}
// One letter behind: 0 tiles weighs only while jokers remain.
int PoidsUneLettreApres(int dansSac, bool jokersAuSac) {
    if (dansSac <= 0) return jokersAuSac ? 50 : 0;
    // Two tiles give 150, and five or more stay at 300.
    return dansSac >= 5 ? 300 : 50 + 50 * dansSac;
}

// The first flag set decides and the weights do not add up.
int PrimeAvant(const PrimesCouvertes& p) {
    if (p.lettreDouble) return 50;
    if (p.lettreTriple) return 100;
    if (p.motDouble) return 150;
    if (p.motTriple) return 200;
    return 0;
}
// Letter premiums count half of what they do in front, word premiums the same.
int PrimeApres(const PrimesCouvertes& p) {
    if (p.lettreDouble) return 25;
    if (p.lettreTriple) return 50;
    if (p.motDouble) return 150;
    if (p.motTriple) return 200;
    return 0;
}

int TuilesAuSac(const Partie& partie) {
    int n = 0;
    for (int x = 0; x < kNbLettres; ++x) n += partie.lettres[x].dansSac;
    return n;
}

// The run of tiles through an empty square in one line, the square holding `lettre`.
int MotTraversant(const Grille& grille, int ligne, int colonne, int sensMot, char lettre, char* mot) {
    // One of dl and dc is 1 and the other 0, so the same walk serves both directions. It first
    // goes back to the start of the run, then reads forward through the square and stops at the
    // first empty one beyond it. A length of 1 means the square has no neighbour in that line.
    // `mot` needs room for kTailleGrille + 1 characters.
    const int dl = sensMot == kHorizontal ? 0 : 1, dc = 1 - dl;
    int l = ligne, c = colonne;
    while (l - dl >= 0 && c - dc >= 0 && grille(l - dl, c - dc).Occupee()) {
        l -= dl;
        c -= dc;
    }
    int n = 0;
    for (; l < kTailleGrille && c < kTailleGrille && n < kTailleGrille; l += dl, c += dc) {
        if (l == ligne && c == colonne) mot[n++] = lettre;
        else if (grille(l, c).Occupee()) mot[n++] = grille(l, c).Lettre;
        else if (l > ligne || c > colonne) break;
    }
    mot[n] = 0;
    return n;
}

}  // namespace

int RangLettre(char lettre) {
    const char c = Majuscule(lettre);
    // strchr would find the string's terminating zero and give 27. A null letter gets 0 instead,
    // as does a character missing from the list, which is also the rank of Q.
    if (c == 0) return 0;
    const char* p = std::strchr(kOrdreLettres, c);
    return p != nullptr ? int(p - kOrdreLettres) : 0;
}

PrimeExposee TablePrimesExposees(int ligne, int pos) {
    ligne = std::clamp(ligne, 0, kTailleGrille - 1);
    pos = std::clamp(pos, 0, kTailleGrille - 1);
    // Differs from the mirrored entry in its last value, 5 instead of 1.
    if (ligne == kTailleGrille - 1 && pos == 0) return {7, -1, 10, 5, 5};
    return kPrimesExposees[ligne < 8 ? ligne : kTailleGrille - 1 - ligne][pos];
}

const std::vector<std::string>& LignesAttenteTops() {
    // Built on the first call and kept, so the returned reference stays valid. Accented characters
    // are written as UTF-8 bytes.
    static const std::vector<std::string> kLignes = {
        "Patientez...", "Les \xC2\xABiso-tops\xC2\xBB sont nombreux.", "Kalimbor essaie de trouver",
        "la solution la plus int\xC3\xA9ressante.", "Mais vous restez seul juge..."};
    return kLignes;
}

ClassementTops::ClassementTops() = default;

std::vector<EvaluationTop>& ClassementTops::Evaluations() const {
    // Before any ranking the records follow the order of the solution list, so a reader can go
    // through them without a special case.
    if (evaluations_.empty()) {
        evaluations_.resize(kNbSolutionsCoup);
        for (int i = 0; i < kNbSolutionsCoup; ++i) evaluations_[size_t(i)].index = i;
    }
    return evaluations_;
}

void ClassementTops::OptimiseTops(Moteur& moteur, Partie& partie, const ContexteTops& contexte) {
    const int m = std::clamp<int>(partie.coupCourant, 0, kNbCoups - 1);
    const ListeSolutions& liste = moteur.resultats[size_t(m)].solutions;
    topSignale_ = false;
    evaluations_.resize(kNbSolutionsCoup);  // each record is set below
    if (!resultats_) resultats_ = std::make_unique<ResultatsProlongement>();
    for (int i = 0; i < kNbSolutionsCoup; ++i) {
        // Each record gets its own index back, so the slots after the equal tops keep the list's
        // order.
        evaluations_[size_t(i)] = EvaluationTop{};
        evaluations_[size_t(i)].index = i;
    }
    std::fill(std::begin(comptesTirage_), std::end(comptesTirage_), 0);
    for (int i = 0; i < std::min<int>(partie.regles.tailleTirage, kMaxLettresTirage); ++i) {
        // Empty slots and characters that are not letters give -1 and are not counted.
        const int x = IndexLettre(partie.coups[m].tirage[i]);
        if (x >= 0) ++comptesTirage_[x];
    }

    // The equal tops: the leading slots of the best score.
    nbTops_ = 0;
    while (nbTops_ < liste.nb && liste[nbTops_].score == liste[0].score) ++nbTops_;
    const bool attente = nbTops_ >= kTopsAvecAttente && contexte.attente != nullptr;
    if (attente) contexte.attente->Montre(LignesAttenteTops(), nbTops_);

    // Both flags need a full pass over the tops first. In a joker game the question is whether
    // some top uses the joker as such, otherwise whether some top saves it. Without a joker in the
    // draw both stay false.
    unTopGardeJoker_ = unTopUtiliseJoker_ = false;
    if (comptesTirage_[kIndexJoker] > 0) {
        for (int j = 0; j < nbTops_; ++j) {
            const Solution& s = liste[j];
            if (partie.regles.partieJoker) {
                if (std::any_of(s.mot, s.mot + Longueur(s), Minuscule)) unTopUtiliseJoker_ = true;
            } else if (s.masqueJoker == 0) {
                unTopGardeJoker_ = true;
            }
        }
    }

    // Everything the weighing changes is put back: the board as it was before the search of each
    // top and at the end, the move's count by the extension searches, the bag by PoseTopEvalue.
    const Grille grille = moteur.grille;
    const int32_t nbPlacements = moteur.resultats[size_t(m)].nbPlacements;
    int classes = 0;
    for (int j = 0; j < nbTops_; ++j) {
        // PoseTopEvalue leaves the previous top's tiles on the board, so each top starts again
        // from the copy.
        moteur.grille = grille;
        const Solution top = liste[j];
        EvaluationTop& e = travail_;
        e = EvaluationTop{};
        e.index = j;
        const bool utiliseJoker = std::any_of(top.mot, top.mot + Longueur(top), Minuscule);
        char motMajuscule[kTailleMotSolution + 1] = {};
        for (int i = 0; i < Longueur(top); ++i) motMajuscule[i] = Majuscule(top.mot[i]);
        const bool horsNiveau = partie.partieJeune && contexte.motAuNiveau && !contexte.motAuNiveau(motMajuscule);
        // Saving the joker is possible with another top, or the word is beyond the level of a
        // youth game. The record is appended without a search, and a top weighed later with a
        // value of 0 or more is inserted ahead of it.
        if ((unTopGardeJoker_ && utiliseJoker) || horsNiveau) {
            // Not weighed: ranked after the tops already ranked, at 0.
            evaluations_[size_t(classes++)] = e;
        } else {
            // The leftover letters are worked out first because the extension searches and
            // PoseTopEvalue both read them from the record.
            const std::string reste = ReliquatCoup(partie, moteur.grille, top);
            std::snprintf(e.reliquat, sizeof e.reliquat, "%s", reste.c_str());
            Prolongements(moteur, partie, top, e, true, contexte.graphe);
            Prolongements(moteur, partie, top, e, false, contexte.graphe);
            Evalue(moteur, partie, top, e, contexte.graphe);
            Insere(e, classes++);
        }
        if (attente) contexte.attente->Position(j + 1);
    }
    if (attente) contexte.attente->Cache();
    moteur.grille = grille;
    moteur.resultats[size_t(m)].nbPlacements = nbPlacements;
}

// Writes the top on the board, searches the longer words that contain it, and sorts the results by
// number of letters added into e.avant or e.apres. The board is the same on return as on entry, so
// the call for the other side and Evalue both start without the top.
void ClassementTops::Prolongements(Moteur& moteur, Partie& partie, const Solution& top, EvaluationTop& e, bool avant,
                                   const uint8_t* graphe) {
    const Grille grille = moteur.grille;
    const int pas = PasDuSens(top.direction);
    const int longueur = Longueur(top);
    const int depart = IndiceCase(top.ligne, top.colonne);
    const int position = top.direction == kHorizontal ? top.colonne : top.ligne;
    // Placements must end after the top's first square; the square on the other side of the word
    // is taken out of play, so the extensions of one side only are found.
    if (avant && position + longueur < kTailleGrille) {
        Case& k = moteur.grille[depart + longueur * pas];
        k.MultLettre = k.MultMot = 0;
    } else if (!avant && position > 0) {
        Case& k = moteur.grille[depart - pas];
        k.MultLettre = k.MultMot = 0;
    }
    EcritLettresTop(moteur.grille, partie, top);
    RechercheProlongement(moteur, partie, top, e.reliquat, SorteProlongement::Prolongements, *resultats_, graphe,
                          depart);

    const bool jokersAuSac = partie.lettres[kIndexJoker].dansSac > 0;
    // References to the arrays of the chosen side, so that one loop fills either.
    EntreeProlongement(&groupes)[kNbGroupesProlongement][kEntreesGroupe] = avant ? e.avant : e.apres;
    uint8_t(&nbGroupe)[kNbGroupesProlongement] = avant ? e.nbAvant : e.nbApres;
    for (int i = 0; i < resultats_->NbGardes(); ++i) {
        const ResultatProlongement& r = resultats_->resultats[size_t(i)];
        // Number of letters added: a 7-letter result on a 5-letter top gives 2 and goes to group
        // 1. A result that adds nothing or more than the last group allows is skipped.
        const int n = int(strnlen(r.mot, kTailleMotProlongement)) - longueur;
        if (n <= 0 || n > kNbGroupesProlongement) continue;
        // A full group ignores further results, so it keeps the first ones in the order of the
        // search.
        if (nbGroupe[n - 1] >= kEntreesGroupe) continue;
        EntreeProlongement& entree = groupes[n - 1][nbGroupe[n - 1]++];
        // In front, the added letters open the new word; behind, they follow the top's own.
        const char* ajout = avant ? r.mot : r.mot + longueur;
        std::memcpy(entree.texte, ajout, size_t(n));
        entree.texte[n] = 0;
        const bool primeMot = r.primes.motDouble || r.primes.motTriple;
        if (n == 1) {
            const int x = IndexLettre(Majuscule(ajout[0]));
            // A joker (index 0) or an unknown character (-1) has no letter count to read and
            // weighs as 0 tiles.
            const int dansSac = x > 0 ? partie.lettres[x].dansSac : 0;
            entree.poids = avant ? PoidsUneLettreAvant(dansSac) + PrimeAvant(r.primes)
                                 : PoidsUneLettreApres(dansSac, jokersAuSac) + PrimeApres(r.primes);
        } else if (avant) {
            entree.poids = primeMot ? kPoidsAvantPrime[n - 1] : kPoidsAvantSimple[n - 1];
        } else {
            entree.poids = primeMot ? kPoidsApresPrime[n - 1] : kPoidsApresSimple[n - 1];
        }
    }
    moteur.grille = grille;
}

// The order of the steps matters. ExpositionPrimes skips occupied squares, so it must run before
// PoseTopEvalue lays the tiles; CouloirsLongs runs after, to see them. ValeurReliquat comes last
// because it can replace the whole sum with a fixed value.
void ClassementTops::Evalue(Moteur& moteur, Partie& partie, const Solution& top, EvaluationTop& e,
                            const uint8_t* graphe) {
    const int m = std::clamp<int>(partie.coupCourant, 0, kNbCoups - 1);
    int64_t v = 0;
    const int avant1 = e.nbAvant[0], apres1 = e.nbApres[0];
    // On the first move the starting column and the extensions decide. Column 7 with one letter
    // possible in front and two behind gives -50 + 60 = 10, then 40 + 100 for the extensions and
    // 40 for having both sides, so 190 before the openings.
    if (m == 0) {
        switch (top.colonne) {
        case 1: v += avant1 > 0 ? 70 + 30 * avant1 : 0; break;
        case 2: v += 100 + 35 * e.nbAvant[1]; break;
        case 3: v += 90 + 25 * e.nbAvant[2]; break;
        case 4: v += 70; break;
        case 5: v += 50; break;
        case 6: v += 30; break;
        case 7: v += -50 + 30 * apres1; break;
        default: break;
        }
        v += 40 * avant1 + 50 * apres1;
        const bool devant = e.nbAvant[0] + e.nbAvant[1] + e.nbAvant[2] > 0;
        const bool derriere = e.nbApres[0] + e.nbApres[1] + e.nbApres[2] > 0;
        if (devant && derriere) v += 40;
    } else {
        // A choice of single letters in front earns 100 for each one after the first, up to 400:
        // three give 200, five or more give 400. Their own weights are added in the loop below.
        v = avant1 < 2 ? 0 : 100 * std::min(avant1 - 1, 4);
        for (int g = 0; g < kNbGroupesProlongement; ++g) {
            for (int k = 0; k < e.nbAvant[g]; ++k) v += e.avant[g][k].poids;
            for (int k = 0; k < e.nbApres[g]; ++k) v += e.apres[g][k].poids;
        }
        v += ExpositionPrimes(moteur.grille, top, e);
    }
    v += PoseTopEvalue(moteur, partie, top, e, graphe);
    if (m != 0) v += CouloirsLongs(moteur.grille, partie);
    ValeurReliquat(partie, top, e, v);
    // A negative sum becomes 0, so a weighed top cannot fall below those ranked without weighing.
    e.valeur = int32_t(std::clamp<int64_t>(v, 0, INT32_MAX));
}

// Adds up, for each tile the top would lay, how the premium squares of the crossing line can be
// reached, then corrects the sum for the edges of the board and for the letters at both ends of
// the word.
int64_t ClassementTops::ExpositionPrimes(const Grille& grille, const Solution& top, const EvaluationTop& e) const {
    const int longueur = Longueur(top);
    const bool horizontal = top.direction == kHorizontal;
    int64_t expo = 0;
    bool motTriple = false;
    for (int i = 0; i < longueur; ++i) {
        const int l = top.ligne + (horizontal ? 0 : i), c = top.colonne + (horizontal ? i : 0);
        if (l >= kTailleGrille || c >= kTailleGrille) break;
        const Case& k = grille(l, c);
        // A square already occupied takes no new tile and exposes nothing new.
        if (k.Occupee()) continue;
        if (k.MultMot == 3) motTriple = true;
        // The perpendicular line of the tile and its position in it.
        const int ligne = horizontal ? c : l, pos = horizontal ? l : c;
        const PrimeExposee p = TablePrimesExposees(ligne, pos);
        // Tests position q of the crossing line: a row number for a horizontal top, a column
        // number for a vertical one.
        auto vide = [&](int q) { return horizontal ? !grille(q, c).Occupee() : !grille(l, q).Occupee(); };
        // With two premium squares the weight depends on how many are still empty: w2 for both, w1
        // for one, w0 for none. With a single one, w2 applies when it is empty and w1 when it is
        // taken.
        if (p.p2 >= 0) {
            const int vides = (p.p1 >= 0 && vide(p.p1) ? 1 : 0) + (vide(p.p2) ? 1 : 0);
            expo += vides == 2 ? p.w2 : vides == 1 ? p.w1 : p.w0;
        } else if (p.p1 >= 0) {
            expo += vide(p.p1) ? p.w2 : p.w1;
        }
        // Tiles in the first eight rows or columns count more: one in both ranges adds 16.
        if (c < 8) expo += 8;
        if (l < 8) expo += 8;
    }
    const int s = horizontal ? top.colonne : top.ligne;
    // Just one square separates the word from the edge. If no single letter fits there, that side
    // is closed and a sum of 60 drops to 10; if one does, it rises to 180. The next line does the
    // same at the far end.
    if (s == 1) expo = e.nbAvant[0] == 0 ? expo / 6 : expo * 3;
    if (s + longueur == 14) expo = e.nbApres[0] == 0 ? expo / 6 : expo * 3;
    // The factor falls from 5 to 3 when the top itself covers a triple word square.
    int64_t v = motTriple ? expo * 3 : expo * 5;
    // The second and last-but-one letters exist from two letters on. A common letter has a high
    // rank and is easier to build on: an E at the start gives 25 * 2 = 50, or 200 when the word
    // starts one square from the edge.
    if (longueur >= 2) {
        const bool bordDebut = top.ligne == 1 || top.colonne == 1;
        const bool bordFin = longueur + top.ligne == 14 || longueur + top.colonne == 14;
        v += RangLettre(top.mot[0]) * 2 * (bordDebut ? 4 : 1);
        v += RangLettre(top.mot[1]) / 2;
        v += RangLettre(top.mot[longueur - 1]) * 2 * (bordFin ? 4 : 1);
        v += RangLettre(top.mot[longueur - 2]) / 2;
    }
    return v;
}

// Lays the top on the engine's board and counts the openings it creates. The tiles stay there for
// CouloirsLongs, and OptimiseTops removes them; the bag counts are restored here, because
// ValeurReliquat must read the real ones.
int64_t ClassementTops::PoseTopEvalue(Moteur& moteur, Partie& partie, const Solution& top, EvaluationTop& e,
                                      const uint8_t* graphe) const {
    const int m = std::clamp<int>(partie.coupCourant, 0, kNbCoups - 1);
    // For the time of the weighing the letters left on the rack count as if they were in the bag.
    uint8_t sac[kNbLettres];
    for (int x = 0; x < kNbLettres; ++x) sac[x] = partie.lettres[x].dansSac;
    for (const char* p = e.reliquat; *p; ++p) {
        const int x = IndexLettre(*p);
        // The counter is 8 bits wide, and the test keeps it from wrapping to 0.
        if (x >= 0 && partie.lettres[x].dansSac < 255) ++partie.lettres[x].dansSac;
    }
    Grille& g = moteur.grille;
    const int longueur = Longueur(top);
    const bool horizontal = top.direction == kHorizontal;
    for (int i = 0; i < longueur; ++i) {
        const int l = top.ligne + (horizontal ? 0 : i), c = top.colonne + (horizontal ? i : 0);
        if (l >= kTailleGrille || c >= kTailleGrille) break;
        if (g(l, c).Occupee()) continue;
        const char lettre = Majuscule(top.mot[i]);
        if (lettre < 'A' || lettre > 'Z') break;
        // Bit i of masqueJoker marks letter i as a joker, which is worth 0 points.
        const int8_t valeur = ((top.masqueJoker >> i) & 1) ? 0 : partie.lettres[lettre - 'A' + 1].valeur;
        PoseTuile(g, l, c, lettre, valeur, uint8_t(m));
    }
    // Openings: the squares around the word, as the masks would be refreshed after the move.
    int64_t v = 0;
    const int dl = horizontal ? 0 : 1, dc = horizontal ? 1 : 0;
    // The squares just before and after the word carry sorte 1 and 2, so the letters that fit
    // there are noted in the record. Off the board they add 0.
    v += OuverturesCase(g, partie, top.ligne - dl, top.colonne - dc, 1, top.direction, e, graphe);
    v += OuverturesCase(g, partie, top.ligne + dl * longueur, top.colonne + dc * longueur, 2, top.direction, e, graphe);
    for (int i = 0; i < longueur; ++i) {
        const int l = top.ligne + dl * i, c = top.colonne + dc * i;
        if (l >= kTailleGrille || c >= kTailleGrille) break;
        // From each letter, goes both ways across the word, over tiles already there, to the first
        // empty square.
        for (int cote = -1; cote <= 1; cote += 2) {
            int lp = l + cote * dc, cp = c + cote * dl;
            while (lp >= 0 && lp < kTailleGrille && cp >= 0 && cp < kTailleGrille && g(lp, cp).Occupee()) {
                lp += cote * dc;
                cp += cote * dl;
            }
            v += OuverturesCase(g, partie, lp, cp, 0, top.direction, e, graphe);
        }
    }
    CalculeAncrages(g, moteur.ancres, partie.regles.tailleTirage);
    for (int x = 0; x < kNbLettres; ++x) partie.lettres[x].dansSac = sac[x];
    return v;
}

// Adds 1 + dansSac / 2 for every letter left in the bag that forms a known word through the
// square, in each direction: 4 tiles give 3. Jokers are not tried. An occupied square, one off the
// board or a null graph gives 0.
int64_t ClassementTops::OuverturesCase(const Grille& grille, const Partie& partie, int ligne, int colonne, int sorte,
                                       int sensTop, EvaluationTop& e, const uint8_t* graphe) const {
    if (graphe == nullptr || ligne < 0 || ligne >= kTailleGrille || colonne < 0 || colonne >= kTailleGrille) return 0;
    if (grille(ligne, colonne).Occupee()) return 0;
    int64_t v = 0;
    // The vertical word through the square, then the horizontal one.
    for (int sensMot : {kVertical, kHorizontal}) {
        for (int x = 1; x < kNbLettres; ++x) {
            const int dansSac = partie.lettres[x].dansSac;
            if (dansSac == 0) continue;
            char mot[kTailleGrille + 1];
            // The length does not depend on the letter tried, so without a neighbour in this
            // direction the other letters need no test.
            if (MotTraversant(grille, ligne, colonne, sensMot, char('A' + x - 1), mot) < 2) break;
            if (!graphe::MotExistant(mot, graphe, graphe)) continue;
            v += 1 + dansSac / 2;
            // Bit 0 is A and bit 25 is Z. Only words that lengthen the top itself are noted, not
            // those crossing its ends.
            if (sorte != 0 && sensMot == sensTop) (sorte == 1 ? e.lettresAvant : e.lettresApres) |= 1u << (x - 1);
        }
    }
    return v;
}

// Counts the lanes, across and down, where enough letters could still be laid to reach the first
// length bonus.
int64_t ClassementTops::CouloirsLongs(const Grille& grille, const Partie& partie) const {
    const int maxPlacees = partie.regles.maxPlacees;
    const int bonus = partie.regles.bonusLongueur[0];
    const int taille = partie.regles.tailleTirage;
    int64_t v = 0;
    for (int sens = 0; sens < 2; ++sens) {
        const int pas = PasDuSens(sens);
        for (int indice = 0; indice < kNbCases; ++indice) {
            const int pos = sens == kHorizontal ? ColonneDe(indice) : LigneDe(indice);
            // Only a square a word can start from has a lane.
            if (pos > 0 && grille[indice - pas].Occupee()) continue;
            const int longMax = LongueurMax(grille, indice, sens, taille);
            if (longMax < maxPlacees) continue;
            int l = longMax;
            // Each tile on the way takes one from the letters to lay, and an empty square with a
            // zero mask cancels the lane, even beyond longMax. A longMax of 9 with two tiles ahead
            // leaves 7, which counts when the bonus starts at 7 or less.
            for (int p = pos, i = indice; p < kTailleGrille; ++p, i += pas) {
                if (grille[i].Occupee()) {
                    --l;
                } else if (grille[i].sens[sens].Masque == 0) {
                    l = 0;
                    break;
                }
            }
            if (l >= bonus) ++v;
        }
    }
    return v;
}

// Adjusts `valeur` in place for the letters kept and those played. Outside the end-game watch it
// adds a sum; a rack left without vowels or consonants sets kValeurFinPartie, and a saved joker,
// tested last, sets kValeurGardeJoker over anything before it.
void ClassementTops::ValeurReliquat(const Partie& partie, const Solution& top, const EvaluationTop& e,
                                    int64_t& valeur) {
    int reste[kNbLettres] = {};
    int nbReste = 0;
    for (const char* p = e.reliquat; *p; ++p) {
        const int x = IndexLettre(*p);
        if (x >= 0) {
            ++reste[x];
            ++nbReste;
        }
    }
    const int* tirage = comptesTirage_;
    const int kQ = IndexLettre('Q'), kW = IndexLettre('W'), kJ = IndexLettre('J'), kK = IndexLettre('K');
    const int kU = IndexLettre('U'), kB = IndexLettre('B'), kP = IndexLettre('P'), kY = IndexLettre('Y');

    // End-game watch: few tiles left, no joker or Y to stand in, and a class of letters missing.
    int voyellesSac = 0, consonnesSac = 0;
    for (int x = 1; x < kNbLettres; ++x) {
        const ClasseLettre c = Classe(LettreDIndex(x));
        if (c == ClasseLettre::Voyelle) voyellesSac += partie.lettres[x].dansSac;
        if (c == ClasseLettre::Consonne) consonnesSac += partie.lettres[x].dansSac;
    }
    const int sacTotal = TuilesAuSac(partie);
    bool veille = false;
    if (sacTotal < kSacFinDePartie) {
        int w = partie.lettres[kIndexJoker].dansSac + partie.lettres[kY].dansSac;
        if (partie.regles.partieJoker) {
            for (int i = 0; i < Longueur(top); ++i)
                if (((top.masqueJoker >> i) & 1) && !Minuscule(top.mot[i])) ++w;
        }
        veille = w == 0 && (voyellesSac == 0 || consonnesSac == 0 || sacTotal == 0);
    }

    if (nbReste > 0 || veille) {
        int64_t s = 0;
        if (tirage[kQ] > 0 && reste[kQ] == 0) s += 600;
        if (tirage[kW] > 0 && reste[kW] == 0) s += 500;
        if (tirage[kJ] > 0 && reste[kJ] == 0) s += 100;
        if (tirage[kK] > 0 && reste[kK] == 0) s += 100;
        int b = 0;
        for (int x = 0; x < kNbLettres; ++x) {
            // For a letter held three times or more, playing two or more gives 300 and playing one
            // gives 200. The amounts do not add up: the last such letter in index order sets the
            // bonus.
            if (tirage[x] < 3) continue;
            const int jouees = tirage[x] - reste[x];
            if (jouees >= 2) b = 300;
            else if (jouees == 1) b = 200;
        }
        s += b;
        // Using the last U costs 500 when the draw holds a Q. If the Q goes with it, its 600 still
        // leaves a gain of 100.
        if (tirage[kQ] > 0 && tirage[kU] > 0 && reste[kU] == 0) s -= 500;
        if (tirage[kB] > 0 && tirage[kP] > 0 && (reste[kB] < tirage[kB] || reste[kP] < tirage[kP])) s += 400;
        // Each letter kept costs half its rank, so an E costs 12 and a Q nothing.
        for (const char* p = e.reliquat; *p; ++p) s -= RangLettre(*p) / 2;

        // In the watch the sum `s` is dropped: either the fixed value applies or `valeur` stays as
        // it came.
        if (veille) {
            int jokersY = 0, voyelles = 0, consonnes = 0;
            for (int x = 0; x < kNbLettres; ++x) {
                if (x == kIndexJoker || x == kY) jokersY += reste[x];
                else if (Classe(LettreDIndex(x)) == ClasseLettre::Voyelle) voyelles += reste[x];
                else consonnes += reste[x];
            }
            const bool remplacants = partie.lettres[kIndexJoker].dansSac > 0 || jokersY > 0 || partie.lettres[kY].dansSac > 0;
            const bool sansVoyelle = voyellesSac == 0 && voyelles == 0 && !remplacants;
            const bool sansConsonne = consonnesSac == 0 && consonnes == 0 && !remplacants;
            if (sansVoyelle || sansConsonne) {
                valeur = kValeurFinPartie;
                topSignale_ = true;
            }
        } else {
            valeur += s;
        }
    }

    if (tirage[kIndexJoker] > 0) {
        const bool sansMinuscule = !std::any_of(top.mot, top.mot + Longueur(top), Minuscule);
        // In a joker game a top saves the joker when it has no lower-case letter while another top
        // has one. Otherwise an empty masqueJoker is the test. Tops saved this way share one
        // value, so Insere decides their order.
        const bool garde = partie.regles.partieJoker ? unTopUtiliseJoker_ && sansMinuscule
                                                     : top.masqueJoker == 0 && unTopGardeJoker_;
        if (garde) {
            valeur = kValeurGardeJoker;
            topSignale_ = true;
        }
    }
}

void ClassementTops::Insere(const EvaluationTop& e, int nbClasses) {
    // Before the first record of lower or equal value: among equal values the later top first.
    int i = 0;
    while (i < nbClasses && evaluations_[size_t(i)].valeur > e.valeur) ++i;
    // Shifts from the first free slot down to make room at i. When the table is full the last
    // record drops out instead of being written past the end.
    for (int k = std::min(nbClasses, kNbSolutionsCoup - 1); k > i; --k) evaluations_[size_t(k)] = evaluations_[size_t(k - 1)];
    evaluations_[size_t(i)] = e;
}

}  // namespace zozodurad
