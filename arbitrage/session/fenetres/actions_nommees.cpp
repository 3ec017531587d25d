#include "arbitrage/session/fenetres/actions_nommees.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace zozodurad::fenetres {

QAction* AjouteAction(QWidget& fenetre, QMenu* m, const char* nom, const char* texte, QKeySequence touche,
                      QAction* avant) {
    auto* a = new QAction(QString::fromUtf8(texte), &fenetre);
    a->setObjectName(QString::fromLatin1(nom));
    if (!touche.isEmpty()) a->setShortcut(touche);
    if (m != nullptr) m->insertAction(avant, a);
    // Held by the window too, so its key works with the menu closed.
    fenetre.addAction(a);
    return a;
}

}  // namespace zozodurad::fenetres
