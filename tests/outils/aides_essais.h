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

// The file of the definitions' places (Razuvir.003: a 32-bit little-endian offset per text, and
// one past the last) damaged as a user may find it: the start of each definition of `numeros`
// (1-based) put after its end, so that each reads as damaged with its own number in what is
// told (the definition before it only gets a longer end). The file is written anew in its place:
// a link there is replaced, never written through.
inline ::testing::AssertionResult PlacesImpossibles(const std::string& chemin, const std::vector<int32_t>& numeros) {
    std::vector<uint8_t> octets = LitFichier(chemin);
    auto entree = [&octets](size_t i) {
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) v |= uint32_t(octets[4 * i + k]) << (8 * k);
        return v;
    };
    for (const int32_t d : numeros) {
        if (d < 1 || 4 * (size_t(d) + 1) > octets.size())
            return ::testing::AssertionFailure() << chemin << " n'a pas la définition " << d;
        const uint32_t apres = entree(size_t(d)) + 1;
        for (size_t k = 0; k < 4; ++k) octets[4 * (size_t(d) - 1) + k] = uint8_t(apres >> (8 * k));
    }
    std::error_code e;
    std::filesystem::remove(chemin, e);
    EcritFichier(chemin, octets);
    if (LitFichier(chemin) != octets) return ::testing::AssertionFailure() << chemin << " non écrit";
    return ::testing::AssertionSuccess();
}

// The install folder of the default data, empty when KB_REP_INSTALL is not set.
inline std::string DossierInstall() {
    const char* d = std::getenv("KB_REP_INSTALL");
    return d != nullptr ? std::string(d) : std::string();
}
inline std::string CheminListeParDefaut() { return DossierInstall() + "/Razuvir/LXD8 Complet.dwl"; }

}  // namespace essais
