// Word-graph timings on the default list of the install folder (KB_REP_INSTALL): loading
// (read, unscramble, check, index), word lookup and word numbers. Each benchmark reports the
// word count beside its time, so a change made for speed can be seen to keep the results.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "outils/definitions.h"
#include "outils/graphe.h"

namespace {

// Loads the default word list once, then times the graph operations on it one by one. main fills
// the single Donnees in order: the graph bytes, then the index and the words derived from them.
// The benchmarks reach that shared state through D(), while Chargement reads the file into its own
// buffer and Desembrouillage works on a copy. When the list cannot be read, main leaves before
// registering anything, so the benchmarks can count on loaded data.
struct Donnees {
    std::string chemin;
    std::vector<uint8_t> graphe;
    graphe::IndexDeuxLettres index;
    std::vector<std::string> mots;
};

Donnees& D() {
    static Donnees d;
    return d;
}

// Converts bytes to nodes: the index, the walk and the word counts take a number of nodes, whereas
// ValideGraphe and XorListe take a size in bytes.
size_t NbNoeuds() { return D().graphe.size() / graphe::kTailleNoeud; }

void Chargement(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<uint8_t> g;
        const auto code = graphe::LitFichierGraphe(D().chemin, brouillage::SchemaListe::Editions7et8, g);
        auto index = graphe::ConstruitIndexDeuxLettres(g.data(), g.size() / graphe::kTailleNoeud);
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(index);
    }
    state.counters["noeuds"] = static_cast<double>(NbNoeuds());
}

void Desembrouillage(benchmark::State& state) {
    // XorListe works in place, so it gets a copy; the other benchmarks need the shared graph as
    // main loaded it.
    std::vector<uint8_t> g = D().graphe;
    for (auto _ : state) {
        brouillage::XorListe(brouillage::SchemaListe::Editions7et8, g.data(), g.size(), 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * g.size()));
}

void Validation(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(graphe::ValideGraphe(D().graphe.data(), D().graphe.size()));
}

void Index(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(graphe::ConstruitIndexDeuxLettres(D().graphe.data(), NbNoeuds()));
}

void ParcoursComplet(benchmark::State& state) {
    uint32_t mots = 0;
    for (auto _ : state) {
        // A walk is used up once MotSuivant returns false, so each round starts a new one and
        // resets the count; the counter then shows one walk's words, not the sum of all rounds.
        graphe::ParcoursGraphe p(D().graphe.data(), NbNoeuds());
        mots = 0;
        while (p.MotSuivant()) ++mots;
        benchmark::DoNotOptimize(mots);
    }
    state.counters["mots"] = mots;
}

void MotExistantListeEntiere(benchmark::State& state) {
    const uint8_t* g = D().graphe.data();
    size_t trouves = 0;
    for (auto _ : state) {
        trouves = 0;
        // The words come from a walk of this same graph, so a change in trouves points to a change
        // in the lookup.
        for (const std::string& m : D().mots) trouves += graphe::MotExistant(m.c_str(), g, g);
        benchmark::DoNotOptimize(trouves);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * D().mots.size()));
    state.counters["trouves"] = static_cast<double>(trouves);
    // The rate is words per second over all rounds, and kInvert turns it into seconds per word.
    // For 400,000 words in 20 ms a round, that is 20 million a second, inverted to 0.00000005 s,
    // which the console shows as 50n.
    state.counters["ns/mot"] = benchmark::Counter(static_cast<double>(D().mots.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

void NumeroMot(benchmark::State& state) {
    // Every 37th word: all lengths and first pairs, the large pairs included.
    std::vector<const std::string*> echantillon;
    // Holds pointers into D().mots, which must not grow while they are in use.
    for (size_t i = 0; i < D().mots.size(); i += 37) echantillon.push_back(&D().mots[i]);
    int64_t erreurs = 0;
    // Built before the loop, so its construction is not part of the time.
    graphe::ComptesMots comptes(D().graphe.data(), NbNoeuds());
    for (auto _ : state) {
        erreurs = 0;
        for (const std::string* m : echantillon) {
            const int32_t n = definitions::NumeroMot(m->c_str(), comptes, D().index, nullptr);
            // Adds 1 only when a word of two letters or more gets a negative number; a negative
            // result for a one-letter word adds 0.
            erreurs += m->size() >= 2 && n < 0;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * echantillon.size()));
    state.counters["mots"] = static_cast<double>(echantillon.size());
    state.counters["erreurs"] = static_cast<double>(erreurs);
    state.counters["ns/mot"] = benchmark::Counter(static_cast<double>(echantillon.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const char* install = std::getenv("KB_REP_INSTALL");
    Donnees& d = D();
    d.chemin = std::string(install != nullptr ? install : ".") + "/Razuvir/LXD8 Complet.dwl";
    const auto code = graphe::LitFichierGraphe(d.chemin, brouillage::SchemaListe::Editions7et8, d.graphe);
    // An absent or unreadable list ends the program with 0, so a machine without the install
    // folder does not report a failure.
    if (code != graphe::CodeGraphe::Ok) {
        std::printf("Liste par défaut indisponible (%s) : %s\nBancs d'essai ignorés.\n", d.chemin.c_str(),
                    graphe::MessageErreurGraphe(code));
        return 0;
    }
    // NbNoeuds() reads the same Donnees as d, so it is right only once the graph has been loaded.
    d.index = graphe::ConstruitIndexDeuxLettres(d.graphe.data(), NbNoeuds());
    graphe::ParcoursGraphe p(d.graphe.data(), NbNoeuds());
    while (p.MotSuivant()) d.mots.emplace_back(p.Chemin());
    std::printf("%s : %zu nœuds, %zu mots\n", d.chemin.c_str(), NbNoeuds(), d.mots.size());

    // Registered here rather than with the BENCHMARK macro, which would list them before main
    // knows whether the list could be loaded.
    benchmark::RegisterBenchmark("Chargement (lecture, désembrouillage, contrôle, index)", Chargement)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("XorListe", Desembrouillage)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ValideGraphe", Validation)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ConstruitIndexDeuxLettres", Index)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Parcours complet", ParcoursComplet)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MotExistant (liste entière)", MotExistantListeEntiere)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("NumeroMot", NumeroMot)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
