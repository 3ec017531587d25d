#pragma once
// Keys typed before a window showed never reach it. A box that comes up while the person is still
// typing for something else (a dialog opened by a clock that ran out) takes only the keys typed
// once it is on screen: the letters and the Enter meant for the draw do not fill it nor close it.
//
// On X11 the window marks its show, once its first frame is painted and sent to the display, in
// the display server's stream of events (a property changed on it, whose notice carries the
// server's time): every key the server sent before that mark is dropped, and so is any key event
// older than it, typed while the window was on its way to the screen (mapped and given the keys
// by the window manager, not painted yet); the repeats of a key held down since before are
// dropped until it is pressed again. Without an X server (the offscreen platform) nothing is
// dropped.
class QWidget;

namespace plateforme::qt {

// The rule for `fenetre` (a top-level window) for as long as it lives, marked at each show.
void IgnoreTouchesAnterieures(QWidget* fenetre);

}  // namespace plateforme::qt
