#pragma once
// Helpers of the option tests: a parameter image with every byte set to something unusual, and
// the check that a dialog changed no byte outside its own.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "outils/parametres.h"

namespace essais_options {

inline parametres::ParametresPartie ImageBrouillee() {
    parametres::ParametresPartie p;
    auto o = p.Octets();
    for (size_t i = 0; i < o.size(); ++i) o[i] = uint8_t((i * 37 + 11) % 251);
    return p;
}

// Every byte outside the half-open ranges is unchanged.
inline void SeulsChangent(const parametres::ParametresPartie& avant, const parametres::ParametresPartie& apres,
                          std::initializer_list<std::pair<size_t, size_t>> permis) {
    for (size_t i = 0; i < parametres::kTailleParametres; ++i) {
        bool dedans = false;
        for (const auto& [debut, fin] : permis) dedans = dedans || (i >= debut && i < fin);
        if (!dedans) {
            EXPECT_EQ(avant.Octet(i), apres.Octet(i)) << "octet 0x" << std::hex << i;
        }
    }
}

}  // namespace essais_options
