// The answers table filled with 32,000 rows of the default list (entries read from the
// definitions, accents restored as the quick panel shows them), and those rows saved as CSV and
// as a workbook. Each benchmark reports the rows next to the time.
#include "ormaquine/evaluation/listes.h"  // first: the word-list headers in one unit

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>

#include "ormaquine/evaluation/recherche.h"
#include "ormaquine/recherche/affichage.h"
#include "ormaquine/recherche/exports.h"
#include "ormaquine/recherche/reponses.h"
#include "ormaquine/listes/dico.h"

namespace rech = ormaquine::recherche;

namespace {

// Both the minimum the query must return and the size its rows are cut to, so every timing works
// on the same number of rows.
constexpr size_t kLignes = 32000;

// The default list and the rows of a query of 8-letter words, kept once.
struct Donnees {
    // Kept alive beside the rows because their indexMot values are looked up in its current
    // dictionary.
    std::unique_ptr<ormaquine::Recherche> recherche;
    ormaquine::ReponsesMemoire lignes;
};
// The lambda runs once, on the first call. A failed load, a failed query or fewer than kLignes
// rows leaves a null pointer that later calls return without a retry, so callers test for null
// before use.
Donnees* DonneesParDefaut() {
    static std::unique_ptr<Donnees> d = [] {
        auto r = std::make_unique<Donnees>();
        const char* install = std::getenv("KB_REP_INSTALL");
        r->recherche = std::make_unique<ormaquine::Recherche>(install != nullptr ? install : "");
        ormaquine::SuiviRecherche suivi;
        if (r->recherche->ChargeSourcesDefaut() != ormaquine::kRechercheFaite ||
            r->recherche->ExecuteRequete("SRC{LXD8;}\nMOT{LONGUEUR 7-9;}\nDST{COLONNES MOT LNG TIR ENT DEF;}", r->lignes, suivi) !=
                ormaquine::kRechercheFaite ||
            r->lignes.lignes.size() < kLignes)
            r.reset();
        if (r) r->lignes.lignes.resize(kLignes);
        return r;
    }();
    return d.get();
}

// A fixed 9 units per byte replaces font measurement, so a 4-byte text gives 36 and no font is
// needed.
int Largeur(std::string_view t) { return static_cast<int>(t.size()) * 9; }

// Each row is copied because Ajoute takes an rvalue and the shared rows must survive for the next
// fill. The copies are therefore part of the time of RemplissageTable.
void Remplit(rech::Reponses& table, Donnees& d) {
    table.FixeMesure(Largeur);
    table.Vide();
    table.FixeDico(d.recherche->DicoCourant());
    for (const ormaquine::LigneReponse& l : d.lignes.lignes) table.Ajoute(ormaquine::LigneReponse(l));
}

void RemplissageTable(benchmark::State& etat) {
    Donnees* d = DonneesParDefaut();
    if (d == nullptr) {
        etat.SkipWithError("liste par défaut absente");
        return;
    }
    ormaquine::Dico& dico = *d->recherche->DicoCourant();
    size_t accentues = 0;
    for (auto _ : etat) {
        rech::Reponses table;
        Remplit(table, *d);
        // Reset on each pass, so the counter reports one pass over the rows whatever the number of
        // iterations.
        accentues = 0;
        for (const ormaquine::LigneReponse& l : d->lignes.lignes) {
            ormaquine::AccentsMot a;
            dico.LitAccents(l.indexMot, a);
            const std::string w = rech::RestaureAccents(l.mot, a, rech::ModeAccents::Rapide);
            // The comparison adds 1 when restoring the accents changed the word, 0 otherwise.
            accentues += w != l.mot;
        }
        benchmark::DoNotOptimize(table.NbLignes());
    }
    etat.counters["lignes"] = static_cast<double>(d->lignes.lignes.size());
    etat.counters["accentues"] = static_cast<double>(accentues);
}

void Export(benchmark::State& etat, rech::FormatExport format, const char* nom) {
    Donnees* d = DonneesParDefaut();
    if (d == nullptr) {
        etat.SkipWithError("liste par défaut absente");
        return;
    }
    // Filled before the timed loop, so that only the writing is measured.
    rech::Reponses table;
    Remplit(table, *d);
    // The identity order, 0 to 31999: rows are exported as they were added.
    std::vector<int32_t> ordre(table.NbLignes());
    std::iota(ordre.begin(), ordre.end(), 0);
    const rech::SourceExport source{table, ordre, false, &d->recherche->DicoCourant()->Mots()};
    // The process number keeps simultaneous runs from writing to the same file; nom supplies the
    // extension.
    const std::string chemin = (std::filesystem::temp_directory_path() / (std::string("kb-bench-") + std::to_string(::getpid()) + nom)).string();
    int32_t lignes = 0;
    for (auto _ : etat) {
        const rech::ResultatExport r = rech::EcritExport(chemin, source, format);
        if (!r.ok) {
            etat.SkipWithError("export impossible");
            // Leaves the loop rather than the function, so the file is still removed below.
            break;
        }
        lignes = r.lignes;
    }
    std::filesystem::remove(chemin);
    etat.counters["lignes"] = lignes;
}

}  // namespace

BENCHMARK(RemplissageTable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Csv, rech::FormatExport::Csv, ".csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Classeur, rech::FormatExport::Classeur, ".xlsx")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
