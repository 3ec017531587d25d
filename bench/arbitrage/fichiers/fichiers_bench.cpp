// Save and load of a game of 36 played moves (the whole record: 37 moves, 100 tables), and the
// open window's scan of a folder of 2,000 saved games. Each prints its count beside the time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "arbitrage/modele/fichier_partie.h"
#include "arbitrage/fichiers/fichiers_partie.h"
#include "arbitrage/fichiers/parties_sauvees.h"

using namespace zozodurad;
using namespace zozodurad::fichiers;

namespace {

// Answers no to each question and drops each message, so that no dialog can hold up a timed save
// or load.
class Muets : public ServicesFichiers {
public:
    bool Question(std::string_view, std::string_view) override { return false; }
    void Message(std::string_view, std::string_view, Icone) override {}
};

// mkdtemp replaces the six X in the string's own buffer and creates the folder, which gives each
// run a name of its own. The caller has to remove the folder. A failure aborts, since no later
// path would be usable.
std::string Dossier() {
    std::string modele = (std::filesystem::temp_directory_path() / "kb-bench-fichiers-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) std::abort();
    std::filesystem::create_directories(modele + "/Parties");
    parametres::CreeDefautDans(modele);
    return modele;
}

// Fills every playable move and every table, so that the record has real content. The top of move
// i is 60 + i, which makes the running totals 60, 121, 183 and so on.
std::unique_ptr<Partie> PartiePleine(TypePartie type) {
    auto p = std::make_unique<Partie>();
    AppliqueParametres(*p, parametres::ParametresParDefaut());
    p->regles.type = type;
    int top = 0;
    for (int i = 0; i < kNbCoupsJouables; ++i) {
        Coup& c = p->coups[i];
        std::strcpy(c.tirage, "AEINRST");
        std::strcpy(c.solution.mot, "TRAINES");
        c.solution.score = 60 + i;
        top += c.solution.score;
        c.topCumule = top;
        c.tire = c.cherche = c.joue = c.pointsComplets = 1;
    }
    p->coupCourant = kNbCoupsJouables;
    for (int t = 0; t < kNbTables; ++t) {
        p->clesJoueur1[t] = 1000 + t;
        std::snprintf(p->tables[t].nom, sizeof p->tables[t].nom, "JOUEUR %d", t);
        // Points run from 40 to 69 and differ between neighbouring tables: table 3 at move 28 gets
        // 40 + 31 % 30 = 41.
        for (int i = 0; i < kNbCoupsJouables; ++i) p->tables[t].points[i] = 40 + (t + i) % 30;
    }
    p->nbTables = p->nbInscrits = kNbTables;
    return p;
}

// A program folder and a full club game saved as Parties/Pleine.CLP.
struct Banc {
    std::string dossier = Dossier();
    Muets services;
    parametres::ParametresPartie params = parametres::ParametresParDefaut();
    std::unique_ptr<Partie> partie = PartiePleine(TypePartie::Club);
    // Members are initialised in the order they are declared, and f is built from the four above
    // it, so it must stay after them.
    FichiersPartie f{dossier, *partie, params, services};
    // This first save, outside the timed loop, gives BM_ChargePartie a file to read.
    Banc() {
        f.cheminPartie = "Parties/Pleine.CLP";
        f.SauvePartie();
    }
    ~Banc() { std::filesystem::remove_all(dossier); }
};

void BM_SauvePartie(benchmark::State& state) {
    Banc b;
    for (auto _ : state)
        if (!b.f.SauvePartie()) state.SkipWithError("sauvegarde");
    state.counters["octets"] = double(std::filesystem::file_size(b.dossier + "/Parties/Pleine.CLP"));
}
BENCHMARK(BM_SauvePartie)->Unit(benchmark::kMicrosecond);

void BM_ChargePartie(benchmark::State& state) {
    Banc b;
    int coups = 0;
    for (auto _ : state) {
        // The path is set again on each pass, so that no pass depends on what the previous load
        // left there.
        b.f.cheminPartie = "Parties/Pleine.CLP";
        if (!b.f.ChargePartie()) state.SkipWithError("chargement");
        coups = b.partie->coupCourant;
    }
    state.counters["coups"] = coups;
}
BENCHMARK(BM_ChargePartie)->Unit(benchmark::kMicrosecond);

void BM_ScanDeuxMilleParties(benchmark::State& state) {
    const std::string dossier = Dossier();
    const auto partie = PartiePleine(TypePartie::Club);
    // The bytes are produced once and written 2,000 times, so the files differ only in name and
    // the setup stays short.
    const std::vector<uint8_t> image = ImagePartie(*partie);
    for (int i = 0; i < 2000; ++i) {
        const std::string chemin = dossier + "/Parties/Partie " + std::to_string(i) + ".CLP";
        FILE* f = std::fopen(chemin.c_str(), "wb");
        std::fwrite(image.data(), 1, image.size(), f);
        std::fclose(f);
    }
    size_t lignes = 0;
    for (auto _ : state) lignes = ScanneParties(dossier, Navigateur::Ouvre, "", TypePartie::Club).lignes.size();
    state.counters["parties"] = double(lignes);
    std::filesystem::remove_all(dossier);
}
// The number of passes is fixed at five instead of being left to the library.
BENCHMARK(BM_ScanDeuxMilleParties)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
