#pragma once
// Whether the window manager has framed a native window, for the tests on a real display.
#include <QMargins>
#include <QWindow>

namespace essais_qt {

// Its frame margins known and none negative. (While the window manager frames a window, Qt may
// read the frame as it stands at that moment, a pixel square, and give margins that make the
// frame smaller than the window: the place is right then, the frame's size is not.)
inline bool Encadree(const QWindow* natif) {
    if (natif == nullptr) return false;
    const QMargins m = natif->frameMargins();
    return !m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
}

}  // namespace essais_qt
