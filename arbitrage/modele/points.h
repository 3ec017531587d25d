#pragma once
// Scoring of a placement and the stores it is recorded in: the move's solution list (500 best in
// descending score, equal scores in the order they were found), its placement count and its set of
// reachable scores, and the second list used by the word, score and claim searches.
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "arbitrage/modele/grille.h"
#include "arbitrage/modele/partie.h"

namespace zozodurad {

inline constexpr int kTailleFiltreMot = 22;

// What scoring needs of the game record.
struct ReglesScore {
    int tailleTirage = 7;
    int maxPlacees = 7;
    bool bonusActif[kNbBonus] = {true, false, false};
    int bonusLongueur[kNbBonus] = {7, 0, 0};
    int bonusValeur[kNbBonus] = {50, 0, 0};
    bool partieJoker = false;
    bool septSurHuit = false;
    int8_t valeurs[kNbLettres] = {};   // 0 the joker, 1..26 A..Z
    uint8_t dansSac[kNbLettres] = {};  // tiles still in the bag

    int Valeur(char majuscule) const { return valeurs[majuscule - 'A' + 1]; }
    // Letters of the rack that the search uses: one less in a "7 sur 8" game, whose last letter
    // is tried from the bag.
    int LettresDuTirage() const { return septSurHuit ? tailleTirage - 1 : tailleTirage; }
};

ReglesScore ReglesDe(const Partie& partie);

// Scores above this are not kept in a set of reachable scores (no board reaches it).
inline constexpr int32_t kScoreMaximalRetenu = 1 << 22;

// The set of scores that some placement of a move reaches. It grows with the scores marked, so no
// reachable score is ever left out, whatever its size; emptying it costs what was marked.
class ScoresAtteignables {
public:
    void Efface();
    void Marque(int32_t score) {
        if (score < 0 || (score > borne_ && !Etend(score))) return;
        bits_[size_t(score) >> 6] |= uint64_t(1) << (score & 63);
        if (score > haut_) haut_ = score;
    }
    // Marks the scores premier + k for each bit k of `bits` (premier a multiple of 64).
    void MarqueBloc(int32_t premier, uint64_t bits) {
        if (bits == 0 || premier < 0) return;
        const int32_t dernier = premier + 63 - std::countl_zero(bits);
        if (dernier > borne_ && !Etend(dernier)) return;
        bits_[size_t(premier) >> 6] |= bits;
        if (dernier > haut_) haut_ = dernier;
    }
    bool Contient(int32_t score) const {
        return score >= 0 && score <= haut_ && ((bits_[size_t(score) >> 6] >> (score & 63)) & 1) != 0;
    }
    // Highest score the set can hold now (-1 before the first mark).
    int32_t Borne() const { return borne_; }
    bool Vide() const { return haut_ < 0; }

private:
    bool Etend(int32_t score);  // room up to score; false beyond kScoreMaximalRetenu

    std::vector<uint64_t> bits_;
    int32_t borne_ = -1;
    int32_t haut_ = -1;  // highest score marked
};

// A list of at most 500 solutions in descending score; equal scores keep the order in which they
// were recorded. `nb` slots are filled; the others hold score -1 and an empty word. A filled slot
// may itself hold -1 or less (signed bonuses), so emptiness is told by `nb`, never by the score.
struct ListeSolutions {
    std::array<Solution, kNbSolutionsCoup> slots;
    int32_t nb = 0;

    ListeSolutions() { Efface(); }
    void Efface();
    // Empties the filled slots from `garde` on, the others being empty already: the cost of a
    // short list stays short.
    void VideRemplies(int32_t garde = 0);
    bool Pleine() const { return nb >= kNbSolutionsCoup; }
    const Solution& operator[](int i) const { return slots[size_t(i)]; }
    // Whether a score would enter the list now: a free slot, or better than the last one.
    bool Admet(int32_t score) const { return !Pleine() || score > slots[kNbSolutionsCoup - 1].score; }
    // Sorted insert after the last slot of higher or equal score; the 500th slot falls off.
    // False when the score does not enter.
    bool Insere(const Solution& solution);
    // The slot of equal score holding the same word (exact bytes), row, column and direction, or -1.
    int ChercheDoublon(const Solution& solution) const;
};

// One move's results.
struct ResultatsCoup {
    ListeSolutions solutions;
    int32_t nbPlacements = 0;
    ScoresAtteignables scores;

    void Efface() {
        solutions.Efface();
        nbPlacements = 0;
        scores.Efface();
    }
};

// Every move's results, each made when first reached.
using ResultatsParCoup = ParCoup<ResultatsCoup>;

// The word with its jokers: upper case, a joker letter in lower case, except in a joker game
// while a tile of that letter is still in the bag (toujoursMinuscule overrides the exception).
void EcritMotJokers(char* mot, int longueur, uint32_t masqueJoker, const ReglesScore& regles,
                    bool toujoursMinuscule);
// Its body, for the walk, which writes each record of a placement with jokers through it: inline
// and of internal linkage, so that each build of the walk (marcheur.h) keeps its own copy.
static inline void EcritMotJokersEnLigne(char* mot, int longueur, uint32_t masqueJoker, const ReglesScore& regles,
                                         bool toujoursMinuscule) {
    // (Only the joker places are visited.)
    if (longueur <= 0) return;
    if (longueur < 32) masqueJoker &= (uint32_t(1) << longueur) - 1;
    for (; masqueJoker; masqueJoker &= masqueJoker - 1) {
        const int i = std::countr_zero(masqueJoker);
        const char c = mot[i];
        if (c < 'A' || c > 'Z') continue;
        if (!toujoursMinuscule && regles.partieJoker && regles.dansSac[c - 'A' + 1] > 0) continue;
        mot[i] = static_cast<char>(c - 'A' + 'a');
    }
}

// The score of one placement by the rules, independent of the generator: walks the word's squares,
// counts the new tiles (nbPosees), adds the cross words and the bonuses (bonus set when one
// applied). Returns false for a void placement (a square outside the playing area). Used by the
// tests and by callers that score a solution typed by hand.
bool ScorePlacement(const Grille& grille, const ReglesScore& regles, int direction, int ligne, int colonne,
                    const char* motMajuscule, int longueur, uint32_t masqueJoker, int32_t& score,
                    int& nbPosees, bool& bonus);

}  // namespace zozodurad
