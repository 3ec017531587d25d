/*
 * Reads the monitors and the X11 connection afresh from the application at each call, so an index
 * from EcranDe matches GeometriesEcrans only while the monitors stay the same.
 */
#include "plateforme/qt/ecrans.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace plateforme::qt {

std::vector<QRect> GeometriesEcrans() {
    std::vector<QRect> r;
    for (const QScreen* e : QGuiApplication::screens()) r.push_back(e->geometry());
    return r;
}

int EcranDe(const QWidget* fenetre) {
    if (fenetre == nullptr) return 0;
    const QPoint centre = fenetre->frameGeometry().center();
    const auto ecrans = QGuiApplication::screens();
    for (int i = 0; i < ecrans.size(); ++i)
        if (ecrans[i]->geometry().contains(centre)) return i;
    // Reached when the centre lies on no monitor, as for a window dragged mostly past an edge: the
    // screen Qt gives the window then decides.
    if (const QScreen* e = fenetre->screen()) {
        const int i = int(ecrans.indexOf(const_cast<QScreen*>(e)));
        if (i >= 0) return i;
    }
    return 0;
}

xcb_connection_t* ConnexionX11() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace plateforme::qt
