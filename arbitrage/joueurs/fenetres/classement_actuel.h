#pragma once
// The current-ranking window: one line per ranked table, the «OPEN» toggle and, for an
// interclubs match, the rankings of the two teams.
#include <QDialog>

#include "arbitrage/joueurs/fenetres/fenetres_resultats.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class TClassemt : public QDialog {
    Q_OBJECT

public:
    TClassemt(const zozodurad::Partie& partie, const zozodurad::fenetres::ContexteResultats& c,
              zozodurad::VueClassement vue, QWidget* parent = nullptr);

    // Fills the list and the heading (and the team rankings of an interclubs match).
    void Remplit();
    void RetirOpenClick();
    void BBFermeClick() { close(); }
    void BBImprimeClick();
    zozodurad::VueClassement Vue() const { return vue_; }

private:
    void AfficheClassement(bool sansOpen);
    void ClasseInterclubs();

    const zozodurad::Partie& partie_;
    const zozodurad::fenetres::ContexteResultats& contexte_;
    zozodurad::VueClassement vue_;
    QLabel* LabelClass;
    QListWidget* ListBox;
    QPushButton* RetirOpen;
    QPushButton* BBImprime;
    QPushButton* BBFerme;
    QGroupBox* GroupInterclubs;
    QLabel* equipes_[2][2][3];  // [points, places][line][name, total, gap]
};
