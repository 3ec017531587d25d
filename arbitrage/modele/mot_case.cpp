#include "arbitrage/modele/mot_case.h"

#include <cstring>

namespace zozodurad {

namespace {

// Reads the run through a square; `premier` receives the index of its first square.
int LitRun(const Grille& grille, int sens, int ligne, int colonne, char* mot, int& premier, bool& provisoire) {
    const int dl = sens == kHorizontal ? 0 : 1, dc = 1 - dl;
    int l = ligne, c = colonne;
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

bool MotDeLaCase(const Grille& grille, int sens, int ligne, int colonne, int coup, char* mot) {
    return LitMot(grille, sens, ligne, colonne, mot, [&](int premier, bool) { return coup >= grille[premier].NumCoup; });
}

bool MotProvisoireDeLaCase(const Grille& grille, int sens, int ligne, int colonne, char* mot) {
    return LitMot(grille, sens, ligne, colonne, mot, [](int, bool provisoire) { return provisoire; });
}

}  // namespace zozodurad
