#pragma once
// The youth level: the category and the forms a young player's moves may use.
#include <QDialog>

#include "arbitrage/modele/partie.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace zozodurad::fenetres {

class TParJeune : public QDialog {
public:
    TParJeune(QWidget* parent, Partie& partie);
    void Valide();
    QCheckBox *passeSimple1, *passeSimple23, *subjonctif, *conditionnel;
    QRadioButton *categorie1, *categorie2, *tous, *seulement;
    QPushButton *bValide, *bAbandon;

private:
    Partie& partie_;
};

}  // namespace zozodurad::fenetres
