/*
 * Puts files in place through temporaries that are renamed over their targets, and keeps a checked
 * copy of the tool in a folder of its own. CopieFichier chains the steps: CreeTemporaire reserves
 * a name, CopieOctets fills it, InstalleTemporaire sets the mode, flushes and renames. A caller
 * may also run these steps itself, to check the bytes before the rename. Until InstalleTemporaire
 * is called the caller owns the temporary and must unlink it on failure.
 */
#include "vesperon/logique/installation.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "vesperon/logique/chemins.h"
#include "vesperon/logique/sha1.h"

namespace vesperon {

namespace {

// CreeTemporaire writes this marker and EstTemporaire looks for it: if it changes,
// NettoieTemporaires no longer recognises temporaries left under the old one.
constexpr std::string_view kMarqueTemporaire = ".vesperon-";

}  // namespace

std::string CreeTemporaire(const std::string& cible) {
    const std::string dossier = DossierDe(cible);
    std::string modele = (dossier.empty() ? std::string(".") : dossier) + "/." + NomDeFichier(cible) +
                         std::string(kMarqueTemporaire) + "XXXXXX";
    // mkstemp writes the chosen name into `modele` itself, which is why that string is returned.
    // Sharing the target's folder keeps the later rename within one file system.
    const int fd = ::mkstemp(modele.data());
    if (fd < 0) return {};
    ::close(fd);
    return modele;
}

bool InstalleTemporaire(const std::string& temporaire, const std::string& cible, bool executable) {
    const int fd = ::open(temporaire.c_str(), O_RDWR);
    bool ok = fd >= 0;
    if (ok) {
        struct stat s {};
        // mkstemp creates files readable by their owner alone, so the mode has to be set before
        // the rename exposes the file under its final name.
        const mode_t mode = ::stat(cible.c_str(), &s) == 0 ? (s.st_mode & 07777) : (executable ? 0755 : 0644);
        ok = ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
        // close comes first in the expression so that the descriptor is released even when fchmod
        // or fsync failed.
        ok = (::close(fd) == 0) && ok;
    }
    ok = ok && ::rename(temporaire.c_str(), cible.c_str()) == 0;
    if (!ok) ::unlink(temporaire.c_str());
    return ok;
}

bool EstTemporaire(const std::string& nom) {
    // The last marker counts, as the target's own name may contain one. ".a.txt.vesperon-Ab12Cd"
    // has it at 6, leaving the six-character suffix "Ab12Cd"; a position below 2 would mean an
    // empty target name.
    const size_t marque = nom.rfind(kMarqueTemporaire);
    if (nom.size() < 2 || nom[0] != '.' || marque == std::string::npos || marque < 2) return false;
    const std::string_view suffixe = std::string_view(nom).substr(marque + kMarqueTemporaire.size());
    if (suffixe.size() != 6) return false;
    for (char c : suffixe)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::vector<std::string> NettoieTemporaires(const std::string& dossier) {
    namespace fs = std::filesystem;
    std::vector<std::string> retires;
    std::error_code ec;
    fs::recursive_directory_iterator it(dossier, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // is_regular_file follows links, hence the separate is_symlink test. An error on one entry
        // skips it; only a failing increment ends the walk.
        if (!it->is_regular_file(ec) || it->is_symlink(ec) || !EstTemporaire(it->path().filename().string())) continue;
        if (::unlink(it->path().c_str()) == 0) retires.push_back(it->path().string());
    }
    return retires;
}

bool CopieOctets(const std::string& source, const std::string& cible) {
    std::FILE* entree = std::fopen(source.c_str(), "rb");
    if (entree == nullptr) return false;
    std::FILE* sortie = std::fopen(cible.c_str(), "wb");
    bool ok = sortie != nullptr;
    std::vector<char> tampon(1 << 20);
    while (ok) {
        const size_t lus = std::fread(tampon.data(), 1, tampon.size(), entree);
        if (lus > 0) ok = std::fwrite(tampon.data(), 1, lus, sortie) == lus;
        // A short read means end of file or an error, and ferror tells them apart. A file of
        // exactly 2 MiB takes a third read, of 0 bytes.
        if (lus < tampon.size()) {
            ok = ok && !std::ferror(entree);
            break;
        }
    }
    std::fclose(entree);
    // Buffered bytes may reach the disk only at fclose, so its result counts as well.
    if (sortie != nullptr) ok = (std::fclose(sortie) == 0) && ok;
    return ok;
}

bool CopieFichier(const std::string& source, const std::string& cible, bool executable) {
    if (::access(source.c_str(), R_OK) != 0) return false;
    const std::string temporaire = CreeTemporaire(cible);
    if (temporaire.empty()) return false;
    if (!CopieOctets(source, temporaire)) {
        ::unlink(temporaire.c_str());
        return false;
    }
    return InstalleTemporaire(temporaire, cible, executable);
}

namespace {

constexpr std::string_view kDossierCopieOutil = "vesperon7-media-";

}  // namespace

std::string CopieOutilVerifiee(const std::string& source, int64_t taille, const std::string& sha1) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string dossier = (fs::temp_directory_path(ec) / (std::string(kDossierCopieOutil) + "XXXXXX")).string();
    if (ec || ::mkdtemp(dossier.data()) == nullptr) return {};
    const std::string copie = dossier + "/" + std::string(kOutil);
    const int fd = ::open(copie.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    bool ok = fd >= 0 && ::close(fd) == 0 && CopieOctets(source, copie);
    // Size and hash are taken from the copy, not from the source, and the execute permission comes
    // only after both match.
    ok = ok && (taille == 0 || TailleFichier(copie) == taille) && Sha1Fichier(copie) == sha1;
    ok = ok && ::chmod(copie.c_str(), 0700) == 0;
    if (!ok) {
        fs::remove_all(dossier, ec);
        return {};
    }
    return copie;
}

// File name, folder prefix with its 16 + 6 characters, and location must all agree, because
// SupprimeCopieOutil deletes the whole parent folder on this answer.
bool EstCopieOutil(const std::string& programme) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(programme);
    const std::string nomDossier = p.parent_path().filename().string();
    return p.filename() == std::string(kOutil) && nomDossier.size() == kDossierCopieOutil.size() + 6 &&
           nomDossier.rfind(kDossierCopieOutil, 0) == 0 &&
           p.parent_path().parent_path() == fs::temp_directory_path(ec);
}

void SupprimeCopieOutil(const std::string& programme) {
    if (!EstCopieOutil(programme)) return;
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(programme).parent_path(), ec);
}

bool EstProgramme(const std::string& cheminRelatif) {
    for (size_t i = 0; i < kNombreNomsInstalles; ++i)
        if (kNomsInstalles[i].installe == cheminRelatif) return true;
    return false;
}

}  // namespace vesperon
