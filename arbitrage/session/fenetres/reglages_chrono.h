#pragma once
// The chronometer's settings: visibility, the two bells and the counting direction.
#include <QDialog>

#include "arbitrage/session/chrono.h"
#include "arbitrage/session/fenetres/noms_session.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zozodurad::fenetres {

class TParChrono : public QDialog {
public:
    TParChrono(QWidget* parent, ReglagesChrono& reglages);
    void Ferme();  // writes the settings back
    QCheckBox* checkChrVisible;
    QSpinBox *boxMin1, *boxSec1, *boxMin2, *boxSec2;
    QCheckBox *checkBox1, *checkBox2;
    QPushButton *sb1, *sb2, *boutonFerme;
    QRadioButton *rbRebours, *rbPasse;

private:
    ReglagesChrono& reglages_;
};

}  // namespace zozodurad::fenetres
