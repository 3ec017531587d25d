#pragma once
// The trainer's modal windows found as a person finds them, through Qt: the shown window of its
// class and name, none while it is not up.
#include <QApplication>
#include <QWidget>

#include "pelorn/entrainement/fenetres/options_nouvelle_liste.h"
#include "pelorn/entrainement/fenetres/enregistrement_score.h"

namespace essais_pelorn {

template <class T>
T* FenetreMontree(const char* nom) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<T*>(w); t != nullptr && w->isVisible() && w->objectName() == QLatin1String(nom)) return t;
    return nullptr;
}

}  // namespace essais_pelorn

// The pseudo asked at a session's end, and the further options' window.
inline TSaisieHigh* SaisieHigh() { return essais_pelorn::FenetreMontree<TSaisieHigh>("SaisieHigh"); }
inline TOKDeb* OKDeb() { return essais_pelorn::FenetreMontree<TOKDeb>("OKDeb"); }
