#pragma once
// Small helpers shared by the trainer's tabs.
#include <QColor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QTabBar>
#include <QWidget>

#include <functional>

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

// Runs `avant` (with the index of the tab about to be left) before a click or a key changes the
// current tab of `barre`, while the tab left still shows: Qt only tells once the change is made.
class AvantChangementOnglet : public QObject {
public:
    AvantChangementOnglet(QTabBar* barre, std::function<void(int)> avant)
        : QObject(barre), barre_(barre), avant_(std::move(avant)) {
        barre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (objet != barre_) return false;
        bool change = false;
        if (e->type() == QEvent::MouseButtonPress) {
            const auto* m = static_cast<QMouseEvent*>(e);
            const int cible = barre_->tabAt(m->position().toPoint());
            change = m->button() == Qt::LeftButton && cible >= 0 && cible != barre_->currentIndex() && barre_->isTabEnabled(cible);
        } else if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            change = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Home ||
                     k == Qt::Key_End;
        } else if (e->type() == QEvent::Wheel) {
            change = true;
        }
        if (change) avant_(barre_->currentIndex());
        return false;
    }

private:
    QTabBar* barre_;
    std::function<void(int)> avant_;
};

}  // namespace pelorn::fenetres
