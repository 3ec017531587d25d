#pragma once
// The pictures of the library's windows, drawn at run time (no picture file is shipped):
// background textures, the arrows at the ends of the conjugation title, button glyphs.
#include <QColor>
#include <QPixmap>

namespace fenetres {

// A tileable 64 x 64 texture: a soft paper grain around the base colour. Always the same
// picture for the same colour.
QPixmap Texture(const QColor& base, int cote = 64);

// The title arrows of the conjugation window: pointing right (left end, 11 x 22) or left
// (right end, 12 x 22), drawn on a transparent background.
QPixmap FlecheTitre(bool versLaDroite, int largeur, int hauteur, const QColor& couleur);

// An eye (the "Voir" button of the dictionary window).
QPixmap Oeil(int cote, const QColor& couleur);

}  // namespace fenetres
