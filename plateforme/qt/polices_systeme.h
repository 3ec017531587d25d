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
// - The fonts that stand in for a family the system lacks (the suite's Arial and Courier New
//   where they are not installed, and Qt's default family): Qt asks the library to apply its
//   substitutions to the family, then to sort every font against the result. Both are made on the
//   start thread for these families, and handed to Qt's identical requests.
//
// All work by the program defining these library functions itself: the dynamic linker sends
// Qt's calls to the program's definitions first, and each one ends in the library's own function
// or in its public matching function. Every answer is the library's own, value for value (the tests
// compare them for every installed font). Nothing changes for a program that does not link
// polices_systeme.cpp: it is linked with the start thread, which calls the preparations.
namespace plateforme::qt::polices_systeme {

// On the start thread, once the configuration is read: lists the fonts as Qt will ask for them.
// A request that arrives while the list is being made waits for it instead of making its own.
void PrepareListe();

// On the start thread, after the list: the stand-ins of the suite's families, as Qt will ask.
// A request for a family being prepared waits for it.
void PrepareRemplacantes();

// Frees what nobody asked for. Called once the start thread has ended.
void LibereListe();

}  // namespace plateforme::qt::polices_systeme
