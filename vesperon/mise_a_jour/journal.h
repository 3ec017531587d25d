#pragma once
// The tool's log, "Vesperon7.log": created (or emptied) at each start, one line per step,
// "HHhMM:SS message" in Windows-1252 with CR LF. A message may hold line breaks of its own.
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace vesperon {

inline constexpr std::string_view kFichierJournal = "Vesperon7.log";

class TLog {
public:
    explicit TLog(const std::string& fichier);
    ~TLog();
    TLog(const TLog&) = delete;
    TLog& operator=(const TLog&) = delete;

    // The message is UTF-8; 0 when written, -1 when the file is not open or the line could not
    // be written (Erreur() then says why).
    int Ecrit(std::string_view message);
    const std::string& Chemin() const { return chemin_; }
    // The errno value of the log's last failure (opening or writing), 0 while none.
    int Erreur() const { return erreur_; }

    // Replaces the clock (tests); an empty function goes back to the system's.
    void FixeHorloge(std::function<std::time_t()> horloge) { horloge_ = std::move(horloge); }

private:
    std::string chemin_;
    std::FILE* f_ = nullptr;
    int erreur_ = 0;
    std::function<std::time_t()> horloge_;
};

}  // namespace vesperon
