// The walk over the start-square lists: each prefix of the word graph tried at once against every
// start square of both directions, the lists of the next depth built as it goes (its steps by
// depth: marche_profondeur.h). Here the board read for the walk and the walk without jokers.
#include <cstring>
#include <utility>

#include "arbitrage/modele/marche_profondeur.h"

namespace zozodurad {

namespace marche {

void Marcheur::Lance() {
    caseLimite_ = s_.recherche.caseLimite;
    bitsJoker_ = 0;
    lettresTirage_ = cr_.lettres;
    barre_ = cr_.dispo[0] != 0 && simple_ && !brut_ && !s_.dedoublonne;
    const Voie voie = brut_ ? Voie::Brute : s_.dedoublonne ? Voie::Dedoublonnee : Voie::Ordinaire;
    // (LanceListes chooses the laying's copies: the first move's walk lays its words its own way.)
    voieSansJoker_ = 2 * int(voie) + 1;
    if (barre_) std::memset(ecritsParScore_, 0, sizeof ecritsParScore_);
    s_.scoresDeLaMarche = scoresLocaux_;
    if (s_.premierCoup && s_.mode == Moteur::Session::Mode::Coup) {
        LancePremierCoup();
    } else {
        // (The lists' places in pile_: the first move's walk has none.)
        for (int j = 0; j <= kNbProfondeurs; ++j)
            for (int d = 0; d < 2; ++d) {
                listes_[j][d][0] = pile_ + (size_t(j) * 4 + size_t(d) * 2) * kNbCases;
                listes_[j][d][1] = listes_[j][d][0] + kNbCases;
            }
        LanceListes();
    }
    s_.scoresDeLaMarche = nullptr;
    s_.RehausseChaines(scoresLocaux_);
    if (brut_) {
        m_.generationBrute.placements += nbBrut_;
        m_.generationBrute.sommeScores += sommeBrute_;
    }
    // The placements counted and the scores marked by the walker itself.
    if (nbLocal_ != 0) {
        *s_.compteur += nbLocal_;
        for (int w = 0; w < kMotsScoresLocaux; ++w)
            if (scoresLocaux_[w] != 0) s_.scores->MarqueBloc(64 * w, scoresLocaux_[w]);
    }
}

inline void Marcheur::LanceListes() {
    // The board as the walk reads it, by direction: what a square accepts (a tile its own
    // letter, an empty square its cross-check), whether a word may end on it, its line and its
    // place in the line, and per line the places of each letter's tiles.
    // (Read apart from CalculeAncrages' reading of the board. What reading the board once for
    // both would spare is at most this reading's cost: measured as a second reading of the whole
    // board here, 1.00-1.01 times as long on the mid-board positions and on the board with
    // jokers on it, 1.06 on the position of few placements (15 rounds).)
    std::memset(tuilesLigne_, 0, sizeof tuilesLigne_);
    std::memset(finPossible_, 1, sizeof finPossible_);
    bool horsJeu = false;
    for (int t = 0; t < kNbCases; t += kTailleGrille)
        LitLigne(t, horsJeu, std::make_integer_sequence<int, kTailleGrille>{});
    horsJeu_ = horsJeu;
    std::memset(accepte_[0] + kNbCases, 0, kTailleGrille * sizeof(uint32_t));
    std::memset(accepte_[1] + kNbCases, 0, kTailleGrille * sizeof(uint32_t));
    std::memcpy(longMax_, a_.LongMax, sizeof longMax_);
    voieSansJoker_ = (voieSansJoker_ & ~1) | int(horsJeu);
    ChoisitPoseSansJoker();
    // The length lists as built from the board, as arrays; the walk adds to each depth's the
    // squares it carries on from the depth before. (Their chains followed link by link.
    // Measured against it, not kept: CalculeAncrages writing each length list also as an array
    // in the list's order, read here without each step waiting for the load of the link before,
    // 1.01-1.02 times as long without jokers (0.97-1.06), 0.99-1.01 on the position of few
    // placements, where this reading weighs most.)
    Vivante* depart = pile_ + kNbProfondeurs * 4 * kNbCases;
    for (int d = 0; d < 2; ++d) {
        const int pas = PasDuSens(d);
        for (int j = 0; j < kNbProfondeurs; ++j) {
            longueursBase_[d][j] = depart;
            uint32_t u = 0;
            for (uint8_t s = a_.AncresLongueur[d][j]; s != kAucuneCase; s = a_.Suivant[d][j][s]) {
                const uint32_t acc = accepte_[d][s + j * pas];
                (depart++)->EcritSansJokers(acc, 0, s);
                u |= acc;
            }
            nbLongueursBase_[d][j] = int(depart - longueursBase_[d][j]);
            unionLongueursBase_[d][j] = u & kMasqueLibre;
        }
        nbCourantes_[0][d] = 0;
        nbLongueurs_[0][d] = 0;
        fixesVives_[0][d] = videsVives_[0][d] = videsJokerVives_[0][d] = 0;
        unionLongueursVives_[0][d] = 0;
    }
    // A rack without joker (the usual case) walks without any of the jokers' bookkeeping; one
    // with jokers keeps a square below a prefix only where a word below may end (Suit).
    if (cr_.dispo[0] != 0) {
        PrepareAvecJokers();
        MarcheAvecJokers();
    } else {
        DescendForme<false>(0, lettresRacine_, 0, true);
    }
}

// LanceListes' reading of the row of squares from t on (written out square by square: the loop's
// own bookkeeping would cost about a quarter of the reading).
template <int... C>
inline void Marcheur::LitLigne(int t, bool& horsJeu, std::integer_sequence<int, C...>) {
    (LitCase(t + C, horsJeu), ...);
}

inline void Marcheur::LitCase(int t, bool& horsJeu) {
    const Case& c = g_[t];
    horsJeu |= c.MultMot == 0;
    if (c.Occupee()) [[unlikely]] {
        const int l = c.Lettre - 'A';
        accepte_[0][t] = accepte_[1][t] = kOccupee | 1u << l;
        const int ligne = kLignes.ligne[kHorizontal][t], colonne = kLignes.ligne[kVertical][t];
        tuilesLigne_[kHorizontal][ligne][l] |= uint16_t(1u << colonne);
        tuilesLigne_[kVertical][colonne][l] |= uint16_t(1u << ligne);
        // A word may not end right before a tile.
        if (colonne > 0) finPossible_[kHorizontal][t - 1] = false;
        if (ligne > 0) finPossible_[kVertical][t - kTailleGrille] = false;
    } else {
        accepte_[0][t] = c.sens[0].Masque & kMasqueLibre;
        accepte_[1][t] = c.sens[1].Masque & kMasqueLibre;
    }
}

template <bool H, Voie V, int d>
void Marcheur::PoseSansJoker(int s, int, int longueur, int) {
    constexpr int pas = PasDuSens(d);
    int64_t produit = 1, somme = 0, transverses = 0;
    int k = 0;
    for (int j = 0; j < longueur; ++j) {
        const Case& c = g_[s + j * pas];
        if (H && c.MultMot == 0) return;
        if (c.Occupee()) {
            somme += c.Valeur;
            continue;
        }
        produit *= c.MultMot;
        const int64_t v = int64_t(valeurCar_[uint8_t(mot_[j])]) * c.MultLettre;
        somme += v;
        if (c.sens[d].Transverse) transverses += (v + c.sens[d].SommeTransverse) * c.MultMot;
        ++k;
    }
    if (k == 0 || k > maxPlacees_) return;
    RangeSansJoker<V>(s, d, longueur, somme * produit + transverses, k);
}

// (The copies PoseSelonRack calls directly, from every file of the walk.)
template void Marcheur::PoseSansJoker<false, Voie::Ordinaire, kHorizontal>(int, int, int, int);
template void Marcheur::PoseSansJoker<false, Voie::Ordinaire, kVertical>(int, int, int, int);

// For a walk with jokers, where a word may end from each start square: within its longest word
// and not right before a tile. (Worked out for every square, read for the listed start squares
// only, whose LongMax is set.)
void Marcheur::FinsDesCases() {
    for (int d = 0; d < 2; ++d) {
        const int pas = PasDuSens(d), pasLigne = PasDuSens(1 - d);
        for (int ligne = 0; ligne < kTailleGrille; ++ligne) {
            const int debut = ligne * pasLigne;
            uint32_t libres = 0;  // bit p: the square at place p + 1 is empty or the edge
            for (int p = 0; p < kTailleGrille; ++p)
                if (p + 1 == kTailleGrille || !(accepte_[d][debut + (p + 1) * pas] & kOccupee)) libres |= 1u << p;
            for (int p = 0; p < kTailleGrille; ++p) {
                const int t = debut + p * pas;
                finsCase_[d][t] = uint16_t((libres >> p) & ((1u << a_.LongMax[d][t]) - 1));
            }
        }
    }
}


inline namespace KB_VERSION_MARCHE {
void Parcourt(Moteur& m, Moteur::Session& s, const uint8_t* graphe, const FormeGraphe& forme) {
    Marcheur marcheur(m, s, graphe, forme);
    marcheur.Lance();
}
}  // namespace KB_VERSION_MARCHE

}  // namespace marche

}  // namespace zozodurad
