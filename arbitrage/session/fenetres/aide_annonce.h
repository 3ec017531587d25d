#pragma once
// The announcement help of the display board: the standard words for the draw, then the
// chronometer's start.
#include <QDialog>

#include "arbitrage/modele/annonce.h"

class QLabel;
class QPushButton;

namespace zozodurad::fenetres {

class TAideTableau : public QDialog {
public:
    TAideTableau(QWidget* parent, const char* tirage, int lettresATirer, int secondes);
    QLabel* textTirage;
    QLabel* lignes[kMaxLignesAnnonce];
    QLabel* labChrono;
    QPushButton* bChrono;
};

}  // namespace zozodurad::fenetres
