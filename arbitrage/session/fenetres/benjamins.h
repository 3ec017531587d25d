/*
 * Declares a dialog whose two search buttons share one private routine, the flag telling benjamins
 * from extensions, and whose result list drives a definition list; it keeps a reference to the
 * main view, which must outlive it.
 */
#pragma once
// The benjamins and extensions of any word.
#include <QDialog>

#include "arbitrage/session/fenetres/noms_session.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zozodurad::fenetres {

class VueArbitre;

class TBenj : public QDialog {
public:
    explicit TBenj(VueArbitre& arbitre);
    void BChercheBClick();
    void BChercheBPClick();
    void ListBenjClick();
    QComboBox* editMot;
    QLineEdit* editLongB;
    QPushButton *bChercheB, *bChercheP, *bFermer;
    QLabel* titre;
    QListWidget *listBenj, *listDef;

private:
    void Cherche(bool benjamins);
    VueArbitre& arbitre_;
};

}  // namespace zozodurad::fenetres
