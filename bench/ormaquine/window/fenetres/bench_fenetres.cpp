// The windows of the word search on the default data ($KB_REP_INSTALL), offscreen. Each
// benchmark reports its count of answers (or rows painted) next to the time.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ormaquine/window/fenetres/fenetre.h"
#include "ormaquine/window/fenetres/ormaquine.h"

namespace fs = std::filesystem;

namespace {

// Times three things on the program's windows: their creation, a quick search started by the Enter
// key, and the scrolling of a long answer grid. Each benchmark calls Prepare, which sets up the
// settings folder once and makes sure the QApplication exists, then CreeFormulaires, and drives
// the widgets through Fenetre. A run that completes ends with LibereFormulaires, so that the next
// one creates its own windows.
QApplication& Application() {
    // QApplication keeps references to argc and argv, so they are static and outlive this call.
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A folder of its own for the settings file, and a registry naming the install folder.
bool Prepare(benchmark::State& state) {
    const char* install = std::getenv("KB_REP_INSTALL");
    if (install == nullptr) {
        state.SkipWithError("KB_REP_INSTALL n'est pas défini");
        return false;
    }
    // The static initialiser runs once per process; later benchmarks reuse the same folder,
    // KB_REGISTRE and current directory. The process id in the folder's name keeps simultaneous
    // runs apart.
    static const fs::path dossier = [&] {
        fs::path d = fs::temp_directory_path() / ("bench_ormaquine_" + std::to_string(::getpid()));
        fs::create_directories(d);
        std::ofstream(d / "registre.ini") << "[SOFTWARE\\Vrel\\Kalimbor7.LXD8]\r\nRepInstall=" << install << "\r\n";
        ::setenv("KB_REGISTRE", (d / "registre.ini").c_str(), 1);
        fs::current_path(d);
        return d;
    }();
    Application();
    return true;
}

void Demarrage(benchmark::State& state) {
    if (!Prepare(state)) return;
    for (auto _ : state) {
        if (!CreeFormulaires()) {
            state.SkipWithError("démarrage impossible");
            return;
        }
        QCoreApplication::processEvents();
        // The windows are freed off the clock, so the time covers only their creation and the
        // pending events.
        state.PauseTiming();
        LibereFormulaires();
        state.ResumeTiming();
    }
}
BENCHMARK(Demarrage)->Unit(benchmark::kMillisecond)->Iterations(5);

void RechercheRapide(benchmark::State& state) {
    if (!Prepare(state) || !CreeFormulaires()) return;
    Fenetre->EditRapideMot->setText("AEINRST");
    Fenetre->ActiveOnglet(TFenetre::kOngletReponses);
    for (auto _ : state) {
        QTest::keyClick(Fenetre->EditRapideMot, Qt::Key_Return);
        // repaint() paints at once, inside the timed round, where update() would only queue the
        // paint.
        Fenetre->Grille()->viewport()->repaint();
    }
    state.counters["reponses"] = static_cast<double>(Fenetre->OrdreReponses().size());
    LibereFormulaires();
}
BENCHMARK(RechercheRapide)->Unit(benchmark::kMillisecond);

// One page of a grid of 32,000 rows: a scroll of one page and its repaint.
void PageDeGrille(benchmark::State& state) {
    if (!Prepare(state) || !CreeFormulaires()) return;
    Fenetre->resize(1100, 900);
    Fenetre->MemoRequete->setPlainText("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 7-9;\n}\nDST\n{\n\tCOLONNES MOT LNG TIR ENT DEF;\n}\n");
    Fenetre->BoutonLancerRequete->click();
    Fenetre->ActiveOnglet(TFenetre::kOngletReponses);
    QScrollBar* barre = Fenetre->Grille()->verticalScrollBar();
    int sens = 1;
    for (auto _ : state) {
        // The scroll bounces between the ends. With a maximum of 100 and a page of 30, the values
        // go 0, 30, 60, 90; then 90 + 30 passes 100, the direction turns, and 60, 30, 0 follow.
        if (barre->value() + barre->pageStep() > barre->maximum()) sens = -1;
        if (barre->value() - barre->pageStep() < 0) sens = 1;
        barre->setValue(barre->value() + sens * barre->pageStep());
        Fenetre->Grille()->viewport()->repaint();
    }
    state.counters["lignes"] = Fenetre->Grille()->model()->rowCount();
    state.counters["par_page"] = barre->pageStep();
    LibereFormulaires();
}
BENCHMARK(PageDeGrille)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
