#pragma once
// Named mutexes between the suite's programs (ORMAQUINEKB7, ARBITRAGEKB7, PELORNKB7, MAJKB7,
// LANCEURKB7, ENTRAINEMENTKB7, PARAMETRAGEKB7, or any other name): a program holds its mutex
// for its whole run, and the others only ask whether it exists.
//
// A mutex is a write lock on the file <run-time folder>/<name>.verrou, taken with an
// open-file-description lock: the system drops it when its holder ends, even by a crash, so
// a mutex never outlives its process. Lock files are never removed: removing one would let
// two holders lock two different files of the same name.
#include <memory>
#include <string>
#include <string_view>

namespace plateforme {

// The suite's own mutexes, one per program (the launcher polls the modules' ones, the update
// tool refuses to run while any of them exists).
inline constexpr char kMutexLanceur[] = "LANCEURKB7";
inline constexpr char kMutexMaj[] = "MAJKB7";  // the update tool
inline constexpr char kMutexArbitrage[] = "ARBITRAGEKB7";
inline constexpr char kMutexEntrainement[] = "ENTRAINEMENTKB7";
inline constexpr char kMutexParametrage[] = "PARAMETRAGEKB7";
inline constexpr char kMutexPelorn[] = "PELORNKB7";
inline constexpr char kMutexOrmaquine[] = "ORMAQUINEKB7";

class MutexNomme {
public:
    // Takes the mutex. None when it cannot: `dejaPris` is then true when another holder
    // (another process, or another MutexNomme of this one) has it, false when the lock file
    // could not be made (unusable name, no run-time folder).
    static std::unique_ptr<MutexNomme> Cree(std::string_view nom, bool& dejaPris);

    // Releases the mutex.
    ~MutexNomme();
    MutexNomme(const MutexNomme&) = delete;
    MutexNomme& operator=(const MutexNomme&) = delete;

    const std::string& Nom() const { return nom_; }

private:
    MutexNomme(std::string nom, int fd) : nom_(std::move(nom)), fd_(fd) {}
    std::string nom_;
    int fd_;
};

// True while some holder has the mutex. The probe only tests the lock, it never takes it,
// so a program that creates the mutex at the same moment always succeeds.
bool MutexExiste(std::string_view nom);

}  // namespace plateforme
