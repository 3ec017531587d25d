/*
 * Edits a ReglagesChrono held by reference, which must therefore outlive the dialog. The two mute
 * flags are written as soon as their boxes are toggled, while the bell times, the counting
 * direction and the visibility reach the settings only through Ferme. The close button merely
 * accepts the dialog, so Ferme has to be called separately to keep those values.
 */
#include "arbitrage/session/fenetres/reglages_chrono.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "arbitrage/session/fenetres/controles.h"

namespace zozodurad::fenetres {

using controles::Bouton;

TParChrono::TParChrono(QWidget* parent, ReglagesChrono& r) : QDialog(parent), reglages_(r) {
    setObjectName("ParChrono");
    setWindowTitle("Configuration du chronomètre");
    auto* l = new QVBoxLayout(this);
    checkChrVisible = new QCheckBox("Chronomètre visible (et actif)", this);
    checkChrVisible->setObjectName("CheckChrVisible");
    checkChrVisible->setChecked(r.visible);
    l->addWidget(checkChrVisible);
    // Builds the group of bell n and sets the members passed by reference. The time in seconds is
    // split in two: 90 gives 1 min and 30 s. The spin boxes hold at most 9 min 59 s, that is 599
    // seconds.
    auto ligne = [&](int n, QSpinBox*& min, QSpinBox*& sec, QCheckBox*& actif, QPushButton*& silence, int secondes,
                     bool muette) {
        auto* g = new QGroupBox(QString("Sonnerie %1").arg(n), this);
        auto* h = new QHBoxLayout(g);
        min = new QSpinBox(g);
        min->setObjectName(QString("BoxMin%1").arg(n));
        min->setRange(0, 9);
        min->setValue(secondes / 60);
        sec = new QSpinBox(g);
        sec->setObjectName(QString("BoxSec%1").arg(n));
        sec->setRange(0, 59);
        sec->setSingleStep(5);
        sec->setValue(secondes % 60);
        // Only the inner line edit is read-only: typing is blocked, but the arrows still change
        // the value, by 5 for the seconds.
        for (QSpinBox* s : {min, sec})
            if (auto* e = s->findChild<QLineEdit*>()) e->setReadOnly(true);
        actif = new QCheckBox("Active", g);
        actif->setObjectName(QString("CheckBox%1").arg(n));
        actif->setChecked(!muette);
        silence = Bouton(g, n == 1 ? "SB1" : "SB2", "Silence");
        silence->setEnabled(!muette);
        h->addWidget(min);
        h->addWidget(new QLabel("min", g));
        h->addWidget(sec);
        h->addWidget(new QLabel("s", g));
        h->addWidget(actif);
        h->addWidget(silence);
        l->addWidget(g);
        // Copies of the pointers for the slots, which run long after this call has returned.
        QCheckBox* a = actif;
        QPushButton* s = silence;
        // Connected after the initial setChecked(), so building the dialog writes nothing to the
        // settings.
        connect(a, &QCheckBox::toggled, this, [this, n, s](bool on) {
            (n == 1 ? reglages_.muette1 : reglages_.muette2) = !on;
            s->setEnabled(on);
        });
        // Unticking the box triggers the slot above, which mutes the bell and disables this
        // button.
        connect(s, &QPushButton::clicked, this, [a] { a->setChecked(false); });
    };
    ligne(1, boxMin1, boxSec1, checkBox1, sb1, r.sonnerie1, r.muette1);
    ligne(2, boxMin2, boxSec2, checkBox2, sb2, r.sonnerie2, r.muette2);
    // Radio buttons with the same parent exclude each other, so Ferme needs to read only this one.
    rbRebours = new QRadioButton("Temps restant ", this);
    rbRebours->setObjectName("RBRebours");
    rbPasse = new QRadioButton("Temps écoulé", this);
    rbPasse->setObjectName("RBPasse");
    (r.rebours ? rbRebours : rbPasse)->setChecked(true);
    l->addWidget(rbRebours);
    l->addWidget(rbPasse);
    boutonFerme = Bouton(this, "BoutonFerme", "&Fermeture");
    l->addWidget(boutonFerme);
    connect(boutonFerme, &QPushButton::clicked, this, [this] { accept(); });
    setFixedSize(sizeHint());
}

// Copies the state of the widgets to the settings. The mute flags are written again from the
// boxes, with the same values their slots have already stored.
void TParChrono::Ferme() {
    FixeSonneries(reglages_, boxMin1->value(), boxSec1->value(), boxMin2->value(), boxSec2->value());
    reglages_.muette1 = !checkBox1->isChecked();
    reglages_.muette2 = !checkBox2->isChecked();
    reglages_.rebours = rbRebours->isChecked();
    reglages_.visible = checkChrVisible->isChecked();
}

}  // namespace zozodurad::fenetres
