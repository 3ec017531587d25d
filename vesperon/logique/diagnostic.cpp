/*
 * Produces text for display from two unrelated sources. LignesDiagnostic turns system facts into
 * label and value pairs, and TexteRtf reduces an RTF document to plain UTF-8 text. The RTF reader
 * is a single pass over the bytes, with a stack of group states, and its decoded characters go
 * through AjouteCaractere, which filters out invalid code points.
 */
#include "vesperon/logique/diagnostic.h"

#include <algorithm>
#include <cctype>

#include "plateforme/cp1252.h"

namespace vesperon {

std::vector<std::pair<std::string, std::string>> LignesDiagnostic(const FaitsSysteme& f) {
    const std::vector<std::string> textes = {
        "Windows : Version = " + f.systeme,
        "Windows : Nom machine = " + f.nomMachine.substr(0, 15),
        "Windows : Résolution d'écran = " + std::to_string(f.largeurEcran) + "*" + std::to_string(f.hauteurEcran),
        "Windows : RAM totale = " + std::to_string(f.ramTotale / 1048576) + " Mo",
        "Windows : RAM disponible = " + std::to_string(f.ramDisponible / 1048576) + " Mo",
        "Internet : Adresse IP = " + f.adresseIp,
        "Internet : Nom d'hôte = " + f.nomHote,
        "Registre : Clé RepInstall = " + f.repInstall,
    };
    std::vector<std::pair<std::string, std::string>> lignes;
    for (const std::string& t : textes) {
        // The cut is at the first '=', which belongs to the label, so a value holding '=' stays
        // whole. The spaces around it are kept: 8589934592 bytes of RAM give "Windows : RAM totale
        // " and " 8192 Mo".
        const size_t egal = t.find('=');
        lignes.emplace_back(t.substr(0, egal), t.substr(egal + 1));
    }
    return lignes;
}

namespace {

// Surrogates and values beyond the planes are no characters: nothing is written for them.
void AjouteCaractere(std::string& sortie, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return;
    plateforme::AjouteUtf8(sortie, c);
}

int Hexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Malformed input never fails: unknown control words are dropped, and a lone backslash at the end
// stops the reading.
std::string TexteRtf(std::string_view rtf) {
    std::string sortie;
    // Per group: skipped (a destination that holds no text) and the \ucN count.
    struct Groupe {
        bool saute = false;
        int uc = 1;
    };
    // The bottom entry is never popped, so pile.back() stays valid even with more '}' than '{'.
    std::vector<Groupe> pile{Groupe{}};
    int aSauter = 0;  // characters to skip after a \u escape
    size_t i = 0;
    const size_t n = rtf.size();
    while (i < n) {
        const char c = rtf[i];
        Groupe& g = pile.back();
        if (c == '{') {
            if (pile.size() < 1000) pile.push_back(g);
            ++i;
            continue;
        }
        if (c == '}') {
            if (pile.size() > 1) pile.pop_back();
            ++i;
            continue;
        }
        // Raw line ends are only layout in RTF; line breaks in the text come from control words
        // such as \par.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            if (aSauter > 0) --aSauter;
            else if (!g.saute) AjouteCaractere(sortie, plateforme::CaractereWindows1252(static_cast<unsigned char>(c)));
            ++i;
            continue;
        }
        ++i;
        if (i >= n) break;
        const char d = rtf[i];
        if (d == '\'') {
            // Both hex digits must be inside the text: \'e9 gives 14 * 16 + 9 = 233, which is é in
            // Windows-1252.
            const int h = i + 2 < n ? Hexa(rtf[i + 1]) : -1;
            const int l = i + 2 < n ? Hexa(rtf[i + 2]) : -1;
            i += 3;
            if (h < 0 || l < 0) continue;
            if (aSauter > 0) --aSauter;
            else if (!g.saute) AjouteCaractere(sortie, plateforme::CaractereWindows1252(static_cast<unsigned char>(h * 16 + l)));
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(d))) {
            // \* marks a destination that a reader may ignore, so the rest of its group is
            // skipped.
            if (d == '*') g.saute = true;
            else if (!g.saute && (d == '\\' || d == '{' || d == '}')) sortie += d;
            else if (!g.saute && d == '~') AjouteCaractere(sortie, 0xA0);
            ++i;
            continue;
        }
        size_t debut = i;
        while (i < n && std::isalpha(static_cast<unsigned char>(rtf[i])) && i - debut < 32) ++i;
        const std::string_view mot = rtf.substr(debut, i - debut);
        bool aParametre = false;
        long parametre = 0;
        bool negatif = false;
        if (i < n && rtf[i] == '-') {
            negatif = true;
            ++i;
        }
        size_t chiffres = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(rtf[i]))) {
            // Digits past the ninth are read but not added, which keeps the value within a 32-bit
            // long.
            if (chiffres++ < 9) parametre = parametre * 10 + (rtf[i] - '0');
            aParametre = true;
            ++i;
        }
        if (negatif) parametre = -parametre;
        // One space after a control word is its delimiter, not text; a second one would be
        // written.
        if (i < n && rtf[i] == ' ') ++i;
        if (mot == "fonttbl" || mot == "colortbl" || mot == "stylesheet" || mot == "info" || mot == "pict" ||
            mot == "header" || mot == "footer" || mot == "listtable" || mot == "listoverridetable" ||
            mot == "generator" || mot == "themedata" || mot == "datastore" || mot == "latentstyles") {
            g.saute = true;
        } else if (g.saute) {
            continue;
        } else if (mot == "par" || mot == "line" || mot == "sect" || mot == "page") {
            sortie += '\n';
        } else if (mot == "tab") {
            sortie += '\t';
        } else if (mot == "uc" && aParametre) {
            // Clamped to 0..10, so a negative count skips nothing and a huge one cannot swallow
            // the text that follows.
            g.uc = static_cast<int>(std::max(0L, std::min(parametre, 10L)));
        } else if (mot == "u" && aParametre) {
            AjouteCaractere(sortie, static_cast<char32_t>(parametre < 0 ? parametre + 65536 : parametre));
            aSauter = g.uc;
        } else if (mot == "emdash") {
            AjouteCaractere(sortie, 0x2014);
        } else if (mot == "endash") {
            AjouteCaractere(sortie, 0x2013);
        } else if (mot == "bullet") {
            AjouteCaractere(sortie, 0x2022);
        } else if (mot == "lquote" || mot == "rquote") {
            AjouteCaractere(sortie, mot == "lquote" ? 0x2018 : 0x2019);
        } else if (mot == "ldblquote" || mot == "rdblquote") {
            AjouteCaractere(sortie, mot == "ldblquote" ? 0x201C : 0x201D);
        }
    }
    return sortie;
}

}  // namespace vesperon
