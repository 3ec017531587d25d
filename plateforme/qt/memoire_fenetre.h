#pragma once
// The picture of a big window (a maximised main window: 8 MB on a 1920x1080 screen) is new memory,
// and its first paint touches it page by page, each page a separate fault for the kernel. Asked
// for at the window's first exposure, just before that paint, the kernel backs the whole picture
// in one request instead, at a fraction of the cost. What is drawn does not change.
class QWidget;

namespace plateforme::qt {

// For a top-level window already shown (it has its native window): at its first exposure, its
// picture is sized to the window and backed by memory at once. Nothing else is done; a window
// that is never exposed keeps nothing of it.
void PrepareMemoireFenetre(QWidget* fenetre);

}  // namespace plateforme::qt
