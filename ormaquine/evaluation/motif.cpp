#include "ormaquine/evaluation/motif.h"

#include <bit>

namespace ormaquine {

namespace {

constexpr uint32_t kToutesLettres = (1u << 26) - 1;

bool EstMajuscule(char c) { return c >= 'A' && c <= 'Z'; }

bool EstQuantificateur(char c) { return c == '*' || c == '+' || c == '?' || c == '{'; }

}  // namespace

void Motif::Compile(const std::string& expression) {
    regex_.assign(expression);  // throws on a rejected expression, before anything changes
    entier_.clear();
    recherche_.clear();
    lettresRequises_ = 0;
    longueurMin_ = 0;
    longueurMax_ = -1;
    preVerifie_ = false;
    bool debut = false, fin = false;
    rapide_ = Lit(expression, entier_, debut, fin);
    if (rapide_) {
        Bornes(entier_);
        // A search may start and end anywhere, unless the expression is anchored there.
        if (!debut) recherche_.push_back(Element{true, false, 0});
        recherche_.insert(recherche_.end(), entier_.begin(), entier_.end());
        if (!fin) recherche_.push_back(Element{true, false, 0});
        return;
    }
    // Parentheses that no repeat follows, without alternatives or back-references, group without
    // changing which words match.
    if (expression.find_first_of("|\\") != std::string::npos) return;
    std::string sans;
    for (size_t i = 0; i < expression.size(); ++i) {
        const char c = expression[i];
        if (c == '(') {
            if (i + 1 < expression.size() && expression[i + 1] == '?') return;
            continue;
        }
        if (c == ')') {
            if (i + 1 < expression.size() && EstQuantificateur(expression[i + 1])) return;
            continue;
        }
        sans.push_back(c);
    }
    std::vector<Element> elements;
    if (!Lit(sans, elements, debut, fin)) return;
    entier_ = std::move(elements);
    Bornes(entier_);
    preVerifie_ = true;
}

void Motif::Bornes(const std::vector<Element>& elements) {
    lettresRequises_ = 0;
    longueurMin_ = 0;
    bool etoile = false;
    for (const Element& el : elements) {
        if (el.etoile) {
            etoile = true;
            continue;
        }
        ++longueurMin_;
        if (!el.horsLettres && std::popcount(el.lettres) == 1) lettresRequises_ |= el.lettres << 6;
    }
    longueurMax_ = etoile ? -1 : longueurMin_;
}

// Reads the expression as masks and stars; false for anything else (groups, alternatives,
// repeats, escapes, classes other than sets of letters and letter ranges, anchors inside the
// text...).
bool Motif::Lit(const std::string& e, std::vector<Element>& elements, bool& debut, bool& fin) {
    elements.clear();
    size_t i = 0;
    debut = fin = false;
    if (i < e.size() && e[i] == '^') {
        debut = true;
        ++i;
    }
    while (i < e.size()) {
        const char c = e[i];
        Element el;
        if (c == '$') {
            if (i + 1 != e.size()) return false;
            fin = true;
            ++i;
            break;
        }
        if (EstMajuscule(c)) {
            el.lettres = 1u << (c - 'A');
            ++i;
        } else if (c == '.') {
            if (i + 1 < e.size() && e[i + 1] == '*') {
                // ".*?" (lazy) or ".*+" (possessive) would change the meaning: left to the library.
                if (i + 2 < e.size() && EstQuantificateur(e[i + 2])) return false;
                el.etoile = true;
                elements.push_back(el);
                i += 2;
                continue;
            }
            el.horsLettres = true;
            el.lettres = kToutesLettres;
            ++i;
        } else if (c == '[') {
            size_t j = i + 1;
            bool negatif = false;
            if (j < e.size() && e[j] == '^') {
                negatif = true;
                ++j;
            }
            uint32_t lettres = 0;
            bool vide = true;
            while (j < e.size() && e[j] != ']') {
                const char premiere = e[j];
                if (!EstMajuscule(premiere)) return false;
                char derniere = premiere;
                if (j + 2 < e.size() && e[j + 1] == '-' && e[j + 2] != ']') {
                    derniere = e[j + 2];
                    if (!EstMajuscule(derniere) || derniere < premiere) return false;
                    j += 3;
                } else {
                    ++j;
                }
                for (char l = premiere; l <= derniere; ++l) lettres |= 1u << (l - 'A');
                vide = false;
            }
            if (j >= e.size() || vide) return false;
            // A negated set takes every other character, those outside A to Z included.
            el.lettres = negatif ? kToutesLettres & ~lettres : lettres;
            el.horsLettres = negatif;
            i = j + 1;
        } else {
            return false;
        }
        if (i < e.size() && EstQuantificateur(e[i])) return false;
        elements.push_back(el);
    }
    return i == e.size();
}

// Whole match of stars and letter masks: the classic wildcard walk that goes back to the last
// star on a mismatch (linear enough for words of a few letters).
bool Motif::Glob(const std::vector<Element>& el, std::string_view t) {
    size_t p = 0, e = 0;
    size_t etoile = std::string_view::npos, reprise = 0;
    const size_t n = t.size(), m = el.size();
    while (p < n) {
        if (e < m && !el[e].etoile) {
            const char c = t[p];
            const bool ok = EstMajuscule(c) ? (el[e].lettres >> (c - 'A') & 1u) != 0 : el[e].horsLettres;
            if (ok) {
                ++p;
                ++e;
                continue;
            }
        } else if (e < m) {
            etoile = e++;
            reprise = p;
            continue;
        }
        if (etoile == std::string_view::npos) return false;
        e = etoile + 1;
        p = ++reprise;
    }
    while (e < m && el[e].etoile) ++e;
    return e == m;
}

bool Motif::PreVerifie(std::string_view t) const {
    if ((longueurMax_ >= 0 && static_cast<int32_t>(t.size()) > longueurMax_) || static_cast<int32_t>(t.size()) < longueurMin_)
        return false;
    return Glob(entier_, t);
}

bool Motif::Correspond(std::string_view t) const {
    if (rapide_) return PreVerifie(t);
    if (preVerifie_ && !PreVerifie(t)) return false;
    return boost::regex_match(t.data(), t.data() + t.size(), regex_);
}

bool Motif::Correspond(std::string_view t, ResultatMotif& resultat) const {
    if ((rapide_ || preVerifie_) && !PreVerifie(t)) return false;
    return boost::regex_match(t.data(), t.data() + t.size(), resultat, regex_);
}

bool Motif::Cherche(std::string_view t) const {
    if (rapide_) return Glob(recherche_, t);
    return boost::regex_search(t.data(), t.data() + t.size(), regex_);
}

}  // namespace ormaquine
