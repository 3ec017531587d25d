#pragma once
// The about box and the splash window of the word search.
#include <QDialog>
#include <QWidget>

#include <string>

#include "plateforme/qt/lien.h"

class QLabel;

class TAProposOrmaquine : public QDialog {
    Q_OBJECT
public:
    // `adresseSite`: the publisher's page of the configured server (vesperon::AdresseSite).
    TAProposOrmaquine(QWidget* parent, const std::string& adresseSite);
    plateforme::qt::LienWeb* LienVrel;
};

// Borderless, centred, 390 x 387, a picture drawn at run time and the label LabSplash below.
class TFenetreSplash : public QWidget {
    Q_OBJECT
public:
    TFenetreSplash();
    QLabel* LabSplash;
    // The face of the splash's texts: Arial, or the face that stands for it, named as the main
    // window names it, so that the splash asks the font system for nothing more.
    void FixeFamille(const QString& famille);

protected:
    void paintEvent(QPaintEvent* e) override;
};
