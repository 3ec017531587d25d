#pragma once
// The about box and the splash window of the word search.
#include <QDialog>
#include <QImage>
#include <QWidget>

#include <string>
#include <thread>

#include "plateforme/qt/lien.h"

class QLabel;

class TVAPropos : public QDialog {
    Q_OBJECT
public:
    // `adresseSite`: the publisher's page of the configured server (vesperon::AdresseSite).
    TVAPropos(QWidget* parent, const std::string& adresseSite);
    plateforme::qt::LienWeb* LienVrel;
};

// Borderless, centred, 390 x 387, a picture drawn at run time and the label LabSplash below.
//
// The picture is drawn on a thread of its own as soon as the window is made: the program shows
// the splash, then waits for the display and builds its main window, and the splash's first paint
// only copies the picture. Reading the system's fonts for the picture's texts also leaves Qt's
// list of faces, and the face that stands for Arial, ready for the main window.
class TFenetreSplash : public QWidget {
    Q_OBJECT
public:
    TFenetreSplash();
    ~TFenetreSplash() override;
    TFenetreSplash(const TFenetreSplash&) = delete;
    TFenetreSplash& operator=(const TFenetreSplash&) = delete;
    QLabel* LabSplash;
    // The face of the splash's texts: Arial, or the face that stands for it, named as the main
    // window names it, so that the splash asks the font system for nothing more.
    void FixeFamille(const QString& famille);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::thread fil_;  // draws image_; joined before image_ is read
    QImage image_;     // null when the thread could not draw it
};
