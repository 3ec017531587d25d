#pragma once
// The results export window: the game, its number of tables, its first table and the proposed
// file name; "&Enregistrer le fichier" writes the export.
#include <QDialog>

#include "arbitrage/joueurs/fenetres/fenetres_resultats.h"

class QLabel;
class QPushButton;

class TExporte : public QDialog {
    Q_OBJECT

public:
    TExporte(const zozodurad::Partie& partie, const zozodurad::fenetres::ContexteResultats& c, QWidget* parent = nullptr);

    void NommeExport();
    // Writes the export where the arbiter chooses, then closes; a file that could not be written
    // is told, and the window stays (or, not shown yet, shows) for another place.
    void BEnregClick();
    bool EchecEcriture() const { return echec_; }
    void BFermerClick() { close(); }

private:
    const zozodurad::Partie& partie_;
    const zozodurad::fenetres::ContexteResultats& contexte_;
    QLabel* TextNomPartie;
    QLabel* TextNbJoueurs;
    QLabel* TextPrTable;
    QLabel* TextNom;
    QPushButton* BEnreg;
    QPushButton* BFermer;
    QString nomPropose_;
    bool echec_ = false;  // the last write failed
};
