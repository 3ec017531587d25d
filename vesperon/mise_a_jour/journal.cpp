#include "vesperon/mise_a_jour/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace vesperon {

TLog::TLog(const std::string& fichier) : chemin_(fichier) {
    if (plateforme::EcritureRefusee(fichier)) {
        erreur_ = errno;
        return;
    }
    // Never a named pipe or a device in the log's place: opening one could wait for ever.
    struct stat st {};
    if (::stat(fichier.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        erreur_ = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return;
    }
    const int fd = ::open(fichier.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        erreur_ = errno;
        return;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        erreur_ = EINVAL;
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    f_ = ::fdopen(fd, "wb");
    if (f_ == nullptr) {
        erreur_ = errno;
        ::close(fd);
    }
}

TLog::~TLog() {
    if (f_ != nullptr) std::fclose(f_);
}

int TLog::Ecrit(std::string_view message) {
    if (f_ == nullptr) return -1;
    if (plateforme::EcritureRefusee(chemin_)) {
        erreur_ = errno;
        return -1;
    }
    const std::time_t t = horloge_ ? horloge_() : std::time(nullptr);
    std::tm h{};
    localtime_r(&t, &h);
    char debut[16];
    std::snprintf(debut, sizeof debut, "%02dh%02d:%02d ", h.tm_hour, h.tm_min, h.tm_sec);
    const std::string ligne = debut + plateforme::DepuisUtf8(message) + "\r\n";
    // The log must survive a crash of the step it describes: flushed at each line.
    if (std::fwrite(ligne.data(), 1, ligne.size(), f_) != ligne.size() || std::fflush(f_) != 0) {
        erreur_ = errno != 0 ? errno : EIO;
        return -1;
    }
    return 0;
}

}  // namespace vesperon
