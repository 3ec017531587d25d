#pragma once
// A named menu command of a window: its object name (tests and later code find it by it), its
// caption, its key, its place in the menu (`avant`: the item it goes before, none for the end
// of `m`). The window holds it too, so that its key works with the menu closed.
#include <QAction>
#include <QKeySequence>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace zozodurad::fenetres {

QAction* AjouteAction(QWidget& fenetre, QMenu* m, const char* nom, const char* texte, QKeySequence touche = {},
                      QAction* avant = nullptr);

// The same, running `commande` (in the life of `contexte`) when chosen.
template <class Commande>
QAction* AjouteCommande(QWidget& fenetre, QObject* contexte, QMenu* m, const char* nom, const char* texte,
                        QKeySequence touche, Commande commande, QAction* avant = nullptr) {
    QAction* a = AjouteAction(fenetre, m, nom, texte, touche, avant);
    QObject::connect(a, &QAction::triggered, contexte, commande);
    return a;
}

// What a part of a window adds its menu commands with: action(menu, name, caption, key, command).
inline auto FabriqueCommandes(QWidget& fenetre, QObject* contexte) {
    return [&fenetre, contexte](QMenu* m, const char* nom, const char* texte, QKeySequence touche, auto commande) {
        return AjouteCommande(fenetre, contexte, m, nom, texte, touche, commande);
    };
}

}  // namespace zozodurad::fenetres
