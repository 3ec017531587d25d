#include "plateforme/processus.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace plateforme {

bool DemarreProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                      const std::string& dossier) {
    if (::access(programme.c_str(), X_OK) != 0) return false;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programme.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!dossier.empty()) posix_spawn_file_actions_addchdir_np(&actions, dossier.c_str());
    posix_spawnattr_t attributs;
    posix_spawnattr_init(&attributs);
    // Its own process group: the new program outlives a terminal's signals to the caller.
    posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributs, 0);
    pid_t pid = 0;
    const int r = ::posix_spawn(&pid, programme.c_str(), &actions, &attributs, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributs);
    return r == 0;
}

}  // namespace plateforme
