/*
 * Links are first gathered in arrival order, then Range sorts them once so that Sous can return
 * all those of one key as a contiguous span, without copying. LiensParMot sorts by word index and
 * LiensParCle by 64-bit hash. Until Range has run, Sous finds nothing. The spans point into the
 * stores' own vectors, so they last only as long as those stay unchanged.
 */
#include "ormaquine/evaluation/liens.h"

#include <algorithm>
#include <utility>

namespace ormaquine {

void LiensParMot::Range(size_t nbMots) {
    if (range_) return;
    std::vector<Lien>& liens = stock_.liens;
    std::vector<uint32_t>& debuts = stock_.debuts;
    // Counts go one place up, so that the running sums make debuts[k] the start of key k and
    // debuts[k + 1] its end: keys 0, 2, 2 with nbMots 3 give 0, 1, 1, 3. Each cle must lie in [0,
    // nbMots).
    debuts.assign(nbMots + 1, 0);
    for (const Lien& l : liens) ++debuts[static_cast<size_t>(l.cle) + 1];
    for (size_t k = 0; k < nbMots; ++k) debuts[k + 1] += debuts[k];
    std::vector<Lien>& ranges = stock_.tampon;
    ranges.resize(liens.size());
    // The write positions advance in a copy, since Sous still needs the starts.
    stock_.places.assign(debuts.begin(), debuts.end() - 1);
    for (const Lien& l : liens) ranges[stock_.places[static_cast<size_t>(l.cle)]++] = l;
    std::swap(liens, ranges);
    range_ = true;
}

std::span<const Lien> LiensParMot::Sous(int32_t cle) const {
    const std::vector<uint32_t>& debuts = stock_.debuts;
    if (!range_ || cle < 0 || static_cast<size_t>(cle) + 1 >= debuts.size()) return {};
    const uint32_t d = debuts[static_cast<size_t>(cle)], f = debuts[static_cast<size_t>(cle) + 1];
    return std::span<const Lien>(stock_.liens.data() + d, f - d);
}

// Four stable passes of a radix sort on 16 bits of the hash each: entries with one key keep their
// insertion order.
void LiensParCle::Range() {
    if (range_) return;
    std::vector<EntreeCle> tampon;
    tampon.reserve(entrees_.size());
    plateforme::PrepareReserve(tampon);
    tampon.resize(entrees_.size());
    std::vector<uint32_t> comptes(65537);
    for (int passe = 0; passe < 4; ++passe) {
        const int decalage = 16 * passe;
        std::fill(comptes.begin(), comptes.end(), 0u);
        for (const EntreeCle& e : entrees_) ++comptes[((e.hache >> decalage) & 0xFFFF) + 1];
        for (size_t k = 0; k < 65536; ++k) comptes[k + 1] += comptes[k];
        for (const EntreeCle& e : entrees_) tampon[comptes[(e.hache >> decalage) & 0xFFFF]++] = e;
        entrees_.swap(tampon);
    }
    // The smallest power of two holding the entry count, kept within 10 to 24 bits: 3000 entries
    // give 12.
    bits_ = 10;
    while (bits_ < 24 && (size_t{1} << bits_) < entrees_.size()) ++bits_;
    debuts_.assign((size_t{1} << bits_) + 1, 0);
    for (const EntreeCle& e : entrees_) ++debuts_[(e.hache >> (64 - bits_)) + 1];
    for (size_t k = 0; k + 1 < debuts_.size(); ++k) debuts_[k + 1] += debuts_[k];
    range_ = true;
}

std::span<const EntreeCle> LiensParCle::Sous(uint64_t hache) const {
    if (!range_ || entrees_.empty()) return {};
    const size_t seau = hache >> (64 - bits_);
    auto premier = std::lower_bound(entrees_.begin() + debuts_[seau], entrees_.begin() + debuts_[seau + 1], hache,
                                    [](const EntreeCle& e, uint64_t h) { return e.hache < h; });
    // Equal hashes share their high bits, so the run cannot leave its bucket. Only hashes are
    // compared: different keys that collide come back together.
    auto dernier = premier;
    while (dernier != entrees_.end() && dernier->hache == hache) ++dernier;
    return std::span<const EntreeCle>(entrees_.data() + (premier - entrees_.begin()), static_cast<size_t>(dernier - premier));
}

// FNV-1a over the pieces as if joined: "ab", true, "c" hashes like "ab*c", with no string built.
uint64_t HacheCle(std::string_view avant, bool etoile, std::string_view apres) {
    uint64_t h = 14695981039346656037ull;
    auto ajoute = [&h](unsigned char c) {
        h ^= c;
        h *= 1099511628211ull;
    };
    for (char c : avant) ajoute(static_cast<unsigned char>(c));
    if (etoile) ajoute('*');
    for (char c : apres) ajoute(static_cast<unsigned char>(c));
    return h;
}

}  // namespace ormaquine
