#pragma once
// The exported functions of Ruriva, under their historical names. Texts are Windows-1252 byte
// strings; a word buffer is 22 bytes (21 letters and a terminating zero). The typed C++ forms of
// the same functions live in graphe.h, caracteres.h, definitions.h and dates.h.
#include <stdbool.h>
#include <stdint.h>

#include <string>

extern "C" {

// --- Word graph.
// Keeps the graph pointer (read in place, never copied), the list kind (0 complete list,
// 1 without conjugated forms, other: no definitions), copies of the three 676-entry two-letter
// tables (their Noeud entries hold byte offsets into the graph, see graphe.h) and the sound-off
// flag. A null table is taken as all zeros.
void PasseVariable(const uint8_t* graphe, char typeListe, const int32_t* noeud, const int32_t* motsAvant,
                   const int32_t* numeroNoeud, char sansSon);
// Whether the upper-case word is in the graph, starting at the sibling list of noeudDepart.
bool MotExistant(const char* mot, const uint8_t* noeudDepart, const uint8_t* baseGraphe);

// --- Character helpers. dst is a 22-byte word buffer; at most 21 characters are written.
int ChangeMajAccent(const char* src, char* dst);
char MajAccent(const char* src, char* dst);
char ChangeMinAccent(const char* src, char* dst);
char RetireAccent(const char* src, char* dst);
int SAcc(int code);
char* ElimineCar(char* texte, char c);
bool IsVoyelle(char c);

// --- Date. out holds at least 35 bytes; returns the number of characters written.
int ChercheLaDate(char* out);

// --- Definition lines. verbe is a 22-byte buffer.
int32_t ExtraitVerbe(const char* ligne, char* verbe);
void ExtraitNumConj(const char* ligne, int32_t* premier, int32_t* second);

}  // extern "C"

// --- Game-parameter files: CreeDefaut, SpecialFrDLL (declared by their module, in its own
// extern "C" block where the signature allows).
// >>> parametres
extern "C" {
// Makes sure the six default parameter files exist in "Paramètres" of the current folder.
void CreeDefaut();
// Writes the default parameters to "Paramètres/" + fileName (Windows-1252) in the current
// folder, atomically; a null name writes nothing.
void SpecialFrDLL(const char* fileName);
}
// <<< parametres

// --- Version strings of one of the suite's programs or of this library.
std::string NumVersion(const std::string& fichier);
std::string NumFiles(const std::string& fichier);
