#include "plateforme/qt/demarrage.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace plateforme::qt {

// FcInit reads the configuration once per process: two callers at once each build one, the first
// finished is kept and the other freed (fontconfig is thread-safe since 2.10). Qt's font database
// calls it again on its first font and gets the one already read.
PreparationDemarrage::PreparationDemarrage() {
    try {
        fil_ = std::thread([] {
            FcInit();
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first text reads the configuration, as without this object.
    }
}

PreparationDemarrage::~PreparationDemarrage() {
    if (fil_.joinable()) fil_.join();
}

}  // namespace plateforme::qt
