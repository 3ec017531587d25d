#pragma once
// The look of the arbiter's tiles' background, drawn by the library's shared drawing.
#include "outils/fenetres/fond_tuile.h"

namespace zozodurad::fenetres {

// Wood (material 1) or ivory plastic: a rounded face with a soft edge, a few grain strokes on
// wood.
::fenetres::AspectFondTuile AspectFondTuile(bool bois);

}  // namespace zozodurad::fenetres
