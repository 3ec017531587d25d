#pragma once
// What every program does first in main(), before its application object: start the system's
// slow set-ups that the first screen needs and that do not depend on the program, so that they run
// while the program loads its libraries, connects to the display and builds its windows.
//
// Today one set-up: the font configuration (the system's font files and rules, parsed once per
// process), which the first text laid out on screen needs and which takes about a third of an empty
// window's start. It is read on a thread of its own; the program's first text then finds it ready,
// or reads it itself when the thread is late (the font library keeps whichever comes first), so the
// program never waits for the thread. The thread touches only the font library's own state, never
// the program's nor Qt's.
//
//     int main(int argc, char** argv) {
//         const plateforme::qt::PreparationDemarrage preparation;
//         QApplication application(argc, argv);
//         ...
//
// Keep the object alive for the whole main(): its destructor waits for the thread (at most the
// set-up's own time), so that nothing runs in the process after main() returns.
#include <thread>

namespace plateforme::qt {

class PreparationDemarrage {
public:
    PreparationDemarrage();
    ~PreparationDemarrage();
    PreparationDemarrage(const PreparationDemarrage&) = delete;
    PreparationDemarrage& operator=(const PreparationDemarrage&) = delete;

private:
    std::thread fil_;
};

}  // namespace plateforme::qt
