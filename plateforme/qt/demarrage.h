#pragma once
// What every program does first in main(), before its application object: start the system's
// slow set-ups that the first screen needs and that do not depend on the program, so that they run
// while the program loads its libraries, connects to the display and builds its windows.
//
// - The font configuration (the system's font files and rules, parsed once per process), which
//   the first text laid out needs and which takes about a third of an empty window's start.
// - Qt's picture-format modules (GIF, JPEG, SVG…): the style's own pictures (the menu bar's
//   extension arrow, a group box's frame) are read with format detection, which loads every one
//   of them before the first frame. Loaded here first, Qt finds them in memory.
//
// - The session bus, which Qt's accessibility asks for at the first window shown and waits for:
//   connecting to it takes several milliseconds, and where no session address is set the bus
//   library starts a helper process to look for one, which costs more the larger the program
//   already is. Asked for first, the answer (a connection or none) is the one Qt keeps and hands
//   out afterwards.
//
// The first two happen on a thread of their own, the session bus on another; the program finds
// them ready, or does the work itself when the thread is late (the font library keeps whichever
// configuration comes first, the dynamic loader loads a module once, Qt makes one session
// connection and the late caller waits for it). The first thread touches only the font library's
// and the dynamic loader's own state, never the program's nor Qt's.
//
//     int main(int argc, char** argv) {
//         const plateforme::qt::PreparationDemarrage preparation;
//         QApplication application(argc, argv);
//         ...
//
// Keep the object alive for the whole main(): its destructor waits for the thread (at most the
// set-ups' own time), so that nothing runs in the process after main() returns.
#include <thread>
#include <vector>

namespace plateforme::qt {

// Whether the program's first screen shows pictures through Qt's style (a menu bar, a group box):
// a program without them does not load the picture modules.
enum class ModulesImages { Charges, Ignores };

class PreparationDemarrage {
public:
    explicit PreparationDemarrage(ModulesImages images = ModulesImages::Charges);
    ~PreparationDemarrage();
    PreparationDemarrage(const PreparationDemarrage&) = delete;
    PreparationDemarrage& operator=(const PreparationDemarrage&) = delete;

private:
    std::thread fil_;
    std::thread bus_;  // the session bus
    std::vector<void*> modules_;  // written by the thread only, read after it ends
};

}  // namespace plateforme::qt
