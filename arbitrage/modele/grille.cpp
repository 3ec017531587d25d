#include "arbitrage/modele/grille.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "outils/graphe.h"

namespace zozodurad {

void VideGrille(Grille& grille, const uint8_t (&primes)[kTailleGrille][kTailleGrille][2]) {
    for (int l = 0; l < kTailleGrille; ++l) {
        for (int c = 0; c < kTailleGrille; ++c) {
            Case& k = grille(l, c);
            k.Lettre = kCaseVide;
            k.MultLettre = primes[c][l][0];
            k.MultMot = primes[c][l][1];
            k.NumCoup = kAucunCoup;
            for (auto& b : k.sens) {
                b.Masque = kMasqueLibre;
                b.SommeTransverse = 0;
                b.Transverse = 0;
            }
        }
    }
}

void PoseTuile(Grille& grille, int ligne, int colonne, char lettre, int8_t valeur, uint8_t numCoup) {
    Case& k = grille(ligne, colonne);
    k.Lettre = lettre;
    k.Valeur = valeur;
    k.NumCoup = numCoup;
    k.sens[0].Masque = 0;
    k.sens[1].Masque = 0;
}

bool EstVide(const Grille& grille) {
    for (const Case& k : grille.cases)
        if (k.Occupee()) return false;
    return true;
}

namespace {

// The two masks of a square, read together with what lies between them (the across block's
// other fields): lanes 0 and 2 are the masks.
typedef uint32_t MasquesCase __attribute__((vector_size(16)));
static_assert(sizeof(Case::Bloc) == 8 && offsetof(Case::Bloc, Masque) == 0 &&
              offsetof(Case, sens) + sizeof(MasquesCase) <= sizeof(Case));

// The squares of one line whose columns are C: any tile (tuiles), and each mask xor free
// (masques, lanes 0 and 2). (Written out square by square: the loop's own bookkeeping would
// cost about a third of the reading.)
template <int... C>
inline void EtatLigne(const Case* ligne, uint8_t& tuiles, MasquesCase& masques, std::integer_sequence<int, C...>) {
    constexpr MasquesCase kLibres = {kMasqueLibre, 0, kMasqueLibre, 0};
    auto lit = [](const Case& k) {
        MasquesCase m;
        std::memcpy(&m, &k.sens[0], sizeof m);
        return m;
    };
    ((tuiles |= uint8_t(ligne[C].Lettre ^ kCaseVide), masques |= lit(ligne[C]) ^ kLibres), ...);
}

// Columns C past the centre's.
template <int... C>
constexpr auto Decale(std::integer_sequence<int, C...>) {
    return std::integer_sequence<int, (C + kTailleGrille / 2 + 1)...>{};
}

}  // namespace

EtatGrille EtatDe(const Grille& grille) {
    // Once a game has started a tile lies on the centre: that board is told at once.
    const Case& centre = grille[kCaseCentre];
    if (centre.Occupee()) return EtatGrille::Occupee;
    // Otherwise every square is read (tiles and masks together, without a branch per square);
    // the centre's across mask, which PrepareRecherche marks, is read apart.
    static_assert(kCaseCentre == (kTailleGrille / 2) * (kTailleGrille + 1));
    constexpr int kLigneCentre = kTailleGrille / 2;
    uint8_t tuiles = 0;
    MasquesCase masques = {0, 0, 0, 0};
    for (int l = 0; l < kTailleGrille; ++l)
        if (l != kLigneCentre)
            EtatLigne(&grille[l * kTailleGrille], tuiles, masques, std::make_integer_sequence<int, kTailleGrille>{});
    // (The centre row on either side of the centre.)
    const Case* rangee = &grille[kLigneCentre * kTailleGrille];
    EtatLigne(rangee, tuiles, masques, std::make_integer_sequence<int, kTailleGrille / 2>{});
    EtatLigne(rangee, tuiles, masques, Decale(std::make_integer_sequence<int, kTailleGrille / 2>{}));
    if (tuiles != 0) return EtatGrille::Occupee;
    uint32_t ecart = masques[0] | masques[2];
    const uint32_t across = centre.sens[kHorizontal].Masque;
    ecart |= (across == kMasqueCentre ? 0 : across ^ kMasqueLibre) | (centre.sens[kVertical].Masque ^ kMasqueLibre);
    // The centre row's across cross words are the only ones a first move's score reads.
    for (int c = 0; c < kTailleGrille; ++c) ecart |= rangee[c].sens[kHorizontal].Transverse;
    return ecart == 0 ? EtatGrille::VideLibre : EtatGrille::VideMarquee;
}

void VideAncres(TableAncres& ancres) {
    std::memset(ancres.AncresLettre, kAucuneCase, sizeof ancres.AncresLettre);
    std::memset(ancres.AncresLongueur, kAucuneCase, sizeof ancres.AncresLongueur);
    std::memset(ancres.LettresAncres, 0, sizeof ancres.LettresAncres);
}

void PrepareRecherche(Grille& grille, TableAncres& ancres, int tailleTirage) {
    grille[kCaseCentre].sens[kHorizontal].Masque = kMasqueCentre;
    ancres.ProfondeurMax = static_cast<uint8_t>(tailleTirage > 0 ? tailleTirage - 1 : 0);
}

uint8_t LongueurMax(const Grille& grille, int indice, int sens, int tailleTirage) {
    const int pas = PasDuSens(sens);
    int pos = sens == kHorizontal ? ColonneDe(indice) : LigneDe(indice);
    int n = 0;
    int vides = 0;
    for (; pos < kTailleGrille; ++pos, indice += pas) {
        if (!grille[indice].Occupee()) {
            if (++vides > tailleTirage) break;
        }
        ++n;
    }
    return static_cast<uint8_t>(n);
}

namespace {

// The squares of a row in the search for the active lines (CalculeAncrages), written out square
// by square.
template <int... C>
inline void ActivesLigne(const Grille& grille, int ligne, uint16_t (&actives)[2], int8_t (&dernier)[2][kTailleGrille],
                         std::integer_sequence<int, C...>) {
    auto lit = [&](int colonne) __attribute__((always_inline)) {
        const Case& k = grille(ligne, colonne);
        if (k.Occupee() || k.sens[kHorizontal].Masque != kMasqueLibre) {
            actives[kHorizontal] |= uint16_t(1u << ligne);
            dernier[kHorizontal][ligne] = int8_t(colonne);
        }
        if (k.Occupee() || k.sens[kVertical].Masque != kMasqueLibre) {
            actives[kVertical] |= uint16_t(1u << colonne);
            dernier[kVertical][colonne] = int8_t(ligne);
        }
    };
    (lit(C), ...);
}

// ClasseDepart with the square's LongueurMax given by `longueurMax()` when it is listed. (The
// table's ProfondeurMax raised at each listed square. Measured against it, not kept: the greatest
// depth kept in a local of CalculeAncrages, out of reach of the table's byte stores, and written
// once at its end, 1.00 times as long without jokers (0.96-1.03), 1.02 on the position of few
// placements, where CalculeAncrages weighs most.)
template <typename LongueurMaxDe>
inline void Classe(const Grille& grille, TableAncres& ancres, int indice, int sens, char lettre, int& c, int& b,
                   int tailleTirage, LongueurMaxDe longueurMax) {
    const Case& k = grille[indice];
    const Case::Bloc& bloc = k.sens[sens];
    if (k.Occupee()) {
        c = 0;
        b = 0;
    } else if (bloc.Masque == 0) {
        c = 15;
        b = 15;
    } else if (bloc.Masque != kMasqueLibre) {
        b = 0;
    }
    if (!(b < tailleTirage || c == tailleTirage)) return;
    const uint8_t ici = static_cast<uint8_t>(indice);
    if (b == c) {
        const int l = lettre - 'A';
        uint8_t& tete = ancres.AncresLettre[sens][c][l];
        ancres.Suivant[sens][c][ici] = tete;
        tete = ici;
        ancres.LettresAncres[sens][c] |= 1u << l;
    } else {
        uint8_t& tete = ancres.AncresLongueur[sens][b];
        ancres.Suivant[sens][b][ici] = tete;
        tete = ici;
    }
    ancres.LongMax[sens][ici] = longueurMax();
    if (b > ancres.ProfondeurMax) ancres.ProfondeurMax = static_cast<uint8_t>(b);
}

}  // namespace

void ClasseDepart(const Grille& grille, TableAncres& ancres, int indice, int sens, char lettre, int& c, int& b,
                  int tailleTirage) {
    Classe(grille, ancres, indice, sens, lettre, c, b, tailleTirage,
           [&] { return LongueurMax(grille, indice, sens, tailleTirage); });
}

void CalculeAncrages(const Grille& grille, TableAncres& ancres, int tailleTirage) {
    VideAncres(ancres);
    ancres.ProfondeurMax = 0;
    // LongueurMax of each square, from the places of the empty squares met so far on the line
    // (walked from its end): the (rack size + 1)-th empty square from the square on, or the edge.
    const int t = std::max(tailleTirage, 0);
    // A line without tile nor constrained square has no start square (its distances stay from 15
    // up, beyond any rack): only the others are walked.
    // (dernier: by direction and line, the place of the last such square of an active line.)
    // (Every square of an active line walked, with a test per square the processor predicts
    // well. Measured against it, not kept: the lines read as masks of their tiles and of their
    // squares that stop a start square's reach (the masks compared in 128-bit lanes, the columns'
    // masks transposed from the rows'), the start squares found from the masks and only those
    // visited, 1.6-1.8 times as long timed alone on the benchmark's boards, 1.05 times on the
    // position of few placements (1.03-1.20); each line's walk stopped a rack's length before its
    // first such square, which starts nothing before it, 1.10-1.18 times as long alone; the
    // table's lines asked for at once before it is written, 1.2-1.4 times; for the dense board
    // with jokers on it, where this walk is a larger share of a search and its tests are often
    // mispredicted (a sixth of them, by a simulated predictor), each square classed whatever it
    // holds (the square after a tile too, which the tile resets), the entry of a square that
    // starts no word written to a scratch byte: with the selections the compiler left as branches,
    // 1.4 times the instructions here and 1.01 times as long on that board, 1.03 on the position
    // of few placements; with selections by masks and addresses, 2.7 times the instructions, under
    // a third of the mispredicted tests, 1.08 and 1.25 times as long.)
    uint16_t actives[2] = {0, 0};
    int8_t dernier[2][kTailleGrille];  // (read for the active lines only)
    if (tailleTirage >= kTailleGrille) actives[0] = actives[1] = 0x7fff;
    for (int ligne = 0; ligne < kTailleGrille; ++ligne)
        ActivesLigne(grille, ligne, actives, dernier, std::make_integer_sequence<int, kTailleGrille>{});
    // The current letter is only read for lists of depth below 15, which always come from a tile
    // of the same line, so it is not cleared between lines.
    char lettre = 'A';
    for (int sens = 0; sens < 2; ++sens) {
        const int pas = PasDuSens(sens);
        const int pasLigne = PasDuSens(1 - sens);
        for (int ligne = 0; ligne < kTailleGrille; ++ligne) {
            if (!(actives[sens] >> ligne & 1)) continue;
            int c = 15, b = 15;
            int vides[kTailleGrille];
            int nbVides = 0;
            int indice = ligne * pasLigne + (kTailleGrille - 1) * pas;
            int pos = kTailleGrille - 1;
            // The free squares after the line's last tile or constrained square start no word:
            // their distances stay from 15 up, beyond any rack of fewer letters. They are only
            // counted as empty.
            if (tailleTirage < kTailleGrille)
                for (; pos > dernier[sens][ligne]; --pos, indice -= pas) {
                    vides[nbVides++] = pos;
                    ++c;
                    ++b;
                }
            // (Whether the square is a tile, read at the square after it.)
            bool occupee = grille[indice].Occupee();
            for (; pos >= 0; --pos, indice -= pas) {
                if (occupee) lettre = grille[indice].Lettre;
                else vides[nbVides++] = pos;
                const bool apresTuile = pos > 0 && grille[indice - pas].Occupee();
                // A word cannot start right after a tile.
                if (!apresTuile)
                    Classe(grille, ancres, indice, sens, lettre, c, b, tailleTirage, [&] {
                        return static_cast<uint8_t>((nbVides > t ? vides[nbVides - 1 - t] : kTailleGrille) - pos);
                    });
                ++c;
                ++b;
                occupee = apresTuile;
            }
        }
    }
}

void AncragesDuMot(const Grille& grille, TableAncres& ancres, const Solution& solution, int tailleTirage) {
    VideAncres(ancres);
    ancres.ProfondeurMax = 0;
    const int sens = solution.direction == kHorizontal ? kHorizontal : kVertical;
    const int pas = PasDuSens(sens);
    int pos = sens == kHorizontal ? solution.colonne : solution.ligne;
    int indice = IndiceCase(solution.ligne, solution.colonne);
    int c = 0, b = 0;
    char lettre = 'A';
    for (; pos >= 0; --pos, indice -= pas) {
        if (grille[indice].Occupee()) lettre = grille[indice].Lettre;
        if (!(pos > 0 && grille[indice - pas].Occupee()))
            ClasseDepart(grille, ancres, indice, sens, lettre, c, b, tailleTirage);
        ++c;
        ++b;
    }
}

namespace {

// The text of the run through an empty square in one line (a space for the square itself), and
// the sum of its tiles' values; returns the text's length.
int TexteTransverse(const Grille& grille, int indice, int pas, int pos, char* texte, int& somme) {
    int debut = indice;
    int p = pos;
    while (p > 0 && grille[debut - pas].Occupee()) {
        debut -= pas;
        --p;
    }
    int n = 0;
    somme = 0;
    for (int i = debut; p < kTailleGrille; i += pas, ++p) {
        if (i == indice) {
            texte[n++] = kCaseVide;
        } else if (grille[i].Occupee()) {
            texte[n++] = grille[i].Lettre;
            somme += grille[i].Valeur;
        } else if (i > indice) {
            break;
        }
    }
    texte[n] = 0;
    return n;
}

}  // namespace

void CalculeMasque(Grille& grille, int ligne, int colonne, const uint8_t* graphe) {
    if (ligne < 0 || ligne >= kTailleGrille || colonne < 0 || colonne >= kTailleGrille) return;
    const int indice = IndiceCase(ligne, colonne);
    Case& k = grille[indice];
    if (k.Occupee()) return;
    // The across mask tests the vertical word through the square, and the other way round.
    for (int sens = 0; sens < 2; ++sens) {
        const int pasTransverse = PasDuSens(1 - sens);
        const int pos = sens == kHorizontal ? ligne : colonne;
        char texte[kTailleGrille + 1];
        int somme = 0;
        const int n = TexteTransverse(grille, indice, pasTransverse, pos, texte, somme);
        Case::Bloc& bloc = k.sens[sens];
        bloc.SommeTransverse = static_cast<int16_t>(somme);
        bloc.Transverse = n >= 2;
        if (n < 2) {
            bloc.Masque = kMasqueLibre;
            continue;
        }
        char* trou = static_cast<char*>(std::memchr(texte, kCaseVide, static_cast<size_t>(n)));
        uint32_t masque = 0;
        for (int l = 0; l < 26; ++l) {
            *trou = static_cast<char>('A' + l);
            if (graphe::MotExistant(texte, graphe, graphe)) masque |= 1u << l;
        }
        // Every letter fits: still a square that touches the board.
        bloc.Masque = masque == kMasqueLibre ? kMasqueCentre : masque;
    }
}

void MajMasques(Grille& grille, const Solution& solution, const uint8_t* graphe) {
    const bool horizontal = solution.direction == kHorizontal;
    const int dl = horizontal ? 0 : 1;
    const int dc = horizontal ? 1 : 0;
    const int longueur = static_cast<int>(strnlen(solution.mot, kTailleMotSolution));
    const int l0 = solution.ligne, c0 = solution.colonne;
    CalculeMasque(grille, l0 - dl, c0 - dc, graphe);
    CalculeMasque(grille, l0 + dl * longueur, c0 + dc * longueur, graphe);
    for (int i = 0; i < longueur; ++i) {
        const int l = l0 + dl * i, c = c0 + dc * i;
        if (l >= kTailleGrille || c >= kTailleGrille) break;
        // Perpendicular line: the nearest empty square on each side, past contiguous tiles.
        for (int cote = -1; cote <= 1; cote += 2) {
            int lp = l + cote * dc, cp = c + cote * dl;
            while (lp >= 0 && lp < kTailleGrille && cp >= 0 && cp < kTailleGrille && grille(lp, cp).Occupee()) {
                lp += cote * dc;
                cp += cote * dl;
            }
            CalculeMasque(grille, lp, cp, graphe);
        }
    }
}

void RecalculeTousMasques(Grille& grille, const uint8_t* graphe) {
    for (int l = 0; l < kTailleGrille; ++l)
        for (int c = 0; c < kTailleGrille; ++c) CalculeMasque(grille, l, c, graphe);
}

}  // namespace zozodurad
