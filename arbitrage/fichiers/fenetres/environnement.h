#pragma once
// "Environnement": the display switches of the main window and the look of its tiles. The
// aspect controls store at once and redraw the main board and a shown display board; the close
// stores the five display switches and marks the game changed; "Ferme" writes the parameter
// file when an aspect control changed since the program started.
#include <QDialog>

#include <functional>

#include "arbitrage/fichiers/options_affichage.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace zozodurad::fenetres_tableau {
class TableauElectronique;
}

// What the environment dialog asks of the main window.
struct ServicesEnvironnement {
    std::function<bool()> ecritParametres;   // the parameter file
    std::function<void()> redessine;         // board, tiles, rack ruler and solution frame
    std::function<void()> partieModifiee;    // the game is marked changed
    zozodurad::fenetres_tableau::TableauElectronique* tableau = nullptr;
};

class TOpt : public QDialog {
    Q_OBJECT

public:
    TOpt(parametres::ParametresPartie& parametres, zozodurad::options::SessionEnvironnement& session,
         ServicesEnvironnement services, QWidget* parent = nullptr);

    void BFermeClick();

    QCheckBox *CBGras, *CBProl, *CBAcc, *CBLXD4, *CBTirAuto, *CBValeur, *Box3D;
    QRadioButton *RB0, *RB1, *RB2, *RBBois, *RBPlastique;
    QPushButton* BFerme;

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void AppliqueEnvironnement();
    void FormClose();
    parametres::ParametresPartie& parametres_;
    zozodurad::options::SessionEnvironnement& session_;
    ServicesEnvironnement services_;
    bool ferme_ = false;
};

// The menu command "Environnement".
void MEnvironItemClick(QWidget* parent, parametres::ParametresPartie& parametres,
                       zozodurad::options::SessionEnvironnement& session, ServicesEnvironnement services);
