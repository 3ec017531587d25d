#pragma once
// Fixture install folders for the word-list tests: a list's word graph, scrambled as its
// edition's files are, and its side files, written below a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ormaquine/listes/dico.h"
#include "outils/brouillage.h"
#include "outils/definitions.h"
#include "tests/outils/aides_essais.h"

namespace essais {

// One list of a fixture: its words and what its side files hold (an empty vector writes no file).
struct ListeEssai {
    std::string nom;                                 // an edition name, "LXD8S"
    std::vector<std::string> mots;                   // A to Z, any order
    std::vector<std::string> definitions;            // texts 1..n, plain
    std::vector<definitions::NumerosMot> numeros;    // per word number (sorted order)
    std::vector<uint8_t> entrees;                    // per word number
    std::vector<ormaquine::AccentsMot> accents;      // per word number
    std::vector<ormaquine::FicheDefinition> fiches;  // per definition number
};

inline std::string CheminInstall(const std::string& install, std::string_view relatif) {
    return install + "/" + std::string(relatif);
}

inline void EcritListe(const std::string& install, const ListeEssai& l) {
    const ormaquine::EditionListe& e = ormaquine::EditionDuNom(l.nom);
    std::filesystem::create_directories(CheminInstall(install, e.dossier));
    std::vector<uint8_t> g = ConstruitGraphe(l.mots);
    brouillage::XorListe(e.schema, g.data(), g.size(), 0);
    EcritFichier(CheminInstall(install, e.graphe), g);
    const std::string dossier = CheminInstall(install, e.dossier);
    if (!l.definitions.empty()) {
        ASSERT_EQ(definitions::EcritFichiersDefinitions(dossier, l.definitions, l.numeros, l.numeros,
                                                        brouillage::GraineDefinitions(e.groupe)),
                  definitions::CodeEcriture::Ok);
        // Only the numbers file of this list's kind belongs to the fixture.
        const char* autre = e.sansConjugaisons ? "Razuvir.004" : "Razuvir.010";
        std::filesystem::remove(dossier + "/" + autre);
    }
    if (!l.entrees.empty()) EcritFichier(CheminInstall(install, e.FichierRole(ormaquine::RoleEntrees)), l.entrees);
    if (!l.accents.empty()) {
        std::vector<uint8_t> octets;
        for (const auto& a : l.accents) octets.insert(octets.end(), a.octets.begin(), a.octets.end());
        EcritFichier(CheminInstall(install, e.FichierRole(ormaquine::RoleAccents)), octets);
    }
    if (!l.fiches.empty()) {
        std::vector<uint8_t> octets;
        for (const auto& f : l.fiches) octets.insert(octets.end(), f.octets.begin(), f.octets.end());
        EcritFichier(CheminInstall(install, e.FichierRole(ormaquine::RoleFiches)), octets);
    }
}

inline ormaquine::FicheDefinition Fiche(int nature, int32_t pluriel, int32_t tableau1 = 0) {
    ormaquine::FicheDefinition f;
    f.MetNature(nature);
    f.MetPluriel(pluriel);
    f.MetTableaux(tableau1, 0);
    return f;
}

}  // namespace essais
