/*
 * Lets a test drive a real FichiersPartie against a temporary folder and then inspect both sides
 * of what it did. The fixture hands it a game, a parameter set and a services object whose
 * overrides store their arguments or count their calls instead of opening a window. A test queues
 * the replies it needs, puts files in place through Jeu and EcritJeu, acts on fichiers, then reads
 * the recorded calls and the files on disk. The trash folder is set through a free function, not
 * held by the fixture, so TearDown has to reset it.
 */
#pragma once
// Helpers of the file-side tests: a program folder of its own per test (Paramètres/ with the
// default files, Parties/, a trash folder), a game record and parameter image, services that
// record what the main window would be told, and saved games built by hand.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/modele/fichier_partie.h"
#include "arbitrage/fichiers/fichiers_partie.h"
#include "outils/parametres.h"
#include "plateforme/qt/corbeille.h"
#include "tests/plateforme/dossier_temporaire.h"

namespace essais_fichiers {

using namespace zozodurad;
using namespace zozodurad::fichiers;

// Records every message and hook call; questions answered from a queue (No when empty).
class ServicesEnregistres : public ServicesFichiers {
public:
    // One shape serves messages and questions; a question has no icon argument, so it is stored
    // with Information.
    struct Boite {
        std::string titre, texte;
        Icone icone;
    };
    // Replies are used up front first: with {true, false} queued, the first question gets true,
    // and the second and any later one get false.
    bool Question(std::string_view titre, std::string_view texte) override {
        questions.push_back({std::string(titre), std::string(texte), Icone::Information});
        if (reponses.empty()) return false;
        // Copied before the erase, because front() on a vector<bool> gives a proxy to the stored
        // bit, not a value of its own.
        const bool r = reponses.front();
        reponses.erase(reponses.begin());
        return r;
    }
    void Message(std::string_view titre, std::string_view texte, Icone icone) override {
        boites.push_back({std::string(titre), std::string(texte), icone});
    }
    void MessageSimple(std::string_view texte) override { boites.push_back({"", std::string(texte), Icone::Information}); }
    void ApresNouvellePartie(int drapeau) override { nouvellesParties.push_back(drapeau); }
    void ChargeDico() override { ++chargementsDico; }
    void RejouePartie() override {
        ++rejoues;
        // Calling an empty std::function would throw, so without a replay the call is only
        // counted.
        if (rejeu) rejeu();
    }
    // Counted even when classe is off, so a test can check that a ranking was asked for without
    // its results being overwritten.
    void CalculeClassement(Partie& p) override {
        ++classements;
        if (classe) ServicesFichiers::CalculeClassement(p);
    }
    std::optional<std::string> DemandeNomPartie(bool copie, const std::string& initial) override {
        demandes.push_back({copie, initial});
        // Not consumed: the same name answers each request, and nullopt does so until a test sets
        // one.
        return nomChoisi;
    }
    // Message texts only, in call order; questions are kept apart and do not appear here.
    std::vector<std::string> Textes() const {
        std::vector<std::string> t;
        for (const auto& b : boites) t.push_back(b.texte);
        return t;
    }

    std::vector<Boite> boites, questions;
    std::vector<bool> reponses;
    std::vector<int> nouvellesParties;
    int chargementsDico = 0, rejoues = 0, classements = 0;
    // The program's ranking runs (off for the tests that set series results by hand).
    bool classe = false;
    std::vector<std::pair<bool, std::string>> demandes;
    std::optional<std::string> nomChoisi;
    // The replay of a loaded game, when the test gives the program's own.
    std::function<void()> rejeu;
};

class DossierProgramme : public DossierTemporaire {
protected:
    // The base runs first because dossier_ is read right after it. A failed ASSERT leaves fichiers
    // null, but gtest then skips the test body and still runs TearDown.
    void SetUp() override {
        DossierTemporaire::SetUp();
        dossier = dossier_;
        std::filesystem::create_directories(dossier + "/Parties");
        parametres::CreeDefautDans(dossier);
        corbeille = dossier + "/corbeille";
        plateforme::qt::FixeDossierCorbeille(corbeille);
        params = parametres::ParametresParDefaut();
        partie = std::make_unique<Partie>();
        ASSERT_TRUE(AppliqueParametres(*partie, params));
        fichiers = std::make_unique<FichiersPartie>(dossier, *partie, params, services);
        fichiers->fichierReglages = dossier + "/Zozodurad.ini";
    }
    void TearDown() override {
        plateforme::qt::FixeDossierCorbeille("");
        DossierTemporaire::TearDown();
    }

    bool Existe(const std::string& relatif) const { return std::filesystem::exists(Chemin(relatif)); }
    // A missing file gives an empty vector, just as an empty file does; Existe tells the two
    // apart.
    std::vector<uint8_t> Octets(const std::string& relatif) const {
        std::ifstream f(Chemin(relatif), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
    }
    void EcritOctets(const std::string& relatif, const std::vector<uint8_t>& o) const {
        std::filesystem::create_directories(std::filesystem::path(Chemin(relatif)).parent_path());
        std::ofstream f(Chemin(relatif), std::ios::binary);
        f.write(reinterpret_cast<const char*>(o.data()), std::streamsize(o.size()));
    }
    std::vector<std::string> Corbeille() const {
        std::vector<std::string> noms;
        if (std::filesystem::exists(corbeille))
            for (const auto& e : std::filesystem::directory_iterator(corbeille)) noms.push_back(e.path().filename().string());
        // Directory iteration has no specified order, so sorting lets a test compare the whole
        // list.
        std::sort(noms.begin(), noms.end());
        return noms;
    }

    // A saved game of the given type with `coups` moves played (one table registered with
    // points on each), written to Parties/<nom>.
    std::unique_ptr<Partie> Jeu(TypePartie type, int coups, int numeroSerie = 0) const {
        auto p = std::make_unique<Partie>();
        // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void.
        EXPECT_TRUE(AppliqueParametres(*p, params));
        p->regles.type = type;
        p->regles.numeroPartieSerie = uint8_t(numeroSerie);
        // The same number fills both fields: numeroSerie 3 makes game 3 of a series of 3.
        p->regles.nbPartiesSerie = uint8_t(numeroSerie);
        int top = 0;
        for (int i = 0; i < coups; ++i) {
            Coup& c = p->coups[i];
            std::strcpy(c.tirage, "ABCDEFG");
            c.tire = c.cherche = c.joue = c.pointsComplets = 1;
            std::strcpy(c.solution.mot, "BAC");
            c.solution.ligne = 7;
            // The modulo keeps the three-letter word on the board: the last start, column 12, ends
            // at column 14, and move 13 starts again at 0.
            c.solution.colonne = uint8_t(i % 13);
            c.solution.score = 10 + i;
            c.indexChoisi = 0;
            top += c.solution.score;
            // Running total: with coups at 3 the scores 10, 11, 12 give 10, 21, 33, while the
            // table's 5 a move adds up to 15.
            c.topCumule = top;
        }
        p->coupCourant = int8_t(coups);
        p->clesJoueur1[0] = 1234;
        p->nbTables = p->nbInscrits = 1;
        std::strcpy(p->tables[0].nom, "DUPONT");
        for (int i = 0; i < coups; ++i) p->tables[0].points[i] = 5;
        return p;
    }
    void EcritJeu(const std::string& relatif, const Partie& p) const {
        EcritOctets(relatif, ImagePartie(p));
    }

    std::string dossier, corbeille;
    ServicesEnregistres services;
    parametres::ParametresPartie params;
    std::unique_ptr<Partie> partie;
    // Declared last so that it is destroyed first, before the game, parameters and services it was
    // built with.
    std::unique_ptr<FichiersPartie> fichiers;
};

}  // namespace essais_fichiers
