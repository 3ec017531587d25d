/*
 * Condenses the state of the input files into a short text and compares it with the one kept
 * beside the outputs. Contents are not read: path, size and modification time stand for them, so a
 * touched file counts as changed. The order of the list matters, since everything feeds one
 * running hash.
 */
#include "donnees/empreinte.h"

#include <sys/stat.h>

#include <cstdio>

#include "plateforme/fichiers.h"

namespace donnees {

namespace {

// FNV-1a, 64 bits.
struct Hachage {
    uint64_t h = 0xcbf29ce484222325ull;
    void Ajoute(const void* p, size_t n) {
        const auto* o = static_cast<const uint8_t*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= o[i];
            h *= 0x100000001b3ull;
        }
    }
    // The closing NUL is hashed too, so "ab" then "c" differs from "a" then "bc".
    void Ajoute(const std::string& s) { Ajoute(s.data(), s.size() + 1); }
    void Ajoute(uint64_t v) { Ajoute(&v, sizeof v); }
};

}  // namespace

std::string EmpreinteEntrees(const std::vector<std::string>& fichiers, uint32_t version) {
    Hachage h;
    h.Ajoute(uint64_t{version});
    for (const std::string& f : fichiers) {
        h.Ajoute(f);
        struct stat st {};
        if (stat(f.c_str(), &st) != 0) {
            // All bits set takes the place of the size and times of a file that stat cannot reach.
            h.Ajoute(~uint64_t{0});
            continue;
        }
        h.Ajoute(static_cast<uint64_t>(st.st_size));
        h.Ajoute(static_cast<uint64_t>(st.st_mtim.tv_sec));
        h.Ajoute(static_cast<uint64_t>(st.st_mtim.tv_nsec));
    }
    char texte[17];
    std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(h.h));
    return texte;
}

bool DonneesAJour(const std::string& dossier, const std::string& empreinte, const std::vector<std::string>& sorties) {
    auto lu = plateforme::LitFichier(dossier + "/" + kFichierEmpreinte);
    // The newline must match the one EcritEmpreinte adds.
    if (!lu || std::string(lu->begin(), lu->end()) != empreinte + "\n") return false;
    for (const std::string& s : sorties) {
        struct stat st {};
        // A folder bearing an output's name does not count.
        if (stat((dossier + "/" + s).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    }
    return true;
}

bool EcritEmpreinte(const std::string& dossier, const std::string& empreinte) {
    return plateforme::EcritFichierAtomique(dossier + "/" + kFichierEmpreinte, empreinte + "\n");
}

}  // namespace donnees
