#include "ormaquine/evaluation/liens.h"

#include <algorithm>

namespace ormaquine {

void LiensParMot::Range(size_t nbMots) {
    if (range_) return;
    debuts_.assign(nbMots + 1, 0);
    for (const Lien& l : liens_) ++debuts_[static_cast<size_t>(l.cle) + 1];
    for (size_t k = 0; k < nbMots; ++k) debuts_[k + 1] += debuts_[k];
    std::vector<Lien> ranges(liens_.size());
    std::vector<uint32_t> places(debuts_.begin(), debuts_.end() - 1);
    for (const Lien& l : liens_) ranges[places[static_cast<size_t>(l.cle)]++] = l;
    liens_ = std::move(ranges);
    range_ = true;
}

std::span<const Lien> LiensParMot::Sous(int32_t cle) const {
    if (!range_ || cle < 0 || static_cast<size_t>(cle) + 1 >= debuts_.size()) return {};
    const uint32_t d = debuts_[static_cast<size_t>(cle)], f = debuts_[static_cast<size_t>(cle) + 1];
    return std::span<const Lien>(liens_.data() + d, f - d);
}

void LiensParCle::Range() {
    if (range_) return;
    std::stable_sort(entrees_.begin(), entrees_.end(),
                     [](const EntreeCle& a, const EntreeCle& b) { return a.hache < b.hache; });
    range_ = true;
}

std::span<const EntreeCle> LiensParCle::Sous(uint64_t hache) const {
    if (!range_) return {};
    auto premier = std::lower_bound(entrees_.begin(), entrees_.end(), hache,
                                    [](const EntreeCle& e, uint64_t h) { return e.hache < h; });
    auto dernier = premier;
    while (dernier != entrees_.end() && dernier->hache == hache) ++dernier;
    return std::span<const EntreeCle>(entrees_.data() + (premier - entrees_.begin()), static_cast<size_t>(dernier - premier));
}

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
