#pragma once
// Helpers of the search-window tests: a small word list to run the generated query texts on,
// temporary folders and file reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ormaquine/evaluation/recherche.h"
#include "tests/ormaquine/evaluation/evaluation_essais.h"

namespace essais {

// A small word list with a few definitions, written once into a temporary install folder.
inline RechercheEssai& RechercheFixture() {
    static RechercheEssai* recherche = [] {
        ListeFixture l;
        l.Mots({"OR", "ROC", "OSE", "ROSE", "OSERA", "POSE", "VOITURES", "VIRTUOSE", "OUVRITES", "PORES",
                "EVAPORES", "QAT", "COQ", "LA", "IL", "ABAT", "ABATS"});
        l.Mot("CHAT", {{"*CHAT* [ʃa] n.m. Petit félin.", {}}});
        l.Mot("CHATTE", {{"*CHATTE* n.f. Femelle du chat.", {}}});
        l.Entrees({"CHAT", "ROSE", "OR"});
        return new RechercheEssai(l);
    }();
    return *recherche;
}

// Runs the text over the fixture list: the run must end without a message.
inline void ExecuteSiListe(const std::string& texte, const std::string& nom) {
    RechercheEssai& r = RechercheFixture();
    EXPECT_EQ(r.Lance(texte), ormaquine::kRechercheFaite) << nom << "\n" << texte << r.Messages();
    EXPECT_EQ(r.Messages(), "") << nom;
}

inline std::string LitTexte(const std::string& chemin) {
    const std::vector<uint8_t> o = LitFichier(chemin);
    return std::string(o.begin(), o.end());
}

}  // namespace essais
