#pragma once
// The key by which a "7 sur 8" search knows a placement it has already recorded.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "arbitrage/modele/partie.h"

namespace zozodurad::marche {

// Packed identity of a solution for the "7 sur 8" duplicates: word bytes (case counts), square,
// direction and score.
struct CleSolution {
    uint64_t a = 0, b = 0;
    int32_t score = 0;
    uint16_t place = 0;  // little-endian machines: direction, row and column (else in a)
    bool occupee = false;
    bool operator==(const CleSolution& o) const {
        return a == o.a && b == o.b && score == o.score && place == o.place;
    }
};

inline CleSolution CleDe(const Solution& s) {
    CleSolution k;
    k.score = s.score;
    k.occupee = true;
    if constexpr (std::endian::native == std::endian::little) {
        // The word's bytes as two words, those past its end masked out (they may hold anything).
        const size_t n = strnlen(s.mot, kTailleMotSolution - 1);
        std::memcpy(&k.a, s.mot, 8);
        std::memcpy(&k.b, s.mot + 8, 8);
        if (n < 8) k.a &= (uint64_t(1) << (8 * n)) - 1;
        k.b = n <= 8 ? 0 : k.b & ((uint64_t(1) << (8 * (n - 8))) - 1);
        k.place = uint16_t(s.direction | s.ligne << 1 | s.colonne << 5);
        return k;
    }
    k.a = uint64_t(s.direction) | uint64_t(s.ligne) << 1 | uint64_t(s.colonne) << 5;
    int bit = 9;
    for (int i = 0; i < kTailleMotSolution - 1 && s.mot[i]; ++i) {
        const uint64_t c = uint8_t(s.mot[i]) & 0x3f;  // 'A'..'Z' and 'a'..'z' differ in bit 5
        if (bit + 6 <= 64) {
            k.a |= c << bit;
        } else if (bit >= 64) {
            k.b |= c << (bit - 64);
        } else {
            k.a |= c << bit;
            k.b |= c >> (64 - bit);
        }
        bit += 6;
    }
    return k;
}

inline uint64_t Hache(const CleSolution& k) {
    uint64_t h = k.a * 0x9E3779B97F4A7C15ull ^ (k.b + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    h ^= (uint64_t(uint32_t(k.score)) | uint64_t(k.place) << 32) * 0x165667B19E3779F9ull;
    return h ^ (h >> 29);
}

// A start square of a list of the walk, with what the square at the list's depth accepts (its

}  // namespace zozodurad::marche
