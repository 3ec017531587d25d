#include "plateforme/qt/demarrage.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#include <QThread>

#include <cstring>
#include <string>
#include <system_error>

namespace plateforme::qt {

namespace {

// Opens every module of Qt's picture-format folder. Qt opens them again by the same paths: the
// dynamic loader then only counts one more user.
void ChargeModulesImages(std::vector<void*>& modules) {
#ifdef KB_DOSSIER_MODULES_IMAGES
    const std::string dossier = KB_DOSSIER_MODULES_IMAGES;
    DIR* d = ::opendir(dossier.c_str());
    if (d == nullptr) return;
    while (const dirent* e = ::readdir(d)) {
        const size_t n = std::strlen(e->d_name);
        if (n < 4 || std::strcmp(e->d_name + n - 3, ".so") != 0) continue;
        if (void* m = ::dlopen((dossier + "/" + e->d_name).c_str(), RTLD_LAZY | RTLD_LOCAL)) modules.push_back(m);
    }
    ::closedir(d);
#else
    (void)modules;
#endif
}

}  // namespace

// FcInit reads the configuration once per process: two callers at once each build one, the first
// finished is kept and the other freed (fontconfig is thread-safe since 2.10). Qt's font database
// calls it again on its first font and gets the one already read.
PreparationDemarrage::PreparationDemarrage(ModulesImages images) {
    // Qt takes the first thread that asks for its own record as the program's main thread: this
    // one asks before the session bus's thread does.
    QThread::currentThread();
    try {
        bus_ = std::thread([] { QDBusConnection::sessionBus(); });
        fil_ = std::thread([this, images] {
            FcInit();
            if (images == ModulesImages::Charges) ChargeModulesImages(modules_);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first text and the first picture do the work, as without this object.
    }
}

PreparationDemarrage::~PreparationDemarrage() {
    if (fil_.joinable()) fil_.join();
    if (bus_.joinable()) bus_.join();
    // Qt holds its own handles on the modules it uses: closing ours unloads only those it never used.
    for (void* m : modules_) ::dlclose(m);
}

}  // namespace plateforme::qt
