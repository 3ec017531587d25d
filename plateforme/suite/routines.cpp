/*
 * Gives the program's version strings, reduces words to capital letters and reads the install
 * folder from the registry. The versions come from compiled-in text unless a replacement has been
 * set in a static variable shared by the whole process. A Routines object remembers the install
 * folder once found, whereas LitRepInstall asks the registry at each call.
 */
#include "plateforme/suite/routines.h"

#include <algorithm>
#include <stdexcept>

#include "plateforme/registre.h"

#ifndef KB_VERSION
#define KB_VERSION "7.0.0"
#endif

namespace routines {

namespace {

// A static inside a function is built on first use, so it is ready even for a call made while
// other globals are being initialised.
std::optional<RessourceVersion>& RessourceFixee() {
    static std::optional<RessourceVersion> ressource;
    return ressource;
}

// The letters that an accented or ligatured Windows-1252 character stands for; nullptr when the
// character has no rule.
const char* LettresDe(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return nullptr;  // handled by the caller
    switch (c) {
        case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: case 0xC5:
        case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: return "A";
        case 0xC6: case 0xE6: return "AE";
        case 0xC7: case 0xE7: return "C";
        case 0xC8: case 0xC9: case 0xCA: case 0xCB:
        case 0xE8: case 0xE9: case 0xEA: case 0xEB: return "E";
        case 0xCC: case 0xCD: case 0xCE: case 0xCF:
        case 0xEC: case 0xED: case 0xEE: case 0xEF: return "I";
        case 0xD1: case 0xF1: return "N";
        case 0xD2: case 0xD3: case 0xD4: case 0xD6:
        case 0xF2: case 0xF3: case 0xF4: case 0xF6: return "O";
        case 0x8C: case 0x9C: return "OE";
        case 0xD9: case 0xDA: case 0xDB: case 0xDC:
        case 0xF9: case 0xFA: case 0xFB: case 0xFC: return "U";
        default: return nullptr;
    }
}

}  // namespace

RessourceVersion RessourceDuProgramme() {
    return RessourceFixee().value_or(RessourceVersion{true, KB_VERSION, KB_VERSION ".0"});
}

void FixeRessourceVersion(std::optional<RessourceVersion> ressource) { RessourceFixee() = std::move(ressource); }

Routines::Routines() = default;

// Works byte by byte, so the text must not be UTF-8. The bytes of "Cœur, mot" give C, OE, U, R and
// stop at the comma: "COEUR".
std::string Routines::NormaliseMot(std::string_view texte, unsigned char garder) const {
    std::string r;
    const size_t lus = std::min(texte.size(), kTailleNormalisation);
    for (size_t i = 0; i < lus && r.size() < kTailleNormalisation; ++i) {
        const unsigned char c = static_cast<unsigned char>(texte[i]);
        if (c == ',') break;
        if (c >= 'A' && c <= 'Z') {
            r += static_cast<char>(c);
        } else if (c >= 'a' && c <= 'z') {
            r += static_cast<char>(c - 'a' + 'A');
        } else if (const char* lettres = LettresDe(c)) {
            r += lettres;
        } else if (garder == 1) {
            r += static_cast<char>(c);
        }
    }
    // A two-letter expansion can take r from 99 to 101 characters; the cut then keeps its first
    // letter alone.
    if (r.size() > kTailleNormalisation) r.resize(kTailleNormalisation);
    return r;
}

std::string Routines::LitVersion(int genre) {
    const RessourceVersion res = RessourceDuProgramme();
    // This way out leaves both version members as they were.
    if (!res.traduction) return "7.x";
    if (genre == 2) {
        // Set back to the fallback first, so that a value from an earlier call does not outlive a
        // change of resource.
        VersionProduit = "7.x";
        if (res.versionProduit) VersionProduit = *res.versionProduit;
        return VersionProduit;
    }
    VersionFichier = "7.x.x;x";
    if (res.versionFichier) VersionFichier = *res.versionFichier;
    return VersionFichier;
}

std::string Routines::RepertoireInstallation() {
    // Once a folder is found, later changes in the registry are not seen by this object. The path
    // is kept as stored, final separators included.
    if (CheminInstallation.empty()) CheminInstallation = LitRegistre(plateforme::kValeurRepInstall);
    return CheminInstallation;
}

std::string LitRegistre(std::string_view nom) { return plateforme::LitValeurRegistre(nom).value_or(std::string()); }

std::string LitRepInstall() {
    // The trimming below leaves at least one character: "/opt/kb//" becomes "/opt/kb", but "/"
    // stays the root.
    std::string dossier = LitRegistre(plateforme::kValeurRepInstall);
    while (dossier.size() > 1 && (dossier.back() == '/' || dossier.back() == '\\')) dossier.pop_back();
    return dossier;
}

std::string MessageRepInstallIntrouvable(const std::string& dossier) {
    return "Le répertoire d'installation de Kalimbor 7 n'a pas été trouvé.\r\nRépertoire : " + dossier;
}

std::string LitLigne(const std::vector<std::string>& liste, int index) {
    // An index equal to the size is refused too, so an empty list throws for any index.
    if (index < 0 || static_cast<size_t>(index) >= liste.size())
        throw std::out_of_range("Indice de liste hors limites (" + std::to_string(index) + ").");
    return liste[static_cast<size_t>(index)];
}

}  // namespace routines
