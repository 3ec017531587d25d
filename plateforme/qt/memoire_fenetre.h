#pragma once
// The picture of a big window (a maximised main window: 8 MB on a 1920x1080 screen) is new memory,
// and its first paint touches it page by page, each page a separate fault for the kernel. Asked
// for at the window's first exposure, just before that paint, the kernel backs the whole picture
// in one request instead, at a fraction of the cost. What is drawn does not change.
class QSize;
class QWidget;

namespace plateforme::qt {

// For a top-level window already shown (it has its native window): at its first exposure, its
// picture is sized to the window and backed by memory at once. Nothing else is done; a window
// that is never exposed keeps nothing of it.
void PrepareMemoireFenetre(QWidget* fenetre);

// On some machines (paravirtualised ones) a page backed by the kernel still costs its first
// write from the program, several times the cost of filling it: a maximised window's first paint
// spends most of its time there. For a top-level window not exposed yet (its native window is
// made if it is not), whose picture will be at most `taille` (a maximised window: its screen's free
// area), the picture is made at that size now and a thread backs it and writes once into each of
// its pages while the program goes on (builds the window's controls, waits for the window
// manager). At the window's first exposure, which waits for the thread, the picture shrinks in
// place to the window's size and the paint writes into memory in use. Hiding the window, or
// AttendMemoireFenetre, waits for the thread too. Replaces PrepareMemoireFenetre; nothing drawn
// changes.
void PrechauffeMemoireFenetre(QWidget* fenetre, const QSize& taille);

// Waits for the thread of PrechauffeMemoireFenetre, if any: before a window never shown is
// destroyed.
void AttendMemoireFenetre(QWidget* fenetre);

}  // namespace plateforme::qt
