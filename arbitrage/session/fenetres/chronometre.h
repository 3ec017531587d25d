#pragma once
// The chronometer of the arbitration program: a tool window beside the main window, its
// pop-up menu and its bells.
#include <QTimer>
#include <QWidget>

#include "arbitrage/session/chrono.h"
#include "arbitrage/session/fenetres/noms_session.h"

class QAction;
class QCloseEvent;
class QEvent;
class QLabel;
class QPushButton;

namespace zozodurad::fenetres {

class VueArbitre;

class TKrono : public QWidget {
public:
    explicit TKrono(VueArbitre& arbitre);
    Chronometre chrono;
    void TChronoTimer();
    void BMarcheClick();
    void BPauseClick();
    void BFermeClick();
    void AfficheChrono();
    void BasculeChrono();
    QTimer& Minuterie() { return minuterie_; }
    QLabel* textKrono;
    QPushButton *bMarche, *bPause, *bFerme;
    QAction *mActive, *mSilence, *mRebours, *mIncrement;
    // Stopped, its count at 0, without a sound.
    void Arrete();
    // Placed by the main window's layout at its saved frame; a place the arbiter gives it is
    // kept as its own (the main window keeps it with GardePlace).
    void Place(const QRect& cadre);
    void Place(const QPoint& p);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    // After a click on its buttons the main window takes the keys back, also when a window
    // manager activates this window after the click (until it has left it again).
    void RendLeFocus();
    void RendLeClavier();
    // A choice of the pop-up menu kept in the parameter record.
    void ChoixMenu();
    VueArbitre& arbitre_;
    QTimer minuterie_;
    bool rendreClavier_ = false;  // an activation after a click gives the keys back
};

}  // namespace zozodurad::fenetres
