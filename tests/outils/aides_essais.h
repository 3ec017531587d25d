#pragma once
// Helpers of the word-tools tests: the small graph builders (graphe_essais.h), Windows-1252
// literals, temporary folders and the default list of the install folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "outils/graphe.h"
#include "tests/outils/graphe_essais.h"

namespace essais {

// Every word of a graph, walked in graph order.
inline std::vector<std::string> MotsDuGraphe(const std::vector<uint8_t>& g) {
    std::vector<std::string> mots;
    graphe::ParcoursGraphe p(g.data(), NbNoeuds(g));
    while (p.MotSuivant()) mots.emplace_back(p.Chemin());
    return mots;
}

// A UTF-8 literal (Latin-1 letters, Œ and œ) as Windows-1252 bytes, so tests read naturally.
inline std::string W(const char* utf8) {
    std::string r;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p != 0;) {
        uint32_t cp = *p;
        if (cp < 0x80) {
            ++p;
        } else if ((cp & 0xE0) == 0xC0) {
            cp = ((cp & 0x1F) << 6) | (p[1] & 0x3F);
            p += 2;
        } else {
            cp = ((cp & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
            p += 3;
        }
        if (cp == 0x152) cp = 0x8C;       // Œ
        else if (cp == 0x153) cp = 0x9C;  // œ
        else if (cp > 0xFF) cp = '?';
        r += static_cast<char>(cp);
    }
    return r;
}

// A fresh temporary folder, removed with its contents at the end of the test.
class DossierTemporaire {
public:
    DossierTemporaire() {
        std::string modele = (std::filesystem::temp_directory_path() / "ruriva-XXXXXX").string();
        chemin_ = ::mkdtemp(modele.data()) != nullptr ? modele : std::string();
    }
    ~DossierTemporaire() {
        std::error_code e;
        if (!chemin_.empty()) std::filesystem::remove_all(chemin_, e);
    }
    const std::string& Chemin() const { return chemin_; }
    std::string operator/(const std::string& nom) const { return chemin_ + "/" + nom; }
    void Ecrit(const std::string& nom, const std::string& contenu) const {
        std::ofstream(chemin_ + "/" + nom, std::ios::binary) << contenu;
    }

private:
    std::string chemin_;
};

inline void EcritFichier(const std::string& chemin, const std::vector<uint8_t>& octets) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

inline std::vector<uint8_t> LitFichier(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The install folder of the default data, empty when KB_REP_INSTALL is not set.
inline std::string DossierInstall() {
    const char* d = std::getenv("KB_REP_INSTALL");
    return d != nullptr ? std::string(d) : std::string();
}
inline std::string CheminListeParDefaut() { return DossierInstall() + "/Razuvir/LXD8 Complet.dwl"; }

}  // namespace essais
