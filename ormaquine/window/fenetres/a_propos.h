#pragma once
// The about box and the splash window of the word search.
#include <QDialog>
#include <QWidget>

class QLabel;

class TVAPropos : public QDialog {
    Q_OBJECT
public:
    explicit TVAPropos(QWidget* parent = nullptr);
};

// Borderless, centred, 390 x 387, a picture drawn at run time and the label LabSplash below.
class TFenetreSplash : public QWidget {
    Q_OBJECT
public:
    TFenetreSplash();
    QLabel* LabSplash;

protected:
    void paintEvent(QPaintEvent* e) override;
};
