/*
 * Computes a file's SHA-1 by feeding it in chunks to Qt's hash object, then formats the digest as
 * text. Data goes from HacheFichier through Ajoute into the shared hash, and Termine moves the
 * result into Empreinte, which Rapport reads. The order therefore matters: reset, add, finish,
 * report. Sha1Fichier runs that whole sequence for one path.
 */
#include "vesperon/mise_a_jour/sha1.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "plateforme/fichiers.h"

namespace vesperon {

CSHA1::CSHA1() : hache_(std::make_unique<QCryptographicHash>(QCryptographicHash::Sha1)) {}
CSHA1::~CSHA1() = default;

void CSHA1::Reinitialise() {
    hache_->reset();
    lectures_ = 0;
}

void CSHA1::Ajoute(const uint8_t* octets, size_t nombre) {
    hache_->addData(QByteArrayView(reinterpret_cast<const char*>(octets), static_cast<qsizetype>(nombre)));
}

// Does not reset the hash, so bytes added earlier still count; call Reinitialise first for the
// digest of one file alone.
bool CSHA1::HacheFichier(const std::string& chemin, const EntreMorceaux& entreMorceaux) {
    lectures_ = 0;
    // Never a named pipe or a device: such a path cannot be opened, so it reads nothing.
    const int fd = plateforme::OuvreFichierOrdinaire(chemin);
    FILE* f = fd < 0 ? nullptr : ::fdopen(fd, "rb");
    if (f == nullptr) {
        // fdopen takes over the descriptor only on success, so after a failure it must be closed
        // here.
        if (fd >= 0) ::close(fd);
        return false;
    }
    bool complet = false;
    if (::fseeko(f, 0, SEEK_END) == 0) {
        const int64_t taille = ::ftello(f);
        if (taille >= 0 && ::fseeko(f, 0, SEEK_SET) == 0) {
            std::vector<uint8_t> tampon(kTailleMorceau);
            int64_t restant = taille;
            // An empty file skips the loop and counts as complete, with no read and no callback.
            complet = true;
            while (restant > 0) {
                // The size measured at the start bounds the reading: 70000 bytes normally take
                // reads of 32000, 32000 and 6000.
                const size_t voulu = static_cast<size_t>(std::min(restant, kTailleMorceau));
                const size_t lus = std::fread(tampon.data(), 1, voulu, f);
                ++lectures_;
                if (lus == 0) {
                    complet = false;
                    break;
                }
                Ajoute(tampon.data(), lus);
                restant -= static_cast<int64_t>(lus);
                // A stop requested after the last chunk still makes the result false.
                if (entreMorceaux && !entreMorceaux()) {
                    complet = false;
                    break;
                }
            }
        }
    }
    std::fclose(f);
    return complet;
}

// Resetting the hash makes a second call overwrite Empreinte with the digest of no bytes.
void CSHA1::Termine() {
    const QByteArray resultat = hache_->result();
    for (size_t i = 0; i < Empreinte.size(); ++i) Empreinte[i] = static_cast<uint8_t>(resultat[static_cast<qsizetype>(i)]);
    hache_->reset();
}

// Bytes 10 and 255 give "0A FF", "10 255" or "0AFF" by type. On failure, texte is left unchanged.
bool CSHA1::Rapport(std::string* texte, int type) const {
    if (texte == nullptr) return false;
    static const char kHex[] = "0123456789ABCDEF";
    std::string r;
    switch (type) {
        case kHexaSepare:
            for (size_t i = 0; i < Empreinte.size(); ++i) {
                if (i > 0) r += ' ';
                r += kHex[Empreinte[i] >> 4];
                r += kHex[Empreinte[i] & 0xF];
            }
            break;
        case kDecimal:
            for (size_t i = 0; i < Empreinte.size(); ++i) {
                if (i > 0) r += ' ';
                r += std::to_string(Empreinte[i]);
            }
            break;
        case kHexa:
            for (uint8_t o : Empreinte) {
                r += kHex[o >> 4];
                r += kHex[o & 0xF];
            }
            break;
        default:
            return false;
    }
    *texte = std::move(r);
    return true;
}

std::string Sha1Fichier(const std::string& chemin, const EntreMorceaux& entreMorceaux) {
    struct stat s {};
    if (::stat(chemin.c_str(), &s) != 0) return {};
    CSHA1 sha;
    sha.Reinitialise();
    // HacheFichier returns false for a stop and for a failed read alike; this flag tells them
    // apart.
    bool arrete = false;
    // A short read reports the bytes read, which differs from the listed digest; a stop reports
    // nothing.
    (void)sha.HacheFichier(chemin, [&] {
        arrete = entreMorceaux && !entreMorceaux();
        return !arrete;
    });
    if (arrete) return {};
    sha.Termine();
    std::string r;
    sha.Rapport(&r, CSHA1::kHexa);
    return r;
}

int64_t TailleFichier(const std::string& chemin) {
    // Asked of the folder, never by opening the file: a file this user may not read still has
    // its size, and opening a FIFO would wait for a writer.
    return static_cast<int64_t>(plateforme::TailleFichier(chemin).value_or(0));
}

}  // namespace vesperon
