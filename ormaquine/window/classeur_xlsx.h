#pragma once
// The spreadsheet writer of the answer exports (exports.cpp), built as a module of its own
// (libormaquine_classeur.so) and loaded with the first Excel export: the writer and the
// libraries it brings (zip, cryptography) cost the word search some milliseconds at each start,
// for an export most sessions never make. Only exports.cpp loads it; nothing else includes this.
#include <cstdint>

namespace ormaquine::fenetre {

// One workbook of one sheet ("Feuil1"), written to disk row after row.
struct ClasseurXlsx {
    // A new workbook at `chemin`, null when it cannot be made.
    void* (*ouvre)(const char* chemin);
    // Writes UTF-8 text in a cell; false on failure.
    bool (*ecrit)(void* classeur, uint32_t ligne, uint16_t colonne, const char* texteUtf8);
    // Finishes and closes the file; false when it could not be written whole.
    bool (*ferme)(void* classeur);
};

}  // namespace ormaquine::fenetre

// The module's one entry point: its writer's functions.
extern "C" const ormaquine::fenetre::ClasseurXlsx* kb_classeur_xlsx();
inline constexpr const char* kSymboleClasseurXlsx = "kb_classeur_xlsx";
