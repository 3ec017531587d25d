#pragma once
// The trainer's splash: "Pelorn / Chargement en cours..." in white on green, shown while the main
// window is built. Its picture is drawn at the session's first start and kept (see
// plateforme/qt/image_gardee.h): the next starts show the kept picture, which spares the style
// sheet and the font engine of its text before the main window's.
#include <QImage>

#include <string>

class QWidget;

namespace pelorn::fenetres {

// The name of the splash's kept picture.
inline constexpr const char* kImageSplash = "pelorn-splash";

// The splash's picture kept by an earlier start under the fingerprint of the text drawing
// (EmpreinteRenduTexte), when it suits this screen (the splash's size, drawn at scale 1); null
// otherwise. The program shows it as it is (plateforme::qt::EcranDemarrageImage) where the
// display takes it.
QImage ImageSplashGardee(const std::string& empreinte);

// The splash window, not shown yet (object name "Splash", 390 x 387, frameless, above the others):
// it shows `gardee` when that is not null, else it is drawn now and its picture kept under the
// fingerprint for the next starts.
QWidget* CreeSplash(const std::string& empreinte, QImage gardee = {});

}  // namespace pelorn::fenetres
