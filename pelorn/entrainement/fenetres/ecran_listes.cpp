// The main form's drawn list: the definition strip of the bottom band, dressed by the list
// painting.
#include "pelorn/entrainement/fenetres/ecran.h"

#include <QLayout>
#include <QListWidget>
#include <QTreeWidget>

#include <functional>

#include "pelorn/recherche/listes_dessinees.h"
#include "pelorn/entrainement/fenetres/dessin_listes.h"
#include "pelorn/entrainement/fenetres/onglet_entrainement.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

QListWidget* TEcran::ListeDefinitions() {
    if (ListDef != nullptr) return ListDef;
    ListDef = new QListWidget;
    ListDef->setObjectName(QStringLiteral("ListDef"));
    ListDef->setFocusPolicy(Qt::NoFocus);
    ListDef->hide();
    DessineDefinitions(ListDef);
    // Under the hint, in the band at the bottom of the window (ConstruitIndications).
    centralWidget()->findChild<QWidget*>(QStringLiteral("PanBas"))->layout()->addWidget(ListDef);
    return ListDef;
}
