#pragma once
// A one-line label whose text comes from the player or the data (a query's title, a typed word):
// the window's layout never makes room for it. It takes the width the layout gives it, its text
// drawn cut with "..." where it is longer, and its whole text shown in its hint then.
#include <QLabel>

class LibelleLigne : public QLabel {
public:
    explicit LibelleLigne(const QString& texte, QWidget* parent = nullptr);
    // The text does not fit in the label's width.
    bool Coupe() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
};
