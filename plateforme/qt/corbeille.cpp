#include "plateforme/qt/corbeille.h"

#include <sys/stat.h>

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <filesystem>
#include <system_error>

namespace plateforme::qt {

namespace {
std::string& Dossier() {
    static std::string dossier;
    return dossier;
}

bool DeplaceDans(const std::string& chemin, const std::string& dossier) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path source(chemin);
    if (!fs::is_regular_file(source, ec)) return false;
    fs::create_directories(dossier, ec);
    const std::string tige = source.stem().string(), ext = source.extension().string();
    fs::path cible = fs::path(dossier) / source.filename();
    for (int n = 2; fs::exists(cible, ec); ++n) cible = fs::path(dossier) / (tige + " (" + std::to_string(n) + ")" + ext);
    fs::rename(source, cible, ec);
    if (!ec) return true;
    ec.clear();
    fs::copy_file(source, cible, ec);
    if (ec) return false;
    fs::remove(source, ec);
    return !ec;
}
// The user's trash ($XDG_DATA_HOME/Trash, ~/.local/share/Trash by default) with its "files" and
// "info" folders, made when missing (the trash folder private to the user). Without it, Qt's
// move to the trash makes "files" and "info" in the current folder: the file would be lost
// among the program's own.
bool PrepareCorbeilleUtilisateur() {
    namespace fs = std::filesystem;
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (donnees.isEmpty()) return false;
    const fs::path corbeille = fs::path(donnees.toStdString()) / "Trash";
    std::error_code ec;
    const bool existait = fs::is_directory(corbeille, ec);
    fs::create_directories(corbeille / "files", ec);
    fs::create_directories(corbeille / "info", ec);
    if (!existait) ::chmod(corbeille.c_str(), 0700);
    return fs::is_directory(corbeille / "files", ec) && fs::is_directory(corbeille / "info", ec);
}
}  // namespace

bool EnvoieCorbeille(const std::string& chemin) {
    if (!Dossier().empty()) return DeplaceDans(chemin, Dossier());
    if (!PrepareCorbeilleUtilisateur()) return false;
    return QFile::moveToTrash(QString::fromStdString(chemin));
}

void FixeDossierCorbeille(std::string dossier) { Dossier() = std::move(dossier); }
const std::string& DossierCorbeille() { return Dossier(); }

}  // namespace plateforme::qt
