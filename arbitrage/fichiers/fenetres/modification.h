#pragma once
// "Modification d'un coup précédent": the played moves with their racks and chosen solutions;
// the arbiter picks the move to draw again (rack mode) or to choose again (word mode). The
// close box cancels like "Ferme".
#include <QDialog>

#include <functional>
#include <string>

#include "arbitrage/fichiers/modification.h"

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace zozodurad::fichiers {
class FichiersPartie;
}

class TModif : public QDialog {
    Q_OBJECT

public:
    TModif(const zozodurad::Partie& partie, zozodurad::fichiers::ModeModif mode, bool etoile,
           const std::function<std::string(const zozodurad::Solution&)>& forme = {}, QWidget* parent = nullptr);

    void ListBoxTirageClick();
    void ListBoxSoluceClick();
    void BValideClick();
    void BFermeClick();

    // The chosen move (1-based), -1 when cancelled.
    int K() const { return k_; }
    zozodurad::fichiers::ModeModif Mode() const { return mode_; }

protected:
    void reject() override;

private:
    void Selectionne(int ligne);

    zozodurad::fichiers::ModeModif mode_;
    int m_ = 0;
    int k_ = -1;
    QLabel* Text1;
    QLabel* Text2;
    QWidget* PanFaitGaffe;
    QLabel* TextTirage;
    QLabel* TextSoluce;
    QListWidget* ListBoxTirage;
    QListWidget* ListBoxSoluce;
    QPushButton* BValide;
    QPushButton* BFerme;
};

// The window alone: the move chosen (1-based), -1 when cancelled.
int ChoisitCoupPrecedent(QWidget* parent, zozodurad::fichiers::ModeModif mode, const zozodurad::Partie& partie,
                         bool etoile, const std::function<std::string(const zozodurad::Solution&)>& forme = {});

// "Modifier le TIRAGE d'un coup précédent" (rack mode) and "Modifier le choix du MOT d'un coup
// précédent" (word mode): the window, then the modification itself.
void ModifieCoupPrecedent(QWidget* parent, zozodurad::fichiers::ModeModif mode, zozodurad::Partie& partie,
                          zozodurad::ResultatsParCoup& resultats, zozodurad::fichiers::FichiersPartie& fichiers,
                          zozodurad::ServicesDialogue& dialogue, zozodurad::fichiers::ServicesModif& services, bool etoile,
                          const std::function<std::string(const zozodurad::Solution&)>& forme = {});
