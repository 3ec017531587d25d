#pragma once
// The windows of Ruriva, exported under their historical names (library RurivaFenetres, on top
// of the window-free library Ruriva). Texts are Windows-1252 byte strings; a verb travels in a
// 22-byte buffer. Each window is created for one call, held by it, shown modally and freed before
// the call returns; nothing outside the call points to it (a test finds it through Qt).
//
// The word graph and its two-letter tables must have been handed over with PasseVariable
// (outils/ruriva.h) first; the definition and conjugation files are read from "Razuvir/" of the
// current folder, the sounds from "son/", and the value dialogs keep their places in the
// program's settings file (plateforme/qt/places.h).
#include <stdint.h>

extern "C" {

// --- Dictionary consultation.
void ConsultLXD();

// --- Conjugation. Conjugue shows the verb's first table, Conjugue2 its second one; both open
// the window and return when it is closed.
void Conjugue(const char* verbe, int32_t tableau);
void Conjugue2(const char* verbe, int32_t tableau);
// Opens (all three flags 0), refreshes from the file (dansFenetre 1), refreshes without reading
// (rafraichir 1) or only loads (chargerSeulement 1) table `tableau`; mode 1 offers printing
// instead of applying, and stays in force for later calls.
void AfficheTableau(int32_t tableau, uint8_t dansFenetre, uint8_t rafraichir, uint8_t chargerSeulement,
                    uint8_t mode);

// --- Value dialogs of the arbitration program. AppelOptArb: kind 0 to 5, the value in force
// given back on cancel or empty entry. AppelOptArb2C: "first;second" or "0" on cancel, in a
// buffer of the library valid until the next call.
int AppelOptArb(int type, int valeur);
const char* AppelOptArb2C();

}  // extern "C"
