#pragma once
// What the main window and its tabs build their controls with: a control given its object name
// (tests and later code find it by that name), a text of the sources in UTF-8.
#include <QAnyStringView>
#include <QString>

namespace ormaquine::fenetres {

template <class W>
W* Nomme(W* w, QAnyStringView nom) {
    w->setObjectName(nom);
    return w;
}

inline QString U(const char* t) { return QString::fromUtf8(t); }

}  // namespace ormaquine::fenetres
