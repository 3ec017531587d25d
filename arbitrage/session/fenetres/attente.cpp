/*
 * Shows a waiting box over its parent during long work: Montre sets the text and the gauge's
 * range, Position moves the gauge and Cache hides the box.
 */
#include "arbitrage/session/fenetres/attente.h"

#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

#include "arbitrage/session/fenetres/controles.h"
#include "plateforme/qt/apparence.h"

namespace zozodurad::fenetres {

using controles::Label;

TAttente::TAttente(QWidget* parent) : QWidget(parent) {
    setObjectName("BoxAttente");
    setAutoFillBackground(true);
    // Its look comes when it is first shown (Montre).
    plateforme::qt::FeuilleDifferee(this, "QWidget#BoxAttente { background: #FFFFE1; border: 2px solid navy; }");
    auto* l = new QVBoxLayout(this);
    lignes = Label(this, "LignesAttente", "Patientez...");
    lignes->setAlignment(Qt::AlignCenter);
    plateforme::qt::FeuilleDifferee(lignes, "font: bold 13px Arial; color: navy;");
    jauge = new QProgressBar(this);
    jauge->setObjectName("Jauge");
    l->addWidget(lignes);
    l->addWidget(jauge);
    hide();
}

void TAttente::Montre(const std::vector<std::string>& l, int maximum) {
    QString t;
    for (const std::string& x : l) t += (t.isEmpty() ? "" : "\n") + QString::fromStdString(x);
    lignes->setText(t);
    Montre(maximum);
}

void TAttente::Montre(int maximum) {
    // The deferred styles set the fonts, so they are applied before adjustSize measures the box.
    plateforme::qt::PoseFeuillesDifferees(this);
    // At least 1: a range of 0 to 0 would turn the gauge into Qt's endless busy bar.
    jauge->setRange(0, std::max(1, maximum));
    jauge->setValue(0);
    adjustSize();
    raise();
    show();
    // repaint draws at once; update would wait for the event loop, which long work holds up.
    repaint();
}

void TAttente::Position(int valeur) {
    jauge->setValue(valeur);
    jauge->repaint();
}

void TAttente::Cache() { hide(); }

}  // namespace zozodurad::fenetres
