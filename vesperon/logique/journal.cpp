#include "vesperon/logique/journal.h"

#include "plateforme/cp1252.h"

namespace vesperon {

TLog::TLog(const std::string& fichier) : f_(std::fopen(fichier.c_str(), "wb")) {}

TLog::~TLog() {
    if (f_ != nullptr) std::fclose(f_);
}

int TLog::Ecrit(std::string_view message) {
    if (f_ == nullptr) return -1;
    const std::time_t t = horloge_ ? horloge_() : std::time(nullptr);
    std::tm h{};
    localtime_r(&t, &h);
    char debut[16];
    std::snprintf(debut, sizeof debut, "%02dh%02d:%02d ", h.tm_hour, h.tm_min, h.tm_sec);
    const std::string ligne = debut + plateforme::DepuisUtf8(message) + "\r\n";
    std::fwrite(ligne.data(), 1, ligne.size(), f_);
    std::fflush(f_);  // the log must survive a crash of the step it describes
    return 0;
}

}  // namespace vesperon
