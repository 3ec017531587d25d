/*
 * Maps a name to a file in the run-time folder and puts a non-blocking lock on it, held for as
 * long as the returned object keeps its descriptor open. The probe opens the same path separately
 * and asks whether an identical lock would conflict.
 */
#include "plateforme/mutex.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "plateforme/fichiers.h"

namespace plateforme {

namespace {

std::optional<std::string> FichierVerrou(std::string_view nom) {
    // The explicit length 2 keeps the NUL in the set: "A\0B" would otherwise be cut at c_str() and
    // open a file named "A".
    if (nom.empty() || nom == "." || nom == ".." || nom.find_first_of(std::string_view("/\0", 2)) != nom.npos)
        return std::nullopt;
    const auto dossier = DossierExecution();
    if (!dossier) return std::nullopt;
    return *dossier + "/" + std::string(nom) + ".verrou";
}

// The whole file, as a write lock.
struct flock VerrouEntier() {
    struct flock v {};
    v.l_type = F_WRLCK;
    v.l_whence = SEEK_SET;
    v.l_start = 0;
    // Zero length reaches to the end of the file however large, so an empty file can be locked.
    v.l_len = 0;
    v.l_pid = 0;  // required for open-file-description locks
    return v;
}

}  // namespace

std::unique_ptr<MutexNomme> MutexNomme::Cree(std::string_view nom, bool& dejaPris) {
    dejaPris = false;
    const auto chemin = FichierVerrou(nom);
    if (!chemin) return nullptr;
    const int fd = ::open(chemin->c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return nullptr;
    struct flock v = VerrouEntier();
    int r;
    do {
        r = ::fcntl(fd, F_OFD_SETLK, &v);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        // errno is tested before close, which may change it.
        dejaPris = errno == EAGAIN || errno == EACCES;
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<MutexNomme>(new MutexNomme(std::string(nom), fd));
}

MutexNomme::~MutexNomme() {
    ::close(fd_);  // closing the only descriptor of the description drops its lock
}

bool MutexExiste(std::string_view nom) {
    const auto chemin = FichierVerrou(nom);
    if (!chemin) return false;
    const int fd = ::open(chemin->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;  // never created: nobody holds it
    struct flock v = VerrouEntier();
    int r;
    do {
        // The call overwrites v: l_type becomes F_UNLCK when nothing conflicts.
        r = ::fcntl(fd, F_OFD_GETLK, &v);
    } while (r != 0 && errno == EINTR);
    ::close(fd);
    return r == 0 && v.l_type != F_UNLCK;
}

}  // namespace plateforme
