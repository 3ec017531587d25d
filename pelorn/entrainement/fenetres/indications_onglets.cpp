// The hint panel at the bottom of the window: the text of each tab, and of the options panel.
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/indications.h"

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
