/*
 * Lists, tidies and deletes the player's own draw files, and keeps the chosen file and its loaded
 * draws in step with the disk. Deleting takes two calls: SupprimeFichierPerso works on the folder
 * alone, then OublieFichierPersoSupprime drops the choice and draws from memory if that file was
 * in use. Both take the name with its extension, unlike FichierPerso::nom.
 */
#include "pelorn/entrainement/fichiers_perso.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "pelorn/entrainement/moteur_mots.h"

namespace pelorn {

namespace fs = std::filesystem;

namespace {
// Shorter names must leave first: the unsigned size minus 4 would wrap and substr would throw.
bool FinitParTxt(const std::string& n) {
    if (n.size() < 4) return false;
    std::string e = n.substr(n.size() - 4);
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e == ".txt";
}
}  // namespace

std::vector<FichierPerso> ListeFichiersPerso(const std::string& repertoire) {
    std::vector<FichierPerso> l;
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty list. An error on one entry does
    // not end the loop, since increment overwrites ec before it is tested again.
    for (fs::directory_iterator it(repertoire, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (!it->is_regular_file(ec) || !FinitParTxt(n)) continue;
        FichierPerso f;
        f.nom = n.substr(0, n.size() - 4);
        f.chemin = it->path().string();
        // When the time cannot be read, the file is still listed, with date 0.
        const auto t = fs::last_write_time(it->path(), ec);
        if (!ec) {
            // file_clock's epoch depends on the platform, hence the conversion to system time.
            const auto s = std::chrono::file_clock::to_sys(t);
            f.date = std::chrono::duration_cast<std::chrono::seconds>(s.time_since_epoch()).count();
        }
        l.push_back(std::move(f));
    }
    // Byte order: "B" comes before "a".
    std::sort(l.begin(), l.end(), [](const FichierPerso& a, const FichierPerso& b) { return a.nom < b.nom; });
    return l;
}

ListeTirages NettoieLignes(const ListeTirages& lignes) {
    ListeTirages r;
    for (const std::string& l : lignes) {
        const std::string m = NormaliseMot(l);
        if (m.size() >= 2 && m.size() <= 15) r.push_back(m);
    }
    return r;
}

bool NomSimple(const std::string& nom) {
    return !nom.empty() && nom != "." && nom != ".." && nom.find('/') == std::string::npos &&
           nom.find('\\') == std::string::npos;
}

bool SupprimeFichierPerso(const std::string& repertoire, const std::string& nom, std::string& erreur) {
    // Must precede the join: operator/ drops the folder when the right side is absolute.
    if (!NomSimple(nom)) {
        erreur = "Nom de fichier refus\xC3\xA9 : " + nom;
        return false;
    }
    std::error_code ec;
    const fs::path chemin = fs::path(repertoire) / nom;
    if (!fs::is_regular_file(chemin, ec) || !fs::remove(chemin, ec)) {
        erreur = "Le fichier \xC2\xAB " + nom + " \xC2\xBB n'a pas pu \xC3\xAAtre supprim\xC3\xA9.";
        return false;
    }
    return true;
}

bool OublieFichierPersoSupprime(std::string& fichierPerso, ListesPelorn& listes, const std::string& nom) {
    // Only the last path component is compared, never the folder.
    if (fichierPerso.empty() || std::filesystem::path(fichierPerso).filename() != nom) return false;
    fichierPerso.clear();
    listes.perso.clear();
    listes.compteursPerso = {};
    return true;
}

// True can come with a message in `erreur`: the chosen file failed but the one in use was read
// again.
bool RelitFichierPersoApresFenetre(std::string& fichierPerso, ListesPelorn& listes, const std::string& choisi,
                                   std::string& erreur) {
    erreur.clear();
    const auto illisible = [&erreur](const std::string& fichier, const std::string& raison) {
        erreur = "Le fichier personnel \xC2\xAB " + fs::path(fichier).filename().string() +
                 " \xC2\xBB n'a pas pu \xC3\xAAtre lu : " + raison + ".";
    };
    std::string raison;
    // Paths of two characters or fewer count as no file.
    if (choisi.size() > 2) {
        if (listes.ChargeFichierPerso(choisi, &raison)) {
            fichierPerso = choisi;
            return true;
        }
        illisible(choisi, raison);
        erreur += fichierPerso.size() > 2 ? "\n\nLe fichier en service reste \xC2\xAB " + fs::path(fichierPerso).stem().string() + " \xC2\xBB."
                                          : std::string();
        // The file in use, maybe edited in the window, read again as it now stands.
        return fichierPerso.size() > 2 && listes.ChargeFichierPerso(fichierPerso);
    }
    if (fichierPerso.size() <= 2) return false;
    if (listes.ChargeFichierPerso(fichierPerso, &raison)) return true;
    illisible(fichierPerso, raison);
    return false;
}

}  // namespace pelorn
