/*
 * Translates a skeleton, the small pattern language for words, into a Boost regular expression.
 * SqueletteVersRegex clears the group flags and calls Traduit, which cleans the text, converts it
 * from left to right and compiles the result as a last check. Bracket sets go through
 * EnsembleLettres, and digits outside braces through GroupeLettres. Refusal is reported as an
 * empty string rather than an exception, so callers must test for it.
 */
#include "ormaquine/listes/squelette.h"

#include <algorithm>
#include <bitset>

#include <boost/regex.hpp>

namespace ormaquine {

namespace {

bool EstLettre(char c) { return c >= 'A' && c <= 'Z'; }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
char MajusculeAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Only A to Z survive the translation, so folding a to z is all the upper-casing needed: an
// accented letter is refused whatever its case.
std::string EnMajuscules(std::string_view t) {
    std::string s(t);
    for (char& c : s) c = MajusculeAscii(c);
    return s;
}

// The repeat count appended for an operator and its digit; empty when the count is impossible.
// "<=d" gives {0,d}: Boost reads "{,d}" as plain characters, not as a repeat.
std::string Repetition(std::string_view op, int d) {
    const std::string n = std::to_string(d);
    if (op == "=") return "{" + n + "}";
    if (op == "<=") return "{0," + n + "}";
    // Nothing can occur fewer than 0 times, so "<0" gives the empty text that makes Traduit refuse
    // the skeleton. "<3" gives {0,2} and ">3" gives {4,}.
    if (op == "<") return d == 0 ? std::string() : "{0," + std::to_string(d - 1) + "}";
    if (op == ">=") return "{" + n + ",}";
    return "{" + std::to_string(d + 1) + ",}";  // ">"
}

}  // namespace

// The views point at string literals and stay valid after the call. Any character other than 0 to
// 7 gives an empty view: Traduit refuses that, while EnsembleLettres adds no letter.
std::string_view GroupeLettres(char chiffre) {
    switch (chiffre) {
        case '0': return "AEIOUY";
        case '1': return "BCDFGHJKLMNPQRSTVWXYZ";
        case '2': return "BCDFGHMPV";
        case '3': return "AEIJKLNOQRSTUWXYZ";
        case '4': return "JKQWXYZ";
        case '5': return "ABCDEFGHILMNOPRSTUV";
        case '6': return "AEILNORSTU";
        case '7': return "BCDFGHJKMPQVWXYZ";
        default: return {};
    }
}

// Gives the inside of a regex set, sorted and without duplicates, with "^" in front for a
// complement: "-A-C" gives "^ABC". An open range runs to Z, so "X-" gives XYZ. A reversed range
// such as "C-A" gives an empty result, and characters that are neither letter, digit nor '-' are
// passed over.
std::string EnsembleLettres(std::string_view texteBrut) {
    if (texteBrut.empty()) return {};
    std::string t = EnMajuscules(texteBrut);
    const bool negatif = t[0] == '-';
    if (negatif) t.erase(0, 1);
    if (!t.empty() && t[0] == '-') return {};
    std::bitset<26> lettres;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '-') {
            const char debut = t[i - 1];  // i > 0: a leading '-' was refused above
            if (!EstLettre(debut)) return {};
            char fin = 'Z';
            if (i + 1 < t.size()) {
                fin = t[i + 1];
                if (!EstLettre(fin) || fin < debut) return {};
                // The end stays available as t[i - 1] for a following '-', so "A-C-E" covers A to
                // E.
                ++i;  // the range's end is passed over
            }
            for (char l = debut; l <= fin; ++l) lettres.set(l - 'A');
        } else if (EstLettre(c)) {
            lettres.set(c - 'A');
        } else if (EstChiffre(c)) {
            for (char l : GroupeLettres(c)) lettres.set(l - 'A');
        }
    }
    std::string r = negatif ? "^" : "";
    for (int k = 0; k < 26; ++k)
        if (lettres[k]) r.push_back(static_cast<char>('A' + k));
    return r;
}

namespace {

// Anchored, "A?[-0]*" becomes "^A.[^AEIOUY].*". An early return may leave flags already written,
// which the caller has to clear.
std::string Traduit(std::string_view squelette, DrapeauxGroupes& drapeaux, int ancrage) {
    if (squelette.empty()) return {};
    std::string t(squelette);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    t = EnMajuscules(t);
    // One leading '-' is dropped and leaves no trace in the expression.
    if (!t.empty() && t[0] == '-') t.erase(0, 1);
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());

    std::string r;
    size_t i = 0;
    if (ancrage) {
        // A leading '*' takes the place of "^" and is consumed here, so the loop does not write
        // ".*" twice. "*ION" becomes ".*ION$".
        if (!t.empty() && t[0] == '*') {
            r = ".*";
            i = 1;
        } else {
            r = "^";
        }
    }
    bool accolades = false;
    int groupes = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (EstLettre(c)) {
            r.push_back(c);
        } else if (c == '?') {
            r += ".";
        } else if (c == '*') {
            r += ".*";
        } else if (EstChiffre(c)) {
            // Inside braces a digit is a repeat count and '-' stands for the comma, so "{2-4}"
            // becomes "{2,4}"; outside, the same digit is a letter group.
            if (accolades) {
                r.push_back(c);
            } else {
                // Groups 8 and 9 hold no letter. "[]" is not always refused by the library: it
                // opens a set that a later ']' closes, so it is refused here.
                const std::string_view g = GroupeLettres(c);
                if (g.empty()) return {};
                r += "[" + std::string(g) + "]";
            }
        } else if (c == '[') {
            // The set ends at the first ']', so sets cannot be nested. "[8]" is refused because
            // group 8 adds no letter.
            const size_t fin = t.find(']', i + 1);
            if (fin == std::string::npos) return {};
            // An empty or negated-empty set is refused for the same reason as "[]" above.
            const std::string e = EnsembleLettres(std::string_view(t).substr(i + 1, fin - i - 1));
            if (e.empty() || e == "^") return {};
            r += "[" + e + "]";
            i = fin + 1;
            continue;
        } else if (c == '(') {
            if (t.find(')', i + 1) == std::string::npos) return {};
            r += "(";
        } else if (c == ')') {
            r += ")";
            // The limit is tested before the flag is written, which keeps the index within
            // kMaxGroupesCapture. The sign after ')' goes into the flag only: "(A?)+" yields
            // "(A.)" with flag 1 set to kGroupeMotDeLaListe.
            if (++groupes > kMaxGroupesCapture) return {};
            const char suivant = i + 1 < t.size() ? t[i + 1] : '\0';
            drapeaux[groupes] = suivant == '+'   ? kGroupeMotDeLaListe
                                : suivant == '-' ? kGroupeHorsListe
                                                 : kGroupeLibre;
        } else if ((c == '+' || c == '-') && i > 0 && t[i - 1] == ')') {
            // the flag was taken by the ')'
        } else if (c == '-' && accolades) {
            r += ",";
        } else if (c == '+' || c == '-') {
            return {};
        } else if (c == '|') {
            r += "|";
        } else if (c == '{') {
            if (t.find('}', i + 1) == std::string::npos) return {};
            r += "{";
            accolades = true;
        } else if (c == '}') {
            r += "}";
            accolades = false;
        } else if (c == '\\') {
            if (i + 1 >= t.size()) return {};
            const char d = t[i + 1];
            // Only a group already closed can be referred to: "(A)\1" passes, "\1(A)" is refused.
            if (d < '1' || d > '9' || d - '0' > groupes) return {};
            r += "\\";
            r.push_back(d);
            i += 2;
            continue;
        } else if (c == '=' || c == '<' || c == '>') {
            // Takes exactly one digit after the operator. "A>=3" gives "A{3,}", while in "A=12"
            // the 2 is read next as a letter group, giving "A{1}[BCDFGHMPV]".
            size_t lg = 1;
            if (c != '=' && i + 1 < t.size() && t[i + 1] == '=') lg = 2;
            const size_t j = i + lg;
            if (j >= t.size() || !EstChiffre(t[j])) return {};
            const std::string rep = Repetition(std::string_view(t).substr(i, lg), t[j] - '0');
            if (rep.empty()) return {};
            r += rep;
            i = j + 1;
            continue;
        } else {
            return {};
        }
        ++i;
    }
    // A final '*' already reaches the end of the word and needs no "$". The empty test protects
    // back(): a pair of quotes with nothing inside gives "^$" when anchored.
    if (ancrage && (t.empty() || t.back() != '*')) r += "$";
    drapeaux[0] = groupes;
    if (!r.empty()) {
        try {
            // Compiled only to let the library reject what the loop lets through, such as a ')'
            // that was never opened; the object is then discarded.
            boost::regex essai(r);
        } catch (const std::exception&) {
            return {};
        }
    }
    return r;
}

}  // namespace

// On success drapeaux[0] holds the number of groups and the following entries their flags:
// "(A)+(B)" gives 2, kGroupeMotDeLaListe, kGroupeLibre. An empty skeleton also returns an empty
// string, just like a refused one.
std::string SqueletteVersRegex(std::string_view squelette, DrapeauxGroupes& drapeaux, int ancrage) {
    drapeaux.fill(0);
    std::string r = Traduit(squelette, drapeaux, ancrage);
    if (r.empty()) drapeaux.fill(0);  // a refused skeleton leaves no half-filled flags
    return r;
}

}  // namespace ormaquine
