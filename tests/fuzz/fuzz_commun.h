#pragma once
// A temporary folder of a fuzz target, made once per process, and whole-file writes into it.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

// Made at the first call (in the system's temporary folder), removed with its contents when the
// process ends normally (libFuzzer's end of runs); a crash leaves it for its inputs to be seen.
// One folder per process: the name of the first call is the one that counts.
inline const std::string& Dossier(const char* nom) {
    static const std::string dossier = [nom] {
        std::string modele = (std::filesystem::temp_directory_path() / (std::string("kb-fuzz-") + nom + "-XXXXXX")).string();
        if (!::mkdtemp(modele.data())) std::abort();
        // The path is kept apart from the static being built, for the removal at exit.
        static const std::string* const aRetirer = new std::string(modele);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*aRetirer, ec);
        });
        return modele;
    }();
    return dossier;
}

inline void Ecrit(const std::string& chemin, const uint8_t* octets, size_t taille) {
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets), static_cast<std::streamsize>(taille));
    if (!f) std::abort();
}

// Cuts an input into pieces: each piece is preceded by its length on two bytes (little-endian),
// cut to what is left; missing pieces are empty. So a mutated input still gives every piece.
class Morceaux {
public:
    Morceaux(const uint8_t* octets, size_t taille) : p_(octets), reste_(taille) {}
    std::string Suivant() {
        if (reste_ < 2) {
            p_ += reste_;
            reste_ = 0;
            return {};
        }
        size_t n = size_t(p_[0]) | (size_t(p_[1]) << 8);
        p_ += 2;
        reste_ -= 2;
        if (n > reste_) n = reste_;
        std::string r(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        reste_ -= n;
        return r;
    }

private:
    const uint8_t* p_;
    size_t reste_;
};

}  // namespace fuzz
