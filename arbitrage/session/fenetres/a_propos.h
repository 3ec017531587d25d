#pragma once
// The about box.
#include <QDialog>

#include <string>

#include "plateforme/qt/lien.h"

class QLabel;

namespace zozodurad::fenetres {

class TVAPropos : public QDialog {
public:
    // `adresseSite`: the publisher's page of the configured server (vesperon::AdresseSite).
    TVAPropos(QWidget* parent, const std::string& version, const std::string& adresseSite);
    QLabel* labVersion;
    plateforme::qt::LienWeb* lienVrel;
};

}  // namespace zozodurad::fenetres
