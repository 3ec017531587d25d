#include "plateforme/rtf.h"

#include <array>
#include <utility>
#include <vector>

#include "plateforme/cp1252.h"

namespace plateforme {

namespace {

bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

int ValeurHexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Destinations whose content is not part of the visible text.
bool DestinationCachee(std::string_view mot) {
    static constexpr std::array<std::string_view, 24> kCachees{
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "headerl",
        "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "fldinst",
        "listtable", "listoverridetable", "rsidtbl", "generator", "themedata", "colorschememapping",
        "datastore", "latentstyles"};
    for (auto c : kCachees)
        if (mot == c) return true;
    return false;
}

// The character that a control word stands for; 0 for the others.
char32_t CaractereDuMot(std::string_view mot) {
    static constexpr std::pair<std::string_view, char32_t> kMots[] = {
        {"par", '\n'},       {"line", '\n'},      {"row", '\n'},        {"sect", '\n'},
        {"page", '\n'},      {"tab", '\t'},
        {"cell", '\t'},      {"emdash", 0x2014}, {"endash", 0x2013},  {"bullet", 0x2022},
        {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}};
    for (const auto& [m, c] : kMots)
        if (m == mot) return c;
    return 0;
}

struct Groupe {
    bool cache = false;
    int sautUnicode = 1;  // characters that stand in for a \u character (\ucN)
};

class LecteurRtf {
public:
    explicit LecteurRtf(std::string_view texte) : t_(texte) {}

    std::string Lit() {
        pile_.push_back({});
        while (i_ < t_.size()) {
            const char c = t_[i_];
            if (c == '{') {
                ++i_;
                pile_.push_back(pile_.back());
                debutGroupe_ = true;
                continue;
            }
            if (c == '}') {
                ++i_;
                // The bottom entry stays whatever the number of stray '}', so pile_.back() is
                // valid everywhere in the reader.
                if (pile_.size() > 1) pile_.pop_back();
                debutGroupe_ = false;
                continue;
            }
            if (c == '\\') {
                ControleOuSymbole();
                continue;
            }
            ++i_;
            debutGroupe_ = false;
            if (c == '\r' || c == '\n') continue;  // line ends of the file are not text
            Caractere(CaractereWindows1252(static_cast<unsigned char>(c)));
        }
        return sortie_;
    }

private:
    void Caractere(char32_t c) {
        if (aSauter_ > 0) {
            --aSauter_;
            return;
        }
        if (!pile_.back().cache) AjouteUtf8(sortie_, c);
    }

    void Texte(char32_t c) {
        aSauter_ = 0;
        if (!pile_.back().cache) AjouteUtf8(sortie_, c);
    }

    void ControleOuSymbole() {
        // Saved before the reset: a destination word, or the \* that hides a group, counts just
        // when it comes first after the '{'.
        const bool premier = debutGroupe_;
        debutGroupe_ = false;
        ++i_;  // the backslash
        if (i_ >= t_.size()) return;
        const char c = t_[i_];
        if (!EstLettre(c)) {
            ++i_;
            switch (c) {
                case '\\': case '{': case '}': Caractere(static_cast<char32_t>(c)); break;
                case '~': Caractere(0xA0); break;
                case '_': Caractere(0x2011); break;
                // A backslash before "\r\n" gives one line end: the '\r' is used here and the main
                // loop skips the '\n'.
                case '\r': case '\n': Caractere('\n'); break;
                case '*': if (premier) pile_.back().cache = true; break;
                case '\'': {
                    // Two hexadecimal digits. A damaged escape shows nothing and takes its two
                    // characters with it, save a brace or backslash, which keeps its meaning.
                    int chiffres[2] = {-1, -1};
                    for (int& chiffre : chiffres) {
                        if (i_ >= t_.size() || t_[i_] == '\\' || t_[i_] == '{' || t_[i_] == '}') break;
                        chiffre = ValeurHexa(t_[i_++]);
                    }
                    if (chiffres[0] < 0 || chiffres[1] < 0) break;
                    // For "\'e9" the digits are 14 and 9, so the byte is 14 * 16 + 9 = 233, é in
                    // Windows-1252.
                    Caractere(CaractereWindows1252(static_cast<unsigned char>(chiffres[0] * 16 + chiffres[1])));
                    break;
                }
                default: break;  // \- optional hyphen, \| and others: nothing visible
            }
            return;
        }
        // A word is cut at 32 letters; letters beyond that are left to the main loop as text.
        const size_t debut = i_;
        while (i_ < t_.size() && EstLettre(t_[i_]) && i_ - debut < 32) ++i_;
        const std::string_view mot = t_.substr(debut, i_ - debut);
        bool aParametre = false;
        long parametre = 0;
        bool negatif = false;
        if (i_ < t_.size() && t_[i_] == '-') {
            negatif = true;
            ++i_;
        }
        size_t chiffres = 0;
        while (i_ < t_.size() && EstChiffre(t_[i_])) {
            // Digits past the tenth are consumed but not added, so a long run neither shows as
            // text nor makes the value grow further.
            if (chiffres++ < 10) parametre = parametre * 10 + (t_[i_] - '0');
            aParametre = true;
            ++i_;
        }
        if (negatif) parametre = -parametre;
        if (i_ < t_.size() && t_[i_] == ' ') ++i_;  // the delimiter belongs to the word

        if (premier && DestinationCachee(mot)) {
            pile_.back().cache = true;
        } else if (const char32_t car = CaractereDuMot(mot)) {
            Texte(car);
        } else if (mot == "uc" && aParametre) {
            pile_.back().sautUnicode = parametre < 0 ? 0 : static_cast<int>(parametre > 16 ? 16 : parametre);
        } else if (mot == "u" && aParametre) {
            // Codes above 32767 are usually written as negative 16-bit numbers: -3913 + 65536 =
            // 61623 (0xF0B7). What is still negative, or above 0x10FFFF, becomes the replacement
            // character U+FFFD.
            long code = parametre < 0 ? parametre + 65536 : parametre;
            if (code < 0 || code > 0x10FFFF) code = 0xFFFD;
            Texte(static_cast<char32_t>(code));
            // Must follow Texte, which sets the count back to 0.
            aSauter_ = pile_.back().sautUnicode;
        }
    }

    std::string_view t_;
    size_t i_ = 0;
    std::vector<Groupe> pile_;
    bool debutGroupe_ = false;
    // Fallback characters still to swallow. It is held outside the group stack, so a brace does
    // not change it.
    int aSauter_ = 0;
    std::string sortie_;
};

}  // namespace

std::string TexteRtf(std::string_view octets) {
    if (octets.starts_with("{\\rtf")) return LecteurRtf(octets).Lit();
    std::string texte = EstUtf8Valide(octets) ? std::string(octets) : VersUtf8(octets);
    std::string sortie;
    sortie.reserve(texte.size());
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\r') {
            // The '\r' of a "\r\n" pair is dropped and its '\n' copied on the next turn; a lone
            // '\r' becomes '\n'. So "a\r\r\nb" gives two line ends.
            if (i + 1 < texte.size() && texte[i + 1] == '\n') continue;
            sortie += '\n';
        } else {
            sortie += texte[i];
        }
    }
    return sortie;
}

}  // namespace plateforme
