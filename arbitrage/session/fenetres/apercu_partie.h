#pragma once
// The game overview: every move of the game, printed, saved as text, or framed on the board.
#include <QDialog>

#include "arbitrage/session/fenetres/noms_session.h"

class QEvent;
class QLabel;
class QListWidget;
class QObject;
class QPushButton;

namespace zozodurad::fenetres {

class VueArbitre;

class TParty : public QDialog {
public:
    explicit TParty(VueArbitre& arbitre);
    void OuvrePartie();
    void ListPartieClick();
    // A right click: the definitions of the word played at that line's move.
    void DefinitionsDuCoup(int ligne);
    bool eventFilter(QObject* o, QEvent* e) override;
    QLabel *titrePartie, *legendePartie;
    QListWidget* listPartie;
    QPushButton *bImprimer, *bEnregistrer, *bFermer;

private:
    VueArbitre& arbitre_;
};

}  // namespace zozodurad::fenetres
