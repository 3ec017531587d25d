#pragma once
// The splash shown while the arbitration program starts, and its kept pictures.
#include <QString>
#include <QWidget>

#include <string>

class QLabel;

namespace zozodurad::fenetres {

// The name of the splash's kept picture (see plateforme/qt/image_gardee.h).
inline constexpr const char* kImageSplash = "zozodurad-splash";

// The kept picture of a caption's strip (the splash's picture under the caption's text).
std::string CheminLegendeSplash(const QString& texte);

class TSplash : public QWidget {
public:
    TSplash();
    void Ecrit(const QString& texte);
    QLabel* labSplash;

private:
    std::string empreinte_;  // of this process's text drawing, for the kept pictures
};

}  // namespace zozodurad::fenetres
