#include "plateforme/modules.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

namespace plateforme {

namespace {

// The folder of the running program.
std::string DossierProgramme() {
    std::string chemin(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", chemin.data(), chemin.size());
    if (n <= 0) return {};
    chemin.resize(static_cast<size_t>(n));
    const size_t barre = chemin.rfind('/');
    return barre == std::string::npos ? std::string() : chemin.substr(0, barre);
}

// Reads and clears the loader's last error: the message stays held by the C library until it is
// read twice, and a failed load or look-up must leave nothing behind.
void OublieErreur() {
    ::dlerror();
    ::dlerror();
}

}  // namespace

void* SymboleModule(const std::string& fichier, const std::string& cheminConstruit, const char* symbole,
                    std::string* essayes) {
    std::vector<std::string> chemins{DossierProgramme() + "/" + fichier};
    if (!cheminConstruit.empty()) chemins.push_back(cheminConstruit);
    for (const std::string& chemin : chemins) {
        void* module = ChargeBibliotheque(chemin);
        if (module == nullptr) continue;
        if (void* f = SymboleBibliotheque(module, symbole)) return f;
        ::dlclose(module);
    }
    if (essayes != nullptr) {
        essayes->clear();
        for (const std::string& c : chemins) *essayes += (essayes->empty() ? "" : ", ") + c;
    }
    return nullptr;
}

void* ChargeBibliotheque(const std::string& nom) {
    if (nom.empty()) return nullptr;
    // Each load takes a reference that is never given back: the library stays for the run.
    void* bibliotheque = ::dlopen(nom.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (bibliotheque == nullptr) OublieErreur();
    return bibliotheque;
}

void* SymboleBibliotheque(void* bibliotheque, const char* nom) {
    if (bibliotheque == nullptr || nom == nullptr) return nullptr;
    void* symbole = ::dlsym(bibliotheque, nom);
    if (symbole == nullptr) OublieErreur();
    return symbole;
}

}  // namespace plateforme
