// The hint panel at the bottom of the window: the text of each tab, and of the options panel.
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "pelorn/training/fenetres/ecran.h"
#include "pelorn/training/fenetres/options_filtres.h"
#include "pelorn/training/indications.h"

// The hint panel shares the bottom of the window with the definition strip, whatever the tab.
void TEcran::ConstruitIndications() {
    auto* pile = qobject_cast<QVBoxLayout*>(centralWidget()->layout());
    PanInfo->setParent(centralWidget());
    PanInfo->setFixedHeight(36);
    PanInfo->setStyleSheet(QStringLiteral("background:#FFFFE1;color:navy;padding:2px 8px"));
    pile->insertWidget(pile->indexOf(ListDef), PanInfo);
    PanInfo->hide();
    connect(Onglet, &QTabWidget::currentChanged, this, &TEcran::AfficheIndicationOnglet);
    if (filtres_ != nullptr) {
        filtres_->survolOptions = [this] { PanOptionsMouseMove(); };
        filtres_->survolSolutions = [this] { PanInfo->hide(); };
    }
}

void TEcran::AfficheIndicationOnglet(int onglet) {
    const char* texte = pelorn::IndicationOnglet(onglet);
    ListDef->hide();
    if (texte == nullptr) {
        PanInfo->hide();
        return;
    }
    PanInfo->setText(QString::fromUtf8(texte));
    PanInfo->show();
}

void TEcran::PanOptionsMouseMove() {
    if (PanInfo->isVisible()) return;
    ListDef->hide();
    PanInfo->setText(QString::fromUtf8(pelorn::kIndicationOptions));
    PanInfo->show();
}
