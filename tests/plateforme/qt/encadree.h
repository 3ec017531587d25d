#pragma once
// Whether the window manager has framed a native window, for the tests on a real display: the
// platform's own test (plateforme/qt/places.h).
#include "plateforme/qt/places.h"

namespace essais_qt {

using plateforme::qt::Encadree;

}  // namespace essais_qt
