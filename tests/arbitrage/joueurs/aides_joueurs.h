/*
 * Lets tests write and read players files byte for byte in a throwaway folder. DossierProgramme
 * creates the folder, its writers put the files under "Fédé", and its destructor deletes
 * everything, so a test must keep the object alive as long as the tested code uses Chemin().
 */
#pragma once
// A program folder of its own for each test, with the players files written as asked.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "plateforme/cp1252.h"

namespace essais_joueurs {

// Binary mode keeps CR LF as it stands. A file that cannot be opened gives an empty string, just
// like an empty file.
inline std::string LitBrut(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void EcritBrut(const std::filesystem::path& chemin, const std::string& octets) {
    std::filesystem::create_directories(chemin.parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes can be read back at
    // once.
    std::ofstream(chemin, std::ios::binary) << octets;
}

// Windows-1252 bytes of a UTF-8 literal.
inline std::string W(const std::string& utf8) { return plateforme::DepuisUtf8(utf8); }

// The fixture players file of the tests (Windows-1252, CR LF).
inline std::string FichierEssai() {
    return LitBrut(std::filesystem::path(KB_SOURCES) / "tests/arbitrage/joueurs/donnees/joueurs_essai.csv");
}

class DossierProgramme {
public:
    DossierProgramme() {
        static int n = 0;
        // The process id separates test programs running side by side, the counter the folders
        // within one of them.
        chemin_ = std::filesystem::temp_directory_path() /
                  ("kb_joueurs_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::remove_all(chemin_);
        std::filesystem::create_directories(chemin_);
    }
    ~DossierProgramme() { std::filesystem::remove_all(chemin_); }
    std::string Chemin() const { return chemin_.string(); }
    std::filesystem::path Fede(const char* nomUtf8) const { return chemin_ / "Fédé" / nomUtf8; }
    void Federal(const std::string& octets) const { EcritBrut(Fede("Joueurs.csv"), octets); }
    void Ajoutes(const std::string& octets) const { EcritBrut(Fede("Joueurs ajoutés.csv"), octets); }
    std::string LitAjoutes() const { return LitBrut(Fede("Joueurs ajoutés.csv")); }
    std::filesystem::path operator/(const char* nom) const { return chemin_ / nom; }

private:
    std::filesystem::path chemin_;
};

}  // namespace essais_joueurs
