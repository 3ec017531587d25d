#pragma once
// Two answers of the system's font library (fontconfig) that Qt asks for before the first frame,
// given for less work on the program's own thread:
//
// - The list of the installed fonts, from which Qt fills its font database at the first text:
//   read ahead on the start thread (see demarrage.h) and handed to Qt's request when it is that
//   very request against that very configuration. Any other request is answered by the library.
// - The rendering settings of each font Qt opens (hinting, antialiasing, subpixel order): Qt asks
//   the library for the best match of a request that names the font's file, and the library scores
//   every installed font for it, though the file is the first of its criteria, so that a font of
//   that file always wins. The same scoring is run on the fonts of that file only: same winner,
//   same answer, for a fraction of the work.
//
// Both work by the program defining these two library functions itself: the dynamic linker sends
// Qt's calls to the program's definitions first, and each one ends in the library's own function
// or in its public matching function. Every answer is the library's own, value for value (the tests
// compare them for every installed font). Nothing changes for a program that does not link
// polices_systeme.cpp: it is linked with the start thread, which calls PrepareListe().
namespace plateforme::qt::polices_systeme {

// On the start thread, once the configuration is read: lists the fonts as Qt will ask for them.
// A request that arrives while the list is being made waits for it instead of making its own.
void PrepareListe();

// Frees the list if nobody asked for it. Called once the start thread has ended.
void LibereListe();

}  // namespace plateforme::qt::polices_systeme
