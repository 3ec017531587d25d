#pragma once
// The arithmetic of the files tab: the two groups of lists side by side in their panel, and the
// count caption of a list.
#include <string>

#include "pelorn/entrainement/disposition.h"

namespace pelorn {

struct DispositionFichiers {
    Rect sauves, session;  // "Tirages des fichiers sauvegardés", "Tirages de la session en cours"
};
// Both groups in a panel `largeur` x `hauteur`: equal widths and equal margins, centred
// vertically but never less than 24 pixels from the top.
DispositionFichiers DisposeGroupesFichiers(int largeur, int hauteur);

// "n tirage", "n tirages" from 2 on (UTF-8).
std::string TexteNombreTirages(size_t n);

}  // namespace pelorn
