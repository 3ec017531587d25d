#include "plateforme/qt/corbeille.h"

#include <QFile>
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
}  // namespace

bool EnvoieCorbeille(const std::string& chemin) {
    if (!Dossier().empty()) return DeplaceDans(chemin, Dossier());
    return QFile::moveToTrash(QString::fromStdString(chemin));
}

void FixeDossierCorbeille(std::string dossier) { Dossier() = std::move(dossier); }
const std::string& DossierCorbeille() { return Dossier(); }

}  // namespace plateforme::qt
