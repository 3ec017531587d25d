#include "plateforme/qt/demarrage.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include <dirent.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#include "plateforme/qt/police_suite.h"
#include "plateforme/tas.h"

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

// Maps the pages of every stretch of code loaded from a file (the program and its libraries), from
// the page cache, in requests of a few dozen pages: the mappings' lock is held for short spells
// only, so that the program's own mappings (a module it loads) never wait long.
void PrepareCode() {
#ifdef MADV_POPULATE_READ
    constexpr std::uintptr_t kPas = 256 * 1024;
    for (const ZoneMemoire& z : ZonesMemoire()) {
        if (!z.Executable() || z.nom.empty() || z.nom[0] != '/') continue;
        // An older kernel refuses the request: the code's pages then come with their first run.
        for (std::uintptr_t p = z.debut; p < z.fin; p += kPas)
            if (::madvise(reinterpret_cast<void*>(p), std::min(z.fin - p, kPas), MADV_POPULATE_READ) != 0) break;
    }
#endif
}

// The preparation under way, if any: Qt's calls at the application's making and going find it
// here.
std::mutex gVerrouEnCours;
PreparationDemarrage* gEnCours = nullptr;

}  // namespace

void PreparationDemarrage::ApplicationPrete() {
    const std::lock_guard<std::mutex> garde(gVerrouEnCours);
    if (gEnCours == nullptr) return;
    {
        const std::lock_guard<std::mutex> g(gEnCours->verrou_);
        gEnCours->applicationPrete_ = true;
    }
    gEnCours->signal_.notify_all();
}

void PreparationDemarrage::ApplicationFinit() {
    const std::lock_guard<std::mutex> garde(gVerrouEnCours);
    if (gEnCours == nullptr) return;
    std::unique_lock<std::mutex> g(gEnCours->verrou_);
    gEnCours->arret_ = true;
    gEnCours->signal_.notify_all();
    gEnCours->signal_.wait(g, [] { return !gEnCours->dansQt_; });
}

// FcInit reads the configuration once per process: two callers at once each build one, the first
// finished is kept and the other freed (fontconfig is thread-safe since 2.10). Qt's font database
// calls it again on its first font and gets the one already read.
// Qt's font list is built under Qt's lock of the font database, whichever thread asks first; the
// application object calls ApplicationPrete at its making (once its platform is there: Qt's
// start-up routines come after it) and ApplicationFinit at its going, before its platform goes.
PreparationDemarrage::PreparationDemarrage(ModulesImages images, PagesCode code, std::vector<const char*> familles) {
    {
        const std::lock_guard<std::mutex> garde(gVerrouEnCours);
        gEnCours = this;
    }
    static std::once_flag inscrite;
    std::call_once(inscrite, [] { qAddPostRoutine(&PreparationDemarrage::ApplicationFinit); });
    try {
        fil_ = std::thread([this, images, code, familles = std::move(familles)] {
            if (code == PagesCode::Preparees) PrepareCode();
            FcInit();
            // The program's families on a thread of their own (joined as this one ends), so that
            // this one is free for the application's font as soon as the application object is there.
            std::jthread familiales;
            if (!familles.empty()) {
                try {
                    familiales = std::jthread([&familles] {
                        for (const char* f : familles) FamilleInstallee(QString::fromUtf8(f));
                    });
                } catch (const std::system_error&) {
                    // The program asks for them itself.
                }
            }
            if (images == ModulesImages::Charges) ChargeModulesImages(modules_);
            std::unique_lock<std::mutex> g(verrou_);
            signal_.wait(g, [this] { return applicationPrete_ || arret_; });
            if (arret_) return;
            dansQt_ = true;
            g.unlock();
            // The application's font is the desktop's as yet (its reading is guarded by Qt).
            FamilleInstallee(QGuiApplication::font().family());
            QFontDatabase::families();
            g.lock();
            dansQt_ = false;
            signal_.notify_all();
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first text and the first picture do the work, as without this object.
    }
    // Called at once when the application object is there already; a routine added again is
    // called again, and finds the preparation under way, or none.
    qAddPreRoutine(&PreparationDemarrage::ApplicationPrete);
}

PreparationDemarrage::~PreparationDemarrage() {
    {
        const std::lock_guard<std::mutex> garde(gVerrouEnCours);
        if (gEnCours == this) gEnCours = nullptr;
        const std::lock_guard<std::mutex> g(verrou_);
        arret_ = true;
    }
    signal_.notify_all();
    if (fil_.joinable()) fil_.join();
    // Qt holds its own handles on the modules it uses: closing ours unloads only those it never used.
    for (void* m : modules_) ::dlclose(m);
}

}  // namespace plateforme::qt
