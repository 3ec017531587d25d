// The spreadsheet writer, in its own module (see classeur_xlsx.h).
#include "ormaquine/window/classeur_xlsx.h"

#include <xlsxwriter.h>

namespace ormaquine::fenetre {

namespace {

// The handle passed to callers as void*; Ouvre creates it and Ferme deletes it.
struct Classeur {
    lxw_workbook* classeur;
    lxw_worksheet* feuille;
};

void* Ouvre(const char* chemin) {
    lxw_workbook_options options{};
    // In this mode cells must be written in row order, because a row already flushed cannot be
    // changed.
    options.constant_memory = LXW_TRUE;  // rows go to disk as they are written
    lxw_workbook* classeur = workbook_new_opt(chemin, &options);
    lxw_worksheet* feuille = classeur != nullptr ? workbook_add_worksheet(classeur, "Feuil1") : nullptr;
    if (feuille == nullptr) {
        // Closing also frees the workbook, which would leak if the sheet could not be added.
        if (classeur != nullptr) workbook_close(classeur);
        return nullptr;
    }
    return new Classeur{classeur, feuille};
}

bool Ecrit(void* c, uint32_t ligne, uint16_t colonne, const char* texte) {
    return worksheet_write_string(static_cast<Classeur*>(c)->feuille, ligne, colonne, texte, nullptr) == LXW_NO_ERROR;
}

bool Ferme(void* c) {
    auto* classeur = static_cast<Classeur*>(c);
    const bool ferme = workbook_close(classeur->classeur) == LXW_NO_ERROR;
    // The library has freed its workbook by now, even after a failed close; this frees the handle,
    // which must not be used again.
    delete classeur;
    return ferme;
}

const ClasseurXlsx kClasseur{Ouvre, Ecrit, Ferme};

}  // namespace

}  // namespace ormaquine::fenetre

// C linkage and default visibility keep the plain name findable when the module is loaded.
extern "C" __attribute__((visibility("default"))) const ormaquine::fenetre::ClasseurXlsx* kb_classeur_xlsx() {
    return &ormaquine::fenetre::kClasseur;
}
