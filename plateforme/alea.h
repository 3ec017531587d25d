#pragma once
// The C run time's srand/rand, re-implemented so that scrambled files and seeded draws read
// the same on every platform: a 32-bit linear congruential generator.
#include <cstdint>

namespace plateforme {

class GenerateurC {
public:
    static constexpr uint32_t kMultiplicateur = 22695477u;
    static constexpr int kMax = 0x7FFF;

    explicit GenerateurC(uint32_t graine = 1) { srand(graine); }

    // The state becomes the seed, then one value is drawn and thrown away.
    void srand(uint32_t graine) {
        etat_ = graine;
        (void)rand();
    }

    // 0 to 32767: bits 16 to 30 of the new state.
    int rand() {
        etat_ = etat_ * kMultiplicateur + 1u;
        return static_cast<int>((etat_ >> 16) & kMax);
    }

    uint32_t etat() const { return etat_; }

private:
    uint32_t etat_ = 0;
};

}  // namespace plateforme
