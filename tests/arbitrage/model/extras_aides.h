#pragma once
// Helpers of the tests of the arbitration extras: the sounds played, in order.
#include <string>
#include <vector>

#include "arbitrage/model/definitions_arbitrage.h"

namespace essais_extras {

// Records each sound played; a sound played synchronously is followed by '!'.
class SonsEssai : public zozodurad::ServicesSons {
public:
    void Joue(const char* fichier, bool attend) override { joues.push_back(std::string(fichier) + (attend ? "!" : "")); }
    std::vector<std::string> joues;
};

}  // namespace essais_extras
