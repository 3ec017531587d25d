// Word-list set timings on the default lists of the install folder (KB_REP_INSTALL): a whole load
// (graph read, unscrambled, checked and walked, side files read), in memory and with the
// minimal-memory option, a two-list union, and definition reads. Each reports the word count
// beside its time, so a change made for speed can be seen to keep the results.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ormaquine/listes/dico.h"

namespace {

std::string& Install() {
    static std::string dossier;
    return dossier;
}

void Charge(benchmark::State& state, std::vector<const char*> noms, bool memoireMinimale) {
    size_t mots = 0;
    for (auto _ : state) {
        ormaquine::Dico d(Install());
        for (const char* n : noms) d.AjouteListe(n, "");
        if (d.ChargeListes(memoireMinimale) != 0) {
            state.SkipWithError(d.MessageErreur().c_str());
            return;
        }
        mots = d.Mots().size();
        benchmark::DoNotOptimize(d.Mots().data());
    }
    state.counters["mots"] = static_cast<double>(mots);
}

// Every definition of the list read and split once, in number order.
void LitToutesLesDefinitions(benchmark::State& state) {
    ormaquine::Dico d(Install());
    d.AjouteListe("LXD8", "");
    if (d.ChargeListes() != 0) {
        state.SkipWithError(d.MessageErreur().c_str());
        return;
    }
    const int32_t n = d.NbDefinitions();
    size_t octets = 0;
    for (auto _ : state) {
        octets = 0;
        for (int32_t i = 1; i <= n; ++i) {
            d.LitDefinition(i);
            octets += d.Definition().size();
        }
    }
    state.counters["definitions"] = static_cast<double>(n);
    state.counters["octets"] = static_cast<double>(octets);
}

// The four definition numbers of every word of the list, as a run with definition criteria reads them.
void LitNumeros(benchmark::State& state, bool memoireMinimale) {
    ormaquine::Dico d(Install());
    d.AjouteListe("LXD8", "");
    if (d.ChargeListes(memoireMinimale) != 0) {
        state.SkipWithError(d.MessageErreur().c_str());
        return;
    }
    const int32_t n = static_cast<int32_t>(d.Mots().size());
    int64_t somme = 0;
    for (auto _ : state) {
        somme = 0;
        ormaquine::NumerosDefinitions numeros;
        for (int32_t i = 0; i < n; ++i) {
            d.LitNumerosDefinitions(i, numeros);
            somme += numeros[0];
        }
        benchmark::DoNotOptimize(somme);
    }
    state.counters["mots"] = static_cast<double>(n);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const char* d = std::getenv("KB_REP_INSTALL");
    if (d == nullptr || !std::filesystem::exists(std::string(d) + "/Razuvir/LXD8 Complet.dwl")) {
        std::fprintf(stderr, "bench_ormaquine_listes : pas de listes par défaut (KB_REP_INSTALL).\n");
        return 0;
    }
    Install() = d;
    benchmark::RegisterBenchmark("ChargeListes LXD8 (mémoire maximale)", Charge, std::vector<const char*>{"LXD8"}, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ChargeListes LXD8 (mémoire minimale)", Charge, std::vector<const char*>{"LXD8"}, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ChargeListes LXD8S", Charge, std::vector<const char*>{"LXD8S"}, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ChargeListes LXD8 + LXD8S (union)", Charge,
                                 std::vector<const char*>{"LXD8", "LXD8S"}, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LitDefinition (toutes)", LitToutesLesDefinitions)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LitNumerosDefinitions (mémoire)", LitNumeros, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LitNumerosDefinitions (fichier)", LitNumeros, true)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
