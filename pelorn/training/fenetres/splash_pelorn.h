#pragma once
// The trainer's splash: "Pelorn / Chargement en cours..." in white on green, shown while the main
// window is built. Its picture is drawn at the session's first start and kept (see
// plateforme/qt/image_gardee.h): the next starts show the kept picture, which spares the style
// sheet and the font engine of its text before the main window's.
#include <string>

class QImage;
class QWidget;

namespace pelorn::fenetres {

// The name of the splash's kept picture.
inline constexpr const char* kImageSplash = "pelorn-splash";

// The splash window, not shown yet (object name "Splash", 390 x 387, frameless, above the others),
// given the fingerprint of the text drawing (EmpreinteRenduTexte) under which its picture is kept.
QWidget* CreeSplash(const std::string& empreinte);

// The kept picture a splash made by CreeSplash shows whole; null for one drawn at this start.
QImage ImageDuSplash(const QWidget* splash);

}  // namespace pelorn::fenetres
