#pragma once
// The monitors of the desktop, in the system's order, and the monitor of a window: what the
// display board needs to open on a monitor of its own and to keep the other windows off it. Also
// the connection to an X11 display, for the few requests Qt does not make itself.
#include <QRect>
#include <vector>

class QWidget;
struct xcb_connection_t;

namespace plateforme::qt {

// The bounds of every monitor on the desktop, in the system's order.
std::vector<QRect> GeometriesEcrans();
// The index of the monitor that holds the window (its centre), 0 when it lies on none.
int EcranDe(const QWidget* fenetre);
// The application's connection to its X11 display; null on another platform or before the
// application exists.
xcb_connection_t* ConnexionX11();

}  // namespace plateforme::qt
