// The walk over the start-square lists: each prefix of the word graph tried at once against every
// start square of both directions, the lists of the next depth built as it goes.
#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <type_traits>

#include "arbitrage/modele/marcheur.h"

namespace zozodurad {

namespace marche {

namespace {

// By direction, the line of each square and its place in the line.
struct Lignes {
    uint8_t ligne[2][kNbCases];
    uint8_t place[2][kNbCases];
    constexpr Lignes() : ligne(), place() {
        for (int t = 0; t < kNbCases; ++t) {
            ligne[kHorizontal][t] = place[kVertical][t] = uint8_t(LigneDe(t));
            ligne[kVertical][t] = place[kHorizontal][t] = uint8_t(ColonneDe(t));
        }
    }
};
constexpr Lignes kLignes;

}  // namespace

void Marcheur::Lance() {
    caseLimite_ = s_.recherche.caseLimite;
    bitsJoker_ = 0;
    lettresTirage_ = 0;
    for (int l = 0; l < 26; ++l)
        if (cr_.dispo[l + 1] > cr_.utilise[l + 1]) lettresTirage_ |= 1u << l;
    barre_ = cr_.dispo[0] != 0 && simple_ && !brut_ && !s_.dedoublonne;
    const Voie voie = brut_ ? Voie::Brute : s_.dedoublonne ? Voie::Dedoublonnee : Voie::Ordinaire;
    voieSansJoker_ = 2 * int(voie) + 1;
    poseSansJoker_ = PoseDeLaVoie(voieSansJoker_);
    if (barre_) std::memset(ecritsParScore_, 0, sizeof ecritsParScore_);
    s_.scoresDeLaMarche = scoresLocaux_;
    if (s_.premierCoup && s_.mode == Moteur::Session::Mode::Coup) {
        LancePremierCoup();
    } else {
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
    std::memset(tuilesLigne_, 0, sizeof tuilesLigne_);
    std::memset(finPossible_, 1, sizeof finPossible_);
    bool horsJeu = false;
    for (int t = 0; t < kNbCases; ++t) {
        const Case& c = g_[t];
        horsJeu |= c.MultMot == 0;
        if (c.Occupee()) {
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
    horsJeu_ = horsJeu;
    voieSansJoker_ = (voieSansJoker_ & ~1) | int(horsJeu);
    poseSansJoker_ = PoseDeLaVoie(voieSansJoker_);
    // The length lists as built from the board, as arrays; the walk adds to each depth's the
    // squares it carries on from the depth before.
    Vivante* depart = pile_ + kNbProfondeurs * 4 * kNbCases;
    for (int d = 0; d < 2; ++d) {
        const int pas = PasDuSens(d);
        for (int j = 0; j < kNbProfondeurs; ++j) {
            longueursBase_[d][j] = depart;
            uint32_t u = 0;
            for (uint8_t s = a_.AncresLongueur[d][j]; s != kAucuneCase; s = a_.Suivant[d][j][s]) {
                const uint32_t acc = accepte_[d][s + j * pas];
                *depart++ = {acc, 0, s};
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
        DescendForme<true>(0, lettresRacine_, 0, true);
    } else {
        DescendForme<false>(0, lettresRacine_, 0, true);
    }
}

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

// The letters that may follow the prefix of depth i - 1 with any effect (a superset of those
// PlaceAuxAncrages accepts or the walk goes below), and, per direction, those that some start
// square of the letter, current and length lists may take.
template <bool J>
inline uint32_t Marcheur::Possibles(int i, bool parentTirage) {
    uint32_t possibles = 0;
    // A letter the rack no longer holds reaches an empty square only through a joker or in
    // place of a tile of that letter the word has crossed.
    const bool jokerLibre = J && cr_.dispo[0] > cr_.utilise[0];
    const uint32_t duTirage = jokerLibre ? kMasqueLibre : lettresTirage_;
    auto sens = [&](auto constante) __attribute__((always_inline)) {
        constexpr int d = decltype(constante)::value;
        // Without joker, what the squares take depends on the rack only through its letters.
        uint32_t courantes = fixesVives_[i][d] | (videsVives_[i][d] & lettresTirage_);
        if (J && jokerLibre) {
            // While the walk has a joker left, so has every square: the walk's jokers cover
            // every letter the rack lacks, and a square takes one only for such a letter.
            courantes = (fixesVives_[i][d] | videsVives_[i][d]) & kMasqueLibre;
        } else if (J) {
            // Otherwise an empty square takes the rack's letters and those of the tiles the
            // word crossed, and any letter when it has a joker left (videsJokerVives_).
            courantes = (courantes | videsJokerVives_[i][d]) & kMasqueLibre;
        }
        const uint32_t longueurs =
            parentTirage && i < taille_ ? (unionLongueursBase_[d][i] | unionLongueursVives_[i][d]) & duTirage : 0;
        const uint32_t lettres = parentTirage && i <= taille_ ? a_.LettresAncres[d][i] : 0;
        unionCourantes_[i][d] = courantes;
        unionLongueurs_[i][d] = longueurs;
        unionLettres_[i][d] = lettres;
        unionTout_[i][d] = courantes | longueurs | lettres;
        possibles |= courantes | longueurs | lettres;
    };
    sens(std::integral_constant<int, kHorizontal>{});
    sens(std::integral_constant<int, kVertical>{});
    if (parentTirage && i < a_.ProfondeurMax)
        possibles |= jokerLibre ? kMasqueLibre : lettresTirage_;
    if (filtre_ && i < longueurFiltre_) {
        const char c = majFiltre_[i];
        possibles &= (c >= 'A' && c <= 'Z') ? 1u << (c - 'A') : 0;
    }
    return possibles;
}

// The walk below a node of depth i - 1 (its first child `noeud`, the letters of its children
// `lettres`, from the parent's entry of the graph's form); parentTirage: every letter of the
// prefix so far comes from the rack (or a joker). The letters that may follow are known before
// the children are visited, so a node none of whose children may follow is not visited; each
// child that may is reached by its rank among its siblings, in letter order as in the graph.
template <bool J>
inline void Marcheur::DescendForme(uint32_t noeud, uint32_t lettres, int i, bool parentTirage) {
    const uint32_t possibles = Possibles<J>(i, parentTirage) & lettres;
    if (possibles == 0) return;
    ProfondeurForme<J>(noeud, lettres, possibles, i, parentTirage);
}

template <bool J>
inline void Marcheur::ProfondeurForme(uint32_t noeud, uint32_t lettres, uint32_t possibles, int i, bool parentTirage) {
    const uint32_t bas = (1u << i) - 1;
    const bool plusProfond = i + 1 < profondeurBornee_;
    // (When every child may follow, as often with many letters to lay, the ranks are 0, 1...)
    const bool tous = possibles == lettres;
    uint32_t rang = 0;
    for (uint32_t reste = possibles; reste != 0; reste &= reste - 1) {
        const int l = std::countr_zero(reste);
        const uint64_t e = noeuds_[noeud + (tous ? rang++ : NbLettres(lettres & ((1u << l) - 1)))];
        const int li = l + 1;
        // lettresTirage_ holds the letters the rack still has.
        if (++cr_.utilise[li] == cr_.dispo[li]) lettresTirage_ &= ~(1u << l);
        if (J) bitsJoker_ &= bas;
        bool duTirage = cr_.utilise[li] <= cr_.dispo[li];
        if (J && !duTirage && cr_.dispo[0] > cr_.utilise[0]) {
            ++cr_.utilise[0];
            bitsJoker_ |= 1u << i;
            duTirage = true;
        }
        const bool toutTirage = parentTirage && duTirage;
        const uint8_t drapeaux = uint8_t((e & kFormeFinDeMot ? kFinDeMot : 0) | (toutTirage ? kToutTirage : 0));
        mot_[i] = char('A' + l);
        ++numeroMot_;
        const bool vivant = PlaceAuxAncrages<J>(l, drapeaux, i, SuitesDe(e));
        const uint32_t lettresFils = uint32_t(e >> 32);
        if (lettresFils != 0 && plusProfond && (vivant || (i < a_.ProfondeurMax && toutTirage)))
            DescendForme<J>(uint32_t(e) & kFormeFils, lettresFils, i + 1, toutTirage);
        if (cr_.utilise[li]-- == cr_.dispo[li]) lettresTirage_ |= 1u << l;
        if (J && ((bitsJoker_ >> i) & 1)) --cr_.utilise[0];
    }
}

// Filters the start squares for the letter just added at depth i, builds the lists of depth
// i + 1 and lays the words that end here; true when some square can go one square deeper.
// (The direction is a constant of each instance: the walk's tables are then reached at fixed
// offsets, which keeps the many short calls cheap.)
template <bool J>
inline bool Marcheur::PlaceAuxAncrages(int l, uint8_t drapeaux, int i, uint32_t suites) {
    const bool travers = PlaceAuxAncragesSens<J, kHorizontal>(l, drapeaux, i, suites);
    const bool bas = PlaceAuxAncragesSens<J, kVertical>(l, drapeaux, i, suites);
    return travers || bas;
}

// The length lists take part when the word so far comes whole from the rack and is shorter
// than it (drapeaux & kToutTirage, i < taille_). Their union already says so for the letter:
// Possibles leaves it empty unless the prefix before came from the rack and i < taille_, and
// keeps only the letters the rack (or a free joker) still covers, which are those that leave
// the word whole from the rack.
template <bool J, int d>
inline bool Marcheur::PlaceAuxAncragesSens(int l, uint8_t drapeaux, int i, uint32_t suites) {
    const uint32_t bitL = 1u << l;
    if (!(unionTout_[i][d] & bitL)) {
        // No start square of this direction takes the letter: the next lists are empty.
        nbCourantes_[i + 1][d] = 0;
        nbLongueurs_[i + 1][d] = 0;
        fixesVives_[i + 1][d] = videsVives_[i + 1][d] = videsJokerVives_[i + 1][d] = 0;
        unionLongueursVives_[i + 1][d] = 0;
        return false;
    }
    const bool lettres = (unionLettres_[i][d] & bitL) != 0;
    const bool longueurs = (unionLongueurs_[i][d] & bitL) != 0;
    if (!lettres && !longueurs) return PlaceCourantes<J, d>(l, drapeaux, i, suites);
    return PlaceDansSens<J, d>(l, drapeaux, i, suites, lettres, (unionCourantes_[i][d] & bitL) != 0, longueurs);
}

// The most frequent case, only the current list of the direction takes the letter: the same
// as PlaceDansSens with its first and third steps left out.
template <bool J, int d>
inline bool Marcheur::PlaceCourantes(int l, uint8_t drapeaux, int i, uint32_t suites) {
    bool resultat = false;
    const uint32_t bitL = 1u << l;
    const uint32_t bas = (1u << i) - 1;
    const int pas = PasDuSens(d);
    const int exces = int(cr_.utilise[l + 1]) - int(cr_.dispo[l + 1]);
    const bool compte = exces > 0 || (J && ((bitsJoker_ >> i) & 1));
    uint32_t* jokers = a_.Jokers[d];
    Vivante* const courantesPlus = Courantes(i + 1, d);
    int nbCourantesPlus = 0;
    uint32_t fixesPlus = 0, videsPlus = 0, videsJokerPlus = 0;
    const Vivante* v = Courantes(i, d);
    const Vivante* const fin2 = v + nbCourantes_[i][d];
    for (; v != fin2; ++v) {
        const uint32_t acc = v->acc;
        if (!(acc & bitL)) continue;
        const uint8_t s = v->s;
        if (J) jokers[s] &= bas;
        if (compte && !(acc & kOccupee) && !JokerPossible<J>(jokers[s], v->croisees, s, d, l, i, exces)) continue;
        const int t = s + i * pas;
        if (Suit<J>(d, s, i, suites)) {
            const uint32_t accPlus = accepte_[d][t + pas];
            const uint32_t croisees = v->croisees | (acc & kOccupee ? bitL : 0);
            courantesPlus[nbCourantesPlus++] = {accPlus, croisees, s};
            Unions(accPlus, croisees, fixesPlus, videsPlus);
            if (J) UnionJoker(accPlus, jokers[s], videsJokerPlus);
            resultat = true;
        }
        if ((drapeaux & kFinDeMot) && finPossible_[d][t] && LimiteOk(t)) PoseSelonRack<J>(s, d, i);
    }
    nbCourantes_[i + 1][d] = nbCourantesPlus;
    nbLongueurs_[i + 1][d] = 0;
    fixesVives_[i + 1][d] = fixesPlus;
    videsVives_[i + 1][d] = videsPlus;
    videsJokerVives_[i + 1][d] = videsJokerPlus;
    unionLongueursVives_[i + 1][d] = 0;
    return resultat;
}

// The letter at depth i on an empty square when the rack alone does not cover it: tiles of
// this letter already crossed free as many rack letters, else a joker of the rack takes it.
// False when the square cannot take it.
template <bool J>
inline bool Marcheur::JokerPossible(uint32_t& jokers, uint32_t croisees, uint8_t s, int d, int l, int i, int exces) {
    // Without joker only crossed tiles of the letter can free rack letters for it. The letters
    // crossed are those of the tiles counted below, so one of them covers an excess of one.
    if (!J && !(croisees & (1u << l))) return false;
    if (!J && exces == 1) return true;
    const uint32_t bas = (1u << i) - 1;
    const uint32_t tuiles = tuilesLigne_[d][kLignes.ligne[d][s]][l] & (bas << kLignes.place[d][s]);
    if (exces > 0) {
        if (MoinsDe(tuiles, exces)) {
            if (!J || !MoinsDe(jokers, cr_.dispo[0])) return false;
            jokers |= 1u << i;
        }
    } else if (J && tuiles == 0) {
        jokers |= 1u << i;
    }
    return true;
}

template <bool J, int d>
inline bool Marcheur::PlaceDansSens(int l, uint8_t drapeaux, int i, uint32_t suites, bool etapeLettres,
                                    bool etapeCourantes, bool etapeLongueurs) {
    bool resultat = false;
    const uint32_t bitL = 1u << l;
    const uint32_t bas = (1u << i) - 1;
    const bool fin = drapeaux & kFinDeMot;
    const int li = l + 1;
    const int pas = PasDuSens(d);
    const uint8_t* longMax = a_.LongMax[d];
    uint32_t* jokers = a_.Jokers[d];
    const uint32_t* accepte = accepte_[d];
    const bool* finPossible = finPossible_[d];
    // The lists of depth i + 1, built in order, with what their squares accept there.
    Vivante* const courantesPlus = Courantes(i + 1, d);
    Vivante* const longueursPlus = Longueurs(i + 1, d);
    int nbCourantesPlus = 0, nbLongueursPlus = 0;
    uint32_t fixesPlus = 0, videsPlus = 0, videsJokerPlus = 0, unionLongueursPlus = 0;
    const int plus = (i + 1) * pas;
    auto ajouteCourante = [&](uint8_t s, uint32_t croisees) {
        const uint32_t acc = accepte[s + plus];
        courantesPlus[nbCourantesPlus++] = {acc, croisees, s};
        Unions(acc, croisees, fixesPlus, videsPlus);
        if (J) UnionJoker(acc, jokers[s], videsJokerPlus);
    };
    // Accepting a square: it goes on to the next depth while a longer word fits, and the word
    // is laid when it may end here.
    auto accepteCase = [&](uint8_t s, uint32_t croisees) {
        const int t = s + i * pas;
        if (Suit<J>(d, s, i, suites)) {
            ajouteCourante(s, croisees);
            resultat = true;
        }
        if (fin && finPossible[t] && LimiteOk(t)) PoseSelonRack<J>(s, d, i);
    };
    // The length squares of depth i: those built from the board, then those carried on.
    // (Inlined: a closure built for each of the many short calls cost more than its loop.)
    auto longueur = [&](const Vivante* v, const Vivante* const fin3) __attribute__((always_inline)) {
        for (; v != fin3; ++v) {
            if (!(v->acc & bitL)) continue;
            const uint8_t s = v->s;
            const int t = s + i * pas;
            if (J) jokers[s] = bitsJoker_;
            bool pose = true;
            // (Without joker as it always was: the two ways compile to different code, and that
            // walk's is kept as it is.)
            if (!J && i < longMax[s] - 1) {
                resultat = true;
                if (!finPossible[t]) {
                    ajouteCourante(s, 0);
                    pose = false;
                } else {
                    const uint32_t acc = accepte[s + plus];
                    longueursPlus[nbLongueursPlus++] = {acc, 0, s};
                    unionLongueursPlus |= acc;
                }
            } else if (J && i < longMax[s] - 1) {
                // (A square that goes on only where no word below the prefix can end is left.)
                const bool suit = Suit<J>(d, s, i, suites);
                resultat |= suit;
                if (!finPossible[t]) {
                    if (suit) ajouteCourante(s, 0);
                    pose = false;
                } else if (suit) {
                    const uint32_t acc = accepte[s + plus];
                    longueursPlus[nbLongueursPlus++] = {acc, 0, s};
                    unionLongueursPlus |= acc;
                }
            }
            if (pose && fin && LimiteOk(t)) PoseSelonRack<J>(s, d, i);
        }
    };

    // 1. Squares whose first constraint is the tile at this depth, holding this letter.
    if (etapeLettres) {
        const uint8_t* suivant = a_.Suivant[d][i];
        for (uint8_t s = a_.AncresLettre[d][i][l]; s != kAucuneCase; s = suivant[s]) {
            if (J) jokers[s] = bitsJoker_ & bas;
            accepteCase(s, bitL);
        }
    }
    // 2. Squares that took the prefix so far.
    if (etapeCourantes) {
        const int exces = int(cr_.utilise[li]) - int(cr_.dispo[li]);
        const bool compte = exces > 0 || (J && ((bitsJoker_ >> i) & 1));
        const Vivante* v = Courantes(i, d);
        const Vivante* const fin2 = v + nbCourantes_[i][d];
        for (; v != fin2; ++v) {
            const uint32_t acc = v->acc;
            if (!(acc & bitL)) continue;
            const uint8_t s = v->s;
            if (J) jokers[s] &= bas;
            if (compte && !(acc & kOccupee) && !JokerPossible<J>(jokers[s], v->croisees, s, d, l, i, exces)) continue;
            accepteCase(s, v->croisees | (acc & kOccupee ? bitL : 0));
        }
    }
    // 3. Squares whose first constraint is the empty square at this depth; the prefix comes
    // whole from the rack. Those that go on over an empty square join the length list of the
    // next depth, after the squares built there from the board.
    if (etapeLongueurs) {
        longueur(longueursBase_[d][i], longueursBase_[d][i] + nbLongueursBase_[d][i]);
        longueur(Longueurs(i, d), Longueurs(i, d) + nbLongueurs_[i][d]);
    }
    nbCourantes_[i + 1][d] = nbCourantesPlus;
    nbLongueurs_[i + 1][d] = nbLongueursPlus;
    fixesVives_[i + 1][d] = fixesPlus;
    videsVives_[i + 1][d] = videsPlus;
    videsJokerVives_[i + 1][d] = videsJokerPlus;
    unionLongueursVives_[i + 1][d] = unionLongueursPlus & kMasqueLibre;
    return resultat;
}

}  // namespace marche

void Moteur::ParcoursGraphe(const uint8_t* graphe) {
    if (!session_->ouverte || graphe == nullptr) return;
    std::memset(comptes.utilise, 0, sizeof comptes.utilise);
    // The graph's form where its list was loaded; else one built here on the first walk of it.
    const FormeGraphe* forme = FormeGraphe::De(graphe);
    if (forme == nullptr) {
        if (!formeGardee_) formeGardee_ = std::make_unique<FormeGraphe>();
        formeGardee_->Construit(graphe, FormeGraphe::NbNoeudsAtteints(graphe));
        forme = formeGardee_.get();
    }
    marche::Marcheur marcheur(*this, *session_, graphe, *forme);
    marcheur.Lance();
}

}  // namespace zozodurad
