#pragma once
// The background of a letter tile, drawn at run time: a rounded face in a diagonal gradient, its
// edge, and on wood a grain. One drawing for the suite; each program gives its own look.
#include <QColor>
#include <QPixmap>

namespace fenetres {

struct AspectFondTuile {
    // How the wood shows: none (plastic), a few straight strokes over the face and its edge, or
    // wavy fibres within the face, the same on every tile of a size.
    enum class Grain { Aucun, Traits, Fibres };

    QColor clair, fonce;  // the face's gradient, from the top-left corner to the bottom-right one
    QColor bord;          // the edge
    // The face is the square from (0.5, 0.5) that many pixels narrower than the tile.
    qreal retrait = 1.5;
    // The corners' radius: the side divided by `diviseurRayon`, in whole pixels when
    // `rayonEntier`, and at least `rayonMin`.
    int diviseurRayon = 9;
    bool rayonEntier = false;
    qreal rayonMin = 0;
    // The edge's width: the side divided by `diviseurBord`, at least one pixel (0: one pixel).
    qreal diviseurBord = 0;
    // The edge traced as QPainter traces a rounded rectangle, rather than along the face's
    // outline: their corners differ by a shade here and there, and each program keeps its own.
    bool bordRectangleArrondi = false;
    Grain grain = Grain::Aucun;
    // A light stroke along the top and left sides.
    bool biseau = false;
};

// The background of a tile of `cote` pixels square, on a transparent picture.
QPixmap FondTuile(const AspectFondTuile& aspect, int cote);

}  // namespace fenetres
