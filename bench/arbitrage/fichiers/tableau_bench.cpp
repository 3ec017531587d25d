// The display board at 1920 x 1080: a repaint of the whole window (what the screen does every
// time it needs the window), the painters run by one move, and the layout with its 81 tile
// pictures (a change of options). Run on the offscreen platform with two screens.
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "arbitrage/fichiers/fenetres/tableau.h"
#include "tests/arbitrage/fichiers/fenetres/tableau/partie_tableau.h"
#include "tests/plateforme/qt/deux_ecrans.h"
#include "plateforme/qt/police_suite.h"

using namespace zozodurad;
using namespace zozodurad::fenetres_tableau;

namespace {

struct Banc {
    Banc() : tableau(*g.partie, *g.grille, g.params, ".") {
        tableau.tirageCourant = [this] { return g.sac.chevalet.lettres; };
        g.jeu.ChoisitServices(&tableau, nullptr, nullptr);
        principale.setGeometry(100, 100, 600, 400);
        principale.show();
        tableau.MTabAfficheClick(&principale);
        for (int m = 0; m < 5; ++m) {
            g.Tire(m);
            tableau.AfficheTirageTableau(g.sac.chevalet.lettres, g.sac.chevalet.nbGardees);
            const Solution s = g.Sol(m);
            g.jeu.JoueCoup(&s, 0);
        }
        tableau.AfficheChrono(75, 120, 180);
    }
    essais_tableau::PartieTableau g;
    TableauElectronique tableau;
    QWidget principale;
};

// The board's windows, made at the first benchmark and closed by main before the application
// goes: a window left to the static destructors would outlive it.
std::unique_ptr<Banc> g_banc;

Banc& LeBanc() {
    if (!g_banc) g_banc = std::make_unique<Banc>();
    return *g_banc;
}

void BM_RepeintTableau(benchmark::State& state) {
    Banc& b = LeBanc();
    QImage ecran(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        b.tableau.Forme()->render(&ecran);
        benchmark::DoNotOptimize(ecran.constBits());
    }
    state.counters["largeur"] = b.tableau.Forme()->width();
    state.counters["hauteur"] = b.tableau.Forme()->height();
}
BENCHMARK(BM_RepeintTableau)->Unit(benchmark::kMillisecond);

void BM_PeintresDUnCoup(benchmark::State& state) {
    Banc& b = LeBanc();
    const int m = b.g.partie->coupCourant;
    const Solution s = b.g.partie->coups[m - 1].solution;
    for (auto _ : state) {
        b.tableau.AfficheGrilleTableau(m - 1);
        b.tableau.AfficheCoupTableau(m - 1, s);
        b.tableau.AfficheTirageTableau(b.g.sac.chevalet.lettres, b.g.sac.chevalet.nbGardees);
    }
}
BENCHMARK(BM_PeintresDUnCoup)->Unit(benchmark::kMillisecond);

void BM_DisposeTableau(benchmark::State& state) {
    Banc& b = LeBanc();
    for (auto _ : state) b.tableau.Rafraichit();
}
BENCHMARK(BM_DisposeTableau)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    essais_qt::DeuxEcransHorsEcran();
    QApplication app(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_banc.reset();
    benchmark::Shutdown();
    return 0;
}
