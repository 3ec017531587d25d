#include "plateforme/qt/ecran_demarrage.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "plateforme/qt/ecrans.h"
#include "plateforme/qt/memoire_fenetre.h"

namespace plateforme::qt {

namespace {

constexpr int kAttenteMaxMs = 2000;

// Sends the drawing requests still held by the connection to the display, without waiting for the
// display to carry them out: it does so in their order, before anything asked later. Off X11, the
// requests leave and are waited for.
void EnvoieALAffichage() {
    if (xcb_connection_t* c = ConnexionX11()) {
        xcb_flush(c);
        return;
    }
    QGuiApplication::sync();
}

}  // namespace

bool EcranDemarrageExpose(const QWidget* ecran) {
    const QWindow* w = ecran->windowHandle();
    return w != nullptr && w->isExposed();
}

void AfficheEcranDemarrage(QWidget* ecran) {
    // A splash that stays above the other windows needs nothing from the window manager: left out
    // of its care, it is mapped at once, with no frame made and put around it, exposed one
    // exchange with the display later, and the window manager neither gives it the keyboard focus
    // nor has anything to undo when it goes. It stays above every window managed meanwhile.
    if (ecran->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !ecran->testAttribute(Qt::WA_WState_Created))
        ecran->setWindowFlag(Qt::BypassWindowManagerHint);
    // A splash not placed by its program is centred on the free area of its screen: nothing else
    // places a window that the window manager leaves alone.
    if (!ecran->testAttribute(Qt::WA_Moved))
        if (const QScreen* e = ecran->screen()) ecran->move(e->availableGeometry().center() - ecran->rect().center());
    ecran->show();
    ecran->raise();
    PrepareMemoireFenetre(ecran);
}

void MontreEcranDemarrage(QWidget* ecran) {
    // A splash shown earlier keeps its place: the windows shown since then stay above it.
    if (!ecran->isVisible()) AfficheEcranDemarrage(ecran);
    // A beat wakes the wait when the display sends nothing.
    QTimer battement;
    battement.start(20);
    QElapsedTimer attente;
    attente.start();
    while (!EcranDemarrageExpose(ecran) && attente.elapsed() < kAttenteMaxMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    // The first paint that the exposure asked for.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Exposed, the splash has handed its picture to the display: painting it again would only
    // redo it. Not exposed (no display, or one too slow), it is painted for when it comes.
    if (EcranDemarrageExpose(ecran)) EnvoieALAffichage();
    else RepeintEcranDemarrage(ecran);
}

void RepeintEcranDemarrage(QWidget* ecran) {
    ecran->repaint();
    // The drawing requests leave for the display now, not at the next turn of the event loop.
    QGuiApplication::sync();
}

}  // namespace plateforme::qt
