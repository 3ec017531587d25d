// The band at the bottom of the window: the hint of each tab and of the options panel, and the
// definition strip.
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "pelorn/entrainement/consultation_definitions.h"
#include "pelorn/entrainement/fenetres/dessin_listes.h"
#include "pelorn/entrainement/fenetres/indications_onglets.h"
#include "pelorn/entrainement/moteur_mots.h"
#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/indications.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;
using plateforme::qt::DepuisCp1252;

TBandeBas::TBandeBas(QWidget* parent, MoteurMots& moteur, const ParametresPelorn& parametres)
    : QWidget(parent), moteur_(moteur), parametres_(parametres) {
    setObjectName(QStringLiteral("PanBas"));
    // Four lines of definitions (more scroll): the tabs keep the rest of the height.
    setFixedHeight(4 * 18 + 6);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    PanInfo = new QLabel(this);
    PanInfo->setObjectName(QStringLiteral("PanInfo"));
    PanInfo->setWordWrap(true);
    PanInfo->hide();
    PanInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PanInfo->setStyleSheet(QStringLiteral("background:#FFFFE1;color:navy;padding:4px 8px"));
    v->addWidget(PanInfo);
    // The strip does not exist yet, so this call shows the default hint.
    IndicationParDefaut();
}

void TBandeBas::IndicationOnglet(int onglet) {
    const char* texte = pelorn::IndicationOnglet(onglet);
    // Has to come before the fallback below: IndicationParDefaut does nothing while the strip is
    // up.
    if (ListDef != nullptr) ListDef->hide();
    if (texte == nullptr) {
        IndicationParDefaut();
        return;
    }
    PanInfo->setText(QString::fromUtf8(texte));
    PanInfo->show();
}

void TBandeBas::IndicationOptions() {
    // A repeated call while this hint is already on screen changes nothing.
    if (PanInfo->isVisible() && PanInfo->text() == QString::fromUtf8(pelorn::kIndicationOptions)) return;
    if (ListDef != nullptr) ListDef->hide();
    PanInfo->setText(QString::fromUtf8(pelorn::kIndicationOptions));
    PanInfo->show();
}

// The band is never left empty: without a definition or a hint of its own, it tells how to get
// definitions.
void TBandeBas::IndicationParDefaut() {
    // isHidden tells whether the strip itself was hidden. isVisible would also be false while the
    // window is not on screen, and the hint would then join a strip that is meant to show.
    if (ListDef != nullptr && !ListDef->isHidden()) return;
    PanInfo->setText(QString::fromUtf8(pelorn::kIndicationDefinitions));
    PanInfo->show();
}

void TBandeBas::Indication(const QString& texte) {
    PanInfo->setText(texte);
    CacheDefinitions();
    PanInfo->show();
}

void TBandeBas::MontreDefinitions() {
    PanInfo->hide();
    // Definitions makes the strip if need be, so this may be the first call. It shows whatever was
    // last filled in; AfficheDefinition fills without showing.
    Definitions()->show();
}

// Brings no hint back by itself; once the strip is hidden, IndicationParDefaut can show its text
// again.
void TBandeBas::CacheDefinitions() {
    if (ListDef != nullptr) ListDef->hide();
}

QListWidget* TBandeBas::Definitions() {
    if (ListDef != nullptr) return ListDef;
    ListDef = new QListWidget;
    ListDef->setObjectName(QStringLiteral("ListDef"));
    ListDef->setFocusPolicy(Qt::NoFocus);
    // Hidden before it joins the layout, which would otherwise show it along with the band. The
    // layout also makes the band its parent, and so its owner.
    ListDef->hide();
    DessineDefinitions(ListDef);
    // Under the hint.
    layout()->addWidget(ListDef);
    return ListDef;
}

definitions::ProblemeDefinitions TBandeBas::AfficheDefinition(int32_t numero) {
    QListWidget* liste = Definitions();
    liste->clear();
    const bool rouge = parametres_.bloc.Octet(champ::DefinitionsRouge) != 0;
    definitions::ProblemeDefinitions probleme;
    // The call fills `probleme` before the first turn of the loop, so it is set even when no line
    // comes back.
    for (const LigneDefinitionPelorn& l : AfficheDefinitions(moteur_, numero, false, rouge, &probleme)) {
        // Building the item with the list as parent appends it and hands it over to the list,
        // whose clear() deletes it at the next word.
        auto* i = new QListWidgetItem(DepuisCp1252(l.texte), liste);
        if (l.nouvelle && rouge) i->setForeground(Qt::red);
    }
    return probleme;
}
