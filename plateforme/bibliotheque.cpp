#include "plateforme/bibliotheque.h"

#include <dlfcn.h>

namespace plateforme {

void* ChargeBibliotheque(const std::string& nom) {
    if (nom.empty()) return nullptr;
    // Each load takes a reference that is never given back: the library stays for the run.
    return ::dlopen(nom.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* SymboleBibliotheque(void* bibliotheque, const char* nom) {
    if (bibliotheque == nullptr || nom == nullptr) return nullptr;
    return ::dlsym(bibliotheque, nom);
}

}  // namespace plateforme
