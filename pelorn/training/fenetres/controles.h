#pragma once
// Small helpers shared by the trainer's tabs.
#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace pelorn::fenetres {

// A pale ground keeps captions readable over the tiled pictures.
inline void FondClair(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette clair = w->palette();
    clair.setColor(QPalette::Window, QColor(248, 250, 252, 225));
    w->setPalette(clair);
}

// A push button named as the form names it.
inline QPushButton* Bouton(const char* nom, const char* texte) {
    auto* b = new QPushButton(QString::fromUtf8(texte));
    b->setObjectName(QString::fromUtf8(nom));
    return b;
}

}  // namespace pelorn::fenetres
