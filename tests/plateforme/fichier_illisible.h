#pragma once
// A file that is there but cannot be read as one: a folder or a named pipe bearing its name, with
// the cause the platform gives for each. The start of every program is checked against both.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace essais {

struct FichierIllisible {
    const char* quoi;
    bool tube;           // a named pipe; otherwise a folder
    const char* raison;  // the cause named to the user
};

inline constexpr FichierIllisible kFichiersIllisibles[] = {
    {"dossier", false, "c'est un dossier, pas un fichier"},
    {"tube", true, "c'est un tube nommé (FIFO), pas un fichier"},
};

// Puts that folder or pipe at `chemin`, in place of whatever stood there; false if it could not.
inline bool PoseFichierIllisible(const std::string& chemin, const FichierIllisible& c) {
    std::error_code ec;
    std::filesystem::remove_all(chemin, ec);
    if (c.tube) return ::mkfifo(chemin.c_str(), 0644) == 0;
    return std::filesystem::create_directory(chemin, ec);
}

// A named pipe at `chemin` whose opening by the code under test is seen, without any wait on a
// clock: a writer of the test's own waits in its open, which returns once anything opens the pipe
// for reading (a reader that should never have opened it), and then closes it, so that such a
// reader reads an empty file instead of waiting for ever. Fin() releases that writer by opening the
// pipe itself, and tells whether the code under test had opened it.
class TubeGuette {
public:
    explicit TubeGuette(std::string chemin) : chemin_(std::move(chemin)) {
        std::error_code ec;
        std::filesystem::remove_all(chemin_, ec);
        pose_ = ::mkfifo(chemin_.c_str(), 0644) == 0;
        if (!pose_) return;
        ecrivain_ = std::thread([this] {
            const int fd = ::open(chemin_.c_str(), O_WRONLY | O_CLOEXEC);
            if (!fin_.load()) ouvert_.store(true);
            if (fd >= 0) ::close(fd);
        });
    }
    ~TubeGuette() { Fin(); }
    TubeGuette(const TubeGuette&) = delete;
    TubeGuette& operator=(const TubeGuette&) = delete;
    bool Pose() const { return pose_; }
    // True when the code under test opened the pipe (before this call).
    bool Fin() {
        if (ecrivain_.joinable()) {
            fin_.store(true);
            // Opening the reading end without waiting lets the writer's open return.
            const int fd = ::open(chemin_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            ecrivain_.join();
            if (fd >= 0) ::close(fd);
        }
        return ouvert_.load();
    }

private:
    std::string chemin_;
    bool pose_ = false;
    std::atomic<bool> fin_{false}, ouvert_{false};
    std::thread ecrivain_;
};

}  // namespace essais
