#pragma once
// A compiled regular expression (Boost.Regex, Perl syntax, default flags) with a fast path: an
// expression made only of letters A to Z, '.', ".*", letter sets [..] and negated ones [^..], and
// the anchors ^ and $ (what most skeletons translate to) is matched as a sequence of letter masks and stars, which gives the
// same answers as the library at a fraction of the cost. The same reading yields cheap
// pre-checks: the letters every match holds and the bounds of its length.
//
// Matching may throw what Boost.Regex throws on a runaway match (std::runtime_error); the run
// catches it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/regex.hpp>

namespace ormaquine {

using ResultatMotif = boost::match_results<const char*>;

class Motif {
public:
    // Compiles the expression; throws boost::regex_error when the library rejects it.
    void Compile(const std::string& expression);

    // Whole match of the text (regex_match).
    bool Correspond(std::string_view texte) const;
    // Whole match keeping the captured groups in `resultat` (never through the fast path when the
    // expression has groups, which the fast path refuses anyway).
    bool Correspond(std::string_view texte, ResultatMotif& resultat) const;
    // Some stretch of the text matches (regex_search).
    bool Cherche(std::string_view texte) const;

    // Pre-checks (0, 0 and -1 when the expression gives none): a whole match holds every letter
    // of lettresRequises (letter mask, bit 6 + k) and has between longueurMin and longueurMax
    // letters (-1: no bound). An expression with plain groups, "(*)+S" say, gets them from its
    // text without the parentheses, which matches the same words; the library then only runs on
    // the words that pass.
    bool Rapide() const { return rapide_; }
    uint32_t LettresRequises() const { return lettresRequises_; }
    int32_t LongueurMin() const { return longueurMin_; }
    int32_t LongueurMax() const { return longueurMax_; }

private:
    // One element of the fast path: a star (any run) or one character: a letter among `lettres`
    // (26 bits, A = bit 0), or with `horsLettres` any character outside A to Z ('.' and the
    // negated sets take those too).
    struct Element {
        bool etoile = false;
        bool horsLettres = false;
        uint32_t lettres = 0;
    };
    static bool Glob(const std::vector<Element>& elements, std::string_view texte);
    static bool Lit(const std::string& expression, std::vector<Element>& elements, bool& debut, bool& fin);
    void Bornes(const std::vector<Element>& elements);
    bool PreVerifie(std::string_view texte) const;

    boost::regex regex_;
    bool rapide_ = false;
    bool preVerifie_ = false;         // entier_ is a necessary condition only (groups kept)
    std::vector<Element> entier_;     // whole-text form
    std::vector<Element> recherche_;  // the same between two stars, for searches
    uint32_t lettresRequises_ = 0;
    int32_t longueurMin_ = 0;
    int32_t longueurMax_ = -1;
};

}  // namespace ormaquine
