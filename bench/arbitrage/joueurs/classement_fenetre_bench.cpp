// The current-ranking window filled for 100 tables after a full game (36 moves, «open» tables,
// a vacant one, ties): the ranking lines alone, then the whole window (ranking, list, heading).
// Prints the number of lines listed as a signature.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include <cstdio>
#include <memory>

#include "arbitrage/joueurs/classement.h"
#include "arbitrage/joueurs/classement_actuel.h"
#include "arbitrage/joueurs/fenetres/classement_actuel.h"
#include "plateforme/qt/police_suite.h"

using namespace zozodurad;

namespace {

// Scores per move take eleven levels from 20 to 30, so tables 11 apart tie: tables 0 and 11 both
// get 20 a move. Table 8 gets 30 and equals the top.
std::unique_ptr<Partie> PartiePleine() {
    auto p = std::make_unique<Partie>();
    p->regles.type = TypePartie::Club;
    p->nbTables = kNbTables;
    // One fewer than the tables, because table 50 is made vacant below.
    p->nbInscrits = kNbTables - 1;
    p->coupCourant = kNbCoupsJouables;
    for (int m = 0; m < kNbCoups; ++m) p->coups[m].topCumule = 30 * (m + 1);
    for (int t = 0; t < kNbTables; ++t) {
        Joueur& j = p->tables[t];
        std::snprintf(j.nom, sizeof j.nom, "JOUEUR NUMERO %d", t + 1);
        j.joueurOpen = t % 17 == 0;
        for (int m = 0; m < kNbCoups; ++m) j.cumuls[m] = (m + 1) * (20 + (t * 37) % 11);
    }
    std::snprintf(p->tables[50].nom, sizeof p->tables[50].nom, "%s", kNomTableVide);
    return p;
}

void BM_LignesClassement100Tables(benchmark::State& state) {
    auto p = PartiePleine();
    size_t lignes = 0;
    for (auto _ : state) {
        // The ranks are written into the game first, and the lines are then drawn from it; both
        // steps are timed.
        CalculeClassement(*p);
        lignes = LignesClassement(*p, VueClassement::Normale, false).size();
        benchmark::DoNotOptimize(lignes);
    }
    state.counters["lignes"] = double(lignes);
}
BENCHMARK(BM_LignesClassement100Tables);

void BM_FenetreClassement100Tables(benchmark::State& state) {
    auto p = PartiePleine();
    const fenetres::ContexteResultats contexte;
    int lignes = 0;
    for (auto _ : state) {
        // The window is built, filled and destroyed in each pass without being shown, so its
        // construction counts in the time.
        TClassemt fenetre(*p, contexte, VueClassement::Normale);
        fenetre.Remplit();
        // The list is found by its Qt object name. If that widget were renamed, findChild would
        // return null and count() would be called on it.
        lignes = fenetre.findChild<QListWidget*>(QStringLiteral("ListBox"))->count();
        benchmark::DoNotOptimize(lignes);
    }
    state.counters["lignes"] = double(lignes);
}
BENCHMARK(BM_FenetreClassement100Tables);

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is only a default here: a value already in the environment is kept.
    // It must be set before the application is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
