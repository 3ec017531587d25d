#pragma once
// "Options du tableau électronique": every change is applied at once (the display-board block
// of the parameter image, the parameter file written, a shown board laid out again). "&OUI"
// and "&Abandon" only close: nothing is undone. The mapping of the controls to the bytes lives
// in arbitrage/fichiers/options_affichage.h.
#include <QDialog>

#include <array>
#include <functional>

#include "arbitrage/fichiers/options_affichage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace zozodurad::fenetres_tableau {
class TableauElectronique;
}

class TOptTab : public QDialog {
    Q_OBJECT

public:
    // `ecritParametres` writes the parameter file; `tableau` may be null.
    TOptTab(parametres::ParametresPartie& parametres, std::function<bool()> ecritParametres,
            zozodurad::fenetres_tableau::TableauElectronique* tableau, QWidget* parent = nullptr);

    void AppliqueOptionsTableau();
    // Selects a colour in one of the five colour boxes (0 ColorRef .. 4 ColorCadreCheval).
    void ChoisitCouleur(int boite, uint32_t couleur);

    QCheckBox *CBAuto, *CBChrono, *CBAideTirage, *CBPartie, *CBRefRouge, *CBCadre, *CBCoulQ, *CBValeur, *CB3DRef,
        *CB3DScr;
    QRadioButton *RBBois, *RBPlastique, *RB0, *RB1, *RB2;
    QSlider* TrackTaille;
    QLabel* LabelPrC;
    std::array<QComboBox*, 5> couleurs;  // ColorRef, ColorCadre, ColorFond, ColorFondCheval, ColorCadreCheval
    QPushButton* BFerme;
    QPushButton* BAbandon;

private:
    void Charge();
    void ActiveCouleurs();
    parametres::ParametresPartie& parametres_;
    std::function<bool()> ecrit_;
    zozodurad::fenetres_tableau::TableauElectronique* tableau_;
    bool chargement_ = false;
};

// The menu command "Options du tableau".
void MOptionsClick(QWidget* parent, parametres::ParametresPartie& parametres, std::function<bool()> ecritParametres,
                   zozodurad::fenetres_tableau::TableauElectronique* tableau);

// A colour box: the standard colours, the colour given when it is not among them, and "Autre..."
// which asks for a colour. Shared with the environment dialog's needs.
QComboBox* BoiteCouleur(QWidget* parent, const char* nom);
void SelectionneCouleur(QComboBox* boite, uint32_t couleur);
uint32_t CouleurSelectionnee(const QComboBox* boite);
