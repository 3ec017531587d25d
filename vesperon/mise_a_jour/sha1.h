#pragma once
// SHA-1 of whole files, as the check list publishes them: 40 upper-case hexadecimal digits.
// The digest itself is Qt's; this class only fixes how a file is read (chunks of 32000 bytes,
// 64-bit sizes) and how the digest is reported.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QCryptographicHash;

namespace vesperon {

// Called after each chunk read; false stops the reading there (a long file is hashed while the
// window stays alive, and the user may stop it).
using EntreMorceaux = std::function<bool()>;

class CSHA1 {
public:
    static constexpr int64_t kTailleMorceau = 32000;
    enum TypeRapport { kHexaSepare = 0, kDecimal = 1, kHexa = 2 };

    CSHA1();
    ~CSHA1();
    CSHA1(const CSHA1&) = delete;
    CSHA1& operator=(const CSHA1&) = delete;

    void Reinitialise();
    void Ajoute(const uint8_t* octets, size_t nombre);
    // True when the whole file was read; the bytes read before a failure or a stop are already
    // added.
    bool HacheFichier(const std::string& chemin, const EntreMorceaux& entreMorceaux = {});
    // Number of reads the last HacheFichier made (tests check the chunking).
    int LecturesFaites() const { return lectures_; }
    void Termine();
    // False for a null text or an unknown type.
    bool Rapport(std::string* texte, int type) const;

    std::array<uint8_t, 20> Empreinte{};

private:
    std::unique_ptr<QCryptographicHash> hache_;
    int lectures_ = 0;
};

// The file's digest as 40 upper-case hexadecimal digits; empty when the file does not exist, or
// when `entreMorceaux` stopped the reading.
std::string Sha1Fichier(const std::string& chemin, const EntreMorceaux& entreMorceaux = {});
// Size in bytes of a regular file; 0 when there is none at that path.
int64_t TailleFichier(const std::string& chemin);

}  // namespace vesperon
