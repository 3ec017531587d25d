#pragma once
// Shared libraries loaded when a program first needs them rather than at every start: a library
// linked to the program is mapped and relocated, with all of its own, before the first window
// shows, even when the session never calls it.
#include <string>

namespace plateforme {

// The shared library of that file name (as the dynamic loader looks it up, e.g.
// "libxlsxwriter.so.4"), loaded once and kept until the process ends; null when it cannot be
// loaded.
void* ChargeBibliotheque(const std::string& nom);

// The address of a symbol of a library that ChargeBibliotheque returned; null when missing.
void* SymboleBibliotheque(void* bibliotheque, const char* nom);

}  // namespace plateforme
