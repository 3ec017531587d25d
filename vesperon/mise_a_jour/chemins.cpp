/*
 * Turns the names written in the publisher's lists into installed paths or server paths, and
 * refuses those that would leave their folder. CheminRelatif decodes a list path to UTF-8, cuts it
 * into components and maps it through the name table; CheminInstalle joins the result to the
 * folder and tests where it really leads with EstDansDossier. The file system is read to match
 * case and follow links, and nothing is written. A refusal comes back as an empty optional, with
 * its French reason in the caller's string when one was given.
 */
#include "vesperon/mise_a_jour/chemins.h"

#include <filesystem>

#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace vesperon {

// Compared with the whole relative path, so Kalimbor.exe at the root becomes Kalimbor while
// Outils/Kalimbor.exe keeps its name.
const NomInstalle kNomsInstalles[] = {
    {"Vesperon7.exe", "Vesperon7"},
    {"_Vesperon7.exe", "_Vesperon7"},
    {"Kalimbor.exe", "Kalimbor"},
    {"Zozodurad.exe", "Zozodurad"},
    {"Ormaquine.exe", "Ormaquine"},
    {"Pelorn.exe", "Pelorn"},
    {"Hotline.exe", "Hotline"},
    {"Ruriva.dll", "libRuriva.so"},
    {"RurivaFenetres.dll", "libRurivaFenetres.so"},
};
const size_t kNombreNomsInstalles = std::size(kNomsInstalles);

namespace fs = std::filesystem;

// The bytes alone decide: text that is valid UTF-8, plain ASCII included, is kept, and anything
// else is converted.
std::string TexteListeEnUtf8(std::string_view texte) {
    return plateforme::EstUtf8Valide(texte) ? std::string(texte) : plateforme::VersUtf8(texte);
}

namespace {

// Fills the reason and returns nullopt, so that a refusal fits in a single return statement.
std::nullopt_t Refus(std::string* raison, const char* texte) {
    if (raison != nullptr) *raison = texte;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheminRelatif(std::string_view cheminListe, std::string* raison) {
    std::string p = TexteListeEnUtf8(cheminListe);
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.empty()) return Refus(raison, "chemin vide");
    if (p.front() == '/') return Refus(raison, "chemin absolu");
    if (p.find(':') != std::string::npos) return Refus(raison, "lecteur ou « : » dans le chemin");
    std::string resultat;
    size_t debut = 0;
    // The test is <= because the last component ends at p.size(), after which debut is size + 1:
    // "a/b" gives debut 0, 2, then 4, and the loop stops.
    while (debut <= p.size()) {
        size_t fin = p.find('/', debut);
        if (fin == std::string::npos) fin = p.size();
        std::string composant = p.substr(debut, fin - debut);
        debut = fin + 1;
        // Doubled or final separators and "." vanish: "a//./b/" gives "a/b".
        if (composant.empty() || composant == ".") continue;
        for (char c : composant)
            if (static_cast<unsigned char>(c) < ' ' || c == 0x7F) return Refus(raison, "caractère de contrôle dans le chemin");
        // The publisher's platform drops trailing dots and blanks, so "..." or ".. " would be
        // ".." there: a component of dots and blanks only is refused.
        if (composant.find_first_not_of(". ") == std::string::npos && composant.find('.') != std::string::npos)
            return Refus(raison, "remontée vers le dossier parent (..)");
        if (!resultat.empty()) resultat += '/';
        resultat += composant;
    }
    if (resultat.empty()) return Refus(raison, "chemin vide");
    // Case is folded on both sides for the comparison, and the table's own spelling is returned:
    // "VESPERON7.EXE" gives "Vesperon7".
    const std::string repli = plateforme::MinusculesUtf8(resultat);
    for (const NomInstalle& n : kNomsInstalles)
        if (repli == plateforme::MinusculesUtf8(n.liste)) return std::string(n.installe);
    return resultat;
}

// Compares component by component, not as text: /opt/kal does not contain /opt/kalimbor/x. The
// folder itself is not inside itself, and a path that cannot be made canonical counts as outside.
bool EstDansDossier(const std::string& dossier, const std::string& chemin) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::path(dossier), ec);
    if (ec) return false;
    const fs::path cible = fs::weakly_canonical(fs::path(chemin), ec);
    if (ec) return false;
    auto b = base.begin();
    auto c = cible.begin();
    for (; b != base.end(); ++b, ++c) {
        if (b->empty()) continue;  // a trailing separator
        if (c == cible.end() || *b != *c) return false;
    }
    return c != cible.end();
}

std::optional<std::string> CheminInstalle(const std::string& dossier, std::string_view cheminListe, std::string* raison,
                                          std::string_view quelDossier) {
    const auto sort = [&] {
        if (raison != nullptr) *raison = "le chemin sort du " + std::string(quelDossier) + " (lien symbolique)";
        return std::nullopt;
    };
    const std::optional<std::string> relatif = CheminRelatif(cheminListe, raison);
    if (!relatif) return std::nullopt;
    const std::string chemin = plateforme::ResoutChemin(dossier + "/" + *relatif);
    // A folder of the path that is a link to nothing: the check below cannot follow it, and
    // the folders of the file could not be made.
    std::error_code ec;
    // Climbs from the file's folder towards `dossier`, comparing lengths to know when it has
    // arrived; the break below ends the climb at the root, whose parent is itself.
    for (fs::path p = fs::path(chemin).parent_path(); p.string().size() > dossier.size(); p = p.parent_path()) {
        if (fs::is_symlink(fs::symlink_status(p, ec)) && !fs::exists(fs::status(p, ec)))
            return Refus(raison, "un dossier du chemin est un lien symbolique vers rien");
        if (!p.has_relative_path()) break;
    }
    if (!EstDansDossier(dossier, chemin)) return sort();
    // A link whose target does not exist yet is not followed by the check above: writing
    // through it would create its target, wherever that is.
    if (fs::is_symlink(fs::symlink_status(chemin, ec))) {
        // A relative target is read from the link's own folder; an absolute one replaces that
        // folder in the join.
        const fs::path cible = fs::read_symlink(chemin, ec);
        if (ec || !EstDansDossier(dossier, (fs::path(chemin).parent_path() / cible).string())) return sort();
    }
    return chemin;
}

std::string CheminServeurFichier(std::string_view cheminListe) {
    std::string p = TexteListeEnUtf8(cheminListe);
    for (char& c : p)
        if (c == '\\') c = '/';
    return "/files/prive/kalimbor7.lxd8/" + p;
}

std::string NomDeFichier(std::string_view chemin) {
    const size_t i = chemin.rfind('/');
    return std::string(i == std::string_view::npos ? chemin : chemin.substr(i + 1));
}

std::string DossierDe(std::string_view chemin) {
    const size_t i = chemin.rfind('/');
    return i == std::string_view::npos ? std::string() : std::string(chemin.substr(0, i));
}

}  // namespace vesperon
