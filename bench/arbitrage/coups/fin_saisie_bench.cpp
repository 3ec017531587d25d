// The end-of-entry gate on a full sheet: 100 tables, 36 moves played, every entry complete, solo
// search on (ties everywhere, so the gate goes through to the ranking). Prints the sum of the
// game ranks as a signature.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "arbitrage/coups/arbitrage.h"

using namespace zozodurad;

namespace {

void BM_PorteFeuillePleine(benchmark::State& state) {
    auto p = std::make_unique<Partie>();
    parametres::ParametresPartie reglages = parametres::ParametresParDefaut();
    reglages.FixeSoloMinTables(2);
    reglages.FixeRechercheSolos(1);
    reglages.FixeSaisieObligatoire(1);
    p->nbTables = kNbTables;
    p->nbInscrits = kNbTables;
    p->coupCourant = kNbCoupsJouables;
    p->coupAffiche = kNbCoupsJouables - 1;
    ScoresFixes scores;
    int32_t top = 0;
    for (int m = 0; m < kNbCoupsJouables; ++m) {
        Coup& c = p->coups[m];
        c.tire = c.cherche = c.joue = c.pointsComplets = 1;
        c.solution.score = 40;
        top += 40;
        c.topCumule = top;
        scores.Fixe(m, {20, 30, 40});
    }
    for (int t = 0; t < kNbTables; ++t) {
        Joueur& j = p->tables[t];
        std::snprintf(j.nom, sizeof j.nom, "Joueur %d", t + 1);
        int32_t s = 0;
        for (int m = 0; m < kNbCoupsJouables; ++m) {
            j.points[m] = 20 + 10 * ((t + m) % 3);
            s += j.points[m];
            j.cumuls[m] = s;
        }
    }
    ServicesArbitrage services;
    Arbitrage a(*p, reglages, scores, services);
    bool ferme = false;
    for (auto _ : state) {
        ferme = a.VerifieFinSaisie();
        benchmark::DoNotOptimize(ferme);
    }
    long somme = 0;
    for (int t = 0; t < kNbTables; ++t) somme += p->tables[t].rangsSerie[0];
    state.counters["ferme"] = ferme ? 1 : 0;
    state.counters["somme_rangs"] = double(somme);
}
BENCHMARK(BM_PorteFeuillePleine);

}  // namespace

BENCHMARK_MAIN();
