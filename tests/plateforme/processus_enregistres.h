#pragma once
// Records the programs started and the pages opened instead of running them.
#include <functional>
#include <string>
#include <vector>

#include "plateforme/processus.h"

namespace essais {

// Installed as the process service for its lifetime. `reussite` is what each start answers.
class ProcessusEnregistres : public plateforme::ServiceProcessus {
public:
    ProcessusEnregistres() { plateforme::FixeServiceProcessus(this); }
    ~ProcessusEnregistres() override { plateforme::FixeServiceProcessus(nullptr); }

    bool Demarre(const plateforme::DemandeDemarrage& d) override {
        demarrages.push_back(d);
        if (avantDemarrage) avantDemarrage(d);
        return reussite;
    }
    bool OuvreAdresse(const std::string& adresse) override {
        adresses.push_back(adresse);
        return navigateur;
    }

    std::vector<plateforme::DemandeDemarrage> demarrages;
    std::vector<std::string> adresses;
    bool reussite = true;
    bool navigateur = true;  // what each page opened answers (false: no browser could be started)
    std::function<void(const plateforme::DemandeDemarrage&)> avantDemarrage;  // runs at each start
};

}  // namespace essais
