// The options panel's controls: the keys typed in the letter fields and the pointer over the
// panels are handed to whoever asked for them.
#include "pelorn/entrainement/fenetres/options_filtres.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

bool FiltresOptions::eventFilter(QObject* objet, QEvent* e) {
    const auto t = e->type();
    if ((t == QEvent::Enter || t == QEvent::MouseMove) && objet == panOptions && survolOptions) survolOptions();
    if (t == QEvent::KeyPress && toucheLettres) {
        auto* k = static_cast<QKeyEvent*>(e);
        auto* edit = qobject_cast<QLineEdit*>(objet);
        if (edit != nullptr) return toucheLettres(edit, k->key(), k->text());
    }
    return QObject::eventFilter(objet, e);
}
