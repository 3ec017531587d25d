/*
 * Computes the two group rectangles of the files panel and a list's count caption.
 */
#include "pelorn/entrainement/disposition_fichiers.h"

#include <algorithm>

namespace pelorn {

DispositionFichiers DisposeGroupesFichiers(int largeur, int hauteur) {
    const int l = (largeur - 32) / 2;
    const int h = hauteur - 64;
    // For a width of 800, l is 384 and marge 32 / 3 = 10.
    const int marge = (largeur - 2 * l) / 3;
    const int haut = std::max((hauteur - h) / 2, 24);
    return {{marge, haut, l, h}, {largeur - (marge + l), haut, l, h}};
}

std::string TexteNombreTirages(size_t n) { return std::to_string(n) + (n > 1 ? " tirages" : " tirage"); }

}  // namespace pelorn
