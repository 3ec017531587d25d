/*
 * Times the printing of a general ranking, once onto a page recorded in memory and once into a PDF
 * file in the temporary folder. Both benchmarks build the same invented series and column settings
 * before the clock starts. Each pass then prepares the ranking, sets landscape, measures the page
 * and prints, so the gap between the two times comes from the output side. The Qt application must
 * exist before either runs, which is why main creates it first.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <memory>

#include "arbitrage/impression/classement.h"
#include "arbitrage/impression/fenetres/page_qt.h"
#include "outils/parametres.h"
#include "plateforme/qt/impression.h"
#include "plateforme/qt/police_suite.h"

namespace {

using namespace impression;
using namespace zozodurad;

// The fifth game of a series: 100 tables, 20 moves, earlier scores and ranks for games 1 to 4.
std::unique_ptr<Partie> Serie() {
    auto p = std::make_unique<Partie>();
    p->regles.type = TypePartie::Trap;
    p->regles.numeroPartieSerie = 5;
    p->regles.nbPartiesSerie = 5;
    p->nbTables = p->nbInscrits = 100;
    p->coupCourant = 20;
    int top = 0;
    for (int m = 0; m < 20; ++m) {
        p->coups[m].solution.score = 20 + m;
        // The tops run from 20 to 39, for a game total of 590.
        top += 20 + m;
        p->coups[m].topCumule = top;
        std::snprintf(p->coups[m].solution.mot, sizeof p->coups[m].solution.mot, "RAISONS");
    }
    for (int g = 0; g < 4; ++g) p->topsSerie[g] = 800 + g;
    for (int t = 0; t < 100; ++t) {
        Joueur& j = p->tables[t];
        std::snprintf(j.libelleTable, sizeof j.libelleTable, "%d", t + 1);
        // Accents are written as single Latin-1 bytes: \xE9 is one é, not a UTF-8 pair.
        std::snprintf(j.nom, sizeof j.nom, "JOUEUR%03d Pr\xE9nom-Compos\xE9", t);
        std::snprintf(j.club, sizeof j.club, "C%04d", t % 37);
        std::snprintf(j.federation, sizeof j.federation, "FR");
        std::snprintf(j.licence, sizeof j.licence, "%07d", 1000000 + t);
        int c = 0;
        for (int m = 0; m < 20; ++m) {
            // Each table loses a fixed 0 to 12 points per move: table 1 loses 7 and scores 13 to
            // 32. Tables 13 apart lose the same amount, so their totals tie.
            j.points[m] = std::max(0, 20 + m - (t * 7) % 13);
            c += j.points[m];
            j.cumuls[m] = c;
        }
        for (int g = 0; g < 4; ++g) j.scoresSerie[g] = 700 - (t * 13 + g * 5) % 97;
    }
    return p;
}

parametres::ParametresPartie Reglages() {
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    // The nine order entries are cleared first, so that the default columns do not mix with the
    // eight chosen on the next line.
    for (int c = 0; c < 9; ++c) p.FixeOctet(OctetOrdre(true, c), 0);
    for (int c : {kRang, kTable, kNom, kPoints, kPourcentage, kClub, kLicence, kSerie}) OrdreChamp(p, true, c, true);
    p.FixeOctet(parametres::champ::kPaysage, 1);
    return p;
}

void ClassementGeneralEnregistre(benchmark::State& etat) {
    auto partie = Serie();
    auto p = Reglages();
    for (auto _ : etat) {
        const Classement c = PrepareClassement(*partie, p, true);
        // A new page for each pass keeps one recording from piling up on another.
        PageEnregistree page;
        page.FixePaysage(true);
        EtatImpression e;
        e.m = MesureMetriques(page, 8);
        e.dernierePage = 99;
        benchmark::DoNotOptimize(ImprimeClassement(page, *partie, p, e, c, TitreClassement(*partie, c, {})));
    }
}
BENCHMARK(ClassementGeneralEnregistre)->Unit(benchmark::kMillisecond);

void ClassementGeneralPdf(benchmark::State& etat) {
    auto partie = Serie();
    auto p = Reglages();
    const QString pdf = QDir::tempPath() + "/impression_bench.pdf";
    // The destination is held outside this function, so it is set before the loop and cleared
    // after it; otherwise later prints in the process would still go to this file.
    plateforme::qt::FixeImpressionPdf(pdf);
    int pages = 0;
    for (auto _ : etat) {
        const Classement c = PrepareClassement(*partie, p, true);
        DocumentImprime doc("Classement g\xE9n\xE9ral");
        doc.PageDocument().FixePaysage(true);
        EtatImpression e;
        e.m = MesureMetriques(doc.PageDocument(), 8);
        // Must come before Imprime, because the lambda captures e by reference and prints with the
        // reduced line count.
        e.m.lignesParPage -= 5;
        e.dernierePage = 99;
        doc.Imprime([&](Page& page) { pages = ImprimeClassement(page, *partie, p, e, c, TitreClassement(*partie, c, {})); });
    }
    plateforme::qt::FixeImpressionPdf({});
    etat.counters["pages"] = pages;
}
BENCHMARK(ClassementGeneralPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application is constructed, so this has to be set earlier. It
    // replaces any value given from outside.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
