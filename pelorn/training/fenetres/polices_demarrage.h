#pragma once
// The fonts of the trainer's first screen made ready on a thread of their own, while the splash
// waits for the display and the main window is built. The first text laid out reads Qt's font
// database (every face of the system), and a family the system lacks ("Arial", "Courier New", the
// desktop's generic default) costs a question to the font library for the face that stands in
// for it. Both answers are kept process-wide by Qt, whose font database serves every thread: the
// thread asks first, the window finds them ready, or waits for the thread's answer instead of
// asking again. The faces themselves (one per size and weight) are each thread's own: the
// window's text is laid out as without the thread.
//
// Built after the application object and kept for the whole main(): the destructor waits for the
// thread, before the application object goes.
#include <QFont>

#include <thread>
#include <vector>

namespace pelorn {

class PreparationPolices {
public:
    explicit PreparationPolices(std::vector<QFont> polices);
    ~PreparationPolices();
    PreparationPolices(const PreparationPolices&) = delete;
    PreparationPolices& operator=(const PreparationPolices&) = delete;

private:
    std::thread fil_;
};

// The families of the first screen: the splash's "Arial", the application's type and the
// counters' "Courier New".
std::vector<QFont> PolicesPremierEcran();

}  // namespace pelorn
