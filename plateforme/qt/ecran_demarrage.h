#pragma once
// The splash windows of the programs. A program shows its splash, then loads its lists and builds
// its windows without turning its event loop. On a real display a window shown is not on screen
// yet: the display (through the window manager, for a window it manages) maps it later, and
// whatever was painted before the display exposed it is lost, so the splash stayed an empty
// rectangle. These functions wait for the display and paint at once.
class QImage;
class QWidget;

namespace plateforme::qt {

// Shows the splash in front now, without waiting: it is mapped while the program goes on working.
// A splash that stays above the other windows (Qt::WindowStaysOnTopHint) is left out of the
// window manager's care: no frame, no trip through the window manager before it is on screen,
// never the keyboard focus, and it stays above the windows shown after it until it goes. One
// that does not stay above is mapped by the window manager, and the windows shown later cover
// it. A splash not moved by its program is centred on its screen's free area. Its picture is new
// memory for its first paint: backed in one request at its first exposure.
void AfficheEcranDemarrage(QWidget* ecran);

// Shows the splash (in front, as AfficheEcranDemarrage does, unless it was shown already), turns
// the event loop (user input left aside) until the display exposes it, at most about two seconds,
// then paints it and hands the picture to the display.
void MontreEcranDemarrage(QWidget* ecran);

// The same for a splash whose whole look is one picture of its size (opaque): on an X11 display
// that takes it, the picture becomes the background of the splash's window, which the display
// server then draws by itself at the map and whenever the window is uncovered, and the program
// goes on at once, with nothing to wait for or paint. Elsewhere, or once the splash is shown, as
// MontreEcranDemarrage(ecran). The splash's own paint must draw that picture.
void MontreEcranDemarrage(QWidget* ecran, const QImage& image);

// Whether the display has put the splash on screen: before that, a caption changed needs no paint
// of its own, the first paint shows it.
bool EcranDemarrageExpose(const QWidget* ecran);

// Paints the splash, or only its part that changed (a caption), again at once and hands the
// picture to the display.
void RepeintEcranDemarrage(QWidget* ecran);

}  // namespace plateforme::qt
