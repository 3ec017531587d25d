#pragma once
// An install folder of a test's own over the default data: each folder of the install copied as
// links to its files, so that what the program writes there stays in the test's folder; and a
// registry file naming it, given to the program through KB_REGISTRE.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace essais_ormaquine {

inline std::filesystem::path CopieInstallation(const std::filesystem::path& dossier, const std::filesystem::path& installation) {
    namespace fs = std::filesystem;
    const fs::path copie = dossier / "installation";
    for (const auto& d : fs::directory_iterator(installation)) {
        if (!d.is_directory()) continue;
        fs::create_directories(copie / d.path().filename());
        for (const auto& e : fs::directory_iterator(d.path()))
            fs::create_symlink(e.path(), copie / d.path().filename() / e.path().filename());
    }
    std::ofstream(dossier / "registre.ini", std::ios::binary)
        << "[SOFTWARE\\Vrel\\Kalimbor7.LXD8]\r\nRepInstall=" << copie.string() << "\r\n";
    ::setenv("KB_REGISTRE", (dossier / "registre.ini").c_str(), 1);
    return copie;
}

}  // namespace essais_ormaquine
