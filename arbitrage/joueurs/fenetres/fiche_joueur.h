#pragma once
// The player follow-up sheet of a multi-game tournament: table by table, each game's top,
// points, gap to the top, average and rank, and the whole tournament's.
#include <QDialog>

#include "arbitrage/joueurs/fenetres/fenetres_resultats.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TFicheJoueur : public QDialog {
    Q_OBJECT

public:
    TFicheJoueur(const zozodurad::Partie& partie, const std::string& identifiant, QWidget* parent = nullptr);

    void PrepareFiche();
    void AfficheJoueur();
    void GriseResultats(bool gris);
    void ListNomChange(int index);
    void SBPremClick();
    void SBPrecClick();
    void SBSuivClick();
    void SBDerClick();
    int JoueurSuivi() const { return joueurSuivi_; }

private:
    void Montre(int table);

    const zozodurad::Partie& partie_;
    int nombreParties_ = 1;
    int joueurSuivi_ = 0;
    QGroupBox* BoxTrap;
    QGroupBox* BoxResultat;
    QLabel* TextTable;
    QComboBox* ListNom;
    QLabel* TextNbTot;
    QLabel* TextNbArb;
    QLabel* TextNavig;
    QLabel* entetes_[6];
    QLabel* champs_[6][5];  // [game 1..5, cumul][top, points, negatives, average, rank]
    QPushButton* SBPrem;
    QPushButton* SBPrec;
    QPushButton* SBSuiv;
    QPushButton* SBDer;
    QPushButton* BitBtn1;
};
