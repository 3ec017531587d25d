#pragma once
// The window of class W that is open (made and not yet freed), found among the application's
// windows as a person sees it, without a pointer of the code that holds it; null when none is.
// For the dialogs a library makes, holds and frees within one call.
#include <QApplication>
#include <QWidget>

namespace essais_qt {

template <class W>
W* FenetreOuverte() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<W*>(w)) return f;
    return nullptr;
}

}  // namespace essais_qt
