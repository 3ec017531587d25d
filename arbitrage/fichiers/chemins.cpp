/*
 * Takes game-file paths apart and puts them together, and lists or finds the files of a folder.
 * The series functions go through Caracteres: the path becomes an array of characters, whose sixth
 * from the end is left out of a comparison, read or replaced, and Utf8 turns a changed path back
 * into bytes. The functions that cut at '/' or '.' work directly on bytes, which is enough because
 * neither occurs inside a multi-byte UTF-8 character. Nothing here keeps state between calls.
 */
#include "arbitrage/fichiers/chemins.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace zozodurad::fichiers {

std::u32string Caracteres(std::string_view s) {
    std::u32string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes the lead byte announces, -1 when it cannot start a
        // character. For 0xC3 0xA9, n is 1 and v starts at 3, then becomes (3 << 6) | 0x29 = 0xE9.
        int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        char32_t v = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
        // The whole sequence must fit in the text, so the loop below never reads past its end.
        bool bon = n >= 0 && i + size_t(n) < s.size();
        if (bon && n > 0) {
            for (int k = 1; bon && k <= n; ++k) {
                const auto d = static_cast<unsigned char>(s[i + size_t(k)]);
                if ((d & 0xC0) != 0x80) bon = false;
                else v = (v << 6) | (d & 0x3F);
            }
        }
        // Only the bad lead byte is consumed; the bytes after it are tried again as starts of
        // their own.
        if (!bon) {
            r += plateforme::CaractereWindows1252(c);
            ++i;
        } else {
            r += v;
            i += size_t(n) + 1;
        }
    }
    return r;
}

std::string Utf8(std::u32string_view cs) {
    std::string r;
    r.reserve(cs.size());
    for (char32_t c : cs) {
        if (c < 0x80) {
            r += char(c);
        } else if (c < 0x800) {
            // U+00B0 gives 0xC0 | 2 = 0xC2, then 0x80 | 0x30 = 0xB0.
            r += char(0xC0 | (c >> 6));
            r += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            r += char(0xE0 | (c >> 12));
            r += char(0x80 | ((c >> 6) & 0x3F));
            r += char(0x80 | (c & 0x3F));
        } else {
            r += char(0xF0 | (c >> 18));
            r += char(0x80 | ((c >> 12) & 0x3F));
            r += char(0x80 | ((c >> 6) & 0x3F));
            r += char(0x80 | (c & 0x3F));
        }
    }
    return r;
}

bool EstCheminParDefaut(std::string_view chemin) { return chemin.starts_with(kEspaceInsecable); }

bool NeNommeAucunFichier(std::string_view chemin) {
    return chemin.empty() || EstCheminParDefaut(chemin) || chemin[0] == '?' || chemin[0] == '*';
}

std::string NomSansDossier(std::string_view chemin) {
    const size_t p = chemin.rfind('/');
    return std::string(p == std::string_view::npos ? chemin : chemin.substr(p + 1));
}

std::string DossierDe(std::string_view chemin) {
    const size_t p = chemin.rfind('/');
    return p == std::string_view::npos ? std::string() : std::string(chemin.substr(0, p));
}

std::string SansExtension(std::string_view chemin) {
    const size_t barre = chemin.rfind('/');
    const size_t point = chemin.rfind('.');
    // A dot before the last '/' belongs to a folder: "a.b/c" has no extension and comes back
    // whole.
    if (point == std::string_view::npos || (barre != std::string_view::npos && point < barre)) return std::string(chemin);
    return std::string(chemin.substr(0, point));
}

std::string Extension(std::string_view chemin) {
    const size_t barre = chemin.rfind('/');
    const size_t point = chemin.rfind('.');
    if (point == std::string_view::npos || (barre != std::string_view::npos && point < barre)) return {};
    return std::string(chemin.substr(point + 1));
}

std::string Absolu(std::string_view dossier, std::string_view chemin) {
    if (chemin.starts_with('/') || dossier.empty()) return std::string(chemin);
    while (chemin.starts_with("./")) chemin.remove_prefix(2);
    std::string r(dossier);
    if (r.back() != '/') r += '/';
    return r + std::string(chemin);
}

// A zero byte is refused because a C call such as stat would stop reading the name there.
bool NomSansEvasion(std::string_view nom) {
    return !nom.empty() && nom != "." && nom != ".." && nom.find('/') == std::string_view::npos &&
           nom.find('\\') == std::string_view::npos && nom.find('\0') == std::string_view::npos;
}

bool MemeNom(std::string_view a, std::string_view b) {
    return plateforme::MinusculesUtf8(a) == plateforme::MinusculesUtf8(b);
}

std::vector<std::string> FichiersDuDossier(const std::string& dossier) {
    std::vector<std::string> noms;
    DIR* d = ::opendir(dossier.empty() ? "." : dossier.c_str());
    if (d == nullptr) return noms;
    while (const dirent* e = ::readdir(d)) {
        const std::string nom = e->d_name;
        if (nom == "." || nom == "..") continue;
        struct stat st;
        const std::string chemin = (dossier.empty() ? std::string(".") : dossier) + "/" + nom;
        // stat follows links, so a link to a regular file is listed too; it needs the raw name,
        // before the repair below.
        if (::stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A name written by Windows (a game copied from a key) is read as Windows-1252: the
        // program's names are UTF-8, and the folder's resolver finds the file again under it.
        noms.push_back(plateforme::RepareUtf8(nom));
    }
    ::closedir(d);
    // Two names on disk can become the same once repaired; unique drops only neighbours, so the
    // sort must come first.
    std::sort(noms.begin(), noms.end());
    noms.erase(std::unique(noms.begin(), noms.end()), noms.end());
    return noms;
}

std::string DansDossier(const std::string& dossier, const std::string& nom) {
    if (const auto trouve = plateforme::TrouveFichier(dossier.empty() ? "." : dossier, nom)) return *trouve;
    return (dossier.empty() ? std::string(".") : dossier) + "/" + nom;
}

namespace {
char32_t Replie(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // These accented capitals lie 32 below their small letters (0xC9 and 0xE9); 0xD7 is the
    // multiplication sign and has none.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x152) return 0x153;
    if (c == 0x160) return 0x161;
    if (c == 0x17D) return 0x17E;
    if (c == 0x178) return 0xFF;
    return c;
}
}  // namespace

bool MemeSerie(std::string_view nom, std::string_view modele) {
    const std::u32string a = Caracteres(nom), b = Caracteres(modele);
    // The length test also keeps size() - 6 from wrapping below zero. In "(N°3).SIP" the sixth
    // character from the end is the 3.
    if (a.size() != b.size() || a.size() < 6) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (i != a.size() - 6 && Replie(a[i]) != Replie(b[i])) return false;
    return true;
}

char32_t ChiffreSerie(std::string_view chemin) {
    const std::u32string c = Caracteres(chemin);
    return c.size() < 6 ? 0 : c[c.size() - 6];
}

std::string ChangeChiffreSerie(std::string_view chemin, char32_t chiffre) {
    std::u32string c = Caracteres(chemin);
    if (c.size() < 6) return std::string(chemin);
    c[c.size() - 6] = chiffre;
    return Utf8(c);
}

}  // namespace zozodurad::fichiers
