#include "plateforme/qt/ecran_demarrage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace plateforme::qt {

namespace {

constexpr int kAttenteMaxMs = 2000;

bool Expose(const QWidget* ecran) {
    const QWindow* w = ecran->windowHandle();
    return w != nullptr && w->isExposed();
}

}  // namespace

void MontreEcranDemarrage(QWidget* ecran) {
    ecran->show();
    ecran->raise();
    // A beat wakes the wait when the display sends nothing.
    QTimer battement;
    battement.start(20);
    QElapsedTimer attente;
    attente.start();
    while (!Expose(ecran) && attente.elapsed() < kAttenteMaxMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    // The exposure painted the splash and handed it to the display (painting it again would
    // cost as much once more); one never exposed is painted anyway, for a display that maps it late.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (Expose(ecran))
        QGuiApplication::sync();
    else
        RepeintEcranDemarrage(ecran);
}

void RepeintEcranDemarrage(QWidget* ecran) {
    ecran->repaint();
    // The drawing requests leave for the display now, not at the next turn of the event loop.
    QGuiApplication::sync();
}

}  // namespace plateforme::qt
