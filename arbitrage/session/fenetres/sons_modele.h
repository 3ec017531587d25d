#pragma once
// The sounds the game model asks for, played through the suite's sound service.
#include "arbitrage/modele/definitions_arbitrage.h"

namespace zozodurad::fenetres {

// Sounds of the model's logic through the suite's sound service.
class SonsModele : public ServicesSons {
public:
    void Joue(const char* fichier, bool attend) override;
};

}  // namespace zozodurad::fenetres
