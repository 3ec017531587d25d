#pragma once
// What every program does first in main(), before its application object: start the system's
// slow set-ups that the first screen needs and that do not depend on the program, so that they run
// while the program loads its libraries, connects to the display and builds its windows.
//
// - The font configuration (the system's font files and rules, parsed once per process), which
//   the first text laid out needs and which takes about a third of an empty window's start.
// - Qt's picture-format modules (GIF, JPEG, SVG…): the style's own pictures (a group box's frame,
//   a bar's extension arrow once shown) are read with format detection, which loads every one of
//   them before the first frame. Loaded here first, Qt finds them in memory.
// - On request, the pages of the code already loaded (the program's and its libraries'), mapped in
//   a few requests: run for the first time, each stretch of code would otherwise cost the program
//   a fault of the kernel, dear on a virtual machine. This comes first, while the program builds
//   its application object.
//
// - Qt's list of the system's fonts (every face the configuration names, with its styles), which
//   Qt builds at the first text laid out, once per process: built as soon as the application
//   object exists, while the program reads its settings and builds its windows.
//
// - The installed families of the fonts the first screen asks for by a name that is not installed
//   (plateforme::qt::FamilleInstallee): the program's names as soon as the font configuration is
//   read, the application's font's (a desktop's generic "Sans Serif") as soon as the application
//   object exists.
//
// All happen on a thread of its own; the program finds them ready, or does the work itself when
// the thread is late (the font library keeps whichever configuration comes first, the dynamic
// loader loads a module once), so the program never waits for the thread, except for the list of
// fonts while the thread is building it (Qt's own lock: the program would otherwise build it
// itself) and for a family while the thread is looking it up. The thread touches only the font library's, the dynamic loader's and Qt's font list's
// own state, never the program's; it leaves Qt alone before the application object goes.
//
//     int main(int argc, char** argv) {
//         const plateforme::qt::PreparationDemarrage preparation;
//         QApplication application(argc, argv);
//         ...
//
// Keep the object alive for the whole main(): its destructor waits for the thread (at most the
// set-ups' own time), so that nothing runs in the process after main() returns.
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace plateforme::qt {

// Whether the program's first screen shows pictures through Qt's style (a group box):
// a program without them does not load the picture modules.
enum class ModulesImages { Charges, Ignores };

// Whether the thread maps the pages of the loaded code before anything else.
enum class PagesCode { Laissees, Preparees };

class PreparationDemarrage {
public:
    explicit PreparationDemarrage(ModulesImages images = ModulesImages::Charges, PagesCode code = PagesCode::Laissees,
                                  std::vector<const char*> familles = {});
    ~PreparationDemarrage();
    PreparationDemarrage(const PreparationDemarrage&) = delete;
    PreparationDemarrage& operator=(const PreparationDemarrage&) = delete;

    // Called by Qt: the application object is made (its platform, which has the font list, is
    // there); the application object is going.
    static void ApplicationPrete();
    static void ApplicationFinit();

private:
    std::thread fil_;
    std::vector<void*> modules_;  // written by the thread only, read after it ends
    std::mutex verrou_;
    std::condition_variable signal_;
    bool applicationPrete_ = false;  // the three guarded by verrou_
    bool arret_ = false;             // the application goes, or the object: Qt is left alone
    bool dansQt_ = false;            // the thread is building the font list
};

}  // namespace plateforme::qt
