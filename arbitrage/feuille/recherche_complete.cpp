/*
 * Finds the places on a move's board where one given word can be laid with the move's rack, scores
 * them and checks the cross words they form. RechercheF12 folds the word, stops early if it is
 * unknown, prepares a separate board and one or more sets of rack counts, and passes each set to
 * Chercheur::Cherche. For each start square that fits, Cherche enters a recursion of Place and
 * Suite that tries real tiles and jokers and ends in Enregistre. A placement with an invalid cross
 * word is kept and flagged, not dropped. The results are then sorted and written to the engine's
 * side list, with their validity at the same index in ResultatComplet.
 */
#include "arbitrage/feuille/recherche_complete.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "outils/caracteres.h"
#include "outils/graphe.h"

namespace zozodurad {

MotCroise ScoreMotCroise(const Grille& grille, int ligne, int colonne, int sensMot, char lettre, bool joker,
                         const ReglesScore& regles, const uint8_t* graphe) {
    MotCroise r;
    // The cross word runs perpendicular to the main word.
    const int dl = sensMot == kHorizontal ? 1 : 0, dc = 1 - dl;
    auto occupee = [&](int l, int c) {
        return l >= 0 && c >= 0 && l < kTailleGrille && c < kTailleGrille && grille(l, c).Occupee();
    };
    // Without a neighbour on either side there is no cross word, and the MotCroise goes back
    // untouched. AjouteCroise reads its `valide` and `score` all the same, without looking at
    // `present`.
    if (!occupee(ligne - dl, colonne - dc) && !occupee(ligne + dl, colonne + dc)) return r;
    int l = ligne, c = colonne;
    while (occupee(l - dl, c - dc)) {
        l -= dl;
        c -= dc;
    }
    char mot[kTailleGrille + 1];
    int n = 0;
    int32_t somme = 0;
    for (; l < kTailleGrille && c < kTailleGrille; l += dl, c += dc) {
        // The square being covered is still empty on the board, so it has to be tested before the
        // occupied case or the loop would stop on it.
        if (l == ligne && c == colonne) {
            mot[n++] = lettre;
            if (!joker) somme += regles.Valeur(lettre) * grille(l, c).MultLettre;
        } else if (grille(l, c).Occupee()) {
            mot[n++] = grille(l, c).Lettre;
            somme += grille(l, c).Valeur;
        } else {
            break;
        }
    }
    mot[n] = 0;
    r.present = true;
    // Only the new tile's square multiplies the word. A letter worth 3 between letters worth 1 and
    // 2, on a square doubling the word, gives (1 + 3 + 2) * 2 = 12; as a joker it gives 6.
    r.score = somme * grille(ligne, colonne).MultMot;
    r.valide = graphe != nullptr && graphe::MotExistant(mot, graphe, graphe);
    return r;
}

namespace {

template <typename T>
bool CompareCles(const T& a, const T& b) {
    // Highest score first, then direction, row, column and joker mask in rising order, so equal
    // scores always come out in the same order.
    if (a.score != b.score) return a.score > b.score;
    if (a.direction != b.direction) return a.direction < b.direction;
    if (a.ligne != b.ligne) return a.ligne < b.ligne;
    if (a.colonne != b.colonne) return a.colonne < b.colonne;
    return a.masque < b.masque;
}

struct Cles {
    int32_t score;
    uint8_t direction, ligne, colonne;
    uint32_t masque;
};

Cles ClesDe(const Solution& s) { return {s.score, s.direction, s.ligne, s.colonne, s.masqueJoker}; }

// One search of the word over the board with one set of rack counts.
class Chercheur {
public:
    // Keeps references and pointers to the caller's objects, which must outlive it. `sortie` and
    // `nbTrouves` are not reset by Cherche, so the finds of several calls add up.
    Chercheur(const Grille& grille, const ReglesScore& regles, const uint8_t* graphe, const char* mot, int n,
              int32_t scoreCible, std::vector<std::pair<Solution, Validite>>& sortie, int32_t& nbTrouves)
        : g_(grille), r_(regles), graphe_(graphe), mot_(mot), n_(n), cible_(scoreCible), sortie_(sortie),
          nbTrouves_(nbTrouves) {}

    void Cherche(const uint8_t (&comptes)[kNbLettres], bool coupZero, FiltreSens filtre) {
        // A private copy, since Place takes tiles out of the counts and puts them back as it goes.
        std::memcpy(comptes_, comptes, sizeof comptes_);
        // Marks the squares where a tile connects with the board: the occupied ones and their four
        // neighbours, or square 7,7 alone on move 0, which has nothing to lean on.
        bool touche[kTailleGrille][kTailleGrille] = {};
        if (coupZero) {
            touche[7][7] = true;
        } else {
            for (int l = 0; l < kTailleGrille; ++l)
                for (int c = 0; c < kTailleGrille; ++c) {
                    if (!g_(l, c).Occupee()) continue;
                    touche[l][c] = true;
                    if (l > 0) touche[l - 1][c] = true;
                    if (l < kTailleGrille - 1) touche[l + 1][c] = true;
                    if (c > 0) touche[l][c - 1] = true;
                    if (c < kTailleGrille - 1) touche[l][c + 1] = true;
                }
        }
        for (int sens = 0; sens < 2; ++sens) {
            if (sens == kHorizontal && filtre == FiltreSens::Vertical) continue;
            if (sens == kVertical && (filtre == FiltreSens::Horizontal || coupZero)) continue;
            sens_ = sens;
            for (int ligne = 0; ligne < kTailleGrille; ++ligne)
                for (int pos = 0; pos + n_ <= kTailleGrille; ++pos) {
                    l0_ = sens == kHorizontal ? ligne : pos;
                    c0_ = sens == kHorizontal ? pos : ligne;
                    // A letter just before or just after would make the word longer than the one
                    // asked for.
                    if (pos > 0 && Case(-1).Occupee()) continue;
                    if (pos + n_ < kTailleGrille && Case(n_).Occupee()) continue;
                    bool rejete = false, touchant = false;
                    for (int j = 0; j < n_ && !rejete; ++j) {
                        const zozodurad::Case& q = Case(j);
                        // A square outside the playing area takes no word.
                        if (q.MultMot == 0) rejete = true;
                        else if (q.Occupee()) {
                            // Crossing a letter already on the board connects the word just as
                            // covering a marked square does; a different letter rules the start
                            // square out.
                            if (q.Lettre == mot_[j]) touchant = true;
                            else rejete = true;
                        } else if (touche[LigneDe(Indice(j))][ColonneDe(Indice(j))]) {
                            touchant = true;
                        }
                    }
                    if (rejete || !touchant) continue;
                    sommeLettres_ = 0;
                    multMot_ = 1;
                    sommeCroises_ = 0;
                    invalides_ = 0;
                    posees_ = 0;
                    masque_ = 0;
                    Place(0);
                }
        }
    }

private:
    int Indice(int j) const {
        return sens_ == kHorizontal ? IndiceCase(l0_, c0_ + j) : IndiceCase(l0_ + j, c0_);
    }
    const zozodurad::Case& Case(int j) const {
        return sens_ == kHorizontal ? g_(l0_, c0_ + j) : g_(l0_ + j, c0_);
    }

    void Suite(int j) {
        if (j + 1 < n_) Place(j + 1);
        else Enregistre();
    }

    void AjouteCroise(int j, bool joker) {
        const MotCroise x = ScoreMotCroise(g_, LigneDe(Indice(j)), ColonneDe(Indice(j)), sens_, mot_[j], joker, r_, graphe_);
        // An invalid cross word is only counted, and its points are added like any other.
        // Enregistre turns the count into the validity flag.
        if (!x.valide) ++invalides_;
        sommeCroises_ += x.score;
    }

    // Every way of covering square j (and the following ones), each undone afterwards.
    void Place(int j) {
        const zozodurad::Case& q = Case(j);
        if (q.Occupee()) {
            // A letter already on the board brings its value without the square's multipliers and
            // uses no tile.
            sommeLettres_ += q.Valeur;
            Suite(j);
            sommeLettres_ -= q.Valeur;
            return;
        }
        const int x = mot_[j] - 'A' + 1;
        // Covers the running totals only. The rack and bag counts are not in the tuple, so each
        // branch below puts them back by hand.
        const auto sauve = std::make_tuple(sommeLettres_, multMot_, sommeCroises_, invalides_, posees_, masque_);
        auto restaure = [&] { std::tie(sommeLettres_, multMot_, sommeCroises_, invalides_, posees_, masque_) = sauve; };
        // The joker branch below is tried even when the real tile is there. With one A and one
        // joker, a word holding two A's is laid twice, the joker standing on one A and then on the
        // other.
        if (comptes_[x] > 0) {
            --comptes_[x];
            ++posees_;
            sommeLettres_ += r_.valeurs[x] * q.MultLettre;
            AjouteCroise(j, false);
            multMot_ *= q.MultMot;
            Suite(j);
            ++comptes_[x];
            restaure();
        }
        if (comptes_[kIndexJoker] > 0) {
            --comptes_[kIndexJoker];
            ++posees_;
            // Bit j stands for the letter's place in the word, from 0: a joker on the third letter
            // sets 4.
            masque_ |= 1u << j;
            bool rendSac = false;
            if (r_.partieJoker && r_.septSurHuit && dansSac_[x] > 0) {
                // In a "7 sur 8" joker game a joker stands for a letter still in the bag and scores like it.
                sommeLettres_ += r_.valeurs[x] * q.MultLettre;
                // `joker` is passed as false so that the cross word counts the letter's value too;
                // the mask still records the joker.
                AjouteCroise(j, false);
            } else {
                if (r_.partieJoker && dansSac_[x] > 0) {
                    --dansSac_[x];
                    rendSac = true;
                }
                AjouteCroise(j, true);
            }
            multMot_ *= q.MultMot;
            Suite(j);
            if (rendSac) ++dansSac_[x];
            ++comptes_[kIndexJoker];
            restaure();
        }
    }

    void Enregistre() {
        int32_t score = sommeLettres_ * multMot_ + sommeCroises_;
        uint8_t bonus = 0;
        for (int b = 0; b < kNbBonus; ++b)
            if (r_.bonusActif[b] && r_.bonusLongueur[b] == posees_) {
                // The bonus depends on the tiles laid, not on the word's length, and is added
                // before the target test, so `cible_` is compared with the full score. Letters 10,
                // word multiplier 2 and cross words 5 give 25 before any bonus.
                score += r_.bonusValeur[b];
                bonus = 1;
            }
        if (cible_ >= 0 && score != cible_) return;
        // Counted before the size check, so the total goes on past the number of placements
        // stored.
        ++nbTrouves_;
        if (sortie_.size() >= size_t(kNbSolutionsCoup)) return;
        Solution s;
        s.direction = uint8_t(sens_);
        s.ligne = uint8_t(l0_);
        s.colonne = uint8_t(c0_);
        // Joker letters are written in lower case: mask 4 on CHAT gives "CHaT".
        for (int j = 0; j < n_; ++j) s.mot[j] = (masque_ >> j & 1) ? char(mot_[j] - 'A' + 'a') : mot_[j];
        s.mot[n_] = 0;
        s.score = score;
        s.masqueJoker = masque_;
        s.bonus = bonus;
        Validite v{s.direction, s.ligne, s.colonne, score, masque_, invalides_ == 0};
        sortie_.emplace_back(s, v);
    }

    const Grille& g_;
    const ReglesScore& r_;
    const uint8_t* graphe_;
    const char* mot_;
    const int n_;
    const int32_t cible_;
    std::vector<std::pair<Solution, Validite>>& sortie_;
    int32_t& nbTrouves_;

public:
    // To be filled between construction and the first Cherche; Place lowers it for a joker and
    // restores it on the way back.
    uint8_t dansSac_[kNbLettres] = {};

private:
    uint8_t comptes_[kNbLettres] = {};
    int sens_ = 0, l0_ = 0, c0_ = 0;
    int32_t sommeLettres_ = 0, multMot_ = 1, sommeCroises_ = 0;
    int invalides_ = 0, posees_ = 0;
    uint32_t masque_ = 0;
};

}  // namespace

bool CompareEmplacements(const Solution& a, const Solution& b) { return CompareCles(ClesDe(a), ClesDe(b)); }

void RechercheF12(Moteur& moteur, const Partie& partie, int m, const RequeteComplete& requete,
                  const uint8_t* graphe, ResultatComplet& resultat) {
    m = std::clamp(m, 0, kNbCoups - 1);
    resultat = ResultatComplet{};
    moteur.listeAnnexe.Efface();
    char mot[kTailleFiltreMot] = {};
    caracteres::RetireAccent(requete.mot, mot);
    const int n = int(std::strlen(mot));
    // Leaves with the side list cleared but nbListeAnnexe as it was; only a typed word sets that
    // count to 0.
    if (n == 0) return;
    moteur.nbListeAnnexe = 0;
    resultat.motConnu = graphe != nullptr && graphe::MotExistant(mot, graphe, graphe);
    // A word longer than the board leaves here with `motConnu` true and no placement, which keeps
    // it distinct from an unknown word.
    if (!resultat.motConnu || n > kTailleGrille) return;

    // The board before move m, built apart so that the engine's own board is never touched.
    Grille grille;
    const bool coupZero = m == 0;
    if (coupZero) VideGrille(grille, partie);
    else grille = moteur.historique[size_t(m)];

    const ReglesScore regles = ReglesDe(partie);
    std::vector<std::pair<Solution, Validite>> sortie;
    sortie.reserve(kNbSolutionsCoup);
    Chercheur chercheur(grille, regles, graphe, mot, n, requete.scoreCible, sortie, resultat.nbTrouves);
    std::memcpy(chercheur.dansSac_, regles.dansSac, sizeof chercheur.dansSac_);
    const char* tirage = partie.coups[size_t(m)].tirage;
    int enSac = 0;
    for (int x = 0; x < kNbLettres; ++x) enSac += partie.lettres[x].dansSac;
    // Builds a rack from the first `lettres` letters of the move's draw, plus one copy of
    // `lettreSac` unless that is -1, and searches with it.
    auto compte = [&](int lettres, int lettreSac) {
        ComptesRack c;
        c.AjouteTirage(tirage, std::min(lettres, kMaxLettresTirage));
        if (lettreSac >= 0) ++c.dispo[lettreSac];
        uint8_t comptes[kNbLettres];
        std::memcpy(comptes, c.dispo, sizeof comptes);
        chercheur.Cherche(comptes, coupZero, requete.sens);
    };
    // With an empty bag the loop would run no search at all, so that case falls to the plain
    // search with the full rack.
    if (regles.septSurHuit && enSac > 0) {
        for (int x = 0; x < kNbLettres; ++x)
            if (partie.lettres[x].dansSac > 0) compte(regles.tailleTirage - 1, x);
    } else {
        compte(regles.tailleTirage, -1);
    }

    // Solution and validity are sorted as a pair, which keeps each flag with its placement when
    // the two are split by index below.
    std::stable_sort(sortie.begin(), sortie.end(),
                     [](const auto& a, const auto& b) { return CompareEmplacements(a.first, b.first); });
    for (size_t i = 0; i < sortie.size(); ++i) {
        moteur.listeAnnexe.slots[i] = sortie[i].first;
        resultat.validites[i] = sortie[i].second;
    }
    moteur.listeAnnexe.nb = int32_t(sortie.size());
    // The number stored, not the number found: the full count stays in resultat.nbTrouves.
    moteur.nbListeAnnexe = int32_t(sortie.size());
}

}  // namespace zozodurad
