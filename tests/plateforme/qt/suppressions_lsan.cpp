// The leak checker of the sanitizer builds, set for binaries that open windows. Add this file to
// the SOURCES of every such test binary; the programs get it through plateforme_mesure_demarrage
// (a program that ends at once still has the system's font configuration read at its start).
//
// - The checker does not scan thread-local storage: once Qt has loaded enough plugins, the
//   checker of this compiler misreads the dynamic TLS blocks and crashes at exit ("Tracer caught
//   signal 11"), failing a run whose tests all passed.
// - Without that scan, what the system libraries keep only in thread-local storage, and the
//   caches they keep until the process ends, would read as leaks: they are not ours. Nothing is
//   written about them at exit (a program's standard error stays clean).
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() { return "use_tls=0:print_suppressions=0"; }

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libcups.so\n"
           "leak:libgstreamer-1.0.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libpulse.so\n"
           "leak:libdbus-1.so\n";
}
