/*
 * Mirrors a tree of help pages into the install folder in one recursive pass, creating the target
 * folders as it meets files. The first failure ends the pass: files already copied stay in place
 * and the count covers only those. A later run picks up from there, since identical files are
 * skipped.
 */
#include "donnees/sortie_aide.h"

#include <filesystem>
#include <system_error>

#include "outils/aide.h"
#include "plateforme/fichiers.h"

namespace donnees {

namespace fs = std::filesystem;

bool InstalleAide(const std::string& source, const std::string& dossierInstall, size_t& copies, std::string& erreur) {
    copies = 0;
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        erreur = "Le dossier des pages d'aide " + source + " est introuvable.";
        return false;
    }
    const fs::path destination = fs::path(dossierInstall) / aide::kDossierAide;
    fs::recursive_directory_iterator it(source, ec), fin;
    for (; !ec && it != fin; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path relatif = fs::relative(it->path(), source, ec);
        const fs::path cible = destination / relatif;
        // Also catches a failure of fs::relative just above, before the path is used for writing.
        if (ec || !plateforme::CreeDossiers(cible.parent_path().string())) {
            erreur = "Impossible de créer le dossier " + cible.parent_path().string() + ".";
            return false;
        }
        const auto octets = plateforme::LitFichier(it->path().string());
        if (!octets) {
            erreur = "Impossible de lire " + it->path().string() + ".";
            return false;
        }
        // octets holds a value here, so a missing or unreadable target compares unequal and is
        // written.
        if (plateforme::LitFichier(cible.string()) == octets) continue;
        if (!plateforme::EcritFichierAtomique(cible.string(), *octets)) {
            erreur = "Impossible d'écrire " + cible.string() + ".";
            return false;
        }
        ++copies;
    }
    // An error from opening or advancing the iterator ends the loop like a normal finish; only
    // this test tells them apart.
    if (ec) {
        erreur = "Impossible de lire le dossier des pages d'aide " + source + ".";
        return false;
    }
    return true;
}

}  // namespace donnees
