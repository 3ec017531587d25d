// Ranking of 100 tables after a full game (36 moves played, the most a game holds), with
// «open» tables, a vacant one and ties. Prints the sum of the game ranks as a signature.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "arbitrage/joueurs/classement.h"

using namespace zozodurad;

namespace {

std::unique_ptr<Partie> PartiePleine() {
    auto p = std::make_unique<Partie>();
    p->nbTables = kNbTables;
    p->coupCourant = kNbCoupsJouables;
    for (int m = 0; m < kNbCoups; ++m) p->coups[m].topCumule = 30 * (m + 1);
    for (int t = 0; t < kNbTables; ++t) {
        Joueur& j = p->tables[t];
        std::snprintf(j.nom, sizeof j.nom, "Joueur %d", t + 1);
        j.joueurOpen = t % 17 == 0;
        j.pointsAvertissements = int8_t(t % 7 == 0 ? 5 : 0);
        for (int m = 0; m < kNbCoups; ++m) j.cumuls[m] = (m + 1) * (20 + (t * 37) % 11);
    }
    std::snprintf(p->tables[50].nom, sizeof p->tables[50].nom, "%s", kNomTableVide);
    return p;
}

void BM_Classement100Tables(benchmark::State& state) {
    auto p = PartiePleine();
    for (auto _ : state) {
        CalculeClassement(*p);
        benchmark::DoNotOptimize(p->tables[0].rangsSerie[0]);
    }
    long somme = 0;
    for (int t = 0; t < kNbTables; ++t) somme += p->tables[t].rangsSerie[0];
    state.counters["somme_rangs"] = double(somme);
}
BENCHMARK(BM_Classement100Tables);

}  // namespace

BENCHMARK_MAIN();
