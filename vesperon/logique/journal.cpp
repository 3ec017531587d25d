/*
 * Writes a log of time-stamped lines to a file that the constructor empties. When opening is
 * refused or fails, the object stays usable: erreur_ keeps the errno value and Ecrit returns -1.
 */
#include "vesperon/logique/journal.h"

#include <cerrno>

#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace vesperon {

TLog::TLog(const std::string& fichier) : chemin_(fichier) {
    if (plateforme::EcritureRefusee(fichier)) {
        erreur_ = errno;
        return;
    }
    f_ = std::fopen(fichier.c_str(), "wb");
    if (f_ == nullptr) erreur_ = errno;
}

TLog::~TLog() {
    if (f_ != nullptr) std::fclose(f_);
}

int TLog::Ecrit(std::string_view message) {
    if (f_ == nullptr) return -1;
    // Asked again for each line, since a stream that is already open would go on accepting writes
    // after the file became write-protected.
    if (plateforme::EcritureRefusee(chemin_)) {
        erreur_ = errno;
        return -1;
    }
    const std::time_t t = horloge_ ? horloge_() : std::time(nullptr);
    std::tm h{};
    localtime_r(&t, &h);
    char debut[16];
    // 9:05:03 gives "09h05:03 ", nine characters.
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
