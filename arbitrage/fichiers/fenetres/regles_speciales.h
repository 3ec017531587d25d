#pragma once
// "Règles spéciales": letters drawn and placed, three bonuses and the joker choice of an
// original or special game. The spins take no typed key; the rules that tie them together live
// in arbitrage/fichiers/regles_speciales.h. The dialog writes the 13 bytes of the special rules on
// "Valide" only.
#include <QDialog>

#include <array>

#include "arbitrage/fichiers/regles_speciales.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TOriginale : public QDialog {
    Q_OBJECT

public:
    TOriginale(parametres::ParametresPartie& parametres, QWidget* parent = nullptr);

    void BValideClick();
    zozodurad::regles::ReglesSpeciales& Regles() { return regles_; }

    std::array<QSpinBox*, zozodurad::regles::kNbSpins> spins;  // SpinNbTir .. SpinLg3
    std::array<QCheckBox*, 3> actives;                           // CheckActive1..3
    QRadioButton* RBNormal;
    QRadioButton* RBJoker;
    QRadioButton* RBCompletif;
    QPushButton* BValide;

private:
    void Montre();
    std::array<std::array<QWidget*, 5>, 3> lignes_{};
    parametres::ParametresPartie& parametres_;
    zozodurad::regles::ReglesSpeciales regles_;
    bool remplissage_ = false;
};

// Opens the dialog on the special rules of the image; true when "Valide" wrote them.
bool OuvreReglesSpeciales(QWidget* parent, parametres::ParametresPartie& parametres);
