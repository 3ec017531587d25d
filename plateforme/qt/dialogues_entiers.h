#pragma once
// Dialogs stay whole on the screen of the window that opened them: a dialog that shows, and a
// dialog that grows (a panel opened, a field ticked), is brought back inside the free area of its
// parent's screen (its own screen without a parent), moved, and made smaller when it is larger
// than that area. A dialog that can grow is first made wide enough for its whole title in the
// window manager's title bar. Each program calls GardeDialoguesEntiers right after its application object;
// the user can still move a dialog elsewhere afterwards.
#include <QMargins>
#include <QRect>

class QWidget;

namespace plateforme::qt {

void GardeDialoguesEntiers();

// A top-level window that is no dialog (a tool window such as a chronometer) kept whole on its
// parent's screen the same way, at each show and each time it grows.
void GardeFenetreEntiere(QWidget* fenetre);

// The frame (window with its title bar and edges) brought inside the area: moved by the least,
// its size cut to the area's first. The top-left corner stays visible when nothing else can.
QRect CadreDansZone(const QRect& cadre, const QRect& zone);

}  // namespace plateforme::qt
