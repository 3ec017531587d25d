#pragma once
// What counts as the user's input (clicks, keys, wheel, touch) for the filters that hold it
// back while the program waits, or drop what came during a wait.
#include <QEvent>

namespace plateforme::qt {

inline bool EstSaisie(QEvent::Type genre) {
    switch (genre) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace plateforme::qt
