#pragma once
// The controls the arbiter's secondary windows make alike: named buttons, labels and lists, their
// sky-blue background, and the tiles spelling a word in the splash and the about box.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class QPainter;

namespace zozodurad::fenetres::controles {

inline constexpr const char* kBleuCiel = "#A6CAF0";

// A button named `nom` that shows a hand over it and is never the dialog's default.
QPushButton* Bouton(QWidget* parent, const char* nom, const char* texte);
QLabel* Label(QWidget* parent, const char* nom, const char* texte);
QListWidget* Liste(QWidget* parent, const char* nom);

// Tiles spelling a word, for the pictures of the splash and the about box.
void DessineTuilesMot(QPainter& p, const char* mot, qreal x, qreal y, qreal cote, qreal pas, int police);

}  // namespace zozodurad::fenetres::controles
