#pragma once
// Unsigned 32-bit numbers as the files kept between starts hold them: four bytes, the least
// significant first, whatever the machine's own order.
#include <cstdint>

namespace plateforme {

inline uint32_t Lit32(const char* p) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(p[i]);
    return v;
}

// Appends `v` to a string or a vector of bytes.
template <class Octets>
void Ajoute32(Octets& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(typename Octets::value_type(uint8_t(v >> (8 * i))));
}

}  // namespace plateforme
