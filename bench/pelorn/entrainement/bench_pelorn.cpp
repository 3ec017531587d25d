// Trainer timings on the default list of the install folder (KB_REP_INSTALL): anagrams of an
// 8-letter draw with 0, 1 and 2 jokers, a whole research of an 8-letter draw (every list), and the
// preparation of the 7-letter draws. Each prints the words or draws it found as its signature.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/pelorn/moteur_installe.h"
#include "pelorn/recherche/sauvegarde_recherche.h"
#include "pelorn/entrainement/cycle_tirage.h"
#include "pelorn/entrainement/preparation_tirages.h"

using namespace pelorn;

namespace {

std::unique_ptr<MoteurMots> g_moteur;
std::string g_install;

void Anagrammes(benchmark::State& etat, const char* tirage) {
    int n = 0;
    for (auto _ : etat) {
        const SolutionsTirage s = PrepareSolutions(*g_moteur, tirage);
        n = static_cast<int>(s.solutions.size());
        benchmark::DoNotOptimize(n);
    }
    etat.counters["mots"] = n;
}

// The same walk without the training's stop at 21 words (a research table of 800).
void AnagrammesTous(benchmark::State& etat, const char* tirage) {
    int n = 0;
    for (auto _ : etat) {
        CompteLettres c = CompteLettres::De(tirage);
        n = ChercheAnagrammes(*g_moteur, c, 8, Genre::DescIndirectesRecherche).trouves;
        benchmark::DoNotOptimize(n);
    }
    etat.counters["mots"] = n;
}

void RechercheTirage(benchmark::State& etat, const char* tirage) {
    size_t n = 0;
    const OptionsRecherche tout;
    for (auto _ : etat) {
        const RechercheComplete r = Recherche(*g_moteur, tirage, tout);
        const DonneesRecherche& d = r.donnees;
        n = d.solutions.size() + d.origines.size() + d.contenus.size() + d.descDirectes.size() + d.descIndirectes.size();
        for (const auto& l : d.cousins) n += l.size();
        for (const auto& l : d.epentheses) n += l.size();
        benchmark::DoNotOptimize(n);
    }
    etat.counters["lignes"] = static_cast<double>(n);
}

void Preparation(benchmark::State& etat) {
    BlocParametres b = BlocParametres::Defaut();
    const CompteurAnagrammes compte = [](std::string_view t) {
        return static_cast<int>(PrepareSolutions(*g_moteur, t).solutions.size());
    };
    size_t n = 0;
    for (auto _ : etat) {
        const ResultatPreparation r = PrepareTirages(b, g_install, {}, compte, false);
        n = r.travail.size();
        benchmark::DoNotOptimize(n);
    }
    etat.counters["tirages"] = static_cast<double>(n);
}

// The next draw of a session as the player waits for it, 40 draws of the prepared 7-letter list
// in a row (found at once), in a copy of the install folder: the mean and the slowest. The list of
// draws to search is saved every ten draws; `differe` 1 runs that save after the draw, as the
// window does once the draw is painted, 0 inside it.
void TiragesSuivants(benchmark::State& etat, int differe) {
    namespace fs = std::filesystem;
    const fs::path copie = fs::temp_directory_path() / "bench_pelorn_tirages";
    fs::remove_all(copie);
    fs::create_directories(copie / "Trivo");
    fs::create_directories(copie / "Param\xC3\xA8tres");
    fs::copy_file(fs::path(g_install) / kFichierTravail, copie / kFichierTravail);
    fs::copy_file(fs::path(g_install) / "Param\xC3\xA8tres/Standard.Trivo", copie / "Param\xC3\xA8tres/Standard.Trivo");
    ParametresPelorn parametres{(copie / "Param\xC3\xA8tres/Standard.Trivo").string()};
    ListesPelorn listes{copie.string()};
    ScoreSession score;
    std::vector<std::function<void()>> enAttente;
    double pire = 0, total = 0;
    int n = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        parametres.Lit();
        listes.LitTravail();
        parametres.bloc.FixeEntier(champ::NbRestants, static_cast<int32_t>(listes.travail.size()));
        ContexteCycle c{*g_moteur, parametres, listes, score};
        if (differe) c.differe = [&enAttente](std::function<void()> t) { enAttente.push_back(std::move(t)); };
        c.graine = [] { return uint64_t{1}; };
        CycleTirage cycle(c);
        etat.ResumeTiming();
        for (int i = 0; i < 40; ++i) {
            const auto debut = std::chrono::steady_clock::now();
            if (!cycle.NouveauTirage()) break;
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
            pire = std::max(pire, ms);
            total += ms;
            ++n;
            etat.PauseTiming();
            cycle.Abandon();
            for (auto& t : enAttente) t();
            enAttente.clear();
            etat.ResumeTiming();
        }
    }
    etat.counters["pire_ms"] = pire;
    etat.counters["moyenne_ms"] = n ? total / n : 0;
    fs::remove_all(copie);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    g_moteur = bancs_pelorn::MoteurInstalle(g_install);
    if (g_moteur == nullptr) return 0;
    benchmark::RegisterBenchmark("Anagrammes 8 lettres, 0 joker", Anagrammes, "AEINRSTL")->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Anagrammes 8 lettres, 1 joker", Anagrammes, "AEINRST?")->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Anagrammes 8 lettres, 2 jokers", Anagrammes, "AEINRS??")->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Anagrammes 8 lettres, 1 joker, tous", AnagrammesTous, "AEINRST?")
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Anagrammes 8 lettres, 2 jokers, tous", AnagrammesTous, "AEINRS??")
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Recherche complète, 8 lettres", RechercheTirage, "AEINRSTL")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PrepareTirages, 7 lettres", Preparation)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("40 tirages suivants, sauvegarde dans le tirage", TiragesSuivants, 0)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("40 tirages suivants, sauvegarde après le tirage", TiragesSuivants, 1)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
