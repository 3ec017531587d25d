#pragma once
// A small install folder made by the tests: a word list of about thirty words (scrambled as the
// real lists), a new-words graph, definition texts and numbers, definition records and the list
// of new definitions. Shared by the training and research tests.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "outils/brouillage.h"
#include "outils/definitions.h"
#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "pelorn/entrainement/moteur_mots.h"
#include "pelorn/entrainement/reglages.h"
#include "tests/outils/aides_essais.h"

namespace essais_pelorn {

// A file of the install as a user may find it in place of the real one: gone, a folder, or a
// named pipe (which a reader must never wait on).
enum class Remplacement { Absent, Dossier, Tube };
inline void Remplace(const std::string& chemin, Remplacement r) {
    std::filesystem::remove(chemin);
    if (r == Remplacement::Dossier) std::filesystem::create_directory(chemin);
    if (r == Remplacement::Tube) {
        ASSERT_EQ(::mkfifo(chemin.c_str(), 0600), 0);
    }
}

struct MotFixture {
    const char* mot;
    definitions::NumerosMot numeros;  // 1-based definition numbers
};

// Definition texts, numbered from 1 (index 0 is text 1).
inline const std::vector<std::string>& TextesFixture() {
    static const std::vector<std::string> t = {
        "*aimer* v. tr. Avoir de l'affection pour.",  // 1
        "*aider* v. tr. Apporter son aide.",          // 2
        "*maire* n.m. Chef de la commune.",           // 3 (new in the edition)
        "*amie* n.f. Compagne.",                      // 4
        "*marie* n.f. Pr\xE9nom.",                    // 5
        "*marie* adj. Unie.",                         // 6
        "*ramie* n.f. Plante textile.",               // 7
        "*rame* n.f. Aviron.",                        // 8
        "*mire* n.f. Rep\xE8re.",                     // 9
        "*mari\xE9" "es* >MARIER.",                   // 10
        "*marier* v. tr. Unir.",                      // 11
        "*marier* (=\xE9pouser) v. tr.",              // 12
        "*remari\xE9* >MARIE.",                       // 13
        "*ramie* voir >MAIRE.",                       // 14
        "*maries* Nom de personnes.",                 // 15
        "*zoo* voir >ZOU.", "*zoo* deux.", "*zoo* trois.", "*zoo* quatre.",  // 16 to 19
        "*zou* un.", "*zou* deux.", "*zou* trois.", "*zou* quatre.",        // 20 to 23
    };
    return t;
}

inline const std::vector<MotFixture>& MotsFixture() {
    static const std::vector<MotFixture> m = {
        {"AI", {}},           {"AIDER", {2}},        {"AIMEE", {1}},        {"AIMER", {1}},
        {"AIMERA", {1}},      {"AIMERS", {1}},       {"AMIE", {4}},         {"ARMEE", {}},
        {"MAIRE", {3, 7}},    {"MAIRES", {3}},       {"MARIE", {5, 6}},     {"MARIEES", {10}},
        {"MARIER", {11, 12}}, {"MARIES", {15}},      {"MI", {}},            {"MIRE", {9}},
        {"RAME", {8}},        {"RAMIE", {7, 14}},    {"RAMIES", {}},        {"RE", {}},
        {"REMARIE", {13}},    {"REMARIER", {11}},    {"RIME", {}},          {"ZOO", {16, 17, 18, 19}},
        {"ZOU", {20, 21, 22, 23}},
    };
    return m;
}

inline std::vector<std::string> ListeMots() {
    std::vector<std::string> l;
    for (const MotFixture& m : MotsFixture()) l.push_back(m.mot);
    return l;
}

// Writes a graph of `mots` scrambled as a word-list file.
inline void EcritListe(const std::string& chemin, const std::vector<std::string>& mots) {
    std::vector<uint8_t> g = essais::ConstruitGraphe(mots);
    brouillage::XorListe(brouillage::SchemaListe::Editions7et8, g.data(), g.size(), 0);
    essais::EcritFichier(chemin, g);
}

inline void Ecrit32(std::vector<uint8_t>& o, int32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(uint32_t(v) >> (8 * i)));
}

// The fixture install folder. `mots` replaces the word list (definitions then empty).
class InstallFixture {
public:
    explicit InstallFixture(std::vector<std::string> mots = {}) {
        const std::string razuvir = dossier_ / "Razuvir";
        std::filesystem::create_directories(razuvir);
        std::filesystem::create_directories(dossier_ / "Trivo");
        std::filesystem::create_directories(dossier_ / "Param\xC3\xA8tres");
        // The help pages as the data builder installs them (a copy of donnees/aide).
        std::filesystem::create_directories(dossier_ / "Aide");
        std::filesystem::create_directory_symlink(KB_SOURCES "/donnees/aide", dossier_ / "Aide/Html");
        const bool propre = mots.empty();
        if (propre) mots = ListeMots();
        std::sort(mots.begin(), mots.end());
        EcritListe(razuvir + "/LXD8 Complet.dwl", mots);
        // The list without conjugated forms: the same words without AIMERA and AIMERS.
        std::vector<std::string> reduite;
        for (const std::string& m : mots)
            if (m != "AIMERA" && m != "AIMERS") reduite.push_back(m);
        EcritListe(razuvir + "/LXD8 Sans Conjugaison.dwl", reduite);
        essais::EcritFichier(razuvir + "/Razuvir.021", essais::ConstruitGraphe({"RAMIE"}));
        std::vector<definitions::NumerosMot> complet, sansConj;
        std::map<std::string, definitions::NumerosMot> parMot;
        for (const MotFixture& m : MotsFixture()) parMot[m.mot] = m.numeros;
        for (const std::string& m : mots) complet.push_back(propre ? parMot[m] : definitions::NumerosMot{});
        for (const std::string& m : reduite) sansConj.push_back(propre ? parMot[m] : definitions::NumerosMot{});
        definitions::EcritFichiersDefinitions(razuvir, TextesFixture(), complet, sansConj,
                                              brouillage::GraineDefinitions(brouillage::GroupeEdition::Edition8));
        // Records: AIMER's definition variable; RAMIE's two invariable (byte 28 = 8, and bit 3
        // of byte 14); every other record variable.
        std::vector<uint8_t> fiches(48 * TextesFixture().size(), 0);
        fiches[48 * 6 + 28] = 8;
        fiches[48 * 13 + 14] = 0x08;
        fiches[48 * 8 + 15] = 0x10;  // mire: defective
        essais::EcritFichier(razuvir + "/Razuvir.012", fiches);
        // New definitions: text 3 (0-based 2).
        std::vector<uint8_t> nouvelles;
        for (int32_t v : {2, 0, 0, 0}) Ecrit32(nouvelles, v);
        essais::EcritFichier(razuvir + "/Razuvir.022", nouvelles);
    }
    const std::string& Dossier() const { return dossier_.Chemin(); }
    std::string operator/(const std::string& nom) const { return dossier_ / nom; }

private:
    essais::DossierTemporaire dossier_;
};

// Words of a generated list: "BAA" to "BAZ" and "BA" (26 anagrams of "AB?", 26 prolongements).
inline std::vector<std::string> ListeBA() {
    std::vector<std::string> l = {"BA"};
    for (char c = 'A'; c <= 'Z'; ++c) l.push_back(std::string("BA") + c);
    return l;
}

// The window's place in the settings file `ini` as the display tests want it, on any of their
// screens: 1024 x 740 at (50, 30); `perso` the personal list, when one is given.
inline bool PlaceFenetreEssai(const std::string& ini, const std::string& dossier, const std::string& perso = {}) {
    pelorn::ReglagesPelorn r = pelorn::LitReglages(ini, dossier, 740, 1024);
    r.haut = 30, r.gauche = 50, r.largeur = 1024, r.hauteur = 740;
    if (!perso.empty()) r.fichierPerso = perso;
    return pelorn::EcritReglages(ini, r);
}

// A session in order over `tirages` at level `niveau`, draws of `longueurMin` to `longueurMax`
// letters, written into the fixture folder as the program reads it at start: its parameter
// block (then changed by `regle`) and its list of draws to search.
inline void PrepareSeance(const InstallFixture& f, const std::vector<std::string>& tirages, uint8_t niveau,
                          uint8_t longueurMin, uint8_t longueurMax,
                          const std::function<void(pelorn::BlocParametres&)>& regle) {
    using namespace pelorn;
    ParametresPelorn p(f / "Param\xC3\xA8tres/Standard.Trivo");
    p.bloc.FixeOctet(champ::Niveau, niveau);
    p.bloc.FixeOctet(champ::OrdreSequentiel, 1);
    p.bloc.FixeEntier(champ::NbCherches, 1);
    p.bloc.FixeEntier(champ::NbRestants, static_cast<int32_t>(tirages.size()));
    p.bloc.FixeOctet(champ::LongueurMin, longueurMin);
    p.bloc.FixeOctet(champ::LongueurMax, longueurMax);
    if (regle) regle(p.bloc);
    EXPECT_TRUE(p.Ecrit());
    EXPECT_TRUE(pelorn::EcritListe(f / kFichierTravail, tirages));
}

}  // namespace essais_pelorn
