#pragma once
// The direct search on a draw: its words dry, on one and on two letters of the board.
#include <QDialog>

#include <string>

#include "arbitrage/modele/recherche_directe.h"
#include "arbitrage/session/fenetres/sons_modele.h"
#include "arbitrage/session/fenetres/noms_session.h"

class QComboBox;
class QEvent;
class QLabel;
class QListWidget;
class QObject;
class QPushButton;
class QString;
class QWidget;

namespace zozodurad::fenetres {

class VueArbitre;

class TSept : public QDialog {
public:
    TSept(VueArbitre& arbitre);
    void Cherche();
    // The first definition line of a clicked word; the save of the lists as text.
    void DefinitionDe(const QString& ligne);
    bool EnregistreSous(const std::string& chemin);
    QComboBox* septEdit;
    QListWidget *listSec, *listPlus1, *listPlus2, *listPlus, *listDef;
    QLabel *labelSec, *labelPlus1, *labelPlus2, *labelTirage, *staticText1;
    QWidget *panelCourt, *panelRien;
    QPushButton *bSec, *bPlus1, *bPlus2, *bFerme, *bEnreg;

protected:
    // The keys of the draw field (SeptEditKeyPress).
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Affiche();
    VueArbitre& arbitre_;
    SonsModele sons_;
    RechercheDirecte recherche_;
};

}  // namespace zozodurad::fenetres
