#pragma once
// Font sizes fitted to a space: the smallest pixel size, from a starting size, at which a
// measure of the font reaches a target. Font metrics grow with the size, so the answer is found
// from one measure and a few checks around the size it predicts, instead of growing the font one
// pixel at a time. Each size asked of the font system costs a font lookup: the font is looked up
// once for the run, and the sizes tried are measured on scaled copies of its face. Answers are
// kept for the run: a window that redraws its pictures at the same size asks again for free.
#include <QFont>
#include <QString>

namespace plateforme::qt {

enum class MesurePolice {
    LargeurW,     // advance of "W"
    Hauteur,      // line height
    LargeurDix,   // advance of "10"
};

// The smallest pixel size t, depart <= t <= plafond, at which `mesure` of `police` at size t is at
// least `cible`; plafond when none is.
int TaillePolice(const QFont& police, MesurePolice mesure, int cible, int depart, int plafond);

// The size at which "W" is at least `cote` wide, then (from there) at least `cote` high: the
// tile-filling size of the suite's letter tiles.
int TailleRemplissante(const QFont& police, int cote, int depart, int plafond);

}  // namespace plateforme::qt
