#pragma once
// The playable benjamins and extensions of the chosen move.
#include <QDialog>

#include "arbitrage/modele/listes_sortie.h"
#include "arbitrage/modele/prolongements.h"
#include "arbitrage/session/fenetres/noms_session.h"

class QEvent;
class QLabel;
class QListWidget;
class QObject;
class QPushButton;

namespace zozodurad::fenetres {

class VueArbitre;

class TProl : public QDialog {
public:
    explicit TProl(VueArbitre& arbitre);
    void Montre(const ListeJouables& l);
    // Frames the selected line's placement; false (nothing framed) when no entry matches.
    bool EncadreProlongement();
    // A right click: the definitions of the line's word.
    void DefinitionsDeLaLigne(int ligne);
    bool eventFilter(QObject* o, QEvent* e) override;
    ResultatsProlongement resultats;
    QLabel *titre, *compte;
    QListWidget* listBenjaminTop;
    QPushButton *bFermer, *bAutre;

private:
    VueArbitre& arbitre_;
};

}  // namespace zozodurad::fenetres
