// Leaks of the system libraries under the Qt windows, which the leak checker of the sanitizer
// builds must not count against our code: fontconfig keeps its caches until the process ends.
// Add this file to the SOURCES of every test binary that opens a window.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libgstreamer-1.0.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libpulse.so\n"
           "leak:libdbus-1.so\n";
}
