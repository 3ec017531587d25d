// Hover panel and research printout on the default list of the install folder (KB_REP_INSTALL):
// the prolongements and cousins of a hovered solution computed (a walk of the whole word list)
// and rebuilt from the kept lines, and the layout of the printout of a whole 7-letter research.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/pelorn/moteur_installe.h"
#include "pelorn/recherche/impression_recherche.h"
#include "pelorn/recherche/prolongements.h"

using namespace pelorn;

namespace {

std::unique_ptr<MoteurMots> g_moteur;

void ProlongementsCalcules(benchmark::State& etat, const char* mot) {
    size_t n = 0;
    for (auto _ : etat) {
        ProlongementsSolutions p;
        const auto v = p.Cherche(*g_moteur, 0, mot);
        n = v->arbre.size() + v->cousins.size();
        benchmark::DoNotOptimize(n);
    }
    etat.counters["lignes"] = static_cast<double>(n);
}

void ProlongementsReconstruits(benchmark::State& etat, const char* mot) {
    ProlongementsSolutions p;
    p.Cherche(*g_moteur, 0, mot);
    size_t n = 0;
    for (auto _ : etat) {
        n = p.Cherche(*g_moteur, 0, mot)->arbre.size();
        benchmark::DoNotOptimize(n);
    }
    etat.counters["lignes"] = static_cast<double>(n);
}

void MiseEnPage(benchmark::State& etat, const char* tirage) {
    const RechercheComplete r = Recherche(*g_moteur, tirage, OptionsRecherche{});
    ImpressionRecherche imp{&r.donnees, OptionsRecherche{}, true, [](std::string_view m) { return g_moteur->MotNouveau(m); }};
    imp.largeurTitre = 1200;
    imp.hauteurTitre = 280;
    const MetriquesImpression m = Metriques(600, 600, 4960, 7016);
    size_t pages = 0;
    for (auto _ : etat) {
        const int nb = static_cast<int>(MiseEnPageRecherche(m, imp, 0).size());
        pages = MiseEnPageRecherche(m, imp, nb).size();
        benchmark::DoNotOptimize(pages);
    }
    etat.counters["pages"] = static_cast<double>(pages);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string dossier;
    g_moteur = bancs_pelorn::MoteurInstalle(dossier);
    if (g_moteur == nullptr) return 0;
    benchmark::RegisterBenchmark("Prolongements et cousins, calcul (AIMER)", ProlongementsCalcules, "AIMER")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Prolongements, reconstruction (AIMER)", ProlongementsReconstruits, "AIMER")
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Mise en page de la recherche, 2 passes (AEINRST)", MiseEnPage, "AEINRST")
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
