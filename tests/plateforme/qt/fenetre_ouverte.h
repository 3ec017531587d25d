#pragma once
// The window of class W that is open (made and not yet freed), found among the application's
// windows as a person sees it, without a pointer of the code that holds it; null when none is.
// For the dialogs a library makes, holds and frees within one call, and the windows a program
// makes and owns; with a name, only the window of that name (several of one class).
#include <QApplication>
#include <QWidget>

namespace essais_qt {

template <class W>
W* FenetreOuverte(const char* nom = nullptr) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<W*>(w); f != nullptr && (nom == nullptr || w->objectName() == QLatin1String(nom)))
            return f;
    return nullptr;
}

// The window of class W the program shows (a modal window opened by a command), found as a
// person finds it, through Qt; with a name, only the window of that name. Null while none is up.
template <class W>
W* FenetreMontree(const char* nom = nullptr) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<W*>(w); f != nullptr && w->isVisible() && (nom == nullptr || w->objectName() == QLatin1String(nom)))
            return f;
    return nullptr;
}

}  // namespace essais_qt
