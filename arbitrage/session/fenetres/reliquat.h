#pragma once
// The remainder beside the move choice (borderless, takes no input).
#include <QWidget>

class QLabel;

namespace zozodurad::fenetres {

class TReliqA : public QWidget {
public:
    explicit TReliqA(QWidget* parent);
    QLabel* textReliq;
};

}  // namespace zozodurad::fenetres
