/*
 * Turns a sound's name into a file path, measures the file's duration from its wave header, and
 * hands both to a player created from a separately loaded module. The silent option and the mute
 * are settled first, in the base class, so a service only receives sounds that are meant to be
 * heard. The module is looked up after the file has proved playable, and the player is then reused
 * for later sounds.
 */
#include "plateforme/qt/sons.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "plateforme/fichiers.h"
#include "plateforme/modules.h"
#include "plateforme/qt/lecteur_sons.h"

namespace plateforme::qt {

void ServiceSons::Joue(std::string_view nom, bool sansSon, AttenteSon attente) {
    if (sansSon || muet_ || nom.empty()) return;
    JoueFichier(nom, attente);
}

SonsQt::SonsQt(std::string dossier) : dossier_(std::move(dossier)) {}

// Defined here because the unique_ptr needs the complete LecteurSons type, which the header only
// declares.
SonsQt::~SonsQt() = default;

std::string SonsQt::CheminSon(std::string_view nom) const {
    const std::string dossierSons = dossier_.empty() ? std::string(kDossierSons) : dossier_ + "/" + kDossierSons;
    const auto resolu = TrouveFichier(ResoutChemin(dossierSons), nom);
    return resolu ? *resolu : std::string();
}

namespace {

// Assembles little-endian bytes whatever the machine's own order: 44 AC 00 00 in hexadecimal gives
// 44100.
uint32_t Mot32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Mot16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

using CreeLecteur = LecteurSons* (*)();

// The player module, looked for once: beside the program, else where it was built.
CreeLecteur ModuleLecteur() {
    // The static keeps a failed lookup too: the warning is written once and the module is not
    // searched for again.
    static const CreeLecteur cree = [] {
#ifdef KB_MODULE_LECTEUR_SONS
        const std::string construit = KB_MODULE_LECTEUR_SONS;
#else
        const std::string construit;
#endif
        std::string essayes;
        auto f = reinterpret_cast<CreeLecteur>(
            SymboleModule("libplateforme_lecteur_sons.so", construit, kSymboleLecteurSons, &essayes));
        if (f == nullptr) qWarning("Module de sons introuvable (%s) : aucun son ne sera joué.", essayes.c_str());
        return f;
    }();
    return cree;
}

}  // namespace

// Walks the chunks after the 12-byte RIFF header until the data chunk, whose size is divided by
// the byte rate read from the format chunk: 88200 bytes at 176400 per second give 500 ms. A data
// chunk met before the format gives -1.
int DureeWavMs(const std::string& chemin) {
    const auto octets = LitFichier(chemin);
    if (!octets || octets->size() < 12) return -1;
    const uint8_t* d = octets->data();
    if (std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return -1;
    uint32_t octetsParSeconde = 0;
    for (size_t p = 12; p + 8 <= octets->size();) {
        const uint32_t taille = Mot32(d + p + 4);
        if (std::memcmp(d + p, "fmt ", 4) == 0 && taille >= 16 && p + 8 + 16 <= octets->size()) {
            if (Mot16(d + p + 8) != 1) return -1;  // PCM only
            octetsParSeconde = Mot32(d + p + 16);
        } else if (std::memcmp(d + p, "data", 4) == 0) {
            if (octetsParSeconde == 0) return -1;
            // A declared size beyond the end of the file is cut to the bytes present; 64 bits keep
            // the product by 1000 from overflowing.
            const uint64_t donnees = std::min<uint64_t>(taille, octets->size() - p - 8);
            return static_cast<int>(donnees * 1000 / octetsParSeconde);
        }
        // Chunks are padded to an even length: a size of 5 advances by 8 + 5 + 1 = 14.
        p += 8 + static_cast<size_t>(taille) + (taille & 1);
    }
    return -1;
}

void SonsQt::JoueFichier(std::string_view nom, AttenteSon attente) {
    if (QCoreApplication::instance() == nullptr) return;
    const std::string chemin = CheminSon(nom);
    if (chemin.empty()) return;
    const int duree = DureeWavMs(chemin);
    if (duree < 0) return;
    if (!lecteur_) {
        const CreeLecteur cree = ModuleLecteur();
        if (cree == nullptr) return;
        lecteur_.reset(cree());
    }
    lecteur_->Joue(chemin, duree, attente == AttenteSon::JusquALaFin);
}

namespace {
ServiceSons* gInstalle = nullptr;
}

ServiceSons& Sons() {
    if (gInstalle != nullptr) return *gInstalle;
    // Never destroyed: its sound effects must not outlive the application object at exit.
    static SonsQt* parDefaut = new SonsQt;
    return *parDefaut;
}

void FixeServiceSons(ServiceSons* service) { gInstalle = service; }

}  // namespace plateforme::qt
