// A program's splash on a real display with its window manager (run it under X11 with one, e.g.
// openbox on Xvfb), then its main window, as the programs show them: the arbiter's splash (a splash
// screen window) stays over the main window until the main window is exposed, the trainer's (a
// plain frameless window) goes before the main window is shown. Each splash stays above the other
// windows, so it is left out of the window manager's care ("HorsGestionnaire"); the same splash
// with its native window made first stays in it ("Geree"), as splashes were shown before. Times:
// the splash shown and painted ("ecran_ms"), then until the main window is exposed.
//
//   DISPLAY=:NN bench_ecran_demarrage --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "plateforme/qt/ecran_demarrage.h"
#include "plateforme/qt/police_suite.h"

namespace {

enum class Programme { Arbitre, Entraineur };

// Turns the event loop for a while: the window manager settles what the last iteration left.
void Laisse(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool Expose(const QWidget& w) { return w.windowHandle() != nullptr && w.windowHandle()->isExposed(); }

void EcranPuisFenetre(benchmark::State& state, Programme programme, bool geree) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("pas d'écran X11");
        return;
    }
    const Qt::WindowFlags type = programme == Programme::Arbitre ? Qt::SplashScreen : Qt::Window;
    double ecran = 0;
    for (auto _ : state) {
        const auto debut = std::chrono::steady_clock::now();
        auto splash =
            std::make_unique<QLabel>(nullptr, type | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        splash->setFixedSize(390, 387);
        splash->setStyleSheet(QStringLiteral("background:#265c3c"));
        if (geree) splash->winId();
        plateforme::qt::MontreEcranDemarrage(splash.get());
        const auto peint = std::chrono::steady_clock::now();
        if (programme == Programme::Entraineur) splash->hide();
        QWidget fenetre;
        fenetre.setGeometry(200, 150, 800, 600);
        fenetre.show();
        QElapsedTimer attente;
        attente.start();
        while (!Expose(fenetre) && attente.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents, 5);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const auto fin = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(fin - debut).count());
        ecran += std::chrono::duration<double, std::milli>(peint - debut).count();
        splash.reset();
        fenetre.hide();
        Laisse(30);
    }
    state.counters["ecran_ms"] = ecran / static_cast<double>(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    // The first window shown pays the accessibility bus once: not part of what is measured.
    {
        QWidget premiere;
        premiere.show();
        Laisse(100);
    }
    for (const auto& [nom, programme] :
         {std::pair{"Arbitre", Programme::Arbitre}, std::pair{"Entraineur", Programme::Entraineur}})
        for (const bool geree : {true, false})
            benchmark::RegisterBenchmark(
                (std::string("EcranDemarrage/") + nom + (geree ? "/Geree" : "/HorsGestionnaire")).c_str(),
                EcranPuisFenetre, programme, geree)
                ->UseManualTime()
                ->Iterations(40)
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
