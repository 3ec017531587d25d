#pragma once
// "Impression de la partie et/ou de la grille": the game printout's options and its print.
#include <QDialog>

#include <map>

#include "arbitrage/impression/fenetres/lancement.h"

class QCheckBox;
class QRadioButton;

namespace impression {

class TImprP : public QDialog {
    Q_OBJECT
public:
    TImprP(QWidget* parent, ContexteImpression& ctx);
    static TImprP* Courant();
    void Affiche();  // the boxes and buttons from the settings, with the enabling rules
    void BImprimePClick();

private:
    ContexteImpression& ctx_;
    bool remplissage_ = false;
    std::map<size_t, QCheckBox*> cases_;
    std::map<int, QRadioButton*> places_;
};

}  // namespace impression
