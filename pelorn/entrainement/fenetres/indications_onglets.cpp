// The band at the bottom of the window: the hint of each tab and of the options panel, and the
// definition strip.
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "pelorn/entrainement/consultation_definitions.h"
#include "pelorn/entrainement/fenetres/dessin_listes.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/indications.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;
using plateforme::qt::DepuisCp1252;

// The hint panel shares the bottom of the window with the definition strip, whatever the tab: one
// band of the strip's height (six lines), always there, so that nothing above moves when either
// shows.
void TEcran::ConstruitIndications(QWidget* centre) {
    auto* pile = qobject_cast<QVBoxLayout*>(centre->layout());
    auto* bande = new QWidget(centre);
    bande->setObjectName(QStringLiteral("PanBas"));
    // Four lines of definitions (more scroll): the tabs keep the rest of the height.
    bande->setFixedHeight(4 * 18 + 6);
    auto* v = new QVBoxLayout(bande);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    PanInfo->setParent(bande);
    PanInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PanInfo->setStyleSheet(QStringLiteral("background:#FFFFE1;color:navy;padding:4px 8px"));
    v->addWidget(PanInfo);
    pile->addWidget(bande);
    IndicationParDefaut();
    connect(Onglet, &QTabWidget::currentChanged, this, &TEcran::AfficheIndicationOnglet);
}

void TEcran::AfficheIndicationOnglet(int onglet) {
    const char* texte = pelorn::IndicationOnglet(onglet);
    if (ListDef != nullptr) ListDef->hide();
    if (texte == nullptr) {
        IndicationParDefaut();
        return;
    }
    PanInfo->setText(QString::fromUtf8(texte));
    PanInfo->show();
}

void TEcran::PanOptionsMouseMove() {
    if (PanInfo->isVisible() && PanInfo->text() == QString::fromUtf8(pelorn::kIndicationOptions)) return;
    if (ListDef != nullptr) ListDef->hide();
    PanInfo->setText(QString::fromUtf8(pelorn::kIndicationOptions));
    PanInfo->show();
}

// The band is never left empty: without a definition or a hint of its own, it tells how to get
// definitions.
void TEcran::IndicationParDefaut() {
    if (ListDef != nullptr && !ListDef->isHidden()) return;
    PanInfo->setText(QString::fromUtf8(pelorn::kIndicationDefinitions));
    PanInfo->show();
}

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

void TEcran::AfficheLignesDefinition(int32_t numero) {
    QListWidget* liste = ListeDefinitions();
    liste->clear();
    const bool rouge = parametres_->bloc.Octet(champ::DefinitionsRouge) != 0;
    for (const LigneDefinitionPelorn& l : AfficheDefinitions(*moteur_, numero, false, rouge)) {
        auto* i = new QListWidgetItem(DepuisCp1252(l.texte), liste);
        if (l.nouvelle && rouge) i->setForeground(Qt::red);
    }
}
