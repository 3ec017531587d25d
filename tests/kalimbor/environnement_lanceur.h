#pragma once
// A private world for one launcher test: its own folder, its own lock folder (so that the
// locks of other programs running on the machine are not seen) and its own registry file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/plateforme/dossier_temporaire.h"

class EnvironnementLanceur : public DossierTemporaire {
protected:
    void SetUp() override {
        DossierTemporaire::SetUp();
        Garde("XDG_RUNTIME_DIR", dossier_);
        Garde("KB_REGISTRE", Chemin("registre.ini"));
    }
    void TearDown() override {
        for (auto& [nom, valeur] : anciennes_) {
            if (valeur) ::setenv(nom.c_str(), valeur->c_str(), 1);
            else ::unsetenv(nom.c_str());
        }
        anciennes_.clear();
        DossierTemporaire::TearDown();
    }
    void Garde(const std::string& nom, const std::string& valeur) {
        const char* v = std::getenv(nom.c_str());
        anciennes_.emplace_back(nom, v ? std::optional<std::string>(v) : std::nullopt);
        ::setenv(nom.c_str(), valeur.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> anciennes_;
};
